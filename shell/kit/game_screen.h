#pragma once
// The frame every game screen shares: the window, the centred `Background` panel in the
// game's colour, the five teal buttons and the set-up timer `Timer1`. A game derives from it
// and fills in its own set-up, "Stop" and game start.
#include <QPushButton>
#include <QWidget>
#include <cstdint>

#include "shell/game_registry.h"
#include "shell/steps.h"
#include "shell/timer.h"

class GameScreen : public QWidget {
  Q_OBJECT
 public:
  explicit GameScreen(int game);
  ~GameScreen() override;

  int game() const { return m_info.number; }
  // Whether a timed step or a tracked timer of the game is still to come.
  bool busy() const { return Pending.pending(); }
  const GameInfo& info() const { return m_info; }

  // The menu enables it just before showing the screen; it prepares the screen once.
  Timer Timer1{20};

  QWidget* Background;

  // The frame's buttons by what they do (object names "Command1", "Command2", "Command5",
  // "Command7" and "Command8").
  QPushButton* startButton() const { return m_start; }
  QPushButton* stopButton() const { return m_stop; }
  QPushButton* optionsButton() const { return m_options; }
  QPushButton* notesButton() const { return m_notes; }
  QPushButton* menuButton() const { return m_menu; }

  // Cancels everything a game has still to do: its timed steps and tracked timers, and any
  // bubble's replay. "Stop" runs it, and so do "Yes" and "No" of "Same again?", so nothing
  // of a game that has ended reaches the next one.
  void CancelLeftovers();

  // The buttons' actions, callable by tests and by the games themselves.
  void StartClicked();
  void StopClicked() { StopGame(); }
  void OptionsClicked();
  void NotesClicked();
  void MenuClicked();

 protected:
  // Prepares the screen for a new game on each visit (the set-up timer's tick).
  virtual void SetUp();
  // The screen's "Stop": cancel its pending steps, hide the game, show the idle buttons.
  virtual void StopGame();
  // Every timed step of the game in progress; "Stop" cancels them all (and the steps of the
  // groups made with this one as their parent, and the timers it tracks).
  Steps Pending;
  // Hides speech bubbles still showing when "Start" is pressed.
  virtual void HideBubbles() {}
  // Starts a game in `mode` 1..3 once the mode selector has closed with a choice.
  virtual void StartGame(int mode) { (void)mode; }
  // Sets up this game's options dialog and shows it; OptionsClosed() and then `then` run
  // once it has closed.
  virtual void ShowOptions(std::function<void()> then);
  // Runs each time the options dialog has closed (from "Options" or from the names check).
  virtual void OptionsClosed() {}
  // Runs before "Menu" hands back to the menu (Pongo's stars).
  virtual void BeforeMenu() {}

  // Shows the idle buttons of the set-up and gives "Start" the focus.
  void ShowIdleButtons(bool all);
  // The buttons while a game is played: "Stop" alone. The focus is left with the game (on the
  // background if it stood on a button that has gone), never handed on to "Stop".
  void ShowPlayingButtons();
  // Hides "Start", "Options", "Notes" and "Menu" (a mode without "Stop", a game's end), with
  // the same care for the focus.
  void HideIdleButtons();
  // Puts the frame's buttons above the game's artwork.
  void RaiseFrameButtons();
  void GoBackToMenu();

  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  void SetUpTick();
  void CentreBackground();

  // Keeps the focus off "Stop" when Qt would pass it on there (see the constructor).
  QMetaObject::Connection m_focusGuard;

  const GameInfo& m_info;
  QPushButton* m_start;
  QPushButton* m_stop;
  QPushButton* m_options;
  QPushButton* m_notes;
  QPushButton* m_menu;
};
