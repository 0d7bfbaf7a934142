// The options of In Town, At the Shops and Meet the Family.
#include "shell/options/options1.h"

#include "shell/options/options_test_fixture.h"

namespace {
// Each test opens the dialog with options(game), which returns the game's screen. `s` holds the
// settings the dialog writes.
class Options1Test : public OptionsTest {
 protected:
  Options1& dlg() { return Form<Options1>(); }
  QRadioButton* howMany(int n) { return dlg().HowMany[static_cast<std::size_t>(n)]; }
};
}  // namespace

// Game 1 comes again after game 4. This shows that SetUpFor enables HowMany(2) again and restores
// game 1's caption and examples.
TEST_F(Options1Test, InTownOffersTwoToFiveAndAtTheShopsThreeToFive) {
  struct Case {
    int game;
    const char* caption;
    bool twoEnabled;
    const char* level1;
    const char* level2;
  } cases[] = {{1, "Minimum number of moves", true, "left", "turn left"},
               {4, "Number of items", false, "aples", "apples"},
               {1, "Minimum number of moves", true, "left", "turn left"}};
  for (const auto& c : cases) {
    options(c.game);
    EXPECT_TRUE(dlg().isVisible());
    EXPECT_TRUE(shown(dlg().Frame1) && shown(dlg().Frame2)) << c.game;
    EXPECT_FALSE(shown(dlg().Label3));
    EXPECT_EQ(dlg().Frame1->title(), c.caption);
    EXPECT_EQ(howMany(2)->isEnabled(), c.twoEnabled) << c.game;
    for (int n = 3; n <= 5; ++n) EXPECT_TRUE(howMany(n)->isEnabled());
    EXPECT_EQ(child<QLabel>(&dlg(), "Label1")->text(), c.level1);
    EXPECT_EQ(child<QLabel>(&dlg(), "Label2")->text(), c.level2);
    dlg().CancelButton->click();
  }
}

TEST_F(Options1Test, OkWritesOnlyTheCountOfTheGameInFront) {
  struct Case {
    int game, pick, minMoves, shopItems;
  } cases[] = {{1, 2, 2, 5}, {1, 4, 4, 5}, {4, 3, 4, 3}, {4, 5, 4, 5}, {1, 5, 5, 5}};
  for (const auto& c : cases) {
    options(c.game);
    howMany(c.pick)->click();
    // ChosenCount follows the click at once, before OK is pressed.
    EXPECT_EQ(dlg().ChosenCount, c.pick);
    dlg().OKButton->click();
    EXPECT_FALSE(dlg().isVisible());
    EXPECT_EQ(s.MinMoves, c.minMoves) << c.game << " picks " << c.pick;
    EXPECT_EQ(s.ShopItemCount, c.shopItems) << c.game << " picks " << c.pick;
  }
}

TEST_F(Options1Test, EachOpeningSelectsTheGamesOwnCount) {
  // MinMoves 2 is a count game 4 does not offer, so its selection must not carry over to game 4.
  s.MinMoves = 2;
  s.ShopItemCount = 4;
  options(1);
  EXPECT_TRUE(howMany(2)->isChecked());
  dlg().OKButton->click();
  options(4);  // the "2" selected for In Town is disabled here; the shop's count is selected
  EXPECT_TRUE(howMany(4)->isChecked());
  EXPECT_EQ(dlg().ChosenCount, 4);
  dlg().OKButton->click();
  EXPECT_EQ(s.ShopItemCount, 4);
  EXPECT_EQ(s.MinMoves, 2);
}

TEST_F(Options1Test, TheAccuracyLevelIsLoadedAndWritten) {
  options(4);
  EXPECT_TRUE(child<QRadioButton>(&dlg(), "Level(2)")->isChecked());
  child<QRadioButton>(&dlg(), "Level(1)")->click();
  dlg().OKButton->click();
  EXPECT_EQ(s.AccuracyLevel, 1);
  options(1);
  EXPECT_TRUE(child<QRadioButton>(&dlg(), "Level(1)")->isChecked());
  child<QRadioButton>(&dlg(), "Level(2)")->click();
  // Cancel after picking Level(2) keeps the stored 1.
  dlg().CancelButton->click();
  EXPECT_EQ(s.AccuracyLevel, 1);
}

TEST_F(Options1Test, MeetTheFamilyHasNoOptionsAndOkChangesNothing) {
  options(1);
  howMany(2)->click();
  child<QRadioButton>(&dlg(), "Level(1)")->click();  // left behind, unconfirmed
  dlg().CancelButton->click();
  // The snapshot is taken after the cancelled picks. The comparison therefore shows that OK in the
  // no-options game writes nothing, including the Level(1) left checked on the hidden frame.
  const auto before = Written(s);
  OptionsScreen& family = options(6);
  EXPECT_FALSE(shown(dlg().Frame1));
  EXPECT_FALSE(shown(dlg().Frame2));
  EXPECT_TRUE(shown(dlg().Label3));
  EXPECT_EQ(dlg().Label3->text(), "There are no options available in this game.");
  dlg().OKButton->click();
  EXPECT_EQ(Written(s), before);
  // One closing is reported to the screen the dialog was opened over.
  EXPECT_EQ(family.optionsClosed, 1);
  options(1);  // back in In Town the frames return
  EXPECT_TRUE(shown(dlg().Frame1) && shown(dlg().Frame2));
  EXPECT_FALSE(shown(dlg().Label3));
}

TEST_F(Options1Test, CancelWritesNothing) {
  const auto before = Written(s);
  OptionsScreen& town = options(1);
  howMany(3)->click();
  child<QRadioButton>(&dlg(), "Level(1)")->click();
  dlg().CancelButton->click();
  EXPECT_FALSE(dlg().isVisible());
  EXPECT_EQ(Written(s), before);
  EXPECT_EQ(town.optionsClosed, 1);
}

TEST_F(Options1Test, TheDialogIsWindowModalOverTheScreen) {
  OptionsScreen& town = options(1);
  EXPECT_EQ(dlg().windowModality(), Qt::WindowModal);
  EXPECT_EQ(dlg().parentWidget(), &town);
  // The timer is off once Prepare has run, since Prepare switches it off.
  EXPECT_FALSE(dlg().Timer1.enabled());
  // 3345 twips is the full height that SetUpFor gives a game with a count.
  EXPECT_EQ(dlg().size(), QSize(Px(4455), Px(3345)));
}
