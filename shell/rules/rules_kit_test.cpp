#include <gtest/gtest.h>

#include <string>

#include "shell/rules/scripted_draw.h"
#include "shell/rules/typed_text.h"

namespace {

struct TypedCase {
  const char* typed;
  const char* lowered;      // LowerAscii
  const char* noBlanks;     // DropBlanksAndLower
  const char* lettersOnly;  // LowerLettersOnly
};

// Only A..Z change case and only the plain blank goes; a tab, a digit, a full stop and the bytes
// of a UTF-8 letter or a curly apostrophe pass through (but for LowerLettersOnly, which keeps
// nothing but a..z). Bytes above 127 are negative chars: a lowering that did arithmetic on them
// or asked the locale would bend them.
const TypedCase TypedCases[] = {
    {"", "", "", ""},
    {"   ", "   ", "", ""},
    {"Turn Left", "turn left", "turnleft", "turnleft"},
    {"  GO straight ON  ", "  go straight on  ", "gostraighton", "gostraighton"},
    {"AZaz@[`{", "azaz@[`{", "azaz@[`{", "azaz"},
    {"a\tb", "a\tb", "a\tb", "ab"},
    {"Box 12.", "box 12.", "box12.", "box"},
    {"I\xE2\x80\x99" "d like", "i\xE2\x80\x99" "d like", "i\xE2\x80\x99" "dlike", "idlike"},
    {"Caf\xC3\x89", "caf\xC3\x89", "caf\xC3\x89", "caf"},
    {"Your Grand-Parents?", "your grand-parents?", "yourgrand-parents?", "yourgrandparents"},
};

TEST(KitTypedText, EachNormalisingKeepsWhatItShouldAndLowersOnlyAToZ) {
  for (const TypedCase& c : TypedCases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(kit::LowerAscii(c.typed), c.lowered);
    EXPECT_EQ(kit::DropBlanksAndLower(c.typed), c.noBlanks);
    EXPECT_EQ(kit::LowerLettersOnly(c.typed), c.lettersOnly);
  }
}

TEST(KitScriptedDraw, GivesItsNumbersInTurnAndThrowsWhenAskedForMore) {
  kit::ScriptedDraw draw{{0.25, 0.5}};
  draw.Pick(3, 4);  // Int(4 x 0.625) + 1 = 3
  EXPECT_EQ(draw(), 0.25);
  const std::function<double()> f = draw.Function();
  EXPECT_EQ(f(), 0.5);
  EXPECT_EQ(static_cast<int>(4 * f()) + 1, 3);
  EXPECT_TRUE(draw.Empty());
  EXPECT_THROW(draw(), std::logic_error);
}

}  // namespace
