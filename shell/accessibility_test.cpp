// A screen reader, or a UI-automation tool over AT-SPI, finds every control of the shell's
// windows by the caption a learner sees.
#include <QAbstractButton>
#include <QAccessible>
#include <algorithm>
#include <QGroupBox>
#include <vector>

#include "shell/again_panel.h"
#include "shell/forms.h"
#include "shell/game_screen.h"
#include "shell/game_selecter.h"
#include "shell/menu.h"
#include "shell/options1.h"
#include "shell/options2.h"
#include "shell/options3.h"
#include "shell/options4.h"
#include "shell/message_box.h"
#include "shell/speech_bubble.h"
#include "shell/testing/screen_test.h"

namespace {
// Both checks walk every descendant widget of a window, so controls nested in frames and panels
// are covered too.
class AccessibilityTest : public ScreenTest {
 protected:
  // Every control of `window` that Tab can reach has a name a screen reader can say.
  void expectNamedTabStops(QWidget* window) {
    SCOPED_TRACE(window->objectName().toStdString());
    for (auto* w : window->findChildren<QWidget*>()) {
      // isHidden is true only for widgets hidden explicitly, so controls of a window that hasn't
      // been shown yet are still checked.
      if (w->isHidden() || !(w->focusPolicy() & Qt::TabFocus)) continue;
      SCOPED_TRACE(w->objectName().toStdString());
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(w);
      ASSERT_NE(accessible, nullptr);
      // Trimming makes a name made only of spaces fail as well.
      EXPECT_FALSE(accessible->text(QAccessible::Name).trimmed().isEmpty());
    }
  }

  // Every button and frame of `window` is named after its caption (captions without their
  // leading space); captionless buttons still have a name. Hidden controls are passed over.
  void expectNamedControls(QWidget* window) {
    SCOPED_TRACE(window->objectName().toStdString());
    for (auto* b : window->findChildren<QAbstractButton*>()) {
      if (b->isHidden()) continue;
      SCOPED_TRACE(b->objectName().toStdString());
      EXPECT_FALSE(b->accessibleName().isEmpty());
      if (!b->text().isEmpty()) {
        // A caption such as " Easy" is expected as the name "Easy".
        EXPECT_EQ(b->accessibleName().toStdString(), b->text().trimmed().toStdString());
      }
    }
    // Group boxes without a title aren't checked, since they have no caption to match.
    for (auto* f : window->findChildren<QGroupBox*>()) {
      if (!f->isHidden() && !f->title().isEmpty()) {
        EXPECT_EQ(f->accessibleName().toStdString(), f->title().trimmed().toStdString());
      }
    }
  }
};
}  // namespace

// Covers the menu and the ten game screens, each named after its window title.
TEST_F(AccessibilityTest, TheMenuAndEveryScreenNameTheirControlsAndThemselves) {
  Menu& menu = Form<Menu>();
  EXPECT_EQ(menu.accessibleName(), "Brightwick");
  expectNamedControls(&menu);
  expectNamedTabStops(&menu);
  for (int game = 1; game <= 10; ++game) {
    GameScreen& screen = Screen(game);
    EXPECT_EQ(screen.accessibleName(), screen.windowTitle());
    expectNamedControls(&screen);
    expectNamedTabStops(&screen);
  }
}

// For each game, the test opens the mode selector and then the options dialogs. Each advance(20)
// lets a dialog's 20 ms Timer1 load its state before the controls are inspected.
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
    // FormLoaded keeps the test from creating an options form that the game never opened. Each
    // visible dialog is hidden after checking, so the next game starts with none showing.
    for (QWidget* dialog : std::initializer_list<QWidget*>{
             FormLoaded<Options1>() ? &Form<Options1>() : nullptr,
             FormLoaded<Options2>() ? &Form<Options2>() : nullptr,
             FormLoaded<Options3>() ? &Form<Options3>() : nullptr,
             FormLoaded<Options4>() ? &Form<Options4>() : nullptr})
      if (dialog && dialog->isVisible()) {
        expectNamedControls(dialog);
        expectNamedTabStops(dialog);
        dialog->hide();
      }
    Screen(game).hide();
  }
}

#include "shell/accessibility.h"

namespace {
// A fixture that records every widget handed to the announcement listener, over a shown 800 by 600
// window that holds the widgets under test.
class AnnouncementTest : public ScreenTest {
 protected:
  AnnouncementTest() {
    ListenToAnnouncements([this](QWidget* w) { announced.push_back(w); });
    window.resize(800, 600);
    window.show();
  }
  // Clears the listener so it can't call into a destroyed fixture.
  ~AnnouncementTest() override { ListenToAnnouncements({}); }
  // How often `w` was announced since the last call.
  int announcements(QWidget* w) {
    // The count is cleared after each call, so each expectation sees only what happened since the
    // one before.
    const auto n = std::count(announced.begin(), announced.end(), w);
    announced.clear();
    return static_cast<int>(n);
  }
  static QAccessibleInterface* accessible(QWidget* w) {
    return QAccessible::queryAccessibleInterface(w);
  }

  std::vector<QWidget*> announced;
  QWidget window;
};
}  // namespace

TEST_F(AnnouncementTest, KitPiecesHaveRolesThatScreenReadersAnnounce) {
  auto* bubble = new SpeechBubble(&window, "Bubble1", BubbleTail::DownLeft);
  auto* again = new AgainPanel(&window, 100, 100);
  struct Case {
    QWidget* widget;
    QAccessible::Role role;
    QString name;
  };
  bubble->say("Excuse me!");
  // The message has two lines; it is checked below as one line joined by a space.
  ShowMessage(&window, "I don't understand!\nTry again.", {});
  const Case cases[] = {
      {bubble, QAccessible::Notification, "Excuse me!"},
      {again, QAccessible::AlertMessage, "Same again?"},
      {messageBox(), QAccessible::AlertMessage, "Brightwick"},
      {&Form<GameSelecter>(), QAccessible::Dialog, "How to play"},
      {&Form<Options1>(), QAccessible::Dialog, "Options"},
      {&Form<Options2>(), QAccessible::Dialog, "Options"},
      {&Form<Options3>(), QAccessible::Dialog, "Options"},
      {&Form<Options4>(), QAccessible::Dialog, "Options"},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.widget, nullptr);
    SCOPED_TRACE(c.widget->objectName().toStdString());
    QAccessibleInterface* a = accessible(c.widget);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), c.role);
    EXPECT_EQ(a->text(QAccessible::Name), c.name);
  }
  // The message itself is read from the label inside the alert, on one line.
  QAccessibleInterface* box = accessible(messageBox());
  QStringList texts;
  for (int i = 0; i < box->childCount(); ++i) texts << box->child(i)->text(QAccessible::Name);
  // If the check fails, every child name is printed, separated by '|'.
  EXPECT_TRUE(texts.contains("I don't understand! Try again.")) << texts.join('|').toStdString();
  // Closes the message box so it doesn't outlast the test.
  pressOk();
}

TEST_F(AnnouncementTest, ABubbleIsReadWhenItAppearsChangesOrRepeatsItself) {
  auto* bubble = new SpeechBubble(&window, "Bubble1", BubbleTail::DownLeft);
  bubble->say("Excuse me! Where's the bank?");
  // Appearing is announced by Qt as the bubble shows, with its words already in the name.
  EXPECT_TRUE(bubble->isVisible());
  EXPECT_EQ(accessible(bubble)->text(QAccessible::Name), "Excuse me! Where's the bank?");
  // Showing is announced by Qt's own show event, so the listener records nothing here.
  EXPECT_EQ(announcements(bubble), 0) << "appearing: announced once, by Qt";
  bubble->say("Ah! There's the bank. Thank you!");
  EXPECT_EQ(announcements(bubble), 1) << "a new text while shown";
  bubble->say("Ah! There's the bank. Thank you!");
  // Saying the same words again still counts as one announcement, so a repeat is read out.
  EXPECT_EQ(announcements(bubble), 1) << "the same words said again";
  bubble->setText("Well done!");
  EXPECT_EQ(announcements(bubble), 1) << "a text set while shown";
  EXPECT_EQ(accessible(bubble)->text(QAccessible::Name), "Well done!");
  bubble->clear();
  // Clearing the bubble announces nothing.
  EXPECT_EQ(announcements(bubble), 0) << "cleared: nothing to read";
  bubble->setText("Hidden words");
  // Once the bubble is cleared, setting text while it is hidden announces nothing.
  EXPECT_EQ(announcements(bubble), 0) << "a hidden bubble says nothing";
}

TEST_F(AnnouncementTest, SameAgainIsShownAsAnAlertWithTheFocusOnYes) {
  auto* again = new AgainPanel(&window, 100, 100);
  again->ask();
  EXPECT_TRUE(again->isVisible());
  EXPECT_EQ(window.focusWidget(), again->yesButton());
  QAccessibleInterface* panel = accessible(again);
  // The question, "Yes" and "No" must all be direct children of the alert for a screen reader to
  // read them with it.
  ASSERT_EQ(panel->childCount(), 3);  // the question, "Yes" and "No", all visible to the reader
  EXPECT_EQ(accessible(again->yesButton())->parent()->object(), again);
  EXPECT_EQ(accessible(again->yesButton())->text(QAccessible::Name), "Yes");
}

// A board's words are read with it on request, and each change is announced as a notification
// of its window appearing with the words (a screen reader passes over the board itself).
TEST_F(AnnouncementTest, ABoardsWordsAreAnnouncedAsANotificationWhenTheyChange) {
  auto* board = new QWidget(&window);
  board->setAccessibleName("The map");
  board->show();
  Describe(board, "Anna's bike is in Belfast.");
  EXPECT_EQ(accessible(board)->text(QAccessible::Description), "Anna's bike is in Belfast.");
  EXPECT_EQ(announcements(board), 1);
  // Describe creates the window's notifier on first use, as a direct child named
  // DescriptionNotifier.
  auto* notifier = window.findChild<QWidget*>("DescriptionNotifier");
  ASSERT_NE(notifier, nullptr);
  EXPECT_TRUE(notifier->isVisible());
  EXPECT_EQ(accessible(notifier)->role(), QAccessible::Notification);
  EXPECT_EQ(accessible(notifier)->text(QAccessible::Name), "Anna's bike is in Belfast.");

  const struct {
    const char* text;
    bool announce;
    int announced;
    const char* why;
  } steps[] = {
      {"Anna's bike is in Belfast.", true, 0, "the same words"},
      {"Anna's bike is on square 1 of 37.", false, 0, "changed without announcing"},
      {"Anna's bike is on square 2 of 37.", true, 1, "changed"},
      {"", true, 0, "nothing to read"},
  };
  // Trace: the same words return before any event; announce=false changes the description without
  // notifying; new words notify once; an empty text changes the description but isn't read.
  for (const auto& s : steps) {
    Describe(board, s.text, s.announce);
    EXPECT_EQ(accessible(board)->text(QAccessible::Description), s.text) << s.why;
    EXPECT_EQ(announcements(board), s.announced) << s.why;
  }
  // The notifier keeps the last words that were announced, not the unannounced or empty ones.
  EXPECT_EQ(accessible(notifier)->text(QAccessible::Name), "Anna's bike is on square 2 of 37.");
  // Later announcements reuse the one notifier instead of adding another.
  EXPECT_EQ(window.findChildren<QWidget*>("DescriptionNotifier").size(), 1);
  board->hide();
  // A hidden board still gets its description but is never announced.
  Describe(board, "Hidden words");
  EXPECT_EQ(announcements(board), 0) << "a hidden board says nothing";
}
