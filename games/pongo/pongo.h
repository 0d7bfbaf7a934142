#pragma once
// The Pongo screen: the night sky, Pongo's arrival and greeting, the five aching parts that
// flash one after another, the answer box that completes "His ... hurts.", the time bar, the
// doctor's replies, the thank-you and take-off or the report card, "See the words" and "Same
// again?". The rules (PongoGame and the tables) decide; this screen draws what they decide
// and plays it out in timed steps.
#include <QLabel>
#include <array>
#include <optional>
#include <random>

#include "games/pongo/pongo_art.h"
#include "games/pongo/pongo_rules.h"
#include "shell/kit/game_screen.h"
#include "shell/steps.h"
#include "shell/timer.h"

class AgainPanel;
class AnswerBox;
class SpeechBubble;
class QFrame;

class Pongo : public GameScreen {
  Q_OBJECT
 public:
  Pongo();

  // The night sky's moving lights: the three twinkling stars and the shooting star.
  struct Sky {
    std::array<bool, pongo::StarCount> starShown{};
    std::array<QPoint, pongo::StarCount> starAt{};  // pixels
    pongo::ShootingStar shooting;
  };
  const Sky& sky() const { return m_skyState; }

  // The game in progress, the figure as painted and the sky, for whoever needs to read them.
  const pongo::PongoGame& game() const { return m_game; }
  const pongo_art::Figure& figure() const { return m_figure; }
  const pongo::TimeBar& timeBar() const { return m_bar; }
  bool skyRunning() const;
  // The region flashing now, or -1.
  int flashingRegion() const { return m_flash.enabled() ? m_flashRegion : -1; }

 protected:
  void SetUp() override;
  void StopGame() override;
  void HideBubbles() override;
  void StartGame(int mode) override;
  void BeforeMenu() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  void BuildScene();
  void BuildAnswerControls();
  void BuildReportCard();
  void BuildHoverAreas();

  // The arrival and the greeting of a visit.
  void Arrive();
  void ArriveTick();
  void Greet();
  // A game.
  void NewGame();
  void NextQuestion();
  void ReadyAnswerBox();
  void AnswerEntered();
  void DoctorDone(int litRegion, bool last);
  void CounterTick();
  void EndGame(const pongo::Ending& ending);
  void SayScore();
  void ReportNext();
  void TakeOff();
  void DepartTick();
  void AskAgain();
  void ShowBar();

  // The figure.
  void DrawRegion(int region, bool lit);
  void DrawAtRest();
  void Flash(int region, int interval);
  void FlashTick();
  void StopFlashing();
  void PlacePicture();

  // "See the words".
  void HoverOver(int area);
  void HoverElsewhere();
  int HoverAreaWithFocus() const;  // -1: none
  bool StepHoverFocus(int step);
  // Puts the word after (step 1) or before (-1) the one in the box into it, as a double-click.
  bool StepWordList(int step);
  void SetHoverLabels(bool on);

  // The night sky.
  void StartSky();
  void StopSky();
  void StarTick(std::size_t star);
  void ShootingStarTick();
  double SkyDraw();

  void SetIdleButtonsEnabled(bool enabled);

  pongo::PongoGame m_game;
  pongo::Mode m_mode = pongo::Mode::Easy;
  pongo::TimeBar m_bar;
  pongo::Flight m_flight = pongo::Flight::Arrival();
  pongo::Ending m_ending;
  // The time ran out while the doctor was replying: the game ends when he has finished.
  std::optional<pongo::Ending> m_timeUpEnding;
  std::size_t m_reported = 0;  // the parts got wrong shown so far
  pongo::HoverLabels m_hover;
  pongo_art::Figure m_figure;
  int m_flashRegion = 0;
  bool m_flashLit = false;

  QWidget* m_sky = nullptr;
  QWidget* m_body = nullptr;
  QWidget* m_picture = nullptr;  // Pongo flying in or out
  std::array<QLabel*, pongo::HoverAreaCount> m_hoverAreas{};
  QLabel* m_bodyLabel = nullptr;
  SpeechBubble* m_pongoBubble = nullptr;
  SpeechBubble* m_doctorBubble = nullptr;
  QFrame* m_answerPanel = nullptr;
  QLabel* m_answerStart = nullptr;  // "His "
  AnswerBox* m_answerBox = nullptr;
  QLabel* m_answerEnd = nullptr;    // " hurts." or " hurt."
  QFrame* m_wordList = nullptr;
  std::array<QLabel*, pongo::PartCount> m_words{};
  QFrame* m_counter = nullptr;
  QWidget* m_colourIn = nullptr;
  QFrame* m_card = nullptr;
  QLabel* m_cardFirst = nullptr;
  QLabel* m_cardSecond = nullptr;
  QLabel* m_cardList = nullptr;
  AgainPanel* m_again = nullptr;

  // The arrival and greeting of each visit: no button can stop them, so they stand apart
  // from the game's steps.
  Timer m_arrive{pongo::ArriveInterval};
  Steps m_greeting;
  // The game's steps and timers, all cancelled by "Stop".
  Steps m_question{&Pending};  // "It hurts!" and the answer box
  Steps m_doctor{&Pending};    // the doctor's reply
  Steps m_endSteps{&Pending};  // the score, the report, the take-off and "Same again?"
  Timer m_flash{100};
  Timer m_counterTimer{45};
  Timer m_depart{pongo::DepartInterval};
  Timer m_bodyLabelTimer{pongo::HoverLabelDelay};

  // The night sky: its own timers, running while the screen is in front.
  Sky m_skyState;
  std::array<Timer, pongo::StarCount> m_starTimers;
  Timer m_shootingTimer{pongo::FirstShootingStarInterval};
  bool m_skyWanted = false;  // from the set-up until "Menu"
  // The stars draw from a generator of their own, so that their twinkling never changes
  // which parts a game asks.
  std::minstd_rand m_skyRandom;
};
