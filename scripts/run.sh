#!/usr/bin/env bash
# Installs what is missing, builds Trinca and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target trinca-cli
exec build/src/trinca-cli "${@:---help}"
