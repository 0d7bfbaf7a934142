/*
 * Exercises the three-in-a-row rules: a twelve-square calendar board, its win lines and winner
 * check, a table of 96 true-or-false statements with their waves and pauses, the random statement
 * draw, the entry box's key filter, the ThreeRowGame phase machine and the spoken calendar
 * description. Small helpers at the top turn strings into boards and wave names into numbers. A
 * scripted draw feeds exact values to DrawStatement and ChooseMonth, so each game test can pick
 * the statement it needs. Game tests call NewGame, ChooseMonth, Answer or AnswerTyped, and then
 * NextTurn or ShowResult; a verb called out of that order must come back as NotNow.
 */
#include "games/three_in_a_row/three_row_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <vector>

#include "shell/rules/scripted_draw.h"
#include "shell/testing/sound_manifest.h"

using namespace three_row;

namespace {

// Strips only spaces and tabs from both ends, and an empty or all-blank string gives "". For "  ab
// \t" the first non-blank is at 2 and the last at 3, so substr(2, 2) gives "ab".
std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(" \t") + 1 - first);
}

// The bubble writes dates in figures; the waves say them in words.
std::string Spoken(std::string text) {
  // "25th " is listed before "5th " because it contains "5th ". Searching for "5th " first would
  // turn "25th " into "2fifth of ". Only the first occurrence of each form is replaced.
  const std::pair<const char*, const char*> dates[] = {{"25th ", "twenty-fifth of "},
                                                       {"31st ", "thirty-first of "},
                                                       {"5th ", "fifth of "}};
  for (auto [figures, words] : dates) {
    const auto at = text.find(figures);
    // The replaced length is that of the figures, not of the words, so the rest of the sentence is
    // kept whole.
    if (at != std::string::npos) text.replace(at, std::string(figures).size(), words);
  }
  return text;
}

// Accepts only nine-character names of the form e, four characters, ".wav", and returns those four
// characters as a number, so "e3101.wav" gives 3101. Anything else gives -1, which falls outside
// every range the callers check.
int WaveNumber(const std::string& wave) {
  if (wave.size() != 9 || wave[0] != 'e' || wave.substr(5) != ".wav") return -1;
  return std::stoi(wave.substr(1, 4));
}

// "1" and "2" for the owners, anything else free; squares in calendar order.
Board BoardOf(const std::string& squares) {
  // Reads one character per square, so the string needs at least board.size() characters; each
  // case below has twelve.
  Board board{};
  for (std::size_t i = 0; i < board.size(); ++i)
    board[i] = squares[i] == '1' ? Player::One : squares[i] == '2' ? Player::Two : Player::None;
  return board;
}

}  // namespace

// --- The board ----------------------------------------------------------------------------

TEST(ThreeRowBoard, MonthsLieInCalendarOrderThreeRowsOfFour) {
  // Square i must be month i, FindMonth must invert MonthName, and the month number text is i + 1.
  // The board is row-major: row times BoardColumns plus column gives back the index, so May (4)
  // opens row 1 and December (11) closes row 2 at column 3.
  const char* expected[] = {"January", "February", "March",     "April",   "May",      "June",
                            "July",    "August",   "September", "October", "November", "December"};
  for (int i = 0; i < SquareCount; ++i) {
    EXPECT_STREQ(MonthName(i), expected[i]);
    EXPECT_EQ(FindMonth(expected[i]), i);
    EXPECT_EQ(MonthNumberText(i), std::to_string(i + 1));
    EXPECT_EQ(RowOf(i) * BoardColumns + ColumnOf(i), i);
    EXPECT_LT(RowOf(i), BoardRows);
  }
  EXPECT_EQ(RowOf(4), 1);
  EXPECT_EQ(ColumnOf(4), 0);
  EXPECT_EQ(RowOf(11), 2);
  EXPECT_EQ(ColumnOf(11), 3);
}

TEST(ThreeRowBoard, FindMonthWantsTheNameExactly) {
  // FindMonth is case-sensitive, does no trimming and takes no prefixes, extensions or numbers;
  // each of these gives -1.
  for (const char* text : {"september", "SEPTEMBER", "Sept", "Septembre", " September",
                           "September ", "", "Septemberr", "1", "9"})
    EXPECT_EQ(FindMonth(text), -1) << '"' << text << '"';
  EXPECT_EQ(FindMonth("September"), 8);
}

TEST(ThreeRowBoard, WinLinesAreExactlyTheRunsOfThreeOnTheCalendar) {
  // Every run of three neighbouring squares across, down or diagonally on three rows of four.
  std::set<std::set<int>> runs;
  // The steps are right, down, down-right and down-left. A run is kept only when its third square
  // is still on the board, so no run is counted from both ends.
  const int steps[][2] = {{0, 1}, {1, 0}, {1, 1}, {1, -1}};  // (row, column)
  // The count works out as 6 across (two per row), 4 down (one per column), and 2 for each
  // diagonal direction, giving the 14 checked below.
  for (int r = 0; r < BoardRows; ++r)
    for (int c = 0; c < BoardColumns; ++c)
      for (auto [dr, dc] : steps) {
        const int r2 = r + 2 * dr, c2 = c + 2 * dc;
        if (r2 < 0 || r2 >= BoardRows || c2 < 0 || c2 >= BoardColumns) continue;
        runs.insert({r * 4 + c, (r + dr) * 4 + c + dc, r2 * 4 + c2});
      }
  std::set<std::set<int>> lines;
  // Sets compare lines as unordered triples, so WinLines may list a line's squares in any order.
  // The size check first catches a line listed twice, which the set would otherwise merge
  // silently.
  for (const WinLine& line : WinLines) lines.insert({line[0], line[1], line[2]});
  EXPECT_EQ(lines.size(), WinLines.size()) << "a line is listed twice";
  EXPECT_EQ(lines, runs);
  EXPECT_EQ(runs.size(), 14u);
}

TEST(ThreeRowBoard, SquaresShareTheirBordersAndCarryTheirLabelsInTheMiddle) {
  for (int i = 0; i < SquareCount; ++i) {
    // Rectangles are in twips, with 15 twips to a pixel.
    const TwipsRect square = SquareRect(i), label = MonthLabelRect(i);
    EXPECT_GE(square.left, 0);
    EXPECT_LE(square.left + square.width, BackgroundWidth);
    EXPECT_LE(square.top + square.height, BackgroundHeight);
    // One pixel (15 twips) shared with the neighbours to the right and below.
    if (ColumnOf(i) < 3) {
      // The right edge of a square reaches 15 twips into the next square, so adjacent squares draw
      // one shared border line.
      EXPECT_EQ(square.left + square.width - SquareRect(i + 1).left, 15) << i;
    }
    if (RowOf(i) < 2) {
      EXPECT_EQ(square.top + square.height - SquareRect(i + 4).top, 15) << i;
    }
    // The centres are compared doubled, to stay in integers. The label's centre must lie within
    // half a twip of the square's centre vertically and within 15 twips horizontally.
    EXPECT_NEAR(2 * label.top + label.height, 2 * square.top + square.height, 1) << i;
    EXPECT_NEAR(2 * label.left + label.width, 2 * square.left + square.width, 2 * 15) << i;
  }
}

namespace {
// One board as a twelve-character string, read by BoardOf, together with the winner it must
// produce.
struct WinnerCase {
  const char* squares;  // January .. December
  Winner winner;
};

// clang-format off
const WinnerCase WinnerCases[] = {
  {"............", Winner::None},
  {"11..........", Winner::None},
  {"..111.......", Winner::None},        // March, April, May: not a row on the calendar
  {"...111......", Winner::None},        // April, May, June
  {".......111..", Winner::None},        // August, September, October
  {"1....2....1.", Winner::None},        // a diagonal with another owner in the middle
  {"1....1.....1", Winner::None},        // January, June, December: not a line
  {"1..1..1..1..", Winner::PlayerOne},   // April, July, October, with January aside
  {"222.........", Winner::PlayerTwo},
  {"....1111....", Winner::PlayerOne},   // four in a row is a line too
  {"...2..2..2..", Winner::PlayerTwo},   // April, July, October
  {"..1..1..1...", Winner::PlayerOne},   // March, June, September
  {"112222211...", Winner::PlayerTwo},   // May, June, July
  // Full boards: no line is a draw, a line on the twelfth square a win.
  {"112222111122", Winner::Draw},
  {"112222111112", Winner::PlayerOne},
  {"121211222121", Winner::Draw},
  {"121221211212", Winner::PlayerOne},   // January, June, November
  {"121212121212", Winner::PlayerOne},   // the diagonals: January, June, November
  {"212121212121", Winner::PlayerTwo},
};
// clang-format on
}  // namespace

// A board has a winning line exactly when one player wins; a draw or an unfinished board has none.
TEST(ThreeRowWinner, BoardsAndTheirWinners) {
  for (const WinnerCase& c : WinnerCases) {
    EXPECT_EQ(CheckWinner(BoardOf(c.squares)), c.winner) << c.squares;
    const bool won = c.winner == Winner::PlayerOne || c.winner == Winner::PlayerTwo;
    EXPECT_EQ(WinningLine(BoardOf(c.squares)).has_value(), won) << c.squares;
  }
}

// Each line, alone on the board, must win for either owner, and WinningLine must return it in the
// order it is listed. Giving the middle square to the opponent leaves the player two pieces, too
// few for any line.
TEST(ThreeRowWinner, EveryLineWinsForEitherPlayerOnAnOtherwiseEmptyBoard) {
  for (Player p : {Player::One, Player::Two})
    for (const WinLine& line : WinLines) {
      Board board{};
      for (int square : line) board[static_cast<std::size_t>(square)] = p;
      EXPECT_EQ(CheckWinner(board), p == Player::One ? Winner::PlayerOne : Winner::PlayerTwo);
      EXPECT_EQ(WinningLine(board), line);
      board[static_cast<std::size_t>(line[1])] = Opponent(p);
      EXPECT_EQ(CheckWinner(board), Winner::None);
      EXPECT_EQ(WinningLine(board), std::nullopt);
    }
}

// --- The statements -----------------------------------------------------------------------

TEST(ThreeRowStatements, NinetySixInPairsFalseThenTrueTwentyFourToATopic) {
  // Statement n sits at index n - 1, and StatementAt must hand back that same object, not a copy.
  // Odd numbers are false and even ones true. Topics come in blocks of 24, so statement 30 gives
  // (30 - 1) / 24 = 1, the Seasons block.
  const auto& table = Statements();
  ASSERT_EQ(table.size(), 96u);
  std::map<Topic, int> perTopic;
  std::set<std::string> texts;
  const Topic topicByBlock[] = {Topic::Months, Topic::Seasons, Topic::Geography, Topic::Weather};
  for (int n = 1; n <= StatementCount; ++n) {
    const Statement& s = table[static_cast<std::size_t>(n - 1)];
    SCOPED_TRACE(n);
    EXPECT_EQ(s.number, n);
    EXPECT_EQ(&StatementAt(n), &s);
    EXPECT_EQ(s.isTrue, n % 2 == 0);
    EXPECT_EQ(s.topic, topicByBlock[(n - 1) / StatementsPerTopic]);
    ++perTopic[s.topic];
    // The stored text has no full stop, no outer blanks and no double spaces; ShownText adds the
    // single full stop.
    const std::string text = s.text;
    EXPECT_TRUE(texts.insert(text).second) << "twice: " << text;
    EXPECT_EQ(Trim(text), text);
    EXPECT_FALSE(text.empty() || text.back() == '.' || text.find("  ") != std::string::npos);
    EXPECT_EQ(ShownText(s), text + ".");
  }
  for (Topic t : {Topic::Months, Topic::Seasons, Topic::Geography, Topic::Weather})
    EXPECT_EQ(perTopic[t], StatementsPerTopic);
}

TEST(ThreeRowStatements, NoWordIsWrittenTwiceInARow) {
  for (const Statement& s : Statements()) {
    // The stream splits on any whitespace, and the comparison is case-sensitive, so "The the"
    // would pass.
    std::stringstream words(s.text);
    std::string previous, word;
    while (words >> word) {
      EXPECT_NE(word, previous) << s.number << ": " << s.text;
      previous = word;
    }
  }
}

TEST(ThreeRowStatements, TheTwoWavesSayTheStatementShown) {
  // ManifestWords is used as a map from wave name to the words it says. The first half of each
  // statement lies in waves 3001 to 3039 and the second in 3101 to 3149. The two halves joined by
  // one space must equal the shown text, with dates spelt out by Spoken.
  const auto manifest = ManifestWords();
  for (const Statement& s : Statements()) {
    SCOPED_TRACE(std::to_string(s.number) + " " + s.text);
    const int first = WaveNumber(s.firstWave), second = WaveNumber(s.secondWave);
    EXPECT_TRUE(first >= 3001 && first <= 3039) << s.firstWave;
    EXPECT_TRUE(second >= 3101 && second <= 3149) << s.secondWave;
    // ASSERT ends the whole test here, before at() below would throw on a missing name.
    ASSERT_TRUE(manifest.count(s.firstWave)) << s.firstWave;
    ASSERT_TRUE(manifest.count(s.secondWave)) << s.secondWave;
    EXPECT_EQ(manifest.at(s.firstWave) + " " + manifest.at(s.secondWave),
              Spoken(ShownText(s)));
  }
}

TEST(ThreeRowStatements, EachHalfEndsWithinItsPause) {
  // Several statements can share a wave. Each wave's fitted length in TimingPauses must therefore
  // equal the shortest pause that follows it anywhere in the table.
  const auto timing = TimingPauses();
  // The shortest pause after each wave, which the sound build fits the wave to.
  std::map<std::string, int> shortest;
  auto note = [&](const std::string& wave, int ms) {
    auto [it, added] = shortest.emplace(wave, ms);
    // emplace keeps an existing entry, so a later, longer pause never replaces a shorter one.
    if (!added) it->second = std::min(it->second, ms);
  };
  for (const Statement& s : Statements()) {
    SCOPED_TRACE(s.number);
    EXPECT_TRUE(s.firstPauseMs >= 600 && s.firstPauseMs <= 1400);
    EXPECT_TRUE(s.secondPauseMs >= 1000 && s.secondPauseMs <= 2200);
    note(s.firstWave, s.firstPauseMs);
    note(s.secondWave, s.secondPauseMs);
  }
  for (const auto& [wave, ms] : shortest) {
    ASSERT_TRUE(timing.count(wave)) << wave << " is not fitted to its pause";
    EXPECT_EQ(timing.at(wave), ms) << wave;
  }
}

TEST(ThreeRowStatements, PausesOfTheLongerSentences) {
  struct PauseCase {
    int number, first, second;
  };
  // Each sample lies inside the checked ranges: 600 to 1400 ms for the first pause and 1000 to
  // 2200 ms for the second.
  const PauseCase cases[] = {
      {1, 900, 2200},   {5, 600, 2200},   {9, 800, 2200},   {25, 900, 1000},
      {43, 1300, 1600}, {44, 1300, 2200}, {46, 1300, 1400}, {53, 600, 1600},
      {61, 600, 1600},  {62, 900, 1600},  {64, 600, 2200},  {71, 1400, 2200},
      {85, 1300, 1400}, {88, 1300, 1600}, {89, 1400, 1600}, {95, 1300, 1000},
      {96, 900, 1000},
  };
  for (const PauseCase& c : cases) {
    EXPECT_EQ(StatementAt(c.number).firstPauseMs, c.first) << c.number;
    EXPECT_EQ(StatementAt(c.number).secondPauseMs, c.second) << c.number;
  }
}

TEST(ThreeRowStatements, VerdictsAndMessagesSayWhatTheirWavesSay) {
  struct JudgeCase {
    bool statementTrue, answerTrue;
    const char* text;
    const char* sound;
  };
  // An answer is right when it matches the statement. The verdict says Yes when right and No when
  // wrong, followed by the statement's real truth. Each verdict wave's words must equal its text
  // exactly.
  const JudgeCase cases[] = {
      {true, true, "Yes, that's true.", "e3202.wav"},
      {false, false, "Yes, that's false.", "e3210.wav"},
      {true, false, "No, that's true!", "e3203.wav"},
      {false, true, "No, that's false!", "e3204.wav"},
  };
  const auto manifest = ManifestWords();
  for (const JudgeCase& c : cases) {
    const Verdict v = Judge(c.statementTrue, c.answerTrue);
    EXPECT_STREQ(v.text, c.text);
    EXPECT_STREQ(v.sound, c.sound);
    EXPECT_EQ(manifest.at(v.sound), v.text);
  }
  // The manifest holds these as one line, whereas the on-screen miss-a-turn message at the harder
  // game's test breaks after "Error!".
  EXPECT_EQ(manifest.at(MissTurnSound), "Error! You miss a turn!");
  EXPECT_EQ(manifest.at(MonthTakenSound), MonthTakenMessage);
  EXPECT_EQ(manifest.at(ChooseMonthSound), "Choose a month.");
  EXPECT_EQ(manifest.at(NoOneWinsSound), "No-one wins!");
  EXPECT_EQ(manifest.at(QuestionSound), "True or false?");
  EXPECT_TRUE(manifest.count(WinnerSound));
}

TEST(ThreeRowStatements, ThirtyTwoCharactersStillFitOnOneLine) {
  struct LayoutCase {
    int number;
    std::size_t length;  // with the full stop
    BubbleLayout layout;
  };
  // 32 characters, counting the full stop, still fit on one line; from 33 on the bubble takes two
  // lines. LabelSize gives each layout's label in twips.
  const LayoutCase cases[] = {
      {25, 20, BubbleLayout::OneLine},  {55, 32, BubbleLayout::OneLine},
      {56, 32, BubbleLayout::OneLine},  {91, 32, BubbleLayout::OneLine},
      {66, 33, BubbleLayout::TwoLines}, {72, 50, BubbleLayout::TwoLines},
      {44, 39, BubbleLayout::TwoLines},
  };
  for (const LayoutCase& c : cases) {
    const std::string shown = ShownText(StatementAt(c.number));
    EXPECT_EQ(shown.size(), c.length) << shown;
    EXPECT_EQ(LayoutOf(shown), c.layout) << shown;
  }
  EXPECT_EQ(LabelSize(BubbleLayout::OneLine).width, 3795);
  EXPECT_EQ(LabelSize(BubbleLayout::OneLine).height, 435);
  EXPECT_EQ(LabelSize(BubbleLayout::TwoLines).width, 3225);
  EXPECT_EQ(LabelSize(BubbleLayout::TwoLines).height, 780);
}

// --- The draw -----------------------------------------------------------------------------

namespace {
// The kit's scripted draw, where Pick(n) gives the draw that picks statement n.
struct ScriptedDraw : kit::ScriptedDraw {
  using kit::ScriptedDraw::Pick;
  // Forwards to the kit's two-argument Pick, which scripts the draw that lands on statement number
  // out of StatementCount.
  void Pick(int number) { Pick(number, StatementCount); }
};

// Counts the statements currently marked as asked.
int AskedCount(const AskedFlags& asked) {
  int n = 0;
  for (bool a : asked) n += a;
  return n;
}
}  // namespace

// Each topic mask from 1 to AllTopics is tried with a fixed seed. In each round, as many draws as
// there are switched-on statements must give each of them exactly once. The second round shows
// that once they are all used up the flags are cleared and a new cycle covers them again.
TEST(ThreeRowDraw, EverySwitchedOnStatementComesOnceBeforeAnyRepeats) {
  std::mt19937 gen(3);
  std::uniform_real_distribution<double> uniform(0.0, 1.0);
  const auto draw = [&] { return uniform(gen); };
  for (int topics = 1; topics <= AllTopics; ++topics) {
    SCOPED_TRACE("topics " + std::to_string(topics));
    AskedFlags asked{};
    int switchedOn = 0;
    for (const Statement& s : Statements()) switchedOn += TopicSwitchedOn(topics, s.topic);
    for (int round = 0; round < 2; ++round) {
      std::set<int> seen;
      for (int i = 0; i < switchedOn; ++i) {
        const int n = DrawStatement(asked, topics, draw);
        EXPECT_TRUE(TopicSwitchedOn(topics, StatementAt(n).topic)) << n;
        seen.insert(n);
      }
      EXPECT_EQ(static_cast<int>(seen.size()), switchedOn);
      EXPECT_EQ(AskedCount(asked), switchedOn);
    }
  }
}

// Months' mask value is used directly as a topics argument, so the Topic values double as mask
// bits. Five months draws and then 24 weather draws (statements 73 to 96) set 29 flags. The next
// weather draw finds its topic used up and clears all 96 flags, the months' too, before setting
// its own.
TEST(ThreeRowDraw, UsingUpTheTopicsClearsAllNinetySixFlags) {
  std::mt19937 gen(5);
  std::uniform_real_distribution<double> uniform(0.0, 1.0);
  const auto draw = [&] { return uniform(gen); };
  AskedFlags asked{};
  for (int i = 0; i < 5; ++i) DrawStatement(asked, static_cast<int>(Topic::Months), draw);
  const int weather = static_cast<int>(Topic::Weather);
  for (int i = 0; i < 24; ++i) EXPECT_GE(DrawStatement(asked, weather, draw), 73);
  EXPECT_EQ(AskedCount(asked), 29);
  const int again = DrawStatement(asked, weather, draw);
  EXPECT_GE(again, 73);
  EXPECT_EQ(AskedCount(asked), 1) << "the months' flags are cleared as well";
  EXPECT_TRUE(asked[static_cast<std::size_t>(again - 1)]);
}

// The mask 1 | 4 leaves Seasons and Weather off, as the script's notes show. A rejected draw is
// simply drawn again. script.Empty shows that exactly one value is taken per rejection and no
// more.
TEST(ThreeRowDraw, AnAskedOrSwitchedOffStatementIsDrawnAgain) {
  AskedFlags asked{};
  asked[0] = true;  // statement 1
  ScriptedDraw script;
  script.Push(0.0);  // 1: asked
  script.Pick(30);   // seasons: switched off
  script.Pick(2);
  EXPECT_EQ(DrawStatement(asked, 1 | 4, script.Function()), 2);
  script.Push(0.999999);          // 96: weather, switched off
  script.Push(95.0 / 96 - 1e-9);  // 95, just below 96's slice: switched off
  script.Pick(71);
  EXPECT_EQ(DrawStatement(asked, 1 | 4, script.Function()), 71);
  EXPECT_TRUE(script.Empty());
  // Indices 1 and 70 are statements 2 and 71; with statement 1 set at the start, three flags are
  // set in all.
  EXPECT_TRUE(asked[1] && asked[70]);
  EXPECT_EQ(AskedCount(asked), 3);
}

// A generator stuck at 0.0 keeps landing on the asked statement 1, yet the draw still ends, on 2.
// A value of exactly 1.0 maps to the last statement rather than past the end. A mask of 0 is read
// as all topics, so 0.5 gives 0.5 × 96 = 48, which is statement 49.
TEST(ThreeRowDraw, AStuckGeneratorOrNoTopicStillEnds) {
  AskedFlags asked{};
  asked[0] = true;
  EXPECT_EQ(DrawStatement(asked, AllTopics, [] { return 0.0; }), 2);
  EXPECT_EQ(DrawStatement(asked, AllTopics, [] { return 1.0; }), 96);  // a draw of 1 is 96
  AskedFlags none{};
  EXPECT_EQ(DrawStatement(none, 0, [] { return 0.5; }), 49);  // no topic counts as all
}

// --- The entry box ------------------------------------------------------------------------

TEST(ThreeRowKeys, EveryKeyCaseOfTheFilter) {
  struct KeyCase {
    char32_t key;
    bool month, atStart, empty;
    KeyAction action;
    char32_t result;
  };
  // The cases cover each branch of the filter. In a month, the first letter is raised to a capital
  // and the others lowered; an answer always stays small. Blanks, digits, punctuation and tab are
  // refused. 'é' is refused, though at the start its capital is still returned. Codes 91 to 96
  // pass, while '|' (124) is shifted down 32 to '\\' (92) at the start and accepted. Enter submits
  // unless the box is empty, and backspace is always accepted.
  const auto A = KeyAction::Accept, R = KeyAction::Refuse;
  // clang-format off
  const KeyCase cases[] = {
    {U's', true,  true,  true,  A, U'S'},   // the first letter of a month becomes a capital
    {U'S', true,  true,  true,  A, U'S'},
    {U'S', true,  false, false, A, U's'},   // the others small
    {U'e', true,  false, false, A, U'e'},
    {U'T', false, true,  true,  A, U't'},   // an answer stays small
    {U't', false, true,  true,  A, U't'},
    {U' ', true,  false, false, R, U' '},
    {U'9', true,  true,  true,  R, U'9'},
    {U'.', false, false, false, R, U'.'},
    {U'\'', true, false, false, R, U'\''},
    {U'@', true,  false, false, R, U'@'},
    {U'{', true,  true,  true,  R, U'{'},   // 123 is not shifted and is refused
    {U'{', true,  false, false, R, U'{'},
    {U'~', false, false, false, R, U'~'},
    {U'é', true,  false, false, R, U'é'},
    {U'é', true,  true,  true,  R, U'É'},
    {U'[', true,  false, false, A, U'['},   // 91 to 96 lie between the letters and pass
    {U'|', true,  true,  true,  A, U'\\'},  // 124 shifted down to 92
    {BackspaceKey, true, false, false, A, BackspaceKey},
    {BackspaceKey, true, true,  true,  A, BackspaceKey},
    {EnterKey, true,  false, false, KeyAction::Submit, EnterKey},
    {EnterKey, false, false, false, KeyAction::Submit, EnterKey},
    {EnterKey, true,  true,  true,  KeyAction::Ignore, EnterKey},
    {U'\t', true, false, false, R, U'\t'},
  };
  // clang-format on
  for (const KeyCase& c : cases) {
    // FilterKey takes the key, whether a month is being chosen, whether the caret is at the start,
    // and whether the box is empty.
    const KeyResult r = FilterKey(c.key, c.month, c.atStart, c.empty);
    EXPECT_EQ(r.action, c.action) << static_cast<int>(c.key);
    EXPECT_EQ(r.key, c.result) << static_cast<int>(c.key);
  }
}

namespace {
// Types `keys` one after another at the end of the box, as a learner would.
std::string Type(const std::string& keys, bool choosingMonth) {
  // Typing always at the end means the caret is at the start exactly when the box is empty. Only
  // accepted keys are appended; refused keys are dropped.
  std::string box;
  for (char k : keys) {
    // The cast through unsigned char keeps bytes above 127 from being sign-extended into huge
    // char32_t values.
    const KeyResult r = FilterKey(static_cast<unsigned char>(k), choosingMonth, box.empty(),
                                  box.empty());
    if (r.action == KeyAction::Accept) box += static_cast<char>(r.key);
  }
  return box;
}
}  // namespace

TEST(ThreeRowKeys, AMonthArrivesCapitalisedAndAnAnswerSmall) {
  EXPECT_EQ(Type("september", true), "September");
  EXPECT_EQ(Type("SEPTEMBER", true), "September");
  EXPECT_EQ(Type("sEpTeMbEr", true), "September");
  // The space and the digit are refused, leaving "Newyear".
  EXPECT_EQ(Type("new year 1", true), "Newyear");
  EXPECT_EQ(Type("TRUE", false), "true");
  // The '!' is refused and the capital lowered, giving "false".
  EXPECT_EQ(Type("False!", false), "false");
  EXPECT_EQ(FindMonth(Type("SePtEmBeR", true)), 8);
}

// --- The game -----------------------------------------------------------------------------

namespace {
class ThreeRowGameTest : public ::testing::Test {
 protected:
  // Both players are always named Anna and Bob, and all topics are on unless a test says
  // otherwise.
  TurnStart Start(Mode mode, int topics = AllTopics) {
    return game.NewGame({mode, topics, "Anna", "Bob"});
  }

  // The current player chooses `square` and answers so that `owner` gets it.
  Claim PlayFor(int square, Player owner) {
    // Scripting the lowest unasked statement makes the first draw succeed. An asked statement
    // would be redrawn and run the script dry.
    script.Pick(NextUnasked());
    const MonthOutcome month = game.ChooseMonth(MonthName(square), script.Function());
    EXPECT_EQ(month.kind, MonthOutcome::Kind::Chosen) << MonthName(square);
    const bool truth = month.statement.isTrue;
    // Answering the truth gives the square to the current player, and answering falsely hands it
    // to the other one.
    const AnswerOutcome answer = game.Answer(owner == game.CurrentPlayer() ? truth : !truth);
    EXPECT_EQ(answer.kind, AnswerOutcome::Kind::Judged);
    EXPECT_EQ(answer.claim.owner, owner);
    return answer.claim;
  }

  // Returns the lowest statement not yet asked in this game, or 1 once all are asked.
  int NextUnasked() const {
    for (int n = 1; n <= StatementCount; ++n)
      if (!game.Asked()[static_cast<std::size_t>(n - 1)]) return n;
    return 1;
  }

  ThreeRowGame game;
  ScriptedDraw script;
};
}  // namespace

TEST_F(ThreeRowGameTest, PlayerOneBeginsAndTheTurnAlternatesAcrossEverything) {
  // There is no current player before the first NewGame.
  EXPECT_EQ(game.CurrentPlayer(), Player::None);
  TurnStart turn = Start(Mode::Harder);
  EXPECT_EQ(turn.player, Player::One);
  EXPECT_EQ(turn.text, "Anna plays.\nChoose a month.");
  EXPECT_EQ(turn.layout, BubbleLayout::TwoLines);
  EXPECT_STREQ(turn.sound, "e3205.wav");
  // The box limit of 9 is the length of "September", the longest month name.
  EXPECT_EQ(turn.boxLimit, 9);

  // A name that is not a month costs the turn in the harder game.
  const MonthOutcome missed = game.ChooseMonth("Sept", script.Function());
  EXPECT_EQ(missed.kind, MonthOutcome::Kind::MissTurn);
  EXPECT_STREQ(missed.message, "Error!\nYou miss a turn!");
  EXPECT_STREQ(missed.sound, "e3208.wav");
  EXPECT_EQ(game.CurrentPhase(), Phase::TurnOver);
  turn = game.NextTurn();
  EXPECT_EQ(turn.player, Player::Two);
  EXPECT_EQ(turn.text, "Bob plays.\nChoose a month.");

  // A stop in the middle, then a new game: the turn simply goes on.
  game.Stop();
  EXPECT_EQ(Start(Mode::Easy).player, Player::One);
}

TEST_F(ThreeRowGameTest, TheGameAfterAWinBeginsWithTheOtherPlayer) {
  // Player::Two ends the first game and Player::One the second, so both directions are covered in
  // one fixture.
  for (Player ender : {Player::Two, Player::One}) {
    SCOPED_TRACE(static_cast<int>(ender));
    Start(Mode::Easy);
    // This claim on December brings the ender's turn round, so the ender's own claims fall on
    // January and September.
    if (game.CurrentPlayer() != ender) {  // one claim by the other player first
      PlayFor(11, game.CurrentPlayer());
      game.NextTurn();
    }
    // The ender claims January; then each takes squares until the ender's line is done.
    PlayFor(0, ender);
    game.NextTurn();
    PlayFor(4, ender);  // the other player answers wrongly
    game.NextTurn();
    // January, May and September form the first column, so this claim wins. The game stays over on
    // the ender's turn.
    const Claim last = PlayFor(8, ender);
    EXPECT_EQ(last.winner, ender == Player::One ? Winner::PlayerOne : Winner::PlayerTwo);
    EXPECT_EQ(game.CurrentPlayer(), ender);
    game.ShowResult();
    EXPECT_EQ(Start(Mode::Easy).player, Opponent(ender));
  }
}

TEST_F(ThreeRowGameTest, ARightAnswerWinsTheSquareAndAWrongOneGivesItAway) {
  struct AnswerCase {
    int statement;
    bool answer;
    bool right;
    const char* verdict;
  };
  // Even statements are true and odd ones false, so 2 and 1 are answered rightly and 4 and 3
  // wrongly.
  const AnswerCase cases[] = {
      {2, true, true, "Yes, that's true."},
      {1, false, true, "Yes, that's false."},
      {4, false, false, "No, that's true!"},
      {3, true, false, "No, that's false!"},
  };
  Start(Mode::Easy);
  // No three of these four squares form a line, so every claim here ends with Winner::None.
  const int squares[] = {0, 2, 8, 11};  // corners: no line whoever gets them
  int turn = 0;
  for (const AnswerCase& c : cases) {
    const int square = squares[turn++];
    const Player player = game.CurrentPlayer();
    script.Pick(c.statement);
    const MonthOutcome month = game.ChooseMonth(MonthName(square), script.Function());
    ASSERT_EQ(month.kind, MonthOutcome::Kind::Chosen);
    EXPECT_EQ(month.square, square);
    EXPECT_EQ(month.statement.number, c.statement);
    EXPECT_EQ(month.text, ShownText(StatementAt(c.statement)));
    EXPECT_EQ(game.ChosenMonth(), square);
    EXPECT_EQ(game.StatementNumber(), c.statement);
    const AnswerOutcome out = game.Answer(c.answer);
    ASSERT_EQ(out.kind, AnswerOutcome::Kind::Judged);
    EXPECT_EQ(out.claim.right, c.right);
    EXPECT_STREQ(out.claim.verdict.text, c.verdict);
    EXPECT_EQ(out.claim.square, square);
    EXPECT_EQ(out.claim.owner, c.right ? player : Opponent(player));
    EXPECT_EQ(game.OwnerOf(square), out.claim.owner);
    EXPECT_EQ(out.claim.winner, Winner::None);
    EXPECT_EQ(game.CurrentPhase(), Phase::TurnOver);
    game.NextTurn();
  }
}

TEST_F(ThreeRowGameTest, AWrongAnswerCanHandTheOpponentTheLineOnThePlayersOwnTurn) {
  Start(Mode::Easy);
  // Bob ends up with April, August and December, the last column, completed on Anna's turn by her
  // own wrong answer.
  PlayFor(3, Player::Two);  // Anna answers wrongly: April to Bob
  game.NextTurn();
  PlayFor(7, Player::Two);  // Bob: August
  game.NextTurn();
  PlayFor(0, Player::One);  // Anna: January
  game.NextTurn();
  PlayFor(1, Player::One);  // Bob answers wrongly: February to Anna
  game.NextTurn();
  ASSERT_EQ(game.CurrentPlayer(), Player::One);
  const Claim claim = PlayFor(11, Player::Two);  // Anna's wrong answer: December to Bob
  EXPECT_FALSE(claim.right);
  EXPECT_EQ(claim.winner, Winner::PlayerTwo);
  EXPECT_EQ(game.CurrentPhase(), Phase::GameOver);
  // The turn does not pass when the game ends, even though the other player won.
  EXPECT_EQ(game.CurrentPlayer(), Player::One);

  const GameResult result = game.ShowResult();
  EXPECT_EQ(result.winner, Winner::PlayerTwo);
  EXPECT_EQ(result.text, "Three in a row!\nBob wins!");
  EXPECT_EQ(result.layout, BubbleLayout::TwoLines);
  EXPECT_STREQ(result.sound, "e3207.wav");
  // A win waits 1800 ms before the game can start again, and a draw only 1000 ms.
  EXPECT_EQ(result.againDelayMs, 1800);
  EXPECT_EQ(game.CurrentPhase(), Phase::ResultShown);
}

namespace {
// A full board without a line (January .. December) and the order the squares are claimed.
const char* const LinelessBoard = "112222111122";
// Each square 0 to 11 appears once, so all twelve claims fill the board.
const int ClaimOrder[] = {0, 2, 1, 3, 4, 6, 5, 7, 8, 11, 9, 10};
}  // namespace

TEST_F(ThreeRowGameTest, AFullBoardWithoutALineIsADraw) {
  Start(Mode::Easy);
  Claim claim;
  for (int i = 0; i < SquareCount; ++i) {
    if (i > 0) {
      // Each earlier claim must leave the game running, otherwise NextTurn would not apply.
      ASSERT_EQ(claim.winner, Winner::None) << "claim " << i;
      game.NextTurn();
    }
    const int square = ClaimOrder[i];
    claim = PlayFor(square, LinelessBoard[square] == '1' ? Player::One : Player::Two);
  }
  EXPECT_EQ(claim.winner, Winner::Draw);
  const GameResult result = game.ShowResult();
  EXPECT_EQ(result.text, "No-one wins!");
  EXPECT_EQ(result.layout, BubbleLayout::OneLine);
  EXPECT_STREQ(result.sound, "e3209.wav");
  EXPECT_EQ(result.againDelayMs, 1000);
}

TEST_F(ThreeRowGameTest, TheTwelfthClaimCanStillMakeALine) {
  Start(Mode::Easy);
  for (int i = 0; i < SquareCount; ++i) {
    if (i > 0) game.NextTurn();
    const int square = ClaimOrder[i];
    // November, the last square, goes to player 1: September-October-November.
    const bool one = LinelessBoard[square] == '1' || square == 10;
    const Claim claim = PlayFor(square, one ? Player::One : Player::Two);
    EXPECT_EQ(claim.winner, i == 11 ? Winner::PlayerOne : Winner::None) << "claim " << i;
  }
  EXPECT_EQ(game.ShowResult().text, "Three in a row!\nAnna wins!");
}

// In both modes, a taken month leaves the phase at ChoosingMonth with the same player. The square
// keeps its previous owner, the player before.
TEST_F(ThreeRowGameTest, AClaimedMonthNeverCostsTheTurn) {
  for (Mode mode : {Mode::Easy, Mode::Harder}) {
    Start(mode);
    PlayFor(4, game.CurrentPlayer());
    const Player next = game.NextTurn().player;
    const MonthOutcome taken = game.ChooseMonth("May", script.Function());
    EXPECT_EQ(taken.kind, MonthOutcome::Kind::Taken);
    EXPECT_EQ(taken.square, 4);
    EXPECT_STREQ(taken.message, "Month already taken!");
    EXPECT_STREQ(taken.sound, "e3206.wav");
    EXPECT_EQ(game.CurrentPhase(), Phase::ChoosingMonth);
    EXPECT_EQ(game.CurrentPlayer(), next);
    EXPECT_EQ(game.OwnerOf(4), Opponent(next));
    PlayFor(5, next);  // the same player goes on choosing
  }
}

// The easy game lets the player retry a name that is not a month. ChooseMonth draws no statement
// until a free month is named.
TEST_F(ThreeRowGameTest, AnUnknownMonthInTheEasyGameIsAskedAgain) {
  Start(Mode::Easy);
  const Player player = game.CurrentPlayer();
  for (const char* text : {"Sept", "september", "Xmas"}) {
    const MonthOutcome out = game.ChooseMonth(text, script.Function());
    EXPECT_EQ(out.kind, MonthOutcome::Kind::NotAMonth);
    EXPECT_STREQ(out.message, "I don't understand!\nTry again.");
    EXPECT_STREQ(out.sound, "eg001.wav");
  }
  EXPECT_EQ(game.CurrentPhase(), Phase::ChoosingMonth);
  EXPECT_EQ(game.CurrentPlayer(), player);
  EXPECT_EQ(AskedCount(game.Asked()), 0) << "no statement drawn";
}

// Statement 10 is even and so true. Only the exact small words "true" and "false" count, matching
// what the key filter lets through. While an answer is awaited the box limit is 5, the length of
// "false".
TEST_F(ThreeRowGameTest, TypedAnswersAreTrueOrFalseExactly) {
  Start(Mode::Harder);
  script.Pick(10);
  ASSERT_EQ(game.ChooseMonth("March", script.Function()).kind, MonthOutcome::Kind::Chosen);
  EXPECT_EQ(game.BoxLimit(), 5);
  for (const char* text : {"tru", "True", "yes", "", "t", "falsy"}) {
    const AnswerOutcome out = game.AnswerTyped(text);
    EXPECT_EQ(out.kind, AnswerOutcome::Kind::NotUnderstood) << text;
    EXPECT_STREQ(out.message, "I don't understand!\nTry again.");
    EXPECT_STREQ(out.sound, "eg001.wav");
  }
  EXPECT_EQ(game.OwnerOf(2), Player::None);
  const AnswerOutcome out = game.AnswerTyped("true");
  ASSERT_EQ(out.kind, AnswerOutcome::Kind::Judged);
  EXPECT_TRUE(out.claim.right);
  EXPECT_EQ(game.OwnerOf(2), Player::One);
  EXPECT_EQ(game.BoxLimit(), 9);
}

// Each verb called in the wrong phase returns NotNow, or a Winner::None result, and changes
// neither the board nor the phase. The board survives Stop and is cleared only by NewGame.
// script.Empty shows that only the one valid ChooseMonth drew.
TEST_F(ThreeRowGameTest, VerbsOutOfTurnChangeNothing) {
  EXPECT_EQ(game.ChooseMonth("May", script.Function()).kind, MonthOutcome::Kind::NotNow);
  Start(Mode::Easy);
  EXPECT_EQ(game.Answer(true).kind, AnswerOutcome::Kind::NotNow);
  EXPECT_EQ(game.ShowResult().winner, Winner::None);
  EXPECT_EQ(game.CurrentPhase(), Phase::ChoosingMonth);
  script.Pick(2);
  game.ChooseMonth("May", script.Function());
  EXPECT_EQ(game.ChooseMonth("June", script.Function()).kind, MonthOutcome::Kind::NotNow);
  EXPECT_EQ(game.Answer(true).kind, AnswerOutcome::Kind::Judged);
  EXPECT_EQ(game.Answer(false).kind, AnswerOutcome::Kind::NotNow) << "a second click";
  EXPECT_EQ(game.OwnerOf(4), Player::One);
  game.Stop();
  EXPECT_EQ(game.CurrentPhase(), Phase::Idle);
  EXPECT_EQ(game.ChooseMonth("June", script.Function()).kind, MonthOutcome::Kind::NotNow);
  EXPECT_EQ(game.OwnerOf(4), Player::One) << "the board stays until the next game";
  Start(Mode::Easy);
  EXPECT_EQ(game.OwnerOf(4), Player::None);
  EXPECT_TRUE(script.Empty());
}

// A double-click names a month only in the easy game, only while choosing, and only for a free
// square from 0 to 11.
TEST_F(ThreeRowGameTest, ADoubleClickNamesAFreeMonthOnlyInTheEasyGameWhileChoosing) {
  Start(Mode::Harder);
  EXPECT_EQ(game.MonthForDoubleClick(6), std::nullopt);
  Start(Mode::Easy);
  EXPECT_EQ(game.MonthForDoubleClick(6), "July");
  EXPECT_EQ(game.MonthForDoubleClick(12), std::nullopt);
  EXPECT_EQ(game.MonthForDoubleClick(-1), std::nullopt);
  script.Pick(1);
  game.ChooseMonth("July", script.Function());
  EXPECT_EQ(game.MonthForDoubleClick(5), std::nullopt) << "while a statement waits";
  game.Answer(true);
  game.NextTurn();
  EXPECT_EQ(game.MonthForDoubleClick(6), std::nullopt) << "claimed";
  EXPECT_EQ(game.MonthForDoubleClick(5), "June");
}

// Statement 6 is true, so answering false is wrong and its verdict's wave is e3203.wav. The claim
// stays shown until NextTurn.
TEST_F(ThreeRowGameTest, TheVerdictShownLastsUntilTheNextTurn) {
  Start(Mode::Easy);
  EXPECT_FALSE(game.ShownClaim());
  script.Pick(6);
  game.ChooseMonth("April", script.Function());
  game.Answer(false);
  ASSERT_TRUE(game.ShownClaim());
  EXPECT_STREQ(game.ShownClaim()->verdict.sound, "e3203.wav");
  game.NextTurn();
  EXPECT_FALSE(game.ShownClaim());
}

// With only Weather on, Anna answers truly and Bob falsely, so every square in column 0 goes to
// Anna and each game ends after three claims. Eight games draw all 24 weather statements, and they
// must all differ, so the asked flags carry over from game to game. The 25th draw finds the topic
// used up and starts over with a single flag set.
TEST_F(ThreeRowGameTest, StatementsDoNotComeAgainInTheNextGameUntilTheTopicIsUsedUp) {
  std::mt19937 gen(17);
  std::uniform_real_distribution<double> uniform(0.0, 1.0);
  const std::function<double()> draw = [&] { return uniform(gen); };
  const int weather = static_cast<int>(Topic::Weather);
  std::vector<int> asked;
  // Games of three claims each (player 1's column of January, May, September).
  while (asked.size() < 24) {
    game.NewGame({Mode::Easy, weather, "Anna", "Bob"});
    for (int square : {0, 4, 8}) {
      if (square != 0) game.NextTurn();
      const MonthOutcome month = game.ChooseMonth(MonthName(square), draw);
      ASSERT_EQ(month.kind, MonthOutcome::Kind::Chosen);
      asked.push_back(month.statement.number);
      const bool right = game.CurrentPlayer() == Player::One;
      game.Answer(right == month.statement.isTrue);
    }
    ASSERT_EQ(game.CurrentWinner(), Winner::PlayerOne);
    game.ShowResult();
  }
  EXPECT_EQ(std::set<int>(asked.begin(), asked.end()).size(), 24u);
  EXPECT_GE(*std::min_element(asked.begin(), asked.end()), 73);
  // All 24 asked: the next game may draw any of them again.
  game.NewGame({Mode::Easy, weather, "Anna", "Bob"});
  EXPECT_EQ(game.ChooseMonth("June", draw).kind, MonthOutcome::Kind::Chosen);
  EXPECT_EQ(AskedCount(game.Asked()), 1);
}

// --- The calendar in words ----------------------------------------------------------------

// What a learner who cannot see the calendar hears: each player's months in calendar order,
// by name in the easy game and by number in the harder one, as the squares show them.
TEST(ThreeRowCalendarDescription, NamesEachPlayersMonthsAndTheFreeOnes) {
  struct Case {
    const char* what;
    Mode mode;
    std::vector<std::pair<int, Player>> claimed;
    std::string said;
  };
  const Case cases[] = {
      {"a new easy game", Mode::Easy, {},
       "Anna has no month yet. Bob has no month yet. Free: January, February, March, April, "
       "May, June, July, August, September, October, November and December."},
      {"claimed out of order", Mode::Easy, {{4, Player::One}, {2, Player::Two}, {0, Player::One}},
       "Anna has January and May. Bob has March. Free: February, April, June, July, August, "
       "September, October, November and December."},
      {"the harder game's numbers", Mode::Harder, {{11, Player::Two}, {5, Player::One}},
       "Anna has month 6. Bob has month 12. Free: 1, 2, 3, 4, 5, 7, 8, 9, 10 and 11."},
      {"a full calendar", Mode::Harder,
       {{0, Player::One}, {1, Player::One}, {2, Player::Two}, {3, Player::Two}, {4, Player::One},
        {5, Player::Two}, {6, Player::One}, {7, Player::Two}, {8, Player::Two}, {9, Player::One},
        {10, Player::One}, {11, Player::Two}},
       "Anna has months 1, 2, 5, 7, 10 and 11. Bob has months 3, 4, 6, 8, 9 and 12. No month is "
       "free."},
  };
  // Easy games list names and harder ones numbers. One month is phrased "month 6" and several
  // "months ...", with "and" before the last item. A player without a square "has no month yet",
  // and a full board gives "No month is free."
  for (const Case& c : cases) {
    Board board{};
    for (const auto& [square, owner] : c.claimed) board[static_cast<std::size_t>(square)] = owner;
    EXPECT_EQ(CalendarDescription(board, c.mode, "Anna", "Bob"), c.said) << c.what;
  }
}
