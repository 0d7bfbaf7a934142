#pragma once
// Timed steps on top of `Timer`: "after N ms, do this", and sequences of such steps that read
// as the story they tell (question, wave, pause, next wave). A `Steps` group cancels every
// step it holds with one call, and a group cancels its child groups with it, so a screen's
// "Stop" ends all of its pending steps at once. Interval timers that a group tracks (walks,
// clocks) are switched off with it.
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "shell/timer.h"

class Steps {
 public:
  explicit Steps(Steps* parent = nullptr);
  ~Steps();
  Steps(const Steps&) = delete;
  Steps& operator=(const Steps&) = delete;

  // One step of a sequence: wait `afterMs` from the step before it, then run `action`.
  struct Step {
    int afterMs;
    std::function<void()> action;
  };

  // Runs `action` once, `ms` from now, unless the group is cancelled first.
  void after(int ms, std::function<void()> action);
  // Runs the steps one after another; each waits its time from the step before it. A step
  // that cancels the group ends the sequence there.
  void sequence(std::vector<Step> steps);
  // Cancels every pending step of this group and of its children, and switches off the
  // tracked timers.
  void cancel();
  // Whether a step of this group or of a child is still to run, or a tracked timer runs.
  bool pending() const;
  // An interval timer that `cancel` switches off.
  void track(Timer& timer) { m_tracked.push_back(&timer); }

 private:
  struct Pending;
  void runSequence(std::shared_ptr<std::vector<Step>> steps, std::size_t next);
  void sweep();

  Steps* m_parent;
  std::vector<Steps*> m_children;
  std::vector<Timer*> m_tracked;
  std::vector<std::unique_ptr<Pending>> m_pending;
  // Steps cancelled while one of them runs are freed once it has returned.
  std::vector<std::unique_ptr<Pending>> m_retired;
  int m_running = 0;
  // Counts cancels, so a sequence knows whether it was cancelled while a step ran.
  unsigned m_generation = 0;
};
