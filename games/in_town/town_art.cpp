#include "games/in_town/town_art.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>

#include "games/in_town/town_rules.h"

namespace town_art {

namespace {

constexpr std::array<int, 6> ColumnX = {0, 80, 232, 384, 536, 688};
constexpr std::array<int, 5> RowY = {0, 72, 183, 294, 405};
constexpr int RoadHalf = 11;
constexpr int Kerb = 3;

const QColor Grass(0xC0, 0xDC, 0xB8);
const QColor DeepGrass(0x9C, 0xC8, 0x8C);
const QColor Asphalt(0x80, 0x80, 0x86);
const QColor Pavement(0xDE, 0xD8, 0xC8);
const QColor Water(0x6C, 0xB4, 0xE4);
const QColor DeepWater(0x3E, 0x8C, 0xC8);
const QColor Outline(0x40, 0x40, 0x40);

// The building of each place (index = place), in plan pixels.
const std::array<QRect, 19> Areas = {{
    {},
    {3, 4, 62, 160},      // 1 campsite
    {110, 4, 248, 52},    // 2 railway station
    {416, 4, 104, 52},    // 3 filling station
    {553, 4, 104, 52},    // 4 post office
    {704, 4, 54, 150},    // 5 harbour
    {97, 89, 118, 77},    // 6 bank
    {249, 89, 118, 77},   // 7 carpark
    {401, 89, 118, 86},   // 8 hotel
    {553, 89, 118, 77},   // 9 hospital
    {700, 168, 60, 32},   // 10 bridge
    {97, 200, 104, 77},   // 11 church
    {209, 200, 158, 77},  // 12 townhall
    {401, 200, 118, 77},  // 13 tourist office
    {553, 200, 118, 77},  // 14 stadium
    {600, 311, 155, 76},  // 15 school
    {3, 306, 62, 104},    // 16 castle
    {97, 311, 118, 77},   // 17 park
    {249, 311, 118, 77},  // 18 police station
}};

QFont SignFont(int px, bool bold = true) {
  QFont f("Arial");
  f.setPixelSize(px);
  f.setBold(bold);
  return f;
}

void Sign(QPainter& p, const QRectF& r, const QString& text, const QColor& bg, const QColor& fg,
          int px = 8) {
  p.setPen(QPen(Outline, 0.8));
  p.setBrush(bg);
  p.drawRoundedRect(r, 2, 2);
  p.setPen(fg);
  p.setFont(SignFont(px));
  p.drawText(r, Qt::AlignCenter, text);
}

void Shadow(QPainter& p, const QRectF& r) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 40));
  p.drawRoundedRect(r.translated(3, 3), 3, 3);
}

void Windows(QPainter& p, const QRectF& area, int cols, int rows, const QColor& glass,
             const QColor& frame) {
  const qreal w = area.width() / cols, h = area.height() / rows;
  p.setPen(QPen(frame, 0.8));
  p.setBrush(glass);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c)
      p.drawRect(QRectF(area.left() + c * w + w * 0.2, area.top() + r * h + h * 0.18, w * 0.6,
                        h * 0.6));
}

// A gabled roof over [left, right] resting on `base`, `height` tall.
void Roof(QPainter& p, qreal left, qreal right, qreal base, qreal height, const QColor& c) {
  QPolygonF roof;
  roof << QPointF(left - 3, base) << QPointF(left + 6, base - height)
       << QPointF(right - 6, base - height) << QPointF(right + 3, base);
  p.setPen(QPen(c.darker(140), 1));
  p.setBrush(c);
  p.drawPolygon(roof);
}

// A round-topped opening (a church window, a door, a gate) filling `r`.
void Arch(QPainter& p, const QRectF& r) {
  QPainterPath a;
  a.moveTo(r.bottomLeft());
  a.lineTo(r.left(), r.top() + r.width() / 2);
  a.arcTo(QRectF(r.left(), r.top(), r.width(), r.width()), 180, -180);
  a.lineTo(r.bottomRight());
  a.closeSubpath();
  p.drawPath(a);
}

void Tree(QPainter& p, QPointF c, qreal r, const QColor& leaf = QColor(0x4C, 0x9A, 0x3C)) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 40));
  p.drawEllipse(c + QPointF(2, 2), r, r);
  p.setBrush(QColor(0x7A, 0x52, 0x2E));
  p.drawRect(QRectF(c.x() - 1.5, c.y(), 3, r + 2));
  p.setBrush(leaf);
  p.setPen(QPen(leaf.darker(130), 1));
  p.drawEllipse(c, r, r);
  p.setPen(Qt::NoPen);
  p.setBrush(leaf.lighter(125));
  p.drawEllipse(c + QPointF(-r * 0.35, -r * 0.35), r * 0.4, r * 0.4);
}

void Car(QPainter& p, QPointF at, const QColor& body, bool upright) {
  const QRectF r = upright ? QRectF(at.x(), at.y(), 10, 17) : QRectF(at.x(), at.y(), 17, 10);
  p.setPen(QPen(body.darker(150), 1));
  p.setBrush(body);
  p.drawRoundedRect(r, 3, 3);
  p.setBrush(QColor(0xCC, 0xE8, 0xF8));
  p.setPen(Qt::NoPen);
  if (upright) {
    p.drawRect(QRectF(r.left() + 2, r.top() + 3, 6, 3));
    p.drawRect(QRectF(r.left() + 2, r.bottom() - 5, 6, 2));
  } else {
    p.drawRect(QRectF(r.right() - 6, r.top() + 2, 3, 6));
    p.drawRect(QRectF(r.left() + 3, r.top() + 2, 2, 6));
  }
}

// --- The places -------------------------------------------------------------------------

void Campsite(QPainter& p, const QRectF& r) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xB0, 0xD8, 0x90));
  p.drawRoundedRect(r, 8, 8);
  auto tent = [&](QPointF base, qreal w, const QColor& c) {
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
  };
  tent({r.left() + 20, r.top() + 42}, 30, QColor(0xF0, 0x8C, 0x28));
  tent({r.left() + 44, r.top() + 78}, 28, QColor(0x3C, 0x78, 0xD8));
  tent({r.left() + 20, r.top() + 118}, 28, QColor(0xE8, 0x3C, 0x3C));
  // The campfire.
  const QPointF fire(r.left() + 45, r.top() + 125);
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
  Tree(p, {r.left() + 48, r.top() + 20}, 9);
  Tree(p, {r.left() + 12, r.top() + 148}, 7);
}

void RailwayStation(QPainter& p, const QRectF& r) {
  // The line along the top, with a train at the platform.
  const qreal railY = r.top() + 6;
  p.setPen(QPen(QColor(0x8A, 0x6A, 0x4A), 2));
  for (qreal x = r.left() - 10; x < r.right() + 10; x += 6)
    p.drawLine(QPointF(x, railY - 4), QPointF(x, railY + 4));
  p.setPen(QPen(QColor(0x60, 0x60, 0x68), 1.5));
  p.drawLine(QPointF(r.left() - 12, railY - 3), QPointF(r.right() + 12, railY - 3));
  p.drawLine(QPointF(r.left() - 12, railY + 3), QPointF(r.right() + 12, railY + 3));
  const QRectF train(r.left() + 24, railY - 6, 150, 12);
  p.setPen(QPen(QColor(0x90, 0x10, 0x10), 1));
  p.setBrush(QColor(0xD8, 0x28, 0x28));
  for (int car = 0; car < 3; ++car) {
    const QRectF c(train.left() + car * 51, train.top(), 48, 12);
    p.drawRoundedRect(c, car == 0 ? 6 : 2, 2);
    p.save();
    p.setBrush(QColor(0xFF, 0xF4, 0xC8));
    for (int w = 0; w < 5; ++w) p.drawRect(QRectF(c.left() + 5 + w * 8.5, c.top() + 3, 5, 4));
    p.restore();
  }
  // The station building with its clock.
  const QRectF hall(r.left() + 8, r.top() + 24, r.width() - 16, r.height() - 24);
  Shadow(p, hall);
  p.setPen(QPen(Outline, 1));
  p.setBrush(QColor(0xF2, 0xE2, 0xB8));
  p.drawRect(hall);
  Roof(p, hall.left(), hall.right(), hall.top(), 7, QColor(0x7A, 0x3C, 0x2A));
  Windows(p, QRectF(hall.left() + 4, hall.top() + 3, 80, 24), 5, 1, QColor(0x9C, 0xCC, 0xF0),
          Outline);
  Windows(p, QRectF(hall.right() - 84, hall.top() + 3, 80, 24), 5, 1, QColor(0x9C, 0xCC, 0xF0),
          Outline);
  const QPointF clock(hall.center().x(), hall.top() + 5);
  p.setBrush(Qt::white);
  p.setPen(QPen(Outline, 1.2));
  p.drawEllipse(clock, 8, 8);
  p.drawLine(clock, clock + QPointF(0, -5.5));
  p.drawLine(clock, clock + QPointF(4, 1));
  Sign(p, QRectF(hall.center().x() - 28, hall.bottom() - 13, 56, 11), "STATION",
       QColor(0x1C, 0x3C, 0x8C), Qt::white, 8);
}

void FillingStation(QPainter& p, const QRectF& r) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xB8, 0xB8, 0xB8));
  p.drawRect(r);
  // Two pumps under the canopy.
  for (int i = 0; i < 2; ++i) {
    const QRectF pump(r.left() + 16 + i * 34, r.top() + 22, 12, 20);
    p.setPen(QPen(Outline, 1));
    p.setBrush(i == 0 ? QColor(0x28, 0xA0, 0x3C) : QColor(0xF0, 0xC0, 0x20));
    p.drawRoundedRect(pump, 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(pump.left() + 2, pump.top() + 3, 8, 5));
    p.setPen(QPen(Qt::black, 1.2));
    p.drawLine(pump.topRight() + QPointF(0, 8), pump.topRight() + QPointF(4, 14));
  }
  const QRectF canopy(r.left() + 4, r.top() + 4, 76, 12);
  p.setPen(QPen(QColor(0x90, 0x10, 0x10), 1));
  p.setBrush(QColor(0xE0, 0x30, 0x28));
  p.drawRect(canopy);
  p.setPen(Qt::white);
  p.setFont(SignFont(8));
  p.drawText(canopy, Qt::AlignCenter, "PETROL");
  p.setPen(QPen(Outline, 2));
  p.drawLine(QPointF(canopy.left() + 4, canopy.bottom()), QPointF(canopy.left() + 4, r.bottom() - 4));
  p.drawLine(QPointF(canopy.right() - 4, canopy.bottom()), QPointF(canopy.right() - 4, r.bottom() - 4));
  // The price board on its pole and a car filling up.
  Car(p, {r.right() - 20, r.top() + 26}, QColor(0x30, 0x70, 0xD0), true);
  p.setPen(QPen(Outline, 1.5));
  p.drawLine(QPointF(r.right() - 8, r.top() + 4), QPointF(r.right() - 8, r.top() + 20));
  Sign(p, QRectF(r.right() - 22, r.top() + 2, 20, 12), "£", QColor(0xFF, 0xE0, 0x30), Qt::black, 9);
}

void PostOffice(QPainter& p, const QRectF& r) {
  const QRectF b(r.left() + 4, r.top() + 10, r.width() - 26, r.height() - 10);
  Shadow(p, b);
  p.setPen(QPen(Outline, 1));
  p.setBrush(QColor(0xC0, 0x5A, 0x3C));
  p.drawRect(b);
  // Bricks.
  p.setPen(QPen(QColor(0xA0, 0x44, 0x2C), 0.6));
  for (qreal y = b.top() + 4; y < b.bottom(); y += 4) p.drawLine(QPointF(b.left(), y), QPointF(b.right(), y));
  Roof(p, b.left(), b.right(), b.top(), 7, QColor(0x50, 0x50, 0x58));
  Sign(p, QRectF(b.left() + 4, b.top() + 3, b.width() - 8, 11), "POST OFFICE",
       QColor(0xE8, 0x20, 0x20), QColor(0xFF, 0xE0, 0x30), 7);
  Windows(p, QRectF(b.left() + 2, b.top() + 16, b.width() - 4, 14), 3, 1, QColor(0xB8, 0xDC, 0xF4),
          Outline);
  p.setBrush(QColor(0x5A, 0x34, 0x1C));
  p.drawRect(QRectF(b.center().x() - 5, b.bottom() - 12, 10, 12));
  // The pillar box and a letter.
  const QRectF box(r.right() - 16, r.top() + 22, 11, 26);
  p.setPen(QPen(QColor(0x70, 0x00, 0x00), 1));
  p.setBrush(QColor(0xE0, 0x10, 0x10));
  p.drawRoundedRect(box, 5, 4);
  p.setBrush(Qt::black);
  p.drawRect(QRectF(box.left() + 2, box.top() + 7, 7, 1.5));
  const QRectF letter(r.right() - 20, r.top() + 4, 18, 12);
  p.setPen(QPen(Outline, 0.8));
  p.setBrush(Qt::white);
  p.drawRect(letter);
  p.drawLine(letter.topLeft(), letter.center());
  p.drawLine(letter.topRight(), letter.center());
}

void Harbour(QPainter& p, const QRectF& r) {
  // The quay along the water.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xB0, 0xA0, 0x88));
  p.drawRect(QRectF(r.left() - 2, r.top() + 18, 8, r.height() - 26));
  p.setPen(QPen(QColor(0x80, 0x70, 0x58), 1));
  for (qreal y = r.top() + 22; y < r.bottom() - 8; y += 10)
    p.drawLine(QPointF(r.left() - 2, y), QPointF(r.left() + 6, y));
  // A jetty and moored boats.
  p.setPen(QPen(QColor(0x8A, 0x5A, 0x30), 3));
  p.drawLine(QPointF(r.left() + 4, r.top() + 70), QPointF(r.left() + 30, r.top() + 70));
  auto boat = [&](QPointF at, const QColor& hull, bool sail) {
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
  };
  boat({r.left() + 34, r.top() + 44}, QColor(0xE0, 0x40, 0x30), true);
  boat({r.left() + 26, r.top() + 92}, QColor(0xF4, 0xF4, 0xF4), false);
  boat({r.left() + 38, r.top() + 128}, QColor(0x30, 0x60, 0xC0), true);
  // Mooring posts and a lifebuoy on the quay.
  p.setPen(QPen(QColor(0xE8, 0x20, 0x20), 2.5));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(r.left() + 2, r.top() + 108), 4, 4);
}

void Bank(QPainter& p, const QRectF& r) {
  const QRectF b(r.left() + 10, r.top() + 22, r.width() - 20, r.height() - 26);
  Shadow(p, b);
  p.setPen(QPen(Outline, 1));
  p.setBrush(QColor(0xE6, 0xE2, 0xD6));
  p.drawRect(b);
  QPolygonF pediment;
  pediment << QPointF(b.left() - 5, b.top()) << QPointF(b.center().x(), b.top() - 18)
           << QPointF(b.right() + 5, b.top());
  p.setBrush(QColor(0xD4, 0xCE, 0xBE));
  p.drawPolygon(pediment);
  p.setFont(SignFont(9));
  p.setPen(QColor(0x30, 0x30, 0x30));
  p.drawText(QRectF(b.left(), b.top() - 12, b.width(), 11), Qt::AlignCenter, "BANK");
  // Columns and steps.
  p.setPen(QPen(QColor(0x90, 0x8A, 0x7C), 1));
  p.setBrush(Qt::white);
  for (int i = 0; i < 6; ++i)
    p.drawRect(QRectF(b.left() + 6 + i * (b.width() - 18) / 5, b.top() + 4, 6, b.height() - 12));
  p.setBrush(QColor(0xC8, 0xC2, 0xB2));
  p.drawRect(QRectF(b.left() - 4, b.bottom() - 8, b.width() + 8, 4));
  p.drawRect(QRectF(b.left() - 8, b.bottom() - 4, b.width() + 16, 4));
  // A big pound coin by the door.
  p.setPen(QPen(QColor(0xA0, 0x80, 0x10), 1));
  p.setBrush(QColor(0xF4, 0xCC, 0x30));
  p.drawEllipse(QPointF(r.left() + 8, r.top() + 12), 8, 8);
  p.setPen(QColor(0x70, 0x50, 0x00));
  p.setFont(SignFont(10));
  p.drawText(QRectF(r.left(), r.top() + 4, 16, 16), Qt::AlignCenter, "£");
}

void Carpark(QPainter& p, const QRectF& r) {
  p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
  p.setBrush(QColor(0x9A, 0x9A, 0xA0));
  p.drawRect(r.adjusted(2, 2, -2, -2));
  // Bays in two rows.
  p.setPen(QPen(Qt::white, 1));
  for (int i = 0; i <= 7; ++i) {
    const qreal x = r.left() + 6 + i * 14;
    p.drawLine(QPointF(x, r.top() + 4), QPointF(x, r.top() + 26));
    p.drawLine(QPointF(x, r.bottom() - 26), QPointF(x, r.bottom() - 4));
  }
  const std::array<QColor, 6> colours = {QColor(0xE0, 0x30, 0x30), QColor(0x30, 0x80, 0xE0),
                                         QColor(0xF0, 0xD0, 0x20), QColor(0x40, 0xB0, 0x50),
                                         QColor(0xF0, 0xF0, 0xF0), QColor(0x90, 0x40, 0xC0)};
  const int top[] = {0, 2, 5, 6};
  for (int i = 0; i < 4; ++i)
    Car(p, {r.left() + 8 + top[i] * 14, r.top() + 7}, colours[static_cast<std::size_t>(i)], true);
  const int bottom[] = {1, 3, 4};
  for (int i = 0; i < 3; ++i)
    Car(p, {r.left() + 8 + bottom[i] * 14, r.bottom() - 24}, colours[static_cast<std::size_t>(i + 3)], true);
  // The "P" sign.
  Sign(p, QRectF(r.right() - 22, r.center().y() - 10, 18, 20), "P", QColor(0x20, 0x50, 0xC8),
       Qt::white, 15);
}

void Hotel(QPainter& p, const QRectF& r) {
  const QRectF b(r.left() + 14, r.top() + 6, 64, r.height() - 10);
  Shadow(p, b);
  p.setPen(QPen(Outline, 1));
  p.setBrush(QColor(0xF4, 0xC8, 0x8C));
  p.drawRect(b);
  p.setBrush(QColor(0x8C, 0x3C, 0x5C));
  p.drawRect(QRectF(b.left() - 2, b.top() - 3, b.width() + 4, 5));
  Windows(p, QRectF(b.left() + 2, b.top() + 4, b.width() - 4, b.height() - 22), 4, 5,
          QColor(0xA8, 0xD8, 0xF8), Outline);
  // The canopy over the door.
  p.setBrush(QColor(0x8C, 0x3C, 0x5C));
  p.drawRect(QRectF(b.center().x() - 12, b.bottom() - 16, 24, 5));
  p.setBrush(QColor(0x6A, 0x40, 0x20));
  p.drawRect(QRectF(b.center().x() - 5, b.bottom() - 11, 10, 11));
  // The sign hanging on the side, and the stars.
  Sign(p, QRectF(b.right() + 4, b.top() + 6, 14, 50), "", QColor(0x8C, 0x3C, 0x5C), Qt::white);
  p.setPen(Qt::white);
  p.setFont(SignFont(9));
  const QString word = "HOTEL";
  for (int i = 0; i < word.size(); ++i)
    p.drawText(QRectF(b.right() + 4, b.top() + 7 + i * 9.5, 14, 10), Qt::AlignCenter, word.mid(i, 1));
  p.setPen(QPen(QColor(0xA0, 0x80, 0x10), 0.6));
  p.setBrush(QColor(0xFF, 0xD8, 0x20));
  for (int i = 0; i < 3; ++i) {
    QPolygonF star;
    const QPointF c(b.left() + 20 + i * 12, b.top() - 10);
    for (int k = 0; k < 10; ++k) {
      const double a = -M_PI / 2 + k * M_PI / 5;
      const double rr = k % 2 == 0 ? 5 : 2.2;
      star << c + QPointF(rr * std::cos(a), rr * std::sin(a));
    }
    p.drawPolygon(star);
  }
  Tree(p, {r.left() + 6, r.bottom() - 12}, 6);
  Tree(p, {r.right() - 8, r.bottom() - 10}, 6);
}

void Hospital(QPainter& p, const QRectF& r) {
  const QRectF b(r.left() + 6, r.top() + 12, r.width() - 12, r.height() - 16);
  Shadow(p, b);
  p.setPen(QPen(Outline, 1));
  p.setBrush(QColor(0xFA, 0xFA, 0xFA));
  p.drawRect(b);
  p.setBrush(QColor(0xB8, 0xD0, 0xE0));
  p.drawRect(QRectF(b.left() - 2, b.top() - 4, b.width() + 4, 5));
  Windows(p, QRectF(b.left() + 2, b.top() + 4, 36, b.height() - 10), 2, 3, QColor(0x9C, 0xCC, 0xF0),
          Outline);
  Windows(p, QRectF(b.right() - 38, b.top() + 4, 36, b.height() - 10), 2, 3,
          QColor(0x9C, 0xCC, 0xF0), Outline);
  // The red cross.
  const QPointF c(b.center().x(), b.top() + 20);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xE0, 0x18, 0x18));
  p.drawRect(QRectF(c.x() - 4, c.y() - 12, 8, 24));
  p.drawRect(QRectF(c.x() - 12, c.y() - 4, 24, 8));
  p.setPen(QPen(Outline, 1));
  p.setBrush(QColor(0x88, 0xB8, 0xE0));
  p.drawRect(QRectF(c.x() - 9, b.bottom() - 14, 18, 14));
  Sign(p, QRectF(b.right() - 14, b.top() - 10, 14, 14), "H", QColor(0x20, 0x50, 0xC8), Qt::white, 11);
}

void Church(QPainter& p, const QRectF& r) {
  const QRectF nave(r.left() + 34, r.top() + 38, r.width() - 42, r.height() - 42);
  Shadow(p, nave);
  p.setPen(QPen(Outline, 1));
  p.setBrush(QColor(0xD8, 0xCC, 0xB0));
  p.drawRect(nave);
  Roof(p, nave.left(), nave.right(), nave.top(), 12, QColor(0x6A, 0x6A, 0x78));
  // Arched windows.
  p.setBrush(QColor(0x7C, 0x5C, 0xC8));
  for (int i = 0; i < 3; ++i) {
    Arch(p, QRectF(nave.left() + 8 + i * 18, nave.top() + 8, 8, 16));
  }
  // The tower with its spire and cross.
  const QRectF tower(r.left() + 12, r.top() + 30, 22, r.height() - 34);
  p.setBrush(QColor(0xD0, 0xC4, 0xA6));
  p.drawRect(tower);
  QPolygonF spire;
  spire << tower.topLeft() << QPointF(tower.center().x(), r.top() + 6) << tower.topRight();
  p.setBrush(QColor(0x5A, 0x5A, 0x68));
  p.drawPolygon(spire);
  p.setPen(QPen(QColor(0xC8, 0x98, 0x10), 2));
  p.drawLine(QPointF(tower.center().x(), r.top() + 6), QPointF(tower.center().x(), r.top() - 3));
  p.drawLine(QPointF(tower.center().x() - 4, r.top() + 0), QPointF(tower.center().x() + 4, r.top() + 0));
  p.setPen(QPen(Outline, 1));
  p.setBrush(QColor(0x6A, 0x40, 0x20));
  Arch(p, QRectF(tower.center().x() - 5, tower.bottom() - 14, 10, 14));
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(tower.center().x(), tower.top() + 10), 5, 5);
}

void Townhall(QPainter& p, const QRectF& r) {
  const QRectF b(r.left() + 12, r.top() + 28, r.width() - 24, r.height() - 32);
  Shadow(p, b);
  p.setPen(QPen(Outline, 1));
  p.setBrush(QColor(0xE8, 0xD8, 0xB0));
  p.drawRect(b);
  Roof(p, b.left(), b.right(), b.top(), 8, QColor(0x3C, 0x64, 0x5C));
  Windows(p, QRectF(b.left() + 3, b.top() + 4, 44, b.height() - 8), 3, 2, QColor(0xA8, 0xD0, 0xF0),
          Outline);
  Windows(p, QRectF(b.right() - 47, b.top() + 4, 44, b.height() - 8), 3, 2,
          QColor(0xA8, 0xD0, 0xF0), Outline);
  // The clock tower in the middle with the flag.
  const QRectF tower(b.center().x() - 14, r.top() + 10, 28, b.bottom() - r.top() - 10);
  p.setBrush(QColor(0xF0, 0xE2, 0xBE));
  p.drawRect(tower);
  QPolygonF cap;
  cap << QPointF(tower.left() - 3, tower.top()) << QPointF(tower.center().x(), tower.top() - 10)
      << QPointF(tower.right() + 3, tower.top());
  p.setBrush(QColor(0x3C, 0x64, 0x5C));
  p.drawPolygon(cap);
  const QPointF clock(tower.center().x(), tower.top() + 10);
  p.setBrush(Qt::white);
  p.drawEllipse(clock, 7, 7);
  p.drawLine(clock, clock + QPointF(0, -5));
  p.drawLine(clock, clock + QPointF(-3, 2));
  p.setPen(QPen(Outline, 1.2));
  p.drawLine(QPointF(tower.center().x(), tower.top() - 10), QPointF(tower.center().x(), r.top() - 4));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xD0, 0x20, 0x30));
  p.drawRect(QRectF(tower.center().x(), r.top() - 4, 12, 7));
  // Columns and steps at the door.
  p.setPen(QPen(Outline, 1));
  p.setBrush(QColor(0x6A, 0x40, 0x20));
  p.drawRect(QRectF(tower.center().x() - 6, b.bottom() - 16, 12, 16));
  p.setBrush(QColor(0xC8, 0xC0, 0xA8));
  p.drawRect(QRectF(tower.left() - 6, b.bottom() - 3, tower.width() + 12, 3));
}

void TouristOffice(QPainter& p, const QRectF& r) {
  const QRectF b(r.left() + 10, r.top() + 18, r.width() - 44, r.height() - 22);
  Shadow(p, b);
  p.setPen(QPen(Outline, 1));
  p.setBrush(QColor(0xFF, 0xF0, 0xC8));
  p.drawRect(b);
  Roof(p, b.left(), b.right(), b.top(), 9, QColor(0xC0, 0x50, 0x30));
  Windows(p, QRectF(b.left() + 3, b.top() + 18, b.width() - 6, 22), 3, 1, QColor(0xA8, 0xD8, 0xF8),
          Outline);
  Sign(p, QRectF(b.left() + 8, b.top() + 3, b.width() - 16, 12), "TOURIST", QColor(0x20, 0x80, 0x40),
       Qt::white, 8);
  p.setBrush(QColor(0x6A, 0x40, 0x20));
  p.drawRect(QRectF(b.center().x() - 5, b.bottom() - 13, 10, 13));
  // The "i" sign on its pole and a stand of maps.
  const QPointF c(r.right() - 16, r.top() + 22);
  p.setPen(QPen(Outline, 2));
  p.drawLine(c, c + QPointF(0, 30));
  p.setPen(QPen(Qt::white, 1.5));
  p.setBrush(QColor(0x10, 0x60, 0xD0));
  p.drawEllipse(c, 12, 12);
  p.setPen(Qt::white);
  p.setFont(SignFont(17));
  p.drawText(QRectF(c.x() - 12, c.y() - 12, 24, 24), Qt::AlignCenter, "i");
  p.setPen(QPen(Outline, 0.8));
  p.setBrush(QColor(0xF8, 0xF8, 0xE8));
  p.drawRect(QRectF(r.right() - 28, r.bottom() - 18, 22, 14));
  p.setPen(QPen(QColor(0xE0, 0x40, 0x30), 1));
  p.drawLine(QPointF(r.right() - 26, r.bottom() - 9), QPointF(r.right() - 8, r.bottom() - 15));
  p.setPen(QPen(QColor(0x30, 0x80, 0x40), 1));
  p.drawLine(QPointF(r.right() - 24, r.bottom() - 16), QPointF(r.right() - 14, r.bottom() - 6));
}

void Stadium(QPainter& p, const QRectF& r) {
  const QRectF outer = r.adjusted(2, 3, -2, -3);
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
  const QRectF pitch = outer.adjusted(22, 15, -22, -15);
  p.setPen(QPen(Qt::white, 1));
  p.setBrush(QColor(0x3C, 0xA8, 0x3C));
  p.drawRect(pitch);
  p.setBrush(QColor(0x48, 0xB8, 0x48));
  for (int i = 0; i < 4; i += 2)
    p.drawRect(QRectF(pitch.left() + i * pitch.width() / 4, pitch.top(), pitch.width() / 4, pitch.height()));
  p.setBrush(Qt::NoBrush);
  p.drawLine(QPointF(pitch.center().x(), pitch.top()), QPointF(pitch.center().x(), pitch.bottom()));
  p.drawEllipse(pitch.center(), 6, 6);
  p.drawRect(QRectF(pitch.left(), pitch.center().y() - 7, 8, 14));
  p.drawRect(QRectF(pitch.right() - 8, pitch.center().y() - 7, 8, 14));
  // Floodlights.
  p.setPen(QPen(Outline, 1));
  p.setBrush(QColor(0xFF, 0xF4, 0x90));
  for (QPointF c : {outer.topLeft() + QPointF(12, 6), outer.topRight() + QPointF(-12, 6),
                    outer.bottomLeft() + QPointF(12, -6), outer.bottomRight() + QPointF(-12, -6)})
    p.drawRect(QRectF(c.x() - 4, c.y() - 3, 8, 6));
}

void School(QPainter& p, const QRectF& r) {
  // The playground with a hopscotch and a goal.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xC8, 0xC0, 0xB0));
  p.drawRect(QRectF(r.right() - 54, r.top() + 4, 52, r.height() - 8));
  p.setPen(QPen(Qt::white, 1));
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < 4; ++i) p.drawRect(QRectF(r.right() - 44, r.top() + 10 + i * 9, 9, 9));
  p.drawRect(QRectF(r.right() - 22, r.top() + 20, 14, 8));
  p.setPen(QPen(Qt::white, 2));
  p.drawLine(QPointF(r.right() - 26, r.bottom() - 16), QPointF(r.right() - 8, r.bottom() - 16));
  p.setPen(QPen(Outline, 1));
  p.setBrush(QColor(0xF0, 0xF0, 0xF0));
  p.drawEllipse(QPointF(r.right() - 34, r.bottom() - 14), 3, 3);
  // The building, with its bell and clock.
  const QRectF b(r.left() + 6, r.top() + 20, 90, r.height() - 24);
  Shadow(p, b);
  p.setPen(QPen(Outline, 1));
  p.setBrush(QColor(0xC8, 0x6A, 0x44));
  p.drawRect(b);
  Roof(p, b.left(), b.right(), b.top(), 9, QColor(0x5A, 0x5A, 0x6A));
  const QRectF belfry(b.center().x() - 8, r.top() + 2, 16, 10);
  p.setBrush(QColor(0xE8, 0xE0, 0xD0));
  p.drawRect(belfry);
  QPolygonF cap;
  cap << QPointF(belfry.left() - 2, belfry.top()) << QPointF(belfry.center().x(), belfry.top() - 6)
      << QPointF(belfry.right() + 2, belfry.top());
  p.setBrush(QColor(0x5A, 0x5A, 0x6A));
  p.drawPolygon(cap);
  p.setBrush(QColor(0xD8, 0xA8, 0x20));
  p.drawEllipse(QPointF(belfry.center().x(), belfry.center().y() + 1), 3, 3);
  Sign(p, QRectF(b.left() + 18, b.top() + 3, b.width() - 36, 11), "SCHOOL", QColor(0xF8, 0xF0, 0xD0),
       QColor(0x20, 0x30, 0x80), 8);
  Windows(p, QRectF(b.left() + 2, b.top() + 16, b.width() - 4, b.height() - 18), 5, 2,
          QColor(0xA8, 0xD8, 0xF8), Qt::white);
  p.setBrush(QColor(0x20, 0x50, 0x90));
  p.drawRect(QRectF(b.center().x() - 5, b.bottom() - 14, 10, 14));
}

void Castle(QPainter& p, const QRectF& r) {
  const QColor stone(0xA8, 0xA4, 0x9C);
  auto battlements = [&](const QRectF& top) {
    for (qreal x = top.left(); x < top.right() - 1; x += 6)
      p.drawRect(QRectF(x, top.top() - 4, 3.5, 4));
  };
  const QRectF wall(r.left() + 8, r.top() + 46, r.width() - 16, r.height() - 50);
  Shadow(p, wall);
  p.setPen(QPen(stone.darker(160), 1));
  p.setBrush(stone);
  p.drawRect(wall);
  battlements(wall);
  for (QRectF tower : {QRectF(r.left() + 2, r.top() + 24, 18, r.height() - 28),
                       QRectF(r.right() - 20, r.top() + 24, 18, r.height() - 28)}) {
    p.setBrush(stone.lighter(106));
    p.drawRect(tower);
    battlements(tower);
    p.setBrush(QColor(0x30, 0x30, 0x30));
    p.drawRect(QRectF(tower.center().x() - 1.5, tower.top() + 10, 3, 8));
  }
  // The keep with its flag.
  const QRectF keep(r.center().x() - 10, r.top() + 14, 20, 36);
  p.setBrush(stone.lighter(112));
  p.drawRect(keep);
  battlements(keep);
  p.setPen(QPen(Outline, 1.2));
  p.drawLine(QPointF(keep.center().x(), keep.top() - 4), QPointF(keep.center().x(), r.top() + 0));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xD0, 0x20, 0x30));
  QPolygonF flag;
  flag << QPointF(keep.center().x(), r.top()) << QPointF(keep.center().x() + 14, r.top() + 4)
       << QPointF(keep.center().x(), r.top() + 8);
  p.drawPolygon(flag);
  // The gate.
  p.setPen(QPen(stone.darker(160), 1));
  p.setBrush(QColor(0x5A, 0x3A, 0x1C));
  const QRectF g(r.center().x() - 8, r.bottom() - 22, 16, 18);
  Arch(p, g);
  p.setPen(QPen(QColor(0x30, 0x30, 0x30), 0.8));
  for (qreal x = g.left() + 3; x < g.right(); x += 3.5) p.drawLine(QPointF(x, g.top() + 3), QPointF(x, g.bottom()));
}

void Park(QPainter& p, const QRectF& r) {
  p.setPen(QPen(QColor(0x4A, 0x8A, 0x3A), 1));
  p.setBrush(QColor(0x8C, 0xD0, 0x6C));
  p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 6, 6);
  // Paths, a pond with a duck, trees, a bench and flowers.
  p.setPen(QPen(QColor(0xE8, 0xD8, 0xA8), 4, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  QPainterPath path;
  path.moveTo(r.left() + 2, r.bottom() - 10);
  path.cubicTo(r.left() + 40, r.bottom() - 20, r.left() + 60, r.top() + 20, r.right() - 2, r.top() + 16);
  p.drawPath(path);
  p.setPen(QPen(QColor(0x3C, 0x7C, 0xB8), 1));
  p.setBrush(Water);
  const QRectF pond(r.left() + 60, r.top() + 38, 46, 26);
  p.drawEllipse(pond);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(pond.center().x() + 4, pond.center().y() + 2), 4, 3);
  p.drawEllipse(QPointF(pond.center().x() + 1, pond.center().y() - 1), 2, 2);
  p.setBrush(QColor(0xF0, 0xA0, 0x10));
  p.drawEllipse(QPointF(pond.center().x() - 1.5, pond.center().y() - 1), 1.2, 0.8);
  Tree(p, {r.left() + 14, r.top() + 16}, 10);
  Tree(p, {r.left() + 38, r.top() + 44}, 9, QColor(0x3C, 0x88, 0x30));
  Tree(p, {r.right() - 14, r.bottom() - 10}, 8);
  Tree(p, {r.left() + 14, r.top() + 52}, 7, QColor(0x5C, 0xA8, 0x44));
  p.setPen(QPen(QColor(0x8A, 0x5A, 0x30), 2));
  p.drawLine(QPointF(r.left() + 64, r.top() + 12), QPointF(r.left() + 80, r.top() + 12));
  p.drawLine(QPointF(r.left() + 64, r.top() + 8), QPointF(r.left() + 80, r.top() + 8));
  const std::array<QColor, 3> flowers = {QColor(0xF0, 0x40, 0x60), QColor(0xFF, 0xE0, 0x30),
                                         QColor(0xF8, 0xF8, 0xF8)};
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 9; ++i) {
    p.setBrush(flowers[static_cast<std::size_t>(i % 3)]);
    p.drawEllipse(QPointF(r.left() + 30 + (i * 7) % 26, r.bottom() - 8 - (i * 5) % 10), 1.6, 1.6);
  }
}

void PoliceStation(QPainter& p, const QRectF& r) {
  const QRectF b(r.left() + 6, r.top() + 14, r.width() - 36, r.height() - 18);
  Shadow(p, b);
  p.setPen(QPen(Outline, 1));
  p.setBrush(QColor(0xD8, 0xDC, 0xE4));
  p.drawRect(b);
  p.setBrush(QColor(0x24, 0x38, 0x80));
  p.drawRect(QRectF(b.left() - 2, b.top() - 4, b.width() + 4, 6));
  Sign(p, QRectF(b.left() + 8, b.top() + 5, b.width() - 16, 12), "POLICE", QColor(0x18, 0x30, 0x90),
       Qt::white, 9);
  Windows(p, QRectF(b.left() + 2, b.top() + 20, b.width() - 4, b.height() - 22), 4, 2,
          QColor(0xA8, 0xD0, 0xF0), Outline);
  p.setBrush(QColor(0x18, 0x30, 0x90));
  p.drawRect(QRectF(b.center().x() - 5, b.bottom() - 15, 10, 15));
  // The blue lamp over the door.
  p.setBrush(QColor(0x40, 0x80, 0xFF));
  p.drawEllipse(QPointF(b.center().x(), b.bottom() - 20), 4, 4);
  // A police car, white with blue and yellow checks.
  const QRectF car(r.right() - 24, r.top() + 22, 16, 30);
  p.setPen(QPen(QColor(0x40, 0x40, 0x60), 1));
  p.setBrush(Qt::white);
  p.drawRoundedRect(car, 4, 4);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 4; ++i) {
    p.setBrush(i % 2 ? QColor(0xF8, 0xD8, 0x20) : QColor(0x20, 0x40, 0xC0));
    p.drawRect(QRectF(car.left() + 1, car.top() + 9 + i * 3, 14, 3));
  }
  p.setBrush(QColor(0x30, 0x70, 0xFF));
  p.drawRect(QRectF(car.center().x() - 4, car.top() + 4, 8, 3));
  p.setBrush(QColor(0xB8, 0xDC, 0xF4));
  p.drawRect(QRectF(car.left() + 3, car.bottom() - 7, 10, 4));
}

// --- The streets ------------------------------------------------------------------------

QRectF RoadRect(QPointF a, QPointF b, qreal half) {
  return QRectF(QPointF(std::min(a.x(), b.x()) - half, std::min(a.y(), b.y()) - half),
                QPointF(std::max(a.x(), b.x()) + half, std::max(a.y(), b.y()) + half));
}

// The streets as pairs of points, no-entry roads included (they run off the plan).
struct Segment {
  QPointF a, b;
  bool noEntry;
};

std::vector<Segment> Segments() {
  std::vector<Segment> out;
  for (int j = 1; j <= town::JunctionCount; ++j) {
    for (int d : {town::East, town::South}) {
      const int n = town::Neighbour(j, d);
      if (n != 0) out.push_back({JunctionPoint(j), JunctionPoint(n), false});
    }
    const int ne = town::NoEntryDirection(j);
    if (ne == 0) continue;
    const QPointF c = JunctionPoint(j);
    QPointF end = c;
    if (ne == town::North) end.setY(-20);
    if (ne == town::West) end.setX(-20);
    if (ne == town::East) end.setX(PlanWidth + 20);
    if (ne == town::South) end.setY(c.y() + 88);  // it ends in the fields
    out.push_back({c, end, true});
  }
  return out;
}

void NoEntrySign(QPainter& p, QPointF c) {
  p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1.5));
  p.drawLine(c + QPointF(0, 8), c + QPointF(0, 13));
  p.setPen(QPen(Qt::white, 1.2));
  p.setBrush(QColor(0xD8, 0x14, 0x14));
  p.drawEllipse(c, 8, 8);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(c.x() - 5.5, c.y() - 1.6, 11, 3.2));
}

void River(QPainter& p) {
  QPainterPath water;
  water.moveTo(702, 0);
  water.lineTo(PlanWidth, 0);
  water.lineTo(PlanWidth, 380);
  water.cubicTo(744, 330, 722, 300, 722, 250);
  water.lineTo(722, 164);
  water.cubicTo(722, 160, 702, 160, 702, 150);
  water.closeSubpath();
  p.setPen(QPen(DeepWater, 2));
  p.setBrush(Water);
  p.drawPath(water);
  // Ripples.
  p.setPen(QPen(QColor(0xB8, 0xE0, 0xF8), 1));
  for (QPointF w : {QPointF(730, 20), QPointF(744, 70), QPointF(724, 120), QPointF(738, 240),
                    QPointF(748, 300), QPointF(736, 150)}) {
    p.drawArc(QRectF(w.x() - 5, w.y() - 2, 5, 4), 0, 180 * 16);
    p.drawArc(QRectF(w.x(), w.y() - 2, 5, 4), 0, 180 * 16);
  }
}

void Bridge(QPainter& p) {
  const qreal y = RowY[2];
  const QRectF deck(712, y - RoadHalf - 5, PlanWidth - 712 + 2, 2 * RoadHalf + 10);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 50));
  p.drawRect(deck.translated(0, 4));
  p.setBrush(QColor(0xB8, 0x8A, 0x5C));
  p.setPen(QPen(QColor(0x7A, 0x50, 0x2A), 1));
  p.drawRect(deck);
  p.setBrush(Asphalt);
  p.setPen(Qt::NoPen);
  p.drawRect(QRectF(deck.left(), y - RoadHalf, deck.width(), 2 * RoadHalf));
  // Parapets with posts.
  p.setPen(QPen(QColor(0x7A, 0x50, 0x2A), 1));
  p.setBrush(QColor(0xD8, 0xAA, 0x70));
  for (qreal top : {deck.top(), deck.bottom() - 4}) {
    p.drawRect(QRectF(deck.left(), top, deck.width(), 4));
    for (qreal x = deck.left() + 2; x < deck.right(); x += 9) p.drawRect(QRectF(x, top - 1, 3, 6));
  }
}

void Streets(QPainter& p) {
  const auto segments = Segments();
  // Pavements first, then the roads on top, so that crossings join cleanly.
  p.setPen(Qt::NoPen);
  p.setBrush(Pavement);
  for (const Segment& s : segments) p.drawRect(RoadRect(s.a, s.b, RoadHalf + Kerb));
  for (int j = 1; j <= town::JunctionCount; ++j)
    p.drawRoundedRect(RoadRect(JunctionPoint(j), JunctionPoint(j), RoadHalf + Kerb + 2), 4, 4);
  p.setBrush(Asphalt);
  for (const Segment& s : segments) p.drawRect(RoadRect(s.a, s.b, RoadHalf));
  for (int j = 1; j <= town::JunctionCount; ++j)
    p.drawRect(RoadRect(JunctionPoint(j), JunctionPoint(j), RoadHalf));
  // The white dashes down the middle, stopping short of the crossings.
  QPen dash(QColor(0xF4, 0xF4, 0xF4), 1.5, Qt::CustomDashLine);
  dash.setDashPattern({4, 4});
  p.setPen(dash);
  for (const Segment& s : segments) {
    const QPointF d = s.b - s.a;
    const qreal len = std::hypot(d.x(), d.y());
    const QPointF u = d / len;
    p.drawLine(s.a + u * (RoadHalf + 4), s.b - (s.noEntry ? QPointF() : u * (RoadHalf + 4)));
  }
}

void Scenery(QPainter& p) {
  // Hedges and trees in the open ground.
  Tree(p, {18, 222}, 9);
  Tree(p, {46, 250}, 8, QColor(0x3C, 0x88, 0x30));
  Tree(p, {16, 272}, 7);
  Tree(p, {420, 330}, 10);
  Tree(p, {452, 352}, 8, QColor(0x3C, 0x88, 0x30));
  Tree(p, {492, 326}, 9);
  Tree(p, {506, 366}, 7);
  Tree(p, {418, 374}, 7, QColor(0x5C, 0xA8, 0x44));
  Tree(p, {584, 360}, 7);
  Tree(p, {708, 256}, 6);
  // A field with rows of crops south of the stadium road.
  p.setPen(QPen(QColor(0xA8, 0x98, 0x50), 2));
  for (int i = 0; i < 4; ++i) p.drawLine(QPointF(440 + i * 6, 372), QPointF(470 + i * 6, 388));
}

}  // namespace

QPointF JunctionPoint(int junction) {
  return {static_cast<qreal>(ColumnX[static_cast<std::size_t>(town::ColumnOf(junction))]),
          static_cast<qreal>(RowY[static_cast<std::size_t>(town::RowOf(junction))])};
}

QRect PlaceArea(int place) {
  return Areas[static_cast<std::size_t>(place >= 1 && place <= 18 ? place : 0)];
}

QPoint LabelCentre(int place) {
  // Each label sits on its building, clear of the man standing at the junction.
  static const std::array<QPoint, 19> Centres = {{
      {380, 440},
      {42, 150},   // campsite
      {150, 47},   // railway station
      {468, 48},   // filling station
      {610, 48},   // post office
      {722, 104},  // harbour
      {156, 160},  // bank
      {308, 160},  // carpark
      {460, 164},  // hotel
      {612, 160},  // hospital
      {724, 232},  // bridge
      {150, 270},  // church
      {300, 270},  // townhall
      {462, 270},  // tourist office
      {612, 270},  // stadium
      {650, 378},  // school
      {34, 300},   // castle
      {150, 380},  // park
      {300, 380},  // police station
  }};
  return Centres[static_cast<std::size_t>(place >= 1 && place <= 18 ? place : 0)];
}

QPixmap TownPlan(QSize size, qreal ratio) {
  QPixmap pixmap((QSizeF(size) * ratio).toSize());
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Grass);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size.width() / qreal(PlanWidth), size.height() / qreal(PlanHeight));

  // A darker meadow behind the town's blocks, fading into the panel below the streets.
  QLinearGradient meadow(0, 0, 0, PlanHeight);
  meadow.setColorAt(0.0, DeepGrass.lighter(108));
  meadow.setColorAt(0.74, DeepGrass.lighter(112));
  meadow.setColorAt(0.80, Grass);
  p.fillRect(QRectF(0, 0, PlanWidth, PlanHeight), meadow);

  River(p);
  Streets(p);
  Bridge(p);
  Scenery(p);

  Campsite(p, PlaceArea(1));
  RailwayStation(p, PlaceArea(2));
  FillingStation(p, PlaceArea(3));
  PostOffice(p, PlaceArea(4));
  Harbour(p, PlaceArea(5));
  Bank(p, PlaceArea(6));
  Carpark(p, PlaceArea(7));
  Hotel(p, PlaceArea(8));
  Hospital(p, PlaceArea(9));
  Church(p, PlaceArea(11));
  Townhall(p, PlaceArea(12));
  TouristOffice(p, PlaceArea(13));
  Stadium(p, PlaceArea(14));
  School(p, PlaceArea(15));
  Castle(p, PlaceArea(16));
  Park(p, PlaceArea(17));
  PoliceStation(p, PlaceArea(18));

  // The no-entry signs where the forbidden roads leave their junctions.
  NoEntrySign(p, {100, 34});    // north from 1
  NoEntrySign(p, {404, 34});    // north from 3
  NoEntrySign(p, {667, 34});    // north from 5
  NoEntrySign(p, {44, 208});    // west from 6
  NoEntrySign(p, {708, 208});   // east from 10
  NoEntrySign(p, {560, 326});   // south from 14
  return pixmap;
}

// --- The man ----------------------------------------------------------------------------

namespace {

const QColor Skin(0xF6, 0xCC, 0xA0);
const QColor Hair(0x6A, 0x40, 0x1E);
const QColor Jumper(0xE0, 0x34, 0x2C);
const QColor Trousers(0x2C, 0x48, 0x9C);
const QColor Shoes(0x2A, 0x2A, 0x2A);
const QColor Pack(0xF0, 0xB8, 0x20);

void Limb(QPainter& p, QPointF from, QPointF to, qreal width, const QColor& c) {
  p.setPen(QPen(c.darker(130), width + 1.4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(from, to);
  p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(from, to);
}

// Front or back view: `stride` -1, 0 or 1 swings the legs and arms.
void FrontOrBack(QPainter& p, bool back, int stride) {
  const qreal cx = ManFootX;
  const qreal bob = stride == 0 ? 0 : -1;
  // Shadow on the street.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 60));
  p.drawEllipse(QPointF(cx, 41), 9, 2.5);
  // Legs: one stays, the other lifts.
  const qreal lLift = stride > 0 ? 4 : 0, rLift = stride < 0 ? 4 : 0;
  Limb(p, {cx - 3, 27 + bob}, {cx - 3.5, 39 - lLift}, 4, Trousers);
  Limb(p, {cx + 3, 27 + bob}, {cx + 3.5, 39 - rLift}, 4, Trousers);
  p.setPen(Qt::NoPen);
  p.setBrush(Shoes);
  p.drawEllipse(QPointF(cx - 3.8, 40 - lLift), 3, 2);
  p.drawEllipse(QPointF(cx + 3.8, 40 - rLift), 3, 2);
  // Arms swing against the legs.
  const qreal swing = stride * 3.0;
  Limb(p, {cx - 7, 17 + bob}, {cx - 9, 27 + bob + swing}, 3.2, Jumper);
  Limb(p, {cx + 7, 17 + bob}, {cx + 9, 27 + bob - swing}, 3.2, Jumper);
  p.setPen(Qt::NoPen);
  p.setBrush(Skin);
  p.drawEllipse(QPointF(cx - 9, 28.5 + bob + swing), 2, 2);
  p.drawEllipse(QPointF(cx + 9, 28.5 + bob - swing), 2, 2);
  // Body.
  p.setPen(QPen(Jumper.darker(140), 1));
  p.setBrush(Jumper);
  p.drawRoundedRect(QRectF(cx - 7.5, 15 + bob, 15, 14), 4, 4);
  if (back) {
    p.setPen(QPen(Pack.darker(150), 1));
    p.setBrush(Pack);
    p.drawRoundedRect(QRectF(cx - 5.5, 16 + bob, 11, 10), 2.5, 2.5);
    p.drawLine(QPointF(cx - 4, 20 + bob), QPointF(cx + 4, 20 + bob));
  } else {
    p.setPen(QPen(Jumper.darker(140), 1));
    p.drawLine(QPointF(cx, 17 + bob), QPointF(cx, 28 + bob));
  }
  // Head.
  p.setPen(QPen(Skin.darker(140), 1));
  p.setBrush(Skin);
  p.drawEllipse(QPointF(cx, 9 + bob), 6.5, 7);
  p.setPen(Qt::NoPen);
  p.setBrush(Hair);
  if (back) {
    p.drawEllipse(QPointF(cx, 8.5 + bob), 6.7, 6.8);
  } else {
    QPainterPath hair;
    hair.moveTo(cx - 6.5, 8 + bob);
    hair.cubicTo(cx - 7, 0 + bob, cx + 7, 0 + bob, cx + 6.5, 8 + bob);
    hair.cubicTo(cx + 4, 4 + bob, cx - 4, 4 + bob, cx - 6.5, 8 + bob);
    p.drawPath(hair);
    p.setBrush(QColor(0x20, 0x20, 0x20));
    p.drawEllipse(QPointF(cx - 2.4, 9 + bob), 1, 1.2);
    p.drawEllipse(QPointF(cx + 2.4, 9 + bob), 1, 1.2);
    p.setPen(QPen(QColor(0xA0, 0x40, 0x30), 1, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(cx - 2.5, 10 + bob, 5, 3), 200 * 16, 140 * 16);
  }
}

// Side view facing east; the west pictures are mirrored.
void Side(QPainter& p, bool walking) {
  const qreal cx = ManFootX;
  const qreal bob = walking ? -1 : 0;
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 60));
  p.drawEllipse(QPointF(cx, 41), walking ? 11 : 7, 2.5);
  if (walking) {
    Limb(p, {cx, 27 + bob}, {cx - 6, 38.5}, 4, Trousers.darker(115));
    Limb(p, {cx, 27 + bob}, {cx + 6, 38.5}, 4, Trousers);
    p.setPen(Qt::NoPen);
    p.setBrush(Shoes);
    p.drawEllipse(QPointF(cx - 5.5, 40), 3.2, 1.8);
    p.drawEllipse(QPointF(cx + 7.5, 40), 3.2, 1.8);
  } else {
    Limb(p, {cx, 27}, {cx, 38.5}, 4.5, Trousers);
    p.setPen(Qt::NoPen);
    p.setBrush(Shoes);
    p.drawEllipse(QPointF(cx + 1.5, 40), 3.6, 1.9);
  }
  // The far arm behind, the rucksack, the body and the near arm.
  if (walking) Limb(p, {cx, 17 + bob}, {cx + 6, 25 + bob}, 3.2, Jumper.darker(120));
  p.setPen(QPen(Pack.darker(150), 1));
  p.setBrush(Pack);
  p.drawRoundedRect(QRectF(cx - 9, 16 + bob, 6, 11), 2, 2);
  p.setPen(QPen(Jumper.darker(140), 1));
  p.setBrush(Jumper);
  p.drawRoundedRect(QRectF(cx - 4.5, 15 + bob, 10, 14), 4, 4);
  Limb(p, {cx + 0.5, 17 + bob}, walking ? QPointF(cx - 5, 26 + bob) : QPointF(cx + 1, 27 + bob), 3.2,
       Jumper);
  p.setPen(Qt::NoPen);
  p.setBrush(Skin);
  p.drawEllipse(walking ? QPointF(cx - 5.5, 27.5 + bob) : QPointF(cx + 1, 28.5), 2, 2);
  // Head in profile: nose to the east.
  p.setPen(QPen(Skin.darker(140), 1));
  p.setBrush(Skin);
  p.drawEllipse(QPointF(cx + 0.5, 9 + bob), 6, 7);
  p.drawEllipse(QPointF(cx + 6.3, 10 + bob), 1.6, 1.3);
  p.setPen(Qt::NoPen);
  p.setBrush(Hair);
  QPainterPath hair;
  hair.moveTo(cx + 5.5, 5 + bob);
  hair.cubicTo(cx + 3, 0 + bob, cx - 7, 1 + bob, cx - 5.8, 12 + bob);
  hair.lineTo(cx - 2, 11 + bob);
  hair.cubicTo(cx - 1, 6 + bob, cx + 2, 5 + bob, cx + 5.5, 5 + bob);
  p.drawPath(hair);
  p.setBrush(QColor(0x20, 0x20, 0x20));
  p.drawEllipse(QPointF(cx + 3.4, 8.8 + bob), 1, 1.2);
}

}  // namespace

QPixmap ManPicture(int index, qreal ratio) {
  QPixmap pixmap((QSizeF(ManWidth, ManHeight) * ratio).toSize());
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  switch (index) {
    case 0: FrontOrBack(p, false, 0); break;
    case 1: FrontOrBack(p, false, 1); break;
    case 2: FrontOrBack(p, false, -1); break;
    case 3: FrontOrBack(p, true, 0); break;
    case 4: FrontOrBack(p, true, 1); break;
    case 5: FrontOrBack(p, true, -1); break;
    case 6:
    case 7:
      p.translate(ManWidth, 0);
      p.scale(-1, 1);
      Side(p, index == 7);
      break;
    case 8: Side(p, false); break;
    case 9: Side(p, true); break;
    default: break;
  }
  return pixmap;
}

}  // namespace town_art
