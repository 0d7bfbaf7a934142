#pragma once
// Men at Work's rules, free of any toolkit: the 48 occupations and their descriptions, the
// article before a name, the question draw of both games, the typed answer with its accepted
// other words and the spelling tolerance, the texts and waves of questions and replies, the
// occupation list, and the connection board of twenty hexagons with its chain test. A game
// value (WorkGame) joins them into turns whose verbs return what the screen shows and plays.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace work {

// --- The occupations ----------------------------------------------------------------------

inline constexpr int OccupationCount = 48;
inline constexpr int WomenCount = 16;  // numbers 1..16 are asked as women, 17..48 as men

struct Occupation {
  const char* name;
  const char* description;  // what the question says the person does
};
// Occupation 1..48, or null for any other number.
const Occupation* LookUpOccupation(int number);
bool IsWoman(int number);

// "an" before a name that begins with a, e or i; "a" before any other.
const char* Article(std::string_view name);

// "What do you call a woman who works in an office?"
std::string QuestionText(int number);
// The easy game's answer at `position` 1..5: "1  She's a secretary."
std::string OptionCaption(int position, int number);
// The label before the harder game's answer: " She's a " or " He's an ".
std::string InputLabelText(int number);
// "Yes, she's a secretary.", "No, he's an electrician.", "Yes, or a reporter."
std::string ReplyText(int asked, bool right, bool synonymUsed);

// The spoken question and reply: a first wave, then the second one after a fixed pause.
struct TwoWaves {
  std::string first, second;
  int pauseMs;
};
inline constexpr int QuestionPauseMs = 1200;
inline constexpr int ReplyPauseMs = 500;
TwoWaves QuestionWaves(int asked);
TwoWaves ReplyWaves(int asked, bool right, bool synonymUsed);

inline constexpr const char* ChooseNumberSound = "E9201.wav";
inline constexpr const char* WinnerSound = "success.wav";

// --- The occupation list ("See the answers") ----------------------------------------------

// The list's heading in the notes language 0..4, or nothing when no language was chosen
// (the heading then keeps what it showed before).
std::optional<std::string> VocabHeading(int helpLanguage);
// Two empty lines, then " A secretary works in an office." and so on, lines joined by CR LF.
std::string VocabText();

// --- The questions ------------------------------------------------------------------------

enum class Mode { Easy = 1, Harder = 2 };

// Indexed by occupation number - 1; lives across games.
using UsedFlags = std::array<bool, OccupationCount>;

struct Question {
  int asked = 0;                 // 1..48
  std::array<int, 5> offered{};  // offered[0] is drawn first and sets the gender
  bool woman = false;
};

// Draws the next question and marks the asked occupation used. The first number comes from
// the unused women, the unused men or all unused occupations, by how many of each are left
// (the easy game needs five of one gender); when too few are left every flag is cleared
// first. The easy game offers four more unused numbers of the same gender and asks one of
// the five at random. `draw` gives uniform numbers in [0, 1); a number n of a pool of size s
// starting at b is int(s * draw) + b, drawn again while it may not be taken.
Question AskOccupation(UsedFlags& used, Mode mode, const std::function<double()>& draw);

// --- The typed answer ---------------------------------------------------------------------

struct Answer {
  bool right = false;
  bool synonymUsed = false;  // the text was one of the accepted other words
};
// The harder game's answer to occupation `asked`: one final full stop is dropped, an
// accepted other word stands for its occupation, and level 1 takes a word whose first three
// and last two characters match the name's.
Answer CheckOccupationAnswer(std::string_view typed, int asked, int accuracyLevel);

// The answer box's rule for one typed character: capitals become small letters; Space where
// the answer begins and every character up to code 96 but Space and the full stop are refused.
std::optional<char32_t> FilterAnswerKey(char32_t key, bool atStart);

// --- The connection board -----------------------------------------------------------------

inline constexpr int BoxCount = 20;
inline constexpr int BoardColumns = 5;
inline constexpr int BoardRows = 4;
// The board picture's size in twips.
inline constexpr int BoardWidth = 5400;
inline constexpr int BoardHeight = 4500;

// The number of the box at column 0..4 and row 0..3 (the numbers are scattered).
int BoxAt(int column, int row);

struct BoxPlace {
  int cell;       // in Cells
  int left, top;  // the hexagon's reference point on the board picture, in twips
  int column, row;
};
// Box 1..20; nothing for any other number.
std::optional<BoxPlace> LocateBox(int box);

// The board in an array eight cells wide, where cell a touches a - 8, a - 7, a - 1, a + 1,
// a + 7 and a + 8. Values: 0 free; 1 or 2 won by that player; 3 or 4 won by player 1 or 2
// and joined to that player's start edge (the right side for player 1, the bottom for
// player 2). Cells 34 and 48 (right of the board) hold 3, cells 37 and 46 (below) hold 4.
inline constexpr int CellCount = 64;
using Cells = std::array<int, CellCount>;
Cells NewBoard();

// One pass over the board that marks the player's cells touching a joined cell as joined.
void SpreadChains(Cells& cells, int player);
// Gives `cell` to `player`, spreads the chains twice and tells who has joined both sides:
// 0 nobody, 1 player 1 (column 0 reached), 2 player 2 (row 0 reached).
int WinBox(Cells& cells, int cell, int player);

// The boxes of `player`'s winning chain in order from the side the player starts at to the
// side reached (right to left for player 1, bottom to top for player 2), the fewest boxes
// that join them; empty when the player has not joined the two sides.
std::vector<int> WinningChain(const Cells& cells, int player);

// The board in words, as a learner who cannot see it hears it: each player's boxes in
// number order, then the free ones, e.g. "Anna has boxes 3 and 7. Bob has no box yet. Free
// boxes: 1, 2, 4, 5, 6, 8, ..."
std::string BoardDescription(const Cells& cells, const std::string& player1,
                             const std::string& player2);

// The horizontal lines that paint the hexagon at reference point (x, y): 59 spans 15 twips
// apart, widening by 8.23 twips a side to the middle and narrowing again.
struct Span {
  double y, left, right;
};
std::vector<Span> HexagonSpans(double x, double y);

// --- The game -----------------------------------------------------------------------------

// A box number typed into the box-number box and confirmed with Enter.
enum class NumberEntry {
  Chosen,    // a free box: its question follows
  Empty,     // nothing typed: beep
  OutOfRange,  // not 1..20: beep, box emptied
  Taken,     // already won: beep, box emptied
};

struct Reply {
  int asked = 0;
  int given = 0;  // the occupation the answer stands for; 0 for a typed answer that is wrong
  bool right = false;
  bool synonymUsed = false;
  std::string text;
  TwoWaves waves;
};

struct BoxWon {
  int box = 0;
  int winner = 0;  // 0 none yet, 1 or 2
  std::string winnerText;  // "<name> wins." once there is a winner
};

// One screen's games: the board, whose turn it is, the question in hand and the used
// occupations. The used flags and the last winner outlive the games.
class WorkGame {
 public:
  // A new game: free board; player 2 starts unless player 2 won the last game.
  // Returns the player whose turn begins.
  int NewGame(Mode mode, const std::string& player1Name, const std::string& player2Name);
  // The other player's turn.
  int NextTurn();
  // The box-number box's text on Enter.
  NumberEntry CheckNumber(std::string_view text) const;
  // Whether box 1..20 is free to choose.
  bool IsFree(int box) const;
  // Asks the question for a free box (the caller checked it with IsFree).
  const Question& ChooseBox(int box, const std::function<double()>& draw);
  // The easy game's answer at position 1..5, and the harder game's typed one.
  Reply AnswerOption(int position);
  Reply AnswerTyped(std::string_view typed, int accuracyLevel);
  // After a right answer: the chosen box goes to the current player and the chains spread.
  BoxWon WinChosenBox();

  Mode CurrentMode() const { return m_mode; }
  int CurrentPlayer() const { return m_currentPlayer; }
  int ChosenBox() const { return m_chosenBox; }
  const Question& CurrentQuestion() const { return m_question; }
  const Cells& Board() const { return m_cells; }
  // Who holds box 1..20: 0 nobody, else 1 or 2.
  int OwnerOf(int box) const;
  const std::string& WinnerName() const { return m_winnerName; }
  // The board in words with the players' names (see BoardDescription).
  std::string Description() const { return BoardDescription(m_cells, m_names[0], m_names[1]); }
  const UsedFlags& Used() const { return m_used; }

 private:
  Reply MakeReply(int given, bool synonymUsed) const;

  Mode m_mode = Mode::Easy;
  std::string m_names[2];
  int m_currentPlayer = 0;
  int m_chosenBox = 0;
  Question m_question;
  Cells m_cells = NewBoard();
  std::string m_winnerName;
  int m_lastWinner = 0;  // 1 or 2 once this game is won, until the next one starts
  UsedFlags m_used{};
};

}  // namespace work
