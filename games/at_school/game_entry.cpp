// At School as the shell knows it: its frame, its menu button, its options (the monster's
// speed) and its own settings.
#include "games/at_school/game_entry.h"

#include <algorithm>
#include <utility>

#include "shell/game_registry.h"
#include "shell/options/options4.h"
#include "shell/settings.h"

namespace {
constexpr int MaxSpeed = 20000;

// The bar runs from slow (0, 350 ms a step) to fast (20000, 150 ms a step).
const ScrollChoice MonsterSpeed = {
    "Speed of monster",
    "slower                    faster",
    0,
    MaxSpeed,
    [](const Settings& s) { return 35000 - s.MonsterDelay * 100; },
    [](Settings& s, int value) { s.MonsterDelay = MonsterDelayFor(value); }};

const bool registered = RegisterGame({
    .number = 7,
    .formName = "School",
    .caption = "At School",
    .frame = {.outerWidth = 13995, .outerHeight = 10095,
              .backgroundWidth = 11400, .backgroundHeight = 8580, .colour = 0x00FFC0C0},
    .rules = {.setUpShows = SetUpShows::Everything},
    .menuButton = {.caption = "At School", .column = 0, .row = 6, .colour = 0x00FFC0C0},
    .openOptions = [](QWidget* over, std::function<void()> then) {
      OpenOptions4(MonsterSpeed, over, std::move(then));
    },
    .thirdMode = " See the words",
    .settings = {.keys = {"MonsterDelay", "SchoolBest"},
                 .setDefaults =
                     [](Settings& s) {
                       s.MonsterDelay = 250;
                       s.SchoolBest = -1;
                     }},
});
}  // namespace

int MonsterDelayFor(int scrollValue) {
  const int value = std::clamp(scrollValue, 0, MaxSpeed);
  int hundredths = value / 100;
  const int rest = value % 100;
  if (rest > 50 || (rest == 50 && hundredths % 2 == 1)) ++hundredths;
  return 350 - hundredths;
}
