#pragma once
// The street of At the Shops without any toolkit: where the man stands (in twips), which pair
// of shops is in view, the doors, the scenery that changes between sections, and the car.
// Each verb is one tick or one arrow and says what the screen must show or start.
#include <string>

#include "games/at_the_shops/shop_rules.h"

namespace shops {

// The man's pictures: 0 standing (facing the viewer), 1 and 2 walking down, 3 standing (facing
// the shops), 4 and 5 walking up, 6 standing left, 7 striding left, 8 standing right, 9
// striding right.
enum Direction { NoDirection = 0, Up = 1, Right = 2, Down = 3, Left = 4 };

inline constexpr int StartLeft = 5400;
inline constexpr int StartTop = 3720;
inline constexpr int ShopFrontTop = 3600;
inline constexpr int DoorwayTop = 3480;
inline constexpr int CounterTop = 2760;
inline constexpr int LeavingCounterTop = 2880;
inline constexpr int RoadTop = 4440;
inline constexpr int VerticalStep = 120;
inline constexpr int Stride = 240;
inline constexpr int LeftEdge = -160;
inline constexpr int RightEdge = 11370;
inline constexpr int EnterFromLeft = 11370;  // where he appears walking off the left edge
inline constexpr int EnterFromRight = -30;   // ... and off the right edge
inline constexpr int LeftDoorLeft = 2400;    // the door's middle, where he steps in
inline constexpr int RightDoorLeft = 7980;

inline constexpr int VerticalInterval = 300;
inline constexpr int StrideInterval = 120;
inline constexpr int StandInterval = 230;
inline constexpr int DoorInterval = 100;
inline constexpr int CoverInterval = 200;
inline constexpr int CarInterval = 20;

// Whether a man at `left` on the shop-front line stands before a door.
bool BeforeDoor(int left);

// What an arrow does once the walking timers are stopped.
enum class ArrowAction {
  Stand,         // show the standing picture: the arrow can't be obeyed, or it was stop
  WalkVertical,  // start the up-and-down timer; its first step comes one interval later
  StrideNow,     // make a stride at once (the sideways timers follow it)
};

// What a tick of the walk did.
struct StepOutcome {
  int picture = -1;          // Man(n) to show at the marker; -1 none
  bool stopWalk = false;     // the up-and-down timer goes off
  bool openDoor = false;     // the side's door is ajar; the door-open timer starts
  bool shutDoor = false;     // the side's door is ajar; the door-shut timer starts
  bool enterShop = false;    // he has reached the counter
  bool leftCounter = false;  // his first step back out: close the counter
  bool runOver = false;      // he stepped into the road
  bool sectionChanged = false;
};

struct Scenery {
  bool roof0 = false;  // Roof(0)
  bool roof1 = true;   // Roof(1)
  bool house = true;
};

class Street {
 public:
  // A new game: the man at the start place, no direction yet. Section and side are kept.
  void Begin();

  // One of the five arrows (0 stop, 1 up, 2 right, 3 down, 4 left).
  ArrowAction Arrow(int index);
  // A tick of the up-and-down walk.
  StepOutcome VerticalTick();
  // The stride of the sideways walk, and the standing picture that follows it.
  StepOutcome StrideTick();
  StepOutcome StandTick();

  // The standing picture for the direction of the last arrow.
  int StandingPicture() const;

  int left() const { return m_left; }
  int top() const { return m_top; }
  int section() const { return m_section; }
  int side() const { return m_side; }
  int direction() const { return m_direction; }
  int frame() const { return m_frame; }
  const Scenery& scenery() const { return m_scenery; }
  int sceneChanges() const { return m_sceneChanges; }

  // Places the man (the screen's tests start walks from given places).
  void PlaceAt(int left, int top) {
    m_left = left;
    m_top = top;
  }

 private:
  void ChangeSection(int by);

  int m_left = StartLeft, m_top = StartTop;
  int m_section = 0;
  int m_side = 1;
  int m_direction = NoDirection;
  int m_frame = 0;
  int m_sceneChanges = 0;
  Scenery m_scenery;
};

// A shop's signboard as it is read out: "BAKER" and "Fruit Shop" become "Baker" and "Fruit
// Shop" (a screen reader would spell a word in capitals).
std::string ShopName(int shopNumber);
// What the street shows, for a learner who cannot see it: where the man is and the shop he
// faces, then the two shops in view: "The man is on the pavement in front of the Stationer.
// On the left the Stationer, on the right the Butcher." Wherever the up arrow would take him
// in, he is "at the door of" the shop.
std::string StreetInWords(const Street& street);

// The car that runs the man over, from the right edge of the picture to beyond the left.
inline constexpr int CarWidth = 1455;
inline constexpr int CarStart = 11400;
inline constexpr int CarStep = 120;

enum class CarEvent {
  Moved,
  HitsMan,     // its front reached the man: the scream, the man on the road
  SoundAgain,  // far past him: the engine once more
  Gone,        // it has left the picture
};

class Car {
 public:
  explicit Car(int manLeft) : m_manLeft(manLeft) {}
  CarEvent Tick();
  int left() const { return m_left; }

 private:
  int m_manLeft;
  int m_left = CarStart;
};

}  // namespace shops
