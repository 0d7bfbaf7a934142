#include "shell/timer.h"

#include <algorithm>

#include "shell/services.h"

namespace {

// When the tick whose handler is running was due; a count started inside a handler starts
// from then, so a chain of timers keeps its length when its ticks come late.
bool g_inTick = false;
long long g_tickDue = 0;

long long CountStart(TimerEngine& engine) { return g_inTick ? g_tickDue : engine.steadyMs(); }

}  // namespace

Timer::Timer(int intervalMs, std::function<void()> onTick)
    : m_interval(intervalMs), m_onTick(std::move(onTick)) {}

Timer::~Timer() {
  if (m_destroyed) *m_destroyed = true;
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
  ++m_restarts;
  auto* engine = services().timers;
  if (!engine) return;
  if (m_enabled && m_interval > 0) {
    m_due = CountStart(*engine) + m_interval;
    engine->arm(*this, m_due);
  } else {
    engine->disarm(*this);
  }
}

void Timer::fire() {
  auto* engine = services().timers;
  if (!m_enabled || m_interval <= 0 || !engine) return;
  const long long now = engine->steadyMs();
  const long long interval = m_interval;
  // The ticks due by now: the one the engine was armed for and every later one that has
  // passed, less those older than the catch-up limit.
  const long long due = m_due;
  const long long count = now > due ? (now - due) / interval + 1 : 1;
  long long first = 0;
  if (now - due > CatchUpLimitMs)
    first = std::min(count - 1, (now - CatchUpLimitMs - due + interval - 1) / interval);
  // The next count is armed before the handlers run (as a repeating timer's is), so that a
  // timer a handler starts for the same moment ticks after this one.
  m_due = due + count * interval;
  engine->arm(*this, m_due);
  const unsigned restarts = m_restarts;

  bool destroyed = false;
  bool* const outerDestroyed = m_destroyed;
  m_destroyed = &destroyed;
  const bool outerInTick = g_inTick;
  const long long outerDue = g_tickDue;
  for (long long k = first; k < count; ++k) {
    g_inTick = true;
    g_tickDue = due + k * interval;
    if (m_onTick) m_onTick();
    if (destroyed || !m_enabled || m_restarts != restarts) break;
  }
  g_inTick = outerInTick;
  g_tickDue = outerDue;
  if (destroyed) {
    if (outerDestroyed) *outerDestroyed = true;
    return;
  }
  m_destroyed = outerDestroyed;
}
