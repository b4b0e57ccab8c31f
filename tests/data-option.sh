#!/usr/bin/env bash
# A front end given a data folder it must not write to (the current folder by an empty name,
# an option taken for a folder) says why and ends with 2, and writes nothing anywhere.
# Usage: data-option.sh COMMAND… (the words before `--data FOLDER`)
set -uo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/cwd"
status=0
for folder in "" "-" "--verbose"; do
  (cd "$work/cwd" && "$@" --data "$folder" >"$work/out" 2>"$work/err")
  rc=$?
  if [ "$rc" -ne 2 ] || ! grep -q -- "--data" "$work/err"; then
    echo "FALLO: --data «$folder»: estado $rc: $(cat "$work/err")" >&2
    status=1
  fi
  if [ -n "$(ls -A "$work/cwd")" ]; then
    echo "FALLO: --data «$folder» escribió: $(ls -A "$work/cwd")" >&2
    status=1
    rm -rf "$work/cwd" && mkdir "$work/cwd"
  fi
done
exit $status
