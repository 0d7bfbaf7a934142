// The robbers' pictures against the rules: each garment shows in its own colour where the
// pointer names it, the outline lines stay visible over dark garments, and the figures fit
// between the screen's roller and its bottom edge.
#include "games/stop_thief/thief_art.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <map>

#include "games/stop_thief/thief_rules.h"
#include "shell/testing/screen_test.h"
#include "shell/kit/ui.h"

using thief_art::Look;
using thief_art::Who;
using namespace thief;

namespace {

constexpr int Zoom = 4;

QImage Render(Who who, Look look, const std::array<int, 5>& colours) {
  QImage image(thief_art::FigureWidth * Zoom, thief_art::FigureHeight * Zoom, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.scale(Zoom, Zoom);
  thief_art::PaintFigure(p, who, look, colours);
  return image;
}

// The clicker of each garment on a robber: gloves have two.
bool ClickerNames(int clicker, int garment) { return ClickerGarment(clicker) == garment; }

class ThiefArtTest : public ScreenTest {};

}  // namespace

TEST_F(ThiefArtTest, EachGarmentShowsWhereThePointerNamesIt) {
  // Five colours none of the skin, hair or mask share.
  const std::array<int, 5> colours = {Red, Blue, Green, Yellow, Grey};
  for (Who who : {Who::Man, Who::Woman}) {
    const QImage image = Render(who, Look::Robber, colours);
    const int first = who == Who::Man ? 1 : 6;
    std::map<int, int> seen, misnamed;
    for (int y = 0; y < image.height(); y += 2)
      for (int x = 0; x < image.width(); x += 2) {
        const QColor c = image.pixelColor(x, y);
        for (int k = 0; k < 5; ++k) {
          if (c != VbColour(ColourValue(colours[static_cast<std::size_t>(k)]))) continue;
          const int garment = first + k;
          ++seen[garment];
          const int clicker = thief_art::ClickerAt(who, QPointF((x + 0.5) / Zoom, (y + 0.5) / Zoom));
          if (!ClickerNames(clicker, garment)) ++misnamed[garment];
        }
      }
    for (int g = first; g < first + 5; ++g) {
      EXPECT_GT(seen[g], 200) << GarmentName(g) << " hardly shows";
      // Edge pixels may fall to a neighbour; the garment's own area must name it.
      EXPECT_LT(misnamed[g] * 50, seen[g]) << GarmentName(g) << " is named wrongly";
    }
  }
}

TEST_F(ThiefArtTest, OutlineLinesTurnWhiteOverBlackAndBrownOnly) {
  const QTransform t = thief_art::FigureTransform();
  for (int garment : {int(Shirt), int(Trousers), int(ManShoes)}) {
    const QLineF line = thief_art::GarmentLines(garment).front();
    const QPoint at = (t.map(line.center()) * Zoom).toPoint();
    for (int colour = 1; colour <= ColourCount; ++colour) {
      std::array<int, 5> colours = {Red, Red, Red, Red, Red};
      colours[static_cast<std::size_t>(garment - 1)] = colour;
      const QColor drawn = Render(Who::Man, Look::Robber, colours).pixelColor(at);
      const QColor expected = VbColour(OutlineValue(colour));
      EXPECT_LT(std::abs(drawn.lightness() - expected.lightness()), 60)
          << GarmentName(garment) << " in " << ColourWord(colour);
    }
  }
}

TEST_F(ThiefArtTest, TheFiguresFitBetweenTheRaisedScreenAndTheFloor) {
  // Drawn at FigureTop 600 twips under a screen 540 twips from the top: up, the screen keeps
  // 135 twips (9 pixels at the top of its area); down, it ends 4515 twips from the top.
  const int figureTop = Px(600), screenTop = Px(540);
  const int upEdge = screenTop + Px(ScreenUp), downEdge = screenTop + Px(ScreenDown);
  for (Who who : {Who::Man, Who::Woman})
    for (Look look : {Look::Robber, Look::Description}) {
      const QImage image = Render(who, look, {Blank, Blank, Blank, Blank, Blank});
      int top = image.height(), bottom = 0;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
          if (qAlpha(image.pixel(x, y)) > 40) {
            top = std::min(top, y);
            bottom = std::max(bottom, y);
          }
      EXPECT_GE(figureTop + top / Zoom, upEdge) << "the top is under the roller";
      EXPECT_LT(figureTop + bottom / Zoom, downEdge) << "the feet show under the screen";
      // Blank garments are the scene's background colour with black edges.
      EXPECT_EQ(ColourValue(Blank), 0x00FFFF00u);
    }
}
