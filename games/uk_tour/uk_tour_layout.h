#pragma once
// What the UK Tour screen's files share: where its controls stand on the map, which the
// builders (uk_tour_layout.cpp) place and the game (uk_tour.cpp) moves.

namespace uk_tour_screen {

// Where the controls stand on the map's open sea, in twips inside the map.
inline constexpr double BubbleLeft = 5700;
inline constexpr double TurnBubbleTop = 120;
inline constexpr double SumBubbleTop = 1260;
inline constexpr double BoxLeft = 6540, BoxTop = 2820, BoxWidth = 2040, BoxHeight = 495;
inline constexpr double DiceLeft = 7635, DiceTop = 3540, DiceSize = 750;
inline constexpr double FrameLeft = 5700, FrameTop = 1260, FrameWidth = 3870, FrameHeight = 3360;

}  // namespace uk_tour_screen
