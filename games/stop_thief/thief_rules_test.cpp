/*
 * Tests the thief rules: how a robbery's colours are drawn, how typed and pasted answers become
 * colours, the questions and words for each garment, the verdict, the screen's animation steps,
 * and a whole description played through ThiefGame. Draws are fed either from a seeded
 * std::mt19937 or from Script, a fixed list of values followed by endless 0.0. The ThiefGameTest
 * fixture dresses both robbers in known colours and calls StartDescription, so each game test
 * begins with Advance before any Give. Garments 1 to 5 are the man's, 6 to 10 the woman's, and 11
 * to 20 the learner's description of the same ten.
 */
#include "games/stop_thief/thief_rules.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <set>

using namespace thief;

namespace {

// Scripted draws, then a generator stuck on 0.0.
Draw Script(std::deque<double> draws) {
  // The queue sits behind a shared_ptr, so every copy of the returned callable pops from the same
  // list and each draw is used once.
  auto left = std::make_shared<std::deque<double>>(std::move(draws));
  return [left] {
    if (left->empty()) return 0.0;
    const double d = left->front();
    left->pop_front();
    return d;
  };
}

// The draw that gives colour c.
double ColourDraw(int c) { return (c - 0.5) / ColourCount; }

// The text a learner's keys leave in the box.
std::string Typed(const std::string& keys) {
  std::string text;
  for (char k : keys)
    if (char32_t kept = FilterKey(static_cast<unsigned char>(k))) text += static_cast<char>(kept);
  return text;
}

std::set<int> ColoursOf(const ThiefGame& game, int first) {
  std::set<int> colours;
  // A set drops repeats, so a size of 5 means all five garments from first onward differ.
  for (int g = first; g < first + ManGarments; ++g) colours.insert(game.ColourOf(g));
  return colours;
}

}  // namespace

TEST(ThiefDraws, EachRobberWearsFiveDifferentColoursWhileTheTwoMayShare) {
  int shared = 0;
  for (unsigned seed = 1; seed <= 500; ++seed) {
    std::mt19937 engine(seed);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    ThiefGame game;
    game.NewRobbery([&] { return uniform(engine); });
    const std::set<int> his = ColoursOf(game, 1), hers = ColoursOf(game, 6);
    ASSERT_EQ(his.size(), 5u) << "seed " << seed;
    ASSERT_EQ(hers.size(), 5u) << "seed " << seed;
    for (int c : his) ASSERT_TRUE(c >= 1 && c <= ColourCount) << "seed " << seed;
    for (int c : hers) ASSERT_TRUE(c >= 1 && c <= ColourCount) << "seed " << seed;
    // Adds one for each of his colours that she also wears.
    for (int c : his) shared += hers.count(c) > 0;
  }
  // Five of eight colours each: the two robbers always share at least two.
  EXPECT_GE(shared, 500 * 2);
}

TEST(ThiefDraws, ARepeatedColourIsDrawnAgainOnlyWithinOneRobber) {
  ThiefGame game;
  // The man: red, red again (drawn again) then blue, ...; the woman starts on red once more.
  game.NewRobbery(Script({ColourDraw(Red), ColourDraw(Red), ColourDraw(Blue), ColourDraw(Black),
                          ColourDraw(White), ColourDraw(Blue), ColourDraw(Grey), ColourDraw(Red),
                          ColourDraw(Green), ColourDraw(Yellow), ColourDraw(Yellow), ColourDraw(Brown),
                          ColourDraw(Black)}));
  // The man draws red, red (drawn again), blue, black, white, blue (drawn again), grey: seven
  // draws for five garments. The woman's first red is kept because she is a new robber, and her
  // second yellow is drawn again.
  const int expected[] = {Red, Blue, Black, White, Grey, Red, Green, Yellow, Brown, Black};
  for (int g = 1; g <= GarmentCount; ++g) EXPECT_EQ(game.ColourOf(g), expected[g - 1]) << g;
  EXPECT_TRUE(game.ShowingRobbery());
  EXPECT_EQ(game.Score(), 0);
}

TEST(ThiefDraws, AStuckGeneratorStillDressesBothRobbers) {
  ThiefGame game;
  // Endless 0.0 would give the same colour on every draw, so this passes only if NewRobbery still
  // finishes with five different colours for each robber.
  game.NewRobbery([] { return 0.0; });
  EXPECT_EQ(ColoursOf(game, 1).size(), 5u);
  EXPECT_EQ(ColoursOf(game, 6).size(), 5u);
  // A generator that gives 1.0 (outside [0, 1)) still gives colours 1..8.
  game.NewRobbery([] { return 1.0; });
  for (int g = 1; g <= GarmentCount; ++g) EXPECT_TRUE(game.ColourOf(g) >= 1 && game.ColourOf(g) <= 8);
}

TEST(ThiefAnswers, OnlyTheExactColourWordsAreColours) {
  struct Case {
    std::string keys;  // as typed, key by key
    int colour;
  };
  // Colour 0 means "not a colour". Each keys string is first passed key by key through FilterKey,
  // so ReadColour sees "Gray" as "gray", "re d" as "red" and "red1" as "red".
  const Case cases[] = {
      {"black", Black}, {"brown", Brown}, {"grey", Grey}, {"blue", Blue}, {"green", Green},
      {"red", Red}, {"yellow", Yellow}, {"white", White},
      {"Gray", Grey},            // a capital typed becomes small; "gray" is grey
      {"RED", Red},
      {"red.", Red},             // one final full stop goes
      {"red..", 0},              // but only one
      {".red", 0},
      {"light blue", 0},         // the space is refused: "lightblue"
      {"re d", Red},             // ... so a space typed inside a word is lost
      {"", 0},
      {".", 0},
      {"reds", 0},
      {"redd", 0},
      {"purple", 0},
      {"blackbrown", 0},
      {"red1", Red},             // digits are refused too
      {"it was red", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadColour(Typed(c.keys)), c.colour) << '"' << c.keys << '"';
}

// std::string("red\0", 4) keeps the NUL because the length is given. None of these strings goes
// through Typed, so capitals, spaces, non-ASCII bytes and a 5000-letter word must all be refused
// by ReadColour alone.
TEST(ThiefAnswers, PastedTextIsReadAsItStands) {
  // Paste bypasses the key filter: capitals, spaces and other alphabets reach the reader.
  for (const std::string& pasted : {std::string("Red"), std::string(" red"), std::string("red "),
                                    std::string("кра\xD1\x81\xD0\xBD\xD1\x8B\xD0\xB9"),
                                    std::string("\xE7\xBA\xA2"), std::string(5000, 'r'),
                                    std::string("red\0", 4), std::string("\xFF\xFE")})
    EXPECT_EQ(ReadColour(pasted), 0) << pasted.size();
}

TEST(ThiefAnswers, TheKeyFilterLetsThroughLettersAndTheFullStopOnly) {
  struct Case {
    char32_t typed, kept;
  };
  // '@', '[', '`' and '{' sit just outside the ASCII ranges A–Z and a–z, so they check the edges
  // of the letter test. Capitals are kept as their small letters.
  const Case cases[] = {
      {U'a', U'a'}, {U'z', U'z'}, {U'A', U'a'}, {U'Z', U'z'}, {U'.', U'.'},
      {U' ', 0},    {U'0', 0},    {U'@', 0},    {U'[', 0},    {U'`', 0},
      {U'{', 0},    {U',', 0},    {U'-', 0},    {U'\'', 0},   {0xE9, 0},  // é
      {0x0434, 0},  // д
      {0x1F600, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(FilterKey(c.typed), c.kept) << static_cast<unsigned>(c.typed);
}

TEST(ThiefQuestions, EachGarmentIsAskedInItsNumberWithItsWaveAndLayout) {
  struct Case {
    int garment;
    const char* question;
    const char* wave;
    bool twoLines;
    const char* start;
  };
  // Only the description's numbers 11 to 20 are asked, and each wave's number is the garment's
  // number less ten. The layout and the opening words differ from one garment to the next, so each
  // case lists its own.
  const Case cases[] = {
      {11, "What colour was his shirt?", "e5001.wav", false, "It was"},
      {12, "What colour was his tie?", "e5002.wav", false, "It was"},
      {13, "What colour were his trousers?", "e5003.wav", true, "They were"},
      {14, "What colour were his gloves?", "e5004.wav", true, "They were"},
      {15, "What colour were his shoes?", "e5005.wav", false, "They were"},
      {16, "What colour was her jumper?", "e5006.wav", true, "It was"},
      {17, "What colour was her skirt?", "e5007.wav", false, "It was"},
      {18, "What colour was her hat?", "e5008.wav", false, "It was"},
      {19, "What colour were her tights?", "e5009.wav", true, "They were"},
      {20, "What colour were her shoes?", "e5010.wav", true, "They were"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Question(c.garment), c.question);
    EXPECT_EQ(QuestionWave(c.garment), c.wave) << c.garment;
    EXPECT_EQ(QuestionTakesTwoLines(c.garment), c.twoLines) << c.garment;
    EXPECT_EQ(AnswerStart(c.garment), c.start) << c.garment;
    EXPECT_EQ(IsMans(c.garment), c.garment <= 15) << c.garment;
  }
}

TEST(ThiefQuestions, TheAnswerLineEndsWithOneFullStop) {
  // One full stop ends the line: one is added to "red", none to "green.". The word is not checked
  // against the colours, as "purple" shows.
  EXPECT_EQ(AnsweredLine("It was", "red"), "It was red.");
  EXPECT_EQ(AnsweredLine("They were", "green."), "They were green.");
  EXPECT_EQ(AnsweredLine("It was", "purple"), "It was purple.");
}

TEST(ThiefGarments, TheHoverAreasNameTheGarmentsOfBothFigures) {
  // Twenty-two hover areas: 0 to 10 on the robbers and 11 to 21 on the description. Each figure
  // has two glove areas, so five garments take eleven areas.
  const char* names[ClickerCount] = {
      "his shirt", "his tie", "his trousers", "his gloves", "his gloves", "his shoes",
      "her jumper", "her skirt", "her hat", "her tights", "her shoes",
      "his shirt", "his tie", "his trousers", "his gloves", "his gloves", "his shoes",
      "her jumper", "her skirt", "her hat", "her tights", "her shoes"};
  for (int k = 0; k < ClickerCount; ++k) {
    const int g = ClickerGarment(k);
    EXPECT_STREQ(GarmentName(g), names[k]) << k;
    EXPECT_EQ(g > DescriptionOffset, k >= 11) << k;
  }
  // An index outside 0..ClickerCount-1 names garment 0, which is no garment.
  EXPECT_EQ(ClickerGarment(-1), 0);
  EXPECT_EQ(ClickerGarment(ClickerCount), 0);
}

TEST(ThiefColours, OutlinesTurnWhiteOnlyOverBlackAndBrown) {
  // Loops from 0, so the value below the first colour is checked too. The values keep red in the
  // low byte, as Red's 0x000000FF shows.
  for (int c = 0; c <= ColourCount; ++c)
    EXPECT_EQ(OutlineValue(c), c == Black || c == Brown ? 0x00FFFFFFu : 0u) << c;
  EXPECT_EQ(ColourValue(Blank), 0x00FFFF00u);
  EXPECT_EQ(ColourValue(Brown), 0x00004080u);
  EXPECT_EQ(ColourValue(Red), 0x000000FFu);
  EXPECT_STREQ(ColourWord(Grey), "grey");
}

TEST(ThiefResult, TheVerdictAndItsWaveFollowTheScore) {
  struct Case {
    int score;
    const char* text;
    const char* wave;
    const char* replay;
  };
  const Case cases[] = {
      {10, "Well done! The robbers have been arrested!", "police.wav", ""},
      {9, "You scored \n9 out of 10.", "Score9.wav", "Score9.wav"},
      {7, "You scored \n7 out of 10.", "Score7.wav", "Score7.wav"},
      {0, "You scored \n0 out of 10.", "Score0.wav", "Score0.wav"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ResultText(c.score), c.text);
    EXPECT_EQ(ResultWave(c.score), c.wave);
    EXPECT_EQ(ResultReplayWave(c.score), c.replay);
  }
}

TEST(ThiefScreen, TheScreenRisesInEightySixStepsAndFallsInSixtyFive) {
  RisingScreen screen;
  // Counting starts at 1 because the call that returns true is a step too.
  int rises = 1;
  while (!screen.Rise()) ++rises;
  EXPECT_EQ(rises, 86);
  EXPECT_EQ(screen.height, 105);
  int falls = 1;
  while (!screen.Fall()) ++falls;
  EXPECT_EQ(falls, 65);
  EXPECT_EQ(screen.height, 4005);
  Descriptions figures;
  int steps = 1;
  while (!figures.StepApart()) ++steps;
  EXPECT_EQ(steps, 19);
  EXPECT_EQ(figures.manLeft, 2610);
  EXPECT_EQ(figures.womanLeft, 7710);
}

class ThiefGameTest : public ::testing::Test {
 protected:
  // The man in red, blue, black, white, grey; the woman in red, green, yellow, brown, black.
  ThiefGameTest() {
    // Ten different draws, so no draw is repeated and the colours match the fixture's list in
    // order.
    game.NewRobbery(Script({ColourDraw(Red), ColourDraw(Blue), ColourDraw(Black), ColourDraw(White),
                            ColourDraw(Grey), ColourDraw(Red), ColourDraw(Green),
                            ColourDraw(Yellow), ColourDraw(Brown), ColourDraw(Black)}));
    game.StartDescription();
  }
  ThiefGame game;
  const std::vector<std::string> right = {"red", "blue", "black", "white", "grey",
                                          "red", "green", "yellow", "brown", "black"};
};

TEST_F(ThiefGameTest, TenQuestionsTurnToTheWomanAfterTheFifthAndEndAfterTheTenth) {
  // StartDescription leaves the game on garment 10 and not yet asking, so the first Advance moves
  // to 11, the man's shirt.
  EXPECT_EQ(game.CurrentGarment(), 10);
  EXPECT_FALSE(game.Asking());
  std::vector<FillStep> steps;
  for (int k = 0; k < GarmentCount; ++k) {
    steps.push_back(game.Advance());
    EXPECT_EQ(game.CurrentGarment(), 11 + k);
    EXPECT_EQ(game.Give(right[static_cast<std::size_t>(k)]).kind, Answer::Kind::Colour);
  }
  steps.push_back(game.Advance());
  EXPECT_EQ(game.CurrentGarment(), 21);
  // The sixth Advance, from his shoes at 15 to her jumper at 16, turns to the woman. The eleventh,
  // past garment 20, ends the description.
  const std::vector<FillStep> expected = {
      FillStep::Ask, FillStep::Ask, FillStep::Ask, FillStep::Ask, FillStep::Ask,
      FillStep::DescribeWoman, FillStep::Ask, FillStep::Ask, FillStep::Ask, FillStep::Ask,
      FillStep::EndDescription};
  EXPECT_EQ(steps, expected);
  EXPECT_EQ(game.Score(), 10);
  for (int g = 11; g <= 20; ++g) EXPECT_EQ(game.ColourOf(g), game.ColourOf(g - 10)) << g;
  // After the end nothing more is taken.
  EXPECT_EQ(game.Give("red").kind, Answer::Kind::Ignored);
}

TEST_F(ThiefGameTest, AColourCountsOnlyForTheSameGarmentOfTheSameRobber) {
  game.Advance();  // his shirt: red
  // The full stop is dropped, so "blue." reads as Blue. It is stored as the answer even though it
  // is wrong.
  Answer a = game.Give("blue.");  // his tie's colour, not his shirt's
  EXPECT_EQ(a.kind, Answer::Kind::Colour);
  EXPECT_FALSE(a.right);
  EXPECT_EQ(game.ColourOf(11), Blue);
  for (int k = 0; k < 4; ++k) game.Advance(), game.Give("green");  // her colour, not his
  EXPECT_EQ(game.Advance(), FillStep::DescribeWoman);
  EXPECT_EQ(game.Score(), 0);
  // Marked right because the woman's jumper was also red; a colour counts only against the garment
  // being asked.
  a = game.Give("red");  // her jumper was red
  EXPECT_TRUE(a.right);
  EXPECT_EQ(game.Score(), 1);
}

TEST_F(ThiefGameTest, AWordThatIsNoColourChangesNothingAndTheQuestionStays) {
  game.Advance();
  for (const std::string& text : {std::string("lightblue"), std::string(""), std::string("red.."),
                                  std::string(300, 'x')}) {
    const Answer a = game.Give(text);
    EXPECT_EQ(a.kind, Answer::Kind::NotAColour);
    EXPECT_EQ(game.ColourOf(11), Blank);
    EXPECT_EQ(game.CurrentGarment(), 11);
  }
  EXPECT_TRUE(game.Give("red").right);
  // A second answer to the same question is not taken: the score cannot be doubled.
  EXPECT_EQ(game.Give("red").kind, Answer::Kind::Ignored);
  EXPECT_EQ(game.Score(), 1);
}

TEST_F(ThiefGameTest, NineRightOfTenAndANewRobberyStartsFromNothing) {
  for (int k = 0; k < GarmentCount; ++k) {
    game.Advance();
    // k == 8 is garment 19, her tights. "gray" is read as grey, which is wrong because they were
    // brown, so one answer of ten is lost.
    game.Give(k == 8 ? "gray" : right[static_cast<std::size_t>(k)]);  // her tights were brown
  }
  game.Advance();
  EXPECT_EQ(game.Score(), 9);
  EXPECT_EQ(ResultText(game.Score()), "You scored \n9 out of 10.");
  // A constant draw still dresses both robbers. The new robbery clears the score, the
  // description's colours and the current garment back to 10.
  game.NewRobbery([] { return 0.3; });
  EXPECT_EQ(game.Score(), 0);
  EXPECT_EQ(game.CurrentGarment(), 10);
  for (int g = 11; g <= 20; ++g) EXPECT_EQ(game.ColourOf(g), Blank);
  // Before the police station's first question an answer is not taken.
  EXPECT_EQ(game.Give("red").kind, Answer::Kind::Ignored);
}

// What the robbers and the learner's description wear, in words for a learner who cannot see
// the figures: each garment in the robbery's own words, singular or plural.
TEST_F(ThiefGameTest, TheFiguresAreDescribedInWords) {
  // A garment above DescriptionOffset is worded as the robber's matching garment. Blank gives "no
  // colour yet".
  const struct {
    int garment, colour;
    const char* words;
  } garments[] = {
      {Shirt, Red, "His shirt was red."},
      {Trousers, Black, "His trousers were black."},
      {Hat, Yellow, "Her hat was yellow."},
      {Tights + DescriptionOffset, Brown, "Her tights were brown."},
      {Tie + DescriptionOffset, Blank, "His tie: no colour yet."},
  };
  for (const auto& c : garments) EXPECT_EQ(GarmentInWords(c.garment, c.colour), c.words);

  // FigureInWords takes the first garment of a figure: 1 for the man, 6 for the woman, 11 for the
  // description of the man.
  EXPECT_EQ(FigureInWords(game, 1),
            "His shirt was red. His tie was blue. His trousers were black. His gloves were white. "
            "His shoes were grey.");
  EXPECT_EQ(FigureInWords(game, 6),
            "Her jumper was red. Her skirt was green. Her hat was yellow. Her tights were brown. "
            "Her shoes were black.");
  game.Advance();
  game.Give("green");
  EXPECT_EQ(FigureInWords(game, 11),
            "His shirt was green. His tie: no colour yet. His trousers: no colour yet. His gloves: "
            "no colour yet. His shoes: no colour yet.");
}
