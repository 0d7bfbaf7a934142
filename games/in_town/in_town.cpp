/*
 * The In Town screen, where a man walks from junction to junction on a town plan. The constructor
 * builds the plan, the bubbles and the controls, then ties four timers to the clock and the
 * walking. A game in Walk mode names each place he reaches; in the other modes he asks the way to
 * a destination, guided by move buttons in Easy mode or by typed directions against a clock in
 * Harder mode. Every move disables the buttons and runs either the north-south timer alone or the
 * east-west step and pause timers in turn. Each arrival runs through ArrivalStep and
 * ArrivalContinuation, which say the place, finish at the destination, ask again or carry out the
 * next queued typed step; `m_askingName` decides whether Enter in the box gives a name or a
 * command.
 */
#include "games/in_town/in_town.h"

#include <QKeyEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <functional>

#include "games/in_town/town_art.h"
#include "shell/kit/accessibility.h"
#include "shell/kit/again_panel.h"
#include "shell/kit/answer_box.h"
#include "shell/kit/art.h"
#include "shell/kit/feedback.h"
#include "shell/message_box.h"
#include "shell/services.h"
#include "shell/settings.h"
#include "shell/kit/speech_bubble.h"
#include "shell/kit/ui.h"

using town::Mode;
using town::MoveKind;

namespace {

// The same colour as the frame In Town registers with the shell; the place labels fill their
// background with it.
constexpr std::uint32_t TownColour = 0x00B8DCC0;
constexpr int LabelPadding = 6;
constexpr int QuestionPause = 1000;  // "Could you tell me ..." to the place's half
constexpr int ThankYouPause = 2000;  // the arrival sentence to "Thank you!"
constexpr int VerdictDelay = 2700;   // the arrival to the verdict bubble
// Both the wait before the verdict's wave in the bubbles and the wait before SayVerdict plays that
// sound itself.
constexpr int VerdictWaveDelay = 600;
constexpr int AgainDelay = 2000;     // the verdict's wave to "Same again?"
// Box lengths: typed directions, then the winner's name when the verdict asks for one.
constexpr int CommandLength = 50;
constexpr int NameLength = 20;

// The man's standing pictures by facing (north, east, south, west).
constexpr std::array<int, 5> Standing = {0, 3, 8, 0, 6};

// The plan itself: a picture under every other control, drawn once per size. The keyboard
// reaches what the pointer names: Tab to the plan, then the arrow keys go from place to place.
class TownPlanView : public DrawnPicture {
 public:
  // Mouse events pass through the plan to the hover areas above it, and only Tab gives it focus.
  explicit TownPlanView(QWidget* parent) : DrawnPicture(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::TabFocus);
  }

  std::function<void(int step)> onArrow;

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    const int k = e->key();
    // Right and Down go to the next place, Left and Up to the one before; any other key goes to
    // the base handler so Tab and the rest keep working.
    const int step = k == Qt::Key_Right || k == Qt::Key_Down ? 1
                     : k == Qt::Key_Left || k == Qt::Key_Up  ? -1
                                                              : 0;
    if (step == 0 || !onArrow) {
      QWidget::keyPressEvent(e);
      return;
    }
    e->accept();
    onArrow(step);
  }

  QPixmap drawPicture(QSize size, qreal ratio) const override {
    return town_art::TownPlan(size, ratio);
  }
};

}  // namespace

// --- Building the screen ----------------------------------------------------------------

InTown::InTown() : GameScreen(1) {
  BuildPlan();
  BuildBubbles();
  BuildControls();

  // Tracked by Pending, so that GameScreen::StopGame can cancel them all at once.
  for (Timer* t : {&m_clockTimer, &m_northSouthWalk, &m_eastWestStep, &m_eastWestPause})
    Pending.track(*t);
  m_clockTimer.onTick([this] { ClockTick(); });
  m_northSouthWalk.onTick([this] { NorthSouthTick(); });
  m_eastWestStep.onTick([this] { EastWestStep(); });
  m_eastWestPause.onTick([this] { EastWestPause(); });
}

void InTown::BuildPlan() {
  auto* plan = new TownPlanView(Background);
  plan->setObjectName("Map");
  plan->setAccessibleName("The town plan");
  plan->setGeometry(Background->rect());
  plan->lower();
  plan->onArrow = [this](int step) { StepPlace(step); };
  m_plan = plan;

  // Hover areas over the buildings name their places. No style sheet here: it would reach
  // the tooltips too and paint them black.
  for (int i = 0; i < town::JunctionCount; ++i) {
    // The hover areas are kept 0-based by area, while HoverPlaces gives the place each one names.
    const auto at = static_cast<std::size_t>(i);
    const int place = town::HoverPlaces()[at];
    auto* area = new QLabel(Background);
    area->setObjectName(QString("Invisible(%1)").arg(i));
    area->setToolTip(town::PlaceAt(place).hoverTip);
    // The spoken name is the tooltip with its outer spaces trimmed.
    area->setAccessibleName(QString(town::PlaceAt(place).hoverTip).trimmed());
    area->setGeometry(town_art::PlaceArea(place));
    m_hoverAreas[at] = area;
  }

  // Labels are kept 0-based by place number minus one. They stay hidden until the man starts at or
  // reaches their place, and Move hides them again.
  for (int n = 1; n <= town::JunctionCount; ++n) {
    auto* label = new QLabel(town::PlaceAt(n).mapLabel, Background);
    label->setObjectName(QString("PlaceLabel(%1)").arg(n - 1));
    label->setFont(VbFont("Arial", 9.75));
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, VbColour(TownColour));
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    label->setFrameShape(QFrame::Box);
    label->setLineWidth(1);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The label is as wide as its text plus LabelPadding and 18 pixels high, placed by LabelRect
    // for place n.
    label->setGeometry(town_art::LabelRect(n, QSize(label->sizeHint().width() + LabelPadding, 18)));
    label->hide();
    m_placeLabels[static_cast<std::size_t>(n - 1)] = label;
  }

  // Ten poses drawn at the screen's pixel ratio: 0 to 2 walk south, 3 to 5 walk north, 6 and 7
  // west, 8 and 9 east, as the walking code picks them.
  for (int i = 0; i < 10; ++i) {
    auto* man = new QLabel(Background);
    man->setObjectName(QString("Man(%1)").arg(i));
    man->setAttribute(Qt::WA_TransparentForMouseEvents);
    man->resize(town_art::ManWidth, town_art::ManHeight);
    man->setPixmap(town_art::ManPicture(i, devicePixelRatioF()));
    man->hide();
    m_manPictures[static_cast<std::size_t>(i)] = man;
  }
}

void InTown::BuildBubbles() {
  // The man's bubble points up at the plan; the verdict is nobody's voice on the plan.
  m_manBubble = new SpeechBubble(Background, "Bubble1", BubbleTail::UpLeft);
  PlaceTwips(m_manBubble, 120, 6360, 4380, 1380);
  m_verdictBubble = new SpeechBubble(Background, "Bubble2", BubbleTail::None);
  PlaceTwips(m_verdictBubble, 6780, 5865, 4500, 1185);
}

void InTown::BuildControls() {
  m_moveButtons = {MakeButton(Background, "ComLeft", "Turn left", Teal, 4650, 7110, 2025, 555),
                   MakeButton(Background, "ComStraight", "Go straight on", Teal, 6750, 7110, 2400, 555),
                   MakeButton(Background, "ComRight", "Turn right", Teal, 9225, 7110, 2025, 555)};
  const std::array<MoveKind, 3> kinds = {MoveKind::Left, MoveKind::Straight, MoveKind::Right};
  for (std::size_t i = 0; i < 3; ++i) {
    m_moveButtons[i]->hide();
    connect(m_moveButtons[i], &QPushButton::clicked, this, [this, kind = kinds[i]] { MoveClicked(kind); });
  }

  m_commandBox = new AnswerBox(Background, "Text1", CapitalRule::FirstLetter, CommandLength);
  m_commandBox->setAccessibleName("Your directions");
  m_commandBox->setFont(VbFont("Comic Sans MS", 12.75));
  SetBoxLook(m_commandBox, BoxLook::Sunken);
  PlaceTwips(m_commandBox, 4650, 7110, 5100, 555);
  // One box serves for both the directions and the winner's name.
  m_commandBox->onEnter = [this] {
    if (m_askingName)
      NameEntered();
    else
      CommandEntered();
  };
  m_commandBox->hide();

  m_clockFrame = new QWidget(Background);
  m_clockFrame->setObjectName("ClockFrame");
  PaintBackground(m_clockFrame, 0x00000000);
  PlaceTwips(m_clockFrame, 9900, 7110, 1350, 555);
  m_clockFace = new QLabel("00:00", m_clockFrame);
  m_clockFace->setObjectName("Clock");
  m_clockFace->setFont(VbFont("Comic Sans MS", 14.25));
  m_clockFace->setAlignment(Qt::AlignCenter);
  QPalette palette = m_clockFace->palette();
  palette.setColor(QPalette::WindowText, Qt::white);
  m_clockFace->setPalette(palette);
  m_clockFace->setGeometry(m_clockFrame->rect());
  m_clockFrame->hide();

  m_again = new AgainPanel(Background, 4620, 6315);
  // Cancels any pending step of the ending before clearing the plan and starting again in the same
  // mode.
  m_again->onYes = [this] {
    m_ending.cancel();
    HideBubbles();
    HideMan();
    HideMapLabels();
    StartTownGame(m_game.mode());
  };
  m_again->onNo = [this] { StopGame(); };
}

// --- Set-up, start and stop -------------------------------------------------------------

void InTown::SetUp() {
  m_game.NewVisit();
  GameScreen::SetUp();
}

void InTown::HideBubbles() {
  m_manBubble->hide();
  m_verdictBubble->hide();
}

// Out-of-range modes are clamped to 1..3 before the cast.
void InTown::StartGame(int mode) { StartTownGame(static_cast<Mode>(std::clamp(mode, 1, 3))); }

void InTown::StartTownGame(Mode mode) {
  // Each game reads the accuracy setting afresh and drops any typed steps left from before.
  m_man.AccuracyLevel = settings().AccuracyLevel;
  m_man.QueuedMoves = 0;
  m_askingName = false;
  if (mode == Mode::Walk) {
    // Walk mode needs no random source; his start label is shown and its name said at once.
    const town::Start start = m_game.Begin(Mode::Walk, settings().MinMoves, {});
    PlaceMan(start.junction, start.facing);
    m_placeLabels[static_cast<std::size_t>(start.junction - 1)]->show();
    SayPlace();
    UpdatePossibleMoves();
    ShowMoveButtons(true);
  } else {
    // The destination and start come from Rnd after Randomize; the question is set up before the
    // man is placed.
    Randomize();
    const town::Start start = m_game.Begin(mode, settings().MinMoves, [] { return Rnd(); });
    AskTheWay();
    PlaceMan(start.junction, start.facing);
    UpdatePossibleMoves();
    if (mode == Mode::Easy) {
      ShowMoveButtons(true);
    } else {
      // A name entry earlier may have switched the box's capital rule, length and spoken name, so
      // the direction settings are put back here.
      m_commandBox->setCapitalRule(CapitalRule::FirstLetter);
      m_commandBox->setMaxLength(CommandLength);
      m_commandBox->setAccessibleName("Your directions");
      ReadyCommandBox(true);
      // The clock starts at 0 from the current second of the day; ClockTick measures against that
      // start.
      m_elapsed = 0;
      m_clockFace->setText(QStr(town::ClockText(0)));
      m_clockFrame->show();
      m_clock.StartAt(Now().secondsOfDay());
      m_clockTimer.setEnabled(true);
    }
  }
  ShowPlayingButtons();
}

void InTown::StopGame() {
  HideMan();
  HideMapLabels();
  m_again->hide();
  ShowMoveButtons(false);
  m_commandBox->hide();
  m_clockFrame->hide();
  m_manBubble->clear();
  m_verdictBubble->clear();
  m_askingName = false;
  m_man.QueuedMoves = 0;
  GameScreen::StopGame();  // cancels every pending step and stops the walk and the clock
}

// --- What the man says ------------------------------------------------------------------

void InTown::AskTheWay() {
  ShowQuestionAgain();
  // The bubble's waves play in order: the first after WaveDelayMs, the place's half QuestionPause
  // later.
  PlayWaves(m_speech, m_manBubble->waves());
}

void InTown::ShowQuestionAgain() {
  m_manBubble->say(QStr(town::QuestionText(m_game.destination())),
                   {{WaveDelayMs, "e1103.wav"},
                    {QuestionPause, town::QuestionSound(m_game.destination())}});
}

void InTown::SayPlace() {
  const int here = m_man.CurrentJunction;
  // Walk mode only names the place; the other modes give the arrival sentence, then "Thank you!"
  // after ThankYouPause.
  if (m_game.mode() == Mode::Walk)
    Say(m_speech, *m_manBubble, QStr(town::WalkPlaceText(here)), {{WaveDelayMs, town::WalkPlaceSound(here)}});
  else
    Say(m_speech, *m_manBubble, QStr(town::ArrivalText(here)),
        {{WaveDelayMs, town::ArrivalSound(here)}, {ThankYouPause, "e1104.wav"}});
}

// --- The destination, the verdict and the best time -------------------------------------

void InTown::ArriveAtDestination() {
  Background->setFocus();
  // He turns to face the destination, judged from the facing he arrived with.
  ShowManStanding(town::ArrivalFacing(m_game.destination(), m_walk.facing));
  SayPlace();
  ShowMoveButtons(false);
  if (m_game.mode() == Mode::Harder) {
    m_clockTimer.setEnabled(false);
    m_commandBox->hide();
  }
  // The elapsed time goes to Finish, which makes the verdict that ShowVerdict and SayVerdict read.
  m_game.Finish(m_elapsed);
  m_ending.after(VerdictDelay, [this] { ShowVerdict(); });
}

void InTown::ShowVerdict() {
  const town::Verdict& verdict = m_game.verdict();
  const std::vector<Wave> waves = {{VerdictWaveDelay, verdict.sound}};
  // Only in Harder mode does the man speak a line of his own beside the verdict.
  if (m_game.mode() == Mode::Harder) m_manBubble->say(QStr(verdict.manLine), waves);
  m_verdictBubble->say(QStr(verdict.verdictLine), waves);
  m_speech.after(VerdictWaveDelay, [this] { SayVerdict(); });
}

void InTown::SayVerdict() {
  // The bubble's own wave queue is cancelled because the verdict sound is played directly here.
  m_speech.cancel();
  const town::Verdict& verdict = m_game.verdict();
  PlaySound(verdict.sound);
  // A verdict that asks for a name turns the box into a name box; Enter then reaches NameEntered,
  // and the again panel waits for it.
  if (verdict.askForName) {
    m_askingName = true;
    m_commandBox->setCapitalRule(CapitalRule::EachWord);
    m_commandBox->setMaxLength(NameLength);
    m_commandBox->setAccessibleName("Your name");
    ReadyCommandBox(true);
    return;
  }
  // Otherwise Stop is hidden and "Same again?" asked after AgainDelay.
  m_ending.after(AgainDelay, [this] {
    stopButton()->hide();
    m_again->ask();
  });
}

void InTown::NameEntered() {
  // Disabled first, so a second Enter cannot store the name twice.
  m_commandBox->setEnabled(false);
  m_game.StoreName(m_commandBox->text().toStdString());
  m_askingName = false;
  m_speech.cancel();
  m_verdictBubble->clear();
  m_manBubble->hide();
  stopButton()->hide();
  m_clockFrame->hide();
  m_commandBox->hide();
  m_again->ask();
}

void InTown::ClockTick() {
  // Elapsed seconds are taken between the clock's start and the current second of the day.
  m_elapsed = m_clock.ElapsedAt(Now().secondsOfDay());
  m_clockFace->setText(QStr(town::ClockText(m_elapsed)));
}

// --- The man on the plan ----------------------------------------------------------------

void InTown::ShowManPicture(int index) {
  ShowPose(m_manPictures, index, QPoint(Px(m_walk.left), Px(m_walk.top)));
}

void InTown::ShowManStanding(int facing) {
  m_walk.facing = facing;
  ShowManPicture(Standing[static_cast<std::size_t>(facing)]);
  DescribeMan();
}

void InTown::HideMan() {
  for (QLabel* picture : m_manPictures) picture->hide();
  Describe(m_plan, {});
}

void InTown::DescribeMan() {
  Describe(m_plan, QStr(town::ManDescription(m_man.CurrentJunction, m_walk.facing)));
}

void InTown::StepPlace(int step) {
  const int count = town::JunctionCount;
  // With no place chosen yet the first forward key picks place 0 and the first back key the last;
  // after that the index wraps, so with 0 chosen and step -1 it becomes (0 - 1 + count) % count =
  // count - 1.
  m_keyPlace = m_keyPlace < 0 ? (step > 0 ? 0 : count - 1) : (m_keyPlace + step + count) % count;
  // The place's tooltip, as the pointer resting on its building shows it, and its name read out.
  QLabel* area = m_hoverAreas[static_cast<std::size_t>(m_keyPlace)];
  // The tooltip is shown at the centre of the area, where the pointer would rest.
  QToolTip::showText(area->mapToGlobal(area->rect().center()), area->toolTip(), area);
  Announce(area);
}

void InTown::HideMapLabels() {
  for (QLabel* label : m_placeLabels) label->hide();
}

void InTown::ShowMoveButtons(bool shown) {
  for (QPushButton* b : m_moveButtons) b->setVisible(shown);
  if (shown) FocusAMove();
}

void InTown::PlaceMan(int junction, int facing) {
  m_man.Place(junction, facing);
  m_walk.left = town::ManLeft(junction);
  m_walk.top = town::ManTop(junction);
  ShowManStanding(facing);
}

void InTown::UpdatePossibleMoves() {
  m_man.UpdatePossibleMoves();
  DescribeMan();
  if (m_game.mode() == Mode::Harder) return;
  m_moveButtons[0]->setEnabled(m_man.PossibleLeft);
  m_moveButtons[1]->setEnabled(m_man.PossibleStraight);
  m_moveButtons[2]->setEnabled(m_man.PossibleRight);
  FocusAMove();
}

void InTown::FocusAMove() {
  // At the start and after a walk the keyboard goes on from a move button that can be pressed.
  if (focusWidget() != Background || !m_moveButtons[1]->isVisible()) return;
  for (QPushButton* b : {m_moveButtons[1], m_moveButtons[0], m_moveButtons[2]})
    if (b->isEnabled()) {
      b->setFocus();
      return;
    }
}

bool InTown::Walking() const {
  // The man is walking while any of the three walk timers runs.
  return m_northSouthWalk.enabled() || m_eastWestStep.enabled() || m_eastWestPause.enabled();
}

void InTown::MoveClicked(MoveKind kind) {
  // Clicks are ignored during a walk or when the move is not possible from here.
  if (m_man.MovePossible(kind) && !Walking()) Move(kind);
}

void InTown::Move(MoveKind kind) {
  // Disabling the pressed button would hand the focus on to "Stop", where the next Space
  // would end the game: the background holds it until the walk is over.
  for (QPushButton* b : m_moveButtons)
    if (focusWidget() == b) Background->setFocus();
  for (QPushButton* b : m_moveButtons) b->setEnabled(false);
  HideMapLabels();
  HideBubbles();
  // Only Easy mode counts each move here.
  if (m_game.mode() == Mode::Easy) m_game.CountMove();
  m_man.StartMove(kind);
  // The walk starts from where he stands, with the facing StartMove has just given him.
  m_walk.Begin(m_walk.left, m_walk.top, m_man.Facing);
  // North or south one timer ticks until he arrives; east or west the first stride is taken at
  // once, then step and pause alternate.
  if (m_man.Facing == town::North || m_man.Facing == town::South)
    m_northSouthWalk.setEnabled(true);
  else
    EastWestStep();
}

void InTown::NorthSouthTick() {
  const bool arrived = m_walk.NorthSouthTick();
  const bool north = m_walk.facing == town::North;
  if (arrived) m_northSouthWalk.setEnabled(false);
  // Phase 4 shows the standing picture for north or south, phase 1 the first stride and any other
  // phase the second.
  const int picture = m_walk.phase == 4   ? (north ? 3 : 0)
                      : m_walk.phase == 1 ? (north ? 4 : 1)
                                          : (north ? 5 : 2);
  ShowManPicture(picture);
  // The last picture is shown before the arrival is handled.
  if (arrived) ArrivalStep();
}

void InTown::EastWestStep() {
  m_eastWestStep.setEnabled(false);
  m_walk.EastWestStep();
  ShowManPicture(m_walk.facing == town::West ? 7 : 9);
  m_eastWestPause.setEnabled(true);
}

void InTown::EastWestPause() {
  m_eastWestPause.setEnabled(false);
  ShowManPicture(m_walk.facing == town::West ? 6 : 8);
  if (m_walk.EastWestArrived())
    ArrivalStep();
  else
    m_eastWestStep.setEnabled(true);
}

void InTown::ArrivalStep() {
  // The junction comes from his position; a label is shown only for a number from 1 to
  // JunctionCount.
  const int here = town::JunctionAt(m_walk.left, m_walk.top);
  m_man.Arrive(here);
  if (here >= 1 && here <= town::JunctionCount) m_placeLabels[static_cast<std::size_t>(here - 1)]->show();
  // The continuation runs before the possible moves are updated from the new junction.
  ArrivalContinuation();
  UpdatePossibleMoves();
}

void InTown::ArrivalContinuation() {
  const int here = m_man.CurrentJunction;
  if (m_game.mode() == Mode::Walk) {
    SayPlace();
  } else if (here == m_game.destination()) {
    m_man.QueuedMoves = 0;
    ArriveAtDestination();
  } else if (m_game.mode() == Mode::Easy) {
    ShowQuestionAgain();
  } else if (m_man.QueuedMoves < 1) {
    ShowQuestionAgain();
    ReadyCommandBox(true);
  } else {
    CarryOut(m_man.ContinueCommand());
  }
}

// --- Typed directions -------------------------------------------------------------------

void InTown::ReadyCommandBox(bool empty) {
  // An empty box is cleared; otherwise its text stays for retyping.
  if (empty) m_commandBox->clear();
  m_commandBox->setEnabled(true);
  m_commandBox->show();
  m_commandBox->setFocus();
  // A command not understood stays, selected, so that typing replaces it.
  if (!empty) m_commandBox->selectToRetype();
}

void InTown::CommandEntered() {
  m_commandBox->setEnabled(false);
  // A new command drops any steps still queued from the last one before it is parsed.
  m_man.QueuedMoves = 0;
  CarryOut(m_man.ParseCommand(m_commandBox->text().toStdString()));
}

void InTown::CarryOut(const town::CommandStep& step) {
  using Kind = town::CommandStep::Kind;
  switch (step.kind) {
    case Kind::Idle:
      // Nothing to walk: the box is simply readied again.
      ReadyCommandBox(true);
      return;
    case Kind::Walk:
      // After "Turn round" he faces his new way before he sets off.
      ShowManStanding(m_man.Facing);
      Move(step.move);
      return;
    case Kind::NotUnderstood:
      // The text stays in the box for the learner to put right.
      ShowNotUnderstood(this, [this] { ReadyCommandBox(false); });
      return;
    case Kind::Refused:
      // Turning round happens before the walk is refused: show him facing his new way.
      ShowManStanding(m_man.Facing);
      if (!step.sound.empty()) PlaySound(step.sound);
      if (step.showMessage)
        ShowMessage(this, QStr(step.message), [this] { ReadyCommandBox(true); });
      else
        ReadyCommandBox(true);
      return;
  }
}
