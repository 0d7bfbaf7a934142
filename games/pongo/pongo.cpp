#include "games/pongo/pongo.h"

#include <QAccessible>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <utility>

#include "shell/kit/accessibility.h"
#include "shell/kit/again_panel.h"
#include "shell/kit/answer_box.h"
#include "shell/message_box.h"
#include "shell/rules/waves.h"
#include "shell/services.h"
#include "shell/settings.h"
#include "shell/kit/speech_bubble.h"
#include "shell/kit/ui.h"

using pongo::Mode;

namespace {

// The delays of the game's timed steps, in ms.
constexpr int GreetingLength = 4500;   // from landing until the buttons work
constexpr int GreetingFlash = 300;     // Pongo's mouth while he talks
constexpr int PartFlash = 100;         // an aching part
constexpr int ItHurtsDelay = 500;      // the question's flashing to "It hurts!" and the box
constexpr int NamedPartDelay = 1200;   // "Oh, I see!" to the named part's wave
constexpr int NextQuestionDelay = 1500;
constexpr int LastReplyDelay = 2000;   // the fifth reply to the end of the game
constexpr int ScoreStep = 800;         // "You scored", the number, "out of ..."
constexpr int FirstReportDelay = 1500;
constexpr int ReportLength = 4000;     // each part got wrong is shown this long
constexpr int TakeOffDelay = 4000;     // the thank-you to the take-off
constexpr int AgainDelay = 1000;

// The region part 1..14 lights, or -1 (no region) when no part is asked.
int RegionOfPart(int part) { return part >= 1 && part <= pongo::PartCount ? pongo::WordOf(part).region : -1; }

}  // namespace

// --- The visit: arrival and greeting ----------------------------------------------------

void Pongo::SetUp() {
  // The idle buttons show from the start but wait for Pongo's greeting.
  for (QPushButton* b : {startButton(), menuButton(), optionsButton(), notesButton()}) b->show();
  SetIdleButtonsEnabled(false);
  stopButton()->hide();
  m_body->hide();
  StartSky();
  DrawAtRest();
  Arrive();
}

void Pongo::SetIdleButtonsEnabled(bool enabled) {
  for (QPushButton* b : {startButton(), menuButton(), optionsButton(), notesButton()})
    b->setEnabled(enabled);
}

void Pongo::Arrive() {
  PlaySound(pongo::FlightSound);
  m_flight = pongo::Flight::Arrival();
  PlacePicture();
  m_picture->show();
  m_picture->raise();
  m_arrive.setEnabled(true);
}

void Pongo::ArriveTick() {
  const bool landed = m_flight.ArriveTick();
  PlacePicture();
  if (!landed) return;
  m_arrive.setEnabled(false);
  m_picture->hide();
  m_body->show();
  Greet();
}

void Pongo::Greet() {
  m_pongoBubble->say(pongo::HelloText, {{0, pongo::HelloSound}});
  Flash(pongo::MouthRegion, GreetingFlash);
  m_greeting.after(WaveDelayMs, [] { PlaySound(pongo::HelloSound); });
  m_greeting.after(GreetingLength, [this] {
    SetIdleButtonsEnabled(true);
    StopFlashing();
    DrawRegion(pongo::MouthRegion, false);
    startButton()->setFocus();
  });
}

void Pongo::PlacePicture() {
  PlaceTwips(m_picture, m_flight.left, m_flight.top, std::max(m_flight.width, 15.0),
             std::max(m_flight.height, 15.0));
}

// --- Start, Stop and Menu ---------------------------------------------------------------

void Pongo::HideBubbles() {
  m_pongoBubble->hide();
  m_doctorBubble->hide();
}

void Pongo::StartGame(int mode) {
  m_mode = static_cast<Mode>(std::clamp(mode, 1, 3));
  ShowPlayingButtons();
  if (m_mode == Mode::SeeTheWords)
    SetHoverLabels(true);
  else
    NewGame();
}

void Pongo::StopGame() {
  GameScreen::StopGame();  // every timed step of the game, and its timers
  m_timeUpEnding.reset();
  Describe(m_body, QStr(pongo::FigureDescription(0)));
  m_bodyLabel->hide();
  m_again->hide();
  SetHoverLabels(false);
  DrawAtRest();
  m_picture->hide();
  m_body->show();
  HideBubbles();
  m_card->hide();
  m_answerBox->setEnabled(false);
  m_answerPanel->hide();
  m_wordList->hide();
  m_counter->hide();
  PlaySound("Blank.wav");
  startButton()->setFocus();
}

void Pongo::BeforeMenu() { StopSky(); }

void Pongo::keyPressEvent(QKeyEvent* e) {
  // Escape is the keyboard's "Stop" while a game runs: the answer box holds the focus, so
  // Tab cannot reach the button.
  if (e->key() == Qt::Key_Escape && !stopButton()->isHidden()) {
    StopClicked();
    return;
  }
  GameScreen::keyPressEvent(e);
}

// --- A game -----------------------------------------------------------------------------

void Pongo::NewGame() {
  m_body->show();
  m_game.Begin(m_mode, settings().AccuracyLevel);
  m_bar = {};
  ShowBar();
  m_counter->show();
  m_counterTimer.setInterval(pongo::CounterInterval(settings().ViewTime));
  m_bar.Run(SteadyMs());
  m_counterTimer.setEnabled(true);
  NextQuestion();
}

void Pongo::NextQuestion() {
  if (m_game.timeIsUp()) return;
  StopFlashing();
  Randomize();
  const int part = m_game.NextQuestion([] { return Rnd(); });
  if (part == 0) return;
  m_pongoBubble->say(pongo::ItHurtsText, {{0, pongo::ItHurtsSound}});
  m_answerStart->setText(pongo::AnswerBeginning);
  if (m_mode == Mode::Easy) {
    m_wordList->show();
    m_wordList->raise();
    // The list is the same all game: heard once, at the first question.
    if (m_game.questionNumber() == 1) Announce(m_wordList);
  }
  m_answerBox->clear();
  m_answerBox->setEnabled(false);
  m_answerEnd->setText(QStr(pongo::VerbEnding(part)));
  m_answerBox->setAccessibleName(QString("His ...") + m_answerEnd->text());
  m_answerPanel->show();
  m_answerPanel->raise();
  Flash(RegionOfPart(part), PartFlash);
  // Where the part flashes on him, said with the box that waits for its name.
  const QString figure = QStr(pongo::FigureDescription(part));
  Describe(m_body, figure);
  m_answerBox->setAccessibleDescription(figure);
  m_question.after(ItHurtsDelay, [this] {
    PlaySound(pongo::ItHurtsSound);
    ReadyAnswerBox();
  });
}

void Pongo::ReadyAnswerBox() {
  m_answerBox->setEnabled(true);
  m_answerBox->setFocus();
  m_answerBox->end(false);
}

void Pongo::AnswerEntered() {
  if (m_answerBox->text().isEmpty() || !m_answerBox->isEnabled()) return;
  // The focus waits on the background while the box is off, never on a button that the
  // next Enter would press.
  Background->setFocus();
  m_answerBox->setEnabled(false);
  m_wordList->hide();
  m_pongoBubble->hide();
  const pongo::Answer answer = m_game.Give(m_answerBox->text().toStdString());
  if (answer.kind == pongo::Answer::Kind::NotUnderstood) {
    m_counterTimer.setEnabled(false);
    m_bar.Pause(SteadyMs());
    ShowNotUnderstood(this, [this] {
      m_bar.Run(SteadyMs());
      m_counterTimer.setEnabled(true);
      if (m_mode == Mode::Easy) m_wordList->show();
      ReadyAnswerBox();
      // The word not understood is selected: what the learner types next replaces it.
      m_answerBox->selectToRetype();
    });
    return;
  }
  StopFlashing();
  DrawRegion(RegionOfPart(m_game.achingPart()), false);
  Describe(m_body, QStr(pongo::FigureDescription(0)));
  // Only Pongo's bubble says its words again on a click; the doctor's remembers no waves.
  m_doctorBubble->say(QStr(answer.reply));
  m_answerPanel->hide();
  DrawRegion(answer.litRegion, true);
  if (answer.last) m_counterTimer.setEnabled(false);
  const int lit = answer.litRegion;
  const bool last = answer.last;
  m_doctor.sequence({{WaveDelayMs, [] { PlaySound(pongo::OhISeeSound); }},
                     {NamedPartDelay, [sound = answer.sound] { PlaySound(sound); }},
                     {last ? LastReplyDelay : NextQuestionDelay, [this, lit, last] { DoctorDone(lit, last); }}});
}

void Pongo::DoctorDone(int litRegion, bool last) {
  m_doctorBubble->hide();
  DrawRegion(litRegion, false);
  if (last)
    EndGame(m_game.Finish());
  else if (m_timeUpEnding)
    EndGame(*std::exchange(m_timeUpEnding, std::nullopt));
  else
    NextQuestion();
}

void Pongo::ShowBar() {
  m_colourIn->setGeometry(0, 0, Px(std::min(m_bar.width, pongo::CounterWidth)), m_counter->height());
  Describe(m_counter, QStr(pongo::TimeLeftText(m_bar.width)));
}

void Pongo::CounterTick() {
  // The bar shows the time played, however many ticks a busy machine has delivered.
  const bool timeUp = m_bar.Update(SteadyMs(), m_counterTimer.interval());
  ShowBar();
  if (!timeUp) return;
  m_counterTimer.setEnabled(false);
  m_question.cancel();
  StopFlashing();
  DrawRegion(RegionOfPart(m_game.achingPart()), false);
  Describe(m_body, QStr(pongo::FigureDescription(0)));
  // A reply under way is heard to its end before the score, whose waves would cut it short.
  if (m_doctor.pending()) {
    m_timeUpEnding = m_game.TimeUp();
    return;
  }
  EndGame(m_game.TimeUp());
}

void Pongo::EndGame(const pongo::Ending& ending) {
  m_ending = ending;
  m_reported = 0;
  using Kind = pongo::ReportKind;
  if (ending.kind == Kind::AllRight || ending.kind == Kind::SomeWrong) {
    m_counter->hide();
    Background->setFocus();
  } else {
    HideBubbles();
    // The focus leaves the box before it closes: a closed box would hand it on to "Stop" for
    // a moment, which a screen reader reads out.
    Background->setFocus();
    m_answerBox->setEnabled(false);
    m_answerPanel->hide();
    m_wordList->hide();
  }
  if (ending.kind == Kind::AllRight) {
    // His thanks are not said again: he is on his way.
    m_pongoBubble->say(QStr(ending.pongoLine));
    Flash(pongo::MouthRegion, GreetingFlash);
    m_endSteps.sequence({{ScoreStep, [] { PlaySound(pongo::ThankYouSound); }},
                         {TakeOffDelay, [this] { TakeOff(); }}});
    return;
  }
  m_cardFirst->setText(QStr(ending.firstLine));
  m_cardSecond->setText(QStr(ending.secondLine));
  m_cardList->clear();
  m_cardList->setAccessibleName({});
  m_card->setAccessibleName(QString("Report card: %1 %2").arg(m_cardFirst->text(), m_cardSecond->text()).trimmed());
  m_card->show();
  m_card->raise();
  // Screen readers read an alert that takes the focus, but not one that only appears: the
  // card's lines are told with its first line, the second as its description.
  m_cardFirst->setAccessibleDescription(m_cardSecond->text());
  Announce(m_cardFirst);
  SayScore();
}

void Pongo::SayScore() {
  std::vector<Steps::Step> steps;
  for (const std::string& wave : m_ending.waves)
    steps.push_back({ScoreStep, [wave] { PlaySound(wave); }});
  if (m_ending.wrongParts.empty())
    steps.push_back({AgainDelay, [this] { AskAgain(); }});
  else
    steps.push_back({FirstReportDelay, [this] { ReportNext(); }});
  m_endSteps.sequence(std::move(steps));
}

void Pongo::ReportNext() {
  StopFlashing();
  if (m_reported > 0)
    DrawRegion(RegionOfPart(m_ending.wrongParts[m_reported - 1]), false);
  if (m_reported == m_ending.wrongParts.size()) {
    m_endSteps.after(AgainDelay, [this] { AskAgain(); });
    return;
  }
  const int part = m_ending.wrongParts[m_reported++];
  QStringList reported;
  for (std::size_t i = 0; i < m_reported; ++i)
    reported << QStr(pongo::ReportLine(m_ending.wrongParts[i]));
  const QString lines = reported.join('\n');
  m_cardList->setText(lines);
  m_cardList->setAccessibleName(QString(lines).replace('\n', ' '));
  Announce(m_cardList);
  Flash(RegionOfPart(part), PartFlash);
  m_endSteps.sequence({{WaveDelayMs, [part] { PlaySound(pongo::WordSound(part)); }},
                       {ReportLength, [this] { ReportNext(); }}});
}

void Pongo::TakeOff() {
  m_pongoBubble->hide();
  PlaySound(pongo::FlightSound);
  StopFlashing();
  DrawRegion(pongo::MouthRegion, false);
  m_flight = pongo::Flight::Departure();
  PlacePicture();
  m_body->hide();
  m_picture->show();
  m_picture->raise();
  m_depart.setEnabled(true);
}

void Pongo::DepartTick() {
  const bool gone = m_flight.DepartTick();
  PlacePicture();
  if (!gone) return;
  m_depart.setEnabled(false);
  m_picture->hide();
  m_endSteps.after(AgainDelay, [this] { AskAgain(); });
}

void Pongo::AskAgain() {
  StopFlashing();
  stopButton()->hide();
  m_again->ask();
}

// --- The figure -------------------------------------------------------------------------

void Pongo::DrawRegion(int region, bool lit) {
  m_figure.DrawRegion(region, lit);
  m_body->update();
}

void Pongo::DrawAtRest() {
  m_figure.DrawAtRest();
  m_body->update();
}

void Pongo::Flash(int region, int interval) {
  m_flashRegion = region;
  m_flashLit = true;
  DrawRegion(region, true);
  m_flash.setInterval(interval);
  m_flash.setEnabled(true);
}

void Pongo::FlashTick() {
  m_flashLit = !m_flashLit;
  DrawRegion(m_flashRegion, m_flashLit);
}

void Pongo::StopFlashing() { m_flash.setEnabled(false); }
