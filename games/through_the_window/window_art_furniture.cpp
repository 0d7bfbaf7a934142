// The furniture of the room, each piece as its back and its front.
#include "games/through_the_window/window_art.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

#include "games/through_the_window/window_art_paint.h"
#include "shell/kit/ui.h"

using window::Furniture;
using window::Preposition;
using window::Thing;

namespace window_art {

// --- The furniture ----------------------------------------------------------------------

void CupboardStilesAndBase(QPainter& p) {
  p.setPen(Outline());
  p.setBrush(Wood);
  p.drawRect(QRectF(17, 32, 4, 52));
  p.drawRect(QRectF(75, 32, 4, 52));
  p.setBrush(LightWood);
  p.drawRect(QRectF(21, 80.5, 54, 3.5));  // the front edge of the cupboard's floor
  p.setBrush(DarkWood);
  p.drawRect(QRectF(16, 84, 64, 6));
  p.drawRect(QRectF(19, 90, 8, 3.5));
  p.drawRect(QRectF(68, 90, 8, 3.5));
}

void PaintCupboard(QPainter& p, Layer layer) {
  if (layer == Layer::Front) {
    CupboardStilesAndBase(p);
    return;
  }
  // The body, its cornice and its drawer.
  p.setPen(Outline());
  p.setBrush(Wood);
  p.drawRect(QRectF(17, 5, 62, 80));
  p.setBrush(DarkWood);
  p.drawRect(QRectF(14, 0.7, 65.5, 6));
  p.setBrush(LightWood);
  p.drawRect(QRectF(21, 10, 54, 19));
  p.setPen(Outline(0.8, DarkWood));
  p.drawRect(QRectF(24, 13, 48, 13));
  p.setPen(Outline(1));
  p.setBrush(Brass);
  p.drawEllipse(QPointF(48, 19.5), 2.6, 2.6);
  // The open compartment: dark inside, with its ceiling, side and floor in perspective.
  const QRectF hole(21, 33, 54, 50);
  QLinearGradient inside(0, hole.top(), 0, hole.bottom());
  inside.setColorAt(0, QColor(0x5A, 0x34, 0x18));
  inside.setColorAt(1, QColor(0x86, 0x54, 0x2A));
  p.setPen(Qt::NoPen);
  p.setBrush(inside);
  p.drawRect(hole);
  p.setBrush(QColor(0x4A, 0x2A, 0x12));
  p.drawPolygon(Poly({{21, 33}, {75, 33}, {70, 38}, {27, 38}}));
  p.setBrush(QColor(0x9C, 0x64, 0x32));
  p.drawPolygon(Poly({{21, 33}, {27, 38}, {27, 79}, {21, 83}}));
  p.setBrush(QColor(0xB0, 0x74, 0x3C));
  p.drawPolygon(Poly({{27, 79}, {70, 79}, {75, 83}, {21, 83}}));
  // The door, swung open to the left: its inside face with a panel and a knob.
  p.setPen(Outline());
  p.setBrush(LightWood);
  p.drawPolygon(Poly({{17, 33}, {17, 84}, {2, 90}, {2, 27}}));
  p.setPen(Outline(0.8, DarkWood));
  p.setBrush(Qt::NoBrush);
  p.drawPolygon(Poly({{14, 38}, {14, 79}, {5.5, 83}, {5.5, 34}}));
  p.setPen(Outline(1));
  p.setBrush(Brass);
  p.drawEllipse(QPointF(5.5, 59), 1.8, 2.3);
  CupboardStilesAndBase(p);
  // A gleam down the body's right edge.
  p.setPen(QPen(QColor(255, 255, 255, 70), 1.5));
  p.drawLine(QPointF(77, 8), QPointF(77, 30));
}

void ChairFront(QPainter& p) {
  // The seat's front edge and the two front legs, tapering to the floor.
  p.setPen(Outline());
  p.setBrush(ChairPaint);
  p.drawRect(QRectF(2, 53, 64, 7));
  p.drawPolygon(Poly({{3, 60}, {11, 60}, {10, 109}, {4, 109}}));
  p.drawPolygon(Poly({{57, 60}, {65, 60}, {64, 109}, {58, 109}}));
  p.setPen(QPen(QColor(255, 255, 255, 90), 1.2));
  p.drawLine(QPointF(5, 56.5), QPointF(63, 56.5));
}

void PaintChair(QPainter& p, Layer layer) {
  if (layer == Layer::Front) {
    ChairFront(p);
    return;
  }
  const QColor shade = ChairPaint.darker(135);
  p.setPen(Outline());
  // The back legs and the rail between them, further back and in shade.
  p.setBrush(shade);
  p.drawRect(QRectF(12, 58, 5, 38));
  p.drawRect(QRectF(51, 58, 5, 38));
  p.drawRect(QRectF(15, 80, 38, 3.5));
  // The back: two posts, three slats and a curved top rail.
  p.setBrush(ChairPaint);
  p.drawRect(QRectF(10, 6, 6, 42));
  p.drawRect(QRectF(52, 6, 6, 42));
  for (qreal x : {22.0, 31.5, 41.0}) p.drawRect(QRectF(x, 12, 5, 34));
  p.drawRect(QRectF(15, 27, 38, 4.5));
  QPainterPath rail;
  rail.moveTo(7, 12);
  rail.lineTo(7, 5);
  rail.quadTo(34, -2, 61, 5);
  rail.lineTo(61, 12);
  rail.quadTo(34, 7, 7, 12);
  p.drawPath(rail);
  // The seat, seen a little from above, with a red cushion on it.
  p.setBrush(ChairPaint.lighter(125));
  p.drawPolygon(Poly({{9, 46}, {59, 46}, {66, 53}, {2, 53}}));
  QPainterPath cushion;
  cushion.addRoundedRect(QRectF(7, 43, 54, 9.5), 4.5, 4.5);
  p.setBrush(QColor(0xE8, 0x57, 0x4A));
  p.drawPath(cushion);
  p.setPen(QPen(QColor(0xFF, 0xB0, 0xA0), 1.2, Qt::DotLine));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(10, 45.5, 48, 4.5), 2, 2);
  ChairFront(p);
}

void BoxFront(QPainter& p) {
  // The front wall with its flap folded down, the right-hand wall in shade, the tape and
  // "this way up" arrows.
  p.setPen(Outline());
  p.setBrush(Card);
  p.drawRect(QRectF(1, 41, 53, 29));
  p.setBrush(Card.darker(118));
  p.drawPolygon(Poly({{54, 41}, {68, 33}, {68, 62}, {54, 70}}));
  p.setBrush(Card.lighter(110));
  p.drawPolygon(Poly({{0.5, 41}, {54.5, 41}, {53, 51}, {2, 51}}));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xC4, 0x8E, 0x4E, 200));
  p.drawRect(QRectF(23, 41.5, 8, 9.5));
  p.setPen(Outline(1.2, QColor(0x8A, 0x56, 0x24)));
  for (qreal x : {37.0, 45.0}) {
    p.drawLine(QPointF(x, 66), QPointF(x, 55));
    p.drawLine(QPointF(x - 3, 58), QPointF(x, 55));
    p.drawLine(QPointF(x + 3, 58), QPointF(x, 55));
  }
  p.drawLine(QPointF(34, 67.5), QPointF(48, 67.5));
}

void PaintBox(QPainter& p, Layer layer) {
  if (layer == Layer::Front) {
    BoxFront(p);
    return;
  }
  p.setPen(Outline());
  // The flaps behind the opening: the back one standing up, the left one folded outwards.
  p.setBrush(Card.lighter(108));
  p.drawPolygon(Poly({{15, 33}, {68, 33}, {64, 10}, {19, 8}}));
  p.setBrush(Card.darker(108));
  p.drawPolygon(Poly({{1, 41}, {15, 33}, {9, 15}, {0.7, 22}}));
  p.drawPolygon(Poly({{54, 41}, {68, 33}, {69.3, 17}, {59, 24}}));
  // The dark inside.
  p.setBrush(QColor(0x6E, 0x45, 0x20));
  p.drawPolygon(Poly({{1, 41}, {54, 41}, {68, 33}, {15, 33}}));
  BoxFront(p);
}

void TableLegs(QPainter& p) {
  p.setPen(Outline());
  p.setBrush(Wood);
  p.drawPolygon(Poly({{6, 18}, {16, 18}, {15, 103}, {7, 103}}));
  p.drawPolygon(Poly({{150, 18}, {160, 18}, {159, 103}, {151, 103}}));
}

void PaintTable(QPainter& p, Layer layer) {
  if (layer == Layer::Front) {
    TableLegs(p);
    return;
  }
  p.setPen(Outline());
  p.setBrush(DarkWood);
  p.drawRect(QRectF(22, 16, 7, 76));
  p.drawRect(QRectF(137, 16, 7, 76));
  // The apron with a small drawer, under the top.
  p.setBrush(Wood);
  p.drawRect(QRectF(8, 9, 150, 11));
  p.setBrush(LightWood);
  p.drawRect(QRectF(63, 11, 40, 7));
  p.setBrush(Brass);
  p.drawEllipse(QPointF(83, 14.5), 1.8, 1.8);
  // The top: a thick board with a light edge where the light falls.
  p.setBrush(LightWood);
  p.drawRoundedRect(QRectF(0.7, 0.7, 164.6, 9), 2, 2);
  p.setPen(QPen(QColor(255, 255, 255, 110), 1.5));
  p.drawLine(QPointF(4, 3), QPointF(162, 3));
  TableLegs(p);
}

}  // namespace window_art
