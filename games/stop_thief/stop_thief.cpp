#include "games/stop_thief/stop_thief.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "shell/accessibility.h"
#include "shell/again_panel.h"
#include "shell/answer_box.h"
#include "shell/message_box.h"
#include "shell/rules/waves.h"
#include "shell/services.h"
#include "shell/settings.h"
#include "shell/speech_bubble.h"
#include "shell/ui.h"

using thief_art::Look;
using thief_art::Place;
using thief_art::Who;

namespace {

// Where the screen's parts lie on Background, in twips.
constexpr int SceneHeight = 5010;
constexpr int FigureTop = 600;
constexpr int ScreenLeft = 4260, ScreenTop = 540;
constexpr int AnswerLineLeft = 2400, AnswerLineTop = 5280, AnswerLineWidth = 6600, AnswerLineHeight = 540;
constexpr int AnswerGap = 120;  // between "It was" and the box
constexpr int AnswerBoxWidth = 2400;
constexpr int GarmentLabelTop = 5940;
constexpr int ColourBoxTop = 1320, ColourBoxWidth = 2280, ColourBoxHeight = 3180;
constexpr int ColourWordLeft = 240, ColourWordTop = 480, ColourWordStep = 315;
constexpr int SwatchLeft = 1380, SwatchWidth = 660, SwatchHeight = 270;
constexpr int AgainLeft = 9000, AgainTop = 5400;

constexpr std::uint32_t ThiefColour = 0x00FFFF00;
constexpr std::uint32_t AnsweredGrey = 0x00C0C0C0;

void SetTextColour(QWidget* w, std::uint32_t colour) {
  QPalette palette = w->palette();
  palette.setColor(QPalette::WindowText, VbColour(colour));
  palette.setColor(QPalette::Text, VbColour(colour));
  w->setPalette(palette);
}

// The figure's five colours from the game: garments 1..5 or 6..10, or their descriptions.
std::array<int, 5> ColoursOf(const thief::ThiefGame& game, Who who, Look look) {
  std::array<int, 5> colours{};
  const int first = (who == Who::Man ? 1 : 6) + (look == Look::Description ? thief::DescriptionOffset : 0);
  for (int k = 0; k < 5; ++k) colours[static_cast<std::size_t>(k)] = game.ColourOf(first + k);
  return colours;
}

}  // namespace

namespace thief_screen {

// Picture1/Picture2: a robber or a description figure, painted in its garments' colours. The
// pointer over it names the garment it rests on.
class FigureView : public QWidget {
 public:
  FigureView(QWidget* parent, StopThief* screen, Who who, Look look, const QString& name)
      : QWidget(parent), m_screen(screen), m_who(who), m_look(look) {
    setObjectName(name);
    setMouseTracking(true);
    // The keyboard reaches the garments too: Tab to the figure, then the arrow keys.
    setFocusPolicy(Qt::TabFocus);
    resize(thief_art::FigureWidth, thief_art::FigureHeight);
  }
  void setColours(const std::array<int, 5>& colours) {
    if (colours == m_colours) return;
    m_colours = colours;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    thief_art::PaintFigure(p, m_who, m_look, m_colours);
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    e->accept();
    const int clicker = thief_art::ClickerAt(m_who, e->position());
    if (clicker < 0)
      m_screen->PointerOffGarments();
    else
      m_screen->PointerOnFigure(clicker + (m_look == Look::Description ? 11 : 0));
  }
  void mousePressEvent(QMouseEvent* e) override {
    e->accept();
    m_screen->ClickedAside(true);
  }
  // The arrow keys go from garment to garment of the figure, as the pointer would.
  void keyPressEvent(QKeyEvent* e) override {
    int step = 0;
    if (e->key() == Qt::Key_Right || e->key() == Qt::Key_Down) step = 1;
    if (e->key() == Qt::Key_Left || e->key() == Qt::Key_Up) step = -1;
    if (step == 0) {
      QWidget::keyPressEvent(e);
      return;
    }
    e->accept();
    m_index = m_index < 0 ? (step > 0 ? 0 : thief::ManGarments - 1)
                          : (m_index + step + thief::ManGarments) % thief::ManGarments;
    const int first = (m_who == Who::Man ? 1 : 1 + thief::ManGarments) +
                      (m_look == Look::Description ? thief::DescriptionOffset : 0);
    m_screen->GarmentFocused(this, first + m_index);
  }

 private:
  StopThief* m_screen;
  int m_index = -1;  // the garment the keys last went to, 0..4
  Who m_who;
  Look m_look;
  std::array<int, 5> m_colours{};
};

// The bank or the police station behind the figures.
class SceneView : public QWidget {
 public:
  explicit SceneView(QWidget* parent) : QWidget(parent) {
    setObjectName("Scene");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
  }
  void setPlace(Place place) {
    if (place == m_place) return;
    m_place = place;
    m_cache = QPixmap();
    setAccessibleName(place == Place::Bank ? "The bank" : "The police station");
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    const qreal ratio = devicePixelRatioF();
    if (m_cache.isNull() || m_cache.devicePixelRatio() != ratio ||
        m_cache.deviceIndependentSize().toSize() != size())
      m_cache = thief_art::Scene(m_place, size(), ratio);
    QPainter p(this);
    p.drawPixmap(0, 0, m_cache);
  }
  // A hidden screen keeps no picture of its own: drawn again on the next visit.
  void hideEvent(QHideEvent*) override {
    if (window()->isHidden()) m_cache = QPixmap();
  }

 private:
  Place m_place = Place::Bank;
  QPixmap m_cache;
};

// Scrn: the screen in front of the robbers.
class ScreenView : public QWidget {
 public:
  explicit ScreenView(QWidget* parent) : QWidget(parent) {
    setObjectName("Scrn");
    setAccessibleName("The screen");
    setMouseTracking(true);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    thief_art::PaintScreen(p, size());
  }
};

// A word of the easy game's colour box. A double click chooses it, as Space and an
// accessibility "press" do; a single click only sends the learner back to the answer box.
class ColourWord : public QPushButton {
 public:
  ColourWord(QWidget* parent, StopThief* screen, int index, const QString& text)
      : QPushButton(text, parent), m_screen(screen), m_index(index) {
    setObjectName(QString("Label(%1)").arg(index));
    setAccessibleName(text);
    setFont(VbFont("Comic Sans MS", index == 8 ? 12 : 12, index == 8));
    setFocusPolicy(Qt::TabFocus);
    setMouseTracking(true);
    setCursor(index == 8 ? Qt::ArrowCursor : Qt::PointingHandCursor);
    setStyleSheet(
        "QPushButton { border: none; background: transparent; color: black; padding: 0px; "
        "text-align: left; } QPushButton:focus { background: #FFF59D; }");
    resize(sizeHint());
    connect(this, &QPushButton::clicked, this, [this] { m_screen->ColourChosen(m_index); });
  }

 protected:
  void mouseMoveEvent(QMouseEvent* e) override {
    e->accept();
    if (m_index < thief::ColourCount)
      m_screen->PointerOnColour(m_index);
    else
      m_screen->PointerOffGarments();
  }
  void mousePressEvent(QMouseEvent* e) override {
    e->accept();
    m_screen->ClickedAside(true);
  }
  void mouseReleaseEvent(QMouseEvent* e) override { e->accept(); }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    e->accept();
    click();
  }

 private:
  StopThief* m_screen;
  int m_index;
};

}  // namespace thief_screen

using thief_screen::ColourWord;
using thief_screen::FigureView;
using thief_screen::ScreenView;
using thief_screen::SceneView;

// --- Building the screen ----------------------------------------------------------------

StopThief::StopThief() : GameScreen(3) {
  BuildScene();
  BuildBubbles();
  BuildAnswerLine();
  BuildColourBox();
  m_again = new AgainPanel(Background, AgainLeft, AgainTop);
  m_again->onYes = [this] { SameAgain(); };
  m_again->onNo = [this] {
    m_again->hide();
    StopGame();
  };
  m_again->hide();

  Background->setMouseTracking(true);
  Background->installEventFilter(this);
  Pending.track(m_lift);
  Pending.track(m_drop);
  Pending.track(m_sideways);
  m_lift.onTick([this] { LiftTick(); });
  m_drop.onTick([this] { DropTick(); });
  m_sideways.onTick([this] { SidewaysTick(); });
  m_drop.setInterval(settings().ViewTime);
}

void StopThief::BuildScene() {
  m_scene = new SceneView(Background);
  PlaceTwips(m_scene, 0, 0, 11400, SceneHeight);
  m_scene->setAccessibleName("The bank");
  const Who whos[2] = {Who::Man, Who::Woman};
  const int lefts[2] = {thief::ManLeft, thief::WomanLeft};
  for (std::size_t k = 0; k < 2; ++k) {
    const QString picture = k == 0 ? "Picture1" : "Picture2";
    m_robbers[k] = new FigureView(Background, this, whos[k], Look::Robber, picture + "(0)");
    m_robbers[k]->move(Px(lefts[k]), Px(FigureTop));
    m_robbers[k]->setAccessibleName(k == 0 ? "The man robber" : "The woman robber");
  }
  m_screenView = new ScreenView(Background);
  m_screenView->installEventFilter(this);
  m_placeLabel = new QLabel(m_screenView);
  m_placeLabel->setObjectName("Label3");
  m_placeLabel->setTextFormat(Qt::PlainText);
  m_placeLabel->setFont(VbFont("Comic Sans MS", 18, true));
  m_placeLabel->setAlignment(Qt::AlignCenter);
  m_placeLabel->setWordWrap(true);
  m_placeLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
  PlaceTwips(m_placeLabel, 150, 840, thief::ScreenWidth - 300, 1200);
  m_placeLabel->hide();
  m_ok = MakeButton(m_screenView, "Command4", "OK", Teal, (thief::ScreenWidth - 1575) / 2.0, 2460, 1575, 555);
  connect(m_ok, &QPushButton::clicked, this, [this] { OkClicked(); });
  m_ok->hide();
  for (std::size_t k = 0; k < 2; ++k) {
    const QString picture = k == 0 ? "Picture1" : "Picture2";
    m_descriptionFigures[k] = new FigureView(Background, this, whos[k], Look::Description, picture + "(1)");
    m_descriptionFigures[k]->setAccessibleName(k == 0 ? "The description of the man"
                                                      : "The description of the woman");
    m_descriptionFigures[k]->hide();
  }
  PlaceScreen();

  m_garmentLabel = new QLabel(Background);
  m_garmentLabel->setObjectName("ClothesLabel");
  m_garmentLabel->setTextFormat(Qt::PlainText);
  m_garmentLabel->setFont(VbFont("Comic Sans MS", 14.25));
  m_garmentLabel->setFrameShape(QFrame::Box);
  m_garmentLabel->setAutoFillBackground(true);
  m_garmentLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
  QPalette palette = m_garmentLabel->palette();
  palette.setColor(QPalette::Window, Qt::white);
  palette.setColor(QPalette::WindowText, Qt::black);
  m_garmentLabel->setPalette(palette);
  m_garmentLabel->hide();
}

void StopThief::BuildBubbles() {
  m_robbersBubble = new SpeechBubble(Background, "Bubble1", BubbleTail::None);
  PlaceTwips(m_robbersBubble, 240, 240, 3840, 1260);
  m_manBubble = new SpeechBubble(Background, "Bubble2", BubbleTail::DownLeft);
  PlaceTwips(m_manBubble, 120, 180, 3960, 1200);
  m_womanBubble = new SpeechBubble(Background, "Bubble4", BubbleTail::DownRight);
  PlaceTwips(m_womanBubble, 7320, 180, 3960, 1200);
  m_resultBubble = new SpeechBubble(Background, "Bubble5", BubbleTail::None);
  PlaceTwips(m_resultBubble, 240, 5160, 4320, 1560);
  for (SpeechBubble* b : {m_robbersBubble, m_manBubble, m_womanBubble, m_resultBubble}) {
    b->setFont(VbFont("Comic Sans MS", 12));
    b->hide();
  }
}

void StopThief::BuildAnswerLine() {
  m_answerLine = new QFrame(Background);
  m_answerLine->setObjectName("DescBox");
  PlaceTwips(m_answerLine, AnswerLineLeft, AnswerLineTop, AnswerLineWidth, AnswerLineHeight);
  m_answerStartLabel = new QLabel(m_answerLine);
  m_answerStartLabel->setObjectName("DescText");
  m_answerStartLabel->setTextFormat(Qt::PlainText);
  m_answerStartLabel->setFont(VbFont("Comic Sans MS", 14.25));
  m_answerBox = new AnswerBox(m_answerLine, "Text1", CapitalRule::None, thief::AnswerLength);
  m_answerBox->setFont(VbFont("Comic Sans MS", 14.25));
  m_answerBox->setStyleSheet("QLineEdit { background: white; color: black; border: 2px inset #808080; }");
  m_answerBox->setBeepsOnEmptyEnter(false);
  m_answerBox->keyFilter = [](QChar typed, bool) -> std::optional<QChar> {
    const char32_t kept = thief::FilterKey(typed.unicode());
    if (kept == 0) return std::nullopt;
    return QChar(static_cast<char16_t>(kept));
  };
  m_answerBox->onEnter = [this] { AnswerEntered(); };
  m_answerBox->setEnabled(false);
  m_answerLine->hide();
}

void StopThief::BuildColourBox() {
  m_colourBox = new QFrame(Background);
  m_colourBox->setObjectName("Picture3");
  m_colourBox->setAccessibleName("Colours");
  m_colourBox->setFrameShape(QFrame::Box);
  m_colourBox->setLineWidth(2);
  m_colourBox->setAutoFillBackground(true);
  QPalette palette = m_colourBox->palette();
  palette.setColor(QPalette::Window, QColor(255, 255, 240));
  palette.setColor(QPalette::WindowText, QColor(60, 60, 60));
  m_colourBox->setPalette(palette);
  m_colourBox->setMouseTracking(true);
  m_colourBox->installEventFilter(this);
  PlaceTwips(m_colourBox, thief::ColourBoxForMan, ColourBoxTop, ColourBoxWidth, ColourBoxHeight);
  m_colourWords[8] = new ColourWord(m_colourBox, this, 8, "Choose:");
  m_colourWords[8]->move(Px(ColourWordLeft - 120), Px(90));
  for (int k = 0; k < thief::ColourCount; ++k) {
    auto* word = new ColourWord(m_colourBox, this, k, thief::ColourWord(k + 1));
    word->move(Px(ColourWordLeft), Px(ColourWordTop + k * ColourWordStep));
    m_colourWords[static_cast<std::size_t>(k)] = word;
  }
  m_swatch = new QLabel(m_colourBox);
  m_swatch->setObjectName("ColourLabel");
  m_swatch->setFrameShape(QFrame::Box);
  m_swatch->setAutoFillBackground(true);
  m_swatch->setAttribute(Qt::WA_TransparentForMouseEvents);
  m_swatch->resize(Px(SwatchWidth), Px(SwatchHeight));
  m_swatch->hide();
  m_colourBox->hide();
}

// --- Start, stop and the robbery ---------------------------------------------------------

void StopThief::HideBubbles() {
  for (SpeechBubble* b : {m_robbersBubble, m_manBubble, m_womanBubble, m_resultBubble}) b->clear();
}

void StopThief::StartGame(int mode) {
  m_mode = mode == 2 ? 2 : 1;
  ShowPlayingButtons();
  NewRobbery();
}

void StopThief::NewRobbery() {
  Randomize();
  m_game.NewRobbery([] { return Rnd(); });
  PaintFigures();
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
  m_ok->hide();
  m_placeLabel->hide();
  Background->setFocus();
  m_labelsActive = true;
  if (atBank()) {
    m_lift.setEnabled(true);
    m_drop.setInterval(settings().ViewTime);
    m_drop.setEnabled(true);
    return;
  }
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
  m_answerBox->setEnabled(false);
  m_colourBox->move(Px(thief::ColourBoxForMan), Px(ColourBoxTop));
  m_fill.after(thief::FillDelay, [this] { FillTick(); });
}

void StopThief::StopGame() {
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
  const bool up = m_screen.Rise();
  PlaceScreen();
  if (!up) return;
  m_lift.setEnabled(false);
  DescribeForScreenReaders();
  if (!m_game.ShowingRobbery()) {
    ShowResult();
    return;
  }
  m_robbersWave.after(thief::RobbersSoundDelay, [] { PlaySound(thief::RobbersWave); });
  m_robbersBubble->say(thief::RobbersText, {{0, thief::RobbersWave}});
}

void StopThief::DropTick() {
  m_drop.setInterval(thief::Tick);
  const bool down = m_screen.Fall();
  PlaceScreen();
  if (!down) return;
  m_drop.setEnabled(false);
  m_drop.setInterval(settings().ViewTime);
  m_labelsActive = false;
  HideHelpLabels();
  DescribeForScreenReaders();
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
  switch (m_game.Advance()) {
    case thief::FillStep::EndDescription:
      EndDescription();
      return;
    case thief::FillStep::DescribeWoman:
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
  if (!m_game.Asking()) return;
  SpeechBubble* bubble = thief::IsMans(garment) ? m_manBubble : m_womanBubble;
  bubble->say(QStr(thief::Question(garment)), {{WaveDelayMs, thief::QuestionWave(garment)}});
  m_questionWave.after(WaveDelayMs, [garment] { PlaySound(thief::QuestionWave(garment)); });
  m_answerStart = QStr(thief::AnswerStart(garment));
  m_answerStartLabel->setText(m_answerStart);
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
  m_answerStartLabel->setGeometry(0, 0, m_answerStartLabel->sizeHint().width(), m_answerLine->height());
  const int left = m_answerStartLabel->width() + Px(AnswerGap);
  m_answerBox->setGeometry(left, Px(30), std::min(Px(AnswerBoxWidth), m_answerLine->width() - left),
                           m_answerLine->height() - Px(60));
}

void StopThief::AnswerEntered() {
  const QString typed = m_answerBox->text();
  if (typed.isEmpty() || !m_game.Asking() || m_game.Answered()) return;
  SetTextColour(m_answerStartLabel, AnsweredGrey);
  m_answerStartLabel->setText(QStr(thief::AnsweredLine(m_answerStart.toStdString(), typed.toStdString())));
  m_answerStartLabel->resize(std::min(m_answerStartLabel->sizeHint().width(), m_answerLine->width()),
                             m_answerLine->height());
  Background->setFocus();
  m_answerBox->hide();
  m_answerBox->setEnabled(false);
  // The answer as the line now reads it ("It was red."), heard before what follows it.
  Announce(m_answerStartLabel);
  m_colourTimer.cancel();
  m_swatch->hide();
  const thief::Answer answer = m_game.Give(typed.toStdString());
  if (answer.kind == thief::Answer::Kind::Colour) {
    PaintFigures();
    DescribeForScreenReaders();
    m_fill.after(thief::FillDelay, [this] { FillTick(); });
    return;
  }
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
  m_womanBubble->clear();
  m_colourBox->hide();
  m_answerLine->hide();
  m_answerBox->setEnabled(false);
  m_labelsActive = false;
  HideHelpLabels();
  m_sideways.setEnabled(true);
}

void StopThief::SidewaysTick() {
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
  m_resultBubble->say(QStr(thief::ResultText(score)), replay.empty() ? std::vector<Wave>{} : std::vector<Wave>{{0, replay}});
  m_resultWave.after(WaveDelayMs, [score] { PlaySound(thief::ResultWave(score)); });
  m_againTimer.after(thief::AgainDelay, [this] { AskSameAgain(); });
}

void StopThief::AskSameAgain() {
  m_againTimer.cancel();
  stopButton()->hide();
  m_again->ask();
}

void StopThief::SameAgain() {
  m_again->hide();
  for (FigureView* figure : m_descriptionFigures) figure->hide();
  m_resultBubble->clear();
  m_screen.Lower();
  PlaceScreen();
  stopButton()->show();
  NewRobbery();
}

// --- Painting -----------------------------------------------------------------------------

void StopThief::PaintFigures() {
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
  const bool seen = m_screen.height < thief::ScreenDown && !m_screenView->isHidden();
  QStringList both;
  for (std::size_t k = 0; k < 2; ++k) {
    const int first = k == 0 ? 1 : 1 + thief::ManGarments;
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
  m_labelTimer.cancel();
  m_colourTimer.cancel();
  m_garmentLabel->hide();
  m_swatch->hide();
}

void StopThief::PointerOnFigure(int clicker) {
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
  const bool description = garment > thief::DescriptionOffset;
  const QWidget* figure = description ? m_descriptionFigures[man ? 0 : 1] : m_robbers[man ? 0 : 1];
  m_garmentLabel->move(figure->geometry().center().x() - m_garmentLabel->width() / 2, Px(GarmentLabelTop));
  m_lastClicker = clicker;
  m_labelTimer.after(thief::NameLabelDelay, [this] {
    m_garmentLabel->show();
    m_garmentLabel->raise();
  });
}

void StopThief::PointerOnColour(int word) {
  if (!m_answerBox->text().isEmpty()) return;
  if (word == m_lastColourWord && (!m_swatch->isHidden() || m_colourTimer.pending())) return;
  m_swatch->hide();
  m_colourTimer.cancel();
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
  if (!seen) {
    words = QStr(thief::GarmentName(garment));
    words[0] = words[0].toUpper();
  }
  const QString base = figure->accessibleName().section(':', 0, 0);
  figure->setAccessibleName(base + ": " + words);
  for (int clicker = description ? 11 : 0; clicker < (description ? thief::ClickerCount : 11); ++clicker)
    if (thief::ClickerGarment(clicker) == garment) {
      PointerOnFigure(clicker);
      return;
    }
}

void StopThief::ClickedAside(bool bringsAgainForward) {
  if (bringsAgainForward && m_againTimer.pending()) {
    AskSameAgain();
    return;
  }
  if (!m_answerBox->isHidden() && m_answerBox->isEnabled() && !m_answerLine->isHidden())
    m_answerBox->setFocus();
}

void StopThief::ColourChosen(int word) {
  if (m_mode != 1 || !m_answerBox->isEnabled() || m_answerLine->isHidden()) return;
  m_colourTimer.cancel();
  m_swatch->hide();
  if (word == 8) {
    m_answerBox->clear();
  } else {
    m_answerBox->setText(thief::ColourWord(word + 1));
    m_answerBox->setCursorPosition(static_cast<int>(m_answerBox->text().size()));
  }
  m_answerBox->setFocus();
}

bool StopThief::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Background || watched == m_screenView || watched == m_colourBox) {
    if (event->type() == QEvent::MouseMove) PointerOffGarments();
    if (event->type() == QEvent::MouseButtonPress) ClickedAside(watched != m_screenView);
  }
  return GameScreen::eventFilter(watched, event);
}
