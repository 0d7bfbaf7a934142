// A game the shell has never heard of, registered the way a game's folder registers itself:
// the menu, the frame, the mode selector, the options and the defaults take it in with no
// change to the shell. This program links no game folder, so the game is alone in the menu.
#include <QPushButton>
#include <QRadioButton>

#include "shell/forms.h"
#include "shell/game_registry.h"
#include "shell/kit/game_screen.h"
#include "shell/game_selecter.h"
#include "shell/menu.h"
#include "shell/settings.h"
#include "shell/testing/screen_test.h"

namespace {
int g_optionsOpened = 0;

const bool registered = RegisterGame({
    .number = 11,
    .formName = "Garden",
    .caption = "In the Garden",
    .frame = {.outerWidth = 13995, .outerHeight = 10095,
              .backgroundWidth = 11400, .backgroundHeight = 8700, .colour = 0x0000C000},
    .rules = {.setUpShows = SetUpShows::Everything},
    .menuButton = {.caption = "In the Garden", .column = 1, .row = 3, .colour = 0x0080FF80},
    .openOptions = [](QWidget*, std::function<void()> then) {
      ++g_optionsOpened;
      if (then) then();
    },
    .thirdMode = " See the plants",
    .settings = {.keys = {"MinMoves"}, .setDefaults = [](Settings& s) { s.MinMoves = 3; }},
});

using EleventhGame = ScreenTest;
}  // namespace

TEST_F(EleventhGame, TheMenuTheFrameTheSelectorAndTheOptionsTakeInANewGame) {
  ASSERT_TRUE(registered);
  EXPECT_EQ(s.MinMoves, 3) << "its defaults come with the run's defaults";

  Menu& menu = Form<Menu>();
  ASSERT_EQ(menu.SelectGame.size(), 11u);
  QPushButton* button = menu.SelectGame[10];
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), "In the Garden");
  EXPECT_EQ(button->geometry().topLeft(), QPoint(712, 24 + 64 * 3));

  button->click();
  EXPECT_EQ(s.CurrentGame, 11);
  GameScreen& screen = Screen(11);
  advance(20);
  EXPECT_TRUE(screen.isVisible());
  EXPECT_EQ(screen.windowTitle(), "Brightwick - In the Garden");

  screen.optionsButton()->click();
  EXPECT_EQ(g_optionsOpened, 1);

  screen.startButton()->click();
  advance(20);
  ModeSelector& selector = Form<ModeSelector>();
  ASSERT_TRUE(selector.isVisible());
  EXPECT_FALSE(selector.Option1[3]->isHidden());
  EXPECT_EQ(selector.Option1[3]->text(), " See the plants");
  selector.CancelButton->click();
}
