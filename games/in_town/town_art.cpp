#include "games/in_town/town_art.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "games/in_town/town_rules.h"

namespace town_art {

namespace {

constexpr double TwipsPerPixel = 15;
constexpr int RoadHalf = 11;
constexpr int Kerb = 3;
constexpr int Verge = RoadHalf + Kerb;  // from a street's middle to the far side of its pavement
// Roads and the sea fade into the window's green over this margin, so the plan has no edge.
constexpr qreal EdgeFade = 14;
// Between a label and the man, and between a label and the panel's edge.
constexpr int LabelGap = 2;

const QColor Grass(0xC0, 0xDC, 0xB8);  // the window's own colour
const QColor Lawn(0xA8, 0xD4, 0x96);
const QColor Asphalt(0x80, 0x80, 0x86);
const QColor Pavement(0xDE, 0xD8, 0xC8);
const QColor Water(0x6C, 0xB4, 0xE4);
const QColor DeepWater(0x3E, 0x8C, 0xC8);
const QColor Sand(0xF0, 0xDC, 0xA0);
const QColor Outline(0x40, 0x40, 0x40);
const QColor Timber(0x6A, 0x40, 0x20);
const QColor Glass(0xA8, 0xD8, 0xF8);

// Which side of the man a place's label takes. Beside: level with his head, in the front
// garden of the block; Above and Below: over his head or under his feet, where the place's
// strip is too narrow for the label beside him.
enum class LabelSlot { BesideRight, BesideLeft, AboveLeft, AboveRight, Below, BelowRight };

// Everything about one place's picture.
struct Plot {
  QRect area;    // the hover area over the place
  QRectF door;   // its door or gate (empty when it has none)
  QRectF board;  // where its name is written (empty when nowhere)
  LabelSlot slot = LabelSlot::BesideRight;
};

// Buildings in a block stand back from the street in front of them: the label of the
// place appears in that front garden, beside the man, and never over a door.
const std::array<Plot, 19> Plots = {{
    {},
    {{4, 6, 58, 160}, {}, {}, LabelSlot::AboveLeft},                                  // 1 campsite
    {{100, 4, 264, 52}, {152, 40, 16, 16}, {130, 28, 60, 10}, LabelSlot::BesideRight},  // 2 station
    {{402, 4, 116, 52}, {492, 24, 10, 12}, {408, 6, 66, 9}, LabelSlot::BesideRight},    // 3 petrol
    {{554, 4, 96, 52}, {593, 24, 10, 12}, {562, 12, 72, 9}, LabelSlot::BesideRight},    // 4 post
    {{704, 4, 52, 150}, {}, {}, LabelSlot::AboveRight},                                // 5 harbour
    {{98, 88, 116, 80}, {150, 131, 12, 16}, {126, 101, 60, 9}, LabelSlot::BesideRight},  // 6 bank
    {{250, 88, 116, 80}, {}, {344, 96, 18, 20}, LabelSlot::BesideRight},                // 7 carpark
    {{402, 88, 116, 80}, {441, 133, 10, 14}, {482, 100, 13, 46}, LabelSlot::BesideRight},  // 8 hotel
    {{554, 88, 116, 80}, {602, 131, 20, 16}, {648, 90, 14, 14}, LabelSlot::BesideRight},  // 9 hospital
    {{704, 166, 54, 34}, {}, {}, LabelSlot::BelowRight},                               // 10 bridge
    {{98, 199, 106, 80}, {110, 242, 10, 16}, {}, LabelSlot::BesideRight},              // 11 church
    {{210, 199, 156, 80}, {282, 242, 12, 16}, {}, LabelSlot::BesideRight},             // 12 townhall
    {{402, 199, 116, 80}, {440, 242, 10, 16}, {416, 225, 56, 10}, LabelSlot::BesideRight},  // 13 tourist
    {{554, 199, 116, 80}, {}, {}, LabelSlot::BesideRight},                             // 14 stadium
    {{592, 310, 156, 78}, {644, 368, 10, 18}, {620, 344, 58, 10}, LabelSlot::Below},     // 15 school
    {{4, 300, 58, 112}, {25, 388, 16, 20}, {}, LabelSlot::AboveLeft},                  // 16 castle
    {{98, 310, 116, 80}, {}, {}, LabelSlot::BesideLeft},                               // 17 park
    {{250, 310, 116, 80}, {291, 352, 10, 17}, {266, 328, 60, 11}, LabelSlot::BesideLeft},  // 18 police
}};

const Plot& PlotOf(int place) {
  return Plots[static_cast<std::size_t>(place >= 1 && place <= town::JunctionCount ? place : 0)];
}

QRectF DoorOf(int place) { return PlotOf(place).door; }
QRectF BoardOf(int place) { return PlotOf(place).board; }

bool LabelOnRight(LabelSlot s) {
  return s == LabelSlot::BesideRight || s == LabelSlot::AboveRight || s == LabelSlot::BelowRight;
}
bool LabelBelow(LabelSlot s) { return s == LabelSlot::Below || s == LabelSlot::BelowRight; }

// The no-entry sign stands beside the forbidden road, on the side away from the junction's
// label, so that the label never hides it. Up a road leaving northward it stands high
// enough for the labels level with the man's head to pass below it.
QPointF NoEntrySignCentre(int junction) {
  const QPointF c = JunctionPoint(junction);
  const LabelSlot slot = PlotOf(junction).slot;
  const qreal across = RoadHalf + Kerb + 10;
  switch (town::NoEntryDirection(junction)) {
    case town::North: return c + QPointF(LabelOnRight(slot) ? -across : across, -50);
    case town::South: return c + QPointF(LabelOnRight(slot) ? -across : across, 40);
    case town::West: return c + QPointF(-36, LabelBelow(slot) ? -across : across);
    case town::East: return c + QPointF(30, LabelBelow(slot) ? -across : across);
    default: return {};
  }
}

QRectF NoEntrySignRect(int junction) {
  if (town::NoEntryDirection(junction) == 0) return {};
  const QPointF c = NoEntrySignCentre(junction);
  return QRectF(c.x() - 8, c.y() - 8, 16, 22);  // the disc and its post
}

// The town's grid: column c's and row r's street middles.
qreal ColumnX(int c) { return JunctionPoint(c).x(); }
qreal RowY(int r) { return JunctionPoint(5 * (r - 1) + 1).y(); }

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

// A door with its handle; glass doors show two panes.
void Door(QPainter& p, const QRectF& r, const QColor& c, bool arched = false) {
  p.setPen(QPen(c.darker(150), 1));
  p.setBrush(c);
  if (arched)
    Arch(p, r);
  else
    p.drawRect(r);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xF0, 0xC8, 0x30));
  p.drawEllipse(QPointF(r.right() - 2.5, r.center().y() + 1), 1, 1);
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

// A low clipped hedge along a front garden.
void Hedge(QPainter& p, const QRectF& r) {
  p.setPen(QPen(QColor(0x3A, 0x7A, 0x30), 1));
  p.setBrush(QColor(0x58, 0xA0, 0x48));
  p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
}

// A bed of flowers in three colours.
void Flowers(QPainter& p, const QRectF& r) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x7A, 0x5A, 0x3A));
  p.drawRoundedRect(r, 2, 2);
  const std::array<QColor, 3> colours = {QColor(0xF0, 0x40, 0x60), QColor(0xFF, 0xE0, 0x30),
                                         QColor(0xF8, 0xF8, 0xF8)};
  int i = 0;
  for (qreal x = r.left() + 2.5; x < r.right() - 1; x += 4, ++i) {
    p.setBrush(colours[static_cast<std::size_t>(i % 3)]);
    p.drawEllipse(QPointF(x, r.center().y() + ((i % 2) ? 1 : -1)), 1.7, 1.7);
  }
}

// A path of paving from a door down to the pavement.
void Path(QPainter& p, qreal centreX, qreal top, qreal bottom, qreal width) {
  p.setPen(Qt::NoPen);
  p.setBrush(Pavement.darker(104));
  p.drawRect(QRectF(centreX - width / 2, top, width, bottom - top));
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

void Star(QPainter& p, QPointF c, qreal outer) {
  QPolygonF star;
  for (int k = 0; k < 10; ++k) {
    const double a = -M_PI / 2 + k * M_PI / 5;
    const double rr = k % 2 == 0 ? outer : outer * 0.44;
    star << c + QPointF(rr * std::cos(a), rr * std::sin(a));
  }
  p.drawPolygon(star);
}

// --- The places -------------------------------------------------------------------------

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
  p.setPen(QPen(QColor(0x8A, 0x6A, 0x4A), 2));
  for (qreal x = r.left() + 18; x < r.right() - 16; x += 6)
    p.drawLine(QPointF(x, railY - 4), QPointF(x, railY + 4));
  p.setPen(QPen(QColor(0x60, 0x60, 0x68), 1.5));
  p.drawLine(QPointF(r.left() + 14, railY - 3), QPointF(r.right() - 14, railY - 3));
  p.drawLine(QPointF(r.left() + 14, railY + 3), QPointF(r.right() - 14, railY + 3));
  p.setPen(QPen(QColor(0x90, 0x10, 0x10), 1));
  p.setBrush(QColor(0xE8, 0x30, 0x30));
  for (qreal x : {r.left() + 14, r.right() - 18}) p.drawRect(QRectF(x, railY - 5, 4, 10));
  const QRectF train(r.left() + 60, railY - 6, 150, 12);
  p.setBrush(QColor(0xD8, 0x28, 0x28));
  for (int car = 0; car < 3; ++car) {
    const QRectF c(train.left() + car * 51, train.top(), 48, 12);
    p.drawRoundedRect(c, car == 2 ? 6 : 2, 2);
    p.save();
    p.setBrush(QColor(0xFF, 0xF4, 0xC8));
    for (int w = 0; w < 5; ++w) p.drawRect(QRectF(c.left() + 5 + w * 8.5, c.top() + 3, 5, 4));
    p.restore();
  }
  // The platform under its canopy, east of the hall.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xD8, 0xD0, 0xC0));
  p.drawRect(QRectF(r.left() + 110, r.top() + 14, r.width() - 112, 22));
  p.setBrush(QColor(0xF4, 0xE0, 0x40));
  p.drawRect(QRectF(r.left() + 110, r.top() + 14, r.width() - 112, 2));
  const QRectF canopy(r.left() + 154, r.top() + 18, r.width() - 160, 8);
  p.setPen(QPen(Outline, 1));
  for (qreal x = canopy.left() + 4; x < canopy.right(); x += 24)
    p.drawLine(QPointF(x, canopy.bottom()), QPointF(x, r.top() + 32));
  p.setBrush(QColor(0x2C, 0x6C, 0x4C));
  p.drawRect(canopy);
  p.setPen(QPen(QColor(0xF0, 0xF0, 0xF0), 1));
  for (qreal x = canopy.left() + 6; x < canopy.right() - 2; x += 8)
    p.drawLine(QPointF(x, canopy.top() + 1), QPointF(x, canopy.bottom() - 1));
  // A bench and a lamp on the platform.
  p.setPen(QPen(Timber, 2));
  p.drawLine(QPointF(canopy.left() + 34, r.top() + 30), QPointF(canopy.left() + 50, r.top() + 30));
  p.setPen(QPen(Outline, 1.2));
  p.drawLine(QPointF(r.left() + 124, r.top() + 34), QPointF(r.left() + 124, r.top() + 20));
  p.setBrush(QColor(0xFF, 0xF0, 0x90));
  p.drawEllipse(QPointF(r.left() + 124, r.top() + 19), 2.5, 2.5);
  // The station hall with its clock, its name and its arched entrance.
  const QRectF hall(r.left() + 12, r.top() + 22, 96, 30);
  Shadow(p, hall);
  p.setPen(QPen(Outline, 1));
  p.setBrush(QColor(0xF2, 0xE2, 0xB8));
  p.drawRect(hall);
  Roof(p, hall.left(), hall.right(), hall.top(), 6, QColor(0x7A, 0x3C, 0x2A));
  const QPointF clock(hall.center().x(), hall.top() - 4);
  p.setBrush(Qt::white);
  p.setPen(QPen(Outline, 1));
  p.drawEllipse(clock, 5, 5);
  p.drawLine(clock, clock + QPointF(0, -3.5));
  p.drawLine(clock, clock + QPointF(2.5, 1));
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
  p.drawRect(r);
  // Two pumps under the canopy.
  for (int i = 0; i < 2; ++i) {
    const QRectF pump(r.left() + 12 + i * 32, r.top() + 16, 11, 17);
    p.setPen(QPen(Outline, 1));
    p.setBrush(i == 0 ? QColor(0x28, 0xA0, 0x3C) : QColor(0xF0, 0xC0, 0x20));
    p.drawRoundedRect(pump, 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(pump.left() + 2, pump.top() + 3, 7, 4));
    p.setPen(QPen(Qt::black, 1.2));
    p.drawLine(pump.topRight() + QPointF(0, 8), pump.topRight() + QPointF(4, 14));
  }
  const QRectF canopy = BoardOf(3).adjusted(-2, -1, 2, 2);
  p.setPen(QPen(Outline, 2));
  p.drawLine(QPointF(canopy.left() + 3, canopy.bottom()), QPointF(canopy.left() + 3, r.top() + 34));
  p.drawLine(QPointF(canopy.right() - 3, canopy.bottom()), QPointF(canopy.right() - 3, r.top() + 34));
  p.setPen(QPen(QColor(0x90, 0x10, 0x10), 1));
  p.setBrush(QColor(0xE0, 0x30, 0x28));
  p.drawRect(canopy);
  p.setPen(Qt::white);
  p.setFont(SignFont(8));
  p.drawText(BoardOf(3), Qt::AlignCenter, "PETROL");
  // The shop, with a car filling up beside it.
  const QRectF shop(r.right() - 36, r.top() + 10, 32, 22);
  Shadow(p, shop);
  p.setPen(QPen(Outline, 1));
  p.setBrush(QColor(0xF4, 0xF0, 0xE4));
  p.drawRect(shop);
  p.setBrush(QColor(0xE0, 0x30, 0x28));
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
  for (qreal y = b.top() + 4; y < b.bottom(); y += 4) p.drawLine(QPointF(b.left(), y), QPointF(b.right(), y));
  Roof(p, b.left(), b.right(), b.top(), 5, QColor(0x50, 0x50, 0x58));
  Sign(p, BoardOf(4), "POST OFFICE", QColor(0xE8, 0x20, 0x20), QColor(0xFF, 0xE0, 0x30), 7);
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
  p.drawRect(QRectF(box.left() + 2, box.top() + 6, 5, 1.5));
}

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

void Harbour(QPainter& p, const QRectF& r) {
  // The quay wall along the water, from the top of the town down to the bridge.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xB0, 0xA0, 0x88));
  p.drawRect(QRectF(r.left() - 2, r.top() + 8, 10, r.height() + 4));
  p.setPen(QPen(QColor(0x80, 0x70, 0x58), 1));
  for (qreal y = r.top() + 14; y < r.bottom() + 10; y += 10)
    p.drawLine(QPointF(r.left() - 2, y), QPointF(r.left() + 8, y));
  // A jetty, moored boats, bollards and a lifebuoy.
  p.setPen(QPen(QColor(0x8A, 0x5A, 0x30), 3));
  p.drawLine(QPointF(r.left() + 8, r.top() + 84), QPointF(r.left() + 34, r.top() + 84));
  Boat(p, {r.left() + 30, r.top() + 62}, QColor(0xE0, 0x40, 0x30), true);
  Boat(p, {r.left() + 24, r.top() + 102}, QColor(0xF4, 0xF4, 0xF4), false);
  Boat(p, {r.left() + 34, r.top() + 138}, QColor(0x30, 0x60, 0xC0), true);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x40, 0x40, 0x40));
  for (qreal y : {r.top() + 56, r.top() + 96, r.top() + 132}) p.drawEllipse(QPointF(r.left() + 4, y), 2, 2);
  p.setPen(QPen(QColor(0xE8, 0x20, 0x20), 2.5));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(r.left() + 3, r.top() + 116), 3.5, 3.5);
}

void Bank(QPainter& p, const QRectF& r) {
  const QRectF door = DoorOf(6);
  const QRectF b(r.left() + 12, r.top() + 24, 92, door.bottom() - r.top() - 24);
  Path(p, door.center().x(), b.bottom(), r.bottom(), 16);
  Hedge(p, QRectF(r.left() + 2, b.bottom() + 6, 38, 6));
  Hedge(p, QRectF(r.right() - 40, b.bottom() + 6, 38, 6));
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
  p.drawText(BoardOf(6), Qt::AlignCenter, "BANK");
  // Columns either side of the door, and the steps.
  p.setPen(QPen(QColor(0x90, 0x8A, 0x7C), 1));
  p.setBrush(Qt::white);
  for (qreal x : {b.left() + 6, b.left() + 20, b.left() + 34, b.right() - 40, b.right() - 26, b.right() - 12})
    p.drawRect(QRectF(x, b.top() + 3, 6, b.height() - 6));
  p.setBrush(QColor(0xC8, 0xC2, 0xB2));
  p.drawRect(QRectF(b.left() - 3, b.bottom() - 3, b.width() + 6, 3));
  Door(p, door, QColor(0x6A, 0x4A, 0x2A));
  // A big pound coin on the lawn.
  p.setPen(QPen(QColor(0xA0, 0x80, 0x10), 1));
  p.setBrush(QColor(0xF4, 0xCC, 0x30));
  const QPointF coin(r.right() - 14, r.bottom() - 10);
  p.drawEllipse(coin, 7, 7);
  p.setPen(QColor(0x70, 0x50, 0x00));
  p.setFont(SignFont(10));
  p.drawText(QRectF(coin.x() - 7, coin.y() - 7, 14, 14), Qt::AlignCenter, "£");
}

void Carpark(QPainter& p, const QRectF& r) {
  p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
  p.setBrush(QColor(0x9A, 0x9A, 0xA0));
  p.drawRoundedRect(r.adjusted(2, 2, -2, -2), 3, 3);
  // Bays in two rows.
  p.setPen(QPen(Qt::white, 1));
  for (int i = 0; i <= 6; ++i) {
    const qreal x = r.left() + 6 + i * 14;
    p.drawLine(QPointF(x, r.top() + 4), QPointF(x, r.top() + 26));
    p.drawLine(QPointF(x, r.bottom() - 26), QPointF(x, r.bottom() - 4));
  }
  const std::array<QColor, 6> colours = {QColor(0xE0, 0x30, 0x30), QColor(0x30, 0x80, 0xE0),
                                         QColor(0xF0, 0xD0, 0x20), QColor(0x40, 0xB0, 0x50),
                                         QColor(0xF0, 0xF0, 0xF0), QColor(0x90, 0x40, 0xC0)};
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
  Windows(p, QRectF(b.left() + 2, b.top() + 4, b.width() - 4, b.height() - 24), 4, 3, Glass, Outline);
  // The canopy over the door.
  p.setPen(QPen(Outline, 1));
  p.setBrush(QColor(0x8C, 0x3C, 0x5C));
  p.drawRect(QRectF(door.center().x() - 12, door.top() - 5, 24, 5));
  Door(p, door, Timber);
  // The sign hanging on the side, and the stars over the roof.
  const QRectF board = BoardOf(8);
  Sign(p, board, "", QColor(0x8C, 0x3C, 0x5C), Qt::white);
  p.setPen(Qt::white);
  p.setFont(SignFont(9));
  const QString word = "HOTEL";
  for (int i = 0; i < word.size(); ++i)
    p.drawText(QRectF(board.left(), board.top() + 1 + i * 9, board.width(), 10), Qt::AlignCenter,
               word.mid(i, 1));
  p.setPen(QPen(QColor(0xA0, 0x80, 0x10), 0.6));
  p.setBrush(QColor(0xFF, 0xD8, 0x20));
  for (int i = 0; i < 3; ++i) Star(p, {b.left() + 20 + i * 12, b.top() - 8}, 4.5);
  Tree(p, {r.right() - 10, r.top() + 18}, 7);
  Tree(p, {r.right() - 12, r.bottom() - 14}, 6, QColor(0x3C, 0x88, 0x30));
}

void Hospital(QPainter& p, const QRectF& r) {
  const QRectF door = DoorOf(9);
  const QRectF b(r.left() + 6, r.top() + 12, r.width() - 12, door.bottom() - r.top() - 12);
  Path(p, door.center().x(), b.bottom(), r.bottom(), 24);
  Shadow(p, b);
  p.setPen(QPen(Outline, 1));
  p.setBrush(QColor(0xFA, 0xFA, 0xFA));
  p.drawRect(b);
  p.setBrush(QColor(0xB8, 0xD0, 0xE0));
  p.drawRect(QRectF(b.left() - 2, b.top() - 4, b.width() + 4, 5));
  Windows(p, QRectF(b.left() + 2, b.top() + 4, 36, b.height() - 8), 2, 2, QColor(0x9C, 0xCC, 0xF0),
          Outline);
  Windows(p, QRectF(b.right() - 38, b.top() + 4, 36, b.height() - 8), 2, 2,
          QColor(0x9C, 0xCC, 0xF0), Outline);
  // The red cross over the glass doors.
  const QPointF c(door.center().x(), b.top() + 12);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xE0, 0x18, 0x18));
  p.drawRect(QRectF(c.x() - 3.5, c.y() - 9, 7, 18));
  p.drawRect(QRectF(c.x() - 9, c.y() - 3.5, 18, 7));
  p.setPen(QPen(Outline, 1));
  p.setBrush(QColor(0x88, 0xB8, 0xE0));
  p.drawRect(door);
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
  p.drawRect(QRectF(van.left() + 10, van.top() - 2, 6, 3));
  p.setBrush(QColor(0xB8, 0xDC, 0xF4));
  p.drawRect(QRectF(van.right() - 7, van.top() + 2, 5, 4));
  p.setBrush(QColor(0x30, 0x30, 0x30));
  p.drawEllipse(QPointF(van.left() + 6, van.bottom()), 2.5, 2.5);
  p.drawEllipse(QPointF(van.right() - 6, van.bottom()), 2.5, 2.5);
}

void Church(QPainter& p, const QRectF& r) {
  const QRectF door = DoorOf(11);
  const qreal ground = door.bottom();
  // The churchyard: a path, a yew and two headstones.
  Path(p, door.center().x(), ground, r.bottom(), 10);
  Tree(p, {r.right() - 8, ground + 8}, 6, QColor(0x2E, 0x6C, 0x30));
  p.setPen(QPen(QColor(0x80, 0x80, 0x80), 0.8));
  p.setBrush(QColor(0xC8, 0xC8, 0xC8));
  for (qreal x : {r.left() + 62, r.left() + 74}) p.drawRoundedRect(QRectF(x, ground + 4, 6, 8), 3, 2);
  const QRectF tower(r.left() + 6, r.top() + 22, 22, ground - r.top() - 22);
  const QRectF nave(tower.right(), r.top() + 33, r.width() - 36, ground - r.top() - 33);
  Shadow(p, nave.united(tower));
  p.setPen(QPen(Outline, 1));
  p.setBrush(QColor(0xD8, 0xCC, 0xB0));
  p.drawRect(nave);
  Roof(p, nave.left() + 3, nave.right(), nave.top(), 10, QColor(0x6A, 0x6A, 0x78));
  p.setBrush(QColor(0x7C, 0x5C, 0xC8));
  for (int i = 0; i < 3; ++i) Arch(p, QRectF(nave.left() + 10 + i * 18, nave.top() + 5, 8, 15));
  // The tower with its spire, cross and clock.
  p.setBrush(QColor(0xD0, 0xC4, 0xA6));
  p.drawRect(tower);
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

void Townhall(QPainter& p, const QRectF& r) {
  const QRectF door = DoorOf(12);
  const qreal ground = door.bottom();
  Path(p, door.center().x(), ground, r.bottom(), 22);
  Flowers(p, QRectF(r.left() + 10, ground + 5, 36, 5));
  Flowers(p, QRectF(r.right() - 46, ground + 5, 36, 5));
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
  p.drawLine(clock, clock + QPointF(0, -4.5));
  p.drawLine(clock, clock + QPointF(-3, 2));
  p.setPen(QPen(Outline, 1.2));
  p.drawLine(QPointF(tower.center().x(), tower.top() - 8), QPointF(tower.center().x(), r.top()));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xD0, 0x20, 0x30));
  p.drawRect(QRectF(tower.center().x(), r.top(), 11, 6));
  // Columns and steps at the door.
  p.setPen(QPen(Outline, 1));
  p.setBrush(Qt::white);
  for (qreal x : {tower.left() + 2, tower.right() - 6}) p.drawRect(QRectF(x, tower.top() + 19, 4, ground - tower.top() - 19));
  Door(p, door, Timber, true);
  p.setBrush(QColor(0xC8, 0xC0, 0xA8));
  p.drawRect(QRectF(tower.left() - 4, ground - 2, tower.width() + 8, 3));
}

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
  Windows(p, QRectF(b.left() + 2, BoardOf(13).bottom() + 2, 28, 18), 2, 1, QColor(0xA8, 0xD8, 0xF8),
          Outline);
  Windows(p, QRectF(b.right() - 30, BoardOf(13).bottom() + 2, 28, 18), 2, 1,
          QColor(0xA8, 0xD8, 0xF8), Outline);
  Door(p, door, Timber);
  // The "i" sign on its pole.
  const QPointF c(r.right() - 18, r.top() + 22);
  p.setPen(QPen(Outline, 2));
  p.drawLine(c, QPointF(c.x(), ground));
  p.setPen(QPen(Qt::white, 1.5));
  p.setBrush(QColor(0x10, 0x60, 0xD0));
  p.drawEllipse(c, 11, 11);
  p.setPen(Qt::white);
  p.setFont(SignFont(16));
  p.drawText(QRectF(c.x() - 11, c.y() - 11, 22, 22), Qt::AlignCenter, "i");
}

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
  const QRectF pitch = outer.adjusted(22, 14, -22, -14);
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
  // Floodlights, and flags on the forecourt.
  p.setPen(QPen(Outline, 1));
  p.setBrush(QColor(0xFF, 0xF4, 0x90));
  for (QPointF c : {outer.topLeft() + QPointF(12, 5), outer.topRight() + QPointF(-12, 5),
                    outer.bottomLeft() + QPointF(12, -5), outer.bottomRight() + QPointF(-12, -5)})
    p.drawRect(QRectF(c.x() - 4, c.y() - 3, 8, 6));
  for (int i = 0; i < 4; ++i) {
    const QPointF pole(r.left() + 20 + i * 26, r.bottom() - 4);
    p.setPen(QPen(Outline, 1));
    p.drawLine(pole, pole + QPointF(0, -14));
    p.setPen(Qt::NoPen);
    p.setBrush(i % 2 ? QColor(0x30, 0x50, 0xD0) : QColor(0xD0, 0x30, 0x30));
    p.drawRect(QRectF(pole.x(), pole.y() - 14, 8, 5));
  }
}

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
  Windows(p, QRectF(b.left() + 2, BoardOf(15).bottom() + 1, 36, ground - BoardOf(15).bottom() - 2), 2, 1,
          Glass, Qt::white);
  Windows(p, QRectF(b.right() - 38, BoardOf(15).bottom() + 1, 36, ground - BoardOf(15).bottom() - 2), 2,
          1, Glass, Qt::white);
  Door(p, door, QColor(0x20, 0x50, 0x90));
}

void Castle(QPainter& p, const QRectF& r) {
  const QColor stone(0xA8, 0xA4, 0x9C);
  auto battlements = [&](const QRectF& top) {
    for (qreal x = top.left(); x < top.right() - 1; x += 6)
      p.drawRect(QRectF(x, top.top() - 4, 3.5, 4));
  };
  const QRectF gate = DoorOf(16);
  const qreal ground = gate.bottom() + 2;
  const QRectF wall(r.left() + 8, r.top() + 56, r.width() - 16, ground - r.top() - 56);
  Shadow(p, wall);
  p.setPen(QPen(stone.darker(160), 1));
  p.setBrush(stone);
  p.drawRect(wall);
  battlements(wall);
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
  for (qreal x = gate.left() + 3; x < gate.right(); x += 3.5)
    p.drawLine(QPointF(x, gate.top() + 3), QPointF(x, gate.bottom()));
}

void Park(QPainter& p, const QRectF& r) {
  p.setPen(QPen(QColor(0x4A, 0x8A, 0x3A), 1));
  p.setBrush(QColor(0x8C, 0xD0, 0x6C));
  p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 6, 6);
  // Paths, a pond with a duck, trees, a bench, a swing and flowers.
  p.setPen(QPen(QColor(0xE8, 0xD8, 0xA8), 4, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  QPainterPath path;
  path.moveTo(r.left() + 2, r.bottom() - 10);
  path.cubicTo(r.left() + 40, r.bottom() - 20, r.left() + 60, r.top() + 20, r.right() - 2, r.top() + 16);
  p.drawPath(path);
  p.setPen(QPen(QColor(0x3C, 0x7C, 0xB8), 1));
  p.setBrush(Water);
  const QRectF pond(r.left() + 60, r.top() + 30, 46, 26);
  p.drawEllipse(pond);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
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
  p.drawEllipse(QPointF(door.center().x(), door.top() - 4), 3.5, 3.5);
  // A police car, white with blue and yellow checks.
  const QRectF car(r.right() - 26, r.top() + 18, 16, 30);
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

// --- The ground: lawns, the sea, the streets and the bridge ------------------------------

QRectF RoadRect(QPointF a, QPointF b, qreal half) {
  return QRectF(QPointF(std::min(a.x(), b.x()) - half, std::min(a.y(), b.y()) - half),
                QPointF(std::max(a.x(), b.x()) + half, std::max(a.y(), b.y()) + half));
}

// The streets as pairs of points, no-entry roads included: they leave the plan, except the
// one south from the stadium, which ends at a field gate.
struct Segment {
  QPointF a, b;
  bool noEntry;
};

constexpr qreal FieldRoadLength = 86;

std::vector<Segment> Segments() {
  std::vector<Segment> out;
  for (int j = 1; j <= town::JunctionCount; ++j) {
    for (int d : {town::East, town::South}) {
      const int n = town::Neighbour(j, d);
      if (n != 0) out.push_back({JunctionPoint(j), JunctionPoint(n), false});
    }
    const QPointF c = JunctionPoint(j);
    QPointF end = c;
    switch (town::NoEntryDirection(j)) {
      case town::North: end.setY(-20); break;
      case town::West: end.setX(-20); break;
      case town::East: end.setX(PlanWidth + 20); break;
      case town::South: end.setY(c.y() + FieldRoadLength); break;
      default: continue;
    }
    out.push_back({c, end, true});
  }
  return out;
}

// Lawns fill the blocks between four junctions (the streets run round them, or the
// neighbouring lawn where a street is missing); elsewhere the ground is the window's green.
void Lawns(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(Lawn);
  for (int r = 1; r <= 3; ++r) {
    for (int c = 1; c <= 4; ++c) {
      const int corner = 5 * (r - 1) + c;  // the block's top-left junction
      if (corner + 6 > town::JunctionCount) continue;  // the short bottom row has no corner there
      p.drawRect(QRectF(QPointF(ColumnX(c), RowY(r)), QPointF(ColumnX(c + 1), RowY(r + 1))));
    }
  }
}

// The sea east of the town: a quay down to the bridge, then a sandy beach curving away
// to the east.
QPainterPath SeaPath() {
  const qreal shore = ColumnX(5) + Verge + 10;
  QPainterPath water;
  water.moveTo(shore, -20);
  water.lineTo(shore, RowY(2) + 54);
  water.cubicTo(shore, RowY(2) + 96, shore + 26, RowY(3) + 4, PlanWidth + 20, RowY(3) + 10);
  water.lineTo(PlanWidth + 20, -20);
  water.closeSubpath();
  return water;
}

void Sea(QPainter& p) {
  const QPainterPath water = SeaPath();
  // The beach: a broad band of sand along the southern shore, half of it under the water.
  p.save();
  p.setClipRect(QRectF(0, RowY(2) + Verge + 4, PlanWidth, PlanHeight));
  p.setPen(QPen(Sand, 16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(water);
  p.restore();
  QLinearGradient deep(ColumnX(5), 0, PlanWidth, 0);
  deep.setColorAt(0.0, Water.lighter(110));
  deep.setColorAt(1.0, Water.darker(108));
  p.setPen(QPen(DeepWater, 1.5));
  p.setBrush(deep);
  p.drawPath(water);
  // Foam where the waves reach the sand, and ripples on the open water.
  p.save();
  p.setClipRect(QRectF(0, RowY(2) + Verge + 6, PlanWidth, PlanHeight));
  p.setPen(QPen(QColor(0xF4, 0xFA, 0xFF), 2, Qt::DotLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(water.translated(-2, -3));
  p.restore();
  p.setPen(QPen(QColor(0xC8, 0xE8, 0xFA), 1));
  for (QPointF w : {QPointF(728, 30), QPointF(744, 78), QPointF(722, 124), QPointF(740, 236),
                    QPointF(726, 250), QPointF(744, 156), QPointF(750, 270)}) {
    p.drawArc(QRectF(w.x() - 5, w.y() - 2, 5, 4), 0, 180 * 16);
    p.drawArc(QRectF(w.x(), w.y() - 2, 5, 4), 0, 180 * 16);
  }
}

void Streets(QPainter& p) {
  const auto segments = Segments();
  // Pavements first, then the roads on top, so that crossings join cleanly.
  p.setPen(Qt::NoPen);
  p.setBrush(Pavement);
  for (const Segment& s : segments) p.drawRect(RoadRect(s.a, s.b, Verge));
  for (int j = 1; j <= town::JunctionCount; ++j)
    p.drawRoundedRect(RoadRect(JunctionPoint(j), JunctionPoint(j), Verge + 2), 4, 4);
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
    p.drawLine(s.a + u * (RoadHalf + 4), s.b - u * (s.noEntry ? 0.0 : RoadHalf + 4.0));
  }
}

// The bridge carries the road east from the bridge junction over the water.
void Bridge(QPainter& p) {
  const qreal y = RowY(2);
  const qreal start = ColumnX(5) + Verge + 6;
  const QRectF deck(start, y - RoadHalf - 5, PlanWidth + 20 - start, 2 * RoadHalf + 10);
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

// Fades whatever the painter has drawn into nothing at the panel's edges, fully transparent
// on the outermost pixels, so that the window's green shows through there.
void FadeEdges(QPainter& p) {
  p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
  const QRectF all(0, 0, PlanWidth, PlanHeight);
  const std::array<QLineF, 4> inwards = {{
      {0, 0, EdgeFade, 0},
      {PlanWidth, 0, PlanWidth - EdgeFade, 0},
      {0, 0, 0, EdgeFade},
      {0, PlanHeight, 0, PlanHeight - EdgeFade},
  }};
  for (const QLineF& l : inwards) {
    QLinearGradient g(l.p1(), l.p2());
    g.setColorAt(0.0, QColor(0, 0, 0, 0));
    g.setColorAt(2.0 / EdgeFade, QColor(0, 0, 0, 0));
    g.setColorAt(1.0, QColor(0, 0, 0, 255));
    p.fillRect(all, g);
  }
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

QImage Ground(QSize devicePixels) {
  QImage ground(devicePixels, QImage::Format_ARGB32_Premultiplied);
  ground.fill(Qt::transparent);
  QPainter p(&ground);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(devicePixels.width() / qreal(PlanWidth), devicePixels.height() / qreal(PlanHeight));
  Lawns(p);
  Sea(p);
  Streets(p);
  Bridge(p);
  FadeEdges(p);
  return ground;
}

// --- Things standing on the ground -------------------------------------------------------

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

// A five-bar gate across the end of the road into the fields.
void FieldGate(QPainter& p, QPointF middle) {
  const QRectF gate(middle.x() - RoadHalf - 2, middle.y() - 6, 2 * RoadHalf + 4, 7);
  p.setPen(QPen(QColor(0x7A, 0x5A, 0x3A), 1.2));
  for (int i = 0; i < 3; ++i)
    p.drawLine(QPointF(gate.left(), gate.top() + i * 3), QPointF(gate.right(), gate.top() + i * 3));
  p.drawLine(gate.topLeft(), QPointF(gate.center().x(), gate.bottom()));
  p.setPen(QPen(QColor(0x5A, 0x3A, 0x1A), 2));
  p.drawLine(QPointF(gate.left(), gate.top() - 2), QPointF(gate.left(), gate.bottom() + 1));
  p.drawLine(QPointF(gate.right(), gate.top() - 2), QPointF(gate.right(), gate.bottom() + 1));
}

void Scenery(QPainter& p) {
  // Trees along the road leaving the town westward.
  Tree(p, {18, 240}, 8);
  Tree(p, {46, 262}, 8, QColor(0x3C, 0x88, 0x30));
  Tree(p, {20, 282}, 6, QColor(0x5C, 0xA8, 0x44));
  // The garden between the hotel and the tourist office, where no street runs.
  const qreal gardenY = RowY(2);
  Hedge(p, QRectF(ColumnX(3) + Verge + 4, gardenY - 3, ColumnX(4) - ColumnX(3) - 2 * Verge - 8, 6));
  Tree(p, {ColumnX(3) + 30, gardenY - 2}, 7);
  Tree(p, {ColumnX(3) + 76, gardenY - 1}, 8, QColor(0x3C, 0x88, 0x30));
  Tree(p, {ColumnX(3) + 120, gardenY - 2}, 7);
  // The fields south of the stadium, and the gate at the end of its no-entry road.
  const QRectF field(ColumnX(3) + Verge + 6, RowY(3) + 60, 92, 24);
  p.setPen(QPen(QColor(0x9A, 0x80, 0x50), 1));
  p.setBrush(QColor(0xD8, 0xC4, 0x80));
  p.drawRoundedRect(field, 4, 4);
  p.setPen(QPen(QColor(0x70, 0xA0, 0x40), 2, Qt::SolidLine, Qt::RoundCap));
  for (qreal y = field.top() + 5; y < field.bottom() - 2; y += 5)
    p.drawLine(QPointF(field.left() + 5, y), QPointF(field.right() - 5, y));
  Tree(p, {ColumnX(3) + 32, RowY(3) + 32}, 9);
  Tree(p, {ColumnX(3) + 64, RowY(3) + 44}, 8, QColor(0x3C, 0x88, 0x30));
  Tree(p, {ColumnX(3) + 100, RowY(3) + 30}, 9);
  Tree(p, {ColumnX(4) + 36, RowY(3) + 72}, 7, QColor(0x5C, 0xA8, 0x44));
  for (int j = 1; j <= town::JunctionCount; ++j) {
    if (town::NoEntryDirection(j) == town::South)
      FieldGate(p, JunctionPoint(j) + QPointF(0, FieldRoadLength - 2));
  }
}

}  // namespace

QPointF JunctionPoint(int junction) {
  return {town::ManLeft(junction) / TwipsPerPixel + ManFootX,
          town::ManTop(junction) / TwipsPerPixel + ManFootY};
}

QRect ManRect(int junction) {
  return QRect(static_cast<int>(std::lround(town::ManLeft(junction) / TwipsPerPixel)),
               static_cast<int>(std::lround(town::ManTop(junction) / TwipsPerPixel)), ManWidth,
               ManHeight);
}

QRect PlaceArea(int place) { return PlotOf(place).area; }
QRect DoorArea(int place) { return DoorOf(place).toAlignedRect(); }
QRect NameBoardArea(int place) { return BoardOf(place).toAlignedRect(); }
QRect NoEntrySignArea(int junction) { return NoEntrySignRect(junction).toAlignedRect(); }

QRect LabelRect(int place, QSize labelSize) {
  const QRect man = ManRect(place);
  const QPoint j = JunctionPoint(place).toPoint();
  // Level with his head the label's bottom stays clear of the pavement.
  const int besideBottom = j.y() - Verge - 1;
  QRect r(QPoint(0, 0), labelSize);
  switch (PlotOf(place).slot) {
    case LabelSlot::BesideRight: r.moveBottomLeft({man.right() + 1 + LabelGap, besideBottom}); break;
    case LabelSlot::BesideLeft: r.moveBottomRight({man.left() - 1 - LabelGap, besideBottom}); break;
    case LabelSlot::AboveLeft: r.moveBottomRight({j.x() - Verge - 1, man.top() - 1 - LabelGap}); break;
    case LabelSlot::AboveRight: r.moveBottomLeft({j.x() + Verge + 1, man.top() - 1 - LabelGap}); break;
    case LabelSlot::Below:
      r.moveTopLeft({j.x() - labelSize.width() / 2, man.bottom() + 1 + LabelGap});
      break;
    case LabelSlot::BelowRight: r.moveTopLeft({j.x() + Verge + 1, man.bottom() + 1 + LabelGap}); break;
  }
  r.moveLeft(std::clamp(r.left(), LabelGap, PlanWidth - LabelGap - r.width()));
  r.moveTop(std::clamp(r.top(), LabelGap, PlanHeight - LabelGap - r.height()));
  return r;
}

QPixmap TownPlan(QSize size, qreal ratio) {
  QPixmap pixmap((QSizeF(size) * ratio).toSize());
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Grass);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size.width() / qreal(PlanWidth), size.height() / qreal(PlanHeight));
  p.drawImage(QRectF(0, 0, PlanWidth, PlanHeight), Ground(pixmap.size()));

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

  for (int j = 1; j <= town::JunctionCount; ++j) {
    if (town::NoEntryDirection(j) != 0) NoEntrySign(p, NoEntrySignCentre(j));
  }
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
