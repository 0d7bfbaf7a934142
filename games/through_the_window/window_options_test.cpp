// The options of Through the Window.
#include "games/through_the_window/window_options.h"

#include "shell/options/options1.h"
#include "shell/options/options_test_fixture.h"

namespace {
// The game number passed to options() opens this dialog; 1 opens In Town's dialog in the test
// below.
constexpr int Window = 2;

class Options3Test : public OptionsTest {
 protected:
  Options3& dlg() { return Form<Options3>(); }
  // Finds a box by its visible caption rather than its index, so the test checks what the learner
  // reads.
  QCheckBox* box(const char* caption) {
    for (QCheckBox* c : dlg().Check1)
      if (c->text() == caption) return c;
    // On a missing caption the failure is recorded and the first box is returned, so the test goes
    // on without a null pointer.
    ADD_FAILURE() << "no check box " << caption;
    return dlg().Check1[0];
  }
};
}  // namespace

// For each preposition, only its flag is cleared. Exactly the box with that caption must load
// unticked. It is then ticked again and "between" unticked, so flags 1 to 6 must end on and 7 off.
TEST_F(Options3Test, EachCheckBoxStandsForItsOwnPreposition) {
  // The boxes read in front of, under, behind, on, in, beside, between; "in" is flag 4 and
  // "on" flag 5.
  struct Case {
    const char* caption;
    int flag;
  } cases[] = {{"in front of", 1}, {"under", 2}, {"behind", 3}, {"in", 4},
               {"on", 5},          {"beside", 6}, {"between", 7}};
  const char* order[] = {"in front of", "under", "behind", "on", "in", "beside", "between"};
  for (const auto& c : cases) {
    s.PrepositionOn.fill(true);
    s.PrepositionOn[static_cast<std::size_t>(c.flag)] = false;
    options(Window);
    for (int i = 0; i < 7; ++i) {
      QCheckBox* check = dlg().Check1[static_cast<std::size_t>(i)];
      EXPECT_EQ(check->text(), order[i]);
      EXPECT_EQ(check->objectName(), QString("Check1(%1)").arg(i));
      // This catches the swapped pair: the fourth box reads "on" but stands for flag 5, and the
      // fifth reads "in" for flag 4.
      EXPECT_EQ(check->isChecked(), check->text() != c.caption) << c.caption;
    }
    box(c.caption)->click();  // on again
    box("between")->click();  // and "between" off
    dlg().OKButton->click();
    for (int flag = 1; flag <= 7; ++flag)
      EXPECT_EQ(s.PrepositionOn[static_cast<std::size_t>(flag)], flag != 7)
          << c.caption << " flag " << flag;
  }
}

// Fewer are refused (see the dialogs' shared tests).
TEST_F(Options3Test, ThreePrepositionsAreEnough) {
  options(Window);
  // This leaves on, in and between ticked, the least the dialog accepts.
  for (const char* off : {"in front of", "under", "behind", "beside"}) box(off)->click();
  dlg().HowMany[5]->click();
  dlg().OKButton->click();
  EXPECT_FALSE(dlg().isVisible());
  EXPECT_EQ(s.ItemsToRemember, 5);
  EXPECT_EQ(services.beeper.count, 0);
  EXPECT_FALSE(messageShowing());
}

TEST_F(Options3Test, OkWithoutAChangeWritesNothing) {
  // The accuracy level is shared between games, so setting it through Options1 must show up here.
  options(1);  // In Town's dialog sets the exact level...
  child<QRadioButton>(&Form<Options1>(), "Level(1)")->click();
  Form<Options1>().OKButton->click();
  options(Window);
  EXPECT_TRUE(child<QRadioButton>(&dlg(), "Level(1)")->isChecked());
  EXPECT_FALSE(dlg().OptionsChanged);
  // These writes happen while this dialog is open and untouched, and OK must not overwrite them
  // with what the dialog loaded.
  s.AccuracyLevel = 2;  // ...and another writer changes it while this one is open
  s.ViewTime = 7000;
  s.PrepositionOn.fill(false);
  const auto before = Written(s);
  dlg().OKButton->click();
  EXPECT_FALSE(dlg().isVisible());
  // Written compares the whole stored settings, so no field may be touched.
  EXPECT_EQ(Written(s), before);
  EXPECT_EQ(services.beeper.count, 0);
}

TEST_F(Options3Test, AnyClickOrScrollCountsAsAChange) {
  struct Case {
    const char* what;
    std::function<void(Options3&)> act;
  } cases[] = {
      {"check box", [](Options3& d) { d.Check1[2]->click(); }},
      {"same count again", [](Options3& d) { d.HowMany[4]->click(); }},
      {"level", [](Options3& d) { d.Accuracy.Level[1]->click(); }},
      {"scroll", [](Options3& d) { d.HScroll1->setValue(d.HScroll1->value() + 200); }},
  };
  for (const auto& c : cases) {
    options(Window);
    EXPECT_FALSE(dlg().OptionsChanged) << c.what;
    c.act(dlg());
    EXPECT_TRUE(dlg().OptionsChanged) << c.what;
    // A changed dialog writes the scroll value too, so the 6000 set here must be replaced.
    s.ViewTime = 6000;  // a changed dialog writes all it holds
    dlg().OKButton->click();
    EXPECT_NE(s.ViewTime, 6000) << c.what;
    // The next opening loads 15000, which differs from 6000 and keeps the check above meaningful
    // for each case.
    s.ViewTime = 15000;
  }
}

TEST_F(Options3Test, TheViewingTimeScrollsInStepsOf200And1000Within6To24Seconds) {
  options(Window);
  QScrollBar* bar = dlg().HScroll1;
  EXPECT_EQ(bar->minimum(), 6000);
  EXPECT_EQ(bar->maximum(), 24000);
  // 15000 is the fixture's starting viewing time.
  EXPECT_EQ(bar->value(), 15000);
  bar->setFocus();
  key(bar, Qt::Key_Right);
  EXPECT_EQ(bar->value(), 15200);
  bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(bar->value(), 16200);
  key(bar, Qt::Key_End);
  // Page steps past the maximum stay at 24000.
  for (int i = 0; i < 3; ++i) bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(bar->value(), 24000);
  dlg().OKButton->click();
  EXPECT_EQ(s.ViewTime, 24000);
  options(Window);
  key(dlg().HScroll1, Qt::Key_Home);
  // A step below the minimum stays at 6000.
  dlg().HScroll1->triggerAction(QAbstractSlider::SliderSingleStepSub);
  dlg().OKButton->click();
  EXPECT_FALSE(dlg().isVisible());
  EXPECT_EQ(s.ViewTime, 6000);
}

TEST_F(Options3Test, OkWritesTheCountTheLevelAndCancelNothing) {
  options(Window);
  EXPECT_TRUE(dlg().HowMany[4]->isChecked());
  dlg().HowMany[3]->click();
  dlg().Accuracy.Level[1]->click();
  dlg().CancelButton->click();
  EXPECT_FALSE(dlg().isVisible());
  EXPECT_EQ(s.ItemsToRemember, 4);
  EXPECT_EQ(s.AccuracyLevel, 2);
  // Reopening after Cancel must load the stored count again, not the 3 clicked before Cancel.
  OptionsScreen& window = options(Window);
  EXPECT_TRUE(dlg().HowMany[4]->isChecked());  // loaded again from the settings
  EXPECT_EQ(dlg().focusWidget(), dlg().OKButton);
  dlg().HowMany[3]->click();
  dlg().Accuracy.Level[1]->click();
  dlg().OKButton->click();
  EXPECT_EQ(s.ItemsToRemember, 3);
  EXPECT_EQ(s.AccuracyLevel, 1);
  // Both closings, by Cancel and by OK, are counted.
  EXPECT_EQ(window.optionsClosed, 2);
}
