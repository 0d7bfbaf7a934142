// UK Tour as the shell knows it: a two-player game whose "Menu" does not run "Stop", its frame,
// its menu button, its options (the arithmetic) and its own setting.
#include <utility>

#include "shell/game_registry.h"
#include "shell/options/options2.h"
#include "shell/settings.h"

namespace {
const TickBoxes Sums = {"Arithmetic to be used:",
                        {" Addition", " Subtraction", " Multiplication", " Division"},
                        &Settings::TourSums,
                        "Cannot switch off all arithmetic!"};

const bool registered = RegisterGame({
    .number = 9,
    .formName = "Tour",
    .caption = "UK Tour",
    .frame = {.outerWidth = 13995, .outerHeight = 10095,
              .backgroundWidth = 11400, .backgroundHeight = 8700, .colour = 0x00C0FFFF},
    .rules = {.setUpShows = SetUpShows::Everything, .menuRunsStop = false, .twoPlayers = true},
    .menuButton = {.caption = "UK Tour", .column = 1, .row = 1, .colour = 0x00C0FFFF},
    .openOptions = [](QWidget* over, std::function<void()> then) {
      OpenOptions2({.ticks = &Sums}, over, std::move(then));
    },
    .thirdMode = " See the towns",
    .settings = {.keys = {"TourSums"}, .setDefaults = [](Settings& s) { s.TourSums = 1; }},
});
}  // namespace
