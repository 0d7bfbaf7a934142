// The At School screen's controls as they are made: the timetable, the monster and the men,
// the bubbles, the answer box and the score board, and the cards of "See the words".
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <algorithm>

#include "games/at_school/school.h"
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

// The fill behind every heading, passed through VbColour in the same way as the cells' yellow.
constexpr std::uint32_t HeadingColour = 0x00F0D8B0;  // pale blue headings

// Makes a boxed, centred heading filled with HeadingColour and places it with
// school_screen::PlaceTwips, which takes a school::Rect. The label is returned so that callers can
// keep it or change its accessible name.
QLabel* MakeHeading(QWidget* parent, const QString& name, const school::Rect& at, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setFont(VbFont("Comic Sans MS", 12, true));
  label->setAlignment(Qt::AlignCenter);
  label->setFrameShape(QFrame::Box);
  // Without auto-fill the palette's Window colour is never painted, and the board shows through
  // behind the text.
  label->setAutoFillBackground(true);
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, VbColour(HeadingColour));
  palette.setColor(QPalette::WindowText, QColor(20, 30, 90));
  label->setPalette(palette);
  PlaceTwips(label, at);
  return label;
}

// The accessible name of a cell: its day and time, as a question names them.
QString CellName(int cell) {
  // Cell columns start at Monday, but DayName counts from Sunday, hence column + 1. For example,
  // cell 0 sits at period 1, column 0, so it reads "Monday at nine o'clock".
  const school::CellPlace at = school::PlaceOfCell(cell);
  return QString("%1 at %2").arg(school::DayName(at.column + 1), school::PeriodOf(at.period).timeText);
}

}  // namespace

// --- Building the screen ----------------------------------------------------------------

School::School() : GameScreen(7) {
  // The board covers all of Background and is lowered, so every control built after it stays on
  // top. Its art lets mouse events pass through it.
  auto* board = new school_art::BoardView(Background);
  board->setGeometry(Background->rect());
  board->lower();
  board->setAccessibleName("The classroom");
  m_board = board;
  BuildTimetable();
  BuildMonsterAndMen();
  BuildBubbles();
  BuildAnswerControls();
  BuildLearning();

  // Both timers are tracked by Pending, so Pending.cancel() in the "again" panel stops a walk or a
  // meal that is still running.
  for (Timer* t : {&m_walk, &m_gobble}) Pending.track(*t);
  m_walk.onTick([this] { WalkTick(); });
  m_gobble.onTick([this] { EatTick(); });
}

void School::BuildTimetable() {
  // The corner box is named TimeLabel(7), after the seven period headings TimeLabel(0) to
  // TimeLabel(6).
  MakeHeading(Background, "TimeLabel(7)", school::CornerRect, school::CornerText);
  // The day headings start with the full Easy names and are kept in m_dayHeadings. The time
  // headings are not kept.
  const auto headings = school::DayHeadings(Mode::Easy);
  for (int column = 0; column < school::SchoolDays; ++column)
    m_dayHeadings[static_cast<std::size_t>(column)] =
        MakeHeading(Background, QString("DayLabel(%1)").arg(column), school::DayHeadingRect(column),
                    QStr(headings[static_cast<std::size_t>(column)]));
  // Periods count from 1, but the object names count from 0. The accessible name uses the spoken
  // time ("nine o'clock") instead of the heading text ("9:00").
  for (int period = 1; period <= school::PeriodCount; ++period) {
    QLabel* box = MakeHeading(Background, QString("TimeLabel(%1)").arg(period - 1),
                              school::TimeHeadingRect(period), school::PeriodOf(period).heading);
    box->setAccessibleName(school::PeriodOf(period).timeText);
  }

  // Cell numbers go subject by subject, not by place, so CellRect looks up where each one goes.
  for (int cell = 0; cell < school::CellCount; ++cell) {
    auto* c = new school_art::TimetableCell(Background, cell);
    PlaceTwips(c, school::CellRect(cell));
    c->setAccessibleName(CellName(cell));
    c->setAccessibleDescription("Hold the mouse button or Space on it to see the subject");
    // The mouse reports whether the press landed on the "?". A press by Space always reports
    // false, because the cell's keyPressEvent clears that flag.
    connect(c, &QAbstractButton::pressed, this, [this, cell, c] { CellPressed(cell, c->pressedOnMark()); });
    connect(c, &QAbstractButton::released, this, [this] { CellReleased(); });
    m_cells[static_cast<std::size_t>(cell)] = c;
  }

  // This label stays transparent for mouse events, so it never takes clicks meant for the controls
  // beneath it. It starts hidden and is as wide as a cell.
  m_subjectPicture = new QLabel(Background);
  m_subjectPicture->setObjectName("SubjectPicture");
  m_subjectPicture->setAttribute(Qt::WA_TransparentForMouseEvents);
  m_subjectPicture->setScaledContents(true);
  m_subjectPicture->resize(Px(1935), Px(1335));
  m_subjectPicture->hide();
}

void School::BuildMonsterAndMen() {
  // Nine monster labels. Label 0 has no picture. Labels 1 and 2 are the walking frames at the
  // start top. Labels 3 to 8 are the eating frames, each at its own height in EatingTops.
  for (int i = 0; i < 9; ++i) {
    auto* frame = new QLabel(Background);
    frame->setObjectName(QString("Monster(%1)").arg(i));
    frame->setAccessibleName("The monster");
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (i > 0) frame->setPixmap(school_art::MonsterPicture(i, devicePixelRatioF()));
    // For example, i = 3 takes EatingTops[0] and i = 8 takes EatingTops[5].
    const int top = i >= 3 ? school::EatingTops[static_cast<std::size_t>(i - 3)] : school::MonsterStartTop;
    ::PlaceTwips(frame, school::MonsterLeft, top, school::MonsterWidth, school::MonsterHeight);
    frame->hide();
    m_monster[static_cast<std::size_t>(i)] = frame;
  }
  // Man 0 is the one nearest the monster. Each man has his own left edge from ManLefts and all
  // share ManTop.
  for (int i = 0; i < 3; ++i) {
    auto* man = new QLabel(Background);
    man->setObjectName(QString("Man(%1)").arg(i));
    man->setAccessibleName("A little man");
    man->setPixmap(school_art::ManPicture(i, devicePixelRatioF()));
    ::PlaceTwips(man, school::ManLefts[static_cast<std::size_t>(i)], school::ManTop, school::ManWidth,
                 school::ManHeight);
    man->hide();
    m_men[static_cast<std::size_t>(i)] = man;
  }
}

void School::BuildBubbles() {
  auto* teacher = new QLabel(Background);
  teacher->setObjectName("Teacher");
  teacher->setAccessibleName("The teacher");
  teacher->setAttribute(Qt::WA_TransparentForMouseEvents);
  teacher->setPixmap(school_art::TeacherPicture(devicePixelRatioF()));
  ::PlaceTwips(teacher, school_art::TeacherLeft, school_art::TeacherTop, school_art::TeacherWidth,
               school_art::TeacherHeight);

  // The teacher asks the questions; the verdicts and the lives are the game's own voice.
  m_questionBubble = new SpeechBubble(Background, "Bubble1", BubbleTail::DownLeft);
  PlaceTwips(m_questionBubble, QuestionBubbleRect);
  m_verdictBubble = new SpeechBubble(Background, "Bubble2", BubbleTail::None);
  ::PlaceTwips(m_verdictBubble, 4440, VerdictTop, 3600, 1140);
  m_livesBubble = new SpeechBubble(Background, "Bubble3", BubbleTail::DownRight);
  ::PlaceTwips(m_livesBubble, 8160, 5880, 2280, 1500);
  // The lives bubble's text is set once here.
  m_livesBubble->setText(school::LivesText);
}

void School::BuildAnswerControls() {
  m_answerPanel = new QFrame(Background);
  m_answerPanel->setObjectName("TextBox");
  m_answerPanel->setAccessibleName("Your answer");
  PaintBackground(m_answerPanel, 0x00FFFFFF);
  m_answerPanel->setFrameShape(QFrame::Panel);
  m_answerPanel->setFrameShadow(QFrame::Sunken);
  ::PlaceTwips(m_answerPanel, 1320, 7080, 2700, 510);
  // The box is built with the Easy answer length and capitalises only its first letter.
  m_answerBox = new AnswerBox(m_answerPanel, "Text1", CapitalRule::FirstLetter, school::EasyAnswerLength);
  m_answerBox->setAccessibleName("Your answer");
  m_answerBox->setFont(AnswerFont());
  SetBoxLook(m_answerBox, BoxLook::Flat);
  m_answerBox->setGeometry(m_answerPanel->rect().adjusted(6, 2, -6, -2));
  m_answerBox->setBeepsOnEmptyEnter(false);
  // One box serves two purposes: while m_askingName is set, Enter hands the text over as the
  // champion's name, and otherwise it hands it over as an answer.
  m_answerBox->onEnter = [this] {
    if (m_askingName)
      NameEntered();
    else
      AnswerEntered();
  };
  m_answerPanel->hide();

  m_scoreBoard = new QLabel(Background);
  m_scoreBoard->setObjectName("ScoreBoard");
  m_scoreBoard->setFont(VbFont("Comic Sans MS", 12, true));
  m_scoreBoard->setAlignment(Qt::AlignCenter);
  ::PlaceTwips(m_scoreBoard, 1320, 7590, 2700, 315);
  // Tab reaches the score, as the eye does.
  m_scoreBoard->setFocusPolicy(Qt::TabFocus);
  m_scoreBoard->hide();

  // Centred across a width of 11400 twips: (11400 - 1935) / 2 = 4732.5. The learning controls
  // below are centred in the same way.
  m_continue = MakeButton(Background, "Command3", "Continue", Teal, (11400 - 1935) / 2.0, 7230, 1935, 555);
  connect(m_continue, &QPushButton::clicked, this, [this] { NextQuestion(); });
  m_continue->hide();

  m_again = new AgainPanel(Background, 4725, 5880);
  // Pending is cancelled first, so no timer from the game that ended can fire after NewGame has
  // set up the new one.
  m_again->onYes = [this] {
    // Nothing of the game that ended may reach into the new one.
    Pending.cancel();
    m_again->hide();
    stopButton()->show();
    NewGame();
  };
  m_again->onNo = [this] { StopGame(); };
}

// Builds the "See the words" controls: a card with the large picture, its word and a Next button,
// all hidden at first.
void School::BuildLearning() {
  // A card behind the picture, its word and "Next", standing out from the timetable.
  m_learnCard = new QFrame(Background);
  m_learnCard->setObjectName("LearnCard");
  m_learnCard->setStyleSheet("#LearnCard { background: #FFF8E0; border: 3px solid #8C5A28; border-radius: 14px; }");
  ::PlaceTwips(m_learnCard, (11400 - 4200) / 2.0, 1500, 4200, 3840);
  m_learnCard->hide();

  // The picture takes Tab focus so the keyboard can reach it. Its events, like the caption's, go
  // through this screen's eventFilter.
  m_learnPicture = new QLabel(Background);
  m_learnPicture->setObjectName("LearnSubject");
  m_learnPicture->setFrameShape(QFrame::Box);
  m_learnPicture->setLineWidth(2);
  m_learnPicture->setScaledContents(true);
  m_learnPicture->setFocusPolicy(Qt::TabFocus);
  m_learnPicture->setCursor(Qt::PointingHandCursor);
  m_learnPicture->setAccessibleDescription("Press Space to hear the word again");
  PaintBackground(m_learnPicture, 0x00FFFFFF);
  ::PlaceTwips(m_learnPicture, (11400 - 2775) / 2.0, 1800, 2775, 1935);
  m_learnPicture->installEventFilter(this);
  m_learnPicture->hide();

  m_learnCaption = new QLabel(Background);
  m_learnCaption->setObjectName("Label7");
  m_learnCaption->setFont(VbFont("Comic Sans MS", 18, true));
  m_learnCaption->setAlignment(Qt::AlignCenter);
  m_learnCaption->setStyleSheet("color: #1C2C78; background: transparent;");
  m_learnCaption->setCursor(Qt::PointingHandCursor);
  ::PlaceTwips(m_learnCaption, (11400 - 3600) / 2.0, 3800, 3600, 600);
  m_learnCaption->installEventFilter(this);
  m_learnCaption->hide();

  m_next = MakeButton(Background, "Command4", "Next", Teal, (11400 - 1575) / 2.0, 4560, 1575, 555);
  connect(m_next, &QPushButton::clicked, this, [this] { NextClicked(); });
  m_next->hide();
}

