/*
 * Free functions that reach the outside world through the shared Services record; each does
 * nothing, or returns zero, when its service is not installed.
 */
#include "shell/services.h"

#include "shell/settings.h"

Services& services() {
  static Services s;
  return s;
}

void PlaySound(const std::string& name) {
  if (auto* p = services().sound) p->play(name, settings().SoundDir + name);
}

double Rnd() { return services().random ? services().random->next() : 0.0; }

// A draw of 0.99 with n = 6 gives 5 + 1 = 6; with no random source the draw is 0, so the answer is
// 1.
int RndInt(int n) { return static_cast<int>(n * Rnd()) + 1; }

void Randomize() {
  if (!services().random) return;
  const WallTime t = Now();
  services().random->reseed(static_cast<unsigned>(t.secondsOfDay()));
}

void Beep() {
  if (auto* b = services().beeper) b->beep();
}

WallTime Now() { return services().clock ? services().clock->now() : WallTime{}; }

long long SteadyMs() { return services().timers ? services().timers->steadyMs() : 0; }
