#pragma once
// Every reader of typed or loaded input in the program, each as a function that takes any
// bytes and must neither crash nor misbehave. A game adds its reader with one row here; the
// fuzzers (tests/fuzz/fuzz_readers.cpp, run with scripts/fuzz.sh) and the test that feeds
// every reader odd input in the normal suite both read this table.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct Reader {
  const char* name;
  void (*read)(std::string_view bytes);
};

const std::vector<Reader>& Readers();
