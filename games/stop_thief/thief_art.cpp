#include "games/stop_thief/thief_art.h"

#include <QFont>
#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>
#include <initializer_list>

#include "games/stop_thief/thief_rules.h"
#include "shell/kit/ui.h"

namespace thief_art {

namespace {

using thief::Garment;

constexpr double Middle = FigureWidth / 2.0;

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
  QTransform flip;
  flip.translate(FigureWidth, 0);
  flip.scale(-1, 1);
  return flip.map(path);
}
QLineF Mirror(const QLineF& line) {
  return QLineF(FigureWidth - line.x1(), line.y1(), FigureWidth - line.x2(), line.y2());
}

// A left-hand shape and its mirror, in that order.
std::vector<QPainterPath> Pair(const QPainterPath& left) { return {left, Mirror(left)}; }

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
      return {QLineF(12, 240, 49, 240), Mirror(QLineF(12, 240, 49, 240))};
    default:
      return {};
  }
}

int FirstGarment(Who who) { return who == Who::Man ? 1 : thief::ManGarments + 1; }

// --- Heads and hands ---

// Pictures are drawn at four times the figure's scale and scaled down when painted.
constexpr int Fine = 4;

QImage Canvas(QSizeF size) {
  QImage image((size * Fine).toSize(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

const QColor Skin(241, 196, 160), SkinShade(214, 160, 124), Ink(30, 30, 30);
const QColor Unknown(190, 196, 204), UnknownShade(150, 156, 166);

// The head's box in figure pixels.
QRectF HeadBox(Who who) { return who == Who::Man ? QRectF(30, 4, 44, 56) : QRectF(26, 4, 52, 60); }

void Eyes(QPainter& p, QPointF centre, bool masked) {
  if (masked) {
    // The robbers' black eye mask.
    QPainterPath mask;
    mask.moveTo(centre + QPointF(-15, -3));
    mask.cubicTo(centre + QPointF(-10, -9), centre + QPointF(10, -9), centre + QPointF(15, -3));
    mask.cubicTo(centre + QPointF(14, 5), centre + QPointF(4, 5), centre + QPointF(0, 1));
    mask.cubicTo(centre + QPointF(-4, 5), centre + QPointF(-14, 5), centre + QPointF(-15, -3));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 24));
    p.drawPath(mask);
    p.setPen(QPen(QColor(20, 20, 24), 1.4));
    p.drawLine(centre + QPointF(-15, -3), centre + QPointF(-19, -6));
    p.drawLine(centre + QPointF(15, -3), centre + QPointF(19, -6));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(centre + QPointF(-6.5, -1.5), 3, 2.2);
    p.drawEllipse(centre + QPointF(6.5, -1.5), 3, 2.2);
    p.setBrush(QColor(60, 40, 20));
    p.drawEllipse(centre + QPointF(-6, -1.5), 1.4, 1.6);
    p.drawEllipse(centre + QPointF(7, -1.5), 1.4, 1.6);
  }
}

QImage HeadPicture(Who who, Look look) {
  const QRectF box = HeadBox(who);
  QImage image = Canvas(box.size());
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(Fine, Fine);
  p.translate(-box.topLeft());
  const bool known = look == Look::Robber;
  const QColor skin = known ? Skin : Unknown, shade = known ? SkinShade : UnknownShade;
  const QPen edge(known ? QColor(120, 70, 50) : QColor(90, 96, 106), 0.8);
  if (who == Who::Man) {
    p.setPen(edge);
    p.setBrush(shade);
    p.drawRect(QRectF(46, 42, 12, 14));                     // neck
    p.drawEllipse(QRectF(35, 24, 7, 10));                   // ears
    p.drawEllipse(QRectF(62, 24, 7, 10));
    p.setBrush(skin);
    p.drawEllipse(QRectF(38, 8, 28, 38));                   // face
    if (known) {
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(70, 45, 25));                        // short hair
      QPainterPath hair;
      hair.moveTo(37, 24);
      hair.cubicTo(34, 2, 70, 0, 67, 24);
      hair.cubicTo(62, 14, 46, 12, 37, 24);
      p.drawPath(hair);
      p.setBrush(QColor(120, 90, 80, 90));                   // stubble
      p.drawChord(QRectF(40, 24, 24, 22), 180 * 16, 180 * 16);
      Eyes(p, {52, 25}, true);
      p.setPen(QPen(QColor(140, 60, 50), 1.2, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(47, 38), QPointF(57, 37));          // a tight mouth
      p.setPen(QPen(SkinShade.darker(130), 0.9));
      p.drawLine(QPointF(52, 28), QPointF(50, 33));          // nose
      p.drawLine(QPointF(50, 33), QPointF(53, 33));
    }
  } else {
    if (known) {
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(196, 120, 40));                      // long auburn hair behind
      p.drawRoundedRect(QRectF(32, 14, 40, 46), 14, 14);
    }
    p.setPen(edge);
    p.setBrush(shade);
    p.drawRect(QRectF(47, 42, 10, 14));
    p.setBrush(skin);
    p.drawEllipse(QRectF(39, 12, 26, 35));
    if (known) {
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(196, 120, 40));                      // fringe
      QPainterPath fringe;
      fringe.moveTo(38, 24);
      fringe.cubicTo(40, 12, 64, 12, 66, 24);
      fringe.cubicTo(58, 18, 46, 18, 38, 24);
      p.drawPath(fringe);
      Eyes(p, {52, 28}, true);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(200, 40, 60));                        // lipstick
      p.drawEllipse(QRectF(48, 38, 8, 3.2));
      p.setPen(QPen(SkinShade.darker(130), 0.9));
      p.drawLine(QPointF(52, 30), QPointF(51, 35));
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(230, 200, 60));                       // earrings
      p.drawEllipse(QPointF(39.5, 33), 1.6, 1.6);
      p.drawEllipse(QPointF(64.5, 33), 1.6, 1.6);
    }
  }
  if (!known) {
    // The police do not know the face yet.
    p.setPen(QColor(110, 116, 128));
    QFont font = VbFont("Arial", 12, true);
    font.setPixelSize(16);
    p.setFont(font);
    p.drawText(QRectF(38, 12, 28, 34), Qt::AlignCenter, "?");
  }
  return image;
}

QRectF HandBox(bool left) { return left ? QRectF(9, 115, 17, 25) : QRectF(78, 115, 17, 25); }

QImage HandPicture(bool left, Look look) {
  const QRectF box = HandBox(left);
  QImage image = Canvas(box.size());
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(Fine, Fine);
  p.translate(-box.topLeft());
  if (!left) {
    p.translate(FigureWidth, 0);
    p.scale(-1, 1);
  }
  const bool known = look == Look::Robber;
  p.setPen(QPen(known ? QColor(150, 95, 70) : QColor(90, 96, 106), 0.8));
  p.setBrush(known ? Skin : Unknown);
  p.drawRoundedRect(QRectF(10, 116, 14, 18), 6, 6);
  p.drawEllipse(QRectF(20, 119, 5, 9));
  p.drawRoundedRect(QRectF(12, 130, 3, 8), 1.5, 1.5);
  p.drawRoundedRect(QRectF(15, 131, 3, 8), 1.5, 1.5);
  p.drawRoundedRect(QRectF(18, 131, 3, 7), 1.5, 1.5);
  return image;
}

const QImage& Head(Who who, Look look) {
  static const std::array<QImage, 4> heads = {
      HeadPicture(Who::Man, Look::Robber), HeadPicture(Who::Man, Look::Description),
      HeadPicture(Who::Woman, Look::Robber), HeadPicture(Who::Woman, Look::Description)};
  return heads[(who == Who::Woman ? 2 : 0) + (look == Look::Description ? 1 : 0)];
}

const QImage& Hand(bool left, Look look) {
  static const std::array<QImage, 4> hands = {HandPicture(true, Look::Robber),
                                              HandPicture(true, Look::Description),
                                              HandPicture(false, Look::Robber),
                                              HandPicture(false, Look::Description)};
  return hands[(left ? 0 : 2) + (look == Look::Description ? 1 : 0)];
}

void PaintGarmentIn(QPainter& p, int garment, QColor fill, QColor edge, QColor lines) {
  p.setPen(QPen(edge, 0.9));
  p.setBrush(fill);
  for (const QPainterPath& shape : GarmentShapes(garment)) p.drawPath(shape);
  p.setPen(QPen(lines, 1.0, Qt::SolidLine, Qt::RoundCap));
  for (const QLineF& line : GarmentLines(garment)) p.drawLine(line);
}

void PaintGarment(QPainter& p, int garment, int colour) {
  const QColor fill = VbColour(thief::ColourValue(colour));
  // The edge of a garment: a darker shade of it, or grey round a black one.
  const QColor edge = colour == thief::Black ? QColor(90, 90, 90) : fill.darker(colour == 0 ? 300 : 170);
  PaintGarmentIn(p, garment, fill, edge, VbColour(thief::OutlineValue(colour)));
}

// --- The police officers who ask the questions ---

const QColor Navy(24, 34, 70), NavyEdge(8, 12, 30), Silver(200, 206, 214);

void OfficerFace(QPainter& p, QPointF centre, bool woman) {
  p.setPen(QPen(QColor(120, 70, 50), 0.8));
  p.setBrush(SkinShade);
  p.drawRect(QRectF(centre.x() - 6, centre.y() + 12, 12, 14));
  if (woman) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 40, 20));  // hair in a bun
    p.drawEllipse(QRectF(centre.x() - 15, centre.y() - 14, 30, 30));
    p.drawEllipse(QPointF(centre.x(), centre.y() + 14), 7, 5);
    p.setPen(QPen(QColor(120, 70, 50), 0.8));
  } else {
    p.setBrush(SkinShade);
    p.drawEllipse(QRectF(centre.x() - 17, centre.y() - 4, 7, 10));
    p.drawEllipse(QRectF(centre.x() + 10, centre.y() - 4, 7, 10));
  }
  p.setBrush(Skin);
  p.drawEllipse(QRectF(centre.x() - 14, centre.y() - 18, 28, 36));
  p.setPen(Qt::NoPen);
  p.setBrush(Ink);
  p.drawEllipse(centre + QPointF(-6, -3), 1.8, 2.2);
  p.drawEllipse(centre + QPointF(6, -3), 1.8, 2.2);
  if (!woman) {
    p.setBrush(QColor(90, 60, 40));  // moustache
    p.drawRoundedRect(QRectF(centre.x() - 7, centre.y() + 6, 14, 3.5), 1.7, 1.7);
  }
  p.setPen(QPen(QColor(150, 60, 50), 1.2, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(centre.x() - 6, centre.y() + 5, 12, 8), 200 * 16, 140 * 16);
  p.setPen(QPen(SkinShade.darker(130), 0.9));
  p.drawLine(centre + QPointF(0, -1), centre + QPointF(-1.5, 4));
}

// A police officer in uniform, drawn on the figure's frame: the sergeant in his helmet, or
// the constable in her chequered cap.
void PaintOfficer(QPainter& p, Who who) {
  const QColor black(16, 16, 16);
  if (who == Who::Man) {
    OfficerFace(p, {52, 28}, false);
    PaintGarmentIn(p, Garment::ManShoes, black, black, QColor(90, 90, 90));
    PaintGarmentIn(p, Garment::Trousers, Navy, NavyEdge, NavyEdge);
    PaintGarmentIn(p, Garment::Shirt, Navy, NavyEdge, Silver);
    p.setPen(QPen(QColor(180, 180, 180), 0.6));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({QPointF(45, 54), QPointF(52, 64), QPointF(59, 54)}));
    PaintGarmentIn(p, Garment::Tie, black, black, black);
    PaintGarmentIn(p, Garment::Gloves, Qt::white, QColor(150, 150, 150), Qt::white);
    p.setPen(Qt::NoPen);
    p.setBrush(Silver);
    for (int k = 0; k < 4; ++k) p.drawEllipse(QPointF(64, 84 + k * 13), 1.6, 1.6);
    // The custodian helmet with its badge.
    QPainterPath helmet;
    helmet.moveTo(35, 18);
    helmet.cubicTo(34, -4, 70, -4, 69, 18);
    helmet.lineTo(72, 21);
    helmet.lineTo(32, 21);
    helmet.closeSubpath();
    p.setPen(QPen(NavyEdge, 0.9));
    p.setBrush(Navy);
    p.drawPath(helmet);
    p.drawEllipse(QPointF(52, 2), 4, 3);
    p.setBrush(Silver);
    p.drawEllipse(QPointF(52, 12), 4, 4.5);
    p.setPen(QPen(Silver, 1));
    p.drawLine(QPointF(33, 19), QPointF(71, 19));
  } else {
    OfficerFace(p, {52, 30}, true);
    PaintGarmentIn(p, Garment::Tights, black, black, black);
    PaintGarmentIn(p, Garment::LadyShoes, black, black, black);
    PaintGarmentIn(p, Garment::Skirt, Navy, NavyEdge, NavyEdge);
    PaintGarmentIn(p, Garment::Jumper, Navy, NavyEdge, NavyEdge);
    p.drawImage(HandBox(true), Hand(true, Look::Robber));
    p.drawImage(HandBox(false), Hand(false, Look::Robber));
    p.setPen(Qt::NoPen);
    p.setBrush(Silver);
    p.drawRect(QRectF(36, 68, 7, 4));  // her number
    PaintGarmentIn(p, Garment::Hat, Navy, NavyEdge, NavyEdge);
    // The black and white chequered band round the cap.
    for (int k = 0; k < 8; ++k) {
      p.setBrush(k % 2 == 0 ? Qt::white : Qt::black);
      p.drawRect(QRectF(36 + k * 4, 9, 4, 3));
      p.setBrush(k % 2 == 0 ? Qt::black : Qt::white);
      p.drawRect(QRectF(36 + k * 4, 12, 4, 3));
    }
  }
}

void Officer(QPainter& p, Who who, double left, double floor) {
  constexpr double scale = 0.75;
  p.save();
  p.translate(left, floor - 258 * scale);
  p.scale(scale, scale);
  PaintOfficer(p, who);
  p.restore();
}

// --- Scenes ---

void Text(QPainter& p, QRectF r, const QString& text, double pixels, QColor colour, bool bold = true) {
  QFont font = VbFont("Arial", 10, bold);
  font.setPixelSize(static_cast<int>(pixels));
  p.setFont(font);
  p.setPen(colour);
  p.drawText(r, Qt::AlignCenter, text);
}

void Floor(QPainter& p, QRectF r, QColor a, QColor b) {
  p.setPen(Qt::NoPen);
  p.setBrush(a);
  p.drawRect(r);
  const double tile = 22;
  for (double x = r.left(); x < r.right(); x += tile)
    for (double y = r.top(); y < r.bottom(); y += tile / 2) {
      const int col = static_cast<int>((x - r.left()) / tile), row = static_cast<int>((y - r.top()) / (tile / 2));
      if ((col + row) % 2 == 0) {
        p.setBrush(b);
        p.drawRect(QRectF(x, y, tile, tile / 2).intersected(r));
      }
    }
}

void Column(QPainter& p, double x, double top, double bottom) {
  QLinearGradient shaft(x, 0, x + 34, 0);
  shaft.setColorAt(0, QColor(214, 208, 196));
  shaft.setColorAt(0.45, QColor(250, 248, 240));
  shaft.setColorAt(1, QColor(190, 184, 170));
  p.setPen(QPen(QColor(150, 140, 125), 1));
  p.setBrush(shaft);
  p.drawRect(QRectF(x, top + 12, 34, bottom - top - 24));
  p.setBrush(QColor(236, 230, 216));
  p.drawRect(QRectF(x - 6, top, 46, 12));
  p.drawRect(QRectF(x - 6, bottom - 12, 46, 12));
  p.setPen(QPen(QColor(200, 192, 178), 1));
  for (double f = x + 7; f < x + 34; f += 7) p.drawLine(QPointF(f, top + 16), QPointF(f, bottom - 16));
}

void PaintBank(QPainter& p, QSize size) {
  const double w = size.width(), h = size.height(), floor = FloorY(size.height());
  QLinearGradient wall(0, 0, 0, floor);
  wall.setColorAt(0, QColor(246, 234, 204));
  wall.setColorAt(1, QColor(232, 214, 176));
  p.fillRect(QRectF(0, 0, w, floor), wall);
  // Dado of dark wood along the wall.
  p.fillRect(QRectF(0, floor - 34, w, 34), QColor(122, 74, 42));
  p.fillRect(QRectF(0, floor - 36, w, 3), QColor(90, 52, 28));
  Floor(p, QRectF(0, floor, w, h - floor), QColor(236, 236, 232), QColor(150, 150, 150));

  // The cashiers' counter on the left, with its grilles.
  const QRectF counter(14, floor - 120, 196, 120);
  p.setPen(QPen(QColor(80, 46, 24), 1.5));
  p.setBrush(QColor(150, 92, 52));
  p.drawRect(counter.adjusted(0, 54, 0, 0));
  p.setBrush(QColor(200, 230, 236, 170));
  p.drawRect(QRectF(counter.left() + 4, counter.top(), counter.width() - 8, 54));
  p.setPen(QPen(QColor(170, 140, 60), 1.5));
  for (double x = counter.left() + 12; x < counter.right() - 6; x += 8)
    p.drawLine(QPointF(x, counter.top() + 2), QPointF(x, counter.top() + 52));
  for (int k = 0; k < 3; ++k) {
    const QRectF window(counter.left() + 10 + k * 62, counter.top() + 26, 52, 26);
    p.setPen(QPen(QColor(80, 46, 24), 1.2));
    p.setBrush(QColor(236, 246, 250));
    p.drawRect(window);
    Text(p, window.adjusted(0, -22, 0, -26), "CASHIER", 9, QColor(60, 40, 20));
  }
  p.setPen(QPen(QColor(90, 52, 28), 1));
  for (double x = counter.left() + 14; x < counter.right() - 30; x += 60)
    p.drawRect(QRectF(x, counter.top() + 66, 44, 44));

  // The bank's name, the clock.
  const QRectF sign(20, 18, 196, 44);
  p.setPen(QPen(QColor(180, 150, 60), 3));
  p.setBrush(QColor(20, 70, 50));
  p.drawRect(sign);
  Text(p, sign, "CITY BANK", 24, QColor(240, 214, 110));
  const QPointF clock(118, 104);
  p.setPen(QPen(QColor(90, 60, 30), 3));
  p.setBrush(Qt::white);
  p.drawEllipse(clock, 20, 20);
  p.setPen(QPen(Ink, 1));
  for (int k = 0; k < 12; ++k) {
    p.save();
    p.translate(clock);
    p.rotate(30 * k);
    p.drawLine(QPointF(0, -17), QPointF(0, -14));
    p.restore();
  }
  p.setPen(QPen(Ink, 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(clock, clock + QPointF(0, -12));
  p.drawLine(clock, clock + QPointF(8, 3));

  // Columns either side of the hall.
  Column(p, 230, 6, floor);
  Column(p, 540, 6, floor);

  // The open vault on the right, its money spilling out.
  const QPointF vault(672, floor - 118);
  p.setPen(QPen(QColor(70, 70, 76), 3));
  p.setBrush(QColor(40, 40, 46));
  p.drawEllipse(vault, 62, 62);
  p.setBrush(QColor(130, 130, 138));
  p.save();
  p.translate(vault + QPointF(58, 0));
  p.scale(0.35, 1);
  p.drawEllipse(QPointF(0, 0), 62, 62);
  p.restore();
  p.setPen(QPen(QColor(90, 90, 96), 2));
  p.setBrush(QColor(210, 180, 80));
  for (int k = 0; k < 4; ++k) p.drawRect(QRectF(640 + (k % 2) * 22, floor - 80 + (k / 2) * 14, 20, 12));
  p.setPen(QPen(QColor(120, 96, 60), 1.2));
  p.setBrush(QColor(196, 170, 120));
  p.drawEllipse(QRectF(630, floor - 36, 30, 30));
  p.drawEllipse(QRectF(668, floor - 30, 24, 24));
  Text(p, QRectF(630, floor - 30, 30, 24), "£", 14, QColor(80, 60, 30));
  Text(p, QRectF(668, floor - 26, 24, 20), "£", 11, QColor(80, 60, 30));
}

void PaintPoliceStation(QPainter& p, QSize size) {
  const double w = size.width(), h = size.height(), floor = FloorY(size.height());
  p.fillRect(QRectF(0, 0, w, floor), QColor(206, 218, 228));
  // The height chart the figures stand against.
  const QRectF chart(150, 10, 460, floor - 10);
  p.fillRect(chart, QColor(236, 240, 244));
  p.setPen(QPen(QColor(60, 70, 90), 1));
  for (int k = 0; k <= 13; ++k) {
    const double y = floor - 20 * k;
    p.setPen(QPen(QColor(60, 70, 90), k % 5 == 0 ? 1.6 : 0.8));
    p.drawLine(QPointF(chart.left(), y), QPointF(chart.right(), y));
    if (k % 2 == 0 && k > 0) {
      Text(p, QRectF(chart.left() + 2, y - 12, 24, 12), QString::number(k * 15), 9, QColor(60, 70, 90), false);
      Text(p, QRectF(chart.right() - 26, y - 12, 24, 12), QString::number(k * 15), 9, QColor(60, 70, 90), false);
    }
  }
  Floor(p, QRectF(0, floor, w, h - floor), QColor(60, 72, 110), QColor(74, 88, 130));

  // The blue lamp over the door on the left.
  const QRectF lamp(14, 100, 60, 50);
  p.setPen(QPen(QColor(20, 30, 60), 2));
  p.setBrush(QColor(30, 60, 170));
  p.drawRect(lamp);
  QRadialGradient glow(lamp.center(), 40);
  glow.setColorAt(0, QColor(140, 180, 255));
  glow.setColorAt(1, QColor(30, 60, 170));
  p.setBrush(glow);
  p.drawRect(lamp.adjusted(8, 6, -8, -20));
  Text(p, QRectF(lamp.left(), lamp.bottom() - 17, lamp.width(), 16), "POLICE", 11, Qt::white);
  p.setPen(QPen(QColor(20, 30, 60), 3));
  p.drawLine(QPointF(lamp.center().x(), lamp.bottom()), QPointF(lamp.center().x(), lamp.bottom() + 10));
  // The door beneath it.
  const QRectF door(6, 160, 76, floor - 160);
  p.setPen(QPen(QColor(20, 30, 60), 2));
  p.setBrush(QColor(28, 40, 90));
  p.drawRect(door);
  p.setBrush(QColor(180, 200, 230));
  p.drawRect(QRectF(door.left() + 12, door.top() + 12, door.width() - 24, 36));
  p.setBrush(QColor(220, 190, 80));
  p.drawEllipse(QPointF(door.right() - 12, door.center().y() + 20), 3.5, 3.5);

  // A poster between the chart and the constable.
  const QRectF poster(618, 116, 54, 76);
  p.setPen(QPen(QColor(120, 110, 90), 1));
  p.setBrush(QColor(250, 244, 222));
  p.drawRect(poster);
  Text(p, QRectF(poster.left(), poster.top() + 3, poster.width(), 11), "WANTED", 9, QColor(150, 30, 30));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(80, 80, 80));
  p.drawEllipse(QPointF(poster.center().x() - 11, poster.top() + 30), 6, 7);
  p.drawChord(QRectF(poster.center().x() - 22, poster.top() + 38, 22, 24), 0, 180 * 16);
  p.drawEllipse(QPointF(poster.center().x() + 11, poster.top() + 30), 6, 7);
  p.drawChord(QRectF(poster.center().x(), poster.top() + 38, 22, 24), 0, 180 * 16);
  Text(p, QRectF(poster.left(), poster.bottom() - 16, poster.width(), 12), "REWARD", 8, QColor(30, 40, 80));

  // The sergeant by the door asks about the man, the constable on the right about the woman.
  Officer(p, Who::Man, 88, floor);
  Officer(p, Who::Woman, 678, floor);
}

}  // namespace

const std::vector<QPainterPath>& GarmentShapes(int garment) {
  static const auto shapes = [] {
    std::array<std::vector<QPainterPath>, thief::GarmentCount + 1> all;
    for (int g = 1; g <= thief::GarmentCount; ++g) all[static_cast<std::size_t>(g)] = MakeShapes(g);
    return all;
  }();
  return shapes[static_cast<std::size_t>(std::clamp(garment, 0, thief::GarmentCount))];
}

const std::vector<QLineF>& GarmentLines(int garment) {
  static const auto lines = [] {
    std::array<std::vector<QLineF>, thief::GarmentCount + 1> all;
    for (int g = 1; g <= thief::GarmentCount; ++g) all[static_cast<std::size_t>(g)] = MakeLines(g);
    return all;
  }();
  return lines[static_cast<std::size_t>(std::clamp(garment, 0, thief::GarmentCount))];
}

QTransform FigureTransform() {
  constexpr double scale = 0.97;
  QTransform t;
  t.translate(Middle * (1 - scale), 6);
  t.scale(scale, scale);
  return t;
}

int ClickerAt(Who who, QPointF at) {
  const QPointF p = FigureTransform().inverted().map(at);
  // Topmost first, the reverse of the order PaintFigure paints them in.
  constexpr int ManOrder[5] = {Garment::Gloves, Garment::Tie, Garment::Shirt, Garment::Trousers,
                               Garment::ManShoes};
  constexpr int WomanOrder[5] = {Garment::Hat, Garment::Jumper, Garment::Skirt, Garment::LadyShoes,
                                 Garment::Tights};
  for (int garment : who == Who::Man ? ManOrder : WomanOrder) {
    const auto& shapes = GarmentShapes(garment);
    for (std::size_t k = 0; k < shapes.size(); ++k) {
      if (!shapes[k].contains(p)) continue;
      if (garment == Garment::Gloves) return p.x() < Middle ? 3 : 4;
      // The clicker of the garment: 0..2 before the gloves' two, 5..10 after them.
      const int g = garment;
      return g < Garment::Gloves ? g - 1 : g;
    }
  }
  return -1;
}

void PaintFigure(QPainter& p, Who who, Look look, const std::array<int, 5>& colours) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.setTransform(FigureTransform(), true);
  const int first = FirstGarment(who);
  auto colour = [&](int garment) { return colours[static_cast<std::size_t>(garment - first)]; };
  const QRectF head = HeadBox(who);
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
    for (bool left : {true, false}) p.drawImage(HandBox(left), Hand(left, look));
    PaintGarment(p, Garment::Hat, colour(Garment::Hat));
  }
  p.restore();
}

int FloorY(int height) { return height - 39; }

QPixmap Scene(Place place, QSize size, qreal ratio) {
  QPixmap pixmap(size * ratio);
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::white);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  if (place == Place::Bank)
    PaintBank(p, size);
  else
    PaintPoliceStation(p, size);
  return pixmap;
}

void PaintScreen(QPainter& p, QSize size) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r(0, 0, size.width(), size.height());
  QLinearGradient cloth(0, 0, r.width(), 0);
  cloth.setColorAt(0, QColor(0, 226, 226));
  cloth.setColorAt(0.5, QColor(0, 255, 255));
  cloth.setColorAt(1, QColor(0, 222, 222));
  p.fillRect(r, cloth);
  // The roller at the top and the weighted rail with its pull at the bottom.
  p.fillRect(QRectF(0, 0, r.width(), 5), QColor(0, 150, 150));
  const double rail = std::max(0.0, r.height() - 7);
  p.fillRect(QRectF(0, rail, r.width(), 7), QColor(0, 128, 128));
  p.setPen(QPen(QColor(0, 96, 96), 1));
  p.drawLine(QPointF(0, rail), QPointF(r.width(), rail));
  p.restore();
}

}  // namespace thief_art
