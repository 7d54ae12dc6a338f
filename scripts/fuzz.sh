#!/usr/bin/env bash
# Runs every fuzz target in BUILD for SECONDS each, starting from its seed corpus in fuzz/corpus.
# New inputs it finds go to BUILD/corpus (the seeds in the repository stay as they are).
# Usage: scripts/fuzz.sh BUILD SECONDS
set -euo pipefail
build=$1
seconds=$2
root=$(cd "$(dirname "$0")/.." && pwd)
status=0
for bin in "$build"/fuzz/*_fuzz; do
  name=$(basename "$bin" _fuzz)
  work="$build/corpus/$name"
  mkdir -p "$work"
  log="$build/$name.fuzz.log"
  if "$bin" -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=1024 \
       -print_final_stats=1 -artifact_prefix="$build/$name-" \
       "$work" "$root/fuzz/corpus/$name" >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "fuzz $name: ${runs:-?} executions in ${seconds}s, no fault"
  else
    echo "fuzz $name: FAILED (see $log)"
    tail -n 40 "$log"
    status=1
  fi
done
exit $status
