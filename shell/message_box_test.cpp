// The message box, and the keyboard and names of every options dialog.
#include "shell/message_box.h"

#include <QAbstractScrollArea>

#include "shell/options1.h"
#include "shell/options2.h"
#include "shell/options3.h"
#include "shell/options4.h"
#include "shell/options_test_fixture.h"

namespace {
class MessageBoxTest : public OptionsTest {
 protected:
  MessageBox& box() { return Form<MessageBox>(); }
};
}  // namespace

TEST_F(MessageBoxTest, ShowsOneOrTwoLinesAndFocusesOk20MsLater) {
  GameScreen& screen = Screen(1);
  screen.show();
  int closed = 0;
  ShowMessage(&screen, "You must use at least\nthree prepositions!", [&] { ++closed; });
  EXPECT_TRUE(box().isVisible());
  EXPECT_EQ(box().parentWidget(), &screen);
  EXPECT_EQ(box().windowModality(), Qt::WindowModal);
  EXPECT_EQ(box().size(), QSize(Px(3600), Px(1710)));
  EXPECT_EQ(box().Label1->text(), "You must use at least\nthree prepositions!");
  EXPECT_EQ(box().Label1->accessibleName(), "You must use at least three prepositions!");
  EXPECT_TRUE(box().Timer1.enabled());
  box().Label1->setFocus();  // whatever had the focus before
  advance(19);
  EXPECT_TRUE(box().Timer1.enabled());
  advance(1);
  EXPECT_EQ(box().focusWidget(), box().Command1);
  EXPECT_FALSE(box().Timer1.enabled());
  box().Command1->click();
  EXPECT_FALSE(box().isVisible());
  EXPECT_EQ(closed, 1);
}

TEST_F(MessageBoxTest, NotUnderstoodSpeaksAndShowsTwoLines) {
  GameScreen& screen = Screen(5);
  screen.show();
  ShowNotUnderstood(&screen);
  EXPECT_EQ(services.sound.last(), "eg001.wav");
  EXPECT_EQ(box().Label1->text(), "I don't understand!\nTry again.");
  advance(20);
  enter(box().Command1);
  EXPECT_FALSE(box().isVisible());
  ShowMessage(&screen, "Cannot switch off all questions!");
  escape(&box());
  EXPECT_FALSE(box().isVisible());
}

TEST_F(MessageBoxTest, EveryControlOfTheDialogsIsReachableAndNamedByItsCaption) {
  struct Case {
    int game;
    QWidget* (*dialog)();
  } cases[] = {
      {1, [] { return static_cast<QWidget*>(&Form<Options1>()); }},
      {10, [] { return static_cast<QWidget*>(&Form<Options2>()); }},
      {9, [] { return static_cast<QWidget*>(&Form<Options2>()); }},
      {2, [] { return static_cast<QWidget*>(&Form<Options3>()); }},
      {5, [] { return static_cast<QWidget*>(&Form<Options4>()); }},
  };
  for (const auto& c : cases) {
    s.Player1Name = "Anna";
    s.Player2Name = "Ben";
    options(c.game);
    QWidget* d = c.dialog();
    ASSERT_TRUE(d->isVisible()) << c.game;
    int controls = 0;
    for (QWidget* w : d->findChildren<QWidget*>()) {
      if (!w->isVisibleTo(d)) continue;
      const QString name = w->objectName();
      if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QScrollBar*>(w) ||
          qobject_cast<QLineEdit*>(w)) {
        ++controls;
        // Tab enters a group of option buttons at its selected one; arrows move within.
        bool tabbable = w->focusPolicy() & Qt::TabFocus;
        if (qobject_cast<QRadioButton*>(w))
          for (QRadioButton* other : w->parentWidget()->findChildren<QRadioButton*>())
            tabbable = tabbable || (other->isChecked() && (other->focusPolicy() & Qt::TabFocus));
        EXPECT_TRUE(tabbable) << c.game << " " << name.toStdString();
        EXPECT_FALSE(w->accessibleName().isEmpty()) << c.game << " " << name.toStdString();
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->text().isEmpty())
          EXPECT_EQ(w->accessibleName(), b->text().trimmed()) << name.toStdString();
      }
    }
    EXPECT_GE(controls, 5) << c.game;
    escape(d);
    EXPECT_FALSE(d->isVisible()) << c.game;
  }
}

TEST_F(MessageBoxTest, TheDialogsHaveTheirSizes) {
  EXPECT_EQ(Form<Options1>().size(), QSize(Px(4455), Px(3345)));
  EXPECT_EQ(Form<Options2>().size(), QSize(Px(6585), Px(5385)));
  EXPECT_EQ(Form<Options3>().size(), QSize(Px(7725), Px(4260)));
  EXPECT_EQ(Form<Options4>().size(), QSize(Px(4200), Px(3300)));
}
