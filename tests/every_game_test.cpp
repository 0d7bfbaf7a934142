// The kit's promises, checked on the real screen of every game: the keyboard focus never falls
// on "Stop" by itself, a click on a bubble leaves the focus where it was, and a paste reads as
// the same keys typed. A learner's keys drive each game in virtual time; whatever the game
// shows, the rules hold at every moment.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "shell/kit/again_panel.h"
#include "shell/kit/answer_box.h"
#include "shell/forms.h"
#include "shell/kit/game_screen.h"
#include "shell/game_selecter.h"
#include "shell/menu.h"
#include "shell/kit/speech_bubble.h"
#include "shell/testing/announcements.h"
#include "shell/testing/screen_test.h"

namespace {

struct Play {
  int game;
  int mode;  // 1 easy, 2 harder
};

void PrintTo(const Play& p, std::ostream* os) { *os << GameOf(p.game).formName << p.mode; }

// What a learner types when a box asks for something: words of several games, right or not.
const QStringList Answers = {"left",  "friday", "red",         "his head hurts", "seven",
                             "yes",   "true",   "a plumber",   "on the table",   "no",
                             "bread", "brother", "keep straight on"};

class EveryGameTest : public ScreenTest, public ::testing::WithParamInterface<Play> {
 protected:
  EveryGameTest() {
    s.Player1Name = "Anna";
    s.Player2Name = "Bob";
  }

  GameScreen& open() {
    Menu& menu = Form<Menu>();
    menu.show();
    advance(100);
    menu.SelectGame[static_cast<std::size_t>(GetParam().game - 1)]->click();
    advance(100);
    GameScreen& screen = Screen(GetParam().game);
    screen.activateWindow();
    return screen;
  }

  void start(GameScreen& screen) {
    for (int wait = 0; wait < 100 && !screen.startButton()->isVisible(); ++wait) advance(100);
    ASSERT_TRUE(screen.startButton()->isVisible());
    screen.startButton()->click();
    advance(20);
    ModeSelector& selecter = Form<ModeSelector>();
    selecter.Option1[static_cast<std::size_t>(GetParam().mode)]->click();
    selecter.OKButton->click();
    screen.activateWindow();
    advance(0);
  }

  // One thing a learner does by keys alone: answers a message, types into the box that has
  // the focus, or presses the focused control of the game (never a frame button).
  void learnerActs(GameScreen& screen, int turn) {
    // (The arrows are left out: among buttons they move the focus as Tab does, and a learner
    // who hears "Stop" does not press it.)
    if (messageBox()) {
      pressOk();
      return;
    }
    QWidget* focus = QApplication::focusWidget();
    if (!focus || !focus->isVisible() || !focus->isEnabled()) return;
    if (auto* box = qobject_cast<AnswerBox*>(focus)) {
      if (box->isReadOnly()) return;
      box->selectAll();
      typeKeys(box, Answers[turn % Answers.size()]);
      key(box, Qt::Key_Return, "\r");
      return;
    }
    const bool frameButton = focus == screen.startButton() || focus == screen.stopButton() ||
                             focus == screen.optionsButton() || focus == screen.notesButton() ||
                             focus == screen.menuButton();
    if (qobject_cast<QAbstractButton*>(focus) && !frameButton) key(focus, Qt::Key_Space, " ");
  }

  static std::vector<SpeechBubble*> visibleBubbles(GameScreen& screen) {
    std::vector<SpeechBubble*> out;
    for (SpeechBubble* b : screen.findChildren<SpeechBubble*>())
      if (b->isVisible()) out.push_back(b);
    return out;
  }
};

// A few minutes of a game played by keys: at no moment may the focus stand on "Stop" unless
// the learner took it there, through Start, answers, verdicts, "Same again?" and new games.
TEST_P(EveryGameTest, TheFocusNeverFallsOnStopByItself) {
  GameScreen& screen = open();
  start(screen);
  for (int tick = 0; tick < 1800; ++tick) {
    advance(100);
    ASSERT_NE(QApplication::focusWidget(), screen.stopButton())
        << "after " << tick * 100 << " ms of play";
    QWidget* focusBefore = QApplication::focusWidget();
    if (tick % 7 == 6) learnerActs(screen, tick / 7);
    ASSERT_NE(QApplication::focusWidget(), screen.stopButton())
        << "after the learner's keys at " << tick * 100 << " ms, coming from "
        << (focusBefore ? focusBefore->objectName().toStdString() : "nowhere");
  }
}

// A bubble is clicked to hear it again: the keyboard stays with the control that had it (an
// answer box whose text would otherwise go nowhere).
TEST_P(EveryGameTest, AClickOnABubbleLeavesTheFocusWhereItWas) {
  GameScreen& screen = open();
  start(screen);
  int clicked = 0;
  for (int tick = 0; tick < 900; ++tick) {
    advance(100);
    if (tick % 7 == 6) learnerActs(screen, tick / 7);
    if (tick % 5 != 2) continue;
    for (SpeechBubble* bubble : visibleBubbles(screen)) {
      QWidget* before = QApplication::focusWidget();
      click(bubble);
      ++clicked;
      ASSERT_EQ(QApplication::focusWidget(), before)
          << bubble->objectName().toStdString() << " saying \"" << bubble->text().toStdString()
          << "\" at " << tick * 100 << " ms";
    }
  }
  // Bubbles that a game shows only further on (after a walk, on a chosen box) are made to
  // speak here, so that every bubble of every game is clicked once.
  for (SpeechBubble* bubble : screen.findChildren<SpeechBubble*>()) {
    if (!bubble->isVisible()) bubble->say("Hello!");
    QWidget* before = QApplication::focusWidget();
    click(bubble);
    ++clicked;
    EXPECT_EQ(QApplication::focusWidget(), before) << bubble->objectName().toStdString();
  }
  EXPECT_GT(clicked, 0) << "no bubble on the screen";
}

// Whatever the game shows, no visible part of the screen presents itself as a window of its
// own (a "frame" on the accessibility bus), where screen readers stop following the focus.
TEST_P(EveryGameTest, NoPanelLooksLikeAWindowToAScreenReader) {
  GameScreen& screen = open();
  start(screen);
  for (int tick = 0; tick < 600; ++tick) {
    advance(100);
    if (tick % 7 == 6) learnerActs(screen, tick / 7);
    if (tick % 20 != 0) continue;
    for (QWidget* w : screen.findChildren<QWidget*>()) {
      if (!w->isVisible() || w->isWindow()) continue;
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(w);
      ASSERT_NE(accessible, nullptr);
      const QAccessible::Role role = accessible->role();
      EXPECT_TRUE(role != QAccessible::Border && role != QAccessible::Window)
          << w->metaObject()->className() << " " << w->objectName().toStdString() << " at "
          << tick * 100 << " ms";
    }
    if (HasFailure()) return;
  }
}

namespace {

// The words a learner reads on a widget in view: a label's text, a bubble's text; nothing for
// anything else (a picture, the learner's own typing).
QString ReadableText(QWidget* w) {
  if (auto* bubble = qobject_cast<SpeechBubble*>(w)) return bubble->text().simplified();
  if (auto* label = qobject_cast<QLabel*>(w)) return label->text().simplified();
  return {};
}

// Whether a screen reader has a role that it reads out when the widget appears: the kit's
// bubbles, alerts and the "Same again?" panel, and everything inside them.
bool ReadOnAppearing(QWidget* w, QWidget* screen) {
  for (; w && w != screen; w = w->parentWidget()) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(w);
    if (!accessible) continue;
    const QAccessible::Role role = accessible->role();
    if (role == QAccessible::Notification || role == QAccessible::AlertMessage) return true;
  }
  return false;
}

// Every widget that Qt shows while it lives (one hidden and shown again between two looks at the
// screen is read out by its role all the same).
class ShowWatcher : public QObject {
 public:
  ShowWatcher() { QApplication::instance()->installEventFilter(this); }
  ~ShowWatcher() override { QApplication::instance()->removeEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->isWidgetType()) shown.insert(static_cast<QWidget*>(watched));
    return false;
  }
  std::set<QWidget*> shown;
};

bool IsControl(QWidget* w) {
  return qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
         (w->focusPolicy() & Qt::TabFocus) != 0;
}

}  // namespace

// What a sighted learner reads, a screen-reader user hears, whatever the game shows: every
// control and every text in view has an accessible name, and a text that appears with new
// words is heard within three seconds: announced (on itself or on a panel that holds it, or
// in the words of another announcement), read out by its role as it appears, or said with
// the control that takes the focus. Only a clock's figures are left to be read on request.
TEST_P(EveryGameTest, EveryTextInViewIsNamedAndHeardWhenItChanges) {
  constexpr int GraceTicks = 30;
  AnnouncementRecorder heard;
  ShowWatcher qtShowed;
  GameScreen& screen = open();
  // The idle screen is read on request; from "Start" on, new words must be heard.
  std::map<QWidget*, QString> seen;
  std::set<QWidget*> shownBefore;
  for (QWidget* w : screen.findChildren<QWidget*>()) {
    if (!w->isVisible() || w->isWindow()) continue;
    shownBefore.insert(w);
    if (!ReadableText(w).isEmpty()) seen[w] = ReadableText(w);
  }
  QWidget* focusBefore = QApplication::focusWidget();
  struct Unheard {
    QString text;
    int since;
  };
  std::map<QWidget*, Unheard> unheard;
  heard.heard.clear();
  qtShowed.shown.clear();
  start(screen);
  for (int tick = 0; tick < 1200; ++tick) {
    if (tick > 0) advance(100);
    if (tick % 7 == 6) learnerActs(screen, tick / 7);
    QWidget* focus = QApplication::focusWidget();
    QString focusWords;
    if (focus != focusBefore)
      for (QWidget* w = focus; w && w != &screen; w = w->parentWidget())
        focusWords += AccessibleWords(w) + "\n";
    std::set<QWidget*> shownNow;
    for (QWidget* w : screen.findChildren<QWidget*>()) {
      if (!w->isVisible() || w->isWindow()) continue;
      shownNow.insert(w);
      const QString text = ReadableText(w);
      if (IsControl(w) || !text.isEmpty()) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(accessible, nullptr);
        EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty())
            << w->metaObject()->className() << " " << w->objectName().toStdString()
            << " has no accessible name at " << tick * 100 << " ms";
      }
      if (text.isEmpty() || text.contains(QRegularExpression("^[0-9:]+$"))) continue;
      if (seen[w] != text) unheard[w] = {text, tick};
      seen[w] = text;
      const auto waiting = unheard.find(w);
      if (waiting == unheard.end()) continue;
      const bool announced = std::any_of(heard.heard.begin(), heard.heard.end(), [&](const Announcement& a) {
        return a.widget == w || a.widget->isAncestorOf(w) || a.words.contains(text);
      });
      const bool appeared =
          (!shownBefore.count(w) || qtShowed.shown.count(w)) && ReadOnAppearing(w, &screen);
      if (announced || appeared || focusWords.contains(text)) unheard.erase(waiting);
    }
    for (auto it = unheard.begin(); it != unheard.end();) {
      if (!shownNow.count(it->first) || seen[it->first] != it->second.text) {
        it = unheard.erase(it);  // gone before it was read: nothing to hear any more
        continue;
      }
      EXPECT_LT(tick - it->second.since, GraceTicks)
          << it->first->objectName().toStdString() << " shows \"" << it->second.text.toStdString()
          << "\" unheard since " << it->second.since * 100 << " ms";
      ++it;
    }
    shownBefore = std::move(shownNow);
    focusBefore = focus;
    heard.heard.clear();
    qtShowed.shown.clear();
    if (HasFailure()) return;
  }
}

// The boxes are the same in every mode: each game's screen once.
class EveryGameBoxTest : public EveryGameTest {};

// Every answer box of the game takes a paste as it takes the same keys typed one by one: the
// game's own key filter and the capital rule apply, refused characters beep.
TEST_P(EveryGameBoxTest, APasteReadsAsTheSameKeysTyped) {
  GameScreen& screen = open();
  const QStringList samples = {"friday",       "Turn LEFT please", "twelve 12",
                               "I’d like eggs", "red.",             "Are they your aunt?",
                               "ÄÖÜ привет",   "   two  spaces"};
  const std::vector<AnswerBox*> boxes = [&] {
    std::vector<AnswerBox*> out;
    for (AnswerBox* b : screen.findChildren<AnswerBox*>()) out.push_back(b);
    return out;
  }();
  for (AnswerBox* box : boxes) {
    box->setEnabled(true);
    box->setReadOnly(false);
    for (const QString& sample : samples) {
      box->clear();
      const int beepsBefore = services.beeper.count;
      typeKeys(box, sample);
      const QString typed = box->text();
      const int typedBeeps = services.beeper.count - beepsBefore;
      box->clear();
      QApplication::clipboard()->setText(sample);
      QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, "\x16");
      QApplication::sendEvent(box, &paste);
      EXPECT_EQ(box->text(), typed)
          << box->objectName().toStdString() << " given \"" << sample.toStdString() << "\"";
      EXPECT_EQ(services.beeper.count - beepsBefore - typedBeeps, typedBeeps > 0 ? 1 : 0)
          << "a paste with refused characters beeps once: " << box->objectName().toStdString();
    }
  }
}

std::vector<Play> EveryGame() {
  std::vector<Play> out;
  for (int game : GameNumbers()) out.push_back({game, 1});
  return out;
}

std::vector<Play> EveryGameInBothModes() {
  std::vector<Play> out;
  for (int game : GameNumbers())
    for (int mode : {1, 2}) out.push_back({game, mode});
  return out;
}

INSTANTIATE_TEST_SUITE_P(Games, EveryGameTest, ::testing::ValuesIn(EveryGameInBothModes()),
                         [](const auto& info) {
                           return std::string(GameOf(info.param.game).formName) +
                                  (info.param.mode == 1 ? "Easy" : "Harder");
                         });

INSTANTIATE_TEST_SUITE_P(Games, EveryGameBoxTest, ::testing::ValuesIn(EveryGame()),
                         [](const auto& info) {
                           return std::string(GameOf(info.param.game).formName);
                         });

}  // namespace
