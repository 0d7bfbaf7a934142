#pragma once
// The program's outside world: time, chance, sound and the beep. Each service sits behind a
// small interface so that tests can put a virtual clock, scripted draws and a recording
// player in place of the real ones.
#include <string>

class Timer;

// Runs the program's timers on a steady clock: Qt precise timers in the program, a virtual
// clock in tests.
class TimerEngine {
 public:
  virtual ~TimerEngine() = default;
  // Milliseconds on the steady clock (never set back, unlike the wall clock).
  virtual long long steadyMs() = 0;
  // Calls `timer.fire()` once, when the steady clock reaches `dueMs` (at once if it has
  // passed); replaces any count already running for `timer`.
  virtual void arm(Timer& timer, long long dueMs) = 0;
  virtual void disarm(Timer& timer) = 0;
};

struct WallTime {
  int hours = 0, minutes = 0, seconds = 0;
  int secondsOfDay() const { return hours * 3600 + minutes * 60 + seconds; }
};

class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual WallTime now() = 0;
};

// Uniform draws in [0, 1).
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual double next() = 0;
  virtual void reseed(unsigned seed) = 0;
};

// Plays one wave file at a time; a new one stops the one playing.
class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  // `name` is the bare file name; `path` is SoundDir + name.
  virtual void play(const std::string& name, const std::string& path) = 0;
};

class Beeper {
 public:
  virtual ~Beeper() = default;
  virtual void beep() = 0;
};

struct Services {
  TimerEngine* timers = nullptr;
  WallClock* clock = nullptr;
  RandomSource* random = nullptr;
  SoundPlayer* sound = nullptr;
  Beeper* beeper = nullptr;
};

// The services in use; the program installs the real ones at start, tests their doubles.
Services& services();

// Plays SoundDir + name asynchronously; "Blank.wav" silences; a missing file plays nothing.
void PlaySound(const std::string& name);
// A uniform draw in [0, 1).
double Rnd();
// A whole number 1..n: the whole part of n times a draw, plus 1.
int RndInt(int n);
// Reseeds the generator from the clock.
void Randomize();
void Beep();
WallTime Now();
// Milliseconds on the steady clock: time limits are measured on it, not by counting ticks.
long long SteadyMs();
