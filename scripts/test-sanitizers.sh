#!/usr/bin/env bash
# Builds Brightwick with AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer in
# build-sanitizers/ and runs every test there; any finding fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
flags="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all"
cmake -S . -B build-sanitizers -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DBRIGHTWICK_WERROR="${BRIGHTWICK_WERROR:-OFF}" \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_C_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
cmake --build build-sanitizers --parallel "$(nproc)"
# Qt and fontconfig keep some memory for the life of the process on purpose; the list of
# such places is in tests/lsan.supp.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir build-sanitizers --output-on-failure --parallel "$(nproc)" --timeout 600
