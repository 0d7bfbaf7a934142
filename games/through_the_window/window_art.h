#pragma once
// Through the Window's artwork, drawn in code: the room seen through the window (its frame,
// the wall with the picture and the clock, the skirting and the carpet), the cupboard, chair,
// box and table, the six objects in their twelve pictures, the roller blind and the window
// sill. Everything is in pixels of the 721 by 297 room; the furniture's and the objects'
// places come from the rules (window_rules.h).
//
// The furniture is drawn in two layers so that the objects stand in it rather than on it: an
// object "in" or "under" a piece goes between its back (the inside of the box, the seat of
// the chair) and its front (the box's front wall, the chair's front legs); an object behind a
// piece goes under the whole piece, which hides what it covers.
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <optional>

#include "games/through_the_window/window_rules.h"

namespace window_art {

inline constexpr int RoomWidth = 721;   // the room's picture box, WindowFrame
inline constexpr int RoomHeight = 297;
inline constexpr int ArticlePx = 48;     // an object's picture
inline constexpr int ArticleBase = 45;   // the row an object stands on inside its picture

// The glass inside the window's frame, the wall above the skirting and the carpet below it.
QRect GlassRect();
QRect SkirtingRect();
int FloorTop();
QRect PictureFrameRect();  // the picture on the wall, with its frame
QRect ClockRect();         // the clock's round face and rim

// A piece of furniture's picture in the room, from the rules' twips.
QRect FurnitureRect(window::Furniture piece);
// An object's picture at a place of the rules, or at any twips position.
QRect ArticleRect(int leftTwips, int topTwips);

// What the room's own picture shows at `p` (furniture and objects lie above it): a thing
// that has a name label, or the frame and the skirting, which have none.
struct Spot {
  window::PointerOver over;
  std::optional<window::Thing> thing;
};
Spot SpotAt(QPoint p);

// The picture under every other control of the room.
QPixmap RoomPicture(qreal ratio);

enum class Layer { Back, Front };
// One layer of a piece of furniture, as big as the rules' picture of it. The front layer is
// transparent but for what stands in front of an object in or under the piece.
QPixmap FurniturePicture(window::Furniture piece, Layer layer, qreal ratio);

// Article(0) to Article(11): the six objects, then the six as they stand behind furniture,
// further back and in its shade.
QPixmap ArticlePicture(int picture, qreal ratio);

// Which layer of the room an object standing at a place with this preposition takes.
enum class Depth { Behind, Inside, Free };
Depth DepthOf(window::Preposition preposition);

// The roller blind `size` big: its roller at the top, its hem at the bottom edge.
void PaintBlind(QPainter& p, QSize size);
// The window sill under the frame.
void PaintSill(QPainter& p, QSize size);
// The moulding round the window, `size` big, with the room's frame `inset` pixels inside it.
void PaintSurround(QPainter& p, QSize size, int inset);
// Light on the glass, over the room and the blind.
void PaintGlass(QPainter& p, QSize size);

// Where thing's name label of `size` goes in the room: beside the thing, inside the glass.
QRect ThingLabelRect(window::Thing thing, QSize size);
// Where example sentence k (WordsLabel(k)) of `size` goes in the room: beside its example.
QRect ExampleLabelRect(int k, QSize size);

}  // namespace window_art
