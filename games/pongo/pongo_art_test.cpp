// Pongo's figure, painted region by region, checked pixel for pixel: the rows of each region
// as the rules give them, green at rest and red when lit, the black feature triangles kept
// over the fills, the white outline over everything.
#include "games/pongo/pongo_art.h"

#include <QApplication>
#include <QDir>
#include <gtest/gtest.h>
#include <set>

#include "games/pongo/pongo_rules.h"
#include "shell/kit/ui.h"

using pongo_art::Figure;

namespace {

class PongoArtTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "pongo-art-tests";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) {
      new QApplication(argc, argv);
      InstallFontSubstitutes();
    }
  }

  // The pixels a region's fill rows cover: row y / 15, from the nearer edge to the farther.
  static std::set<std::pair<int, int>> RegionPixels(int region) {
    std::set<std::pair<int, int>> pixels;
    for (const pongo::Span& s : pongo::RegionSpans(region)) {
      const int y = Px(s.y);
      for (int x = Px(std::min(s.left, s.right)); x <= Px(std::max(s.left, s.right)); ++x)
        pixels.insert({x, y});
    }
    return pixels;
  }

  static QRgb At(const QImage& image, int x, int y) { return image.pixel(x, y); }
  static bool Is(const QImage& image, int x, int y, const QColor& c) {
    return At(image, x, y) == c.rgba();
  }

  // Written to $BW_PONGO_ART_PNG_DIR for a look.
  static void Write(const QImage& image, const QString& name) {
    const QString dir = qEnvironmentVariable("BW_PONGO_ART_PNG_DIR");
    if (!dir.isEmpty()) image.save(QDir(dir).filePath(name + ".png"));
  }

  static Figure AtRest() {
    Figure f;
    f.DrawAtRest();
    return f;
  }
};

}  // namespace

TEST_F(PongoArtTest, AtRestEveryRowOfRegionsZeroToSeventeenIsGreen) {
  const Figure figure = AtRest();
  const QImage fills = figure.Fills();
  ASSERT_EQ(fills.size(), QSize(pongo_art::FigureWidth, pongo_art::FigureHeight));
  Write(figure.Picture(), "rest");
  std::set<std::pair<int, int>> figurePixels;
  for (int r = 0; r < pongo::RestRegionCount; ++r) {
    const auto pixels = RegionPixels(r);
    figurePixels.insert(pixels.begin(), pixels.end());
  }
  int black = 0;
  for (int y = 0; y < fills.height(); ++y)
    for (int x = 0; x < fills.width(); ++x) {
      const bool inFigure = figurePixels.count({x, y}) > 0;
      if (Is(fills, x, y, pongo_art::FeatureColour)) {
        ++black;
        continue;  // a feature triangle
      }
      if (inFigure)
        EXPECT_TRUE(Is(fills, x, y, pongo_art::RestColour)) << x << "," << y;
      else
        EXPECT_EQ(qAlpha(At(fills, x, y)), 0) << "paint outside the rows at " << x << "," << y;
    }
  EXPECT_GT(black, 100) << "the mouth, nose and eye triangles";
  // The right foot and the left eye are not drawn at rest: their own pixels outside the
  // feet and eyes stay empty, and the feet and eyes are green.
  for (auto [x, y] : RegionPixels(pongo::RightFoot))
    EXPECT_TRUE(Is(fills, x, y, pongo_art::RestColour));
}

TEST_F(PongoArtTest, LightingARegionTurnsExactlyItsRowsRed) {
  const Figure rest = AtRest();
  for (int region = 0; region < pongo::RegionCount; ++region) {
    SCOPED_TRACE(region);
    Figure lit = rest;
    lit.DrawRegion(region, true);
    Write(lit.Picture(), QString("lit_%1").arg(region));
    const auto pixels = RegionPixels(region);
    int red = 0;
    for (int y = 0; y < pongo_art::FigureHeight; ++y)
      for (int x = 0; x < pongo_art::FigureWidth; ++x) {
        const bool inRegion = pixels.count({x, y}) > 0;
        const QRgb now = At(lit.Fills(), x, y), before = At(rest.Fills(), x, y);
        if (now == pongo_art::FeatureColour.rgba()) continue;  // its triangles, drawn after
        if (inRegion) {
          EXPECT_EQ(now, pongo_art::LitColour.rgba()) << x << "," << y;
          ++red;
        } else {
          EXPECT_EQ(now, before) << "outside the region at " << x << "," << y;
        }
      }
    EXPECT_GT(red, 0);
    // Drawn green again, the figure is as it was at rest (the foot and the eye excepted,
    // which the rest does not draw over the feet and eyes' own pixels).
    lit.DrawRegion(region, false);
    if (region < pongo::RestRegionCount) {
      EXPECT_EQ(lit.Fills(), rest.Fills());
    }
  }
}

TEST_F(PongoArtTest, FeatureTrianglesStayBlackOverTheirFills) {
  struct Case {
    int region;
    std::vector<pongo::Feature> kept;
  };
  const Case cases[] = {
      {pongo::MouthRegion, {pongo::Feature::Mouth}},
      {pongo::NoseRegion, {pongo::Feature::Nose}},
      {pongo::BothEyes, {pongo::Feature::LeftEye, pongo::Feature::RightEye}},
      {pongo::LeftEye, {pongo::Feature::LeftEye}},
      {pongo::HeadRegion,
       {pongo::Feature::Mouth, pongo::Feature::Nose, pongo::Feature::LeftEye, pongo::Feature::RightEye}},
  };
  for (const Case& c : cases) {
    for (bool lit : {true, false}) {
      Figure f = AtRest();
      f.DrawRegion(c.region, lit);
      for (pongo::Feature feature : c.kept) {
        const pongo::Triangle t = pongo::FeatureTriangle(feature);
        for (const pongo::Point& corner : t)
          EXPECT_TRUE(Is(f.Fills(), Px(corner.x), Px(corner.y), pongo_art::FeatureColour))
              << "region " << c.region << " corner " << corner.x << "," << corner.y;
      }
    }
  }
  // The stomach has no triangle: lit, it has no black pixel.
  Figure f;
  f.DrawRegion(pongo::StomachRegion, true);
  for (auto [x, y] : RegionPixels(pongo::StomachRegion))
    EXPECT_TRUE(Is(f.Fills(), x, y, pongo_art::LitColour));
}

TEST_F(PongoArtTest, TheWhiteOutlineLiesOverTheFillsAndAroundThem) {
  const Figure figure = AtRest();
  const QImage picture = figure.Picture();
  const QImage& outline = pongo_art::FigureOutline();
  int white = 0, over = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      if (qAlpha(outline.pixel(x, y)) == 0) {
        EXPECT_EQ(picture.pixel(x, y), figure.Fills().pixel(x, y));
        continue;
      }
      ++white;
      over += qAlpha(figure.Fills().pixel(x, y)) != 0;
      EXPECT_TRUE(Is(picture, x, y, pongo_art::OutlineColour)) << x << "," << y;
    }
  EXPECT_GT(white, 1500) << "head, ears, neck, trunk, arms, hands, legs, feet and antennae";
  EXPECT_LT(over, white / 4) << "the outline runs beside the fills, not across them";
  // The antennae reach above the head and its ears.
  bool antennae = false;
  for (int x = 0; x < outline.width(); ++x) antennae = antennae || qAlpha(outline.pixel(x, 10)) != 0;
  EXPECT_TRUE(antennae);
}

TEST_F(PongoArtTest, TheSkyAndThePicturesAreDrawnAtAnySize) {
  const QImage sky = pongo_art::SkyBack({760, 580}, 1).toImage();
  const QImage land = pongo_art::Landscape({760, 580}, 1).toImage();
  ASSERT_EQ(sky.size(), QSize(760, 580));
  // Night above, and the hills are in front of it below; above them the landscape is clear,
  // so the falling star goes down behind the hills.
  EXPECT_LT(QColor(sky.pixel(380, 5)).lightness(), 40);
  EXPECT_EQ(qAlpha(land.pixel(380, 100)), 0);
  EXPECT_EQ(qAlpha(land.pixel(380, 560)), 255);
  // The doctor stands in his own area, clear of Pongo.
  const QRect doctor = pongo_art::DoctorArea();
  EXPECT_FALSE(doctor.intersects(QRect(Px(pongo::BodyLeft), Px(pongo::BodyTop), pongo_art::FigureWidth,
                                       pongo_art::FigureHeight)));
  EXPECT_EQ(qAlpha(land.pixel(doctor.center())), 255);
  const QImage big = pongo_art::FlyingPongo({161, 361});
  const QImage tiny = pongo_art::FlyingPongo({4, 9});
  EXPECT_EQ(tiny.size(), QSize(4, 9));
  // Pongo is green inside his dome.
  int green = 0;
  for (int y = 0; y < big.height(); ++y)
    for (int x = 0; x < big.width(); ++x) green += QColor(big.pixel(x, y)).green() > 200 && QColor(big.pixel(x, y)).red() < 80;
  EXPECT_GT(green, 2000);
  Write(sky, "sky");
  Write(land, "landscape");
  Write(big, "flying");
}
