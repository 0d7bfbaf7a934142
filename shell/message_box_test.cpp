// The message box, and the keyboard and names of every options dialog.
#include "shell/message_box.h"

#include <QAbstractScrollArea>

#include "games/through_the_window/window_options.h"
#include "shell/options/options1.h"
#include "shell/options/options2.h"
#include "shell/options/options4.h"
#include "shell/options/options_test_fixture.h"

namespace {
class MessageBoxTest : public OptionsTest {
 protected:
  // The program has one message box, which every test here shares.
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
  // The box is parented to the screen's window and is modal over that window only.
  EXPECT_EQ(box().windowModality(), Qt::WindowModal);
  // 3600 by 1710 twips is 240 by 114 pixels.
  EXPECT_EQ(box().size(), QSize(Px(3600), Px(1710)));
  EXPECT_EQ(box().Label1->text(), "You must use at least\nthree prepositions!");
  EXPECT_EQ(box().Label1->accessibleName(), "You must use at least three prepositions!");
  EXPECT_TRUE(box().Timer1.enabled());
  // The focus is moved away first, so that only the timer can put it on "OK".
  box().Label1->setFocus();  // whatever had the focus before
  // At 19 ms the timer is still waiting; the 20th millisecond moves the focus and stops the timer.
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
  // Enter pressed on the focused "OK" closes the box.
  enter(box().Command1);
  EXPECT_FALSE(box().isVisible());
  ShowMessage(&screen, "Cannot switch off all questions!");
  // Escape sent to the box itself closes it too.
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
      // Skips controls hidden within the dialog, such as those in a frame hidden for this game.
      if (!w->isVisibleTo(d)) continue;
      const QString name = w->objectName();
      if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QScrollBar*>(w) ||
          qobject_cast<QLineEdit*>(w)) {
        ++controls;
        // Tab enters a group of option buttons at its selected one; arrows move within.
        bool tabbable = w->focusPolicy() & Qt::TabFocus;
        // An option button counts as reachable when it, or the checked button of its group, takes
        // Tab focus.
        if (qobject_cast<QRadioButton*>(w))
          for (QRadioButton* other : w->parentWidget()->findChildren<QRadioButton*>())
            tabbable = tabbable || (other->isChecked() && (other->focusPolicy() & Qt::TabFocus));
        EXPECT_TRUE(tabbable) << c.game << " " << name.toStdString();
        EXPECT_FALSE(w->accessibleName().isEmpty()) << c.game << " " << name.toStdString();
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->text().isEmpty()) {
          // A button with a caption must be named by that caption, without the spaces around it.
          EXPECT_EQ(w->accessibleName(), b->text().trimmed()) << name.toStdString();
        }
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

TEST_F(MessageBoxTest, NoKeysTypedIntoTheDialogsTakeASettingOutOfRange) {
  // Key_A appears three times so that typed characters come up more often; it stands for a letter
  // chosen from `letters` below.
  const int keys[] = {Qt::Key_Tab,    Qt::Key_Backtab, Qt::Key_Left,     Qt::Key_Right,
                      Qt::Key_Up,     Qt::Key_Down,    Qt::Key_PageUp,   Qt::Key_PageDown,
                      Qt::Key_Home,   Qt::Key_End,     Qt::Key_Space,    Qt::Key_Backspace,
                      Qt::Key_Delete, Qt::Key_A,       Qt::Key_A,        Qt::Key_A};
  // The letters include a line feed and a tab, which the names must never take in.
  const QString letters[] = {"a", "z", " ", "\xc3\xa9", "\n", "\t", "Q", "7"};
  std::uint32_t seed = 12345;
  // A linear congruential sequence from a fixed seed, so every run types the same keys. The low 8
  // bits are dropped before taking the remainder.
  auto next = [&seed](std::size_t n) {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) % n;
  };
  int delivered = 0, closings = 0;
  for (int game = 1; game <= 10; ++game) {
    s.Player1Name = "Anna";
    s.Player2Name = "Ben";
    OptionsScreen& screen = options(game);
    for (int i = 0; i < 800; ++i) {
      // The box in front if one shows, else the dialog; reopened once it has closed.
      QWidget* front = nullptr;
      for (QWidget* w : screen.findChildren<DialogWindow*>())
        if (w->isVisible() && (!front || qobject_cast<MessageBox*>(w))) front = w;
      // Nothing shows, so the dialog has closed; it is reopened and gets 20 ms to come up.
      if (!front) {
        ++closings;
        screen.optionsButton()->click();
        advance(20);
        continue;
      }
      front->activateWindow();
      QWidget* target = front->focusWidget() ? front->focusWidget() : front;
      // Enter and Escape close the dialog: rarely, so that the other keys get far.
      const std::size_t roll = next(60);
      // Return and Escape each come about 1 time in 60; every other roll picks from the keys
      // above.
      const int k = roll == 0 ? Qt::Key_Return : roll == 1 ? Qt::Key_Escape : keys[next(std::size(keys))];
      if (k == Qt::Key_A)
        key(target, 0, letters[next(std::size(letters))]);
      else
        key(target, k);
      ++delivered;
      advance(20);
      const std::string at = "game " + std::to_string(game) + " key " + std::to_string(i);
      ASSERT_TRUE(s.AccuracyLevel == 1 || s.AccuracyLevel == 2) << at;
      ASSERT_TRUE(s.MinMoves >= 2 && s.MinMoves <= 5) << at;
      ASSERT_TRUE(s.ShopItemCount >= 3 && s.ShopItemCount <= 5) << at;
      ASSERT_TRUE(s.ViewTime >= 6000 && s.ViewTime <= 24000) << at;
      ASSERT_TRUE(s.ItemsToRemember >= 3 && s.ItemsToRemember <= 5) << at;
      // The count starts at slot 1, so slot 0 of PrepositionOn is not counted.
      ASSERT_GE(std::count(s.PrepositionOn.begin() + 1, s.PrepositionOn.end(), true), 3) << at;
      ASSERT_TRUE(s.MonsterDelay >= 150 && s.MonsterDelay <= 350) << at;
      ASSERT_TRUE(s.TourSums >= 1 && s.TourSums <= 15) << at;
      ASSERT_TRUE(s.ThreeRowTopics >= 1 && s.ThreeRowTopics <= 15) << at;
      ASSERT_NE(s.Player1Colour, s.Player2Colour) << at;
      ASSERT_TRUE(s.Player1Colour >= 0 && s.Player1Colour <= 6) << at;
      ASSERT_TRUE(s.Player2Colour >= 0 && s.Player2Colour <= 6) << at;
      for (const std::string* name : {&s.Player1Name, &s.Player2Name}) {
        const QString n = QString::fromStdString(*name);
        ASSERT_LE(n.size(), 25) << at;
        ASSERT_FALSE(n.contains('\n') || n.contains('\r') || n.contains('\t')) << at;
      }
    }
    // Everything is hidden before the next game's dialog opens.
    for (QWidget* w : screen.findChildren<DialogWindow*>()) w->hide();
    screen.hide();
  }
  // Ten games with 800 rounds each make 8000, less the rounds spent reopening a dialog.
  EXPECT_GT(delivered, 7000);
  EXPECT_GT(closings, 100);  // the keys reached "OK" and "Cancel" often
}
