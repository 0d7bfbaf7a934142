#include "games/through_the_window/window_art.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

#include "shell/kit/ui.h"

using window::Furniture;
using window::Preposition;
using window::Thing;

namespace window_art {

namespace {

// --- The room's plan --------------------------------------------------------------------

const QRect Glass(8, 9, 704, 279);  // the frame's bars are 8 or 9 pixels wide
constexpr int SkirtingTop = 192;
constexpr int Floor = 204;
const QRect PictureFrame(300, 32, 124, 88);
const QPointF ClockCentre(104, 76);
constexpr qreal ClockRadius = 30;

// Labels keep this far from what they name and from the glass's edge.
constexpr int LabelGap = 3;

// --- Colours ----------------------------------------------------------------------------

const QColor Ink(0x3A, 0x2A, 0x1E);  // the outline of everything
const QColor WallColour(0xFF, 0xF1, 0xC4);
const QColor WallStripe(0xFA, 0xE4, 0xA6);
const QColor CarpetColour(0x56, 0xA9, 0xCF);
const QColor CarpetPattern(0x7C, 0xC2, 0xE0);
const QColor FramePaint(0xFB, 0xFB, 0xF8);
const QColor Wood(0xC8, 0x80, 0x3F);
const QColor DarkWood(0x9A, 0x5C, 0x28);
const QColor LightWood(0xDE, 0x9E, 0x5C);
const QColor Brass(0xF2, 0xC1, 0x4E);
const QColor ChairPaint(0x3F, 0x88, 0xD8);
const QColor Card(0xD9, 0xA3, 0x5F);

QPen Outline(qreal width = 1.4, const QColor& c = Ink) {
  return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QPolygonF Poly(std::initializer_list<QPointF> points) { return QPolygonF(QList<QPointF>(points)); }

// A transparent picture of `size` for `ratio` device pixels per pixel, and a painter on it.
QPixmap Blank(QSize size, qreal ratio) {
  QPixmap pm(size * ratio);
  pm.setDevicePixelRatio(ratio);
  pm.fill(Qt::transparent);
  return pm;
}

void Begin(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
}

// --- The room ---------------------------------------------------------------------------

void PaintWall(QPainter& p) {
  const QRect wall(Glass.left(), Glass.top(), Glass.width(), SkirtingTop - Glass.top());
  p.fillRect(wall, WallColour);
  // Wallpaper: broad stripes with a thin line in each, and small dots between.
  for (int x = wall.left() + 6; x < wall.right(); x += 28) {
    p.fillRect(QRectF(x, wall.top(), 10, wall.height()), WallStripe);
    p.fillRect(QRectF(x + 4.5, wall.top(), 1, wall.height()), WallStripe.darker(106));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xF3, 0xC9, 0x8A));
  for (int x = wall.left() + 25; x < wall.right(); x += 28)
    for (int y = wall.top() + 12; y < wall.bottom(); y += 22)
      p.drawEllipse(QPointF(x, y + ((x / 28) % 2) * 11), 1.4, 1.4);
  // Shade under the blind's roller and beside the frame, so the wall sits back.
  QLinearGradient top(0, wall.top(), 0, wall.top() + 26);
  top.setColorAt(0, QColor(0x80, 0x60, 0x20, 70));
  top.setColorAt(1, QColor(0x80, 0x60, 0x20, 0));
  p.fillRect(wall, top);
}

void PaintPicture(QPainter& p) {
  const QRectF f = PictureFrame;
  // The cord and its nail.
  p.setPen(Outline(1, QColor(0x7A, 0x5A, 0x30)));
  p.drawLine(QPointF(f.left() + 22, f.top() + 4), QPointF(f.center().x(), f.top() - 10));
  p.drawLine(QPointF(f.right() - 22, f.top() + 4), QPointF(f.center().x(), f.top() - 10));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x70, 0x70, 0x70));
  p.drawEllipse(QPointF(f.center().x(), f.top() - 10), 2, 2);
  // Its shadow on the wall, then the gilt frame.
  p.setBrush(QColor(0x60, 0x40, 0x10, 45));
  p.drawRoundedRect(f.translated(3, 3), 3, 3);
  p.setPen(Outline(1.2, QColor(0x8A, 0x5A, 0x10)));
  p.setBrush(QColor(0xE3, 0xAE, 0x3C));
  p.drawRoundedRect(f, 3, 3);
  p.setPen(Outline(1, QColor(0xFF, 0xE0, 0x90)));
  p.setBrush(Qt::NoBrush);
  p.drawRect(f.adjusted(3, 3, -3, -3));
  // A landscape: sky, sun, hills, a cottage and a tree.
  const QRectF view = f.adjusted(7, 7, -7, -7);
  p.save();
  p.setClipRect(view);
  QLinearGradient sky(0, view.top(), 0, view.bottom());
  sky.setColorAt(0, QColor(0x7C, 0xC8, 0xF4));
  sky.setColorAt(1, QColor(0xD8, 0xF0, 0xFF));
  p.fillRect(view, sky);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xFF, 0xD5, 0x3A));
  p.drawEllipse(QPointF(view.right() - 18, view.top() + 15), 8, 8);
  p.setBrush(QColor(0xFF, 0xFF, 0xFF, 220));
  p.drawEllipse(QPointF(view.left() + 24, view.top() + 14), 9, 5);
  p.drawEllipse(QPointF(view.left() + 32, view.top() + 12), 7, 5);
  QPainterPath far;
  far.moveTo(view.left(), view.bottom() - 22);
  far.quadTo(view.left() + 40, view.bottom() - 46, view.left() + 78, view.bottom() - 24);
  far.quadTo(view.right() - 10, view.bottom() - 40, view.right(), view.bottom() - 28);
  far.lineTo(view.bottomRight());
  far.lineTo(view.bottomLeft());
  p.setBrush(QColor(0x8C, 0xCF, 0x5A));
  p.drawPath(far);
  QPainterPath near;
  near.moveTo(view.left(), view.bottom() - 12);
  near.quadTo(view.center().x(), view.bottom() - 26, view.right(), view.bottom() - 8);
  near.lineTo(view.bottomRight());
  near.lineTo(view.bottomLeft());
  p.setBrush(QColor(0x4E, 0xA8, 0x3A));
  p.drawPath(near);
  // The cottage on the far hill.
  const QRectF house(view.left() + 56, view.bottom() - 38, 18, 13);
  p.setBrush(Qt::white);
  p.setPen(Outline(0.8));
  p.drawRect(house);
  p.setBrush(QColor(0xD8, 0x44, 0x3A));
  p.drawPolygon(Poly({house.topLeft() + QPointF(-3, 0), QPointF(house.center().x(), house.top() - 9),
                      house.topRight() + QPointF(3, 0)}));
  p.setBrush(QColor(0x8A, 0x50, 0x20));
  p.drawRect(QRectF(house.center().x() - 2, house.bottom() - 7, 4, 7));
  // A round tree.
  p.setBrush(QColor(0x7A, 0x4E, 0x22));
  p.drawRect(QRectF(view.left() + 19, view.bottom() - 22, 3, 12));
  p.setBrush(QColor(0x3C, 0x96, 0x32));
  p.drawEllipse(QPointF(view.left() + 20.5, view.bottom() - 26), 9, 9);
  p.restore();
}

void PaintClock(QPainter& p) {
  const QPointF c = ClockCentre;
  const qreal r = ClockRadius;
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x60, 0x40, 0x10, 45));
  p.drawEllipse(c + QPointF(3, 3), r, r);
  p.setPen(Outline(1.4));
  p.setBrush(QColor(0xE0, 0x44, 0x44));
  p.drawEllipse(c, r, r);
  p.setBrush(Qt::white);
  p.setPen(Outline(1, QColor(0xA0, 0x30, 0x30)));
  p.drawEllipse(c, r - 5, r - 5);
  // Hour marks, and the four numbers big enough to read.
  for (int h = 0; h < 12; ++h) {
    const double a = h * M_PI / 6;
    const QPointF dir(std::sin(a), -std::cos(a));
    p.setPen(Outline(h % 3 == 0 ? 1.8 : 1.1));
    p.drawLine(c + dir * (r - 7), c + dir * (r - (h % 3 == 0 ? 10 : 9)));
  }
  QFont f("Arial");
  f.setPixelSize(8);
  f.setBold(true);
  p.setFont(f);
  p.setPen(Ink);
  const std::array<std::pair<const char*, QPointF>, 4> numbers = {
      {{"12", {0, -1}}, {"3", {1, 0}}, {"6", {0, 1}}, {"9", {-1, 0}}}};
  for (const auto& [text, dir] : numbers)
    p.drawText(QRectF(c + dir * (r - 15) - QPointF(6, 5), QSizeF(12, 10)), Qt::AlignCenter, text);
  // Ten past ten.
  p.setPen(Outline(2.4));
  p.drawLine(c, c + QPointF(std::sin(-M_PI / 3 - 0.09), -std::cos(-M_PI / 3 - 0.09)) * (r - 15));
  p.setPen(Outline(1.6));
  p.drawLine(c, c + QPointF(std::sin(M_PI / 3), -std::cos(M_PI / 3)) * (r - 9));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xE0, 0x44, 0x44));
  p.drawEllipse(c, 2.2, 2.2);
  // A gleam on the glass.
  p.setPen(QPen(QColor(255, 255, 255, 160), 2, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(c.x() - r + 8, c.y() - r + 8, 2 * r - 16, 2 * r - 16), 110 * 16, 40 * 16);
}

void PaintSkirting(QPainter& p) {
  const QRectF s(Glass.left(), SkirtingTop, Glass.width(), Floor - SkirtingTop);
  p.fillRect(s, FramePaint);
  p.fillRect(QRectF(s.left(), s.top(), s.width(), 2), QColor(0xD8, 0xCF, 0xBC));
  p.fillRect(QRectF(s.left(), s.top() + 3, s.width(), 1), QColor(0xEC, 0xE6, 0xD8));
  p.fillRect(QRectF(s.left(), s.bottom() - 1, s.width(), 1.2), QColor(0xB8, 0xAE, 0x98));
}

void PaintCarpet(QPainter& p) {
  const QRectF c(Glass.left(), Floor, Glass.width(), Glass.bottom() + 1 - Floor);
  p.fillRect(c, CarpetColour);
  // A lattice of diamonds, wider towards the front as a floor seen from above.
  p.save();
  p.setClipRect(c);
  p.setPen(QPen(CarpetPattern, 1.4));
  for (int x = -200; x < Glass.right() + 200; x += 36) {
    p.drawLine(QPointF(x, Floor), QPointF(x - 90, Glass.bottom() + 1));
    p.drawLine(QPointF(x, Floor), QPointF(x + 90, Glass.bottom() + 1));
  }
  // A yellow dot where the lines cross: a fifth and three fifths of the way to the front.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xF4, 0xD0, 0x5C));
  const qreal depth = Glass.bottom() + 1 - Floor;
  for (int x = -200; x < Glass.right() + 200; x += 36)
    for (qreal t : {0.2, 0.6}) p.drawEllipse(QPointF(x + 90 * t, Floor + depth * t), 1.6, 1.6);
  p.restore();
  // The carpet darkens towards the wall and has a border along the front.
  QLinearGradient back(0, Floor, 0, Floor + 30);
  back.setColorAt(0, QColor(0x10, 0x30, 0x50, 90));
  back.setColorAt(1, QColor(0x10, 0x30, 0x50, 0));
  p.fillRect(c, back);
  p.fillRect(QRectF(c.left(), c.bottom() - 8, c.width(), 3), QColor(0x2F, 0x7C, 0xA8));
}

void PaintFrame(QPainter& p) {
  QPainterPath frame;
  frame.addRect(QRectF(0, 0, RoomWidth, RoomHeight));
  frame.addRect(QRectF(Glass));
  frame.setFillRule(Qt::OddEvenFill);
  p.setPen(Qt::NoPen);
  p.setBrush(FramePaint);
  p.drawPath(frame);
  // Bevels: light on the outer edge, a shadow on the inner edge where the frame meets the room.
  p.setPen(Outline(1, QColor(0x88, 0x88, 0x80)));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(0.5, 0.5, RoomWidth - 1, RoomHeight - 1));
  p.setPen(Outline(1, QColor(0xC8, 0xC4, 0xB8)));
  p.drawRect(QRectF(Glass).adjusted(-3.5, -3.5, 3.5, 3.5));
  p.setPen(Outline(1.2, QColor(0x70, 0x68, 0x58)));
  p.drawRect(QRectF(Glass).adjusted(-0.6, -0.6, 0.6, 0.6));
  QLinearGradient left(Glass.left(), 0, Glass.left() + 6, 0);
  left.setColorAt(0, QColor(0, 0, 0, 50));
  left.setColorAt(1, QColor(0, 0, 0, 0));
  p.fillRect(QRectF(Glass.left(), Glass.top(), 6, Glass.height()), left);
}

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

// --- The objects ------------------------------------------------------------------------

// The soft shadow an object casts where it touches the floor.
void FloorShadow(QPainter& p, qreal centre, qreal width) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 55));
  p.drawEllipse(QPointF(centre, ArticleBase), width / 2, 2.6);
}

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
    p.drawRect(QRectF(spine.left() + 2.5, spine.top() + spine.height() * 0.35, spine.width() - 5,
                      spine.height() * 0.22));
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawRect(QRectF(spine.left() + 1.2, spine.top() + 1, 1.5, spine.height() - 2));
  }
}

void PaintBall(QPainter& p) {
  const QPointF c(24, ArticleBase - 18);
  const qreal r = 18;
  // A beach ball: six curved panels from a pole near the top left.
  const QPointF pole = c + QPointF(-5, -8);
  const std::array<QColor, 6> colours = {QColor(0xE5, 0x39, 0x35), QColor(0xFF, 0xFF, 0xFF),
                                         QColor(0x1E, 0x88, 0xE5), QColor(0xFD, 0xD8, 0x35),
                                         QColor(0xFF, 0xFF, 0xFF), QColor(0x43, 0xA0, 0x47)};
  auto rim = [&](double a) { return c + QPointF(r * std::cos(a), r * std::sin(a)); };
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
    const double a0 = k * M_PI / 3 - 0.4, a1 = (k + 1) * M_PI / 3 - 0.4;
    QPainterPath panel;
    panel.moveTo(pole);
    panel.quadTo(bend(a0), rim(a0) * 1.0);
    for (int s = 1; s <= 8; ++s) panel.lineTo(c + (rim(a0 + (a1 - a0) * s / 8) - c) * 1.2);
    panel.quadTo(bend(a1), pole);
    p.setBrush(colours[static_cast<std::size_t>(k)]);
    p.drawPath(panel);
  }
  p.restore();
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(pole, 3.2, 3.2);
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
  p.drawArc(QRectF(21.6, 18.4, 2.4, 2.4), 180 * 16, 180 * 16);
  p.drawArc(QRectF(24, 18.4, 2.4, 2.4), 180 * 16, 180 * 16);
  for (int side : {-1, 1})
    for (int k = -1; k <= 1; ++k)
      p.drawLine(QPointF(24 + side * 5, 18.5 + k * 0.4), QPointF(24 + side * 13, 17 + k * 2.2));
}

void PaintRuler(QPainter& p) {
  p.save();
  p.translate(6, 8);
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
  for (int k = 0; k <= 13; ++k) {
    const qreal x = 4 + k * 3;
    p.drawLine(QPointF(x, -4.8), QPointF(x, k % 4 == 0 ? -0.6 : -2.6));
  }
  p.setPen(Outline(0.8));
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(41, 1.8), 1.4, 1.4);
  p.restore();
}

// Where each object touches the floor, and how wide its shadow there is: the pencil on its
// point, the ruler on its lower end.
struct Footprint {
  qreal centre, width;
};
constexpr std::array<Footprint, window::ObjectCount> Footprints = {
    {{11, 12}, {24, 22}, {24, 34}, {24, 28}, {24, 30}, {37, 12}}};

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

// --- Labels -----------------------------------------------------------------------------

// Puts a rectangle of `size` centred on `x` (or starting at it, or ending at it) with its
// bottom at `bottom` (or its top at `top`), inside the glass.
enum class Align { Left, Centre, Right };
QRect Anchored(QSize size, int x, Align align, int y, bool above) {
  int left = align == Align::Left ? x : align == Align::Right ? x - size.width() : x - size.width() / 2;
  int top = above ? y - size.height() : y;
  const QRect inside = Glass.adjusted(LabelGap, LabelGap + 10, -LabelGap, -LabelGap);  // clear of the roller
  left = std::clamp(left, inside.left(), std::max(inside.left(), inside.right() + 1 - size.width()));
  top = std::clamp(top, inside.top(), std::max(inside.top(), inside.bottom() + 1 - size.height()));
  return QRect(QPoint(left, top), size);
}

}  // namespace

// --- Geometry ---------------------------------------------------------------------------

QRect GlassRect() { return Glass; }
QRect SkirtingRect() { return QRect(Glass.left(), SkirtingTop, Glass.width(), Floor - SkirtingTop); }
int FloorTop() { return Floor; }
QRect PictureFrameRect() { return PictureFrame; }
QRect ClockRect() {
  return QRectF(ClockCentre.x() - ClockRadius, ClockCentre.y() - ClockRadius, 2 * ClockRadius,
                2 * ClockRadius)
      .toAlignedRect();
}

QRect FurnitureRect(Furniture piece) {
  const window::Rect& r = window::PieceOf(piece).picture;
  return QRect(Px(r.left), Px(r.top), Px(r.width), Px(r.height));
}

QRect ArticleRect(int leftTwips, int topTwips) {
  return QRect(Px(leftTwips), Px(topTwips), ArticlePx, ArticlePx);
}

Spot SpotAt(QPoint p) {
  using window::PointerOver;
  if (!Glass.contains(p)) return {PointerOver::Edge, std::nullopt};
  const QPointF d = QPointF(p) + QPointF(0.5, 0.5) - ClockCentre;
  if (std::hypot(d.x(), d.y()) <= ClockRadius) return {PointerOver::Thing, Thing::Clock};
  if (PictureFrame.contains(p)) return {PointerOver::Thing, Thing::Picture};
  if (SkirtingRect().contains(p)) return {PointerOver::Edge, std::nullopt};
  if (p.y() >= Floor) return {PointerOver::Thing, Thing::Carpet};
  return {PointerOver::Thing, Thing::Wall};
}

Depth DepthOf(Preposition preposition) {
  switch (preposition) {
    case Preposition::Behind: return Depth::Behind;
    case Preposition::In:
    case Preposition::Under: return Depth::Inside;
    default: return Depth::Free;
  }
}

// --- Pictures ---------------------------------------------------------------------------

QPixmap RoomPicture(qreal ratio) {
  QPixmap pm = Blank(QSize(RoomWidth, RoomHeight), ratio);
  QPainter p(&pm);
  Begin(p);
  PaintWall(p);
  PaintPicture(p);
  PaintClock(p);
  PaintSkirting(p);
  PaintCarpet(p);
  PaintFrame(p);
  return pm;
}

QPixmap FurniturePicture(Furniture piece, Layer layer, qreal ratio) {
  QPixmap pm = Blank(FurnitureRect(piece).size(), ratio);
  QPainter p(&pm);
  Begin(p);
  switch (piece) {
    case Furniture::Cupboard: PaintCupboard(p, layer); break;
    case Furniture::Chair: PaintChair(p, layer); break;
    case Furniture::Box: PaintBox(p, layer); break;
    case Furniture::Table: PaintTable(p, layer); break;
    case Furniture::None: break;
  }
  return pm;
}

QPixmap ArticlePicture(int picture, qreal ratio) {
  QPixmap pm = Blank(QSize(ArticlePx, ArticlePx), ratio);
  QPainter p(&pm);
  Begin(p);
  const int object = window::ObjectOfPicture(picture);
  const bool behind = picture >= window::ObjectCount;
  // Behind furniture an object stands in its shade: no shadow of its own, and darker.
  const Footprint& foot = Footprints[static_cast<std::size_t>(object)];
  if (!behind) FloorShadow(p, foot.centre, foot.width);
  PaintObject(p, object);
  if (behind) {
    p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    p.fillRect(QRect(0, 0, ArticlePx, ArticlePx), QColor(0x20, 0x18, 0x30, 70));
  }
  return pm;
}

void PaintBlind(QPainter& p, QSize size) {
  Begin(p);
  const qreal w = size.width(), h = size.height();
  constexpr qreal Roller = 12, Hem = 7;
  // Nothing of the room shows through, not even at the rounded corners of the hem.
  p.fillRect(QRectF(0, 0, w, h), QColor(0xA8, 0x67, 0x2E));
  // The cloth, its weave and a border of little triangles, all fixed to the hem.
  const QRectF cloth(0, Roller - 2, w, std::max(0.0, h - Hem - Roller + 2));
  if (cloth.height() > 0) {
    p.fillRect(cloth, QColor(0xF8, 0xC4, 0x6A));
    p.save();
    p.setClipRect(cloth);
    p.setPen(QPen(QColor(0xEE, 0xB2, 0x52), 1));
    for (qreal y = h - Hem - 4; y > cloth.top(); y -= 7) p.drawLine(QPointF(0, y), QPointF(w, y));
    p.setPen(QPen(QColor(0xFF, 0xDC, 0x96), 1));
    for (qreal x = 10; x < w; x += 44) p.drawLine(QPointF(x, cloth.top()), QPointF(x, h));
    const std::array<QColor, 3> flags = {QColor(0xE5, 0x39, 0x35), QColor(0x1E, 0x88, 0xE5),
                                         QColor(0x43, 0xA0, 0x47)};
    p.setPen(Qt::NoPen);
    const qreal band = h - Hem - 16;
    p.fillRect(QRectF(0, band - 2, w, 2), QColor(255, 255, 255, 200));
    int k = 0;
    for (qreal x = 4; x + 12 < w; x += 16, ++k) {
      p.setBrush(flags[static_cast<std::size_t>(k % 3)]);
      p.drawPolygon(Poly({{x, band}, {x + 12, band}, {x + 6, band + 9}}));
    }
    p.restore();
  }
  // The hem's wooden batten with its pull knob.
  const QRectF hem(0, h - Hem, w, Hem);
  p.setPen(Outline(1));
  p.setBrush(QColor(0xA8, 0x67, 0x2E));
  p.drawRoundedRect(hem.adjusted(0.5, 0, -0.5, -0.5), 2, 2);
  p.setBrush(QColor(0xD0, 0x8C, 0x48));
  p.drawEllipse(QPointF(w / 2, h - Hem / 2), 5, 3.2);
  // The roller across the top, with its brackets.
  QLinearGradient roll(0, 0, 0, Roller);
  roll.setColorAt(0, QColor(0xE8, 0xE8, 0xE4));
  roll.setColorAt(0.45, QColor(0xFF, 0xFF, 0xFF));
  roll.setColorAt(1, QColor(0xB0, 0xB0, 0xA8));
  p.setPen(Outline(1, QColor(0x70, 0x70, 0x68)));
  p.setBrush(roll);
  p.drawRect(QRectF(0.5, 0.5, w - 1, Roller - 1));
  p.setBrush(QColor(0x80, 0x80, 0x78));
  p.drawRect(QRectF(0.5, 0.5, 6, Roller - 1));
  p.drawRect(QRectF(w - 6.5, 0.5, 6, Roller - 1));
}

void PaintSill(QPainter& p, QSize size) {
  Begin(p);
  const qreal w = size.width(), h = size.height();
  p.setPen(Outline(1, QColor(0x88, 0x88, 0x80)));
  p.setBrush(QColor(0xFF, 0xFF, 0xFC));
  p.drawRect(QRectF(0.5, 0.5, w - 1, 4));
  p.setBrush(QColor(0xE4, 0xE2, 0xDA));
  p.drawRect(QRectF(0.5, 4.5, w - 1, h - 7));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 45));
  p.drawRect(QRectF(3, h - 2.5, w - 6, 2.5));
}

void PaintSurround(QPainter& p, QSize size, int inset) {
  Begin(p);
  const QRectF outer(0, 0, size.width() - 3, size.height());
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 40));
  p.drawRoundedRect(outer.translated(3, 2), 2, 2);
  p.setPen(Outline(1, QColor(0x88, 0x88, 0x80)));
  p.setBrush(QColor(0xF2, 0xF0, 0xE8));
  p.drawRoundedRect(outer.adjusted(0.5, 0.5, -0.5, 0), 2, 2);
  p.setPen(Outline(1, QColor(0xD0, 0xCC, 0xC0)));
  p.setBrush(Qt::NoBrush);
  p.drawRect(outer.adjusted(inset / 2.0, inset / 2.0, -inset / 2.0, 0));
}

void PaintGlass(QPainter& p, QSize size) {
  Begin(p);
  const qreal h = size.height();
  // Two pale streaks of light across each end of the pane.
  p.setPen(Qt::NoPen);
  for (const auto& [x, width, alpha] : {std::tuple{40.0, 26.0, 34}, std::tuple{76.0, 9.0, 28},
                                        std::tuple{560.0, 18.0, 26}, std::tuple{588.0, 7.0, 22}}) {
    p.setBrush(QColor(255, 255, 255, alpha));
    p.drawPolygon(Poly({{x + h * 0.35, 0}, {x + h * 0.35 + width, 0}, {x + width, h}, {x, h}}));
  }
}

// --- Label places -----------------------------------------------------------------------

QRect ThingLabelRect(Thing thing, QSize size) {
  auto above = [&](Furniture f, int dx = 0) {
    const QRect r = FurnitureRect(f);
    return Anchored(size, r.center().x() + dx, Align::Centre, r.top() - LabelGap, true);
  };
  switch (thing) {
    case Thing::Picture:
      return Anchored(size, PictureFrame.center().x(), Align::Centre, PictureFrame.bottom() + LabelGap, false);
    case Thing::Clock:
      return Anchored(size, static_cast<int>(ClockCentre.x()), Align::Centre,
                      static_cast<int>(ClockCentre.y() + ClockRadius) + LabelGap, false);
    case Thing::Cupboard: return above(Furniture::Cupboard);
    case Thing::Chair: return above(Furniture::Chair);
    case Thing::Box: return above(Furniture::Box);
    case Thing::Table: return above(Furniture::Table, 68);  // clear of what stands on it
    case Thing::Wall: return Anchored(size, 580, Align::Centre, 40, false);
    case Thing::Carpet: return Anchored(size, 640, Align::Centre, Glass.bottom() - 8, true);
  }
  return {};
}

QRect ExampleLabelRect(int k, QSize size) {
  const auto& examples = window::ExampleArticles();
  auto at = [&](int picture) {
    for (const window::ShownArticle& a : examples)
      if (a.picture == picture) return ArticleRect(a.left, a.top);
    return QRect();
  };
  switch (k) {
    case 0:  // the pencil behind the cupboard: over its head, left of the chair
      return Anchored(size, Glass.left() + LabelGap, Align::Left, at(6).top() - 20, true);
    case 1:  // the ruler in front of the cupboard: under it, on the carpet
      return Anchored(size, at(5).left() - 70, Align::Left, at(5).bottom() + 2, false);
    case 2:  // the ball under the chair: under the chair
      return Anchored(size, at(3).center().x(), Align::Centre,
                      FurnitureRect(Furniture::Chair).bottom() + 3, false);
    case 3:  // the pens in the box: over the box
      return Anchored(size, at(1).center().x(), Align::Centre,
                      FurnitureRect(Furniture::Box).top() - LabelGap, true);
    case 4:  // the cat on the table: over the cat
      return Anchored(size, at(4).center().x(), Align::Centre, at(4).top() - LabelGap, true);
    case 5:  // the books beside the table: under the table's end
      return Anchored(size, Glass.right() - LabelGap, Align::Right,
                      FurnitureRect(Furniture::Table).bottom() + 3, false);
    case 6:  // the box between the chair and the table: in front of the box
      return Anchored(size, FurnitureRect(Furniture::Box).center().x() + 20, Align::Centre,
                      Glass.bottom() - 5, true);
    default: return {};
  }
}

}  // namespace window_art
