#include "shell/testing/test_services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "shell/testing/manifest_waves.h"
#include "shell/timer.h"

namespace {

// Whether Sound/ has `name`: the manifest's names compared exactly, as the file system does.
bool InManifest(std::string_view name) {
  static const std::vector<std::string_view> sorted = [] {
    std::vector<std::string_view> names(sound_manifest::kWaveNames.begin(),
                                        sound_manifest::kWaveNames.end());
    std::sort(names.begin(), names.end());
    return names;
  }();
  return std::binary_search(sorted.begin(), sorted.end(), name);
}

}  // namespace

void VirtualClock::arm(Timer& timer, long long dueMs) { m_armed[&timer] = {dueMs, m_order++}; }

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
    // After a stall the clock is already past the due time: the tick comes late.
    m_now = std::max(m_now, next->second.due);
    m_armed.erase(next);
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

void PrintTo(const PlayedSound& p, std::ostream* os) { *os << p.name << " at " << p.at; }

void RecordingPlayer::play(const std::string& name, const std::string&) {
  // The real player plays nothing for a name Sound/ lacks, so such a wave would go unheard.
  if (!InManifest(name))
    ADD_FAILURE() << "plays \"" << name << "\", which is not in the sound manifest";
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
