// Meet the Family as the shell knows it: its frame, its menu button and its options dialog,
// which has no options to offer.
#include <utility>

#include "shell/game_registry.h"
#include "shell/options/options1.h"

namespace {
const bool registered = RegisterGame({
    .number = 6,
    .formName = "Family",
    .caption = "Meet the Family",
    .frame = {.outerWidth = 13995, .outerHeight = 10095,
              .backgroundWidth = 11400, .backgroundHeight = 8700, .colour = 0x00D0E8F8},
    .rules = {.setUpShows = SetUpShows::StartAndMenu},
    .menuButton = {.caption = "Meet the Family", .column = 0, .row = 5, .colour = 0x00C0E0FF},
    .openOptions = [](QWidget* over, std::function<void()> then) {
      OpenOptions1(nullptr, over, std::move(then));
    },
    .thirdMode = " See the photos",
});
}  // namespace
