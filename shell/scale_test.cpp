/*
 * Table tests for scale: Choose against the menu's size, the spellings Parse accepts and refuses,
 * TakeRequest's precedence and what it leaves in argv, and the text Format gives.
 */
#include "shell/scale.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The menu, the largest window: 931 by 670 pixels inside a frame of 8 by 31.
constexpr scale::Size Menu{931, 670};
constexpr scale::Size Frame{8, 31};

TEST(ScaleTest, TheLargestScaleAtWhichTheMenuFitsTheScreenIsChosen) {
  struct Case {
    scale::Size available;
    double expected;
  };
  // 1366x728 fits at 1 (939x701) but needs 869 high at 1.25. 1920x1035 misses 1.5 by one pixel
  // (1005 plus 31), so it gets 1.25.
  const Case cases[] = {
      {{1366, 728}, 1},     // a laptop with a panel
      {{1280, 1024}, 1.25},  // 1164 by 869 inside
      {{1920, 1080}, 1.5},  // a projector: 1397 by 1036 with the frame
      {{1920, 1040}, 1.5},  // ... and with a panel of 40 pixels
      {{1920, 1035}, 1.25},
      {{2560, 1440}, 2},
      {{3840, 2160}, 3},
      {{3840, 2120}, 3},
      {{7680, 4320}, 4},  // never more than 4
      {{800, 600}, 1},    // smaller than the window: it stays as it is
      {{0, 0}, 1},        // a screen that tells no size
      {{-1, -1}, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(scale::Choose(c.available, Menu, Frame), c.expected)
        << c.available.width << "x" << c.available.height;
}

TEST(ScaleTest, AScaleIsANumberFromOneToFour) {
  struct Case {
    const char* written;
    std::optional<double> expected;
  };
  // "nan" and "inf" are read as numbers and then refused by the range check. "1e400" is out of
  // range for from_chars.
  const Case cases[] = {
      {"1", 1},      {"2", 2},          {"1.5", 1.5},       {"1,5", 1.5},
      {" 3 ", 3},    {"4", 4},          {"0.5", std::nullopt}, {"0", std::nullopt},
      {"-2", std::nullopt}, {"4.5", std::nullopt}, {"", std::nullopt}, {"two", std::nullopt},
      {"2x", std::nullopt}, {"nan", std::nullopt}, {"inf", std::nullopt}, {"1e400", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(scale::Parse(c.written), c.expected) << c.written;
}

// Runs TakeRequest on a command line and returns what is left of it.
std::vector<std::string> Take(std::vector<std::string> args, const char* environment,
                              scale::Request& request) {
  // argv is null-ended like main's, and its pointers point into the copied args, which outlive the
  // call.
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  int argc = static_cast<int>(args.size());
  request = scale::TakeRequest(argc, argv.data(), environment);
  // TakeRequest must keep a null at the new argc.
  EXPECT_EQ(argv[static_cast<std::size_t>(argc)], nullptr);
  // The strings are copied out of args before args is destroyed.
  return {argv.begin(), argv.begin() + argc};
}

TEST(ScaleTest, TheCommandLineAsksFirstThenTheEnvironment) {
  struct Case {
    std::vector<std::string> args;
    const char* environment;
    std::optional<double> scale;
    bool problem;
    std::vector<std::string> left;
  };
  // The "--scale 1" case with "3" set shows the command line winning. "--scale 9" with "2" set
  // shows that a refused command-line value still hides the environment, giving no scale and a
  // problem.
  const Case cases[] = {
      {{"brightwick"}, nullptr, std::nullopt, false, {"brightwick"}},
      {{"brightwick", "--scale", "2"}, nullptr, 2, false, {"brightwick"}},
      {{"brightwick", "--scale=1.5", "-platform", "xcb"}, nullptr, 1.5, false,
       {"brightwick", "-platform", "xcb"}},
      {{"brightwick", "--scale", "1"}, "3", 1, false, {"brightwick"}},
      {{"brightwick"}, "2.5", 2.5, false, {"brightwick"}},
      {{"brightwick"}, "", std::nullopt, false, {"brightwick"}},
      {{"brightwick"}, "big", std::nullopt, true, {"brightwick"}},
      {{"brightwick", "--scale", "9"}, "2", std::nullopt, true, {"brightwick"}},
      {{"brightwick", "--scale"}, nullptr, std::nullopt, true, {"brightwick"}},
      {{"brightwick", "-style", "fusion", "--scale", "2"}, nullptr, 2, false,
       {"brightwick", "-style", "fusion"}},
  };
  for (const Case& c : cases) {
    scale::Request request;
    const std::vector<std::string> left = Take(c.args, c.environment, request);
    EXPECT_EQ(request.scale, c.scale) << c.args.size();
    // Only whether a problem was reported is checked, not its wording.
    EXPECT_EQ(!request.problem.empty(), c.problem) << request.problem;
    EXPECT_EQ(left, c.left);
  }
}

TEST(ScaleTest, AScaleIsWrittenForQtWithoutTrailingZeros) {
  // to_chars gives the shortest form, so there is no "2.0" or "1.50".
  EXPECT_EQ(scale::Format(2), "2");
  EXPECT_EQ(scale::Format(1.5), "1.5");
  EXPECT_EQ(scale::Format(1.25), "1.25");
}

}  // namespace
