// Draws UK Tour's pictures at build time, the ones the screen loads by name from Pictures/:
// Dice1.gif .. Dice6.gif (the die rolling), DiceStop1.gif .. DiceStop6.gif (the die at rest)
// and TwoTokens0.ico .. TwoTokens6.ico (two tokens on one square, by player 1's colour).
//   bw_draw_tour <output folder>
#include <QGuiApplication>
#include <QImageWriter>
#include <cstdio>

#include "games/uk_tour/tour_pictures.h"
#include "shell/gif_writer.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]) + "/";
  bool ok = true;
  for (int face = 1; face <= 6; ++face) {
    ok = WriteGif(tour_art::DiceStopImage(face), folder + QString("DiceStop%1.gif").arg(face)) && ok;
    std::vector<QImage> frames;
    std::vector<int> delays;
    for (const tour_art::DiceFrame& frame : tour_art::DiceRollFrames(face)) {
      frames.push_back(frame.image);
      delays.push_back(frame.delayCs);
    }
    ok = WriteAnimatedGif(frames, delays, folder + QString("Dice%1.gif").arg(face)) && ok;
  }
  for (int row = 0; row < 7; ++row) {
    const QString path = folder + QString("TwoTokens%1.ico").arg(row);
    QImageWriter writer(path, "ico");
    if (!writer.write(tour_art::TwoTokensImage(row, 32))) {
      std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path),
                   qPrintable(writer.errorString()));
      ok = false;
    }
  }
  return ok ? 0 : 1;
}
