// At the Shops as the shell knows it: its frame, its menu button, its options and its own
// setting.
#include <utility>

#include "shell/game_registry.h"
#include "shell/options/options1.h"
#include "shell/settings.h"

namespace {
const CountChoice Items = {"Number of items", 3, &Settings::ShopItemCount, "aples", "apples"};

const bool registered = RegisterGame({
    .number = 4,
    .formName = "Shops",
    .caption = "At the Shops",
    .frame = {.outerWidth = 13995, .outerHeight = 10095,
              .backgroundWidth = 11400, .backgroundHeight = 8640, .colour = 0x00C0E0FF},
    .rules = {.setUpShows = SetUpShows::StartAndMenu},
    .menuButton = {.caption = "At the Shops", .column = 0, .row = 3, .colour = 0x00C0C0C0},
    .openOptions = [](QWidget* over, std::function<void()> then) {
      OpenOptions1(&Items, over, std::move(then));
    },
    .thirdMode = " Go for a walk",
    .settings = {.keys = {"ShopItemCount"},
                 .setDefaults = [](Settings& s) { s.ShopItemCount = 5; }},
});
}  // namespace
