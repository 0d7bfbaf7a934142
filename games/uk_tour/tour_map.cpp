/*
 * Paints the UK Tour map as one pixmap and tells the screen where its printed names lie.
 * MapPicture scales the painter so that everything is drawn in twips, then lays down the sea, soft
 * shallows under every land outline, the land itself, rivers and borders, the names, the course
 * road, the town dots, a north arrow and a frame. The land shapes and the names come from included
 * data tables. MapNames measures each name with the same font and box that PaintLabels draws with,
 * so the two must change together.
 */
#include "games/uk_tour/tour_map.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "games/uk_tour/tour_rules.h"

namespace tour_art {

namespace {

// One printed name on the map, in twips. Sea names are drawn italic and blue, land names bold and
// green.
struct MapLabel {
  const char* text;  // a line feed breaks a long name into two lines
  bool sea;
  int x, y;          // the centre
  int size;          // the letters' height, in twips
};

const std::vector<MapLabel>& Labels() {
  static const std::vector<MapLabel> labels = {
#include "games/uk_tour/map/labels_twips.inc"
  };
  return labels;
}

// The pixel size can be given in twips because MapPicture scales the painter to twips. Land names
// are spaced at size·2/11, so a 220-twip name gets 40 twips between letters; sea names always get
// 10.
QFont LabelFont(const MapLabel& label) {
  QFont font("Verdana");
  font.setPixelSize(label.size);
  font.setItalic(label.sea);
  font.setBold(!label.sea);
  font.setLetterSpacing(QFont::AbsoluteSpacing, label.sea ? 10 : label.size * 2 / 11.0);
  return font;
}

// A 3000 by 600 twip box centred on the label's point; text is centred in it both when drawn and
// when measured.
QRectF LabelBox(const MapLabel& label) { return QRectF(label.x - 1500, label.y - 300, 3000, 600); }

const QColor Sea(166, 206, 236);
const QColor SeaDeep(140, 188, 228);
const QColor Shallows(196, 226, 246);
const QColor Land(205, 229, 174);
const QColor LandShade(183, 214, 150);
const QColor Coast(86, 118, 74);
const QColor Abroad(232, 226, 204);
const QColor AbroadCoast(150, 140, 112);
const QColor River(84, 146, 206);
const QColor Road(176, 64, 38);

// A closed outline through the points, rounded with Catmull-Rom curves so that the traced
// corners read as a coast rather than a polygon.
QPainterPath SmoothPath(const std::vector<QPointF>& pts, bool closed) {
  QPainterPath path;
  const int n = static_cast<int>(pts.size());
  if (n < 2) return path;
  auto at = [&](int i) {
    // Wraps the index, so −1 becomes n−1 and n becomes 0. With n = 4 and closed, the last segment
    // runs from pts[3] back to pts[0].
    if (closed) return pts[static_cast<std::size_t>((i % n + n) % n)];
    return pts[static_cast<std::size_t>(std::clamp(i, 0, n - 1))];
  };
  path.moveTo(at(0));
  const int segments = closed ? n : n - 1;
  for (int i = 0; i < segments; ++i) {
    const QPointF p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
    path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
  }
  if (closed) path.closeSubpath();
  return path;
}

void PaintSea(QPainter& p, const QRectF& area) {
  QLinearGradient sea(area.topLeft(), area.bottomRight());
  sea.setColorAt(0, SeaDeep);
  sea.setColorAt(0.5, Sea);
  sea.setColorAt(1, SeaDeep);
  p.fillRect(area, sea);
}

// Shallow water along every coast: wide soft strokes under the land.
void PaintShallows(QPainter& p, const std::vector<QPainterPath>& coasts) {
  // Widest and faintest first. The overlapping strokes grow stronger towards the coast, and the
  // land drawn next covers their inner half.
  for (const auto& [width, alpha] : {std::pair{260.0, 60}, {150.0, 90}, {70.0, 140}}) {
    QColor c = Shallows;
    c.setAlpha(alpha);
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    for (const QPainterPath& path : coasts) p.drawPath(path);
  }
}

void PaintLand(QPainter& p, const QPainterPath& path, bool home) {
  const QRectF box = path.boundingRect();
  QLinearGradient fill(box.topLeft(), box.bottomLeft());
  // Each land mass shades from darker at its top to lighter at its bottom. Abroad is only 4%
  // darker at the top.
  fill.setColorAt(0, home ? LandShade : Abroad.darker(104));
  fill.setColorAt(1, home ? Land : Abroad);
  p.setBrush(fill);
  p.setPen(QPen(home ? Coast : AbroadCoast, 16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path);
}

void PaintRiver(QPainter& p, const QPainterPath& path) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(River, 22, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path);
}

void PaintBorder(QPainter& p, const QPainterPath& path) {
  QPen pen(QColor(120, 110, 100, 200), 18, Qt::CustomDashLine, Qt::RoundCap, Qt::RoundJoin);
  // Dash lengths are in pen widths: at width 18 this gives 54 twips of dash and 45 of gap.
  pen.setDashPattern({3, 2.5});
  p.setBrush(Qt::NoBrush);
  p.setPen(pen);
  p.drawPath(path);
}

void PaintLabels(QPainter& p) {
  for (const MapLabel& label : Labels()) {
    p.setFont(LabelFont(label));
    p.setPen(label.sea ? QColor(58, 104, 158) : QColor(104, 130, 84, 200));
    p.drawText(LabelBox(label), Qt::AlignCenter, label.text);
  }
}

// The course: a road from Belfast round Britain to London through every square.
void PaintCourse(QPainter& p) {
  QPainterPath road;
  for (int square = 0; square < tour::SquareCount; ++square) {
    const tour::TwipsPoint at = tour::SquarePlace(square);
    // A square's place is its top-left corner, so half BikeSize is added to reach its centre.
    const QPointF centre(at.left + tour::BikeSize / 2.0, at.top + tour::BikeSize / 2.0);
    if (square == 0)
      road.moveTo(centre);
    else
      road.lineTo(centre);
  }
  p.setBrush(Qt::NoBrush);
  // A wide pale underlay first, then the red dashes over it, so the road shows against both land
  // and sea.
  p.setPen(QPen(QColor(255, 255, 255, 190), 70, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(road);
  QPen dashes(Road, 26, Qt::CustomDashLine, Qt::RoundCap, Qt::RoundJoin);
  dashes.setDashPattern({2.5, 2.0});
  p.setPen(dashes);
  p.drawPath(road);
}

void PaintTownDots(QPainter& p) {
  for (int i = 0; i < tour::TownCount; ++i) {
    const tour::TwipsRect dot = tour::TownAt(i).dot;
    const QRectF r(dot.left, dot.top, dot.width, dot.height);
    // A white margin of 22 twips on each side keeps the black dot visible over the road and the
    // labels.
    p.fillRect(r.adjusted(-22, -22, 22, 22), QColor(255, 255, 255, 220));
    p.fillRect(r, Qt::black);
  }
}

// A small north arrow in the Celtic Sea.
void PaintNorthArrow(QPainter& p) {
  const QPointF tip(720, 5520);
  QPainterPath left, right;
  left.moveTo(tip);
  left.lineTo(tip + QPointF(-150, 520));
  left.lineTo(tip + QPointF(0, 400));
  left.closeSubpath();
  right.moveTo(tip);
  right.lineTo(tip + QPointF(150, 520));
  right.lineTo(tip + QPointF(0, 400));
  right.closeSubpath();
  p.setPen(QPen(QColor(40, 60, 90), 12));
  p.setBrush(QColor(40, 60, 90));
  p.drawPath(left);
  p.setBrush(Qt::white);
  p.drawPath(right);
  QFont font("Verdana");
  font.setPixelSize(190);
  font.setBold(true);
  p.setFont(font);
  p.drawText(QRectF(tip.x() - 200, tip.y() - 290, 400, 260), Qt::AlignCenter, "N");
}

}  // namespace

std::vector<MapName> MapNames() {
  std::vector<MapName> names;
  for (const MapLabel& label : Labels()) {
    const QFontMetricsF metrics(LabelFont(label));
    // The rectangle the centred text actually covers, in twips.
    names.push_back({label.text, metrics.boundingRect(LabelBox(label), Qt::AlignCenter, label.text)});
  }
  return names;
}

const std::vector<Shape>& Shapes() {
  static const std::vector<Shape> shapes = {
#include "games/uk_tour/map/coast_twips.inc"
  };
  return shapes;
}

QPixmap MapPicture(QSize size, qreal ratio) {
  // The pixmap is made in device pixels, while drawing on it uses logical size.
  QPixmap pixmap(size * ratio);
  pixmap.setDevicePixelRatio(ratio);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // Everything is drawn in twips.
  p.scale(size.width() / double(tour::MapWidth), size.height() / double(tour::MapHeight));
  const QRectF area(0, 0, tour::MapWidth, tour::MapHeight);
  PaintSea(p, area);

  std::vector<QPainterPath> coasts;
  auto isLand = [](const Shape& shape) {
    return shape.kind == ShapeKind::Home || shape.kind == ShapeKind::Abroad;
  };
  for (const Shape& shape : Shapes())
    if (isLand(shape)) coasts.push_back(SmoothPath(shape.points, true));
  PaintShallows(p, coasts);
  // The second loop walks Shapes in the same order with the same filter, so coasts[coast++] pairs
  // each land shape with its own path.
  std::size_t coast = 0;
  for (const Shape& shape : Shapes()) {
    if (isLand(shape)) PaintLand(p, coasts[coast++], shape.kind == ShapeKind::Home);
  }
  // Rivers and borders over all the land.
  for (const Shape& shape : Shapes()) {
    if (shape.kind == ShapeKind::River) PaintRiver(p, SmoothPath(shape.points, false));
    if (shape.kind == ShapeKind::Border) PaintBorder(p, SmoothPath(shape.points, false));
  }
  PaintLabels(p);
  PaintCourse(p);
  PaintTownDots(p);
  PaintNorthArrow(p);

  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(60, 80, 100), 30));
  // Inset by half the 30-twip pen, so the whole frame line stays inside the map.
  p.drawRect(area.adjusted(15, 15, -15, -15));
  return pixmap;
}

}  // namespace tour_art
