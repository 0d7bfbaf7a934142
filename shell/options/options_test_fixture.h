#pragma once
// What the options dialogs' tests share: opening a game screen's options as its "Options"
// button does, and keys sent the way the keyboard sends them.
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <tuple>

#include "shell/forms.h"
#include "shell/kit/game_screen.h"
#include "shell/message_box.h"
#include "shell/testing/screen_test.h"
#include "shell/kit/ui.h"

// A screen that counts how often its options dialog has closed.
class OptionsScreen : public GameScreen {
 public:
  using GameScreen::GameScreen;
  int optionsClosed = 0;

 protected:
  void OptionsClosed() override { ++optionsClosed; }
};

class OptionsTest : public ScreenTest {
 protected:
  OptionsTest() {
    SetScreenFactory([](int game) { return new OptionsScreen(game); });
  }
  // Shows game `game`'s screen and presses its "Options"; the dialog is ready 20 ms later.
  OptionsScreen& options(int game) {
    s.CurrentGame = game;
    auto& screen = static_cast<OptionsScreen&>(Screen(game));
    screen.show();
    screen.optionsButton()->click();
    advance(20);
    return screen;
  }
  static void key(QWidget* w, int k, const QString& text = {},
                  Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QPointer<QWidget> alive = w;
    QKeyEvent press(QEvent::KeyPress, k, mods, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, k, mods, text);
    if (alive) QApplication::sendEvent(alive, &release);  // Space clicks on release
  }
  // Types `text` into `w` one key at a time.
  static void type(QWidget* w, const QString& text) {
    for (QChar c : text) {
      const int k = c.unicode() < 128 ? c.toUpper().unicode() : 0;
      key(w, k, QString(c));
    }
  }
  static void enter(QWidget* w) { key(w, Qt::Key_Return, "\r"); }
  static void escape(QWidget* w) { key(w, Qt::Key_Escape); }
  // Every setting an options dialog may write, to compare before and after.
  static auto Written(const Settings& v) {
    return std::make_tuple(v.AccuracyLevel, v.MinMoves, v.ShopItemCount, v.ViewTime,
                           v.ItemsToRemember, v.PrepositionOn, v.MonsterDelay, v.TourSums,
                           v.ThreeRowTopics, v.Player1Colour, v.Player2Colour, v.Player1Name,
                           v.Player2Name);
  }
  bool messageShowing() { return FormLoaded<MessageBox>() && Form<MessageBox>().isVisible(); }
  QString message() { return FormLoaded<MessageBox>() ? Form<MessageBox>().Label1->text() : ""; }
};
