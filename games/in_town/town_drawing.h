#pragma once
// What the drawing of the town's plan shares between its files: the plan's measures and
// colours, where each place stands, the small pieces buildings are drawn with, and the painters
// of the places and the ground. Coordinates are the plan's pixels (PlanWidth x PlanHeight).
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>

#include "games/in_town/town_art.h"

namespace town_art::drawing {

inline constexpr double TwipsPerPixel = 15;
inline constexpr int RoadHalf = 11;
inline constexpr int Kerb = 3;
// From a street's middle to the far side of its pavement.
inline constexpr int Verge = RoadHalf + Kerb;
// Roads and the sea fade into the window's green over this margin, so the plan has no edge.
inline constexpr qreal EdgeFade = 14;
// Between a label and the man, and between a label and the panel's edge.
inline constexpr int LabelGap = 2;

inline const QColor Grass(0xC0, 0xDC, 0xB8);  // the window's own colour
inline const QColor Lawn(0xA8, 0xD4, 0x96);
inline const QColor Asphalt(0x80, 0x80, 0x86);
inline const QColor Pavement(0xDE, 0xD8, 0xC8);
inline const QColor Water(0x6C, 0xB4, 0xE4);
inline const QColor DeepWater(0x3E, 0x8C, 0xC8);
inline const QColor Sand(0xF0, 0xDC, 0xA0);
inline const QColor Outline(0x40, 0x40, 0x40);
inline const QColor Timber(0x6A, 0x40, 0x20);
inline const QColor Glass(0xA8, 0xD8, 0xF8);

// Which side of the man a place's label takes. Beside: level with his head, in the front
// garden of the block; Above and Below: over his head or under his feet, where the place's
// strip is too narrow for the label beside him.
enum class LabelSlot { BesideRight, BesideLeft, AboveLeft, AboveRight, Below, BelowRight };

// Everything about one place's picture.
struct Plot {
  QRect area;    // the hover area over the place
  QRectF door;   // its door or gate (empty when it has none)
  QRectF board;  // where its name is written (empty when nowhere)
  LabelSlot slot = LabelSlot::BesideRight;
};

// Where place 1..18 stands (the no-entry table's junction numbers); any other number gives an
// empty plot.
const Plot& PlotOf(int place);
QRectF DoorOf(int place);
QRectF BoardOf(int place);
bool LabelOnRight(LabelSlot s);
bool LabelBelow(LabelSlot s);
// The no-entry sign beside a junction's forbidden road, away from the junction's label.
QPointF NoEntrySignCentre(int junction);
QRectF NoEntrySignRect(int junction);

// The town's grid: column c's and row r's street middles.
qreal ColumnX(int c);
qreal RowY(int r);

// The pieces buildings are drawn with.
QFont SignFont(int px, bool bold = true);
void Sign(QPainter& p, const QRectF& r, const QString& text, const QColor& bg, const QColor& fg,
          int px = 8);
void Shadow(QPainter& p, const QRectF& r);
void Windows(QPainter& p, const QRectF& area, int cols, int rows, const QColor& glass,
             const QColor& frame);
void Roof(QPainter& p, qreal left, qreal right, qreal base, qreal height, const QColor& c);
void Arch(QPainter& p, const QRectF& r);
void Door(QPainter& p, const QRectF& r, const QColor& c, bool arched = false);
void Tree(QPainter& p, QPointF c, qreal r, const QColor& leaf = QColor(0x4C, 0x9A, 0x3C));
void Hedge(QPainter& p, const QRectF& r);
void Flowers(QPainter& p, const QRectF& r);
void Path(QPainter& p, qreal centreX, qreal top, qreal bottom, qreal width);
void Car(QPainter& p, QPointF at, const QColor& body, bool upright);
void Star(QPainter& p, QPointF c, qreal outer);

// The places, each in its plot's area.
void Campsite(QPainter& p, const QRectF& r);
void RailwayStation(QPainter& p, const QRectF& r);
void FillingStation(QPainter& p, const QRectF& r);
void PostOffice(QPainter& p, const QRectF& r);
void Harbour(QPainter& p, const QRectF& r);
void Bank(QPainter& p, const QRectF& r);
void Carpark(QPainter& p, const QRectF& r);
void Hotel(QPainter& p, const QRectF& r);
void Hospital(QPainter& p, const QRectF& r);
void Church(QPainter& p, const QRectF& r);
void Townhall(QPainter& p, const QRectF& r);
void TouristOffice(QPainter& p, const QRectF& r);
void Stadium(QPainter& p, const QRectF& r);
void School(QPainter& p, const QRectF& r);
void Castle(QPainter& p, const QRectF& r);
void Park(QPainter& p, const QRectF& r);
void PoliceStation(QPainter& p, const QRectF& r);

// The ground (lawns, the sea, the streets, the bridge, the faded edges) at `devicePixels`.
QImage Ground(QSize devicePixels);
// The trees, hedges and fields between the places.
void Scenery(QPainter& p);
void NoEntrySign(QPainter& p, QPointF c);

}  // namespace town_art::drawing
