#!/usr/bin/env bash
# Configures and builds Tessolin into ./build (Release with debug info).
set -euo pipefail
cd "$(dirname "$0")/.."
# CMake puts the build through ccache when it is installed.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
jobs="${TESSOLIN_JOBS:-$(nproc)}"
if ! cmake --build build --parallel "$jobs"; then
  # A reused build folder can miss the moc output of a header that a pull brought in:
  # start the generated moc files afresh and build once more.
  echo "Build failed; regenerating moc output and building again." >&2
  rm -rf build/src/*/tessolin_*_autogen build/src/core/calc/tessolin_*_autogen build/tests/*/*_autogen
  cmake --build build --parallel "$jobs"
fi
