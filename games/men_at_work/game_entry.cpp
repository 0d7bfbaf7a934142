// Men at Work as the shell knows it: a two-player game in a window that can be resized, its menu
// button and its options (the players with the accuracy level).
#include <utility>

#include "shell/game_registry.h"
#include "shell/options/options2.h"

namespace {
const bool registered = RegisterGame({
    .number = 10,
    .formName = "AtWork",
    .caption = "Men at Work",
    .frame = {.outerWidth = 13845,
              .outerHeight = 9945,
              .backgroundWidth = 11400,
              .backgroundHeight = 8700,
              .colour = 0x00C0C000,
              .resizable = true},
    .rules = {.setUpShows = SetUpShows::Everything,
              .twoPlayers = true,
              .startShownAtFirst = true,
              .menuShownAtFirst = true},
    .menuButton = {.caption = "Men at Work", .column = 1, .row = 2, .colour = 0x00C0C000},
    .openOptions = [](QWidget* over, std::function<void()> then) {
      OpenOptions2({.level1Example = "secratery", .level2Example = "secretary"}, over,
                   std::move(then));
    },
    .thirdMode = " See the answers",
});
}  // namespace
