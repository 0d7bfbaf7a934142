// The places of the town's middle and south: the hospital to the police station.
#include "games/in_town/town_drawing.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace town_art::drawing {

// Draws the hospital into its plot r, in painting order: the path below the door, the shadow, the
// white block, then details over it. The block's height is door.bottom() - r.top() - 12 from a top
// at r.top() + 12, so its bottom edge lands exactly on the door's bottom. For example, r.top() =
// 100 and door bottom 160 give a block from 112 to 160.
void Hospital(QPainter& p, const QRectF& r) {
  const QRectF door = DoorOf(9);
  const QRectF b(r.left() + 6, r.top() + 12, r.width() - 12, door.bottom() - r.top() - 12);
  Path(p, door.center().x(), b.bottom(), r.bottom(), 24);
  Shadow(p, b);
  p.setPen(QPen(Outline, 1));
  p.setBrush(QColor(0xFA, 0xFA, 0xFA));
  p.drawRect(b);
  p.setBrush(QColor(0xB8, 0xD0, 0xE0));
  // A pale band 4 wider than the block and starting 4 above it, so it overhangs each side by 2 and
  // overlaps the block's top by 1.
  p.drawRect(QRectF(b.left() - 2, b.top() - 4, b.width() + 4, 5));
  // The two window blocks mirror each other: 36 wide, one 2 in from the left edge and one ending 2
  // in from the right, with the same grid arguments.
  Windows(p, QRectF(b.left() + 2, b.top() + 4, 36, b.height() - 8), 2, 2, QColor(0x9C, 0xCC, 0xF0),
          Outline);
  Windows(p, QRectF(b.right() - 38, b.top() + 4, 36, b.height() - 8), 2, 2,
          QColor(0x9C, 0xCC, 0xF0), Outline);
  // The red cross over the glass doors.
  const QPointF c(door.center().x(), b.top() + 12);
  // The cross is two outline-free bars centred on c: 7 by 18 and 18 by 7, so each arm reaches 9
  // from the centre.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xE0, 0x18, 0x18));
  p.drawRect(QRectF(c.x() - 3.5, c.y() - 9, 7, 18));
  p.drawRect(QRectF(c.x() - 9, c.y() - 3.5, 18, 7));
  // The outline pen goes back on because the door and its centre line need edges.
  p.setPen(QPen(Outline, 1));
  p.setBrush(QColor(0x88, 0xB8, 0xE0));
  p.drawRect(door);
  // The line down the door's middle shows it as a pair of glass leaves.
  p.drawLine(QPointF(door.center().x(), door.top()), QPointF(door.center().x(), door.bottom()));
  Sign(p, BoardOf(9), "H", QColor(0x20, 0x50, 0xC8), Qt::white, 11);
  // An ambulance waiting at the side.
  const QRectF van(r.right() - 34, r.bottom() - 16, 30, 13);
  p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
  p.setBrush(Qt::white);
  p.drawRoundedRect(van, 3, 3);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xF0, 0xD0, 0x20));
  p.drawRect(QRectF(van.left() + 1, van.center().y() - 1, van.width() - 2, 3));
  p.setBrush(QColor(0x30, 0x70, 0xFF));
  // The roof light starts 2 above the van's top, so it sticks out over the edge.
  p.drawRect(QRectF(van.left() + 10, van.top() - 2, 6, 3));
  p.setBrush(QColor(0xB8, 0xDC, 0xF4));
  p.drawRect(QRectF(van.right() - 7, van.top() + 2, 5, 4));
  p.setBrush(QColor(0x30, 0x30, 0x30));
  p.drawEllipse(QPointF(van.left() + 6, van.bottom()), 2.5, 2.5);
  p.drawEllipse(QPointF(van.right() - 6, van.bottom()), 2.5, 2.5);
}

// Draws the church: the churchyard first, on the ground below the door, then the building, whose
// base is the door's bottom edge.
void Church(QPainter& p, const QRectF& r) {
  const QRectF door = DoorOf(11);
  const qreal ground = door.bottom();
  // The churchyard: a path, a yew and two headstones.
  Path(p, door.center().x(), ground, r.bottom(), 10);
  Tree(p, {r.right() - 8, ground + 8}, 6, QColor(0x2E, 0x6C, 0x30));
  p.setPen(QPen(QColor(0x80, 0x80, 0x80), 0.8));
  p.setBrush(QColor(0xC8, 0xC8, 0xC8));
  for (qreal x : {r.left() + 62, r.left() + 74}) p.drawRoundedRect(QRectF(x, ground + 4, 6, 8), 3, 2);
  // The tower is 22 wide at the plot's left; the nave starts at its right edge and is r.width() -
  // 36 wide, so its right edge is r.right() - 8.
  const QRectF tower(r.left() + 6, r.top() + 22, 22, ground - r.top() - 22);
  const QRectF nave(tower.right(), r.top() + 33, r.width() - 36, ground - r.top() - 33);
  // One shadow under the union, so tower and nave cast a single outline.
  Shadow(p, nave.united(tower));
  p.setPen(QPen(Outline, 1));
  p.setBrush(QColor(0xD8, 0xCC, 0xB0));
  p.drawRect(nave);
  Roof(p, nave.left() + 3, nave.right(), nave.top(), 10, QColor(0x6A, 0x6A, 0x78));
  p.setBrush(QColor(0x7C, 0x5C, 0xC8));
  // Three arched windows 8 wide, set 18 apart from nave.left() + 10, reaching nave.left() + 54.
  for (int i = 0; i < 3; ++i) Arch(p, QRectF(nave.left() + 10 + i * 18, nave.top() + 5, 8, 15));
  // The tower with its spire, cross and clock.
  p.setBrush(QColor(0xD0, 0xC4, 0xA6));
  // The tower is painted after the nave and its roof, so it covers where they meet.
  p.drawRect(tower);
  // The spire is a triangle on the tower's top corners with its apex at r.top() + 6; the gold
  // cross then rises from the apex to r.top(), crossed 2 below the top.
  QPolygonF spire;
  spire << tower.topLeft() << QPointF(tower.center().x(), r.top() + 6) << tower.topRight();
  p.setBrush(QColor(0x5A, 0x5A, 0x68));
  p.drawPolygon(spire);
  p.setPen(QPen(QColor(0xC8, 0x98, 0x10), 1.6));
  p.drawLine(QPointF(tower.center().x(), r.top() + 6), QPointF(tower.center().x(), r.top()));
  p.drawLine(QPointF(tower.center().x() - 3, r.top() + 2), QPointF(tower.center().x() + 3, r.top() + 2));
  p.setPen(QPen(Outline, 1));
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(tower.center().x(), tower.top() + 8), 4.5, 4.5);
  Door(p, door, Timber, true);
}

// Draws the town hall: path and two flower beds in front, the long block with mirrored window
// groups, then the centred clock tower with flag, columns and steps over it.
void Townhall(QPainter& p, const QRectF& r) {
  const QRectF door = DoorOf(12);
  const qreal ground = door.bottom();
  Path(p, door.center().x(), ground, r.bottom(), 22);
  Flowers(p, QRectF(r.left() + 10, ground + 5, 36, 5));
  Flowers(p, QRectF(r.right() - 46, ground + 5, 36, 5));
  // The block is inset 8 on each side and rests on the door's bottom edge, like the other
  // buildings here.
  const QRectF b(r.left() + 8, r.top() + 27, r.width() - 16, ground - r.top() - 27);
  Shadow(p, b);
  p.setPen(QPen(Outline, 1));
  p.setBrush(QColor(0xE8, 0xD8, 0xB0));
  p.drawRect(b);
  Roof(p, b.left(), b.right(), b.top(), 8, QColor(0x3C, 0x64, 0x5C));
  Windows(p, QRectF(b.left() + 3, b.top() + 3, 48, b.height() - 6), 3, 2, QColor(0xA8, 0xD0, 0xF0),
          Outline);
  Windows(p, QRectF(b.right() - 51, b.top() + 3, 48, b.height() - 6), 3, 2,
          QColor(0xA8, 0xD0, 0xF0), Outline);
  // The clock tower in the middle with the flag.
  const QRectF tower(door.center().x() - 14, r.top() + 13, 28, ground - r.top() - 13);
  p.setBrush(QColor(0xF0, 0xE2, 0xBE));
  p.drawRect(tower);
  QPolygonF cap;
  cap << QPointF(tower.left() - 3, tower.top()) << QPointF(tower.center().x(), tower.top() - 8)
      << QPointF(tower.right() + 3, tower.top());
  p.setBrush(QColor(0x3C, 0x64, 0x5C));
  p.drawPolygon(cap);
  const QPointF clock(tower.center().x(), tower.top() + 9);
  p.setBrush(Qt::white);
  p.drawEllipse(clock, 6.5, 6.5);
  // The two hands use the outline pen still set from the block; the thicker pen for the flagpole
  // only comes after them.
  p.drawLine(clock, clock + QPointF(0, -4.5));
  p.drawLine(clock, clock + QPointF(-3, 2));
  p.setPen(QPen(Outline, 1.2));
  // The flagpole runs from the cap's apex, 8 above the tower, up to the plot's top, and the flag
  // hangs 11 wide to its right.
  p.drawLine(QPointF(tower.center().x(), tower.top() - 8), QPointF(tower.center().x(), r.top()));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xD0, 0x20, 0x30));
  p.drawRect(QRectF(tower.center().x(), r.top(), 11, 6));
  // Columns and steps at the door.
  p.setPen(QPen(Outline, 1));
  p.setBrush(Qt::white);
  // Columns 4 wide, 2 in from each tower edge, from 19 below the tower's top down to the ground.
  for (qreal x : {tower.left() + 2, tower.right() - 6}) p.drawRect(QRectF(x, tower.top() + 19, 4, ground - tower.top() - 19));
  Door(p, door, Timber, true);
  p.setBrush(QColor(0xC8, 0xC0, 0xA8));
  // The step band runs from 2 above the ground to 1 below and is painted after the door, so it
  // covers the door's foot.
  p.drawRect(QRectF(tower.left() - 4, ground - 2, tower.width() + 8, 3));
}

// Draws the tourist office: path and hedges, a block 74 wide under a roof, the name board, two
// windows under it, the door, and a round information sign on a pole.
void TouristOffice(QPainter& p, const QRectF& r) {
  const QRectF door = DoorOf(13);
  const qreal ground = door.bottom();
  Path(p, door.center().x(), ground, r.bottom(), 12);
  Hedge(p, QRectF(r.left() + 4, ground + 6, 28, 6));
  Hedge(p, QRectF(door.center().x() + 10, ground + 6, 28, 6));
  const QRectF b(r.left() + 6, r.top() + 23, 74, ground - r.top() - 23);
  Shadow(p, b);
  p.setPen(QPen(Outline, 1));
  p.setBrush(QColor(0xFF, 0xF0, 0xC8));
  p.drawRect(b);
  Roof(p, b.left(), b.right(), b.top(), 9, QColor(0xC0, 0x50, 0x30));
  Sign(p, BoardOf(13), "TOURIST", QColor(0x20, 0x80, 0x40), Qt::white, 8);
  // Both windows hang 2 below the name board, so moving the board moves them too.
  Windows(p, QRectF(b.left() + 2, BoardOf(13).bottom() + 2, 28, 18), 2, 1, QColor(0xA8, 0xD8, 0xF8),
          Outline);
  Windows(p, QRectF(b.right() - 30, BoardOf(13).bottom() + 2, 28, 18), 2, 1,
          QColor(0xA8, 0xD8, 0xF8), Outline);
  Door(p, door, Timber);
  // The "i" sign on its pole.
  const QPointF c(r.right() - 18, r.top() + 22);
  // The pole is drawn from the disc's centre down to the ground before the disc, which then hides
  // its upper end.
  p.setPen(QPen(Outline, 2));
  p.drawLine(c, QPointF(c.x(), ground));
  p.setPen(QPen(Qt::white, 1.5));
  p.setBrush(QColor(0x10, 0x60, 0xD0));
  p.drawEllipse(c, 11, 11);
  p.setPen(Qt::white);
  p.setFont(SignFont(16));
  p.drawText(QRectF(c.x() - 11, c.y() - 11, 22, 22), Qt::AlignCenter, "i");
}

// Draws the stadium as a 58-high oval: a translucent shadow offset 3, 3, two dotted seat rings, a
// striped pitch with markings, floodlights, then four flags along the forecourt.
void Stadium(QPainter& p, const QRectF& r) {
  const QRectF outer(r.left() + 4, r.top() + 2, r.width() - 8, 58);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 40));
  p.drawEllipse(outer.translated(3, 3));
  p.setPen(QPen(Outline, 1));
  p.setBrush(QColor(0xB8, 0xB8, 0xC4));
  p.drawEllipse(outer);
  // Rows of seats in club colours.
  p.setPen(QPen(QColor(0xD0, 0x30, 0x30), 2, Qt::DotLine));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(outer.adjusted(5, 4, -5, -4));
  p.setPen(QPen(QColor(0x30, 0x50, 0xD0), 2, Qt::DotLine));
  p.drawEllipse(outer.adjusted(10, 8, -10, -8));
  // The pitch is the oval inset 22 and 14, so it is 44 narrower and 30 high.
  const QRectF pitch = outer.adjusted(22, 14, -22, -14);
  p.setPen(QPen(Qt::white, 1));
  p.setBrush(QColor(0x3C, 0xA8, 0x3C));
  p.drawRect(pitch);
  p.setBrush(QColor(0x48, 0xB8, 0x48));
  // Only i = 0 and i = 2 run, so the first and third quarters get the lighter green, giving four
  // stripes that alternate.
  for (int i = 0; i < 4; i += 2)
    p.drawRect(QRectF(pitch.left() + i * pitch.width() / 4, pitch.top(), pitch.width() / 4, pitch.height()));
  p.setBrush(Qt::NoBrush);
  p.drawLine(QPointF(pitch.center().x(), pitch.top()), QPointF(pitch.center().x(), pitch.bottom()));
  p.drawEllipse(pitch.center(), 6, 6);
  p.drawRect(QRectF(pitch.left(), pitch.center().y() - 7, 8, 14));
  p.drawRect(QRectF(pitch.right() - 8, pitch.center().y() - 7, 8, 14));
  // Floodlights, and flags on the forecourt.
  p.setPen(QPen(Outline, 1));
  p.setBrush(QColor(0xFF, 0xF4, 0x90));
  // The floodlights are placed from the corners of the oval's bounding box, 12 in and 5 towards
  // the middle, not on the oval itself.
  for (QPointF c : {outer.topLeft() + QPointF(12, 5), outer.topRight() + QPointF(-12, 5),
                    outer.bottomLeft() + QPointF(12, -5), outer.bottomRight() + QPointF(-12, -5)})
    p.drawRect(QRectF(c.x() - 4, c.y() - 3, 8, 6));
  // Flag poles stand 26 apart from r.left() + 20, each 14 high; the pen is set again each time
  // because the flag is drawn without one. Even flags are red, odd blue.
  for (int i = 0; i < 4; ++i) {
    const QPointF pole(r.left() + 20 + i * 26, r.bottom() - 4);
    p.setPen(QPen(Outline, 1));
    p.drawLine(pole, pole + QPointF(0, -14));
    p.setPen(Qt::NoPen);
    p.setBrush(i % 2 ? QColor(0x30, 0x50, 0xD0) : QColor(0xD0, 0x30, 0x30));
    p.drawRect(QRectF(pole.x(), pole.y() - 14, 8, 5));
  }
}

// Draws the school: the fenced playground on the right first, then the brick block with its
// belfry, name board, windows under the board and the door.
void School(QPainter& p, const QRectF& r) {
  const QRectF door = DoorOf(15);
  const qreal ground = door.bottom();
  // The playground with a hopscotch and a goal, behind a fence.
  const QRectF yard(r.right() - 46, r.top() + 24, 44, ground - r.top() - 24);
  p.setPen(QPen(QColor(0x90, 0x90, 0x90), 1));
  p.setBrush(QColor(0xC8, 0xC0, 0xB0));
  p.drawRoundedRect(yard, 3, 3);
  p.setPen(QPen(Qt::white, 1));
  p.setBrush(Qt::NoBrush);
  // Four hopscotch boxes 8 by 9 stacked from 6 below the yard's top, so they end 42 below it.
  for (int i = 0; i < 4; ++i) p.drawRect(QRectF(yard.left() + 6, yard.top() + 6 + i * 9, 8, 9));
  p.drawRect(QRectF(yard.right() - 16, yard.top() + 6, 12, 7));
  p.setPen(QPen(Outline, 1));
  p.setBrush(QColor(0xF0, 0xF0, 0xF0));
  p.drawEllipse(QPointF(yard.right() - 12, yard.bottom() - 10), 3, 3);
  // The building, with its bell.
  const QRectF b(r.left() + 8, r.top() + 30, 98, ground - r.top() - 30);
  Shadow(p, b);
  p.setPen(QPen(Outline, 1));
  p.setBrush(QColor(0xC8, 0x6A, 0x44));
  p.drawRect(b);
  Roof(p, b.left(), b.right(), b.top(), 8, QColor(0x5A, 0x5A, 0x6A));
  // The belfry runs from 18 to 7 above the block's top, so it stands above the roof line; its bell
  // sits 1 below its centre.
  const QRectF belfry(b.left() + 6, b.top() - 18, 12, 11);
  p.setBrush(QColor(0xE8, 0xE0, 0xD0));
  p.drawRect(belfry);
  QPolygonF cap;
  cap << QPointF(belfry.left() - 2, belfry.top()) << QPointF(belfry.center().x(), belfry.top() - 6)
      << QPointF(belfry.right() + 2, belfry.top());
  p.setBrush(QColor(0x5A, 0x5A, 0x6A));
  p.drawPolygon(cap);
  p.setBrush(QColor(0xD8, 0xA8, 0x20));
  p.drawEllipse(QPointF(belfry.center().x(), belfry.center().y() + 1), 3, 3);
  Sign(p, BoardOf(15), "SCHOOL", QColor(0xF8, 0xF0, 0xD0), QColor(0x20, 0x30, 0x80), 8);
  // Each window group fills the height from 1 below the name board to 1 above the ground.
  Windows(p, QRectF(b.left() + 2, BoardOf(15).bottom() + 1, 36, ground - BoardOf(15).bottom() - 2), 2, 1,
          Glass, Qt::white);
  Windows(p, QRectF(b.right() - 38, BoardOf(15).bottom() + 1, 36, ground - BoardOf(15).bottom() - 2), 2,
          1, Glass, Qt::white);
  Door(p, door, QColor(0x20, 0x50, 0x90));
}

// Draws the castle: the curtain wall, two corner towers over its ends, the central keep with a
// flag, then the gate with its portcullis bars.
void Castle(QPainter& p, const QRectF& r) {
  const QColor stone(0xA8, 0xA4, 0x9C);
  // Merlons 3.5 wide and 4 high every 6 along a top edge. The loop stops short of right() - 1, so
  // an 18-wide tower gets merlons at 0, 6 and 12 from its left.
  auto battlements = [&](const QRectF& top) {
    for (qreal x = top.left(); x < top.right() - 1; x += 6)
      p.drawRect(QRectF(x, top.top() - 4, 3.5, 4));
  };
  const QRectF gate = DoorOf(16);
  // The ground is 2 below the gate, so the wall's base extends past the gate's foot.
  const qreal ground = gate.bottom() + 2;
  const QRectF wall(r.left() + 8, r.top() + 56, r.width() - 16, ground - r.top() - 56);
  Shadow(p, wall);
  p.setPen(QPen(stone.darker(160), 1));
  p.setBrush(stone);
  p.drawRect(wall);
  battlements(wall);
  // Each 18-wide tower has two 3-wide slits, at 10 and 44 below its top.
  for (QRectF tower : {QRectF(r.left() + 1, r.top() + 34, 18, ground - r.top() - 34),
                       QRectF(r.right() - 19, r.top() + 34, 18, ground - r.top() - 34)}) {
    p.setBrush(stone.lighter(106));
    p.drawRect(tower);
    battlements(tower);
    p.setBrush(QColor(0x30, 0x30, 0x30));
    p.drawRect(QRectF(tower.center().x() - 1.5, tower.top() + 10, 3, 8));
    p.drawRect(QRectF(tower.center().x() - 1.5, tower.top() + 44, 3, 8));
  }
  // The keep with its flag.
  const QRectF keep(r.center().x() - 10, r.top() + 16, 20, 44);
  p.setBrush(stone.lighter(112));
  p.drawRect(keep);
  battlements(keep);
  p.setBrush(QColor(0x30, 0x30, 0x30));
  p.drawRect(QRectF(keep.center().x() - 1.5, keep.top() + 8, 3, 8));
  p.setPen(QPen(Outline, 1.2));
  // The flagpole starts 4 above the keep, at the tops of its merlons.
  p.drawLine(QPointF(keep.center().x(), keep.top() - 4), QPointF(keep.center().x(), r.top()));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xD0, 0x20, 0x30));
  QPolygonF flag;
  flag << QPointF(keep.center().x(), r.top()) << QPointF(keep.center().x() + 14, r.top() + 4)
       << QPointF(keep.center().x(), r.top() + 8);
  p.drawPolygon(flag);
  // The gate and its portcullis.
  p.setPen(QPen(stone.darker(160), 1));
  p.setBrush(QColor(0x5A, 0x3A, 0x1C));
  Arch(p, gate);
  p.setPen(QPen(QColor(0x30, 0x30, 0x30), 0.8));
  // Bars every 3.5 from 3 inside the gate's left, starting 3 below its top so the arch crown stays
  // clear.
  for (qreal x = gate.left() + 3; x < gate.right(); x += 3.5)
    p.drawLine(QPointF(x, gate.top() + 3), QPointF(x, gate.bottom()));
}

// Draws the park filling the whole plot: grass, a winding path, a pond with a duck, trees, a
// bench, a swing and a flower bed.
void Park(QPainter& p, const QRectF& r) {
  p.setPen(QPen(QColor(0x4A, 0x8A, 0x3A), 1));
  p.setBrush(QColor(0x8C, 0xD0, 0x6C));
  p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 6, 6);
  // Paths, a pond with a duck, trees, a bench, a swing and flowers.
  p.setPen(QPen(QColor(0xE8, 0xD8, 0xA8), 4, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  QPainterPath path;
  path.moveTo(r.left() + 2, r.bottom() - 10);
  // The path runs from near the plot's bottom-left as a cubic curve to near its top-right.
  path.cubicTo(r.left() + 40, r.bottom() - 20, r.left() + 60, r.top() + 20, r.right() - 2, r.top() + 16);
  p.drawPath(path);
  p.setPen(QPen(QColor(0x3C, 0x7C, 0xB8), 1));
  p.setBrush(Water);
  const QRectF pond(r.left() + 60, r.top() + 30, 46, 26);
  p.drawEllipse(pond);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  // The duck is a body 4 by 3 right of the pond's centre and a head above-left of it, with the
  // beak further left.
  p.drawEllipse(QPointF(pond.center().x() + 4, pond.center().y() + 2), 4, 3);
  p.drawEllipse(QPointF(pond.center().x() + 1, pond.center().y() - 1), 2, 2);
  p.setBrush(QColor(0xF0, 0xA0, 0x10));
  p.drawEllipse(QPointF(pond.center().x() - 1.5, pond.center().y() - 1), 1.2, 0.8);
  Tree(p, {r.left() + 14, r.top() + 16}, 10);
  Tree(p, {r.left() + 38, r.top() + 44}, 9, QColor(0x3C, 0x88, 0x30));
  Tree(p, {r.left() + 14, r.top() + 52}, 7, QColor(0x5C, 0xA8, 0x44));
  Tree(p, {r.right() - 10, r.top() + 66}, 7);
  p.setPen(QPen(QColor(0x8A, 0x5A, 0x30), 2));
  p.drawLine(QPointF(r.left() + 64, r.top() + 10), QPointF(r.left() + 80, r.top() + 10));
  p.drawLine(QPointF(r.left() + 64, r.top() + 6), QPointF(r.left() + 80, r.top() + 6));
  // The swing.
  p.setPen(QPen(QColor(0xC0, 0x40, 0x30), 2));
  // Two A-frames with apexes at 78 and 96 from the left, 20 above the bottom, joined by the
  // crossbar; the rope hangs from 87 to the blue seat 9 above the bottom.
  p.drawLine(QPointF(r.left() + 74, r.bottom() - 4), QPointF(r.left() + 78, r.bottom() - 20));
  p.drawLine(QPointF(r.left() + 82, r.bottom() - 4), QPointF(r.left() + 78, r.bottom() - 20));
  p.drawLine(QPointF(r.left() + 78, r.bottom() - 20), QPointF(r.left() + 96, r.bottom() - 20));
  p.drawLine(QPointF(r.left() + 92, r.bottom() - 4), QPointF(r.left() + 96, r.bottom() - 20));
  p.drawLine(QPointF(r.left() + 100, r.bottom() - 4), QPointF(r.left() + 96, r.bottom() - 20));
  p.setPen(QPen(Outline, 0.8));
  p.drawLine(QPointF(r.left() + 87, r.bottom() - 20), QPointF(r.left() + 87, r.bottom() - 9));
  p.setPen(QPen(QColor(0x30, 0x60, 0xC0), 2));
  p.drawLine(QPointF(r.left() + 84, r.bottom() - 9), QPointF(r.left() + 90, r.bottom() - 9));
  Flowers(p, QRectF(r.left() + 24, r.bottom() - 10, 26, 5));
}

// Draws the police station: path and hedges, a block 80 wide with a dark blue parapet, the name
// board, windows, a blue door, the lamp over it, and a car parked upright on the right.
void PoliceStation(QPainter& p, const QRectF& r) {
  const QRectF door = DoorOf(18);
  const qreal ground = door.bottom();
  Path(p, door.center().x(), ground, r.bottom(), 12);
  Hedge(p, QRectF(r.left() + 4, ground + 6, 32, 6));
  Hedge(p, QRectF(door.center().x() + 10, ground + 6, 32, 6));
  const QRectF b(r.left() + 6, r.top() + 14, 80, ground - r.top() - 14);
  Shadow(p, b);
  p.setPen(QPen(Outline, 1));
  p.setBrush(QColor(0xD8, 0xDC, 0xE4));
  p.drawRect(b);
  p.setBrush(QColor(0x24, 0x38, 0x80));
  // The parapet is 6 high from 4 above the block and overhangs each side by 2.
  p.drawRect(QRectF(b.left() - 2, b.top() - 4, b.width() + 4, 6));
  Sign(p, BoardOf(18), "POLICE", QColor(0x18, 0x30, 0x90), Qt::white, 9);
  Windows(p, QRectF(b.left() + 2, BoardOf(18).bottom() + 1, 32, ground - BoardOf(18).bottom() - 3), 2, 2,
          QColor(0xA8, 0xD0, 0xF0), Outline);
  Windows(p, QRectF(b.right() - 34, BoardOf(18).bottom() + 1, 32, ground - BoardOf(18).bottom() - 3), 2,
          2, QColor(0xA8, 0xD0, 0xF0), Outline);
  Door(p, door, QColor(0x18, 0x30, 0x90));
  // The blue lamp over the door.
  p.setPen(QPen(Outline, 0.8));
  p.setBrush(QColor(0x40, 0x80, 0xFF));
  // The lamp's centre is 4 above the door with radius 3.5, so it stops just 0.5 short of the
  // door's top.
  p.drawEllipse(QPointF(door.center().x(), door.top() - 4), 3.5, 3.5);
  // A police car, white with blue and yellow checks.
  const QRectF car(r.right() - 26, r.top() + 18, 16, 30);
  p.setPen(QPen(QColor(0x40, 0x40, 0x60), 1));
  p.setBrush(Qt::white);
  p.drawRoundedRect(car, 4, 4);
  p.setPen(Qt::NoPen);
  // Four outline-free bands 3 high from 9 below the car's top, alternating blue and yellow,
  // starting blue.
  for (int i = 0; i < 4; ++i) {
    p.setBrush(i % 2 ? QColor(0xF8, 0xD8, 0x20) : QColor(0x20, 0x40, 0xC0));
    p.drawRect(QRectF(car.left() + 1, car.top() + 9 + i * 3, 14, 3));
  }
  p.setBrush(QColor(0x30, 0x70, 0xFF));
  p.drawRect(QRectF(car.center().x() - 4, car.top() + 4, 8, 3));
  p.setBrush(QColor(0xB8, 0xDC, 0xF4));
  p.drawRect(QRectF(car.left() + 3, car.bottom() - 7, 10, 4));
}

}  // namespace town_art::drawing
