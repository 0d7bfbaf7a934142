// The control against a published GIF test suite (tests/data/gif-test-suite): every frame of
// every picture composed by the control and compared, pixel by pixel, with the frame a
// conforming viewer shows. Where this control deliberately differs from such a viewer
// (the picture's size, a first frame with disposal 3, colour behind transparency) the test
// says so and checks the control's own rule.
#include <QElapsedTimer>
#include <QFile>
#include <random>

#include "controls/animated_picture/ani_gif_fixture.h"

namespace {

const QString kSuite = QStringLiteral(BW_GIF_SUITE_DIR);

QByteArray ReadSuiteFile(const QString& name) {
  QFile f(kSuite + "/" + name);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
  return f.readAll();
}

QImage Reference(const QString& name, int frame, int frames) {
  const QString file = frames == 1 ? QString("%1/frames/%2.png").arg(kSuite, name)
                                   : QString("%1/frames/%2-%3.png").arg(kSuite, name).arg(frame);
  QImage img(file);
  EXPECT_FALSE(img.isNull()) << file.toStdString();
  return img.convertToFormat(QImage::Format_ARGB32);
}

// Compares `ours` with `expected` over the expected picture's area; where the expected
// pixel is transparent, `behind` (when given) says what the control shows there instead.
// Gives the number of differing pixels and the first one.
std::string Compare(const QImage& ours, const QImage& expected, const QImage* behind = nullptr) {
  int bad = 0;
  std::string first;
  for (int y = 0; y < expected.height(); ++y)
    for (int x = 0; x < expected.width(); ++x) {
      QRgb want = expected.pixel(x, y);
      if (qAlpha(want) == 0 && behind) want = behind->pixel(x, y);
      const QRgb got = ours.pixel(x, y);
      const bool same = qAlpha(want) == 0 ? qAlpha(got) == 0 : got == want;
      if (!same && bad++ == 0)
        first = QString("(%1,%2) got %3 want %4").arg(x).arg(y).arg(got, 8, 16).arg(want, 8, 16).toStdString();
    }
  return bad == 0 ? std::string() : std::to_string(bad) + " pixels differ, first " + first;
}

struct SuiteCase {
  const char* name;
  int frames;
  int loops;  // -1: no loop count in the file
  QSize picture;
};

const SuiteCase kCases[] = {
    {"animated_loop", 4, 0, {100, 100}},
    {"animated_loop_interlaced", 4, 0, {100, 100}},
    {"animated_loop_variable_delay", 4, 0, {100, 100}},
    {"animated_noloop", 4, -1, {100, 100}},
    {"animated_transparent_frame_norestore_loop", 4, 0, {100, 100}},
    {"animated_transparent_frame_restorebackground_loop", 4, 0, {100, 100}},
    {"animated_transparent_frame_restoreprev_loop", 4, 0, {100, 100}},
    {"animated_transparent_loop", 4, 0, {100, 100}},
    {"animated_transparent_restoreprev_loop", 4, 0, {100, 100}},
    {"static_nontransparent", 1, -1, {100, 100}},
    {"static_transparent", 1, -1, {100, 100}},
    // Deliberate differences, checked below.
    {"animated_transparent_firstframerestoreprev_loop", 4, 0, {100, 100}},
    {"animated_transparent_loop_frames_out_of_bounds", 4, 0, {300, 110}},
};

class SuiteTest : public AniGifTest {
 protected:
  // Loads a suite picture prepared but not playing, and gives each frame as composed.
  std::vector<QImage> ComposedFrames(const SuiteCase& c) {
    gif->SetDelayAnimation(2);
    gif->SetLoops(7);
    EXPECT_TRUE(gif->LoadAnimatedGIF_File(kSuite + "/" + c.name + ".gif")) << c.name;
    advance(20);
    EXPECT_EQ(gif->FrameCount(), c.frames) << c.name;
    EXPECT_EQ(gif->Loops(), c.loops < 0 ? 7 : c.loops) << c.name;
    EXPECT_EQ(QSize(gif->PictureWidth(), gif->PictureHeight()), c.picture) << c.name;
    std::vector<QImage> out;
    for (int k = 0; k < gif->FrameCount(); ++k) {
      if (k > 0) gif->SetAction(3);
      EXPECT_EQ(gif->CurrentFrame(), k + 1);
      out.push_back(gif->AnimatedGIF());
    }
    return out;
  }
};

}  // namespace

TEST_F(SuiteTest, EveryFrameMatchesTheReferenceViewer) {
  for (const SuiteCase& c : kCases) {
    if (QString(c.name).contains("firstframerestoreprev") || QString(c.name).contains("out_of_bounds")) continue;
    const auto frames = ComposedFrames(c);
    for (std::size_t k = 0; k < frames.size(); ++k)
      EXPECT_EQ(Compare(frames[k], Reference(c.name, int(k), c.frames)), "") << c.name << " frame " << k + 1;
  }
}

TEST_F(SuiteTest, AFirstFrameWithDisposal3IsKeptLikeDisposal0) {
  // A conforming viewer clears the first frame away before the second; this control keeps
  // it, so the later frames show over the first.
  const SuiteCase& c = kCases[11];
  const auto frames = ComposedFrames(c);
  const QImage first = Reference(c.name, 0, 4);
  EXPECT_EQ(Compare(frames[0], first), "");
  for (int k = 1; k < 4; ++k) {
    const QImage viewer = Reference(c.name, k, 4);
    EXPECT_EQ(Compare(frames[std::size_t(k)], viewer, &first), "") << "frame " << k + 1;
    EXPECT_NE(Compare(frames[std::size_t(k)], viewer), "") << "frame " << k + 1 << " should differ from the viewer";
  }
}

TEST_F(SuiteTest, ThePicturesSizeComesFromTheFramesNotTheLogicalScreen) {
  // The header's screen is 100 x 100, the frames reach 300 x 110: the control shows all of
  // it; over the screen's area it agrees with the viewer.
  const SuiteCase& c = kCases[12];
  const auto frames = ComposedFrames(c);
  EXPECT_EQ(gif->ActualWidth(), 300 * 15);
  EXPECT_EQ(gif->ActualHeight(), 110 * 15);
  for (int k = 0; k < 4; ++k)
    EXPECT_EQ(Compare(frames[std::size_t(k)], Reference(c.name, k, 4)), "") << "frame " << k + 1;
  // The first frame lies wholly outside the logical screen, and the control shows it.
  EXPECT_EQ(qAlpha(frames[1].pixel(250, 50)), 255);
}

TEST_F(SuiteTest, VariableDelaysAreKept) {
  ASSERT_TRUE(gif->LoadAnimatedGIF_File(kSuite + "/animated_loop_variable_delay.gif"));
  advance(4200);
  EXPECT_EQ(changes, (std::vector<std::pair<int, long long>>{
                         {1, 0}, {2, 1020}, {3, 2020}, {4, 2120}, {1, 3120}, {2, 4120}}));
}

TEST_F(SuiteTest, TransparentPartsShowTheContainersBackground) {
  host->show();
  gif->SetStretch(0);
  gif->resize(100, 100);
  ASSERT_TRUE(gif->LoadAnimatedGIF_File(kSuite + "/static_transparent.gif"));
  const QImage viewer = Reference("static_transparent", 0, 1);
  const QImage shot = host->grab(gif->geometry()).toImage().convertToFormat(QImage::Format_ARGB32);
  int seenTransparent = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) {
      const QRgb want = qAlpha(viewer.pixel(x, y)) == 0 ? VbColour(kContainer).rgb() : viewer.pixel(x, y);
      seenTransparent += qAlpha(viewer.pixel(x, y)) == 0;
      ASSERT_EQ(shot.pixel(x, y), want) << x << "," << y;
    }
  EXPECT_GT(seenTransparent, 0);
}

TEST_F(SuiteTest, WithoutAMaskWhatNoFrameCoversIsBlack) {
  // No frame is transparent or cleared, so the canvas has no mask: the part of the picture
  // the first frame leaves uncovered is black rather than the container's colour.
  testgif::Gif g = testgif::Frames(2, 4, 4);
  g.frames[0].pixels.assign(16, 1);  // white, at the top left only
  g.frames[1].left = 4;
  g.frames[1].pixels.assign(16, 2);  // red, to its right
  host->show();
  gif->SetStretch(0);
  gif->resize(8, 4);
  gif->SetDelayAnimation(2);
  ASSERT_TRUE(Load(g));
  advance(20);
  QImage shot = host->grab(gif->geometry()).toImage();
  EXPECT_EQ(shot.pixelColor(1, 1), QColor(Qt::white));
  EXPECT_EQ(shot.pixelColor(6, 1), QColor(Qt::black));
  gif->SetAction(3);
  shot = host->grab(gif->geometry()).toImage();
  EXPECT_EQ(shot.pixelColor(6, 1), QColor(Qt::red));

  // One frame of the same picture transparent, and the canvas carries a mask.
  g.frames[1].transparent = 0;
  gif->SetAction(0);
  ASSERT_TRUE(Load(g));
  advance(20);
  shot = host->grab(gif->geometry()).toImage();
  EXPECT_EQ(shot.pixelColor(6, 1), VbColour(kContainer));
}

TEST_F(SuiteTest, MutatedFilesNeverCrashTheControl) {
  std::vector<QByteArray> seeds;
  for (const SuiteCase& c : kCases) seeds.push_back(ReadSuiteFile(QString(c.name) + ".gif"));
  std::mt19937 rng(20261213);
  auto pick = [&](std::size_t n) { return n == 0 ? std::size_t(0) : std::size_t(rng() % n); };
  QElapsedTimer clock;
  clock.start();
  int loaded = 0;
  const int cases = 400;
  for (int i = 0; i < cases; ++i) {
    QByteArray b = seeds[pick(seeds.size())];
    const int kind = static_cast<int>(rng() % 6);
    const std::size_t n = static_cast<std::size_t>(b.size());
    switch (kind) {
      case 0:  // a few random bytes changed
        for (int k = 0, count = 1 + static_cast<int>(rng() % 8); k < count; ++k)
          b[static_cast<qsizetype>(pick(n))] = static_cast<char>(rng());
        break;
      case 1:  // cut short
        b.truncate(static_cast<qsizetype>(pick(n)));
        break;
      case 2:  // random bytes put in
        b.insert(static_cast<qsizetype>(pick(n)), QByteArray(1 + static_cast<int>(rng() % 40), static_cast<char>(rng())));
        break;
      case 3: {  // a 16-bit field made large (sizes, positions, delays)
        const qsizetype at = static_cast<qsizetype>(6 + pick(n > 8 ? n - 8 : 1));
        b[at] = static_cast<char>(0xFF);
        b[at + 1] = static_cast<char>(rng() % 256);
        break;
      }
      case 4: {  // a piece repeated
        const qsizetype at = static_cast<qsizetype>(pick(n)), len = static_cast<qsizetype>(pick(200));
        b.insert(at, b.mid(at, len));
        break;
      }
      default:  // bytes of the image data scrambled
        for (std::size_t k = n / 2; k < n; k += 1 + pick(16)) b[static_cast<qsizetype>(k)] = static_cast<char>(rng());
        break;
    }
    const bool ok = gif->LoadAnimatedGIF_Array(b);
    if (!ok) {
      ASSERT_EQ(gif->FrameCount(), 0);
      continue;
    }
    ++loaded;
    ASSERT_GE(gif->FrameCount(), 1);
    ASSERT_LE(gif->PictureWidth(), anigif::kMaxSide);
    ASSERT_LE(gif->PictureHeight(), anigif::kMaxSide);
    for (int k = 0; k <= gif->FrameCount(); ++k) {
      gif->SetAction(3);
      (void)gif->AnimatedGIF();
    }
    (void)gif->grab();
    advance(300);
  }
  // The mutations both break and spare pictures, so both paths were taken.
  EXPECT_GT(loaded, cases / 10);
  EXPECT_LT(loaded, cases);
  EXPECT_LT(clock.elapsed(), 60000);
}
