// What every OK/Cancel dialog shares: Enter, Escape, a disabled "OK" and the refusals, and
// option buttons and check boxes that count however they were changed.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QElapsedTimer>
#include <QThread>
#include <algorithm>
#include <optional>
#include <sstream>

#include "games/through_the_window/window_options.h"
#include "shell/game_selecter.h"
#include "shell/options/ok_cancel_dialog.h"
#include "shell/options/options1.h"
#include "shell/options/options2.h"
#include "shell/options/options4.h"
#include "shell/options/options_test_fixture.h"

namespace {
constexpr int InTown = 1, Window = 2, Thief = 3, Shops = 4, Pongo = 5, School = 7, ThreeRow = 8,
              Tour = 9, AtWork = 10;

using Act = std::function<void(OkCancelDialog&)>;
using Read = std::function<int(const Settings&)>;
using Opener = OkCancelDialog& (*)(int game, QWidget* over, std::function<void()> then);

OkCancelDialog& OpenSelecter(int, QWidget* over, std::function<void()> then) {
  ChooseMode(over, std::move(then));
  return Form<ModeSelector>();
}

// A game's options as its registration opens them.
template <class Dialog>
OkCancelDialog& OpenOptions(int game, QWidget* over, std::function<void()> then) {
  GameOf(game).openOptions(over, std::move(then));
  return Form<Dialog>();
}

template <class W = QAbstractButton>
W* Control(OkCancelDialog& d, const char* name) {
  auto* w = d.findChild<W*>(name);
  if (!w) ADD_FAILURE() << "no control " << name;
  return w;
}

Act Click(const char* name) {
  return [name](OkCancelDialog& d) { Control(d, name)->click(); };
}

Act Tick(std::vector<const char*> names, bool on) {
  return [names, on](OkCancelDialog& d) {
    for (const char* name : names) Control(d, name)->setChecked(on);
  };
}

Act Scroll(int value) {
  return [value](OkCancelDialog& d) { Control<QScrollBar>(d, "HScroll1")->setValue(value); };
}

// What "OK" refuses, and how the learner puts it right.
struct Refusal {
  Act provoke;
  const char* message;
  Act mend;
  Read mendedSetting;
  int mended;
};

struct DialogCase {
  const char* what;
  int game;
  Opener open;
  std::function<void(Settings&)> arrange;  // settings other than the defaults, if any
  Act change;                               // a change the learner makes...
  Read setting;                             // ...that "OK" writes into this setting
  int changed;                              // after "OK"
  int cancelled;                            // after "Cancel"
  const char* focused;  // the control holding the focus when Enter or Escape comes
  Act disableOk;        // leaves "OK" disabled; empty when it never is
  std::optional<Refusal> refusal;
};

const std::vector<DialogCase>& Dialogs() {
  const Act nothing = [](OkCancelDialog&) {};
  const Act noSecondName = [](OkCancelDialog& d) {
    Control<QLineEdit>(d, "TextBox(1)")->clear();
  };
  const Read mode = [](const Settings& s) { return s.GameMode; };
  static const std::vector<DialogCase> cases = {
      // A hidden third option preselected leaves "OK" disabled; "Cancel" clears the mode.
      {"mode selector, third option hidden", Thief, OpenSelecter,
       [](Settings& s) { s.GameMode = 3; }, Click("Option1(1)"), mode, 1, 0, "Option1(1)",
       nothing, {}},
      {"mode selector, first opening", Shops, OpenSelecter, {}, Click("Option1(3)"), mode, 3, 0,
       "Option1(3)", nothing, {}},
      {"In Town's options", InTown, OpenOptions<Options1>, {},
       Click("HowMany(3)"), [](const Settings& s) { return s.MinMoves; }, 3, 5, "HowMany(3)",
       {}, {}},
      {"At the Shops' options", Shops, OpenOptions<Options1>, {},
       Click("HowMany(4)"), [](const Settings& s) { return s.ShopItemCount; }, 4, 5,
       "HowMany(4)", {}, {}},
      {"UK Tour's options", Tour, OpenOptions<Options2>, {}, Click("Option1(5)"),
       [](const Settings& s) { return s.Player1Colour; }, 5, 0, "Option1(5)", noSecondName,
       Refusal{Tick({"Check1", "Check2", "Check3", "Check4"}, false),
               "Cannot switch off all arithmetic!", Tick({"Check2"}, true),
               [](const Settings& s) { return s.TourSums; }, 2}},
      {"Three in a Row's options", ThreeRow, OpenOptions<Options2>, {},
       Click("Option2(4)"), [](const Settings& s) { return s.Player2Colour; }, 4, 1,
       "Option2(4)", noSecondName,
       Refusal{Tick({"Check1", "Check2", "Check3", "Check4"}, false),
               "Cannot switch off all questions!", Tick({"Check2"}, true),
               [](const Settings& s) { return s.ThreeRowTopics; }, 2}},
      {"Men at Work's options", AtWork, OpenOptions<Options2>, {},
       Click("Level(1)"), [](const Settings& s) { return s.AccuracyLevel; }, 1, 2, "Level(1)",
       noSecondName, {}},
      {"Through the Window's options", Window, OpenOptions<Options3>, {},
       Click("HowMany(3)"), [](const Settings& s) { return s.ItemsToRemember; }, 3, 4,
       "HScroll1", {},
       Refusal{Tick({"Check1(0)", "Check1(1)", "Check1(2)", "Check1(3)", "Check1(5)"}, false),
               "You must use at least\nthree prepositions!", Tick({"Check1(5)"}, true),
               [](const Settings& s) {
                 return static_cast<int>(
                     std::count(s.PrepositionOn.begin() + 1, s.PrepositionOn.end(), true));
               },
               3}},
      {"Stop, Thief!'s options", Thief, OpenOptions<Options4>, {}, Scroll(9000),
       [](const Settings& s) { return s.ViewTime; }, 9000, 15000, "HScroll1", {}, {}},
      {"Pongo's options", Pongo, OpenOptions<Options4>, {}, Click("Level(1)"),
       [](const Settings& s) { return s.AccuracyLevel; }, 1, 2, "Level(1)", {}, {}},
      {"At School's options", School, OpenOptions<Options4>, {}, Scroll(0),
       [](const Settings& s) { return s.MonsterDelay; }, 350, 250, "HScroll1", {}, {}},
  };
  return cases;
}

// The ways a learner changes an option button or a check box: the mouse, the keyboard, and a
// screen reader's actions: the toggle, which AT-SPI offers as the control's first action, and
// the press (an animated click).
enum class Way { Click, Space, AccessibleToggle, AccessiblePress };

const char* NameOf(Way way) {
  switch (way) {
    case Way::Click: return "click";
    case Way::Space: return "Space";
    case Way::AccessibleToggle: return "accessible toggle";
    case Way::AccessiblePress: return "accessible press";
  }
  return "";
}

bool IsOption(const QAbstractButton* b) {
  return qobject_cast<const QRadioButton*>(b) || qobject_cast<const QCheckBox*>(b);
}

std::string SettingsText(const Settings& v) {
  std::ostringstream out;
  int prepositions = 0;
  for (std::size_t i = 0; i < v.PrepositionOn.size(); ++i)
    if (v.PrepositionOn[i]) prepositions |= 1 << i;
  out << "GameMode " << v.GameMode << ", SchoolBest " << v.SchoolBest << ", AccuracyLevel "
      << v.AccuracyLevel << ", MinMoves " << v.MinMoves << ", ShopItemCount " << v.ShopItemCount
      << ", ViewTime " << v.ViewTime << ", ItemsToRemember " << v.ItemsToRemember
      << ", PrepositionOn " << prepositions << ", MonsterDelay " << v.MonsterDelay
      << ", TourSums " << v.TourSums << ", ThreeRowTopics " << v.ThreeRowTopics << ", colours "
      << v.Player1Colour << "/" << v.Player2Colour << ", names " << v.Player1Name << "/"
      << v.Player2Name;
  return out.str();
}

class DialogsTest : public OptionsTest {
 protected:
  // Opens the dialog of `c` afresh, as at the start of a run, with both players named.
  OkCancelDialog& open(const DialogCase& c) {
    UnloadAllForms();
    SetDefaults(s);
    s.Player1Name = "Anna";
    s.Player2Name = "Ben";
    if (c.arrange) c.arrange(s);
    s.CurrentGame = c.game;
    closings = 0;
    Screen(c.game).show();
    OkCancelDialog& d = c.open(c.game, &Screen(c.game), [this] { ++closings; });
    advance(20);
    return d;
  }
  int closings = 0;

  // Changes `b` the way `way` does.
  void change(QAbstractButton* b, Way way) {
    switch (way) {
      case Way::Click:
        b->click();
        break;
      case Way::Space:
        b->setFocus();
        key(b, Qt::Key_Space, " ");
        break;
      case Way::AccessibleToggle:
      case Way::AccessiblePress: {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(b);
        QAccessibleActionInterface* actions = accessible ? accessible->actionInterface() : nullptr;
        ASSERT_NE(actions, nullptr);
        const QString action = way == Way::AccessibleToggle
                                   ? QAccessibleActionInterface::toggleAction()
                                   : QAccessibleActionInterface::pressAction();
        if (way == Way::AccessibleToggle) {  // what AT-SPI's first action, "activate", runs
          ASSERT_EQ(actions->actionNames().value(0), action);
        }
        actions->doAction(action);
        // A press is an animated click: the button stays down for a moment of real time.
        QElapsedTimer waited;
        waited.start();
        while (b->isDown() && waited.elapsed() < 2000) {
          QThread::msleep(5);
          QApplication::processEvents();
        }
        EXPECT_FALSE(b->isDown());
        break;
      }
    }
  }

  // What the dialog shows, and what "OK" then does.
  std::string outcome(OkCancelDialog& d) {
    std::ostringstream out;
    for (QAbstractButton* b : d.findChildren<QAbstractButton*>())
      if (IsOption(b) && b->isVisibleTo(&d))
        out << b->objectName().toStdString() << (b->isChecked() ? " on" : " off")
            << (b->isEnabled() ? "" : " disabled") << "; ";
    out << "OK " << (d.okButton()->isEnabled() ? "enabled" : "disabled");
    d.okButton()->click();
    out << ", then the dialog is " << (d.isVisible() ? "open" : "closed");
    if (messageShowing()) out << " saying " << message().toStdString();
    out << "; " << SettingsText(s);
    return out.str();
  }
};
}  // namespace

TEST_F(DialogsTest, EnterEscapeADisabledOkAndRefusalsWorkAlikeInEveryDialog) {
  for (const DialogCase& c : Dialogs()) {
    SCOPED_TRACE(c.what);
    {
      SCOPED_TRACE("Enter in a control acts as OK");
      OkCancelDialog& d = open(c);
      c.change(d);
      QWidget* focused = Control<QWidget>(d, c.focused);
      focused->setFocus();
      enter(focused);
      EXPECT_FALSE(d.isVisible());
      EXPECT_EQ(c.setting(s), c.changed);
      EXPECT_EQ(closings, 1);
    }
    {
      SCOPED_TRACE("Enter on the focused OK presses it");
      OkCancelDialog& d = open(c);
      c.change(d);
      d.okButton()->setFocus();
      enter(d.okButton());
      EXPECT_FALSE(d.isVisible());
      EXPECT_EQ(c.setting(s), c.changed);
      EXPECT_EQ(closings, 1);
    }
    for (bool onCancel : {false, true}) {
      SCOPED_TRACE(onCancel ? "Enter on the focused Cancel presses it" : "Escape cancels");
      OkCancelDialog& d = open(c);
      const auto before = Written(s);
      c.change(d);
      QWidget* target = onCancel ? d.cancelButton() : Control<QWidget>(d, c.focused);
      target->setFocus();
      onCancel ? enter(target) : escape(target);
      EXPECT_FALSE(d.isVisible());
      EXPECT_EQ(c.setting(s), c.cancelled);
      EXPECT_EQ(Written(s), before);
      EXPECT_EQ(closings, 1);
    }
    if (c.disableOk) {
      SCOPED_TRACE("a disabled OK does nothing");
      OkCancelDialog& d = open(c);
      c.disableOk(d);
      ASSERT_FALSE(d.okButton()->isEnabled());
      const auto before = Written(s);
      const int mode = s.GameMode;
      const int beeps = services.beeper.count;
      enter(Control<QWidget>(d, c.focused));
      d.okButton()->click();
      d.OkClicked();
      EXPECT_TRUE(d.isVisible());
      EXPECT_EQ(Written(s), before);
      EXPECT_EQ(s.GameMode, mode);
      EXPECT_EQ(services.beeper.count, beeps);
      EXPECT_FALSE(messageShowing());
      EXPECT_EQ(closings, 0);
    }
    if (c.refusal) {
      SCOPED_TRACE("a refusal");
      const Refusal& r = *c.refusal;
      OkCancelDialog& d = open(c);
      c.change(d);
      r.provoke(d);
      const auto before = Written(s);
      const int beeps = services.beeper.count;
      d.okButton()->click();
      EXPECT_EQ(services.beeper.count, beeps + 1);
      ASSERT_TRUE(messageShowing());
      EXPECT_EQ(message(), r.message);
      EXPECT_EQ(Form<MessageBox>().parentWidget(), &d);  // modal over the dialog
      EXPECT_EQ(Form<MessageBox>().windowModality(), Qt::WindowModal);
      EXPECT_TRUE(d.isVisible());
      EXPECT_EQ(Written(s), before);
      Form<MessageBox>().Command1->click();
      EXPECT_TRUE(d.isVisible());
      EXPECT_EQ(closings, 0);
      r.mend(d);  // what was changed before the refusal is still there
      enter(Control<QWidget>(d, c.focused));
      EXPECT_FALSE(d.isVisible());
      EXPECT_EQ(r.mendedSetting(s), r.mended);
      EXPECT_EQ(c.setting(s), c.changed);
      EXPECT_EQ(services.beeper.count, beeps + 1);
      EXPECT_EQ(closings, 1);
    }
  }
}

// However an option button or check box changes, the dialog takes it as a click: the mode
// selector enables "OK", the options dialogs remember and write the choice, the two players'
// colours stay apart.
TEST_F(DialogsTest, EveryOptionCountsHoweverItWasChanged) {
  for (const DialogCase& c : Dialogs()) {
    SCOPED_TRACE(c.what);
    // The controls a learner can change: shown, enabled, and not a selected option button.
    std::vector<QString> names;
    for (QAbstractButton* b : open(c).findChildren<QAbstractButton*>())
      if (IsOption(b) && b->isVisibleTo(b->window()) && b->isEnabled() &&
          !(qobject_cast<QRadioButton*>(b) && b->isChecked()))
        names.push_back(b->objectName());
    const std::string untouched = outcome(open(c));
    for (const QString& name : names) {
      SCOPED_TRACE(name.toStdString());
      std::string clicked;
      for (Way way : {Way::Click, Way::Space, Way::AccessibleToggle, Way::AccessiblePress}) {
        SCOPED_TRACE(NameOf(way));
        OkCancelDialog& d = open(c);
        change(d.findChild<QAbstractButton*>(name), way);
        const std::string result = outcome(d);
        if (way == Way::Click) {
          clicked = result;
          EXPECT_NE(clicked, untouched);
        } else {
          EXPECT_EQ(result, clicked);
        }
      }
    }
  }
}

// A frame hidden for a game must not leave its place empty: from top to bottom, the controls
// the dialog shows fill it, with no band between them (or above or below them) taller than a
// margin, and none reaches past its edge.
TEST_F(DialogsTest, EveryGamesOptionsDialogIsFilledByWhatItShows) {
  constexpr int Margin = Px(600);
  s.Player1Name = "Anna";
  s.Player2Name = "Ben";
  // Every game, then back through the shared dialogs: each fits whichever game came before.
  for (int game : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 7, 5, 3, 6, 4, 1}) {
    SCOPED_TRACE(GameOf(game).caption);
    options(game);
    OkCancelDialog* dialog = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<OkCancelDialog*>(w); d && d->isVisible()) dialog = d;
    ASSERT_NE(dialog, nullptr);
    std::vector<std::pair<int, int>> spans;  // top and bottom of each control shown
    for (QWidget* w : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (w->isVisibleTo(dialog)) spans.emplace_back(w->y(), w->y() + w->height());
    ASSERT_FALSE(spans.empty());
    std::sort(spans.begin(), spans.end());
    int filledTo = 0, widestGap = 0;
    for (const auto& [top, bottom] : spans) {
      widestGap = std::max(widestGap, top - filledTo);
      filledTo = std::max(filledTo, bottom);
    }
    EXPECT_LE(filledTo, dialog->height());
    widestGap = std::max(widestGap, dialog->height() - filledTo);
    EXPECT_LE(widestGap, Margin) << dialog->objectName().toStdString() << " is "
                                 << dialog->height() << " px high, filled to " << filledTo;
    dialog->cancelButton()->click();
  }
}
