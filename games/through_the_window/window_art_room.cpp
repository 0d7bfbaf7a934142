// The room's own picture through the window, and the window round it: the blind, the sill,
// the surround and the light on the glass.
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

// --- The window ------------------------------------------------------------------------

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

}  // namespace window_art
