/*
 * Unit tests for the tour rules, run through the header's free functions and the TourRace value
 * with no toolkit behind them. Random draws come in as callables: fixed lambdas, a seeded Mersenne
 * Twister for sweeping the sum generator, or a shared script that hands out set numbers in order.
 * The sum, word, key and course tests each tie a table of inputs to their outputs. The race tests
 * call the verbs in the order a screen would: NewRace or NextTurn, Answer, Throw, Tick until a
 * tick that is not a step, then NameTown. A verb called out of that order is expected to change
 * nothing.
 */
#include "games/uk_tour/tour_rules.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <set>
#include <vector>

using namespace tour;

namespace {

// Draws that give the scripted numbers in turn, then 0.0.
struct Script {
  // The front of the queue is the next draw. Once the queue runs dry, every later draw is 0.0,
  // which a throw reads as a one, so a race never runs out of numbers.
  std::deque<double> draws;
  double operator()() {
    if (draws.empty()) return 0.0;
    const double d = draws.front();
    draws.pop_front();
    return d;
  }
};
// The script sits behind a shared pointer, so every copy of the returned std::function draws from
// the one queue instead of each copy replaying it from the start.
std::function<double()> Scripted(std::vector<double> draws) {
  auto script = std::make_shared<Script>();
  script->draws.assign(draws.begin(), draws.end());
  return [script] { return (*script)(); };
}
// The draw that makes a throw of `value`.
double Face(int value) { return (value - 0.5) / 6.0; }

// The default setup: the easy game and addition only (TourSums 1), with the first player's name
// first.
const RaceSetup Anna{Mode::Easy, 1, "Anna", "Ben"};

// --- Sums -----------------------------------------------------------------------------------

struct Range {
  int low, high;
};
// The test's own bounds for a sum's first number, kind by kind.
Range FirstRange(SumKind kind) {
  switch (kind) {
    case SumKind::Addition: return {1, 20};
    case SumKind::Subtraction: return {2, 40};
    case SumKind::Multiplication: return {2, 5};
    case SumKind::Division: return {4, 40};
  }
  return {0, 0};
}
// The bounds for the second number; multiplication and division share 2..12.
Range SecondRange(SumKind kind) {
  switch (kind) {
    case SumKind::Addition: return {1, 20};
    case SumKind::Subtraction: return {1, 39};
    default: return {2, 12};
  }
}

// Sweeps all fifteen settings in both modes with 2000 seeded draws each. It checks every sum
// against its kind's bounds and arithmetic, and checks that exactly the switched-on kinds turn up.
TEST(TourSums, EverySettingAsksOnlyItsKindsWithWholeResultsInRange) {
  for (int sums = 1; sums <= AllSums; ++sums)
    for (Mode mode : {Mode::Easy, Mode::Harder}) {
      SCOPED_TRACE(testing::Message() << "TourSums " << sums << " mode " << static_cast<int>(mode));
      // A seed fixed per setting and mode keeps a failure repeatable; for example, setting 3 in
      // the harder game seeds 3 * 7 + 2 = 23.
      std::mt19937 generator(static_cast<unsigned>(sums * 7 + static_cast<int>(mode)));
      std::uniform_real_distribution<double> uniform(0.0, 1.0);
      std::set<SumKind> seen;
      for (int i = 0; i < 2000; ++i) {
        const Sum sum = DrawSum(sums, mode, [&] { return uniform(generator); });
        seen.insert(sum.kind);
        // The drawn kind's bit must be set: setting 5 (1 + 4) allows only addition and
        // multiplication.
        ASSERT_NE(sums & SumBit(sum.kind), 0);
        ASSERT_GE(sum.first, FirstRange(sum.kind).low);
        ASSERT_LE(sum.first, FirstRange(sum.kind).high);
        ASSERT_GE(sum.second, SecondRange(sum.kind).low);
        ASSERT_LE(sum.second, SecondRange(sum.kind).high);
        ASSERT_GE(sum.answer, 1);
        // The harder game's answers stop at twenty because its reader knows no larger word; the
        // easy game's answers reach forty.
        ASSERT_LE(sum.answer, mode == Mode::Harder ? 20 : 40);
        switch (sum.kind) {
          case SumKind::Addition: ASSERT_EQ(sum.answer, sum.first + sum.second); break;
          case SumKind::Subtraction: ASSERT_EQ(sum.answer, sum.first - sum.second); break;
          case SumKind::Multiplication:
            ASSERT_EQ(sum.answer, sum.first * sum.second);
            // Multiplication is drawn with the smaller factor first, so 3 times 4 may come up but
            // 4 times 3 may not.
            ASSERT_GE(sum.second, sum.first);
            break;
          case SumKind::Division:
            ASSERT_EQ(sum.answer * sum.second, sum.first) << "a fraction";
            // Requiring a quotient of at least 2 rules out sums such as 5 divided by 5.
            ASSERT_GE(sum.answer, 2);
            break;
        }
        // The harder game's answers are words the reader knows.
        if (mode == Mode::Harder) {
          // Writing the answer in words and reading it back must give the same number, so a
          // correct harder-game answer to any drawn sum can be typed and read.
          ASSERT_EQ(WordToNumber(NumberToWord(sum.answer)), sum.answer);
        }
      }
      // Over 2000 draws, each switched-on kind must appear and no switched-off kind may appear;
      // `seen` is a set, so its count is 0 or 1.
      for (SumKind kind : {SumKind::Addition, SumKind::Subtraction, SumKind::Multiplication,
                           SumKind::Division})
        EXPECT_EQ(seen.count(kind) == 1, (sums & SumBit(kind)) != 0)
            << "kind " << static_cast<int>(kind);
    }
}

TEST(TourSums, AStuckGeneratorOrAnUnknownSettingStillGivesASum) {
  // A generator stuck at 0 always draws addition; one stuck near 1 never divides evenly.
  const Sum division = DrawSum(8, Mode::Easy, [] { return 0.0; });
  // With only the division bit (8) set, even a generator stuck at 0 still gets a division.
  EXPECT_EQ(division.kind, SumKind::Division);
  // A generator stuck near 1 in the harder game still ends on a division that comes out whole.
  const Sum high = DrawSum(8, Mode::Harder, [] { return 0.999; });
  EXPECT_EQ(high.kind, SumKind::Division);
  EXPECT_EQ(high.answer * high.second, high.first);
  // Setting 0 has no bit set, and 64 has only a bit above the four kinds' 1, 2, 4 and 8, so both
  // fall back to addition.
  EXPECT_EQ(DrawSum(0, Mode::Easy, [] { return 0.5; }).kind, SumKind::Addition);
  EXPECT_EQ(DrawSum(64, Mode::Easy, [] { return 0.9; }).kind, SumKind::Addition);
}

TEST(TourSums, TheDrawTakesItsNumbersInTheDescribedOrder) {
  // Kind 4 (0.8), then 12 and 3: "What's twelve divided by three?"; 5 and 5 first fail.
  const Sum sum = DrawSum(AllSums, Mode::Easy, Scripted({0.8, 1.5 / 37, 3.5 / 11, 8.5 / 37, 1.5 / 11}));
  EXPECT_EQ(sum.kind, SumKind::Division);
  // The draws count through the 37 values 4..40 and the 11 values 2..12. The first pair gives 4 +
  // Int(37 × 1.5/37) = 5 and 2 + Int(11 × 3.5/11) = 5. Since 5 ÷ 5 = 1 is below the smallest
  // allowed quotient of 2, the next two draws give 4 + 8 = 12 and 2 + 1 = 3.
  EXPECT_EQ(sum.first, 12);
  EXPECT_EQ(sum.second, 3);
  EXPECT_EQ(QuestionText(sum), "What's twelve divided by three?");
}

// --- Words ----------------------------------------------------------------------------------

TEST(TourWords, NumbersAreWrittenInEnglish) {
  // Zero, 41 and negative numbers fall outside 1..40 and give an empty text.
  const std::vector<std::pair<int, std::string>> cases = {
      {1, "one"},         {9, "nine"},          {13, "thirteen"},     {17, "seventeen"},
      {20, "twenty"},     {21, "twenty-one"},   {29, "twenty-nine"},  {30, "thirty"},
      {35, "thirty-five"}, {39, "thirty-nine"}, {40, "forty"},        {0, ""},
      {41, ""},           {-3, ""}};
  for (const auto& [n, word] : cases) EXPECT_EQ(NumberToWord(n), word) << n;
}

TEST(TourWords, TheHarderGameReadsOnlyTheWordsUpToTwenty) {
  const std::vector<std::pair<std::string, int>> cases = {
      {"zero", 0},       {"nil", 0},         {"nought", 0},   {"one", 1},
      {"seven", 7},      {"seventeen", 17},  {"twenty", 20},  {"Seven", -1},
      {"seven ", -1},    {" seven", -1},     {"twenty-one", -1}, {"twentyone", -1},
      {"thirty", -1},    {"7", -1},          {"", -1},        {"sevenn", -1},
      {"nine\n", -1},    {"s\xC3\xA9ven", -1}};
  // Only exact small-letter words are read. Capitals, padding, hyphens, digits, a newline and an
  // accented UTF-8 letter all give -1, as does any number past twenty.
  for (const auto& [text, n] : cases) EXPECT_EQ(WordToNumber(text), n) << '"' << text << '"';
  for (int n = 1; n <= 20; ++n) EXPECT_EQ(WordToNumber(NumberToWord(n)), n);
}

TEST(TourWords, TheEasyGameReadsTheDigits) {
  const std::vector<std::pair<std::string, int>> cases = {
      {"7", 7},  {"07", 7}, {"40", 40}, {" 5", 5}, {"12ab", 12}, {"", 0},
      {"x", 0},  {"-3", 0}, {"99999999999999999999", 100000}};
  // A blank before the digits is skipped and anything after them is ignored. "-3" gives 0 because
  // a minus sign is not a digit, and twenty nines stop at 100000 instead of overflowing.
  for (const auto& [text, n] : cases) EXPECT_EQ(DigitsToNumber(text), n) << '"' << text << '"';
}

TEST(TourWords, QuestionsOfMoreThan28CharactersTakeTwoLines) {
  // These cases test the 28-character limit exactly: the plus-eighteen question has 28 characters
  // and stays on one line, while the plus-seventeen question has 29 and takes two.
  const std::vector<std::tuple<Sum, std::string, BubbleLayout>> cases = {
      {{SumKind::Multiplication, 2, 6, 12}, "What's two times six?", BubbleLayout::OneLine},
      {{SumKind::Addition, 20, 18, 38}, "What's twenty plus eighteen?", BubbleLayout::OneLine},
      {{SumKind::Addition, 20, 17, 37}, "What's twenty plus seventeen?", BubbleLayout::TwoLines},
      {{SumKind::Subtraction, 39, 12, 27}, "What's thirty-nine minus twelve?", BubbleLayout::TwoLines},
  };
  for (const auto& [sum, text, layout] : cases) {
    EXPECT_EQ(QuestionText(sum), text);
    EXPECT_EQ(LayoutOf(text), layout) << text << " has " << text.size() << " characters";
  }
  // The two-line label is 300 twips taller than the one-line label.
  EXPECT_EQ(LabelRect(BubbleLayout::OneLine).height, 435);
  EXPECT_EQ(LabelRect(BubbleLayout::TwoLines).height, 735);
}

TEST(TourWords, AWrongAnswerIsExplainedInWordsOrInFigures) {
  const std::vector<std::tuple<Sum, Mode, std::string>> cases = {
      {{SumKind::Addition, 7, 3, 10}, Mode::Harder, "Seven (7) plus three (3) is ten (10)."},
      {{SumKind::Subtraction, 20, 9, 11}, Mode::Harder, "Twenty (20) minus nine (9) is eleven (11)."},
      {{SumKind::Multiplication, 3, 4, 12}, Mode::Harder, "Three (3) times four (4) is twelve (12)."},
      {{SumKind::Division, 12, 3, 4}, Mode::Harder, "Twelve (12) divided by three (3) is four (4)."},
      {{SumKind::Addition, 7, 3, 10}, Mode::Easy, "7 + 3 = 10"},
      {{SumKind::Subtraction, 9, 4, 5}, Mode::Easy, "9 - 4 = 5"},
      {{SumKind::Multiplication, 3, 4, 12}, Mode::Easy, "3 X 4 = 12"},
      {{SumKind::Division, 12, 3, 4}, Mode::Easy, "12 \u00F7 3 = 4"},
  };
  // The harder game writes each number in words with its figures after it and capitalises the
  // first word. The easy game uses figures with "+", "-", "X" and the division sign.
  for (const auto& [sum, mode, text] : cases) EXPECT_EQ(Explanation(sum, mode), text);
  EXPECT_EQ(ExplanationLayout(Mode::Harder), BubbleLayout::TwoLines);
  EXPECT_EQ(ExplanationLayout(Mode::Easy), BubbleLayout::OneLine);
}

TEST(TourWords, TheSpokenQuestionWaitsForTheWordsJustSpoken) {
  const std::vector<std::pair<int, int>> first = {
      {1, 700}, {9, 700}, {10, 900}, {20, 900}, {21, 1000}, {29, 1000},
      {30, 900}, {31, 1000}, {39, 1000}, {40, 900}};
  // The table probes both sides of each band, so a boundary shifted at 9/10, 20/21, 29/30, 30/31
  // or 39/40 fails.
  for (const auto& [n, ms] : first) EXPECT_EQ(OperationAfterMs(n), ms) << n;
  EXPECT_EQ(SecondNumberAfterMs(SumKind::Addition), 600);
  EXPECT_EQ(SecondNumberAfterMs(SumKind::Subtraction), 700);
  EXPECT_EQ(SecondNumberAfterMs(SumKind::Multiplication), 600);
  EXPECT_EQ(SecondNumberAfterMs(SumKind::Division), 1100);
  // Wave names carry the number as two digits after their prefix, so 9 becomes "09".
  EXPECT_EQ(FirstNumberWave(9), "e4009.wav");
  EXPECT_EQ(OperationWave(SumKind::Division), "e4104.wav");
  EXPECT_EQ(SecondNumberWave(40), "e4440.wav");
  EXPECT_EQ(TownWave(10), "e4210.wav");
}

TEST(TourKeys, EachGameTakesItsOwnAlphabet) {
  struct Case {
    char32_t key;
    Mode mode;
    int limit;
    bool atStart;
    std::optional<char32_t> result;
  };
  const std::vector<Case> cases = {
      {'7', Mode::Easy, DigitsLimit, true, '7'},       {'a', Mode::Easy, DigitsLimit, true, {}},
      {' ', Mode::Easy, DigitsLimit, false, {}},       {'-', Mode::Easy, DigitsLimit, false, {}},
      {'S', Mode::Harder, WordLimit, true, 's'},       {'e', Mode::Harder, WordLimit, false, 'e'},
      {' ', Mode::Harder, WordLimit, false, ' '},      {'-', Mode::Harder, WordLimit, false, {}},
      {'7', Mode::Harder, WordLimit, false, {}},       {U'\u00E9', Mode::Harder, WordLimit, false, {}},
      {U'\u0436', Mode::Harder, WordLimit, false, {}}, {'g', Mode::Harder, TownLimit, true, 'G'},
      {'G', Mode::Harder, TownLimit, true, 'G'},       {'G', Mode::Harder, TownLimit, false, 'g'},
      {' ', Mode::Harder, TownLimit, true, {}},        {' ', Mode::Harder, TownLimit, false, ' '},
  };
  // The box limit tells the filter which box it serves. Only TownLimit capitalises the first
  // letter and lowers the later ones, while WordLimit lowers even a first capital. Letters outside
  // ASCII, such as an accented or Cyrillic letter, are refused.
  for (const Case& c : cases)
    EXPECT_EQ(FilterKey(c.key, c.mode, c.limit, c.atStart), c.result)
        << "key " << static_cast<unsigned>(c.key) << " limit " << c.limit;
}

// --- The course -----------------------------------------------------------------------------

TEST(TourCourse, TownsStandOnTheirSquaresAndMarkersOnThePlainOnes) {
  // For each town, these checks confirm that its dot sits on its square, that only the ten towns
  // on the way report a town number, and that its map name finds it again.
  for (int i = 0; i < TownCount; ++i) {
    const Town& town = TownAt(i);
    const TwipsPoint at = SquarePlace(town.square);
    // The dot is centred on the bike's place, to within two pixels.
    EXPECT_NEAR(town.dot.left + town.dot.width / 2.0, at.left + BikeSize / 2.0, 30) << town.name;
    // 30 twips is the allowed gap between the dot's centre and the centre of a 240-twip bike on
    // the same square.
    EXPECT_NEAR(town.dot.top + town.dot.height / 2.0, at.top + BikeSize / 2.0, 30) << town.name;
    // Belfast (0) and London (11) report 0 like plain squares, since neither is ever asked.
    EXPECT_EQ(TownOnSquare(town.square), i == 0 || i == TownCount - 1 ? 0 : i) << town.name;
    EXPECT_EQ(FindTown(town.name), i);
  }
  std::set<int> spots;
  for (int k = 0; k < SpotCount; ++k) {
    const int square = SpotSquare(k);
    EXPECT_EQ(TownOnSquare(square), 0);
    EXPECT_NE(square, FinishSquare);
    spots.insert(square);
    const TwipsRect r = SpotRect(k);
    const TwipsPoint at = SquarePlace(square);
    // A 60-twip marker centred on a 240-twip bike place sits (240 - 60) / 2 = 90 twips in from the
    // bike's top-left corner on both axes.
    EXPECT_EQ(r.left - at.left, 90);
    EXPECT_EQ(r.top - at.top, 90);
  }
  // The set must end up with 26 entries, so no two markers share a square.
  EXPECT_EQ(spots.size(), static_cast<std::size_t>(SpotCount));
  // Two fixed places anchor the course to the map: Belfast's left edge and London's top edge.
  EXPECT_EQ(SquarePlace(0).left, 1230);
  EXPECT_EQ(SquarePlace(37).top, 4845);
}

TEST(TourCourse, TownNamesAreReadExactly) {
  const std::vector<std::pair<std::string, int>> cases = {
      {"Glasgow", 1}, {"glasgow", -1}, {"Glasgo", -1}, {"Glasgow ", -1},
      {"London", 11}, {"Southampton", 10}, {"", -1}};
  for (const auto& [text, n] : cases) EXPECT_EQ(FindTown(text), n) << text;
  // TownsAlphabetical must list all twelve towns, Belfast and London included, in alphabetical
  // order.
  std::vector<std::string> names;
  for (int i : TownsAlphabetical()) names.push_back(TownAt(i).name);
  EXPECT_EQ(names, (std::vector<std::string>{"Belfast", "Birmingham", "Cardiff", "Edinburgh",
                                            "Glasgow", "Leeds", "Liverpool", "London",
                                            "Manchester", "Newcastle", "Plymouth",
                                            "Southampton"}));
}

// --- The race -------------------------------------------------------------------------------

// A race with two scripted players: sums answered right or wrong on purpose, dice thrown
// as told, towns named right.
class RaceTest : public testing::Test {
 protected:
  // Draws of 0.1 ask 3 + 3.
  TurnStart Start(RaceSetup setup = Anna) { return race.NewRace(setup, [] { return 0.1; }); }
  // Answers with the answer's digits, so it suits only easy-game races; the harder game's reader
  // refuses digits.
  void AnswerRight() {
    ASSERT_EQ(race.Answer(std::to_string(race.CurrentSum().answer)).kind, AnswerOutcome::Kind::Right);
  }
  // Throws `value` and runs the move timer; the squares stepped on, and the tick that ends it.
  MoveTick Move(int value, std::vector<int>* squares = nullptr) {
    // Face(value) is the middle of that value's sixth of [0, 1), so Int(6 × draw) + 1 gives the
    // value back: six times Face(3) is 2.5, and 2 + 1 = 3.
    EXPECT_EQ(race.Throw([value] { return Face(value); }), value);
    // A throw moves at most six squares, with one Step tick per square and then one ending tick.
    // Ten ticks are therefore enough, and the bound stops a move that never ends from hanging the
    // test.
    for (int i = 0; i < 10; ++i) {
      const MoveTick tick = race.Tick();
      if (tick.kind != MoveTick::Kind::Step) return tick;
      if (squares) squares->push_back(tick.square);
    }
    ADD_FAILURE() << "the move never ends";
    return {};
  }
  // The current player answers right and moves by each throw in turn, naming each town.
  MoveTick Play(std::vector<int> throws) {
    AnswerRight();
    MoveTick tick;
    for (std::size_t i = 0; i < throws.size(); ++i) {
      tick = Move(throws[i]);
      // A town reached before the last throw is named right, which offers another throw in the
      // same turn with no new sum. The last tick is returned as it is.
      if (tick.kind != MoveTick::Kind::AskTown || i + 1 == throws.size()) break;
      EXPECT_EQ(race.NameTown(tick.town).kind, TownOutcome::Kind::Right);
    }
    return tick;
  }
  void MissTurn() {
    // "0" can never be right, since every drawn answer is at least 1, so this always loses the
    // turn.
    EXPECT_EQ(race.Answer("0").kind, AnswerOutcome::Kind::Wrong);
    Next();
  }
  // Draws of 0.1 ask the next player 3 + 3 again.
  void Next() { race.NextTurn([] { return 0.1; }); }
  // Player 1 on square 31 (Edinburgh and Cardiff named on the way), player 2 still on
  // Belfast; player 1's turn.
  void ToSquare31() {
    // The route is 6 to Edinburgh and on to 12, then 18, then 6 to Cardiff and on to 30, then 1 to
    // 31. The second player misses every turn in between and stays in Belfast.
    Start();
    Play({6, 6});  // Edinburgh, then 12
    Next();
    MissTurn();
    Play({6});  // 18
    Next();
    MissTurn();
    Play({6, 6});  // Cardiff, then 30
    Next();
    MissTurn();
    Play({1});
    Next();
    MissTurn();
    ASSERT_EQ(race.Position(Player::One), 31);
    ASSERT_EQ(race.CurrentPlayer(), Player::One);
  }

  TourRace race;
};

TEST_F(RaceTest, AThrowOfTwoFrom31EndsOnSouthampton) {
  ToSquare31();
  AnswerRight();
  std::vector<int> squares;
  const MoveTick end = Move(2, &squares);
  // From square 31, a throw of 2 ticks once on each square, first on 32 and then on 33.
  EXPECT_EQ(squares, (std::vector<int>{32, 33}));
  EXPECT_EQ(end.kind, MoveTick::Kind::AskTown);
  EXPECT_EQ(end.town, 10);
  EXPECT_EQ(race.Position(Player::One), 33);
  // Naming a town uses the town box's limit, even in the easy game.
  EXPECT_EQ(race.BoxLimit(), TownLimit);
}

TEST_F(RaceTest, AThrowOfSixFrom33StopsOnLondonAndWins) {
  ToSquare31();
  AnswerRight();
  ASSERT_EQ(Move(2).kind, MoveTick::Kind::AskTown);
  // Naming Southampton right gives the same player another throw instead of a sum.
  ASSERT_EQ(race.NameTown(10).kind, TownOutcome::Kind::Right);  // an extra throw
  std::vector<int> squares;
  const MoveTick end = Move(6, &squares);
  // Only four steps show, 34 to 37, because the drawn bike stops on London.
  EXPECT_EQ(squares, (std::vector<int>{34, 35, 36, 37}));
  EXPECT_EQ(end.kind, MoveTick::Kind::Won);
  // The position keeps the whole throw past the finish: 33 + 6 = 39.
  EXPECT_EQ(race.Position(Player::One), 39);
  EXPECT_EQ(race.WinnerText(), "Well done!\nAnna wins.");
  EXPECT_EQ(race.CurrentSequence(), Sequence::Winning);
}

TEST_F(RaceTest, OnlyTheSquareWhereAMoveEndsAsksForItsTown) {
  Start();
  AnswerRight();
  std::vector<int> squares;
  // Glasgow stands on square 4, so a throw of 5 passes over it without asking.
  const MoveTick end = Move(5, &squares);  // over Glasgow to square 5
  EXPECT_EQ(squares, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(end.kind, MoveTick::Kind::NextTurn);
  EXPECT_EQ(race.TownHere(), 0);
}

TEST_F(RaceTest, AWrongTownIsNamedAndAKnownTownThatIsNotHereIsWrong) {
  Start({Mode::Harder, 1, "Anna", "Ben"});
  // The harder game needs the answer in words.
  ASSERT_EQ(race.Answer(NumberToWord(race.CurrentSum().answer)).kind, AnswerOutcome::Kind::Right);
  ASSERT_EQ(Move(4).town, 1);
  // A text that is no town's name leaves the player still naming the town.
  EXPECT_EQ(race.NameTypedTown("Glasgo").kind, TownOutcome::Kind::NotUnderstood);
  EXPECT_EQ(race.CurrentPhase(), Phase::NamingTown);
  // A real town that is not this one is wrong. The reply names the right town and gives its wave,
  // TownWave(1) for Glasgow.
  const TownOutcome wrong = race.NameTypedTown("London");
  EXPECT_EQ(wrong.kind, TownOutcome::Kind::Wrong);
  EXPECT_EQ(wrong.text, "No, it's Glasgow.");
  EXPECT_EQ(wrong.wave, "e4201.wav");
  // After a wrong town, NextTurn hands the turn on.
  EXPECT_EQ(race.NextTurn([] { return 0.1; }).player, Player::Two);
}

TEST_F(RaceTest, TheTwoTokenPictureShowsWhereBothBikesStand) {
  Start();
  EXPECT_TRUE(race.BikesTogether());
  AnswerRight();
  Move(3);
  // After the first player's move of 3, the bikes stand apart.
  EXPECT_FALSE(race.BikesTogether());
  Next();
  AnswerRight();
  EXPECT_EQ(race.Throw([] { return Face(3); }), 3);
  std::vector<bool> together;
  for (MoveTick t = race.Tick(); t.kind == MoveTick::Kind::Step; t = race.Tick())
    together.push_back(t.together);
  // The second player steps on 1, 2 and 3, and the two-token picture appears only on square 3,
  // where the other bike waits.
  EXPECT_EQ(together, (std::vector<bool>{false, false, true}));
  Next();
  AnswerRight();
  race.Throw([] { return Face(1); });
  EXPECT_FALSE(race.Tick().together) << "hidden at the first step off the shared square";
}

TEST_F(RaceTest, EachPlayerStartsUntilABikeHasMoved) {
  EXPECT_EQ(Start().turnText, " Anna starts.");
  EXPECT_EQ(race.Answer("0").kind, AnswerOutcome::Kind::Wrong);
  // The second player also "starts", because neither bike has left Belfast yet.
  EXPECT_EQ(race.NextTurn([] { return 0.1; }).turnText, " Ben starts.");
  AnswerRight();
  Move(1);
  // Once any bike has moved, turns read "plays".
  EXPECT_EQ(race.NextTurn([] { return 0.1; }).turnText, " Anna plays.");
}

TEST_F(RaceTest, TheNextRaceStartsWithThePlayerAfterTheLastTurn) {
  // Anna wins this race with the last turn; the next race starts with Ben.
  ToSquare31();
  AnswerRight();
  Move(2);
  race.NameTown(10);
  ASSERT_EQ(Move(6).kind, MoveTick::Kind::Won);
  // The race keeps its last player across races, so the new race goes to player 2 and both bikes
  // return to Belfast.
  const TurnStart next = Start();
  EXPECT_EQ(next.player, Player::Two);
  EXPECT_EQ(next.turnText, " Ben starts.");
  EXPECT_EQ(race.Position(Player::One), 0);
}

TEST_F(RaceTest, AnswersAreReadInTheRacesMode) {
  // 3 + 4: "07" is seven in the easy game.
  race.NewRace(Anna, Scripted({0.1, 0.1, 0.16}));
  // The script draws 3 + 4, and each NewRace call gets a fresh Scripted queue.
  ASSERT_EQ(race.CurrentSum().answer, 7);
  // The easy game reads the leading zero away.
  EXPECT_EQ(race.Answer("07").kind, AnswerOutcome::Kind::Right);
  EXPECT_EQ(race.CurrentSequence(), Sequence::Right);

  race.NewRace({Mode::Harder, 1, "Anna", "Ben"}, Scripted({0.1, 0.1, 0.16}));
  // A trailing space makes the harder game's word unreadable; the phase stays Answering so the
  // player can type again.
  EXPECT_EQ(race.Answer("seven ").kind, AnswerOutcome::Kind::NotUnderstood);
  EXPECT_EQ(race.CurrentPhase(), Phase::Answering);
  // "nought" is read as 0, a real number, so it is wrong rather than not understood.
  const AnswerOutcome wrong = race.Answer("nought");
  EXPECT_EQ(wrong.kind, AnswerOutcome::Kind::Wrong);
  EXPECT_EQ(wrong.explanation, "Three (3) plus four (4) is seven (7).");
  EXPECT_EQ(race.CurrentSequence(), Sequence::WrongSum);
  // Once the explanation shows, another answer is refused until the turn is handed on.
  EXPECT_EQ(race.Answer("seven").kind, AnswerOutcome::Kind::NotNow);
}

TEST_F(RaceTest, ANewTurnHasNoVerdictToPlay) {
  Start({Mode::Easy, 1, "Noah", "Nowak"});
  EXPECT_EQ(race.CurrentSequence(), Sequence::None);
  MissTurn();
  // NextTurn clears the verdict left by the wrong answer.
  EXPECT_EQ(race.CurrentSequence(), Sequence::None);
}

TEST_F(RaceTest, VerbsOutOfTurnChangeNothing) {
  // Before any race starts, a tick does not move, a throw gives 0 and naming a town is not taken.
  EXPECT_EQ(race.Tick().kind, MoveTick::Kind::NotMoving);
  EXPECT_EQ(race.Throw([] { return 0.5; }), 0);
  EXPECT_EQ(race.NameTown(3).kind, TownOutcome::Kind::NotNow);
  Start();
  EXPECT_EQ(race.Throw([] { return 0.5; }), 0) << "no throw before a right answer";
  race.Stop();
  // After Stop, an answer is not taken even though a sum was asked.
  EXPECT_EQ(race.Answer("2").kind, AnswerOutcome::Kind::NotNow);
}

}  // namespace

// The course in words names each bike's place without giving away a town's name, which is the
// question asked when a bike stops there; the dice is said only while it shows a face.
TEST(TourCourse, TheCourseIsDescribedInWords) {
  // Glasgow's square, which must be described as "a town" without naming it.
  const int town = TownAt(1).square;
  const struct {
    int square1, square2, dice;
    std::string words;
  } cases[] = {
      {0, 0, 0, "Anna's bike is in Belfast. Ben's bike is in Belfast."},
      {5, 0, 4, "Anna's bike is on square 5 of 37. Ben's bike is in Belfast. The dice shows four."},
      {town, 2, 0,
       "Anna's bike is on square " + std::to_string(town) + " of 37, a town. Ben's bike is on "
       "square 2 of 37."},
      {36, 37, 6, "Anna's bike is on square 36 of 37. Ben's bike is in London. The dice shows six."},
      {40, -1, 7, "Anna's bike is in London. Ben's bike is in Belfast."},
  };
  // Dice faces outside 1..6, such as 0 and 7, are not said, and squares past London or before
  // Belfast read as London and Belfast.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.words);
    EXPECT_EQ(CourseDescription("Anna", c.square1, "Ben", c.square2, c.dice), c.words);
  }
  for (int square = 1; square < FinishSquare; ++square) {
    const std::string words = BikeDescription("Anna", square);
    // No description of a square between Belfast and London may contain any town's name, the names
    // of the two ends included.
    for (int t = 0; t < TownCount; ++t) EXPECT_EQ(words.find(TownAt(t).name), std::string::npos) << words;
  }
}
