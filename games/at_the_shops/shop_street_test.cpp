#include "games/at_the_shops/shop_street.h"

#include <gtest/gtest.h>

using namespace shops;

namespace {

// Walks the man with the up-and-down timer until it stops or `limit` ticks have passed, and
// gives the outcome of the last tick and the number of ticks.
std::pair<StepOutcome, int> WalkVertically(Street& street, int limit = 20) {
  StepOutcome out;
  for (int ticks = 1; ticks <= limit; ++ticks) {
    out = street.VerticalTick();
    if (out.stopWalk || out.leftCounter || out.shutDoor || out.enterShop) return {out, ticks};
  }
  return {out, limit};
}

// One stride and the standing picture after it, as the sideways timers make them.
StepOutcome StrideAndStand(Street& street) {
  StepOutcome stride = street.StrideTick();
  const StepOutcome stand = street.StandTick();
  stride.shutDoor = stand.shutDoor;
  return stride;
}

}  // namespace

TEST(Street, UpEntersADoorwayOnlyInFrontOfADoor) {
  struct Case {
    int left;
    bool enters;
    int side;
  };
  for (const Case& c : {Case{2040, true, 1}, Case{2760, true, 1}, Case{2400, true, 1}, Case{7680, true, 2},
                        Case{8280, true, 2}, Case{2030, false, 0}, Case{2770, false, 0}, Case{7670, false, 0},
                        Case{8290, false, 0}, Case{5400, false, 0}}) {
    Street street;
    street.PlaceAt(c.left, ShopFrontTop);
    if (!c.enters) {
      EXPECT_EQ(street.Arrow(Up), ArrowAction::Stand) << c.left;
      EXPECT_EQ(street.StandingPicture(), 3);
      continue;
    }
    ASSERT_EQ(street.Arrow(Up), ArrowAction::WalkVertical) << c.left;
    const StepOutcome first = street.VerticalTick();
    EXPECT_TRUE(first.openDoor);
    EXPECT_EQ(first.picture, 4);
    EXPECT_EQ(street.top(), DoorwayTop);
    EXPECT_EQ(street.side(), c.side);
    // Onto the door's middle, wherever he stood before it.
    EXPECT_EQ(street.left(), c.side == 1 ? LeftDoorLeft : RightDoorLeft) << c.left;
  }
}

TEST(Street, ThroughTheDoorToTheCounterAndOutIntoTheRoad) {
  Street street;
  street.Begin();
  ASSERT_EQ(street.Arrow(Up), ArrowAction::WalkVertical);
  // From the start place one step up to the shop fronts, where no door is: he stops there.
  auto [stopped, ticks] = WalkVertically(street);
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(stopped.picture, 3);
  EXPECT_EQ(street.top(), ShopFrontTop);
  EXPECT_FALSE(stopped.enterShop);

  street.PlaceAt(7800, ShopFrontTop);
  ASSERT_EQ(street.Arrow(Up), ArrowAction::WalkVertical);
  std::vector<int> pictures;
  StepOutcome out;
  for (int t = 0; t < 7; ++t) {
    out = street.VerticalTick();
    pictures.push_back(out.picture);
  }
  EXPECT_EQ(pictures, (std::vector<int>{4, 5, 4, 5, 4, 5, 4}));
  EXPECT_EQ(street.top(), CounterTop);
  out = street.VerticalTick();
  EXPECT_TRUE(out.enterShop);
  EXPECT_TRUE(out.stopWalk);
  EXPECT_EQ(out.picture, 3);
  EXPECT_EQ(street.frame(), 0);
  // Up at the counter: he only stands.
  EXPECT_EQ(street.Arrow(Up), ArrowAction::Stand);

  ASSERT_EQ(street.Arrow(Down), ArrowAction::WalkVertical);
  std::tie(out, ticks) = WalkVertically(street);
  EXPECT_TRUE(out.leftCounter);
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(out.picture, 1);
  std::tie(out, ticks) = WalkVertically(street);
  EXPECT_TRUE(out.shutDoor);
  EXPECT_EQ(ticks, 6);
  EXPECT_EQ(street.top(), ShopFrontTop);
  // The walk doesn't stop on the pavement: on into the road.
  std::tie(out, ticks) = WalkVertically(street);
  EXPECT_TRUE(out.runOver);
  EXPECT_EQ(out.picture, 0);
  EXPECT_EQ(ticks, 7);
  EXPECT_EQ(street.top(), RoadTop);
}

TEST(Street, SixStepsDownFromTheStartReachTheRoad) {
  Street street;
  street.Begin();
  ASSERT_EQ(street.Arrow(Down), ArrowAction::WalkVertical);
  auto [out, ticks] = WalkVertically(street);
  EXPECT_TRUE(out.runOver);
  EXPECT_EQ(ticks, 6);
}

TEST(Street, SidewaysOnlyOnThePavementOrFromTheDoorwaysFirstStep) {
  struct Case {
    int top;
    ArrowAction action;
    int topAfter;
  };
  for (const Case& c : {Case{DoorwayTop, ArrowAction::StrideNow, ShopFrontTop},
                        Case{DoorwayTop - 120, ArrowAction::Stand, DoorwayTop - 120},
                        Case{CounterTop, ArrowAction::Stand, CounterTop},
                        Case{ShopFrontTop, ArrowAction::StrideNow, ShopFrontTop},
                        Case{4320, ArrowAction::StrideNow, 4320}})
    for (int arrow : {Left, Right}) {
      Street street;
      street.PlaceAt(LeftDoorLeft, c.top);
      EXPECT_EQ(street.Arrow(arrow), c.action) << c.top;
      EXPECT_EQ(street.top(), c.topAfter);
      if (c.action == ArrowAction::Stand) {
        EXPECT_EQ(street.StandingPicture(), arrow == Left ? 6 : 8);
      }
    }
}

TEST(Street, SectionsWrapBothWays) {
  Street street;
  street.Begin();
  street.PlaceAt(80, ShopFrontTop);
  street.Arrow(Left);
  StepOutcome out = StrideAndStand(street);
  EXPECT_TRUE(out.sectionChanged);
  EXPECT_EQ(out.picture, 7);
  EXPECT_TRUE(out.shutDoor);
  EXPECT_EQ(street.section(), 4);
  EXPECT_EQ(street.left(), EnterFromLeft);

  street.Arrow(Right);
  out = StrideAndStand(street);
  EXPECT_TRUE(out.sectionChanged);
  EXPECT_EQ(street.section(), 0);
  EXPECT_EQ(street.left(), EnterFromRight);
  // A whole street's length to the right brings the next section, with no change on the way.
  int changes = 0, strides = 0;
  while (!changes) {
    changes += StrideAndStand(street).sectionChanged;
    ++strides;
  }
  EXPECT_EQ(strides, 48);
  EXPECT_EQ(street.section(), 1);
  EXPECT_EQ(street.left(), EnterFromRight);
  // Just short of the left edge is still in view.
  street.PlaceAt(90, 4320);
  street.Arrow(Left);
  out = StrideAndStand(street);
  EXPECT_FALSE(out.sectionChanged);
  EXPECT_FALSE(out.shutDoor);
  EXPECT_EQ(street.left(), -150);
}

TEST(Street, TheFirstRoofChangesAtEveryThirdSectionChangeOnly) {
  Street street;
  street.Begin();
  street.PlaceAt(11300, 3720);
  street.Arrow(Right);
  std::vector<bool> roof0, roof1, house;
  for (int change = 0; change < 6; ++change) {
    street.PlaceAt(11300, 3720);
    ASSERT_TRUE(street.StrideTick().sectionChanged);
    roof0.push_back(street.scenery().roof0);
    roof1.push_back(street.scenery().roof1);
    house.push_back(street.scenery().house);
  }
  EXPECT_EQ(roof0, (std::vector<bool>{false, true, true, true, false, false}));
  EXPECT_EQ(roof1, (std::vector<bool>{false, true, false, true, false, true}));
  EXPECT_EQ(house, roof1);
}

TEST(Street, ANewGameKeepsTheSectionAndSide) {
  Street street;
  street.PlaceAt(7700, ShopFrontTop);
  street.Arrow(Up);
  street.VerticalTick();
  street.PlaceAt(11300, 3720);
  street.Arrow(Right);
  street.StrideTick();
  street.Begin();
  EXPECT_EQ(street.section(), 1);
  EXPECT_EQ(street.side(), 2);
  EXPECT_EQ(street.left(), StartLeft);
  EXPECT_EQ(street.top(), StartTop);
  EXPECT_EQ(street.StandingPicture(), 0);
}

TEST(Car, HitsTheManOnceRoarsOnceMoreAndLeavesOnTheHundredAndEighthTick) {
  struct Case {
    int manLeft;
    int hitTick;
    int soundTick;  // 0: too near the left edge for it to roar again
  };
  for (const Case& c : {Case{5400, 50, 76}, Case{5350, 51, 76}, Case{11280, 1, 27},
                        Case{11369, 1, 26}, Case{-150, 97, 0}, Case{1440, 83, 0}}) {
    Car car(c.manLeft);
    int hit = 0, sound = 0, gone = 0, hits = 0, sounds = 0;
    for (int tick = 1; tick <= 200 && !gone; ++tick) {
      switch (car.Tick()) {
        case CarEvent::HitsMan: hit = tick; ++hits; break;
        case CarEvent::SoundAgain: sound = tick; ++sounds; break;
        case CarEvent::Gone: gone = tick; break;
        case CarEvent::Moved: break;
      }
    }
    EXPECT_EQ(hits, 1) << c.manLeft;
    EXPECT_EQ(hit, c.hitTick) << c.manLeft;
    EXPECT_EQ(sound, c.soundTick) << c.manLeft;
    EXPECT_LE(sounds, 1);
    EXPECT_EQ(gone, 108);
  }
}

// The street in words, for a learner who cannot see it: the man's place, the shop he faces and
// the two shops in view, as he walks from the start to the counter, sideways and into the road.
TEST(Street, TheStreetIsDescribedInWords) {
  const std::string here = " On the left the Stationer, on the right the Butcher.";
  Street street;
  street.Begin();
  EXPECT_EQ(StreetInWords(street), "The man is on the pavement in front of the Butcher." + here);
  const struct {
    int left, top;
    std::string man;
  } places[] = {
      {2000, StartTop, "The man is on the pavement in front of the Stationer."},
      {2400, StartTop, "The man is on the pavement at the door of the Stationer."},
      {5400, ShopFrontTop, "The man is on the pavement in front of the Butcher."},
      {2400, ShopFrontTop, "The man is at the door of the Stationer."},
      {8000, ShopFrontTop, "The man is at the door of the Butcher."},
      {5400, RoadTop, "The man is in the road."},
  };
  for (const auto& c : places) {
    street.PlaceAt(c.left, c.top);
    EXPECT_EQ(StreetInWords(street), c.man + here) << c.left << "," << c.top;
  }
  // Up through the left door: the doorway, the shop, the counter.
  street.PlaceAt(2400, ShopFrontTop);
  street.Arrow(Up);
  street.VerticalTick();
  EXPECT_EQ(StreetInWords(street), "The man is in the doorway of the Stationer." + here);
  street.VerticalTick();
  EXPECT_EQ(StreetInWords(street), "The man is in the Stationer." + here);
  WalkVertically(street);
  EXPECT_EQ(street.top(), CounterTop);
  EXPECT_EQ(StreetInWords(street), "The man is at the counter of the Stationer." + here);

  // Off the right edge into the next section, and the signboards in capitals read as words.
  street.PlaceAt(RightEdge - Stride, ShopFrontTop);
  street.Arrow(Right);
  street.StrideTick();
  EXPECT_EQ(street.section(), 1);
  EXPECT_EQ(StreetInWords(street),
            "The man is on the pavement in front of the Baker. On the left the Baker, on the right "
            "the Shoe Shop.");
  EXPECT_EQ(ShopName(5), "Fruit Shop");
  EXPECT_EQ(ShopName(8), "Sports Shop");
}
