#pragma once
// What the pictures of Through the Window's room share as they are drawn: the room's plan, the
// colours, the outline pen, and the painters of the room, the furniture and the objects.
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <array>
#include <initializer_list>

#include "games/through_the_window/window_art.h"
#include "games/through_the_window/window_rules.h"

namespace window_art {

// --- The room's plan --------------------------------------------------------------------

inline const QRect Glass(8, 9, 704, 279);  // the frame's bars are 8 or 9 pixels wide
inline constexpr int SkirtingTop = 192;
inline constexpr int Floor = 204;
inline const QRect PictureFrame(300, 32, 124, 88);
inline const QPointF ClockCentre(104, 76);
inline constexpr qreal ClockRadius = 30;

// Labels keep this far from what they name and from the glass's edge.
inline constexpr int LabelGap = 3;

// --- Colours ----------------------------------------------------------------------------

inline const QColor Ink(0x3A, 0x2A, 0x1E);  // the outline of everything
inline const QColor WallColour(0xFF, 0xF1, 0xC4);
inline const QColor WallStripe(0xFA, 0xE4, 0xA6);
inline const QColor CarpetColour(0x56, 0xA9, 0xCF);
inline const QColor CarpetPattern(0x7C, 0xC2, 0xE0);
inline const QColor FramePaint(0xFB, 0xFB, 0xF8);
inline const QColor Wood(0xC8, 0x80, 0x3F);
inline const QColor DarkWood(0x9A, 0x5C, 0x28);
inline const QColor LightWood(0xDE, 0x9E, 0x5C);
inline const QColor Brass(0xF2, 0xC1, 0x4E);
inline const QColor ChairPaint(0x3F, 0x88, 0xD8);
inline const QColor Card(0xD9, 0xA3, 0x5F);

inline QPen Outline(qreal width = 1.4, const QColor& c = Ink) {
  return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

inline QPolygonF Poly(std::initializer_list<QPointF> points) { return QPolygonF(QList<QPointF>(points)); }

// A transparent picture of `size` for `ratio` device pixels per pixel, and a painter on it.
inline QPixmap Blank(QSize size, qreal ratio) {
  QPixmap pm(size * ratio);
  pm.setDevicePixelRatio(ratio);
  pm.fill(Qt::transparent);
  return pm;
}

inline void Begin(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
}

// The room's own picture (window_art_room.cpp).
void PaintWall(QPainter& p);
void PaintPicture(QPainter& p);
void PaintClock(QPainter& p);
void PaintSkirting(QPainter& p);
void PaintCarpet(QPainter& p);
void PaintFrame(QPainter& p);

// The furniture, its back or its front (window_art_furniture.cpp).
void PaintCupboard(QPainter& p, Layer layer);
void PaintChair(QPainter& p, Layer layer);
void PaintBox(QPainter& p, Layer layer);
void PaintTable(QPainter& p, Layer layer);

// The objects (window_art_objects.cpp).
// Where each object touches the floor, and how wide its shadow there is: the pencil on its
// point, the ruler on its lower end.
struct Footprint {
  qreal centre, width;
};
inline constexpr std::array<Footprint, window::ObjectCount> Footprints = {
    {{11, 12}, {24, 22}, {24, 34}, {24, 28}, {24, 30}, {37, 12}}};

void FloorShadow(QPainter& p, qreal centre, qreal width);
void PaintObject(QPainter& p, int object);

}  // namespace window_art
