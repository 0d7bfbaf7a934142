#include "games/through_the_window/through_the_window.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "games/through_the_window/window_art.h"
#include "shell/accessibility.h"
#include "shell/again_panel.h"
#include "shell/answer_box.h"
#include "shell/message_box.h"
#include "shell/services.h"
#include "shell/settings.h"
#include "shell/speech_bubble.h"
#include "shell/ui.h"

using window::Furniture;
using window::Mode;
using window::Phase;
using window::PointerOver;
using window::Preposition;
using window::Thing;
using window_art::Depth;
using window_art::Layer;

namespace {

// Where the screen's parts lie on Background, in twips.
constexpr int RoomLeft = 285, RoomTop = 195;
constexpr int SillLeft = 150, SillWidth = 11100, SillHeight = 210;
constexpr int SurroundWidth = 90;
constexpr int LowerTop = 5040;  // the boxes under the window
constexpr int QuestionBoxLeft = 240;
constexpr int WordBoxLeft = 6585;
constexpr int ReportBoxLeft = 6465;
constexpr int AgainLeft = 4425, AgainTop = 7155;
constexpr int OkWidth = 1575, OkHeight = 555, OkGap = 120;
constexpr int LineLeft = 120, LineTop = 120;  // the first question inside its box
constexpr int BoxInnerMargin = 60;
constexpr int AnswerLength = 50;

// A name label of the room, or a box under the window: white with a thin black line, as
// the window background colour is.
void WhiteBox(QFrame* frame) {
  frame->setFrameShape(QFrame::Box);
  frame->setLineWidth(1);
  frame->setAutoFillBackground(true);
  QPalette palette = frame->palette();
  palette.setColor(QPalette::Window, Qt::white);
  palette.setColor(QPalette::WindowText, Qt::black);
  frame->setPalette(palette);
}

QLabel* NameLabel(QWidget* parent, const QString& name, const QString& text, double points) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setFont(VbFont("Arial", points));
  WhiteBox(label);
  label->setAccessibleName(text.trimmed());
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  label->resize(label->sizeHint());
  label->hide();
  return label;
}

void SetTextColour(QWidget* w, std::uint32_t colour) {
  QPalette palette = w->palette();
  palette.setColor(QPalette::WindowText, VbColour(colour));
  palette.setColor(QPalette::Text, VbColour(colour));
  w->setPalette(palette);
}

// A shape for telling whether the pointer is over the drawn part of a picture.
QImage Shape(const QPixmap& picture) {
  QPixmap flat = picture;
  flat.setDevicePixelRatio(1);
  return flat.toImage().scaled(picture.deviceIndependentSize().toSize());
}

bool Opaque(const QImage& shape, QPoint local) {
  return shape.valid(local) && qAlpha(shape.pixel(local)) > 40;
}

}  // namespace

namespace window_screen {

// WindowFrame: the room's own picture, and the place where the pointer is followed.
class RoomView : public QWidget {
 public:
  RoomView(QWidget* parent, ThroughTheWindow* screen) : QWidget(parent), m_screen(screen) {
    setObjectName("WindowFrame");
    setAccessibleName("The room through the window");
    setMouseTracking(true);
    // The keyboard reaches what the pointer names: Tab to the room, then the arrow keys.
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(window_art::RoomWidth, window_art::RoomHeight);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    const qreal ratio = devicePixelRatioF();
    if (m_cache.isNull() || m_cache.devicePixelRatio() != ratio)
      m_cache = window_art::RoomPicture(ratio);
    QPainter p(this);
    p.drawPixmap(0, 0, m_cache);
  }
  void mouseMoveEvent(QMouseEvent* e) override { m_screen->PointerInRoom(e->position().toPoint()); }
  // A hidden screen keeps no picture of its own: drawn again on the next visit.
  void hideEvent(QHideEvent*) override {
    if (window()->isHidden()) m_cache = QPixmap();
  }

  void keyPressEvent(QKeyEvent* e) override {
    const int k = e->key();
    const int step = k == Qt::Key_Right || k == Qt::Key_Down ? 1
                     : k == Qt::Key_Left || k == Qt::Key_Up  ? -1
                                                              : 0;
    if (step == 0) {
      QWidget::keyPressEvent(e);
      return;
    }
    e->accept();
    m_screen->KeyInRoom(step);
  }

 private:
  ThroughTheWindow* m_screen;
  QPixmap m_cache;
};

// Curtain: the roller blind, as tall as it has been let down.
class BlindView : public QWidget {
 public:
  explicit BlindView(QWidget* parent) : QWidget(parent) {
    setObjectName("Curtain");
    setAccessibleName("The blind");
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    window_art::PaintBlind(p, size());
  }
};

// Light on the window's glass, in front of the room and the blind.
class GlassView : public QWidget {
 public:
  explicit GlassView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    window_art::PaintGlass(p, size());
  }
};

// The moulding round the window on the outside wall.
class SurroundView : public QWidget {
 public:
  explicit SurroundView(QWidget* parent) : QWidget(parent) {
    setObjectName("WindowSurround");
    setMouseTracking(true);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    window_art::PaintSurround(p, size(), Px(SurroundWidth));
  }
  // The screen hears of the pointer here by its filter; the background must not hear too.
  void mouseMoveEvent(QMouseEvent* e) override { e->accept(); }
};

class SillView : public QWidget {
 public:
  explicit SillView(QWidget* parent) : QWidget(parent) {
    setObjectName("Sill");
    setMouseTracking(true);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    window_art::PaintSill(p, size());
  }
  void mouseMoveEvent(QMouseEvent* e) override { e->accept(); }
};

// A word of the easy game's word box. A double click puts it into the answer box, as Space,
// Enter and an accessibility "press" do; a single click only sends the learner back to the
// answer box, so the mouse never takes the focus away from it.
class WordButton : public QPushButton {
 public:
  WordButton(QWidget* parent, const QString& name, const QString& text) : QPushButton(text, parent) {
    setObjectName(name);
    setAccessibleName(text.trimmed());
    setFont(VbFont("Comic Sans MS", 12));
    setFocusPolicy(Qt::TabFocus);
    setAutoDefault(true);
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(
        "QPushButton { border: none; background: transparent; color: black; padding: 0px; "
        "text-align: left; } QPushButton:focus { background: #FFF59D; }");
  }
  std::function<void()> onSingleClick;

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    e->accept();
    if (onSingleClick) onSingleClick();
  }
  void mouseReleaseEvent(QMouseEvent* e) override { e->accept(); }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    e->accept();
    click();
  }
};

}  // namespace window_screen

using window_screen::BlindView;
using window_screen::GlassView;
using window_screen::SurroundView;
using window_screen::RoomView;
using window_screen::SillView;
using window_screen::WordButton;

// --- Building the screen ----------------------------------------------------------------

ThroughTheWindow::ThroughTheWindow() : GameScreen(2) {
  BuildRoom();
  BuildLabels();
  BuildQuestions();
  BuildWordBox();
  BuildResult();

  Background->setMouseTracking(true);
  Background->installEventFilter(this);
  Pending.track(m_curtainUp);
  Pending.track(m_drop);
  m_curtainUp.onTick([this] { CurtainUpTick(); });
  m_drop.onTick([this] { DropTick(); });
  m_drop.setInterval(settings().ViewTime);
}

void ThroughTheWindow::BuildRoom() {
  m_surround = new SurroundView(Background);
  PlaceTwips(m_surround, RoomLeft - SurroundWidth, RoomTop - SurroundWidth,
             window::WindowFrameWidth + 2 * SurroundWidth, window::WindowFrameHeight + SurroundWidth);
  m_surround->installEventFilter(this);
  m_room = new RoomView(Background, this);
  m_room->move(Px(RoomLeft), Px(RoomTop));
  m_sill = new SillView(Background);
  PlaceTwips(m_sill, SillLeft, RoomTop + window::WindowFrameHeight, SillWidth, SillHeight);
  m_sill->installEventFilter(this);

  const qreal ratio = devicePixelRatioF();
  for (int f = 1; f <= window::FurnitureCount; ++f) {
    const auto piece = static_cast<Furniture>(f);
    for (Layer layer : {Layer::Back, Layer::Front}) {
      PieceView& view = m_pieces[static_cast<std::size_t>(f - 1 + (layer == Layer::Front ? 4 : 0))];
      const QString name = QString(window::PieceOf(piece).name);
      view.piece = piece;
      view.label = new QLabel(m_room);
      view.label->setObjectName(QString(name[0].toUpper()) + name.mid(1) +
                                (layer == Layer::Front ? "Front" : ""));
      view.label->setAccessibleName(window::PieceOf(piece).answerWord);
      view.label->setAttribute(Qt::WA_TransparentForMouseEvents);
      view.label->setGeometry(window_art::FurnitureRect(piece));
      const QPixmap picture = window_art::FurniturePicture(piece, layer, ratio);
      view.label->setPixmap(picture);
      view.shape = Shape(picture);
    }
  }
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
  m_blind = new BlindView(m_room);
  m_glass = new GlassView(m_room);
  m_glass->setGeometry(window_art::GlassRect());
  ShowCurtain();
}

void ThroughTheWindow::BuildLabels() {
  for (int t = 0; t < window::ThingCount; ++t) {
    const auto thing = static_cast<Thing>(t);
    QLabel* label = NameLabel(m_room, QString("Furniture(%1)").arg(t), window::ThingLabel(thing), 11.25);
    label->setGeometry(window_art::ThingLabelRect(thing, label->size()));
    m_thingLabels[static_cast<std::size_t>(t)] = label;
  }
  m_artLabel = NameLabel(m_room, "ArtLabel", " ", 11.25);
  for (std::size_t k = 0; k < m_examples.size(); ++k) {
    QLabel* label = NameLabel(m_room, QString("WordsLabel(%1)").arg(k), window::ExampleSentences()[k], 9.75);
    label->setGeometry(window_art::ExampleLabelRect(static_cast<int>(k), label->size()));
    m_examples[k] = label;
  }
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
    answer->onEnter = [this, i] { AnswerEntered(i); };
    connect(answer, &QLineEdit::textChanged, this, [this] { AnswerChanged(); });
    m_answers[static_cast<std::size_t>(i)] = answer;
  }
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
    word->resize(word->sizeHint().width(), Px(window::QuestionLineHeight));
    word->onSingleClick = [this] { FocusCurrentAnswer(); };
    connect(word, &QPushButton::clicked, this, [this, k] { WordChosen(k); });
    m_words[static_cast<std::size_t>(k)] = word;
  }
}

void ThroughTheWindow::BuildResult() {
  m_reportBox = new QFrame(Background);
  m_reportBox->setObjectName("AnswerBox");
  WhiteBox(m_reportBox);
  PlaceTwips(m_reportBox, ReportBoxLeft, LowerTop, window::ReportBoxWidth, 1000);
  m_reportBox->hide();

  m_bubble = new SpeechBubble(Background, "Bubble1", BubbleTail::None);
  PlaceTwips(m_bubble, ReportBoxLeft, LowerTop, window::ReportBoxWidth, 1140);

  m_again = new AgainPanel(Background, AgainLeft, AgainTop);
  m_again->onYes = [this] {
    const Mode mode = m_game.CurrentMode();
    StopGame();
    StartWindowRound(mode);
  };
  m_again->onNo = [this] { StopGame(); };
}

// --- Set-up, start and stop -------------------------------------------------------------

void ThroughTheWindow::SetUp() {
  m_curtain.Lower();
  ShowCurtain();
  m_drop.setInterval(settings().ViewTime);
  m_ok->hide();
  GameScreen::SetUp();
}

void ThroughTheWindow::HideBubbles() { m_bubble->hide(); }

void ThroughTheWindow::OptionsClosed() { m_drop.setInterval(settings().ViewTime); }

void ThroughTheWindow::StartGame(int mode) {
  if (mode == static_cast<int>(Mode::SeeTheWords))
    ShowWords();
  else
    StartWindowRound(mode == static_cast<int>(Mode::Harder) ? Mode::Harder : Mode::Easy);
}

void ThroughTheWindow::StartWindowRound(Mode mode) {
  HideArticles();
  window::WindowOptions options;
  options.itemsToRemember = settings().ItemsToRemember;
  options.prepositionOn = settings().PrepositionOn;
  options.accuracyLevel = settings().AccuracyLevel;
  Randomize();
  const window::RoundStart start = m_game.StartRound(mode, options, [] { return Rnd(); });
  if (!start.started) return;  // the options dialog never leaves so few prepositions on
  for (const window::Placement& line : start.placements) {
    const window::Place& place = window::PlaceAt(line.place);
    ShowArticle(line.picture, place.left, place.top, place.preposition);
  }
  StackRoom();
  ShowStopOnly();
  m_curtainUp.setEnabled(true);
  PlaySound(start.sound);
  m_bubble->say(QStr(start.bubble), {{0, start.sound}});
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
  for (std::size_t f = 0; f < 4; ++f) m_pieces[f].label->raise();
  raiseArticles(Depth::Inside);
  for (std::size_t f = 4; f < 8; ++f) m_pieces[f].label->raise();
  raiseArticles(Depth::Free);
  for (QLabel* label : m_thingLabels) label->raise();
  m_artLabel->raise();
  for (QLabel* label : m_examples) label->raise();
  m_blind->raise();
  m_glass->raise();
}

// While the room can be seen, a screen reader hears what stands where.
void ThroughTheWindow::DescribeRoom(bool open) {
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

void ThroughTheWindow::CurtainUpTick() {
  const bool up = m_curtain.Rise();
  ShowCurtain();
  if (!up) return;
  m_curtainUp.setEnabled(false);
  DescribeRoom(true);
}

void ThroughTheWindow::DropTick() {
  m_drop.setInterval(window::CurtainTick);
  const window::Curtain::FallStep step = m_curtain.Fall();
  if (step.startsFalling) {
    HideThingLabels();
    HideExamples();
    HideObjectLabel();
    m_placeLabelTimer.cancel();
    m_waitingThing.reset();
    DescribeRoom(false);
  }
  ShowCurtain();
  if (!step.down) return;
  m_drop.setEnabled(false);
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
    const int width = std::min(Px(window::AnswerLineWidth) - question->width(),
                               m_questionBox->width() - Px(BoxInnerMargin) - left);
    answer->setGeometry(left, top, width, Px(window::QuestionLineHeight));
    answer->setAccessibleName(words);
    SetTextColour(answer, window::AnswerColour);
    answer->ready();
  }
  m_questionBox->resize(m_questionBox->width(), Px(questions.questionBoxHeight));
  m_questionBox->show();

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
  m_ok->setEnabled(false);
  m_ok->show();
  FocusAnswer(0);
}

std::vector<std::string> ThroughTheWindow::Answers() const {
  std::vector<std::string> answers;
  for (std::size_t i = 0; i < m_game.Placements().size() && i < m_answers.size(); ++i)
    answers.push_back(m_answers[i]->text().toStdString());
  return answers;
}

void ThroughTheWindow::AnswerChanged() {
  if (m_game.CurrentPhase() == Phase::Answering) m_ok->setEnabled(m_game.OkEnabled(Answers()));
}

void ThroughTheWindow::AnswerEntered(int line) {
  if (m_game.CurrentPhase() != Phase::Answering) return;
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
  box->insert(m_words[static_cast<std::size_t>(word)]->text());
  box->setFocus();
}

void ThroughTheWindow::CheckAnswers() {
  if (m_game.CurrentPhase() != Phase::Answering) return;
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
  ShowMessage(this, QStr(outcome.message), [this, box, line = outcome.line] {
    if (m_game.CurrentPhase() != Phase::Answering) return;
    m_ok->show();
    AnswerChanged();
    SetTextColour(box, window::AnswerColour);
    box->selectAll();
    FocusAnswer(line);
  });
}

// --- The result -------------------------------------------------------------------------

void ThroughTheWindow::ShowResult(const window::CheckOutcome& outcome) {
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
  m_curtainUp.setEnabled(true);
  if (outcome.kind == window::CheckOutcome::Kind::AllRight) {
    // A click says the praise again, and only that: "Same again?" is already on its way.
    m_bubble->say(QStr(outcome.bubble), {{0, window::AllRightSound}});
  } else {
    for (QLabel* line : m_reportLines) delete line;
    m_reportLines.clear();
    m_reportBox->resize(m_reportBox->width(), Px(outcome.reportBoxHeight));
    m_reportBox->show();
  }
  RunResultSteps(outcome.steps);
}

void ThroughTheWindow::RunResultSteps(const std::vector<window::ResultStep>& steps) {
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
  for (int k = 0; k < index; ++k) {
    top += window::QuestionLineHeight;
    if (m_outcome.reportLines[static_cast<std::size_t>(k)].find('\n') != std::string::npos)
      top += window::BetweenExtraHeight;
  }
  const QString whole = QStr(m_outcome.reportLines[static_cast<std::size_t>(index)]);
  const QStringList parts = whole.split('\n');
  for (const QString& part : parts) {
    auto* line = new QLabel(part, m_reportBox);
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
    top += window::BetweenExtraHeight;
  }
}

void ThroughTheWindow::AskSameAgain() {
  HideThingLabels();
  HideObjectLabel();
  m_placeLabelTimer.cancel();
  m_waitingThing.reset();
  stopButton()->hide();
  m_again->ask();
}

// --- Name labels under the pointer ------------------------------------------------------

void ThroughTheWindow::PointerInRoom(QPoint p) {
  if (!m_blind->isHidden() && m_blind->geometry().contains(p)) {
    PointerAt(PointerOver::CurtainOrBackground, std::nullopt, -1);
    return;
  }
  // The objects and the furniture, topmost first.
  const QObjectList children = m_room->children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    auto* w = qobject_cast<QLabel*>(*it);
    if (!w || w->isHidden() || !w->geometry().contains(p)) continue;
    const QPoint local = p - w->pos();
    for (std::size_t n = 0; n < m_articles.size(); ++n)
      if (m_articles[n].label == w && Opaque(m_articles[n].shape, local)) {
        PointerAt(PointerOver::Object, std::nullopt, static_cast<int>(n));
        return;
      }
    for (const PieceView& piece : m_pieces)
      if (piece.label == w && Opaque(piece.shape, local)) {
        PointerAt(PointerOver::Thing, static_cast<Thing>(piece.piece), -1);
        return;
      }
  }
  const window_art::Spot spot = window_art::SpotAt(p);
  PointerAt(spot.over, spot.thing, -1);
}

// The things of the room in turn, then the objects in view: each arrow key goes to the next or
// the one before, and it is named as the pointer resting on it would name it.
void ThroughTheWindow::KeyInRoom(int step) {
  std::vector<int> targets;  // 0..7 the things, 8.. the objects' pictures
  for (int t = 0; t < window::ThingCount; ++t) targets.push_back(t);
  for (std::size_t n = 0; n < m_articles.size(); ++n)
    if (!m_articles[n].label->isHidden()) targets.push_back(window::ThingCount + static_cast<int>(n));
  const auto at = std::find(targets.begin(), targets.end(), m_keyTarget);
  const int count = static_cast<int>(targets.size());
  const int index = at == targets.end() ? (step > 0 ? 0 : count - 1)
                                        : (static_cast<int>(at - targets.begin()) + step + count) % count;
  m_keyTarget = targets[static_cast<std::size_t>(index)];
  QString name;
  if (m_keyTarget < window::ThingCount) {
    const auto thing = static_cast<Thing>(m_keyTarget);
    name = QString(window::ThingLabel(thing)).trimmed();
    PointerAt(PointerOver::Thing, thing, -1);
  } else {
    const int article = m_keyTarget - window::ThingCount;
    name = QStr(window::ObjectLabelText(window::ObjectOfPicture(article))).trimmed();
    PointerAt(PointerOver::Object, std::nullopt, article);
  }
  m_room->setAccessibleName("The room through the window: " + name);
}

void ThroughTheWindow::PointerAt(PointerOver over, std::optional<Thing> thing, int article) {
  const window::PointerOutcome out = m_game.PointerMoved(over, thing, m_shownThing);
  if (out.hideObjectLabel) HideObjectLabel();
  if (out.hideThingLabels) HideThingLabels();
  if (out.stopLabelTimers) {
    m_placeLabelTimer.cancel();
    m_waitingThing.reset();
    HideObjectLabel();
  }
  // A label shows once the pointer has rested on its thing; moving about on the same thing
  // does not start the wait again, and a label hidden is not shown a moment later.
  if (out.showThingLabel) {
    if (!(m_placeLabelTimer.pending() && m_waitingThing == out.showThingLabel)) {
      m_placeLabelTimer.cancel();
      m_waitingThing = out.showThingLabel;
      m_placeLabelTimer.after(window::LabelDelay, [this, shown = *out.showThingLabel] {
        m_waitingThing.reset();
        ShowThingLabel(shown);
      });
    }
  } else if (out.hideThingLabels) {
    m_placeLabelTimer.cancel();
    m_waitingThing.reset();
  }
  if (!out.showObjectLabel || article < 0 || article == m_shownArticle) return;
  if (m_objectLabelTimer.pending() && m_waitingArticle == article) return;
  HideObjectLabel();
  const QRect picture = m_articles[static_cast<std::size_t>(article)].label->geometry();
  m_artLabel->setText(QStr(window::ObjectLabelText(window::ObjectOfPicture(article))));
  m_artLabel->setAccessibleName(m_artLabel->text().trimmed());
  m_artLabel->resize(m_artLabel->sizeHint());
  const QPoint at = picture.topLeft() +
                    QPoint(Px(window::ObjectLabelLeftOffset), Px(window::ObjectLabelTopOffset));
  m_artLabel->move(std::clamp(at.x(), 0, m_room->width() - m_artLabel->width()),
                   std::clamp(at.y(), 0, m_room->height() - m_artLabel->height()));
  m_waitingArticle = article;
  m_objectLabelTimer.after(window::LabelDelay, [this, article] {
    m_waitingArticle = -1;
    m_shownArticle = article;
    m_artLabel->show();
    AnnounceIfKeyed(m_artLabel);
  });
}

void ThroughTheWindow::ShowThingLabel(Thing thing) {
  HideThingLabels();
  m_thingLabels[static_cast<std::size_t>(thing)]->show();
  m_shownThing = thing;
  AnnounceIfKeyed(m_thingLabels[static_cast<std::size_t>(thing)]);
}

void ThroughTheWindow::AnnounceIfKeyed(QLabel* label) {
  // A name the arrow keys brought up is read out as well as shown: the learner who uses the
  // keys may not see it.
  if (m_room->hasFocus()) Announce(label);
}

void ThroughTheWindow::HideThingLabels() {
  for (QLabel* label : m_thingLabels) label->hide();
  m_shownThing.reset();
}

void ThroughTheWindow::HideObjectLabel() {
  m_artLabel->hide();
  m_objectLabelTimer.cancel();
  m_shownArticle = m_waitingArticle = -1;
}

void ThroughTheWindow::HideExamples() {
  for (QLabel* label : m_examples) label->hide();
}

bool ThroughTheWindow::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseMove:
      if (watched == Background) PointerAt(PointerOver::CurtainOrBackground, std::nullopt, -1);
      if (watched == m_sill || watched == m_surround) PointerAt(PointerOver::Edge, std::nullopt, -1);
      break;
    case QEvent::MouseButtonPress:
      if (watched == m_wordBox) FocusCurrentAnswer();
      break;
    case QEvent::FocusIn:
      for (std::size_t i = 0; i < m_answers.size(); ++i)
        if (watched == m_answers[i]) m_currentAnswer = static_cast<int>(i);
      break;
    default:
      break;
  }
  return GameScreen::eventFilter(watched, event);
}
