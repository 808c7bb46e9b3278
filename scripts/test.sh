#!/usr/bin/env bash
# Builds Tessolin and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
# Each test program also passes run whole, in one process and in a shuffled order (as under a
# debugger): no test may depend on what the tests before it left behind.
find build/tests -mindepth 2 -maxdepth 2 -type f -name 'test_*' -perm -u+x -print0 |
  xargs -0 -r -P "$(nproc)" -I{} sh -c \
    'timeout 1800 "$1" --gtest_shuffle --gtest_brief=1 > "$1.whole.log" 2>&1 || { cat "$1.whole.log"; echo "$1 failed run whole"; exit 1; }' \
    sh {}
