/*
 * Builds the At the Shops screen's widgets once, in the constructor, all as children of
 * Background, and wires the timers, arrow buttons, request box, OK and the Again panel to the
 * game's methods. BuildStreet adds the scenery, signboards, doors, ten man poses, the grey cover,
 * the car and the dead man. BuildArrows, BuildList and BuildCounter then add the controls on top,
 * since a Qt sibling created later draws above earlier ones. Each widget starts as a stopped
 * screen shows it, most of them hidden, until StartShopping shows what a mode needs. Object names
 * like "Picture1" are how the tests find widgets.
 */
#include <QFrame>
#include <QGridLayout>

#include "games/at_the_shops/at_the_shops.h"
#include "games/at_the_shops/shop_art.h"
#include "games/at_the_shops/shops_screen_parts.h"
#include "shell/kit/again_panel.h"
#include "shell/kit/answer_box.h"
#include "shell/kit/speech_bubble.h"
#include "shell/kit/ui.h"

namespace {

constexpr std::uint32_t Grey = 0x00C0C0C0;
constexpr std::uint32_t White = 0x00FFFFFF;
constexpr int RequestLength = 32767;

// Places of the doors, in twips.
constexpr std::array<int, 2> DoorLeft = {2175, 7755};
// Both doors share one top. DoorLeft[0] is the door of side 1, the left shop.
constexpr int DoorTop = 2595;

}  // namespace

// --- Building the screen ----------------------------------------------------------------

AtTheShops::AtTheShops() : GameScreen(4) {
  // The street is built first so that it lies beneath everything. The counter comes last, so its
  // bubbles and request box sit above the man.
  BuildStreet();
  BuildArrows();
  BuildList();
  BuildCounter();

  // The four timers are tracked by Pending, the same group as the Steps, so Pending.cancel stops
  // walking and the car along with any pending step.
  for (Timer* t : {&m_verticalWalk, &m_stride, &m_stand, &m_carTimer}) Pending.track(*t);
  m_verticalWalk.onTick([this] { VerticalTick(); });
  m_stride.onTick([this] { StrideTick(); });
  m_stand.onTick([this] { StandTick(); });
  m_carTimer.onTick([this] { CarTick(); });

  // The screen sees the arrow keys before its controls.
  Background->installEventFilter(this);
  Background->setMouseTracking(true);
  // Only the children that already exist get the filter, so this must come after the Build calls.
  // The list entries and phrases have TabFocus, so they are included.
  for (QWidget* w : Background->findChildren<QWidget*>())
    if (w->focusPolicy() != Qt::NoFocus) w->installEventFilter(this);
  // Sets the signboards and scenery of the starting section, so the stopped screen already names
  // its two shops.
  ShowSection();
}

void AtTheShops::BuildStreet() {
  // Covers the whole background and receives the filter, so events that pass through the pictures
  // above it are still seen.
  m_streetView = new StreetView(Background);
  m_streetView->setObjectName("Street");
  m_streetView->setAccessibleName("The street");
  m_streetView->setGeometry(Background->rect());
  m_streetView->installEventFilter(this);
  // Each pixmap is drawn at this device pixel ratio, so the art stays sharp on scaled screens.
  const qreal ratio = devicePixelRatioF();

  for (int i = 0; i < 2; ++i) {
    auto* roof = new QLabel(Background);
    roof->setObjectName(QString("Roof(%1)").arg(i));
    roof->setGeometry(shop_art::RoofRect(i));
    roof->setPixmap(shop_art::Roof(i, ratio));
    roof->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Only roof 1 shows at first; after that, ShowSection sets both roofs from the section's
    // scenery.
    roof->setVisible(i == 1);
    m_roofs[static_cast<std::size_t>(i)] = roof;
  }
  m_house = new QLabel(Background);
  m_house->setObjectName("House");
  m_house->setGeometry(shop_art::HouseRect());
  m_house->setPixmap(shop_art::House(ratio));
  // Decorations let the mouse through to the street view below.
  m_house->setAttribute(Qt::WA_TransparentForMouseEvents);

  for (int i = 0; i < 2; ++i) {
    const auto at = static_cast<std::size_t>(i);
    auto* sign = new QLabel(Background);
    sign->setObjectName(QString("ShopLabel(%1)").arg(i));
    sign->setFont(VbFont("MS Sans Serif", 12, true));
    sign->setAlignment(Qt::AlignCenter);
    sign->setStyleSheet("QLabel { background: white; color: black; border: 2px solid #5a3a1a; }");
    PlaceTwips(sign, i == 0 ? 1080 : 6660, 1740, 2880, 420);
    m_signboards[at] = sign;
    for (bool ajar : {false, true}) {
      auto* door = new QLabel(Background);
      // "Door1" is the ajar picture and "Door2" is the closed one, matching the header's names for
      // m_ajarDoors and m_closedDoors.
      door->setObjectName(QString("%1(%2)").arg(ajar ? "Door1" : "Door2").arg(i));
      PlaceTwips(door, DoorLeft[at], DoorTop, 690, 900);
      door->setPixmap(shop_art::Door(ajar, ratio));
      door->setAttribute(Qt::WA_TransparentForMouseEvents);
      // Closed doors show and ajar ones are hidden, the same state that CloseAllDoors restores.
      door->setVisible(!ajar);
      (ajar ? m_ajarDoors : m_closedDoors)[at] = door;
    }
  }

  for (int i = 0; i < 10; ++i) {
    auto* man = new QLabel(Background);
    man->setObjectName(QString("Man(%1)").arg(i));
    man->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Poses are sized here but not placed; ShowPose moves the chosen pose to the man's position.
    man->resize(shop_art::ManWidth, shop_art::ManHeight);
    man->setPixmap(shop_art::Man(i, ratio));
    man->hide();
    m_manPictures[static_cast<std::size_t>(i)] = man;
  }

  // Created after the man, so the cover hides him during a section change even before
  // ShowManPicture raises it.
  m_coverUp = new QWidget(Background);
  m_coverUp->setObjectName("CoverUp");
  PaintBackground(m_coverUp, Grey);
  PlaceTwips(m_coverUp, 120, 120, 9615, 4215);
  m_coverUp->hide();

  m_carPicture = new QLabel(Background);
  m_carPicture->setObjectName("Car");
  m_carPicture->resize(shop_art::CarWidth, shop_art::CarHeight);
  m_carPicture->setPixmap(shop_art::Car(ratio));
  m_carPicture->setAttribute(Qt::WA_TransparentForMouseEvents);
  m_carPicture->hide();
  m_deadMan = new QLabel(Background);
  m_deadMan->setObjectName("DeadMan");
  m_deadMan->resize(shop_art::DeadManWidth, shop_art::DeadManHeight);
  m_deadMan->setPixmap(shop_art::DeadMan(ratio));
  m_deadMan->setAttribute(Qt::WA_TransparentForMouseEvents);
  m_deadMan->hide();
}

void AtTheShops::BuildArrows() {
  m_arrowBox = new QWidget(Background);
  m_arrowBox->setObjectName("Arrows");
  PlaceTwips(m_arrowBox, 240, 5700, 1620, 1620);
  // The index order is stop, up, right, down, left, matching ArrowClicked and shops::Up, Right,
  // Down and Left.
  const std::array<const char*, 5> names = {"Stop walking", "Walk up", "Walk right", "Walk down", "Walk left"};
  // The cells form a 3-by-3 cross with stop in the middle. For example, index 2, right, sits at
  // cell (2,1), which is x 72 and y 36 px at the 36 px pitch.
  const std::array<QPoint, 5> cells = {QPoint(1, 1), QPoint(1, 0), QPoint(2, 1), QPoint(1, 2), QPoint(0, 1)};
  for (int i = 0; i < 5; ++i) {
    const auto at = static_cast<std::size_t>(i);
    auto* arrow = new QPushButton(m_arrowBox);
    arrow->setObjectName(QString("Arrow(%1)").arg(i));
    arrow->setIcon(shop_art::Arrow(i));
    arrow->setIconSize(QSize(shop_art::ArrowSize - 6, shop_art::ArrowSize - 6));
    arrow->setAccessibleName(names[at]);
    arrow->setToolTip(names[at]);
    arrow->setGeometry(cells[at].x() * 36, cells[at].y() * 36, shop_art::ArrowSize, shop_art::ArrowSize);
    SetButtonColour(arrow, Teal);
    // The index is captured by value, so each button calls ArrowClicked with its own number.
    connect(arrow, &QPushButton::clicked, this, [this, i] { ArrowClicked(i); });
    m_arrows[at] = arrow;
  }
  m_arrowBox->hide();
}

void AtTheShops::BuildList() {
  auto* listFrame = new QFrame(Background);
  listFrame->setFrameStyle(QFrame::Box | QFrame::Plain);
  m_listBox = listFrame;
  m_listBox->setObjectName("Picture1");
  PaintBackground(m_listBox, White);
  PlaceTwips(m_listBox, 7680, 5700, 3600, 2160);
  m_listBox->setAccessibleName("Shopping list:");
  // Mouse tracking, together with the filter, lets plain mouse moves over the list and its heading
  // reach the screen, which shows an entry's picture after a rest.
  m_listBox->setMouseTracking(true);
  m_listBox->installEventFilter(this);
  auto* heading = new QLabel("Shopping list:", m_listBox);
  heading->setObjectName("Label1");
  heading->setFont(VbFont("Comic Sans MS", 12, true));
  heading->setGeometry(8, 4, m_listBox->width() - 16, 26);
  heading->setMouseTracking(true);
  heading->installEventFilter(this);
  // One label per list slot, in 22 px rows under the heading; empty slots show no text.
  for (int i = 0; i < shops::ListLength; ++i) {
    auto* entry = new QLabel(m_listBox);
    entry->setObjectName(QString("Item(%1)").arg(i));
    entry->setFont(VbFont("Comic Sans MS", 12));
    entry->setGeometry(14, 32 + i * 22, m_listBox->width() - 20, 22);
    entry->setMouseTracking(true);
    // Tab focus lets the keyboard reach the entry and brings it into the constructor's filter
    // loop, where Enter on a focused entry inserts it.
    entry->setFocusPolicy(Qt::TabFocus);
    m_entries[static_cast<std::size_t>(i)] = entry;
  }
  m_listBox->hide();

  auto* phraseFrame = new QFrame(Background);
  phraseFrame->setFrameStyle(QFrame::Box | QFrame::Plain);
  m_phraseBox = phraseFrame;
  m_phraseBox->setObjectName("Picture2");
  PaintBackground(m_phraseBox, White);
  PlaceTwips(m_phraseBox, 5985, 5880, 1575, 1200);
  const std::array<const char*, 2> phrases = {"I'd like ", " please"};
  for (int i = 0; i < 2; ++i) {
    auto* phrase = new QLabel(phrases[static_cast<std::size_t>(i)], m_phraseBox);
    phrase->setObjectName(QString("Speak(%1)").arg(i));
    phrase->setFont(VbFont("Comic Sans MS", 12));
    phrase->setAlignment(Qt::AlignCenter);
    // The two phrases split the box into a top half and a bottom half.
    phrase->setGeometry(0, i * m_phraseBox->height() / 2, m_phraseBox->width(), m_phraseBox->height() / 2);
    phrase->setMouseTracking(true);
    phrase->setFocusPolicy(Qt::TabFocus);
    phrase->setToolTip("Double-click to add the words to your request");
    m_phrases[static_cast<std::size_t>(i)] = phrase;
  }
  m_phraseBox->hide();
}

void AtTheShops::BuildCounter() {
  m_goodsPicture = new QLabel(Background);
  m_goodsPicture->setObjectName("Picture4");
  m_goodsPicture->resize(Px(3795), Px(2520));
  m_goodsPicture->setScaledContents(true);
  m_goodsPicture->hide();
  m_itemPicture = new QLabel(Background);
  m_itemPicture->setObjectName("Picture3");
  PlaceTwips(m_itemPicture, 2700, 5760, 2490, 1800);
  m_itemPicture->setScaledContents(true);
  m_itemPicture->hide();

  m_leftKeeper = new SpeechBubble(Background, "Bubble1", BubbleTail::DownLeft);
  m_rightKeeper = new SpeechBubble(Background, "Bubble2", BubbleTail::DownRight);
  for (SpeechBubble* b : {m_leftKeeper, m_rightKeeper}) {
    PlaceTwips(b, 2160, 180, 7080, 1380);
  }
  m_closing = new SpeechBubble(Background, "Bubble3", BubbleTail::None);
  PlaceTwips(m_closing, 240, 5700, 3720, 1260);

  m_request = new AnswerBox(Background, "Text1", CapitalRule::FirstLetter, RequestLength);
  // The box keeps the learner's capitals, and an empty Enter does not beep, as the counter tests
  // expect.
  m_request->setKeepsCapitals(true);
  m_request->setBeepsOnEmptyEnter(false);
  m_request->setAccessibleName("Your request");
  m_request->setFont(VbFont("Comic Sans MS", 14.25));
  SetBoxLook(m_request, BoxLook::Sunken);
  PlaceTwips(m_request, 1920, 8010, 7335, 540);
  // Enter on an empty request does nothing, so no empty request reaches the shopkeeper.
  m_request->onEnter = [this] {
    if (!m_request->text().isEmpty()) RequestEntered();
  };
  // Every change of the text goes to RequestChanged; typing there closes a standing reply and its
  // picture.
  connect(m_request, &QLineEdit::textChanged, this, [this] { RequestChanged(); });
  m_request->hide();

  m_scoreBoard = new QWidget(Background);
  m_scoreBoard->setObjectName("ScoreBoard");
  PaintBackground(m_scoreBoard, 0x00000000);
  PlaceTwips(m_scoreBoard, 9360, 7965, 1200, 555);
  m_points = new QLabel("Score: 0", m_scoreBoard);
  m_points->setObjectName("Points");
  m_points->setFont(VbFont("Comic Sans MS", 12));
  m_points->setAlignment(Qt::AlignCenter);
  m_points->setStyleSheet("QLabel { color: white; }");
  m_points->setGeometry(m_scoreBoard->rect());
  m_scoreBoard->hide();

  m_ok = MakeButton(Background, "Command3", "OK", Teal, 10620, 7965, 660, 555);
  m_ok->setAccessibleName("OK: ask the shopkeeper");
  // OK uses the same guard as Enter, so both ways of asking behave alike.
  connect(m_ok, &QPushButton::clicked, this, [this] {
    if (!m_request->text().isEmpty()) RequestEntered();
  });
  m_ok->hide();

  m_again = new AgainPanel(Background, 4320, 5700);
  m_again->onYes = [this] {
    // Nothing left over from the game that ended may fire in the new one.
    Pending.cancel();
    m_again->hide();
    HideBubbles();
    m_closing->clear();
    // Clears what the ended game left on screen but StartShopping does not reset: the dead man,
    // the poses and open doors.
    m_deadMan->hide();
    HideMan();
    CloseAllDoors();
    // The new game keeps the same mode; the street's Begin leaves the section where the last game
    // ended.
    StartShopping(m_game.mode());
  };
  // "No" ends the game, as the Stop button does.
  m_again->onNo = [this] { StopGame(); };
  m_again->hide();
}
