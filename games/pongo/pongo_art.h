#pragma once
// Pongo's artwork, drawn in code: the figure filled region by region with one-pixel lines as
// the rules give them (green at rest, red when lit, black feature triangles, the white outline
// and antennae on top), the night sky with its hills and the doctor's surgery, the twinkling
// stars and the shooting star, and the flying picture of Pongo in his saucer. Everything is in
// pixels of the 760 by 580 background, 15 twips to the pixel.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QSize>

namespace pongo_art {

inline constexpr int SkyWidth = 760, SkyHeight = 580;
inline constexpr int FigureWidth = 161, FigureHeight = 361;

// Bright green (colour 10 of the 16-colour palette) and bright red (colour 12).
inline const QColor RestColour{0, 255, 0};
inline const QColor LitColour{255, 0, 0};
inline const QColor OutlineColour{255, 255, 255};
inline const QColor FeatureColour{0, 0, 0};

// The figure as the program paints it: each fill lies on top of the ones before, as paint on
// a picture does, and the fixed white outline and antennae lie over all of them.
class Figure {
 public:
  Figure();
  // Fills region 0..19 green, or red when `lit`, then draws the black feature triangles
  // that follow that region.
  void DrawRegion(int region, bool lit);
  // Regions 0 to 17 in green, in that order.
  void DrawAtRest();
  // The fills with the outline over them, FigureWidth by FigureHeight, transparent around.
  QImage Picture() const;
  // The fills alone.
  const QImage& Fills() const { return m_fills; }

 private:
  QImage m_fills;
};

// The white outline and the antennae, transparent elsewhere.
const QImage& FigureOutline();

// The sky behind everything: the night's colours, faint stars, Xarion and the moon.
QPixmap SkyBack(QSize size, qreal ratio);
// What stands in front of the sky: the hills Pongo lands on and the doctor at his surgery
// door. Transparent above the hills, so twinkling and shooting stars go down behind them.
QPixmap Landscape(QSize size, qreal ratio);
// The doctor, for whom the doctor's bubble speaks.
QRect DoctorArea();

// A twinkling star "*" whose label's top-left corner is `at`, and its label's size.
void DrawTwinkle(QPainter& p, QPoint at);
QRect TwinkleRect(QPoint at);
// The shooting star, a small yellow square whose top-left corner is `at`, with its trail.
void DrawShootingStar(QPainter& p, QPoint at);
QRect ShootingStarRect(QPoint at);

// Pongo waving from his flying saucer, drawn to fill `size` (the picture is stretched as he
// flies, from a speck to the figure's size).
QImage FlyingPongo(QSize size);

// The red cross of the doctor's report card, in a square of `side` pixels.
void DrawRedCross(QPainter& p, QRectF square);

}  // namespace pongo_art
