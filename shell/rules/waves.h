#pragma once
// A screen shows a text, then starts its wave this long after (a sound timer of 20 ms), so the
// bubble is painted before the voice begins. Rules that time their steps count from it.
inline constexpr int WaveDelayMs = 20;
