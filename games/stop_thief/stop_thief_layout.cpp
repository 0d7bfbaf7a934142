/*
 * Builds every widget of the Stop, Thief! screen once, in the constructor, as children of
 * Background: the scene with the two robbers, the screen view carrying the place label and "OK",
 * the description figures, the bubbles, the answer line and the colour box. The object names given
 * here are the names the tests use to find the widgets. The constructor then connects the "Same
 * again?" panel to SameAgain and StopGame, installs the event filters that feed
 * StopThief::eventFilter, hands the three Timers to Pending (the Steps already take Pending
 * through their constructor argument) and connects their ticks to the tick handlers.
 */
#include <QFrame>

#include "games/stop_thief/stop_thief.h"
#include "games/stop_thief/thief_views.h"
#include "shell/kit/again_panel.h"
#include "shell/kit/answer_box.h"
#include "shell/settings.h"
#include "shell/kit/speech_bubble.h"
#include "shell/kit/ui.h"

using namespace thief_screen;

// --- Building the screen ----------------------------------------------------------------

StopThief::StopThief() : GameScreen(3) {
  // The build order is the stacking order: robbers, then the screen view above them, then the
  // description figures above that.
  BuildScene();
  BuildBubbles();
  BuildAnswerLine();
  BuildColourBox();
  m_again = new AgainPanel(Background, AgainLeft, AgainTop);
  m_again->onYes = [this] { SameAgain(); };
  // "No" hides the panel before stopping the game, so StopGame finds it hidden along with
  // everything else.
  m_again->onNo = [this] {
    m_again->hide();
    StopGame();
  };
  m_again->hide();

  // Mouse tracking lets move events over the background reach the filter without a button held
  // down, so the help labels hide as the pointer leaves a garment.
  Background->setMouseTracking(true);
  Background->installEventFilter(this);
  Pending.track(m_lift);
  Pending.track(m_drop);
  Pending.track(m_sideways);
  m_lift.onTick([this] { LiftTick(); });
  m_drop.onTick([this] { DropTick(); });
  m_sideways.onTick([this] { SidewaysTick(); });
  // The first tick of m_drop is meant to come only after the viewing time; DropTick shortens the
  // interval once the screen starts falling.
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
    // Each robber is created with a picture name followed by "(0)", and each description figure
    // with the same name followed by "(1)".
    m_robbers[k] = new FigureView(Background, this, whos[k], Look::Robber, picture + "(0)");
    m_robbers[k]->move(Px(lefts[k]), Px(FigureTop));
    m_robbers[k]->setAccessibleName(k == 0 ? "The man robber" : "The woman robber");
  }
  // The screen view is created after the robbers, so it stacks above them; PlaceScreen keeps it
  // there each time it moves.
  m_screenView = new ScreenView(Background);
  m_screenView->installEventFilter(this);
  m_placeLabel = new QLabel(m_screenView);
  m_placeLabel->setObjectName("Label3");
  m_placeLabel->setTextFormat(Qt::PlainText);
  m_placeLabel->setFont(VbFont("Comic Sans MS", 18, true));
  m_placeLabel->setAlignment(Qt::AlignCenter);
  m_placeLabel->setWordWrap(true);
  // The label lets mouse presses through to the screen view, where the filter treats them as
  // clicks aside.
  m_placeLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
  PlaceTwips(m_placeLabel, 150, 840, thief::ScreenWidth - 300, 1200);
  m_placeLabel->hide();
  // "OK" is centred across the screen: it starts (ScreenWidth - 1575) / 2 twips in from the left
  // and is 1575 twips wide.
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
  // This sets the starting geometry while the screen is still lowered.
  PlaceScreen();

  m_garmentLabel = new QLabel(Background);
  m_garmentLabel->setObjectName("ClothesLabel");
  m_garmentLabel->setTextFormat(Qt::PlainText);
  m_garmentLabel->setFont(VbFont("Comic Sans MS", 14.25));
  m_garmentLabel->setFrameShape(QFrame::Box);
  m_garmentLabel->setAutoFillBackground(true);
  // The pointer passes through the label to the figure beneath it, so the label never hides the
  // garment it names.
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
  SetBoxLook(m_answerBox, BoxLook::Sunken);
  // An empty Enter stays silent; AnswerEntered ignores it as well.
  m_answerBox->setBeepsOnEmptyEnter(false);
  m_answerBox->keyFilter = [](QChar typed, bool) -> std::optional<QChar> {
    // FilterKey returns 0 for a refused key, and the box then types nothing. Any other value is
    // typed in place of the key pressed.
    const char32_t kept = thief::FilterKey(typed.unicode());
    if (kept == 0) return std::nullopt;
    return QChar(static_cast<char16_t>(kept));
  };
  m_answerBox->onEnter = [this] { AnswerEntered(); };
  // The box stays disabled and its line hidden until AskQuestion shows them.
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
  // "Choose:" takes slot 8, to the left of the words. Slots 0..ColourCount - 1 hold the colour
  // words, and word k names colour k + 1.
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
  // The swatch lets the pointer through to the colour word beneath it.
  m_swatch->setAttribute(Qt::WA_TransparentForMouseEvents);
  m_swatch->resize(Px(SwatchWidth), Px(SwatchHeight));
  m_swatch->hide();
  m_colourBox->hide();
}
