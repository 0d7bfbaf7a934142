// The shared drawing of the town's plan: where each place stands, and the small pieces (roofs,
// doors, trees, signs) its buildings are drawn with.
#include "games/in_town/town_drawing.h"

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

namespace town_art::drawing {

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

QFont SignFont(int px, bool bold) {
  QFont f("Arial");
  f.setPixelSize(px);
  f.setBold(bold);
  return f;
}

void Sign(QPainter& p, const QRectF& r, const QString& text, const QColor& bg, const QColor& fg,
          int px) {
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
void Door(QPainter& p, const QRectF& r, const QColor& c, bool arched) {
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

void Tree(QPainter& p, QPointF c, qreal r, const QColor& leaf) {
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

}  // namespace town_art::drawing
