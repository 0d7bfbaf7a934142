#pragma once
// The fixture a game's screen test starts from: the screen made by the menu's factory, opened
// and started as a learner does it, and the answer typed into the screen's box. A game's
// fixture derives from GameScreenTest<ItsScreen, itsNumber>, names its controls in
// findControls and its answer box in answerField.
#include <QApplication>
#include <QString>
#include <QWidget>
#include <cstddef>

#include "shell/forms.h"
#include "shell/kit/game_screen.h"
#include "shell/game_selecter.h"
#include "shell/testing/screen_test.h"

template <class S, int Game>
class GameScreenTest : public ScreenTest {
 protected:
  GameScreenTest() {
    SetScreenFactory([](int game) -> GameScreen* { return game == Game ? new S : nullptr; });
  }

  // Opens the screen from the menu, lets its set-up timer run and finds its controls.
  S& open() {
    s.CurrentGame = Game;
    auto& t = static_cast<S&>(Screen(Game));
    t.show();
    if (activeWindow) {
      t.activateWindow();
      QApplication::setActiveWindow(&t);
    }
    t.Timer1.setEnabled(true);
    advance(20);
    findControls(t);
    return t;
  }
  // Called by open() once the screen is set up: the fixture's own controls found by name.
  virtual void findControls(S&) {}

  // "Start", the mode chosen in the selector, and "OK".
  void start(S& t, int mode) {
    openSelector(t);
    chooseMode(mode);
  }
  // "Start" pressed: the mode selector opens.
  void openSelector(S& t) {
    t.startButton()->click();
    advance(20);
  }
  // The mode chosen in the open selector and "OK"; the screen is active again afterwards
  // where the fixture keeps it so.
  void chooseMode(int mode) {
    ModeSelector& g = Form<ModeSelector>();
    g.Option1[static_cast<std::size_t>(mode)]->click();
    g.OKButton->click();
    if (activeWindow) QApplication::setActiveWindow(&Screen(Game));
  }

  // "OK" on the program's message box, and the screen the active window again.
  void pressMessageOk() {
    pressOk();
    QApplication::setActiveWindow(&Screen(Game));
  }

  // The box a learner types the answer into.
  virtual QWidget* answerField() {
    ADD_FAILURE() << "the fixture names no answer box (answerField)";
    return nullptr;
  }
  using ScreenTest::typeKeys;
  void type(const QString& text) { typeKeys(answerField(), text); }
  static void type(QWidget* w, const QString& text) { typeKeys(w, text); }
  void enter() { enter(answerField()); }
  static void enter(QWidget* w) { key(w, Qt::Key_Return, "\r"); }
  // `text` typed key by key and Enter.
  void answer(const QString& text) {
    type(text);
    enter();
  }

  // Focus moves, and a screen follows the box that last had it, only in the active window: a
  // fixture that tests focus sets this, and the screen is made active on opening and after
  // the mode selector and a message box have gone, as a window manager does.
  bool activeWindow = false;
};
