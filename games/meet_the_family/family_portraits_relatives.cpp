// The aunt, the uncle, the sister, the brother, the cousin and the friend.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "games/meet_the_family/family_portrait_kit.h"

namespace family_art::portrait {

// Paints back to front, so each call covers the ones before it. The hair mass comes first so the
// face hides its middle. The front curls come after the face so they lie over the forehead. The
// hoops come last, over the curls.
void Aunt(QPainter& p) {
  Backdrop(p, "#E0F5F2", "#92CFC6");
  const Head h{Cx, 70, 23, 28, 0.5};
  const Skin skin{QColor("#F6D7BD"), QColor("#E1AE8C"), QColor("#F29A8C")};
  const QColor hair("#B4452A");
  const double top = 109;

  // A great mass of red curls behind her head, down to her shoulders.
  QPainterPath mass;
  // The ellipse and the rectangle overlap. simplified() merges them into one outline; under the
  // path's default odd-even fill, the overlap would otherwise be left empty. With h.cy 70 the
  // rectangle reaches y 118, past the shoulder line at 109.
  mass.addEllipse(QPointF(Cx, h.cy + 2), 38, 40);
  mass.addRect(QRectF(Cx - 40, h.cy, 80, 48));
  Fill(p, mass.simplified(), hair);
  Curls(p, {Cx, h.cy + 2}, 38, 40, 160, 380, 18, 7.5, hair);
  // Loose curls down each side at x Cx ± 38: y takes 84, 94, 104 and 114, so there are four on a
  // side.
  for (int side : {-1, 1})
    for (double y = h.cy + 14; y <= h.cy + 48; y += 10) Ball(p, {Cx + side * 38, y}, 7.0, hair, 0.7);

  Neck(p, h, top, 8, skin);
  const QColor mustard("#E6B22E");
  Fill(p, Shoulders(top, 42, 8), mustard);
  // The neckline is filled in skin over the top, so the top looks cut out at the throat.
  Fill(p, RoundNeck(top, 12, 10), skin.base, 0.8);
  // Her necklace of coloured beads.
  const QColor beads[] = {QColor("#E2533C"), QColor("#2E8FB8"), QColor("#3DAA6A")};
  // Thirteen beads (i 0..12) at angles 25, 35.8 .. 154.6 on an ellipse round (Cx, top − 4). i % 3
  // cycles them red, blue, green.
  for (int i = 0; i <= 12; ++i)
    Ball(p, OnEllipse({Cx, top - 4}, 14, 12, 25 + i * 10.8), 1.7, beads[i % 3], 0.5);

  Face(p, h, skin);
  Cheeks(p, h, skin);
  Eyes(p, h, {QColor("#3F8F5A"), 8.8, 6.4, 2.8, true});
  Brows(p, h, hair.darker(125), 1.3, -8.0, 0.8);
  Nose(p, h, skin, 0.85);
  Smile(p, h, 7, 4, QColor("#B24A3E"), QColor("#E2634F"));
  // A second, tighter ring of curls, between 190 and 350. It is drawn after the face so the curls
  // fall over the forehead.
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
  // Two collar points, mirrored by side, in a darker red over the V-neck.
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
  // The glasses come last so the frame lies over the eyes and brows.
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
  // Ten points 36 degrees apart, starting at −90, make a five-pointed star centred 20 px below
  // top. Even points sit at radius 8 and odd points at 3.4.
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
    // Each tail starts 6 px outside the face at h.cy − 4 (76) and hangs to a tip 40 px lower and 4
    // px further out. It is drawn before the face so the face covers its root.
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
  // Four strands at x −14, −6, 2 and 10 from the centre. Each climbs from h.cy − 0.45·h.ry (about
  // 67) to h.cy − 0.85·h.ry (about 55), leaning 2 px right, and is stroked darker over the hair
  // cap.
  QPainterPath fringeLines;
  for (double x : {-14.0, -6.0, 2.0, 10.0}) {
    fringeLines.moveTo(h.cx + x, h.cy - h.ry * 0.45);
    fringeLines.lineTo(h.cx + x + 2, h.cy - h.ry * 0.85);
  }
  Stroke(p, fringeLines, hair.darker(130), 0.7);
  // Pink bows where the pigtails begin.
  for (int side : {-1, 1}) {
    // The knot sits 2 px inside the pigtail root. Two triangles, 7 px wide and 10 px tall, open to
    // either side of it, and the ball is drawn over their joined points.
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
  // Blue stripes 4.5 px tall every 9 px from top + 4, clipped to the white shirt. The outline is
  // stroked after restore() so none of its width is clipped away.
  p.setClipPath(shirt);
  for (double y = top + 4; y < H; y += 9) p.fillRect(QRectF(0, y, W, 4.5), QColor("#3D7BD9"));
  p.restore();
  Stroke(p, shirt, QColor("#2B5FAE"), 1.0);
  Fill(p, RoundNeck(top, 9.5, 6), skin.base, 0.8);
  // A blue rim along the neckline, from Cx ± 9.5 at top − 2 curving down to top + 6. It matches
  // the RoundNeck half-width of 9.5.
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
  // a runs from 190 to 350 in steps of 10, giving 17 points. Odd i stand 10 px beyond the head
  // ellipse and even i only 1 px, so eight spikes stick out between nine low points.
  for (int a = 190, i = 0; a <= 350; a += 10, ++i) {
    const double grow = i % 2 ? 10.0 : 1.0;
    spikes.lineTo(OnEllipse(centre, h.rx + grow, h.ry + grow, a));
  }
  spikes.lineTo(h.cx + h.rx + 1, h.cy - 4);
  // The lower edge comes back across the forehead through the Symmetric points. Each point has its
  // x negated before it is added to the head centre.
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
  // The afro is centred 14 px above h.cy (at 58) and drawn before the neck and face, which cover
  // its lower part. Twenty-four balls every 15 degrees, 1 px inside its edge, make the outline
  // bumpy.
  afro.addEllipse(QPointF(Cx, h.cy - 14), 40, 36);
  Fill(p, afro, hair);
  for (int a = 0; a < 360; a += 15)
    Ball(p, OnEllipse({Cx, h.cy - 14}, 39, 35, a), 5.5, hair, 0.6);

  Neck(p, h, top, 9, skin);
  const QColor purple("#7B4FC0");
  Fill(p, Shoulders(top, 46, 9), purple);
  // The hood lies round the neck, with its two white cords.
  QPainterPath hood;
  // A darker band between Cx ± 22 under the collar. It is filled before RoundNeck so the neckline
  // cuts into it.
  hood.moveTo(Cx - 22, top + 2);
  hood.cubicTo(Cx - 20, top + 20, Cx + 20, top + 20, Cx + 22, top + 2);
  hood.cubicTo(Cx + 14, top - 6, Cx - 14, top - 6, Cx - 22, top + 2);
  hood.closeSubpath();
  Fill(p, hood, purple.darker(125));
  Fill(p, RoundNeck(top, 10, 9), skin.base, 0.8);
  for (int side : {-1, 1}) {
    QPainterPath cord;
    // Each cord hangs from top + 11 to top + 32, with a grey tip ball at top + 33.
    cord.moveTo(Cx + side * 6, top + 11);
    cord.quadTo(Cx + side * 8, top + 22, Cx + side * 6, top + 32);
    Stroke(p, cord, QColor("#FFFFFF"), 1.5);
    Ball(p, {Cx + side * 6, top + 33}, 1.4, QColor("#DDDDDD"), 0.4);
  }
  // Red headphones round the neck.
  QPainterPath band;
  // The band dips from Cx ± 16 at top − 4. Each cup is 10 by 12 and centred at Cx ± 17, so the
  // right cup spans Cx + 12 to Cx + 22.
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
  // The white V traces the VNeck's edges, from Cx ± 10 at top − 2 down to Cx at top + 12.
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
  // A small shield from Cx + 14 to Cx + 22, with its point at (Cx + 18, top + 25). The first
  // quadTo has its control on its end point, so that side is straight.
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
    // Triangles at each temple, from h.cy − 9 to h.cy + 2, below the cap's rim line.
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
  // rim = 81 − 0.38·28.5 ≈ 70.2. The crown's curve has its controls at h.cy − h.ry − 12 = 40.5,
  // and closeSubpath draws the straight rim.
  const double rim = h.cy - h.ry * 0.38;
  crown.moveTo(h.cx - h.rx - 3, rim);
  crown.cubicTo(h.cx - h.rx - 3, h.cy - h.ry - 12, h.cx + h.rx + 3, h.cy - h.ry - 12, h.cx + h.rx + 3, rim);
  crown.closeSubpath();
  Fill(p, crown, red);
  QPainterPath seams;
  // Two seams run from the button at h.cy − h.ry − 6.5 (46) down to the rim at h.cx ± 15.
  seams.moveTo(h.cx, h.cy - h.ry - 6.5);
  seams.quadTo(h.cx - 12, h.cy - h.ry + 4, h.cx - 15, rim);
  seams.moveTo(h.cx, h.cy - h.ry - 6.5);
  seams.quadTo(h.cx + 12, h.cy - h.ry + 4, h.cx + 15, rim);
  Stroke(p, seams, red.darker(135), 0.8);
  Ball(p, {h.cx, h.cy - h.ry - 6.5}, 2.2, red.darker(110), 0.6);
  QPainterPath star;
  // Built the same way as the sister's star, with radii 6 and 2.6, centred 10 px above the rim.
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
  // The peak is 1 px wider each side than the crown (h.rx + 4 against h.rx + 3) and hangs 7.5 px
  // below the rim at the middle. Drawn last, it lies over the crown's straight lower edge.
  peak.moveTo(h.cx - h.rx - 4, rim);
  peak.quadTo(h.cx, rim - 4, h.cx + h.rx + 4, rim);
  peak.quadTo(h.cx + h.rx, rim + 7, h.cx, rim + 7.5);
  peak.quadTo(h.cx - h.rx, rim + 7, h.cx - h.rx - 4, rim);
  peak.closeSubpath();
  Fill(p, peak, red.darker(118));
}

}  // namespace family_art::portrait
