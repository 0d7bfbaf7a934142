/*
 * Writes pictures into a temporary folder and reads them back through Qt's image readers: few
 * colours must return exactly, a rich picture must match GifColours and stay close to its source,
 * a missing folder must give false, and an animation must keep its frames and delays.
 */
#include "shell/gif_writer.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QImageReader>
#include <QTemporaryDir>
#include <cstdlib>

namespace {

// The mean difference per channel between two pictures of one size.
double MeanDifference(const QImage& a, const QImage& b) {
  // The sum over all three channels is divided by three times the pixel count, so 4.0 means four
  // levels off per channel on average.
  const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
  long long sum = 0;
  for (int row = 0; row < x.height(); ++row)
    for (int col = 0; col < x.width(); ++col) {
      const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
      sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
    }
  return static_cast<double>(sum) / (3.0 * x.width() * x.height());
}

}  // namespace

TEST(GifWriter, AFewColoursComeBackExactly) {
  QImage flat(40, 30, QImage::Format_RGB32);
  flat.fill(QColor(10, 200, 30));
  QPainter(&flat).fillRect(5, 5, 10, 10, QColor(250, 240, 0));
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("flat.gif");
  ASSERT_TRUE(WriteGif(flat, path));
  const QImage back(path);
  ASSERT_EQ(back.size(), flat.size());
  // Two flat colours survive the threshold round trip in Indexed, so the file matches the source
  // pixel for pixel.
  EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), flat);
}

TEST(GifWriter, ARichPictureKeepsItsTonesInTwoHundredAndFiftySixColours) {
  QImage rich(120, 90, QImage::Format_RGB32);
  QPainter p(&rich);
  QLinearGradient sky(0, 0, 120, 90);
  sky.setColorAt(0, QColor(240, 200, 160));
  sky.setColorAt(1, QColor(60, 90, 200));
  p.fillRect(rich.rect(), sky);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(QColor(200, 40, 40));
  p.drawEllipse(QPointF(60, 45), 25, 20);
  p.end();

  QTemporaryDir dir;
  const QString path = dir.filePath("rich.gif");
  ASSERT_TRUE(WriteGif(rich, path));
  const QImage back(path);
  ASSERT_EQ(back.size(), rich.size());
  // The gradient and the antialiased ellipse need more than 256 colours, so the file matches the
  // quantised picture rather than the source.
  EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), GifColours(rich));
  // A fixed palette misses such tones by 14 on average; the chosen colours by a few.
  EXPECT_LT(MeanDifference(back, rich), 4.0);
}

TEST(GifWriter, AFolderThatIsNotThereIsReportedNotACrash) {
  QImage small(4, 4, QImage::Format_RGB32);
  small.fill(Qt::white);
  // Opening the file fails, so WriteGif reports on stderr and returns false.
  EXPECT_FALSE(WriteGif(small, "/nonexistent-folder/small.gif"));
}

TEST(GifWriter, AnAnimationKeepsItsFramesAndTheirDelays) {
  std::vector<QImage> frames;
  for (const QColor& c : {QColor(200, 0, 0), QColor(0, 150, 0), QColor(0, 0, 220)}) {
    QImage frame(24, 16, QImage::Format_RGB32);
    frame.fill(Qt::white);
    QPainter(&frame).fillRect(4, 4, 8, 6, c);
    frames.push_back(frame);
  }
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("roll.gif");
  ASSERT_TRUE(WriteAnimatedGif(frames, {5, 12, 30}, path));
  QImageReader reader(path);
  ASSERT_EQ(reader.imageCount(), 3);
  // Delays go in as hundredths of a second and QImageReader reports milliseconds: 5 becomes 50.
  const std::vector<int> delays = {50, 120, 300};
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const QImage back = reader.read();
    ASSERT_FALSE(back.isNull()) << "frame " << i;
    // The three frames together hold four colours, so the shared table keeps each frame exact.
    EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), frames[i]) << "frame " << i;
    EXPECT_EQ(reader.nextImageDelay(), delays[i]) << "frame " << i;
  }
  // An empty frame list is refused before any file is opened.
  EXPECT_FALSE(WriteAnimatedGif({}, {5}, dir.filePath("none.gif")));
}
