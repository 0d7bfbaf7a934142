// Three in a Row as the shell knows it: a two-player game, its frame, its menu button, its
// options (the kinds of question) and its own setting.
#include <utility>

#include "shell/game_registry.h"
#include "shell/options/options2.h"
#include "shell/settings.h"

namespace {
const TickBoxes Topics = {"Questions relating to:",
                          {" Months", " Seasons", " Geography", " Weather"},
                          &Settings::ThreeRowTopics,
                          "Cannot switch off all questions!"};

const bool registered = RegisterGame({
    .number = 8,
    .formName = "ThreeRow",
    .caption = "Three in a Row",
    .frame = {.outerWidth = 13995, .outerHeight = 10095,
              .backgroundWidth = 11400, .backgroundHeight = 8700, .colour = 0x00FFFFFF},
    .rules = {.setUpShows = SetUpShows::Everything,
              .twoPlayers = true,
              .startShownAtFirst = true},
    .menuButton = {.caption = "Three in a Row", .column = 1, .row = 0, .colour = 0x00FFFFFF},
    .openOptions = [](QWidget* over, std::function<void()> then) {
      OpenOptions2({.ticks = &Topics}, over, std::move(then));
    },
    .settings = {.keys = {"ThreeRowTopics"},
                 .setDefaults = [](Settings& s) { s.ThreeRowTopics = 15; }},
});
}  // namespace
