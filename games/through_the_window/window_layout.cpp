// The Through the Window screen's controls as they are made: the room and its furniture and
// objects, the name labels, the questions, the word box and the result.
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

// --- Building the screen ----------------------------------------------------------------

ThroughTheWindow::ThroughTheWindow() : GameScreen(2) {
  // The room is built before the labels, because the labels are children of m_room and BuildLabels
  // ends by restacking the room.
  BuildRoom();
  BuildLabels();
  BuildQuestions();
  BuildWordBox();
  BuildResult();

  // Mouse tracking delivers moves with no button held, so the event filter sees the pointer as it
  // passes over the room.
  Background->setMouseTracking(true);
  Background->installEventFilter(this);
  Pending.track(m_curtainUp);
  Pending.track(m_drop);
  // Both timers call back into the screen. The drop timer's interval is read from ViewTime once,
  // when the screen is built.
  m_curtainUp.onTick([this] { CurtainUpTick(); });
  m_drop.onTick([this] { DropTick(); });
  m_drop.setInterval(settings().ViewTime);
}

void ThroughTheWindow::BuildRoom() {
  m_surround = new SurroundView(Background);
  // The surround reaches SurroundWidth past the frame on the left, right and top. Its height adds
  // only one SurroundWidth, so nothing reaches below the frame, where the sill sits.
  PlaceTwips(m_surround, RoomLeft - SurroundWidth, RoomTop - SurroundWidth,
             window::WindowFrameWidth + 2 * SurroundWidth, window::WindowFrameHeight + SurroundWidth);
  m_surround->installEventFilter(this);
  m_room = new RoomView(Background, this);
  m_room->move(Px(RoomLeft), Px(RoomTop));
  m_sill = new SillView(Background);
  PlaceTwips(m_sill, SillLeft, RoomTop + window::WindowFrameHeight, SillWidth, SillHeight);
  m_sill->installEventFilter(this);

  // Pictures are drawn at the device pixel ratio so they stay sharp on dense screens.
  const qreal ratio = devicePixelRatioF();
  for (int f = 1; f <= window::FurnitureCount; ++f) {
    const auto piece = static_cast<Furniture>(f);
    for (Layer layer : {Layer::Back, Layer::Front}) {
      // Back layers take indices 0 to 3 and front layers 4 to 7; piece 2's front layer goes to
      // index 5.
      PieceView& view = m_pieces[static_cast<std::size_t>(f - 1 + (layer == Layer::Front ? 4 : 0))];
      const QString name = QString(window::PieceOf(piece).name);
      view.piece = piece;
      view.label = new QLabel(m_room);
      view.label->setObjectName(QString(name[0].toUpper()) + name.mid(1) +
                                (layer == Layer::Front ? "Front" : ""));
      view.label->setAccessibleName(window::PieceOf(piece).answerWord);
      // The pictures let mouse events through to the room; hit testing uses the shape taken from
      // each picture instead.
      view.label->setAttribute(Qt::WA_TransparentForMouseEvents);
      view.label->setGeometry(window_art::FurnitureRect(piece));
      const QPixmap picture = window_art::FurniturePicture(piece, layer, ratio);
      view.label->setPixmap(picture);
      view.shape = Shape(picture);
    }
  }
  // Every article label is made once, hidden and ArticlePx square, and is only moved and shown
  // later.
  for (int n = 0; n < window::ArticleCount; ++n) {
    ArticleView& view = m_articles[static_cast<std::size_t>(n)];
    view.label = new QLabel(m_room);
    view.label->setObjectName(QString("Article(%1)").arg(n));
    view.label->setAccessibleName(QStr(window::ObjectLabelText(window::ObjectOfPicture(n))).trimmed());
    view.label->setAttribute(Qt::WA_TransparentForMouseEvents);
    view.label->resize(window_art::ArticlePx, window_art::ArticlePx);
    const QPixmap picture = window_art::ArticlePicture(n, ratio);
    view.label->setPixmap(picture);
    view.shape = Shape(picture);
    view.label->hide();
  }
  // Blind and glass are created after the pieces and articles; as later siblings they are stacked
  // above them.
  m_blind = new BlindView(m_room);
  m_glass = new GlassView(m_room);
  m_glass->setGeometry(window_art::GlassRect());
  ShowCurtain();
}

void ThroughTheWindow::BuildLabels() {
  for (int t = 0; t < window::ThingCount; ++t) {
    const auto thing = static_cast<Thing>(t);
    QLabel* label = NameLabel(m_room, QString("Furniture(%1)").arg(t), window::ThingLabel(thing), 11.25);
    // Placed by ThingLabelRect using the label's own size.
    label->setGeometry(window_art::ThingLabelRect(thing, label->size()));
    m_thingLabels[static_cast<std::size_t>(t)] = label;
  }
  // Starts with a single space as its text.
  m_artLabel = NameLabel(m_room, "ArtLabel", " ", 11.25);
  // One label per entry of m_examples, in the smaller 9.75-point font.
  for (std::size_t k = 0; k < m_examples.size(); ++k) {
    QLabel* label = NameLabel(m_room, QString("WordsLabel(%1)").arg(k), window::ExampleSentences()[k], 9.75);
    label->setGeometry(window_art::ExampleLabelRect(static_cast<int>(k), label->size()));
    m_examples[k] = label;
  }
  // Runs once every label exists, so the final stacking order covers them too.
  StackRoom();
}

void ThroughTheWindow::BuildQuestions() {
  m_questionBox = new QFrame(Background);
  m_questionBox->setObjectName("QuestionBox");
  WhiteBox(m_questionBox);
  PlaceTwips(m_questionBox, QuestionBoxLeft, LowerTop, window::QuestionBoxWidth,
             window::MaxLines * window::QuestionLineHeight + window::QuestionBoxMargin);
  m_questionBox->hide();
  for (int i = 0; i < window::MaxLines; ++i) {
    auto* question = new QLabel(m_questionBox);
    question->setObjectName(QString("Question(%1)").arg(i));
    question->setTextFormat(Qt::PlainText);
    question->setFont(VbFont("Comic Sans MS", 12));
    question->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_questions[static_cast<std::size_t>(i)] = question;

    auto* answer = new AnswerBox(m_questionBox, qPrintable(QString("AnswerText(%1)").arg(i)),
                                 CapitalRule::None, AnswerLength);
    answer->setFont(VbFont("Comic Sans MS", 12));
    answer->setFrame(false);
    answer->setStyleSheet(
        "QLineEdit { border: none; border-bottom: 1px dotted #909090; background: white; }");
    answer->installEventFilter(this);
    // Each answer box passes its own row index when Enter is pressed; any text change calls
    // AnswerChanged.
    answer->onEnter = [this, i] { AnswerEntered(i); };
    connect(answer, &QLineEdit::textChanged, this, [this] { AnswerChanged(); });
    m_answers[static_cast<std::size_t>(i)] = answer;
  }
  // Created hidden at the origin.
  m_ok = MakeButton(Background, "Command3", "OK", Teal, 0, 0, OkWidth, OkHeight);
  connect(m_ok, &QPushButton::clicked, this, [this] { CheckAnswers(); });
  m_ok->hide();
}

void ThroughTheWindow::BuildWordBox() {
  m_wordBox = new QFrame(Background);
  m_wordBox->setObjectName("ChoicesBox");
  WhiteBox(m_wordBox);
  PlaceTwips(m_wordBox, WordBoxLeft, LowerTop, window::WordBoxWidth, window::WordBoxHeight);
  m_wordBox->installEventFilter(this);
  m_wordBox->hide();
  // The texts are the same whatever the options; only which show and where changes.
  const auto texts = window::WordBoxLayout({false, true, true, true, true, true, true, true});
  for (int k = 0; k < window::WordLabelCount; ++k) {
    auto* word = new WordButton(m_wordBox, QString("PrepLabel(%1)").arg(k),
                                QStr(texts[static_cast<std::size_t>(k)].text));
    // Each button is as wide as its text and one question line high.
    word->resize(word->sizeHint().width(), Px(window::QuestionLineHeight));
    // A single click returns focus to the current answer; a completed click chooses word k.
    word->onSingleClick = [this] { FocusCurrentAnswer(); };
    connect(word, &QPushButton::clicked, this, [this, k] { WordChosen(k); });
    m_words[static_cast<std::size_t>(k)] = word;
  }
}

void ThroughTheWindow::BuildResult() {
  m_reportBox = new QFrame(Background);
  m_reportBox->setObjectName("AnswerBox");
  WhiteBox(m_reportBox);
  // The report box is 1000 twips high; the bubble over the same spot is 1140.
  PlaceTwips(m_reportBox, ReportBoxLeft, LowerTop, window::ReportBoxWidth, 1000);
  m_reportBox->hide();

  m_bubble = new SpeechBubble(Background, "Bubble1", BubbleTail::None);
  PlaceTwips(m_bubble, ReportBoxLeft, LowerTop, window::ReportBoxWidth, 1140);

  m_again = new AgainPanel(Background, AgainLeft, AgainTop);
  m_again->onYes = [this] {
    // The mode is read before StopGame, and the new round starts in that mode.
    const Mode mode = m_game.CurrentMode();
    StopGame();
    StartWindowRound(mode);
  };
  m_again->onNo = [this] { StopGame(); };
}
