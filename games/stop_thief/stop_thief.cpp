/*
 * Plays out each robbery as a chain of timed steps on top of the rules in m_game. At the bank,
 * "OK" starts two timers together: m_lift raises the screen, and m_drop waits for the viewing time
 * and then lowers it, which moves the scene to the police station. There a second "OK" starts the
 * questions. FillTick asks the game for the next step, AskQuestion shows the question and answer
 * line, and AnswerEntered hands the word to the game and queues the next FillTick. When the
 * description ends, SidewaysTick moves the figures apart and m_lift runs again to show the result,
 * after which "Same again?" is offered. Mouse help, keyboard focus and screen-reader text read the
 * same state; StopGame undoes all of it.
 */
#include "games/stop_thief/stop_thief.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "games/stop_thief/thief_views.h"
#include "shell/kit/accessibility.h"
#include "shell/kit/again_panel.h"
#include "shell/kit/answer_box.h"
#include "shell/message_box.h"
#include "shell/rules/waves.h"
#include "shell/services.h"
#include "shell/settings.h"
#include "shell/kit/speech_bubble.h"
#include "shell/kit/ui.h"

using namespace thief_screen;

namespace {

// Both roles are set so that the colour shows on a label (WindowText) as well as on an editable
// widget (Text).
void SetTextColour(QWidget* w, std::uint32_t colour) {
  QPalette palette = w->palette();
  palette.setColor(QPalette::WindowText, VbColour(colour));
  palette.setColor(QPalette::Text, VbColour(colour));
  w->setPalette(palette);
}

// The figure's five colours from the game: garments 1..5 or 6..10, or their descriptions.
std::array<int, 5> ColoursOf(const thief::ThiefGame& game, Who who, Look look) {
  std::array<int, 5> colours{};
  // For example, the man robber reads garments 1..5, and the woman's description reads 6 +
  // DescriptionOffset onward.
  const int first = (who == Who::Man ? 1 : 6) + (look == Look::Description ? thief::DescriptionOffset : 0);
  for (int k = 0; k < 5; ++k) colours[static_cast<std::size_t>(k)] = game.ColourOf(first + k);
  return colours;
}

}  // namespace

// --- Start, stop and the robbery ---------------------------------------------------------

void StopThief::HideBubbles() {
  for (SpeechBubble* b : {m_robbersBubble, m_manBubble, m_womanBubble, m_resultBubble}) b->clear();
}

void StopThief::StartGame(int mode) {
  // Any value other than 2 counts as the easy game, so 0 or 3 both give mode 1, which has the
  // colour box.
  m_mode = mode == 2 ? 2 : 1;
  ShowPlayingButtons();
  NewRobbery();
}

void StopThief::NewRobbery() {
  // The generator is reseeded for every robbery, and the rules draw their colours through Rnd, so
  // a scripted random source decides the whole robbery.
  Randomize();
  m_game.NewRobbery([] { return Rnd(); });
  PaintFigures();
  // The place is set and the screen lowered before the screen-reader text is rebuilt, so nothing
  // of the robbers is told while they are hidden.
  SetPlace(Place::Bank);
  m_screen.Lower();
  PlaceScreen();
  DescribeForScreenReaders();
  m_placeLabel->setText(thief::BankText);
  m_placeLabel->show();
  Announce(m_placeLabel);
  m_ok->show();
  m_ok->setFocus();
  PlaySound(thief::BankWave);
}

void StopThief::OkClicked() {
  // The focus leaves "OK" before it hides, which would hand it to "Stop" for a moment, and a
  // screen reader says "Stop".
  Background->setFocus();
  m_ok->hide();
  m_placeLabel->hide();
  // Garment names follow the pointer only from this "OK" until the fall or the end of the
  // description clears the flag.
  m_labelsActive = true;
  // At the bank, lift and drop start together. The first tick of m_drop comes after the whole
  // viewing time counted from "OK", and only then does the screen start to fall.
  if (atBank()) {
    m_lift.setEnabled(true);
    m_drop.setInterval(settings().ViewTime);
    m_drop.setEnabled(true);
    return;
  }
  // The description figures go back to their starting places and are repainted with the
  // description colours, which are still empty at this point.
  m_game.StartDescription();
  m_descriptions.Return();
  PaintFigures();
  m_descriptionFigures[0]->move(Px(m_descriptions.manLeft), Px(FigureTop));
  m_descriptionFigures[1]->move(Px(m_descriptions.womanLeft), Px(FigureTop));
  for (FigureView* figure : m_descriptionFigures) {
    figure->show();
    figure->raise();
  }
  // "Describe the man, please." has no question behind it yet: a click on it plays nothing.
  m_manBubble->say(thief::DescribeManText);
  m_describeWave.after(WaveDelayMs, [] { PlaySound(thief::DescribeManWave); });
  StartAsking(thief::FirstQuestionDelay);
  m_answerStartLabel->clear();
  m_answerBox->clear();
  // The box stays disabled until AskQuestion readies it for the first question.
  m_answerBox->setEnabled(false);
  m_colourBox->move(Px(thief::ColourBoxForMan), Px(ColourBoxTop));
  // The Ask step of this first FillTick calls StartAsking while the FirstQuestionDelay wait is
  // still pending, so that call changes nothing.
  m_fill.after(thief::FillDelay, [this] { FillTick(); });
}

void StopThief::StopGame() {
  // The rules stop first, so that callbacks still waiting, such as the one after the
  // not-understood message, find the game no longer asking.
  m_game.Stop();
  PlaySound("Blank.wav");
  m_again->hide();
  m_ok->hide();
  m_placeLabel->hide();
  m_answerLine->hide();
  m_answerBox->setEnabled(false);
  HideBubbles();
  for (FigureView* figure : m_descriptionFigures) figure->hide();
  m_colourBox->hide();
  HideHelpLabels();
  m_screen.Lower();
  PlaceScreen();
  m_labelsActive = false;
  GameScreen::StopGame();  // cancels every timer and step of the game
  // DropTick leaves the interval at Tick while the screen falls, so it is set back to the viewing
  // time for the next robbery.
  m_drop.setInterval(settings().ViewTime);
  DescribeForScreenReaders();
}

// --- The screen ---------------------------------------------------------------------------

void StopThief::PlaceScreen() {
  m_screenView->setGeometry(Px(ScreenLeft), Px(ScreenTop), Px(thief::ScreenWidth),
                            std::max(1, Px(m_screen.height)));
  m_screenView->raise();
  for (FigureView* figure : m_descriptionFigures) figure->raise();
}

void StopThief::LiftTick() {
  // Each tick moves the screen once; Rise returns true only on the tick where it finishes rising.
  const bool up = m_screen.Rise();
  PlaceScreen();
  if (!up) return;
  m_lift.setEnabled(false);
  DescribeForScreenReaders();
  // After EndRobbery the rising screen uncovers the result rather than the robbers.
  if (!m_game.ShowingRobbery()) {
    ShowResult();
    return;
  }
  m_robbersWave.after(thief::RobbersSoundDelay, [] { PlaySound(thief::RobbersWave); });
  // A click on the bubble replays the robbers' wave at offset 0; the timer plays it for the first
  // time after RobbersSoundDelay.
  m_robbersBubble->say(thief::RobbersText, {{0, thief::RobbersWave}});
}

void StopThief::DropTick() {
  // The first tick came after the viewing time; the rest of the fall runs at the animation pace.
  m_drop.setInterval(thief::Tick);
  const bool down = m_screen.Fall();
  PlaceScreen();
  if (!down) return;
  m_drop.setEnabled(false);
  m_drop.setInterval(settings().ViewTime);
  m_labelsActive = false;
  HideHelpLabels();
  DescribeForScreenReaders();
  // The fall leads to the police station only while the robbery is being shown.
  if (!m_game.ShowingRobbery()) return;
  PlaySound(thief::PoliceStationWave);
  m_robbersBubble->clear();
  SetPlace(Place::PoliceStation);
  DescribeForScreenReaders();
  m_placeLabel->setText(thief::PoliceStationText);
  m_placeLabel->show();
  Announce(m_placeLabel);
  m_ok->show();
  m_ok->setFocus();
}

// --- The questions ------------------------------------------------------------------------

// SoundTimer2 is a one-shot timer: starting it while it runs does not start its count again,
// so the first question keeps its two seconds from "OK".
void StopThief::StartAsking(int ms) {
  if (!m_ask.pending()) m_ask.after(ms, [this] { AskQuestion(); });
}

void StopThief::FillTick() {
  // Advance tells which of the three steps follows: the end of the description, the switch to the
  // woman, or the next question.
  switch (m_game.Advance()) {
    case thief::FillStep::EndDescription:
      EndDescription();
      return;
    case thief::FillStep::DescribeWoman:
      // Between the man and the woman, the answer line and the colour box are hidden, the box
      // moves to the woman's side, and she gets the same first-question delay as the man.
      m_answerLine->hide();
      m_colourBox->hide();
      m_describeWave.after(WaveDelayMs, [] { PlaySound(thief::DescribeWomanWave); });
      m_manBubble->clear();
      m_colourBox->move(Px(thief::ColourBoxForWoman), Px(ColourBoxTop));
      m_womanBubble->say(thief::DescribeWomanText);
      StartAsking(thief::FirstQuestionDelay);
      return;
    case thief::FillStep::Ask:
      StartAsking(WaveDelayMs);
      return;
  }
}

void StopThief::AskQuestion() {
  const int garment = m_game.CurrentGarment();
  // Nothing is asked once the game has stopped asking, for example after Stop.
  if (!m_game.Asking()) return;
  SpeechBubble* bubble = thief::IsMans(garment) ? m_manBubble : m_womanBubble;
  // The bubble's replay uses the same WaveDelayMs offset as the timer's first playing.
  bubble->say(QStr(thief::Question(garment)), {{WaveDelayMs, thief::QuestionWave(garment)}});
  m_questionWave.after(WaveDelayMs, [garment] { PlaySound(thief::QuestionWave(garment)); });
  // The answer's start is kept so that AnswerEntered can build the answered sentence and
  // RestoreAnswerLine can put the line back.
  m_answerStart = QStr(thief::AnswerStart(garment));
  m_answerStartLabel->setText(m_answerStart);
  // This undoes the grey left by the previous answer.
  SetTextColour(m_answerStartLabel, 0);
  // The box is heard with the words it completes: "What colour was his shirt? It was".
  m_answerBox->setAccessibleName(QStr(thief::Question(garment)) + " " + m_answerStart);
  DescribeForScreenReaders();
  PlaceAnswerBox();
  m_answerLine->show();
  m_answerLine->raise();
  m_answerBox->ready();
  if (m_mode == 1) {
    m_colourBox->show();
    m_colourBox->raise();
  }
}

void StopThief::PlaceAnswerBox() {
  // The label takes its natural width and the box starts AnswerGap after it. For example, a label
  // 80 px wide puts the box at 80 + Px(AnswerGap), and the box is narrowed so that it stays within
  // the line.
  m_answerStartLabel->setGeometry(0, 0, m_answerStartLabel->sizeHint().width(), m_answerLine->height());
  const int left = m_answerStartLabel->width() + Px(AnswerGap);
  m_answerBox->setGeometry(left, Px(30), std::min(Px(AnswerBoxWidth), m_answerLine->width() - left),
                           m_answerLine->height() - Px(60));
}

void StopThief::AnswerEntered() {
  const QString typed = m_answerBox->text();
  // Enter in an empty box, a second Enter on the same question, or an Enter after the questions
  // have ended does nothing.
  if (typed.isEmpty() || !m_game.Asking() || m_game.Answered()) return;
  SetTextColour(m_answerStartLabel, AnsweredGrey);
  // The line becomes the whole sentence in grey. For example, "It was" with "red" reads "It was
  // red.", and "blue." gives "It was blue.".
  m_answerStartLabel->setText(QStr(thief::AnsweredLine(m_answerStart.toStdString(), typed.toStdString())));
  // A long answer is cut to the line's width rather than spilling past it.
  m_answerStartLabel->resize(std::min(m_answerStartLabel->sizeHint().width(), m_answerLine->width()),
                             m_answerLine->height());
  Background->setFocus();
  m_answerBox->hide();
  m_answerBox->setEnabled(false);
  // The answer as the line now reads it ("It was red."), heard before what follows it.
  Announce(m_answerStartLabel);
  m_colourTimer.cancel();
  m_swatch->hide();
  // Only a recognised colour counts. The figures are repainted and the next fill step is queued;
  // anything else brings the message, and the same question stays open.
  const thief::Answer answer = m_game.Give(typed.toStdString());
  if (answer.kind == thief::Answer::Kind::Colour) {
    PaintFigures();
    DescribeForScreenReaders();
    m_fill.after(thief::FillDelay, [this] { FillTick(); });
    return;
  }
  // The garment is captured so that the callback restores the line only if the same question is
  // still open when the message closes.
  const int garment = m_game.CurrentGarment();
  ShowNotUnderstood(this, [this, garment] {
    // The game may have been stopped meanwhile.
    if (m_game.CurrentGarment() == garment && m_game.Asking() && !m_game.Answered() &&
        !m_answerLine->isHidden())
      RestoreAnswerLine();
  });
}

void StopThief::RestoreAnswerLine() {
  m_answerStartLabel->setText(m_answerStart);
  // The label loses the grey of the refused answer and gets its plain caption back.
  SetTextColour(m_answerStartLabel, 0);
  PlaceAnswerBox();
  m_answerBox->show();
  m_answerBox->setEnabled(true);
  // The word not understood stays, selected, so that typing puts the right one in its place.
  // The keyboard comes back from the message to this window and box, where a screen reader
  // reads the question with "It was" again.
  m_answerBox->selectAll();
  m_answerBox->activateWindow();
  m_answerBox->setFocus();
}

// --- The end ------------------------------------------------------------------------------

void StopThief::EndDescription() {
  // With the questions over, the labels are switched off and the sideways timer starts to move the
  // description figures apart.
  m_womanBubble->clear();
  m_colourBox->hide();
  m_answerLine->hide();
  m_answerBox->setEnabled(false);
  m_labelsActive = false;
  HideHelpLabels();
  m_sideways.setEnabled(true);
}

void StopThief::SidewaysTick() {
  // StepApart moves both figures each tick and returns true once they are apart. Only then does
  // the robbery end and the screen rise to show the result.
  const bool apart = m_descriptions.StepApart();
  m_descriptionFigures[0]->move(Px(m_descriptions.manLeft), Px(FigureTop));
  m_descriptionFigures[1]->move(Px(m_descriptions.womanLeft), Px(FigureTop));
  if (!apart) return;
  m_game.EndRobbery();
  m_sideways.setEnabled(false);
  m_lift.setEnabled(true);
}

void StopThief::ShowResult() {
  const int score = m_game.Score();
  // A click plays the score again, as it lands; after ten right the siren has had its say.
  const std::string replay = thief::ResultReplayWave(score);
  // When the score gives no replay wave, the bubble gets no waves and a click on it plays nothing.
  m_resultBubble->say(QStr(thief::ResultText(score)), replay.empty() ? std::vector<Wave>{} : std::vector<Wave>{{0, replay}});
  m_resultWave.after(WaveDelayMs, [score] { PlaySound(thief::ResultWave(score)); });
  // ClickedAside can bring "Same again?" forward before AgainDelay has passed.
  m_againTimer.after(thief::AgainDelay, [this] { AskSameAgain(); });
}

void StopThief::AskSameAgain() {
  // The timer is cancelled so that a call made early by a click does not ask a second time when
  // the timer fires.
  m_againTimer.cancel();
  stopButton()->hide();
  m_again->ask();
}

void StopThief::SameAgain() {
  m_again->hide();
  for (FigureView* figure : m_descriptionFigures) figure->hide();
  m_resultBubble->clear();
  // The screen is lowered before NewRobbery so that the new robbers are never uncovered.
  m_screen.Lower();
  PlaceScreen();
  stopButton()->show();
  NewRobbery();
}

// --- Painting -----------------------------------------------------------------------------

void StopThief::PaintFigures() {
  // Each call repaints all four figures, so each colour the learner gives appears on the
  // description figure straight away.
  m_robbers[0]->setColours(ColoursOf(m_game, Who::Man, Look::Robber));
  m_robbers[1]->setColours(ColoursOf(m_game, Who::Woman, Look::Robber));
  m_descriptionFigures[0]->setColours(ColoursOf(m_game, Who::Man, Look::Description));
  m_descriptionFigures[1]->setColours(ColoursOf(m_game, Who::Woman, Look::Description));
}

void StopThief::SetPlace(Place place) {
  m_place = place;
  m_scene->setPlace(place);
}

// While the robbers can be seen, a screen reader hears what they wear; the description figures
// say what the learner has told the police so far.
void StopThief::DescribeForScreenReaders() {
  // The robbers count as seen only while the screen is raised above ScreenDown and its view is
  // showing.
  const bool seen = m_screen.height < thief::ScreenDown && !m_screenView->isHidden();
  QStringList both;
  for (std::size_t k = 0; k < 2; ++k) {
    // The second figure's garments follow the man's: first = 1 + ManGarments.
    const int first = k == 0 ? 1 : 1 + thief::ManGarments;
    // A description is told only at the police station while its figure is shown; otherwise its
    // text is cleared.
    const bool described = m_place == Place::PoliceStation && !m_descriptionFigures[k]->isHidden();
    const QString words = seen ? QStr(thief::FigureInWords(m_game, first)) : QString();
    Describe(m_robbers[k], words, false);
    if (seen) both << words;
    Describe(m_descriptionFigures[k],
             described ? QStr(thief::FigureInWords(m_game, first + thief::DescriptionOffset)) : QString(),
             false);
  }
  // The two robbers are told together, as a learner sees them.
  Describe(m_scene, both.join(' '));
}

// --- The mouse's help ---------------------------------------------------------------------

void StopThief::HideHelpLabels() {
  // Both waits are cancelled so that a label or swatch already queued cannot appear after it has
  // been hidden.
  m_labelTimer.cancel();
  m_colourTimer.cancel();
  m_garmentLabel->hide();
  m_swatch->hide();
}

void StopThief::PointerOnFigure(int clicker) {
  // Outside the active period, for example before "OK" or after the fall, the pointer names
  // nothing.
  if (!m_labelsActive) return;
  m_swatch->hide();
  if (clicker == m_lastClicker && !m_garmentLabel->isHidden()) return;
  // Moving about on the area the label is waiting for does not start the wait again.
  if (clicker == m_lastClicker && m_labelTimer.pending()) return;
  m_garmentLabel->hide();
  m_labelTimer.cancel();
  const int garment = thief::ClickerGarment(clicker);
  m_garmentLabel->setText(QString(" %1 ").arg(thief::GarmentName(garment)));
  m_garmentLabel->resize(m_garmentLabel->sizeHint());
  const bool man = thief::IsMans(garment);
  // Garment numbers above DescriptionOffset belong to the description figures; the rest belong to
  // the robbers.
  const bool description = garment > thief::DescriptionOffset;
  const QWidget* figure = description ? m_descriptionFigures[man ? 0 : 1] : m_robbers[man ? 0 : 1];
  // The label is centred over the figure that wears the garment.
  m_garmentLabel->move(figure->geometry().center().x() - m_garmentLabel->width() / 2, Px(GarmentLabelTop));
  m_lastClicker = clicker;
  // The label shows only after the pointer has rested for NameLabelDelay.
  m_labelTimer.after(thief::NameLabelDelay, [this] {
    m_garmentLabel->show();
    m_garmentLabel->raise();
  });
}

void StopThief::PointerOnColour(int word) {
  // No swatch is shown while the answer box holds text.
  if (!m_answerBox->text().isEmpty()) return;
  // Resting on the same word again neither restarts the wait nor hides a swatch that is already
  // shown.
  if (word == m_lastColourWord && (!m_swatch->isHidden() || m_colourTimer.pending())) return;
  m_swatch->hide();
  m_colourTimer.cancel();
  // Words count from 0 and colours from 1, so word k shows colour k + 1.
  PaintBackground(m_swatch, thief::ColourValue(word + 1));
  m_swatch->move(Px(SwatchLeft), m_colourWords[static_cast<std::size_t>(word)]->y());
  m_lastColourWord = word;
  m_colourTimer.after(thief::SwatchDelay, [this] { m_swatch->show(); });
}

void StopThief::PointerOffGarments() { HideHelpLabels(); }

void StopThief::GarmentFocused(QWidget* figure, int garment) {
  const bool description = garment > thief::DescriptionOffset;
  // A robber's colours can be told only while the screen is up; a description's always show.
  const bool seen = description || (m_screen.height < thief::ScreenDown && !m_screenView->isHidden());
  QString words = QStr(thief::GarmentInWords(garment, m_game.ColourOf(garment)));
  // A robber hidden behind the screen is named without a colour and with a capital letter, for
  // example "His shirt".
  if (!seen) {
    words = QStr(thief::GarmentName(garment));
    words[0] = words[0].toUpper();
  }
  // Only the part before the first colon is kept, so that repeated focus does not add one garment
  // after another: "The man robber: His shirt was red." becomes "The man robber".
  const QString base = figure->accessibleName().section(':', 0, 0);
  figure->setAccessibleName(base + ": " + words);
  // Robbers' clickers are 0..10 and descriptions' clickers are 11 up to ClickerCount - 1. The
  // first clicker that maps to the garment shows the same label the pointer would.
  for (int clicker = description ? 11 : 0; clicker < (description ? thief::ClickerCount : 11); ++clicker)
    if (thief::ClickerGarment(clicker) == garment) {
      PointerOnFigure(clicker);
      return;
    }
}

void StopThief::ClickedAside(bool bringsAgainForward) {
  // The flag is false for clicks on the screen view, so only the other areas bring "Same again?"
  // forward.
  if (bringsAgainForward && m_againTimer.pending()) {
    AskSameAgain();
    return;
  }
  // Otherwise a click anywhere sends the keyboard back to the answer box while a question is open.
  if (!m_answerBox->isHidden() && m_answerBox->isEnabled() && !m_answerLine->isHidden())
    m_answerBox->setFocus();
}

void StopThief::ColourChosen(int word) {
  // The words answer only in the easy game, while the answer box is enabled and its line is
  // showing.
  if (m_mode != 1 || !m_answerBox->isEnabled() || m_answerLine->isHidden()) return;
  m_colourTimer.cancel();
  m_swatch->hide();
  // Word 8, "Choose:", empties the box.
  if (word == 8) {
    m_answerBox->clear();
  } else {
    m_answerBox->setText(thief::ColourWord(word + 1));
    // The cursor goes to the end so that typing adds to the chosen word.
    m_answerBox->setCursorPosition(static_cast<int>(m_answerBox->text().size()));
  }
  m_answerBox->setFocus();
}

bool StopThief::eventFilter(QObject* watched, QEvent* event) {
  // On these three areas, moving the mouse hides the help labels and pressing counts as a click
  // aside. Every event still goes on to the base filter.
  if (watched == Background || watched == m_screenView || watched == m_colourBox) {
    if (event->type() == QEvent::MouseMove) PointerOffGarments();
    if (event->type() == QEvent::MouseButtonPress) ClickedAside(watched != m_screenView);
  }
  return GameScreen::eventFilter(watched, event);
}
