#pragma once
// What the files of Stop, Thief!'s artwork share: the figures' garments painted in a colour
// (thief_art.cpp), the heads and hands and the police officers (thief_people.cpp), which the
// figures and the police station (thief_scenes.cpp) are drawn with.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>

#include "games/stop_thief/thief_art.h"

namespace thief_art {

inline const QColor Ink(30, 30, 30);

// The head's box in figure pixels, and a hand's.
QRectF HeadBox(Who who);
QRectF HandBox(bool left);
// The pictures painted into those boxes.
const QImage& Head(Who who, Look look);
const QImage& Hand(bool left, Look look);

// Garment 1..20's shapes filled with `fill`, edged with `edge`, and its outline lines in `lines`.
void PaintGarmentIn(QPainter& p, int garment, QColor fill, QColor edge, QColor lines);
// The garment in colour number `colour` (0 blank), its edge and lines to go with it.
void PaintGarment(QPainter& p, int garment, int colour);

// A police officer three quarters of a robber's size, standing on `floor` from `left`.
void Officer(QPainter& p, Who who, double left, double floor);

}  // namespace thief_art
