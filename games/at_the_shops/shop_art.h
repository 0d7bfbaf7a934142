#pragma once
// At the Shops' artwork, drawn in code: the street (sky, shop fronts, pavement and road), the
// doors, the scenery that changes between sections, the man, the car and the arrow icons.
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRectF>
#include <QSize>

#include "games/at_the_shops/shop_goods.h"

namespace shop_art {

// Sizes in pixels at 96 dots per inch (15 twips to the pixel).
inline constexpr int ManWidth = 17, ManHeight = 40;
inline constexpr int DoorWidth = 46, DoorHeight = 60;
inline constexpr int CarWidth = 97, CarHeight = 56;
inline constexpr int DeadManWidth = 54, DeadManHeight = 10;
inline constexpr int ArrowSize = 33;

// The street behind every control: its shop windows show the goods of `section`'s shops.
QPixmap Street(QSize size, qreal ratio, int section);
// The scenery pieces and where they stand (pixels in Background).
QPixmap Roof(int index, qreal ratio);
QRect RoofRect(int index);
QPixmap House(qreal ratio);
QRect HouseRect();

QPixmap Door(bool ajar, qreal ratio);
// Man(0) .. Man(9): standing, walking down (2), standing towards the shops, walking up (2),
// standing left, striding left, standing right, striding right.
QPixmap Man(int index, qreal ratio);
QPixmap Car(qreal ratio);
QPixmap DeadMan(qreal ratio);
// Arrow(0) .. Arrow(4): stop, up, right, down, left.
QIcon Arrow(int index);

}  // namespace shop_art
