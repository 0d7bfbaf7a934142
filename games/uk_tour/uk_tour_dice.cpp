// The dice and the move of a bike, square by square.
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

// --- The dice and the move --------------------------------------------------------------

void UkTour::ThrowDice() {
  // Everything left from the last turn goes first, so that during the roll only the rolling dice
  // shows.
  m_throw->hide();
  m_turnBubble->hide();
  m_diceStop->hide();
  m_diceRoll->hide();
  // With no face set, the map's words leave the dice out; `false` keeps this change unannounced.
  m_diceShown = 0;
  DescribeCourse(false);
  Background->setFocus();
  Randomize();
  // A value of 0 means the race takes no throw now, and nothing rolls or moves.
  const int value = m_race.Throw([] { return Rnd(); });
  if (value == 0) return;
  m_diceRoll->LoadAnimatedGIF_File(QStr(settings().PictureDir + "Dice" + std::to_string(value) + ".gif"));
  // The "Correct!" sequence of the next turn shows DiceStop<face>.gif with this face as the dice
  // at rest.
  m_stillFace = value;
  m_diceRoll->show();
  m_diceRoll->raise();
  // Only after RollMs do the word and the face appear and the move timer start; from then MoveTick
  // runs once per MoveTickMs.
  m_roll.after(tour::RollMs, [this, value] {
    m_diceWord->setText(QStr(tour::NumberToWord(value)));
    m_diceWord->setAccessibleName(m_diceWord->text());
    m_diceWord->show();
    m_diceWord->raise();
    m_diceShown = value;
    DescribeCourse();
    m_moveTimer.setEnabled(true);
  });
}

// Each tick either moves the current bike one square with a click, or ends the move. The race's
// verdict then chooses among the town question, the next turn and the winner.
void UkTour::MoveTick() {
  using Kind = tour::MoveTick::Kind;
  const tour::MoveTick tick = m_race.Tick();
  if (tick.kind == Kind::Step) {
    PlaceBike(tick);
    PlaySound(tour::ClickSound);
    return;
  }
  // The timer stops first, so no further tick comes while the next question is shown.
  m_moveTimer.setEnabled(false);
  HideDice();
  DescribeCourse();
  switch (tick.kind) {
    case Kind::AskTown: AskTown(); return;
    case Kind::NextTurn: NextTurn(); return;
    case Kind::Won: AnnounceWinner(); return;
    default: return;
  }
}

void UkTour::PlaceBike(const tour::MoveTick& step) {
  m_twoTokens->hide();
  // The bike of the player whose turn it is: index 0 for Player::One, 1 for Player::Two.
  QLabel* bike = m_bikes[m_race.CurrentPlayer() == Player::One ? 0 : 1];
  bike->hide();
  const tour::TwipsPoint at = tour::SquarePlace(step.square);
  bike->move(Px(at.left), Px(at.top));
  bike->show();
  bike->raise();
  bike->setAccessibleName(QString("%1's bike on square %2")
                              .arg(QStr(m_race.NameOf(m_race.CurrentPlayer())))
                              .arg(step.square));
  // DescribeCourse reads this square. `false` keeps each single step unannounced.
  m_bikeSquares[m_race.CurrentPlayer() == Player::One ? 0 : 1] = step.square;
  DescribeCourse(false);
  // The two-token picture, hidden at every step, comes back over the bike only when both bikes
  // share the square.
  if (step.together) {
    m_twoTokens->move(bike->pos());
    m_twoTokens->show();
    m_twoTokens->raise();
  }
}

void UkTour::HideDice() {
  m_diceRoll->hide();
  m_diceStop->hide();
  m_diceWord->hide();
  m_diceShown = 0;
}
