#!/usr/bin/env bash
# Runs every fuzz target for SECONDS (default 30) on its committed corpus, JOBS at a time, and
# fails on any finding. The window's script target (QtScriptFuzz, in a tree with the Qt
# application) starts from a few of the core's hostile scripts: each input there costs what a
# whole session through the window costs, and libFuzzer runs all of a corpus before its time.
# New inputs go to a scratch folder, so the committed corpora stay as they are; add good ones by
# hand with `-merge=1`. Crashing inputs are kept in FINDINGS.
# Usage: tests/fuzz/run.sh BUILD [SECONDS] [JOBS] [FINDINGS]
set -euo pipefail
build=$1
seconds=${2:-30}
jobs=${3:-2}
here=$(cd "$(dirname "$0")" && pwd)
findings=${4:-$build/fuzz-findings}
mkdir -p "$findings"
scratch=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export TRINCA_FUZZ_SCRATCH=$scratch/files
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}

run_one() {
  local target=$1
  mkdir -p "$scratch/$target"
  set +e
  "$build/tests/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$findings/$target-" \
    "$scratch/$target" "$here/corpus/$target" >"$scratch/$target.log" 2>&1
  local rc=$?
  set -e
  local runs
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$scratch/$target.log" | tail -n 1)
  local found
  found=$(find "$findings" -name "$target-*" | wc -l)
  echo "$target: ${runs:-?} executions, $found findings, exit $rc"
  if [ "$rc" -ne 0 ]; then
    grep -E "ERROR|runtime error|SUMMARY|#[0-9]+ " "$scratch/$target.log" | head -n 30
    return 1
  fi
}

status=0
pids=()
targets=(NumberTextFuzz CatalogueSearchFuzz PreferenceStoreFuzz ScriptRunnerFuzz SvgDrawingFuzz)
[ -x "$build/tests/fuzz/QtScriptFuzz" ] && targets+=(QtScriptFuzz)
for target in "${targets[@]}"; do
  run_one "$target" &
  pids+=($!)
  if [ ${#pids[@]} -ge "$jobs" ]; then
    wait "${pids[0]}" || status=1
    pids=("${pids[@]:1}")
  fi
done
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
exit $status
