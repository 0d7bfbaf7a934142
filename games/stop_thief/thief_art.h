#pragma once
// Stop, Thief!'s artwork, drawn in code: the two robbers (and their blank descriptions) with
// each garment a group of filled shapes painted in the colour the rules give it and its
// outline lines black or white over it, heads and hands as pictures; the bank and the police
// station behind them; and the screen that rises on the robbers. Figures are drawn in pixels
// of their own box, FigureWidth by FigureHeight; scenes fill the size they are given.
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QSize>
#include <QTransform>
#include <array>
#include <vector>

namespace thief_art {

inline constexpr int FigureWidth = 104, FigureHeight = 260;  // 1560 by 3900 twips

enum class Who { Man, Woman };
// The robbers wear colours; the description figures wear what the learner has said, with a
// blank face, since the police do not know it yet.
enum class Look { Robber, Description };

// The filled shapes of garment 1..10 (the man's 1..5, the woman's 6..10), in figure pixels,
// in the order they are painted.
const std::vector<QPainterPath>& GarmentShapes(int garment);
// The garment's outline lines, drawn over its shapes.
const std::vector<QLineF>& GarmentLines(int garment);

// Where the figure's drawing lies in its box: a little smaller than the box, so that the hat
// clears the screen's roller when the screen is up and the shoes stay hidden when it is down.
QTransform FigureTransform();

// The hover area under point `p` of a figure: the clicker 0..10 of a robber (add 11 for a
// description figure), or -1 outside every garment.
int ClickerAt(Who who, QPointF p);

// Paints the whole figure: garments in `colours` (colour numbers of the figure's five
// garments, 0 for blank), outline lines, head and hands.
void PaintFigure(QPainter& p, Who who, Look look, const std::array<int, 5>& colours);

enum class Place { Bank, PoliceStation };
// The scene behind the figures, filling `size`; the figures stand on its floor.
QPixmap Scene(Place place, QSize size, qreal ratio);
// The floor line of a scene, in its pixels, for a scene of height `height`.
int FloorY(int height);

// The screen in front of the robbers: a roller blind of the scene's background colour with
// its weighted rail at the bottom.
void PaintScreen(QPainter& p, QSize size);

}  // namespace thief_art
