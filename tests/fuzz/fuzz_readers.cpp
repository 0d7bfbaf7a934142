// The libFuzzer entry for every reader of the program: the first byte chooses the reader, the
// rest is its input. Built by scripts/fuzz.sh with clang; BW_FUZZ_READER=<name> fuzzes one.
#include <cstdlib>
#include <cstring>

#include "tests/fuzz/readers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto& readers = Readers();
  static const Reader* only = [&]() -> const Reader* {
    const char* name = std::getenv("BW_FUZZ_READER");
    if (!name) return nullptr;
    for (const Reader& r : readers)
      if (std::strcmp(r.name, name) == 0) return &r;
    return nullptr;
  }();
  if (only) {
    only->read(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
  }
  if (size == 0) return 0;
  const Reader& reader = readers[data[0] % readers.size()];
  reader.read(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
  return 0;
}
