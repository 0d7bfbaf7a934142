#!/usr/bin/env bash
# Installs what is missing, then configures and builds Brightwick in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
# The warnings-as-errors switch is passed every time: CMake would keep a cached value.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBRIGHTWICK_WERROR="${BRIGHTWICK_WERROR:-OFF}"
cmake --build build --parallel "$(nproc)"
