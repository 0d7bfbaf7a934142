#include "shell/timer.h"

#include "shell/services.h"

Timer::Timer(int intervalMs, std::function<void()> onTick)
    : m_interval(intervalMs), m_onTick(std::move(onTick)) {}

Timer::~Timer() {
  if (m_enabled && services().timers) services().timers->disarm(*this);
}

void Timer::setInterval(int ms) {
  m_interval = ms;
  if (m_enabled) rearm();
}

void Timer::setEnabled(bool on) {
  if (on == m_enabled) return;
  m_enabled = on;
  rearm();
}

void Timer::rearm() {
  auto* engine = services().timers;
  if (!engine) return;
  if (m_enabled && m_interval > 0)
    engine->arm(*this, m_interval);
  else
    engine->disarm(*this);
}

void Timer::fire() {
  if (!m_enabled || m_interval <= 0) return;
  // The engine keeps counting the next interval; a handler that switches the timer off or
  // changes its interval replaces that count.
  if (m_onTick) m_onTick();
}
