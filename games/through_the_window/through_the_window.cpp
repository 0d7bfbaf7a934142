/*
 * Plays out a round of the window game on screen, while m_game decides what each step holds and
 * this code only draws and times it. StartGame sends a round to StartWindowRound, which places the
 * drawn objects, stacks the room, enables m_curtainUp and arms m_drop. CurtainUpTick raises the
 * blind until Rise reports it up, and DropTick lowers it again and calls AskQuestions once it is
 * down. Typing and Enter pass through AnswerChanged and AnswerEntered to CheckAnswers, which
 * either marks a line not understood or hands the outcome to ShowResult. ShowResult's timed steps
 * play sounds, write report lines and end with AskSameAgain, and StopGame hides, cancels and
 * lowers everything at any moment.
 */
#include "games/through_the_window/through_the_window.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "games/through_the_window/window_art.h"
#include "games/through_the_window/window_views.h"
#include "shell/kit/accessibility.h"
#include "shell/kit/again_panel.h"
#include "shell/kit/answer_box.h"
#include "shell/message_box.h"
#include "shell/services.h"
#include "shell/settings.h"
#include "shell/kit/speech_bubble.h"
#include "shell/kit/ui.h"

using window::Furniture;
using window::Mode;
using window::Phase;
using window::PointerOver;
using window::Preposition;
using window::Thing;
using window_art::Depth;
using window_art::Layer;
using namespace window_screen;

// --- Set-up, start and stop -------------------------------------------------------------

void ThroughTheWindow::SetUp() {
  // The blind starts fully down, and m_drop takes the current view time so that the first fall of
  // a round waits that long.
  m_curtain.Lower();
  ShowCurtain();
  m_drop.setInterval(settings().ViewTime);
  m_ok->hide();
  GameScreen::SetUp();
}

void ThroughTheWindow::HideBubbles() { m_bubble->hide(); }

// A view time changed in the options dialog becomes the wait before the next round's fall.
void ThroughTheWindow::OptionsClosed() { m_drop.setInterval(settings().ViewTime); }

void ThroughTheWindow::StartGame(int mode) {
  // Any mode that is neither "See the words" nor Harder plays the easy game.
  if (mode == static_cast<int>(Mode::SeeTheWords))
    ShowWords();
  else
    StartWindowRound(mode == static_cast<int>(Mode::Harder) ? Mode::Harder : Mode::Easy);
}

void ThroughTheWindow::StartWindowRound(Mode mode) {
  // Objects from an earlier round or from "See the words" go first; only this round's placements
  // are shown again.
  HideArticles();
  window::WindowOptions options;
  options.itemsToRemember = settings().ItemsToRemember;
  options.prepositionOn = settings().PrepositionOn;
  options.accuracyLevel = settings().AccuracyLevel;
  // The generator is reseeded once per round, and the game then draws every object and place
  // through Rnd.
  Randomize();
  const window::RoundStart start = m_game.StartRound(mode, options, [] { return Rnd(); });
  if (!start.started) return;  // the options dialog never leaves so few prepositions on
  // PlaceAt turns a place number into room coordinates and its preposition, and the preposition
  // later sets the object's depth in StackRoom.
  for (const window::Placement& line : start.placements) {
    const window::Place& place = window::PlaceAt(line.place);
    ShowArticle(line.picture, place.left, place.top, place.preposition);
  }
  // This must follow every ShowArticle, because the layering reads the standsAt that each one set.
  StackRoom();
  ShowStopOnly();
  m_curtainUp.setEnabled(true);
  PlaySound(start.sound);
  // The bubble keeps the prompt's sound at offset 0, so a click on it says the prompt again
  // without touching the blind's timers.
  m_bubble->say(QStr(start.bubble), {{0, start.sound}});
  // The interval is reset because DropTick shortened it to CurtainTick during the previous fall.
  m_drop.setInterval(settings().ViewTime);
  m_drop.setEnabled(true);
}

void ThroughTheWindow::ShowWords() {
  HideArticles();
  for (const window::ShownArticle& a : window::ExampleArticles())
    ShowArticle(a.picture, a.left, a.top, a.preposition);
  StackRoom();
  for (QLabel* label : m_examples) label->show();
  m_game.ShowWords();
  // Only the rising timer runs here; m_drop stays off, so the examples stay in view until Stop.
  m_curtainUp.setEnabled(true);
  ShowStopOnly();
}

void ThroughTheWindow::ShowStopOnly() {
  // The keyboard waits on the background, never on "Stop": a stray Enter or Space while the
  // blind is up would end the round. It leaves whichever control of the round had it too.
  Background->setFocus();
  ShowPlayingButtons();
}

void ThroughTheWindow::StopGame() {
  m_game.Stop();
  m_curtain.Lower();
  ShowCurtain();
  HideThingLabels();
  HideObjectLabel();
  HideExamples();
  DescribeRoom(false);
  m_questionBox->hide();
  m_reportBox->hide();
  m_wordBox->hide();
  m_ok->hide();
  m_bubble->clear();
  m_again->hide();
  GameScreen::StopGame();  // stops the blind, the label timers and the result's steps
  m_drop.setInterval(settings().ViewTime);
}

// --- The room ---------------------------------------------------------------------------

void ThroughTheWindow::ShowArticle(int picture, int left, int top, Preposition standsAt) {
  // picture picks which of the object's pictures to show, and standsAt is kept for StackRoom and
  // the pointer.
  ArticleView& view = m_articles[static_cast<std::size_t>(picture)];
  view.standsAt = standsAt;
  view.label->setGeometry(window_art::ArticleRect(left, top));
  view.label->show();
}

void ThroughTheWindow::HideArticles() {
  for (ArticleView& view : m_articles) view.label->hide();
}

void ThroughTheWindow::StackRoom() {
  // Bottom to top: what stands behind the furniture, the furniture, what stands in or under
  // it, the furniture's front edges, everything else; then the labels and the blind.
  auto raiseArticles = [this](Depth depth) {
    for (ArticleView& view : m_articles)
      if (window_art::DepthOf(view.standsAt) == depth) view.label->raise();
  };
  raiseArticles(Depth::Behind);
  // The first four pieces are the furniture's backs and the next four its fronts, so an Inside
  // object sits between a piece and its front edge.
  for (std::size_t f = 0; f < 4; ++f) m_pieces[f].label->raise();
  raiseArticles(Depth::Inside);
  for (std::size_t f = 4; f < 8; ++f) m_pieces[f].label->raise();
  raiseArticles(Depth::Free);
  for (QLabel* label : m_thingLabels) label->raise();
  m_artLabel->raise();
  for (QLabel* label : m_examples) label->raise();
  m_blind->raise();
  // The glass goes above even the blind.
  m_glass->raise();
}

// While the room can be seen, a screen reader hears what stands where.
void ThroughTheWindow::DescribeRoom(bool open) {
  // A closed room gets an empty description, so a screen reader hears nothing of what stands
  // behind the blind.
  QString said;
  if (open && m_game.CurrentPhase() == Phase::SeeingWords)
    said = QStr(window::ExamplesInWords());
  else if (open)
    said = QStr(window::RoomInWords(m_game.Placements()));
  Describe(m_room, said);
}

// --- The blind --------------------------------------------------------------------------

void ThroughTheWindow::ShowCurtain() {
  // The blind hangs from the top of the window between the frame's side bars.
  m_blind->setGeometry(window_art::GlassRect().left(), 0, Px(window::CurtainWidth), Px(m_curtain.height));
  m_blind->update();
}

// Rise returns true only once the blind is fully up; for example, from 4320 twips at 90 a tick it
// takes 45 ticks to reach 270.
void ThroughTheWindow::CurtainUpTick() {
  const bool up = m_curtain.Rise();
  ShowCurtain();
  if (!up) return;
  // The timer stops once the blind is up, and only then is the open room described.
  m_curtainUp.setEnabled(false);
  DescribeRoom(true);
}

void ThroughTheWindow::DropTick() {
  // The first firing came after the whole view time, and every later step of the fall comes
  // CurtainTick apart.
  m_drop.setInterval(window::CurtainTick);
  const window::Curtain::FallStep step = m_curtain.Fall();
  // On the fall's first step the names and any label still waiting go, so none shows over a
  // closing room.
  if (step.startsFalling) {
    HideThingLabels();
    HideExamples();
    HideObjectLabel();
    m_placeLabelTimer.cancel();
    m_waitingThing.reset();
    DescribeRoom(false);
  }
  ShowCurtain();
  // From 270 down to 4320 at 45 twips a step takes 90 steps: the first comes after the view time
  // and the other 89 take 1780 ms more.
  if (!step.down) return;
  m_drop.setEnabled(false);
  // The view time is restored here so that the next round's first fall waits the whole view time
  // again.
  m_drop.setInterval(settings().ViewTime);
  AskQuestions();
}

// --- Questions and answers --------------------------------------------------------------

void ThroughTheWindow::AskQuestions() {
  m_bubble->hide();
  HideThingLabels();
  HideObjectLabel();
  m_placeLabelTimer.cancel();
  m_waitingThing.reset();

  const window::Questions questions = m_game.AskQuestions();
  const int lines = static_cast<int>(questions.beginnings.size());
  // Rows beyond the number of questions are hidden, so that a three-object round shows three
  // lines.
  for (int i = 0; i < window::MaxLines; ++i) {
    QLabel* question = m_questions[static_cast<std::size_t>(i)];
    AnswerBox* answer = m_answers[static_cast<std::size_t>(i)];
    if (i >= lines) {
      question->hide();
      answer->hide();
      continue;
    }
    const QString words = QStr(questions.beginnings[static_cast<std::size_t>(i)]);
    question->setText(words);
    SetTextColour(question, window::AnswerColour);
    const int top = Px(LineTop + i * window::QuestionLineHeight);
    question->setGeometry(Px(LineLeft), top, question->sizeHint().width(), Px(window::QuestionLineHeight));
    question->show();
    // The answer box follows its question and fills the rest of the line.
    const int left = question->geometry().right() + 1 + Px(window::AnswerGap);
    // The width is the smaller of what is left of the answer line and what fits inside the
    // question box.
    const int width = std::min(Px(window::AnswerLineWidth) - question->width(),
                               m_questionBox->width() - Px(BoxInnerMargin) - left);
    answer->setGeometry(left, top, width, Px(window::QuestionLineHeight));
    // The box is named by its own question, which is what a screen reader reads for it.
    answer->setAccessibleName(words);
    SetTextColour(answer, window::AnswerColour);
    answer->ready();
  }
  m_questionBox->resize(m_questionBox->width(), Px(questions.questionBoxHeight));
  m_questionBox->show();

  // Whether the word box shows, and which of its words are visible and where, is decided entirely
  // by the rules.
  if (questions.showWordBox) {
    for (int k = 0; k < window::WordLabelCount; ++k) {
      const window::WordLabel& place = questions.wordBox[static_cast<std::size_t>(k)];
      WordButton* word = m_words[static_cast<std::size_t>(k)];
      word->move(Px(place.left), Px(place.top));
      word->setVisible(place.visible);
    }
    m_wordBox->show();
  } else {
    m_wordBox->hide();
  }

  const QRect box = m_questionBox->geometry();
  m_ok->move(box.right() + 1 - Px(OkWidth), box.bottom() + 1 + Px(OkGap));
  // OK stays disabled until AnswerChanged finds that the rules accept the answers.
  m_ok->setEnabled(false);
  m_ok->show();
  FocusAnswer(0);
}

std::vector<std::string> ThroughTheWindow::Answers() const {
  std::vector<std::string> answers;
  // Only as many boxes are read as there are placements, bounded as well by the number of boxes.
  for (std::size_t i = 0; i < m_game.Placements().size() && i < m_answers.size(); ++i)
    answers.push_back(m_answers[i]->text().toStdString());
  return answers;
}

void ThroughTheWindow::AnswerChanged() {
  // The phase check keeps typing after the check from enabling OK again.
  if (m_game.CurrentPhase() == Phase::Answering) m_ok->setEnabled(m_game.OkEnabled(Answers()));
}

void ThroughTheWindow::AnswerEntered(int line) {
  if (m_game.CurrentPhase() != Phase::Answering) return;
  // The rules choose the outcome: Enter moves on to the next box, checks all the answers, or does
  // nothing.
  switch (m_game.PressEnter(line, Answers())) {
    case window::EnterOutcome::NextBox:
      FocusAnswer(line + 1);
      break;
    case window::EnterOutcome::Check:
      CheckAnswers();
      break;
    case window::EnterOutcome::Ignored:
      break;
  }
}

void ThroughTheWindow::FocusAnswer(int line) {
  // The line is remembered so that WordChosen and FocusCurrentAnswer work on the box that last had
  // the focus.
  m_currentAnswer = line;
  m_answers[static_cast<std::size_t>(line)]->setFocus();
}

void ThroughTheWindow::FocusCurrentAnswer() {
  AnswerBox* box = m_answers[static_cast<std::size_t>(m_currentAnswer)];
  if (!box->isHidden() && box->isEnabled()) box->setFocus();
}

void ThroughTheWindow::WordChosen(int word) {
  AnswerBox* box = m_answers[static_cast<std::size_t>(m_currentAnswer)];
  if (m_game.CurrentPhase() != Phase::Answering || !box->isEnabled()) return;
  // The word goes in at the caret, replacing any selection.
  box->insert(m_words[static_cast<std::size_t>(word)]->text());
  box->setFocus();
}

void ThroughTheWindow::CheckAnswers() {
  if (m_game.CurrentPhase() != Phase::Answering) return;
  // Focus leaves the answers for the background before the check, so a stray key cannot press a
  // control.
  m_ok->hide();
  Background->setFocus();
  const window::CheckOutcome outcome = m_game.CheckAnswers(Answers());
  if (outcome.kind != window::CheckOutcome::Kind::NotUnderstood) {
    ShowResult(outcome);
    return;
  }
  // The line not understood turns red until the message is answered, then waits, selected,
  // for the learner to put it right.
  AnswerBox* box = m_answers[static_cast<std::size_t>(outcome.line)];
  SetTextColour(box, window::NotUnderstoodColour);
  PlaySound(outcome.sound);
  // The callback checks the phase again, because Stop may have ended the round while the message
  // was up.
  ShowMessage(this, QStr(outcome.message), [this, box, line = outcome.line] {
    if (m_game.CurrentPhase() != Phase::Answering) return;
    m_ok->show();
    // The rules judge OK again on what the boxes now hold.
    AnswerChanged();
    SetTextColour(box, window::AnswerColour);
    box->selectAll();
    FocusAnswer(line);
  });
}

// --- The result -------------------------------------------------------------------------

void ThroughTheWindow::ShowResult(const window::CheckOutcome& outcome) {
  // The outcome is kept because WriteReportLine reads its report lines when each timed step fires.
  m_outcome = outcome;
  for (std::size_t i = 0; i < outcome.sentences.size() && i < m_questions.size(); ++i) {
    QLabel* question = m_questions[i];
    question->setText(QStr(outcome.sentences[i]));
    SetTextColour(question, window::AnsweredColour);
    question->resize(std::min(question->sizeHint().width(),
                              m_questionBox->width() - Px(BoxInnerMargin) - question->x()),
                     question->height());
    m_answers[i]->setEnabled(false);
    m_answers[i]->hide();
  }
  m_wordBox->hide();
  // The blind rises again, so the room can be seen while the result is given.
  m_curtainUp.setEnabled(true);
  if (outcome.kind == window::CheckOutcome::Kind::AllRight) {
    // A click says the praise again, and only that: "Same again?" is already on its way.
    m_bubble->say(QStr(outcome.bubble), {{0, window::AllRightSound}});
  } else {
    // Report lines from a previous round are deleted before the box is resized for this one.
    for (QLabel* line : m_reportLines) delete line;
    m_reportLines.clear();
    m_reportBox->resize(m_reportBox->width(), Px(outcome.reportBoxHeight));
    m_reportBox->show();
  }
  RunResultSteps(outcome.steps);
}

void ThroughTheWindow::RunResultSteps(const std::vector<window::ResultStep>& steps) {
  // Any earlier chain is cancelled first, so no step of an old result can fire into this one.
  m_result.cancel();
  std::vector<Steps::Step> chain;
  for (const window::ResultStep& step : steps) {
    chain.push_back({step.delay, [this, step] {
                       switch (step.kind) {
                         case window::ResultStep::Kind::PlaySound:
                           PlaySound(step.sound);
                           break;
                         case window::ResultStep::Kind::WriteReportLine:
                           WriteReportLine(step.reportLine);
                           break;
                         case window::ResultStep::Kind::ShowAgain:
                           AskSameAgain();
                           break;
                       }
                     }});
  }
  m_result.sequence(std::move(chain));
}

void ThroughTheWindow::WriteReportLine(int index) {
  // Each line takes its own height; a "between" place takes a second, indented line.
  int top = window::ReportTextTop;
  // Each earlier sentence adds a line height, plus BetweenExtraHeight if it has a second line;
  // with a top of 90, a height of 360 and an extra of 300, a sentence after one such two-line
  // sentence starts at 750.
  for (int k = 0; k < index; ++k) {
    top += window::QuestionLineHeight;
    if (m_outcome.reportLines[static_cast<std::size_t>(k)].find('\n') != std::string::npos)
      top += window::BetweenExtraHeight;
  }
  const QString whole = QStr(m_outcome.reportLines[static_cast<std::size_t>(index)]);
  const QStringList parts = whole.split('\n');
  for (const QString& part : parts) {
    auto* line = new QLabel(part, m_reportBox);
    // Numbering by the count of lines written gives each label a name of the form ReportLine(k),
    // in order.
    line->setObjectName(QString("ReportLine(%1)").arg(m_reportLines.size()));
    line->setTextFormat(Qt::PlainText);
    line->setFont(VbFont("Comic Sans MS", 12));
    // The first line reads the whole sentence, and is what is announced.
    const bool first = &part == &parts.front();
    line->setAccessibleName(first ? whole.simplified() : part.trimmed());
    line->setGeometry(Px(LineLeft), Px(top), m_reportBox->width() - Px(LineLeft + BoxInnerMargin),
                      Px(window::QuestionLineHeight));
    line->show();
    if (first) Announce(line);
    m_reportLines.push_back(line);
    // A second part of the same sentence therefore sits one BetweenExtraHeight below its first.
    top += window::BetweenExtraHeight;
  }
}

void ThroughTheWindow::AskSameAgain() {
  HideThingLabels();
  HideObjectLabel();
  m_placeLabelTimer.cancel();
  m_waitingThing.reset();
  // "Stop" is hidden while "Same again?" asks, and the name labels and any label still pending go
  // first.
  stopButton()->hide();
  m_again->ask();
}
