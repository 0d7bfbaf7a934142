#pragma once
// The In Town screen: the town plan, the man who asks the way, the move buttons of the easy
// game and "Go for a walk", the command box and clock of the harder game, the speech bubbles,
// the verdict and "Same again?". The rules decide (TownGame, TownMan); this screen draws what
// they decide and plays it out in timed steps.
#include <QLabel>
#include <QPushButton>
#include <array>

#include "games/in_town/town_game.h"
#include "games/in_town/town_rules.h"
#include "shell/kit/game_screen.h"
#include "shell/steps.h"
#include "shell/timer.h"

class AgainPanel;
class AnswerBox;
class SpeechBubble;

class InTown : public GameScreen {
  Q_OBJECT
 public:
  InTown();

  // The game of this visit and the man on the plan, for whoever needs to read them.
  const town::TownGame& game() const { return m_game; }
  const town::TownMan& man() const { return m_man; }
  // The harder game's time as the clock shows it, in seconds.
  int elapsedSeconds() const { return m_elapsed; }

 protected:
  void SetUp() override;
  void StopGame() override;
  void HideBubbles() override;
  void StartGame(int mode) override;

 private:
  // What the man's bubble says, so that a click on it replays the right waves.

  void BuildPlan();
  void BuildBubbles();
  void BuildControls();

  void StartTownGame(town::Mode mode);
  void AskTheWay();
  void ShowQuestionAgain();
  void SayPlace();
  void ArriveAtDestination();
  void ShowVerdict();
  void SayVerdict();
  void NameEntered();

  void PlaceMan(int junction, int facing);
  void UpdatePossibleMoves();
  void FocusAMove();
  void MoveClicked(town::MoveKind kind);
  void Move(town::MoveKind kind);
  bool Walking() const;
  void NorthSouthTick();
  void EastWestStep();
  void EastWestPause();
  void ArrivalStep();
  void ArrivalContinuation();

  void CommandEntered();
  void CarryOut(const town::CommandStep& step);
  void ReadyCommandBox(bool empty);
  void ClockTick();

  void ShowMoveButtons(bool shown);
  void ShowManPicture(int index);
  void ShowManStanding(int facing);
  void HideMan();
  void HideMapLabels();
  // The keyboard's way over the places of the plan: the next (step 1) or previous (-1) one.
  void StepPlace(int step);
  // The man's place told in words on the plan, announced when it changes.
  void DescribeMan();

  town::TownGame m_game;
  town::TownMan m_man;   // where the man stands, and the command in hand
  town::Walk m_walk;     // the man's place on the plan and the step counter of a walk
  town::GameClock m_clock;
  int m_elapsed = 0;
  bool m_askingName = false;
  int m_keyPlace = -1;  // the place last reached by the arrow keys, by hover area

  QWidget* m_plan = nullptr;
  std::array<QLabel*, 10> m_manPictures{};
  std::array<QLabel*, town::JunctionCount> m_placeLabels{};  // by junction - 1
  std::array<QLabel*, town::JunctionCount> m_hoverAreas{};
  SpeechBubble* m_manBubble = nullptr;
  SpeechBubble* m_verdictBubble = nullptr;
  std::array<QPushButton*, 3> m_moveButtons{};  // left, straight on, right
  AnswerBox* m_commandBox = nullptr;
  QWidget* m_clockFrame = nullptr;
  QLabel* m_clockFace = nullptr;
  AgainPanel* m_again = nullptr;

  // The man's and the verdict's waves; a click on a bubble cancels them and starts again.
  Steps m_speech{&Pending};
  // The verdict and "Same again?" after the arrival.
  Steps m_ending{&Pending};
  Timer m_clockTimer{1000};
  Timer m_northSouthWalk{town::NorthSouthInterval};
  Timer m_eastWestStep{town::EastWestStepInterval};
  Timer m_eastWestPause{town::EastWestPauseInterval};
};
