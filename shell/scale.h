#pragma once
// The program's scale: every window and everything in it drawn larger on large screens and
// projectors. The screens are laid out in twips at 15 to the pixel; at scale 2 a pixel of that
// layout is two pixels of the screen. Plain C++: the choice and the command line are tested as
// tables.
#include <optional>
#include <string>
#include <string_view>

namespace scale {

// The scales offered: every quarter up to 2, then every half up to 4.
inline constexpr double Steps[] = {1, 1.25, 1.5, 1.75, 2, 2.5, 3, 3.5, 4};
inline constexpr double Smallest = 1;
inline constexpr double Largest = 4;

struct Size {
  int width = 0, height = 0;
};

// The largest step at which a window whose inside is `client` pixels at scale 1, with the
// window system's frame around it (`frame`, which does not grow with the scale), fits the
// screen's `available` area. 1 when even scale 1 does not fit or the screen is unknown.
double Choose(Size available, Size client, Size frame);

// A scale as the learner or teacher writes it ("2", "1.5", "1,5"): a number from 1 to 4, or
// nothing for anything else.
std::optional<double> Parse(std::string_view text);

// What was asked for at start-up: a scale, or nothing (choose from the screen); `problem` tells
// why a written value was not taken.
struct Request {
  std::optional<double> scale;
  std::string problem;
};

// Takes "--scale N" or "--scale=N" out of the command line (so the window system's options
// parser never sees them), else reads `environment` (BRIGHTWICK_SCALE, may be null). The
// command line wins over the environment.
Request TakeRequest(int& argc, char** argv, const char* environment);

// The value for Qt's scale factor: "2", "1.5".
std::string Format(double scale);

}  // namespace scale
