#pragma once
// UK Tour's rules, free of any toolkit: the course round Britain from Belfast to London with
// its squares and towns, the bikes' moves, the sums in words (drawing, speaking, reading and
// explaining them), the typed keys, and a race value whose verbs (next turn, answer, throw,
// move one square, name the town) return what the screen has to show and play.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace tour {

// --- The course ---------------------------------------------------------------------------

inline constexpr int SquareCount = 38;  // 0 Belfast (the start) .. 37 London (the finish)
inline constexpr int FinishSquare = 37;
inline constexpr int TownCount = 12;    // 0 Belfast .. 11 London, in course order
inline constexpr int SpotCount = 26;    // the plain squares' markers
inline constexpr int BikeSize = 240;    // twips, also the two-token picture
inline constexpr int SpotSize = 60;

// Places in twips inside the 9635 by 6705 twips map.
inline constexpr int MapLeft = 885, MapTop = 120, MapWidth = 9635, MapHeight = 6705;
struct TwipsPoint {
  int left, top;
};
struct TwipsRect {
  int left, top, width, height;
};

// The top-left corner of a bike standing on `square` (0..37; others give Belfast).
TwipsPoint SquarePlace(int square);
// The town on `square`: 1..10 for the towns asked on the way, 0 for plain squares, Belfast
// and London (neither is ever asked).
int TownOnSquare(int square);
// The plain squares in course order: Spot(k) marks square SpotSquare(k).
int SpotSquare(int spot);
// The marker's square outline, centred on its course square.
TwipsRect SpotRect(int spot);

struct Town {
  const char* name;  // the map label and the reference spelling of a typed name
  int square;
  TwipsRect dot;     // the black town dot
  TwipsRect label;   // the map label shown by "See the towns"
};
// Town 0..11; anything else gives Belfast.
const Town& TownAt(int index);
// The town whose name is exactly `text` (capital first letter), or -1.
int FindTown(const std::string& text);
// "e4201.wav" .. "e4210.wav": the town's name, said after a wrong answer.
std::string TownWave(int index);
// The towns as the question lists them, in two columns of six: alphabetical, top to bottom.
const std::array<int, TownCount>& TownsAlphabetical();

// --- The course in words --------------------------------------------------------------------

// Where a bike stands, for a learner who cannot see the map: "Anna's bike is in Belfast.",
// "Anna's bike is on square 5 of 37.", "Anna's bike is on square 8 of 37, a town." or "Anna's
// bike is in London." (squares past London count as London). A town on the way is not named:
// its name is the question the bike asks when it stops there.
std::string BikeDescription(const std::string& name, int square);
// Both bikes, then the dice's face while it shows (`dice` 1..6; 0 while no dice shows):
// "Anna's bike is in Belfast. Ben's bike is on square 3 of 37. The dice shows three."
std::string CourseDescription(const std::string& name1, int square1, const std::string& name2,
                              int square2, int dice);

// --- Numbers in words ---------------------------------------------------------------------

// "one" .. "forty" ("twenty-one"); an empty text outside 1..40.
std::string NumberToWord(int value);
// The harder game's reader: "zero", "nil", "nought" and "one" .. "twenty" exactly as typed;
// anything else (a capital, a space, a hyphen) gives -1.
int WordToNumber(const std::string& text);
// The easy game's reader: the number the leading digits make (blanks before them skipped),
// 0 when there are none; as many digits as a pasted text holds never overflow.
int DigitsToNumber(const std::string& text);

// --- Sums ---------------------------------------------------------------------------------

// The bit values of the TourSums setting.
enum class SumKind { Addition = 1, Subtraction = 2, Multiplication = 3, Division = 4 };
int SumBit(SumKind kind);  // 1, 2, 4, 8
inline constexpr int AllSums = 15;

enum class Mode { Easy = 1, Harder = 2 };

enum class BubbleLayout { OneLine, TwoLines };
inline constexpr int OneLineMaxChars = 28;
BubbleLayout LayoutOf(const std::string& text);
// The lower bubble's label in each layout, twips inside the bubble.
TwipsRect LabelRect(BubbleLayout layout);

struct Sum {
  SumKind kind = SumKind::Addition;
  int first = 1, second = 1, answer = 2;
};

// Draws a sum of a switched-on kind. `draw` gives uniform numbers in [0, 1); the caller
// reseeds its generator first. A setting with no known bit counts as addition only, and a
// generator that keeps giving numbers the kind refuses gives up after a while and asks that
// kind's smallest sum, so the draw always ends.
Sum DrawSum(int tourSums, Mode mode, const std::function<double()>& draw);

// "What's seven plus three?"
std::string QuestionText(const Sum& sum);
// The wrong answer's explanation: "Seven (7) plus three (3) is ten (10)." in the harder game
// (two lines), "7 + 3 = 10" in the easy game (one line; division with the sign "÷").
std::string Explanation(const Sum& sum, Mode mode);
BubbleLayout ExplanationLayout(Mode mode);

// The spoken question: "What's", 600 ms later the first number, then the operation and the
// second number after pauses that fit the words just spoken.
inline constexpr const char* WhatsSound = "e4105.wav";
inline constexpr int QuestionStartMs = 20;
inline constexpr int FirstNumberAfterMs = 600;
std::string FirstNumberWave(int n);   // "e40" + NN
std::string OperationWave(SumKind kind);  // "e4101.wav" .. "e4104.wav"
std::string SecondNumberWave(int n);  // "e44" + NN, also the right answer after a wrong one
// From the first number to the operation: 700 ms up to nine, 900 ms for 10 to 20, 30 and
// 40, 1000 ms for the other two-word numbers.
int OperationAfterMs(int firstNumber);
// From the operation to the second number: "plus" and "times" 600, "minus" 700,
// "divided by" 1100.
int SecondNumberAfterMs(SumKind kind);

// --- Sounds and waits ---------------------------------------------------------------------

inline constexpr const char* CorrectSound = "e2402.wav";
inline constexpr const char* ThrowSound = "e4110.wav";
inline constexpr const char* WrongSound = "e4106.wav";
inline constexpr const char* ItsSound = "e4109.wav";
inline constexpr const char* NameTownSound = "e4107.wav";
inline constexpr const char* WellDoneSound = "eg009.wav";
inline constexpr const char* LondonSound = "e4108.wav";
inline constexpr const char* ClickSound = "click.wav";
inline constexpr const char* NotUnderstoodMessage = "I don't understand!\nTry again.";

inline constexpr int AnswerSoundMs = 400;   // an answer to its first wave
inline constexpr int ThrowAfterMs = 600;    // "Correct!" to "Throw the dice!"
inline constexpr int ItsAfterMs = 1400;     // "No, that's wrong!" to "It's"
inline constexpr int RightAnswerAfterMs = 600;  // "It's" to the number
inline constexpr int LondonAfterMs = 800;   // "Well done!" to the race's end
inline constexpr int AgainAfterMs = 2400;   // the race's end to "Same again?"
inline constexpr int TownNameAfterMs = 20;  // a wrong town to its name
inline constexpr int RollMs = 2750;         // the dice roll before the move
inline constexpr int MoveTickMs = 1000;     // one square a second

// Box limits: the easy game's digits, the harder game's longest number ("seventeen") and
// the longest town ("Southampton").
inline constexpr int DigitsLimit = 2;
inline constexpr int WordLimit = 9;
inline constexpr int TownLimit = 11;

// The answer box's keystroke filter for one typed character: the character the box takes,
// or nothing for a key refused with the beep. Capitals become small letters; the easy game
// takes digits, the harder game small letters and spaces; in a town's name the first letter
// is a capital (and a space there is refused).
std::optional<char32_t> FilterKey(char32_t key, Mode mode, int boxLimit, bool atStart);

// --- The race -----------------------------------------------------------------------------

enum class Player { One = 1, Two = 2 };

inline constexpr const char* CorrectText = "Correct!";
inline constexpr const char* WrongText = "No, that's wrong!";

struct TurnStart {
  Player player = Player::One;
  std::string turnText;  // " Anna starts." or " Anna plays."
  Sum sum;
  std::string question;
  BubbleLayout layout = BubbleLayout::OneLine;
  int boxLimit = DigitsLimit;
};

struct AnswerOutcome {
  enum class Kind { Right, Wrong, NotUnderstood, NotNow };
  Kind kind = Kind::NotNow;
  std::string explanation;  // Wrong
  BubbleLayout layout = BubbleLayout::OneLine;
};

// One tick of the move timer.
struct MoveTick {
  enum class Kind {
    Step,       // the bike stands on `square`; a click
    AskTown,    // the move ended on town `town`
    NextTurn,   // the move ended on a plain square
    Won,        // the move ended on London
    NotMoving,
  };
  Kind kind = Kind::NotMoving;
  int square = 0;
  bool together = false;  // Step: the two-token picture stands on the square
  int town = 0;
};

struct TownOutcome {
  enum class Kind { Right, Wrong, NotUnderstood, NotNow };
  Kind kind = Kind::NotNow;
  std::string text;  // Wrong: "No, it's Glasgow."
  std::string wave;  // Wrong: the town's name
};

// What an answer sequence plays, by what the screen shows.
enum class Sequence { None, Right, WrongSum, NameTown, Winning };

enum class Phase {
  Idle,
  Answering,    // a sum is asked
  SumWrong,     // the explanation shows; "OK" hands the turn on
  DiceOffered,  // "Throw the dice"
  Moving,       // the dice rolls, then the bike moves
  NamingTown,   // the move ended on a town
  TownWrong,    // "No, it's ..."; "OK" hands the turn on
  Won,
};

struct RaceSetup {
  Mode mode = Mode::Easy;
  int tourSums = 1;
  std::string player1Name, player2Name;
};

// One screen's race. The player whose turn it is outlives the races, so every race starts
// with the player after the one who had the last turn.
class TourRace {
 public:
  // Both bikes on Belfast; the next player's turn.
  TurnStart NewRace(const RaceSetup& setup, const std::function<double()>& draw);
  // Hands the turn to the other player (player 1 on the first turn) and asks a sum.
  TurnStart NextTurn(const std::function<double()>& draw);
  // The typed answer, in the race's mode.
  AnswerOutcome Answer(const std::string& text);
  // The throw of the dice: 1..6, Int(6 * draw) + 1.
  int Throw(const std::function<double()>& draw);
  // One tick of the move timer.
  MoveTick Tick();
  // The town chosen (easy game) or typed (harder game).
  TownOutcome NameTown(int index);
  TownOutcome NameTypedTown(const std::string& text);
  void Stop();

  // The winner's message: "Well done!" + line feed + "<name> wins.".
  std::string WinnerText() const;
  // What the answer sequence plays now.
  Sequence CurrentSequence() const;

  Phase CurrentPhase() const { return m_phase; }
  Mode CurrentMode() const { return m_setup.mode; }
  Player CurrentPlayer() const { return m_player; }
  int Position(Player player) const { return player == Player::One ? m_position1 : m_position2; }
  const Sum& CurrentSum() const { return m_sum; }
  int DiceValue() const { return m_dice; }
  int TownHere() const { return m_townHere; }
  bool BikesTogether() const { return m_together; }
  const std::string& NameOf(Player player) const;
  int BoxLimit() const;

 private:
  TurnStart AskSum(const std::function<double()>& draw);
  bool RaceOver() const { return m_position1 >= FinishSquare || m_position2 >= FinishSquare; }

  RaceSetup m_setup;
  Phase m_phase = Phase::Idle;
  Player m_player = Player::Two;  // so that the first turn is player 1's
  int m_position1 = 0, m_position2 = 0;
  Sum m_sum;
  int m_dice = 0;
  int m_stepCount = 0;
  int m_townHere = 0;
  bool m_together = true;
  // The verdict on the last answer while it stands: Right, WrongSum or None.
  Sequence m_verdict = Sequence::None;
};

}  // namespace tour
