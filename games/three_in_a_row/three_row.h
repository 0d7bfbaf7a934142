#pragma once
// The Three in a Row screen: the calendar of twelve months, the turn bubble that names the
// player and shows the statement, the entry box for a month's name (and, in the harder game,
// for "true" or "false"), the easy game's "True" and "False", the verdict bubble, "Continue"
// and "Same again?". The rules decide (ThreeRowGame); this screen shows what they decide and
// speaks it in timed steps.
#include <QLabel>
#include <QPushButton>
#include <array>

#include "games/three_in_a_row/three_row_rules.h"
#include "shell/kit/feedback.h"
#include "shell/kit/game_screen.h"
#include "shell/steps.h"

class AgainPanel;
class AnswerBox;
class SpeechBubble;
namespace three_row_art {
class LineMark;
class MonthSquare;
class PlayersView;
}  // namespace three_row_art

class ThreeRow : public GameScreen {
  Q_OBJECT
 public:
  ThreeRow();

  // The game in hand, for whoever needs to read it.
  const three_row::ThreeRowGame& game() const { return m_game; }

 protected:
  void StopGame() override;
  void HideBubbles() override;
  void StartGame(int mode) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildBoard();
  void BuildBubbles();
  void BuildControls();

  void NewGame(three_row::Mode mode);
  void BeginTurn(const three_row::TurnStart& turn);
  void BoxEntered();
  void MonthEntered();
  void SquareChosen(int square);
  void SpeakStatement();
  void AskForAnswer();
  void AnswerClicked(bool answerTrue);
  void AnswerEntered();
  void ShowVerdict(const three_row::Claim& claim);
  void ContinueClicked();
  void ShowResult();

  void ReadyBox(bool empty);
  void ShowAnswerButtons(bool shown);
  void SayInTurnBubble(const QString& text, three_row::BubbleLayout layout,
                       std::vector<Wave> waves = {});
  void ShowSquare(int square);
  void MarkWinningLine();
  void ClearBoard();
  // The calendar told in words, announced when it changes.
  void DescribeCalendar();
  void MoveFocus(int from, int rows, int columns);

  three_row::ThreeRowGame m_game;

  QWidget* m_calendar = nullptr;
  std::array<three_row_art::MonthSquare*, three_row::SquareCount> m_squares{};
  std::array<QLabel*, three_row::SquareCount> m_monthNames{};    // "January" ..
  std::array<QLabel*, three_row::SquareCount> m_monthNumbers{};  // "1" ..
  three_row_art::LineMark* m_winningLine = nullptr;
  SpeechBubble* m_turnBubble = nullptr;
  SpeechBubble* m_verdictBubble = nullptr;
  three_row_art::PlayersView* m_players = nullptr;
  AnswerBox* m_box = nullptr;
  QPushButton* m_true = nullptr;
  QPushButton* m_false = nullptr;
  QPushButton* m_continue = nullptr;
  AgainPanel* m_again = nullptr;

  // Every spoken step (the statement in two halves, the question, the verdict, "Choose a
  // month."): each new one cancels what is still waiting here, so no two voices overlap.
  Steps m_speech{&Pending};
  // "Continue" after a verdict. Apart from the speech, so that a replay of the statement in
  // the meantime still leaves the game a way on.
  Steps m_continueStep{&Pending};
  // The result after the last claim, its wave and "Same again?".
  Steps m_ending{&Pending};
};
