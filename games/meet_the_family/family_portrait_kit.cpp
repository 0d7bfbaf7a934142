/*
 * Paints the parts of a portrait around the face and the extras laid over it. That means the
 * studio backdrop, the neck, the clothed shoulders and the neckline cut-outs, then lines of age
 * and two kinds of glasses. Clothing is placed on the fixed W by H grid about Cx. The facial
 * extras take their places from a Head with the same 0.42 rx eye spacing as Eyes, so they line up
 * with the eyes. The path builders return shapes for the caller to fill or clip with, as the tweed
 * jacket is both filled and used as a clip.
 */
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "games/meet_the_family/family_portrait_kit.h"

namespace family_art::portrait {

// A studio backdrop with a lighter round glow behind the head. Flat colours leave the GIF's
// 256 colours to the person.
void Backdrop(QPainter& p, const char* centre, const char* edge) {
  // The edge colour covers the whole grid first. Then a disc of fixed radius 56 sits at 0.42 of
  // the height, not tied to the head's size.
  p.fillRect(QRectF(0, 0, W, H), QColor(edge));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(centre));
  p.drawEllipse(QPointF(Cx, H * 0.42), 56, 56);
}

void Neck(QPainter& p, const Head& h, double shoulderTop, double halfWidth, const Skin& s) {
  QPainterPath neck;
  // The neck starts 0.45 ry below the head's centre, where the face covers it, and runs 10 past
  // shoulderTop under the clothes. For the grandmother it runs from 84.8 to 121.
  neck.addRect(QRectF(h.cx - halfWidth, h.cy + h.ry * 0.45, halfWidth * 2,
                      shoulderTop - (h.cy + h.ry * 0.45) + 10));
  // The gradient goes from shade to base, so the neck is darkest just under the chin.
  QLinearGradient g(0, h.cy + h.ry * 0.6, 0, shoulderTop);
  g.setColorAt(0, s.shade);
  g.setColorAt(1, s.base);
  p.setPen(Outline(s.shade, 0.8));
  p.setBrush(g);
  p.drawPath(neck);
}

// The upper body from the shoulders down to the bottom of the photo.
QPainterPath Shoulders(double top, double halfWidth, double neckHalf) {
  QPainterPath s;
  s.moveTo(Cx - neckHalf - 3, top);
  // The line starts 3 beyond the neck's half-width and flares out to halfWidth plus 2 by 28 below
  // the top.
  s.cubicTo(Cx - halfWidth * 0.7, top + 1, Cx - halfWidth, top + 8, Cx - halfWidth - 2, top + 28);
  // The body runs 2 past the bottom edge and widens to halfWidth plus 6, so no gap shows along the
  // bottom.
  s.lineTo(Cx - halfWidth - 6, H + 2);
  s.lineTo(Cx + halfWidth + 6, H + 2);
  s.lineTo(Cx + halfWidth + 2, top + 28);
  s.cubicTo(Cx + halfWidth, top + 8, Cx + halfWidth * 0.7, top + 1, Cx + neckHalf + 3, top);
  s.closeSubpath();
  return s;
}

// A V-shaped opening at the neck, `depth` deep.
QPainterPath VNeck(double top, double halfWidth, double depth) {
  QPainterPath v;
  // The top edge sits 2 above the shoulder line, so the caller's fill covers where the shoulders
  // meet the neck.
  v.moveTo(Cx - halfWidth, top - 2);
  v.lineTo(Cx + halfWidth, top - 2);
  v.lineTo(Cx, top + depth);
  v.closeSubpath();
  return v;
}

// A round neckline seen from the front.
QPainterPath RoundNeck(double top, double halfWidth, double depth) {
  QPainterPath n;
  // The neckline is a U from the two top corners down to `depth` below the top. Like VNeck, it
  // starts 2 above the shoulder line.
  n.moveTo(Cx - halfWidth, top - 2);
  n.lineTo(Cx + halfWidth, top - 2);
  n.quadTo(Cx + halfWidth, top + depth, Cx, top + depth);
  n.quadTo(Cx - halfWidth, top + depth, Cx - halfWidth, top - 2);
  n.closeSubpath();
  return n;
}

void Wrinkles(QPainter& p, const Head& h, const Skin& s, bool forehead) {
  const QColor line = s.shade.darker(110);
  const double spacing = h.rx * 0.42;
  for (int side : {-1, 1}) {
    // Laughter lines at the outer corners of the eyes.
    const QPointF corner(h.cx + side * (spacing + 5.6), h.cy - 0.5);
    QPainterPath feet;
    feet.moveTo(corner);
    feet.lineTo(corner + QPointF(side * 2.6, -1.6));
    feet.moveTo(corner + QPointF(0, 1.2));
    feet.lineTo(corner + QPointF(side * 2.8, 1.6));
    Stroke(p, feet, line, 0.7);
    // From the nose to the corners of the mouth.
    QPainterPath fold;
    // The folds use fixed x offsets of 5.5 to 10 that do not scale with the head. Only their
    // heights follow ry.
    fold.moveTo(h.cx + side * 5.5, h.cy + h.ry * 0.3);
    fold.quadTo(h.cx + side * 10.0, h.cy + h.ry * 0.5, h.cx + side * 9.0, h.cy + h.ry * 0.68);
    Stroke(p, fold, line, 0.8);
  }
  // Without a forehead, only the laughter lines and the mouth folds are drawn.
  if (!forehead) return;
  for (double y : {-0.52, -0.42}) {
    QPainterPath wave;
    wave.moveTo(h.cx - 9, h.cy + h.ry * y);
    wave.quadTo(h.cx, h.cy + h.ry * y - 1.6, h.cx + 9, h.cy + h.ry * y);
    Stroke(p, wave, line, 0.7);
  }
}

void RoundGlasses(QPainter& p, const Head& h, const QColor& frame, double r) {
  const double spacing = h.rx * 0.42;
  // An alpha of 40 tints the lenses faintly, so the eyes show through.
  p.setBrush(QColor(255, 255, 255, 40));
  p.setPen(QPen(frame, 1.3));
  for (int side : {-1, 1}) p.drawEllipse(QPointF(h.cx + side * spacing, h.cy), r, r);
  QPainterPath bridge;
  // The bridge arcs between the inner rims, up to 3 above the eye line. The arms run from each
  // outer rim to 0.5 inside the face's edge.
  bridge.moveTo(h.cx - spacing + r, h.cy - 0.5);
  bridge.quadTo(h.cx, h.cy - 3, h.cx + spacing - r, h.cy - 0.5);
  bridge.moveTo(h.cx - spacing - r, h.cy - 1);
  bridge.lineTo(h.cx - h.rx + 0.5, h.cy - 2);
  bridge.moveTo(h.cx + spacing + r, h.cy - 1);
  bridge.lineTo(h.cx + h.rx - 0.5, h.cy - 2);
  Stroke(p, bridge, frame, 1.2);
}

void SquareGlasses(QPainter& p, const Head& h, const QColor& frame) {
  const double spacing = h.rx * 0.42;
  p.setBrush(QColor(255, 255, 255, 40));
  p.setPen(QPen(frame, 2.0));
  for (int side : {-1, 1})
    p.drawRoundedRect(QRectF(h.cx + side * spacing - 7, h.cy - 5, 14, 10), 2.5, 2.5);
  QPainterPath arms;
  arms.moveTo(h.cx - spacing + 7, h.cy - 2);
  arms.lineTo(h.cx + spacing - 7, h.cy - 2);
  arms.moveTo(h.cx - spacing - 7, h.cy - 3);
  arms.lineTo(h.cx - h.rx + 0.5, h.cy - 3.5);
  arms.moveTo(h.cx + spacing + 7, h.cy - 3);
  arms.lineTo(h.cx + h.rx - 0.5, h.cy - 3.5);
  Stroke(p, arms, frame, 1.8);
}

}  // namespace family_art::portrait
