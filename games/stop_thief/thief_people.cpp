/*
 * Paints the robbers' heads and hands and the two police officers. Heads and hands are drawn once
 * into transparent images at Fine times the figure's scale, with each box's top-left moved to the
 * image origin, so their shapes use the same coordinates as the rest of the figure. Head and Hand
 * build all four variants of each on their first call and keep them in function statics. The
 * Robber look gets skin, hair, a mask and features, while the Description look gets grey skin and
 * a question mark. Officer places PaintOfficer's uniformed figure, which reuses PaintGarmentIn and
 * the Hand cache, at three quarters size on a given floor line.
 */
#include <QFont>
#include <QRadialGradient>
#include <array>

#include "games/stop_thief/thief_art_parts.h"
#include "games/stop_thief/thief_rules.h"
#include "shell/kit/ui.h"

namespace thief_art {

namespace {

using thief::Garment;

// --- Heads and hands ---

// Pictures are drawn at four times the figure's scale and scaled down when painted.
constexpr int Fine = 4;

// The size is scaled up by Fine before toSize rounds it. The man's 44 by 56 head box, for example,
// gives a 176 by 224 pixel image. The transparent fill lets only the drawn shapes cover whatever
// the picture is later painted over.
QImage Canvas(QSizeF size) {
  QImage image((size * Fine).toSize(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

const QColor Skin(241, 196, 160), SkinShade(214, 160, 124);
const QColor Unknown(190, 196, 204), UnknownShade(150, 156, 166);

// Nothing is drawn when masked is false. The pieces are painted in order, each over the last: the
// mask, its two ties, the whites of the eyes, then the pupils. All offsets are relative to centre.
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

// Scaling by Fine and then translating by the negated box corner maps figure coordinates into the
// image. With the man's box at (30, 4), the face ellipse's left edge at x 38 lands at (38 - 30) *
// 4 = 32 pixels.
QImage HeadPicture(Who who, Look look) {
  const QRectF box = HeadBox(who);
  QImage image = Canvas(box.size());
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(Fine, Fine);
  p.translate(-box.topLeft());
  // Only the Robber look is known; a Description head gets the grey skin, a grey edge, no hair or
  // features and the question mark.
  const bool known = look == Look::Robber;
  const QColor skin = known ? Skin : Unknown, shade = known ? SkinShade : UnknownShade;
  const QPen edge(known ? QColor(120, 70, 50) : QColor(90, 96, 106), 0.8);
  // The neck and ears are drawn before the face, so the face ellipse covers where they join it.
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
    // Her long hair goes down first so that the neck and face drawn next sit in front of it.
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
  // This is drawn last so it stays on top of the blank face, inside the same rectangle the face
  // ellipse uses.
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

}  // namespace

QRectF HeadBox(Who who) { return who == Who::Man ? QRectF(30, 4, 44, 56) : QRectF(26, 4, 52, 60); }

QRectF HandBox(bool left) { return left ? QRectF(9, 115, 17, 25) : QRectF(78, 115, 17, 25); }

namespace {

// For the right hand, translating by FigureWidth and flipping x maps each x to FigureWidth - x, so
// the left hand's coordinates draw its mirror image inside the right hand's box.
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

}  // namespace

// The four pictures are built on the first call and live for the rest of the program, so the
// returned reference stays valid. The index adds 2 for the woman and 1 for the description: Woman
// with Description gives 3.
const QImage& Head(Who who, Look look) {
  static const std::array<QImage, 4> heads = {
      HeadPicture(Who::Man, Look::Robber), HeadPicture(Who::Man, Look::Description),
      HeadPicture(Who::Woman, Look::Robber), HeadPicture(Who::Woman, Look::Description)};
  return heads[(who == Who::Woman ? 2 : 0) + (look == Look::Description ? 1 : 0)];
}

// The index is 0 for the left hand and 2 for the right, plus 1 for the description: the right hand
// with Robber gives 2.
const QImage& Hand(bool left, Look look) {
  static const std::array<QImage, 4> hands = {HandPicture(true, Look::Robber),
                                              HandPicture(true, Look::Description),
                                              HandPicture(false, Look::Robber),
                                              HandPicture(false, Look::Description)};
  return hands[(left ? 0 : 2) + (look == Look::Description ? 1 : 0)];
}

namespace {

// --- The police officers who ask the questions ---

const QColor Navy(24, 34, 70), NavyEdge(8, 12, 30), Silver(200, 206, 214);

// The neck and then either the hair bun or the ears are drawn before the face so the face covers
// their joins. The eyes, moustache, mouth and nose follow on top.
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
  // Qt's arc angles are in sixteenths of a degree. Starting at 200 degrees and sweeping 140 takes
  // the lower part of the ellipse, which makes a smile under the moustache.
  p.drawArc(QRectF(centre.x() - 6, centre.y() + 5, 12, 8), 200 * 16, 140 * 16);
  p.setPen(QPen(SkinShade.darker(130), 0.9));
  p.drawLine(centre + QPointF(0, -1), centre + QPointF(-1.5, 4));
}

// A police officer in uniform, drawn on the figure's frame: the sergeant in his helmet, or
// the constable in her chequered cap.
void PaintOfficer(QPainter& p, Who who) {
  // Pieces are painted back to front, so each later call covers the earlier ones. PaintGarmentIn
  // is given fixed uniform colours here rather than the game's colours.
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
    // Four silver buttons run down one column at y 84, 97, 110 and 123.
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
    // The constable has no gloves, so her bare hands come from the Hand cache in the Robber look
    // for the skin colour.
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

}  // namespace

// With scale 0.75, translating by floor - 258 * 0.75 = floor - 193.5 puts the figure frame's y 258
// exactly on floor. left becomes the frame's x 0. save and restore hand the caller its own
// transform back.
void Officer(QPainter& p, Who who, double left, double floor) {
  constexpr double scale = 0.75;
  p.save();
  p.translate(left, floor - 258 * scale);
  p.scale(scale, scale);
  PaintOfficer(p, who);
  p.restore();
}

}  // namespace thief_art
