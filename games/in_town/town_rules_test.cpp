/*
 * Checks the rules of town_rules.h with gtest: that the street table is symmetric with its gaps
 * and six no-entry roads, that every route start is exactly its stated number of moves from its
 * destination, the timing and length of walks, the destination draw, the clock and texts, and the
 * typed-command language. ShortestMoves, WalkNorthSouth, WalkEastWest and Play drive the public
 * functions the way the game's timers and buttons would. The walks model the timers by adding
 * their intervals rather than waiting, and Play lets each walk arrive at once at the junction its
 * street leads to.
 */
#include "games/in_town/town_rules.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <set>
#include <utility>
#include <vector>

using namespace town;

namespace {

// The least number of moves by left, right and straight on (never turning round) from a
// junction and facing to a destination, by breadth-first search over the street table.
int ShortestMoves(int junction, int facing, int destination) {
  // Indexed by junction 0..18 and facing 0..4, with index 0 unused in both; -1 marks a state not
  // yet reached.
  int dist[JunctionCount + 1][5];
  for (auto& row : dist)
    for (int& d : row) d = -1;
  dist[junction][facing] = 0;
  // A state is a junction together with a facing, because the facing decides which three
  // directions are open. The first-in, first-out queue takes states in order of distance, so the
  // first time the destination turns up its distance is the least.
  std::deque<std::pair<int, int>> todo{{junction, facing}};
  while (!todo.empty()) {
    auto [j, f] = todo.front();
    todo.pop_front();
    // Left, right and straight on only; the opposite direction is never tried, matching a man who
    // never turns round.
    for (int dir : {LeftOf(f), RightOf(f), f}) {
      // Neighbour gives 0 both at the edge of the plan and on a no-entry road; the first plan test
      // checks that no open street is marked no-entry.
      const int next = Neighbour(j, dir);
      if (next == 0) continue;
      // Checked before the visited test, so the destination counts whatever facing he would arrive
      // in.
      if (next == destination) return dist[j][f] + 1;
      // Each junction is visited once per direction of arrival, because that direction becomes the
      // new facing and changes the next moves.
      if (dist[next][dir] >= 0) continue;
      dist[next][dir] = dist[j][f] + 1;
      todo.emplace_back(next, dir);
    }
  }
  // Reached only when the destination cannot be reached from this start and facing.
  return -1;
}

}  // namespace

TEST(TownPlan, StreetsRunBothWaysBetweenNeighboursOnly) {
  int streets = 0;
  for (int j = 1; j <= JunctionCount; ++j)
    for (int d = North; d <= West; ++d) {
      const int n = Neighbour(j, d);
      if (n == 0) continue;
      ++streets;
      // Every street must lead back again: if 7 leads north to 2, then 2 must lead south to 7.
      EXPECT_EQ(Neighbour(n, Opposite(d)), j) << j << " " << d;
      const int dr = RowOf(n) - RowOf(j), dc = ColumnOf(n) - ColumnOf(j);
      // Neighbours differ by exactly one row or one column, never diagonally and never by a jump.
      EXPECT_EQ(std::abs(dr) + std::abs(dc), 1) << j << " to " << n;
      EXPECT_FALSE(NoEntry(j, d)) << "a no-entry road leads nowhere: " << j;
    }
  // Each street is counted once from each end, so the count is halved to give 25 streets.
  EXPECT_EQ(streets / 2, 25);
  // The gaps in the plan.
  EXPECT_EQ(Neighbour(8, East), 0);
  EXPECT_EQ(Neighbour(7, South), 0);
  EXPECT_EQ(Neighbour(14, South), 0);
  EXPECT_EQ(Neighbour(15, South), 0);
}

TEST(TownPlan, SixNoEntryRoadsLeaveTheirJunctions) {
  const std::set<std::pair<int, int>> expected = {
      {1, North}, {3, North}, {5, North}, {6, West}, {10, East}, {14, South}};
  std::set<std::pair<int, int>> found;
  for (int j = 1; j <= JunctionCount; ++j)
    for (int d = North; d <= West; ++d)
      if (NoEntry(j, d)) found.insert({j, d});
  // Comparing whole sets finds both a missing no-entry road and an extra one.
  EXPECT_EQ(found, expected);
}

TEST(TownPlan, JunctionThirteenIsOpenEveryWayAndCornersTwoWays) {
  for (int d = North; d <= West; ++d) EXPECT_NE(Neighbour(13, d), 0);
  // Corners 1, 5, 16 and 18 must each have exactly two open directions.
  for (int corner : {1, 5, 16, 18}) {
    int open = 0;
    for (int d = North; d <= West; ++d) open += Neighbour(corner, d) != 0;
    EXPECT_EQ(open, 2) << corner;
  }
}

TEST(TownRoutes, EveryStartIsExactlyMinMovesFromItsDestination) {
  for (int dest = 1; dest <= JunctionCount; ++dest)
    for (int minMoves = 2; minMoves <= 5; ++minMoves) {
      const int start = StartJunction(dest, minMoves);
      // With five moves the hotel (8) and the tourist office (13) have no start, so StartJunction
      // must give 0 for them.
      if (minMoves == 5 && (dest == 8 || dest == 13)) {
        EXPECT_EQ(start, 0) << dest;
        continue;
      }
      ASSERT_NE(start, 0) << dest << " " << minMoves;
      // The start must not be reachable in fewer moves by any route, nor need more. It is checked
      // with the single facing StartFacing gives for every length.
      EXPECT_EQ(ShortestMoves(start, StartFacing(dest), dest), minMoves)
          << "destination " << dest << " from " << start << " with " << minMoves;
    }
}

TEST(TownRoutes, TheCampsiteIsTwoMovesFromCarparkFacingNorth) {
  TownMan man;
  // The campsite is place 1; its two-move start is junction 7, where all three moves are open.
  man.Place(StartJunction(1, 2), StartFacing(1));
  EXPECT_EQ(man.CurrentJunction, 7);
  EXPECT_TRUE(man.PossibleLeft && man.PossibleRight && man.PossibleStraight);
  man.StartMove(MoveKind::Straight);
  // Neighbour is read after StartMove, because the move changes Facing; here straight on keeps
  // north, so the man reaches 2.
  man.Arrive(Neighbour(7, man.Facing));
  EXPECT_EQ(man.CurrentJunction, 2);
  man.StartMove(MoveKind::Left);
  EXPECT_EQ(Neighbour(2, man.Facing), 1);
}

TEST(TownMoves, LeftRightAndRoundFollowTheCompass) {
  EXPECT_EQ(LeftOf(North), West);
  EXPECT_EQ(RightOf(West), North);
  EXPECT_EQ(LeftOf(East), North);
  EXPECT_EQ(RightOf(South), West);
  for (int f = North; f <= West; ++f) {
    EXPECT_EQ(Opposite(Opposite(f)), f);
    // Two right turns must give the opposite facing, e.g. North → East → South.
    EXPECT_EQ(RightOf(RightOf(f)), Opposite(f));
  }
}

// --- Walks ------------------------------------------------------------------------------

namespace {
// steps counts the timer ticks that moved the marker; arrivedAfterMs is when the arrival tick
// fired; distance is how far the marker moved from its start.
struct WalkResult {
  int steps = 0;
  long long arrivedAfterMs = 0;
  double distance = 0;
};

WalkResult WalkNorthSouth(Walk& w) {
  WalkResult r;
  const double top = w.top;
  // Tick 1 fires 350 ms after the start. The limit of 99 ticks stops the loop if the walk never
  // reports its arrival.
  for (int tick = 1; tick < 100; ++tick) {
    const double before = w.top;
    const bool arrived = w.NorthSouthTick();
    if (w.top != before) {
      ++r.steps;
      // Every tick that moves the marker must move it by exactly NorthSouthStepTwips.
      EXPECT_DOUBLE_EQ(std::abs(w.top - before), 119);
    }
    if (arrived) {
      r.arrivedAfterMs = tick * 350LL;
      break;
    }
  }
  r.distance = std::abs(w.top - top);
  return r;
}

// The first step moves the marker at once. After each step the walking picture stays for 230 ms,
// then the arrival is checked; if he has not arrived, the standing picture stays for 120 ms before
// the next step.
WalkResult WalkEastWest(Walk& w) {
  WalkResult r;
  const double left = w.left;
  long long t = 0;  // the first step runs at once
  for (;;) {
    const double before = w.left;
    w.EastWestStep();
    ++r.steps;
    EXPECT_DOUBLE_EQ(std::abs(w.left - before), 142.5);
    t += 230;  // the walking picture shows until the pause
    // The step limit ends the loop if EastWestArrived never becomes true.
    if (w.EastWestArrived() || r.steps > 100) break;
    t += 120;  // the standing picture shows until the next step
  }
  r.arrivedAfterMs = t;
  r.distance = std::abs(w.left - left);
  return r;
}
}  // namespace

// From junction 2 walking south: 14 moving ticks of 119 twips give 1666 twips. The arrival comes
// on tick 15, which does not move the marker, so 15 × 350 = 5250 ms.
TEST(TownWalks, NorthSouthWalkIsFourteenStepsArrivingAfter5250Ms) {
  Walk w;
  w.Begin(ManLeft(2), ManTop(2), South);
  const WalkResult r = WalkNorthSouth(w);
  EXPECT_EQ(r.steps, 14);
  EXPECT_DOUBLE_EQ(r.distance, 1666);
  EXPECT_EQ(r.arrivedAfterMs, 5250);
  EXPECT_EQ(JunctionAt(w.left, w.top), 7);
}

// From 13 walking west: 16 steps of 142.5 twips give 2280 twips. The time is 16 × 230 + 15 × 120 =
// 3680 + 1800 = 5480 ms.
TEST(TownWalks, EastWestWalkIsSixteenStepsArrivingAfter5480Ms) {
  Walk w;
  w.Begin(ManLeft(13), ManTop(13), West);
  const WalkResult r = WalkEastWest(w);
  EXPECT_EQ(r.steps, 16);
  EXPECT_DOUBLE_EQ(r.distance, 2280);
  EXPECT_EQ(r.arrivedAfterMs, 5480);
  // The marker must land exactly on junction 12's position, not merely near it.
  EXPECT_DOUBLE_EQ(w.left, ManLeft(12));
  EXPECT_EQ(JunctionAt(w.left, w.top), 12);
}

TEST(TownWalks, ManyNorthSouthWalksInARowKeepFindingTheRightJunction) {
  Walk w;
  double left = ManLeft(4), top = ManTop(4);
  int expected = 4;
  // Walks go 4 → 9 → 14 → 9 → 4, over and over.
  for (int i = 0; i < 300; ++i) {
    const int facing = (i / 2) % 2 == 0 ? South : North;  // 4, 9, 14 and back, over and over
    w.Begin(left, top, facing);
    WalkNorthSouth(w);
    expected = Neighbour(expected, facing);
    ASSERT_EQ(JunctionAt(w.left, w.top), expected) << "walk " << i;
    // Each walk starts where the last one ended, not at ManLeft and ManTop, so any error in the
    // marker would add up over 300 walks and JunctionAt would fail.
    left = w.left;
    top = w.top;
  }
}

TEST(TownWalks, ALongRandomWanderAlwaysArrivesWhereTheStreetLeads) {
  std::mt19937 gen(7);
  TownMan man;
  man.Place(13, North);
  Walk w;
  double left = ManLeft(13), top = ManTop(13);
  for (int i = 0; i < 2000; ++i) {
    std::vector<MoveKind> moves;
    for (MoveKind k : {MoveKind::Left, MoveKind::Right, MoveKind::Straight})
      if (man.MovePossible(k)) moves.push_back(k);
    if (moves.empty()) {  // a dead end facing outwards cannot happen after a walk
      FAIL() << "no move at " << man.CurrentJunction;
    }
    man.StartMove(moves[gen() % moves.size()]);
    // Read after StartMove, which has already turned the man, so Facing is the direction he walks
    // in.
    const int next = Neighbour(man.CurrentJunction, man.Facing);
    w.Begin(left, top, man.Facing);
    // The walk kind follows the facing: north and south use the 350 ms timer, east and west use
    // step-and-pause.
    if (man.Facing == North || man.Facing == South)
      WalkNorthSouth(w);
    else
      WalkEastWest(w);
    ASSERT_EQ(JunctionAt(w.left, w.top), next) << "move " << i;
    // The next pass asks MovePossible at the junction reached, so Arrive must be told where the
    // walk ended.
    man.Arrive(next);
    left = w.left;
    top = w.top;
  }
}

// --- Draws, clock and texts -------------------------------------------------------------

TEST(TownDraws, AllEighteenPlacesComeBeforeAnyRepeats) {
  // With two moves every place has a route, so each round of 18 draws must give all 18 places. The
  // used array is kept between rounds, so rounds 2 and 3 only pass if the draw starts again from
  // all once every place is used.
  std::mt19937 gen(11);
  std::uniform_real_distribution<double> uniform(0.0, 1.0);
  auto draw = [&] { return uniform(gen); };
  std::array<bool, JunctionCount + 1> used{};
  for (int round = 0; round < 3; ++round) {
    std::set<int> seen;
    for (int i = 0; i < 18; ++i) seen.insert(DrawDestination(used, 2, draw));
    EXPECT_EQ(seen.size(), 18u) << "round " << round;
  }
}

// Places 8 and 13 have no five-move route and count as used, so each round holds only 16 places
// and never those two.
TEST(TownDraws, WithFiveMovesSixteenPlacesComeAndNeverTheHotelOrTouristOffice) {
  std::mt19937 gen(5);
  std::uniform_real_distribution<double> uniform(0.0, 1.0);
  auto draw = [&] { return uniform(gen); };
  std::array<bool, JunctionCount + 1> used{};
  for (int round = 0; round < 3; ++round) {
    std::set<int> seen;
    for (int i = 0; i < 16; ++i) seen.insert(DrawDestination(used, 5, draw));
    EXPECT_EQ(seen.size(), 16u);
    EXPECT_FALSE(seen.count(8) || seen.count(13));
  }
}

TEST(TownDraws, ADrawOfAUsedPlaceIsDrawnAgain) {
  std::array<bool, JunctionCount + 1> used{};
  // A draw of 0.0 gives place 1, and 17.5/18 gives place 18. The second call draws 0.0 twice, gets
  // the used place 1 both times and draws again, then gets 18. An empty script afterwards proves
  // exactly four numbers were drawn.
  std::deque<double> script = {0.0, 0.0, 0.0, 17.5 / 18};
  auto draw = [&] {
    const double d = script.front();
    script.pop_front();
    return d;
  };
  EXPECT_EQ(DrawDestination(used, 3, draw), 1);
  EXPECT_EQ(DrawDestination(used, 3, draw), 18);
  EXPECT_TRUE(script.empty());
}

TEST(TownDraws, SwitchingToFiveMovesWhenOnlyTheHotelAndTouristOfficeAreLeftStillDraws) {
  // Once only places without a five-move route are unused, the draw starts again from all
  // (it used to find no free place and loop for ever).
  for (const std::vector<int>& left : {std::vector<int>{8}, {13}, {8, 13}}) {
    // Every place is marked used except the ones in `left`, which have no five-move route.
    std::array<bool, JunctionCount + 1> used{};
    used.fill(true);
    for (int n : left) used[static_cast<std::size_t>(n)] = false;
    int draws = 0;
    // The numbers cycle through 0, 1/18, ..., 17/18, so every place comes up within 18 draws.
    // Fewer than 100 draws means the draw did not keep trying only 8 and 13.
    auto draw = [&] { return (draws++ % 18) / 18.0; };
    const int n = DrawDestination(used, 5, draw);
    EXPECT_NE(StartJunction(n, 5), 0) << "drew " << n;
    EXPECT_LT(draws, 100);
  }
}

TEST(TownDraws, EveryDrawHasARouteOfTheCurrentLengthWhateverWasUsedBefore) {
  std::mt19937 gen(3);
  std::uniform_real_distribution<double> uniform(0.0, 1.0);
  auto draw = [&] { return uniform(gen); };
  std::array<bool, JunctionCount + 1> used{};
  for (int i = 0; i < 2000; ++i) {
    // The route length changes from draw to draw, between 2 and 5, while the used array is shared.
    // A place marked used for one length must not leave a later draw with a place that has no
    // route of the new length.
    const int moves = 2 + static_cast<int>(gen() % 4);
    const int n = DrawDestination(used, moves, draw);
    ASSERT_NE(StartJunction(n, moves), 0) << "draw " << i << " at " << moves << " moves gave " << n;
  }
}

TEST(TownClock, ClockTextCountsMinutesPastTheHour) {
  EXPECT_EQ(ClockText(0), "00:00");
  EXPECT_EQ(ClockText(15), "00:15");
  EXPECT_EQ(ClockText(3599), "59:59");
  // 3662 seconds gives 61 minutes and 2 seconds; the minutes do not wrap at the hour.
  EXPECT_EQ(ClockText(61 * 60 + 2), "61:02");
}

TEST(TownTexts, BestTimeLinePushesTheTimeOntoTheSecondLine) {
  const std::string gap(23, ' ');
  // Singular and plural follow the number: 1 minute but 0 minutes, and 1 second but 0 seconds.
  EXPECT_EQ(BestTimeLine(60), " Best time:" + gap + "1 minute, 0 seconds");
  EXPECT_EQ(BestTimeLine(1), " Best time:" + gap + "0 minutes, 1 second");
  EXPECT_EQ(BestTimeLine(125), " Best time:" + gap + "2 minutes, 5 seconds");
  EXPECT_EQ(HolderLine("Anna Smith"), "Anna Smith has the fastest time.");
}

TEST(TownTexts, QuestionsEndWithAFullStopOnlyForFourPlaces) {
  for (int d = 1; d <= JunctionCount; ++d) {
    const std::string q = QuestionText(d);
    // Only places 2, 3, 13 and 18 end with a plain full stop; every other place ends with ",
    // please?".
    const bool plain = d == 2 || d == 3 || d == 13 || d == 18;
    EXPECT_EQ(q, "Could you tell me the way to the " + std::string(PlaceAt(d).shortName) +
                     (plain ? "." : ", please?"));
  }
  // The sound names are a fixed prefix followed by the place number in two digits, e.g. "e12" with
  // 07.
  EXPECT_EQ(QuestionSound(7), "e1207.wav");
  EXPECT_EQ(ArrivalSound(18), "e1318.wav");
  EXPECT_EQ(WalkPlaceSound(13), "e1013.wav");
  EXPECT_EQ(ArrivalText(10), "Ah! There's the bridge. Thank you!");
}

TEST(TownPlaces, ArrivalFacingTakesTheExceptionForTheWayHeCame) {
  // The same place can give different facings depending on the way he walked in: place 3 gives
  // East when entered walking east, but South when entered walking west.
  EXPECT_EQ(ArrivalFacing(3, East), East);
  EXPECT_EQ(ArrivalFacing(3, West), South);
  EXPECT_EQ(ArrivalFacing(14, South), South);
  EXPECT_EQ(ArrivalFacing(14, East), East);
  EXPECT_EQ(ArrivalFacing(15, South), South);
  EXPECT_EQ(ArrivalFacing(15, North), East);
}

// --- The command language ---------------------------------------------------------------

namespace {
// One row of the command table: the level and start, the typed text, a destination that ends the
// walking early, and the expected end junction, facing, move count, message, sound and whether the
// message is shown.
struct CommandCase {
  int level;
  int junction, facing;
  const char* typed;
  int destination;  // 0: none on the way
  // What follows:
  int endJunction, endFacing, moves;
  const char* message;  // "" when none
  const char* sound;
  bool shown;
};

struct CommandResult {
  int junction, facing, moves;
  std::string message, sound;
  bool shown;
};

// Plays a command through, each walk arriving at once where its street leads.
CommandResult Play(const CommandCase& c) {
  TownMan man;
  man.AccuracyLevel = c.level;
  man.Place(c.junction, c.facing);
  CommandResult r{0, 0, 0, "", "", false};
  // Only the first step comes from ParseCommand. After each walk, ContinueCommand gives the next
  // step, as it does when a walk of a queued command ends.
  CommandStep step = man.ParseCommand(c.typed);
  while (step.kind == CommandStep::Kind::Walk) {
    ++r.moves;
    // A Walk step must only ever ask for a move the man can make from where he stands.
    EXPECT_TRUE(man.MovePossible(step.move));
    man.StartMove(step.move);
    const int next = Neighbour(man.CurrentJunction, man.Facing);
    man.Arrive(next);
    // Reaching the destination ends the command, as in the game. The limit of 20 moves stops a
    // command that would keep walking.
    if (next == c.destination || r.moves > 20) break;
    step = man.ContinueCommand();
  }
  // Only refused and not-understood steps carry a message and a sound; an Idle step leaves the
  // result empty.
  if (step.kind == CommandStep::Kind::Refused || step.kind == CommandStep::Kind::NotUnderstood) {
    r.message = step.message;
    r.sound = step.sound;
    r.shown = step.showMessage;
  }
  r.junction = man.CurrentJunction;
  r.facing = man.Facing;
  return r;
}

// Short names that keep the rows of the case table within one line.
const char* NU = NotUnderstood;
const char* E0 = "eg001.wav";

// clang-format off
const CommandCase Cases[] = {
  // level, from, facing, typed, destination -> junction, facing, moves, message, sound, shown
  // Single turns and straight on.
  {2, 13, North, "Turn left",               0, 12, West,  1, "", "", false},
  {2, 13, North, "left",                    0, 13, North, 0, NU, E0, true},
  {1, 13, North, "left",                    0, 12, West,  1, "", "", false},
  {1, 13, North, "turn right",              0, 14, East,  1, "", "", false},
  {2, 13, North, "Go straight on",          0,  8, North, 1, "", "", false},
  {2, 13, North, "Go straight ahead",       0,  8, North, 1, "", "", false},
  {2, 13, North, "straight on",             0, 13, North, 0, NU, E0, true},
  {1, 13, North, "straight on",             0,  8, North, 1, "", "", false},
  {1, 13, North, "go straight then right",  0,  8, North, 1, "", "", false},
  {2, 13, North, "Go straight on and turn right", 0, 14, East, 1, "", "", false},
  // Numbered turns.
  {2, 16, East,  "Take the second on the left", 0, 13, North, 3, "", "", false},
  {2, 16, East,  "second left",             0, 16, East,  0, NU, E0, true},
  {1, 16, East,  "second left",             0, 13, North, 3, "", "", false},
  {2, 16, East,  "Take the first on the left", 0, 12, North, 2, "", "", false},
  {2, 16, East,  "Take the second on the left", 17, 17, East, 1, "", "", false},
  {1,  1, East,  "third right",             0,  9, South, 4, "", "", false},
  // A right turn that is not there waits for a junction that offers it.
  {2, 13, North, "Take the first on the right", 0, 4, East, 3, "", "", false},
  // A left turn likewise; the way ahead then ends and the command stops without a word.
  {2, 18, West,  "Take the first on the left", 0, 16, West, 2, "Not possible!", "", false},
  // Junctions with a no-entry road count as turnings: a refused turn shows its message
  // without the sound.
  {2, 15, North, "Take the first on the right", 0, 10, North, 1, "No entry!", "", true},
  {2, 11, North, "Take the first on the left",  0,  6, North, 1, "No entry!", "", true},
  {2, 11, North, "Take the second on the left", 0,  1, North, 2, "Not possible!", "", true},
  // Keep straight on: up to the last junction in line, then a silent stop.
  {2, 16, North, "Keep straight on",        0,  1, North, 3, "No entry!", "", false},
  {2,  1, East,  "Keep going straight",     0,  5, East,  4, "Not possible!", "", false},
  {2, 16, North, "Keep straight ahead",     0,  1, North, 3, "No entry!", "", false},
  {2, 16, North, "keep straight",           0, 16, North, 0, NU, E0, true},
  {1, 16, North, "keep straight",           0,  1, North, 3, "No entry!", "", false},
  {2, 16, North, "Keep straight on",        6,  6, North, 2, "", "", false},
  // Turning round.
  {2, 13, North, "Turn around",             0, 13, North, 0, NU, E0, true},
  {2, 13, North, "Turn round",              0, 18, South, 1, "", "", false},
  {2, 13, North, "Go back",                 0, 18, South, 1, "", "", false},
  {1, 13, North, "turn back",               0, 18, South, 1, "", "", false},
  {2,  1, East,  "Turn round",              0,  1, West,  0, "Not possible!", "e1101.wav", true},
  {2, 10, West,  "Go back",                 0, 10, East,  0, "No entry!", "e1102.wav", true},
  // Single moves refused, with their sounds.
  {2, 16, North, "Turn left",               0, 16, North, 0, "Not possible!", "e1101.wav", true},
  {2,  1, North, "Go straight on",          0,  1, North, 0, "No entry!", "e1102.wav", true},
  {2, 14, East,  "Turn right",              0, 14, East,  0, "No entry!", "e1102.wav", true},
  {1,  5, East,  "straight",                0,  5, East,  0, "Not possible!", "e1101.wav", true},
  // Capitals and spaces do not matter.
  {2, 13, North, "TURN   LEFT",             0, 12, West,  1, "", "", false},
  {2, 13, North, "tUrN lEfT",               0, 12, West,  1, "", "", false},
};
// clang-format on
}  // namespace

TEST(TownCommands, EveryCaseOfTheCommandLanguage) {
  for (const CommandCase& c : Cases) {
    SCOPED_TRACE(std::string("level ") + std::to_string(c.level) + " \"" + c.typed + "\" from " +
                 std::to_string(c.junction));
    // A case that walks through a junction with a no-entry road, or past a turn that is not there,
    // shows how the counting of turnings works.
    const CommandResult r = Play(c);
    EXPECT_EQ(r.junction, c.endJunction);
    EXPECT_EQ(r.facing, c.endFacing);
    EXPECT_EQ(r.moves, c.moves);
    EXPECT_EQ(r.message, c.message);
    EXPECT_EQ(r.sound, c.sound);
    EXPECT_EQ(r.shown, c.shown);
  }
}

TEST(TownCommands, AnythingTypedGetsAnAnswerAndNeverAMove) {
  // Fifty letters, which no command can match.
  const std::string nonsense(50, 'q');
  const char* inputs[] = {"", " ", "   ", "\t", "12345", "!!!???", "привет", "Ärger",
                          "左に曲がって", "Links abbiegen", "gauche", "tourner à droite",
                          "qwertyuiopasdfghjklzxcvbnmqwertyuiopasdfghjklzxcvb",
                          "\xff\xfe\x80", "turn", "go", "take the first", "north", "LEFT"};
  for (int level : {1, 2}) {
    for (const std::string typed : inputs) {
      SCOPED_TRACE(typed);
      TownMan man;
      man.AccuracyLevel = level;
      man.Place(13, North);
      const CommandStep step = man.ParseCommand(typed);
      // At level 1 a bare direction is understood and capitals do not matter, so "LEFT" walks; it
      // is the only input in the list that does.
      if (level == 1 && typed == "LEFT") {
        EXPECT_EQ(step.kind, CommandStep::Kind::Walk);
        continue;
      }
      EXPECT_EQ(step.kind, CommandStep::Kind::NotUnderstood);
      EXPECT_EQ(step.message, "I don't understand!\nTry again.");
      EXPECT_EQ(step.sound, "eg001.wav");
      // A command that is not understood must leave the man where he was and facing the same way.
      EXPECT_EQ(man.CurrentJunction, 13);
      EXPECT_EQ(man.Facing, North);
    }
    TownMan man;
    man.AccuracyLevel = level;
    man.Place(13, North);
    EXPECT_EQ(man.ParseCommand(nonsense).kind, CommandStep::Kind::NotUnderstood);
  }
}

// --- The man in words ---------------------------------------------------------------------

// A learner who cannot see the plan hears where the man stands, the way he faces and where
// each move button would take him, the no-entry roads told apart from the plan's edge.
TEST(TownManDescription, TellsThePlaceTheFacingAndWhereEachMoveLeads) {
  struct Case {
    int junction, facing;
    const char* said;
  };
  // Junctions 0 and 19 are off the plan and facing 0 is no facing, so all three give an empty
  // text. A no-entry road reads "no entry", as north of 1; the edge of the plan reads "no street",
  // as south of 18.
  const Case cases[] = {
      {13, North,
       "The man is at the tourist office, facing north. Turn left: the townhall. Go straight "
       "on: the hotel. Turn right: the stadium."},
      {13, South,
       "The man is at the tourist office, facing south. Turn left: the stadium. Go straight "
       "on: the police station. Turn right: the townhall."},
      {1, East,
       "The man is at the campsite, facing east. Turn left: no entry. Go straight on: the "
       "railway station. Turn right: the bank."},
      {18, West,
       "The man is at the police station, facing west. Turn left: no street. Go straight on: "
       "the park. Turn right: the tourist office."},
      {0, North, ""},
      {19, North, ""},
      {13, 0, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ManDescription(c.junction, c.facing), c.said) << c.junction << " " << c.facing;
}
