#!/usr/bin/env bash
# Installs what is missing, builds Trinca and starts the application. Arguments go to `trinca`
# (e.g. --script FILE to run a session script through the window without a display).
set -euo pipefail
cd "$(dirname "$0")/.."

# The window needs a display: say so before minutes of building, not after. A script, the help
# and the version need none, nor a platform chosen by hand (QT_QPA_PLATFORM=offscreen, …).
needs_display=1
for arg in "$@"; do
  case "$arg" in --script | --help | -h | --version) needs_display=0 ;; esac
done
if [ "$needs_display" = 1 ] && [ -z "${QT_QPA_PLATFORM:-}" ] && [ -z "${DISPLAY:-}" ] &&
  [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cat >&2 <<'TEXT'
run.sh: no hay pantalla en la que abrir la ventana (ni DISPLAY ni WAYLAND_DISPLAY dicen cuál).
Puede:
  - abrirla en una pantalla virtual:      xvfb-run bash scripts/run.sh
  - pasar un guion sin pantalla:          bash scripts/run.sh --script GUION
  - usar la versión web en el navegador:  bash scripts/web.sh
TEXT
  exit 1
fi

if [ "${TRINCA_SKIP_DEPS:-}" != 1 ]; then bash scripts/install-deps.sh; fi
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRINCA_BUILD_GUI=ON
cmake --build build -j"$(nproc)"
exec build/src/gui/trinca "$@"
