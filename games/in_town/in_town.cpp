#include "games/in_town/in_town.h"

#include <QFrame>
#include <QKeyEvent>
#include <algorithm>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "games/in_town/town_art.h"
#include "shell/message_box.h"
#include "shell/services.h"
#include "shell/settings.h"
#include "shell/ui.h"

using town::MoveKind;

namespace {

constexpr std::uint32_t TownColour = 0x00B8DCC0;
constexpr std::uint32_t Yellow = 0x0000FFFF;
constexpr int LabelPadding = 6;

// The standing pictures by facing (north, east, south, west) and the walking frames.
constexpr std::array<int, 5> Standing = {0, 3, 8, 0, 6};
bool IsStanding(int index) { return index == 0 || index == 3 || index == 6 || index == 8; }

// The plan itself: a picture box under every other control.
class TownPlanView : public QWidget {
 public:
  explicit TownPlanView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    const qreal ratio = devicePixelRatioF();
    if (m_cache.isNull() || m_cache.deviceIndependentSize().toSize() != size() ||
        m_cache.devicePixelRatio() != ratio)
      m_cache = town_art::TownPlan(size(), ratio);
    QPainter p(this);
    p.drawPixmap(0, 0, m_cache);
  }

 private:
  QPixmap m_cache;
};

QLabel* MakeSpeech(QWidget* bubble, const char* name, const QRect& r, bool wrap) {
  auto* l = new QLabel(bubble);
  l->setObjectName(name);
  l->setFont(VbFont("Comic Sans MS", 12));
  l->setAlignment(Qt::AlignCenter);
  l->setWordWrap(wrap);
  l->setGeometry(r);
  l->setAttribute(Qt::WA_TransparentForMouseEvents);
  l->setStyleSheet("color: black; background: transparent;");
  return l;
}

}  // namespace

// --- The command box --------------------------------------------------------------------

CommandBox::CommandBox(InTown* screen, QWidget* parent) : QLineEdit(parent), m_screen(screen) {}

void CommandBox::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    if (text().isEmpty())
      Beep();
    else
      m_screen->EnterPressed();
    return;
  }
  const QString typed = e->text();
  if (typed.size() == 1 && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    QChar c = typed[0];
    const bool ascii = c.unicode() < 128 && c.isLetter();
    if (ascii) {
      // Small letters throughout, but a capital to begin the command, or each word of a name.
      c = c.toLower();
      const QString before = text().left(cursorPosition());
      if (before.isEmpty() || (nameEntry && before.endsWith(' '))) c = c.toUpper();
      insert(QString(c));
      return;
    }
  }
  QLineEdit::keyPressEvent(e);
}

// --- Speech bubbles ---------------------------------------------------------------------

SpeechBubble::SpeechBubble(QWidget* parent, bool tailLeft, std::function<void()> clicked)
    : QWidget(parent), m_tailLeft(tailLeft), m_clicked(std::move(clicked)) {
  setCursor(Qt::PointingHandCursor);
}

void SpeechBubble::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF body = QRectF(rect()).adjusted(2, 14, -2, -2);
  QPainterPath path;
  path.addRoundedRect(body, 18, 18);
  // The tail points up at the town.
  const qreal x = m_tailLeft ? body.left() + 50 : body.right() - 60;
  QPainterPath tail;
  tail.moveTo(x, body.top() + 4);
  tail.lineTo(x + (m_tailLeft ? -14 : 22), 1);
  tail.lineTo(x + 24, body.top() + 4);
  tail.closeSubpath();
  path = path.united(tail);
  p.setPen(QPen(QColor(60, 60, 60), 2));
  p.setBrush(VbColour(Yellow));
  p.drawPath(path);
}

void SpeechBubble::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && m_clicked) m_clicked();
}

// --- The screen -------------------------------------------------------------------------

InTown::InTown() : GameScreen(1) {
  Map = new TownPlanView(Background);
  Map->setObjectName("Map");
  Map->setGeometry(Background->rect());
  Map->lower();

  for (int i = 0; i < town::JunctionCount; ++i) {
    const int place = town::HoverPlaces()[static_cast<std::size_t>(i)];
    auto* area = new QLabel(Background);
    area->setObjectName(QString("Invisible(%1)").arg(i));
    area->setToolTip(town::HoverTips()[static_cast<std::size_t>(i)]);
    area->setAccessibleName(QString(town::HoverTips()[static_cast<std::size_t>(i)]).trimmed());
    area->setGeometry(town_art::PlaceArea(place));
    area->setStyleSheet("background: transparent;");
    Invisible[static_cast<std::size_t>(i)] = area;
  }

  for (int n = 1; n <= town::JunctionCount; ++n) {
    auto* label = new QLabel(town::PlaceAt(n).mapLabel, Background);
    label->setObjectName(QString("PlaceLabel(%1)").arg(n - 1));
    label->setFont(VbFont("Arial", 9.75));
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::Box);
    label->setLineWidth(1);
    label->setStyleSheet(QString("QLabel { background: %1; color: black; border: 1px solid black; }")
                             .arg(VbColour(TownColour).name()));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    const QSize hint(label->sizeHint().width() + LabelPadding, 18);
    const QPoint c = town_art::LabelCentre(n);
    const int left = std::clamp(c.x() - hint.width() / 2, 0, Background->width() - hint.width());
    label->setGeometry(left, c.y() - hint.height() / 2, hint.width(), hint.height());
    label->hide();
    PlaceLabel[static_cast<std::size_t>(n - 1)] = label;
  }

  for (int i = 0; i <= 10; ++i) {
    auto* man = new QLabel(Background);
    man->setObjectName(QString("Man(%1)").arg(i));
    man->setAttribute(Qt::WA_TransparentForMouseEvents);
    man->resize(town_art::ManWidth, town_art::ManHeight);
    if (i < 10) man->setPixmap(town_art::ManPicture(i, devicePixelRatioF()));
    man->hide();
    Man[static_cast<std::size_t>(i)] = man;
  }

  Bubble1 = new SpeechBubble(Background, true, [this] { BubbleClicked(1); });
  Bubble1->setObjectName("Bubble1");
  PlaceTwips(Bubble1, 120, 6360, 4380, 1380);
  Speech1 = MakeSpeech(Bubble1, "Speech1", QRect(10, 30, Bubble1->width() - 20, 40), false);
  Speech2 = MakeSpeech(Bubble1, "Speech2", QRect(10, 18, Bubble1->width() - 20, 70), true);
  Bubble1->hide();

  Bubble2 = new SpeechBubble(Background, false, [this] { BubbleClicked(2); });
  Bubble2->setObjectName("Bubble2");
  PlaceTwips(Bubble2, 6780, 5865, 4500, 1185);
  Speech3 = MakeSpeech(Bubble2, "Speech3", QRect(12, 16, Bubble2->width() - 24, 60), true);
  {
    // Just wide enough for " Best time:" and its spaces, so that the time goes on the second line.
    const int w = Speech3->fontMetrics().horizontalAdvance(" Best time:" + QString(23, ' ')) + 4;
    if (w < Speech3->width()) Speech3->setGeometry((Bubble2->width() - w) / 2, 16, w, 60);
  }
  Bubble2->hide();

  ComLeft = MakeButton(Background, "ComLeft", "Turn left", Teal, 4650, 7110, 2025, 555);
  ComStraight = MakeButton(Background, "ComStraight", "Go straight on", Teal, 6750, 7110, 2400, 555);
  ComRight = MakeButton(Background, "ComRight", "Turn right", Teal, 9225, 7110, 2025, 555);
  for (QPushButton* b : {ComLeft, ComStraight, ComRight}) b->hide();
  connect(ComLeft, &QPushButton::clicked, this, [this] { MoveClicked(MoveKind::Left); });
  connect(ComStraight, &QPushButton::clicked, this, [this] { MoveClicked(MoveKind::Straight); });
  connect(ComRight, &QPushButton::clicked, this, [this] { MoveClicked(MoveKind::Right); });

  Text1 = new CommandBox(this, Background);
  Text1->setObjectName("Text1");
  Text1->setAccessibleName("Text1");
  Text1->setFont(VbFont("Comic Sans MS", 12.75));
  Text1->setStyleSheet("QLineEdit { background: white; color: black; border: 2px inset #808080; }");
  PlaceTwips(Text1, 4650, 7110, 5100, 555);
  Text1->setMaxLength(50);
  Text1->hide();

  ClockFrame = new QWidget(Background);
  ClockFrame->setObjectName("ClockFrame");
  PaintBackground(ClockFrame, 0x00000000);
  PlaceTwips(ClockFrame, 9900, 7110, 1350, 555);
  Clock = new QLabel("00:00", ClockFrame);
  Clock->setObjectName("Clock");
  Clock->setFont(VbFont("Comic Sans MS", 14.25));
  Clock->setAlignment(Qt::AlignCenter);
  Clock->setStyleSheet("color: white;");
  Clock->setGeometry(ClockFrame->rect());
  ClockFrame->hide();

  auto* again = new QFrame(Background);
  again->setFrameShape(QFrame::Panel);
  again->setFrameShadow(QFrame::Raised);
  again->setLineWidth(2);
  Again = again;
  Again->setObjectName("Again");
  PaintBackground(Again, LightGrey);
  PlaceTwips(Again, 4620, 6300, 1950, 1425);
  AgainLabel = new QLabel("Same again?", Again);
  AgainLabel->setObjectName("Label1");
  AgainLabel->setFont(VbFont("Comic Sans MS", 12));
  AgainLabel->setAlignment(Qt::AlignCenter);
  AgainLabel->setGeometry(0, 6, Again->width(), 30);
  ComYes = MakeButton(Again, "ComYes", "Yes", Teal, 90, 630, 825, 555, 12);
  ComNo = MakeButton(Again, "ComNo", "No", Teal, 1035, 630, 825, 555, 12);
  connect(ComYes, &QPushButton::clicked, this, [this] { YesClicked(); });
  connect(ComNo, &QPushButton::clicked, this, [this] { NoClicked(); });
  Again->hide();

  // The frame's buttons stay on top of the artwork.
  for (QWidget* w : {static_cast<QWidget*>(Command1), static_cast<QWidget*>(Command2),
                     static_cast<QWidget*>(Command5), static_cast<QWidget*>(Command7),
                     static_cast<QWidget*>(Command8)})
    w->raise();

  Timer2.onTick([this] {
    Timer2.setEnabled(false);
    Command2->hide();
    Again->show();
    ComYes->setFocus();
  });
  Timer4.onTick([this] { VerdictTick(); });
  TimerClock.onTick([this] { ClockTick(); });
  SoundTimer1.onTick([this] {
    SoundTimer1.setEnabled(false);
    PlaySound("e1103.wav");
    SoundTimer5.setEnabled(true);
  });
  SoundTimer5.onTick([this] {
    SoundTimer5.setEnabled(false);
    PlaySound(town::QuestionSound(Destination));
  });
  SoundTimer2.onTick([this] {
    SoundTimer2.setEnabled(false);
    const int here = Walker.CurrentJunction;
    if (Mode == 3) {
      PlaySound(town::WalkPlaceSound(here));
    } else {
      PlaySound(town::ArrivalSound(here));
      SoundTimer6.setEnabled(true);
    }
  });
  SoundTimer6.onTick([this] {
    SoundTimer6.setEnabled(false);
    PlaySound("e1104.wav");
  });
  SoundTimer3.onTick([this] { VerdictSound(); });
  TimerMoveMan1.onTick([this] { NorthSouthTick(); });
  TimerMoveMan2.onTick([this] { EastWestStep(); });
  TimerMoveMan3.onTick([this] { EastWestPause(); });
}

// --- Set-up, start and stop -------------------------------------------------------------

void InTown::SetUp() {
  DestinationUsed.fill(false);
  BestTime = 3600;
  BestName.clear();
  GameScreen::SetUp();
}

void InTown::HideBubbles() {
  Bubble1->hide();
  Bubble2->hide();
}

void InTown::StartGame(int mode) {
  Mode = mode;
  StartTownGame();
}

void InTown::StartTownGame() {
  Walker.AccuracyLevel = settings().AccuracyLevel;
  Walker.QueuedMoves = 0;
  if (Mode == 3) {
    PlaceMan(13, town::North);
    PlaceLabel[12]->show();
    SayPlace();
    UpdatePossibleMoves();
    for (QPushButton* b : {ComLeft, ComStraight, ComRight}) b->show();
  } else {
    ChooseDestination();
  }
  Command8->hide();
  Command1->hide();
  Command5->hide();
  Command7->hide();
  Command2->show();
}

void InTown::ChooseDestination() {
  Randomize();
  Destination = town::DrawDestination(DestinationUsed, settings().MinMoves, [] { return Rnd(); });
  AskTheWay();
  int start = town::StartJunction(Destination, settings().MinMoves);
  if (start == 0) start = town::StartJunction(Destination, 4);  // MinMoves outside 2..5
  PlaceMan(start, town::StartFacing(Destination));
  UpdatePossibleMoves();
  if (Mode == 1) {
    for (QPushButton* b : {ComLeft, ComStraight, ComRight}) b->show();
    MoveCount = 0;
  } else {
    Text1->nameEntry = false;
    Text1->setMaxLength(50);
    ReadyCommandBox(true);
    Clock->setText("00:00");
    ClockFrame->show();
    ElapsedMinutes = ElapsedSeconds = 0;
    const WallTime now = Now();
    ClockStart = now.minutes * 60 + now.seconds;
    TimerClock.setEnabled(true);
  }
}

void InTown::AskTheWay() {
  DestinationName = town::PlaceAt(Destination).shortName;
  ShowQuestionAgain();
  SoundTimer1.setEnabled(true);
}

void InTown::ShowQuestionAgain() {
  Speech2->setText(QString::fromStdString(town::QuestionText(Destination)));
  Speech1->hide();
  Speech2->show();
  Bubble1->show();
}

void InTown::SayPlace() {
  const int here = Walker.CurrentJunction;
  if (Mode == 3) {
    Speech1->setText(QString::fromStdString(town::WalkPlaceText(here)));
    Speech1->show();
    Speech2->hide();
  } else {
    Speech2->setText(QString::fromStdString(town::ArrivalText(here)));
    Speech2->show();
    Speech1->hide();
  }
  Bubble1->show();
  SoundTimer2.setEnabled(true);
}

void InTown::StopAllTimers() {
  for (Timer* t : {&Timer2, &Timer4, &TimerClock, &SoundTimer1, &SoundTimer2, &SoundTimer3,
                   &SoundTimer5, &SoundTimer6, &TimerMoveMan1, &TimerMoveMan2, &TimerMoveMan3})
    t->setEnabled(false);
}

void InTown::StopSoundTimers() {
  for (Timer* t : {&SoundTimer1, &SoundTimer2, &SoundTimer3, &SoundTimer5, &SoundTimer6})
    t->setEnabled(false);
}

void InTown::StopGame() {
  StopAllTimers();
  HideMan();
  HideMapLabels();
  Again->hide();
  for (QPushButton* b : {ComLeft, ComStraight, ComRight}) b->hide();
  Text1->hide();
  ClockFrame->hide();
  Speech1->clear();
  Speech2->clear();
  Speech3->clear();
  Speech1->hide();
  Speech2->hide();
  Speech3->hide();
  HideBubbles();
  Walker.QueuedMoves = 0;
  GameScreen::StopGame();
}

// --- The man ----------------------------------------------------------------------------

void InTown::ShowManPicture(int index) {
  const QPoint at(Px(Walking.left), Px(Walking.top));
  Man[10]->move(at);
  for (int i = 0; i < 10; ++i) {
    QLabel* m = Man[static_cast<std::size_t>(i)];
    if (i == index) {
      m->move(at);
      m->show();
      m->raise();
    } else {
      m->hide();
    }
  }
}

void InTown::HideMan() {
  for (QLabel* m : Man) m->hide();
}

void InTown::HideMapLabels() {
  for (QLabel* l : PlaceLabel) l->hide();
}

void InTown::PlaceMan(int junction, int facing) {
  Walker.Place(junction, facing);
  Walking.left = town::ManLeft(junction);
  Walking.top = town::ManTop(junction);
  Walking.facing = facing;
  ShowManPicture(Standing[static_cast<std::size_t>(facing)]);
}

void InTown::UpdatePossibleMoves() {
  Walker.UpdatePossibleMoves();
  if (Mode == 1 || Mode == 3) {
    ComLeft->setEnabled(Walker.PossibleLeft);
    ComRight->setEnabled(Walker.PossibleRight);
    ComStraight->setEnabled(Walker.PossibleStraight);
  }
}

void InTown::MoveClicked(MoveKind kind) {
  if (!Walker.MovePossible(kind) || TimerMoveMan1.enabled() || TimerMoveMan2.enabled() ||
      TimerMoveMan3.enabled())
    return;
  Move(kind);
}

void InTown::Move(MoveKind kind) {
  for (QPushButton* b : {ComLeft, ComStraight, ComRight}) b->setEnabled(false);
  HideMapLabels();
  HideBubbles();
  if (Mode == 1) ++MoveCount;
  Walker.StartMove(kind);
  Walking.Begin(Walking.left, Walking.top, Walker.Facing);
  if (Walker.Facing == town::North || Walker.Facing == town::South)
    TimerMoveMan1.setEnabled(true);
  else
    EastWestStep();
}

void InTown::NorthSouthTick() {
  const bool arrived = Walking.NorthSouthTick();
  const bool north = Walking.facing == town::North;
  if (arrived) TimerMoveMan1.setEnabled(false);
  const int picture = Walking.phase == 4 ? (north ? 3 : 0)
                      : Walking.phase == 1 ? (north ? 4 : 1)
                                           : (north ? 5 : 2);
  ShowManPicture(picture);
  if (arrived) ArrivalStep();
}

void InTown::EastWestStep() {
  TimerMoveMan2.setEnabled(false);
  Walking.EastWestStep();
  ShowManPicture(Walking.facing == town::West ? 7 : 9);
  TimerMoveMan3.setEnabled(true);
}

void InTown::EastWestPause() {
  TimerMoveMan3.setEnabled(false);
  ShowManPicture(Walking.facing == town::West ? 6 : 8);
  if (Walking.EastWestArrived())
    ArrivalStep();
  else
    TimerMoveMan2.setEnabled(true);
}

void InTown::ArrivalStep() {
  const int here = town::JunctionAt(Walking.left, Walking.top);
  Walker.Arrive(here);
  if (here >= 1 && here <= town::JunctionCount) PlaceLabel[static_cast<std::size_t>(here - 1)]->show();
  ArrivalContinuation();
  UpdatePossibleMoves();
}

void InTown::ArrivalContinuation() {
  const int here = Walker.CurrentJunction;
  if (Mode == 3) {
    SayPlace();
    UpdatePossibleMoves();
  } else if (here == Destination) {
    Walker.QueuedMoves = 0;
    ArriveAtDestination();
  } else if (Mode == 1) {
    ShowQuestionAgain();
  } else if (Walker.QueuedMoves < 1) {
    ShowQuestionAgain();
    ReadyCommandBox(true);
  } else {
    CarryOut(Walker.ContinueCommand());
  }
}

void InTown::ArriveAtDestination() {
  Background->setFocus();
  ShowManPicture(Standing[static_cast<std::size_t>(
      town::ArrivalFacing(Destination, Walking.facing))]);
  SayPlace();
  for (QPushButton* b : {ComLeft, ComStraight, ComRight}) b->hide();
  if (Mode == 2) {
    TimerClock.setEnabled(false);
    ThisTime = ElapsedMinutes * 60 + ElapsedSeconds;
    Text1->hide();
    if (ThisTime < BestTime) {
      VerdictLine = town::FastestTime;
      BestLine = town::AskName;
    } else {
      VerdictLine = QString::fromStdString(town::HolderLine(BestName.toStdString()));
      BestLine = QString::fromStdString(town::BestTimeLine(BestTime));
    }
  }
  Timer4.setEnabled(true);
}

// --- Verdict, best time and "Same again?" -----------------------------------------------

void InTown::VerdictTick() {
  Timer4.setEnabled(false);
  if (Mode == 1) {
    Speech3->setText(MoveCount == settings().MinMoves ? town::QuickestWay : town::NotQuickestWay);
  } else {
    Speech2->setText(VerdictLine);
    Speech2->show();
    Speech1->hide();
    Speech3->setText(BestLine);
  }
  Speech3->show();
  Bubble2->show();
  SoundTimer3.setEnabled(true);
}

void InTown::VerdictSound() {
  SoundTimer1.setEnabled(false);
  SoundTimer2.setEnabled(false);
  SoundTimer3.setEnabled(false);
  if (Mode == 1) {
    PlaySound(MoveCount == settings().MinMoves ? "e1106.wav" : "e1107.wav");
  } else if (Speech2->text().contains("That was")) {
    PlaySound("e1108.wav");
    BestTime = ThisTime;
  } else {
    PlaySound("e1109.wav");
  }
  // The name box belongs to the harder game only: an easy game after a new fastest time
  // must not ask for a name.
  if (Mode == 2 && BestLine == town::AskName) {
    Text1->nameEntry = true;
    Text1->setMaxLength(20);
    ReadyCommandBox(true);
  }
  if (Mode == 1 || BestLine.startsWith(" Best")) Timer2.setEnabled(true);
}

void InTown::ClockTick() {
  const WallTime now = Now();
  const int elapsed = town::ElapsedSince(ClockStart, now.minutes * 60 + now.seconds);
  ElapsedMinutes = elapsed / 60;
  ElapsedSeconds = elapsed % 60;
  Clock->setText(QString::fromStdString(town::ClockText(elapsed)));
}

void InTown::YesClicked() {
  Timer2.setEnabled(false);
  Again->hide();
  HideBubbles();
  HideMan();
  HideMapLabels();
  StartTownGame();
}

void InTown::NoClicked() {
  Again->hide();
  StopGame();
}

void InTown::BubbleClicked(int bubble) {
  if (bubble == 2) {
    SoundTimer1.setEnabled(false);
    SoundTimer2.setEnabled(false);
    SoundTimer5.setEnabled(false);
    SoundTimer6.setEnabled(false);
    SoundTimer3.setEnabled(false);
    SoundTimer3.setEnabled(true);
    return;
  }
  StopSoundTimers();
  if (Mode == 3) {
    SayPlace();
  } else if (Speech2->text().startsWith("Ah!")) {
    SoundTimer2.setEnabled(true);
  } else if (Speech2->text().startsWith("Cou")) {
    SoundTimer1.setEnabled(true);
  } else if (!Speech2->text().isEmpty()) {
    SoundTimer3.setEnabled(true);
  }
}

// --- The command box --------------------------------------------------------------------

void InTown::ReadyCommandBox(bool empty) {
  if (empty) Text1->clear();
  Text1->setEnabled(true);
  Text1->show();
  Text1->setFocus();
}

void InTown::EnterPressed() {
  if (!Text1->isEnabled() || Text1->text().isEmpty()) return;
  Text1->setEnabled(false);
  if (Text1->nameEntry) {
    BestName = Text1->text();
    Speech3->clear();
    HideBubbles();
    Command2->hide();
    ClockFrame->hide();
    Text1->hide();
    Text1->nameEntry = false;
    Again->show();
    ComYes->setFocus();
    return;
  }
  Walker.QueuedMoves = 0;
  CarryOut(Walker.ParseCommand(Text1->text().toStdString()));
}

void InTown::CarryOut(const town::CommandStep& step) {
  using Kind = town::CommandStep::Kind;
  switch (step.kind) {
    case Kind::Idle:
      ReadyCommandBox(true);
      return;
    case Kind::Walk:
      // After "Turn round" he faces his new way before he sets off.
      Walking.facing = Walker.Facing;
      ShowManPicture(Standing[static_cast<std::size_t>(Walker.Facing)]);
      Move(step.move);
      return;
    case Kind::NotUnderstood:
      // The text stays in the box for the learner to put right.
      PlaySound(step.sound);
      ShowTownMessage(QString::fromStdString(step.message), [this] { ReadyCommandBox(false); });
      return;
    case Kind::Refused:
      // Turning round happens before the walk is refused: show him facing his new way.
      ShowManPicture(Standing[static_cast<std::size_t>(Walker.Facing)]);
      Walking.facing = Walker.Facing;
      if (!step.sound.empty()) PlaySound(step.sound);
      if (step.showMessage)
        ShowTownMessage(QString::fromStdString(step.message), [this] { ReadyCommandBox(true); });
      else
        ReadyCommandBox(true);
      return;
  }
}

void InTown::ShowTownMessage(const QString& text, std::function<void()> then) {
  LastMessage = text;
  ShowMessage(this, text, std::move(then));
}
