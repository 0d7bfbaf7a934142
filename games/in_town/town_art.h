#pragma once
// In Town's artwork, drawn in code: the town plan seen from above with its eighteen places,
// and the ten pictures of the man. Everything is laid out in pixels of the 760 by 564 panel.
#include <QPixmap>
#include <QPointF>
#include <QRect>
#include <QSize>

namespace town_art {

inline constexpr int PlanWidth = 760;
inline constexpr int PlanHeight = 564;
// The man's pictures, and where the junction lies inside one.
inline constexpr int ManWidth = 34;
inline constexpr int ManHeight = 44;
inline constexpr int ManFootX = 17;
inline constexpr int ManFootY = 28;

// The centre of junction n on the plan.
QPointF JunctionPoint(int junction);
// The building of place n, where its hover area lies.
QRect PlaceArea(int place);
// The centre of place n's map label.
QPoint LabelCentre(int place);

// The whole plan at `size` logical pixels (drawn for `ratio` device pixels per pixel).
QPixmap TownPlan(QSize size, qreal ratio);
// Man(0) .. Man(9): standing south, two walking south, standing north, two walking north,
// standing west, walking west, standing east, walking east.
QPixmap ManPicture(int index, qreal ratio);

}  // namespace town_art
