/*
 * Draws the two robber figures from garments built as vector paths in figure pixels. MakeShapes
 * and MakeLines turn a garment number into filled paths and outline lines. GarmentShapes and
 * GarmentLines build these once for every garment and cache them. PaintGarment picks a fill, edge
 * and line colour and hands them to PaintGarmentIn. PaintFigure paints through FigureTransform
 * from back to front, and ClickerAt maps a point back through the same transform and tests the
 * garments from front to back. Right-hand shapes are the left-hand ones mirrored about the
 * figure's centre.
 */
#include "games/stop_thief/thief_art.h"

#include <algorithm>
#include <initializer_list>

#include "games/stop_thief/thief_art_parts.h"
#include "games/stop_thief/thief_rules.h"
#include "shell/kit/ui.h"

namespace thief_art {

namespace {

using thief::Garment;

// The figure's vertical centre line, 52 for a width of 104. It is the axis the scaled figure stays
// centred on and the line that splits the left glove from the right one.
constexpr double Middle = FigureWidth / 2.0;

// Closing the subpath makes the outline join the last point back to the first, so each polygon is
// drawn as a shut shape.
QPainterPath Poly(std::initializer_list<QPointF> points) {
  QPainterPath path;
  path.addPolygon(QPolygonF(QList<QPointF>(points)));
  path.closeSubpath();
  return path;
}

QPainterPath Round(QRectF r, double radius) {
  QPainterPath path;
  path.addRoundedRect(r, radius, radius);
  return path;
}

QPainterPath Oval(QRectF r) {
  QPainterPath path;
  path.addEllipse(r);
  return path;
}

// The same shape on the figure's other side.
QPainterPath Mirror(const QPainterPath& path) {
  // The scale applies before the translate, so x becomes FigureWidth - x: the shirt's corner at
  // x=32 lands at 72, and y is left alone.
  QTransform flip;
  flip.translate(FigureWidth, 0);
  flip.scale(-1, 1);
  return flip.map(path);
}
// Does the same reflection arithmetic directly on both ends of the line.
QLineF Mirror(const QLineF& line) {
  return QLineF(FigureWidth - line.x1(), line.y1(), FigureWidth - line.x2(), line.y2());
}

// A left-hand shape and its mirror, in that order.
std::vector<QPainterPath> Pair(const QPainterPath& left) { return {left, Mirror(left)}; }

// Concatenates the parts in the order given, which keeps each garment's painting order.
std::vector<QPainterPath> Join(std::initializer_list<std::vector<QPainterPath>> parts) {
  std::vector<QPainterPath> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// --- The man ---
QPainterPath ShirtSleeve() {
  return Poly({{32, 54}, {22, 60}, {14, 80}, {8, 121}, {24, 123}, {27, 92}, {27, 64}});
}
QPainterPath Collar() { return Poly({{41, 51}, {52, 59}, {45, 68}, {37, 56}}); }
// A gloved hand hanging down: the back of the hand with three fingers below it, and the
// thumb on the side towards the body.
QPainterPath Glove() {
  // The palm and three fingers are united into one path, so the edge pen traces only the hand's
  // outer border and no seams between fingers.
  return Round({7.5, 118, 15, 15}, 5)
      .united(Round({8, 129, 4.4, 11}, 2.2))
      .united(Round({12.2, 130, 4.4, 11.5}, 2.2))
      .united(Round({16.4, 129, 4.4, 10.5}, 2.2));
}
QPainterPath Thumb() { return Oval({19.5, 120, 6, 11}); }
QPainterPath ShoeUpper() { return Poly({{27, 226}, {48, 226}, {49, 240}, {22, 240}, {23, 233}}); }
QPainterPath ShoeToe() { return Poly({{12, 240}, {14, 234}, {24, 231}, {26, 240}}); }
QPainterPath ShoeSole() { return Round({11, 239, 40, 6}, 2); }

// --- The woman ---
QPainterPath JumperSleeve() {
  return Poly({{34, 56}, {25, 61}, {17, 80}, {11, 116}, {25, 118}, {28, 90}, {29, 64}});
}
// Court shoes seen from the front: the shoe round the foot, its rounded toe, the ankle strap,
// and the high heel showing below.
QPainterPath LadyVamp() {
  return Poly({{37.5, 235}, {50.5, 235}, {51.5, 242}, {49.5, 248}, {38.5, 248}, {35.5, 243}});
}
QPainterPath LadyToe() { return Oval({35, 242.5, 17, 8}); }
QPainterPath LadyStrap() { return Round({37, 232, 14, 3.5}, 1.5); }
QPainterPath Heel() { return Poly({{41, 249}, {47, 249}, {45.5, 257}, {42.5, 257}}); }

// Each returned list is in painting order, so later paths cover earlier ones; for the shirt, the
// sleeves and collar halves go over the body. A number with no case gets an empty list.
std::vector<QPainterPath> MakeShapes(int garment) {
  switch (garment) {
    case Garment::Shirt:
      return Join({{Poly({{32, 53}, {72, 53}, {77, 62}, {76, 142}, {28, 142}, {27, 62}})},
                   Pair(ShirtSleeve()), Pair(Collar())});
    case Garment::Tie:
      return {Poly({{49, 58}, {55, 58}, {54, 64}, {58, 108}, {52, 118}, {46, 108}, {50, 64}})};
    case Garment::Trousers:
      return {Poly({{28, 140}, {76, 140}, {78, 228}, {56, 228}, {52, 160}, {48, 228}, {26, 228}})};
    case Garment::Gloves:
      return {Glove(), Thumb(), Mirror(Glove()), Mirror(Thumb())};
    case Garment::ManShoes:
      return Join({{ShoeUpper(), ShoeToe(), ShoeSole()},
                   {Mirror(ShoeUpper()), Mirror(ShoeToe()), Mirror(ShoeSole())}});
    case Garment::Jumper:
      return Join({{Poly({{34, 55}, {70, 55}, {75, 63}, {74, 126}, {30, 126}, {29, 63}})},
                   Pair(JumperSleeve()),
                   {Poly({{41, 52}, {63, 52}, {61, 60}, {43, 60}}), Round({30, 122, 44, 9}, 2)}});
    case Garment::Skirt:
      return {Poly({{31, 130}, {73, 130}, {83, 188}, {21, 188}})};
    case Garment::Hat: {
      // The crown and brim are united so the hat gets one outline with no line where they overlap.
      QPainterPath hat = Round({35, 0, 34, 17}, 6).united(Oval({19, 11, 66, 11}));
      return {hat};
    }
    case Garment::Tights:
      return Pair(Poly({{36, 187}, {50, 187}, {49, 240}, {39, 240}}));
    case Garment::LadyShoes:
      // The heels first: they stand behind the shoes.
      return Join({Pair(Heel()), {LadyVamp(), LadyToe(), LadyStrap()},
                   {Mirror(LadyVamp()), Mirror(LadyToe()), Mirror(LadyStrap())}});
    default:
      return {};
  }
}

// Only the shirt, trousers and man's shoes have lines; every other garment gets an empty list.
std::vector<QLineF> MakeLines(int garment) {
  switch (garment) {
    case Garment::Shirt: {
      const QLineF arm(27, 63, 27, 92), cuff(9, 113, 24, 115), pocket(59, 74, 70, 74),
          placket(52, 119, 52, 141);
      return {arm, Mirror(arm), cuff, Mirror(cuff), pocket, placket};
    }
    case Garment::Trousers:
      return {QLineF(28, 147, 76, 147)};
    case Garment::ManShoes:
      // The line runs along the bottom edge of the upper at y=240 on both feet.
      return {QLineF(12, 240, 49, 240), Mirror(QLineF(12, 240, 49, 240))};
    default:
      return {};
  }
}

// The figure's lowest garment number, so the colour lambda in PaintFigure can give that garment
// colours[0].
int FirstGarment(Who who) { return who == Who::Man ? 1 : thief::ManGarments + 1; }

}  // namespace

// All the shapes are filled and edged before any line is drawn, so the lines always sit on top of
// the fill. Round caps soften the ends of the short pocket and cuff strokes.
void PaintGarmentIn(QPainter& p, int garment, QColor fill, QColor edge, QColor lines) {
  p.setPen(QPen(edge, 0.9));
  p.setBrush(fill);
  for (const QPainterPath& shape : GarmentShapes(garment)) p.drawPath(shape);
  p.setPen(QPen(lines, 1.0, Qt::SolidLine, Qt::RoundCap));
  for (const QLineF& line : GarmentLines(garment)) p.drawLine(line);
}

// QColor::darker(300) gives a third of the brightness, so blank colour 0 gets a much stronger edge
// than the factor 170 used elsewhere. Black gets a fixed grey because darkening black would leave
// it black and hide the edge.
void PaintGarment(QPainter& p, int garment, int colour) {
  const QColor fill = VbColour(thief::ColourValue(colour));
  // The edge of a garment: a darker shade of it, or grey round a black one.
  const QColor edge = colour == thief::Black ? QColor(90, 90, 90) : fill.darker(colour == 0 ? 300 : 170);
  PaintGarmentIn(p, garment, fill, edge, VbColour(thief::OutlineValue(colour)));
}

// The table is built once, on the first call. Slot 0 stays empty, so garment 0 or any negative
// number clamps to an empty list. Numbers above GarmentCount clamp to the last garment.
const std::vector<QPainterPath>& GarmentShapes(int garment) {
  static const auto shapes = [] {
    std::array<std::vector<QPainterPath>, thief::GarmentCount + 1> all;
    for (int g = 1; g <= thief::GarmentCount; ++g) all[static_cast<std::size_t>(g)] = MakeShapes(g);
    return all;
  }();
  return shapes[static_cast<std::size_t>(std::clamp(garment, 0, thief::GarmentCount))];
}

// Cached and clamped the same way as GarmentShapes.
const std::vector<QLineF>& GarmentLines(int garment) {
  static const auto lines = [] {
    std::array<std::vector<QLineF>, thief::GarmentCount + 1> all;
    for (int g = 1; g <= thief::GarmentCount; ++g) all[static_cast<std::size_t>(g)] = MakeLines(g);
    return all;
  }();
  return lines[static_cast<std::size_t>(std::clamp(garment, 0, thief::GarmentCount))];
}

// The horizontal shift Middle*(1-scale) keeps the centre fixed: x=52 maps to 1.56 + 52*0.97 = 52.
// The figure is also moved 6 pixels down.
QTransform FigureTransform() {
  constexpr double scale = 0.97;
  QTransform t;
  t.translate(Middle * (1 - scale), 6);
  t.scale(scale, scale);
  return t;
}

int ClickerAt(Who who, QPointF at) {
  // The inverted transform turns a point in the figure's box back into the unscaled figure pixels
  // that the shapes are defined in.
  const QPointF p = FigureTransform().inverted().map(at);
  // Topmost first, the reverse of the order PaintFigure paints them in.
  constexpr int ManOrder[5] = {Garment::Gloves, Garment::Tie, Garment::Shirt, Garment::Trousers,
                               Garment::ManShoes};
  constexpr int WomanOrder[5] = {Garment::Hat, Garment::Jumper, Garment::Skirt, Garment::LadyShoes,
                                 Garment::Tights};
  // The first shape that holds the point wins, so a garment that is painted over another also
  // takes the click.
  for (int garment : who == Who::Man ? ManOrder : WomanOrder) {
    const auto& shapes = GarmentShapes(garment);
    for (std::size_t k = 0; k < shapes.size(); ++k) {
      if (!shapes[k].contains(p)) continue;
      // The gloves' one garment number splits into two clickers by the side of the centre line the
      // point falls on: 3 on the left, 4 on the right.
      if (garment == Garment::Gloves) return p.x() < Middle ? 3 : 4;
      // The clicker of the garment: 0..2 before the gloves' two, 5..10 after them.
      const int g = garment;
      return g < Garment::Gloves ? g - 1 : g;
    }
  }
  return -1;
}

// The transform is combined with the painter's current one rather than replacing it, so a caller's
// offset to the figure's box still applies. save and restore undo the transform and render hints
// afterwards.
void PaintFigure(QPainter& p, Who who, Look look, const std::array<int, 5>& colours) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.setTransform(FigureTransform(), true);
  const int first = FirstGarment(who);
  // Expects the figure's five garments to be numbered from first to first+4, matching the five
  // slots of `colours`.
  auto colour = [&](int garment) { return colours[static_cast<std::size_t>(garment - first)]; };
  const QRectF head = HeadBox(who);
  // The head is drawn first, so the garments painted after it lie over it where they overlap.
  p.drawImage(head, Head(who, look));
  if (who == Who::Man) {
    PaintGarment(p, Garment::ManShoes, colour(Garment::ManShoes));
    PaintGarment(p, Garment::Trousers, colour(Garment::Trousers));
    PaintGarment(p, Garment::Shirt, colour(Garment::Shirt));
    PaintGarment(p, Garment::Tie, colour(Garment::Tie));
    PaintGarment(p, Garment::Gloves, colour(Garment::Gloves));
  } else {
    PaintGarment(p, Garment::Tights, colour(Garment::Tights));
    PaintGarment(p, Garment::LadyShoes, colour(Garment::LadyShoes));
    PaintGarment(p, Garment::Skirt, colour(Garment::Skirt));
    PaintGarment(p, Garment::Jumper, colour(Garment::Jumper));
    // The woman's hands are pictures drawn over the jumper but under the hat.
    for (bool left : {true, false}) p.drawImage(HandBox(left), Hand(left, look));
    PaintGarment(p, Garment::Hat, colour(Garment::Hat));
  }
  p.restore();
}

}  // namespace thief_art
