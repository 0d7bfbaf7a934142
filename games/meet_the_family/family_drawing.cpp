/*
 * Paints a cartoon head one feature at a time onto a caller's QPainter, each feature placed from a
 * Head's centre and half-axes so the same calls fit heads of any size. The drawing helpers set
 * both pen and brush before they draw, so none relies on the painter's earlier state, and Eyes and
 * Grin wrap their clipped parts in save and restore so the clip ends with them. Features painted
 * later cover earlier ones, so callers go back to front. FacePath, HairCap and Symmetric only
 * build geometry, which the caller fills or clips with.
 */
#include "games/meet_the_family/family_drawing.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

namespace family_art::drawing {

namespace {
// Turns degrees into radians in OnEllipse.
constexpr double Pi = 3.14159265358979323846;
}  // namespace

// A darker edge of the fill colour.
QPen Outline(const QColor& fill, double width) {
  // Qt's darker(165) divides the colour's value by 1.65, giving about 61% of its brightness. Round
  // caps and joins keep sharp path corners from sticking out.
  return QPen(fill.darker(165), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void Fill(QPainter& p, const QPainterPath& path, const QColor& colour, double outline) {
  // An outline of zero or less draws with no pen at all. A zero-width QPen would instead be a
  // one-pixel cosmetic line.
  p.setPen(outline > 0 ? Outline(colour, outline) : QPen(Qt::NoPen));
  p.setBrush(colour);
  p.drawPath(path);
}

void Stroke(QPainter& p, const QPainterPath& path, const QColor& colour, double width) {
  p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // The brush is cleared so a closed path comes out as a line only, with no fill.
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
}

QPointF OnEllipse(QPointF centre, double rx, double ry, double degrees) {
  const double a = degrees * Pi / 180.0;
  // This is the usual parametric ellipse, but y grows downwards, so 90 is the bottom and 270 the
  // top. For example, centre (64, 72) with ry 20 at 270 gives (64, 52).
  return {centre.x() + rx * std::cos(a), centre.y() + ry * std::sin(a)};
}

// A round shape lit from the upper left.
void Ball(QPainter& p, QPointF centre, double r, const QColor& colour, double outline) {
  // The gradient centre sits up and to the left of the ball, with a radius of 1.3 r. The
  // lower-right rim lies beyond that radius and takes the end colour, so the dark side falls
  // there.
  QRadialGradient g(centre + QPointF(-r * 0.35, -r * 0.4), r * 1.3);
  g.setColorAt(0, colour.lighter(115));
  g.setColorAt(1, colour.darker(112));
  p.setPen(outline > 0 ? Outline(colour, outline) : QPen(Qt::NoPen));
  p.setBrush(g);
  p.drawEllipse(centre, r, r);
}

// A row of curls along an arc of an ellipse, from `from` to `to` degrees (270 is the top).
void Curls(QPainter& p, QPointF centre, double rx, double ry, double from, double to, int count,
           double r, const QColor& colour) {
  for (int i = 0; i < count; ++i) {
    // With one curl the step would divide by zero, so that curl goes at `from`. Otherwise the
    // curls are evenly spaced and include both ends: 170 to 370 with 14 curls gives a step of
    // 200/13, about 15.4 degrees. Angles past 360 wrap through cos and sin. A count of zero or
    // less draws nothing.
    const double at = count == 1 ? from : from + (to - from) * i / (count - 1);
    Ball(p, OnEllipse(centre, rx, ry, at), r, colour, 0.7);
  }
}

QPainterPath FacePath(const Head& h) {
  // Four cubic quarters run clockwise on screen from the top. Each side is widest at 0.05 ry above
  // the centre.
  QPainterPath path;
  const double cx = h.cx, cy = h.cy, rx = h.rx, ry = h.ry, chin = h.chin;
  path.moveTo(cx, cy - ry);
  // Control points at 0.56 of the radius keep the top close to a true ellipse.
  path.cubicTo(cx + rx * 0.56, cy - ry, cx + rx, cy - ry * 0.56, cx + rx, cy - ry * 0.05);
  // The lower controls sit rx times `chin` out from the middle, so a larger chin keeps the jaw
  // wide further down. 0.8 gives a squarer jaw than 0.45.
  path.cubicTo(cx + rx, cy + ry * 0.48, cx + rx * chin, cy + ry, cx, cy + ry);
  path.cubicTo(cx - rx * chin, cy + ry, cx - rx, cy + ry * 0.48, cx - rx, cy - ry * 0.05);
  path.cubicTo(cx - rx, cy - ry * 0.56, cx - rx * 0.56, cy - ry, cx, cy - ry);
  path.closeSubpath();
  return path;
}

void Face(QPainter& p, const Head& h, const Skin& s) {
  const QPainterPath face = FacePath(h);
  // The light comes from the upper left, as in Ball. The skin stays base colour out to 0.75 of the
  // gradient, and only the outer quarter turns to shade.
  QRadialGradient g(QPointF(h.cx - h.rx * 0.25, h.cy - h.ry * 0.2), h.ry * 1.3);
  g.setColorAt(0, s.base.lighter(104));
  g.setColorAt(0.75, s.base);
  g.setColorAt(1, s.shade);
  p.setPen(Outline(s.shade, 0.9));
  p.setBrush(g);
  p.drawPath(face);
}

void Ears(QPainter& p, const Head& h, const Skin& s, double size) {
  for (int side : {-1, 1}) {
    // Each ear sits 0.5 inside the head's side, slightly below its centre. Callers paint Ears
    // before Face so the face hides the inner half of each ear.
    const QPointF at(h.cx + side * (h.rx - 0.5), h.cy + h.ry * 0.08);
    p.setPen(Outline(s.shade, 0.9));
    p.setBrush(s.base);
    p.drawEllipse(at, 4.6 * size, 7.0 * size);
    QPainterPath fold;
    fold.moveTo(at + QPointF(side * 0.6 * size, -4 * size));
    // The control point lies outward by `side`, so on each ear the fold bows away from the face.
    fold.quadTo(at + QPointF(side * 3.2 * size, 0), at + QPointF(side * 0.6 * size, 3.5 * size));
    Stroke(p, fold, s.shade, 0.8);
  }
}


void Eyes(QPainter& p, const Head& h, const EyeStyle& e, double yOffset) {
  // Eyes, Brows, Wrinkles and both kinds of glasses use this same 0.42 rx spacing. Changing it in
  // one place moves the eyes away from their brows and glasses.
  const double spacing = h.rx * 0.42;
  const double y = h.cy + yOffset;
  for (int side : {-1, 1}) {
    const QPointF c(h.cx + side * spacing, y);
    if (e.smiling) {
      QPainterPath arc;
      arc.moveTo(c + QPointF(-e.width / 2, 1.2));
      // The curve's midpoint reaches 0.6 minus 0.375 of the height. For a height of 5 that is
      // about 1.3 above the eye's centre.
      arc.quadTo(c + QPointF(0, -e.height * 0.75), c + QPointF(e.width / 2, 1.2));
      Stroke(p, arc, QColor("#3A2A22"), 1.5);
      continue;
    }
    QPainterPath white;
    white.moveTo(c + QPointF(-e.width / 2, 0));
    // The almond has its upper control at minus the height and its lower control at 0.85 of it. So
    // the white rises by half the height and drops by 0.425 of it.
    white.quadTo(c + QPointF(0, -e.height), c + QPointF(e.width / 2, 0));
    white.quadTo(c + QPointF(0, e.height * 0.85), c + QPointF(-e.width / 2, 0));
    p.setPen(QPen(QColor("#5A4036"), 0.7));
    p.setBrush(QColor("#FFFFFF"));
    p.drawPath(white);
    p.save();
    // Clipping to the white lets the lids cut off the iris, pupil and highlight. Restore removes
    // the clip again before the lid is drawn.
    p.setClipPath(white);
    p.setPen(Qt::NoPen);
    p.setBrush(e.iris);
    p.drawEllipse(c + QPointF(0, 0.2), e.irisRadius, e.irisRadius);
    p.setBrush(QColor("#1E1410"));
    p.drawEllipse(c + QPointF(0, 0.2), e.irisRadius * 0.5, e.irisRadius * 0.5);
    p.setBrush(QColor(255, 255, 255, 230));
    // The catch-light sits up and to the left, matching the light direction used in Ball and Face.
    p.drawEllipse(c + QPointF(-e.irisRadius * 0.35, -e.irisRadius * 0.35), e.irisRadius * 0.3,
                  e.irisRadius * 0.3);
    p.restore();
    // The upper lid, a little heavier than the rest of the outline.
    QPainterPath lid;
    // The lid overhangs the white by 0.3 on each side. It is drawn after restore, so it is not
    // clipped.
    lid.moveTo(c + QPointF(-e.width / 2 - 0.3, 0.2));
    lid.quadTo(c + QPointF(0, -e.height), c + QPointF(e.width / 2 + 0.3, 0.2));
    Stroke(p, lid, QColor("#3A2A22"), 1.2);
    if (e.lashes) {
      // `side` puts the lashes at each eye's outer corner only.
      const QPointF outer = c + QPointF(side * e.width / 2, -0.4);
      Stroke(p, QPainterPath(outer), QColor("#3A2A22"), 1.0);
      QPainterPath lash;
      lash.moveTo(outer);
      lash.lineTo(outer + QPointF(side * 2.0, -1.6));
      lash.moveTo(outer + QPointF(-side * 1.6, -e.height * 0.42));
      lash.lineTo(outer + QPointF(side * 0.4, -e.height * 0.42 - 2.0));
      Stroke(p, lash, QColor("#3A2A22"), 0.9);
    }
  }
}

void Brows(QPainter& p, const Head& h, const QColor& colour, double thickness, double y,
           double tilt) {
  const double spacing = h.rx * 0.42;
  for (int side : {-1, 1}) {
    const QPointF c(h.cx + side * spacing, h.cy + y);
    QPainterPath brow;
    brow.moveTo(c + QPointF(-side * 4.8, 1.0 + side * 0.0));
    // The outer end sits at side times 5, and `tilt` raises it because smaller y is higher. `y` is
    // an offset from the head's centre, not an absolute position.
    brow.quadTo(c + QPointF(0, -2.4), c + QPointF(side * 5.0, 1.2 - tilt));
    Stroke(p, brow, colour, thickness);
  }
}

void Nose(QPainter& p, const Head& h, const Skin& s, double size) {
  // The tip sits 0.32 ry below the centre. The open stroke runs from the bridge, 7 times `size`
  // above, round the left nostril and out to the right.
  const QPointF tip(h.cx, h.cy + h.ry * 0.32);
  QPainterPath nose;
  nose.moveTo(tip + QPointF(-1.0 * size, -7.0 * size));
  nose.quadTo(tip + QPointF(-3.4 * size, 0), tip + QPointF(-1.2 * size, 1.4 * size));
  nose.quadTo(tip + QPointF(0.8 * size, 2.4 * size), tip + QPointF(2.8 * size, 0.8 * size));
  Stroke(p, nose, s.shade.darker(118), 1.0);
}

void Cheeks(QPainter& p, const Head& h, const Skin& s, double strength) {
  for (int side : {-1, 1}) {
    const QPointF c(h.cx + side * h.rx * 0.55, h.cy + h.ry * 0.36);
    // The blush has a fixed radius that does not scale with the head. Its alpha falls from 0.55
    // times `strength` at the centre to zero at the rim. With a strength of 0.5 the centre is at
    // 0.275.
    QRadialGradient g(c, 6.5);
    QColor inner = s.cheek;
    inner.setAlphaF(0.55 * strength);
    QColor outer = s.cheek;
    outer.setAlphaF(0);
    g.setColorAt(0, inner);
    g.setColorAt(1, outer);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, 6.5, 5.0);
  }
}

// A closed smile: a curved line, or lips of `lip` colour when given.
void Smile(QPainter& p, const Head& h, double width, double depth, const QColor& line,
           const QColor& lip) {
  const QPointF c(h.cx, h.cy + h.ry * 0.58);
  // A default-constructed QColor is invalid, so leaving out `lip` draws only the line.
  if (lip.isValid()) {
    QPainterPath lips;
    lips.moveTo(c + QPointF(-width, -0.5));
    // The upper lip has two humps that meet at a dip 2 above the mouth's centre. The lower edge
    // bulges down to depth plus 3.
    lips.quadTo(c + QPointF(-width * 0.4, -3.2), c + QPointF(0, -2.0));
    lips.quadTo(c + QPointF(width * 0.4, -3.2), c + QPointF(width, -0.5));
    lips.quadTo(c + QPointF(0, depth + 3.0), c + QPointF(-width, -0.5));
    Fill(p, lips, lip, 0.6);
  }
  // The line is drawn after the lips so it lies on top of them as the parting.
  QPainterPath smile;
  smile.moveTo(c + QPointF(-width, -0.8));
  smile.quadTo(c + QPointF(0, depth), c + QPointF(width, -0.8));
  Stroke(p, smile, line, 1.2);
}

// An open smile with the top teeth showing; `gap` leaves out a front tooth.
void Grin(QPainter& p, const Head& h, double width, double depth, bool gap) {
  const QPointF c(h.cx, h.cy + h.ry * 0.55);
  QPainterPath mouth;
  mouth.moveTo(c + QPointF(-width, -1.0));
  // The top edge is nearly flat, with its control only 0.6 below the corners. The lower edge drops
  // to `depth`.
  mouth.quadTo(c + QPointF(0, 0.6), c + QPointF(width, -1.0));
  mouth.quadTo(c + QPointF(width * 0.8, depth), c + QPointF(0, depth));
  mouth.quadTo(c + QPointF(-width * 0.8, depth), c + QPointF(-width, -1.0));
  mouth.closeSubpath();
  Fill(p, mouth, QColor("#8E2E2E"), 0.8);
  p.save();
  p.setClipPath(mouth);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor("#E7797B"));
  // The tongue is an ellipse centred on the bottom of the mouth, so clipping shows only its upper
  // half.
  p.drawEllipse(c + QPointF(0, depth), width * 0.6, depth * 0.45);
  p.setBrush(QColor("#FFFFFF"));
  // The teeth run the full mouth width and are clipped to its outline. Their height is 0.42 times
  // depth plus 1.5: with a depth of 6.5 they are about 4.2 tall, starting 2 above the centre.
  p.drawRect(QRectF(c.x() - width, c.y() - 2, width * 2, depth * 0.42 + 1.5));
  if (gap) {
    p.setBrush(QColor("#8E2E2E"));
    // The gap is a 2.6-wide band of the mouth's own colour painted over the middle of the teeth.
    p.drawRect(QRectF(c.x() - 1.3, c.y() - 2, 2.6, depth * 0.42 + 1.5));
  }
  p.restore();
}

void Freckles(QPainter& p, const Head& h, const QColor& colour) {
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  // The offsets are fixed painter units that do not scale with the head. They come in mirrored
  // pairs about the centre.
  const QPointF spots[] = {{-10, 5}, {-7, 7}, {-12, 8}, {-8, 10}, {-4, 4},
                           {10, 5},  {7, 7},  {12, 8},  {8, 10},  {4, 4}};
  for (QPointF s : spots) p.drawEllipse(QPointF(h.cx, h.cy) + s, 0.75, 0.75);
}

// Closed hair over the top of the head down to `sideY` on each side, its lower edge the
// hairline running through `hairline` (x offset from the middle, y) points.
QPainterPath HairCap(const Head& h, double grow, double sideY,
                     const std::vector<QPointF>& hairline) {
  QPainterPath cap;
  const QPointF centre(h.cx, h.cy);
  // The cap starts at the left side, 0.6 times `grow` beyond the face, so the hair stands out from
  // the cheek.
  cap.moveTo(h.cx - h.rx - grow * 0.6, sideY);
  // The top is a polyline over the grown ellipse from 185 to 355 degrees in 5-degree steps, which
  // gives 35 points. With a grow of 3 and an ry of 30, its top is 33 above the centre.
  for (int a = 185; a <= 355; a += 5) cap.lineTo(OnEllipse(centre, h.rx + grow, h.ry + grow, a));
  cap.lineTo(h.cx + h.rx + grow * 0.6, sideY);
  // The hairline is given left to right and walked in reverse, so the outline comes back right to
  // left without crossing itself.
  for (auto it = hairline.rbegin(); it != hairline.rend(); ++it)
    cap.lineTo(h.cx + it->x(), h.cy + it->y());
  cap.closeSubpath();
  return cap;
}

// The same hairline on both sides: points from the temple up to the middle of the forehead.
std::vector<QPointF> Symmetric(const std::vector<QPointF>& half) {
  std::vector<QPointF> line;
  // This gives the mirrored side, from its temple to the middle. The second loop then adds the
  // given side from the middle out, so the result runs left to right as HairCap expects. For
  // example, {(20,-6),(5,-20)} becomes {(-20,-6),(-5,-20),(5,-20),(20,-6)}. A middle point with x
  // 0 appears twice.
  for (const QPointF& q : half) line.push_back({-q.x(), q.y()});
  for (auto it = half.rbegin(); it != half.rend(); ++it) line.push_back(*it);
  return line;
}

}  // namespace family_art::drawing
