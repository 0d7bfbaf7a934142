/*
 * Paints small flags for language choices, either onto a given painter and rectangle or into a new
 * transparent pixmap. PaintFlag picks a drawing by language number: the Union Flag routine for 0,
 * and evenly weighted stripes for 1 to 4. It then draws a grey one-pixel border. For any other
 * number, it draws nothing at all.
 */
#include "notes/flags.h"

#include <QPainter>
#include <QPainterPath>

namespace notes {
namespace {

// Splits the rectangle into one band per colour, in proportion to its weight; with weights {1, 2,
// 1} and a height of 40, the bands are 10, 20 and 10. vertical puts the bands side by side across
// the width, and the weights are read in step with the colours.
void Stripes(QPainter& p, const QRect& r, bool vertical, std::initializer_list<QColor> colours,
             std::initializer_list<int> weights) {
  int total = 0;
  for (int w : weights) total += w;
  const double length = vertical ? r.width() : r.height();
  double at = 0;
  auto w = weights.begin();
  for (const QColor& c : colours) {
    const double size = length * *w++ / total;
    const QRectF band = vertical ? QRectF(r.left() + at, r.top(), size, r.height())
                                 : QRectF(r.left(), r.top() + at, r.width(), size);
    p.fillRect(band, c);
    at += size;
  }
}

// The Union Flag on a 60 by 30 grid: St Andrew's saltire with St Patrick's counterchanged
// over it, and St George's cross on top.
void UnionFlag(QPainter& p, const QRect& r) {
  p.save();
  // The clip keeps the wide diagonal strokes, which spill past the corners, inside r.
  p.setClipRect(r);
  p.translate(r.topLeft());
  // From here on, coordinates are in the 60 by 30 grid, whatever r's size.
  p.scale(r.width() / 60.0, r.height() / 30.0);
  p.fillRect(QRectF(0, 0, 60, 30), QColor(0x01, 0x21, 0x69));
  QPainterPath diagonals;
  diagonals.moveTo(0, 0);
  diagonals.lineTo(60, 30);
  diagonals.moveTo(60, 0);
  diagonals.lineTo(0, 30);
  p.strokePath(diagonals, QPen(Qt::white, 6));
  // The red diagonals lie on the clockwise side of each white arm.
  QPainterPath clip;
  clip.moveTo(30, 15);
  clip.lineTo(60, 15);
  clip.lineTo(60, 30);
  clip.closeSubpath();
  clip.moveTo(30, 15);
  clip.lineTo(30, 30);
  clip.lineTo(0, 30);
  clip.closeSubpath();
  clip.moveTo(30, 15);
  clip.lineTo(0, 15);
  clip.lineTo(0, 0);
  clip.closeSubpath();
  clip.moveTo(30, 15);
  clip.lineTo(30, 0);
  clip.lineTo(60, 0);
  clip.closeSubpath();
  p.save();
  p.setClipPath(clip, Qt::IntersectClip);
  // The red stroke is narrower (4) than the white (6), so white still shows around it.
  p.strokePath(diagonals, QPen(QColor(0xC8, 0x10, 0x2E), 4));
  // The restore drops the triangle clip before the cross is drawn.
  p.restore();
  // The white cross, 10 wide, is drawn first, and the 6-wide red cross over it leaves a white
  // edge.
  p.fillRect(QRectF(25, 0, 10, 30), Qt::white);
  p.fillRect(QRectF(0, 10, 60, 10), Qt::white);
  p.fillRect(QRectF(27, 0, 6, 30), QColor(0xC8, 0x10, 0x2E));
  p.fillRect(QRectF(0, 12, 60, 6), QColor(0xC8, 0x10, 0x2E));
  p.restore();
}

}  // namespace

void PaintFlag(QPainter& p, int language, const QRect& r) {
  p.setRenderHint(QPainter::Antialiasing);
  switch (language) {
    case 0:
      UnionFlag(p, r);
      break;
    case 1:
      Stripes(p, r, true, {QColor(0x00, 0x23, 0x95), Qt::white, QColor(0xED, 0x29, 0x39)},
              {1, 1, 1});
      break;
    case 2:
      Stripes(p, r, false, {Qt::black, QColor(0xDD, 0x00, 0x00), QColor(0xFF, 0xCE, 0x00)},
              {1, 1, 1});
      break;
    case 3:
      Stripes(p, r, false, {QColor(0xAA, 0x15, 0x1B), QColor(0xF1, 0xBF, 0x00),
                            QColor(0xAA, 0x15, 0x1B)},
              {1, 2, 1});
      break;
    case 4:
      Stripes(p, r, false, {Qt::white, QColor(0xDC, 0x14, 0x3C)}, {1, 1});
      break;
    default:
      // An unknown language returns before the border, so nothing is drawn.
      return;
  }
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QColor(96, 96, 96));
  p.setBrush(Qt::NoBrush);
  // Antialiasing is off so the border is a sharp line; -1 keeps its right and bottom edges inside
  // r.
  p.drawRect(r.adjusted(0, 0, -1, -1));
}

QPixmap FlagPixmap(int language, QSize size) {
  QPixmap pm(size);
  // Starts transparent, so an unknown language gives an empty pixmap.
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  PaintFlag(p, language, pm.rect());
  return pm;
}

}  // namespace notes
