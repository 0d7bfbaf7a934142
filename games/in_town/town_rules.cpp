/*
 * Holds the town's map and the game rules built on it. One table joins 18 junctions, numbered five
 * to a row, by streets in four directions (North = 1 to West = 4) and marks the no-entry roads. A
 * second table gives each place its names, the way the man faces on arriving and where routes of
 * 2–5 moves start. Walk moves the man in twips and detects his arrival. TownMan turns typed
 * commands into CommandSteps: ParseCommand may fill CommandQueue with straight moves ending in a
 * turn, DoCommand takes one entry per call from the top index down, and ContinueCommand resumes
 * the queue.
 */
#include "games/in_town/town_rules.h"

#include <cmath>
#include <utility>

#include "shell/rules/typed_text.h"

namespace town {

namespace {

// Row 0 is blank so that junction numbers index the table directly. Each street is listed from
// both ends (1 East → 2, 2 West → 1). In every row, the no-entry direction has no street in to, so
// such a move is refused as no entry instead of being walked.
struct JunctionStreets {
  std::array<int, 5> to;  // by direction 1..4; [0] unused; 0 = no street
  int noEntry;            // direction of the no-entry road, or 0
};

// clang-format off
const std::array<JunctionStreets, JunctionCount + 1> Streets = {{
  {{0, 0, 0, 0, 0}, 0},
  //   N   E   S   W    no entry
  {{0, 0, 2, 6, 0}, North},   // 1
  {{0, 0, 3, 7, 1}, 0},       // 2
  {{0, 0, 4, 8, 2}, North},   // 3
  {{0, 0, 5, 9, 3}, 0},       // 4
  {{0, 0, 0, 10, 4}, North},  // 5
  {{0, 1, 7, 11, 0}, West},   // 6
  {{0, 2, 8, 0, 6}, 0},       // 7
  {{0, 3, 0, 13, 7}, 0},      // 8
  {{0, 4, 10, 14, 0}, 0},     // 9
  {{0, 5, 0, 15, 9}, East},   // 10
  {{0, 6, 12, 16, 0}, 0},     // 11
  {{0, 0, 13, 17, 11}, 0},    // 12
  {{0, 8, 14, 18, 12}, 0},    // 13
  {{0, 9, 15, 0, 13}, South}, // 14
  {{0, 10, 0, 0, 14}, 0},     // 15
  {{0, 11, 17, 0, 0}, 0},     // 16
  {{0, 12, 18, 0, 16}, 0},    // 17
  {{0, 13, 0, 0, 17}, 0},     // 18
}};

// One record per place: its names, its tooltip, how the man stands on arriving, and the
// start of its route for each number of moves. The place's waves are numbered by it.
const std::array<Place, JunctionCount + 1> Places = {{
  // short name, map label, tooltip, arrival facing (and its exception), start facing, starts
  // for 2, 3, 4 and 5 moves (0: none)
  {"", "", "", North, 0, 0, North, {0, 0, 0, 0}},  // 0
  {"campsite", "the campsite", " the campsite ", West, 0, 0, North, {7, 8, 13, 14}},  // 1
  {"railway station", "the railway station", " the railway station ", North, 0, 0, North, {6, 11, 18, 17}},  // 2
  {"filling station", "the filling station", " the filling station ", East, West, South, East, {7, 6, 11, 16}},  // 3
  {"post office", "the post office", " the post office ", North, 0, 0, North, {8, 7, 6, 11}},  // 4
  {"harbour", "the harbour", " the harbour ", East, 0, 0, North, {9, 14, 13, 18}},  // 5
  {"bank", "the bank", " the bank ", East, West, North, West, {12, 13, 14, 9}},  // 6
  {"carpark", "the carpark", " the carpark ", West, East, North, West, {3, 4, 15, 10}},  // 7
  {"hotel", "the hotel", " the hotel ", East, 0, 0, West, {14, 5, 10, 0}},  // 8
  {"hospital", "the hospital", " the hospital ", West, 0, 0, East, {3, 2, 7, 6}},  // 9
  {"bridge", " the bridge ", " the bridge ", East, 0, 0, East, {4, 3, 2, 7}},  // 10
  {"church", "the church", " the church ", East, West, North, West, {7, 2, 3, 4}},  // 11
  {"townhall", "the townhall", " the townhall ", North, 0, 0, West, {18, 15, 10, 5}},  // 12
  {"tourist office", "the tourist office", " the tourist office ", North, 0, 0, West, {3, 4, 5, 0}},  // 13
  {"stadium", "the stadium", " the stadium ", South, East, East, East, {4, 3, 2, 1}},  // 14
  {"school", "the school", " the school ", East, South, South, East, {9, 4, 3, 2}},  // 15
  {"castle", "the castle", " the castle ", West, 0, 0, West, {12, 13, 8, 3}},  // 16
  {"park", "the park", " the park ", West, East, North, West, {13, 14, 15, 4}},  // 17
  {"police station", "the police station", " the police station ", West, East, North, East, {12, 11, 6, 1}},  // 18
}};

// The hover areas Invisible(0) .. Invisible(17) and the place each one covers.
const std::array<int, JunctionCount> HoverOrder = {5, 2, 4, 6, 3, 7, 8, 9, 10,
                                                  12, 13, 17, 16, 18, 14, 15, 11, 1};
// clang-format on

bool ValidJunction(int n) { return n >= 1 && n <= JunctionCount; }
bool ValidDirection(int d) { return d >= North && d <= West; }

// Plain substring test; commands are normalised before it is used.
bool Contains(const std::string& text, const char* word) {
  return text.find(word) != std::string::npos;
}

}  // namespace

// LeftOf and RightOf wrap round the ends of 1..4: LeftOf(North) is West and RightOf(West) is
// North.
int LeftOf(int facing) { return facing == North ? West : facing - 1; }
int RightOf(int facing) { return facing == West ? North : facing + 1; }
// Maps 1 to 3, 2 to 4, 3 to 1 and 4 to 2.
int Opposite(int facing) { return (facing + 1) % 4 + 1; }

int DirectionOf(int facing, MoveKind kind) {
  switch (kind) {
    case MoveKind::Left: return LeftOf(facing);
    case MoveKind::Right: return RightOf(facing);
    case MoveKind::Straight: break;
  }
  return facing;
}

// Junctions 1–5 are row 1, 6–10 row 2, and so on. For example, junction 13 is in row 3 and column
// 13 − 10 = 3.
int RowOf(int junction) { return (junction + 4) / 5; }
int ColumnOf(int junction) { return junction - 5 * (RowOf(junction) - 1); }

// Returns 0 for out-of-range input as well as for a missing street.
int Neighbour(int junction, int direction) {
  if (!ValidJunction(junction) || !ValidDirection(direction)) return 0;
  return Streets[static_cast<std::size_t>(junction)].to[static_cast<std::size_t>(direction)];
}

int NoEntryDirection(int junction) {
  return ValidJunction(junction) ? Streets[static_cast<std::size_t>(junction)].noEntry : 0;
}

// A direction of 0 never matches, so the 0 that means "no no-entry road" cannot be mistaken for
// one.
bool NoEntry(int junction, int direction) {
  return direction != 0 && NoEntryDirection(junction) == direction;
}

// Invalid numbers fall back to the blank entry 0.
const Place& PlaceAt(int junction) {
  return Places[static_cast<std::size_t>(ValidJunction(junction) ? junction : 0)];
}

// For example, place 3 normally faces East on arrival but faces South when reached walking West. A
// place whose exception direction is 0 always faces its arrivalFacing.
int ArrivalFacing(int place, int walkingDirection) {
  const Place& p = PlaceAt(place);
  if (p.exceptionWhenWalking != 0 && p.exceptionWhenWalking == walkingDirection)
    return p.exceptionFacing;
  return p.arrivalFacing;
}

const std::array<int, JunctionCount>& HoverPlaces() { return HoverOrder; }

// routeStarts is indexed from 2 moves: StartJunction(5, 3) gives 14. Places 8 and 13 have no
// 5-move route and return 0.
int StartJunction(int destination, int minMoves) {
  if (!ValidJunction(destination) || minMoves < 2 || minMoves > 5) return 0;
  return Places[static_cast<std::size_t>(destination)].routeStarts[static_cast<std::size_t>(minMoves - 2)];
}

int StartFacing(int destination) {
  return PlaceAt(destination).startFacing;
}

// --- Walks ------------------------------------------------------------------------------

double ManLeft(int junction) { return 2280.0 * ColumnOf(junction) - 1335; }
// Twip position of a junction: column c gives left 2280c − 1335 and row r gives top 1665r − 1005,
// so junction 1 is at (945, 660).
double ManTop(int junction) { return 1665.0 * RowOf(junction) - 1005; }

// Inverts ManLeft and ManTop: (top − 615)/333 gives 5r − 4.86 and the left term gives c, and
// rounding leaves 5(r − 1) + c. For junction 13 at (5505, 3990), the sum is 10.135 + 3, which
// rounds to 13.
int JunctionAt(double left, double top) {
  return static_cast<int>(std::lround((top - 615) / 333 + (left + 1335) / 2280));
}

void Walk::Begin(double fromLeft, double fromTop, int towards) {
  left = startLeft = fromLeft;
  top = startTop = fromTop;
  facing = towards;
  phase = 2;
}

// Each moving tick switches phase between 2 and 1 and moves one step. Once the man is 1560 or more
// from his start, phase becomes 3. The next tick sets it to 4 without moving and returns true, and
// it stays 4 after that.
bool Walk::NorthSouthTick() {
  phase = phase == 2 ? 1 : phase == 1 ? 2 : 4;
  if (phase < 4) top += facing == North ? -NorthSouthStepTwips : NorthSouthStepTwips;
  // The last step: the next tick stands the man still.
  if (phase < 4 && std::abs(top - startTop) >= 1560) phase = 3;
  return phase == 4;
}

void Walk::EastWestStep() { left += facing == West ? -EastWestStepTwips : EastWestStepTwips; }

// Arrival is tested against 2240, measured from the start of the walk.
bool Walk::EastWestArrived() const { return std::abs(left - startLeft) >= 2240; }

// --- The game ---------------------------------------------------------------------------

int DrawDestination(std::array<bool, JunctionCount + 1>& used, int minMoves,
                    const std::function<double()>& draw) {
  // Picks a random unused place that has a route of minMoves, marks it used and returns it; it
  // returns 0 only when no place has such a route. Values of draw() outside [0, 1) fall back to
  // place 1. When all routable places are used, used is cleared and only the routeless places are
  // marked again, which starts a new round.
  auto free = [&](int n) {
    return !used[static_cast<std::size_t>(n)] && StartJunction(n, minMoves) != 0;
  };
  auto anyFree = [&] {
    for (int n = 1; n <= JunctionCount; ++n)
      if (free(n)) return true;
    return false;
  };
  // The places without a route of this length count as used before the "all used" test, so
  // that the test sees the places that can really be drawn.
  auto markRouteless = [&] {
    for (int n = 1; n <= JunctionCount; ++n)
      if (StartJunction(n, minMoves) == 0) used[static_cast<std::size_t>(n)] = true;
  };
  markRouteless();
  if (!anyFree()) {
    used.fill(false);
    markRouteless();
  }
  if (!anyFree()) return 0;  // no place has a route of this length at all
  for (int tries = 0;; ++tries) {
    // Scales the draw to 1..18: draw() = 0.5 gives 18·0.5 + 1 = 10.
    int n = static_cast<int>(JunctionCount * draw()) + 1;
    if (n < 1 || n > JunctionCount) n = 1;
    // anyFree has already passed, so this scan always finds a free place.
    if (tries > 10000) {  // a generator stuck on used places: take the first free one
      for (n = 1; !free(n); ++n) {
      }
    }
    if (free(n)) {
      used[static_cast<std::size_t>(n)] = true;
      return n;
    }
  }
}

// Pads below 10 only: 7 gives "07" and 12 gives "12".
std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

std::string QuestionText(int destination) {
  // Places 2, 3, 13 and 18 end the question with a full stop, and all others end with ", please?"
  // (harbour: "…to the harbour, please?").
  const bool plain = destination == 2 || destination == 3 || destination == 13 || destination == 18;
  return std::string("Could you tell me the way to the ") + PlaceAt(destination).shortName +
         (plain ? "." : ", please?");
}

// Reports the result of left, straight on and right in turn. No entry is tested before no street,
// because no-entry directions also have no street.
std::string ManDescription(int junction, int facing) {
  if (!ValidJunction(junction) || !ValidDirection(facing)) return {};
  static const char* const Facings[] = {"", "north", "east", "south", "west"};
  std::string out = std::string("The man is at the ") + PlaceAt(junction).shortName +
                    ", facing " + Facings[facing] + ".";
  const std::pair<MoveKind, const char*> moves[] = {{MoveKind::Left, "Turn left"},
                                                     {MoveKind::Straight, "Go straight on"},
                                                     {MoveKind::Right, "Turn right"}};
  for (const auto& [kind, caption] : moves) {
    const int direction = DirectionOf(facing, kind);
    const int next = Neighbour(junction, direction);
    out += std::string(" ") + caption + ": ";
    if (NoEntry(junction, direction))
      out += "no entry.";
    else if (next == 0)
      out += "no street.";
    else
      out += std::string("the ") + PlaceAt(next).shortName + ".";
  }
  return out;
}

std::string WalkPlaceText(int junction) {
  return std::string("There's the ") + PlaceAt(junction).shortName + ".";
}

std::string ArrivalText(int junction) {
  return std::string("Ah! There's the ") + PlaceAt(junction).shortName + ". Thank you!";
}

// The place number is padded to two digits: QuestionSound(7) gives "e1207.wav".
std::string QuestionSound(int destination) { return "e12" + TwoDigits(destination) + ".wav"; }
std::string ArrivalSound(int junction) { return "e13" + TwoDigits(junction) + ".wav"; }
std::string WalkPlaceSound(int junction) { return "e10" + TwoDigits(junction) + ".wav"; }

std::string HolderLine(const std::string& bestName) { return bestName + " has the fastest time."; }

// Plurals follow each count: 61 gives "1 minute, 1 second" and 125 gives "2 minutes, 5 seconds".
std::string BestTimeLine(int bestTimeSeconds) {
  const int m = bestTimeSeconds / 60, s = bestTimeSeconds % 60;
  return " Best time:" + std::string(23, ' ') + std::to_string(m) + " minute" +
         (m == 1 ? "" : "s") + ", " + std::to_string(s) + " second" + (s == 1 ? "" : "s");
}

// 125 gives "02:05". Minutes are not wrapped, so 100 or more show three digits.
std::string ClockText(int elapsedSeconds) {
  return TwoDigits(elapsedSeconds / 60) + ":" + TwoDigits(elapsedSeconds % 60);
}

// --- The man and the commands -----------------------------------------------------------

std::string NormaliseCommand(const std::string& typed) { return kit::DropBlanksAndLower(typed); }

// Sets the junction and facing together and recomputes the move flags. Arrive changes only the
// junction and keeps the facing.
void TownMan::Place(int junction, int facing) {
  CurrentJunction = junction;
  Facing = facing;
  UpdatePossibleMoves();
}

// The flags come only from the streets table. A no-entry direction has no street, so its flag is
// always false.
void TownMan::UpdatePossibleMoves() {
  PossibleLeft = Neighbour(CurrentJunction, LeftOf(Facing)) != 0;
  PossibleRight = Neighbour(CurrentJunction, RightOf(Facing)) != 0;
  PossibleStraight = Neighbour(CurrentJunction, Facing) != 0;
}

bool TownMan::MovePossible(MoveKind kind) const {
  switch (kind) {
    case MoveKind::Left: return PossibleLeft;
    case MoveKind::Right: return PossibleRight;
    case MoveKind::Straight: break;
  }
  return PossibleStraight;
}

// Only turns the man; his junction changes later through Arrive.
void TownMan::StartMove(MoveKind kind) { Facing = DirectionOf(Facing, kind); }

void TownMan::Arrive(int junction) {
  CurrentJunction = junction;
  UpdatePossibleMoves();
}

// Leaves the move flags stale, so callers must call UpdatePossibleMoves afterwards, as
// ParseCommand does.
void TownMan::TurnRound() { Facing = Opposite(Facing); }

// "Take the nth left/right" queues n straight moves in slots 2..n+1 and the turn in slot 1.
// DoCommand reads CommandQueue[QueuedMoves], so "takethesecondleft" gives two straight moves, then
// the left. If both words appear, left wins. At accuracy level 1, the bare ordinal is enough.
CommandStep TownMan::ParseCommand(const std::string& typed) {
  QueuedMoves = 0;
  CommandText = NormaliseCommand(typed);
  const bool tolerant = AccuracyLevel == 1;
  const std::string& t = CommandText;

  const bool left = Contains(t, "left");
  if (left || Contains(t, "right")) {
    static const std::array<const char*, 4> Exact = {"takethefirst", "takethesecond",
                                                     "takethethird", "takethefourth"};
    static const std::array<const char*, 4> Loose = {"first", "second", "third", "fourth"};
    int k = 0;
    for (std::size_t i = 0; i < 4 && k == 0; ++i)
      if (Contains(t, tolerant ? Loose[i] : Exact[i])) k = static_cast<int>(i) + 1;
    // Without an ordinal, the text is handled as a single move.
    if (k == 0) return DoCommand();
    for (int i = k + 1; i >= 2; --i) CommandQueue[static_cast<std::size_t>(i)] = "gostraightahead";
    CommandQueue[1] = left ? "turnleft" : "turnright";
    QueuedMoves = k + 1;
    return DoCommand();
  }
  if (Contains(t, "straight")) {
    const bool keepOn =
        tolerant ? Contains(t, "keep")
                 : Contains(t, "keepgoing") ||
                       (Contains(t, "keep") && (Contains(t, "ahead") || Contains(t, "on")));
    if (!keepOn) return DoCommand();
    // Keep going straight queues five straight moves.
    for (int i = 5; i >= 1; --i) CommandQueue[static_cast<std::size_t>(i)] = "gostraightahead";
    QueuedMoves = 5;
    return DoCommand();
  }
  if (Contains(t, "goback") || Contains(t, "turnback") || Contains(t, "turnround")) {
    TurnRound();
    UpdatePossibleMoves();
    // The man is turned round, and the command then becomes a single straight move the other way.
    CommandText = "gostraightahead";
    return DoCommand();
  }
  return DoCommand();
}

CommandStep TownMan::DoCommand() {
  for (;;) {
    // Each pass reads one queued entry when moves are queued; the slots are never cleared.
    if (QueuedMoves > 0) CommandText = CommandQueue[static_cast<std::size_t>(QueuedMoves)];
    const std::string& t = CommandText;

    bool understood = true;
    MoveKind move = MoveKind::Straight;
    // Level 1 takes any of the words, checking left before straight. The other levels need "turn"
    // with left or right, or exactly "gostraightahead"/"gostraighton", so "goleft" is not
    // understood there.
    if (AccuracyLevel == 1) {
      if (Contains(t, "left")) move = MoveKind::Left;
      else if (Contains(t, "straight")) move = MoveKind::Straight;
      else if (Contains(t, "right")) move = MoveKind::Right;
      else understood = false;
    } else if (Contains(t, "turn")) {
      if (Contains(t, "left")) move = MoveKind::Left;
      else if (Contains(t, "right")) move = MoveKind::Right;
      else understood = false;
    } else {
      understood = Contains(t, "gostraightahead") || Contains(t, "gostraighton");
    }

    CommandStep step;
    if (!understood) {
      step.kind = CommandStep::Kind::NotUnderstood;
      step.message = NotUnderstood;
      step.sound = NotUnderstoodSound;
      step.showMessage = true;
      return step;
    }
    if (MovePossible(move)) {
      // A walked move uses up its queue slot. The entry above the turn stays a straight move for
      // later re-reads.
      if (QueuedMoves > 0) --QueuedMoves;
      step.kind = CommandStep::Kind::Walk;
      step.move = move;
      return step;
    }
    const int direction = DirectionOf(Facing, move);
    const bool noEntry = NoEntry(CurrentJunction, direction);
    // A right turn that is not there yet, inside a numbered command: walk on and keep it.
    if (move == MoveKind::Right && !noEntry && QueuedMoves > 0) {
      // The index moves back up to a slot that still holds "gostraightahead", so the next pass
      // walks straight and the turn stays pending in slot 1.
      ++QueuedMoves;
      UpdatePossibleMoves();
      continue;
    }
    step.kind = CommandStep::Kind::Refused;
    step.message = noEntry ? "No entry!" : "Not possible!";
    // Only single commands get a sound; queued refusals are silent.
    if (QueuedMoves == 0) step.sound = noEntry ? "e1102.wav" : "e1101.wav";
    // A keep-straight-on command stops silently where the way ahead ends.
    step.showMessage = QueuedMoves == 0 || move != MoveKind::Straight;
    QueuedMoves = 0;
    return step;
  }
}

CommandStep TownMan::ContinueCommand() {
  // With nothing queued, it returns a default-constructed step.
  if (QueuedMoves < 1) return {};
  UpdatePossibleMoves();
  // A junction without the pending turn does not count as a turning, unless it has a
  // no-entry road: one more straight move is made first.
  if (NoEntryDirection(CurrentJunction) == 0) {
    const std::string& pending = CommandQueue[1];
    if ((pending == "turnleft" && !PossibleLeft) || (pending == "turnright" && !PossibleRight))
      ++QueuedMoves;
  }
  return DoCommand();
}

}  // namespace town
