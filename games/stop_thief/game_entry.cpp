// Stop, Thief! as the shell knows it: its frame, its menu button and its options.
#include <utility>

#include "shell/game_registry.h"
#include "shell/options/options4.h"

namespace {
const ScrollChoice TimeToView = {"Time allowed to view (seconds)", SecondsScale, MinViewTime,
                                 MaxViewTime, &ReadViewTime, &WriteViewTime};

const bool registered = RegisterGame({
    .number = 3,
    .formName = "Robbers",
    .caption = "Stop, Thief!",
    .frame = {.outerWidth = 13995, .outerHeight = 10095,
              .backgroundWidth = 11400, .backgroundHeight = 8700, .colour = 0x00FFFF00},
    .rules = {.setUpShows = SetUpShows::StopFirst},
    .menuButton = {.caption = "Stop, Thief!", .column = 0, .row = 2, .colour = 0x00FFFF00},
    .openOptions = [](QWidget* over, std::function<void()> then) {
      OpenOptions4(TimeToView, over, std::move(then));
    },
});
}  // namespace
