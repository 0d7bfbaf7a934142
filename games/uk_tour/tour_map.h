#pragma once
// The UK Tour map: Britain and Ireland with their seas, the course from Belfast to London
// and the town dots, drawn from the coastlines in map/ (fitted so that each town's dot lies
// where the town is).
#include <QPixmap>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QSize>
#include <vector>

namespace tour_art {

enum class ShapeKind { Home, Abroad, River, Border };

// One outline of the map, in twips inside the map.
struct Shape {
  const char* name;
  ShapeKind kind;
  std::vector<QPointF> points;
};
const std::vector<Shape>& Shapes();

// A name painted on the map (a country or a sea) and the room its letters take, in twips.
struct MapName {
  QString text;
  QRectF box;
};
std::vector<MapName> MapNames();

// The map at `size` pixels, for a screen of `ratio` device pixels to the pixel.
QPixmap MapPicture(QSize size, qreal ratio);

}  // namespace tour_art
