#!/usr/bin/env bash
# Builds Tessolin and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
# Each test program also passes run whole and shuffled (scripts/run-whole.sh).
find build/tests -type f -name 'test_*' -perm -u+x -print0 | sort -z |
  xargs -0 -n1 -P "$(nproc)" scripts/run-whole.sh
