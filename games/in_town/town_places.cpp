// The places of the town's west and north: the campsite to the hotel.
#include "games/in_town/town_drawing.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace town_art::drawing {

namespace {

// Draws a tent as a triangle on base, w wide and 0.8·w tall (w = 30 gives a peak 24 above base).
// The door is a darker triangle 0.28·w wide and 0.45·w tall. Both guy ropes start at the peak and
// end 0.7·w to each side and 1 below the base, so they land beyond the tent's corners.
void Tent(QPainter& p, QPointF base, qreal w, const QColor& c) {
  QPolygonF t;
  t << QPointF(base.x() - w / 2, base.y()) << QPointF(base.x(), base.y() - w * 0.8)
    << QPointF(base.x() + w / 2, base.y());
  p.setPen(QPen(c.darker(160), 1));
  p.setBrush(c);
  p.drawPolygon(t);
  QPolygonF door;
  door << QPointF(base.x() - w * 0.14, base.y()) << QPointF(base.x(), base.y() - w * 0.45)
       << QPointF(base.x() + w * 0.14, base.y());
  p.setBrush(c.darker(170));
  p.drawPolygon(door);
  // Guy ropes.
  p.setPen(QPen(QColor(0x70, 0x60, 0x50), 0.7));
  p.drawLine(QPointF(base.x(), base.y() - w * 0.8), QPointF(base.x() - w * 0.7, base.y() + 1));
  p.drawLine(QPointF(base.x(), base.y() - w * 0.8), QPointF(base.x() + w * 0.7, base.y() + 1));
}

// Every offset here is a fixed pixel distance from fire. Two crossed logs lie under a teardrop
// flame whose tip is 14 above fire and whose base is 2 below it. The yellow core ellipse is
// painted last so it sits on top of the orange flame.
void Campfire(QPainter& p, QPointF fire) {
  p.setPen(QPen(QColor(0x6A, 0x40, 0x20), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(fire + QPointF(-7, 5), fire + QPointF(7, -1));
  p.drawLine(fire + QPointF(-7, -1), fire + QPointF(7, 5));
  QPainterPath flame;
  flame.moveTo(fire + QPointF(-5, 2));
  flame.quadTo(fire + QPointF(-6, -8), fire + QPointF(0, -14));
  flame.quadTo(fire + QPointF(6, -8), fire + QPointF(5, 2));
  flame.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xFF, 0x90, 0x10));
  p.drawPath(flame);
  p.setBrush(QColor(0xFF, 0xE0, 0x40));
  p.drawEllipse(fire + QPointF(0, -3), 2.5, 4);
}

}  // namespace

// Every item is placed at a fixed offset from r's top-left corner, and nothing scales with r. The
// lowest tree sits at top + 150 and the middle tent reaches left + 43 + 12, so r needs to be about
// 55 wide and 155 tall to hold them. Items are painted from top to bottom, so later tents and the
// fire overlap earlier ones. The trees called without a colour take Tree's default colour.
void Campsite(QPainter& p, const QRectF& r) {
  p.setPen(QPen(QColor(0x8C, 0xB8, 0x70), 1));
  p.setBrush(QColor(0xB4, 0xDA, 0x94));
  p.drawRoundedRect(r, 8, 8);
  Tree(p, {r.left() + 12, r.top() + 18}, 8);
  Tree(p, {r.left() + 44, r.top() + 14}, 7, QColor(0x3C, 0x88, 0x30));
  Tent(p, {r.left() + 21, r.top() + 66}, 30, QColor(0xF0, 0x8C, 0x28));
  Tent(p, {r.left() + 43, r.top() + 100}, 24, QColor(0x3C, 0x78, 0xD8));
  Tent(p, {r.left() + 19, r.top() + 128}, 26, QColor(0xE8, 0x3C, 0x3C));
  Campfire(p, {r.left() + 42, r.top() + 140});
  Tree(p, {r.left() + 12, r.top() + 150}, 6, QColor(0x5C, 0xA8, 0x44));
}

void RailwayStation(QPainter& p, const QRectF& r) {
  // A terminus: the line along the top ends at buffers, with the train at the platform.
  const qreal railY = r.top() + 7;
  // Sleepers are drawn before the rails so the rails lie across them. They are spaced 6 apart and
  // are 8 tall around railY. They run from 18 in to 16 short of the right edge, which keeps them
  // inside the rails' 14-unit ends.
  p.setPen(QPen(QColor(0x8A, 0x6A, 0x4A), 2));
  for (qreal x = r.left() + 18; x < r.right() - 16; x += 6)
    p.drawLine(QPointF(x, railY - 4), QPointF(x, railY + 4));
  p.setPen(QPen(QColor(0x60, 0x60, 0x68), 1.5));
  // The two rails are 6 apart, at railY − 3 and railY + 3.
  p.drawLine(QPointF(r.left() + 14, railY - 3), QPointF(r.right() - 14, railY - 3));
  p.drawLine(QPointF(r.left() + 14, railY + 3), QPointF(r.right() - 14, railY + 3));
  p.setPen(QPen(QColor(0x90, 0x10, 0x10), 1));
  p.setBrush(QColor(0xE8, 0x30, 0x30));
  // The right buffer starts at right − 18 and is 4 wide, so its right edge meets the rail end at
  // right − 14, just as the left buffer starts where the rails start.
  for (qreal x : {r.left() + 14, r.right() - 18}) p.drawRect(QRectF(x, railY - 5, 4, 10));
  // The train is 150 wide and starts 60 in. Its three 48-wide cars are placed at a pitch of 51
  // (offsets 0, 51 and 102), so the last one ends at exactly 102 + 48 = 150, with 3-unit gaps
  // between cars. Only car 2 gets the larger corner radius of 6.
  const QRectF train(r.left() + 60, railY - 6, 150, 12);
  p.setBrush(QColor(0xD8, 0x28, 0x28));
  for (int car = 0; car < 3; ++car) {
    const QRectF c(train.left() + car * 51, train.top(), 48, 12);
    p.drawRoundedRect(c, car == 2 ? 6 : 2, 2);
    // save/restore puts the red car brush back for the next car after the pale windows. The five
    // 5-wide windows at a pitch of 8.5 span 5 + 4·8.5 + 5 = 44 of the car's 48.
    p.save();
    p.setBrush(QColor(0xFF, 0xF4, 0xC8));
    for (int w = 0; w < 5; ++w) p.drawRect(QRectF(c.left() + 5 + w * 8.5, c.top() + 3, 5, 4));
    p.restore();
  }
  // The platform under its canopy, east of the hall.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xD8, 0xD0, 0xC0));
  // The platform starts 110 in, just past the hall's right edge (12 + 96 = 108), and ends 2 short
  // of r's right edge. The 2-tall yellow strip is drawn over its top edge.
  p.drawRect(QRectF(r.left() + 110, r.top() + 14, r.width() - 112, 22));
  p.setBrush(QColor(0xF4, 0xE0, 0x40));
  p.drawRect(QRectF(r.left() + 110, r.top() + 14, r.width() - 112, 2));
  const QRectF canopy(r.left() + 154, r.top() + 18, r.width() - 160, 8);
  p.setPen(QPen(Outline, 1));
  // Posts are placed every 24 units and drawn before the canopy. They hang from the canopy's
  // bottom (top + 26) down to top + 32.
  for (qreal x = canopy.left() + 4; x < canopy.right(); x += 24)
    p.drawLine(QPointF(x, canopy.bottom()), QPointF(x, r.top() + 32));
  p.setBrush(QColor(0x2C, 0x6C, 0x4C));
  p.drawRect(canopy);
  // White stripes every 8 units, inset 1 from the canopy's top and bottom.
  p.setPen(QPen(QColor(0xF0, 0xF0, 0xF0), 1));
  for (qreal x = canopy.left() + 6; x < canopy.right() - 2; x += 8)
    p.drawLine(QPointF(x, canopy.top() + 1), QPointF(x, canopy.bottom() - 1));
  // A bench and a lamp on the platform.
  p.setPen(QPen(Timber, 2));
  // The bench is 16 long, at top + 30, under the canopy.
  p.drawLine(QPointF(canopy.left() + 34, r.top() + 30), QPointF(canopy.left() + 50, r.top() + 30));
  p.setPen(QPen(Outline, 1.2));
  // The lamp post rises from top + 34 to top + 20, and its glass sits 1 above the post's tip.
  p.drawLine(QPointF(r.left() + 124, r.top() + 34), QPointF(r.left() + 124, r.top() + 20));
  p.setBrush(QColor(0xFF, 0xF0, 0x90));
  p.drawEllipse(QPointF(r.left() + 124, r.top() + 19), 2.5, 2.5);
  // The station hall with its clock, its name and its arched entrance.
  const QRectF hall(r.left() + 12, r.top() + 22, 96, 30);
  // Shadow is called before the hall is filled, so the hall is painted over whatever Shadow
  // leaves.
  Shadow(p, hall);
  p.setPen(QPen(Outline, 1));
  p.setBrush(QColor(0xF2, 0xE2, 0xB8));
  p.drawRect(hall);
  Roof(p, hall.left(), hall.right(), hall.top(), 6, QColor(0x7A, 0x3C, 0x2A));
  // The clock is centred 4 above the hall's top, over the roof. Its two hands start at the centre:
  // one points up and one points right.
  const QPointF clock(hall.center().x(), hall.top() - 4);
  p.setBrush(Qt::white);
  p.setPen(QPen(Outline, 1));
  p.drawEllipse(clock, 5, 5);
  p.drawLine(clock, clock + QPointF(0, -3.5));
  p.drawLine(clock, clock + QPointF(2.5, 1));
  // The board is fetched once so that both window blocks can sit 1 below its bottom edge. Each
  // block is 36 wide and sits 2 in from a side of the hall.
  const QRectF board = BoardOf(2);
  Sign(p, board, "STATION", QColor(0x1C, 0x3C, 0x8C), Qt::white, 8);
  Windows(p, QRectF(hall.left() + 2, board.bottom() + 1, 36, 14), 3, 1, QColor(0x9C, 0xCC, 0xF0),
          Outline);
  Windows(p, QRectF(hall.right() - 38, board.bottom() + 1, 36, 14), 3, 1,
          QColor(0x9C, 0xCC, 0xF0), Outline);
  Door(p, DoorOf(2), QColor(0x8A, 0x4A, 0x2A), true);
}

void FillingStation(QPainter& p, const QRectF& r) {
  // The forecourt where the cars drive in.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xB8, 0xB8, 0xBC));
  // The forecourt fills all of r, so everything else is drawn over it.
  p.drawRect(r);
  // Two pumps under the canopy.
  for (int i = 0; i < 2; ++i) {
    // The two pumps are 32 apart: the first is green and the second yellow. Each has a white
    // display. Its hose runs from 8 below the top-right corner out 4 and down 6.
    const QRectF pump(r.left() + 12 + i * 32, r.top() + 16, 11, 17);
    p.setPen(QPen(Outline, 1));
    p.setBrush(i == 0 ? QColor(0x28, 0xA0, 0x3C) : QColor(0xF0, 0xC0, 0x20));
    p.drawRoundedRect(pump, 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(pump.left() + 2, pump.top() + 3, 7, 4));
    p.setPen(QPen(Qt::black, 1.2));
    p.drawLine(pump.topRight() + QPointF(0, 8), pump.topRight() + QPointF(4, 14));
  }
  // The canopy is place 3's board grown by 2 on each side, 1 at the top and 2 at the bottom. Its
  // posts stand 3 in from each end and run from its bottom edge down to top + 34.
  const QRectF canopy = BoardOf(3).adjusted(-2, -1, 2, 2);
  p.setPen(QPen(Outline, 2));
  p.drawLine(QPointF(canopy.left() + 3, canopy.bottom()), QPointF(canopy.left() + 3, r.top() + 34));
  p.drawLine(QPointF(canopy.right() - 3, canopy.bottom()), QPointF(canopy.right() - 3, r.top() + 34));
  p.setPen(QPen(QColor(0x90, 0x10, 0x10), 1));
  p.setBrush(QColor(0xE0, 0x30, 0x28));
  p.drawRect(canopy);
  p.setPen(Qt::white);
  p.setFont(SignFont(8));
  // The text goes into the ungrown board, so it stays centred on the rectangle the canopy was
  // grown from.
  p.drawText(BoardOf(3), Qt::AlignCenter, "PETROL");
  // The shop, with a car filling up beside it.
  const QRectF shop(r.right() - 36, r.top() + 10, 32, 22);
  Shadow(p, shop);
  p.setPen(QPen(Outline, 1));
  p.setBrush(QColor(0xF4, 0xF0, 0xE4));
  p.drawRect(shop);
  p.setBrush(QColor(0xE0, 0x30, 0x28));
  // The red band starts 3 above the shop's top and is 1 wider than the shop on each side.
  p.drawRect(QRectF(shop.left() - 1, shop.top() - 3, shop.width() + 2, 4));
  p.setBrush(QColor(0xB8, 0xDC, 0xF4));
  p.drawRect(QRectF(shop.left() + 2, shop.top() + 5, 7, 7));
  Door(p, DoorOf(3), QColor(0x40, 0x70, 0xB0));
  Car(p, {r.left() + 58, r.top() + 14}, QColor(0x30, 0x70, 0xD0), true);
}

void PostOffice(QPainter& p, const QRectF& r) {
  const QRectF b(r.left() + 4, r.top() + 6, 80, 26);
  Shadow(p, b);
  p.setPen(QPen(Outline, 1));
  p.setBrush(QColor(0xC0, 0x5A, 0x3C));
  p.drawRect(b);
  // Bricks.
  p.setPen(QPen(QColor(0xA0, 0x44, 0x2C), 0.6));
  // A brick course every 4 units from 4 below the top. They are drawn before the roof and sign,
  // which are painted over them.
  for (qreal y = b.top() + 4; y < b.bottom(); y += 4) p.drawLine(QPointF(b.left(), y), QPointF(b.right(), y));
  Roof(p, b.left(), b.right(), b.top(), 5, QColor(0x50, 0x50, 0x58));
  Sign(p, BoardOf(4), "POST OFFICE", QColor(0xE8, 0x20, 0x20), QColor(0xFF, 0xE0, 0x30), 7);
  // BoardOf(4) is asked again for each window block so that both blocks start 1 below the sign.
  Windows(p, QRectF(b.left() + 2, BoardOf(4).bottom() + 1, 32, 11), 2, 1, QColor(0xB8, 0xDC, 0xF4),
          Outline);
  Windows(p, QRectF(b.right() - 34, BoardOf(4).bottom() + 1, 32, 11), 2, 1,
          QColor(0xB8, 0xDC, 0xF4), Outline);
  Door(p, DoorOf(4), QColor(0x5A, 0x34, 0x1C));
  // The pillar box at the garden gate.
  const QRectF box(r.right() - 5, r.top() + 26, 9, 20);
  p.setPen(QPen(QColor(0x70, 0x00, 0x00), 1));
  p.setBrush(QColor(0xE0, 0x10, 0x10));
  p.drawRoundedRect(box, 4, 3);
  p.setBrush(Qt::black);
  // The black slot is 1.5 tall and sits 6 below the top of the box.
  p.drawRect(QRectF(box.left() + 2, box.top() + 6, 5, 1.5));
}

namespace {

// The hull is a trapezoid, 22 wide at deck level, 14 wide at the bottom and 6 deep below at. With
// a sail, a 20-tall mast rises from at and a white triangular sail lies to its right. Without one,
// an 8×6 white cabin sits on the deck, outlined with the hull's darker pen.
void Boat(QPainter& p, QPointF at, const QColor& hull, bool sail) {
  QPainterPath h;
  h.moveTo(at + QPointF(-11, 0));
  h.lineTo(at + QPointF(11, 0));
  h.lineTo(at + QPointF(7, 6));
  h.lineTo(at + QPointF(-7, 6));
  h.closeSubpath();
  p.setPen(QPen(hull.darker(160), 1));
  p.setBrush(hull);
  p.drawPath(h);
  if (sail) {
    p.setPen(QPen(QColor(0x50, 0x38, 0x20), 1.2));
    p.drawLine(at, at + QPointF(0, -20));
    QPolygonF s;
    s << at + QPointF(1, -19) << at + QPointF(1, -2) << at + QPointF(11, -2);
    p.setPen(QPen(Outline, 0.8));
    p.setBrush(Qt::white);
    p.drawPolygon(s);
  } else {
    p.setBrush(Qt::white);
    p.drawRect(QRectF(at.x() - 4, at.y() - 6, 8, 6));
  }
}

}  // namespace

void Harbour(QPainter& p, const QRectF& r) {
  // The quay wall along the water, from the top of the town down to the bridge.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xB0, 0xA0, 0x88));
  // The quay strip is 10 wide and starts 2 left of r. With height r.height() + 4 from top + 8, it
  // ends 12 below r's bottom. Its joint lines, every 10 from top + 14, stop before bottom + 10, so
  // they stay on the strip.
  p.drawRect(QRectF(r.left() - 2, r.top() + 8, 10, r.height() + 4));
  p.setPen(QPen(QColor(0x80, 0x70, 0x58), 1));
  for (qreal y = r.top() + 14; y < r.bottom() + 10; y += 10)
    p.drawLine(QPointF(r.left() - 2, y), QPointF(r.left() + 8, y));
  // A jetty, moored boats, bollards and a lifebuoy.
  p.setPen(QPen(QColor(0x8A, 0x5A, 0x30), 3));
  p.drawLine(QPointF(r.left() + 8, r.top() + 84), QPointF(r.left() + 34, r.top() + 84));
  // The boats lie at top + 62, 102 and 138. The bollards below are each 6 above one of them (56,
  // 96, 132).
  Boat(p, {r.left() + 30, r.top() + 62}, QColor(0xE0, 0x40, 0x30), true);
  Boat(p, {r.left() + 24, r.top() + 102}, QColor(0xF4, 0xF4, 0xF4), false);
  Boat(p, {r.left() + 34, r.top() + 138}, QColor(0x30, 0x60, 0xC0), true);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x40, 0x40, 0x40));
  for (qreal y : {r.top() + 56, r.top() + 96, r.top() + 132}) p.drawEllipse(QPointF(r.left() + 4, y), 2, 2);
  p.setPen(QPen(QColor(0xE8, 0x20, 0x20), 2.5));
  // NoBrush with a thick red pen leaves only a ring for the lifebuoy.
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(r.left() + 3, r.top() + 116), 3.5, 3.5);
}

void Bank(QPainter& p, const QRectF& r) {
  const QRectF door = DoorOf(6);
  // The building's height is set by the door: b runs from top + 24 down to door.bottom(), so the
  // door stands on b's bottom edge. For example, a door ending at top + 60 gives a 36-tall b.
  const QRectF b(r.left() + 12, r.top() + 24, 92, door.bottom() - r.top() - 24);
  Path(p, door.center().x(), b.bottom(), r.bottom(), 16);
  // Each hedge is 38 wide and starts 6 below the building: one is 2 in from the left edge and one
  // 2 in from the right.
  Hedge(p, QRectF(r.left() + 2, b.bottom() + 6, 38, 6));
  Hedge(p, QRectF(r.right() - 40, b.bottom() + 6, 38, 6));
  Shadow(p, b);
  p.setPen(QPen(Outline, 1));
  p.setBrush(QColor(0xE6, 0xE2, 0xD6));
  p.drawRect(b);
  // The pediment overhangs b by 5 on each side and peaks 18 above it.
  QPolygonF pediment;
  pediment << QPointF(b.left() - 5, b.top()) << QPointF(b.center().x(), b.top() - 18)
           << QPointF(b.right() + 5, b.top());
  p.setBrush(QColor(0xD4, 0xCE, 0xBE));
  p.drawPolygon(pediment);
  p.setFont(SignFont(9));
  p.setPen(QColor(0x30, 0x30, 0x30));
  p.drawText(BoardOf(6), Qt::AlignCenter, "BANK");
  // Columns either side of the door, and the steps.
  p.setPen(QPen(QColor(0x90, 0x8A, 0x7C), 1));
  p.setBrush(Qt::white);
  // The left edges of the six columns are at 6, 20 and 34 from the left and at 40, 26 and 12 from
  // the right. With b 92 wide, the inner pair ends at 40 and starts at 52, leaving a 12-wide gap
  // around the door.
  for (qreal x : {b.left() + 6, b.left() + 20, b.left() + 34, b.right() - 40, b.right() - 26, b.right() - 12})
    p.drawRect(QRectF(x, b.top() + 3, 6, b.height() - 6));
  p.setBrush(QColor(0xC8, 0xC2, 0xB2));
  // The steps are 6 wider than b and cover its bottom 3 units. The door is drawn after them and
  // the columns, so it lies on top.
  p.drawRect(QRectF(b.left() - 3, b.bottom() - 3, b.width() + 6, 3));
  Door(p, door, QColor(0x6A, 0x4A, 0x2A));
  // A big pound coin on the lawn.
  p.setPen(QPen(QColor(0xA0, 0x80, 0x10), 1));
  p.setBrush(QColor(0xF4, 0xCC, 0x30));
  const QPointF coin(r.right() - 14, r.bottom() - 10);
  p.drawEllipse(coin, 7, 7);
  p.setPen(QColor(0x70, 0x50, 0x00));
  p.setFont(SignFont(10));
  // The text box is the coin's bounding square, so the symbol is centred on the coin.
  p.drawText(QRectF(coin.x() - 7, coin.y() - 7, 14, 14), Qt::AlignCenter, "£");
}

void Carpark(QPainter& p, const QRectF& r) {
  p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
  p.setBrush(QColor(0x9A, 0x9A, 0xA0));
  p.drawRoundedRect(r.adjusted(2, 2, -2, -2), 3, 3);
  // Bays in two rows.
  p.setPen(QPen(Qt::white, 1));
  // Seven lines (i = 0..6) at a pitch of 14 mark six bays per row, at x = 6..90. The top row runs
  // from top + 4 to top + 26 and the bottom row from bottom − 26 to bottom − 4.
  for (int i = 0; i <= 6; ++i) {
    const qreal x = r.left() + 6 + i * 14;
    p.drawLine(QPointF(x, r.top() + 4), QPointF(x, r.top() + 26));
    p.drawLine(QPointF(x, r.bottom() - 26), QPointF(x, r.bottom() - 4));
  }
  const std::array<QColor, 6> colours = {QColor(0xE0, 0x30, 0x30), QColor(0x30, 0x80, 0xE0),
                                         QColor(0xF0, 0xD0, 0x20), QColor(0x40, 0xB0, 0x50),
                                         QColor(0xF0, 0xF0, 0xF0), QColor(0x90, 0x40, 0xC0)};
  // The top bays 0, 2, 3 and 5 take colours 0–3, and the bottom bays 1, 4 and 5 take colours 3–5,
  // so colour 3 appears in both rows. Each car is placed at 8 + 14·bay, which is 2 past its bay's
  // left line.
  const int top[] = {0, 2, 3, 5};
  for (int i = 0; i < 4; ++i)
    Car(p, {r.left() + 8 + top[i] * 14, r.top() + 7}, colours[static_cast<std::size_t>(i)], true);
  const int bottom[] = {1, 4, 5};
  for (int i = 0; i < 3; ++i)
    Car(p, {r.left() + 8 + bottom[i] * 14, r.bottom() - 24}, colours[static_cast<std::size_t>(i + 3)], true);
  // A car driving in, and the "P" sign.
  Car(p, {r.left() + 40, r.center().y() - 5}, QColor(0xF0, 0x80, 0x20), false);
  Sign(p, BoardOf(7), "P", QColor(0x20, 0x50, 0xC8), Qt::white, 15);
}

void Hotel(QPainter& p, const QRectF& r) {
  const QRectF door = DoorOf(8);
  // As with the bank, b's height comes from the door: b runs from top + 10 down to door.bottom().
  const QRectF b(r.left() + 12, r.top() + 10, 64, door.bottom() - r.top() - 10);
  Path(p, door.center().x(), b.bottom(), r.bottom(), 14);
  Flowers(p, QRectF(b.left(), b.bottom() + 4, 20, 5));
  Flowers(p, QRectF(b.right() - 20, b.bottom() + 4, 20, 5));
  Shadow(p, b);
  p.setPen(QPen(Outline, 1));
  p.setBrush(QColor(0xF4, 0xC8, 0x8C));
  p.drawRect(b);
  p.setBrush(QColor(0x8C, 0x3C, 0x5C));
  p.drawRect(QRectF(b.left() - 2, b.top() - 3, b.width() + 4, 5));
  // The 4×3 window grid starts 4 below b's top and stops 20 above b's bottom.
  Windows(p, QRectF(b.left() + 2, b.top() + 4, b.width() - 4, b.height() - 24), 4, 3, Glass, Outline);
  // The canopy over the door.
  p.setPen(QPen(Outline, 1));
  p.setBrush(QColor(0x8C, 0x3C, 0x5C));
  // The door canopy is 24 wide, centred on the door, and sits directly above it.
  p.drawRect(QRectF(door.center().x() - 12, door.top() - 5, 24, 5));
  Door(p, door, Timber);
  // The sign hanging on the side, and the stars over the roof.
  const QRectF board = BoardOf(8);
  // Sign is given empty text. The word is then written one letter per row at a pitch of 9, so it
  // reads downwards. Letter i's 10-tall box starts at board.top + 1 + 9·i, which puts the L at
  // +37.
  Sign(p, board, "", QColor(0x8C, 0x3C, 0x5C), Qt::white);
  p.setPen(Qt::white);
  p.setFont(SignFont(9));
  const QString word = "HOTEL";
  for (int i = 0; i < word.size(); ++i)
    p.drawText(QRectF(board.left(), board.top() + 1 + i * 9, board.width(), 10), Qt::AlignCenter,
               word.mid(i, 1));
  p.setPen(QPen(QColor(0xA0, 0x80, 0x10), 0.6));
  p.setBrush(QColor(0xFF, 0xD8, 0x20));
  // The three stars are 12 apart and sit 8 above the roof band.
  for (int i = 0; i < 3; ++i) Star(p, {b.left() + 20 + i * 12, b.top() - 8}, 4.5);
  Tree(p, {r.right() - 10, r.top() + 18}, 7);
  Tree(p, {r.right() - 12, r.bottom() - 14}, 6, QColor(0x3C, 0x88, 0x30));
}

}  // namespace town_art::drawing
