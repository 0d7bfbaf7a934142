#pragma once
// Three in a Row's rules, free of any toolkit: the calendar board and its winning lines, the
// 96 true-or-false statements with their waves and pauses, the statement draw, the keystroke
// filter of the entry box, and a game value whose verbs (choose a month, answer, next turn)
// return what the screen has to show and play.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace three_row {

// --- The board ----------------------------------------------------------------------------

inline constexpr int SquareCount = 12;  // square i is month i + 1
inline constexpr int BoardColumns = 4;  // three rows of four, in calendar order
inline constexpr int BoardRows = 3;

int RowOf(int square);
int ColumnOf(int square);
// "January" .. "December"; "" outside 0..11.
const char* MonthName(int square);
// "1" .. "12", the label the harder game shows instead of the name.
std::string MonthNumberText(int square);
// The square whose month name equals `text` exactly (capital first letter), or -1.
int FindMonth(const std::string& text);

// Places on the 11400 by 8700 twips background.
struct TwipsRect {
  int left, top, width, height;
};
TwipsRect SquareRect(int square);
// Where the month's name and its number lie (both labels in the same place).
TwipsRect MonthLabelRect(int square);
inline constexpr int BackgroundWidth = 11400;
inline constexpr int BackgroundHeight = 8700;
inline constexpr std::uint32_t FreeSquareColour = 0x00E0FFFF;  // &H00BBGGRR&: light yellow

using WinLine = std::array<int, 3>;
// Three squares next to each other across, down or diagonally.
// clang-format off
inline constexpr std::array<WinLine, 14> WinLines = {{
  {0, 1, 2}, {1, 2, 3}, {4, 5, 6}, {5, 6, 7}, {8, 9, 10}, {9, 10, 11},  // across
  {0, 4, 8}, {1, 5, 9}, {2, 6, 10}, {3, 7, 11},                         // down
  {0, 5, 10}, {1, 6, 11}, {2, 5, 8}, {3, 6, 9},                         // diagonal
}};
// clang-format on

enum class Player { None = 0, One = 1, Two = 2 };
Player Opponent(Player player);  // None stays None

using Board = std::array<Player, SquareCount>;

enum class Winner { None = 0, PlayerOne = 1, PlayerTwo = 2, Draw = 3 };
// The owner of a line whose three squares have one owner; with no such line a draw when all
// twelve squares are claimed, else None. In play only the square just claimed can complete a
// line, so at most one player ever has one; on any other board the first line listed counts.
Winner CheckWinner(const Board& board);
// The line that makes the winner of CheckWinner, for the screen to mark.
std::optional<WinLine> WinningLine(const Board& board);

// --- The statements -----------------------------------------------------------------------

inline constexpr int StatementCount = 96;
inline constexpr int StatementsPerTopic = 24;

// The bit values of the ThreeRowTopics setting.
enum class Topic { Months = 1, Seasons = 2, Geography = 4, Weather = 8 };
inline constexpr int AllTopics = 15;
bool TopicSwitchedOn(int topics, Topic topic);

struct Statement {
  int number;               // 1..96; odd ones are false, even ones true
  Topic topic;
  bool isTrue;
  const char* text;         // without the full stop the bubble adds
  const char* firstWave;    // names the subject
  const char* secondWave;   // completes the statement
  int firstPauseMs;         // from the first wave to the second
  int secondPauseMs;        // from the second wave to the question "True or false?"
};
const std::array<Statement, StatementCount>& Statements();
// Statement 1..96 (anything else gives statement 1).
const Statement& StatementAt(int number);

// The bubble's text: the statement with its full stop.
std::string ShownText(const Statement& statement);

// Bubble sizes: a text of up to 32 characters takes one line, a longer one two.
enum class BubbleLayout { OneLine, TwoLines };
inline constexpr int OneLineMaxChars = 32;
BubbleLayout LayoutOf(const std::string& shownText);
struct TwipsSize {
  int width, height;
};
TwipsSize LabelSize(BubbleLayout layout);

// `asked` is indexed by statement number - 1 and lives across games.
using AskedFlags = std::array<bool, StatementCount>;
// Draws a statement of a switched-on topic that has not been asked yet and marks it asked.
// When every statement of the switched-on topics has been asked, all 96 flags are cleared
// first. `draw` gives uniform numbers in [0, 1) (the caller reseeds its generator before
// the draw); statement n comes from int(96 * draw) + 1. Topics with no known bit count as
// all four, so the draw always ends.
int DrawStatement(AskedFlags& asked, int topics, const std::function<double()>& draw);

// --- Texts and waves ----------------------------------------------------------------------

struct Verdict {
  const char* text;
  const char* sound;
};
// The verdict on an answer to a statement: right when they agree.
Verdict Judge(bool statementTrue, bool answerTrue);

inline constexpr const char* QuestionSound = "e3201.wav";     // "True or false?"
inline constexpr const char* ChooseMonthSound = "e3205.wav";  // "Choose a month."
inline constexpr const char* WinnerSound = "e3207.wav";
inline constexpr const char* NoOneWinsSound = "e3209.wav";
inline constexpr const char* NotUnderstoodMessage = "I don't understand!\nTry again.";
inline constexpr const char* NotUnderstoodSound = "eg001.wav";
inline constexpr const char* MissTurnMessage = "Error!\nYou miss a turn!";
inline constexpr const char* MissTurnSound = "e3208.wav";
inline constexpr const char* MonthTakenMessage = "Month already taken!";
inline constexpr const char* MonthTakenSound = "e3206.wav";

// "<name> plays." + line feed + "Choose a month."
std::string TurnText(const std::string& playerName);

// The screen's waits: "Continue" shows 800 ms after a verdict; the result 2000 ms after the
// last claim; "Same again?" 1800 ms after the winner's wave or 1000 ms after "No-one wins!".
inline constexpr int ContinueDelayMs = 800;
inline constexpr int ResultDelayMs = 2000;
inline constexpr int AgainAfterWinnerMs = 1800;
inline constexpr int AgainAfterDrawMs = 1000;

// Entry box limits: a month's name, then (harder game) "true" or "false".
inline constexpr int MonthLimit = 9;
inline constexpr int AnswerLimit = 5;

// --- The entry box's keystroke filter -----------------------------------------------------

inline constexpr char32_t BackspaceKey = 8;
inline constexpr char32_t EnterKey = 13;

enum class KeyAction {
  Accept,  // let `key` (possibly changed) into the box
  Refuse,  // drop the key with the system beep
  Submit,  // Enter on a non-empty box: drop the key, disable the box, handle its text
  Ignore,  // Enter on an empty box: nothing happens
};
struct KeyResult {
  KeyAction action;
  char32_t key;
};
// Small letters only, except that a month's name gets a capital first letter; so a month
// arrives as "September" and an answer as "true", whatever the shift key did.
KeyResult FilterKey(char32_t key, bool choosingMonth, bool caretAtStart, bool boxEmpty);

// --- The game -----------------------------------------------------------------------------

enum class Mode { Easy = 1, Harder = 2 };

struct GameSetup {
  Mode mode = Mode::Easy;
  int topics = AllTopics;
  std::string player1Name, player2Name;
};

// Where a game stands, for the screen and for the verbs' own checks.
enum class Phase {
  Idle,           // no game, or stopped
  ChoosingMonth,  // the current player names a month
  Answering,      // a statement was drawn; its speech and the answer controls follow
  TurnOver,       // verdict given or turn missed: the next turn is to begin
  GameOver,       // a line or a full board: the result is to be shown
  ResultShown,    // the result is in the turn bubble
};

struct TurnStart {
  Player player = Player::None;
  std::string text;  // the turn bubble, two-line size
  BubbleLayout layout = BubbleLayout::TwoLines;
  const char* sound = ChooseMonthSound;
  int boxLimit = MonthLimit;
};

struct MonthOutcome {
  enum class Kind {
    Chosen,     // a statement was drawn for the free square
    NotAMonth,  // easy game: message, then the box again with its text kept
    MissTurn,   // harder game: message, then the next turn (the other player's)
    Taken,      // message, then the box emptied; the turn is not lost
    NotNow,     // no month is being chosen
  };
  Kind kind = Kind::NotNow;
  int square = -1;
  Statement statement{};  // Chosen
  std::string text;       // Chosen: the bubble's text, with its full stop
  BubbleLayout layout = BubbleLayout::OneLine;
  const char* message = "";  // the message box's text and wave for the others
  const char* sound = "";
};

struct Claim {
  int square = -1;
  Player owner = Player::None;  // the player on a right answer, the opponent on a wrong one
  bool right = false;
  Verdict verdict{"", ""};
  Winner winner = Winner::None;  // None: "Continue" follows; otherwise the result
};

struct AnswerOutcome {
  enum class Kind {
    Judged,         // `claim` holds the verdict
    NotUnderstood,  // typed text other than "true" or "false": message, box emptied
    NotNow,         // no statement is waiting for an answer
  };
  Kind kind = Kind::NotNow;
  Claim claim;
  const char* message = "";
  const char* sound = "";
};

struct GameResult {
  Winner winner = Winner::None;
  std::string text;  // "Three in a row!\n<name> wins!" or "No-one wins!"
  BubbleLayout layout = BubbleLayout::OneLine;
  const char* sound = "";
  int againDelayMs = 0;
};

// The calendar in words, as a learner who cannot see it hears it: each player's months in
// calendar order, then the free ones. The easy game names the months, the harder game gives
// their numbers as its squares do ("Anna has January and May. Bob has no month yet. Free:
// February, March, ...").
std::string CalendarDescription(const Board& board, Mode mode, const std::string& player1,
                                const std::string& player2);

// One screen's game: the board, whose turn it is and which statements were asked. The turn
// and the asked statements outlive the games; only the board starts afresh.
class ThreeRowGame {
 public:
  // Clears the board and begins the next turn (the player after the one who played last).
  TurnStart NewGame(const GameSetup& setup);
  // Hands the turn to the other player (player 1 on the very first turn).
  TurnStart NextTurn();
  // A month typed or put in by a double-click. A free square draws its statement.
  MonthOutcome ChooseMonth(const std::string& text, const std::function<double()>& draw);
  // The easy game's buttons.
  AnswerOutcome Answer(bool answerTrue);
  // The harder game's typed answer: "true" or "false" exactly.
  AnswerOutcome AnswerTyped(const std::string& text);
  // The result after a line or a full board.
  GameResult ShowResult();
  // The board keeps its owners until the next game clears them.
  void Stop();

  // The month name a double-click on `square` puts into the box: only in the easy game,
  // while a month is being chosen and on a free square.
  std::optional<std::string> MonthForDoubleClick(int square) const;
  // The verdict bubble's content while it is shown.
  const std::optional<Claim>& ShownClaim() const { return m_shownClaim; }

  Phase CurrentPhase() const { return m_phase; }
  Mode CurrentMode() const { return m_setup.mode; }
  Player CurrentPlayer() const { return m_currentPlayer; }
  const Board& Squares() const { return m_squares; }
  Player OwnerOf(int square) const;
  // The calendar in words with the players' names (see CalendarDescription).
  std::string Description() const;
  Winner CurrentWinner() const { return m_winner; }
  int ChosenMonth() const { return m_chosenMonth; }
  int StatementNumber() const { return m_statementNumber; }
  // The box's limit in the current phase.
  int BoxLimit() const;
  const AskedFlags& Asked() const { return m_asked; }

 private:
  const std::string& NameOf(Player player) const;

  GameSetup m_setup;
  Phase m_phase = Phase::Idle;
  Board m_squares{};
  Player m_currentPlayer = Player::None;
  Winner m_winner = Winner::None;
  int m_chosenMonth = -1;
  int m_statementNumber = 0;
  AskedFlags m_asked{};
  std::optional<Claim> m_shownClaim;
};

}  // namespace three_row
