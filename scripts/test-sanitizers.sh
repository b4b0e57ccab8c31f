#!/usr/bin/env bash
# Builds a second tree with AddressSanitizer and UndefinedBehaviorSanitizer (clang, with the
# libFuzzer targets), runs every test in it, then each fuzz target for FUZZ_SECONDS (default 30).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)
seconds=${FUZZ_SECONDS:-30}
CC=clang-14 CXX=clang++-14 cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTRINCA_FUZZ=ON -DTRINCA_WERROR=ON
# The artwork tools run while building; Qt's objects they leave at exit are no finding of ours.
ASAN_OPTIONS=detect_leaks=0 cmake --build build-asan -j"$jobs"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0
# The package is the normal tree's business (its build step would run the tools again), and on
# the X server the desktop libraries' own allocations would drown ours: the normal tree runs both.
ctest --test-dir build-asan --output-on-failure -j"$jobs" \
  -E '^(package\..*|gui\.scripts_on_x_server)$'
bash tests/fuzz/run.sh build-asan "$seconds" "$jobs"
