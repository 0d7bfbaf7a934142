#include "games/uk_tour/tour_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>

namespace tour_art {

namespace {

// The seven player colours as &H00BBGGRR& rows (red, blue, magenta, yellow, cyan, green,
// orange), for the pictures the build makes without the shell.
constexpr std::array<std::uint32_t, 7> Rows = {0x000000FF, 0x00FF0000, 0x00FF00FF, 0x0000FFFF,
                                               0x00FFFF00, 0x0000C000, 0x000080FF};
QColor RowColour(int row) {
  const std::uint32_t c = Rows[static_cast<std::size_t>(std::clamp(row, 0, 6))];
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                static_cast<int>((c >> 16) & 0xFF));
}

// Whether dark lines show better than white ones on `colour`.
bool IsLight(const QColor& colour) { return colour.lightnessF() > 0.6 || colour.greenF() > 0.7; }

// A token on `p` in a square of side `s` at `origin`: a shaded disc with a bicycle on it.
void PaintToken(QPainter& p, const QColor& colour, QPointF origin, double s) {
  const QRectF disc(origin.x() + s * 0.04, origin.y() + s * 0.04, s * 0.92, s * 0.92);
  QRadialGradient shade(disc.center() - QPointF(s * 0.18, s * 0.18), s * 0.65);
  shade.setColorAt(0, colour.lighter(150));
  shade.setColorAt(0.6, colour);
  shade.setColorAt(1, colour.darker(135));
  p.setBrush(shade);
  p.setPen(QPen(colour.darker(220), std::max(1.0, s * 0.06)));
  p.drawEllipse(disc);

  const QColor ink = IsLight(colour) ? QColor(40, 40, 40) : Qt::white;
  p.setPen(QPen(ink, std::max(0.9, s * 0.07), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  const double r = s * 0.16;
  const QPointF back(origin.x() + s * 0.30, origin.y() + s * 0.62);
  const QPointF front(origin.x() + s * 0.70, origin.y() + s * 0.62);
  p.drawEllipse(back, r, r);
  p.drawEllipse(front, r, r);
  const QPointF seat(origin.x() + s * 0.42, origin.y() + s * 0.36);
  const QPointF crank(origin.x() + s * 0.48, origin.y() + s * 0.62);
  const QPointF head(origin.x() + s * 0.64, origin.y() + s * 0.34);
  p.drawPolyline(QPolygonF({back, seat, crank, back}));
  p.drawPolyline(QPolygonF({seat, head, front}));
  p.drawLine(crank, head);
}

// The pips of `face` on a die of side `s` centred at the origin.
void PaintPips(QPainter& p, int face, double s) {
  static const std::array<std::vector<QPointF>, 7> layouts = {{
      {},
      {{0, 0}},
      {{-1, -1}, {1, 1}},
      {{-1, -1}, {0, 0}, {1, 1}},
      {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}},
      {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}},
      {{-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}},
  }};
  const double step = s * 0.27, r = s * 0.095;
  p.setPen(Qt::NoPen);
  for (const QPointF& at : layouts[static_cast<std::size_t>(std::clamp(face, 1, 6))]) {
    const QPointF c(at.x() * step, at.y() * step);
    QRadialGradient pip(c - QPointF(r * 0.3, r * 0.3), r * 1.2);
    pip.setColorAt(0, QColor(70, 70, 80));
    pip.setColorAt(1, QColor(10, 10, 20));
    p.setBrush(pip);
    p.drawEllipse(c, r, r);
  }
}

// A die of side `s` showing `face`, turned by `angle` degrees, centred at `centre`, with its
// shadow on the tray.
void PaintDie(QPainter& p, int face, QPointF centre, double s, double angle) {
  p.save();
  p.translate(centre);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 55));
  p.save();
  p.translate(s * 0.07, s * 0.09);
  p.rotate(angle);
  p.drawRoundedRect(QRectF(-s / 2, -s / 2, s, s), s * 0.2, s * 0.2);
  p.restore();
  p.rotate(angle);
  QLinearGradient body(-s / 2, -s / 2, s / 2, s / 2);
  body.setColorAt(0, QColor(255, 255, 255));
  body.setColorAt(1, QColor(214, 214, 222));
  p.setBrush(body);
  p.setPen(QPen(QColor(90, 90, 110), s * 0.04));
  p.drawRoundedRect(QRectF(-s / 2, -s / 2, s, s), s * 0.2, s * 0.2);
  PaintPips(p, face, s);
  p.restore();
}

// The tray the die lies on: a green baize square with a wooden rim.
QImage Tray() {
  QImage image(DicePx, DicePx, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(image.rect(), QColor(120, 80, 40));
  QRadialGradient baize(QPointF(DicePx * 0.45, DicePx * 0.4), DicePx * 0.7);
  baize.setColorAt(0, QColor(46, 140, 70));
  baize.setColorAt(1, QColor(24, 96, 46));
  p.setBrush(baize);
  p.setPen(Qt::NoPen);
  p.drawRect(QRectF(3, 3, DicePx - 6, DicePx - 6));
  return image;
}

QImage DieOnTray(int face, QPointF centre, double angle, double size) {
  QImage image = Tray();
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  PaintDie(p, face, centre, size, angle);
  return image;
}

}  // namespace

QImage BikeImage(const QColor& colour, int px) {
  QImage image(px, px, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  PaintToken(p, colour, {0, 0}, px);
  return image;
}

QPixmap BikePicture(const QColor& colour, int px, qreal ratio) {
  QPixmap pixmap = QPixmap::fromImage(BikeImage(colour, static_cast<int>(std::lround(px * ratio))));
  pixmap.setDevicePixelRatio(ratio);
  return pixmap;
}

QPixmap DiskPicture(const QColor& colour, int px, qreal ratio) {
  QPixmap pixmap(QSize(px, px) * ratio);
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(colour);
  p.setPen(QPen(colour.darker(200), 1));
  p.drawEllipse(QRectF(0.5, 0.5, px - 1, px - 1));
  return pixmap;
}

QPixmap SpotPicture(qreal ratio) {
  const int px = 8;
  QPixmap pixmap(QSize(px, px) * ratio);
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(QColor(255, 252, 230));
  p.setPen(QPen(QColor(60, 30, 20), 1));
  p.drawRect(QRectF(1.5, 1.5, 5, 5));
  return pixmap;
}

QImage DiceStopImage(int face) { return DieOnTray(face, {DicePx / 2.0, DicePx / 2.0}, 0, 34); }

std::vector<DiceFrame> DiceRollFrames(int face) {
  // The die tumbles across the tray, turning and showing other faces, and settles on the
  // face thrown; the frames slow down as it settles. The faces shown on the way depend on
  // the face thrown, so the six rolls look different.
  struct Tumble {
    int faceOffset;  // added to the face thrown, 0 for the face itself
    double dx, dy, angle, size, delayCs;
  };
  static const std::array<Tumble, 14> path = {{
      {3, -9, -8, 38, 28, 5}, {1, -6, -5, 72, 30, 5}, {4, -2, -7, 118, 31, 6},
      {2, 2, -3, 160, 32, 6}, {5, 6, 1, 205, 33, 7}, {1, 8, 5, 246, 33, 8},
      {3, 5, 8, 290, 34, 9},  {2, 1, 6, 322, 34, 10}, {4, -3, 3, 346, 34, 11},
      {1, -4, 1, 8, 34, 12},  {5, -2, -1, 22, 34, 13}, {0, -1, 0, 12, 34, 14},
      {0, 0, 0, 4, 34, 15},   {0, 0, 0, 0, 34, 30},
  }};
  std::vector<DiceFrame> frames;
  frames.push_back({DiceStopImage(face), 8});
  for (const Tumble& t : path) {
    const int shown = (face - 1 + t.faceOffset) % 6 + 1;
    frames.push_back({DieOnTray(shown, {DicePx / 2.0 + t.dx, DicePx / 2.0 + t.dy}, t.angle, t.size),
                      static_cast<int>(t.delayCs)});
  }
  return frames;
}

QImage TwoTokensImage(int player1ColourRow, int player2ColourRow, int px) {
  QImage image(px, px, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const double s = px * 0.78;
  PaintToken(p, RowColour(player2ColourRow), {px - s, 0}, s);
  PaintToken(p, RowColour(player1ColourRow), {0, px - s}, s);
  return image;
}

}  // namespace tour_art
