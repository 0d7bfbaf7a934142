// The Pongo screen's controls as they are made: the sky, the figure, the flying picture, the
// bubbles, the answer panel and the word list, the time bar, the report card and the hover
// areas of "See the words".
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

namespace {

constexpr std::uint32_t CardBlue = 0x00C00000;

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

// Pongo in his saucer, stretched to wherever his flight has brought him. The picture, the
// screen's second largest, is drawn when he flies in or out (a few milliseconds) and let go
// when he has landed or gone.
class FlyingView : public QWidget {
 public:
  explicit FlyingView(QWidget* parent) : QWidget(parent) {
    setObjectName("PongoImage");
    setAccessibleName("Pongo in his flying saucer");
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (m_picture.isNull())
      m_picture =
          pongo_art::FlyingPongo(QSize(pongo_art::FigureWidth, pongo_art::FigureHeight) * 3);
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(rect(), m_picture);
  }
  void hideEvent(QHideEvent*) override { m_picture = QImage(); }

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
  SetBoxLook(m_answerBox, BoxLook::Sunken);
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
