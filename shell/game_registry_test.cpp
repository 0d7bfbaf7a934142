// The registry the games' folders fill: every game once, complete, and as the program has always
// known it.
#include "shell/game_registry.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>

#include "shell/settings.h"

namespace {
using S = SetUpShows;
// The games this program is built with.
constexpr int GameCount = 10;

TEST(GameRegistry, HoldsTheTenGamesNumberedOneToTenEachOnce) {
  const auto games = RegisteredGames();
  // ASSERT stops the test here, so the loop below never indexes past the end of a short list.
  ASSERT_EQ(games.size(), static_cast<std::size_t>(GameCount));
  for (int number = 1; number <= GameCount; ++number) {
    ASSERT_TRUE(IsGame(number)) << number;
    // The list is in number order, so game n sits at index n-1, and GameOf must return that very
    // stored object, not a copy.
    EXPECT_EQ(games[static_cast<std::size_t>(number - 1)]->number, number);
    EXPECT_EQ(&GameOf(number), games[static_cast<std::size_t>(number - 1)]);
  }
  // Zero, a negative and the number past the last are probed; GameOf throws out_of_range for each
  // rather than returning a default.
  for (int outside : {-1, 0, GameCount + 1}) {
    EXPECT_FALSE(IsGame(outside)) << outside;
    EXPECT_THROW(GameOf(outside), std::out_of_range) << outside;
  }
}

TEST(GameRegistry, ASecondGameUnderATakenNumberIsRefused) {
  // Designated initializers leave every other field at its default; only the number matters for
  // the refusal.
  EXPECT_FALSE(RegisterGame({.number = 1, .formName = "Intruder", .caption = "Intruder"}));
  EXPECT_STREQ(GameOf(1).caption, "In Town");
  // The count stays at ten, so the refused game was not added under any key.
  EXPECT_EQ(RegisteredGames().size(), static_cast<std::size_t>(GameCount));
}

// Each game can be told apart, opened from the menu and given its options; the buttons do not
// cover one another and no setting has two owners.
TEST(GameRegistry, EveryGameIsCompleteAndNoneCollidesWithAnother) {
  // Each set collects the values seen so far; insert(...).second is false on a repeat, which flags
  // a duplicate across games.
  std::set<std::string> forms, captions, keys;
  std::set<std::pair<int, int>> places;
  for (const GameInfo* game : RegisteredGames()) {
    SCOPED_TRACE(game->number);
    EXPECT_TRUE(forms.insert(game->formName).second) << game->formName;
    EXPECT_TRUE(captions.insert(game->caption).second) << game->caption;
    EXPECT_NE(game->openOptions, nullptr);
    const MenuButton& button = game->menuButton;
    // A button says what it opens, in words or through its picture's name.
    EXPECT_TRUE(button.picture ? button.pictureName && *button.pictureName : *button.caption);
    EXPECT_TRUE(button.column == 0 || button.column == 1);
    // Column and row together name one menu slot, for example (1, 3); two games on the same pair
    // would be drawn over each other.
    EXPECT_TRUE(places.insert({button.column, button.row}).second) << "a second button here";
    // A game owns either keys and a default setter for them, or neither.
    EXPECT_EQ(game->settings.keys.empty(), game->settings.setDefaults == nullptr);
    // The keys set spans every game, so a key named by two games fails on its second insert.
    for (const char* key : game->settings.keys) EXPECT_TRUE(keys.insert(key).second) << key;
  }
}

// What a game's registration leaves at the defaults is its own settings, and nothing else.
TEST(GameRegistry, EachGamesDefaultsTouchOnlyTheSettingsItNames) {
  // Returns the names of the game-owned fields that differ, plus a single marker for any change
  // among the shared fields compared together through tie.
  const auto differs = [](const Settings& a, const Settings& b) {
    std::set<std::string> changed;
    if (a.MinMoves != b.MinMoves) changed.insert("MinMoves");
    if (a.ShopItemCount != b.ShopItemCount) changed.insert("ShopItemCount");
    if (a.ItemsToRemember != b.ItemsToRemember) changed.insert("ItemsToRemember");
    if (a.PrepositionOn != b.PrepositionOn) changed.insert("PrepositionOn");
    if (a.MonsterDelay != b.MonsterDelay) changed.insert("MonsterDelay");
    if (a.SchoolBest != b.SchoolBest) changed.insert("SchoolBest");
    if (a.TourSums != b.TourSums) changed.insert("TourSums");
    if (a.ThreeRowTopics != b.ThreeRowTopics) changed.insert("ThreeRowTopics");
    if (std::tie(a.MusicOn, a.AccuracyLevel, a.ViewTime, a.HelpLanguage, a.LanguageChoice,
                 a.Player1Colour, a.Player2Colour, a.Player1Name, a.Player2Name,
                 a.CurrentGame, a.GameMode) !=
        std::tie(b.MusicOn, b.AccuracyLevel, b.ViewTime, b.HelpLanguage, b.LanguageChoice,
                 b.Player1Colour, b.Player2Colour, b.Player1Name, b.Player2Name,
                 b.CurrentGame, b.GameMode))
      changed.insert("a shared setting");
    return changed;
  };
  for (const GameInfo* game : RegisteredGames()) {
    if (!game->settings.setDefaults) continue;
    SCOPED_TRACE(game->caption);
    Settings s;
    // Owned fields start at 99, so a setter that writes its default shows up as a changed field.
    s.MinMoves = s.ShopItemCount = s.ItemsToRemember = s.MonsterDelay = s.SchoolBest = 99;
    s.TourSums = s.ThreeRowTopics = 99;
    const Settings before = s;
    game->settings.setDefaults(s);
    // The changed names must equal the game's keys exactly: a key it names but never changes fails
    // here as much as a field it changes without naming.
    EXPECT_EQ(differs(before, s),
              std::set<std::string>(game->settings.keys.begin(), game->settings.keys.end()));
  }
}

// The frame of each game, as it has always been.
TEST(GameRegistry, EachGamesFrameIsAsBefore) {
  // Row holds a game's frame and button rules side by side, so one table line states a whole game.
  struct Row {
    const char* form;
    const char* caption;
    double outerW, outerH, panelW, panelH;
    std::uint32_t colour;
    S setUp;
    bool startStops, menuStops, menuResets, twoPlayers, resizable, startFirst, menuFirst;
    const char* third;
  };
  // clang-format off
  const std::map<int, Row> rows = {
    {1,  {"InTown",   "In Town",            13995, 10095, 11400, 8460, 0x00B8DCC0, S::StartAndMenu, true,  true,  true,  false, false, false, false, " Go for a walk"}},
    {2,  {"Window",   "Through the Window", 13995, 10095, 11400, 8700, 0x0090FF00, S::Everything,   true,  true,  true,  false, false, false, false, " See the words"}},
    {3,  {"Robbers",  "Stop, Thief!",       13995, 10095, 11400, 8700, 0x00FFFF00, S::StopFirst,    true,  true,  true,  false, false, false, false, nullptr}},
    {4,  {"Shops",    "At the Shops",       13995, 10095, 11400, 8640, 0x00C0E0FF, S::StartAndMenu, true,  true,  true,  false, false, false, false, " Go for a walk"}},
    {5,  {"Pongo",    "Pongo",              13995, 10095, 11400, 8700, 0x00502810, S::Everything,   false, true,  false, false, false, false, false, " See the words"}},
    {6,  {"Family",   "Meet the Family",    13995, 10095, 11400, 8700, 0x00D0E8F8, S::StartAndMenu, true,  true,  true,  false, false, false, false, " See the photos"}},
    {7,  {"School",   "At School",          13995, 10095, 11400, 8580, 0x00FFC0C0, S::Everything,   true,  true,  true,  false, false, false, false, " See the words"}},
    {8,  {"ThreeRow", "Three in a Row",     13995, 10095, 11400, 8700, 0x00FFFFFF, S::Everything,   true,  true,  true,  true,  false, true,  false, nullptr}},
    {9,  {"Tour",     "UK Tour",            13995, 10095, 11400, 8700, 0x00C0FFFF, S::Everything,   true,  false, true,  true,  false, false, false, " See the towns"}},
    {10, {"AtWork",   "Men at Work",        13845,  9945, 11400, 8700, 0x00C0C000, S::Everything,   true,  true,  true,  true,  true,  true,  true,  " See the answers"}},
  };
  // clang-format on
  for (const auto& [number, row] : rows) {
    // Puts the game number into every failure message below.
    SCOPED_TRACE(number);
    const GameInfo& g = GameOf(number);
    EXPECT_STREQ(g.formName, row.form);
    EXPECT_STREQ(g.caption, row.caption);
    // tie compares the six frame values as one tuple, and a failure prints both tuples.
    EXPECT_EQ(std::tie(g.frame.outerWidth, g.frame.outerHeight, g.frame.backgroundWidth,
                       g.frame.backgroundHeight, g.frame.colour, g.frame.resizable),
              std::tie(row.outerW, row.outerH, row.panelW, row.panelH, row.colour,
                       row.resizable));
    EXPECT_EQ(g.rules.setUpShows, row.setUp);
    EXPECT_EQ(std::tie(g.rules.startRunsStop, g.rules.menuRunsStop, g.rules.menuResetsGame,
                       g.rules.twoPlayers, g.rules.startShownAtFirst, g.rules.menuShownAtFirst),
              std::tie(row.startStops, row.menuStops, row.menuResets, row.twoPlayers,
                       row.startFirst, row.menuFirst));
    // thirdMode is compared as text when a caption is expected, and as a null pointer when the
    // game has none.
    if (row.third)
      EXPECT_STREQ(g.thirdMode, row.third);
    else
      EXPECT_EQ(g.thirdMode, nullptr);
  }
}
}  // namespace
