/*
 * Implements the game's rules without any toolkit: month lookup and twips geometry for the twelve
 * squares, line and draw detection, the statement table with its non-repeating draw, the shown and
 * spoken texts, the entry box's keystroke filter and the ThreeRowGame state machine. ChooseMonth,
 * Answer, AnswerTyped and ShowResult each check m_phase first and return a default outcome
 * (NotNow, or an empty result) when called out of turn. A turn runs NextTurn, then ChooseMonth,
 * then Answer or AnswerTyped, which moves the phase to TurnOver or GameOver; GameOver leads to
 * ShowResult. NewGame keeps only the asked flags and the current player from the game before.
 */
#include "games/three_in_a_row/three_row_rules.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace three_row {

namespace {

// FindMonth compares typed text to these names exactly, so the capital first letter that FilterKey
// produces is required for a match.
const std::array<const char*, SquareCount> Months = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// Each statement is spoken in two halves: the subject's wave, then the wave that completes
// it. The pauses are sized to the waves, so each half ends before the next sound starts.
// clang-format off
const std::array<Statement, StatementCount> Table = {{
  // number, topic, true, text,
  //   first half, second half, pause after the first, pause after the second
  {1, Topic::Months, false, "January is the third month of the year",
     "e3001.wav", "e3103.wav", 900, 2200},
  {2, Topic::Months, true, "January is the first month of the year",
     "e3001.wav", "e3101.wav", 900, 2200},
  {3, Topic::Months, false, "February is the first month of the year",
     "e3002.wav", "e3101.wav", 900, 2200},
  {4, Topic::Months, true, "February is the second month of the year",
     "e3002.wav", "e3102.wav", 900, 2200},
  {5, Topic::Months, false, "March is the fifth month of the year",
     "e3003.wav", "e3105.wav", 600, 2200},
  {6, Topic::Months, true, "March is the third month of the year",
     "e3003.wav", "e3103.wav", 600, 2200},
  {7, Topic::Months, false, "April is the third month of the year",
     "e3004.wav", "e3103.wav", 600, 2200},
  {8, Topic::Months, true, "April is the fourth month of the year",
     "e3004.wav", "e3104.wav", 600, 2200},
  {9, Topic::Months, false, "May is the sixth month of the year",
     "e3005.wav", "e3106.wav", 800, 2200},
  {10, Topic::Months, true, "May is the fifth month of the year",
     "e3005.wav", "e3105.wav", 800, 2200},
  {11, Topic::Months, false, "June is the first month of the year",
     "e3006.wav", "e3101.wav", 600, 2200},
  {12, Topic::Months, true, "June is the sixth month of the year",
     "e3006.wav", "e3106.wav", 600, 2200},
  {13, Topic::Months, false, "July is the ninth month of the year",
     "e3007.wav", "e3109.wav", 900, 2200},
  {14, Topic::Months, true, "July is the seventh month of the year",
     "e3007.wav", "e3107.wav", 900, 2200},
  {15, Topic::Months, false, "August is the seventh month of the year",
     "e3008.wav", "e3107.wav", 900, 2200},
  {16, Topic::Months, true, "August is the eighth month of the year",
     "e3008.wav", "e3108.wav", 900, 2200},
  {17, Topic::Months, false, "September is the seventh month of the year",
     "e3009.wav", "e3107.wav", 900, 2200},
  {18, Topic::Months, true, "September is the ninth month of the year",
     "e3009.wav", "e3109.wav", 900, 2200},
  {19, Topic::Months, false, "October is the twelfth month of the year",
     "e3010.wav", "e3112.wav", 900, 2200},
  {20, Topic::Months, true, "October is the tenth month of the year",
     "e3010.wav", "e3110.wav", 900, 2200},
  {21, Topic::Months, false, "November is the last month of the year",
     "e3011.wav", "e3113.wav", 900, 2200},
  {22, Topic::Months, true, "November is the eleventh month of the year",
     "e3011.wav", "e3111.wav", 900, 2200},
  {23, Topic::Months, false, "December is the tenth month of the year",
     "e3012.wav", "e3110.wav", 900, 2200},
  {24, Topic::Months, true, "December is the last month of the year",
     "e3012.wav", "e3113.wav", 900, 2200},
  {25, Topic::Seasons, false, "August is in winter",
     "e3008.wav", "e3117.wav", 900, 1000},
  {26, Topic::Seasons, true, "August is in summer",
     "e3008.wav", "e3114.wav", 900, 1000},
  {27, Topic::Seasons, false, "October is in spring",
     "e3010.wav", "e3116.wav", 900, 1000},
  {28, Topic::Seasons, true, "October is in autumn",
     "e3010.wav", "e3115.wav", 900, 1000},
  {29, Topic::Seasons, false, "July is in winter",
     "e3007.wav", "e3117.wav", 900, 1000},
  {30, Topic::Seasons, true, "July is in summer",
     "e3007.wav", "e3114.wav", 900, 1000},
  {31, Topic::Seasons, false, "December is in spring",
     "e3012.wav", "e3116.wav", 900, 1000},
  {32, Topic::Seasons, true, "December is in winter",
     "e3012.wav", "e3117.wav", 900, 1000},
  {33, Topic::Seasons, false, "January is in autumn",
     "e3001.wav", "e3115.wav", 900, 1000},
  {34, Topic::Seasons, true, "January is in winter",
     "e3001.wav", "e3117.wav", 900, 1000},
  {35, Topic::Seasons, false, "April is in autumn",
     "e3004.wav", "e3115.wav", 900, 1000},
  {36, Topic::Seasons, true, "April is in spring",
     "e3004.wav", "e3116.wav", 900, 1000},
  {37, Topic::Seasons, false, "Easter is in autumn",
     "e3013.wav", "e3115.wav", 900, 1000},
  {38, Topic::Seasons, true, "Easter is in spring",
     "e3013.wav", "e3116.wav", 900, 1000},
  {39, Topic::Seasons, false, "Christmas is in summer",
     "e3014.wav", "e3114.wav", 900, 1000},
  {40, Topic::Seasons, true, "Christmas is in winter",
     "e3014.wav", "e3117.wav", 900, 1000},
  {41, Topic::Seasons, false, "Halloween is the 25th December",
     "e3015.wav", "e3119.wav", 900, 2200},
  {42, Topic::Seasons, true, "Halloween is the 31st October",
     "e3015.wav", "e3118.wav", 900, 2200},
  {43, Topic::Seasons, false, "New Year's Day is the first of May",
     "e3016.wav", "e3121.wav", 1300, 1600},
  {44, Topic::Seasons, true, "New Year's Day is the first of January",
     "e3016.wav", "e3120.wav", 1300, 2200},
  {45, Topic::Seasons, false, "New Year's Eve is in June",
     "e3017.wav", "e3123.wav", 1300, 1000},
  {46, Topic::Seasons, true, "New Year's Eve is in December",
     "e3017.wav", "e3122.wav", 1300, 1400},
  {47, Topic::Seasons, false, "Guy Fawkes Night is the 31st December",
     "e3018.wav", "e3125.wav", 1300, 2200},
  {48, Topic::Seasons, true, "Guy Fawkes Night is the 5th November",
     "e3018.wav", "e3124.wav", 1300, 2200},
  {49, Topic::Geography, false, "Scotland is in the south of Britain",
     "e3019.wav", "e3126.wav", 900, 1600},
  {50, Topic::Geography, true, "Scotland is in the north of Britain",
     "e3019.wav", "e3127.wav", 900, 1600},
  {51, Topic::Geography, false, "London is in the north of Britain",
     "e3020.wav", "e3127.wav", 900, 1600},
  {52, Topic::Geography, true, "London is in the south of Britain",
     "e3020.wav", "e3126.wav", 900, 1600},
  {53, Topic::Geography, false, "Hull is in the west of Britain",
     "e3021.wav", "e3128.wav", 600, 1600},
  {54, Topic::Geography, true, "Hull is in the east of Britain",
     "e3021.wav", "e3129.wav", 600, 1600},
  {55, Topic::Geography, false, "Wales is in the east of Britain",
     "e3022.wav", "e3129.wav", 600, 1600},
  {56, Topic::Geography, true, "Wales is in the west of Britain",
     "e3022.wav", "e3128.wav", 600, 1600},
  {57, Topic::Geography, false, "London is in Scotland",
     "e3020.wav", "e3135.wav", 900, 1000},
  {58, Topic::Geography, true, "London is in England",
     "e3020.wav", "e3136.wav", 900, 1000},
  {59, Topic::Geography, false, "Paris is the capital of Spain",
     "e3023.wav", "e3132.wav", 900, 1600},
  {60, Topic::Geography, true, "Madrid is the capital of Spain",
     "e3025.wav", "e3132.wav", 900, 1600},
  {61, Topic::Geography, false, "Rome is the capital of France",
     "e3024.wav", "e3130.wav", 600, 1600},
  {62, Topic::Geography, true, "Paris is the capital of France",
     "e3023.wav", "e3130.wav", 900, 1600},
  {63, Topic::Geography, false, "Madrid is the capital of Italy",
     "e3025.wav", "e3131.wav", 900, 2200},
  {64, Topic::Geography, true, "Rome is the capital of Italy",
     "e3024.wav", "e3131.wav", 600, 2200},
  {65, Topic::Geography, false, "Berlin is the capital of Portugal",
     "e3026.wav", "e3134.wav", 900, 2200},
  {66, Topic::Geography, true, "Berlin is the capital of Germany",
     "e3026.wav", "e3133.wav", 900, 2200},
  {67, Topic::Geography, false, "Edinburgh is in England",
     "e3027.wav", "e3136.wav", 900, 1000},
  {68, Topic::Geography, true, "Edinburgh is in Scotland",
     "e3027.wav", "e3135.wav", 900, 1000},
  {69, Topic::Geography, false, "Brussels is in Germany",
     "e3028.wav", "e3138.wav", 900, 1000},
  {70, Topic::Geography, true, "Brussels is in Belgium",
     "e3028.wav", "e3137.wav", 900, 1000},
  {71, Topic::Geography, false, "The English Channel is between England and Ireland",
     "e3029.wav", "e3140.wav", 1400, 2200},
  {72, Topic::Geography, true, "The English Channel is between England and France",
     "e3029.wav", "e3139.wav", 1400, 2200},
  {73, Topic::Weather, false, "It's cold in summer",
     "e3030.wav", "e3142.wav", 900, 1000},
  {74, Topic::Weather, true, "It's cold in winter",
     "e3030.wav", "e3141.wav", 900, 1000},
  {75, Topic::Weather, false, "It's warm in winter",
     "e3031.wav", "e3141.wav", 900, 1000},
  {76, Topic::Weather, true, "It's warm in summer",
     "e3031.wav", "e3142.wav", 900, 1000},
  {77, Topic::Weather, false, "It's warm when it snows",
     "e3031.wav", "e3143.wav", 900, 1000},
  {78, Topic::Weather, true, "It's cold when it snows",
     "e3030.wav", "e3143.wav", 900, 1000},
  {79, Topic::Weather, false, "It's cold when the sun shines",
     "e3030.wav", "e3144.wav", 900, 1400},
  {80, Topic::Weather, true, "It's warm when the sun shines",
     "e3031.wav", "e3144.wav", 900, 1400},
  {81, Topic::Weather, false, "It's nice when it rains",
     "e3032.wav", "e3145.wav", 900, 1000},
  {82, Topic::Weather, true, "It's not nice when it rains",
     "e3033.wav", "e3145.wav", 1300, 1000},
  {83, Topic::Weather, false, "It's nice when it's stormy",
     "e3032.wav", "e3146.wav", 900, 1000},
  {84, Topic::Weather, true, "It's not nice when it's stormy",
     "e3033.wav", "e3146.wav", 1300, 1000},
  {85, Topic::Weather, false, "It's not nice when the sun shines",
     "e3033.wav", "e3144.wav", 1300, 1400},
  {86, Topic::Weather, true, "It's nice when the sun shines",
     "e3032.wav", "e3144.wav", 900, 1400},
  {87, Topic::Weather, false, "You go to the beach when it rains",
     "e3034.wav", "e3145.wav", 1300, 1400},
  {88, Topic::Weather, true, "You go to the beach when the sun shines",
     "e3034.wav", "e3144.wav", 1300, 1600},
  {89, Topic::Weather, false, "You carry an umbrella when the sun shines",
     "e3035.wav", "e3144.wav", 1400, 1600},
  {90, Topic::Weather, true, "You carry an umbrella when it rains",
     "e3035.wav", "e3145.wav", 1400, 1000},
  {91, Topic::Weather, false, "It doesn't rain much in England",
     "e3037.wav", "e3147.wav", 1300, 1000},
  {92, Topic::Weather, true, "It rains a lot in England",
     "e3036.wav", "e3147.wav", 1300, 1000},
  {93, Topic::Weather, false, "It doesn't snow much in the Alps",
     "e3039.wav", "e3148.wav", 1300, 1000},
  {94, Topic::Weather, true, "It snows a lot in the Alps",
     "e3038.wav", "e3148.wav", 1300, 1000},
  {95, Topic::Weather, false, "It snows a lot in Africa",
     "e3038.wav", "e3149.wav", 1300, 1000},
  {96, Topic::Weather, true, "It's warm in Africa",
     "e3031.wav", "e3149.wav", 900, 1000},
}};
// clang-format on

bool ValidSquare(int square) { return square >= 0 && square < SquareCount; }

}  // namespace

// --- The board ----------------------------------------------------------------------------

int RowOf(int square) { return square / BoardColumns; }
// Row-major with four columns: square 6 (July) is row 1, column 2.
int ColumnOf(int square) { return square % BoardColumns; }

// Callers such as CalendarDescription pass only 0..11; the empty string guards any other index.
const char* MonthName(int square) {
  return ValidSquare(square) ? Months[static_cast<std::size_t>(square)] : "";
}

// No range check: square 11 gives "12", and a square outside 0..11 still yields a number.
std::string MonthNumberText(int square) { return std::to_string(square + 1); }

// A linear scan over the twelve names; case and spacing must match, so "september" or "September "
// gives -1.
int FindMonth(const std::string& text) {
  for (int i = 0; i < SquareCount; ++i)
    if (text == Months[static_cast<std::size_t>(i)]) return i;
  return -1;
}

// Squares overlap by 15 twips (one pixel) so that neighbours share their border.
TwipsRect SquareRect(int square) {
  // Steps of 2760 and 1680 with sizes 2775 and 1695 give the 15-twip overlap both across and down;
  // square 5 (column 1, row 1) starts at 2895, 1920, and square 11 ends at 11190, 5295, inside the
  // 11400 by 8700 background.
  return {135 + 2760 * ColumnOf(square), 240 + 1680 * RowOf(square), 2775, 1695};
}

// The label sits 15 twips left of its square and 600 twips below the square's top, as wide as the
// square; square 11 gives 8400, 4200.
TwipsRect MonthLabelRect(int square) {
  return {120 + 2760 * ColumnOf(square), 840 + 1680 * RowOf(square), 2775, 495};
}

// Used by Answer to hand a wrongly answered square to the other player; None falls through to the
// final return.
Player Opponent(Player player) {
  switch (player) {
    case Player::One: return Player::Two;
    case Player::Two: return Player::One;
    case Player::None: break;
  }
  return Player::None;
}

// Lines are tried in WinLines order and the first one with a single owner is returned, so on a
// board with several lines the earliest listed wins.
std::optional<WinLine> WinningLine(const Board& board) {
  for (const WinLine& line : WinLines) {
    // A line of three free squares also has equal entries, so the owner must be checked against
    // None before comparing.
    const Player owner = board[static_cast<std::size_t>(line[0])];
    if (owner != Player::None && board[static_cast<std::size_t>(line[1])] == owner &&
        board[static_cast<std::size_t>(line[2])] == owner)
      return line;
  }
  return std::nullopt;
}

// Takes the winner from the owner of the line's first square, so this and WinningLine always agree
// on the same line.
Winner CheckWinner(const Board& board) {
  if (const std::optional<WinLine> line = WinningLine(board))
    return board[static_cast<std::size_t>((*line)[0])] == Player::One ? Winner::PlayerOne
                                                                       : Winner::PlayerTwo;
  // A full board is a draw only when no line was found above; a line made by the twelfth claim
  // counts as a win.
  const bool full =
      std::none_of(board.begin(), board.end(), [](Player p) { return p == Player::None; });
  return full ? Winner::Draw : Winner::None;
}

// --- The statements -----------------------------------------------------------------------

bool TopicSwitchedOn(int topics, Topic topic) { return (topics & static_cast<int>(topic)) != 0; }

const std::array<Statement, StatementCount>& Statements() { return Table; }

// Table is listed in number order, so number n is at index n - 1; 0, negative or above 96 all give
// statement 1 instead of reading past the array.
const Statement& StatementAt(int number) {
  const bool valid = number >= 1 && number <= StatementCount;
  return Table[static_cast<std::size_t>(valid ? number - 1 : 0)];
}

// The table texts carry no full stop, so the bubble and LayoutOf both measure the text with it
// added.
std::string ShownText(const Statement& statement) { return std::string(statement.text) + "."; }

// Counts bytes, which equals characters for these plain ASCII texts: "It's cold in summer." (20)
// fits one line, "January is the first month of the year." (40) needs two.
BubbleLayout LayoutOf(const std::string& shownText) {
  return shownText.size() <= OneLineMaxChars ? BubbleLayout::OneLine : BubbleLayout::TwoLines;
}

TwipsSize LabelSize(BubbleLayout layout) {
  return layout == BubbleLayout::OneLine ? TwipsSize{3795, 435} : TwipsSize{3225, 780};
}

namespace {

// A statement may be drawn only if it has not been asked and its topic's bit is set in `topics`.
bool Available(const AskedFlags& asked, int topics, int number) {
  return !asked[static_cast<std::size_t>(number - 1)] &&
         TopicSwitchedOn(topics, StatementAt(number).topic);
}

}  // namespace

int DrawStatement(AskedFlags& asked, int topics, const std::function<double()>& draw) {
  // Bits outside AllTopics are dropped; a mask with none of the four known bits becomes all four,
  // so at least one statement can always be available.
  if ((topics & AllTopics) == 0) topics = AllTopics;
  bool anyLeft = false;
  // Stops at the first available statement; when none is left, every flag is cleared, including
  // those of topics that are switched off.
  for (int n = 1; n <= StatementCount && !anyLeft; ++n) anyLeft = Available(asked, topics, n);
  if (!anyLeft) asked.fill(false);

  int n = 0;
  for (int tries = 0;; ++tries) {
    // With 96 statements a draw of 0.5 gives 49 and 0.999 gives 96; the clamp keeps a draw of
    // exactly 1.0 or a negative value inside 1..96.
    n = std::clamp(static_cast<int>(StatementCount * draw()) + 1, 1, StatementCount);
    if (Available(asked, topics, n)) break;
    // The first available statement is sure to exist because of the check or the reset above, so
    // this scan always ends.
    if (tries > 10000) {  // a generator stuck on asked statements: take the first free one
      for (n = 1; !Available(asked, topics, n); ++n) {
      }
      break;
    }
  }
  // Marking here makes later draws skip this statement until the flags are cleared again.
  asked[static_cast<std::size_t>(n - 1)] = true;
  return n;
}

// --- Texts --------------------------------------------------------------------------------

Verdict Judge(bool statementTrue, bool answerTrue) {
  // Right when the answer matches the statement; the text and wave then depend on whether the
  // statement was true or false.
  if (answerTrue == statementTrue)
    return statementTrue ? Verdict{"Yes, that's true.", "e3202.wav"}
                         : Verdict{"Yes, that's false.", "e3210.wav"};
  return statementTrue ? Verdict{"No, that's true!", "e3203.wav"}
                       : Verdict{"No, that's false!", "e3204.wav"};
}

std::string CalendarDescription(const Board& board, Mode mode, const std::string& player1,
                                const std::string& player2) {
  // Returns the count and the joined list of squares owned by `owner`, in calendar order; three
  // names join as "January, March and May", one stands alone.
  const auto months = [&](Player owner) {
    std::vector<std::string> named;
    for (int square = 0; square < SquareCount; ++square)
      if (board[static_cast<std::size_t>(square)] == owner)
        named.push_back(mode == Mode::Easy ? std::string(MonthName(square))
                                           : std::to_string(square + 1));
    std::string out;
    for (std::size_t i = 0; i < named.size(); ++i)
      out += (i == 0 ? "" : i + 1 == named.size() ? " and " : ", ") + named[i];
    return std::make_pair(named.size(), out);
  };
  std::string out;
  // The pairs hold pointers to the names so each player's line is built from the caller's strings
  // in turn.
  for (const auto& [owner, name] : {std::make_pair(Player::One, &player1),
                                    std::make_pair(Player::Two, &player2)}) {
    const auto [count, list] = months(owner);
    // Harder game example: "Bob has month 3." for one square, "Bob has months 1 and 5." for two.
    if (count == 0)
      out += *name + " has no month yet. ";
    else if (mode == Mode::Easy)
      out += *name + " has " + list + ". ";
    else
      out += *name + (count == 1 ? " has month " : " has months ") + list + ". ";
  }
  // Player::None collects the free squares; with all twelve claimed the sentence changes instead
  // of listing nothing.
  const auto [free, list] = months(Player::None);
  if (free == 0) return out + "No month is free.";
  return out + "Free: " + list + ".";
}

std::string TurnText(const std::string& playerName) {
  return playerName + " plays.\nChoose a month.";
}

// --- The keystroke filter -----------------------------------------------------------------

KeyResult FilterKey(char32_t key, bool choosingMonth, bool caretAtStart, bool boxEmpty) {
  // Capitals are folded to small letters first, so the shift key makes no difference below.
  if (key >= U'A' && key <= U'Z') key += U'a' - U'A';
  // The first letter of a month's name becomes a capital.
  if (choosingMonth && caretAtStart && key > 96 && key != 123) key -= 32;
  // Enter is tested after the capitalising step; as 13 it is not above 96, so that step never
  // changes it.
  if (key == EnterKey) return {boxEmpty ? KeyAction::Ignore : KeyAction::Submit, key};
  // Refuses digits, space and other keys at or below 64 except Backspace, and every key above 'z'.
  // Example: 's' (115) at the caret's start while choosing a month becomes 83, 'S', and is
  // accepted.
  if (key > 122 || (key <= 64 && key != BackspaceKey)) return {KeyAction::Refuse, key};
  return {KeyAction::Accept, key};
}

// --- The game -----------------------------------------------------------------------------

TurnStart ThreeRowGame::NewGame(const GameSetup& setup) {
  // The setup, board and winner are replaced; m_currentPlayer and m_asked carry over, so turns
  // keep alternating and statements keep not repeating across games.
  m_setup = setup;
  m_squares.fill(Player::None);
  m_winner = Winner::None;
  return NextTurn();
}

TurnStart ThreeRowGame::NextTurn() {
  // Anything but One, including None on the very first turn, hands the turn to One.
  m_currentPlayer = m_currentPlayer == Player::One ? Player::Two : Player::One;
  m_phase = Phase::ChoosingMonth;
  // Clearing the chosen month, statement and shown claim keeps the previous turn's verdict from
  // reaching the screen again.
  m_chosenMonth = -1;
  m_statementNumber = 0;
  m_shownClaim.reset();
  // layout, sound and boxLimit keep TurnStart's defaults: two lines, "Choose a month." and the
  // month limit.
  TurnStart turn;
  turn.player = m_currentPlayer;
  turn.text = TurnText(NameOf(m_currentPlayer));
  return turn;
}

MonthOutcome ThreeRowGame::ChooseMonth(const std::string& text,
                                       const std::function<double()>& draw) {
  MonthOutcome out;
  // Outside ChoosingMonth the default outcome, kind NotNow, is returned and nothing changes.
  if (m_phase != Phase::ChoosingMonth) return out;
  const int square = FindMonth(text);
  if (square < 0) {
    // Only the harder game punishes an unknown month: the phase moves to TurnOver so the screen
    // calls NextTurn. The easy game stays in ChoosingMonth for another try.
    if (m_setup.mode == Mode::Harder) {
      m_phase = Phase::TurnOver;
      out.kind = MonthOutcome::Kind::MissTurn;
      out.message = MissTurnMessage;
      out.sound = MissTurnSound;
    } else {
      out.kind = MonthOutcome::Kind::NotAMonth;
      out.message = NotUnderstoodMessage;
      out.sound = NotUnderstoodSound;
    }
    return out;
  }
  out.square = square;
  // A claimed month keeps the phase at ChoosingMonth and draws no statement, so the same player
  // chooses again; out.square lets the screen point at it.
  if (OwnerOf(square) != Player::None) {
    out.kind = MonthOutcome::Kind::Taken;
    out.message = MonthTakenMessage;
    out.sound = MonthTakenSound;
    return out;
  }
  m_chosenMonth = square;
  // The draw must happen before the phase changes, because Answer reads m_statementNumber to
  // judge.
  m_statementNumber = DrawStatement(m_asked, m_setup.topics, draw);
  m_phase = Phase::Answering;
  out.kind = MonthOutcome::Kind::Chosen;
  out.statement = StatementAt(m_statementNumber);
  out.text = ShownText(out.statement);
  out.layout = LayoutOf(out.text);
  return out;
}

// The square goes to the answering player on a right answer and to the opponent on a wrong one:
// player Two answering true to statement 3 (false) hands the month to player One.
AnswerOutcome ThreeRowGame::Answer(bool answerTrue) {
  AnswerOutcome out;
  // Guards against a second answer to the same statement, since the phase leaves Answering below.
  if (m_phase != Phase::Answering) return out;
  const bool statementTrue = StatementAt(m_statementNumber).isTrue;
  Claim claim;
  claim.square = m_chosenMonth;
  claim.right = answerTrue == statementTrue;
  claim.owner = claim.right ? m_currentPlayer : Opponent(m_currentPlayer);
  claim.verdict = Judge(statementTrue, answerTrue);
  m_squares[static_cast<std::size_t>(m_chosenMonth)] = claim.owner;
  m_winner = CheckWinner(m_squares);
  claim.winner = m_winner;
  // A win or a full board ends the game here; ShowResult then accepts the GameOver phase.
  m_phase = m_winner == Winner::None ? Phase::TurnOver : Phase::GameOver;
  // Kept until NextTurn, ShowResult or Stop clears it, so the verdict bubble can be redrawn from
  // ShownClaim.
  m_shownClaim = claim;
  out.kind = AnswerOutcome::Kind::Judged;
  out.claim = claim;
  return out;
}

// Only the exact small-letter words count; anything else leaves the phase in Answering so the
// player can type again.
AnswerOutcome ThreeRowGame::AnswerTyped(const std::string& text) {
  if (m_phase != Phase::Answering) return {};
  if (text == "true" || text == "false") return Answer(text == "true");
  AnswerOutcome out;
  out.kind = AnswerOutcome::Kind::NotUnderstood;
  out.message = NotUnderstoodMessage;
  out.sound = NotUnderstoodSound;
  return out;
}

GameResult ThreeRowGame::ShowResult() {
  GameResult result;
  // ResultShown is accepted too, so asking again rebuilds the same result; in any other phase the
  // default result with winner None and empty text comes back.
  if (m_phase != Phase::GameOver && m_phase != Phase::ResultShown) return result;
  m_phase = Phase::ResultShown;
  // Clearing the claim here means ShownClaim is empty while the result is on screen.
  m_shownClaim.reset();  // the verdict bubble goes with the result
  result.winner = m_winner;
  if (m_winner == Winner::Draw) {
    result.text = std::string("No-one") + " wins!";
    result.layout = BubbleLayout::OneLine;
    result.sound = NoOneWinsSound;
    result.againDelayMs = AgainAfterDrawMs;
  } else {
    // Any winner but Draw reaching here is PlayerOne or PlayerTwo, since GameOver is set only when
    // CheckWinner found one.
    const Player winner = m_winner == Winner::PlayerOne ? Player::One : Player::Two;
    result.text = "Three in a row!\n" + NameOf(winner) + " wins!";
    result.layout = BubbleLayout::TwoLines;
    result.sound = WinnerSound;
    result.againDelayMs = AgainAfterWinnerMs;
  }
  return result;
}

// Only the phase and shown claim change; the board, winner, turn and asked flags stay for NewGame
// to handle.
void ThreeRowGame::Stop() {
  m_phase = Phase::Idle;
  m_shownClaim.reset();
}

// Returns nothing unless all four hold, so a double-click on a claimed square, out of range or in
// the harder game has no effect.
std::optional<std::string> ThreeRowGame::MonthForDoubleClick(int square) const {
  if (m_setup.mode != Mode::Easy || m_phase != Phase::ChoosingMonth || !ValidSquare(square) ||
      OwnerOf(square) != Player::None)
    return std::nullopt;
  return std::string(MonthName(square));
}

std::string ThreeRowGame::Description() const {
  return CalendarDescription(m_squares, m_setup.mode, m_setup.player1Name, m_setup.player2Name);
}

// Out-of-range squares read as free rather than indexing past the board.
Player ThreeRowGame::OwnerOf(int square) const {
  return ValidSquare(square) ? m_squares[static_cast<std::size_t>(square)] : Player::None;
}

// Five fits "false", nine fits "September", the longest month name.
int ThreeRowGame::BoxLimit() const {
  return m_phase == Phase::Answering ? AnswerLimit : MonthLimit;
}

// Anything but Two, including None, gives player 1's name.
const std::string& ThreeRowGame::NameOf(Player player) const {
  return player == Player::Two ? m_setup.player2Name : m_setup.player1Name;
}

}  // namespace three_row
