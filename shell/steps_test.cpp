/*
 * Tests of Steps on the virtual clock of TestServices: each action logs its name with the elapsed
 * virtual time, so the log shows both order and timing.
 */
#include "shell/steps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/testing/test_services.h"

namespace {
class StepsTest : public ::testing::Test {
 protected:
  TestServices services;
  VirtualClock& clock = services.clock;
  std::vector<std::string> log;
  std::function<void()> record(const std::string& name) {
    return [this, name] { log.push_back(name + "@" + std::to_string(clock.elapsed())); };
  }
  using Log = std::vector<std::string>;
};
}  // namespace

TEST_F(StepsTest, ASequenceWaitsEachStepsTimeFromTheStepBefore) {
  Steps steps;
  steps.sequence({{20, record("question")}, {1000, record("place")}, {0, record("ready")}});
  clock.advance(5000);
  // The zero-wait last step runs 1 ms after the one before, because after raises every interval to
  // at least 1 ms.
  EXPECT_EQ(log, (Log{"question@20", "place@1020", "ready@1021"}));
  EXPECT_FALSE(steps.pending());
}

TEST_F(StepsTest, OneShotsRunOnceInTheOrderTheyAreDue) {
  Steps steps;
  steps.after(300, record("b"));
  steps.after(100, record("a"));
  clock.advance(200);
  EXPECT_TRUE(steps.pending());
  clock.advance(10000);
  EXPECT_EQ(log, (Log{"a@100", "b@300"}));
}

TEST_F(StepsTest, CancelEndsASequenceMidwayAndItsChildrenAndTrackedTimers) {
  Steps screen;
  Steps speech(&screen);
  Timer walk(350, record("walk"));
  screen.track(walk);
  walk.setEnabled(true);
  speech.sequence({{20, record("one")}, {1000, record("two")}});
  screen.after(2700, record("verdict"));
  clock.advance(500);
  screen.cancel();
  clock.advance(10000);
  // The cancel at 500 stops the child group's second step at 1020, the 2700 ms verdict and the 350
  // ms walk timer after its one tick.
  EXPECT_EQ(log, (Log{"one@20", "walk@350"}));
  EXPECT_FALSE(screen.pending());
  EXPECT_FALSE(walk.enabled());
}

TEST_F(StepsTest, AStepThatCancelsItsOwnGroupStopsTheRestAndNewStepsStillRun) {
  Steps steps;
  steps.sequence({{10, [&] {
                     log.push_back("stop");
                     steps.cancel();
                     steps.after(5, record("after stop"));
                   }},
                  {10, record("never")}});
  clock.advance(1000);
  // The step that cancels its own group stops the rest of the sequence, yet a step it adds after
  // the cancel still runs, 5 ms after 10.
  EXPECT_EQ(log, (Log{"stop", "after stop@15"}));
}

TEST_F(StepsTest, CancellingOneGroupLeavesItsSiblingRunning) {
  Steps screen;
  Steps speech(&screen), ending(&screen);
  speech.after(100, record("speech"));
  ending.after(200, record("ending"));
  speech.cancel();
  clock.advance(1000);
  EXPECT_EQ(log, (Log{"ending@200"}));
}

TEST_F(StepsTest, AGroupDestroyedWithStepsPendingRunsNothing) {
  {
    Steps steps;
    steps.after(100, record("gone"));
  }
  clock.advance(1000);
  // The group's steps are freed with it, and none of their actions runs.
  EXPECT_TRUE(log.empty());
}
