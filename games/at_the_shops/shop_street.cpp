/*
 * Moves the man along the street tick by tick, in twips. An arrow sets his direction and says
 * which walk to start; VerticalTick steps him 120 up or down, letting him in only before a door,
 * snapping him to the door's middle in the doorway and reporting door, counter and road events,
 * while StrideTick moves 240 sideways and wraps him into the next section, flipping scenery.
 * StreetInWords reads that state back as a sentence, and Car counts its own steps towards his
 * place.
 */
#include "games/at_the_shops/shop_street.h"

namespace shops {

namespace {
// Ranges of the man's left, both ends included, in which he stands before the left or right door.
constexpr int LeftDoorFrom = 2040, LeftDoorTo = 2760;
constexpr int RightDoorFrom = 7680, RightDoorTo = 8280;
constexpr int CarSoundFrom = 3000, CarSoundTo = 3150;  // how far past the man it roars again
// Left of this the man on the pavement faces the left shop, right of it the right one: the
// middle between the two doors.
constexpr int ShopsMeet = (LeftDoorLeft + RightDoorLeft) / 2;
}  // namespace

bool BeforeDoor(int left) {
  return (left >= LeftDoorFrom && left <= LeftDoorTo) || (left >= RightDoorFrom && left <= RightDoorTo);
}

void Street::Begin() {
  m_left = StartLeft;
  m_top = StartTop;
  m_direction = NoDirection;
  m_frame = 0;
}

int Street::StandingPicture() const {
  switch (m_direction) {
    case Up: return 3;
    case Right: return 8;
    case Left: return 6;
    default: return 0;
  }
}

ArrowAction Street::Arrow(int index) {
  m_frame = 0;
  if (index < 0 || index > 4) return ArrowAction::Stand;
  // Stop (0) leaves the direction as it was, so the standing picture keeps facing the same way.
  if (index > 0) m_direction = index;
  switch (index) {
    case Up:
    case Down: {
      // Only Up is refused: on the shop-front line away from a door, or at the counter; Down is
      // always obeyed here.
      const bool blocked = (m_top == ShopFrontTop && !BeforeDoor(m_left)) || m_top == CounterTop;
      return index == Up && blocked ? ArrowAction::Stand : ArrowAction::WalkVertical;
    }
    case Right:
    case Left:
      // From the doorway's first step he steps back onto the shop-front line; further in,
      // there is no walking sideways.
      if (m_top == DoorwayTop) m_top = ShopFrontTop;
      else if (m_top < ShopFrontTop) return ArrowAction::Stand;
      return ArrowAction::StrideNow;
    default:
      return ArrowAction::Stand;
  }
}

StepOutcome Street::VerticalTick() {
  m_frame = m_frame == 1 ? 2 : 1;
  StepOutcome out;
  if (m_direction == Up) {
    // From StartTop 3720 the first step up reaches 3600; before a door he goes on to the doorway
    // at 3480, then six more steps to the counter at 2760, where the next tick stops with
    // enterShop.
    if ((m_top == ShopFrontTop && !BeforeDoor(m_left)) || m_top == CounterTop) {
      out.enterShop = m_top == CounterTop;
      out.stopWalk = true;
      m_frame = 0;
      out.picture = StandingPicture();
      return out;
    }
    m_top -= VerticalStep;
    if (m_top == DoorwayTop) {
      m_side = m_left < 3000 ? 1 : 2;
      m_left = m_side == 1 ? LeftDoorLeft : RightDoorLeft;
      out.openDoor = true;
    }
    out.picture = m_frame == 1 ? 4 : 5;
    return out;
  }
  // A sideways arrow since the walk began stops the up-and-down walk.
  if (m_direction != Down) {
    out.stopWalk = true;
    out.picture = StandingPicture();
    return out;
  }
  m_top += VerticalStep;
  out.picture = m_frame == 1 ? 1 : 2;
  // Only one event per step: from the counter 2880 closes it, 3600 shuts the door, and from 3720
  // six steps reach the road at 4440.
  if (m_top == LeavingCounterTop) {
    out.leftCounter = true;
  } else if (m_top == ShopFrontTop) {
    out.shutDoor = true;
  } else if (m_top >= RoadTop) {
    out.stopWalk = true;
    m_frame = 0;
    out.picture = 0;
    out.runOver = true;
  }
  return out;
}

StepOutcome Street::StrideTick() {
  StepOutcome out;
  const bool left = m_direction == Left;
  m_left += left ? -Stride : Stride;
  out.picture = left ? 7 : 9;
  // EnterFromLeft equals RightEdge, but his next stride left takes him to 11130, so he does not
  // wrap again; a stride right from there wraps him straight back.
  if (m_left <= LeftEdge) {
    m_left = EnterFromLeft;
    ChangeSection(-1);
    out.sectionChanged = true;
  } else if (m_left >= RightEdge) {
    m_left = EnterFromRight;
    ChangeSection(+1);
    out.sectionChanged = true;
  }
  return out;
}

StepOutcome Street::StandTick() {
  StepOutcome out;
  out.picture = m_direction == Left ? 6 : 8;
  // A door left ajar behind him is shut once he walks on.
  out.shutDoor = m_top == ShopFrontTop;
  return out;
}

void Street::ChangeSection(int by) {
  // Adding SectionCount keeps the result non-negative: 0 - 1 gives 4. roof0 flips on every third
  // change, roof1 and house on each.
  m_section = (m_section + by + SectionCount) % SectionCount;
  m_sceneChanges = (m_sceneChanges + 1) % 3;
  if (m_sceneChanges == 2) m_scenery.roof0 = !m_scenery.roof0;
  m_scenery.roof1 = !m_scenery.roof1;
  m_scenery.house = !m_scenery.house;
}

std::string ShopName(int shopNumber) {
  std::string name = ShopAt(shopNumber).signboard;
  bool first = true;
  for (char& c : name) {
    if (c == ' ') {
      first = true;
      continue;
    }
    // ASCII only: each word's first letter is made capital and the rest small, so "SPORTS SHOP"
    // reads "Sports Shop".
    c = first ? static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c)
              : static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    first = false;
  }
  return name;
}

std::string StreetInWords(const Street& street) {
  const std::string left = ShopName(ShopOf(street.section(), 1));
  const std::string right = ShopName(ShopOf(street.section(), 2));
  const int top = street.top();
  // Inside a shop he faces the one he went into; outside, the one he stands before.
  const int side = top < ShopFrontTop ? street.side() : (street.left() < ShopsMeet ? 1 : 2);
  const std::string& shop = side == 1 ? left : right;
  std::string man;
  if (top <= CounterTop)
    man = "The man is at the counter of the " + shop + ".";
  else if (top == DoorwayTop)
    man = "The man is in the doorway of the " + shop + ".";
  else if (top < ShopFrontTop)
    man = "The man is in the " + shop + ".";
  else if (top == ShopFrontTop && BeforeDoor(street.left()))
    man = "The man is at the door of the " + shop + ".";
  else if (top < RoadTop && BeforeDoor(street.left()))
    man = "The man is on the pavement at the door of the " + shop + ".";  // Up takes him in
  else if (top < RoadTop)
    man = "The man is on the pavement in front of the " + shop + ".";
  else
    man = "The man is in the road.";
  return man + " On the left the " + left + ", on the right the " + right + ".";
}

CarEvent Car::Tick() {
  m_left -= CarStep;
  // A hit is a step that carries the car's left into (manLeft - 120, manLeft]; with the man at
  // 5400 that is the fiftieth tick from 11400.
  if (m_left <= m_manLeft && m_left > m_manLeft - CarStep) return CarEvent::HitsMan;
  if (m_left <= -CarWidth) return CarEvent::Gone;
  const int past = m_manLeft - m_left;
  // past grows by 120 a tick, so the open window 3000..3150 holds at most two ticks.
  if (past > CarSoundFrom && past < CarSoundTo) return CarEvent::SoundAgain;
  return CarEvent::Moved;
}

}  // namespace shops
