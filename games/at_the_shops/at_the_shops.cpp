#include "games/at_the_shops/at_the_shops.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

#include "games/at_the_shops/shop_art.h"
#include "games/at_the_shops/shop_goods.h"
#include "shell/accessibility.h"
#include "shell/again_panel.h"
#include "shell/answer_box.h"
#include "shell/feedback.h"
#include "shell/services.h"
#include "shell/settings.h"
#include "shell/speech_bubble.h"
#include "shell/ui.h"

using shops::Mode;

namespace {

constexpr std::uint32_t Grey = 0x00C0C0C0;
constexpr std::uint32_t White = 0x00FFFFFF;
constexpr int SoundDelay = 20;     // SoundTimer1, SoundTimer2, SoundTimer3
constexpr int SecondHalf = 1000;   // "There you are" / "I'm sorry" to the item's wave
constexpr int ReplyLasts = 3000;   // a reply closes 3 s after the request
constexpr int HoverRest = 1000;    // a list entry's picture after a second of rest
constexpr int RequestLength = 32767;
constexpr const char* DeadText = "You're dead!";
constexpr const char* DeadWave = "e6010.wav";

// Places of the doors and of the goods pictures, in twips.
constexpr std::array<int, 2> DoorLeft = {2175, 7755};
constexpr int DoorTop = 2595;
constexpr int GameGoodsLeft = 2070, GameGoodsTop = 5640;
constexpr int WalkGoodsLeft = 3810, WalkGoodsTop = 5040;


}  // namespace

// The street itself: drawn once per section and size, under every other control.
class StreetView : public QWidget {
 public:
  explicit StreetView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
  }
  void setSection(int section) {
    if (section == m_section) return;
    m_section = section;
    m_cache = {};
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    const qreal ratio = devicePixelRatioF();
    if (m_cache.isNull() || m_cache.deviceIndependentSize().toSize() != size() ||
        m_cache.devicePixelRatio() != ratio)
      m_cache = shop_art::Street(size(), ratio, m_section);
    QPainter p(this);
    p.drawPixmap(0, 0, m_cache);
  }
  // A hidden screen keeps no picture of its own: drawn again on the next visit.
  void hideEvent(QHideEvent*) override {
    if (window()->isHidden()) m_cache = QPixmap();
  }

 private:
  int m_section = 0;
  QPixmap m_cache;
};

// --- Building the screen ----------------------------------------------------------------

AtTheShops::AtTheShops() : GameScreen(4) {
  BuildStreet();
  BuildArrows();
  BuildList();
  BuildCounter();

  for (Timer* t : {&m_verticalWalk, &m_stride, &m_stand, &m_carTimer}) Pending.track(*t);
  m_verticalWalk.onTick([this] { VerticalTick(); });
  m_stride.onTick([this] { StrideTick(); });
  m_stand.onTick([this] { StandTick(); });
  m_carTimer.onTick([this] { CarTick(); });

  // The screen sees the arrow keys before its controls.
  Background->installEventFilter(this);
  Background->setMouseTracking(true);
  for (QWidget* w : Background->findChildren<QWidget*>())
    if (w->focusPolicy() != Qt::NoFocus) w->installEventFilter(this);
  ShowSection();
}

void AtTheShops::BuildStreet() {
  m_streetView = new StreetView(Background);
  m_streetView->setObjectName("Street");
  m_streetView->setAccessibleName("The street");
  m_streetView->setGeometry(Background->rect());
  m_streetView->installEventFilter(this);
  const qreal ratio = devicePixelRatioF();

  for (int i = 0; i < 2; ++i) {
    auto* roof = new QLabel(Background);
    roof->setObjectName(QString("Roof(%1)").arg(i));
    roof->setGeometry(shop_art::RoofRect(i));
    roof->setPixmap(shop_art::Roof(i, ratio));
    roof->setAttribute(Qt::WA_TransparentForMouseEvents);
    roof->setVisible(i == 1);
    m_roofs[static_cast<std::size_t>(i)] = roof;
  }
  m_house = new QLabel(Background);
  m_house->setObjectName("House");
  m_house->setGeometry(shop_art::HouseRect());
  m_house->setPixmap(shop_art::House(ratio));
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
      door->setObjectName(QString("%1(%2)").arg(ajar ? "Door1" : "Door2").arg(i));
      PlaceTwips(door, DoorLeft[at], DoorTop, 690, 900);
      door->setPixmap(shop_art::Door(ajar, ratio));
      door->setAttribute(Qt::WA_TransparentForMouseEvents);
      door->setVisible(!ajar);
      (ajar ? m_ajarDoors : m_closedDoors)[at] = door;
    }
  }

  for (int i = 0; i < 10; ++i) {
    auto* man = new QLabel(Background);
    man->setObjectName(QString("Man(%1)").arg(i));
    man->setAttribute(Qt::WA_TransparentForMouseEvents);
    man->resize(shop_art::ManWidth, shop_art::ManHeight);
    man->setPixmap(shop_art::Man(i, ratio));
    man->hide();
    m_manPictures[static_cast<std::size_t>(i)] = man;
  }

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
  const std::array<const char*, 5> names = {"Stop walking", "Walk up", "Walk right", "Walk down", "Walk left"};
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
  m_listBox->setMouseTracking(true);
  m_listBox->installEventFilter(this);
  auto* heading = new QLabel("Shopping list:", m_listBox);
  heading->setObjectName("Label1");
  heading->setFont(VbFont("Comic Sans MS", 12, true));
  heading->setGeometry(8, 4, m_listBox->width() - 16, 26);
  heading->setMouseTracking(true);
  heading->installEventFilter(this);
  for (int i = 0; i < shops::ListLength; ++i) {
    auto* entry = new QLabel(m_listBox);
    entry->setObjectName(QString("Item(%1)").arg(i));
    entry->setFont(VbFont("Comic Sans MS", 12));
    entry->setGeometry(14, 32 + i * 22, m_listBox->width() - 20, 22);
    entry->setMouseTracking(true);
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
  m_request->setKeepsCapitals(true);
  m_request->setBeepsOnEmptyEnter(false);
  m_request->setAccessibleName("Your request");
  m_request->setFont(VbFont("Comic Sans MS", 14.25));
  m_request->setStyleSheet("QLineEdit { background: white; color: black; border: 2px inset #808080; }");
  PlaceTwips(m_request, 1920, 8010, 7335, 540);
  m_request->onEnter = [this] {
    if (!m_request->text().isEmpty()) RequestEntered();
  };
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
    m_deadMan->hide();
    HideMan();
    CloseAllDoors();
    StartShopping(m_game.mode());
  };
  m_again->onNo = [this] { StopGame(); };
  m_again->hide();
}

// --- Start and stop ---------------------------------------------------------------------

void AtTheShops::HideBubbles() {
  m_leftKeeper->clear();
  m_rightKeeper->clear();
}

void AtTheShops::StartGame(int mode) { StartShopping(static_cast<Mode>(std::clamp(mode, 1, 3))); }

void AtTheShops::StartShopping(Mode mode) {
  ShowPlayingButtons();
  m_street.Begin();
  ShowManPicture(0);
  // A game's start says where the man is together with the list (AnnounceStart).
  DescribeStreet(mode == Mode::Walk);
  EnableArrows(true);
  m_arrowBox->show();
  m_hoverItem = 0;
  Randomize();
  m_game.Begin(mode, settings().ShopItemCount, settings().AccuracyLevel, m_draws, [] { return Rnd(); },
               [] { Randomize(); });
  if (mode == Mode::Walk) {
    m_goodsPicture->move(Px(WalkGoodsLeft), Px(WalkGoodsTop));
  } else {
    m_goodsPicture->move(Px(GameGoodsLeft), Px(GameGoodsTop));
    FillList();
    m_listBox->show();
    m_phraseBox->setVisible(mode == Mode::Easy);
    m_points->setText("Score: 0");
    m_scoreBoard->show();
    m_request->clear();
    m_request->setEnabled(false);
    m_request->show();
    m_ok->setEnabled(false);
    m_ok->show();
    AnnounceStart();
  }
  Background->setFocus();
}

// Everything a game shows at its start is said in one text, since a second announcement at
// the same moment would leave only the second to be heard: the list, the score, the easy
// game's phrases and where the man stands. The list itself then keeps only its entries.
void AtTheShops::AnnounceStart() {
  QString words = ListInWords() + " " + m_points->text() + ".";
  if (m_game.mode() == Mode::Easy) words += " To ask politely: I'd like ... please.";
  words += " " + m_streetView->accessibleDescription();
  Describe(m_listBox, words);
  Describe(m_listBox, ListInWords(), false);
}

void AtTheShops::StopGame() {
  HideMan();
  HideBubbles();
  m_closing->clear();
  for (QWidget* w : {static_cast<QWidget*>(m_listBox), m_phraseBox, static_cast<QWidget*>(m_itemPicture),
                     static_cast<QWidget*>(m_goodsPicture), m_scoreBoard, m_arrowBox,
                     static_cast<QWidget*>(m_carPicture), static_cast<QWidget*>(m_deadMan), m_coverUp,
                     static_cast<QWidget*>(m_request), static_cast<QWidget*>(m_again),
                     static_cast<QWidget*>(m_ok)})
    w->hide();
  CloseAllDoors();
  Describe(m_streetView, {});
  m_car.reset();
  // Every timer of the game stops, the hover picture's too: it would show after the stop.
  GameScreen::StopGame();
}

// --- The man in the street --------------------------------------------------------------

void AtTheShops::ShowManPicture(int index) {
  const QPoint at(Px(m_street.left()), Px(m_street.top()));
  for (int i = 0; i < 10; ++i) {
    QLabel* picture = m_manPictures[static_cast<std::size_t>(i)];
    if (i == index) {
      picture->move(at);
      picture->show();
      picture->raise();
    } else {
      picture->hide();
    }
  }
  m_coverUp->raise();
}

void AtTheShops::HideMan() {
  for (QLabel* picture : m_manPictures) picture->hide();
}

void AtTheShops::StopWalking() {
  m_verticalWalk.setEnabled(false);
  m_stride.setEnabled(false);
  m_stand.setEnabled(false);
}

bool AtTheShops::WalkingSideways(int direction) const {
  return m_street.direction() == direction && (m_stride.enabled() || m_stand.enabled());
}

void AtTheShops::ArrowClicked(int index) {
  StopWalking();
  switch (m_street.Arrow(index)) {
    case shops::ArrowAction::Stand:
      ShowManPicture(m_street.StandingPicture());
      break;
    case shops::ArrowAction::WalkVertical:
      m_verticalWalk.setEnabled(true);
      break;
    case shops::ArrowAction::StrideNow:
      StrideTick();
      break;
  }
  Background->setFocus();
}

void AtTheShops::VerticalTick() {
  const shops::StepOutcome out = m_street.VerticalTick();
  if (out.stopWalk) StopWalking();
  Apply(out);
  if (out.leftCounter) LeaveCounter();
  if (out.enterShop) EnterShop();
  if (out.runOver) RunOver();
}

void AtTheShops::StrideTick() {
  m_stride.setEnabled(false);
  const shops::StepOutcome out = m_street.StrideTick();
  Apply(out);
  if (out.sectionChanged) ChangeSection();
  m_stand.setEnabled(true);
}

void AtTheShops::StandTick() {
  m_stand.setEnabled(false);
  Apply(m_street.StandTick());
  m_stride.setEnabled(true);
}

void AtTheShops::Apply(const shops::StepOutcome& out) {
  if (out.picture >= 0) ShowManPicture(out.picture);
  DescribeStreet();
  const int side = m_street.side();
  if (out.openDoor) {
    ShowDoors(side, false, true);
    m_doors.after(shops::DoorInterval, [this] {
      m_ajarDoors[static_cast<std::size_t>(m_street.side() - 1)]->hide();
    });
  }
  if (out.shutDoor) {
    m_ajarDoors[static_cast<std::size_t>(side - 1)]->show();
    m_doors.after(shops::DoorInterval, [this] { ShowDoors(m_street.side(), true, false); });
  }
}

void AtTheShops::ShowDoors(int side, bool closed, bool ajar) {
  const auto at = static_cast<std::size_t>(side - 1);
  m_closedDoors[at]->setVisible(closed);
  m_ajarDoors[at]->setVisible(ajar);
}

void AtTheShops::CloseAllDoors() {
  for (int side : {1, 2}) ShowDoors(side, true, false);
}

void AtTheShops::ChangeSection() {
  m_coverUp->show();
  m_coverUp->raise();
  ShowSection();
  m_cover.cancel();
  m_cover.after(shops::CoverInterval, [this] { m_coverUp->hide(); });
}

void AtTheShops::ShowSection() {
  const shops::Scenery& scenery = m_street.scenery();
  m_roofs[0]->setVisible(scenery.roof0);
  m_roofs[1]->setVisible(scenery.roof1);
  m_house->setVisible(scenery.house);
  for (int side : {1, 2}) {
    const char* sign = shops::ShopAt(shops::ShopOf(m_street.section(), side)).signboard;
    m_signboards[static_cast<std::size_t>(side - 1)]->setText(sign);
    m_signboards[static_cast<std::size_t>(side - 1)]->setAccessibleName(sign);
  }
  m_streetView->setSection(m_street.section());
}

void AtTheShops::DescribeStreet(bool announce) {
  Describe(m_streetView, QStr(shops::StreetInWords(m_street)), announce);
}

void AtTheShops::EnableArrows(bool enabled) {
  for (QPushButton* arrow : m_arrows) arrow->setEnabled(enabled);
}

void AtTheShops::RunOver() {
  EnableArrows(false);
  m_car.emplace(m_street.left());
  m_carPicture->move(Px(shops::CarStart), Px(4440));
  m_carPicture->show();
  m_carPicture->raise();
  m_carTimer.setEnabled(true);
  PlaySound("CarSound.wav");
}

void AtTheShops::CarTick() {
  if (!m_car) return;
  const shops::CarEvent event = m_car->Tick();
  m_carPicture->move(Px(m_car->left()), Px(4440));
  switch (event) {
    case shops::CarEvent::HitsMan:
      PlaySound("scream.wav");
      m_manPictures[0]->hide();
      m_deadMan->move(Px(m_car->left()), Px(4800));
      m_deadMan->show();
      m_carPicture->raise();
      break;
    case shops::CarEvent::Gone:
      m_carTimer.setEnabled(false);
      m_car.reset();
      // "OK" goes with the request box: left alone it would stand by itself under "Same again?".
      for (QWidget* w : {static_cast<QWidget*>(m_carPicture), m_listBox, m_phraseBox, m_arrowBox,
                         m_scoreBoard, static_cast<QWidget*>(m_request), static_cast<QWidget*>(m_ok)})
        w->hide();
      m_closing->say(DeadText, {{0, DeadWave}});
      m_closingSound.after(SoundDelay, [this] { SoundClosing(DeadText, DeadWave); });
      break;
    case shops::CarEvent::SoundAgain:
      PlaySound("CarSound.wav");
      break;
    case shops::CarEvent::Moved:
      break;
  }
}

bool AtTheShops::ArrowKey(int key) {
  const bool requestOpen = !m_request->isHidden() && m_request->isEnabled();
  if (m_arrowBox->isHidden() || !m_arrows[0]->isEnabled()) return false;
  const bool vertical = m_verticalWalk.enabled();
  const int direction = m_street.direction();
  if (requestOpen) {
    // At the counter only the down key leaves, and only from an empty request box.
    if (key != Qt::Key_Down || !m_request->text().isEmpty()) return false;
    ArrowClicked(shops::Down);
    return true;
  }
  switch (key) {
    case Qt::Key_Left:
      if (!WalkingSideways(shops::Left)) ArrowClicked(shops::Left);
      return true;
    case Qt::Key_Right:
      if (!WalkingSideways(shops::Right)) ArrowClicked(shops::Right);
      return true;
    case Qt::Key_Up:
      if (!(vertical && direction == shops::Up)) ArrowClicked(shops::Up);
      return true;
    case Qt::Key_Down:
      if (!(vertical && direction == shops::Down)) ArrowClicked(shops::Down);
      return true;
    default:
      return false;
  }
}

// --- The counter ------------------------------------------------------------------------

SpeechBubble* AtTheShops::SideBubble() const { return m_street.side() == 1 ? m_leftKeeper : m_rightKeeper; }

void AtTheShops::ShowReply(const QString& caption) { SideBubble()->say(caption, ReplyWaves()); }

// The waves of the reply `m_replyCode` stands for, as SoundReply and SecondHalfOfReply play
// them; a click on the bubble plays them again, and nothing else.
std::vector<Wave> AtTheShops::ReplyWaves() const {
  const int code = m_replyCode;
  if (code == shops::Description) return {{SoundDelay, shops::ShopSound(m_describedShop)}};
  std::vector<Wave> waves{{SoundDelay, shops::ReplySound(code, m_describedShop)}};
  if (code == shops::NotSoldHere)
    waves.push_back({SecondHalf, shops::ReplySecondSound(shops::NotSoldHere, m_askedItem)});
  else if (code >= shops::HandedOver)
    waves.push_back({SecondHalf, shops::ReplySecondSound(code, 0)});
  return waves;
}

void AtTheShops::EnterShop() {
  if (m_game.mode() == Mode::Walk) {
    m_describedShop = ShopAtCounter();
    m_replyCode = shops::Description;
    ShowReply(QStr(shops::DescribeShop(m_describedShop)));
    m_reply.cancel();
    m_reply.after(SoundDelay, [this] { SoundDescription(); });
    return;
  }
  m_replyCode = shops::Greeting;
  m_reply.cancel();
  m_reply.after(SoundDelay, [this] { SoundReply(); });
  ShowReply(QStr(shops::ReplyCaption(shops::Greeting, 0, 0)));
  m_request->setEnabled(true);
  m_request->setFocus();
}

void AtTheShops::LeaveCounter() {
  // The request box loses the keyboard to the background, never to "Stop".
  if (m_request->hasFocus()) Background->setFocus();
  m_replyEnd.cancel();
  m_request->clear();
  m_request->setEnabled(false);
  m_ok->setEnabled(false);
  HideBubbles();
  m_itemPicture->hide();
  m_goodsPicture->hide();
}

void AtTheShops::RequestChanged() {
  const bool any = !m_request->text().isEmpty();
  m_ok->setEnabled(any);
  if (any) HideBubbles();
}

void AtTheShops::RequestEntered() {
  Background->setFocus();
  m_request->setEnabled(false);
  m_ok->setEnabled(false);
  AnswerRequest();
}

void AtTheShops::AnswerRequest() {
  m_leftKeeper->setText({});
  m_rightKeeper->setText({});
  const shops::Reply reply = m_game.AnswerRequest(m_request->text().toStdString(), ShopAtCounter());
  m_replyCode = reply.code;
  if (reply.askedItem) m_askedItem = reply.askedItem;
  // One sound chain at a time: a greeting still to be heard gives way to the reply.
  m_reply.cancel();
  if (reply.code == shops::Description) {
    m_describedShop = reply.shopNumber;
    ShowReply(QStr(reply.caption));
    m_reply.after(SoundDelay, [this] { SoundDescription(); });
  } else {
    ShowReply(QStr(reply.caption));
    m_reply.after(SoundDelay, [this] { SoundReply(); });
  }
  if (reply.boughtPosition) {
    QLabel* entry = m_entries[static_cast<std::size_t>(reply.boughtPosition - 1)];
    entry->clear();
    entry->setAccessibleName({});
    // The keeper's bubble says what was handed over; the list is read on request.
    Describe(m_listBox, ListInWords(), false);
  }
  if (reply.listDone) {
    StopWalking();
    EnableArrows(false);
  }
  const QString points = QString("Score: %1").arg(m_game.score());
  if (m_points->text() != points) {
    m_points->setText(points);
    Announce(m_points);
  }
  m_replyEnd.cancel();
  m_replyEnd.after(ReplyLasts, [this] { EndOfReply(); });
}

void AtTheShops::SoundReply() {
  const int code = m_replyCode;
  if (code == shops::Description) {
    SoundDescription();
    return;
  }
  PlaySound(shops::ReplySound(code, m_describedShop));
  if (code == shops::NotSoldHere || code >= shops::HandedOver)
    m_reply.after(SecondHalf, [this] { SecondHalfOfReply(); });
  if (code >= shops::HandedOver) {
    m_itemPicture->setAccessibleName(QStr(shops::ItemCaption(code - shops::HandedOver + 1)));
    const int item = code - shops::HandedOver + 1;
    ShowPicture(m_itemPicture, shops::ReplyPicture(code, 0),
                [item](QSize pixels) { return shop_art::ItemImage(item, pixels); });
    m_itemPicture->raise();
  }
}

void AtTheShops::SoundDescription() {
  m_goodsPicture->setAccessibleName(QStr(shops::DescribeShop(m_describedShop)));
  const int shop = m_describedShop;
  ShowPicture(m_goodsPicture, shops::ShopPicture(shop),
              [shop](QSize pixels) { return shop_art::ShopGoodsImage(shop, pixels); });
  m_replyCode = shops::Description;
  PlaySound(shops::ShopSound(m_describedShop));
}

void AtTheShops::SecondHalfOfReply() {
  if (m_leftKeeper->isHidden() && m_rightKeeper->isHidden()) return;
  if (!HandingOverShown())
    PlaySound(shops::ReplySecondSound(shops::NotSoldHere, m_askedItem));
  else
    PlaySound(shops::ReplySecondSound(m_replyCode, 0));
}

// "There you are: ..." stands in a keeper's bubble.
bool AtTheShops::HandingOverShown() const {
  return m_replyCode >= shops::HandedOver && (!m_leftKeeper->isHidden() || !m_rightKeeper->isHidden());
}

void AtTheShops::EndOfReply() {
  const bool notUnderstood = m_replyCode == shops::NotUnderstood;
  // A shop's description stays until the learner types or leaves.
  if (m_replyCode != shops::Description) {
    HideBubbles();
    m_itemPicture->hide();
    m_goodsPicture->hide();
  }
  if (!m_game.listDone()) {
    // After "I don't understand." the request stays in the box to be put right.
    if (!notUnderstood) m_request->clear();
    m_request->setEnabled(true);
    m_request->setFocus();
    m_ok->setEnabled(!m_request->text().isEmpty());
  } else {
    EndShopping();
  }
}

void AtTheShops::EndShopping() {
  for (QWidget* w : {m_listBox, m_phraseBox, m_arrowBox, m_scoreBoard, static_cast<QWidget*>(m_ok),
                     static_cast<QWidget*>(m_request)})
    w->hide();
  Background->setFocus();
  m_closing->setText(QStr(m_game.EndCaption()));
  m_closingSound.after(SoundDelay,
                       [this, caption = QStr(m_game.EndCaption()), wave = m_game.EndWave()] {
                         SoundClosing(caption, wave);
                       });
}

// A click on the closing bubble says its wave again, and only that: "Same again?" is asked
// once, by the end of the game, and a replay never asks it again (nor into the next game).
void AtTheShops::SoundClosing(const QString& caption, const std::string& wave) {
  if (!wave.empty()) PlaySound(wave);
  // A game that ended without points has nothing to say: no empty bubble.
  if (!caption.isEmpty()) m_closing->say(caption, wave.empty() ? std::vector<Wave>{} : std::vector<Wave>{{0, wave}});
  stopButton()->hide();
  m_again->ask();
}

// --- The list, its pictures and the easy game's phrases ---------------------------------

void AtTheShops::FillList() {
  for (int p = 0; p < shops::ListLength; ++p) {
    QLabel* entry = m_entries[static_cast<std::size_t>(p)];
    const int item = m_game.shoppingList()[static_cast<std::size_t>(p)];
    entry->setText(QStr(shops::ItemCaption(item)));
    entry->setAccessibleName(entry->text());
  }
}

QString AtTheShops::ListInWords() const {
  QStringList left;
  for (int item : m_game.shoppingList())
    if (item != 0) left << QStr(shops::ItemCaption(item));
  return left.isEmpty() ? QString() : left.join(", ") + ".";
}

void AtTheShops::ShowPicture(QLabel* box, const std::string& file, const PictureDrawer& draw) {
  const QPixmap picture = LoadPicture(settings().PictureDir + file, box->devicePixelRatioF(), draw);
  // A missing picture leaves the box empty and hidden.
  if (picture.isNull()) {
    box->clear();
    box->hide();
    return;
  }
  box->setPixmap(picture);
  box->show();
  box->raise();
  m_request->raise();
}

void AtTheShops::HoverEntry(int index) {
  const int item = m_game.listItems()[static_cast<std::size_t>(index)];
  if (m_hoverPicture.pending() || item == m_hoverItem || HandingOverShown()) return;
  m_itemPicture->hide();
  // An item bought, or a position the list does not use, shows nothing.
  if (m_game.shoppingList()[static_cast<std::size_t>(index)] == 0) return;
  m_hoverItem = item;
  m_itemPicture->setAccessibleName(QStr(shops::ItemCaption(item)));
  const std::string file = shops::ItemPicture(item);
  m_hoverPicture.after(HoverRest, [this, file, item] {
    ShowPicture(m_itemPicture, file,
                [item](QSize pixels) { return shop_art::ItemImage(item, pixels); });
  });
}

void AtTheShops::HoverAway() {
  m_hoverPicture.cancel();
  m_hoverItem = 0;
  if (!HandingOverShown()) m_itemPicture->hide();
}

void AtTheShops::InsertEntry(int index) {
  m_itemPicture->hide();
  m_goodsPicture->hide();
  m_hoverPicture.cancel();
  if (!m_request->isEnabled()) return;
  // What the list still holds at `index`, from the game: a bought item is gone from it.
  const QString caption =
      QStr(shops::ItemCaption(m_game.shoppingList()[static_cast<std::size_t>(index)]));
  if (caption.isEmpty()) return;
  m_request->insert(caption);
  QString text = m_request->text();
  // A small first letter becomes a capital.
  if (!text.isEmpty() && text[0] >= QChar('a') && text[0] <= QChar('z')) {
    text[0] = QChar(text[0].unicode() - 32);
    m_request->setText(text);
  }
  m_ok->setEnabled(!m_request->text().isEmpty());
  m_request->end(false);
  m_request->setFocus();
}

void AtTheShops::InsertPhrase(int index) {
  m_itemPicture->hide();
  m_goodsPicture->hide();
  if (!m_request->isEnabled()) return;
  m_request->insert(index == 0 ? "I'd like " : " please");
  m_request->setFocus();
}

bool AtTheShops::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == m_request) m_goodsPicture->hide();
    const int k = key->key();
    if ((k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Up || k == Qt::Key_Down) && ArrowKey(k))
      return true;
    // The list entries and phrases answer Enter and Space as they answer a double-click.
    const bool choose = k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space;
    for (int i = 0; i < shops::ListLength && choose; ++i)
      if (watched == m_entries[static_cast<std::size_t>(i)]) {
        if (m_game.mode() == Mode::Easy) InsertEntry(i);
        return true;
      }
    for (int i = 0; i < 2 && choose; ++i)
      if (watched == m_phrases[static_cast<std::size_t>(i)]) {
        if (m_game.mode() == Mode::Easy) InsertPhrase(i);
        return true;
      }
    return GameScreen::eventFilter(watched, event);
  }
  if (type == QEvent::MouseButtonDblClick && m_game.mode() == Mode::Easy) {
    for (int i = 0; i < shops::ListLength; ++i)
      if (watched == m_entries[static_cast<std::size_t>(i)]) InsertEntry(i);
    for (int i = 0; i < 2; ++i)
      if (watched == m_phrases[static_cast<std::size_t>(i)]) InsertPhrase(i);
  }
  if (type == QEvent::MouseMove || type == QEvent::FocusIn) {
    for (int i = 0; i < shops::ListLength; ++i)
      if (watched == m_entries[static_cast<std::size_t>(i)]) HoverEntry(i);
    if (watched == m_listBox || watched == m_streetView || watched == Background ||
        (watched->objectName() == "Label1" && watched->parent() == m_listBox))
      HoverAway();
    for (QLabel* phrase : m_phrases)
      if (watched == phrase) {
        if (!HandingOverShown()) m_itemPicture->hide();
      }
  }
  return GameScreen::eventFilter(watched, event);
}
