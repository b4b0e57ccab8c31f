#!/usr/bin/env bash
# Runs every session script once through the window on a real X server (xvfb-run), where the
# window system, not the offscreen platform, decides sizes, focus and painting.
# Usage: scripts-on-x.sh TRINCA SOURCE_TESTS WORK
set -euo pipefail
if [ "${1:-}" != "--inside" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" --inside "$@"
fi
trinca=$2
tests=$3
work=$4
mkdir -p "$work"
export QT_QPA_PLATFORM=xcb
status=0
count=0
for script in "$tests"/scripts/*.script; do
  name=$(basename "$script" .script)
  count=$((count + 1))
  if ! cmake -DMODE=gui -DGUI="$trinca" -DSCRIPT="$script" -DDATA="$work/$name" \
      -DTESTS="$tests" -DFIXTURES="$tests/fixtures" -P "$tests/RunScript.cmake"; then
    echo "$name: differs on the X server" >&2
    status=1
  fi
done
echo "$count scripts on $DISPLAY"
exit $status
