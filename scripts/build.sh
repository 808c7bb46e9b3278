#!/usr/bin/env bash
# Configures and builds Tessolin into ./build (Release with debug info).
set -euo pipefail
cd "$(dirname "$0")/.."
launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}"
# ccache shares its cache between checkouts of the tree.
export CCACHE_BASEDIR="$PWD"
cmake --build build --parallel "${TESSOLIN_JOBS:-$(nproc)}"
