#!/usr/bin/env bash
# Installs what is missing, builds Trinca and starts the application. Arguments go to `trinca`
# (e.g. --script FILE to run a session script through the window without a display).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRINCA_BUILD_GUI=ON
cmake --build build -j"$(nproc)"
exec build/src/gui/trinca "$@"
