#pragma once
// An interval timer: while enabled it ticks every `interval` ms until it is switched off.
// Setting the interval of an enabled timer, or enabling a disabled one, starts the count
// again from that moment. An interval of 0 never ticks.
#include <functional>

class Timer {
 public:
  explicit Timer(int intervalMs = 0, std::function<void()> onTick = {});
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  void setInterval(int ms);
  int interval() const { return m_interval; }
  void setEnabled(bool on);
  bool enabled() const { return m_enabled; }
  void onTick(std::function<void()> handler) { m_onTick = std::move(handler); }

  // Called by the engine when the count runs out.
  void fire();

 private:
  void rearm();

  int m_interval;
  bool m_enabled = false;
  std::function<void()> m_onTick;
};
