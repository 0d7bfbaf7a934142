#include "games/pongo/pongo.h"

#include <QAccessible>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <utility>

#include "shell/accessibility.h"
#include "shell/again_panel.h"
#include "shell/answer_box.h"
#include "shell/message_box.h"
#include "shell/rules/waves.h"
#include "shell/services.h"
#include "shell/settings.h"
#include "shell/speech_bubble.h"
#include "shell/ui.h"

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

constexpr std::uint32_t CardBlue = 0x00C00000;

// The region part 1..14 lights, or -1 (no region) when no part is asked.
int RegionOfPart(int part) { return part >= 1 && part <= pongo::PartCount ? pongo::WordOf(part).region : -1; }

// The sky behind everything: the night, the twinkling stars and the shooting star, and the
// hills and the doctor in front of them. Mouse moves go through it to the background.
class SkyView : public QWidget {
 public:
  SkyView(QWidget* parent, const Pongo::Sky& sky) : QWidget(parent), m_sky(sky) {
    setObjectName("Sky");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

  // Draws the sky ahead of its first showing, so that drawing it never holds up Pongo's
  // arrival.
  void prepare() {
    const qreal ratio = devicePixelRatioF();
    if (m_back.isNull() || m_back.deviceIndependentSize().toSize() != size() ||
        m_back.devicePixelRatio() != ratio) {
      m_back = pongo_art::SkyBack(size(), ratio);
      m_front = pongo_art::Landscape(size(), ratio);
    }
  }

 protected:
  void paintEvent(QPaintEvent* e) override {
    prepare();
    QPainter p(this);
    p.setClipRegion(e->region());
    p.drawPixmap(0, 0, m_back);
    p.scale(width() / double(pongo_art::SkyWidth), height() / double(pongo_art::SkyHeight));
    for (std::size_t i = 0; i < m_sky.starShown.size(); ++i)
      if (m_sky.starShown[i]) pongo_art::DrawTwinkle(p, m_sky.starAt[i]);
    if (m_sky.shooting.shown)
      pongo_art::DrawShootingStar(p, QPoint(Px(m_sky.shooting.left), Px(m_sky.shooting.top)));
    p.resetTransform();
    p.drawPixmap(0, 0, m_front);
  }
  // The drawn sky is the screen's largest picture: it is drawn again on the next visit.
  void hideEvent(QHideEvent*) override {
    m_back = QPixmap();
    m_front = QPixmap();
  }

 private:
  const Pongo::Sky& m_sky;
  QPixmap m_back, m_front;
};

// Pongo's figure as the program paints it, region by region, pixel for pixel.
class BodyView : public QWidget {
 public:
  BodyView(QWidget* parent, const pongo_art::Figure& figure) : QWidget(parent), m_figure(figure) {
    setObjectName("Body");
    setAccessibleName("Pongo");
    setAccessibleDescription(QString::fromStdString(pongo::FigureDescription(0)));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.drawImage(rect(), m_figure.Picture());
  }

 private:
  const pongo_art::Figure& m_figure;
};

// Pongo in his saucer, stretched to wherever his flight has brought him.
class FlyingView : public QWidget {
 public:
  explicit FlyingView(QWidget* parent)
      : QWidget(parent),
        m_picture(pongo_art::FlyingPongo(QSize(pongo_art::FigureWidth, pongo_art::FigureHeight) * 3)) {
    setObjectName("PongoImage");
    setAccessibleName("Pongo in his flying saucer");
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(rect(), m_picture);
  }

 private:
  QImage m_picture;
};

// The doctor's report card: white with a blue border and a red cross in its corner.
class ReportCard : public QFrame {
 public:
  explicit ReportCard(QWidget* parent) : QFrame(parent) {
    setObjectName("FakeForm");
    // Read out as it appears, with its score, like the "Same again?" panel (the role goes
    // first: naming the card makes its accessible interface).
    SetAccessibleRole(this, QAccessible::AlertMessage);
    setAccessibleName("Report card");
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    p.setPen(QPen(VbColour(CardBlue), 4));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(rect()).adjusted(2, 2, -2, -2));
    p.setPen(QPen(VbColour(CardBlue), 1));
    p.drawRect(QRectF(rect()).adjusted(7.5, 7.5, -7.5, -7.5));
    pongo_art::DrawRedCross(p, QRectF(width() - 34, 14, 20, 20));
  }
};

QLabel* TextLabel(QWidget* parent, const char* name, const QString& text, double points,
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setFont(VbFont("Comic Sans MS", points));
  label->setAlignment(align);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  label->setPalette(palette);
  return label;
}

}  // namespace

// --- Building the screen ----------------------------------------------------------------

Pongo::Pongo()
    : GameScreen(5),
      m_skyRandom(static_cast<unsigned>(Now().secondsOfDay()) + 5u) {
  BuildScene();
  BuildAnswerControls();
  BuildReportCard();
  BuildHoverAreas();

  m_arrive.onTick([this] { ArriveTick(); });
  for (Timer* t : {&m_flash, &m_counterTimer, &m_depart, &m_bodyLabelTimer}) Pending.track(*t);
  m_flash.onTick([this] { FlashTick(); });
  m_counterTimer.onTick([this] { CounterTick(); });
  m_depart.onTick([this] { DepartTick(); });
  m_bodyLabelTimer.onTick([this] {
    m_bodyLabelTimer.setEnabled(false);
    m_bodyLabel->show();
    m_bodyLabel->raise();
    // A part reached by the keys is read out too: the label is what a learner who points sees.
    if (HoverAreaWithFocus() >= 0) Announce(m_bodyLabel);
  });
  for (std::size_t i = 0; i < m_starTimers.size(); ++i)
    m_starTimers[i].onTick([this, i] { StarTick(i); });
  m_shootingTimer.onTick([this] { ShootingStarTick(); });

  // "Stop" acts as the mouse button goes down on it: the answer box keeps the focus, so the
  // button never takes it.
  stopButton()->installEventFilter(this);
  setMouseTracking(true);
  Background->setMouseTracking(true);
  Background->installEventFilter(this);
  installEventFilter(this);
}

void Pongo::BuildScene() {
  auto* sky = new SkyView(Background, m_skyState);
  sky->setGeometry(Background->rect());
  sky->lower();
  sky->prepare();
  m_sky = sky;

  m_body = new BodyView(Background, m_figure);
  PlaceTwips(m_body, pongo::BodyLeft, pongo::BodyTop, pongo::BodyWidth, pongo::BodyHeight);
  m_body->setMouseTracking(true);
  m_body->installEventFilter(this);
  m_body->hide();

  m_picture = new FlyingView(Background);
  m_picture->hide();

  m_bodyLabel = new QLabel(Background);
  m_bodyLabel->setObjectName("BodyLabel");
  m_bodyLabel->setFont(VbFont("Comic Sans MS", 12, true));
  m_bodyLabel->setAlignment(Qt::AlignCenter);
  m_bodyLabel->setAutoFillBackground(true);
  QPalette palette = m_bodyLabel->palette();
  palette.setColor(QPalette::Window, QColor(255, 255, 192));
  palette.setColor(QPalette::WindowText, Qt::black);
  m_bodyLabel->setPalette(palette);
  m_bodyLabel->setFrameShape(QFrame::Box);
  m_bodyLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
  PlaceTwips(m_bodyLabel, 2280, 330, 2895, 405);
  m_bodyLabel->hide();

  m_pongoBubble = new SpeechBubble(Background, "Bubble1", BubbleTail::DownLeft);
  PlaceTwips(m_pongoBubble, 4860, 240, 4680, 1230);
  m_doctorBubble = new SpeechBubble(Background, "Bubble2", BubbleTail::DownRight);
  PlaceTwips(m_doctorBubble, 5040, 1620, 4680, 1230);

  m_counter = new QFrame(Background);
  m_counter->setObjectName("Counter");
  m_counter->setAccessibleName("Time");
  PaintBackground(m_counter, 0x00000000);
  m_counter->setFrameShape(QFrame::Box);
  QPalette counterPalette = m_counter->palette();
  counterPalette.setColor(QPalette::WindowText, QColor(200, 200, 200));
  m_counter->setPalette(counterPalette);
  PlaceTwips(m_counter, (11400 - pongo::CounterWidth) / 2.0, 6630, pongo::CounterWidth, 240);
  m_colourIn = new QWidget(m_counter);
  m_colourIn->setObjectName("ColourIn");
  PaintBackground(m_colourIn, 0x000000FF);
  m_colourIn->setGeometry(0, 0, 0, m_counter->height());
  m_counter->hide();

  m_again = new AgainPanel(Background, 6405, 4950);
  m_again->onYes = [this] {
    m_card->hide();
    stopButton()->show();
    NewGame();
  };
  m_again->onNo = [this] { StopGame(); };
}

void Pongo::BuildAnswerControls() {
  m_answerPanel = new QFrame(Background);
  m_answerPanel->setObjectName("AnswerBox");
  m_answerPanel->setAccessibleName("Answer");
  PaintBackground(m_answerPanel, 0x00FFFFFF);
  m_answerPanel->setFrameShape(QFrame::Box);
  PlaceTwips(m_answerPanel, 5040, 3060, 4680, 660);
  m_answerStart = TextLabel(m_answerPanel, "AnsLabel1", pongo::AnswerBeginning, 14.25,
                            Qt::AlignRight | Qt::AlignVCenter);
  PlaceTwips(m_answerStart, 60, 60, 900, 540);
  m_answerBox = new AnswerBox(m_answerPanel, "Text1", CapitalRule::FirstLetter, pongo::AnswerLength);
  m_answerBox->setFont(VbFont("Comic Sans MS", 14.25));
  m_answerBox->setStyleSheet("QLineEdit { background: white; color: black; border: 2px inset #808080; }");
  PlaceTwips(m_answerBox, 1020, 90, 1980, 480);
  m_answerBox->setBeepsOnEmptyEnter(false);
  m_answerBox->keyFilter = [](QChar typed, bool) -> std::optional<QChar> {
    const char32_t kept = pongo::FilterKey(typed.unicode());
    if (kept == 0 || QChar::requiresSurrogates(kept)) return std::nullopt;
    return QChar(static_cast<char16_t>(kept));
  };
  m_answerBox->setAccessibleName("His ... hurts.");
  m_answerBox->onEnter = [this] { AnswerEntered(); };
  m_answerBox->installEventFilter(this);
  m_answerBox->setEnabled(false);
  m_answerEnd = TextLabel(m_answerPanel, "AnsLabel2", " hurts.", 14.25);
  PlaceTwips(m_answerEnd, 3060, 60, 1560, 540);
  m_answerPanel->hide();

  m_wordList = new QFrame(Background);
  m_wordList->setObjectName("HelpBox");
  m_wordList->setAccessibleName("Words");
  QStringList words;
  for (const char* word : pongo::WordList()) words << word;
  m_wordList->setAccessibleDescription(words.join(", "));
  PaintBackground(m_wordList, 0x00E0FFFF);
  m_wordList->setFrameShape(QFrame::Box);
  PlaceTwips(m_wordList, 5040, 3840, 4680, 1740);
  for (std::size_t i = 0; i < m_words.size(); ++i) {
    const int column = static_cast<int>(i) / pongo::WordListRows, row = static_cast<int>(i) % pongo::WordListRows;
    QLabel* word = TextLabel(m_wordList, "BodyPart", pongo::WordList()[i], 12);
    word->setObjectName(QString("BodyPart(%1)").arg(i));
    word->setAccessibleName(pongo::WordList()[i]);
    word->setToolTip("Double-click to put the word in the box");
    // Read as the word alone when Up or Down in the box chooses it: the tooltip is for the mouse.
    word->setAccessibleDescription(pongo::WordList()[i]);
    PlaceTwips(word, 300 + column * 1500, 75 + row * 315, 1320, 300);
    word->installEventFilter(this);
    m_words[i] = word;
  }
  m_wordList->hide();
}

void Pongo::BuildReportCard() {
  m_card = new ReportCard(Background);
  PlaceTwips(m_card, 5040, 840, 4680, 3750);
  m_cardFirst = TextLabel(m_card, "Label2", "", 14.25, Qt::AlignCenter);
  PlaceTwips(m_cardFirst, 240, 300, 4200, 450);
  m_cardSecond = TextLabel(m_card, "Label3", "", 14.25, Qt::AlignCenter);
  PlaceTwips(m_cardSecond, 240, 750, 4200, 450);
  m_cardList = TextLabel(m_card, "ReportBox", "", 14.25, Qt::AlignLeft | Qt::AlignTop);
  PlaceTwips(m_cardList, 540, 1320, 3900, 2250);
  QPalette listPalette = m_cardList->palette();
  listPalette.setColor(QPalette::WindowText, VbColour(CardBlue));
  m_cardList->setPalette(listPalette);
  m_card->hide();
}

void Pongo::BuildHoverAreas() {
  // The head's areas lie under the features they overlap: created first, they stay below.
  std::vector<int> order;
  for (int a = 0; a < pongo::HoverAreaCount; ++a)
    if (pongo::IsHeadArea(a)) order.push_back(a);
  for (int a = 0; a < pongo::HoverAreaCount; ++a)
    if (!pongo::IsHeadArea(a)) order.push_back(a);
  for (int a : order) {
    const pongo::HoverArea& area = pongo::HoverAreas()[static_cast<std::size_t>(a)];
    auto* clicker = new QLabel(m_body);
    clicker->setObjectName(QString("Clicker(%1)").arg(a));
    clicker->setAccessibleName(QStr(pongo::HoverText(a)));
    PlaceTwips(clicker, area.left, area.top, area.width, area.height);
    clicker->setMouseTracking(true);
    clicker->setFocusPolicy(Qt::NoFocus);
    clicker->installEventFilter(this);
    m_hoverAreas[static_cast<std::size_t>(a)] = clicker;
  }
}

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
  Announce(m_card);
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

// --- "See the words" --------------------------------------------------------------------

void Pongo::SetHoverLabels(bool on) {
  if (on)
    m_hover.SwitchOn();
  else
    m_hover.SwitchOff();
  // While the labels are on, the keyboard can visit the parts too.
  for (QLabel* area : m_hoverAreas) area->setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus);
}

void Pongo::HoverOver(int area) {
  const pongo::HoverOutcome out = m_hover.Over(area, !m_bodyLabel->isHidden());
  if (out.hideLabel) m_bodyLabel->hide();
  if (out.stopTimer) m_bodyLabelTimer.setEnabled(false);
  if (out.startTimer) {
    m_bodyLabel->setText(QStr(out.text));
    m_bodyLabel->setAccessibleName(QStr(out.text));
    m_bodyLabelTimer.setEnabled(false);
    m_bodyLabelTimer.setEnabled(true);
  }
}

int Pongo::HoverAreaWithFocus() const {
  for (std::size_t a = 0; a < m_hoverAreas.size(); ++a)
    if (m_hoverAreas[a]->hasFocus()) return static_cast<int>(a);
  return -1;
}

bool Pongo::StepHoverFocus(int step) {
  const int at = HoverAreaWithFocus();
  if (at < 0) return false;
  const int next = (at + step + pongo::HoverAreaCount) % pongo::HoverAreaCount;
  m_hoverAreas[static_cast<std::size_t>(next)]->setFocus(Qt::OtherFocusReason);
  return true;
}

bool Pongo::StepWordList(int step) {
  if (m_wordList->isHidden() || !m_answerBox->isEnabled()) return false;
  // From the word in the box, or from before the first word (after the last going up).
  const auto at = std::find_if(m_words.begin(), m_words.end(),
                               [this](QLabel* w) { return w->text() == m_answerBox->text(); });
  const int count = static_cast<int>(m_words.size());
  const int index = at == m_words.end() ? (step > 0 ? 0 : count - 1)
                                        : (static_cast<int>(at - m_words.begin()) + step + count) % count;
  QLabel* word = m_words[static_cast<std::size_t>(index)];
  m_answerBox->setText(word->text());
  m_answerBox->end(false);
  Announce(word);
  return true;
}

void Pongo::HoverElsewhere() {
  const pongo::HoverOutcome out = m_hover.Elsewhere();
  if (out.hideLabel) m_bodyLabel->hide();
  if (out.stopTimer) m_bodyLabelTimer.setEnabled(false);
}

bool Pongo::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched == stopButton() && type == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    StopClicked();
    return true;
  }
  if (watched == m_answerBox && type == QEvent::FocusOut) {
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    // The box takes the focus back at once while it is open for an answer; another window
    // in front (a dialog, another program) may have it meanwhile.
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
      QMetaObject::invokeMethod(this, [this] {
        if (m_answerBox->isEnabled() && m_answerBox->isVisible() && isActiveWindow())
          m_answerBox->setFocus();
      }, Qt::QueuedConnection);
    return false;
  }
  if (type == QEvent::KeyPress) {
    // The keys reach what the pointer does: the arrow keys go from part to part of the figure
    // while the words are shown, and Up and Down in the answer box choose from the word list.
    const int k = static_cast<QKeyEvent*>(event)->key();
    const int step = k == Qt::Key_Right || k == Qt::Key_Down ? 1 : k == Qt::Key_Left || k == Qt::Key_Up ? -1 : 0;
    if (step != 0 && watched != m_answerBox &&
        std::find(m_hoverAreas.begin(), m_hoverAreas.end(), watched) != m_hoverAreas.end())
      return StepHoverFocus(step);
    if (watched == m_answerBox && (k == Qt::Key_Up || k == Qt::Key_Down)) return StepWordList(step);
  }
  if (type == QEvent::MouseButtonDblClick) {
    for (QLabel* word : m_words)
      if (watched == word && m_answerBox->isEnabled()) {
        m_answerBox->setText(word->text());
        m_answerBox->end(false);
        m_answerBox->setFocus();
        return true;
      }
  }
  if (type == QEvent::MouseMove || type == QEvent::FocusIn) {
    for (std::size_t a = 0; a < m_hoverAreas.size(); ++a)
      if (watched == m_hoverAreas[a]) {
        HoverOver(static_cast<int>(a));
        // Taken here, or the move would go on to the figure as a move outside the areas.
        return type == QEvent::MouseMove;
      }
    if (type == QEvent::MouseMove && (watched == m_body || watched == Background || watched == this))
      HoverElsewhere();
  }
  return GameScreen::eventFilter(watched, event);
}

// --- The night sky ----------------------------------------------------------------------

double Pongo::SkyDraw() { return std::uniform_real_distribution<double>(0.0, 1.0)(m_skyRandom); }

bool Pongo::skyRunning() const {
  return m_shootingTimer.enabled() ||
         std::any_of(m_starTimers.begin(), m_starTimers.end(), [](const Timer& t) { return t.enabled(); });
}

void Pongo::StartSky() {
  m_skyWanted = true;
  m_skyState = {};
  for (std::size_t i = 0; i < m_starTimers.size(); ++i) {
    m_starTimers[i].setInterval(pongo::FirstStarIntervals[i]);
    m_starTimers[i].setEnabled(true);
  }
  m_shootingTimer.setInterval(m_skyState.shooting.interval);
  m_shootingTimer.setEnabled(true);
  m_sky->update();
}

void Pongo::StopSky() {
  m_skyWanted = false;
  for (Timer& t : m_starTimers) t.setEnabled(false);
  m_shootingTimer.setEnabled(false);
}

void Pongo::StarTick(std::size_t star) {
  Timer& timer = m_starTimers[star];
  const QRect before = pongo_art::TwinkleRect(m_skyState.starAt[star]);
  if (m_skyState.starShown[star]) {
    m_skyState.starShown[star] = false;
    timer.setInterval(pongo::StarRest(SkyDraw()));
  } else {
    const double left = SkyDraw(), top = SkyDraw();
    const pongo::SkyPoint at = pongo::StarPlace(left, top);
    m_skyState.starAt[star] = QPoint(Px(at.left), Px(at.top));
    m_skyState.starShown[star] = true;
    timer.setInterval(pongo::StarShownInterval);
  }
  // The sky is drawn in the background's own pixels.
  m_sky->update(before.adjusted(-8, -8, 8, 8));
  m_sky->update(pongo_art::TwinkleRect(m_skyState.starAt[star]).adjusted(-8, -8, 8, 8));
}

void Pongo::ShootingStarTick() {
  pongo::ShootingStar& star = m_skyState.shooting;
  const QRect before = pongo_art::ShootingStarRect(QPoint(Px(star.left), Px(star.top)));
  star.Tick(!m_pongoBubble->isHidden(), [this] { return SkyDraw(); });
  if (m_shootingTimer.interval() != star.interval) m_shootingTimer.setInterval(star.interval);
  m_sky->update(before.united(pongo_art::ShootingStarRect(QPoint(Px(star.left), Px(star.top)))).adjusted(-4, -4, 4, 4));
}

void Pongo::changeEvent(QEvent* e) {
  // A minimised screen keeps its sky still, and starts it again when it comes back.
  if (e->type() == QEvent::WindowStateChange && m_skyWanted) {
    const bool minimised = isMinimized();
    for (Timer& t : m_starTimers) t.setEnabled(!minimised);
    m_shootingTimer.setEnabled(!minimised);
  }
  GameScreen::changeEvent(e);
}
