#include "games/at_school/school.h"

#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <algorithm>

#include "games/at_school/school_art.h"
#include "games/at_school/school_layout.h"
#include "games/at_school/subject_pictures.h"
#include "shell/kit/art.h"
#include "shell/kit/accessibility.h"
#include "shell/kit/again_panel.h"
#include "shell/kit/answer_box.h"
#include "shell/kit/feedback.h"
#include "shell/services.h"
#include "shell/settings.h"
#include "shell/kit/speech_bubble.h"
#include "shell/kit/ui.h"

using school::Mode;
using namespace school_screen;

namespace {

// The answer's font made small enough for the longest name the box takes, in the widest letters,
// to be seen whole in a box `room` pixels wide.
QFont NameFont(int room) {
  QFont font = AnswerFont();
  const QString longest(school::NameLength, 'W');
  while (QFontMetrics(font).horizontalAdvance(longest) > room && font.pixelSize() > 10)
    font.setPixelSize(font.pixelSize() - 1);
  return font;
}

}  // namespace

// The controls are made in school_layout.cpp.

// --- Set-up, start and stop -------------------------------------------------------------

void School::SetUp() {
  m_game.End();
  GameScreen::SetUp();
}

void School::HideBubbles() {
  m_questionBubble->hide();
  m_verdictBubble->hide();
  m_livesBubble->hide();
}

void School::StartGame(int mode) {
  ShowPlayingButtons();
  if (mode == static_cast<int>(Mode::Words)) {
    StartLearning();
    return;
  }
  m_mode = mode == static_cast<int>(Mode::Harder) ? Mode::Harder : Mode::Easy;
  // The best score belongs to the level it was played at: a game at the other level starts
  // with no best and no champion, however the level was changed in the mode selector (the
  // selector may also have been cancelled, or used for "See the words" or another game).
  if (m_bestMode && *m_bestMode != m_mode) {
    settings().SchoolBest = -1;
    m_championName.clear();
    m_bestMode.reset();
  }
  m_walk.setInterval(settings().MonsterDelay);
  m_gobble.setInterval(settings().MonsterDelay);
  NewGame();
}

void School::StopGame() {
  GameScreen::StopGame();  // cancels every step still to come, the walk and the meal
  m_next->hide();
  m_continue->hide();
  m_again->hide();
  m_scoreBoard->hide();
  m_answerBox->setEnabled(false);
  m_answerPanel->hide();
  m_questionBubble->clear();
  m_verdictBubble->clear();
  m_livesBubble->hide();
  for (QLabel* man : m_men) man->hide();
  HideMonster();
  Describe(m_board, {});
  m_subjectPicture->hide();
  m_learnCard->hide();
  m_learnPicture->hide();
  m_learnCaption->hide();
  m_askingName = false;
  m_game.End();
  startButton()->setFocus();
}

void School::mousePressEvent(QMouseEvent* e) {
  // A click on the window, the background, a heading or a man is a click beside the answer
  // box: the focus goes back to it.
  GiveFocusToAnswer();
  GameScreen::mousePressEvent(e);
}

bool School::eventFilter(QObject* watched, QEvent* event) {
  const bool learning = watched == m_learnPicture || watched == m_learnCaption;
  if (learning && event->type() == QEvent::MouseButtonPress) {
    m_learnSound.cancel();
    m_learnSound.after(WaveDelayMs, [this] { PlaySound(school::LearningSound(m_learnStep)); });
    return true;
  }
  if (watched == m_learnPicture && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
      m_learnSound.cancel();
      m_learnSound.after(WaveDelayMs, [this] { PlaySound(school::LearningSound(m_learnStep)); });
      return true;
    }
  }
  return GameScreen::eventFilter(watched, event);
}

// --- A game -------------------------------------------------------------------------------

void School::NewGame() {
  SetAnswerMode();
  const auto headings = school::DayHeadings(m_mode);
  for (int column = 0; column < school::SchoolDays; ++column) {
    // The other level's headings (whole days or their first letters) are said as they change.
    QLabel* heading = m_dayHeadings[static_cast<std::size_t>(column)];
    const QString text = QStr(headings[static_cast<std::size_t>(column)]);
    if (heading->text() == text) continue;
    heading->setText(text);
    Announce(heading);
  }
  m_game.NewGame(m_mode);
  PlaceWalkingFrames(m_game.monsterTop());
  ShowMen(school::StartLives);
  DescribeScene();
  // Shown first: a score board out of view would not be announced.
  m_scoreBoard->show();
  ShowScore(0);
  NextQuestion();
}

void School::NextQuestion() {
  // The focus leaves "Continue" before it hides: it would pass over "Stop" on its way, which a
  // screen reader reads out.
  Background->setFocus();
  m_monster[1]->hide();
  m_continue->hide();
  m_verdictBubble->hide();
  Randomize();
  m_game.NextQuestion([] { return Rnd(); });
  m_answerBox->clear();
  m_answerPanel->show();
  m_answerBox->setEnabled(false);
  SpeakQuestion();
  SayInQuestionBubble(QStr(school::QuestionText(m_mode, m_game.question())), m_questionWaves);
  PlaceWalkingFrames(m_game.monsterTop());
  m_monster[1]->show();
  m_monster[1]->raise();
  ShowMen(m_game.lives());
  DescribeScene();
}

// The question's two or three waves, each after the pause that follows the one before it.
void School::SpeakQuestion() {
  m_questionWaves.clear();
  int pause = WaveDelayMs;
  for (const school::SpokenWave& w : school::SpokenQuestion(m_mode, m_game.question())) {
    m_questionWaves.push_back({pause, w.name});
    pause = w.pauseMs;
  }
  SayQuestionBubble();
}

// Says the question's waves. While the question is open the learner may answer, and the
// monster walks, after the last of them.
void School::SayQuestionBubble() {
  m_question.cancel();
  std::vector<Steps::Step> steps;
  for (std::size_t i = 0; i < m_questionWaves.size(); ++i) {
    const bool last = i + 1 == m_questionWaves.size();
    steps.push_back({m_questionWaves[i].afterMs, [this, name = m_questionWaves[i].name, last] {
                       PlaySound(name);
                       if (last) ReadyToAnswer();
                     }});
  }
  m_question.sequence(std::move(steps));
}

void School::ReadyToAnswer() {
  // Only while the question is open: an answer already given, or the monster already eating,
  // keeps the box closed when the question is spoken again.
  if (!m_game.mayWalk()) return;
  m_walk.setEnabled(true);
  m_answerBox->setEnabled(true);
  m_answerBox->setFocus();
}

void School::AnswerEntered() {
  if (m_answerBox->text().isEmpty() || !m_game.mayWalk()) return;
  m_walk.setEnabled(false);
  m_monster[2]->hide();
  m_monster[1]->show();
  m_answerBox->setEnabled(false);
  Background->setFocus();
  const school::AnswerOutcome outcome = m_game.Answer(m_answerBox->text().toStdString());
  m_verdict = outcome.verdict;
  if (m_verdict.correct) {
    if (m_mode == Mode::Easy) m_questionBubble->hide();
    ShowScore(m_game.score());
  }
  ShowVerdict(QStr(m_verdict.text), outcome.thirdMistake, m_verdict.sound);
  m_verdictSteps.cancel();
  m_verdictSteps.after(school::VerdictDelayMs, [this] { SayVerdict(); });
}

// While a verdict shows, the question bubble says nothing again; a click on the verdict says
// its wave again as it lands.
void School::ShowVerdict(const QString& text, bool thirdMistake, const std::string& wave) {
  m_verdictBubble->move(m_verdictBubble->x(), Px(thirdMistake ? ThirdMistakeVerdictTop : VerdictTop));
  m_questionBubble->setWaves({});
  m_verdictBubble->say(text, {{0, wave}});
}

void School::SayVerdict() {
  m_question.cancel();
  PlaySound(m_verdict.sound);
  if (m_game.mistakes() != 3) {
    m_continue->show();
    m_continue->setFocus();
    return;
  }
  m_verdictSteps.after(school::ThirdMistakePause(m_verdict.text), [this] { LoseALifeForMistakes(); });
}

void School::LoseALifeForMistakes() {
  m_question.cancel();
  // The verdict under it says nothing again while the lives bubble shows.
  m_verdictBubble->setWaves({});
  m_livesBubble->say(school::LivesText, {{0, school::LivesSound}});
  PlaySound(school::LivesSound);
  m_game.AfterThirdMistake();
  PlaceWalkingFrames(m_game.monsterTop());
  DescribeScene();
  const int wait = school::ThirdMistakeWalkDelay(m_game.monsterTop(), m_walk.interval());
  if (wait > 0)
    m_verdictSteps.after(wait, [this] { m_walk.setEnabled(true); });
  else
    m_walk.setEnabled(true);
}

void School::WalkTick() {
  const bool caught = m_game.WalkStep();
  PlaceWalkingFrames(m_game.monsterTop());
  ShowWalkingFrame(m_game.walkFrame());
  DescribeScene();
  if (!caught) return;
  m_answerBox->setEnabled(false);
  Background->setFocus();
  m_walk.setEnabled(false);
  m_gobble.setEnabled(true);
}

void School::EatTick() {
  const school::MealStep step = m_game.EatStep();
  const int frame = step.step + 2;  // Monster(3) .. Monster(8) for steps 1 .. 6
  if (step.step == 1) {
    m_monster[1]->hide();
    m_monster[2]->hide();
  }
  if (frame >= 3 && frame <= 8) {
    for (int i = 3; i <= 8; ++i) m_monster[static_cast<std::size_t>(i)]->setVisible(i == frame);
    m_monster[static_cast<std::size_t>(frame)]->raise();
  }
  if (step.roar) PlaySound(school::LionSound);
  if (step.manGone) m_men[0]->hide();
  DescribeScene();
  if (step.step == 7) {
    m_monster[8]->hide();
    PlaceWalkingFrames(m_game.monsterTop());
    m_monster[1]->show();
  }
  if (!step.over) return;
  m_gobble.setEnabled(false);
  m_livesBubble->hide();
  if (step.gameOver) {
    EndOfGame();
    return;
  }
  m_questionBubble->hide();
  m_verdictBubble->hide();
  m_answerBox->clear();
  m_continue->show();
  m_continue->setFocus();
}

void School::EndOfGame() {
  m_verdictBubble->hide();
  m_game.End();
  if (settings().SchoolBest < m_game.score()) {
    SayInQuestionBubble(school::ChampionText);
    ShowVerdict(school::NameQuestion, false, school::ChampionSound);
    m_answerPanel->show();
    SetNameMode();
    m_answerBox->clear();
    m_answerBox->setEnabled(false);
  } else {
    m_answerPanel->hide();
    SayInQuestionBubble(QStr(school::BestScoreText(m_championName, settings().SchoolBest)),
                        {{school::EndDelayMs, school::NoChampionSound}});
  }
  m_monster[1]->hide();
  m_verdictSteps.cancel();
  m_verdictSteps.after(school::EndDelayMs, [this] { SayEnding(); });
}

void School::SayEnding() {
  m_question.cancel();
  if (settings().SchoolBest < m_game.score()) {
    PlaySound(school::ChampionSound);
    m_answerBox->setMaxLength(school::NameLength);
    m_answerBox->setEnabled(true);
    m_answerBox->setFocus();
    return;
  }
  PlaySound(school::NoChampionSound);
  m_againSteps.cancel();
  m_againSteps.after(school::AgainDelayMs, [this] { AskAgain(); });
}

void School::NameEntered() {
  const std::string name = m_answerBox->text().toStdString();
  if (!school::NameAccepted(name)) return;
  m_answerPanel->hide();
  m_answerBox->setEnabled(false);
  m_askingName = false;
  m_game.End();
  m_questionBubble->hide();
  m_verdictBubble->hide();
  m_scoreBoard->hide();
  settings().SchoolBest = m_game.score();
  m_championName = name;
  m_bestMode = m_mode;
  m_againSteps.cancel();
  m_againSteps.after(school::NameAgainDelayMs, [this] { AskAgain(); });
}

void School::AskAgain() {
  m_scoreBoard->hide();
  stopButton()->hide();
  m_again->ask();
}

// The question bubble is made for two lines. The best score's line may need a third (a long
// champion's name of wide letters puts "scored" on a line of its own): the bubble then grows
// upwards, its tail still pointing at the teacher.
void School::SayInQuestionBubble(const QString& text, std::vector<Wave> waves) {
  PlaceTwips(m_questionBubble, QuestionBubbleRect);
  m_questionBubble->say(text, std::move(waves));
  const int extraLines = std::max(0, static_cast<int>(m_questionBubble->lines().size()) - 2);
  if (extraLines == 0) return;
  const int extra = extraLines * QFontMetrics(m_questionBubble->font()).lineSpacing();
  m_questionBubble->setGeometry(m_questionBubble->geometry().adjusted(0, -extra, 0, 0));
}

// --- The score board ----------------------------------------------------------------------

// The board's words are its accessible name too, and a new score is read out as it changes.
void School::ShowScore(int score) {
  const QString text = QString("Points: %1").arg(score);
  m_scoreBoard->setText(text);
  m_scoreBoard->setAccessibleName(text);
  Announce(m_scoreBoard);
}

// --- The answer box -----------------------------------------------------------------------

void School::SetAnswerMode() {
  m_askingName = false;
  m_answerBox->setFont(AnswerFont());
  m_answerBox->setMaxLength(school::AnswerLength(m_mode));
  m_answerBox->setAccessibleName(m_mode == Mode::Harder ? "Your answer: the day" : "Your answer: yes or no");
  m_answerBox->keyFilter = [this](QChar typed, bool atStart) -> std::optional<QChar> {
    const std::optional<char32_t> key = school::FilterKey(m_mode, typed.unicode(), atStart);
    if (!key) return std::nullopt;
    return QChar(static_cast<char16_t>(*key));
  };
}

void School::SetNameMode() {
  m_askingName = true;
  m_answerBox->keyFilter = nullptr;
  m_answerBox->setCapitalRule(CapitalRule::EachWord);
  m_answerBox->setKeepsCapitals(true);
  m_answerBox->setMaxLength(school::NameLength);
  // QLineEdit keeps two pixels a side free of text.
  m_answerBox->setFont(NameFont(m_answerBox->contentsRect().width() - 4));
  m_answerBox->setAccessibleName("Your name");
}

void School::GiveFocusToAnswer() {
  if (!m_answerPanel->isHidden() && m_answerBox->isEnabled()) m_answerBox->setFocus();
}

// --- The monster and the men --------------------------------------------------------------

void School::PlaceWalkingFrames(int top) {
  for (int i : {1, 2}) m_monster[static_cast<std::size_t>(i)]->move(Px(school::MonsterLeft), Px(top));
}

void School::ShowWalkingFrame(int frame) {
  m_monster[1]->setVisible(frame == 1);
  m_monster[2]->setVisible(frame == 2);
  m_monster[static_cast<std::size_t>(frame == 2 ? 2 : 1)]->raise();
}

void School::HideMonster() {
  for (QLabel* frame : m_monster) frame->hide();
}

void School::ShowMen(int lives) {
  for (int i = 0; i < 3; ++i) m_men[static_cast<std::size_t>(i)]->setVisible(i < lives);
}

void School::DescribeScene() {
  Describe(m_board, QStr(school::SceneDescription(m_game.monsterTop(), m_game.lives())));
}

// --- The timetable's pictures -------------------------------------------------------------

void School::CellPressed(int cell, bool onQuestionMark) {
  if (!onQuestionMark && !m_learnCard->isHidden()) return;
  const int subject = school::SubjectOfCell(cell);
  const QPixmap picture = LoadPicture(settings().PictureDir + school::SmallPictureName(subject),
                                      devicePixelRatioF(), [subject](QSize pixels) {
                                        return school_art::SubjectPicture(subject, pixels);
                                      });
  m_subjectPicture->setPixmap(picture);
  m_subjectPicture->setAccessibleName(school::SubjectOf(school::SubjectOfCell(cell)).text);
  const school::Rect at = school::CellRect(cell);
  m_subjectPicture->move(Px(at.left), Px(at.top));
  m_subjectPicture->show();
  m_subjectPicture->raise();
  // The subject is what a sighted learner sees on the cell: said as it shows.
  Announce(m_subjectPicture);
}

void School::CellReleased() {
  m_subjectPicture->hide();
  GiveFocusToAnswer();
}

// --- "See the words" ----------------------------------------------------------------------

void School::StartLearning() {
  m_learnStep = 1;
  ShowLearnStep();
  m_learnCard->show();
  m_learnCard->raise();
  m_learnPicture->show();
  m_learnPicture->raise();
  m_learnCaption->show();
  m_learnCaption->raise();
  m_next->setText("Next");
  m_next->setAccessibleName("Next");
  m_next->show();
  m_next->raise();
  m_next->setEnabled(true);
  m_next->setFocus();
}

void School::ShowLearnStep() {
  const int subject = m_learnStep;
  m_learnPicture->setPixmap(LoadPicture(settings().PictureDir + school::LargePictureName(subject),
                                        devicePixelRatioF(), [subject](QSize pixels) {
                                          return school_art::SubjectPicture(subject, pixels);
                                        }));
  const QString word = school::SubjectOf(m_learnStep).text;
  m_learnPicture->setAccessibleName(word);
  m_learnCaption->setText(word);
  m_learnSound.cancel();
  m_learnSound.after(WaveDelayMs, [this] { PlaySound(school::LearningSound(m_learnStep)); });
}

void School::NextClicked() {
  if (m_learnStep >= school::SubjectCount) {
    StopGame();
    return;
  }
  ++m_learnStep;
  ShowLearnStep();
  if (m_learnStep == school::SubjectCount) {
    m_next->setText("End");
    m_next->setAccessibleName("End");
  }
}
