#pragma once
// The Men at Work screen: the honeycomb board of twenty numbered boxes, the turn label with
// its box-number box, the question strip, the easy game's five answers with "OK", the harder
// game's answer strip, the reply bubble, "Next" and "Same again?". The rules decide
// (work::WorkGame); this screen shows what they decide and speaks it in timed steps.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <optional>

#include "games/men_at_work/work_rules.h"
#include "shell/kit/feedback.h"
#include "shell/kit/game_screen.h"
#include "shell/steps.h"

class AgainPanel;
class AnswerBox;
class SpeechBubble;
namespace work_art {
class BoardView;
class BoxArea;
class PlayersView;
class RoadSign;
}  // namespace work_art

class MenAtWork : public GameScreen {
  Q_OBJECT
 public:
  MenAtWork();

  const work::WorkGame& game() const { return m_game; }

 protected:
  void SetUp() override;
  void StopGame() override;
  void HideBubbles() override;
  void StartGame(int mode) override;
  void OptionsClosed() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildBoard();
  void BuildQuestion();
  void BuildTurn();

  void SeeTheAnswers();
  void NewWorkGame(work::Mode mode);
  void NextPlayerTurn(int player);
  void NumberEntered();
  void BoxPicked(int box);
  void BoxChosen(int box);
  void AskOccupation();
  void OptionToggled(int position, bool checked);
  bool OptionKey(int key);
  void OkClicked();
  void AnswerEntered();
  void ShowReply(const work::Reply& reply);
  void WinBox();
  void OfferNext();
  void NextClicked();
  void AnnounceWinner(const std::string& text);

  void SpeakQuestion();
  void ClearQuestion();
  void ClearBoard();
  void DrawPlayerEdges();
  void ShowTurnLabel(const QString& text);
  void ShowNumberBox();
  QColor PlayerColourOf(int player) const;

  work::WorkGame m_game;
  // The waves of the question on show (none while the strip is empty), for its replay.
  std::vector<Wave> m_questionWaves;

  work_art::BoardView* m_board = nullptr;
  work_art::PlayersView* m_players = nullptr;
  work_art::RoadSign* m_sign = nullptr;  // beside the board while no question is asked
  std::array<QLabel*, work::BoxCount> m_numbers{};        // NumberLabel
  std::array<work_art::BoxArea*, work::BoxCount> m_areas{};  // Clicker
  QLabel* m_question = nullptr;                               // QuestionBox
  QFrame* m_optionsPanel = nullptr;                           // Picture1
  std::array<QRadioButton*, 5> m_options{};                   // AnswerBox
  QPushButton* m_ok = nullptr;                                // Command3
  QFrame* m_inputStrip = nullptr;                             // InputBoxes
  QLabel* m_inputLabel = nullptr;                             // InputLabel
  AnswerBox* m_input = nullptr;                               // InputText
  SpeechBubble* m_bubble = nullptr;                           // Bubble1
  QLabel* m_turnLabel = nullptr;                              // Label1
  QLineEdit* m_numberBox = nullptr;                           // Text1
  QPushButton* m_next = nullptr;                              // Command4
  AgainPanel* m_again = nullptr;

  int m_chosenOption = 0;
  bool m_optionsActive = false;

  // The spoken question or reply, in two steps; a new one cancels the one still waiting.
  Steps m_speech{&Pending};
  // After an answer: the box won, "Next" or the winner, and "Same again?".
  Steps m_turnEnd{&Pending};
};
