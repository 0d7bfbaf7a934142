/*
 * Tests Timer on the VirtualClock that TestServices installs. Each test arms timers and moves
 * virtual time: advance fires the due ticks in order, while stall moves time without firing, so
 * the ticks come late. Each test then compares a log of "name@ms" entries or a count of ticks. The
 * later tests check the catching up of late ticks, its limit, and that chains of timers and Steps
 * keep their total length.
 */
#include "shell/timer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/steps.h"
#include "shell/testing/test_services.h"

namespace {
class TimerTest : public ::testing::Test {
 protected:
  TestServices services;
  // This is bound to a member of services, so it must stay declared after services.
  VirtualClock& clock = services.clock;
  std::vector<std::string> log;
  // Records "name@ms" for each tick.
  std::function<void()> record(const std::string& name) {
    // The clock is read when the tick runs, so each entry shows the virtual time of delivery.
    return [this, name] { log.push_back(name + "@" + std::to_string(clock.elapsed())); };
  }
};
}  // namespace

TEST_F(TimerTest, TicksEveryIntervalUntilSwitchedOff) {
  Timer t(100, record("t"));
  t.setEnabled(true);
  clock.advance(350);
  // At 350 ms the ticks due at 100, 200 and 300 have fired, and the one at 400 has not.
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
  // setEnabled returns at once when nothing changes, so the count is not restarted and the tick
  // still comes at 100.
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
  // The ticks come at 20, then 20 + 46100 = 46120, then 92220. The advance ends exactly at 92220,
  // and a tick due at the end still fires.
  EXPECT_EQ(log, (std::vector<std::string>{"20", "46120", "92220"}));
}

TEST_F(TimerTest, DueTicksFireInTimeOrderAndTiesInTheOrderTheirCountsBegan) {
  Timer a(30, record("a")), b(20, record("b")), c(60, record("c"));
  a.setEnabled(true);
  b.setEnabled(true);
  c.setEnabled(true);
  clock.advance(60);
  // The order of arming is a:30, b:20, c:60. Then b is rearmed for 40 and a for 60, and b again
  // for 60. At 60, c comes first because it was armed earliest, then a, then b.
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
  // `second` is started inside first's tick, so its count runs from 20 and it comes due at 1020,
  // within the same advance.
  EXPECT_EQ(log, (std::vector<std::string>{"first@20", "second@1020"}));
}

TEST_F(TimerTest, ADestroyedTimerLeavesTheClock) {
  {
    // Because the timer is enabled, its destructor disarms it.
    Timer t(10, record("t"));
    t.setEnabled(true);
  }
  clock.advance(100);  // must not touch the dead timer
  EXPECT_TRUE(log.empty());
}

TEST_F(TimerTest, TheWallClockFollowsVirtualTimeAcrossMidnight) {
  clock.setWallTime(23, 59, 58);
  // 23:59:58 plus 3.5 s is 00:00:01.5. The day wraps at 24 hours, and the half second is dropped.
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

// --- Late ticks: a busy machine stalls the clock, and the missed intervals follow at once ---

TEST_F(TimerTest, ALateTickDeliversTheMissedIntervalsAndKeepsTheBeat) {
  Timer t(100, record("t"));
  t.setEnabled(true);
  clock.advance(100);
  clock.stall(250);  // the ticks due at 200 and 300 come at 350
  clock.advance(0);
  clock.advance(50);  // the next one still comes at 400, not 450
  // At 350 the tick due at 200 fires with count = (350 - 200) / 100 + 1 = 2, so it runs twice. The
  // next tick is due at 400.
  EXPECT_EQ(log, (std::vector<std::string>{"t@100", "t@350", "t@350", "t@400"}));
}

TEST_F(TimerTest, ATimerSwitchedOffBeforeItsLateTicksGetsNone) {
  Timer t(100, record("t"));
  Steps steps;
  steps.after(100, [&] { log.push_back("step"); });
  t.setEnabled(true);
  clock.stall(550);
  // Disabling disarms the timer before any advance, so the overdue ticks never fire.
  t.setEnabled(false);
  steps.cancel();
  clock.advance(1000);
  EXPECT_TRUE(log.empty());
}

TEST_F(TimerTest, AHandlerThatEndsOrChangesItsCountEndsTheCatchingUp) {
  struct Case {
    const char* what;
    std::function<void(Timer&, int tick)> handler;
    int ticksAtOnce;
  };
  std::unique_ptr<Timer> doomed;
  const Case cases[] = {
      {"switched off at the second tick", [](Timer& t, int n) { if (n == 2) t.setEnabled(false); }, 2},
      {"a new interval at the first tick", [](Timer& t, int n) { if (n == 1) t.setInterval(5000); }, 1},
      {"destroyed at the third tick", [&](Timer&, int n) { if (n == 3) doomed.reset(); }, 3},
  };
  for (const Case& c : cases) {
    doomed = std::make_unique<Timer>(100);
    int ticks = 0;
    Timer& t = *doomed;
    t.onTick([&] { c.handler(t, ++ticks); });
    t.setEnabled(true);
    // The first tick is due at 100; with the clock at 950, count = 850 / 100 + 1 = 9.
    clock.stall(950);  // nine ticks due
    clock.advance(0);
    // fire() stops the loop after a handler that destroys the timer, disables it or restarts its
    // count. The destroying case resets `doomed` from inside the handler.
    EXPECT_EQ(ticks, c.ticksAtOnce) << c.what;
    doomed.reset();
  }
}

TEST_F(TimerTest, ANewIntervalSetInALateTickCountsFromWhenThatTickWasDue) {
  Timer t(100);
  t.onTick([&] {
    log.push_back(std::to_string(clock.elapsed()));
    t.setInterval(300);
  });
  t.setEnabled(true);
  clock.stall(250);
  clock.advance(150);  // due at 100, comes at 250; the next is due at 400, not 550
  EXPECT_EQ(log, (std::vector<std::string>{"250", "400"}));
}

TEST_F(TimerTest, AStallOfAnHourMakesUpOnlyTheLastSecond) {
  Timer t(20);
  int ticks = 0;
  t.onTick([&] { ++ticks; });
  t.setEnabled(true);
  clock.stall(3600 * 1000);
  clock.advance(0);
  // With due = 20 and now = 3600000, count = 180000 and first = 3598999 / 20 = 179949, so 51 ticks
  // run, which is 1000 / 20 + 1.
  EXPECT_EQ(ticks, Timer::CatchUpLimitMs / 20 + 1);
  ticks = 0;
  clock.advance(20);
  // After the catch-up the next tick is due at 20 + 180000 × 20 = 3600020, so advancing 20 ms
  // gives exactly one tick.
  EXPECT_EQ(ticks, 1) << "on its beat again";
}

TEST_F(TimerTest, AChainOfStepsKeepsItsLengthWhenItsTicksComeLate) {
  Steps steps;
  // The expected log shows that "b" counts from when "a" was due (1000 + 1000) and not from when
  // it came (1200), and "c" counts from 2000.
  steps.sequence({{1000, record("a")}, {1000, record("b")}, {1000, record("c")}});
  clock.advance(500);
  clock.stall(700);  // "a" comes 200 ms late
  clock.advance(0);
  clock.advance(700);
  clock.stall(1000);  // "b", due at 2000, comes at 2900
  clock.advance(0);
  clock.advance(100);
  EXPECT_EQ(log, (std::vector<std::string>{"a@1200", "b@2900", "c@3000"}));
}

TEST_F(TimerTest, AWalkOfTwoTimersTakingTurnsEndsOnTime) {
  // A stride and a pause handing over to each other, as the walks do, 16 times.
  Timer stride(120), pause(230);
  int strides = 0;
  long long endedAt = -1;
  stride.onTick([&] {
    stride.setEnabled(false);
    pause.setEnabled(true);
  });
  pause.onTick([&] {
    pause.setEnabled(false);
    if (++strides == 16)
      endedAt = clock.elapsed();
    else
      stride.setEnabled(true);
  });
  stride.setEnabled(true);
  for (int i = 0; i < 8; ++i) {
    // Each round advances 300 ms and then stalls 400 ms, so most strides and pauses come late.
    clock.advance(300);
    clock.stall(400);
  }
  // 16 × (120 + 230) = 5600. Each handler starts the next count from when its own tick was due, so
  // the stalls do not stretch the walk.
  clock.advance(5600 - clock.elapsed());
  EXPECT_EQ(strides, 16);
  EXPECT_EQ(endedAt, 5600);
}
