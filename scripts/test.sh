#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRINCA_WERROR=ON
cmake --build build -j"$jobs"
# The web front end: its twin and its page run every script too.
TRINCA_SKIP_DEPS=1 TRINCA_WERROR=ON JOBS="$jobs" bash scripts/web.sh build
cmake -S . -B build -DTRINCA_WEB_BUILD="$PWD/build-web" >/dev/null
ctest --test-dir build --output-on-failure -j"$jobs"
# Numbers must not depend on the machine's locale: run once more with decimal commas.
if locale -a 2>/dev/null | grep -qi '^es_ES.utf8$'; then
  LC_ALL=es_ES.UTF-8 ctest --test-dir build --output-on-failure -j"$jobs" -E '^(browser|web)\.'
fi
