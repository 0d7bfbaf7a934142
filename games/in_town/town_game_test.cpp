/*
 * Tests TownGame and GameClock with scripted draws. Script feeds chosen values to Begin. PlaceDraw
 * gives the value meant for a place. The fixture's harder helper plays a whole harder game with
 * three minimum moves and returns its verdict.
 */
#include "games/in_town/town_game.h"

#include <gtest/gtest.h>

#include <deque>

using namespace town;

namespace {

// Draws that a test scripts; 0.0 once they run out.
struct Script {
  std::deque<double> draws;
  std::function<double()> fn() {
    // The function reads and consumes this Script's queue through the captured pointer, so the
    // Script must outlive every call.
    return [this] {
      if (draws.empty()) return 0.0;
      const double d = draws.front();
      draws.pop_front();
      return d;
    };
  }
};

// The middle of the place's eighteenth share of 0..1; place 1 gives 0.5/18.
double PlaceDraw(int place) { return (place - 0.5) / 18; }

class TownGameTest : public ::testing::Test {
 protected:
  // Each test starts a fresh visit: no place is used and there is no best time.
  TownGameTest() { game.NewVisit(); }
  // Plays a harder game to `place` in `seconds`.
  const Verdict& harder(int place, int seconds) {
    Script s{{PlaceDraw(place)}};
    game.Begin(Mode::Harder, 3, s.fn());
    return game.Finish(seconds);
  }
  TownGame game;
};

}  // namespace

TEST_F(TownGameTest, AWalkStartsAtTheTouristOfficeFacingNorthWithoutADestination) {
  Script s;
  const Start start = game.Begin(Mode::Walk, 5, s.fn());
  EXPECT_EQ(start.junction, 13);
  EXPECT_EQ(start.facing, North);
  EXPECT_EQ(game.destination(), 0);
}

TEST_F(TownGameTest, AGameStartsMinMovesAwayFromItsDestination) {
  Script s{{PlaceDraw(1)}};
  const Start start = game.Begin(Mode::Easy, 2, s.fn());
  EXPECT_EQ(start.destination, 1);
  EXPECT_EQ(start.junction, StartJunction(1, 2));
  EXPECT_EQ(start.facing, StartFacing(1));
  EXPECT_TRUE(game.used(1));
}

TEST_F(TownGameTest, MinMovesOutsideTheRangeIsReadAsTheNearestEnd) {
  // -3, 0 and 1 should clamp to 2; 6 and 99 should clamp to 5.
  for (int moves : {-3, 0, 1, 6, 99}) {
    game.NewVisit();
    Script s{{PlaceDraw(4)}};
    const Start start = game.Begin(Mode::Easy, moves, s.fn());
    // A non-zero junction shows that Begin still found a start after clamping.
    EXPECT_NE(start.junction, 0) << moves;
    EXPECT_EQ(game.minMoves(), moves < 2 ? 2 : 5);
  }
}

TEST_F(TownGameTest, TheEasyVerdictCountsTheMoves) {
  struct Case {
    int moves;
    const char* line;
    const char* sound;
  };
  // Exactly the minimum of 3 moves is quickest; 4 or 7 moves are not.
  for (const Case& c : {Case{3, QuickestWay, "e1106.wav"}, Case{4, NotQuickestWay, "e1107.wav"},
                        Case{7, NotQuickestWay, "e1107.wav"}}) {
    Script s{{PlaceDraw(1)}};
    game.Begin(Mode::Easy, 3, s.fn());
    for (int i = 0; i < c.moves; ++i) game.CountMove();
    // The elapsed time is ignored in the easy game, which is why bestTime stays empty below.
    const Verdict& v = game.Finish(999);
    EXPECT_EQ(v.verdictLine, c.line);
    EXPECT_EQ(v.sound, c.sound);
    EXPECT_FALSE(v.askForName) << "an easy game never asks for a name";
    EXPECT_EQ(v.manLine, "");
  }
  EXPECT_FALSE(game.bestTime());
}

TEST_F(TownGameTest, TheFirstHarderGameIsTheFastestAndCountsOnceItsHolderIsNamed) {
  const Verdict& first = harder(1, 95);
  EXPECT_EQ(first.manLine, FastestTime);
  EXPECT_EQ(first.verdictLine, AskName);
  EXPECT_EQ(first.sound, "e1108.wav");
  EXPECT_TRUE(first.askForName);
  // Finish only offers the record; it is stored once StoreName runs.
  EXPECT_FALSE(game.bestTime()) << "not yet: the name is still to come";
  game.StoreName("Anna");
  EXPECT_EQ(game.bestTime(), 95);
  EXPECT_EQ(game.bestName(), "Anna");

  const Verdict& slower = harder(2, 120);
  // Once a record exists, a slower game puts the holder's name in the man's bubble.
  EXPECT_EQ(slower.manLine, "Anna has the fastest time.");
  EXPECT_EQ(slower.verdictLine, BestTimeLine(95));
  EXPECT_EQ(slower.sound, "e1109.wav");
  EXPECT_FALSE(slower.askForName);
  game.StoreName("Bob");  // no name is asked for: nothing changes
  EXPECT_EQ(game.bestName(), "Anna");
}

TEST_F(TownGameTest, AFastestTimeLeftWithoutANameKeepsThePreviousRecord) {
  harder(1, 200);
  game.StoreName("Anna");
  // Finish asks for a name here, but StoreName is never called, so 50 never becomes the best.
  harder(2, 50);  // then "Stop" while the name box waits
  const Verdict& next = harder(3, 250);
  EXPECT_EQ(next.manLine, "Anna has the fastest time.");
  EXPECT_EQ(next.verdictLine, BestTimeLine(200));
}

TEST_F(TownGameTest, AGameLongerThanAnHourIsNoFasterThanAShortOne) {
  harder(1, 600);
  game.StoreName("Anna");
  // 3660 seconds is longer than 600, so no name is asked for.
  EXPECT_FALSE(harder(2, 61 * 60).askForName);
  EXPECT_EQ(game.bestTime(), 600);
}

TEST_F(TownGameTest, ANewVisitForgetsTheBestTimeAndTheUsedPlaces) {
  harder(1, 60);
  game.StoreName("Anna");
  game.NewVisit();
  EXPECT_FALSE(game.bestTime());
  EXPECT_EQ(game.bestName(), "");
  EXPECT_FALSE(game.used(1));
}

TEST(TownGameClock, CountsTheWholeTimeThatPassed) {
  struct Case {
    int start, now, elapsed;
  };
  const int h = 3600;
  for (const Case& c : {Case{10 * h + 59 * 60 + 50, 11 * h + 5, 15},  // 10:59:50 to 11:00:05
                        Case{10 * h, 11 * h + 62, 3662},              // past the hour
                        Case{23 * h + 59 * 60, 60, 120},              // over midnight
                        Case{5, 5, 0}}) {
    GameClock clock;
    clock.StartAt(c.start);
    EXPECT_EQ(clock.ElapsedAt(c.now), c.elapsed) << c.start << " to " << c.now;
  }
}
