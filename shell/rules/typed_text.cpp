/*
 * Three foldings of typed text, each built one byte at a time with the char version of LowerAscii.
 */
#include "shell/rules/typed_text.h"

namespace kit {

std::string LowerAscii(std::string_view typed) {
  std::string out(typed);
  for (char& c : out) c = LowerAscii(c);
  return out;
}

std::string DropBlanksAndLower(std::string_view typed) {
  std::string out;
  out.reserve(typed.size());
  for (char c : typed)
    if (c != ' ') out += LowerAscii(c);
  return out;
}

std::string LowerLettersOnly(std::string_view typed) {
  std::string out;
  for (char c : typed) {
    const char lower = LowerAscii(c);
    // Bytes above 127 are negative chars and fail this range test, so they are dropped.
    if (lower >= 'a' && lower <= 'z') out += lower;
  }
  return out;
}

}  // namespace kit
