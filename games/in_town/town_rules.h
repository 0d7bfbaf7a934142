#pragma once
// In Town's rules, free of any toolkit: the town plan (junctions, streets, no-entry roads,
// places), the start positions, the man's moves and walks on the plan, the destination draw,
// the clock, the spoken texts and the typed-command language of the harder game.
#include <array>
#include <functional>
#include <string>

namespace town {

inline constexpr int JunctionCount = 18;

// Facings: 1 north (up the screen), 2 east, 3 south, 4 west.
enum Facing { North = 1, East = 2, South = 3, West = 4 };
int LeftOf(int facing);
int RightOf(int facing);
int Opposite(int facing);

enum class MoveKind { Left, Right, Straight };
// The direction a move of `kind` leaves in when the man faces `facing`.
int DirectionOf(int facing, MoveKind kind);

// Row 1..4 and column 1..5 of junction n on the plan.
int RowOf(int junction);
int ColumnOf(int junction);
// The junction reached from `junction` in `direction`, or 0 when no street leads that way.
int Neighbour(int junction, int direction);
// True for the six roads the plan shows leaving a junction that may not be entered.
bool NoEntry(int junction, int direction);
// The direction of the junction's no-entry road, or 0.
int NoEntryDirection(int junction);

struct Place {
  const char* shortName;  // used in the man's sentences
  const char* mapLabel;   // the label shown while the man stands at the junction
  const char* hoverTip;   // the tooltip of the place's building on the plan
  int arrivalFacing;      // how he stands on arriving
  int exceptionWhenWalking;  // ... unless he arrived walking this way (0: no exception)
  int exceptionFacing;
  int startFacing;        // how he stands at the start of a route to this place
  std::array<int, 4> routeStarts;  // the start junction for 2..5 moves; 0: none
};
const Place& PlaceAt(int junction);
// The facing the man takes on reaching `place` walking in `walkingDirection`.
int ArrivalFacing(int place, int walkingDirection);
// The place that each hover area, Invisible(0) to Invisible(17), covers.
const std::array<int, JunctionCount>& HoverPlaces();

// The start junction `minMoves` (2..5) moves away from `destination`, or 0 when there is none
// (the hotel and the tourist office with 5), and the facing every start of it takes.
int StartJunction(int destination, int minMoves);
int StartFacing(int destination);

// --- The man's walks on the screen, in twips --------------------------------------------

// Top-left corner of the man's picture standing at junction n.
double ManLeft(int junction);
double ManTop(int junction);
// The junction the man stands at, worked out from the marker's place.
int JunctionAt(double left, double top);

inline constexpr double NorthSouthStepTwips = 119;    // twips per tick of the 350 ms walk timer
inline constexpr double EastWestStepTwips = 142.5;    // twips per 120 ms + 230 ms step
inline constexpr int NorthSouthInterval = 350;
inline constexpr int EastWestStepInterval = 120;
inline constexpr int EastWestPauseInterval = 230;

// The position marker and the step counter of a walk.
struct Walk {
  double left = 0, top = 0;            // the marker
  double startLeft = 0, startTop = 0;  // where the move began
  int facing = North;
  int phase = 0;  // north-south: 2, 1, 2, ... then 3 for the last tick and 4 when standing

  void Begin(double fromLeft, double fromTop, int towards);
  // One tick of the north-south walk timer; true when the man has arrived (phase 4).
  bool NorthSouthTick();
  // The east-west step: moves the marker on.
  void EastWestStep();
  // The pause after an east-west step: true when the man has arrived.
  bool EastWestArrived() const;
};

// --- The game ---------------------------------------------------------------------------

// Draws an unused destination with a route of `minMoves` moves and marks it used. Places
// without such a route (the hotel and the tourist office with 5) count as used; once every
// place has been used the choice starts again from all. `draw` gives uniform numbers in
// [0, 1). `used` is indexed 1..18. Gives 0 only when no place has a route of that length.
int DrawDestination(std::array<bool, JunctionCount + 1>& used, int minMoves,
                    const std::function<double()>& draw);

std::string TwoDigits(int n);
// "Could you tell me the way to the ..." with "." or ", please?".
std::string QuestionText(int destination);
// The bubble on reaching a junction: on a walk, or at the destination of a game.
std::string WalkPlaceText(int junction);
std::string ArrivalText(int junction);
// Where the man stands on the plan, in words for a learner who cannot see it: the place, the
// way he faces and where each of the three moves would take him, e.g. "The man is at the
// tourist office, facing north. Turn left: the townhall. Go straight on: the hotel. Turn
// right: the stadium." A road that may not be entered is "no entry". Nothing for a junction
// off the plan.
std::string ManDescription(int junction, int facing);
std::string QuestionSound(int destination);     // "e12dd.wav"
std::string ArrivalSound(int junction);         // "e13dd.wav"
std::string WalkPlaceSound(int junction);       // "e10dd.wav"

inline constexpr const char* QuickestWay = "Well done!  That was the quickest way.";
inline constexpr const char* NotQuickestWay = "Good, but that wasn't the quickest way!";
inline constexpr const char* FastestTime = "Well done!  That was the fastest time.";
inline constexpr const char* AskName = "What is your name?";
// "<name> has the fastest time."
std::string HolderLine(const std::string& bestName);
// " Best time:", 23 spaces and "m minute(s), s second(s)".
std::string BestTimeLine(int bestTimeSeconds);

// "mm:ss"; the minutes may run past 59.
std::string ClockText(int elapsedSeconds);

// --- The man at a junction and the harder game's command language ------------------------

inline constexpr const char* NotUnderstood = "I don't understand!\nTry again.";
inline constexpr const char* NotUnderstoodSound = "eg001.wav";

// What the command interpreter wants done next.
struct CommandStep {
  enum class Kind {
    Idle,           // nothing more: the command has finished
    Walk,           // make `move`; the walk's arrival continues the command
    NotUnderstood,  // play `sound`, show `message`, keep the box's text
    Refused,        // play `sound` (when not empty), show `message` when `showMessage`
  };
  Kind kind = Kind::Idle;
  MoveKind move = MoveKind::Straight;
  std::string message;
  std::string sound;
  bool showMessage = false;
};

class TownMan {
 public:
  int CurrentJunction = 13;
  int Facing = North;
  // Left, right and straight on at the current junction and facing.
  bool PossibleLeft = false, PossibleRight = false, PossibleStraight = false;

  int AccuracyLevel = 2;
  std::string CommandText;
  std::array<std::string, 6> CommandQueue;  // items 1..5; [0] unused
  int QueuedMoves = 0;

  void Place(int junction, int facing);
  void UpdatePossibleMoves();
  bool MovePossible(MoveKind kind) const;
  // Turns for a move (a straight move keeps the facing); the walk follows.
  void StartMove(MoveKind kind);
  // The walk has ended at `junction`.
  void Arrive(int junction);
  void TurnRound();

  // Reads a typed command (any text) and gives its first step.
  CommandStep ParseCommand(const std::string& typed);
  // The next step of the command in hand (the queue, or CommandText alone).
  CommandStep DoCommand();
  // A walk of a queued command has ended here (not at the destination): this junction may
  // not count as a turning; then the next step.
  CommandStep ContinueCommand();
};

// Small letters for A to Z and no spaces; every other character stays.
std::string NormaliseCommand(const std::string& typed);

}  // namespace town
