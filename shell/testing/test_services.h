#pragma once
// Test doubles for the program's services: virtual time, scripted draws, a recording sound
// player and a beep counter. `TestServices` installs them all for the life of a test.
#include <cstdint>
#include <deque>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "shell/services.h"

// Virtual time for timers and the wall clock. advance() fires every due tick in time order
// (ties in the order the counts were started), without sleeping.
class VirtualClock : public TimerEngine, public WallClock {
 public:
  long long steadyMs() override { return m_now; }
  void arm(Timer& timer, long long dueMs) override;
  void disarm(Timer& timer) override;
  WallTime now() override;

  void advance(long long ms);
  // Moves time on by `ms` without delivering a tick, as a busy machine does: the ticks that
  // came due meanwhile come late, with the next advance().
  void stall(long long ms) { m_now += ms; }
  long long elapsed() const { return m_now; }
  void setWallTime(int h, int m, int s) { m_wallStart = (h * 3600 + m * 60 + s) * 1000LL - m_now; }
  bool isArmed(const Timer& timer) const { return m_armed.count(const_cast<Timer*>(&timer)) > 0; }

 private:
  struct Count {
    long long due;
    std::uint64_t order;
  };
  long long m_now = 0;
  long long m_wallStart = 10LL * 3600 * 1000;  // 10:00:00
  std::uint64_t m_order = 0;
  std::map<Timer*, Count> m_armed;
};

// Gives the draws a test scripts, then 0.0 once they run out.
class ScriptedRandom : public RandomSource {
 public:
  double next() override;
  void reseed(unsigned) override { ++reseeds; }
  void script(std::vector<double> draws) { m_draws.assign(draws.begin(), draws.end()); }
  std::size_t left() const { return m_draws.size(); }
  int reseeds = 0;

 private:
  std::deque<double> m_draws;
};

struct PlayedSound {
  std::string name;
  long long at;  // virtual ms
  bool operator==(const PlayedSound&) const = default;
};
// How a failing expectation shows a sound: its name and time.
void PrintTo(const PlayedSound& p, std::ostream* os);

// Records each wave with its virtual time; a name that is not in the sound manifest (the
// case counts) fails the test, since the program would play nothing for it.
class RecordingPlayer : public SoundPlayer {
 public:
  explicit RecordingPlayer(const VirtualClock& clock) : m_clock(clock) {}
  void play(const std::string& name, const std::string& path) override;
  std::vector<PlayedSound> played;
  std::vector<std::string> names() const;
  std::string last() const { return played.empty() ? std::string() : played.back().name; }

 private:
  const VirtualClock& m_clock;
};

class BeepCounter : public Beeper {
 public:
  void beep() override { ++count; }
  int count = 0;
};

// Installs the doubles on construction and puts the previous services back on destruction.
class TestServices {
 public:
  TestServices();
  ~TestServices();
  VirtualClock clock;
  ScriptedRandom random;
  RecordingPlayer sound{clock};
  BeepCounter beeper;

 private:
  Services m_saved;
};
