/*
 * Paints the two places behind the figures, a bank and a police station, and the cyan screen that
 * rises in front of the robbers. Scene gives a pixmap at the device pixel ratio, fills it white
 * and calls one of the two scene painters. Both painters draw in logical pixels above a floor line
 * from FloorY and share the Text, Floor and Column helpers. PaintScreen paints straight onto the
 * caller's painter and restores that painter's state before it returns.
 */
#include <QFont>
#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>

#include "games/stop_thief/thief_art_parts.h"
#include "shell/kit/ui.h"

namespace thief_art {

namespace {

// --- Scenes ---

void Text(QPainter& p, QRectF r, const QString& text, double pixels, QColor colour, bool bold = true) {
  QFont font = VbFont("Arial", 10, bold);
  // The point size given to VbFont is replaced by a pixel size, so labels keep the same height
  // against the drawn scene whatever the screen's DPI.
  font.setPixelSize(static_cast<int>(pixels));
  p.setFont(font);
  p.setPen(colour);
  p.drawText(r, Qt::AlignCenter, text);
}

void Floor(QPainter& p, QRectF r, QColor a, QColor b) {
  p.setPen(Qt::NoPen);
  p.setBrush(a);
  // The whole area first takes colour a. Tiles of b are then laid where column plus row is even,
  // giving a checkerboard of 22 × 11 tiles. For example, x = left + 22 with y = top is column 1,
  // row 0, which is odd and stays a.
  p.drawRect(r);
  const double tile = 22;
  for (double x = r.left(); x < r.right(); x += tile)
    for (double y = r.top(); y < r.bottom(); y += tile / 2) {
      const int col = static_cast<int>((x - r.left()) / tile), row = static_cast<int>((y - r.top()) / (tile / 2));
      if ((col + row) % 2 == 0) {
        p.setBrush(b);
        // Tiles at the right and bottom edges are cut to r so the floor never spills past its
        // rectangle.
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
  // The 34-wide shaft sits between 12-high capitals, 46 wide and 6 wider each side. Its gradient
  // is lightest at 45% of its width, to suggest a rounded column.
  p.drawRect(QRectF(x, top + 12, 34, bottom - top - 24));
  p.setBrush(QColor(236, 230, 216));
  p.drawRect(QRectF(x - 6, top, 46, 12));
  p.drawRect(QRectF(x - 6, bottom - 12, 46, 12));
  p.setPen(QPen(QColor(200, 192, 178), 1));
  // Flutes every 7 pixels: lines at x + 7, 14, 21 and 28.
  for (double f = x + 7; f < x + 34; f += 7) p.drawLine(QPointF(f, top + 16), QPointF(f, bottom - 16));
}

void PaintBank(QPainter& p, QSize size) {
  const double w = size.width(), h = size.height(), floor = FloorY(size.height());
  QLinearGradient wall(0, 0, 0, floor);
  wall.setColorAt(0, QColor(246, 234, 204));
  wall.setColorAt(1, QColor(232, 214, 176));
  // The wall's gradient runs from the top down to the floor line only.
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
  // The upper 54 pixels of the counter are tinted, half-transparent glass. The wood takes the 66
  // below it.
  p.drawRect(QRectF(counter.left() + 4, counter.top(), counter.width() - 8, 54));
  p.setPen(QPen(QColor(170, 140, 60), 1.5));
  for (double x = counter.left() + 12; x < counter.right() - 6; x += 8)
    p.drawLine(QPointF(x, counter.top() + 2), QPointF(x, counter.top() + 52));
  for (int k = 0; k < 3; ++k) {
    const QRectF window(counter.left() + 10 + k * 62, counter.top() + 26, 52, 26);
    p.setPen(QPen(QColor(80, 46, 24), 1.2));
    p.setBrush(QColor(236, 246, 250));
    p.drawRect(window);
    // The label band runs from 22 above the window to the window's top edge (adjusted(0, -22, 0,
    // -26) on a 26-high window), so the label sits just above it.
    Text(p, window.adjusted(0, -22, 0, -26), "CASHIER", 9, QColor(60, 40, 20));
  }
  p.setPen(QPen(QColor(90, 52, 28), 1));
  // The loop stops short of the last 30 pixels, so with the counter from 14 to 210 it draws panels
  // at 28, 88 and 148.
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
    // Each tick is drawn in a translated, rotated frame. save/restore stops the 30° turns from
    // adding up, so tick k sits at k × 30°.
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
  // A circle squeezed to 35% of its width, drawn 58 to the right of the opening, reads as the
  // vault door swung open on its edge.
  p.scale(0.35, 1);
  p.drawEllipse(QPointF(0, 0), 62, 62);
  p.restore();
  p.setPen(QPen(QColor(90, 90, 96), 2));
  p.setBrush(QColor(210, 180, 80));
  // k % 2 picks the column and k / 2 the row, stacking the four bars two by two.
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
  // Rules every 20 pixels up from the floor, thicker at k = 0, 5 and 10. Every second rule above
  // the floor is labelled k × 15 on both sides: 30, 60 … 180.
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
  // Qt measures chord angles in sixteenths of a degree, so 0 to 180 × 16 gives the upper half: the
  // shoulders under each head.
  p.drawChord(QRectF(poster.center().x() - 22, poster.top() + 38, 22, 24), 0, 180 * 16);
  p.drawEllipse(QPointF(poster.center().x() + 11, poster.top() + 30), 6, 7);
  p.drawChord(QRectF(poster.center().x(), poster.top() + 38, 22, 24), 0, 180 * 16);
  Text(p, QRectF(poster.left(), poster.bottom() - 16, poster.width(), 12), "REWARD", 8, QColor(30, 40, 80));

  // The sergeant by the door asks about the man, the constable on the right about the woman.
  Officer(p, Who::Man, 88, floor);
  Officer(p, Who::Woman, 678, floor);
}

}  // namespace

// The floor line lies 39 pixels above the bottom, and both scenes tile the floor below it.
int FloorY(int height) { return height - 39; }

QPixmap Scene(Place place, QSize size, qreal ratio) {
  // The pixmap holds size × ratio device pixels. Once the ratio is set, the painters still draw in
  // logical pixels of size.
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
  // save/restore hands the caller's painter back with its own render hints, pen and brush.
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
  // Clamped at 0 so the rail stays inside a screen less than 7 pixels high.
  const double rail = std::max(0.0, r.height() - 7);
  p.fillRect(QRectF(0, rail, r.width(), 7), QColor(0, 128, 128));
  p.setPen(QPen(QColor(0, 96, 96), 1));
  p.drawLine(QPointF(0, rail), QPointF(r.width(), rail));
  p.restore();
}


}  // namespace thief_art
