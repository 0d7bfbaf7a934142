#include "games/meet_the_family/family_portraits.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <functional>

#include "games/meet_the_family/family_drawing.h"

namespace family_art {

namespace {

using namespace drawing;

// Every portrait is drawn on a 128 by 156 grid, four times over for smooth edges.
constexpr double W = PhotoWidth;
constexpr double H = PhotoHeight;
constexpr double Cx = W / 2;
constexpr int Supersample = 4;

// A studio backdrop with a lighter round glow behind the head. Flat colours leave the GIF's
// 256 colours to the person.
void Backdrop(QPainter& p, const char* centre, const char* edge) {
  p.fillRect(QRectF(0, 0, W, H), QColor(edge));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(centre));
  p.drawEllipse(QPointF(Cx, H * 0.42), 56, 56);
}

void Neck(QPainter& p, const Head& h, double shoulderTop, double halfWidth, const Skin& s) {
  QPainterPath neck;
  neck.addRect(QRectF(h.cx - halfWidth, h.cy + h.ry * 0.45, halfWidth * 2,
                      shoulderTop - (h.cy + h.ry * 0.45) + 10));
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
  s.cubicTo(Cx - halfWidth * 0.7, top + 1, Cx - halfWidth, top + 8, Cx - halfWidth - 2, top + 28);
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
  v.moveTo(Cx - halfWidth, top - 2);
  v.lineTo(Cx + halfWidth, top - 2);
  v.lineTo(Cx, top + depth);
  v.closeSubpath();
  return v;
}

// A round neckline seen from the front.
QPainterPath RoundNeck(double top, double halfWidth, double depth) {
  QPainterPath n;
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
    fold.moveTo(h.cx + side * 5.5, h.cy + h.ry * 0.3);
    fold.quadTo(h.cx + side * 10.0, h.cy + h.ry * 0.5, h.cx + side * 9.0, h.cy + h.ry * 0.68);
    Stroke(p, fold, line, 0.8);
  }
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
  p.setBrush(QColor(255, 255, 255, 40));
  p.setPen(QPen(frame, 1.3));
  for (int side : {-1, 1}) p.drawEllipse(QPointF(h.cx + side * spacing, h.cy), r, r);
  QPainterPath bridge;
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

// --- The ten people ---------------------------------------------------------------------

void Grandmother(QPainter& p) {
  Backdrop(p, "#F3ECFA", "#C4AEDC");
  const Head h{Cx, 72, 23.5, 28.5, 0.55};
  const Skin skin{QColor("#F5D8C6"), QColor("#DFB29A"), QColor("#EE9A9A")};
  const QColor silver("#E8E8EE");
  const double top = 111;

  Ball(p, {Cx, h.cy - 35}, 12.5, silver);  // the bun
  Curls(p, {h.cx, h.cy - 3}, h.rx + 6, h.ry + 5, 170, 370, 14, 7.5, silver);
  Neck(p, h, top, 8.5, skin);
  const QColor lilac("#A77BBE");
  Fill(p, Shoulders(top, 47, 9), lilac);
  Fill(p, VNeck(top, 13, 24), QColor("#FFFFFF"), 0.8);
  // The blouse's round collar, the cardigan's edges and its buttons.
  QPainterPath edges;
  edges.moveTo(Cx - 13, top - 2);
  edges.lineTo(Cx, top + 24);
  edges.lineTo(Cx + 13, top - 2);
  edges.moveTo(Cx, top + 24);
  edges.lineTo(Cx, H);
  Stroke(p, edges, lilac.darker(130), 1.2);
  for (int side : {-1, 1}) {
    QPainterPath collar;
    collar.moveTo(Cx, top + 6);
    collar.quadTo(Cx + side * 12, top + 10, Cx + side * 13, top - 2);
    collar.quadTo(Cx + side * 6, top - 1, Cx, top + 6);
    Fill(p, collar, QColor("#FFFFFF"), 0.8);
  }
  for (double y : {top + 29, top + 36}) Ball(p, {Cx + 2.5, y}, 1.6, QColor("#F3E6F8"), 0.5);
  // Pearls round the neck.
  for (int i = 0; i <= 10; ++i)
    Ball(p, OnEllipse({Cx, top - 6}, 12.5, 8.5, 20 + i * 14.0), 1.8, QColor("#FAF8F2"), 0.5);

  Ears(p, h, skin);
  Face(p, h, skin);
  for (int side : {-1, 1}) Ball(p, {h.cx + side * (h.rx - 0.5), h.cy + 8}, 1.9, QColor("#FAF8F2"), 0.5);
  Cheeks(p, h, skin);
  Wrinkles(p, h, skin, false);
  Eyes(p, h, {QColor("#6A8DB0"), 7.6, 5.2, 2.4});
  Brows(p, h, QColor("#B8B4BC"), 1.4, -7.5);
  Nose(p, h, skin);
  Smile(p, h, 6.5, 3.6, QColor("#9C5A5A"), QColor("#D98A8E"));
  Curls(p, {h.cx, h.cy - 2}, h.rx + 1, h.ry + 1, 178, 362, 15, 7.0, silver);
  RoundGlasses(p, h, QColor("#B08A3C"), 6.3);
}

void Grandfather(QPainter& p) {
  Backdrop(p, "#E9F0DF", "#AFC59E");
  const Head h{Cx, 70, 25, 30, 0.72};
  const Skin skin{QColor("#F0C8A8"), QColor("#D6A07C"), QColor("#E8918A")};
  const double top = 111;

  Neck(p, h, top, 10, skin);
  const QColor tweed("#8A6A4A");
  const QPainterPath jacket = Shoulders(top, 50, 10);
  Fill(p, jacket, tweed);
  // Flecks of the tweed.
  p.save();
  p.setClipPath(jacket);
  p.setPen(Qt::NoPen);
  p.setBrush(tweed.lighter(125));
  for (int i = 0; i < 140; ++i) {
    const double x = std::fmod(i * 37.0, 120.0) + 4, y = top + std::fmod(i * 23.0, 42.0);
    p.drawEllipse(QPointF(x, y), 0.6, 0.6);
  }
  p.restore();
  Fill(p, VNeck(top, 12, 40), QColor("#CFE3F5"), 0.8);
  for (int side : {-1, 1}) {
    QPainterPath lapel;
    lapel.moveTo(Cx + side * 12, top - 2);
    lapel.lineTo(Cx + side * 20, top + 14);
    lapel.lineTo(Cx + side * 14, top + 16);
    lapel.lineTo(Cx + side * 1, top + 40);
    lapel.closeSubpath();
    Fill(p, lapel, tweed.darker(115), 0.8);
  }
  // The bow tie.
  for (int side : {-1, 1}) {
    QPainterPath wing;
    wing.moveTo(Cx, top + 3);
    wing.lineTo(Cx + side * 9, top - 2);
    wing.lineTo(Cx + side * 9, top + 8);
    wing.closeSubpath();
    Fill(p, wing, QColor("#C8302C"), 0.8);
  }
  Ball(p, {Cx, top + 3}, 2.4, QColor("#B02622"), 0.6);

  Ears(p, h, skin, 1.25);
  Face(p, h, skin);
  // The shine on his bald head, and the grey hair that is left round the sides.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 110));
  p.drawEllipse(QPointF(h.cx - 7, h.cy - h.ry + 7), 7, 3.2);
  const QColor grey("#D9D9D9");
  Curls(p, {h.cx, h.cy}, h.rx + 0.5, h.ry, 145, 196, 5, 4.6, grey);
  Curls(p, {h.cx, h.cy}, h.rx + 0.5, h.ry, -16, 35, 5, 4.6, grey);
  Cheeks(p, h, skin);
  Wrinkles(p, h, skin, true);
  Eyes(p, h, {QColor("#5A4030"), 8.0, 5.0, 2.4, false, true});
  Brows(p, h, QColor("#F2F2F2"), 3.4, -7.0, 1.4);
  Brows(p, h, QColor("#A8A8A8"), 0.6, -7.6, 1.4);
  Nose(p, h, skin, 1.35);
  Smile(p, h, 7, 4, QColor("#8A4A40"));
  // A big grey moustache over the smile.
  QPainterPath tache;
  const QPointF under(h.cx, h.cy + h.ry * 0.42);
  tache.moveTo(under + QPointF(0, -1.2));
  tache.cubicTo(under + QPointF(6, -3.5), under + QPointF(13, -1), under + QPointF(14, 6));
  tache.cubicTo(under + QPointF(9, 3.5), under + QPointF(4, 4), under + QPointF(0, 3));
  tache.cubicTo(under + QPointF(-4, 4), under + QPointF(-9, 3.5), under + QPointF(-14, 6));
  tache.cubicTo(under + QPointF(-13, -1), under + QPointF(-6, -3.5), under + QPointF(0, -1.2));
  Fill(p, tache, QColor("#E3E3E3"), 0.8);
}

void Mother(QPainter& p) {
  Backdrop(p, "#FEEEE2", "#F1B792");
  const Head h{Cx, 68, 23, 28.5, 0.5};
  const Skin skin{QColor("#F3CBA8"), QColor("#DBA47C"), QColor("#EE9784")};
  const QColor hair("#6E4126");
  const double top = 109;

  // Shoulder-length hair behind her head, turned out at the ends.
  QPainterPath back;
  back.moveTo(Cx, h.cy - h.ry - 6);
  back.cubicTo(Cx + 26, h.cy - h.ry - 5, Cx + 36, h.cy - 8, Cx + 34, h.cy + 22);
  back.cubicTo(Cx + 33, h.cy + 36, Cx + 40, h.cy + 44, Cx + 36, h.cy + 50);
  back.cubicTo(Cx + 30, h.cy + 52, Cx + 22, h.cy + 46, Cx + 18, h.cy + 40);
  back.lineTo(Cx - 18, h.cy + 40);
  back.cubicTo(Cx - 22, h.cy + 46, Cx - 30, h.cy + 52, Cx - 36, h.cy + 50);
  back.cubicTo(Cx - 40, h.cy + 44, Cx - 33, h.cy + 36, Cx - 34, h.cy + 22);
  back.cubicTo(Cx - 36, h.cy - 8, Cx - 26, h.cy - h.ry - 5, Cx, h.cy - h.ry - 6);
  back.closeSubpath();
  Fill(p, back, hair);

  Neck(p, h, top, 8, skin);
  const QColor blouse("#2A9D8F");
  Fill(p, Shoulders(top, 42, 8), blouse);
  Fill(p, VNeck(top, 11, 22), skin.base, 0.8);
  // The ends of her hair lie on the blouse, on either side of her neck.
  QPainterPath shoulderBand;
  shoulderBand.addRect(QRectF(0, top - 10, Cx - 12, 30));
  shoulderBand.addRect(QRectF(Cx + 12, top - 10, Cx - 12, 30));
  Fill(p, back.intersected(shoulderBand), hair);
  // A thin chain with a pendant.
  QPainterPath chain;
  chain.moveTo(Cx - 9, top - 3);
  chain.quadTo(Cx, top + 14, Cx + 9, top - 3);
  Stroke(p, chain, QColor("#D4AF37"), 0.7);
  Ball(p, {Cx, top + 9.5}, 2.0, QColor("#E0B83F"), 0.5);

  Face(p, h, skin);
  for (int side : {-1, 1}) {
    QPainterPath drop;
    drop.moveTo(h.cx + side * (h.rx - 0.5), h.cy + 6);
    drop.lineTo(h.cx + side * (h.rx - 0.5), h.cy + 10);
    Stroke(p, drop, QColor("#D4AF37"), 0.8);
    Ball(p, {h.cx + side * (h.rx - 0.5), h.cy + 11.5}, 1.8, QColor("#E0B83F"), 0.5);
  }
  Cheeks(p, h, skin);
  Eyes(p, h, {QColor("#6B4423"), 8.8, 6.4, 2.8, true});
  Brows(p, h, hair.darker(120), 1.3, -8.0, 0.8);
  Nose(p, h, skin, 0.85);
  Smile(p, h, 6.5, 3.4, QColor("#A23C4A"), QColor("#CD4D5E"));
  // A side-swept fringe.
  QPainterPath fringe;
  fringe.moveTo(h.cx - h.rx - 3, h.cy + 6);
  fringe.cubicTo(h.cx - h.rx - 6, h.cy - h.ry - 2, h.cx + h.rx * 0.6, h.cy - h.ry - 10,
                 h.cx + h.rx + 3, h.cy - 4);
  fringe.lineTo(h.cx + h.rx + 3, h.cy + 8);
  fringe.cubicTo(h.cx + h.rx - 2, h.cy - 8, h.cx + 8, h.cy - h.ry * 0.52, h.cx - 10, h.cy - h.ry * 0.42);
  fringe.cubicTo(h.cx - h.rx + 4, h.cy - h.ry * 0.3, h.cx - h.rx + 1, h.cy - 4, h.cx - h.rx - 3, h.cy + 6);
  fringe.closeSubpath();
  Fill(p, fringe, hair);
  QPainterPath strands;
  strands.moveTo(h.cx - 6, h.cy - h.ry - 2);
  strands.quadTo(h.cx + 10, h.cy - h.ry * 0.8, h.cx + h.rx, h.cy - 8);
  Stroke(p, strands, hair.lighter(140), 0.8);
}

void Father(QPainter& p) {
  Backdrop(p, "#E8EBF2", "#AEB7CE");
  const Head h{Cx, 67, 25, 30, 0.8};
  const Skin skin{QColor("#E9BA93"), QColor("#CC946D"), QColor("#DE9680")};
  const QColor hair("#3A2A1F");
  const double top = 109;

  Neck(p, h, top, 10.5, skin);
  const QColor navy("#2D3F66");
  Fill(p, Shoulders(top, 53, 10.5), navy);
  Fill(p, VNeck(top, 13, 42), QColor("#FFFFFF"), 0.8);
  // His tie, with a stripe or two.
  QPainterPath tie;
  tie.moveTo(Cx - 3.2, top + 4);
  tie.lineTo(Cx + 3.2, top + 4);
  tie.lineTo(Cx + 5.5, top + 34);
  tie.lineTo(Cx, top + 40);
  tie.lineTo(Cx - 5.5, top + 34);
  tie.closeSubpath();
  Fill(p, tie, QColor("#3E7DC8"), 0.8);
  p.save();
  p.setClipPath(tie);
  for (double y = top + 8; y < top + 42; y += 7) {
    QPainterPath stripe;
    stripe.moveTo(Cx - 7, y);
    stripe.lineTo(Cx + 7, y - 5);
    Stroke(p, stripe, QColor("#A9CBF0"), 1.4);
  }
  p.restore();
  QPainterPath knot;
  knot.addRoundedRect(QRectF(Cx - 4, top - 1, 8, 6), 2, 2);
  Fill(p, knot, QColor("#3570B8"), 0.8);
  for (int side : {-1, 1}) {
    QPainterPath collar;
    collar.moveTo(Cx + side * 2, top + 2);
    collar.lineTo(Cx + side * 12, top - 3);
    collar.lineTo(Cx + side * 10, top + 8);
    collar.closeSubpath();
    Fill(p, collar, QColor("#FFFFFF"), 0.8);
    QPainterPath lapel;
    lapel.moveTo(Cx + side * 13, top - 2);
    lapel.lineTo(Cx + side * 22, top + 16);
    lapel.lineTo(Cx + side * 16, top + 18);
    lapel.lineTo(Cx + side * 2, top + 42);
    lapel.closeSubpath();
    Fill(p, lapel, navy.darker(125), 0.8);
  }

  Ears(p, h, skin);
  Face(p, h, skin);
  Cheeks(p, h, skin, 0.5);
  Eyes(p, h, {QColor("#5B6B3A"), 8.4, 5.8, 2.6});
  Brows(p, h, hair, 2.6, -8.0);
  Nose(p, h, skin, 1.15);
  Grin(p, h, 8.5, 6.5);
  // Short dark hair with a parting on the left.
  const QPainterPath cap = HairCap(h, 3.0, h.cy - 6,
                                   {{-h.rx + 1, -6}, {-h.rx + 3, -h.ry * 0.5}, {-8, -h.ry * 0.72},
                                    {6, -h.ry * 0.66}, {h.rx - 3, -h.ry * 0.5}, {h.rx - 1, -6}});
  Fill(p, cap, hair);
  QPainterPath parting;
  parting.moveTo(h.cx - 8, h.cy - h.ry * 0.72);
  parting.quadTo(h.cx - 9, h.cy - h.ry - 1, h.cx - 6, h.cy - h.ry - 2.5);
  Stroke(p, parting, hair.lighter(170), 1.0);
  QPainterPath shine;
  shine.moveTo(h.cx - 2, h.cy - h.ry - 0.5);
  shine.quadTo(h.cx + 10, h.cy - h.ry - 1, h.cx + 18, h.cy - h.ry * 0.7);
  Stroke(p, shine, hair.lighter(150), 1.0);
}

void Aunt(QPainter& p) {
  Backdrop(p, "#E0F5F2", "#92CFC6");
  const Head h{Cx, 70, 23, 28, 0.5};
  const Skin skin{QColor("#F6D7BD"), QColor("#E1AE8C"), QColor("#F29A8C")};
  const QColor hair("#B4452A");
  const double top = 109;

  // A great mass of red curls behind her head, down to her shoulders.
  QPainterPath mass;
  mass.addEllipse(QPointF(Cx, h.cy + 2), 38, 40);
  mass.addRect(QRectF(Cx - 40, h.cy, 80, 48));
  Fill(p, mass.simplified(), hair);
  Curls(p, {Cx, h.cy + 2}, 38, 40, 160, 380, 18, 7.5, hair);
  for (int side : {-1, 1})
    for (double y = h.cy + 14; y <= h.cy + 48; y += 10) Ball(p, {Cx + side * 38, y}, 7.0, hair, 0.7);

  Neck(p, h, top, 8, skin);
  const QColor mustard("#E6B22E");
  Fill(p, Shoulders(top, 42, 8), mustard);
  Fill(p, RoundNeck(top, 12, 10), skin.base, 0.8);
  // Her necklace of coloured beads.
  const QColor beads[] = {QColor("#E2533C"), QColor("#2E8FB8"), QColor("#3DAA6A")};
  for (int i = 0; i <= 12; ++i)
    Ball(p, OnEllipse({Cx, top - 4}, 14, 12, 25 + i * 10.8), 1.7, beads[i % 3], 0.5);

  Face(p, h, skin);
  Cheeks(p, h, skin);
  Eyes(p, h, {QColor("#3F8F5A"), 8.8, 6.4, 2.8, true});
  Brows(p, h, hair.darker(125), 1.3, -8.0, 0.8);
  Nose(p, h, skin, 0.85);
  Smile(p, h, 7, 4, QColor("#B24A3E"), QColor("#E2634F"));
  Curls(p, {h.cx, h.cy - 1}, h.rx + 2, h.ry + 1, 190, 350, 11, 6.4, hair);
  // Gold hoops hanging below the curls.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor("#D9AE3A"), 1.4));
  for (int side : {-1, 1}) p.drawEllipse(QPointF(h.cx + side * (h.rx + 0.5), h.cy + 12), 4.2, 5.0);
}

void Uncle(QPainter& p) {
  Backdrop(p, "#FCEEDA", "#E2BC86");
  const Head h{Cx, 66, 25, 30, 0.82};
  const Skin skin{QColor("#A86E47"), QColor("#8A5535"), QColor("#B5634A")};
  const QColor hair("#1F1A17");
  const double top = 109;

  Neck(p, h, top, 11, skin);
  const QColor red("#C4392F");
  const QPainterPath shirt = Shoulders(top, 52, 11);
  Fill(p, shirt, red);
  // The check of his shirt.
  p.save();
  p.setClipPath(shirt);
  for (double x = 2; x < W; x += 12) {
    p.fillRect(QRectF(x, top - 4, 5, 50), QColor(90, 20, 16, 110));
    p.fillRect(QRectF(x + 8, top - 4, 1, 50), QColor(255, 220, 190, 120));
  }
  for (double y = top + 2; y < H; y += 12) {
    p.fillRect(QRectF(0, y, W, 5), QColor(90, 20, 16, 110));
    p.fillRect(QRectF(0, y + 8, W, 1), QColor(255, 220, 190, 120));
  }
  p.restore();
  Fill(p, VNeck(top, 11, 16), skin.base, 0.8);
  for (int side : {-1, 1}) {
    QPainterPath collar;
    collar.moveTo(Cx + side * 1, top + 14);
    collar.lineTo(Cx + side * 14, top - 3);
    collar.lineTo(Cx + side * 19, top + 12);
    collar.closeSubpath();
    Fill(p, collar, red.darker(120), 0.9);
  }

  Ears(p, h, skin);
  Face(p, h, skin);
  // A full black beard, with his smile in it.
  QPainterPath beard;
  beard.moveTo(h.cx - h.rx + 0.5, h.cy + 2);
  beard.cubicTo(h.cx - h.rx, h.cy + h.ry * 0.8, h.cx - 12, h.cy + h.ry + 8, h.cx, h.cy + h.ry + 8);
  beard.cubicTo(h.cx + 12, h.cy + h.ry + 8, h.cx + h.rx, h.cy + h.ry * 0.8, h.cx + h.rx - 0.5, h.cy + 2);
  beard.cubicTo(h.cx + h.rx - 5, h.cy + 9, h.cx + 12, h.cy + h.ry * 0.34, h.cx + 5, h.cy + h.ry * 0.38);
  beard.lineTo(h.cx - 5, h.cy + h.ry * 0.38);
  beard.cubicTo(h.cx - 12, h.cy + h.ry * 0.34, h.cx - h.rx + 5, h.cy + 9, h.cx - h.rx + 0.5, h.cy + 2);
  beard.closeSubpath();
  Fill(p, beard, hair);
  Grin(p, h, 7.5, 5.5);
  Eyes(p, h, {QColor("#3B2416"), 8.2, 5.8, 2.7});
  Brows(p, h, hair, 2.8, -8.5);
  Nose(p, h, skin, 1.3);
  // Short tight curls.
  Fill(p, HairCap(h, 2.0, h.cy - 8, Symmetric({{h.rx - 1, -8}, {h.rx - 4, -h.ry * 0.55}, {0, -h.ry * 0.7}})),
       hair);
  Curls(p, {h.cx, h.cy - 1}, h.rx + 1.5, h.ry + 1.5, 188, 352, 17, 4.2, hair);
  SquareGlasses(p, h, QColor("#151515"));
}

void Sister(QPainter& p) {
  Backdrop(p, "#FFF8DA", "#F3D77C");
  const Head h{Cx, 80, 27, 29, 0.45};
  const Skin skin{QColor("#F7D8C0"), QColor("#E4B494"), QColor("#F59A9A")};
  const QColor hair("#8B5A2B");
  const double top = 116;

  Neck(p, h, top, 7, skin);
  const QColor pink("#F07FA8");
  Fill(p, Shoulders(top, 37, 7), pink);
  Fill(p, RoundNeck(top, 10, 7), skin.base, 0.8);
  // A white star on her T-shirt.
  QPainterPath star;
  for (int i = 0; i < 10; ++i) {
    const QPointF at = OnEllipse({Cx, top + 20}, i % 2 ? 3.4 : 8, i % 2 ? 3.4 : 8, -90 + i * 36.0);
    if (i == 0)
      star.moveTo(at);
    else
      star.lineTo(at);
  }
  star.closeSubpath();
  Fill(p, star, QColor("#FFFFFF"), 0.8);

  // Two pigtails.
  for (int side : {-1, 1}) {
    QPainterPath tail;
    const QPointF root(Cx + side * (h.rx + 6), h.cy - 4);
    tail.moveTo(root);
    tail.cubicTo(root + QPointF(side * 14, 6), root + QPointF(side * 12, 30), root + QPointF(side * 4, 40));
    tail.cubicTo(root + QPointF(side * 2, 30), root + QPointF(-side * 6, 14), root);
    tail.closeSubpath();
    Fill(p, tail, hair);
  }
  Face(p, h, skin);
  Cheeks(p, h, skin, 1.3);
  Eyes(p, h, {QColor("#6B4423"), 10.0, 8.4, 3.5, true}, 2.5);
  Brows(p, h, hair.darker(115), 1.1, -6.5);
  Nose(p, h, skin, 0.65);
  Grin(p, h, 6, 4.5);
  // Her hair, parted in the middle with a straight fringe.
  Fill(p, HairCap(h, 3.0, h.cy - 2,
                  Symmetric({{h.rx - 1, -2}, {h.rx - 2, -h.ry * 0.36}, {h.rx * 0.5, -h.ry * 0.4},
                             {0, -h.ry * 0.42}})),
       hair);
  QPainterPath fringeLines;
  for (double x : {-14.0, -6.0, 2.0, 10.0}) {
    fringeLines.moveTo(h.cx + x, h.cy - h.ry * 0.45);
    fringeLines.lineTo(h.cx + x + 2, h.cy - h.ry * 0.85);
  }
  Stroke(p, fringeLines, hair.darker(130), 0.7);
  // Pink bows where the pigtails begin.
  for (int side : {-1, 1}) {
    const QPointF knot(Cx + side * (h.rx + 4), h.cy - 6);
    for (int wing : {-1, 1}) {
      QPainterPath loop;
      loop.moveTo(knot);
      loop.lineTo(knot + QPointF(wing * 7, -5));
      loop.lineTo(knot + QPointF(wing * 7, 5));
      loop.closeSubpath();
      Fill(p, loop, QColor("#E8467C"), 0.8);
    }
    Ball(p, knot, 2.4, QColor("#D93670"), 0.6);
  }
}

void Brother(QPainter& p) {
  Backdrop(p, "#E2F7E8", "#9FD9B0");
  const Head h{Cx, 82, 28, 28.5, 0.45};
  const Skin skin{QColor("#F8D9BF"), QColor("#E5B393"), QColor("#F29A8E")};
  const QColor hair("#E0AE4C");
  const double top = 117;

  Neck(p, h, top, 7.5, skin);
  const QPainterPath shirt = Shoulders(top, 36, 7.5);
  Fill(p, shirt, QColor("#FFFFFF"));
  p.save();
  p.setClipPath(shirt);
  for (double y = top + 4; y < H; y += 9) p.fillRect(QRectF(0, y, W, 4.5), QColor("#3D7BD9"));
  p.restore();
  Stroke(p, shirt, QColor("#2B5FAE"), 1.0);
  Fill(p, RoundNeck(top, 9.5, 6), skin.base, 0.8);
  QPainterPath band;
  band.moveTo(Cx - 9.5, top - 2);
  band.quadTo(Cx - 9.5, top + 6, Cx, top + 6);
  band.quadTo(Cx + 9.5, top + 6, Cx + 9.5, top - 2);
  Stroke(p, band, QColor("#2B5FAE"), 2.0);

  Ears(p, h, skin, 1.2);
  Face(p, h, skin);
  Cheeks(p, h, skin, 1.2);
  Freckles(p, h, QColor("#C98B5B"));
  Eyes(p, h, {QColor("#3F7FC0"), 9.6, 8.6, 3.5}, 1.5);
  Brows(p, h, hair.darker(125), 1.3, -6.5, -0.6);
  Nose(p, h, skin, 0.65);
  Grin(p, h, 8.5, 7.5, true);
  // Spiky fair hair.
  QPainterPath spikes;
  const QPointF centre(h.cx, h.cy);
  spikes.moveTo(h.cx - h.rx - 1, h.cy - 4);
  for (int a = 190, i = 0; a <= 350; a += 10, ++i) {
    const double grow = i % 2 ? 10.0 : 1.0;
    spikes.lineTo(OnEllipse(centre, h.rx + grow, h.ry + grow, a));
  }
  spikes.lineTo(h.cx + h.rx + 1, h.cy - 4);
  for (const QPointF& q : Symmetric({{h.rx - 1, -4}, {h.rx - 4, -h.ry * 0.42}, {10, -h.ry * 0.5},
                                     {0, -h.ry * 0.44}}))
    spikes.lineTo(QPointF(h.cx, h.cy) + QPointF(-q.x(), q.y()));
  spikes.closeSubpath();
  Fill(p, spikes, hair);
}

void Cousin(QPainter& p) {
  Backdrop(p, "#FFEBD5", "#F2B27E");
  const Head h{Cx, 72, 24, 28, 0.58};
  const Skin skin{QColor("#7A4B2E"), QColor("#5C371F"), QColor("#8F4B3A")};
  const QColor hair("#231913");
  const double top = 111;

  // A big round afro.
  QPainterPath afro;
  afro.addEllipse(QPointF(Cx, h.cy - 14), 40, 36);
  Fill(p, afro, hair);
  for (int a = 0; a < 360; a += 15)
    Ball(p, OnEllipse({Cx, h.cy - 14}, 39, 35, a), 5.5, hair, 0.6);

  Neck(p, h, top, 9, skin);
  const QColor purple("#7B4FC0");
  Fill(p, Shoulders(top, 46, 9), purple);
  // The hood lies round the neck, with its two white cords.
  QPainterPath hood;
  hood.moveTo(Cx - 22, top + 2);
  hood.cubicTo(Cx - 20, top + 20, Cx + 20, top + 20, Cx + 22, top + 2);
  hood.cubicTo(Cx + 14, top - 6, Cx - 14, top - 6, Cx - 22, top + 2);
  hood.closeSubpath();
  Fill(p, hood, purple.darker(125));
  Fill(p, RoundNeck(top, 10, 9), skin.base, 0.8);
  for (int side : {-1, 1}) {
    QPainterPath cord;
    cord.moveTo(Cx + side * 6, top + 11);
    cord.quadTo(Cx + side * 8, top + 22, Cx + side * 6, top + 32);
    Stroke(p, cord, QColor("#FFFFFF"), 1.5);
    Ball(p, {Cx + side * 6, top + 33}, 1.4, QColor("#DDDDDD"), 0.4);
  }
  // Red headphones round the neck.
  QPainterPath band;
  band.moveTo(Cx - 16, top - 4);
  band.quadTo(Cx, top + 16, Cx + 16, top - 4);
  Stroke(p, band, QColor("#D63B3B"), 3.0);
  for (int side : {-1, 1}) {
    QPainterPath cup;
    cup.addRoundedRect(QRectF(Cx + side * 17 - 5, top - 10, 10, 12), 4, 4);
    Fill(p, cup, QColor("#D63B3B"), 0.9);
  }

  Ears(p, h, skin);
  Face(p, h, skin);
  Fill(p, HairCap(h, 1.0, h.cy - 8, Symmetric({{h.rx - 1, -8}, {h.rx - 4, -h.ry * 0.5}, {0, -h.ry * 0.6}})),
       hair, 0);
  Eyes(p, h, {QColor("#3A2012"), 8.6, 6.2, 2.8});
  Brows(p, h, hair, 2.0, -8.0);
  Nose(p, h, skin, 1.2);
  Grin(p, h, 8, 6);
}

void Friend(QPainter& p) {
  Backdrop(p, "#DCF0FF", "#92C4EE");
  const Head h{Cx, 81, 27, 28.5, 0.5};
  const Skin skin{QColor("#DDA67D"), QColor("#C0855C"), QColor("#E58A72")};
  const QColor hair("#4A2E1C");
  const double top = 116;

  Neck(p, h, top, 7.5, skin);
  const QColor green("#2EA44F");
  Fill(p, Shoulders(top, 38, 7.5), green);
  Fill(p, VNeck(top, 10, 12), skin.base, 0.8);
  QPainterPath trim;
  trim.moveTo(Cx - 10, top - 2);
  trim.lineTo(Cx, top + 12);
  trim.lineTo(Cx + 10, top - 2);
  Stroke(p, trim, QColor("#FFFFFF"), 2.2);
  for (int side : {-1, 1}) {
    QPainterPath stripe;
    stripe.moveTo(Cx + side * 22, top + 2);
    stripe.quadTo(Cx + side * 34, top + 6, Cx + side * 38, top + 22);
    Stroke(p, stripe, QColor("#FFFFFF"), 2.0);
  }
  // The badge of his team.
  QPainterPath badge;
  badge.moveTo(Cx + 14, top + 14);
  badge.lineTo(Cx + 22, top + 14);
  badge.lineTo(Cx + 22, top + 20);
  badge.quadTo(Cx + 18, top + 25, Cx + 18, top + 25);
  badge.quadTo(Cx + 14, top + 22, Cx + 14, top + 20);
  badge.closeSubpath();
  Fill(p, badge, QColor("#F4D03F"), 0.8);

  Ears(p, h, skin);
  Face(p, h, skin);
  // Dark hair showing below his cap.
  for (int side : {-1, 1}) {
    QPainterPath tuft;
    tuft.moveTo(h.cx + side * (h.rx + 1), h.cy - 8);
    tuft.lineTo(h.cx + side * (h.rx - 1), h.cy + 2);
    tuft.lineTo(h.cx + side * (h.rx - 6), h.cy - 9);
    tuft.closeSubpath();
    Fill(p, tuft, hair);
  }
  Cheeks(p, h, skin, 0.8);
  Eyes(p, h, {QColor("#4A2E1C"), 9.4, 7.6, 3.2}, 1.5);
  Brows(p, h, hair, 1.8, -6.5, 1.0);
  Nose(p, h, skin, 0.8);
  Grin(p, h, 8, 6);
  // His red cap: the crown, a button on top, a white star, and the peak.
  const QColor red("#D93A3A");
  QPainterPath crown;
  const double rim = h.cy - h.ry * 0.38;
  crown.moveTo(h.cx - h.rx - 3, rim);
  crown.cubicTo(h.cx - h.rx - 3, h.cy - h.ry - 12, h.cx + h.rx + 3, h.cy - h.ry - 12, h.cx + h.rx + 3, rim);
  crown.closeSubpath();
  Fill(p, crown, red);
  QPainterPath seams;
  seams.moveTo(h.cx, h.cy - h.ry - 6.5);
  seams.quadTo(h.cx - 12, h.cy - h.ry + 4, h.cx - 15, rim);
  seams.moveTo(h.cx, h.cy - h.ry - 6.5);
  seams.quadTo(h.cx + 12, h.cy - h.ry + 4, h.cx + 15, rim);
  Stroke(p, seams, red.darker(135), 0.8);
  Ball(p, {h.cx, h.cy - h.ry - 6.5}, 2.2, red.darker(110), 0.6);
  QPainterPath star;
  for (int i = 0; i < 10; ++i) {
    const QPointF at = OnEllipse({h.cx, rim - 10}, i % 2 ? 2.6 : 6, i % 2 ? 2.6 : 6, -90 + i * 36.0);
    if (i == 0)
      star.moveTo(at);
    else
      star.lineTo(at);
  }
  star.closeSubpath();
  Fill(p, star, QColor("#FFFFFF"), 0.6);
  QPainterPath peak;
  peak.moveTo(h.cx - h.rx - 4, rim);
  peak.quadTo(h.cx, rim - 4, h.cx + h.rx + 4, rim);
  peak.quadTo(h.cx + h.rx, rim + 7, h.cx, rim + 7.5);
  peak.quadTo(h.cx - h.rx, rim + 7, h.cx - h.rx - 4, rim);
  peak.closeSubpath();
  Fill(p, peak, red.darker(118));
}

}  // namespace

QImage Portrait(int person, int scale) {
  static const std::function<void(QPainter&)> People[] = {
      Grandmother, Grandfather, Mother, Father, Aunt, Uncle, Sister, Brother, Cousin, Friend};
  if (person < 1 || person > 10 || scale < 1) return {};
  const int big = Supersample * scale;
  QImage image(PhotoWidth * big, PhotoHeight * big, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(big, big);
    People[person - 1](p);
  }
  return image
      .scaled(PhotoWidth * scale, PhotoHeight * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
      .convertToFormat(QImage::Format_RGB32);
}

}  // namespace family_art
