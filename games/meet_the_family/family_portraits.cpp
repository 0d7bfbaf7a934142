/*
 * Paints the grandparents and parents and turns any one of the ten people into an image. Each
 * person paints back to front on the W by H grid. First come the backdrop and any hair behind the
 * head, then the neck and clothes, then the ears, the face and its features, and last the hair and
 * accessories that lie over the face. Moving a call changes what covers what. Portrait picks a
 * person by a number from 1, paints at Supersample times the asked scale with antialiasing, and
 * scales the result down smoothly.
 */
#include "games/meet_the_family/family_portraits.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <functional>

#include "games/meet_the_family/family_portrait_kit.h"

namespace family_art {

namespace portrait {

// --- The grandparents and the parents (the others: family_portraits_relatives.cpp) ------

void Grandmother(QPainter& p) {
  Backdrop(p, "#F3ECFA", "#C4AEDC");
  const Head h{Cx, 72, 23.5, 28.5, 0.55};
  const Skin skin{QColor("#F5D8C6"), QColor("#DFB29A"), QColor("#EE9A9A")};
  const QColor silver("#E8E8EE");
  const double top = 111;

  // The bun is painted first, so the head and curls cover its lower part.
  Ball(p, {Cx, h.cy - 35}, 12.5, silver);  // the bun
  // This back row of curls runs from 170 to 370 degrees, from just past the left side over the top
  // to 10 degrees on the right. The face painted later hides the inner half.
  Curls(p, {h.cx, h.cy - 3}, h.rx + 6, h.ry + 5, 170, 370, 14, 7.5, silver);
  Neck(p, h, top, 8.5, skin);
  const QColor lilac("#A77BBE");
  Fill(p, Shoulders(top, 47, 9), lilac);
  // The V filled white is the blouse showing under the cardigan.
  Fill(p, VNeck(top, 13, 24), QColor("#FFFFFF"), 0.8);
  // The blouse's round collar, the cardigan's edges and its buttons.
  QPainterPath edges;
  // The cardigan's edges follow the V and then run down the middle to the bottom of the photo.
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
  // The buttons sit 2.5 right of the middle line.
  for (double y : {top + 29, top + 36}) Ball(p, {Cx + 2.5, y}, 1.6, QColor("#F3E6F8"), 0.5);
  // Pearls round the neck.
  for (int i = 0; i <= 10; ++i)
    Ball(p, OnEllipse({Cx, top - 6}, 12.5, 8.5, 20 + i * 14.0), 1.8, QColor("#FAF8F2"), 0.5);

  Ears(p, h, skin);
  Face(p, h, skin);
  // Pearl earrings at the ears' positions, 8 below the head's centre.
  for (int side : {-1, 1}) Ball(p, {h.cx + side * (h.rx - 0.5), h.cy + 8}, 1.9, QColor("#FAF8F2"), 0.5);
  Cheeks(p, h, skin);
  Wrinkles(p, h, skin, false);
  // The aggregate initialisers are iris, width, height and irisRadius. Lashes and smiling keep
  // their false defaults.
  Eyes(p, h, {QColor("#6A8DB0"), 7.6, 5.2, 2.4});
  Brows(p, h, QColor("#B8B4BC"), 1.4, -7.5);
  Nose(p, h, skin);
  Smile(p, h, 6.5, 3.6, QColor("#9C5A5A"), QColor("#D98A8E"));
  // The front row of 15 curls, about 13 degrees apart, hugs the head and overlaps the top of the
  // forehead.
  Curls(p, {h.cx, h.cy - 2}, h.rx + 1, h.ry + 1, 178, 362, 15, 7.0, silver);
  // The glasses are painted last, over the eyes and brows. A radius of 6.3 clears her eye width of
  // 7.6.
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
  // Clipping to the jacket keeps the flecks off the backdrop.
  p.setClipPath(jacket);
  p.setPen(Qt::NoPen);
  p.setBrush(tweed.lighter(125));
  for (int i = 0; i < 140; ++i) {
    // The positions are fixed, not random, so every render is the same. x runs from 4 to 123 and y
    // from top to top plus 41. For example, i = 5 gives x = 69 and y = top + 31.
    const double x = std::fmod(i * 37.0, 120.0) + 4, y = top + std::fmod(i * 23.0, 42.0);
    p.drawEllipse(QPointF(x, y), 0.6, 0.6);
  }
  p.restore();
  // The 40-deep V filled pale is his shirt between the lapels.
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
  // The knot is painted after both wings, so it covers their meeting point.
  Ball(p, {Cx, top + 3}, 2.4, QColor("#B02622"), 0.6);

  Ears(p, h, skin, 1.25);
  Face(p, h, skin);
  // The shine on his bald head, and the grey hair that is left round the sides.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 110));
  p.drawEllipse(QPointF(h.cx - 7, h.cy - h.ry + 7), 7, 3.2);
  const QColor grey("#D9D9D9");
  // One set of curls spans 145 to 196 degrees round the left side and the other spans minus 16 to
  // 35 round the right. Both sit on the head's own ellipse, so the top stays bare.
  Curls(p, {h.cx, h.cy}, h.rx + 0.5, h.ry, 145, 196, 5, 4.6, grey);
  Curls(p, {h.cx, h.cy}, h.rx + 0.5, h.ry, -16, 35, 5, 4.6, grey);
  Cheeks(p, h, skin);
  Wrinkles(p, h, skin, true);
  // The sixth field, smiling, is true, so his eyes are drawn as closed arcs.
  Eyes(p, h, {QColor("#5A4030"), 8.0, 5.0, 2.4, false, true});
  Brows(p, h, QColor("#F2F2F2"), 3.4, -7.0, 1.4);
  // A thin grey pass 0.6 higher over the thick white brow gives the brow some texture.
  Brows(p, h, QColor("#A8A8A8"), 0.6, -7.6, 1.4);
  Nose(p, h, skin, 1.35);
  Smile(p, h, 7, 4, QColor("#8A4A40"));
  // A big grey moustache over the smile.
  QPainterPath tache;
  // The moustache hangs from 0.42 ry below the centre. It is drawn after Smile, whose line sits at
  // 0.58 ry, so it covers the top of the smile.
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
  // The hair behind her runs from 6 above the head down to 50 below its centre, with the ends
  // turned out. It is painted before the neck and clothes, which cover its middle.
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
  // A V filled with the skin colour gives a bare neckline.
  Fill(p, VNeck(top, 11, 22), skin.base, 0.8);
  // The ends of her hair lie on the blouse, on either side of her neck.
  QPainterPath shoulderBand;
  shoulderBand.addRect(QRectF(0, top - 10, Cx - 12, 30));
  shoulderBand.addRect(QRectF(Cx + 12, top - 10, Cx - 12, 30));
  // The band is two strips either side of a 24-wide gap at the neck, from 10 above the shoulders
  // to 20 below. Intersecting them with the back hair repaints only the hair's ends over the
  // blouse, leaving the neck clear.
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
    // Each earring is a short gold drop 6 to 10 below the centre with a bead at its end.
    drop.moveTo(h.cx + side * (h.rx - 0.5), h.cy + 6);
    drop.lineTo(h.cx + side * (h.rx - 0.5), h.cy + 10);
    Stroke(p, drop, QColor("#D4AF37"), 0.8);
    Ball(p, {h.cx + side * (h.rx - 0.5), h.cy + 11.5}, 1.8, QColor("#E0B83F"), 0.5);
  }
  Cheeks(p, h, skin);
  // The fifth field, lashes, is true.
  Eyes(p, h, {QColor("#6B4423"), 8.8, 6.4, 2.8, true});
  Brows(p, h, hair.darker(120), 1.3, -8.0, 0.8);
  Nose(p, h, skin, 0.85);
  Smile(p, h, 6.5, 3.4, QColor("#A23C4A"), QColor("#CD4D5E"));
  // A side-swept fringe.
  QPainterPath fringe;
  // The outer edge sweeps from below the left temple over the top of the head to the right side.
  // The inner edge comes back across the forehead, so the fringe lies over the brows painted
  // before it.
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
  // A lighter stroke across the fringe gives a strand of shine.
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
  // The tie widens from 6.4 at the top to 11 and ends in a point 40 below the top.
  tie.moveTo(Cx - 3.2, top + 4);
  tie.lineTo(Cx + 3.2, top + 4);
  tie.lineTo(Cx + 5.5, top + 34);
  tie.lineTo(Cx, top + 40);
  tie.lineTo(Cx - 5.5, top + 34);
  tie.closeSubpath();
  Fill(p, tie, QColor("#3E7DC8"), 0.8);
  p.save();
  p.setClipPath(tie);
  // The stripes come at top plus 8, 15, 22, 29 and 36, which makes five of them. Each rises 5 to
  // the right and is clipped to the tie.
  for (double y = top + 8; y < top + 42; y += 7) {
    QPainterPath stripe;
    stripe.moveTo(Cx - 7, y);
    stripe.lineTo(Cx + 7, y - 5);
    Stroke(p, stripe, QColor("#A9CBF0"), 1.4);
  }
  p.restore();
  QPainterPath knot;
  // The knot is painted after the clipped stripes, so it covers their upper ends.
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
  // The parting runs from that hairline peak up past the top of the head.
  parting.quadTo(h.cx - 9, h.cy - h.ry - 1, h.cx - 6, h.cy - h.ry - 2.5);
  Stroke(p, parting, hair.lighter(170), 1.0);
  QPainterPath shine;
  shine.moveTo(h.cx - 2, h.cy - h.ry - 0.5);
  shine.quadTo(h.cx + 10, h.cy - h.ry - 1, h.cx + 18, h.cy - h.ry * 0.7);
  Stroke(p, shine, hair.lighter(150), 1.0);
}

}  // namespace portrait

QImage Portrait(int person, int scale) {
  using namespace portrait;
  // The table is indexed by person minus 1, so the order must match the numbering 1 to 10.
  static const std::function<void(QPainter&)> People[] = {
      Grandmother, Grandfather, Mother, Father, Aunt, Uncle, Sister, Brother, Cousin, Friend};
  // Out-of-range input returns a null QImage.
  if (person < 1 || person > 10 || scale < 1) return {};
  // For example, a scale of 2 paints at 8 pixels per grid unit, and the result is scaled to 2
  // pixels per unit.
  const int big = Supersample * scale;
  QImage image(PhotoWidth * big, PhotoHeight * big, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(big, big);
    People[person - 1](p);
  }
  // The smooth downscale averages the supersampled pixels into soft edges. The conversion to RGB32
  // drops the alpha channel.
  return image
      .scaled(PhotoWidth * scale, PhotoHeight * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
      .convertToFormat(QImage::Format_RGB32);
}

}  // namespace family_art
