#include "shell/kit/line_breaks.h"

#include <gtest/gtest.h>

namespace {
// One unit per character.
int Chars(const std::string& s) { return static_cast<int>(s.size()); }
using Lines = std::vector<std::string>;
}  // namespace

TEST(BreakLines, BreaksAtSpacesWithoutLeavingOneWordAloneOnTheLastLine) {
  struct Case {
    const char* text;
    int width;
    Lines lines;
  };
  const Case cases[] = {
      {"Ah! There's the campsite. Thank you!", 30, {"Ah! There's the campsite.", "Thank you!"}},
      {"Ah! There's the bank. Thank you!", 27, {"Ah! There's the bank.", "Thank you!"}},
      {"short", 30, {"short"}},
      {"one two three", 9, {"one", "two three"}},
      // The word before cannot come down without leaving the line above empty.
      {"abcdefgh ij", 9, {"abcdefgh", "ij"}},
      // Both would not fit on the last line: the lone word stays.
      {"aaa bbbbbbbb cccccccc", 12, {"aaa bbbbbbbb", "cccccccc"}},
      // A word longer than a line stands alone.
      {"a verylongwordindeed b", 6, {"a", "verylongwordindeed", "b"}},
      // Line feeds and runs of four or more spaces start new lines.
      {"I don't understand!\nTry again.", 40, {"I don't understand!", "Try again."}},
      {" Best time:                       2 minutes, 5 seconds", 60,
       {"Best time:", "2 minutes, 5 seconds"}},
      // A double space inside a sentence stays.
      {"Well done!  That was the fastest time.", 60, {"Well done!  That was the fastest time."}},
      {"", 10, {""}},
  };
  for (const Case& c : cases) EXPECT_EQ(BreakLines(c.text, c.width, Chars), c.lines) << c.text;
}
