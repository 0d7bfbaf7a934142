/*
 * Paints the Pongo screen's pictures: the figure's parts filled row by row from the rule tables'
 * spans with a pixel-set outline laid over them, the night sky with its stars, moon and planet,
 * the hills and the doctor, the twinkles, the shooting star and Pongo in his saucer. Figure keeps
 * one image of fills that DrawRegion rewrites part by part; Picture copies it and lays the outline
 * from FigureOutline, built once, on top. The backdrops are drawn in the sky's design coordinates
 * (SkyWidth by SkyHeight) and scaled to the size asked for. Their stars and meadow details come
 * from seeded SkyDice, so each call paints the same picture.
 */
#include "games/pongo/pongo_art.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "games/pongo/pongo_rules.h"
#include "shell/kit/ui.h"

namespace pongo_art {

namespace {

using pongo::Span;

// Twips of the figure to its pixels.
int FigurePx(double twips) { return Px(twips); }

// The edges of a region that is one run a row, a pixel outside its fill: the first row's
// ends, then the last row's.
QPolygon Outline(const std::vector<Span>& spans) {
  // Only the first and last spans are read, so the list must hold at least one span; the sides are
  // straight lines between those rows' ends, whatever the rows in between do.
  const Span& a = spans.front();
  const Span& b = spans.back();
  // Each corner is pushed one pixel away from the fill, up, down, left or right, so the outline
  // lies just outside it and never overwrites a filled pixel.
  const int top = FigurePx(a.y) - 1, bottom = FigurePx(b.y) + 1;
  return QPolygon({QPoint(FigurePx(std::min(a.left, a.right)) - 1, top),
                   QPoint(FigurePx(std::max(a.left, a.right)) + 1, top),
                   QPoint(FigurePx(std::max(b.left, b.right)) + 1, bottom),
                   QPoint(FigurePx(std::min(b.left, b.right)) - 1, bottom)});
}

// One-pixel lines and circles set pixel by pixel, so the figure is the same on every
// platform: a line covers both of its ends.
void PlotPixel(QImage& image, int x, int y, QRgb colour) {
  // Points off the image are dropped, so lines and circles may run past the edges. Writing
  // straight into the scan line sets the pixel with no blending and assumes four bytes a pixel, as
  // in Format_ARGB32.
  if (x >= 0 && y >= 0 && x < image.width() && y < image.height())
    reinterpret_cast<QRgb*>(image.scanLine(y))[x] = colour;
}

void PlotLine(QImage& image, QPoint a, QPoint b, QRgb colour) {
  // Integer error stepping: dy is kept negative, and error tracks how far the drawn pixel is from
  // the true line. Tracing (0,0) to (3,1): dx 3, dy -1, error 2; the pixels come out as (0,0),
  // (1,0), (2,1), (3,1).
  const int dx = std::abs(b.x() - a.x()), dy = -std::abs(b.y() - a.y());
  const int sx = a.x() < b.x() ? 1 : -1, sy = a.y() < b.y() ? 1 : -1;
  int error = dx + dy;
  for (QPoint at = a;;) {
    PlotPixel(image, at.x(), at.y(), colour);
    // The end is plotted before this test, so both ends are covered; the loop ends only when it
    // reaches b exactly.
    if (at == b) break;
    const int twice = 2 * error;
    // A step can move x, y or both at once, so diagonal runs have no doubled corners.
    if (twice >= dy) {
      error += dy;
      at.rx() += sx;
    }
    if (twice <= dx) {
      error += dx;
      at.ry() += sy;
    }
  }
}

void PlotPolygon(QImage& image, const QPolygon& corners, QRgb colour) {
  // The modulo joins the last corner back to the first, closing the shape; shared corners are
  // plotted twice in the same colour.
  for (int i = 0; i < corners.size(); ++i)
    PlotLine(image, corners[i], corners[(i + 1) % corners.size()], colour);
}

void PlotCircle(QImage& image, QPoint centre, int radius, QRgb colour) {
  // Only one eighth of the circle is worked out, from (radius, 0) while x stays at least y; the
  // loop mirrors each point into all eight octants. For radius 5 the octant is (5,0), (5,1),
  // (5,2), (4,3), giving a ring of 5-pixel radius around the centre.
  int x = radius, y = 0, error = 1 - radius;
  while (x >= y) {
    for (QPoint p : {QPoint(x, y), QPoint(y, x), QPoint(-y, x), QPoint(-x, y), QPoint(-x, -y),
                     QPoint(-y, -x), QPoint(y, -x), QPoint(x, -y)})
      PlotPixel(image, centre.x() + p.x(), centre.y() + p.y(), colour);
    ++y;
    // error says whether the next point lies inside the true circle; while it is negative x stays,
    // otherwise x steps in by one.
    if (error < 0) {
      error += 2 * y + 1;
    } else {
      --x;
      error += 2 * (y - x) + 1;
    }
  }
}

// Every other span of a two-part region: its left half (0) or its right half (1).
std::vector<Span> Half(int region, std::size_t which) {
  // The region's spans alternate between its two parts row by row, so starting at 0 or 1 and
  // stepping by two picks one part. With six spans, which 1 takes spans 1, 3 and 5.
  const auto spans = pongo::RegionSpans(region);
  std::vector<Span> half;
  for (std::size_t i = which; i < spans.size(); i += 2) half.push_back(spans[i]);
  return half;
}

QImage MakeOutline() {
  using namespace pongo;
  // One pixel of the image is one figure pixel; it stays transparent except where the outline is
  // set.
  QImage image(FigureWidth, FigureHeight, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  const QRgb white = OutlineColour.rgba();
  for (int region : {HeadRegion, NeckRegion, Trunk, LeftArm, RightArm, LeftHand, LeftLeg,
                     RightLeg, RightFoot})
    PlotPolygon(image, Outline(RegionSpans(region)), white);
  // The two-part regions are outlined one half each, because a single Outline over both halves
  // would join them into one shape.
  PlotPolygon(image, Outline(Half(BothHands, 1)), white);  // the right hand
  PlotPolygon(image, Outline(Half(BothFeet, 0)), white);   // the left foot
  // The ears, pointing outwards.
  const int earTop = FigurePx(255) - 1, earTip = FigurePx(480), earBottom = FigurePx(705) + 1;
  PlotPolygon(image, QPolygon({QPoint(FigurePx(360) + 1, earTop), QPoint(FigurePx(135) - 1, earTip),
                               QPoint(FigurePx(360) + 1, earBottom)}), white);
  PlotPolygon(image, QPolygon({QPoint(FigurePx(2055) - 1, earTop), QPoint(FigurePx(2280) + 1, earTip),
                               QPoint(FigurePx(2055) - 1, earBottom)}), white);
  // The antennae: stalks from the top of the head to two white circles.
  const QPoint leftTip(FigurePx(600), FigurePx(165)), rightTip(FigurePx(1815), FigurePx(165));
  // The stalks end at tip plus (2,4) or (-2,4), about 4.5 pixels from the circle's centre, just
  // inside its 5-pixel ring, so stalk and circle meet without a gap.
  PlotLine(image, QPoint(FigurePx(840), FigurePx(485)), leftTip + QPoint(2, 4), white);
  PlotLine(image, QPoint(FigurePx(1575), FigurePx(485)), rightTip + QPoint(-2, 4), white);
  PlotCircle(image, leftTip, 5, white);
  PlotCircle(image, rightTip, 5, white);
  return image;
}

// A small generator for the sky's fixed stars, so the sky is the same every time.
struct SkyDice {
  // Only the seed sets the whole sequence, and each draw uses up one value, so the order of next()
  // calls fixes where every item lands: adding a call moves all those after it.
  std::uint32_t state;
  double next() {
    // A linear congruential step; unsigned arithmetic wraps modulo 2^32.
    state = state * 1664525u + 1013904223u;
    // The top 24 bits over 2^24 give a value from 0 up to, but never reaching, 1.
    return (state >> 8) / 16777216.0;
  }
};

void DrawGlow(QPainter& p, QPointF at, double radius, QColor colour) {
  // The colour fades from full at the centre to fully transparent at the radius. The pen and brush
  // are left set afterwards, so callers set their own before drawing more.
  QRadialGradient glow(at, radius);
  QColor inner = colour, outer = colour;
  outer.setAlpha(0);
  glow.setColorAt(0, inner);
  glow.setColorAt(1, outer);
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(at, radius, radius);
}

void DrawFixedStars(QPainter& p) {
  SkyDice dice{20240611u};
  // The Milky Way: a faint band across the sky from the lower left to the upper right.
  for (int i = 0; i < 26; ++i) {
    // t runs 0 to 1 over the 26 glows, so the band goes from (40,360) to (740,30), each glow
    // shifted up or down by at most 15.
    const double t = i / 25.0;
    const QPointF at(40 + t * 700, 360 - t * 330 + (dice.next() - 0.5) * 30);
    DrawGlow(p, at, 55 + dice.next() * 30, QColor(120, 140, 200, 16));
  }
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 260; ++i) {
    const double x = dice.next() * SkyWidth, y = dice.next() * 420;
    // Multiplying two draws makes small stars far commoner than large ones; the size stays between
    // 0.5 and 1.9.
    const double size = 0.5 + dice.next() * dice.next() * 1.4;
    // The draw stays below 1, so tint is 0, 1 or 2, and the alpha below is 110 to 254.
    const int tint = static_cast<int>(dice.next() * 3);
    QColor c = tint == 0 ? QColor(255, 255, 255) : tint == 1 ? QColor(200, 215, 255) : QColor(255, 240, 200);
    c.setAlpha(110 + static_cast<int>(dice.next() * 145));
    p.setBrush(c);
    p.drawEllipse(QPointF(x, y), size, size);
  }
  // A few bright ones with glints.
  const QPointF bright[] = {{220, 40}, {470, 150}, {600, 210}, {110, 250}, {380, 330}, {700, 330}};
  for (QPointF at : bright) {
    DrawGlow(p, at, 7, QColor(220, 230, 255, 120));
    // A thin cross over the glow gives the glint; the core dot is drawn last so it sits on top.
    p.setPen(QPen(QColor(235, 240, 255, 200), 0.8));
    p.drawLine(at + QPointF(-5, 0), at + QPointF(5, 0));
    p.drawLine(at + QPointF(0, -5), at + QPointF(0, 5));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(at, 1.3, 1.3);
  }
}

// Xarion, Pongo's home: a small ringed planet far away, where his flight begins.
void DrawXarion(QPainter& p, QPointF at) {
  const double r = 17;
  DrawGlow(p, at, r * 2.2, QColor(200, 120, 255, 50));
  QRadialGradient body(at + QPointF(-5, -6), r * 1.4);
  body.setColorAt(0, QColor(255, 185, 230));
  body.setColorAt(0.6, QColor(190, 90, 215));
  body.setColorAt(1, QColor(95, 35, 130));
  // The ring is drawn in two halves around the planet: the upper half here, before the body, so
  // the planet covers it, and the lower half afterwards, over it. Arc angles are in sixteenths of
  // a degree.
  p.save();
  p.translate(at);
  p.rotate(-18);
  QPen ring(QColor(255, 216, 74), 2.6);
  p.setPen(ring);
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(-r * 1.8, -r * 0.45, r * 3.6, r * 0.9), 0, 180 * 16);  // behind
  p.restore();
  p.setPen(QPen(QColor(110, 40, 150), 1));
  p.setBrush(body);
  p.drawEllipse(at, r, r);
  // Bands on the planet.
  p.save();
  // The clip is the planet's disc, 35 pixels across for r 17, so the bands stop at its edge.
  p.setClipRegion(QRegion(QRect((at - QPointF(r, r)).toPoint(), QSize(2 * r + 1, 2 * r + 1)),
                          QRegion::Ellipse));
  p.setPen(QPen(QColor(255, 210, 240, 90), 2));
  p.drawLine(at + QPointF(-r, -4), at + QPointF(r, -9));
  p.drawLine(at + QPointF(-r, 5), at + QPointF(r, 0));
  p.restore();
  p.save();
  p.translate(at);
  p.rotate(-18);
  p.setPen(ring);
  p.drawArc(QRectF(-r * 1.8, -r * 0.45, r * 3.6, r * 0.9), 180 * 16, 180 * 16);  // in front
  p.restore();
}

void DrawMoon(QPainter& p, QPointF at) {
  const double r = 30;
  DrawGlow(p, at, r * 2.6, QColor(255, 250, 215, 45));
  QRadialGradient face(at + QPointF(-8, -10), r * 1.3);
  face.setColorAt(0, QColor(255, 253, 235));
  face.setColorAt(1, QColor(222, 218, 190));
  p.setPen(Qt::NoPen);
  p.setBrush(face);
  p.drawEllipse(at, r, r);
  p.setBrush(QColor(190, 186, 160, 150));
  const QPointF craters[] = {{-10, -6}, {9, 8}, {12, -12}, {-4, 14}, {-16, 8}};
  const double sizes[] = {6, 8, 4, 4, 3};
  // Crater offsets are from the moon's centre; each is a little squashed vertically.
  for (int i = 0; i < 5; ++i) p.drawEllipse(at + craters[i], sizes[i], sizes[i] * 0.85);
}

// The ground's top edge across the picture.
QPainterPath HillPath(const std::vector<QPointF>& crest) {
  // The path starts at the bottom left and ends at the bottom right, so filling it covers
  // everything below the crest.
  QPainterPath path(QPointF(0, SkyHeight));
  path.lineTo(crest.front());
  for (std::size_t i = 1; i < crest.size(); ++i) {
    const QPointF a = crest[i - 1], b = crest[i];
    // Both control points sit at the middle x, one at each end's height, so the curve leaves and
    // reaches each crest point level. From (0,430) to (90,418) they are (45,430) and (45,418).
    path.cubicTo(QPointF((a.x() + b.x()) / 2, a.y()), QPointF((a.x() + b.x()) / 2, b.y()), b);
  }
  path.lineTo(SkyWidth, SkyHeight);
  path.closeSubpath();
  return path;
}

void DrawTuft(QPainter& p, QPointF at, double height, QColor colour) {
  p.setPen(QPen(colour, 1.2, Qt::SolidLine, Qt::RoundCap));
  for (int i = -2; i <= 2; ++i)
    p.drawLine(at + QPointF(i * 1.5, 0), at + QPointF(i * 3.0, -height + std::abs(i) * 1.5));
}

void DrawHills(QPainter& p) {
  // Far hills, blue in the moonlight.
  QLinearGradient far(0, 360, 0, 440);
  far.setColorAt(0, QColor(30, 52, 78));
  far.setColorAt(1, QColor(16, 30, 46));
  p.setPen(Qt::NoPen);
  p.setBrush(far);
  p.drawPath(HillPath({{0, 392}, {120, 372}, {260, 396}, {420, 378}, {560, 392}, {680, 368}, {760, 384}}));
  // The meadow where Pongo lands; his feet stand on it at 415.
  const std::vector<QPointF> crest = {{0, 430}, {90, 418}, {250, 414}, {420, 424}, {560, 420}, {690, 426}, {760, 430}};
  QLinearGradient meadow(0, 410, 0, SkyHeight);
  meadow.setColorAt(0, QColor(34, 84, 50));
  meadow.setColorAt(0.35, QColor(20, 58, 36));
  meadow.setColorAt(1, QColor(8, 26, 18));
  p.setBrush(meadow);
  const QPainterPath ground = HillPath(crest);
  p.drawPath(ground);
  // The moon catches the crest.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(120, 190, 130, 150), 1.5));
  // The same curves again, but not closed, so only the crest is stroked and not the bottom edge.
  QPainterPath rim(crest.front());
  for (std::size_t i = 1; i < crest.size(); ++i) {
    const QPointF a = crest[i - 1], b = crest[i];
    rim.cubicTo(QPointF((a.x() + b.x()) / 2, a.y()), QPointF((a.x() + b.x()) / 2, b.y()), b);
  }
  p.drawPath(rim);
  // Where Pongo has landed, the grass glows a little.
  QRadialGradient landing(QPointF(248, 418), 95);
  landing.setColorAt(0, QColor(160, 255, 170, 60));
  landing.setColorAt(1, QColor(160, 255, 170, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(landing);
  p.drawEllipse(QPointF(248, 420), 110, 16);
  // Grass tufts, flowers and stones.
  SkyDice dice{77u};
  for (int i = 0; i < 70; ++i) {
    const double x = dice.next() * SkyWidth;
    const double y = 436 + dice.next() * 140;
    DrawTuft(p, QPointF(x, y), 4 + dice.next() * 5, QColor(60, 130, 70, 170));
  }
  const QColor petals[] = {QColor(255, 240, 140), QColor(255, 170, 200), QColor(190, 200, 255)};
  p.setPen(Qt::NoPen);
  // The flowers take the three petal colours in turn.
  for (int i = 0; i < 26; ++i) {
    const QPointF at(dice.next() * SkyWidth, 440 + dice.next() * 130);
    p.setBrush(petals[i % 3]);
    p.drawEllipse(at, 1.6, 1.6);
  }
  p.setBrush(QColor(70, 80, 90));
  p.drawEllipse(QPointF(120, 470), 9, 5);
  p.drawEllipse(QPointF(560, 500), 12, 6);
  p.setBrush(QColor(100, 110, 120));
  p.drawEllipse(QPointF(117, 468), 5, 2.5);
  p.drawEllipse(QPointF(556, 497), 6, 3);
}

// The doctor, standing on the meadow at the right: white coat, stethoscope, head mirror,
// a clipboard and his bag.
void DrawDoctor(QPainter& p) {
  // Every shape is placed relative to cx, his middle, and feet, the ground line, so moving him
  // means changing these two.
  const double cx = 700, feet = 430;
  const QColor skin(238, 196, 160), skinShade(214, 168, 132), coat(248, 250, 252),
      coatShade(205, 214, 226), outline(40, 44, 60), trousers(52, 60, 78), hair(96, 58, 32);
  // Antialiasing is left on in the painter after this drawing.
  p.setRenderHint(QPainter::Antialiasing);
  QPen line(outline, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  // The lamp-light behind him, so he stands out against the night.
  DrawGlow(p, QPointF(cx, feet - 95), 105, QColor(255, 230, 160, 38));
  // Shadow.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 70));
  p.drawEllipse(QPointF(cx + 6, feet), 40, 5);
  // Shoes and trousers.
  p.setPen(line);
  p.setBrush(QColor(30, 24, 20));
  p.drawEllipse(QRectF(cx - 22, feet - 7, 20, 8));
  p.drawEllipse(QRectF(cx + 2, feet - 7, 20, 8));
  p.setBrush(trousers);
  p.drawRect(QRectF(cx - 17, feet - 60, 14, 55));
  p.drawRect(QRectF(cx + 3, feet - 60, 14, 55));
  // The doctor's bag beside him.
  p.setBrush(QColor(120, 60, 30));
  p.drawRoundedRect(QRectF(cx + 26, feet - 26, 32, 24), 4, 4);
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(cx + 34, feet - 34, 16, 14), 0, 180 * 16);
  // The cross is drawn on the bag's front after the bag itself.
  DrawRedCross(p, QRectF(cx + 36, feet - 21, 12, 12));
  // The white coat, open at the neck.
  QPainterPath coatPath;
  coatPath.moveTo(cx - 22, feet - 160);
  coatPath.lineTo(cx + 22, feet - 160);
  coatPath.lineTo(cx + 30, feet - 52);
  coatPath.lineTo(cx - 30, feet - 52);
  coatPath.closeSubpath();
  QLinearGradient coatShading(cx - 30, 0, cx + 30, 0);
  coatShading.setColorAt(0, coatShade);
  coatShading.setColorAt(0.35, coat);
  coatShading.setColorAt(1, coatShade);
  p.setPen(line);
  p.setBrush(coatShading);
  p.drawPath(coatPath);
  // Shirt and tie in the opening.
  QPainterPath shirt;
  shirt.moveTo(cx - 10, feet - 160);
  shirt.lineTo(cx + 10, feet - 160);
  shirt.lineTo(cx, feet - 130);
  shirt.closeSubpath();
  p.setBrush(QColor(170, 205, 240));
  p.drawPath(shirt);
  QPainterPath tie;
  tie.moveTo(cx - 3, feet - 158);
  tie.lineTo(cx + 3, feet - 158);
  tie.lineTo(cx + 2, feet - 136);
  tie.lineTo(cx, feet - 132);
  tie.lineTo(cx - 2, feet - 136);
  tie.closeSubpath();
  p.setBrush(QColor(200, 40, 50));
  p.drawPath(tie);
  // Buttons, pocket and pen.
  p.drawLine(QPointF(cx, feet - 130), QPointF(cx, feet - 54));
  p.setBrush(coatShade);
  for (int i = 0; i < 3; ++i) p.drawEllipse(QPointF(cx + 3, feet - 120 + i * 22), 1.5, 1.5);
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(cx + 8, feet - 140, 10, 9));
  p.setPen(QPen(QColor(30, 90, 200), 2));
  p.drawLine(QPointF(cx + 11, feet - 140), QPointF(cx + 11, feet - 146));
  // Arms: his right hangs down, his left holds the clipboard.
  p.setPen(line);
  p.setBrush(coat);
  QPainterPath armDown;
  armDown.moveTo(cx + 20, feet - 158);
  armDown.lineTo(cx + 31, feet - 96);
  armDown.lineTo(cx + 22, feet - 94);
  armDown.lineTo(cx + 14, feet - 140);
  armDown.closeSubpath();
  p.drawPath(armDown);
  // Drawn after the sleeve so the hand shows at its end.
  p.setBrush(skin);
  p.drawEllipse(QPointF(cx + 27, feet - 90), 5, 6);
  p.setBrush(QColor(190, 150, 90));
  // The clipboard is drawn before the raised arm, so the arm and hand overlap its edge.
  p.drawRect(QRectF(cx - 36, feet - 128, 24, 32));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(cx - 33, feet - 122, 18, 24));
  p.setPen(QPen(QColor(150, 160, 180), 1));
  for (int i = 0; i < 4; ++i)
    p.drawLine(QPointF(cx - 30, feet - 117 + i * 5), QPointF(cx - 18, feet - 117 + i * 5));
  p.setPen(line);
  p.setBrush(QColor(120, 120, 130));
  p.drawRect(QRectF(cx - 28, feet - 130, 8, 4));
  p.setBrush(coat);
  QPainterPath armUp;
  armUp.moveTo(cx - 20, feet - 158);
  armUp.lineTo(cx - 30, feet - 118);
  armUp.lineTo(cx - 12, feet - 110);
  armUp.lineTo(cx - 9, feet - 118);
  armUp.lineTo(cx - 20, feet - 126);
  armUp.lineTo(cx - 13, feet - 146);
  armUp.closeSubpath();
  p.drawPath(armUp);
  p.setBrush(skin);
  p.drawEllipse(QPointF(cx - 10, feet - 114), 5, 5);
  // Neck and head.
  p.setBrush(skinShade);
  p.drawRect(QRectF(cx - 5, feet - 170, 10, 12));
  p.setBrush(skin);
  // The ears come before the head, so the head covers their inner halves.
  p.drawEllipse(QPointF(cx - 21, feet - 188), 4, 6);  // ears
  p.drawEllipse(QPointF(cx + 21, feet - 188), 4, 6);
  p.drawEllipse(QPointF(cx, feet - 190), 20, 23);
  // Hair.
  QPainterPath hairPath;
  hairPath.moveTo(cx - 20, feet - 190);
  hairPath.cubicTo(cx - 22, feet - 222, cx + 22, feet - 222, cx + 20, feet - 190);
  hairPath.cubicTo(cx + 16, feet - 204, cx + 4, feet - 206, cx - 6, feet - 202);
  hairPath.cubicTo(cx - 12, feet - 200, cx - 18, feet - 196, cx - 20, feet - 190);
  p.setBrush(hair);
  p.drawPath(hairPath);
  // The head mirror on its band.
  p.setPen(QPen(QColor(60, 60, 70), 2));
  // An upper arc of the band, from 20 to 160 degrees, in sixteenths of a degree.
  p.drawArc(QRectF(cx - 21, feet - 214, 42, 30), 20 * 16, 140 * 16);
  p.setPen(line);
  QRadialGradient mirror(QPointF(cx - 4, feet - 213), 9);
  mirror.setColorAt(0, QColor(255, 255, 255));
  mirror.setColorAt(1, QColor(150, 160, 175));
  p.setBrush(mirror);
  p.drawEllipse(QPointF(cx - 2, feet - 210), 8, 8);
  p.setBrush(QColor(40, 40, 50));
  p.drawEllipse(QPointF(cx - 2, feet - 210), 1.8, 1.8);
  // A friendly face.
  p.setBrush(outline);
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(cx - 7, feet - 191), 2, 2.4);
  p.drawEllipse(QPointF(cx + 7, feet - 191), 2, 2.4);
  p.setPen(QPen(hair, 1.4));
  p.drawLine(QPointF(cx - 10, feet - 197), QPointF(cx - 4, feet - 198));
  p.drawLine(QPointF(cx + 4, feet - 198), QPointF(cx + 10, feet - 197));
  p.setPen(QPen(outline, 1.4, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(cx - 8, feet - 188, 16, 10), 200 * 16, 140 * 16);
  p.setPen(QPen(skinShade, 1.4));
  p.drawArc(QRectF(cx - 3, feet - 191, 6, 6), 200 * 16, 140 * 16);  // nose
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(240, 140, 140, 90));
  p.drawEllipse(QPointF(cx - 12, feet - 182), 4, 2.5);
  p.drawEllipse(QPointF(cx + 12, feet - 182), 4, 2.5);
  // The stethoscope round his neck.
  p.setBrush(Qt::NoBrush);
  // The stethoscope is drawn last so it lies over the coat, shirt and tie.
  p.setPen(QPen(QColor(50, 55, 70), 2.2, Qt::SolidLine, Qt::RoundCap));
  QPainterPath tube;
  tube.moveTo(cx - 13, feet - 160);
  tube.cubicTo(cx - 16, feet - 135, cx - 4, feet - 125, cx + 2, feet - 124);
  tube.moveTo(cx + 13, feet - 160);
  tube.cubicTo(cx + 14, feet - 140, cx + 8, feet - 128, cx + 2, feet - 124);
  tube.lineTo(cx + 4, feet - 108);
  p.drawPath(tube);
  p.setPen(line);
  p.setBrush(QColor(200, 205, 215));
  p.drawEllipse(QPointF(cx + 4, feet - 104), 5, 5);
}

}  // namespace

// --- The figure -------------------------------------------------------------------------

Figure::Figure() : m_fills(FigureWidth, FigureHeight, QImage::Format_ARGB32) {
  // Starts fully transparent, so only parts that have been drawn show in Picture.
  m_fills.fill(Qt::transparent);
}

void Figure::DrawRegion(int region, bool lit) {
  // Each span fills its whole run in one colour, so drawing a part again lit or unlit simply
  // overwrites it.
  const QRgb colour = (lit ? LitColour : RestColour).rgba();
  for (const Span& s : pongo::RegionSpans(region)) {
    const int y = FigurePx(s.y);
    // Rows and columns off the image are skipped or clamped, and the run is ordered so left and
    // right may come either way round.
    if (y < 0 || y >= FigureHeight) continue;
    const int from = std::max(0, FigurePx(std::min(s.left, s.right)));
    const int to = std::min(FigureWidth - 1, FigurePx(std::max(s.left, s.right)));
    auto* row = reinterpret_cast<QRgb*>(m_fills.scanLine(y));
    for (int x = from; x <= to; ++x) row[x] = colour;
  }
  // The feature lines are plotted after the fill, so they lie on top of it and stay visible when
  // the part changes colour.
  for (pongo::Feature f : pongo::OutlinesAfter(region)) {
    QPolygon corners;
    for (const pongo::Point& c : pongo::FeatureTriangle(f)) corners << QPoint(FigurePx(c.x), FigurePx(c.y));
    PlotPolygon(m_fills, corners, FeatureColour.rgba());  // closed back at its first corner
  }
}

void Figure::DrawAtRest() {
  // Parts from 0 up to RestRegionCount are drawn unlit, in order, so a later part overwrites any
  // pixel it shares with an earlier one.
  for (int region = 0; region < pongo::RestRegionCount; ++region) DrawRegion(region, false);
}

QImage Figure::Picture() const {
  // The fills are copied, so the outline is laid over the copy and m_fills never takes the
  // outline's pixels.
  QImage picture = m_fills;
  QPainter p(&picture);
  p.drawImage(0, 0, FigureOutline());
  return picture;
}

const QImage& FigureOutline() {
  // A function-local static: built on the first call only and reused after.
  static const QImage outline = MakeOutline();
  return outline;
}

// --- The sky ----------------------------------------------------------------------------

QPixmap SkyBack(QSize size, qreal ratio) {
  // The pixmap has size times ratio real pixels but, with its device pixel ratio set, is painted
  // in logical units.
  QPixmap pixmap(size * ratio);
  pixmap.setDevicePixelRatio(ratio);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // Maps the design coordinates onto the logical size: at twice SkyWidth wide, a design x of 350
  // lands at 700.
  p.scale(size.width() / double(SkyWidth), size.height() / double(SkyHeight));
  QLinearGradient night(0, 0, 0, 440);
  night.setColorAt(0, QColor(4, 6, 26));
  night.setColorAt(0.55, QColor(12, 22, 60));
  night.setColorAt(1, QColor(36, 56, 104));
  p.fillRect(QRectF(0, 0, SkyWidth, SkyHeight), night);
  DrawFixedStars(p);
  DrawMoon(p, QPointF(70, 78));
  DrawXarion(p, QPointF(712, 58));
  return pixmap;
}

QPixmap Landscape(QSize size, qreal ratio) {
  QPixmap pixmap(size * ratio);
  pixmap.setDevicePixelRatio(ratio);
  // Transparent, so whatever lies behind shows above the hills.
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size.width() / double(SkyWidth), size.height() / double(SkyHeight));
  DrawHills(p);
  DrawDoctor(p);
  return pixmap;
}

// In the same design coordinates as DrawDoctor, around his figure placed at x 700 with his feet at
// 430.
QRect DoctorArea() { return QRect(662, 210, 100, 224); }

void DrawTwinkle(QPainter& p, QPoint at) {
  const QRect r = TwinkleRect(at);
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // The glow sits 2 above the box's centre, which has the same size as TwinkleRect returns.
  DrawGlow(p, QPointF(r.center()) + QPointF(0, -2), 12, QColor(255, 240, 120, 110));
  p.setPen(QColor(255, 255, 0));
  p.setFont(VbFont("Arial", 22, true));
  p.drawText(r, Qt::AlignCenter, "*");
  p.restore();
}

QRect TwinkleRect(QPoint at) { return QRect(at, QSize(24, 30)); }

void DrawShootingStar(QPainter& p, QPoint at) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // The trail behind it, fading upwards; it falls straight down.
  QLinearGradient trail(at.x(), at.y() - 36, at.x(), at.y());
  trail.setColorAt(0, QColor(255, 255, 160, 0));
  trail.setColorAt(1, QColor(255, 255, 160, 170));
  p.setPen(Qt::NoPen);
  p.setBrush(trail);
  QPainterPath tail;
  tail.moveTo(at.x() + 2, at.y() - 36);
  tail.lineTo(at.x() + 4, at.y());
  tail.lineTo(at.x(), at.y());
  tail.closeSubpath();
  p.drawPath(tail);
  DrawGlow(p, QPointF(at) + QPointF(2, 2), 6, QColor(255, 255, 120, 110));
  p.fillRect(QRect(at, QSize(4, 4)), QColor(255, 255, 0));
  p.restore();
}

// Covers the drawing of DrawShootingStar: x from 6 left to 9 right of at, y from 38 above (the
// trail reaches 36 above) to 9 below, taking in the head and its 6-radius glow.
QRect ShootingStarRect(QPoint at) { return QRect(at.x() - 6, at.y() - 38, 16, 48); }

// --- Pongo in his saucer ----------------------------------------------------------------

QImage FlyingPongo(QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  // An empty size returns the blank image at once, before any painting or scaling by zero.
  if (size.isEmpty()) return image;
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  // Everything below is laid out in figure units, FigureWidth by FigureHeight, and scaled to the
  // size asked for.
  p.scale(size.width() / double(FigureWidth), size.height() / double(FigureHeight));
  const double w = FigureWidth, cx = w / 2;
  // The beam under the saucer.
  QLinearGradient beam(0, 300, 0, FigureHeight);
  beam.setColorAt(0, QColor(255, 250, 170, 150));
  beam.setColorAt(1, QColor(255, 250, 170, 0));
  QPainterPath beamPath;
  beamPath.moveTo(cx - 36, 306);
  beamPath.lineTo(cx + 36, 306);
  beamPath.lineTo(cx + 70, FigureHeight);
  beamPath.lineTo(cx - 70, FigureHeight);
  beamPath.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(beam);
  p.drawPath(beamPath);
  // The glass dome behind Pongo.
  QPainterPath dome;
  dome.moveTo(cx - 62, 292);
  dome.lineTo(cx - 62, 92);
  dome.cubicTo(cx - 62, 10, cx + 62, 10, cx + 62, 92);
  dome.lineTo(cx + 62, 292);
  dome.closeSubpath();
  p.setBrush(QColor(150, 225, 255, 70));
  p.setPen(QPen(QColor(170, 230, 255, 200), 2));
  p.drawPath(dome);
  // Pongo himself, as the learner will see him land.
  Figure pongo;
  pongo.DrawAtRest();
  p.drawImage(QRectF(cx - 52, 58, 104, 233), pongo.Picture());
  // The dome's shine over him.
  p.setPen(QPen(QColor(255, 255, 255, 150), 4, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  QPainterPath shine;
  shine.moveTo(cx - 48, 230);
  shine.lineTo(cx - 48, 96);
  shine.cubicTo(cx - 48, 60, cx - 30, 40, cx - 10, 34);
  p.drawPath(shine);
  // The light on top.
  DrawGlow(p, QPointF(cx, 30), 14, QColor(255, 80, 80, 150));
  p.setPen(QPen(QColor(90, 20, 20), 1));
  p.setBrush(QColor(255, 70, 60));
  p.drawEllipse(QPointF(cx, 30), 5, 5);
  // The saucer.
  QLinearGradient metal(0, 278, 0, 322);
  metal.setColorAt(0, QColor(235, 240, 246));
  metal.setColorAt(0.5, QColor(165, 178, 194));
  metal.setColorAt(1, QColor(96, 108, 124));
  p.setPen(QPen(QColor(60, 68, 80), 1.5));
  p.setBrush(metal);
  p.drawEllipse(QRectF(2, 278, w - 4, 42));
  p.setBrush(QColor(205, 214, 224));
  p.drawEllipse(QRectF(cx - 64, 280, 128, 16));
  const QColor lights[] = {QColor(255, 90, 80), QColor(255, 225, 80), QColor(80, 210, 255),
                           QColor(255, 120, 200), QColor(255, 225, 80), QColor(255, 90, 80),
                           QColor(120, 255, 140)};
  for (int i = 0; i < 7; ++i) {
    // The seven lights are spread evenly from x 22 to w - 22; y rises 1.5 a step away from the
    // middle one, from 306 at i 3 to 301.5 at the ends.
    const double x = 22 + i * (w - 44) / 6;
    const double y = 306 - std::abs(i - 3) * 1.5;
    DrawGlow(p, QPointF(x, y), 7, QColor(lights[i].red(), lights[i].green(), lights[i].blue(), 120));
    p.setPen(Qt::NoPen);
    p.setBrush(lights[i]);
    p.drawEllipse(QPointF(x, y), 3.2, 3.2);
  }
  return image;
}

void DrawRedCross(QPainter& p, QRectF square) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(220, 30, 40));
  // Thirds of the width are used for both bars, so the cross fits a square: a 12-wide square gives
  // two 4-wide bars crossing at 4 to 8.
  const double third = square.width() / 3;
  p.drawRect(QRectF(square.left() + third, square.top(), third, square.height()));
  p.drawRect(QRectF(square.left(), square.top() + third, square.width(), third));
  p.restore();
}

}  // namespace pongo_art
