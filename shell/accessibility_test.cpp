// A screen reader, or a UI-automation tool over AT-SPI, finds every control of the shell's
// windows by the caption a learner sees.
#include <QAbstractButton>
#include <QGroupBox>

#include "shell/forms.h"
#include "shell/game_screen.h"
#include "shell/game_selecter.h"
#include "shell/menu.h"
#include "shell/options1.h"
#include "shell/options2.h"
#include "shell/options3.h"
#include "shell/options4.h"
#include "shell/testing/screen_test.h"

namespace {
class AccessibilityTest : public ScreenTest {
 protected:
  // Every button and frame of `window` is named after its caption (captions without their
  // leading space); captionless buttons still have a name. Hidden controls are passed over.
  void expectNamedControls(QWidget* window) {
    SCOPED_TRACE(window->objectName().toStdString());
    for (auto* b : window->findChildren<QAbstractButton*>()) {
      if (b->isHidden()) continue;
      SCOPED_TRACE(b->objectName().toStdString());
      EXPECT_FALSE(b->accessibleName().isEmpty());
      if (!b->text().isEmpty()) {
        EXPECT_EQ(b->accessibleName().toStdString(), b->text().trimmed().toStdString());
      }
    }
    for (auto* f : window->findChildren<QGroupBox*>()) {
      if (!f->isHidden() && !f->title().isEmpty()) {
        EXPECT_EQ(f->accessibleName().toStdString(), f->title().trimmed().toStdString());
      }
    }
  }
};
}  // namespace

TEST_F(AccessibilityTest, TheMenuAndEveryScreenNameTheirControlsAndThemselves) {
  Menu& menu = Form<Menu>();
  EXPECT_EQ(menu.accessibleName(), "Brightwick");
  expectNamedControls(&menu);
  for (int game = 1; game <= 10; ++game) {
    GameScreen& screen = Screen(game);
    EXPECT_EQ(screen.accessibleName(), screen.windowTitle());
    expectNamedControls(&screen);
  }
}

TEST_F(AccessibilityTest, EveryDialogNamesItsControlsForEachGame) {
  for (int game = 1; game <= 10; ++game) {
    s.CurrentGame = game;
    Screen(game).show();
    ChooseMode(&Screen(game), {});
    advance(20);
    expectNamedControls(&Form<GameSelecter>());
    Form<GameSelecter>().CancelClicked();
    Screen(game).OptionsClicked();
    advance(20);
    for (QWidget* dialog : std::initializer_list<QWidget*>{
             FormLoaded<Options1>() ? &Form<Options1>() : nullptr,
             FormLoaded<Options2>() ? &Form<Options2>() : nullptr,
             FormLoaded<Options3>() ? &Form<Options3>() : nullptr,
             FormLoaded<Options4>() ? &Form<Options4>() : nullptr})
      if (dialog && dialog->isVisible()) {
        expectNamedControls(dialog);
        dialog->hide();
      }
    Screen(game).hide();
  }
}
