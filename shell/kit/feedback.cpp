/*
 * Turns waves into one chain of timed steps: each wave plays after its own delay from the one
 * before, and `then`, if given, runs `pauseMs` after the last.
 */
#include "shell/kit/feedback.h"

#include "shell/services.h"
#include "shell/kit/speech_bubble.h"

void PlayWaves(Steps& steps, std::vector<Wave> waves, int pauseMs, std::function<void()> then) {
  std::vector<Steps::Step> chain;
  for (Wave& w : waves)
    chain.push_back({w.afterMs, [name = std::move(w.name)] { PlaySound(name); }});
  if (then) chain.push_back({pauseMs, std::move(then)});
  steps.sequence(std::move(chain));
}

void Say(Steps& steps, SpeechBubble& bubble, const QString& text, std::vector<Wave> waves,
         int pauseMs, std::function<void()> then) {
  // The bubble gets the waves before they are moved into PlayWaves.
  bubble.say(text, waves);
  PlayWaves(steps, std::move(waves), pauseMs, std::move(then));
}
