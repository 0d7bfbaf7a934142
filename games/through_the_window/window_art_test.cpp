// The room's pictures against the rules and against each other: every object looks as if it
// stands where its place says, the blind hides the room, the name labels and the example
// sentences hide nothing they should not.
#include "games/through_the_window/window_art.h"

#include <QDir>
#include <QLabel>
#include <QPainter>
#include <gtest/gtest.h>

#include "shell/testing/screen_test.h"
#include "shell/kit/ui.h"

using window::Furniture;
using window::PlaceAt;
using window::Preposition;
using window::Thing;
using window_art::Layer;

namespace {

// A pixel counts as drawn only when its alpha is strictly above 40. Alpha 40 itself does not
// count. covers, Drawn, Foot and the tests all use this same cut.
constexpr int Solid = 40;  // alpha from which a pixel counts as drawn

// Converts to ARGB32 so that qAlpha and pixel() read each pixel's own alpha directly, whatever
// format the pixmap came in.
QImage Image(const QPixmap& picture) { return picture.toImage().convertToFormat(QImage::Format_ARGB32); }

// A picture placed in the room: what it covers, in room pixels.
struct Placed {
  // Drawn at ratio 1, so one image pixel is one room pixel.
  QImage image;
  // Top-left of the image in room pixels; room points minus this give image points.
  QPoint at;
  // Points outside the image are not valid(), so they count as not covered rather than being read
  // out of range.
  bool covers(QPoint p) const {
    const QPoint local = p - at;
    return image.valid(local) && qAlpha(image.pixel(local)) > Solid;
  }
  QRect rect() const { return QRect(at, image.size()); }
};

// Each furniture layer is drawn at ratio 1 and placed at the top-left of FurnitureRect, so room
// coordinates line up with FurnitureRect and SpotAt.
Placed Piece(Furniture f, Layer layer) {
  return {Image(window_art::FurniturePicture(f, layer, 1)), window_art::FurnitureRect(f).topLeft()};
}
// Takes a picture index and a place number. The position comes from ArticleRect of that place's
// left and top, so the same picture can be tried at any place.
Placed ArticleAt(int picture, int place) {
  return {Image(window_art::ArticlePicture(picture, 1)),
          window_art::ArticleRect(PlaceAt(place).left, PlaceAt(place).top).topLeft()};
}

// Every drawn pixel of `a`, in room pixels.
std::vector<QPoint> Drawn(const Placed& a) {
  // Scans row by row from the top, so the first point returned lies on the topmost drawn row;
  // TopRow depends on this order.
  std::vector<QPoint> points;
  for (int y = 0; y < a.image.height(); ++y)
    for (int x = 0; x < a.image.width(); ++x)
      if (qAlpha(a.image.pixel(x, y)) > Solid) points.push_back(a.at + QPoint(x, y));
  return points;
}

// How many of `a`'s drawn pixels `b` covers.
double CoveredShare(const Placed& a, const Placed& b) {
  // A fraction from 0 to 1, for example 120 of 400 drawn pixels covered gives 0.3. An image with
  // no drawn pixel gives 0 rather than dividing by zero.
  const std::vector<QPoint> points = Drawn(a);
  const auto covered = std::count_if(points.begin(), points.end(), [&](QPoint p) { return b.covers(p); });
  return points.empty() ? 0 : static_cast<double>(covered) / static_cast<double>(points.size());
}

// The lowest drawn row of `a` in the room, and the middle of that row: where it touches what
// it stands on.
QPoint Foot(const Placed& a) {
  // Walks rows upward from the bottom and stops at the first row holding any drawn pixel. The x is
  // the integer midpoint of that row's first and last drawn pixel, so first 10 and last 37 give
  // 23. An image with nothing drawn falls back to its top-left.
  for (int y = a.image.height() - 1; y >= 0; --y) {
    int first = -1, last = -1;
    for (int x = 0; x < a.image.width(); ++x)
      if (qAlpha(a.image.pixel(x, y)) > Solid) {
        if (first < 0) first = x;
        last = x;
      }
    if (first >= 0) return a.at + QPoint((first + last) / 2, y);
  }
  return a.at;
}
// Gives -1 when nothing is drawn. Otherwise it gives the y, in room pixels, of the first drawn
// point, which is on the top row because of Drawn's order.
int TopRow(const Placed& a) {
  const std::vector<QPoint> points = Drawn(a);
  return points.empty() ? -1 : points.front().y();
}
// The same row Foot finds; for an empty image this is the top of the image.
int BottomRow(const Placed& a) { return Foot(a).y(); }

class WindowArtTest : public ScreenTest {
 protected:
  // A name label made as the screen makes it: white, boxed, sized to its text.
  static QSize LabelSize(const QString& text, double points) {
    // Builds a throwaway label with the given font, a one-pixel box frame and the text. Its
    // sizeHint gives the size that the ThingLabelRect and ExampleLabelRect checks are fed.
    QLabel label(text);
    label.setFont(VbFont("Arial", points));
    label.setFrameShape(QFrame::Box);
    label.setLineWidth(1);
    return label.sizeHint();
  }
};

// Places are numbered from 1 to PlaceCount and come out in that order. A place is added once for
// each matching entry, so a repeated preposition would list it twice.
std::vector<int> PlacesWith(std::initializer_list<Preposition> prepositions) {
  std::vector<int> places;
  for (int p = 1; p <= window::PlaceCount; ++p)
    for (Preposition q : prepositions)
      if (PlaceAt(p).preposition == q) places.push_back(p);
  return places;
}

// Chooses the picture through PictureOf, passing whether the place counts as behind, so objects at
// behind places are drawn with their other picture.
int PictureAt(int object, int place) { return window::PictureOf(object, window::IsBehind(place)); }

// Writes the room with objects at every place to $BW_WINDOW_ART_PNG_DIR, for a look.
void WritePicturesForALook() {
  // Does nothing unless the environment variable names a directory.
  const QString dir = qEnvironmentVariable("BW_WINDOW_ART_PNG_DIR");
  if (dir.isEmpty()) return;
  for (int object = 0; object < window::ObjectCount; ++object) {
    // Drawn at ratio 2; the QPainter keeps working in room coordinates, so the same rects serve at
    // either ratio.
    QImage room = Image(window_art::RoomPicture(2));
    QPainter p(&room);  // the picture's own ratio scales the drawing
    // Painting order builds the depth. First come articles at Behind places, then furniture back
    // layers, then articles Inside, then furniture front layers, then Free articles. This way back
    // layers hide what is behind, and fronts hide the lower part of what is inside.
    const auto depth = [](int place) { return window_art::DepthOf(PlaceAt(place).preposition); };
    // The (object + place) % 6 rotates which picture index 0 to 5 sits at each place from one
    // saved image to the next.
    for (int place = 1; place <= window::PlaceCount; ++place)
      if (depth(place) == window_art::Depth::Behind)
        p.drawPixmap(window_art::ArticleRect(PlaceAt(place).left, PlaceAt(place).top).topLeft(),
                       window_art::ArticlePicture(PictureAt((object + place) % 6, place), 2));
    for (int f = 1; f <= 4; ++f)
      p.drawPixmap(window_art::FurnitureRect(static_cast<Furniture>(f)).topLeft(),
                   window_art::FurniturePicture(static_cast<Furniture>(f), Layer::Back, 2));
    for (int place = 1; place <= window::PlaceCount; ++place)
      if (depth(place) == window_art::Depth::Inside)
        p.drawPixmap(window_art::ArticleRect(PlaceAt(place).left, PlaceAt(place).top).topLeft(),
                     window_art::ArticlePicture(PictureAt((object + place) % 6, place), 2));
    for (int f = 1; f <= 4; ++f)
      p.drawPixmap(window_art::FurnitureRect(static_cast<Furniture>(f)).topLeft(),
                   window_art::FurniturePicture(static_cast<Furniture>(f), Layer::Front, 2));
    // Only Free places with the same parity as the image number are filled, so alternate images
    // show alternate halves of them.
    for (int place = 1; place <= window::PlaceCount; ++place)
      if (depth(place) == window_art::Depth::Free && place % 2 == object % 2)
        p.drawPixmap(window_art::ArticleRect(PlaceAt(place).left, PlaceAt(place).top).topLeft(),
                     window_art::ArticlePicture(PictureAt((object + place) % 6, place), 2));
    // Painting must end before the image is saved.
    p.end();
    room.save(QDir(dir).filePath(QString("room%1.png").arg(object)));
  }
}

}  // namespace

TEST_F(WindowArtTest, EachObjectHasTwoPicturesTheSecondInTheShadeOfFurniture) {
  std::vector<QImage> fronts;
  for (int n = 0; n < window::ObjectCount; ++n) {
    SCOPED_TRACE(window::PictureName(n));
    const QImage front = Image(window_art::ArticlePicture(n, 1));
    const QImage behind = Image(window_art::ArticlePicture(n + 6, 1));
    // Only the front size is asserted; the 48-by-48 loops below read the behind picture at the
    // same points.
    ASSERT_EQ(front.size(), QSize(48, 48));
    int shared = 0, frontOnly = 0;
    long long frontLight = 0, behindLight = 0;
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 48; ++x) {
        // Picture n + 6 may draw nothing outside picture n's shape; its drawn pixels must be a
        // subset of the front's.
        const bool f = qAlpha(front.pixel(x, y)) > Solid, b = qAlpha(behind.pixel(x, y)) > Solid;
        EXPECT_FALSE(b && !f) << "the object behind furniture has the same shape";
        if (f && b) {
          ++shared;
          // Lightness is summed only over pixels both pictures draw, so the two sums compare the
          // same points.
          frontLight += qGray(front.pixel(x, y));
          behindLight += qGray(behind.pixel(x, y));
        }
        // Pixels drawn only in the front picture; at least one must exist.
        frontOnly += f && !b;
      }
    EXPECT_GT(shared, 150);
    EXPECT_GT(frontOnly, 0) << "in the open an object casts a shadow";
    // The shaded picture must be more than 10% darker over the shared pixels. With a front sum of
    // 10000 the behind sum must stay under 9000; integer arithmetic truncates.
    EXPECT_LT(behindLight, frontLight * 9 / 10) << "behind furniture it stands in shade";
    // Every object's front picture must differ from every earlier one.
    for (const QImage& other : fronts) EXPECT_NE(front, other);
    fronts.push_back(front);
  }
  // Runs after the checks, and only when the output directory is set.
  WritePicturesForALook();
}

TEST_F(WindowArtTest, WhatStandsOnTheTableOrTheChairRestsOnItsTop) {
  for (int place : PlacesWith({Preposition::On}))
    for (int object = 0; object < window::ObjectCount; ++object) {
      SCOPED_TRACE(std::string(PlaceAt(place).text) + ": " + window::PictureName(object));
      const Placed a = ArticleAt(object, place);
      const Placed piece = Piece(PlaceAt(place).first, Layer::Back);
      const QPoint foot = Foot(a);
      // The pixel two rows under the foot must lie on the furniture's back layer.
      EXPECT_TRUE(piece.covers(foot + QPoint(0, 2))) << "nothing under its foot";
      // Fails only for the table, and only when the table is drawn both 14 and 30 pixels above the
      // foot. That would mean the object's foot sits low on the table's face rather than on its
      // top.
      EXPECT_FALSE(piece.covers(foot + QPoint(0, -14)) && piece.covers(foot + QPoint(0, -30)) &&
                   PlaceAt(place).first == Furniture::Table)
          << "it stands in front of the table, not on it";
      // Room y grows downward, so the foot must lie above the furniture's middle.
      EXPECT_LT(foot.y(), piece.rect().center().y());
    }
}

TEST_F(WindowArtTest, InTheBoxTheFrontHidesTheLowerPartAndTheTopShows) {
  const int place = window::PlaceFor(Preposition::In, Furniture::Box);
  const Placed front = Piece(Furniture::Box, Layer::Front);
  for (int object = 0; object < window::ObjectCount; ++object) {
    SCOPED_TRACE(window::PictureName(object));
    // Between 30% and 80% of the object, both exclusive, must lie under the box's front layer.
    const double hidden = CoveredShare(ArticleAt(object, place), front);
    EXPECT_GT(hidden, 0.3);
    EXPECT_LT(hidden, 0.8);
  }
}

TEST_F(WindowArtTest, InTheCupboardAnObjectIsSeenAgainstItsInside) {
  const int place = window::PlaceFor(Preposition::In, Furniture::Cupboard);
  const Placed back = Piece(Furniture::Cupboard, Layer::Back);
  for (int object = 0; object < window::ObjectCount; ++object) {
    SCOPED_TRACE(window::PictureName(object));
    const Placed a = ArticleAt(object, place);
    // More than 99% of the object must lie over the cupboard's back layer.
    EXPECT_GT(CoveredShare(a, back), 0.99);
    // It stands on the cupboard's floor, behind the floor's front edge.
    EXPECT_TRUE(Piece(Furniture::Cupboard, Layer::Front).covers(Foot(a) + QPoint(0, 2)));
  }
}

TEST_F(WindowArtTest, BehindFurnitureAnObjectIsAboutHalfHidden) {
  for (int place : PlacesWith({Preposition::Behind}))
    for (int object = 0; object < window::ObjectCount; ++object) {
      SCOPED_TRACE(std::string(PlaceAt(place).text) + ": " + window::PictureName(object));
      // Uses the picture chosen for a behind place, which is the one drawn in shade.
      const Placed a = ArticleAt(PictureAt(object, place), place);
      const double hidden = CoveredShare(a, Piece(PlaceAt(place).first, Layer::Back));
      EXPECT_GT(hidden, 0.25);
      EXPECT_LT(hidden, 0.75);
      // A smaller bottom row means the object stands higher on the screen, and so further back
      // than the furniture.
      EXPECT_LT(BottomRow(a), BottomRow(Piece(PlaceAt(place).first, Layer::Back)))
          << "it stands further back than the furniture";
    }
  // The example of "See the words" peeps out on the cupboard's other side.
  const window::ShownArticle& pencil = window::ExampleArticles()[5];
  const Placed a{Image(window_art::ArticlePicture(pencil.picture, 1)),
                 window_art::ArticleRect(pencil.left, pencil.top).topLeft()};
  const double hidden = CoveredShare(a, Piece(Furniture::Cupboard, Layer::Back));
  EXPECT_GT(hidden, 0.1);
  EXPECT_LT(hidden, 0.75);
}

TEST_F(WindowArtTest, UnderTheChairOrTableAnObjectIsOnTheFloorBelowTheSeatOrTop) {
  for (int place : PlacesWith({Preposition::Under}))
    for (int object = 0; object < window::ObjectCount; ++object) {
      SCOPED_TRACE(std::string(PlaceAt(place).text) + ": " + window::PictureName(object));
      const Placed a = ArticleAt(object, place);
      const Placed piece = Piece(PlaceAt(place).first, Layer::Back);
      const QPoint foot = Foot(a);
      // The seat or the top is over it, and it stands among the legs.
      bool roofed = false;
      // Walks the furniture's column at the foot's x, from the furniture's top down to just above
      // the object's top row. Any covered pixel there is a roof over it. A TopRow of -1 makes the
      // loop empty and the check fail.
      for (int y = piece.at.y(); y < TopRow(a); ++y) roofed |= piece.covers(QPoint(foot.x(), y));
      EXPECT_TRUE(roofed);
      EXPECT_GE(foot.y(), window_art::FloorTop());
      // The foot must be within 8 pixels of the furniture's own lowest drawn row, so it stands on
      // the same floor line as the legs.
      EXPECT_NEAR(foot.y(), BottomRow(piece), 8);
    }
}

TEST_F(WindowArtTest, BesideBetweenAndInFrontTheObjectStandsClearOnTheCarpet) {
  for (int place : PlacesWith({Preposition::Beside, Preposition::Between, Preposition::InFrontOf}))
    for (int object = 0; object < window::ObjectCount; ++object) {
      SCOPED_TRACE(std::string(PlaceAt(place).text) + ": " + window::PictureName(object));
      const Placed a = ArticleAt(object, place);
      EXPECT_GE(Foot(a).y(), window_art::FloorTop());
      for (int f = 1; f <= window::FurnitureCount; ++f) {
        const auto piece = static_cast<Furniture>(f);
        // Only the furniture the object is in front of may overlap it. For that piece the test
        // checks only that the object stands nearer, with a lower bottom row, and skips the
        // overlap check.
        if (PlaceAt(place).preposition == Preposition::InFrontOf && piece == PlaceAt(place).first) {
          EXPECT_GT(BottomRow(a), BottomRow(Piece(piece, Layer::Back))) << "it stands nearer";
          continue;
        }
        // Every other piece must cover none of the object's drawn pixels; the share must be
        // exactly 0.
        EXPECT_EQ(CoveredShare(a, Piece(piece, Layer::Back)), 0) << window::PieceOf(piece).name;
      }
    }
}

TEST_F(WindowArtTest, TheBlindHidesTheWholeRoomAndRollsUpToItsRoller) {
  // Three heights are checked: fully down, fully up, and 1800 twips between them.
  for (int twips : {window::CurtainDown, window::CurtainUp, 1800}) {
    SCOPED_TRACE(twips);
    const QSize size(Px(window::CurtainWidth), Px(twips));
    QImage blind(size, QImage::Format_ARGB32);
    // The image starts fully transparent, so any pixel PaintBlind leaves unpainted counts as
    // see-through.
    blind.fill(Qt::transparent);
    QPainter p(&blind);
    window_art::PaintBlind(p, size);
    p.end();
    int seeThrough = 0;
    for (int y = 0; y < size.height(); ++y)
      for (int x = 0; x < size.width(); ++x) seeThrough += qAlpha(blind.pixel(x, y)) < 250;
    EXPECT_EQ(seeThrough, 0);
  }
  // Down, it reaches the frame's bottom bar and lies between its side bars.
  const QRect glass = window_art::GlassRect();
  // QRect's bottom is inclusive, so bottom + 1 is the first row under the glass.
  EXPECT_EQ(Px(window::CurtainDown), glass.bottom() + 1);
  // The blind is taken to start at x = 8, so the glass must span from 8 or less to at least 8 plus
  // the blind's width.
  EXPECT_LE(glass.left(), 8);
  EXPECT_GE(glass.right() + 1, 8 + Px(window::CurtainWidth));
}

TEST_F(WindowArtTest, ThePointerFindsTheThingsOfTheRoomsOwnPicture) {
  using window::PointerOver;
  struct Case {
    QPoint at;
    PointerOver over;
    // Empty for Edge cases, where no thing is expected.
    std::optional<Thing> thing;
  };
  const QRect picture = window_art::PictureFrameRect(), clock = window_art::ClockRect();
  const Case cases[] = {
      {picture.center(), PointerOver::Thing, Thing::Picture},
      {clock.center(), PointerOver::Thing, Thing::Clock},
      {clock.topLeft() + QPoint(1, 1), PointerOver::Thing, Thing::Wall},  // outside the round face
      {QPoint(600, 60), PointerOver::Thing, Thing::Wall},
      {QPoint(600, window_art::FloorTop() + 2), PointerOver::Thing, Thing::Carpet},
      {window_art::SkirtingRect().center(), PointerOver::Edge, std::nullopt},
      {QPoint(3, 150), PointerOver::Edge, std::nullopt},  // the frame
      {QPoint(400, window_art::RoomHeight - 2), PointerOver::Edge, std::nullopt},
  };
  for (const Case& c : cases) {
    // Both the kind of spot and the thing must match; the failure message prints the point.
    const window_art::Spot spot = window_art::SpotAt(c.at);
    EXPECT_EQ(spot.over, c.over) << c.at.x() << "," << c.at.y();
    EXPECT_EQ(spot.thing, c.thing) << c.at.x() << "," << c.at.y();
  }
}

TEST_F(WindowArtTest, NameLabelsStayInTheRoomBesideWhatTheyName) {
  const QRect glass = window_art::GlassRect();
  for (int t = 0; t < window::ThingCount; ++t) {
    const auto thing = static_cast<Thing>(t);
    SCOPED_TRACE(window::ThingLabel(thing));
    // Sized at 11.25 points, matching the name labels BuildLabels makes.
    const QRect label = window_art::ThingLabelRect(thing, LabelSize(window::ThingLabel(thing), 11.25));
    EXPECT_TRUE(glass.contains(label));
    QRect named;
    if (thing == Thing::Picture) named = window_art::PictureFrameRect();
    if (thing == Thing::Clock) named = window_art::ClockRect();
    // Things 1 to 4 are checked against the furniture of the same number. Other things without a
    // rect of their own keep a null rect, which intersects nothing.
    if (t >= 1 && t <= 4) named = window_art::FurnitureRect(static_cast<Furniture>(t));
    EXPECT_FALSE(label.intersects(named));
    if (!named.isNull()) {
      // The largest of the four signed distances is the separation along the axis that parts the
      // two rects. With label.bottom 100 and named.top 105 it is 5. Because QRect's right and
      // bottom are inclusive, touching rects give 1.
      const int gap = std::max({named.top() - label.bottom(), label.top() - named.bottom(),
                                named.left() - label.right(), label.left() - named.right()});
      EXPECT_LT(gap, 12) << "the label is beside what it names";
    }
  }
  // What stands on the table stays in view when the table's name shows.
  const QRect table = window_art::ThingLabelRect(Thing::Table, LabelSize(" the table ", 11.25));
  // The table's name label, measured for the text " the table ", must not overlap the article rect
  // at place 1.
  EXPECT_FALSE(table.intersects(window_art::ArticleRect(PlaceAt(1).left, PlaceAt(1).top)));
}

TEST_F(WindowArtTest, TheExampleSentencesHideNoExampleAndNoOtherSentence) {
  const auto& articles = window::ExampleArticles();
  std::vector<QRect> sentences;
  for (int k = 0; k < 7; ++k) {
    SCOPED_TRACE(window::ExampleSentences()[static_cast<std::size_t>(k)]);
    // Each of the 7 sentences is measured at 9.75 points and must fit inside the glass.
    const QRect r = window_art::ExampleLabelRect(k, LabelSize(window::ExampleSentences()[static_cast<std::size_t>(k)], 9.75));
    EXPECT_TRUE(window_art::GlassRect().contains(r));
    for (const window::ShownArticle& a : articles) {
      const Placed shown{Image(window_art::ArticlePicture(a.picture, 1)),
                         window_art::ArticleRect(a.left, a.top).topLeft()};
      // No drawn pixel of any example article may fall inside the sentence's rect; transparent
      // corners of an article may.
      for (QPoint p : Drawn(shown)) EXPECT_FALSE(r.contains(p)) << window::PictureName(a.picture);
    }
    // Each sentence is checked against all earlier ones, so every pair is checked once.
    for (const QRect& other : sentences) EXPECT_FALSE(r.intersects(other));
    sentences.push_back(r);
  }
}

