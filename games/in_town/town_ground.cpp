// The ground under the town's places: lawns, the sea, the streets and the bridge, and the
// things that stand on it (trees, fields, no-entry signs).
#include "games/in_town/town_drawing.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <vector>

#include "games/in_town/town_rules.h"

namespace town_art::drawing {

namespace {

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

}  // namespace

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

namespace {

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

}  // namespace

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

}  // namespace town_art::drawing
