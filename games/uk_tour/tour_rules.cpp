/*
 * Holds the race's fixed data and rules: the course squares and towns, numbers as words, random
 * sums, key filtering, and the turn state machine of TourRace. Every random choice comes from the
 * injected `draw`, which Whole maps to a whole number in a range. A turn runs NextTurn (switches
 * player) → AskSum (Answering) → Answer (DiceOffered or SumWrong) → Throw (Moving) → repeated Tick
 * calls, one square each, ending in NamingTown, Won or Idle. NameTown answers a town question and,
 * if right, returns to DiceOffered. Each method checks m_phase first and does nothing in the wrong
 * phase, so calls must follow this order.
 */
#include "games/uk_tour/tour_rules.h"

#include <algorithm>
#include <cstdio>

namespace tour {

namespace {

// `town` is an index into Towns; 0 means no town, so Belfast (index 0) on square 0 and the finish
// square both ask no town question.
struct Square {
  int left, top, town;
};

// clang-format off
// Where a bike stands on each square, and the town there (0 none, London's 0 included).
constexpr std::array<Square, SquareCount> Course = {{
  {1230, 1545, 0},  {1650, 1410, 0},  {2010, 1050, 0},  {2190, 690, 0},   {2130, 270, 1},
  {2490, 90, 0},    {2880, 170, 2},   {3360, 390, 0},   {3690, 750, 0},   {3870, 1185, 3},
  {3990, 1530, 0},  {4230, 1830, 0},  {4350, 2190, 0},  {4005, 2460, 4},  {3915, 2790, 0},
  {3510, 2775, 5},  {3045, 2805, 6},  {2850, 3180, 0},  {3030, 3510, 0},  {3270, 3870, 0},
  {3720, 3795, 7},  {3990, 4170, 0},  {3750, 4455, 0},  {3305, 4500, 0},  {2925, 4755, 8},
  {3060, 5070, 0},  {2640, 5190, 0},  {2280, 5340, 0},  {2070, 5685, 0},  {2235, 5955, 9},
  {2610, 5730, 0},  {3060, 5555, 0},  {3540, 5520, 0},  {4005, 5400, 10}, {4470, 5310, 0},
  {4860, 5310, 0},  {5220, 5160, 0},  {5025, 4845, 0},
}};

// The second field is the town's square and matches Course. For example, Glasgow is row 1 at
// square 4, and Course[4] has town 1. `dot` is where the town's mark is drawn and `label` is where
// its name is drawn, both in twips.
const std::array<Town, TownCount> Towns = {{
  {"Belfast",     0,  {1305, 1620, 105, 105}, {300, 1650, 975, 285}},
  {"Glasgow",     4,  {2190, 330, 105, 105},  {1200, 15, 1095, 285}},
  {"Edinburgh",   6,  {2955, 240, 105, 105},  {3120, 150, 1335, 285}},
  {"Newcastle",   9,  {3945, 1260, 105, 105}, {3930, 960, 1215, 285}},
  {"Leeds",       13, {4080, 2520, 105, 105}, {3330, 2220, 855, 285}},
  {"Manchester",  15, {3585, 2835, 105, 105}, {3570, 2970, 1455, 285}},
  {"Liverpool",   16, {3120, 2880, 105, 105}, {1860, 2760, 1215, 285}},
  {"Birmingham",  20, {3795, 3870, 105, 105}, {3960, 3780, 1455, 285}},
  {"Cardiff",     24, {3000, 4830, 105, 105}, {2130, 4530, 975, 285}},
  {"Plymouth",    29, {2310, 6030, 105, 105}, {2460, 5940, 1095, 285}},
  {"Southampton", 33, {4080, 5490, 105, 105}, {4080, 5610, 1575, 285}},
  {"London",      37, {5055, 4890, 165, 165}, {5040, 4590, 975, 285}},
}};
// clang-format on

constexpr std::array<const char*, 20> Ones = {
    "one",     "two",     "three",    "four",     "five",    "six",       "seven",
    "eight",   "nine",    "ten",      "eleven",   "twelve",  "thirteen",  "fourteen",
    "fifteen", "sixteen", "seventeen", "eighteen", "nineteen", "twenty"};

// A generator that keeps giving what a kind refuses gives up after this many draws.
constexpr int DrawLimit = 10000;

// The value is clamped to 0..99 and padded to two digits, so 7 becomes "07" and 123 becomes "99";
// the wave names below depend on this fixed width.
std::string TwoDigits(int n) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", std::clamp(n, 0, 99));
  return text;
}

// Scales draw() to 0..n-1, then adds `plus`. With n 6 and plus 1, a draw of 0.5 gives 3 + 1 = 4.
// The clamp keeps a draw of 1.0 or more from producing n.
int Whole(const std::function<double()>& draw, int n, int plus) {
  return std::clamp(static_cast<int>(n * draw()), 0, n - 1) + plus;
}

// Whether `sum` is one the kind may ask: no negative, zero, fractional or too big result.
bool Acceptable(const Sum& sum, Mode mode) {
  // In Harder mode, addition, subtraction and multiplication must give at most 20, so every answer
  // can be typed as a word that WordToNumber knows. Requiring second >= first keeps only one order
  // of each product. Division needs no Harder cap because 40 / 2 is the largest possible answer.
  const bool harder = mode == Mode::Harder;
  switch (sum.kind) {
    case SumKind::Addition:
      return !(harder && sum.answer > 20);
    case SumKind::Subtraction:
      return sum.second < sum.first && !(harder && sum.answer > 20);
    case SumKind::Multiplication:
      return sum.answer <= 40 && sum.second >= sum.first && !(harder && sum.answer > 20);
    case SumKind::Division:
      return sum.second < sum.first && sum.first % sum.second == 0;
  }
  return false;
}

// Division truncates (35 / 12 gives 2); Acceptable rejects such sums because of the remainder
// check.
Sum Make(SumKind kind, int first, int second) {
  Sum sum{kind, first, second, 0};
  switch (kind) {
    case SumKind::Addition: sum.answer = first + second; break;
    case SumKind::Subtraction: sum.answer = first - second; break;
    case SumKind::Multiplication: sum.answer = first * second; break;
    case SumKind::Division: sum.answer = second == 0 ? 0 : first / second; break;
  }
  return sum;
}

// Operand ranges: addition 1..20 and 1..20; subtraction 2..40 and 1..39; multiplication 2..5 and
// 2..12; division 4..40 and 2..12. All operands stay within 1..40, the range NumberToWord can say,
// and a divisor is never 0.
Sum DrawOperands(SumKind kind, const std::function<double()>& draw) {
  switch (kind) {
    case SumKind::Addition: {
      const int first = Whole(draw, 20, 1);
      return Make(kind, first, Whole(draw, 20, 1));
    }
    case SumKind::Subtraction: {
      const int first = Whole(draw, 39, 2);
      return Make(kind, first, Whole(draw, 39, 1));
    }
    case SumKind::Multiplication: {
      const int first = Whole(draw, 4, 2);
      return Make(kind, first, Whole(draw, 11, 2));
    }
    case SumKind::Division: {
      const int first = Whole(draw, 37, 4);
      return Make(kind, first, Whole(draw, 11, 2));
    }
  }
  return Make(SumKind::Addition, 1, 1);
}

const char* Between(SumKind kind) {
  switch (kind) {
    case SumKind::Addition: return " plus ";
    case SumKind::Subtraction: return " minus ";
    case SumKind::Multiplication: return " times ";
    case SumKind::Division: return " divided by ";
  }
  return " plus ";
}

const char* Sign(SumKind kind) {
  switch (kind) {
    case SumKind::Addition: return " + ";
    case SumKind::Subtraction: return " - ";
    case SumKind::Multiplication: return " X ";
    case SumKind::Division: return " \u00F7 ";
  }
  return " + ";
}

// Uppercases an ASCII first letter only, by subtracting 32 ('s' becomes 'S').
std::string Capitalised(std::string word) {
  if (!word.empty() && word[0] >= 'a' && word[0] <= 'z') word[0] = static_cast<char>(word[0] - 32);
  return word;
}

// Appends the number in digits, as in "seven (7)".
std::string WithDigits(const std::string& word, int n) {
  return word + " (" + std::to_string(n) + ")";
}

}  // namespace

// --- The course ---------------------------------------------------------------------------

TwipsPoint SquarePlace(int square) {
  // An out-of-range square falls back to square 0, the start in Belfast.
  const Square& s = Course[static_cast<std::size_t>(square >= 0 && square < SquareCount ? square : 0)];
  return {s.left, s.top};
}

int TownOnSquare(int square) {
  if (square < 0 || square >= SquareCount) return 0;
  return Course[static_cast<std::size_t>(square)].town;
}

// Counts the squares from 1 up to, but not including, FinishSquare that have no town, and returns
// the one whose position in that count is `spot`. Squares 1..3 give spots 0..2, Glasgow on square
// 4 is skipped, and spot 3 is square 5. An unknown spot gives square 1.
int SpotSquare(int spot) {
  int found = 0;
  for (int square = 1; square < FinishSquare; ++square) {
    if (TownOnSquare(square) != 0) continue;
    if (found == spot) return square;
    ++found;
  }
  return 1;
}

TwipsRect SpotRect(int spot) {
  const TwipsPoint at = SquarePlace(SpotSquare(spot));
  // Centres the smaller spot marker inside the bike-sized square.
  const int inset = (BikeSize - SpotSize) / 2;
  return {at.left + inset, at.top + inset, SpotSize, SpotSize};
}

const Town& TownAt(int index) {
  return Towns[static_cast<std::size_t>(index >= 0 && index < TownCount ? index : 0)];
}

// The match is exact and case-sensitive; -1 for no match reaches NameTown as an out-of-range
// index, which it reports as NotUnderstood.
int FindTown(const std::string& text) {
  for (int i = 0; i < TownCount; ++i)
    if (text == Towns[static_cast<std::size_t>(i)].name) return i;
  return -1;
}

// Index 3 gives "e4203.wav".
std::string TownWave(int index) { return "e42" + TwoDigits(index) + ".wav"; }

const std::array<int, TownCount>& TownsAlphabetical() {
  // The order is built once, on the first call, by sorting town indices by name, so Belfast (0),
  // then Birmingham (7), then Cardiff (8), and so on.
  static const std::array<int, TownCount> order = [] {
    std::array<int, TownCount> towns{};
    for (int i = 0; i < TownCount; ++i) towns[static_cast<std::size_t>(i)] = i;
    std::sort(towns.begin(), towns.end(), [](int a, int b) {
      return std::string(TownAt(a).name) < std::string(TownAt(b).name);
    });
    return towns;
  }();
  return order;
}

// --- Numbers in words ---------------------------------------------------------------------

std::string NumberToWord(int value) {
  // Covers 1..40 only and returns an empty string outside it. For 23, tens is "twenty" and units
  // is 3, so Ones[2] gives "twenty-three"; for 30, units is 0, so the result is just "thirty".
  if (value < 1 || value > 40) return {};
  if (value <= 20) return Ones[static_cast<std::size_t>(value - 1)];
  const std::string tens = value < 30 ? "twenty" : value < 40 ? "thirty" : "forty";
  const int units = value % 10;
  return units == 0 ? tens : tens + "-" + Ones[static_cast<std::size_t>(units - 1)];
}

// Recognises only exact lowercase words from zero to twenty, which covers every answer Harder mode
// accepts; anything else gives -1, which Answer treats as NotUnderstood.
int WordToNumber(const std::string& text) {
  if (text == "zero" || text == "nil" || text == "nought") return 0;
  for (int n = 1; n <= 20; ++n)
    if (text == Ones[static_cast<std::size_t>(n - 1)]) return n;
  return -1;
}

// Skips leading spaces and tabs and reads digits up to the first non-digit, so "  12a" gives 12.
// The value is capped at 100000 so that long input cannot overflow. With no digits the result is
// 0, never -1, so in digit modes an answer is never NotUnderstood.
int DigitsToNumber(const std::string& text) {
  std::size_t at = text.find_first_not_of(" \t");
  int value = 0;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
    value = std::min(value * 10 + (text[at] - '0'), 100000);
  return value;
}

// --- Sums ---------------------------------------------------------------------------------

int SumBit(SumKind kind) { return 1 << (static_cast<int>(kind) - 1); }

BubbleLayout LayoutOf(const std::string& text) {
  return text.size() > static_cast<std::size_t>(OneLineMaxChars) ? BubbleLayout::TwoLines
                                                                  : BubbleLayout::OneLine;
}

TwipsRect LabelRect(BubbleLayout layout) {
  return layout == BubbleLayout::OneLine ? TwipsRect{240, 420, 3375, 435}
                                         : TwipsRect{420, 255, 3015, 735};
}

// When tourSums holds no bit of AllSums, addition is used. Whole(draw, 4, 1) yields kind values
// 1..4, and SumBit maps value k to bit k-1. A kind is redrawn until tourSums allows it, then
// operands are redrawn until Acceptable passes, with each loop giving up after DrawLimit tries.
Sum DrawSum(int tourSums, Mode mode, const std::function<double()>& draw) {
  if ((tourSums & AllSums) == 0) tourSums = SumBit(SumKind::Addition);
  SumKind kind = SumKind::Addition;
  bool chosen = false;
  for (int tries = 0; tries < DrawLimit && !chosen; ++tries) {
    kind = static_cast<SumKind>(Whole(draw, 4, 1));
    chosen = (tourSums & SumBit(kind)) != 0;
  }
  // Each allowed kind overwrites the previous one, so the last allowed kind in this list is used,
  // with Addition first in preference.
  if (!chosen)
    for (SumKind k : {SumKind::Division, SumKind::Multiplication, SumKind::Subtraction,
                      SumKind::Addition})
      if (tourSums & SumBit(k)) kind = k;
  for (int tries = 0; tries < DrawLimit; ++tries) {
    const Sum sum = DrawOperands(kind, draw);
    if (Acceptable(sum, mode)) return sum;
  }
  // These fixed sums pass Acceptable in every mode.
  switch (kind) {
    case SumKind::Addition: return Make(kind, 1, 1);
    case SumKind::Subtraction: return Make(kind, 2, 1);
    case SumKind::Multiplication: return Make(kind, 2, 2);
    case SumKind::Division: return Make(kind, 4, 2);
  }
  return Make(SumKind::Addition, 1, 1);
}

// For example, "What's seven times three?".
std::string QuestionText(const Sum& sum) {
  return "What's " + NumberToWord(sum.first) + Between(sum.kind) + NumberToWord(sum.second) + "?";
}

// Easy mode gives "7 X 3 = 21". Other modes give "Seven (7) times three (3) is twenty-one (21).".
std::string Explanation(const Sum& sum, Mode mode) {
  if (mode == Mode::Easy)
    return std::to_string(sum.first) + Sign(sum.kind) + std::to_string(sum.second) + " = " +
           std::to_string(sum.answer);
  std::string between = Between(sum.kind);
  between.erase(0, 1);  // ") plus ": the bracket takes the place of the space
  return Capitalised(NumberToWord(sum.first)) + " (" + std::to_string(sum.first) + ") " +
         between + WithDigits(NumberToWord(sum.second), sum.second) + " is " +
         WithDigits(NumberToWord(sum.answer), sum.answer) + ".";
}

BubbleLayout ExplanationLayout(Mode mode) {
  return mode == Mode::Harder ? BubbleLayout::TwoLines : BubbleLayout::OneLine;
}

std::string FirstNumberWave(int n) { return "e40" + TwoDigits(n) + ".wav"; }
std::string OperationWave(SumKind kind) { return "e410" + std::to_string(static_cast<int>(kind)) + ".wav"; }
std::string SecondNumberWave(int n) { return "e44" + TwoDigits(n) + ".wav"; }

// Returns the milliseconds before the operation wave plays after the first number: 700 for 1..9,
// 900 for 10..20, 30 and 40, and 1000 for the compound numbers 21..29 and 31..39.
int OperationAfterMs(int firstNumber) {
  if (firstNumber <= 9) return 700;
  if (firstNumber <= 20 || firstNumber == 30 || firstNumber == 40) return 900;
  return 1000;
}

int SecondNumberAfterMs(SumKind kind) {
  switch (kind) {
    case SumKind::Subtraction: return 700;
    case SumKind::Division: return 1100;
    default: return 600;
  }
}

// --- Keys ---------------------------------------------------------------------------------

std::optional<char32_t> FilterKey(char32_t key, Mode mode, int boxLimit, bool atStart) {
  // ASCII capitals are folded to lowercase first. Harder mode accepts letters and space; other
  // modes accept digits. In the town box, a leading space is refused and a leading letter is
  // turned back into a capital, matching the capitalised names that FindTown compares against.
  if (key >= 'A' && key <= 'Z') key += 32;
  const bool harder = mode == Mode::Harder;
  const bool allowed = harder ? (key >= 'a' && key <= 'z') || key == ' ' : key >= '0' && key <= '9';
  if (!allowed) return std::nullopt;
  if (boxLimit == TownLimit && atStart) {
    if (key == ' ') return std::nullopt;
    key -= 32;
  }
  return key;
}

// --- The course in words --------------------------------------------------------------------

std::string BikeDescription(const std::string& name, int square) {
  const std::string bike = name + "'s bike is ";
  // A square of 0 or less is Belfast and any square from FinishSquare on is London, so a position
  // that has passed the finish still reads correctly.
  if (square <= 0) return bike + "in Belfast.";
  if (square >= FinishSquare) return bike + "in London.";
  std::string text = bike + "on square " + std::to_string(square) + " of " +
                     std::to_string(FinishSquare);
  if (TownOnSquare(square) != 0) text += ", a town";
  return text + ".";
}

std::string CourseDescription(const std::string& name1, int square1, const std::string& name2,
                              int square2, int dice) {
  std::string text = BikeDescription(name1, square1) + " " + BikeDescription(name2, square2);
  // A dice value outside 1..6, such as 0 before the first throw, is left out.
  if (dice >= 1 && dice <= 6) text += " The dice shows " + NumberToWord(dice) + ".";
  return text;
}

// --- The race -----------------------------------------------------------------------------

TurnStart TourRace::NewRace(const RaceSetup& setup, const std::function<double()>& draw) {
  // m_player is not reset here, so the first NextTurn switches from whichever player last had a
  // turn.
  m_setup = setup;
  m_position1 = m_position2 = 0;
  m_together = true;
  m_townHere = 0;
  m_dice = 0;
  return NextTurn(draw);
}

TurnStart TourRace::NextTurn(const std::function<double()>& draw) {
  // Players alternate on every turn, whether or not the last sum was answered correctly.
  m_player = m_player == Player::One ? Player::Two : Player::One;
  return AskSum(draw);
}

TurnStart TourRace::AskSum(const std::function<double()>& draw) {
  m_sum = DrawSum(m_setup.tourSums, m_setup.mode, draw);
  m_phase = Phase::Answering;
  m_verdict = Sequence::None;
  TurnStart turn;
  turn.player = m_player;
  // The text says "starts." only while both bikes are still on square 0.
  const bool starting = m_position1 == 0 && m_position2 == 0;
  turn.turnText = " " + NameOf(m_player) + (starting ? " starts." : " plays.");
  turn.sum = m_sum;
  turn.question = QuestionText(m_sum);
  turn.layout = LayoutOf(turn.question);
  turn.boxLimit = BoxLimit();
  return turn;
}

int TourRace::BoxLimit() const {
  if (m_phase == Phase::NamingTown) return TownLimit;
  return m_setup.mode == Mode::Easy ? DigitsLimit : WordLimit;
}

AnswerOutcome TourRace::Answer(const std::string& text) {
  AnswerOutcome out;
  // Outside Answering, the default outcome is returned and nothing changes.
  if (m_phase != Phase::Answering) return out;
  const int given = m_setup.mode == Mode::Harder ? WordToNumber(text) : DigitsToNumber(text);
  if (given == -1) {
    out.kind = AnswerOutcome::Kind::NotUnderstood;
    return out;
  }
  if (given == m_sum.answer) {
    out.kind = AnswerOutcome::Kind::Right;
    m_phase = Phase::DiceOffered;
    m_verdict = Sequence::Right;
    return out;
  }
  out.kind = AnswerOutcome::Kind::Wrong;
  out.explanation = Explanation(m_sum, m_setup.mode);
  out.layout = ExplanationLayout(m_setup.mode);
  m_phase = Phase::SumWrong;
  m_verdict = Sequence::WrongSum;
  return out;
}

int TourRace::Throw(const std::function<double()>& draw) {
  if (m_phase != Phase::DiceOffered) return 0;
  // m_stepCount starts at 1, so the first Tick shows the bike one square ahead.
  m_dice = Whole(draw, 6, 1);
  m_stepCount = 1;
  m_phase = Phase::Moving;
  m_verdict = Sequence::None;
  return m_dice;
}

// While steps remain and stay within FinishSquare, each call returns a Step for position + step
// without moving the stored position. The next call adds the whole throw at once, so the position
// may pass FinishSquare and tick.square is clamped. For example, from square 1 a throw of 3 gives
// Steps to squares 2, 3 and 4; the fourth call sets position 4, and Glasgow there gives AskTown.
MoveTick TourRace::Tick() {
  MoveTick tick;
  if (m_phase != Phase::Moving) return tick;
  int& position = m_player == Player::One ? m_position1 : m_position2;
  const int step = m_stepCount++;
  if (step <= m_dice && position + step <= FinishSquare) {
    const int square = position + step;
    // The moving bike's own position is behind `square`, so `together` is true only when this
    // square holds the other bike.
    m_together = square == m_position1 || square == m_position2;
    m_townHere = TownOnSquare(square);
    tick.kind = MoveTick::Kind::Step;
    tick.square = square;
    tick.together = m_together;
    tick.town = m_townHere;
    return tick;
  }
  position += m_dice;
  tick.square = std::min(position, FinishSquare);
  tick.town = m_townHere;
  // m_townHere comes from the last Step tick. The town question is checked before the win, and the
  // finish square has town 0, so reaching it goes on to the win check.
  if (m_townHere != 0) {
    m_phase = Phase::NamingTown;
    tick.kind = MoveTick::Kind::AskTown;
  } else if (RaceOver()) {
    m_phase = Phase::Won;
    tick.kind = MoveTick::Kind::Won;
  } else {
    m_phase = Phase::Idle;
    tick.kind = MoveTick::Kind::NextTurn;
  }
  return tick;
}

TownOutcome TourRace::NameTown(int index) {
  TownOutcome out;
  if (m_phase != Phase::NamingTown) return out;
  if (index < 0 || index >= TownCount) {
    out.kind = TownOutcome::Kind::NotUnderstood;
    return out;
  }
  if (index == m_townHere) {
    out.kind = TownOutcome::Kind::Right;
    // A right town name offers the dice again, giving the same player another throw.
    m_phase = Phase::DiceOffered;
    m_verdict = Sequence::Right;
    return out;
  }
  out.kind = TownOutcome::Kind::Wrong;
  // The correction names the town on the square and gives that town's wave.
  out.text = std::string("No, it's ") + TownAt(m_townHere).name + ".";
  out.wave = TownWave(m_townHere);
  m_phase = Phase::TownWrong;
  return out;
}

TownOutcome TourRace::NameTypedTown(const std::string& text) { return NameTown(FindTown(text)); }

void TourRace::Stop() {
  m_phase = Phase::Idle;
  m_verdict = Sequence::None;
}

const std::string& TourRace::NameOf(Player player) const {
  return player == Player::One ? m_setup.player1Name : m_setup.player2Name;
}

std::string TourRace::WinnerText() const {
  // Player::One wins only if their position has reached FinishSquare; otherwise Player::Two is
  // named, so this is meaningful only once the race is over.
  const Player winner = m_position1 >= FinishSquare ? Player::One : Player::Two;
  return "Well done!\n" + NameOf(winner) + " wins.";
}

// A finished race outranks the verdict of the last answer, and that verdict outranks a pending
// town question.
Sequence TourRace::CurrentSequence() const {
  if (RaceOver()) return Sequence::Winning;
  if (m_verdict != Sequence::None) return m_verdict;
  if (m_phase == Phase::NamingTown) return Sequence::NameTown;
  return Sequence::None;
}

}  // namespace tour
