#pragma once
// The feedback step every game shares: show a text in a bubble, play its waves, wait the pause
// after the last wave, then go on. The waves start 20 ms after the text appears, as a screen's
// sound timers do, so the bubble is painted before the voice starts.
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "shell/rules/waves.h"
#include "shell/steps.h"

class SpeechBubble;

struct Wave {
  int afterMs;       // from the wave before it (the first: from the text)
  std::string name;  // in SoundDir
};

// Plays `waves` one after another on `steps`, then runs `then` `pauseMs` after the last one.
void PlayWaves(Steps& steps, std::vector<Wave> waves, int pauseMs = 0,
               std::function<void()> then = {});

// Shows `text` in `bubble` at once and plays its waves as PlayWaves does.
void Say(Steps& steps, SpeechBubble& bubble, const QString& text, std::vector<Wave> waves,
         int pauseMs = 0, std::function<void()> then = {});
