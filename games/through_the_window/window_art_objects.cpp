// The six objects that stand about the room.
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

// --- The objects ------------------------------------------------------------------------

// The soft shadow an object casts where it touches the floor.
void FloorShadow(QPainter& p, qreal centre, qreal width) {
  // The shadow is an ellipse centred on the row the object stands on, half as wide as the
  // footprint and 2.6 pixels from its middle to its top and bottom edges; the pencil's footprint
  // {11, 12}, for example, gives a shadow from x 5 to 17.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 55));
  p.drawEllipse(QPointF(centre, ArticleBase), width / 2, 2.6);
}

// The pencil is laid out along the x axis from its point at the origin: wood 0 to 11, body 11 to
// 38, band 38 to 43 and rubber to 49.6. The turn and shift put the point at (8, 43), just above
// the base row, and the rubber end near (41, 6), inside the 48-pixel picture. save and restore
// keep the turn from reaching later drawing.
void PaintPencil(QPainter& p) {
  p.save();
  p.translate(8, 43);
  p.rotate(-48);  // from the point, up and to the right
  const qreal h = 4;  // half its thickness
  // Sharpened wood and its lead.
  p.setPen(Outline(1.1));
  p.setBrush(QColor(0xF4, 0xD6, 0xA4));
  p.drawPolygon(Poly({{0, 0}, {11, -h}, {11, h}}));
  p.setBrush(QColor(0x40, 0x40, 0x48));
  // The lead is a smaller triangle over the wood's point, about a third of the pencil's thickness
  // across at its base.
  p.drawPolygon(Poly({{0, 0}, {4, -h * 0.36}, {4, h * 0.36}}));
  // The yellow body with its faces.
  p.setBrush(QColor(0xFF, 0xC8, 0x2A));
  p.drawRect(QRectF(11, -h, 27, 2 * h));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xFF, 0xE6, 0x80));
  p.drawRect(QRectF(11.6, -h + 0.7, 26, 2));
  p.setBrush(QColor(0xE0, 0x98, 0x00));
  p.drawRect(QRectF(11.6, h - 2.4, 26, 1.8));
  // The metal band and the rubber.
  p.setPen(Outline(1.1));
  p.setBrush(QColor(0xC8, 0xCC, 0xD0));
  p.drawRect(QRectF(38, -h, 5, 2 * h));
  p.drawLine(QPointF(40.5, -h), QPointF(40.5, h));
  p.setBrush(QColor(0xF4, 0x8C, 0xA4));
  QPainterPath rubber;
  rubber.addRoundedRect(QRectF(42.6, -h, 7, 2 * h), 2.5, 2.5);
  p.drawPath(rubber);
  p.restore();
}

// Each pen is turned about (24, 44.5), just above the base row, so all three stand on one spot and
// fan out. They are drawn in the array's order, so the upright blue one, drawn last, covers the
// other two where they cross.
void PaintPens(QPainter& p) {
  struct Pen {
    qreal angle;
    QColor colour;
  };
  // Three felt pens standing together, caps up; the middle one in front.
  const std::array<Pen, 3> pens = {{{-22, QColor(0xE5, 0x39, 0x35)},
                                    {22, QColor(0x43, 0xA0, 0x47)},
                                    {0, QColor(0x1E, 0x78, 0xE5)}}};
  for (const Pen& pen : pens) {
    p.save();
    p.translate(24, 44.5);
    p.rotate(pen.angle);
    p.setPen(Outline(1.1));
    // The body, white with a band of its colour, and the cap with its clip.
    p.setBrush(QColor(0xF6, 0xF6, 0xF2));
    // Before the turn, a pen runs up from y -1 to the cap's top at -39, which for the upright pen
    // is row 5.5 of the picture.
    p.drawRoundedRect(QRectF(-3.6, -27, 7.2, 26), 2.5, 2.5);
    p.setBrush(pen.colour.lighter(120));
    p.drawRect(QRectF(-3.6, -19, 7.2, 6));
    p.setBrush(pen.colour);
    p.drawRoundedRect(QRectF(-4, -39, 8, 13.5), 3, 3);
    p.setBrush(pen.colour.darker(130));
    p.drawRect(QRectF(2.4, -37, 2, 9));
    p.restore();
  }
}

void PaintBooks(QPainter& p) {
  struct Book {
    qreal left, width, height;
    QColor colour;
  };
  // Three books standing on end, spines to the front.
  const std::array<Book, 3> books = {{{7, 11, 34, QColor(0xE2, 0x4A, 0x3B)},
                                      {18, 12, 40, QColor(0x3D, 0xAA, 0x4F)},
                                      {30, 11, 31, QColor(0x8E, 0x5B, 0xD0)}}};
  // Each spine's bottom lies on ArticleBase, so its top is ArticleBase minus its height: the green
  // book, 40 high, starts at row 5. The three lefts and widths put the spines side by side with no
  // gaps.
  for (const Book& b : books) {
    const QRectF spine(b.left, ArticleBase - b.height, b.width, b.height);
    p.setPen(Outline(1.1));
    p.setBrush(b.colour);
    p.drawRoundedRect(spine, 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xD8, 0x4A));
    p.drawRect(QRectF(spine.left() + 0.6, spine.top() + 3, spine.width() - 1.2, 2));
    p.drawRect(QRectF(spine.left() + 0.6, spine.bottom() - 5, spine.width() - 1.2, 2));
    p.setBrush(QColor(0xFF, 0xF6, 0xE0));
    // The pale label starts at 35 per cent of the spine's height and covers 22 per cent of it, so
    // it grows with the book.
    p.drawRect(QRectF(spine.left() + 2.5, spine.top() + spine.height() * 0.35, spine.width() - 5,
                      spine.height() * 0.22));
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawRect(QRectF(spine.left() + 1.2, spine.top() + 1, 1.5, spine.height() - 2));
  }
}

// A centre 18 above ArticleBase with radius 18 rests the ball on the base row, reaching from row 9
// to 45.
void PaintBall(QPainter& p) {
  const QPointF c(24, ArticleBase - 18);
  const qreal r = 18;
  // A beach ball: six curved panels from a pole near the top left.
  const QPointF pole = c + QPointF(-5, -8);
  const std::array<QColor, 6> colours = {QColor(0xE5, 0x39, 0x35), QColor(0xFF, 0xFF, 0xFF),
                                         QColor(0x1E, 0x88, 0xE5), QColor(0xFD, 0xD8, 0x35),
                                         QColor(0xFF, 0xFF, 0xFF), QColor(0x43, 0xA0, 0x47)};
  auto rim = [&](double a) { return c + QPointF(r * std::cos(a), r * std::sin(a)); };
  // bend gives the control point of a seam: the midpoint between the pole and a rim point, pushed
  // sideways by 0.18 of the seam's length, so every seam bows the same way.
  auto bend = [&](double a) {
    const QPointF end = rim(a), mid = (pole + end) / 2;
    const QPointF along = end - pole;
    return mid + QPointF(-along.y(), along.x()) * 0.18;
  };
  p.save();
  QPainterPath ball;
  ball.addEllipse(c, r, r);
  p.setClipPath(ball);
  p.setPen(Qt::NoPen);
  for (int k = 0; k < 6; ++k) {
    // Panel k spans a sixth of the turn, offset by 0.4 radians. Its outer edge follows the rim at
    // 1.2 times the radius, so each panel runs past the ball's edge and the clip trims it round,
    // leaving no gaps at the rim.
    const double a0 = k * M_PI / 3 - 0.4, a1 = (k + 1) * M_PI / 3 - 0.4;
    QPainterPath panel;
    panel.moveTo(pole);
    panel.quadTo(bend(a0), rim(a0) * 1.0);
    for (int s = 1; s <= 8; ++s) panel.lineTo(c + (rim(a0 + (a1 - a0) * s / 8) - c) * 1.2);
    panel.quadTo(bend(a1), pole);
    p.setBrush(colours[static_cast<std::size_t>(k)]);
    p.drawPath(panel);
  }
  // Restoring drops the clip, so the pole dot, the shine and the outline are drawn whole.
  p.restore();
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(pole, 3.2, 3.2);
  // The shine's centre is up and to the left of the ball's, so the ball is lightest there and
  // shades to a faint dark at the far edge.
  QRadialGradient shine(c + QPointF(-7, -9), r * 1.3);
  shine.setColorAt(0, QColor(255, 255, 255, 90));
  shine.setColorAt(0.5, QColor(255, 255, 255, 0));
  shine.setColorAt(1, QColor(0, 0, 40, 50));
  p.setBrush(shine);
  p.drawEllipse(c, r, r);
  p.setPen(Outline(1.3));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, r, r);
}

void PaintCat(QPainter& p) {
  const QColor fur(0xF4, 0xA3, 0x40), stripe(0xD0, 0x70, 0x22), white(0xFF, 0xF4, 0xE2);
  // The tail curls up on the right.
  QPainterPath tail;
  // The tail is stroked twice, a 6.4-wide ink line and then a 4-wide fur line over it, leaving 1.2
  // of outline on each side. It is drawn before the body so the body covers its root.
  tail.moveTo(33, 43);
  tail.cubicTo(46, 44, 47, 30, 41, 22);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Ink, 6.4, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(tail);
  p.setPen(QPen(fur, 4, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(tail);
  p.setPen(QPen(stripe, 4, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(44.2, 33), QPointF(45.4, 30.5));
  // The body, sitting, with a white chest and two white paws.
  QPainterPath body;
  // The body's path starts and ends on the base row, and closing it runs its bottom edge along
  // that row.
  body.moveTo(14, ArticleBase);
  body.cubicTo(8, 38, 12, 22, 24, 21);
  body.cubicTo(36, 22, 40, 38, 34, ArticleBase);
  body.closeSubpath();
  p.setPen(Outline(1.3));
  p.setBrush(fur);
  p.drawPath(body);
  p.setPen(QPen(stripe, 1.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(12.5, 33), QPointF(16.5, 34));
  p.drawLine(QPointF(12, 38), QPointF(16, 38.5));
  p.drawLine(QPointF(35.5, 33), QPointF(31.5, 34));
  p.drawLine(QPointF(36, 38), QPointF(32, 38.5));
  p.setPen(Qt::NoPen);
  p.setBrush(white);
  p.drawEllipse(QPointF(24, 33), 6, 8);
  p.setPen(Outline(1.1));
  p.drawEllipse(QPointF(19.5, 43.5), 4, 2.6);
  p.drawEllipse(QPointF(28.5, 43.5), 4, 2.6);
  // The ears, then the head.
  p.setBrush(fur);
  p.drawPolygon(Poly({{12.5, 12}, {14.5, 0.8}, {22, 6}}));
  p.drawPolygon(Poly({{26, 6}, {33.5, 0.8}, {35.5, 12}}));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xF8, 0xA8, 0xB8));
  p.drawPolygon(Poly({{14.8, 8.5}, {15.6, 3.6}, {19.4, 6.3}}));
  p.drawPolygon(Poly({{28.6, 6.3}, {32.4, 3.6}, {33.2, 8.5}}));
  p.setPen(Outline(1.3));
  p.setBrush(fur);
  p.drawEllipse(QPointF(24, 14.5), 12, 10);
  p.setPen(QPen(stripe, 1.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(24, 5.2), QPointF(24, 8.5));
  p.drawLine(QPointF(20.5, 5.8), QPointF(21.3, 8.6));
  p.drawLine(QPointF(27.5, 5.8), QPointF(26.7, 8.6));
  p.setPen(Qt::NoPen);
  p.setBrush(white);
  p.drawEllipse(QPointF(24, 19.3), 5.5, 4);
  // Green eyes, a pink nose and whiskers.
  p.setPen(Outline(0.8));
  p.setBrush(QColor(0x8C, 0xD0, 0x4A));
  p.drawEllipse(QPointF(19.3, 13.3), 2.6, 2.9);
  p.drawEllipse(QPointF(28.7, 13.3), 2.6, 2.9);
  p.setPen(Qt::NoPen);
  p.setBrush(Ink);
  // The pupils are narrow upright ellipses, 0.9 across and 2.2 high.
  p.drawEllipse(QPointF(19.3, 13.4), 0.9, 2.2);
  p.drawEllipse(QPointF(28.7, 13.4), 0.9, 2.2);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(19.9, 12.2), 0.6, 0.6);
  p.drawEllipse(QPointF(29.3, 12.2), 0.6, 0.6);
  p.setBrush(QColor(0xF0, 0x70, 0x90));
  p.drawPolygon(Poly({{22.6, 17}, {25.4, 17}, {24, 18.6}}));
  p.setPen(Outline(0.7));
  p.drawLine(QPointF(24, 18.6), QPointF(24, 19.8));
  p.setBrush(Qt::NoBrush);
  // Qt measures arc angles in sixteenths of a degree: each arc starts at 180 degrees and sweeps
  // 180, the lower half of a small circle, which together make the mouth.
  p.drawArc(QRectF(21.6, 18.4, 2.4, 2.4), 180 * 16, 180 * 16);
  p.drawArc(QRectF(24, 18.4, 2.4, 2.4), 180 * 16, 180 * 16);
  // For each side there are three whiskers; their inner ends lie 0.4 apart and their outer ends
  // 2.2 apart, so they fan out.
  for (int side : {-1, 1})
    for (int k = -1; k <= 1; ++k)
      p.drawLine(QPointF(24 + side * 5, 18.5 + k * 0.4), QPointF(24 + side * 13, 17 + k * 2.2));
}

void PaintRuler(QPainter& p) {
  p.save();
  p.translate(6, 8);
  // After the turn, the ruler's 45-pixel length runs from (6, 8) to near (38, 40), which agrees
  // with its footprint centre of 37.
  p.rotate(45);  // from the top left down to the bottom right
  const QRectF body(0, -4.8, 45, 9.6);
  p.setPen(Outline(1.1));
  p.setBrush(QColor(0x86, 0xD2, 0xF4));
  p.drawRoundedRect(body, 1.5, 1.5);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 110));
  p.drawRect(QRectF(1, 1.2, 43, 2));
  // Marks along the top edge: long ones every fourth.
  p.setPen(QPen(QColor(0x10, 0x40, 0x80), 0.9));
  // Marks stand 3 apart from x 4 to 43; k 0, 4, 8 and 12, at x 4, 16, 28 and 40, get the long
  // ones.
  for (int k = 0; k <= 13; ++k) {
    const qreal x = 4 + k * 3;
    p.drawLine(QPointF(x, -4.8), QPointF(x, k % 4 == 0 ? -0.6 : -2.6));
  }
  p.setPen(Outline(0.8));
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(41, 1.8), 1.4, 1.4);
  p.restore();
}

// Object numbers 0 to 5 follow the order of Footprints; any other number draws nothing.
void PaintObject(QPainter& p, int object) {
  switch (object) {
    case 0: PaintPencil(p); break;
    case 1: PaintPens(p); break;
    case 2: PaintBooks(p); break;
    case 3: PaintBall(p); break;
    case 4: PaintCat(p); break;
    case 5: PaintRuler(p); break;
    default: break;
  }
}

}  // namespace window_art
