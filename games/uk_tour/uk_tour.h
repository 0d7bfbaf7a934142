#pragma once
// The UK Tour screen: the map of Britain with the course from Belfast to London, the two
// bikes, the bubbles that name the player and ask the sum, the answer box, the dice, the
// town question, "See the towns" and "Same again?". The rules decide (TourRace); this screen
// shows what they decide and speaks it in timed steps.
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "games/uk_tour/tour_rules.h"
#include "shell/kit/feedback.h"
#include "shell/kit/game_screen.h"
#include "shell/steps.h"
#include "shell/timer.h"

class AgainPanel;
class AnswerBox;
class SpeechBubble;
class ucAniGIF;

class UkTour : public GameScreen {
  Q_OBJECT
 public:
  UkTour();

  // The race in hand, for whoever needs to read it.
  const tour::TourRace& race() const { return m_race; }

 protected:
  void StopGame() override;
  void HideBubbles() override;
  void StartGame(int mode) override;
  void OptionsClosed() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMap();
  void BuildBubbles();
  void BuildControls();
  void BuildTownFrames();

  void ApplyPlayerColours();
  void NewTourGame();
  void BeginTurn(const tour::TurnStart& turn);
  void NextTurn();
  void SpeakQuestion();
  void BoxEntered();
  void CheckSumAnswer();
  void PlaySequence();
  void ContinueClicked();
  void ThrowDice();
  void StartMove();
  void MoveTick();
  void PlaceBike(const tour::MoveTick& step);
  void AskTown();
  void TownChecked(const tour::TownOutcome& out);
  void TownOkClicked();
  void AnnounceWinner();
  void SayTownName();

  void ShowAnswerBox(int limit);
  void SaySum(const QString& text, tour::BubbleLayout layout, std::vector<Wave> waves = {});
  void HideDice();
  void ShowRaceMarkers(bool shown);
  void PutBikesOnBelfast();
  void ClearTownOptions();
  // The map's words for where the bikes stand and the dice's face; `announce` tells them.
  void DescribeCourse(bool announce = true);

  tour::TourRace m_race;
  tour::Mode m_raceMode = tour::Mode::Easy;
  int m_stillFace = 6;
  // What the map shows: each bike's square, and the dice's face while one shows (0: none).
  std::array<int, 2> m_bikeSquares{};
  int m_diceShown = 0;

  QWidget* m_map = nullptr;
  std::array<QLabel*, tour::SpotCount> m_spots{};
  std::array<QLabel*, tour::TownCount> m_townNames{};
  std::array<QLabel*, 2> m_bikes{};
  QLabel* m_twoTokens = nullptr;
  std::array<QLabel*, 2> m_colourDisks{};
  std::array<QLabel*, 2> m_playerNames{};

  SpeechBubble* m_turnBubble = nullptr;
  SpeechBubble* m_sumBubble = nullptr;
  AnswerBox* m_box = nullptr;
  QPushButton* m_continue = nullptr;
  QPushButton* m_throw = nullptr;
  ucAniGIF* m_diceRoll = nullptr;
  QLabel* m_diceStop = nullptr;
  QLabel* m_diceWord = nullptr;

  QGroupBox* m_optionFrame = nullptr;  // the easy game's town question
  QButtonGroup* m_townOptions = nullptr;
  std::array<QRadioButton*, tour::TownCount> m_townButtons{};
  QPushButton* m_townOk = nullptr;
  int m_chosenTown = -1;
  QGroupBox* m_nameFrame = nullptr;    // the harder game's list of towns
  AgainPanel* m_again = nullptr;

  // The spoken question; a click on its bubble starts it again.
  Steps m_question{&Pending};
  // The waves after an answer, and the winning sequence.
  Steps m_answer{&Pending};
  // The town's name after a wrong town.
  Steps m_townName{&Pending};
  // The dice rolls before the word and the move.
  Steps m_roll{&Pending};
  // "Same again?" after the winning sequence.
  Steps m_ending{&Pending};
  Timer m_moveTimer{tour::MoveTickMs};
};
