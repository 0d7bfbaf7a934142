#pragma once
// The In Town screen: the town plan, the man who asks the way, the move buttons of the easy
// game and "Go for a walk", the command box and clock of the harder game, the speech bubbles,
// the verdict, the best time of the visit and "Same again?".
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <functional>
#include <string>

#include "games/in_town/town_rules.h"
#include "shell/game_screen.h"
#include "shell/timer.h"

class InTown;

// The command box (also the name box): capitals and Enter are handled as the game wants.
class CommandBox : public QLineEdit {
 public:
  CommandBox(InTown* screen, QWidget* parent);
  bool nameEntry = false;

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  InTown* m_screen;
};

// A speech bubble: a yellow balloon that replays its speech when clicked.
class SpeechBubble : public QWidget {
 public:
  SpeechBubble(QWidget* parent, bool tailLeft, std::function<void()> clicked);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  bool m_tailLeft;
  std::function<void()> m_clicked;
};

class InTown : public GameScreen {
  Q_OBJECT
 public:
  InTown();

  // Controls, by their names on the screen.
  QWidget* Map;
  std::array<QLabel*, 11> Man{};  // Man(10) is the position marker, never shown
  std::array<QLabel*, town::JunctionCount> PlaceLabel{};
  std::array<QLabel*, town::JunctionCount> Invisible{};
  SpeechBubble* Bubble1;
  QLabel* Speech1;
  QLabel* Speech2;
  SpeechBubble* Bubble2;
  QLabel* Speech3;
  QPushButton* ComLeft;
  QPushButton* ComStraight;
  QPushButton* ComRight;
  CommandBox* Text1;
  QWidget* ClockFrame;
  QLabel* Clock;
  QWidget* Again;
  QLabel* AgainLabel;  // "Same again?"
  QPushButton* ComYes;
  QPushButton* ComNo;

  Timer Timer2{2000};
  Timer Timer4{2700};
  Timer TimerClock{1000};
  Timer SoundTimer1{20};
  Timer SoundTimer2{20};
  Timer SoundTimer3{600};
  Timer SoundTimer5{1000};
  Timer SoundTimer6{2000};
  Timer TimerMoveMan1{town::NorthSouthInterval};
  Timer TimerMoveMan2{town::EastWestStepInterval};
  Timer TimerMoveMan3{town::EastWestPauseInterval};

  // Game state.
  int Mode = 0;  // the GameMode the game was started in
  int Destination = 0;
  std::array<bool, town::JunctionCount + 1> DestinationUsed{};
  std::string DestinationName;
  int MoveCount = 0;
  int ClockStart = 0;
  int ElapsedMinutes = 0, ElapsedSeconds = 0;
  int ThisTime = 0;
  int BestTime = 3600;
  QString BestName;
  QString VerdictLine, BestLine;
  town::TownMan Walker;  // where the man stands, and the command in hand
  town::Walk Walking;    // the marker and the step counter of a walk

  // Actions, callable by tests.
  void MoveClicked(town::MoveKind kind);
  void BubbleClicked(int bubble);
  void YesClicked();
  void NoClicked();
  // Enter in the command box (or the name box).
  void EnterPressed();
  // The last message shown in the message box.
  QString LastMessage;

 protected:
  void SetUp() override;
  void StopGame() override;
  void HideBubbles() override;
  void StartGame(int mode) override;

 private:
  void StartTownGame();
  void ChooseDestination();
  void AskTheWay();
  void SayPlace();
  void ShowQuestionAgain();
  void ArriveAtDestination();
  void PlaceMan(int junction, int facing);
  void UpdatePossibleMoves();
  void Move(town::MoveKind kind);
  void NorthSouthTick();
  void EastWestStep();
  void EastWestPause();
  void ArrivalStep();
  void ArrivalContinuation();
  void CarryOut(const town::CommandStep& step);
  void ReadyCommandBox(bool empty);
  void VerdictTick();
  void VerdictSound();
  void ClockTick();
  void ShowManPicture(int index);
  void HideMan();
  void HideMapLabels();
  void StopSoundTimers();
  void StopAllTimers();
  // The message box, modal over the screen; `then` runs once it has closed.
  void ShowTownMessage(const QString& text, std::function<void()> then);
};
