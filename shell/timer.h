#pragma once
// An interval timer: while enabled it ticks every `interval` ms until it is switched off.
// Setting the interval of an enabled timer, or enabling a disabled one, starts the count
// again from that moment. An interval of 0 never ticks.
//
// The ticks keep time as a fixed-step game loop does: a tick that comes late (a busy machine)
// is followed at once by one tick for each further interval that has passed, and the count
// goes on from when each tick was due, not from when it came. So an animation that moves a
// step per tick ends on time and in the right place, and a timer that a handler starts (the
// next step of a chain) counts from when the tick that started it was due. A handler that
// switches the timer off, changes its interval or destroys it ends the catching up at once.
#include <functional>

class Timer {
 public:
  // The most lateness a timer makes up: ticks due longer ago than this are dropped, and the
  // count goes on from then. A busy machine delays ticks by tens of milliseconds, now and
  // then a few hundred; a stall much longer than a second (a suspended machine, a debugger)
  // is a pause, after which running every missed tick would only make the screen race.
  static constexpr long long CatchUpLimitMs = 1000;

  explicit Timer(int intervalMs = 0, std::function<void()> onTick = {});
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  void setInterval(int ms);
  int interval() const { return m_interval; }
  void setEnabled(bool on);
  bool enabled() const { return m_enabled; }
  void onTick(std::function<void()> handler) { m_onTick = std::move(handler); }

  // Called by the engine when the steady clock has reached the count's end.
  void fire();

 private:
  void rearm();

  int m_interval;
  bool m_enabled = false;
  std::function<void()> m_onTick;
  // When the next tick is due, on the engine's steady clock.
  long long m_due = 0;
  // Counts the restarts of the count, so a catch-up knows that a handler changed it.
  unsigned m_restarts = 0;
  // Set while a tick's handler runs, so the timer can tell that the handler destroyed it.
  bool* m_destroyed = nullptr;
};
