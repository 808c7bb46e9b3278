#!/usr/bin/env bash
# Runs one test program whole, in one process and in a random order, as under a debugger: a test
# that leans on what an earlier test left behind fails here. On failure the log is shown, with
# the order's seed near its top, so that the same order can be run again (--gtest_random_seed).
set -uo pipefail
program="$1"
log="$program.whole.log"
if ! timeout 1800 "$program" --gtest_shuffle > "$log" 2>&1; then
  grep -m1 'Randomizing tests' "$log" || true
  grep -E '^\[  FAILED  \]|Failure|Segmentation|Aborted' "$log" | head -40
  echo "$program failed when run whole; its log: $log" >&2
  exit 1
fi
