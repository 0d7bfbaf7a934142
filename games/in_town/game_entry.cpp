// In Town as the shell knows it: its frame, its menu button, its options and its own setting.
#include <utility>

#include "shell/game_registry.h"
#include "shell/options/options1.h"
#include "shell/settings.h"

namespace {
const CountChoice Moves = {"Minimum number of moves", 2, &Settings::MinMoves, "left", "turn left"};

const bool registered = RegisterGame({
    .number = 1,
    .formName = "InTown",
    .caption = "In Town",
    .frame = {.outerWidth = 13995, .outerHeight = 10095,
              .backgroundWidth = 11400, .backgroundHeight = 8460, .colour = 0x00B8DCC0},
    .rules = {.setUpShows = SetUpShows::StartAndMenu},
    .menuButton = {.caption = "In Town", .column = 0, .row = 0, .colour = 0x00FFFFC0},
    .openOptions = [](QWidget* over, std::function<void()> then) {
      OpenOptions1(&Moves, over, std::move(then));
    },
    .thirdMode = " Go for a walk",
    .settings = {.keys = {"MinMoves"}, .setDefaults = [](Settings& s) { s.MinMoves = 5; }},
});
}  // namespace
