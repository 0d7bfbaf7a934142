// Pictures on a scaled screen: drawn again at the screen's pixels, not enlarged.
#include "shell/kit/art.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QTemporaryDir>

#include "shell/testing/screen_test.h"

namespace {

// A disc in a square: curved edges that only a picture drawn at its size has sharp.
QImage Disc(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::darkBlue);
  p.drawEllipse(QRectF(QPointF(0, 0), QSizeF(size)).adjusted(2, 2, -2, -2));
  return image;
}

// Neighbours along a row that differ by more than half the range: hard edges. A picture
// enlarged smoothly softens each edge into steps and loses them.
int HardEdges(const QImage& image) {
  int edges = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 1; x < image.width(); ++x)
      if (std::abs(qBlue(image.pixel(x, y)) - qBlue(image.pixel(x - 1, y))) +
              std::abs(qRed(image.pixel(x, y)) - qRed(image.pixel(x - 1, y))) >
          200)
        ++edges;
  return edges;
}

class ArtTest : public ScreenTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    file = folder.filePath("disc.png").toStdString();
    ASSERT_TRUE(Disc(QSize(60, 40)).save(QString::fromStdString(file)));
  }
  QTemporaryDir folder;
  std::string file;
};

TEST_F(ArtTest, AtScaleOneAPictureIsItsFile) {
  const QPixmap picture = LoadPicture(file, 1, [](QSize) -> QImage {
    ADD_FAILURE() << "nothing is drawn again at scale 1";
    return {};
  });
  EXPECT_EQ(picture.size(), QSize(60, 40));
  EXPECT_EQ(picture.devicePixelRatio(), 1);
  EXPECT_EQ(picture.toImage().convertToFormat(QImage::Format_RGB32), Disc(QSize(60, 40)));
}

TEST_F(ArtTest, OnAScaledScreenAPictureIsDrawnAgainAtTheScreensPixels) {
  const int atOne = HardEdges(Disc(QSize(60, 40)));
  for (qreal ratio : {2.0, 1.5, 3.0}) {
    SCOPED_TRACE(ratio);
    QSize asked;
    const QPixmap drawn = LoadPicture(file, ratio, [&asked](QSize pixels) {
      asked = pixels;
      return Disc(pixels);
    });
    const QSize pixels(qRound(60 * ratio), qRound(40 * ratio));
    EXPECT_EQ(asked, pixels);
    EXPECT_EQ(drawn.size(), pixels);
    EXPECT_EQ(drawn.devicePixelRatio(), ratio);
    EXPECT_EQ(drawn.deviceIndependentSize(), QSizeF(60, 40));  // its place in the layout
    // As sharp as at scale 1: the edges are as many as the picture's outline is longer.
    EXPECT_GE(HardEdges(drawn.toImage()), atOne * ratio * 0.8);

    // A picture the game cannot draw is enlarged smoothly: softer, but not in blocks.
    const QPixmap enlarged = LoadPicture(file, ratio);
    EXPECT_EQ(enlarged.size(), pixels);
    EXPECT_EQ(enlarged.devicePixelRatio(), ratio);
    EXPECT_LT(HardEdges(enlarged.toImage()), HardEdges(drawn.toImage()));
  }
}

TEST_F(ArtTest, AMissingPictureIsEmptyAtEveryScale) {
  for (qreal ratio : {1.0, 2.0})
    EXPECT_TRUE(LoadPicture(folder.filePath("none.gif").toStdString(), ratio, Disc).isNull());
}

TEST_F(ArtTest, SvgArtIsRenderedAtTheScreensPixels) {
  const QPixmap one = RenderArt(":/art/startup.svg", QSize(100, 80));
  const QPixmap two = RenderArt(":/art/startup.svg", QSize(100, 80), 2);
  ASSERT_FALSE(one.isNull());
  EXPECT_EQ(two.size(), QSize(200, 160));
  EXPECT_EQ(two.devicePixelRatio(), 2);
  EXPECT_GE(HardEdges(two.toImage()), HardEdges(one.toImage()) * 1.6);
}

}  // namespace

namespace {

// A picture that counts its drawings; `fails` draws nothing.
class CountedPicture : public DrawnPicture {
 public:
  using DrawnPicture::DrawnPicture;
  using DrawnPicture::redraw;
  int drawings = 0;
  bool fails = false;

 protected:
  QPixmap drawPicture(QSize size, qreal ratio) const override {
    ++const_cast<CountedPicture*>(this)->drawings;
    if (fails) return {};
    QPixmap picture(size * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::darkGreen);
    return picture;
  }
};

}  // namespace

// A screen's drawn background is drawn once, again only when its size or content changes, and
// let go while its window is hidden; a picture that cannot be drawn leaves black, not garbage.
TEST_F(ArtTest, ADrawnPictureIsDrawnOnceAndLetGoWhileItsWindowIsHidden) {
  QWidget window;
  window.resize(120, 80);
  auto* picture = new CountedPicture(&window);
  picture->resize(100, 60);
  window.show();
  const auto grab = [&] { return picture->grab().toImage().pixelColor(50, 30); };
  EXPECT_EQ(grab(), QColor(Qt::darkGreen));
  grab();
  EXPECT_EQ(picture->drawings, 1) << "painted twice, drawn once";

  picture->resize(90, 60);
  grab();
  EXPECT_EQ(picture->drawings, 2) << "a new size is drawn again";
  picture->redraw();
  grab();
  EXPECT_EQ(picture->drawings, 3) << "a change of content is drawn again";

  window.hide();
  window.show();
  grab();
  EXPECT_EQ(picture->drawings, 4) << "a hidden window's picture is let go";

  picture->fails = true;
  picture->redraw();
  EXPECT_EQ(grab(), QColor(Qt::black));
}
