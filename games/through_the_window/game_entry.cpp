// Through the Window as the shell knows it: its frame, its menu button, its own options dialog
// and its own settings.
#include "games/through_the_window/window_options.h"
#include "shell/game_registry.h"
#include "shell/settings.h"

namespace {
const bool registered = RegisterGame({
    .number = 2,
    .formName = "Window",
    .caption = "Through the Window",
    .frame = {.outerWidth = 13995, .outerHeight = 10095,
              .backgroundWidth = 11400, .backgroundHeight = 8700, .colour = 0x0090FF00},
    .rules = {.setUpShows = SetUpShows::Everything},
    .menuButton = {.caption = "Through the Window", .column = 0, .row = 1, .colour = 0x0080FF80},
    .openOptions = &OpenOptions3,
    .thirdMode = " See the words",
    .settings = {.keys = {"ItemsToRemember", "PrepositionOn"},
                 .setDefaults =
                     [](Settings& s) {
                       s.ItemsToRemember = 4;
                       s.PrepositionOn.fill(true);
                       s.PrepositionOn[0] = false;  // the prepositions count from 1
                     }},
});
}  // namespace
