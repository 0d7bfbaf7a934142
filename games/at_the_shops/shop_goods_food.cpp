/*
 * Draws the twelve food goods of the butcher, baker, fruit shop and fishmonger, each in the shared
 * stage coordinates that DrawItem scales. Helpers draw one part around a given point. Those that
 * translate or rotate save and restore the painter, so the next part starts from the item's own
 * coordinates. Pen and brush are set again before each shape, because painter state carries over
 * from the previous one.
 */
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>

#include "games/at_the_shops/shop_goods_parts.h"

namespace shop_art::goods {

// --- The butcher ------------------------------------------------------------------------

void Plate(QPainter& p, QRectF r) {
  Pen(p, 0.6, QColor(150, 150, 160));
  p.setBrush(QColor(245, 245, 250));
  p.drawEllipse(r);
  p.setBrush(Qt::NoBrush);
  // The inner ring is inset 6 across and 4 down to give the plate a rim. NoBrush leaves the
  // plate's fill showing through it.
  p.drawEllipse(r.adjusted(6, 4, -6, -4));
}

void RoastBeef(QPainter& p) {
  Plate(p, {8, 34, 84, 34});
  Pen(p);
  p.setBrush(Shine(QColor(130, 60, 30), {30, 20}, {70, 60}));
  p.drawEllipse(QRectF(24, 22, 52, 34));
  p.setBrush(QColor(200, 90, 90));
  p.drawEllipse(QRectF(50, 28, 22, 24));  // the cut face
  Pen(p, 0.6, QColor(235, 200, 190));
  // Qt arc angles are in sixteenths of a degree: this one starts at 30° and sweeps 200°.
  p.drawArc(QRectF(54, 32, 14, 16), 30 * 16, 200 * 16);
  Pen(p, 1.0, QColor(240, 230, 210));
  // Three slanting lines of string, 7 units apart, each leaning 2 units left at the bottom.
  for (int i = 0; i < 3; ++i) p.drawLine(QPointF(30 + i * 7, 24), QPointF(28 + i * 7, 54));
}

void Ham(QPainter& p) {
  Plate(p, {8, 36, 84, 32});
  for (int i = 0; i < 3; ++i) {
    Pen(p, 1.8, QColor(250, 240, 230));
    p.setBrush(QColor(240, 150, 160));
    // Each slice lies 14 right and 6 lower than the one before and is painted over it. The thick
    // pale pen gives the fat rim.
    p.drawEllipse(QRectF(20 + i * 14, 22 + i * 6, 44, 28));
  }
  Pen(p, 0.5, QColor(220, 120, 130));
  p.drawArc(QRectF(54, 40, 20, 12), 0, 180 * 16);
}

// The chop is drawn around its own origin and turned by `angle` degrees, with the bone pointing
// along +x.
void Chop(QPainter& p, QPointF at, qreal angle) {
  p.save();
  p.translate(at);
  p.rotate(angle);
  QPainterPath meat;
  meat.moveTo(-18, -10);
  meat.cubicTo(-4, -18, 16, -14, 18, -2);
  meat.cubicTo(20, 10, 4, 16, -10, 12);
  meat.cubicTo(-20, 8, -24, -4, -18, -10);
  Pen(p, 1.6, QColor(250, 245, 235));
  p.setBrush(QColor(225, 120, 120));
  p.drawPath(meat);
  Pen(p, 0.7);
  p.setBrush(QColor(250, 248, 240));
  p.drawRoundedRect(QRectF(14, -2, 20, 5), 2, 2);
  // Two overlapping circles make the knobbed end of the bone.
  p.drawEllipse(QRectF(31, -4, 6, 5));
  p.drawEllipse(QRectF(31, 0, 6, 5));
  p.restore();
}

void PorkChops(QPainter& p) {
  Plate(p, {6, 32, 88, 36});
  Chop(p, {36, 40}, -10);
  Chop(p, {56, 50}, 15);
}

// --- The baker --------------------------------------------------------------------------

void CreamCake(QPainter& p, QPointF at) {
  p.save();
  p.translate(at);
  Pen(p, 0.6);
  p.setBrush(QColor(200, 150, 90));
  p.drawRoundedRect(QRectF(-10, 0, 20, 10), 2, 2);
  p.setBrush(QColor(255, 252, 240));
  QPainterPath cream;
  cream.moveTo(-11, 1);
  // Four curves, each ending 6 units further right and pulled up towards y = -8, give the piped
  // cream its scallops.
  for (int i = 0; i < 4; ++i) cream.quadTo(-8 + i * 6, -8, -5 + i * 6, 1);
  cream.lineTo(11, 1);
  cream.closeSubpath();
  p.drawPath(cream);
  p.setBrush(QColor(200, 30, 40));
  p.drawEllipse(QRectF(-2.5, -9, 5, 5));
  p.restore();
}

void CreamCakes(QPainter& p) {
  Plate(p, {8, 40, 84, 28});
  CreamCake(p, {34, 34});
  CreamCake(p, {62, 34});
  // The front pair is painted after the back pair, so it overlaps them.
  CreamCake(p, {28, 50});
  CreamCake(p, {68, 50});
}

void Bread(QPainter& p) {
  Shadow(p, {14, 56, 72, 10});
  QPainterPath loaf;
  loaf.moveTo(16, 56);
  // The curve's control points at y = 20 dome the top, and closing the path draws the flat base
  // back to (16, 56).
  loaf.cubicTo(10, 20, 90, 20, 84, 56);
  loaf.closeSubpath();
  Pen(p, 0.9, QColor(110, 60, 20));
  p.setBrush(Shine(QColor(205, 140, 60), {50, 22}, {50, 58}));
  p.drawPath(loaf);
  Pen(p, 1.4, QColor(240, 210, 150));
  for (int i = 0; i < 4; ++i) p.drawArc(QRectF(24 + i * 13, 28, 12, 14), 100 * 16, 120 * 16);
}

void Tart(QPainter& p, QPointF at) {
  p.save();
  p.translate(at);
  Pen(p, 0.7, QColor(120, 70, 20));
  p.setBrush(QColor(220, 170, 90));
  p.drawEllipse(QRectF(-18, -10, 36, 20));
  p.setBrush(QColor(240, 220, 170));
  p.drawEllipse(QRectF(-15, -8, 30, 14));
  for (int i = 0; i < 5; ++i) {
    // Five strawberries sit 72° apart on a ring 8 wide and 4 tall, flattened to match the oval
    // tart.
    const qreal a = i * 2 * M_PI / 5;
    Pen(p, 0.4, QColor(120, 20, 20));
    p.setBrush(QColor(220, 30, 40));
    p.drawEllipse(QRectF(-3.5 + 8 * std::cos(a), -3.5 + 4 * std::sin(a) - 1, 7, 6));
  }
  p.restore();
}

void StrawberryTarts(QPainter& p) {
  Plate(p, {6, 30, 88, 38});
  Tart(p, {32, 46});
  Tart(p, {68, 48});
}

// --- The fruit shop ---------------------------------------------------------------------

void Melon(QPainter& p) {
  Shadow(p, {16, 58, 68, 10});
  Pen(p, 0.8, QColor(40, 80, 20));
  QRadialGradient g(QPointF(40, 24), 40);
  g.setColorAt(0, QColor(170, 210, 90));
  g.setColorAt(1, QColor(70, 130, 40));
  p.setBrush(g);
  p.drawEllipse(QRectF(16, 12, 68, 50));
  Pen(p, 1.2, QColor(50, 100, 30));
  p.setBrush(Qt::NoBrush);
  // Each rib is 7 units narrower on both sides than the last, and each runs from 30° over 120°
  // across the top of the melon.
  for (int i = 1; i < 5; ++i) p.drawArc(QRectF(16 + i * 7, 12, 68 - i * 14, 50), 30 * 16, 120 * 16);
  p.drawLine(QPointF(50, 12), QPointF(52, 6));
}

void Grapes(QPainter& p) {
  Pen(p, 1.2, QColor(90, 70, 30));
  p.drawLine(QPointF(50, 12), QPointF(54, 4));
  p.setBrush(QColor(80, 150, 50));
  Pen(p, 0.5, QColor(40, 90, 20));
  p.drawEllipse(QRectF(54, 4, 16, 8));
  for (int row = 0; row < 6; ++row) {
    // Integer division gives rows of 5, 5, 4, 3, 2 and 1 grapes, tapering the bunch.
    const int n = 5 - row * 4 / 5;
    for (int i = 0; i < n; ++i) {
      // The grapes in a row are 9 apart and centred on x = 50, and each row lies 8.5 below the
      // last.
      const QPointF c(50 + (i - (n - 1) / 2.0) * 9, 18 + row * 8.5);
      QRadialGradient g(c - QPointF(1.5, 1.5), 6);
      g.setColorAt(0, QColor(170, 90, 170));
      g.setColorAt(1, QColor(80, 20, 80));
      p.setBrush(g);
      p.drawEllipse(c, 5, 5);
    }
  }
}

void Apple(QPainter& p, QPointF c) {
  Pen(p, 0.6, QColor(110, 10, 10));
  QRadialGradient g(c - QPointF(3, 3), 11);
  g.setColorAt(0, QColor(255, 110, 90));
  g.setColorAt(1, QColor(170, 20, 20));
  p.setBrush(g);
  p.drawEllipse(c, 9, 8.5);
  Pen(p, 1.0, QColor(90, 60, 20));
  p.drawLine(c + QPointF(0, -7), c + QPointF(1, -11));
  p.setBrush(QColor(80, 160, 50));
  Pen(p, 0.4, QColor(40, 90, 20));
  p.drawEllipse(QRectF(c.x() + 1, c.y() - 12, 6, 3));
}

void Apples(QPainter& p) {
  Shadow(p, {12, 58, 76, 10});
  // The bottom row comes first and later rows paint over it, piling 4, 3 and 2 apples.
  for (QPointF c : {QPointF(26, 54), QPointF(44, 56), QPointF(62, 56), QPointF(78, 54), QPointF(35, 40),
                    QPointF(53, 41), QPointF(70, 40), QPointF(44, 26), QPointF(61, 27)})
    Apple(p, c);
}

// --- The fishmonger ---------------------------------------------------------------------

void Fish(QPainter& p, QPointF c, qreal len, QColor back, QColor belly) {
  p.save();
  p.translate(c);
  QPainterPath body;
  body.moveTo(-len / 2, 0);
  // The body runs from the nose at -len/2 to len/2 - 6, bulging by len/5. For len 76 that is -38
  // to 32, at most 15.2 high.
  body.cubicTo(-len / 4, -len / 5, len / 4, -len / 5, len / 2 - 6, 0);
  body.cubicTo(len / 4, len / 5, -len / 4, len / 5, -len / 2, 0);
  QLinearGradient g(0, -len / 5, 0, len / 5);
  g.setColorAt(0, back);
  g.setColorAt(1, belly);
  Pen(p, 0.7);
  p.setBrush(g);
  p.drawPath(body);
  QPainterPath tail;
  tail.moveTo(len / 2 - 8, 0);
  // The tail starts 8 inside the body's end and flares to ±len/8, so a fish of length 76 has tips
  // at (42, ±9.5).
  tail.lineTo(len / 2 + 4, -len / 8);
  tail.lineTo(len / 2 + 2, 0);
  tail.lineTo(len / 2 + 4, len / 8);
  tail.closeSubpath();
  p.setBrush(back);
  p.drawPath(tail);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(-len / 2 + 7, -1.5), 2.2, 2.2);
  p.setBrush(Qt::black);
  p.drawEllipse(QPointF(-len / 2 + 7, -1.5), 1, 1);
  Pen(p, 0.5, back.darker(130));
  // The gill is an arc from -60° over 120°, just behind the eye.
  p.drawArc(QRectF(-len / 2 + 9, -5, 8, 10), -60 * 16, 120 * 16);
  p.restore();
}

void Ice(QPainter& p) {
  Pen(p, 0.5, QColor(170, 190, 210));
  p.setBrush(QColor(225, 235, 245));
  // The ice bed is drawn first by each fish item so the goods lie on top of it.
  p.drawRoundedRect(QRectF(4, 46, 92, 22), 6, 6);
}

void Fillet(QPainter& p, QPointF at, qreal angle) {
  p.save();
  p.translate(at);
  p.rotate(angle);
  // Broad at the head end, tapering to the tail, with the flakes as chevrons.
  QPainterPath fillet;
  fillet.moveTo(-22, -8);
  fillet.cubicTo(-6, -11, 14, -6, 24, -1);
  fillet.cubicTo(14, 3, -6, 9, -22, 8);
  fillet.cubicTo(-26, 4, -26, -4, -22, -8);
  Pen(p, 0.7, QColor(160, 100, 35));
  p.setBrush(Shine(QColor(240, 180, 75), {0, -10}, {0, 10}));
  p.drawPath(fillet);
  Pen(p, 0.5, QColor(190, 125, 50));
  for (int k = 0; k < 5; ++k) {
    // The chevrons are 8 apart and each is 1.2 shorter than the last, from h = 7 at x = -16 down
    // to h = 2.2 at x = 16.
    const qreal x = -16 + k * 8, h = 7 - k * 1.2;
    p.drawLine(QPointF(x, -h), QPointF(x + 3, 0));
    p.drawLine(QPointF(x + 3, 0), QPointF(x, h));
  }
  p.restore();
}

void Haddock(QPainter& p) {
  Ice(p);
  p.save();
  p.translate(50, 39);
  // The fillets are laid out around the origin, so this moves them to the stage and enlarges them.
  // A fillet 50 units long becomes 70.
  p.scale(1.4, 1.4);
  Fillet(p, {0, -9}, -6);
  Fillet(p, {-3, 2}, 4);
  Fillet(p, {3, 12}, -3);
  p.restore();
}

void Prawn(QPainter& p, QPointF c, qreal angle) {
  p.save();
  p.translate(c);
  p.rotate(angle);
  Pen(p, 0.6, QColor(170, 60, 40));
  for (int i = 0; i < 6; ++i) {
    // Six segments curl from 0.1π to 0.85π on a radius of 10. They shrink and lighten towards the
    // tail.
    const qreal a = M_PI * (0.1 + i * 0.15);
    p.setBrush(QColor(250, 130 + i * 8, 100 + i * 6));
    p.drawEllipse(QPointF(10 * std::cos(a), 10 * std::sin(a)), 5.5 - i * 0.5, 4.5 - i * 0.4);
  }
  Pen(p, 0.4, QColor(170, 60, 40));
  // Two feelers spread from the same point near the head.
  p.drawLine(QPointF(9, 3), QPointF(20, -6));
  p.drawLine(QPointF(9, 3), QPointF(22, -2));
  p.restore();
}

void Prawns(QPainter& p) {
  Ice(p);
  Prawn(p, {30, 40}, 0);
  Prawn(p, {54, 36}, 30);
  Prawn(p, {74, 44}, -20);
  Prawn(p, {42, 54}, 60);
  Prawn(p, {64, 56}, 10);
}

void Cod(QPainter& p) {
  Ice(p);
  Fish(p, {48, 44}, 76, QColor(120, 130, 90), QColor(235, 235, 220));
  Pen(p, 0.4, QColor(90, 100, 60));
  // Eight dots 6 apart, alternating between y = 40 and y = 42, speckle the cod's side.
  for (int i = 0; i < 8; ++i) p.drawPoint(QPointF(30 + i * 6, 40 + (i % 2) * 2));
}

}  // namespace shop_art::goods
