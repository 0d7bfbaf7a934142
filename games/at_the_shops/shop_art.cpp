/*
 * Paints the At the Shops street and its sprites with QPainter onto pixmaps whose size is in
 * logical pixels and whose device pixel ratio scales them for the screen. Street builds the
 * background for one section: sky, two shop fronts whose paint and window goods come from the
 * shops that shops::ShopOf gives for that section, then the alley, garden, parapets and pavement,
 * in that order so later fills cover earlier ones. Roof, House, Door, Man, Car and DeadMan each
 * return a separate transparent sprite, and RoofRect and HouseRect place the roof and house
 * sprites with the same twip rows the street uses. Twips become pixels through T, 15 twips to a
 * pixel, and Arrow draws the 64-pixel button icons.
 */
#include "games/at_the_shops/shop_art.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <array>
#include <cmath>

#include "games/at_the_shops/shop_rules.h"

namespace shop_art {

namespace {

// The street's rows, in twips as the man's places are.
constexpr qreal T = 1.0 / 15.0;
// Rows from the top, in twips: the shops start at 720 (48 px), their fronts end at 3495 (233 px),
// the kerb is 4920 to 4980 (328 to 332 px) and the road runs to 5640 (376 px).
constexpr qreal ShopTop = 720, FrontBottom = 3495, KerbTop = 4920, RoadTop = 4980, RoadBottom = 5640;
// The fascia (108 to 152 px) and display windows (160 to 220 px) lie inside the front, between
// ShopTop and FrontBottom.
constexpr qreal FasciaTop = 1620, FasciaBottom = 2280, WindowTop = 2400, WindowBottom = 3300;

// One building's horizontal extent and door position, all in twips; ShopFront converts them with T
// and derives the door's right edge as doorLeft plus 690.
struct Front {
  qreal left, right;    // the building
  qreal doorLeft;       // the door, 690 wide
  QColor paint;         // the shop front's woodwork
  QColor wall;
};

// The two buildings of every section, coloured by the shops they hold.
const std::array<QColor, 10>& ShopPaint() {
  // Street indexes this by shop number minus one, so the shop numbers 1 to 10 each pick one entry.
  static const std::array<QColor, 10> paint = {
      QColor(30, 70, 140),  QColor(150, 90, 40),  QColor(110, 40, 110), QColor(20, 120, 120),
      QColor(40, 120, 40),  QColor(160, 30, 30),  QColor(90, 60, 40),   QColor(20, 100, 60),
      QColor(190, 80, 120), QColor(30, 90, 150)};
  return paint;
}

// The backing store is the logical size times the ratio, rounded: 30 by 40 at ratio 1.5 gives 45
// by 60 pixels, while painting still uses logical coordinates; the transparent fill lets the
// sprite sit over the street.
QPixmap Canvas(int w, int h, qreal ratio) {
  QPixmap pm(QSize(qRound(w * ratio), qRound(h * ratio)));
  pm.setDevicePixelRatio(ratio);
  pm.fill(Qt::transparent);
  return pm;
}

// Round caps and joins keep thin outlines smooth at corners; the default is a 1-pixel dark brown.
void Outline(QPainter& p, qreal width = 1.0, QColor c = QColor(40, 30, 25)) {
  p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// Converts a twip rectangle to logical pixels; for example Tw(4560, 1020, 1200, 2475) gives (304,
// 68, 80, 165).
QRectF Tw(qreal left, qreal top, qreal width, qreal height) {
  return QRectF(left * T, top * T, width * T, height * T);
}

// Mortar courses are 5 px apart with vertical joints every 14 px, odd rows shifted by 7 px for a
// staggered bond; the clip keeps joints inside r, and save/restore drop the clip and pen
// afterwards.
void Bricks(QPainter& p, const QRectF& r, QColor wall) {
  p.fillRect(r, wall);
  p.save();
  p.setClipRect(r);
  p.setPen(QPen(wall.darker(125), 0.6));
  const qreal h = 5, w = 14;
  for (int row = 0; r.top() + row * h < r.bottom(); ++row) {
    const qreal y = r.top() + row * h;
    p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    for (qreal x = r.left() + (row % 2 ? w / 2 : 0); x < r.right(); x += w) p.drawLine(QPointF(x, y), QPointF(x, y + h));
  }
  p.restore();
}

// The white frame is 2 px bigger all round, the glazing bars follow the glass's centre lines and
// the grey sill sits 2 px below; the painter is left with no pen and a grey brush, so later
// outlined shapes must set their own pen.
void SashWindow(QPainter& p, const QRectF& r) {
  Outline(p, 1.0, QColor(240, 240, 235));
  p.setBrush(QColor(250, 250, 248));
  p.drawRect(r.adjusted(-2, -2, 2, 2));
  QLinearGradient glass(r.topLeft(), r.bottomRight());
  glass.setColorAt(0, QColor(170, 200, 230));
  glass.setColorAt(1, QColor(90, 120, 160));
  p.setBrush(glass);
  p.drawRect(r);
  p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
  p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(140, 140, 140));
  p.drawRect(QRectF(r.left() - 3, r.bottom() + 2, r.width() + 6, 3));
}

// A display window with the shop's goods on a shelf behind the glass.
void DisplayWindow(QPainter& p, const QRectF& r, int shop, QColor paint) {
  // The coloured frame reaches 3 px beyond the glass at the sides and top and 6 px below; the
  // goods are inset 2 px at the sides, 4 at the top and 2 at the bottom, and the outline is
  // redrawn last so the shine and goods end inside it.
  Outline(p, 1.2, paint.darker(140));
  p.setBrush(paint);
  p.drawRect(r.adjusted(-3, -3, 3, 6));
  p.fillRect(r, QColor(250, 246, 232));
  shop_art::DrawShopGoods(p, r.adjusted(2, 4, -2, -2), shop);
  QLinearGradient shine(r.topLeft(), r.bottomRight());
  shine.setColorAt(0, QColor(255, 255, 255, 90));
  shine.setColorAt(0.4, QColor(255, 255, 255, 0));
  shine.setColorAt(0.6, QColor(255, 255, 255, 40));
  shine.setColorAt(1, QColor(255, 255, 255, 0));
  p.fillRect(r, shine);
  Outline(p, 1.2, paint.darker(140));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r);
}

// What the open doorway shows: the shop inside, its counter and the shopkeeper.
void Doorway(QPainter& p, const QRectF& r, QColor paint) {
  // The upper 35 percent is the lit back wall; the counter, from 55 percent down, is painted after
  // the apron and so hides the shopkeeper's lower half.
  p.fillRect(r, QColor(120, 95, 70));
  p.fillRect(QRectF(r.left(), r.top(), r.width(), r.height() * 0.35), QColor(200, 180, 150));
  // The shopkeeper behind the counter, in his apron.
  const QPointF head(r.center().x(), r.top() + r.height() * 0.28);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(240, 200, 160));
  p.drawEllipse(head, 4.5, 5);
  p.setBrush(QColor(90, 60, 40));
  // Chord angles are in sixteenths of a degree, so 0 to 180*16 is the top half: the hair on his
  // head.
  p.drawChord(QRectF(head.x() - 5, head.y() - 6, 10, 8), 0, 180 * 16);
  p.setBrush(QColor(250, 250, 250));
  p.drawRoundedRect(QRectF(head.x() - 8, head.y() + 5, 16, 18), 3, 3);
  p.fillRect(QRectF(r.left(), r.top() + r.height() * 0.55, r.width(), r.height() * 0.45), paint.darker(120));
  p.fillRect(QRectF(r.left(), r.top() + r.height() * 0.55, r.width(), 3), paint.lighter(130));
  Outline(p, 1.2, paint.darker(150));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r);
}

// Painting order matters because each fill covers the last: brick, upper windows, fascia with a
// light top and dark bottom strip, stall riser, pilasters, display windows, door header, doorway
// and step.
void ShopFront(QPainter& p, const Front& f, int shop) {
  const QRectF building(f.left * T, ShopTop * T, (f.right - f.left) * T, (FrontBottom - ShopTop) * T);
  Bricks(p, building, f.wall);
  // Upper floor: two sash windows.
  const qreal upperW = 660, upperH = 600, upperTop = 840;
  // The windows are centred at 22 and 78 percent of the width; for the left building (240 to 4560)
  // the first centre is 1190.4 twips, so its left edge is 860.4 twips, about 57.4 px.
  SashWindow(p, Tw(f.left + (f.right - f.left) * 0.22 - upperW / 2, upperTop, upperW, upperH));
  SashWindow(p, Tw(f.left + (f.right - f.left) * 0.78 - upperW / 2, upperTop, upperW, upperH));
  // The shop front: fascia, pilasters and a stall riser.
  p.fillRect(Tw(f.left + 60, FasciaTop, f.right - f.left - 120, FasciaBottom - FasciaTop), f.paint);
  p.fillRect(Tw(f.left + 60, FasciaTop, f.right - f.left - 120, 40), f.paint.lighter(140));
  p.fillRect(Tw(f.left + 60, FasciaBottom - 40, f.right - f.left - 120, 40), f.paint.darker(140));
  p.fillRect(Tw(f.left + 60, FasciaBottom, f.right - f.left - 120, FrontBottom - FasciaBottom), f.paint.darker(110));
  // Pilasters are 120 twips wide; the right one starts at right minus 180 so it ends 60 twips in,
  // matching the fascia's inset.
  for (qreal x : {f.left + 60, f.right - 180})
    p.fillRect(Tw(x, FasciaBottom, 120, FrontBottom - FasciaBottom), f.paint.lighter(115));
  // Striped awning above each display window.
  const qreal doorRight = f.doorLeft + 690;
  // The left window spans from 270 twips inside the building to 120 short of the door, the right
  // from 120 past the door to 270 short of the building's edge; for the left shop that is 510 to
  // 2055 twips.
  const QRectF leftWindow = Tw(f.left + 270, WindowTop, f.doorLeft - f.left - 390, WindowBottom - WindowTop);
  const QRectF rightWindow = Tw(doorRight + 120, WindowTop, f.right - doorRight - 390, WindowBottom - WindowTop);
  DisplayWindow(p, leftWindow, shop, f.paint);
  DisplayWindow(p, rightWindow, shop, f.paint);
  // The header is 810 twips, the door's 690 plus 60 on each side, and the doorway below it runs
  // from 2595 for 900 twips, ending exactly at FrontBottom.
  p.fillRect(Tw(f.doorLeft - 60, 2535, 810, 60), f.paint.lighter(130));
  Doorway(p, Tw(f.doorLeft, 2595, 690, 900), f.paint);
  p.fillRect(Tw(f.doorLeft - 60, FrontBottom - 45, 810, 60), QColor(150, 150, 150));  // the step
}

// Vertical gradient from deep to pale blue; each of the three clouds is three overlapping ellipses
// at fixed logical-pixel positions, not twips.
void Sky(QPainter& p, const QRectF& r) {
  QLinearGradient sky(r.topLeft(), r.bottomLeft());
  sky.setColorAt(0, QColor(120, 175, 235));
  sky.setColorAt(1, QColor(200, 225, 250));
  p.fillRect(r, sky);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 220));
  for (QPointF c : {QPointF(330, 18), QPointF(600, 10), QPointF(120, 6)}) {
    p.drawEllipse(c, 22, 8);
    p.drawEllipse(c + QPointF(14, -4), 14, 8);
    p.drawEllipse(c + QPointF(-12, 2), 12, 6);
  }
}

// Between the two shops: a narrow alley with a lamp post and a litter bin.
void Alley(QPainter& p) {
  // Fills the gap between the buildings, 4560 to 5760 twips (304 to 384 px), starting 300 twips
  // below the shop tops; the dark passage is centred in it.
  const QRectF alley = Tw(4560, ShopTop + 300, 1200, FrontBottom - ShopTop - 300);
  Bricks(p, alley, QColor(170, 150, 130));
  p.fillRect(Tw(4860, 1800, 600, FrontBottom - 1800), QColor(70, 60, 55));  // the passage
  p.fillRect(Tw(4860, 1800, 600, 40), QColor(120, 110, 100));
  // Lamp post on the pavement.
  p.fillRect(Tw(5130, 1500, 60, 3300), QColor(30, 40, 35));
  p.fillRect(Tw(5070, 4740, 180, 60), QColor(30, 40, 35));
  p.setBrush(QColor(255, 240, 170));
  Outline(p, 1.0, QColor(30, 40, 35));
  p.drawRect(Tw(5040, 1260, 240, 300));
  // Litter bin.
  p.setBrush(QColor(40, 90, 50));
  p.drawRoundedRect(Tw(5460, 4200, 300, 480), 2, 2);
  p.fillRect(Tw(5430, 4170, 360, 60), QColor(30, 60, 35));
}

// Behind the house on the right: a garden wall, a tree and the sky.
void Garden(QPainter& p) {
  // The garden wall starts where the right building ends (9840 twips) and reaches 11400 (760 px),
  // with courses every 75 twips, 5 px.
  p.fillRect(Tw(9840, 2700, 1560, FrontBottom - 2700), QColor(175, 95, 70));
  p.setPen(QPen(QColor(140, 70, 50), 0.6));
  for (qreal y = 2700; y < FrontBottom; y += 75) p.drawLine(QPointF(9840 * T, y * T), QPointF(11400 * T, y * T));
  p.fillRect(Tw(10500, 1500, 120, 1200), QColor(100, 70, 40));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(70, 140, 60));
  p.drawEllipse(Tw(10020, 420, 1080, 1260));
  p.setBrush(QColor(90, 165, 70));
  p.drawEllipse(Tw(10200, 600, 600, 600));
}

// width is in logical pixels, while the loops run in twips, so width * 15 converts it back.
void Pavement(QPainter& p, int width) {
  const QRectF pavement(0, FrontBottom * T, width, (KerbTop - FrontBottom) * T);
  p.fillRect(pavement, QColor(200, 198, 190));
  p.setPen(QPen(QColor(160, 158, 150), 0.8));
  // Flags are 360 twips (24 px) deep; the first line is one flag below FrontBottom because the
  // fronts' bottom edge already bounds the top row.
  for (qreal y = FrontBottom + 360; y < KerbTop; y += 360) p.drawLine(QPointF(0, y * T), QPointF(width, y * T));
  int row = 0;
  // Joints are 540 twips apart, odd rows offset by 270; rows start at 3495, 3855, 4215 and 4575,
  // and std::min stops the last row's joints at the kerb, 4920 rather than 4935.
  for (qreal y = FrontBottom; y < KerbTop; y += 360, ++row)
    for (qreal x = row % 2 ? 270 : 0; x < width * 15; x += 540)
      p.drawLine(QPointF(x * T, y * T), QPointF(x * T, std::min(y + 360, KerbTop) * T));
  p.fillRect(Tw(0, KerbTop, width * 15, RoadTop - KerbTop), QColor(150, 150, 145));
  p.fillRect(Tw(0, RoadTop, width * 15, RoadBottom - RoadTop), QColor(75, 78, 82));
  p.fillRect(Tw(0, RoadTop, width * 15, 30), QColor(240, 200, 40));  // the yellow line
  // Centre dashes 600 twips long every 1200, starting at 300, on a row at 5370 twips (358 px)
  // inside the road.
  for (qreal x = 300; x < width * 15; x += 1200) p.fillRect(Tw(x, 5370, 600, 45), QColor(235, 235, 235));
  p.fillRect(Tw(0, RoadBottom, width * 15, 45), QColor(150, 150, 145));
}

}  // namespace

// QSize times a qreal rounds each side; below the road's lower kerb (ending 5685 twips, 379 px)
// nothing covers the peach fill.
QPixmap Street(QSize size, qreal ratio, int section) {
  QPixmap pm(size * ratio);
  pm.setDevicePixelRatio(ratio);
  pm.fill(QColor(255, 224, 192));
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  Sky(p, QRectF(0, 0, size.width(), FrontBottom * T));
  // Clamping makes any section number draw the first or last section; the left building shows the
  // section's first shop and the right its second, and shop numbers count from 1.
  section = std::clamp(section, 0, shops::SectionCount - 1);
  const int left = shops::ShopOf(section, 1), right = shops::ShopOf(section, 2);
  const auto& paint = ShopPaint();
  // The left building spans 240 to 4560 twips with its door at 2175, the right 5760 to 9840 with
  // its door at 7755; each gets a different wall colour.
  ShopFront(p, {240, 4560, 2175, paint[static_cast<std::size_t>(left - 1)], QColor(185, 110, 80)}, left);
  ShopFront(p, {5760, 9840, 7755, paint[static_cast<std::size_t>(right - 1)], QColor(215, 195, 160)}, right);
  // Alley and Garden come after the fronts so they paint over nothing the fronts need.
  Alley(p);
  Garden(p);
  // Flat parapets: what the roofs stand on when they are taken away.
  p.fillRect(Tw(240, ShopTop - 60, 4320, 90), QColor(150, 150, 150));
  p.fillRect(Tw(5760, ShopTop - 60, 4080, 90), QColor(150, 150, 150));
  p.fillRect(Tw(0, ShopTop + 300, 240, FrontBottom - ShopTop - 300), QColor(160, 120, 100));
  Pavement(p, size.width());
  return pm;
}

QRect RoofRect(int index) {
  // Index 0 is the right building's roof, any other index the left's; each extends 60 twips past
  // its building on both sides and spans 60 to 780 twips, so index 0 becomes (380, 4, 280, 48) in
  // pixels.
  return index == 0 ? Tw(5700, 60, 4200, 720).toRect() : Tw(180, 60, 4440, 720).toRect();
}

QPixmap Roof(int index, qreal ratio) {
  const QRect r = RoofRect(index);
  QPixmap pm = Canvas(r.width(), r.height(), ratio);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const qreal w = r.width(), h = r.height();
  QPainterPath roof;
  // Coordinates here are local to the sprite: a trapezoid from the full width at the bottom up to
  // the middle 76 percent at 20 percent height.
  roof.moveTo(0, h - 2);
  roof.lineTo(w * 0.12, h * 0.2);
  roof.lineTo(w * 0.88, h * 0.2);
  roof.lineTo(w, h - 2);
  roof.closeSubpath();
  // Slates on one roof, red tiles on the other, so the sections look different.
  const QColor tiles = index == 0 ? QColor(80, 90, 110) : QColor(170, 70, 50);
  Outline(p, 1.0, tiles.darker(150));
  p.setBrush(tiles);
  p.drawPath(roof);
  p.setClipPath(roof);
  p.setPen(QPen(tiles.darker(130), 0.7));
  // Tile courses every 6 px, clipped to the roof shape so they stop at its sloping sides.
  for (qreal y = h * 0.2 + 6; y < h; y += 6) p.drawLine(QPointF(0, y), QPointF(w, y));
  p.setClipping(false);
  // Chimney stacks with pots.
  for (qreal x : {w * 0.25, w * 0.7}) {
    Outline(p, 0.8, QColor(90, 40, 30));
    p.setBrush(QColor(160, 80, 60));
    p.drawRect(QRectF(x, 0, 16, h * 0.3));
    p.setBrush(QColor(190, 110, 70));
    p.drawRect(QRectF(x + 3, -2, 4, 4));
    p.drawRect(QRectF(x + 9, -2, 4, 4));
  }
  return pm;
}

// Tw(9900, 660, 1440, 2835) gives (660, 44, 96, 189), so the house's bottom is 233 px, the same
// row as FrontBottom.
QRect HouseRect() { return Tw(9900, 660, 1440, 2835).toRect(); }

QPixmap House(qreal ratio) {
  const QRect r = HouseRect();
  QPixmap pm = Canvas(r.width(), r.height(), ratio);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const qreal w = r.width(), h = r.height();
  // The wall fills the lower 72 percent and starts at 28 percent, just under the roof's eaves at
  // 30 percent, so the gable overlaps its top.
  QRectF wall(4, h * 0.28, w - 8, h * 0.72);
  p.fillRect(wall, QColor(240, 230, 200));
  Outline(p);
  p.setBrush(Qt::NoBrush);
  p.drawRect(wall);
  QPainterPath roof;
  roof.moveTo(0, h * 0.3);
  roof.lineTo(w / 2, 2);
  roof.lineTo(w, h * 0.3);
  roof.closeSubpath();
  p.setBrush(QColor(120, 60, 45));
  p.drawPath(roof);
  SashWindow(p, QRectF(w * 0.2, h * 0.36, w * 0.6, h * 0.18));
  // The front door with its fanlight and the house number.
  p.setBrush(QColor(30, 80, 60));
  p.drawRect(QRectF(w * 0.32, h * 0.68, w * 0.36, h * 0.32));
  p.setBrush(QColor(230, 190, 60));
  p.drawEllipse(QPointF(w * 0.6, h * 0.85), 1.5, 1.5);
  p.setBrush(QColor(170, 200, 230));
  // The fanlight is the upper half of an ellipse over the door's top edge, drawn after the door so
  // it covers it.
  p.drawChord(QRectF(w * 0.32, h * 0.62, w * 0.36, h * 0.12), 0, 180 * 16);
  return pm;
}

QPixmap Door(bool ajar, qreal ratio) {
  // DoorWidth and DoorHeight are the door sprite's logical size.
  QPixmap pm = Canvas(DoorWidth, DoorHeight, ratio);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor wood(110, 60, 30);
  if (ajar) {
    // Swung inwards: the doorway shows dark at the hinge side, the door in perspective.
    p.fillRect(QRectF(0, 0, DoorWidth, DoorHeight), QColor(60, 45, 35));
    // Seen ajar, the door narrows to 42 percent of the width on the hinge side, its far edge
    // pulled in 5 px at the top and 4 at the bottom for perspective.
    QPolygonF door;
    door << QPointF(0, 0) << QPointF(DoorWidth * 0.42, 5) << QPointF(DoorWidth * 0.42, DoorHeight - 4)
         << QPointF(0, DoorHeight);
    Outline(p, 1.0, wood.darker(160));
    p.setBrush(wood);
    p.drawPolygon(door);
    p.setBrush(QColor(170, 200, 230));
    p.drawPolygon(QPolygonF() << QPointF(4, 6) << QPointF(DoorWidth * 0.36, 10) << QPointF(DoorWidth * 0.36, 30)
                              << QPointF(4, 30));
    return pm;
  }
  Outline(p, 1.0, wood.darker(160));
  QLinearGradient g(0, 0, DoorWidth, 0);
  g.setColorAt(0, wood.lighter(120));
  g.setColorAt(1, wood.darker(110));
  p.setBrush(g);
  p.drawRect(QRectF(0.5, 0.5, DoorWidth - 1, DoorHeight - 1));
  p.setBrush(QColor(170, 200, 230));
  p.drawRect(QRectF(6, 6, DoorWidth - 12, 24));  // the glass
  p.setBrush(wood.darker(115));
  p.drawRect(QRectF(6, 36, DoorWidth - 12, 18));
  // "OPEN" on a little card behind the glass, and the handle.
  p.setBrush(Qt::white);
  p.drawRect(QRectF(DoorWidth / 2 - 9, 12, 18, 8));
  // The red pen is for the card's text only and is dropped before the brass handle, which sits 7
  // px from the right at height 33.
  p.setPen(QColor(180, 20, 20));
  QFont f = p.font();
  f.setPixelSize(6);
  f.setBold(true);
  p.setFont(f);
  p.drawText(QRectF(DoorWidth / 2 - 9, 12, 18, 8), Qt::AlignCenter, "OPEN");
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(230, 190, 60));
  p.drawEllipse(QPointF(DoorWidth - 7, 33), 2, 2);
  return pm;
}

namespace {

// One palette for Man and DeadMan, so the figure on the road wears the same clothes.
const QColor Skin(240, 200, 165), Hair(90, 55, 30), Coat(40, 90, 160), Trousers(60, 60, 70), Shoe(30, 25, 20);

void Leg(QPainter& p, QPointF hip, QPointF foot, qreal width = 4) {
  p.setPen(QPen(Trousers, width, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(hip, foot);
  p.setPen(QPen(Shoe, 3, Qt::SolidLine, Qt::RoundCap));
  // The shoe stub points 1.5 px left when the foot is more than 1 px left of the hip, otherwise
  // right.
  p.drawLine(foot, foot + QPointF(foot.x() < hip.x() - 1 ? -1.5 : 1.5, 0));
}

void Arm(QPainter& p, QPointF shoulder, QPointF hand) {
  p.setPen(QPen(Coat.darker(110), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(shoulder, hand);
  p.setPen(Qt::NoPen);
  p.setBrush(Skin);
  p.drawEllipse(hand, 1.4, 1.4);
}

// The man seen from the front (the viewer) or the back (the shops): `step` -1, 0 or 1 moves
// one foot forward.
void FrontOrBack(QPainter& p, bool front, int step) {
  const qreal cx = ManWidth / 2.0;
  // Hips are at y 24 and feet at 37.5; step -1 lifts the left foot 1.5 px and +1 the right, while
  // both hands swing 0.8 px per step the same way.
  Leg(p, {cx - 2, 24}, {cx - 2.2, 37.5 - (step < 0 ? 1.5 : 0)});
  Leg(p, {cx + 2, 24}, {cx + 2.2, 37.5 - (step > 0 ? 1.5 : 0)});
  Arm(p, {cx - 5, 13}, {cx - 6.5 + step * 0.8, 24});
  Arm(p, {cx + 5, 13}, {cx + 6.5 + step * 0.8, 24});
  p.setPen(QPen(Coat.darker(140), 0.6));
  p.setBrush(Coat);
  // The coat is drawn after the limbs so it hides the tops of legs and arms.
  p.drawRoundedRect(QRectF(cx - 5.5, 11, 11, 15), 3, 3);
  p.setPen(Qt::NoPen);
  p.setBrush(Skin);
  p.drawEllipse(QPointF(cx, 6.5), 4, 4.6);
  p.setBrush(Hair);
  if (front) {
    p.drawChord(QRectF(cx - 4.2, 1.4, 8.4, 6), 0, 180 * 16);
    p.setBrush(QColor(30, 30, 30));
    p.drawEllipse(QPointF(cx - 1.5, 6.6), 0.6, 0.6);
    p.drawEllipse(QPointF(cx + 1.5, 6.6), 0.6, 0.6);
    p.setPen(QPen(QColor(170, 80, 70), 0.5));
    p.drawArc(QRectF(cx - 1.5, 7.6, 3, 1.6), 200 * 16, 140 * 16);
    p.setPen(QPen(Qt::white, 1.0));
    p.drawLine(QPointF(cx, 11.5), QPointF(cx, 14));  // shirt collar
  } else {
    // From behind, a hair ellipse slightly wider than the face and set 0.5 px higher covers almost
    // all of it.
    p.drawEllipse(QPointF(cx, 6.0), 4.2, 4.6);
  }
}

// The man seen from the side, facing right; `stride` spreads his legs.
void Side(QPainter& p, bool stride) {
  const qreal cx = ManWidth / 2.0;
  // Striding spreads the feet 5 px either side of the hip; the back arm is drawn before the coat
  // so the coat hides its shoulder, and a standing man shows only the front arm.
  if (stride) {
    Leg(p, {cx, 24}, {cx - 5, 37.5});
    Leg(p, {cx, 24}, {cx + 5, 37.5});
    Arm(p, {cx, 13}, {cx - 4, 23});
  } else {
    Leg(p, {cx, 24}, {cx - 0.5, 37.5});
    Leg(p, {cx + 0.6, 24}, {cx + 0.8, 37.5});
  }
  p.setPen(QPen(Coat.darker(140), 0.6));
  p.setBrush(Coat);
  p.drawRoundedRect(QRectF(cx - 3.5, 11, 7, 15), 3, 3);
  Arm(p, {cx, 13}, stride ? QPointF(cx + 4, 23) : QPointF(cx + 0.5, 24.5));
  p.setPen(Qt::NoPen);
  p.setBrush(Skin);
  p.drawEllipse(QPointF(cx + 0.5, 6.5), 3.8, 4.6);
  p.drawEllipse(QPointF(cx + 4.2, 7.2), 0.9, 0.9);  // the nose
  p.setBrush(Hair);
  p.drawChord(QRectF(cx - 3.4, 1.6, 7.8, 6.5), 20 * 16, 200 * 16);
  p.setBrush(QColor(30, 30, 30));
  p.drawEllipse(QPointF(cx + 2.4, 6.2), 0.55, 0.55);
}

}  // namespace

QPixmap Man(int index, qreal ratio) {
  QPixmap pm = Canvas(ManWidth, ManHeight, ratio);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  // Indices 0 to 2 face the front, 3 to 5 the back (standing, left step, right step); from 6 up
  // the side view is used, 6 and 7 mirrored to face left, 7 and 9 striding; any other value draws
  // the side view facing right, standing.
  switch (index) {
    case 0: FrontOrBack(p, true, 0); break;
    case 1: FrontOrBack(p, true, -1); break;
    case 2: FrontOrBack(p, true, 1); break;
    case 3: FrontOrBack(p, false, 0); break;
    case 4: FrontOrBack(p, false, -1); break;
    case 5: FrontOrBack(p, false, 1); break;
    default: {
      const bool left = index == 6 || index == 7;
      if (left) {
        // Translating by the width then scaling x by -1 mirrors the sprite within its own canvas.
        p.translate(ManWidth, 0);
        p.scale(-1, 1);
      }
      Side(p, index == 7 || index == 9);
    }
  }
  return pm;
}

QPixmap Car(qreal ratio) {
  QPixmap pm = Canvas(CarWidth, CarHeight, ratio);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const qreal w = CarWidth, h = CarHeight;
  // Facing left, the way it drives.
  QPainterPath body;
  // The outline is traced from the nose at the left, over the bonnet, cabin and boot, back down to
  // the sill.
  body.moveTo(3, h - 14);
  body.lineTo(3, h - 26);
  body.quadTo(6, h - 31, 20, h - 32);
  body.lineTo(30, h - 46);
  body.quadTo(34, h - 52, 44, h - 52);
  body.lineTo(70, h - 52);
  body.quadTo(78, h - 52, 82, h - 44);
  body.lineTo(88, h - 32);
  body.quadTo(w - 2, h - 31, w - 2, h - 22);
  body.lineTo(w - 2, h - 14);
  body.closeSubpath();
  QLinearGradient paint(0, h - 52, 0, h - 12);
  paint.setColorAt(0, QColor(230, 50, 40));
  paint.setColorAt(1, QColor(140, 20, 20));
  Outline(p, 1.0, QColor(70, 10, 10));
  p.setBrush(paint);
  p.drawPath(body);
  p.setBrush(QColor(170, 210, 240));
  p.drawPolygon(QPolygonF() << QPointF(33, h - 33) << QPointF(39, h - 47) << QPointF(54, h - 47) << QPointF(54, h - 33));
  p.drawPolygon(QPolygonF() << QPointF(58, h - 33) << QPointF(58, h - 47) << QPointF(72, h - 47) << QPointF(79, h - 33));
  p.setPen(QPen(QColor(90, 15, 15), 0.8));
  p.drawLine(QPointF(56, h - 32), QPointF(56, h - 16));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 240, 150));
  p.drawEllipse(QRectF(2, h - 28, 6, 5));  // headlight
  p.setBrush(QColor(200, 200, 205));
  p.drawRect(QRectF(0, h - 18, 12, 3));
  p.drawRect(QRectF(w - 10, h - 18, 10, 3));
  // Wheels at x 22 and 76 with radius 9 centred 10 px above the bottom, so they stop 1 px short of
  // the canvas edge.
  for (qreal x : {22.0, 76.0}) {
    p.setBrush(QColor(25, 25, 25));
    p.drawEllipse(QPointF(x, h - 10), 9, 9);
    p.setBrush(QColor(180, 180, 185));
    p.drawEllipse(QPointF(x, h - 10), 4, 4);
  }
  // Speed lines behind it.
  p.setPen(QPen(QColor(255, 255, 255, 180), 1.2));
  // The car faces left, so the speed line trails off its right-hand end.
  p.drawLine(QPointF(w - 1, h - 40), QPointF(w - 8, h - 40));
  return pm;
}

QPixmap DeadMan(qreal ratio) {
  QPixmap pm = Canvas(DeadManWidth, DeadManHeight, ratio);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  // The figure lies flat across the canvas's middle row, head at the left around x 6 and feet at
  // the right near x 49.
  const qreal y = DeadManHeight / 2.0;
  p.setPen(QPen(Trousers, 3.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(24, y), QPointF(46, y - 2));
  p.drawLine(QPointF(24, y + 1), QPointF(46, y + 3));
  p.setPen(QPen(Shoe, 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(47, y - 3), QPointF(49, y - 4));
  p.drawLine(QPointF(47, y + 3), QPointF(49, y + 4));
  p.setPen(QPen(Coat.darker(110), 2.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(12, y), QPointF(8, y - 4));
  p.setPen(Qt::NoPen);
  p.setBrush(Coat);
  p.drawRoundedRect(QRectF(10, y - 3.5, 15, 7), 3, 3);
  p.setBrush(Skin);
  p.drawEllipse(QPointF(6, y), 4, 3.6);
  p.setBrush(Hair);
  p.drawChord(QRectF(1.8, y - 3.8, 5, 7.6), 90 * 16, 180 * 16);
  return pm;
}

QIcon Arrow(int index) {
  const int s = 64;
  QPixmap pm(s, s);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(20, 40, 40), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  if (index == 0) {
    // Stop: a red octagon.
    QPolygonF octagon;
    for (int i = 0; i < 8; ++i) {
      // Starting at pi/8 and stepping pi/4 gives flat sides at top, bottom, left and right; radius
      // 26 leaves 6 px clear on the 64-pixel icon.
      const qreal a = M_PI / 8 + i * M_PI / 4;
      octagon << QPointF(s / 2 + 26 * std::cos(a), s / 2 + 26 * std::sin(a));
    }
    p.setBrush(QColor(210, 30, 30));
    p.drawPolygon(octagon);
    // The white pen redraws the edge over the dark outline, giving the sign its white rim.
    p.setPen(QPen(Qt::white, 3));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(octagon.translated(0, 0));
    return QIcon(pm);
  }
  p.translate(s / 2, s / 2);
  // The arrow is defined pointing up, tip at y -26 and tail at 24, and rotated about the icon's
  // centre: index 1 up, 2 right, 3 down, 4 left, repeating every four above that.
  p.rotate((index - 1) * 90);  // up, right, down, left
  QPolygonF arrow;
  arrow << QPointF(0, -26) << QPointF(22, -2) << QPointF(9, -2) << QPointF(9, 24) << QPointF(-9, 24)
        << QPointF(-9, -2) << QPointF(-22, -2);
  p.setBrush(QColor(255, 230, 60));
  p.drawPolygon(arrow);
  return QIcon(pm);
}

}  // namespace shop_art
