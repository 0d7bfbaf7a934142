// Pongo as the shell knows it: its frame (its "Menu" leaves the game and CurrentGame as they
// are), its picture button in the menu and its options.
#include <utility>

#include "shell/game_registry.h"
#include "shell/options/options4.h"

namespace {
const ScrollChoice TimeToAnswer = {"Time allowed (seconds)",
                                   "20             30             45",
                                   MinViewTime,
                                   MaxViewTime,
                                   &ReadViewTime,
                                   &WriteViewTime,
                                   "sholder",
                                   "shoulder"};

const bool registered = RegisterGame({
    .number = 5,
    .formName = "Pongo",
    .caption = "Pongo",
    .frame = {.outerWidth = 13995, .outerHeight = 10095,
              .backgroundWidth = 11400, .backgroundHeight = 8700, .colour = 0x00502810},
    .rules = {.setUpShows = SetUpShows::Everything,
              .startRunsStop = false,
              .menuRunsStop = true,
              .menuResetsGame = false},
    .menuButton = {.caption = "",
                   .column = 0,
                   .row = 4,
                   .colour = 0x00000000,
                   .picture = ":/pongo/pongo_button.svg",
                   .pictureName = "Pongo"},
    .openOptions = [](QWidget* over, std::function<void()> then) {
      OpenOptions4(TimeToAnswer, over, std::move(then));
    },
    .thirdMode = " See the words",
});
}  // namespace
