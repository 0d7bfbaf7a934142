#include "shell/timer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/testing/test_services.h"

namespace {
class TimerTest : public ::testing::Test {
 protected:
  TestServices services;
  VirtualClock& clock = services.clock;
  std::vector<std::string> log;
  // Records "name@ms" for each tick.
  std::function<void()> record(const std::string& name) {
    return [this, name] { log.push_back(name + "@" + std::to_string(clock.elapsed())); };
  }
};
}  // namespace

TEST_F(TimerTest, TicksEveryIntervalUntilSwitchedOff) {
  Timer t(100, record("t"));
  t.setEnabled(true);
  clock.advance(350);
  EXPECT_EQ(log, (std::vector<std::string>{"t@100", "t@200", "t@300"}));
  t.setEnabled(false);
  clock.advance(1000);
  EXPECT_EQ(log.size(), 3u);
}

TEST_F(TimerTest, ADisabledTimerOrAZeroIntervalNeverTicks) {
  Timer off(100, record("off"));
  Timer zero(0, record("zero"));
  zero.setEnabled(true);
  clock.advance(1000);
  EXPECT_TRUE(log.empty());
}

TEST_F(TimerTest, AOneShotSwitchesItselfOffInItsTick) {
  Timer t(20);
  int ticks = 0;
  t.onTick([&] {
    t.setEnabled(false);
    ++ticks;
  });
  t.setEnabled(true);
  clock.advance(500);
  EXPECT_EQ(ticks, 1);
  EXPECT_FALSE(t.enabled());
}

TEST_F(TimerTest, ChangingTheIntervalOfAnEnabledTimerRestartsItsCount) {
  Timer t(1000, record("t"));
  t.setEnabled(true);
  clock.advance(700);
  t.setInterval(500);  // counts 500 from 700, not from 0
  clock.advance(1300);
  EXPECT_EQ(log, (std::vector<std::string>{"t@1200", "t@1700"}));
}

TEST_F(TimerTest, EnablingAnEnabledTimerKeepsItsCount) {
  Timer t(100, record("t"));
  t.setEnabled(true);
  clock.advance(60);
  t.setEnabled(true);
  clock.advance(40);
  EXPECT_EQ(log, (std::vector<std::string>{"t@100"}));
}

TEST_F(TimerTest, ATickThatChangesItsOwnIntervalSetsTheNextPause) {
  // The menu's tune: first after 20 ms, then every 46100 ms.
  Timer t(20);
  t.onTick([&] {
    t.setInterval(46100);
    log.push_back(std::to_string(clock.elapsed()));
  });
  t.setEnabled(true);
  clock.advance(20 + 46100 * 2);
  EXPECT_EQ(log, (std::vector<std::string>{"20", "46120", "92220"}));
}

TEST_F(TimerTest, DueTicksFireInTimeOrderAndTiesInTheOrderTheirCountsBegan) {
  Timer a(30, record("a")), b(20, record("b")), c(60, record("c"));
  a.setEnabled(true);
  b.setEnabled(true);
  c.setEnabled(true);
  clock.advance(60);
  EXPECT_EQ(log, (std::vector<std::string>{"b@20", "a@30", "b@40", "c@60", "a@60", "b@60"}));
}

TEST_F(TimerTest, ATickCanArmAnotherTimerThatFiresWithinTheSameAdvance) {
  Timer second(1000, record("second"));
  Timer first(20);
  first.onTick([&] {
    first.setEnabled(false);
    log.push_back("first@" + std::to_string(clock.elapsed()));
    second.setEnabled(true);
  });
  first.setEnabled(true);
  clock.advance(1020);
  EXPECT_EQ(log, (std::vector<std::string>{"first@20", "second@1020"}));
}

TEST_F(TimerTest, ADestroyedTimerLeavesTheClock) {
  {
    Timer t(10, record("t"));
    t.setEnabled(true);
  }
  clock.advance(100);  // must not touch the dead timer
  EXPECT_TRUE(log.empty());
}

TEST_F(TimerTest, TheWallClockFollowsVirtualTimeAcrossMidnight) {
  clock.setWallTime(23, 59, 58);
  clock.advance(3500);
  const WallTime t = Now();
  EXPECT_EQ(t.hours, 0);
  EXPECT_EQ(t.minutes, 0);
  EXPECT_EQ(t.seconds, 1);
}

TEST_F(TimerTest, ScriptedDrawsComeInOrderAndRndIntTakesTheWholePart) {
  services.random.script({0.0, 0.999, 0.5});
  EXPECT_EQ(RndInt(18), 1);
  EXPECT_EQ(RndInt(18), 18);
  EXPECT_EQ(RndInt(18), 10);
  Randomize();
  EXPECT_EQ(services.random.reseeds, 1);
}
