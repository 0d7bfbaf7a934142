/*
 * Paints each of thirteen school subjects as a vector picture with QPainter and returns it as an
 * image of any requested size. Each subject has its own drawing function that works in a fixed 200
 * by 140 design space, using shared colour, font and outline-pen helpers. SubjectPicture fills the
 * image white and leaves it blank if the subject is out of range. Otherwise it paints a pale
 * bordered card, scales and centres the design space on it, and calls the drawing picked from a
 * table by subject − 1. Pen, brush, clip and transform carry over from one call to the next, so
 * the order of setter calls decides how each shape looks.
 */
#include "games/at_school/subject_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <array>
#include <cmath>

namespace school_art {

namespace {

// Every subject is drawn in a design space of 200 by 140 units.
constexpr double W = 200, H = 140;

QColor Rgb(int r, int g, int b) { return QColor(r, g, b); }
// The dark colour that Outline uses for every outline stroke, and that several pictures also use
// for small solid details.
const QColor Ink = Rgb(40, 40, 50);

// Takes the size in design units; setPixelSize takes an int, so a fractional size is truncated
// (26.5 gives 26). The painter's scale in SubjectPicture then shrinks or grows the text with the
// drawing.
QFont Font(double size, bool bold = true) {
  QFont f("DejaVu Sans");
  f.setPixelSize(static_cast<int>(size));
  f.setBold(bold);
  return f;
}

// Sets only the pen, not the brush. The round caps and joins stop thick strokes from showing sharp
// corners. The width is in design units, so it is scaled with everything else.
void Outline(QPainter& p, double width = 2) { p.setPen(QPen(Ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)); }

// Maths: a chalkboard with a sum and the signs of the four operations.
void Maths(QPainter& p) {
  Outline(p, 3);
  p.setBrush(Rgb(150, 100, 50));
  p.drawRoundedRect(QRectF(14, 12, 172, 112), 6, 6);
  p.setBrush(Rgb(40, 90, 60));
  p.drawRect(QRectF(24, 22, 152, 92));
  // drawText colours glyphs with the pen, not the brush, so the chalk colour goes on the pen here.
  p.setPen(QPen(QColor(245, 245, 235)));
  p.setFont(Font(34));
  p.drawText(QRectF(24, 24, 152, 50), Qt::AlignCenter, "2+3=5");
  p.setFont(Font(26));
  p.drawText(QRectF(24, 70, 152, 40), Qt::AlignCenter, QString::fromUtf8("× ÷ −"));
  // No pen, so the chalk stick shows no dark outline.
  p.setBrush(Qt::white);
  p.setPen(Qt::NoPen);
  p.drawRoundedRect(QRectF(140, 112, 22, 6), 2, 2);  // chalk on the ledge
}

// English: an open book with letters, and a pencil.
void English(QPainter& p) {
  Outline(p);
  p.setBrush(Rgb(170, 40, 40));
  p.drawRoundedRect(QRectF(18, 26, 164, 98), 6, 6);
  p.setBrush(Rgb(255, 252, 240));
  // Both pages start and end on the spine at x = 100, with curved top and bottom edges, so the
  // book looks bowed open.
  QPainterPath left, right;
  left.moveTo(100, 30);
  left.cubicTo(80, 22, 45, 22, 24, 30);
  left.lineTo(24, 118);
  left.cubicTo(45, 110, 80, 110, 100, 118);
  left.closeSubpath();
  right.moveTo(100, 30);
  right.cubicTo(120, 22, 155, 22, 176, 30);
  right.lineTo(176, 118);
  right.cubicTo(155, 110, 120, 110, 100, 118);
  right.closeSubpath();
  p.drawPath(left);
  p.drawPath(right);
  p.setPen(Rgb(30, 60, 160));
  p.setFont(Font(28));
  p.drawText(QRectF(26, 34, 72, 44), Qt::AlignCenter, "Aa");
  p.drawText(QRectF(102, 34, 72, 44), Qt::AlignCenter, "Bb");
  p.setPen(QPen(Rgb(150, 150, 160), 2));
  // Three ruled lines per page, at y = 84, 94 and 104.
  for (double y = 84; y <= 104; y += 10) {
    p.drawLine(QPointF(34, y), QPointF(90, y));
    p.drawLine(QPointF(110, y), QPointF(166, y));
  }
  // The pencil across the corner.
  p.save();
  // The origin moves to the corner and the axes rotate 35°, so the pencil can be drawn along x:
  // eraser from −8 to 0, body from 0 to 40, tip from 40 to 52. The save before and the restore
  // after keep this transform away from later drawing.
  p.translate(150, 16);
  p.rotate(35);
  Outline(p, 1.5);
  p.setBrush(Rgb(250, 200, 40));
  p.drawRect(QRectF(0, -5, 40, 10));
  p.setBrush(Rgb(240, 200, 160));
  p.drawPolygon(QPolygonF{{40, -5}, {52, 0}, {40, 5}});
  p.setBrush(Rgb(240, 130, 150));
  p.drawRect(QRectF(-8, -5, 8, 10));
  p.restore();
}

// French: the French flag on its pole beside the Eiffel Tower.
void French(QPainter& p) {
  Outline(p);
  // Each of the three stripes is a third of the 96-unit width, 32 units, placed at offsets 0, 32
  // and 64.
  const QRectF flag(18, 24, 96, 64);
  p.setBrush(Rgb(0, 60, 170));
  p.drawRect(QRectF(flag.left(), flag.top(), 32, flag.height()));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(flag.left() + 32, flag.top(), 32, flag.height()));
  p.setBrush(Rgb(220, 30, 45));
  p.drawRect(QRectF(flag.left() + 64, flag.top(), 32, flag.height()));
  p.setBrush(Rgb(120, 90, 60));
  // The pole ends at x = 18, exactly where the flag's left edge begins.
  p.drawRect(QRectF(12, 18, 6, 112));
  // The tower.
  p.setPen(QPen(Rgb(90, 70, 50), 2.5));
  // No brush, so the tower's legs are stroked and never filled between.
  p.setBrush(Qt::NoBrush);
  // Two quadratic curves meet at the apex (158, 14), giving legs that flare out to x = 134 and 182
  // at the base.
  QPainterPath tower;
  tower.moveTo(134, 130);
  tower.quadTo(150, 90, 158, 14);
  tower.quadTo(166, 90, 182, 130);
  p.drawPath(tower);
  p.drawLine(QPointF(158, 6), QPointF(158, 14));
  for (double y : {64.0, 96.0}) {
    // The crossbar half-width grows linearly with distance below the apex. At y = 64 it is
    // 50/116·24 + 2 ≈ 12.3, and at y = 96 it is 82/116·24 + 2 ≈ 19.0.
    const double half = (y - 14) / 116 * 24 + 2;
    p.drawLine(QPointF(158 - half, y), QPointF(158 + half, y));
  }
  QPainterPath arch;
  arch.moveTo(143, 130);
  arch.quadTo(158, 104, 173, 130);
  p.drawPath(arch);
}

// History: a castle with battlements and a flag.
void History(QPainter& p) {
  Outline(p);
  const QColor stone = Rgb(180, 170, 150);
  p.setBrush(stone);
  // Drawn before the towers, so the towers' outlines sit over the wall's ends.
  p.drawRect(QRectF(50, 62, 100, 64));
  // Towers sit at x = 30 and x = 140, each 30 wide. Their three 8-wide merlons start at x, x + 11
  // and x + 22, so the last one ends flush with the tower's edge.
  for (double x : {30.0, 140.0}) {
    p.drawRect(QRectF(x, 36, 30, 90));
    for (int i = 0; i < 3; ++i) p.drawRect(QRectF(x + i * 11, 28, 8, 9));
  }
  // Five merlons along the wall top, from x = 62 to 136.
  for (int i = 0; i < 5; ++i) p.drawRect(QRectF(62 + i * 16, 54, 10, 9));
  p.setBrush(Rgb(80, 50, 30));
  QPainterPath gate;
  gate.moveTo(84, 126);
  gate.lineTo(84, 100);
  // Starting at 180° (the left point, which is the current point (84, 100)) and sweeping −180°,
  // the arc runs over the top to (116, 100), giving a round-headed gate.
  gate.arcTo(QRectF(84, 86, 32, 28), 180, -180);
  gate.lineTo(116, 126);
  gate.closeSubpath();
  p.drawPath(gate);
  p.setBrush(Rgb(40, 40, 60));
  // Dark windows on both towers, still drawn with the outline pen.
  p.drawRect(QRectF(40, 60, 8, 14));
  p.drawRect(QRectF(151, 60, 8, 14));
  // The flag on the left tower.
  p.drawLine(QPointF(45, 28), QPointF(45, 6));
  p.setBrush(Rgb(210, 30, 40));
  p.drawPolygon(QPolygonF{{45, 6}, {68, 12}, {45, 18}});
  p.setPen(QPen(Rgb(120, 110, 95), 1));
  // Stone courses at y = 76, 88, 100 and 112, on the wall left of the gate only.
  for (double y = 76; y < 124; y += 12) p.drawLine(QPointF(52, y), QPointF(82, y));
}

// Geography: a globe on its stand.
void Geography(QPainter& p) {
  Outline(p, 3);
  p.setBrush(Rgb(120, 90, 60));
  p.drawRect(QRectF(80, 118, 40, 10));
  p.drawRect(QRectF(96, 108, 8, 12));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Rgb(170, 140, 60), 5));
  // drawArc angles are in sixteenths of a degree. This arc runs from 200° to 340°, the lower part
  // of a circle 10 units larger in radius than the globe, so it cradles the globe from below.
  p.drawArc(QRectF(42, 8, 116, 116), 200 * 16, 140 * 16);
  const QRectF globe(52, 12, 96, 96);
  Outline(p, 2);
  p.setBrush(Rgb(60, 140, 220));
  p.drawEllipse(globe);
  // The clip keeps both land masses and the grid lines inside the globe. The restore at the end
  // removes the clip.
  p.save();
  QPainterPath clip;
  clip.addEllipse(globe);
  p.setClipPath(clip);
  p.setBrush(Rgb(70, 170, 80));
  p.setPen(QPen(Rgb(40, 110, 50), 1.5));
  QPainterPath land;
  land.moveTo(60, 40);
  land.cubicTo(76, 24, 96, 30, 92, 46);
  land.cubicTo(88, 58, 100, 66, 90, 80);
  land.cubicTo(84, 92, 72, 76, 70, 64);
  land.cubicTo(62, 58, 54, 52, 60, 40);
  p.drawPath(land);
  QPainterPath land2;
  land2.moveTo(108, 30);
  land2.cubicTo(128, 22, 150, 36, 140, 52);
  land2.cubicTo(132, 60, 124, 54, 118, 64);
  land2.cubicTo(116, 84, 106, 94, 104, 78);
  land2.cubicTo(100, 62, 104, 46, 108, 30);
  p.drawPath(land2);
  p.setPen(QPen(QColor(255, 255, 255, 120), 1));
  p.setBrush(Qt::NoBrush);
  // A 48-wide ellipse centred on the globe acts as a meridian, and the line at y = 60 through its
  // centre is the equator. Both use a half-transparent white pen.
  p.drawEllipse(QRectF(76, 12, 48, 96));
  p.drawLine(QPointF(52, 60), QPointF(148, 60));
  p.restore();
}

// Music: two beamed notes and a single note on a stave, with a treble-like swirl.
void Music(QPainter& p) {
  p.setPen(QPen(Ink, 1.5));
  // Five stave lines, 14 apart, at y = 40, 54, 68, 82 and 96.
  for (int i = 0; i < 5; ++i) p.drawLine(QPointF(14, 40 + i * 14), QPointF(186, 40 + i * 14));
  // A treble clef, drawn as one curling stroke.
  p.setPen(QPen(Ink, 3.5, Qt::SolidLine, Qt::RoundCap));
  QPainterPath clef;
  clef.moveTo(38, 124);
  clef.cubicTo(30, 128, 26, 118, 34, 114);
  clef.lineTo(44, 24);
  clef.cubicTo(52, 30, 50, 52, 34, 70);
  clef.cubicTo(20, 86, 30, 104, 46, 100);
  clef.cubicTo(60, 96, 56, 74, 42, 78);
  clef.cubicTo(34, 80, 34, 90, 40, 92);
  p.drawPath(clef);
  // Beamed quavers.
  p.setPen(QPen(Ink, 2));
  p.setBrush(Rgb(30, 30, 140));
  p.save();
  // Each head is rotated −20° about its own centre, so the translate and rotate are wrapped in
  // their own save and restore.
  for (const QPointF c : {QPointF(86, 96), QPointF(120, 82)}) {
    p.save();
    p.translate(c);
    p.rotate(-20);
    p.drawEllipse(QRectF(-9, -6.5, 18, 13));
    p.restore();
  }
  p.restore();
  p.setPen(QPen(Ink, 3));
  // Each stem rises from the right edge of its head: a head centred at x = 86 spans ±9, so its
  // stem sits at x = 94.
  p.drawLine(QPointF(94, 93), QPointF(94, 38));
  p.drawLine(QPointF(128, 79), QPointF(128, 24));
  p.setPen(QPen(Ink, 7));
  // The 7-wide pen makes the beam that joins the two stem tops.
  p.drawLine(QPointF(94, 40), QPointF(128, 26));
  // A crotchet.
  p.setPen(QPen(Ink, 2));
  p.save();
  p.translate(160, 68);
  p.rotate(-20);
  p.drawEllipse(QRectF(-9, -6.5, 18, 13));
  p.restore();
  p.setPen(QPen(Ink, 3));
  p.drawLine(QPointF(168, 65), QPointF(168, 14));
}

// Science: a flask of bubbling green liquid and a test tube.
void Science(QPainter& p) {
  Outline(p, 2.5);
  // The path is left open at the neck. drawPath still fills it as closed, while the stroke has no
  // line across the mouth.
  QPainterPath flask;
  flask.moveTo(84, 14);
  flask.lineTo(84, 54);
  flask.lineTo(46, 122);
  flask.quadTo(44, 130, 54, 130);
  flask.lineTo(130, 130);
  flask.quadTo(140, 130, 138, 122);
  flask.lineTo(100, 54);
  flask.lineTo(100, 14);
  p.setBrush(QColor(220, 240, 255));
  p.drawPath(flask);
  p.save();
  // Clipped to the flask, the plain rectangle from y = 88 down becomes liquid that follows the
  // glass. Its bubbles are clipped the same way.
  p.setClipPath(flask);
  p.setBrush(Rgb(90, 210, 80));
  p.setPen(Qt::NoPen);
  p.drawRect(QRectF(30, 88, 130, 50));
  p.setBrush(QColor(255, 255, 255, 200));
  for (const QPointF c : {QPointF(80, 108), QPointF(96, 118), QPointF(104, 100), QPointF(88, 94)})
    p.drawEllipse(c, 4, 4);
  p.restore();
  Outline(p, 2.5);
  // After the restore, the flask is stroked again with no brush, so its outline lies over the
  // liquid's edge.
  p.setBrush(Qt::NoBrush);
  p.drawPath(flask);
  p.drawLine(QPointF(78, 14), QPointF(106, 14));
  // Bubbles rising out of it.
  p.setBrush(QColor(150, 230, 140));
  p.setPen(QPen(Rgb(60, 150, 60), 1.5));
  p.drawEllipse(QPointF(92, 4), 4, 4);
  p.drawEllipse(QPointF(102, -4), 3, 3);
  // The test tube with blue liquid.
  p.save();
  p.translate(160, 20);
  p.rotate(12);
  Outline(p, 2);
  // Not closed, so the tube's mouth gets no outline. The arcTo from 180° sweeping +180° passes
  // through the bottom, rounding the tube's end.
  QPainterPath tube;
  tube.moveTo(-10, 0);
  tube.lineTo(-10, 90);
  tube.arcTo(QRectF(-10, 80, 20, 20), 180, 180);
  tube.lineTo(10, 0);
  p.setBrush(QColor(230, 245, 255));
  p.drawPath(tube);
  p.setBrush(Rgb(70, 120, 230));
  // The liquid reuses the tube's lower half from y = 50 and is closed, so it is filled and
  // outlined as one shape.
  QPainterPath liquid;
  liquid.moveTo(-10, 50);
  liquid.lineTo(-10, 90);
  liquid.arcTo(QRectF(-10, 80, 20, 20), 180, 180);
  liquid.lineTo(10, 50);
  liquid.closeSubpath();
  p.drawPath(liquid);
  p.restore();
}

// Art: a painter's palette with blobs of paint and a brush.
void Art(QPainter& p) {
  Outline(p, 2.5);
  QPainterPath palette;
  palette.moveTo(100, 14);
  palette.cubicTo(160, 10, 194, 50, 180, 90);
  palette.cubicTo(170, 124, 120, 134, 80, 126);
  palette.cubicTo(40, 120, 8, 96, 16, 60);
  palette.cubicTo(22, 30, 60, 16, 100, 14);
  QPainterPath hole;
  hole.addEllipse(QPointF(70, 96), 12, 10);
  p.setBrush(Rgb(220, 180, 120));
  // Subtracting the ellipse cuts a true thumb hole, so the card shows through it.
  p.drawPath(palette.subtracted(hole));
  // paints and at are paired by index: blob i is paints[i] drawn at at[i].
  const std::array<QColor, 6> paints = {Rgb(230, 30, 40), Rgb(250, 200, 30), Rgb(40, 90, 220),
                                        Rgb(40, 170, 70), Rgb(150, 60, 180), Rgb(250, 130, 30)};
  const std::array<QPointF, 6> at = {QPointF(60, 46), QPointF(94, 34), QPointF(130, 38),
                                     QPointF(158, 62), QPointF(150, 96), QPointF(116, 108)};
  Outline(p, 1.5);
  for (std::size_t i = 0; i < paints.size(); ++i) {
    p.setBrush(paints[i]);
    p.drawEllipse(at[i], 12, 10);
  }
  // The brush.
  p.save();
  // Rotating −52° in the y-down frame turns the x axis up and to the right. The handle (0–70),
  // ferrule (70–84) and tip (84–102) are then laid out along x.
  p.translate(34, 132);
  p.rotate(-52);
  Outline(p, 1.5);
  p.setBrush(Rgb(150, 90, 40));
  p.drawRoundedRect(QRectF(0, -4, 70, 8), 3, 3);
  p.setBrush(Rgb(190, 190, 200));
  p.drawRect(QRectF(70, -5, 14, 10));
  p.setBrush(Rgb(40, 90, 220));
  QPainterPath tip;
  tip.moveTo(84, -5);
  tip.quadTo(102, 0, 84, 5);
  p.drawPath(tip);
  p.restore();
}

// Physical education: a football bouncing past a pair of trainers.
void PhysicalEducation(QPainter& p) {
  // The ball.
  const QPointF c(70, 66);
  const double r = 46;
  Outline(p, 2.5);
  p.setBrush(Qt::white);
  p.drawEllipse(c, r, r);
  p.save();
  QPainterPath clip;
  clip.addEllipse(c, r, r);
  p.setClipPath(clip);
  p.setBrush(Ink);
  // Places five vertices 72° apart. The −90° puts the first vertex straight up when turn is 0, and
  // a turn of 36 rotates the pentagon by half a step.
  auto pentagon = [&](QPointF at, double size, double turn) {
    QPolygonF poly;
    for (int i = 0; i < 5; ++i) {
      const double a = (turn + i * 72 - 90) * M_PI / 180;
      poly << at + QPointF(std::cos(a) * size, std::sin(a) * size);
    }
    p.drawPolygon(poly);
  };
  pentagon(c, 14, 0);
  for (int i = 0; i < 5; ++i) {
    const double a = (i * 72 - 90) * M_PI / 180;
    // Five outer patches at radius 40, in the same directions as the middle patch's vertices. The
    // clip set above cuts away whatever lies beyond the ball's radius of 46.
    pentagon(c + QPointF(std::cos(a) * 40, std::sin(a) * 40), 13, 36);
  }
  // The seams from the middle patch to the outer ones, and between the outer ones.
  p.setPen(QPen(Ink, 1.5));
  for (int i = 0; i < 5; ++i) {
    // Angle a points at an outer patch, and b lies halfway to the next one. Seams run along a from
    // the middle patch's vertex (radius 14) to 28, and along b from 24 to 50, past the rim, where
    // the clip trims them.
    const double a = (i * 72 - 90) * M_PI / 180, b = (i * 72 - 54) * M_PI / 180;
    p.drawLine(c + QPointF(std::cos(a) * 14, std::sin(a) * 14), c + QPointF(std::cos(a) * 28, std::sin(a) * 28));
    p.drawLine(c + QPointF(std::cos(b) * 24, std::sin(b) * 24), c + QPointF(std::cos(b) * 50, std::sin(b) * 50));
  }
  // Removes the ball's clip before the motion lines and trainer are drawn.
  p.restore();
  // Motion lines.
  p.setPen(QPen(Rgb(120, 120, 140), 3, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 3; ++i) p.drawLine(QPointF(6, 40 + i * 22), QPointF(18, 40 + i * 22));
  // A trainer.
  Outline(p, 2);
  p.setBrush(Rgb(40, 110, 220));
  QPainterPath shoe;
  shoe.moveTo(124, 126);
  shoe.lineTo(124, 92);
  shoe.quadTo(134, 88, 146, 96);
  shoe.quadTo(160, 106, 184, 108);
  shoe.quadTo(194, 112, 192, 126);
  shoe.closeSubpath();
  p.drawPath(shoe);
  p.setBrush(Qt::white);
  // The sole is drawn after the upper, so it covers the upper's bottom edge.
  p.drawRect(QRectF(122, 124, 72, 8));
  p.setPen(QPen(Qt::white, 2));
  for (int i = 0; i < 3; ++i) p.drawLine(QPointF(140 + i * 7, 98 + i * 2), QPointF(146 + i * 7, 104 + i * 2));
}

// Computing: a screen with a window on it, a keyboard and a mouse.
void Computing(QPainter& p) {
  Outline(p, 2.5);
  p.setBrush(Rgb(70, 70, 80));
  p.drawRoundedRect(QRectF(36, 8, 128, 88), 6, 6);
  p.setBrush(Rgb(80, 170, 240));
  p.drawRect(QRectF(44, 16, 112, 70));
  // With no pen, the window, title bar and text bars have no outlines.
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(56, 26, 70, 46));
  p.setBrush(Rgb(230, 80, 60));
  p.drawRect(QRectF(56, 26, 70, 8));
  p.setBrush(Rgb(180, 180, 190));
  // Three grey text bars, 50, 38 and 26 wide, each 12 shorter than the one above.
  for (int i = 0; i < 3; ++i) p.drawRect(QRectF(62, 40 + i * 10, 50 - i * 12, 5));
  Outline(p, 2);
  p.setBrush(Rgb(150, 150, 160));
  p.drawRect(QRectF(92, 96, 16, 10));
  p.drawRoundedRect(QRectF(72, 104, 56, 6), 2, 2);
  // Keyboard and mouse.
  p.setBrush(Rgb(225, 225, 230));
  p.drawRoundedRect(QRectF(30, 114, 120, 20), 3, 3);
  p.setPen(QPen(Rgb(150, 150, 160), 1));
  // The top row has keys at x = 36, 45, …, 144 (13 keys). The offset row below starts at 40 and
  // ends at 139 (12 keys).
  for (double x = 36; x < 146; x += 9) p.drawRect(QRectF(x, 118, 6, 5));
  for (double x = 40; x < 140; x += 9) p.drawRect(QRectF(x, 125, 6, 5));
  Outline(p, 2);
  p.setBrush(Rgb(225, 225, 230));
  p.drawRoundedRect(QRectF(162, 112, 18, 24), 9, 9);
  p.drawLine(QPointF(171, 112), QPointF(171, 121));
  p.setBrush(Qt::NoBrush);
  QPainterPath cable;
  cable.moveTo(171, 112);
  cable.cubicTo(171, 100, 180, 104, 186, 96);
  p.drawPath(cable);
}

// Religious education: a candle whose light shines on an open holy book, and a dove above.
void ReligiousEducation(QPainter& p) {
  // The glow.
  QRadialGradient glow(QPointF(150, 36), 48);
  // Near-opaque yellow at the centre fades to fully transparent at radius 48. Drawn first with no
  // pen, it shows as a soft halo behind the candle and flame.
  glow.setColorAt(0, QColor(255, 240, 150, 220));
  glow.setColorAt(1, QColor(255, 240, 150, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(QPointF(150, 36), 48, 48);
  // The candle.
  Outline(p, 2);
  p.setBrush(Rgb(250, 245, 225));
  p.drawRect(QRectF(140, 50, 20, 70));
  p.setBrush(Rgb(200, 160, 60));
  p.drawEllipse(QRectF(128, 116, 44, 12));
  p.drawLine(QPointF(150, 50), QPointF(150, 42));
  p.setBrush(Rgb(255, 170, 30));
  QPainterPath flame;
  flame.moveTo(150, 16);
  flame.cubicTo(160, 30, 158, 42, 150, 44);
  flame.cubicTo(142, 42, 140, 30, 150, 16);
  p.drawPath(flame);
  // The open book on a stand.
  p.setBrush(Rgb(110, 60, 30));
  // The stand is drawn before the pages so the pages' bottom edges lie over it.
  p.drawPolygon(QPolygonF{{20, 128}, {120, 128}, {110, 116}, {30, 116}});
  p.setBrush(Rgb(255, 250, 235));
  // One closed path covers both pages, which meet at the spine x = 70. The line drawn next marks
  // the spine itself.
  QPainterPath pages;
  pages.moveTo(70, 72);
  pages.cubicTo(56, 64, 36, 64, 22, 70);
  pages.lineTo(30, 116);
  pages.cubicTo(44, 110, 60, 110, 70, 116);
  pages.cubicTo(80, 110, 96, 110, 110, 116);
  pages.lineTo(118, 70);
  pages.cubicTo(104, 64, 84, 64, 70, 72);
  pages.closeSubpath();
  p.drawPath(pages);
  p.drawLine(QPointF(70, 72), QPointF(70, 116));
  p.setPen(QPen(Rgb(150, 140, 120), 1.5));
  // Four lines of text per page, at y = 80, 88, 96 and 104.
  for (double y = 80; y <= 104; y += 8) {
    p.drawLine(QPointF(32, y), QPointF(64, y));
    p.drawLine(QPointF(76, y), QPointF(108, y));
  }
  // The dove.
  Outline(p, 1.5);
  p.setBrush(Qt::white);
  QPainterPath dove;
  // The body's head end is at x = 40, where the eye and the beak (pointing to x = 34) go, so the
  // dove faces left.
  dove.moveTo(40, 38);
  dove.cubicTo(50, 30, 62, 32, 70, 38);
  dove.lineTo(84, 30);
  dove.lineTo(78, 42);
  dove.cubicTo(70, 50, 54, 50, 40, 38);
  p.drawPath(dove);
  QPainterPath wing;
  wing.moveTo(52, 38);
  wing.cubicTo(56, 18, 70, 12, 76, 16);
  wing.cubicTo(68, 24, 66, 34, 62, 40);
  p.drawPath(wing);
  p.setBrush(Ink);
  p.drawEllipse(QPointF(45, 36), 1.5, 1.5);
  p.setBrush(Rgb(240, 160, 40));
  p.drawPolygon(QPolygonF{{40, 38}, {34, 38}, {40, 35}});
}

// Social education: three children holding hands under a heart.
void SocialEducation(QPainter& p) {
  const std::array<QColor, 3> clothes = {Rgb(230, 70, 60), Rgb(60, 140, 220), Rgb(250, 180, 40)};
  const std::array<QColor, 3> skin = {Rgb(250, 215, 180), Rgb(150, 95, 60), Rgb(225, 180, 130)};
  // Centres of the three children, 54 apart. The clothes and skin arrays are indexed the same way.
  const std::array<double, 3> xs = {46, 100, 154};
  // Hands held between them.
  p.setPen(QPen(Ink, 5, Qt::SolidLine, Qt::RoundCap));
  // Each hand line spans the gap between neighbouring bodies, which are 32 wide (for example, 62
  // to 84 between the first and second). Drawn first, the bodies cover its round ends.
  p.drawLine(QPointF(62, 82), QPointF(84, 82));
  p.drawLine(QPointF(116, 82), QPointF(138, 82));
  for (std::size_t i = 0; i < 3; ++i) {
    const double x = xs[i];
    // Reset on every pass because the face steps below change the pen.
    Outline(p, 2);
    p.setBrush(Rgb(60, 60, 80));
    p.drawRect(QRectF(x - 12, 100, 9, 28));
    p.drawRect(QRectF(x + 3, 100, 9, 28));
    p.setBrush(clothes[i]);
    p.drawRoundedRect(QRectF(x - 16, 66, 32, 40), 8, 8);
    p.setBrush(skin[i]);
    p.drawEllipse(QPointF(x, 52), 15, 15);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawEllipse(QPointF(x - 5, 50), 2, 2);
    p.drawEllipse(QPointF(x + 5, 50), 2, 2);
    p.setPen(QPen(Ink, 1.5));
    p.setBrush(Qt::NoBrush);
    // The 200° to 340° sweep (in sixteenths of a degree) is the lower part of the ellipse, a
    // smile.
    p.drawArc(QRectF(x - 7, 50, 14, 10), 200 * 16, 140 * 16);
  }
  // A heart above them.
  Outline(p, 2);
  p.setBrush(Rgb(230, 40, 80));
  QPainterPath heart;
  // Two lobes meet at the dip (100, 12) on top and at the point (100, 34) below.
  heart.moveTo(100, 34);
  heart.cubicTo(84, 20, 78, 8, 90, 4);
  heart.cubicTo(96, 2, 100, 8, 100, 12);
  heart.cubicTo(100, 8, 104, 2, 110, 4);
  heart.cubicTo(122, 8, 116, 20, 100, 34);
  p.drawPath(heart);
}

// Lunchtime: a plate of sausages, mash and peas between a knife and a fork, and an apple.
void Lunchtime(QPainter& p) {
  Outline(p, 2);
  p.setBrush(Rgb(245, 245, 250));
  // A rim of radius 56 with the inner plate of radius 42, both centred at (96, 72).
  p.drawEllipse(QPointF(96, 72), 56, 56);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(96, 72), 42, 42);
  p.setBrush(Rgb(250, 240, 200));
  p.drawEllipse(QRectF(64, 74, 40, 28));  // mash
  p.setBrush(Rgb(160, 80, 40));
  p.drawRoundedRect(QRectF(72, 44, 50, 13), 6, 6);
  p.drawRoundedRect(QRectF(78, 58, 48, 13), 6, 6);
  p.setBrush(Rgb(80, 170, 50));
  p.setPen(QPen(Rgb(40, 110, 30), 1));
  for (const QPointF c : {QPointF(112, 86), QPointF(120, 80), QPointF(118, 94), QPointF(126, 88), QPointF(110, 98)})
    p.drawEllipse(c, 5, 5);
  // Fork and knife.
  Outline(p, 1.5);
  p.setBrush(Rgb(190, 190, 200));
  p.drawRoundedRect(QRectF(22, 56, 7, 70), 3, 3);
  // Four tines, 2.5 wide and 4 apart (x = 19 to 33.5), joined by the rounded neck drawn next.
  for (int i = 0; i < 4; ++i) p.drawRect(QRectF(19 + i * 4, 18, 2.5, 32));
  p.drawRoundedRect(QRectF(18, 46, 15, 14), 4, 4);
  p.drawRoundedRect(QRectF(162, 70, 7, 56), 3, 3);
  QPainterPath blade;
  blade.moveTo(162, 72);
  blade.lineTo(162, 18);
  blade.quadTo(174, 24, 172, 72);
  blade.closeSubpath();
  p.drawPath(blade);
  // The apple.
  p.setBrush(Rgb(220, 30, 40));
  p.drawEllipse(QPointF(184, 30), 12, 12);
  p.setBrush(Rgb(60, 150, 50));
  // The leaf sits above the apple. The stem line is drawn with the same outline pen.
  p.drawEllipse(QRectF(184, 12, 10, 6));
  p.drawLine(QPointF(184, 19), QPointF(183, 13));
}

using Drawing = void (*)(QPainter&);
// Ordered so that index subject − 1 picks the drawing: subject 1 is Maths, and 13 is Lunchtime.
// Both tables hold exactly the 13 entries that the range check in SubjectPicture allows.
constexpr std::array<Drawing, 13> Drawings = {
    &Maths, &English, &French, &History, &Geography, &Music, &Science,
    &Art, &PhysicalEducation, &Computing, &ReligiousEducation, &SocialEducation, &Lunchtime};

// A pale card of its own colour behind each subject.
constexpr std::array<QRgb, 13> Cards = {
    0xFFE8F4FF, 0xFFFFF0F0, 0xFFF0F4FF, 0xFFF4EEE0, 0xFFE8F6FF, 0xFFF6F0FF, 0xFFEFFFEF,
    0xFFFFF6E8, 0xFFE8FFE8, 0xFFEEF2F8, 0xFFFFF8E0, 0xFFFFEEF4, 0xFFFFFBEA};

}  // namespace

// Always returns an image of exactly `size`. The drawing's placement depends only on `size`, so
// the same subject scales consistently to both picture sizes.
QImage SubjectPicture(int subject, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  // An out-of-range subject (0, negative or above 13) gets a plain white image with no card or
  // border.
  if (subject < 1 || subject > 13) return image;
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const auto at = static_cast<std::size_t>(subject - 1);
  p.setPen(QPen(Rgb(90, 90, 110), 2));
  p.setBrush(QColor::fromRgb(Cards[at]));
  // The rectangle is inset by 1 and is 2 smaller, so the 2-wide border stroke stays inside the
  // image. At 129 by 89 it runs from (1, 1) to (128, 88).
  p.drawRect(QRectF(1, 1, size.width() - 2, size.height() - 2));
  // The drawing fills the card with a small margin, its proportions kept.
  const double scale = std::min((size.width() - 8) / W, (size.height() - 8) / H);
  // Centres the scaled design space. At 129 by 89, 200 × 0.579 ≈ 115.7 gives a left offset of
  // about 6.6, and the top offset is 4.
  p.translate((size.width() - W * scale) / 2, (size.height() - H * scale) / 2);
  p.scale(scale, scale);
  // The drawing starts with the card's border pen and card-colour brush still set, and keeps them
  // until it sets its own.
  Drawings[at](p);
  return image;
}

}  // namespace school_art
