#pragma once
// What the games' rules do to a learner's typed text before they read it. Only the ASCII
// capitals are made small and only the plain blank is dropped: the answer boxes let through
// nothing else a rule would need folded, and a byte of a UTF-8 letter is left whole rather
// than bent by the locale.
#include <string>
#include <string_view>

namespace kit {

// `c` made small when it is A..Z; any other byte as it is.
constexpr char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// `typed` with A..Z made small, nothing dropped.
std::string LowerAscii(std::string_view typed);

// `typed` with its blanks dropped and A..Z made small: "Turn Left" and "turnleft" read alike.
std::string DropBlanksAndLower(std::string_view typed);

// Only the letters of `typed`, A..Z made small: blanks, digits, punctuation and anything not
// ASCII dropped.
std::string LowerLettersOnly(std::string_view typed);

}  // namespace kit
