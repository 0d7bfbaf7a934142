// A screen reader, or a UI-automation tool over AT-SPI, finds every control of the shell's
// windows by the caption a learner sees.
#include <QAbstractButton>
#include <QAccessible>
#include <algorithm>
#include <QGroupBox>
#include <QLabel>
#include <vector>

#include "games/through_the_window/window_options.h"
#include "shell/kit/again_panel.h"
#include "shell/forms.h"
#include "shell/kit/game_screen.h"
#include "shell/game_selecter.h"
#include "shell/menu.h"
#include "shell/options/options1.h"
#include "shell/options/options2.h"
#include "shell/options/options4.h"
#include "shell/message_box.h"
#include "shell/kit/speech_bubble.h"
#include "shell/testing/screen_test.h"

namespace {
class AccessibilityTest : public ScreenTest {
 protected:
  // Every control of `window` that Tab can reach has a name a screen reader can say.
  void expectNamedTabStops(QWidget* window) {
    SCOPED_TRACE(window->objectName().toStdString());
    for (auto* w : window->findChildren<QWidget*>()) {
      if (w->isHidden() || !(w->focusPolicy() & Qt::TabFocus)) continue;
      SCOPED_TRACE(w->objectName().toStdString());
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(w);
      ASSERT_NE(accessible, nullptr);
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
  expectNamedTabStops(&menu);
  for (int game = 1; game <= 10; ++game) {
    GameScreen& screen = Screen(game);
    EXPECT_EQ(screen.accessibleName(), screen.windowTitle());
    expectNamedControls(&screen);
    expectNamedTabStops(&screen);
  }
}

TEST_F(AccessibilityTest, EveryDialogNamesItsControlsForEachGame) {
  for (int game = 1; game <= 10; ++game) {
    s.CurrentGame = game;
    Screen(game).show();
    ChooseMode(&Screen(game), {});
    advance(20);
    expectNamedControls(&Form<ModeSelector>());
    Form<ModeSelector>().CancelClicked();
    Screen(game).OptionsClicked();
    advance(20);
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

#include "shell/kit/accessibility.h"

namespace {
class AnnouncementTest : public ScreenTest {
 protected:
  AnnouncementTest() {
    ListenToAnnouncements([this](QWidget* w) { announced.push_back(w); });
    window.resize(800, 600);
    window.show();
  }
  ~AnnouncementTest() override { ListenToAnnouncements({}); }
  // How often `w` was announced since the last call.
  int announcements(QWidget* w) {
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
  ShowMessage(&window, "I don't understand!\nTry again.", {});
  const Case cases[] = {
      {bubble, QAccessible::Notification, "Excuse me!"},
      {again, QAccessible::AlertMessage, "Same again?"},
      {messageBox(), QAccessible::AlertMessage, "Brightwick"},
      {&Form<ModeSelector>(), QAccessible::Dialog, "How to play"},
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
  EXPECT_TRUE(texts.contains("I don't understand! Try again.")) << texts.join('|').toStdString();
  pressOk();
}

TEST_F(AnnouncementTest, ABubbleIsReadWhenItAppearsChangesOrRepeatsItself) {
  auto* bubble = new SpeechBubble(&window, "Bubble1", BubbleTail::DownLeft);
  bubble->say("Excuse me! Where's the bank?");
  // Appearing is announced by Qt as the bubble shows, with its words already in the name.
  EXPECT_TRUE(bubble->isVisible());
  EXPECT_EQ(accessible(bubble)->text(QAccessible::Name), "Excuse me! Where's the bank?");
  EXPECT_EQ(announcements(bubble), 0) << "appearing: announced once, by Qt";
  bubble->say("Ah! There's the bank. Thank you!");
  EXPECT_EQ(announcements(bubble), 1) << "a new text while shown";
  bubble->say("Ah! There's the bank. Thank you!");
  EXPECT_EQ(announcements(bubble), 1) << "the same words said again";
  bubble->setText("Well done!");
  EXPECT_EQ(announcements(bubble), 1) << "a text set while shown";
  EXPECT_EQ(accessible(bubble)->text(QAccessible::Name), "Well done!");
  bubble->clear();
  EXPECT_EQ(announcements(bubble), 0) << "cleared: nothing to read";
  bubble->setText("Hidden words");
  EXPECT_EQ(announcements(bubble), 0) << "a hidden bubble says nothing";
}

TEST_F(AnnouncementTest, SameAgainIsShownAsAnAlertWithTheFocusOnYes) {
  auto* again = new AgainPanel(&window, 100, 100);
  again->ask();
  EXPECT_TRUE(again->isVisible());
  EXPECT_EQ(window.focusWidget(), again->yesButton());
  QAccessibleInterface* panel = accessible(again);
  ASSERT_EQ(panel->childCount(), 3);  // the question, "Yes" and "No", all visible to the reader
  EXPECT_EQ(accessible(again->yesButton())->parent()->object(), again);
  EXPECT_EQ(accessible(again->yesButton())->text(QAccessible::Name), "Yes");
}

// A picture's words are read on request and announced only when they change in view: a board
// described again with the same words, or while hidden, says nothing.
TEST_F(AnnouncementTest, ADescribedPictureIsAnnouncedOnlyWhenItsWordsChangeInView) {
  auto* board = new QWidget(&window);
  board->setAccessibleName("The board");
  board->show();
  struct Case {
    const char* what;
    bool shown;
    QString words;
    int announced;
  };
  const Case cases[] = {
      {"new words in view", true, "Anna has box 3.", 1},
      {"the same words again", true, "Anna has box 3.", 0},
      {"new words while hidden", false, "Anna has boxes 3 and 7.", 0},
      {"shown again with the words it had", true, "Anna has boxes 3 and 7.", 0},
      {"emptied", true, "", 0},
      {"words again", true, "Bob has box 5.", 1},
  };
  for (const Case& c : cases) {
    board->setVisible(c.shown);
    Describe(board, c.words);
    EXPECT_EQ(accessible(board)->text(QAccessible::Description), c.words) << c.what;
    EXPECT_EQ(accessible(board)->text(QAccessible::Name), "The board") << c.what;
    EXPECT_EQ(announcements(board), c.announced) << c.what;
  }
}

// A label or a picture announced out of the focus is said through a notification of its
// window, which screen readers read as it appears: with the words of the name and the
// description, again for each announcement; a bubble speaks for itself.
TEST_F(AnnouncementTest, ALabelAnnouncedIsSaidThroughANotificationOfItsWindow) {
  auto* label = new QLabel("Anna's turn. Choose a number:", &window);
  auto* board = new QWidget(&window);
  board->setAccessibleName("The board");
  auto* bubble = new SpeechBubble(&window, "Bubble1", BubbleTail::DownLeft);
  label->show();
  board->show();
  bubble->say("Yes, she's a cook.");
  struct Case {
    QWidget* announced;
    QString said;  // empty: no notification of the window's
  };
  const Case cases[] = {
      {label, "Anna's turn. Choose a number:"},
      {board, "The board"},
      {bubble, ""},
  };
  for (const Case& c : cases) {
    QWidget* announcer = window.findChild<QWidget*>("Announcer");
    if (announcer) announcer->hide();
    if (c.announced == board) Describe(board, "Anna has box 3.");
    else Announce(c.announced);
    announcer = window.findChild<QWidget*>("Announcer");
    const bool said = announcer && announcer->isVisible();
    EXPECT_EQ(said, !c.said.isEmpty()) << c.said.toStdString();
    if (!said) continue;
    QAccessibleInterface* notification = accessible(announcer);
    EXPECT_EQ(notification->role(), QAccessible::Notification);
    EXPECT_TRUE(notification->text(QAccessible::Name).startsWith(c.said))
        << notification->text(QAccessible::Name).toStdString();
  }
  EXPECT_EQ(accessible(window.findChild<QWidget*>("Announcer"))->text(QAccessible::Name),
            "The board. Anna has box 3.");
  // A name that ends its own sentence is followed by the accessible description as it is.
  label->setText("What do you call a man who catches fish?");
  label->setAccessibleDescription("Press Enter to hear the question again");
  Announce(label);
  EXPECT_EQ(accessible(window.findChild<QWidget*>("Announcer"))->text(QAccessible::Name),
            "What do you call a man who catches fish? Press Enter to hear the question again");
}

// A board's words are read with it on request, and each change is announced as a notification
// of its window appearing with the board's name and words (a screen reader passes over the
// board itself); the words may change without a word said.
TEST_F(AnnouncementTest, ABoardsWordsAreAnnouncedAsANotificationWhenTheyChange) {
  auto* board = new QWidget(&window);
  board->setAccessibleName("The map");
  board->show();
  Describe(board, "Anna's bike is in Belfast.");
  EXPECT_EQ(accessible(board)->text(QAccessible::Description), "Anna's bike is in Belfast.");
  EXPECT_EQ(announcements(board), 1);
  auto* notifier = window.findChild<QWidget*>("Announcer");
  ASSERT_NE(notifier, nullptr);
  EXPECT_TRUE(notifier->isVisible());
  EXPECT_EQ(accessible(notifier)->role(), QAccessible::Notification);
  EXPECT_EQ(accessible(notifier)->text(QAccessible::Name), "The map. Anna's bike is in Belfast.");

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
  for (const auto& s : steps) {
    Describe(board, s.text, s.announce);
    EXPECT_EQ(accessible(board)->text(QAccessible::Description), s.text) << s.why;
    EXPECT_EQ(announcements(board), s.announced) << s.why;
  }
  EXPECT_EQ(accessible(notifier)->text(QAccessible::Name),
            "The map. Anna's bike is on square 2 of 37.");
  EXPECT_EQ(window.findChildren<QWidget*>("Announcer").size(), 1);
  board->hide();
  Describe(board, "Hidden words");
  EXPECT_EQ(announcements(board), 0) << "a hidden board says nothing";
}
