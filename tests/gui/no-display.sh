#!/usr/bin/env bash
# Without a display, `trinca` and `scripts/run.sh` say in Spanish what to do and end with 1:
# trinca instead of Qt's abort, run.sh before it builds anything.
# Usage: no-display.sh TRINCA SOURCE_DIR
set -uo pipefail
trinca=$1
source_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() { echo "FALLO: $*" >&2; status=1; }

# The advice names the three ways out.
advises() {
  local what=$1 file=$2
  for way in xvfb-run "--script GUION" scripts/web.sh; do
    grep -qF -- "$way" "$file" || fail "$what no propone $way: $(cat "$file")"
  done
  ! grep -q "Reinstalling" "$file" || fail "$what repite el consejo de Qt: $(cat "$file")"
}

# No display named at all, and one named where no server listens.
for display in "" ":247"; do
  env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" XDG_RUNTIME_DIR="$work" \
    "$trinca" --data "$work/datos" >"$work/out" 2>"$work/err"
  rc=$?
  [ "$rc" -eq 1 ] || fail "trinca con DISPLAY=«$display»: estado $rc: $(cat "$work/err")"
  advises "trinca con DISPLAY=«$display»" "$work/err"
  grep -qF "QT_QPA_PLATFORM=offscreen" "$work/err" || fail "trinca no propone offscreen"
  [ -z "$display" ] || grep -qF "DISPLAY=$display" "$work/err" \
    || fail "trinca no dice qué pantalla falta: $(cat "$work/err")"
done

# run.sh stops before it installs or builds: a cmake that is ever run leaves a mark.
mkdir "$work/bin"
printf '#!/bin/sh\ntouch "%s/built"\nexit 1\n' "$work" >"$work/bin/cmake"
chmod +x "$work/bin/cmake"
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u DISPLAY PATH="$work/bin:$PATH" TRINCA_SKIP_DEPS=1 \
  bash "$source_dir/scripts/run.sh" >"$work/out" 2>"$work/err"
rc=$?
[ "$rc" -eq 1 ] || fail "run.sh sin pantalla: estado $rc: $(cat "$work/err")"
[ ! -e "$work/built" ] || fail "run.sh compila antes de ver que no hay pantalla"
advises "run.sh" "$work/err"
# With a script it needs no display and goes on to build.
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u DISPLAY PATH="$work/bin:$PATH" TRINCA_SKIP_DEPS=1 \
  bash "$source_dir/scripts/run.sh" --script /dev/null >"$work/out" 2>"$work/err"
[ -e "$work/built" ] || fail "run.sh --script no compila sin pantalla: $(cat "$work/err")"
exit $status
