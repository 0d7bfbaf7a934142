/*
 * Plays the At the Shops game on Qt widgets: starting and stopping a game, walking the man,
 * opening and shutting doors, changing street sections and running the car. Each walking tick asks
 * shops::Street for a StepOutcome. Apply turns the outcome into the man's picture, door changes
 * and a spoken street description. The tick methods then act on its flags for the counter, the
 * section change and the car. Sideways walking passes between two timers: StrideTick turns
 * m_stride off and m_stand on, and StandTick does the reverse. ArrowKey stops held keys from
 * restarting a walk.
 */
#include "games/at_the_shops/at_the_shops.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

#include "games/at_the_shops/shop_art.h"
#include "games/at_the_shops/shops_screen_parts.h"
#include "shell/kit/accessibility.h"
#include "shell/kit/again_panel.h"
#include "shell/kit/answer_box.h"
#include "shell/kit/feedback.h"
#include "shell/services.h"
#include "shell/settings.h"
#include "shell/kit/speech_bubble.h"
#include "shell/kit/ui.h"

using shops::Mode;
using shops_screen::SoundDelay;

namespace {

// Caption and wave of the closing bubble after the car. CarTick's bubble and its delayed replay
// use both, so they always name the same wave.
constexpr const char* DeadText = "You're dead!";
constexpr const char* DeadWave = "e6010.wav";

// Places of the goods pictures, in twips.
constexpr int GameGoodsLeft = 2070, GameGoodsTop = 5640;
constexpr int WalkGoodsLeft = 3810, WalkGoodsTop = 5040;

}  // namespace

// --- Start and stop ---------------------------------------------------------------------

void AtTheShops::HideBubbles() {
  m_leftKeeper->clear();
  m_rightKeeper->clear();
}

// Out-of-range modes are clamped before the cast, so 0 starts mode 1 and 7 starts mode 3, the
// walk.
void AtTheShops::StartGame(int mode) { StartShopping(static_cast<Mode>(std::clamp(mode, 1, 3))); }

void AtTheShops::StartShopping(Mode mode) {
  ShowPlayingButtons();
  // The street is reset before picture 0 is shown, so the man appears at the street's starting
  // position.
  m_street.Begin();
  ShowManPicture(0);
  // A game's start says where the man is together with the list (AnnounceStart).
  DescribeStreet(mode == Mode::Walk);
  EnableArrows(true);
  m_arrowBox->show();
  m_hoverItem = 0;
  Randomize();
  // The game draws its list through the two lambdas, Rnd and Randomize, recording into m_draws;
  // the settings give the item count and the accuracy level.
  m_game.Begin(mode, settings().ShopItemCount, settings().AccuracyLevel, m_draws, [] { return Rnd(); },
               [] { Randomize(); });
  // A walk has no list, score or request box; only the goods picture moves to its own place.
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
    // The request box stays disabled until the man reaches a counter.
    m_request->setEnabled(false);
    m_request->show();
    m_ok->setEnabled(false);
    m_ok->show();
    // Called last so that its text is the last one heard at the start.
    AnnounceStart();
  }
  // Focus goes back to the street so that arrow keys and Space reach the game rather than a
  // button.
  Background->setFocus();
}

// Everything a game shows at its start is said in one text, since a second announcement at
// the same moment would leave only the second to be heard: the list, the score, the easy
// game's phrases and where the man stands. The list itself then keeps only its entries.
void AtTheShops::AnnounceStart() {
  // For items 1, 4 and 7 this builds "a notebook, half a pound of roast beef, four cream cakes.
  // Score: 0." and adds the man's position after it.
  QString words = ListInWords() + " " + m_points->text() + ".";
  if (m_game.mode() == Mode::Easy) words += " To ask politely: I'd like ... please.";
  words += " " + m_streetView->accessibleDescription();
  Describe(m_listBox, words);
  // The second call is not announced; it leaves the list's description holding only the entries
  // still to buy.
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
  // An empty description leaves nothing about the street to be read after the stop.
  Describe(m_streetView, {});
  // With the car gone, a CarTick that is still queued returns at once.
  m_car.reset();
  // Every timer of the game stops, the hover picture's too: it would show after the stop.
  GameScreen::StopGame();
}

// --- The man in the street --------------------------------------------------------------

void AtTheShops::ShowManPicture(int index) {
  // The cover is raised each time so that, during a section change, it stays above the newly shown
  // man.
  ShowPose(m_manPictures, index, QPoint(Px(m_street.left()), Px(m_street.top())));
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
  // This is true while the man is already striding in that direction, which is when either half of
  // the stride and stand pair is on. ArrowKey then ignores auto-repeats, so strides keep their 350
  // ms pace.
  return m_street.direction() == direction && (m_stride.enabled() || m_stand.enabled());
}

void AtTheShops::ArrowClicked(int index) {
  // Any walk stops first, so only the action the street chooses is running. StrideNow strides
  // straight away, and the stand timer takes over from there.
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
  // Walking stops before Apply, and the counter, shop and car steps follow in that order, after
  // the picture and the description are updated.
  if (out.stopWalk) StopWalking();
  Apply(out);
  if (out.leftCounter) LeaveCounter();
  if (out.enterShop) EnterShop();
  if (out.runOver) RunOver();
}

void AtTheShops::StrideTick() {
  // The timer turns itself off before stepping and turns the stand timer on afterwards, so stride
  // and stand take turns.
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
  // A negative picture means the pose stays as it is.
  if (out.picture >= 0) ShowManPicture(out.picture);
  DescribeStreet();
  const int side = m_street.side();
  // Opening shows the ajar door in place of the closed one, then hides that too, leaving the
  // doorway open. The delayed lambda reads the side again when it fires.
  if (out.openDoor) {
    ShowDoors(side, false, true);
    m_doors.after(shops::DoorInterval, [this] {
      m_ajarDoors[static_cast<std::size_t>(m_street.side() - 1)]->hide();
    });
  }
  // Shutting shows the ajar door first, then the closed door after DoorInterval.
  if (out.shutDoor) {
    m_ajarDoors[static_cast<std::size_t>(side - 1)]->show();
    m_doors.after(shops::DoorInterval, [this] { ShowDoors(m_street.side(), true, false); });
  }
}

void AtTheShops::ShowDoors(int side, bool closed, bool ajar) {
  // Side 1 is the left shop and uses index 0; side 2 uses index 1.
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
  // Cancelling first means a second change inside CoverInterval keeps the street covered for a
  // full interval after the latest change.
  m_cover.cancel();
  m_cover.after(shops::CoverInterval, [this] { m_coverUp->hide(); });
}

void AtTheShops::ShowSection() {
  const shops::Scenery& scenery = m_street.scenery();
  m_roofs[0]->setVisible(scenery.roof0);
  m_roofs[1]->setVisible(scenery.roof1);
  m_house->setVisible(scenery.house);
  for (int side : {1, 2}) {
    // Each signboard shows the shop at this section and side, and also carries it as its
    // accessible name.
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
  // Disabled arrows make ArrowKey return false, so keys move nobody while the car comes.
  EnableArrows(false);
  // The car is built from the man's left position, which it uses to decide when it reaches him.
  m_car.emplace(m_street.left());
  m_carPicture->move(Px(shops::CarStart), Px(4440));
  m_carPicture->show();
  m_carPicture->raise();
  m_carTimer.setEnabled(true);
  PlaySound("CarSound.wav");
}

void AtTheShops::CarTick() {
  // After Gone or a stop there is no car, so a late tick does nothing.
  if (!m_car) return;
  const shops::CarEvent event = m_car->Tick();
  m_carPicture->move(Px(m_car->left()), Px(4440));
  switch (event) {
    case shops::CarEvent::HitsMan:
      PlaySound("scream.wav");
      m_manPictures[0]->hide();
      m_deadMan->move(Px(m_car->left()), Px(4800));
      m_deadMan->show();
      // Raised again so the car passes over the dead man's picture, which was just shown.
      m_carPicture->raise();
      break;
    case shops::CarEvent::Gone:
      m_carTimer.setEnabled(false);
      m_car.reset();
      // "OK" goes with the request box: left alone it would stand by itself under "Same again?".
      for (QWidget* w : {static_cast<QWidget*>(m_carPicture), m_listBox, m_phraseBox, m_arrowBox,
                         m_scoreBoard, static_cast<QWidget*>(m_request), static_cast<QWidget*>(m_ok)})
        w->hide();
      // The bubble shows at once, and its wave plays after SoundDelay through m_closingSound,
      // which Pending.cancel can drop.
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
  // Read before the arrow check, because a disabled arrow box also stops Down at the counter.
  const bool requestOpen = !m_request->isHidden() && m_request->isEnabled();
  // Returning false leaves the key to the focused control, such as when there is no game or during
  // the car run.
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
      // Up or Down that is already walking that way is ignored, so held keys keep one steady walk.
      if (!(vertical && direction == shops::Up)) ArrowClicked(shops::Up);
      return true;
    case Qt::Key_Down:
      if (!(vertical && direction == shops::Down)) ArrowClicked(shops::Down);
      return true;
    default:
      return false;
  }
}
