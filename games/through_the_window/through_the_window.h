#pragma once
// The Through the Window screen: the room behind the window with its furniture and the
// objects of a round, the blind that rises for the look and falls again, the questions with
// their answer boxes (and the easy game's word box), the check, the report of the wrong
// answers spoken line by line, "See the words" and "Same again?". The rules (WindowGame)
// decide; this screen draws what they decide and plays it out in timed steps.
#include <QLabel>
#include <QPushButton>
#include <array>
#include <optional>
#include <vector>

#include "games/through_the_window/window_rules.h"
#include "shell/kit/game_screen.h"
#include "shell/steps.h"
#include "shell/timer.h"

class AgainPanel;
class AnswerBox;
class QFrame;
class SpeechBubble;

namespace window_screen {
class RoomView;
class WordButton;
}  // namespace window_screen

class ThroughTheWindow : public GameScreen {
  Q_OBJECT
 public:
  ThroughTheWindow();

  const window::WindowGame& game() const { return m_game; }
  // The blind's height in twips (CurtainDown when the room is hidden).
  int curtainHeight() const { return m_curtain.height; }
  // The room saw the pointer come to rest at `p` (pixels of the room); the screen's
  // background and the sill answer for themselves.
  void PointerInRoom(QPoint p);
  // An arrow key on the room: to the next (`step` 1) or the previous (-1) thing or object.
  void KeyInRoom(int step);

 protected:
  void SetUp() override;
  void StopGame() override;
  void HideBubbles() override;
  void StartGame(int mode) override;
  void OptionsClosed() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // An object's picture in the room and what it shows.
  struct ArticleView {
    QLabel* label = nullptr;
    QImage shape;  // for finding what the pointer is over
    window::Preposition standsAt = window::Preposition::On;
  };
  // One layer of a piece of furniture.
  struct PieceView {
    QLabel* label = nullptr;
    QImage shape;
    window::Furniture piece = window::Furniture::None;
  };

  void BuildRoom();
  void BuildLabels();
  void BuildQuestions();
  void BuildWordBox();
  void BuildResult();

  void StartWindowRound(window::Mode mode);
  void ShowWords();
  void ShowStopOnly();
  void ShowArticle(int picture, int left, int top, window::Preposition standsAt);
  void HideArticles();
  void StackRoom();
  void DescribeRoom(bool open);

  void CurtainUpTick();
  void DropTick();
  void ShowCurtain();

  void AskQuestions();
  std::vector<std::string> Answers() const;
  void AnswerChanged();
  void AnswerEntered(int line);
  void WordChosen(int word);
  void FocusAnswer(int line);
  void FocusCurrentAnswer();
  void CheckAnswers();
  void ShowResult(const window::CheckOutcome& outcome);
  void RunResultSteps(const std::vector<window::ResultStep>& steps);
  void WriteReportLine(int index);
  void AskSameAgain();

  void PointerAt(window::PointerOver over, std::optional<window::Thing> thing, int article);
  void ShowThingLabel(window::Thing thing);
  void HideThingLabels();
  void HideObjectLabel();
  void AnnounceIfKeyed(QLabel* label);
  void HideExamples();

  window::WindowGame m_game;
  window::Curtain m_curtain;
  std::optional<window::Thing> m_shownThing, m_waitingThing;
  int m_shownArticle = -1, m_waitingArticle = -1;
  int m_currentAnswer = 0;  // CurrentAnswerBox
  int m_keyTarget = -1;     // what the arrow keys last went to in the room (see KeyInRoom)

  window_screen::RoomView* m_room = nullptr;  // WindowFrame
  QWidget* m_blind = nullptr;                 // Curtain
  QWidget* m_glass = nullptr;
  QWidget* m_sill = nullptr;
  QWidget* m_surround = nullptr;
  std::array<PieceView, 2 * window::FurnitureCount> m_pieces{};  // backs, then fronts
  std::array<ArticleView, window::ArticleCount> m_articles{};
  std::array<QLabel*, window::ThingCount> m_thingLabels{};  // Furniture(0..7)
  QLabel* m_artLabel = nullptr;
  std::array<QLabel*, 7> m_examples{};  // WordsLabel(0..6)

  QFrame* m_questionBox = nullptr;
  std::array<QLabel*, window::MaxLines> m_questions{};
  std::array<AnswerBox*, window::MaxLines> m_answers{};
  QFrame* m_wordBox = nullptr;  // ChoicesBox
  std::array<window_screen::WordButton*, window::WordLabelCount> m_words{};
  QPushButton* m_ok = nullptr;  // Command3
  QFrame* m_reportBox = nullptr;  // AnswerBox
  std::vector<QLabel*> m_reportLines;
  SpeechBubble* m_bubble = nullptr;
  AgainPanel* m_again = nullptr;

  Timer m_curtainUp{window::CurtainTick};  // TimerCurtainUp
  Timer m_drop;                            // TimerDrop
  Steps m_placeLabelTimer{&Pending};       // TimerPlaceLabel
  Steps m_objectLabelTimer{&Pending};      // TimerObjectLabel
  Steps m_result{&Pending};  // the praise or the report, then "Same again?"
  window::CheckOutcome m_outcome;
};
