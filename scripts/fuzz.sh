#!/usr/bin/env bash
# Fuzzes every reader of typed or loaded input with libFuzzer under AddressSanitizer and
# UndefinedBehaviorSanitizer, one after another, for the given seconds each (default 120).
# A finding stops the run and leaves its input in build-fuzz/. Usage: scripts/fuzz.sh [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-120}"
need=()
command -v clang++ >/dev/null 2>&1 || need+=(clang)
ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1 ||
  need+=(libclang-rt-14-dev)
if [ ${#need[@]} -gt 0 ]; then
  sudo=(); [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${need[@]}"
fi
mkdir -p build-fuzz
clang++ -std=c++20 -g -O1 -I. -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
  tests/fuzz/fuzz_readers.cpp tests/fuzz/readers.cpp games/*/*_rules.cpp shell/rules/*.cpp \
  controls/animated_picture/gif_reader.cpp -o build-fuzz/fuzz_readers
readers=$(sed -n 's/^ *{"\([a-z_]*\)", &.*/\1/p' tests/fuzz/readers.cpp)
for reader in $readers; do
  corpus="build-fuzz/corpus-$reader"
  mkdir -p "$corpus"
  [ "$reader" = gif_files ] && cp -n tests/data/gif-test-suite/gifs/*.gif "$corpus"/ 2>/dev/null || true
  echo "== $reader for $seconds s"
  BW_FUZZ_READER="$reader" build-fuzz/fuzz_readers "$corpus" -max_total_time="$seconds" \
    -max_len=4096 -artifact_prefix="build-fuzz/$reader-" -print_final_stats=1 2>&1 |
    grep -E "^#[0-9]+ *DONE|stat::number_of_executed_units|ERROR|SUMMARY|crash-|leak-" || true
  if ls "build-fuzz/$reader-"* >/dev/null 2>&1; then
    echo "finding for $reader: $(ls build-fuzz/$reader-*)" >&2
    exit 1
  fi
done
