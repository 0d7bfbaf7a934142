// The options of Stop, Thief!, Pongo and At School.
#include "shell/options/options4.h"

#include "shell/options/options1.h"
#include "shell/options/options_test_fixture.h"

namespace {
// Game numbers for options(); each gives Options4 its own ScrollChoice.
constexpr int Thief = 3, Pongo = 5, School = 7;

class Options4Test : public OptionsTest {
 protected:
  Options4& dlg() { return Form<Options4>(); }
};
}  // namespace

TEST_F(Options4Test, EachGameHasItsOwnForm) {
  struct Case {
    int game;
    const char* caption;
    const char* scale;
    bool accuracy;
    int min, max, value;
  } cases[] = {
      {Thief, "Time allowed to view (seconds)", "6         12         18       24", false, 6000, 24000, 15000},
      {Pongo, "Time allowed (seconds)", "20             30             45", true, 6000, 24000, 15000},
      {School, "Speed of monster", "slower                    faster", false, 0, 20000, 10000},
      {Thief, "Time allowed to view (seconds)", "6         12         18       24", false, 6000, 24000, 15000},
  };
  for (const auto& c : cases) {
    options(c.game);
    EXPECT_TRUE(dlg().isVisible());
    EXPECT_EQ(dlg().Frame3->title(), c.caption);
    EXPECT_EQ(dlg().Label3->text(), c.scale);
    EXPECT_EQ(shown(dlg().Frame2), c.accuracy) << c.game;
    EXPECT_EQ(dlg().HScroll1->minimum(), c.min);
    EXPECT_EQ(dlg().HScroll1->maximum(), c.max);
    EXPECT_EQ(dlg().HScroll1->value(), c.value) << c.game;
    EXPECT_EQ(dlg().HScroll1->singleStep(), 200);
    EXPECT_EQ(dlg().HScroll1->pageStep(), 1000);
    EXPECT_EQ(dlg().HScroll1->accessibleName(), c.caption);
    EXPECT_EQ(dlg().focusWidget(), dlg().OKButton);
    EXPECT_FALSE(dlg().OptionsChanged);
    dlg().CancelButton->click();
  }
}

TEST_F(Options4Test, TheSpeedBarsEndsStore350And150) {
  struct Case {
    int key;
    int delay;
  } cases[] = {{Qt::Key_Home, 350}, {Qt::Key_End, 150}};
  for (const auto& c : cases) {
    options(School);
    dlg().HScroll1->setFocus();
    key(dlg().HScroll1, c.key);
    dlg().OKButton->click();
    EXPECT_EQ(s.MonsterDelay, c.delay);
    EXPECT_EQ(s.AccuracyLevel, 2);
  }
  options(School);  // the stored delay is the bar's place next time
  // After End stored 150, reopening puts the bar back at 20000, its maximum.
  EXPECT_EQ(dlg().HScroll1->value(), 20000);
  dlg().HScroll1->setValue(10150);
  dlg().OKButton->click();
  EXPECT_EQ(s.MonsterDelay, 248);
}

TEST_F(Options4Test, PongoWritesItsLevelAndTimeAndTheOthersNeverTheLevel) {
  options(Pongo);
  // A fresh Pongo opens at level 2, and its level and time are both written on OK.
  EXPECT_TRUE(dlg().Accuracy.Level[2]->isChecked());
  dlg().Accuracy.Level[1]->click();
  dlg().HScroll1->setValue(20000);
  dlg().OKButton->click();
  EXPECT_EQ(s.AccuracyLevel, 1);
  EXPECT_EQ(s.ViewTime, 20000);

  s.AccuracyLevel = 2;
  for (int game : {Thief, School}) {
    options(game);
    dlg().Accuracy.Level[1]->click();  // hidden here: the level stays as it is
    // A page step moves the bar down 1000; Thief's time ends at 19000 and School's delay at 260.
    dlg().HScroll1->triggerAction(QAbstractSlider::SliderPageStepSub);
    dlg().OKButton->click();
    EXPECT_EQ(s.AccuracyLevel, 2) << game;
  }
  EXPECT_EQ(s.ViewTime, 19000);
  EXPECT_EQ(s.MonsterDelay, 260);
}

TEST_F(Options4Test, OkWithoutAChangeWritesNothing) {
  options(Pongo);
  dlg().Accuracy.Level[1]->click();
  dlg().OKButton->click();
  ASSERT_EQ(s.AccuracyLevel, 1);
  // In Town's dialog resets the level to 2, so each loop starts from the same level.
  options(1);  // In Town's dialog changes the level back
  child<QRadioButton>(&Form<Options1>(), "Level(2)")->click();
  Form<Options1>().OKButton->click();
  ASSERT_EQ(s.AccuracyLevel, 2);
  for (int game : {Pongo, Thief, School}) {
    options(game);
    // Changes made while the dialog is open survive OK, because no control was touched.
    s.AccuracyLevel = game;  // a writer behind the open dialog
    s.ViewTime = 7000 + game;
    s.MonsterDelay = 300 + game;
    const auto before = Written(s);
    dlg().OKButton->click();
    EXPECT_FALSE(dlg().isVisible());
    EXPECT_EQ(Written(s), before) << game;
    s.AccuracyLevel = 2;
    s.ViewTime = 15000;
    s.MonsterDelay = 250;
  }
}
