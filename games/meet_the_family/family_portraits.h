#pragma once
// The ten photos of Peter's album, drawn in code: head-and-shoulders portraits in a friendly
// picture-book style, each told apart by age (grey hair, lines, a child's round face), hair,
// clothes and one thing of their own (Gran's pearls and glasses, Grandad's bow tie, the
// uncle's beard, the brother's freckles, the friend's cap). The build writes them as
// Pictures/Person0.gif .. Person9.gif; the screen loads them from there by name.
#include <QImage>
#include <QSize>

namespace family_art {

// The size of a photo in the album, in pixels: 1920 by 2340 twips.
inline constexpr int PhotoWidth = 128;
inline constexpr int PhotoHeight = 156;

// The portrait of person 1..10 (grandmother .. friend) at PhotoWidth by PhotoHeight pixels
// times `scale`; any other number gives an empty picture.
QImage Portrait(int person, int scale = 1);

}  // namespace family_art
