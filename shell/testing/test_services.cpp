#include "shell/testing/test_services.h"

#include "shell/timer.h"

void VirtualClock::arm(Timer& timer, int ms) { m_armed[&timer] = {m_now + ms, m_order++}; }

void VirtualClock::disarm(Timer& timer) { m_armed.erase(&timer); }

WallTime VirtualClock::now() {
  const long long s = ((m_wallStart + m_now) / 1000) % (24 * 3600);
  return {static_cast<int>(s / 3600), static_cast<int>(s / 60 % 60), static_cast<int>(s % 60)};
}

void VirtualClock::advance(long long ms) {
  const long long end = m_now + ms;
  for (;;) {
    auto next = m_armed.end();
    for (auto it = m_armed.begin(); it != m_armed.end(); ++it) {
      if (it->second.due > end) continue;
      if (next == m_armed.end() || it->second.due < next->second.due ||
          (it->second.due == next->second.due && it->second.order < next->second.order))
        next = it;
    }
    if (next == m_armed.end()) break;
    Timer* timer = next->first;
    m_now = next->second.due;
    next->second = {m_now + timer->interval(), m_order++};
    timer->fire();
  }
  m_now = end;
}

double ScriptedRandom::next() {
  if (m_draws.empty()) return 0.0;
  const double d = m_draws.front();
  m_draws.pop_front();
  return d;
}

void RecordingPlayer::play(const std::string& name, const std::string&) {
  played.push_back({name, m_clock.elapsed()});
}

std::vector<std::string> RecordingPlayer::names() const {
  std::vector<std::string> out;
  for (const auto& p : played) out.push_back(p.name);
  return out;
}

TestServices::TestServices() : m_saved(services()) {
  services() = Services{&clock, &clock, &random, &sound, &beeper};
}

TestServices::~TestServices() { services() = m_saved; }
