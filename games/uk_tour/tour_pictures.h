#pragma once
// The small pictures of UK Tour: the bikes, the colour disks and square markers the screen
// draws, and the pictures the build writes into Pictures/ for the screen to load by name:
// the dice at rest, the dice rolling, and the two tokens that share a square.
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <vector>

namespace tour_art {

// A bike token: a disc of `colour` with a bicycle drawn on it, `px` pixels across.
QImage BikeImage(const QColor& colour, int px);
QPixmap BikePicture(const QColor& colour, int px, qreal ratio);
// A disc of `colour`, `px` pixels across.
QPixmap DiskPicture(const QColor& colour, int px, qreal ratio);
// A plain square's marker.
QPixmap SpotPicture(qreal ratio);

// The dice pictures are 50 pixels square (750 twips).
inline constexpr int DicePx = 50;
// The die at rest showing `face` 1..6.
QImage DiceStopImage(int face);
// A die rolling for a throw of `face`: the first frame shows the face thrown (where the
// picture rests once it has played), then the die tumbles and comes to rest on that face.
struct DiceFrame {
  QImage image;
  int delayCs;  // hundredths of a second
};
std::vector<DiceFrame> DiceRollFrames(int face);

// Two tokens sharing a square: player 1's colour in front of player 2's.
QImage TwoTokensImage(int player1ColourRow, int player2ColourRow, int px);

}  // namespace tour_art
