#pragma once
// The At School screen: the timetable whose cells show their subject's picture while the mouse
// button is held on them, the question bubble and its spoken question, the answer box, the
// monster that walks down towards the three little men while the learner thinks, the verdicts,
// the lives, the champion's name, "See the words" and "Same again?". The rules (SchoolGame and
// the tables) decide; this screen draws what they decide and plays it out in timed steps.
#include <QLabel>
#include <QPushButton>
#include <array>
#include <optional>

#include "games/at_school/school_rules.h"
#include "shell/kit/feedback.h"
#include "shell/kit/game_screen.h"
#include "shell/steps.h"
#include "shell/timer.h"

class AgainPanel;
class AnswerBox;
class SpeechBubble;
class QFrame;

namespace school_art {
class TimetableCell;
}

class School : public GameScreen {
  Q_OBJECT
 public:
  School();

  // The game in progress, for whoever needs to read it.
  const school::SchoolGame& game() const { return m_game; }
  // The name of the holder of SchoolBest.
  const std::string& championName() const { return m_championName; }
  // "See the words": the subject shown, 1..13.
  int learnStep() const { return m_learnStep; }

 protected:
  void SetUp() override;
  void StopGame() override;
  void HideBubbles() override;
  void StartGame(int mode) override;
  void mousePressEvent(QMouseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildTimetable();
  void BuildMonsterAndMen();
  void BuildBubbles();
  void BuildAnswerControls();
  void BuildLearning();

  // A game.
  void NewGame();
  void NextQuestion();
  void SpeakQuestion();
  void SayQuestionBubble();
  void ReadyToAnswer();
  void AnswerEntered();
  void SayVerdict();
  void LoseALifeForMistakes();
  void WalkTick();
  void EatTick();
  void EndOfGame();
  void SayEnding();
  void NameEntered();
  void AskAgain();
  void ShowVerdict(const QString& text, bool thirdMistake, const std::string& wave);
  void ShowScore(int score);
  void SayInQuestionBubble(const QString& text, std::vector<Wave> waves = {});

  // The question bubble, the verdict bubble and the lives bubble clicked.

  // The answer box: the question's keys, or any name.
  void SetAnswerMode();
  void SetNameMode();
  void GiveFocusToAnswer();

  // The monster and the men.
  void ShowWalkingFrame(int frame);
  void HideMonster();
  void PlaceWalkingFrames(int top);
  void ShowMen(int lives);
  // The monster and the men told in words on the picture, announced when they change.
  void DescribeScene();

  // The timetable's pictures.
  void CellPressed(int cell, bool onQuestionMark);
  void CellReleased();

  // "See the words".
  void StartLearning();
  void ShowLearnStep();
  void NextClicked();

  school::SchoolGame m_game;
  school::Mode m_mode = school::Mode::Easy;
  school::Verdict m_verdict;
  // What the question bubble and the verdict bubble last said, as their waves: a click on a
  // bubble says these again and does nothing else.
  std::vector<Wave> m_questionWaves;
  bool m_askingName = false;
  std::string m_championName;
  // The level the best score and its champion were played at, once there is a best.
  std::optional<school::Mode> m_bestMode;
  int m_learnStep = 1;

  QWidget* m_board = nullptr;
  std::array<QLabel*, school::SchoolDays> m_dayHeadings{};
  std::array<school_art::TimetableCell*, school::CellCount> m_cells{};
  QLabel* m_subjectPicture = nullptr;
  std::array<QLabel*, 9> m_monster{};
  std::array<QLabel*, 3> m_men{};
  SpeechBubble* m_questionBubble = nullptr;
  SpeechBubble* m_verdictBubble = nullptr;
  SpeechBubble* m_livesBubble = nullptr;
  QFrame* m_answerPanel = nullptr;
  AnswerBox* m_answerBox = nullptr;
  QLabel* m_scoreBoard = nullptr;
  QPushButton* m_continue = nullptr;
  AgainPanel* m_again = nullptr;
  QFrame* m_learnCard = nullptr;
  QLabel* m_learnPicture = nullptr;
  QLabel* m_learnCaption = nullptr;
  QPushButton* m_next = nullptr;

  // The question bubble's waves; saying them again cancels them and starts again.
  Steps m_question{&Pending};
  // The verdict's wave, the lives lost after three mistakes, and the end of a game's wave.
  Steps m_verdictSteps{&Pending};
  // "Same again?" after the end of a game.
  Steps m_againSteps{&Pending};
  // The subject's word in "See the words".
  Steps m_learnSound{&Pending};
  Timer m_walk;
  Timer m_gobble;
};
