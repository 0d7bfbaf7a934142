// The UK Tour screen's controls as they are made: the map with its spots, town names, bikes and
// the players' colours and names, the bubbles, the answer box, the dice and the town frames.
#include <QEvent>
#include <QFontMetrics>
#include <QImageReader>
#include <QKeyEvent>
#include <algorithm>
#include <QPainter>
#include <QPixmap>

#include "controls/animated_picture/ani_gif.h"
#include "games/uk_tour/tour_map.h"
#include "games/uk_tour/tour_pictures.h"
#include "games/uk_tour/uk_tour.h"
#include "games/uk_tour/uk_tour_layout.h"
#include "shell/kit/accessibility.h"
#include "shell/kit/again_panel.h"
#include "shell/kit/art.h"
#include "shell/kit/answer_box.h"
#include "shell/message_box.h"
#include "shell/services.h"
#include "shell/settings.h"
#include "shell/kit/speech_bubble.h"
#include "shell/kit/ui.h"

using tour::BubbleLayout;
using tour::Mode;
using tour::Player;
using namespace uk_tour_screen;

namespace {

constexpr std::uint32_t MapSea = 0x00C0FFFF;

// The map and the course, drawn once per size under every other control.
class MapView : public DrawnPicture {
 public:
  using DrawnPicture::DrawnPicture;

 protected:
  // Hands the size and device pixel ratio on to the drawing of the map and the course.
  QPixmap drawPicture(QSize size, qreal ratio) const override {
    return tour_art::MapPicture(size, ratio);
  }
};

// Every label made here starts in Comic Sans MS at 12 points; ShowName later refits the players'
// name labels.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setFont(VbFont("Comic Sans MS", 12));
  return label;
}

}  // namespace

// --- Building the screen ----------------------------------------------------------------

UkTour::UkTour() : GameScreen(9) {
  // BuildMap must run first: the bubbles, box, dice and frames are all made as children of m_map.
  BuildMap();
  BuildBubbles();
  BuildControls();
  BuildTownFrames();
  // Tracking the move timer in Pending lets GameScreen::StopGame stop it along with the steps
  // still waiting.
  Pending.track(m_moveTimer);
  m_moveTimer.onTick([this] { MoveTick(); });
  // Needs the bikes, colour disks and m_twoTokens that BuildMap made.
  ApplyPlayerColours();
  // With these three filters, a click on the screen, the background or the map hands the focus
  // back to the answer box.
  installEventFilter(this);
  Background->installEventFilter(this);
  m_map->installEventFilter(this);
}

void UkTour::BuildMap() {
  m_map = new MapView(Background);
  m_map->setObjectName("Picture1");
  m_map->setAccessibleName("Map of Britain with the course from Belfast to London");
  PlaceTwips(m_map, tour::MapLeft, tour::MapTop, tour::MapWidth, tour::MapHeight);

  // Each spot is 30 twips larger than its SpotRect on every side. For example, a 120 by 120 rect
  // at (1000, 2000) is placed as 180 by 180 at (970, 1970). Spots let mouse clicks through to the
  // map.
  for (int k = 0; k < tour::SpotCount; ++k) {
    const tour::TwipsRect r = tour::SpotRect(k);
    auto* spot = new QLabel(m_map);
    spot->setObjectName(QString("Spot(%1)").arg(k));
    spot->setPixmap(tour_art::SpotPicture(devicePixelRatioF()));
    spot->setAttribute(Qt::WA_TransparentForMouseEvents);
    PlaceTwips(spot, r.left - 30, r.top - 30, r.width + 60, r.height + 60);
    spot->hide();
    m_spots[static_cast<std::size_t>(k)] = spot;
  }
  // The town names start hidden. StartGame's mode 3 shows them, and StopGame and TownChecked hide
  // them.
  for (int i = 0; i < tour::TownCount; ++i) {
    const tour::Town& town = tour::TownAt(i);
    auto* label = new QLabel(town.name, m_map);
    label->setObjectName(QString("TownName(%1)").arg(i));
    label->setFont(VbFont("Verdana", 9.75, true));
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::Box);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, QColor(255, 255, 235));
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    PlaceTwips(label, town.label.left, town.label.top, town.label.width, town.label.height);
    label->hide();
    m_townNames[static_cast<std::size_t>(i)] = label;
  }
  // The bikes get their pictures in ApplyPlayerColours and their places in PutBikesOnBelfast and
  // PlaceBike.
  for (int n = 0; n < 2; ++n) {
    auto* bike = new QLabel(m_map);
    bike->setObjectName(QString("Bike(%1)").arg(n + 1));
    bike->setAttribute(Qt::WA_TransparentForMouseEvents);
    bike->resize(Px(tour::BikeSize), Px(tour::BikeSize));
    bike->hide();
    m_bikes[static_cast<std::size_t>(n)] = bike;
  }
  m_twoTokens = new QLabel(m_map);
  m_twoTokens->setObjectName("TwoTokens");
  m_twoTokens->setAttribute(Qt::WA_TransparentForMouseEvents);
  // Scaled, so the picture read from the icon file fills the bike's square whatever its own size.
  m_twoTokens->setScaledContents(true);
  m_twoTokens->resize(Px(tour::BikeSize), Px(tour::BikeSize));
  m_twoTokens->hide();

  // The players' colours and names below the map.
  for (int n = 0; n < 2; ++n) {
    const auto at = static_cast<std::size_t>(n);
    auto* disk = new QLabel(Background);
    disk->setObjectName(QString("ColourDisk(%1)").arg(n + 1));
    // Player 2's row lies 420 twips below player 1's: disk tops at 6990 and 7410, name tops at
    // 6960 and 7380.
    PlaceTwips(disk, 300, 6990 + 420 * n, 300, 300);
    disk->hide();
    m_colourDisks[at] = disk;
    auto* name = MakeLabel(Background, n == 0 ? "Label3" : "Label6",
                           n == 0 ? "Player 1" : "Player 2");
    PlaceTwips(name, 720, 6960 + 420 * n, 3600, 360);
    name->hide();
    m_playerNames[at] = name;
  }
}

void UkTour::BuildBubbles() {
  m_turnBubble = new SpeechBubble(m_map, "Bubble1", BubbleTail::None);
  // SaySum centres the lower bubble within this same 3885-twip width.
  PlaceTwips(m_turnBubble, BubbleLeft, TurnBubbleTop, 3885, 1035);
  m_turnBubble->hide();

  m_sumBubble = new SpeechBubble(m_map, "Bubble2", BubbleTail::None);
  // With empty text, SaySum only sizes and places the bubble for one line, and returns before
  // saying anything.
  SaySum({}, BubbleLayout::OneLine);
  m_sumBubble->hide();
}

void UkTour::BuildControls() {
  // The box starts with DigitsLimit; ShowAnswerBox sets the limit again for each question.
  m_box = new AnswerBox(m_map, "TextAnswer", CapitalRule::None, tour::DigitsLimit);
  m_box->setAccessibleName("Your answer");
  m_box->setFont(VbFont("Comic Sans MS", 14.25));
  m_box->setAlignment(Qt::AlignCenter);
  SetBoxLook(m_box, BoxLook::Sunken);
  PlaceTwips(m_box, BoxLeft, BoxTop, BoxWidth, BoxHeight);
  // Each typed character goes through tour::FilterKey, along with the race's mode, the box's
  // current limit and whether it is at the start. An empty result drops the key; otherwise the
  // returned character, narrowed to 16 bits, is typed.
  m_box->keyFilter = [this](QChar typed, bool atStart) -> std::optional<QChar> {
    const std::optional<char32_t> key =
        tour::FilterKey(typed.unicode(), m_race.CurrentMode(), m_box->maxLength(), atStart);
    if (!key) return std::nullopt;
    return QChar(static_cast<char16_t>(*key));
  };
  // BoxEntered ignores an empty box.
  m_box->onEnter = [this] { BoxEntered(); };
  m_box->hide();

  // The OK button sits 120 twips right of the box and 30 twips above its top.
  m_continue = MakeButton(m_map, "ComContinue", "OK", Teal, BoxLeft + BoxWidth + 120,
                          BoxTop - 30, 900, 555);
  m_continue->setAccessibleName("OK, next player");
  connect(m_continue, &QPushButton::clicked, this, [this] { ContinueClicked(); });
  m_continue->hide();

  m_throw = MakeButton(m_map, "ComDice", "Throw the dice", Teal, 6810, BoxTop - 30, 2400, 555, 12);
  connect(m_throw, &QPushButton::clicked, this, [this] { ThrowDice(); });
  m_throw->hide();

  m_diceRoll = new ucAniGIF(m_map);
  m_diceRoll->setObjectName("DiceRoll");
  m_diceRoll->setAccessibleName("The dice");
  m_diceRoll->SetLoops(1);
  PlaceTwips(m_diceRoll, DiceLeft, DiceTop, DiceSize, DiceSize);
  m_diceRoll->hide();
  // The still dice lies on the same square as the rolling one. ThrowDice hides it before the roll,
  // and the "Correct!" sequence shows it.
  m_diceStop = new QLabel(m_map);
  m_diceStop->setObjectName("DiceStop");
  m_diceStop->setScaledContents(true);
  PlaceTwips(m_diceStop, DiceLeft, DiceTop, DiceSize, DiceSize);
  m_diceStop->hide();
  m_diceWord = MakeLabel(m_map, "DiceWord", {});
  m_diceWord->setAlignment(Qt::AlignCenter);
  m_diceWord->setFrameShape(QFrame::Box);
  m_diceWord->setAutoFillBackground(true);
  PaintBackground(m_diceWord, 0x00FFFFFF);
  // The word is 1500 twips wide and starts 375 twips left of the dice, so it is centred under the
  // dice only when DiceSize is 750.
  PlaceTwips(m_diceWord, DiceLeft - 375, DiceTop + DiceSize + 90, 1500, 405);
  m_diceWord->hide();

  // Centres a 1950-twip span across 11400 twips: (11400 − 1950) / 2 = 4725.
  m_again = new AgainPanel(Background, (11400 - 1950) / 2.0, 6900);
  // Clears what the race left and brings back the stop button that the winning sequence hid.
  // NewTourGame then shows the markers again and puts the bikes on Belfast.
  m_again->onYes = [this] {
    m_ending.cancel();
    ShowRaceMarkers(false);
    m_sumBubble->hide();
    for (QLabel* bike : m_bikes) bike->hide();
    stopButton()->show();
    NewTourGame();
  };
  m_again->onNo = [this] { StopGame(); };
}

void UkTour::BuildTownFrames() {
  // Both frames share one place, look and title; AskTown shows the first in the easy game and the
  // second in the harder one.
  auto makeFrame = [this](const char* name) {
    auto* frame = new QGroupBox(m_map);
    frame->setObjectName(name);
    frame->setAutoFillBackground(true);
    PaintBackground(frame, 0x00F0FFFF);
    frame->setStyleSheet(
        QString("QGroupBox#%1 { background: #FFFFF0; border: 2px solid #606060; border-radius: 6px; }")
            .arg(name));
    PlaceTwips(frame, FrameLeft, FrameTop, FrameWidth, FrameHeight);
    auto* title = new QLabel("Name the town.", frame);
    title->setFont(VbFont("Comic Sans MS", 14.25));
    title->setAlignment(Qt::AlignCenter);
    PlaceTwips(title, 60, 60, FrameWidth - 120, 480);
    frame->setAccessibleName("Name the town.");
    frame->hide();
    return frame;
  };
  // Two columns of six, alphabetical from top to bottom.
  auto cell = [](int row) {
    // Rows 0–5 go in the left column at 150, rows 6–11 in the right at 1950. The top is 600 + 345
    // × (row % 6); for example, row 7 lands at (1950, 945).
    return std::pair<double, double>{row < 6 ? 150 : 1950, 600 + 345 * (row % 6)};
  };

  m_optionFrame = makeFrame("TownFrame1");
  // The group keeps one option checked. ClearTownOptions turns that off for a moment so that it
  // can uncheck them all.
  m_townOptions = new QButtonGroup(m_optionFrame);
  const auto& order = tour::TownsAlphabetical();
  for (int row = 0; row < tour::TownCount; ++row) {
    const int town = order[static_cast<std::size_t>(row)];
    auto* option = new QRadioButton(QString(" ") + tour::TownAt(town).name, m_optionFrame);
    option->setObjectName(QString("Town(%1)").arg(town));
    option->setAccessibleName(tour::TownAt(town).name);
    option->setFont(VbFont("Comic Sans MS", 12));
    const auto [left, top] = cell(row);
    PlaceTwips(option, left, top, 1860, 330);
    option->installEventFilter(this);
    // The id is the town's index, not its row, so idToggled hands over the town itself and
    // m_townButtons is indexed by town.
    m_townOptions->addButton(option, town);
    m_townButtons[static_cast<std::size_t>(town)] = option;
  }
  // Only the option that becomes checked counts. OK stays disabled from AskTown until a town is
  // chosen.
  connect(m_townOptions, &QButtonGroup::idToggled, this, [this](int town, bool checked) {
    if (!checked) return;
    m_chosenTown = town;
    m_townOk->setEnabled(true);
  });
  // In the harder game, ShowAnswerBox places the typed town's box at this same height of 2700
  // twips.
  m_townOk = MakeButton(m_optionFrame, "ComOK", "OK", Teal, (FrameWidth - 1200) / 2, 2700, 1200, 495, 12);
  m_townOk->setAccessibleName("OK, this town");
  connect(m_townOk, &QPushButton::clicked, this, [this] { TownOkClicked(); });

  m_nameFrame = makeFrame("TownFrame2");
  // The harder frame only lists the names, in the same cells moved 180 twips right; the answer is
  // typed in the box.
  for (int row = 0; row < tour::TownCount; ++row) {
    const int town = order[static_cast<std::size_t>(row)];
    auto* label = MakeLabel(m_nameFrame, QString("TownLabel(%1)").arg(town), tour::TownAt(town).name);
    const auto [left, top] = cell(row);
    PlaceTwips(label, left + 180, top, 1560, 330);
  }
}

