// Every reader of the program takes odd input and mutations of good input without a fault;
// under the sanitizer build this is a short fuzzing run of each in the normal suite.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "tests/fuzz/readers.h"

namespace {

// Fixed odd strings (empty, very long, only spaces, multibyte UTF-8, raw high bytes, three NULs),
// then every .gif under BW_GIF_SUITE_DIR read whole as bytes.
std::vector<std::string> Seeds() {
  std::vector<std::string> seeds = {
      "",
      "Take the second on the left",
      "keep going straight ahead",
      "turn round",
      "the pens are on the table",
      "between the box and the chair",
      "September",
      "true",
      "false",
      std::string(5000, 'a'),
      std::string(300, ' '),
      "\xC3\x84\xC3\x96\xC3\x9C \xC3\x9F",   // ÄÖÜ ß
      "\xD0\xBF\xD1\x80\xD0\xB8\xD0\xB2",    // привет
      "\xF0\x9F\x98\x80",                    // an emoji
      "\xFF\xFE\x00\x01",
      std::string("\0\0\0", 3),
      "takethefirsttakethesecondtakethethirdtakethefourthleftright",
  };
  const std::filesystem::path gifs = BW_GIF_SUITE_DIR;
  std::error_code error;
  // With the error_code overload, a suite folder that cannot be opened adds no seeds instead of
  // throwing.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(gifs, error)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".gif") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return seeds;
}

// Applies 1 to 8 edits (rng() % 8 == 3 gives 4), each one of: overwrite a byte, insert a byte,
// erase 1 to 4 bytes, or duplicate up to 15 bytes at `at`.
std::string Mutate(std::string text, std::mt19937& rng) {
  const int edits = 1 + static_cast<int>(rng() % 8);
  for (int i = 0; i < edits; ++i) {
    // On empty text `at` is 0 and only the single-byte insert changes it; the other cases skip or
    // copy nothing.
    const std::size_t at = text.empty() ? 0 : rng() % text.size();
    switch (rng() % 4) {
      case 0:
        if (!text.empty()) text[at] = static_cast<char>(rng());
        break;
      case 1:
        text.insert(at, 1, static_cast<char>(rng()));
        break;
      case 2:
        // erase clamps at the end: at the last byte, a count of 4 removes just that byte.
        if (!text.empty()) text.erase(at, 1 + rng() % 4);
        break;
      default:
        // substr clamps too, so near the end fewer bytes are copied, and a length of 0 inserts
        // nothing.
        text.insert(at, text.substr(at, rng() % 16));
        break;
    }
  }
  return text;
}

}  // namespace

TEST(Readers, EveryReaderTakesOddInputAndMutationsOfGoodInput) {
  const std::vector<std::string> seeds = Seeds();
  for (const Reader& reader : Readers()) {
    SCOPED_TRACE(reader.name);
    // A fresh generator per reader gives each reader the same mutations whatever the table's
    // order, so a failure replays.
    std::mt19937 rng(7);
    for (const std::string& seed : seeds) reader.read(seed);
    for (int i = 0; i < 2000; ++i)
      reader.read(Mutate(seeds[rng() % seeds.size()], rng));
  }
}
