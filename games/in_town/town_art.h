#pragma once
// In Town's artwork, drawn in code: the town plan seen from above with its eighteen places,
// and the ten pictures of the man. Everything is laid out in pixels of the 760 by 564 panel;
// the junctions, the streets and the no-entry roads come from the rules (town_rules.h).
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

// The centre of junction n on the plan: the man's feet when he stands there.
QPointF JunctionPoint(int junction);
// The man's picture standing at junction n.
QRect ManRect(int junction);
// The building of place n, where its hover area lies.
QRect PlaceArea(int place);
// The door or gate of place n (empty when it has none): labels and the man keep clear of it.
QRect DoorArea(int place);
// Where place n's name is written on the picture (empty when nowhere): the man keeps clear.
QRect NameBoardArea(int place);
// The no-entry sign with its post beside junction n's no-entry road (empty when it has none).
QRect NoEntrySignArea(int junction);

// Where place n's map label of `labelSize` goes: beside the man standing at junction n,
// inside the panel, clear of him, of every door and every no-entry sign.
QRect LabelRect(int place, QSize labelSize);

// The whole plan at `size` logical pixels (drawn for `ratio` device pixels per pixel).
// Where the plan meets the window it is the window's own green, 0xC0DCB8.
QPixmap TownPlan(QSize size, qreal ratio);
// Man(0) .. Man(9): standing south, two walking south, standing north, two walking north,
// standing west, walking west, standing east, walking east.
QPixmap ManPicture(int index, qreal ratio);

}  // namespace town_art
