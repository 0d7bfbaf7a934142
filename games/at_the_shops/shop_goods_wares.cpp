/*
 * Draws the stationer's, shoe shop's, clothes shop's, sports shop's, chemist's and florist's
 * goods, each public function painting one whole item in stage coordinates. Most start with
 * Shadow, so a soft ellipse lies under the item, then paint back to front, with later shapes
 * covering the edges of earlier ones. Repeated parts come from helpers here (a pencil, a pen, a
 * shoe, a torso outline, a tennis ball, a daffodil, a flowerpot), each given a position and
 * colour. Every translate, rotate or scale sits between save and restore, and each drawing sets
 * its own pen and brush first, so items can share one painter in any order.
 */
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>

#include "games/at_the_shops/shop_goods_parts.h"

namespace shop_art::goods {

// --- The stationer ----------------------------------------------------------------------

void Notebook(QPainter& p) {
  // The book is drawn about its centre (50,36), turned 8 degrees anticlockwise.
  Shadow(p, {22, 60, 60, 8});
  p.save();
  p.translate(50, 36);
  p.rotate(-8);
  Pen(p);
  // The page block lies 2 units right of and below the cover (-24,-26 against -26,-28), so once
  // the cover is drawn over it a white strip shows along the cover's right and bottom edges.
  p.setBrush(QColor(250, 250, 245));
  p.drawRect(QRectF(-24, -26, 50, 56));
  p.setBrush(Shine(QColor(40, 90, 170), {-26, -28}, {26, 30}));
  p.drawRect(QRectF(-26, -28, 50, 56));
  p.setBrush(QColor(250, 245, 225));
  p.drawRect(QRectF(-14, -14, 30, 12));
  Pen(p, 0.6, QColor(120, 110, 90));
  p.drawLine(QPointF(-11, -9), QPointF(12, -9));
  Pen(p, 1.4, QColor(190, 190, 200));
  p.setBrush(Qt::NoBrush);
  // Nine unfilled rings at 6-unit steps from y -25 straddle the cover's left edge at x -26, each
  // spanning -29 to -23; the last ends at 26.5, inside the cover's bottom at 28.
  for (int i = 0; i < 9; ++i) p.drawEllipse(QRectF(-29, -25 + i * 6, 6, 3.5));
  p.restore();
}

// One pencil along its own x axis, placed at `at` and turned `angle` degrees: eraser from -36,
// metal band -31 to -29 over the eraser's end, body to 20, wooden point to 31, and a dark lead
// whose tip also ends at 31.
void Pencil(QPainter& p, QPointF at, qreal angle, QColor colour) {
  p.save();
  p.translate(at);
  p.rotate(angle);
  Pen(p, 0.6);
  p.setBrush(Shine(colour, {0, -3}, {0, 3}));
  p.drawRect(QRectF(-30, -3, 50, 6));
  p.setBrush(QColor(240, 150, 170));
  p.drawRoundedRect(QRectF(-36, -3, 5, 6), 1.5, 1.5);
  p.setBrush(QColor(200, 200, 205));
  p.drawRect(QRectF(-31, -3, 2, 6));
  QPainterPath tip;
  tip.moveTo(20, -3);
  tip.lineTo(31, 0);
  tip.lineTo(20, 3);
  tip.closeSubpath();
  p.setBrush(QColor(235, 200, 150));
  p.drawPath(tip);
  p.setBrush(QColor(40, 40, 40));
  QPainterPath lead;
  lead.moveTo(27, -1.1);
  lead.lineTo(31, 0);
  lead.lineTo(27, 1.1);
  lead.closeSubpath();
  p.drawPath(lead);
  p.restore();
}

void Pencils(QPainter& p) {
  Shadow(p, {15, 58, 70, 8});
  Pencil(p, {50, 22}, -12, QColor(240, 200, 40));
  Pencil(p, {50, 36}, -4, QColor(220, 60, 50));
  Pencil(p, {50, 50}, 6, QColor(60, 140, 70));
}

// One pen laid out like Pencil: barrel from -32 to 24, a clip standing 1 unit above the barrel's
// top edge, and a gold nib pointed at 34.
void Pen1(QPainter& p, QPointF at, qreal angle, QColor body) {
  p.save();
  p.translate(at);
  p.rotate(angle);
  Pen(p, 0.6);
  p.setBrush(Shine(body, {0, -3.5}, {0, 3.5}));
  p.drawRoundedRect(QRectF(-32, -3.5, 56, 7), 3, 3);
  p.setBrush(QColor(210, 210, 215));
  p.drawRect(QRectF(-22, -4.5, 22, 2));  // the clip
  QPainterPath nib;
  nib.moveTo(24, -2.5);
  nib.lineTo(34, 0);
  nib.lineTo(24, 2.5);
  nib.closeSubpath();
  p.setBrush(QColor(200, 170, 60));
  p.drawPath(nib);
  p.restore();
}

void Pens(QPainter& p) {
  Shadow(p, {15, 56, 70, 8});
  Pen1(p, {48, 26}, -10, QColor(30, 60, 170));
  Pen1(p, {52, 44}, 4, QColor(30, 30, 35));
}

// --- The shoe shop ----------------------------------------------------------------------

void Shoe(QPainter& p, QPointF at, bool flip, QColor colour, int kind) {
  // `kind` 2 draws a boot, 1 a sandal and any other value a shoe; `flip` mirrors it about `at`,
  // the heel end of the upper's base, with shoe and boot soles 3 units below it.
  p.save();
  p.translate(at);
  if (flip) p.scale(-1, 1);
  Pen(p, 0.8);
  if (kind == 2) {  // a boot
    QPainterPath boot;
    boot.moveTo(-10, -30);
    boot.lineTo(4, -30);
    boot.lineTo(4, -6);
    boot.cubicTo(16, -6, 22, -2, 22, 4);
    boot.lineTo(-12, 4);
    boot.closeSubpath();
    p.setBrush(Shine(colour, {-10, -30}, {20, 4}));
    p.drawPath(boot);
    p.setBrush(QColor(40, 30, 20));
    p.drawRect(QRectF(-12, 4, 34, 3));
  } else if (kind == 1) {  // a sandal
    p.setBrush(QColor(150, 100, 60));
    p.drawRoundedRect(QRectF(-14, 0, 36, 5), 2.5, 2.5);
    Pen(p, 2.2, colour);
    p.setBrush(Qt::NoBrush);
    // Qt arc angles are sixteenths of a degree anticlockwise from three o'clock, so 0 to 180*16 is
    // the top half of each ellipse: two strap loops standing on the sole.
    p.drawArc(QRectF(4, -7, 14, 14), 0, 180 * 16);
    p.drawArc(QRectF(-10, -7, 12, 14), 0, 180 * 16);
    p.drawLine(QPointF(-2, 0), QPointF(-2, -6));
  } else {
    QPainterPath shoe;
    shoe.moveTo(-14, -8);
    shoe.lineTo(0, -8);
    shoe.cubicTo(12, -6, 22, -2, 22, 4);
    shoe.lineTo(-14, 4);
    shoe.closeSubpath();
    p.setBrush(Shine(colour, {-14, -8}, {22, 4}));
    p.drawPath(shoe);
    p.setBrush(QColor(30, 20, 15));
    p.drawRect(QRectF(-14, 4, 36, 3));
    Pen(p, 0.7, QColor(240, 230, 210));
    for (int i = 0; i < 3; ++i) p.drawLine(QPointF(2 + i * 3, -7 + i), QPointF(4 + i * 3, -4 + i));
  }
  p.restore();
}

void Shoes(QPainter& p) {
  Shadow(p, {10, 54, 80, 10});
  Shoe(p, {30, 52}, false, QColor(120, 60, 25), 0);
  Shoe(p, {68, 58}, false, QColor(120, 60, 25), 0);
}
void Sandals(QPainter& p) {
  Shadow(p, {10, 52, 80, 10});
  Shoe(p, {30, 50}, false, QColor(190, 120, 60), 1);
  Shoe(p, {68, 56}, false, QColor(190, 120, 60), 1);
}
void Boots(QPainter& p) {
  Shadow(p, {10, 56, 80, 10});
  Shoe(p, {30, 58}, false, QColor(60, 40, 30), 2);
  Shoe(p, {66, 60}, false, QColor(60, 40, 30), 2);
}

// --- Clothes ----------------------------------------------------------------------------

void Jeans(QPainter& p) {
  // One path runs round both legs: waist at y 6, down the right leg, up to the crotch at (50,26)
  // and down the left leg, so the gap between the legs stays empty.
  QPainterPath j;
  j.moveTo(32, 6);
  j.lineTo(68, 6);
  j.lineTo(74, 68);
  j.lineTo(56, 68);
  j.lineTo(50, 26);
  j.lineTo(44, 68);
  j.lineTo(26, 68);
  j.closeSubpath();
  Pen(p, 0.9, QColor(20, 30, 70));
  p.setBrush(Shine(QColor(50, 90, 160), {30, 6}, {70, 68}));
  p.drawPath(j);
  Pen(p, 0.6, QColor(220, 170, 80));
  p.drawLine(QPointF(32, 12), QPointF(68, 12));
  p.drawLine(QPointF(50, 12), QPointF(50, 24));
  p.drawArc(QRectF(34, 10, 10, 10), 180 * 16, 90 * 16);
  p.drawArc(QRectF(56, 10, 10, 10), 270 * 16, 90 * 16);
}

// Outline shared by Shirt and Jacket, in stage coordinates: neck from 38 to 62 at y 8, sleeves out
// to x 10 and 90, body from 28 to 72 down to y 68.
QPainterPath Torso() {
  QPainterPath t;
  t.moveTo(38, 8);
  t.lineTo(20, 16);
  t.lineTo(10, 40);
  t.lineTo(20, 44);
  t.lineTo(28, 30);
  t.lineTo(28, 68);
  t.lineTo(72, 68);
  t.lineTo(72, 30);
  t.lineTo(80, 44);
  t.lineTo(90, 40);
  t.lineTo(80, 16);
  t.lineTo(62, 8);
  t.closeSubpath();
  return t;
}

void Shirt(QPainter& p) {
  Pen(p, 0.9, QColor(130, 130, 140));
  p.setBrush(Shine(QColor(250, 250, 252), {20, 8}, {80, 68}));
  p.drawPath(Torso());
  p.setBrush(QColor(255, 255, 255));
  QPainterPath collar;
  collar.moveTo(38, 8);
  collar.lineTo(50, 20);
  collar.lineTo(62, 8);
  collar.lineTo(56, 6);
  collar.lineTo(50, 12);
  collar.lineTo(44, 6);
  collar.closeSubpath();
  p.drawPath(collar);
  p.drawLine(QPointF(50, 20), QPointF(50, 68));
  p.setBrush(QColor(200, 200, 210));
  for (int i = 0; i < 4; ++i) p.drawEllipse(QRectF(51.5, 26 + i * 10, 2.5, 2.5));
  p.drawRect(QRectF(56, 26, 10, 8));  // the pocket
}

void Jacket(QPainter& p) {
  Pen(p, 0.9, QColor(40, 30, 20));
  p.setBrush(Shine(QColor(110, 80, 50), {20, 8}, {80, 68}));
  p.drawPath(Torso());
  p.setBrush(QColor(240, 240, 240));
  QPainterPath v;
  v.moveTo(42, 8);
  v.lineTo(50, 34);
  v.lineTo(58, 8);
  v.closeSubpath();
  p.drawPath(v);
  p.setBrush(QColor(90, 60, 35));
  QPainterPath lapel;
  lapel.moveTo(38, 8);
  lapel.lineTo(50, 40);
  lapel.lineTo(44, 20);
  lapel.closeSubpath();
  p.drawPath(lapel);
  // translate(100,0) then scale(-1,1) maps x to 100 - x, mirroring the lapel about the middle line
  // x = 50: its corner at 38 lands at 62.
  p.save();
  p.translate(100, 0);
  p.scale(-1, 1);
  p.drawPath(lapel);
  p.restore();
  p.setBrush(QColor(40, 30, 20));
  for (int i = 0; i < 2; ++i) p.drawEllipse(QRectF(48.5, 46 + i * 9, 3, 3));
  p.drawLine(QPointF(50, 40), QPointF(50, 68));
}

// --- The sports shop --------------------------------------------------------------------

void TennisBall(QPainter& p, QPointF c, qreal r) {
  Pen(p, 0.6);
  // The gradient centre sits a third of the radius up and left of the ball's centre, so the bright
  // side is top left.
  QRadialGradient g(c - QPointF(r / 3, r / 3), r * 1.4);
  g.setColorAt(0, QColor(240, 255, 120));
  g.setColorAt(1, QColor(170, 200, 20));
  p.setBrush(g);
  p.drawEllipse(c, r, r);
  Pen(p, 0.8, Qt::white);
  p.setBrush(Qt::NoBrush);
  // Each seam is the inner side of an ellipse 1.6 radii wide set beside the ball, one on each
  // side, both bulging toward the ball's centre line.
  p.drawArc(QRectF(c.x() - r * 1.6, c.y() - r, r * 1.6, r * 2), -60 * 16, 120 * 16);
  p.drawArc(QRectF(c.x(), c.y() - r, r * 1.6, r * 2), 120 * 16, 120 * 16);
}

void TennisBalls(QPainter& p) {
  Shadow(p, {16, 58, 70, 8});
  Pen(p, 0.8);
  p.setBrush(Shine(QColor(30, 110, 60), {14, 20}, {86, 62}));
  p.drawRect(QRectF(14, 24, 72, 36));
  p.setBrush(QColor(245, 245, 245));
  p.drawRect(QRectF(14, 24, 72, 8));
  // Three balls of radius 9 at x 28, 50 and 72, centred at y 20, are drawn last so they stand in
  // front of the white lid band from 24 to 32.
  for (int i = 0; i < 3; ++i) TennisBall(p, {28 + i * 22.0, 20}, 9);
}

void Football(QPainter& p) {
  Shadow(p, {28, 60, 44, 8});
  const QPointF c(50, 34);
  const qreal r = 27;
  Pen(p, 0.9);
  QRadialGradient g(c - QPointF(9, 9), r * 1.5);
  g.setColorAt(0, Qt::white);
  g.setColorAt(1, QColor(190, 190, 195));
  p.setBrush(g);
  p.drawEllipse(c, r, r);
  // Draws a dark pentagon with its first corner straight up (angle -π/2, with y growing downward)
  // and returns the corners, so seams can start from them.
  auto pentagon = [&](QPointF at, qreal size) {
    QPolygonF poly;
    for (int i = 0; i < 5; ++i) {
      const qreal a = -M_PI / 2 + i * 2 * M_PI / 5;
      poly << at + QPointF(size * std::cos(a), size * std::sin(a));
    }
    p.setBrush(QColor(25, 25, 30));
    p.drawPolygon(poly);
    return poly;
  };
  const QPolygonF middle = pentagon(c, 8);
  // Each seam runs from a corner of the middle pentagon outward in the same direction to a point
  // 21 from the centre, where a smaller pentagon covers its end; 21 + 5.5 = 26.5 keeps those
  // patches inside the radius of 27.
  for (int i = 0; i < 5; ++i) {
    const qreal a = -M_PI / 2 + i * 2 * M_PI / 5;
    const QPointF out = c + QPointF(21 * std::cos(a), 21 * std::sin(a));
    p.drawLine(middle[i], out);
    pentagon(out, 5.5);
  }
}

void Racket(QPainter& p) {
  Shadow(p, {14, 58, 72, 8});
  p.save();
  p.translate(50, 36);
  p.rotate(-30);
  Pen(p, 2.6, QColor(200, 30, 40));
  p.setBrush(QColor(255, 255, 255, 60));
  p.drawEllipse(QRectF(-38, -16, 40, 32));
  Pen(p, 0.4, QColor(120, 120, 120));
  // The strings stay inside the head (x -38 to 2, y -16 to 16): seven across from y -12 to 12 and
  // nine down from x -34 to -2, all 4 apart.
  for (int i = -12; i <= 12; i += 4) p.drawLine(QPointF(-36, i), QPointF(0, i));
  for (int i = -34; i <= -2; i += 4) p.drawLine(QPointF(i, -14), QPointF(i, 14));
  Pen(p, 0.8);
  p.setBrush(QColor(200, 30, 40));
  QPainterPath neck;
  neck.moveTo(1, -6);
  neck.lineTo(14, -2);
  neck.lineTo(14, 2);
  neck.lineTo(1, 6);
  neck.closeSubpath();
  p.drawPath(neck);
  p.setBrush(QColor(40, 40, 45));
  p.drawRoundedRect(QRectF(14, -3, 26, 6), 2, 2);
  p.restore();
}

// --- The chemist ------------------------------------------------------------------------

void Toothpaste(QPainter& p) {
  Shadow(p, {12, 54, 76, 10});
  QPainterPath tube;
  tube.moveTo(14, 30);
  tube.lineTo(74, 24);
  tube.lineTo(74, 50);
  tube.lineTo(14, 44);
  tube.closeSubpath();
  Pen(p, 0.8);
  p.setBrush(Shine(QColor(235, 240, 250), {14, 24}, {14, 50}));
  p.drawPath(tube);
  p.setBrush(QColor(30, 110, 200));
  p.drawRect(QRectF(30, 31, 28, 12));
  p.setBrush(QColor(200, 30, 40));
  p.drawRect(QRectF(12, 29, 4, 16));
  p.setBrush(QColor(245, 245, 245));
  p.drawRoundedRect(QRectF(74, 30, 12, 14), 2, 2);
  Pen(p, 0.6, Qt::white);
  p.drawLine(QPointF(34, 37), QPointF(54, 37));
}

void Toothbrush(QPainter& p) {
  Shadow(p, {10, 54, 80, 8});
  p.save();
  p.translate(50, 40);
  p.rotate(-10);
  Pen(p, 0.8);
  p.setBrush(Shine(QColor(40, 170, 200), {0, -4}, {0, 4}));
  QPainterPath handle;
  handle.moveTo(-40, -3);
  handle.cubicTo(0, -5, 20, -3, 34, -3);
  handle.lineTo(34, 3);
  handle.cubicTo(20, 3, 0, 5, -40, 3);
  handle.closeSubpath();
  p.drawPath(handle);
  Pen(p, 0.5, QColor(150, 190, 210));
  p.setBrush(Qt::white);
  // Eight bristle tufts at 2.2-unit steps from x 18 stand 10 high on the handle's top edge at y
  // -3.
  for (int i = 0; i < 8; ++i) p.drawRect(QRectF(18 + i * 2.2, -13, 1.6, 10));
  p.restore();
}

void Plasters(QPainter& p) {
  Shadow(p, {16, 58, 68, 8});
  Pen(p, 0.8);
  p.setBrush(Shine(QColor(220, 40, 40), {18, 18}, {80, 60}));
  p.drawRect(QRectF(18, 18, 64, 40));
  p.setBrush(Qt::white);
  Pen(p, 0);
  p.setPen(Qt::NoPen);
  p.drawRect(QRectF(46, 24, 8, 26));
  p.drawRect(QRectF(37, 33, 26, 8));
  // A loose plaster turned 20 degrees, centred at (24,14) over the box's top-left corner.
  p.save();
  p.translate(24, 14);
  p.rotate(-20);
  Pen(p, 0.6);
  p.setBrush(QColor(235, 190, 150));
  p.drawRoundedRect(QRectF(-14, -4, 28, 8), 4, 4);
  p.setBrush(QColor(250, 235, 220));
  p.drawRect(QRectF(-4, -3, 8, 6));
  p.restore();
}

// --- The florist ------------------------------------------------------------------------

void Daffodil(QPainter& p, QPointF head, QPointF foot) {
  Pen(p, 1.4, QColor(60, 140, 50));
  p.drawLine(head, foot);
  Pen(p, 0.5, QColor(180, 140, 0));
  p.setBrush(QColor(255, 230, 60));
  // Six petals of radius 3.8 at 60-degree steps, each 4.5 from the head's centre, overlap into a
  // ring whose middle the trumpet then covers.
  for (int i = 0; i < 6; ++i) {
    const qreal a = i * M_PI / 3;
    p.drawEllipse(head + QPointF(4.5 * std::cos(a), 4.5 * std::sin(a)), 3.8, 3.8);
  }
  p.setBrush(QColor(255, 170, 20));
  p.drawEllipse(head, 3.2, 3.2);
}

void Daffodils(QPainter& p) {
  const QPointF foot(50, 68);
  const std::array<QPointF, 5> heads = {QPointF(34, 16), QPointF(48, 10), QPointF(62, 16), QPointF(40, 28), QPointF(58, 28)};
  // All five stems run to one foot point, and the paper cone drawn last covers the place where
  // they meet.
  for (QPointF h : heads) Daffodil(p, h, foot);
  Pen(p, 0.6, QColor(40, 110, 40));
  p.setBrush(QColor(80, 160, 60));
  QPainterPath leaf;
  leaf.moveTo(50, 66);
  leaf.quadTo(30, 50, 26, 34);
  leaf.quadTo(40, 48, 50, 60);
  p.drawPath(leaf);
  p.setBrush(QColor(250, 240, 200));
  QPainterPath paper;
  paper.moveTo(36, 46);
  paper.lineTo(64, 46);
  paper.lineTo(54, 70);
  paper.lineTo(46, 70);
  paper.closeSubpath();
  p.drawPath(paper);
}

void Rose(QPainter& p) {
  Pen(p, 1.6, QColor(40, 120, 40));
  p.drawLine(QPointF(50, 28), QPointF(52, 70));
  p.setBrush(QColor(60, 150, 50));
  Pen(p, 0.5, QColor(30, 90, 30));
  p.drawEllipse(QRectF(52, 44, 12, 6));
  p.drawEllipse(QRectF(38, 54, 12, 6));
  Pen(p, 0.6, QColor(110, 0, 20));
  p.setBrush(QColor(200, 20, 40));
  p.drawEllipse(QRectF(36, 6, 28, 26));
  p.setBrush(QColor(170, 10, 30));
  p.drawEllipse(QRectF(42, 11, 16, 14));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(45, 13, 10, 9), 0, 270 * 16);
  p.drawArc(QRectF(38, 9, 24, 20), 200 * 16, 140 * 16);
}

// `at` is the middle of the pot's top edge and `s` scales every size: 16s wide at the top, 12s at
// the base and 12s tall, under a rim 18s wide that overhangs by s on each side.
void Flowerpot(QPainter& p, QPointF at, qreal s) {
  QPainterPath pot;
  pot.moveTo(at + QPointF(-8 * s, 0));
  pot.lineTo(at + QPointF(8 * s, 0));
  pot.lineTo(at + QPointF(6 * s, 12 * s));
  pot.lineTo(at + QPointF(-6 * s, 12 * s));
  pot.closeSubpath();
  Pen(p, 0.6, QColor(120, 50, 20));
  p.setBrush(Shine(QColor(200, 100, 50), at + QPointF(-8 * s, 0), at + QPointF(8 * s, 0)));
  p.drawPath(pot);
  p.setBrush(QColor(215, 115, 60));
  p.drawRect(QRectF(at + QPointF(-9 * s, -2.5 * s), QSizeF(18 * s, 3.5 * s)));
}

void Flowerpots(QPainter& p) {
  Shadow(p, {10, 62, 80, 8});
  // Rows of three, two and one pots sit at y 50, 30 and 10. Each upper row is shifted 13, half the
  // 26-unit spacing, so its pots sit over the gaps below. A pot 14.4 tall placed at 30 ends at
  // 44.4, above the lower rims at 47.
  for (int i = 0; i < 3; ++i) Flowerpot(p, {24 + i * 26.0, 50}, 1.2);
  for (int i = 0; i < 2; ++i) Flowerpot(p, {37 + i * 26.0, 30}, 1.2);
  Flowerpot(p, {50, 10}, 1.2);
}

}  // namespace shop_art::goods
