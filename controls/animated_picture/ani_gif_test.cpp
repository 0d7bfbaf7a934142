/*
 * Checks the control's timing, loops, loading, sizing, palettes, stored properties and mouse
 * handling against pictures written by testgif. Each test drives the fixture's clock with
 * advance(ms), then compares the recorded `changes` (a frame number and its time in ms) and `ends`
 * (times of loop endings) with the expected sequences. With the default delayed load, frame 1
 * shows at once, and play starts once the other frames are prepared 20 ms later. Tests that need a
 * picture held still load with delay mode 2 and step with action 3.
 */
#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>

#include "controls/animated_picture/ani_gif_fixture.h"

using Changes = std::vector<std::pair<int, long long>>;

namespace {
// Three frames of 4 x 4 in black, white and red.
testgif::Gif Three(int delayCs) { return testgif::Frames(3, 4, 4, delayCs); }
}  // namespace

// --- Timing and loops ---------------------------------------------------------------------

TEST_F(AniGifTest, FramesWithNoDelayPlayAtOneFramePer50Milliseconds) {
  // With no delay, each frame lasts the default 50 ms. Play starts at 20, so frame 2 shows at 70,
  // then 120, 170 and 220.
  ASSERT_TRUE(Load(Three(0)));
  advance(240);
  // Frame 1 at the load, the others prepared 20 ms later and play started.
  EXPECT_EQ(changes, (Changes{{1, 0}, {2, 70}, {3, 120}, {1, 170}, {2, 220}}));
}

TEST_F(AniGifTest, EachFrameStaysForTheLargerOfItsDelayAndMinFrameDelay) {
  // The frames last 30, 200 and 30 ms, each raised to at least 100. Starting at 20: frame 2 at
  // 120, frame 3 at 320, frame 1 at 420, frame 2 at 520.
  testgif::Gif g = Three(3);  // 30 ms
  g.frames[1].delayCs = 20;   // 200 ms
  gif->SetMinFrameDelay(100);
  ASSERT_TRUE(Load(g));
  advance(520);
  EXPECT_EQ(changes, (Changes{{1, 0}, {2, 120}, {3, 320}, {1, 420}, {2, 520}}));
}

TEST_F(AniGifTest, OneLoopOfThreeFramesEndsOnTheFirstFrame) {
  gif->SetLoops(1);
  ASSERT_TRUE(Load(Three(10)));
  EXPECT_EQ(gif->LoopsRemaining(), 1);
  advance(1000);
  EXPECT_EQ(changes, (Changes{{1, 0}, {2, 120}, {3, 220}, {1, 320}}));
  // The loop ends as frame 1 reappears at 320, and play stops there.
  EXPECT_EQ(ends, std::vector<long long>{320});
  EXPECT_EQ(gif->Action(), ucAniGIF::Stopped);
  EXPECT_EQ(gif->CurrentFrame(), 1);
  // The count is back at 1 after the stop, so another play gives one more loop.
  EXPECT_EQ(gif->LoopsRemaining(), 1);
  // Played again, it plays one loop again.
  gif->SetAction(1);
  advance(1000);
  EXPECT_EQ(ends.size(), 2u);
}

TEST_F(AniGifTest, TheFilesLoopCountReplacesLoops) {
  struct Case {
    int fileLoops;
    std::size_t framesIn3s;  // shown in the first three seconds
    std::size_t endings;
  } cases[] = {{0, 30, 0}, {2, 7, 1}};  // 1,2,3 twice and back to 1
  for (const Case& c : cases) {
    changes.clear();
    ends.clear();
    gif->SetLoops(1);
    testgif::Gif g = Three(10);
    g.loops = c.fileLoops;
    ASSERT_TRUE(Load(g));
    EXPECT_EQ(gif->Loops(), c.fileLoops);
    advance(3000);
    EXPECT_EQ(changes.size(), c.framesIn3s) << "file loops " << c.fileLoops;
    EXPECT_EQ(ends.size(), c.endings) << "file loops " << c.fileLoops;
    // Stops playback between cases, so the next case starts fresh.
    gif->SetAction(0);
  }
}

TEST_F(AniGifTest, ASingleFrameIsShownButNeverPlays) {
  ASSERT_TRUE(Load(testgif::Frames(1)));
  EXPECT_EQ(gif->FrameCount(), 1);
  EXPECT_FALSE(gif->AnimatedGIF().isNull());
  gif->SetLoops(1);
  // A single frame stays stopped even when asked to play.
  gif->SetAction(1);
  advance(2000);
  EXPECT_EQ(gif->Action(), ucAniGIF::Stopped);
  EXPECT_EQ(changes, (Changes{{1, 0}}));
  EXPECT_TRUE(ends.empty());
}

TEST_F(AniGifTest, MinFrameDelayIsClampedTo10To32700) {
  for (auto [set, read] : {std::pair{5, 10}, {40000, 32700}, {-3, 10}, {10, 10}, {77, 77}, {32700, 32700}}) {
    gif->SetMinFrameDelay(set);
    EXPECT_EQ(gif->MinFrameDelay(), read) << set;
  }
}

// Mode 0 prepares every frame at load, so play starts at once with 100 ms frames and no bytes are
// kept. Mode 1 adds the 20 ms preparation delay. Modes 2 and 3 prepare the frames but stay stopped
// on frame 1.
TEST_F(AniGifTest, DelayAnimationDecidesWhenFramesArePreparedAndPlayStarts) {
  struct Case {
    int delayAnimation;
    Changes firstSecond;
    bool bytesKeptAtLoad;
  } cases[] = {
      {0, {{1, 0}, {2, 100}, {3, 200}}, false},
      {1, {{1, 0}, {2, 120}, {3, 220}}, true},
      {2, {{1, 0}}, true},
      {3, {{1, 0}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.delayAnimation);
    gif->SetAction(0);
    changes.clear();
    gif->SetDelayAnimation(c.delayAnimation);
    const long long t0 = services.clock.elapsed();
    ASSERT_TRUE(Load(Three(10)));
    EXPECT_EQ(gif->WriteProperties()["GIF"].toByteArray().isEmpty(), !c.bytesKeptAtLoad);
    advance(250);
    // The clock runs on across cases, so times are made relative to this load.
    for (auto& ch : changes) ch.second -= t0;
    EXPECT_EQ(changes, c.firstSecond);
    // Once every frame is prepared the file's bytes are gone.
    EXPECT_TRUE(gif->WriteProperties()["GIF"].toByteArray().isEmpty());
    // In modes 2 and 3, play must be started by hand; frame 2 follows 100 ms later.
    if (c.delayAnimation >= 2) {
      EXPECT_EQ(gif->Action(), ucAniGIF::Stopped);
      gif->SetAction(1);
      advance(100);
      EXPECT_EQ(Shown().back(), 2);
    }
  }
  // 7 is outside 0..3, so 3 stays.
  gif->SetDelayAnimation(7);  // ignored
  EXPECT_EQ(gif->DelayAnimation(), 3);
}

TEST_F(AniGifTest, ActionStopsPausesStepsAndPlays) {
  gif->SetDelayAnimation(2);
  EXPECT_EQ(gif->Action(), ucAniGIF::Stopped);
  // Without a picture, play is refused.
  gif->SetAction(1);  // no picture: nothing happens
  EXPECT_EQ(gif->Action(), ucAniGIF::Stopped);
  ASSERT_TRUE(Load(Three(10)));
  advance(20);

  // Pause applies only while playing, so here the control stays stopped.
  gif->SetAction(2);  // pause only when playing
  EXPECT_EQ(gif->Action(), ucAniGIF::Stopped);
  gif->SetAction(1);
  advance(100);
  EXPECT_EQ(gif->CurrentFrame(), 2);
  gif->SetAction(2);
  EXPECT_EQ(gif->Action(), ucAniGIF::Paused);
  advance(1000);
  EXPECT_EQ(gif->CurrentFrame(), 2);

  // Each step moves one frame forward, wrapping from 3 to 1, and leaves the control paused.
  gif->SetAction(3);
  EXPECT_EQ(gif->CurrentFrame(), 3);
  gif->SetAction(3);
  EXPECT_EQ(gif->CurrentFrame(), 1);
  EXPECT_EQ(gif->Action(), ucAniGIF::Paused);
  advance(1000);
  EXPECT_EQ(gif->CurrentFrame(), 1);

  gif->SetAction(1);
  // From frame 1, frame 2 shows at 100 ms and frame 3 at 200 ms.
  advance(250);
  EXPECT_EQ(gif->CurrentFrame(), 3);
  // Stop returns to frame 1.
  gif->SetAction(0);
  EXPECT_EQ(gif->CurrentFrame(), 1);
  EXPECT_EQ(gif->Action(), ucAniGIF::Stopped);
  advance(1000);
  EXPECT_EQ(gif->CurrentFrame(), 1);

  gif->SetAction(3);
  // Action 4 goes back to frame 1 from wherever the step left it, and plays.
  gif->SetAction(4);
  EXPECT_EQ(gif->CurrentFrame(), 1);
  EXPECT_EQ(gif->Action(), ucAniGIF::Playing);
  advance(100);
  EXPECT_EQ(gif->CurrentFrame(), 2);

  // Unknown actions are ignored.
  for (int bad : {-1, 5, 99}) gif->SetAction(bad);
  EXPECT_EQ(gif->Action(), ucAniGIF::Playing);
}

TEST_F(AniGifTest, HidingPausesAndShowingResumes) {
  host->show();
  ASSERT_TRUE(Load(Three(10)));
  advance(120);
  EXPECT_EQ(gif->CurrentFrame(), 2);
  // The frame is held while hidden.
  gif->hide();
  EXPECT_EQ(gif->Action(), ucAniGIF::Paused);
  advance(1000);
  EXPECT_EQ(gif->CurrentFrame(), 2);
  gif->show();
  EXPECT_EQ(gif->Action(), ucAniGIF::Playing);
  advance(100);
  EXPECT_EQ(gif->CurrentFrame(), 3);
  // The container hidden has the same effect.
  host->hide();
  EXPECT_EQ(gif->Action(), ucAniGIF::Paused);
  host->show();
  EXPECT_EQ(gif->Action(), ucAniGIF::Playing);
}

TEST_F(AniGifTest, TheDiceAreLoadedHiddenShownAndPlayOnce) {
  // As UK Tour throws: hidden, loaded from a file, shown; one loop, then frame 1 stays.
  QTemporaryDir dir;
  const QString path = dir.filePath("Dice3.gif");
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(Bytes(testgif::Write(Three(10))));
  f.close();
  host->show();
  gif->ReadProperties({{"Loops", 1}});
  // 750 twips is 50 pixels. The 4 x 4 picture, fitted with scale 12.5, fills 50 x 50.
  gif->resize(Px(750), Px(750));
  gif->hide();
  ASSERT_TRUE(gif->LoadAnimatedGIF_File(path));
  gif->show();
  advance(2000);
  EXPECT_EQ(Shown(), (std::vector<int>{1, 2, 3, 1}));
  EXPECT_EQ(ends.size(), 1u);
  EXPECT_EQ(gif->size(), QSize(50, 50));  // fitted into its area
}

// --- Loading ------------------------------------------------------------------------------

TEST_F(AniGifTest, AFileThatIsNotAGifOrIsMissingLeavesTheControlEmpty) {
  QTemporaryDir dir;
  auto write = [&](const char* name, const QByteArray& bytes) {
    QFile f(dir.filePath(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return dir.filePath(name);
  };
  const QString good = write("good.gif", Bytes(testgif::Write(Three(10))));
  const QString files[] = {dir.filePath("missing.gif"), write("empty.gif", {}),
                           write("text.gif", "Hello, this is not a picture"), dir.path()};
  for (const QString& bad : files) {
    SCOPED_TRACE(bad.toStdString());
    // Each bad file follows a good one, to show that every part of the state is cleared.
    ASSERT_TRUE(gif->LoadAnimatedGIF_File(good));
    advance(200);
    EXPECT_FALSE(gif->LoadAnimatedGIF_File(bad));
    EXPECT_EQ(gif->FrameCount(), 0);
    EXPECT_EQ(gif->CurrentFrame(), 0);
    EXPECT_EQ(gif->LoopsRemaining(), -1);
    EXPECT_EQ(gif->Action(), ucAniGIF::Stopped);
    EXPECT_TRUE(gif->AnimatedGIF().isNull());
    EXPECT_EQ(gif->ActualWidth(), 0);
    const std::size_t seen = changes.size();
    // No more frame changes means the failure left nothing running.
    advance(1000);
    EXPECT_EQ(changes.size(), seen);
  }
}

TEST_F(AniGifTest, MalformedPicturesLoadNothingAndShowNothing) {
  host->show();
  std::vector<std::pair<const char*, std::vector<std::uint8_t>>> cases;
  cases.push_back({"header only", {'G', 'I', 'F', '8', '9', 'a'}});
  cases.push_back({"garbage", std::vector<std::uint8_t>(500, 0xA5)});
  {
    auto b = testgif::Write(Three(0));
    cases.push_back({"cut before the first frame ends", {b.begin(), b.begin() + 30}});
  }
  {
    testgif::Gif g = Three(0);
    g.frames[1].width = 0;
    cases.push_back({"a frame of zero size", testgif::Write(g)});
  }
  {
    testgif::Gif g = Three(0);
    g.frames[2].minCodeSize = 11;
    cases.push_back({"an LZW code size out of range", testgif::Write(g)});
  }
  {
    testgif::Gif g = Three(0);
    g.globalTable.clear();
    cases.push_back({"no colour table", testgif::Write(g)});
  }
  {
    testgif::Gif g = Three(0);
    g.frames[1].left = 30000;
    cases.push_back({"a frame far outside", testgif::Write(g)});
  }
  for (const auto& [what, bytes] : cases) {
    ASSERT_TRUE(Load(Three(0)));
    EXPECT_FALSE(gif->LoadAnimatedGIF_Array(Bytes(bytes))) << what;
    EXPECT_EQ(gif->FrameCount(), 0) << what;
    const QImage shot = gif->grab().toImage();
    // After a failed load, the control paints its container's colour.
    EXPECT_EQ(shot.pixelColor(2, 2), VbColour(kContainer)) << what;
  }
}

TEST_F(AniGifTest, ATwoDimensionalArrayIsReadWhole) {
  const auto b = testgif::Write(Three(0));
  std::vector<std::vector<std::uint8_t>> rows;
  // Rows of 16 bytes, the last one shorter. Loading reads them as one run of bytes.
  for (std::size_t i = 0; i < b.size(); i += 16)
    rows.emplace_back(b.begin() + static_cast<std::ptrdiff_t>(i),
                      b.begin() + static_cast<std::ptrdiff_t>(std::min(b.size(), i + 16)));
  EXPECT_TRUE(gif->LoadAnimatedGIF_Array(rows));
  EXPECT_EQ(gif->FrameCount(), 3);
}

TEST_F(AniGifTest, SettingTheAnimatedGifToNothingUnloads) {
  gif->SetAnimatedGIF(Bytes(testgif::Write(Three(0))));
  EXPECT_EQ(gif->FrameCount(), 3);
  // 4 pixels at 15 twips each.
  EXPECT_EQ(gif->ActualWidth(), 4 * 15);
  gif->SetAnimatedGIF({});
  EXPECT_EQ(gif->FrameCount(), 0);
  EXPECT_TRUE(gif->AnimatedGIF().isNull());
}

// --- Size, scaling, mirroring and offsets ----------------------------------------------------

TEST_F(AniGifTest, StretchModesSizeTheControl) {
  struct Case {
    int mode;
    // The picture is 40 x 20. Resized, mode 0 at 200 x 100 gives min(200,40), min(100,20), so 40 x
    // 20. Mode 1 at 20 x 20 gives s = min(0.5, 1) = 0.5, so 20 x 10.
    QSize afterLoad, resized200x100, resized20x20;
  } cases[] = {
      {0, {150, 60}, {40, 20}, {20, 20}},
      {1, {120, 60}, {200, 100}, {20, 10}},
      {2, {150, 60}, {200, 100}, {20, 20}},
      {3, {40, 20}, {40, 20}, {20, 10}},
      {4, {40, 20}, {40, 20}, {40, 20}},
  };
  host->show();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    gif->SetAnimatedGIF({});
    gif->SetStretch(c.mode);
    gif->resize(150, 60);
    ASSERT_TRUE(Load(testgif::Frames(1, 40, 20)));
    EXPECT_EQ(gif->size(), c.afterLoad);
    gif->resize(200, 100);
    EXPECT_EQ(gif->size(), c.resized200x100);
    gif->resize(20, 20);
    EXPECT_EQ(gif->size(), c.resized20x20);
  }
  // 9 is outside 0..4, so the mode stays 4.
  gif->SetStretch(9);
  EXPECT_EQ(gif->Stretch(), 4);
}

TEST_F(AniGifTest, AHiddenControlKeepsTheSizeItWasFittedToWhenShown) {
  host->show();
  gif->hide();
  gif->resize(50, 50);
  // s = min(50/3, 50/7) = 7.14, so the 3 pixels round to 21.
  ASSERT_TRUE(Load(testgif::Frames(1, 3, 7)));  // fits as 21 x 50 (scale 50 / 7)
  EXPECT_EQ(gif->size(), QSize(21, 50));
  // Showing the control does not refit it, because its size already equals the fitted size.
  gif->show();
  EXPECT_EQ(gif->size(), QSize(21, 50));
}

TEST_F(AniGifTest, ChangingStretchOrMirroringKeepsThePlayState) {
  ASSERT_TRUE(Load(Three(10)));
  advance(20);
  gif->SetStretch(2);
  EXPECT_EQ(gif->Action(), ucAniGIF::Playing);
  gif->SetMirrored(1);
  EXPECT_EQ(gif->Action(), ucAniGIF::Playing);
  gif->SetAction(2);
  gif->SetStretch(0);
  gif->SetMirrored(3);
  EXPECT_EQ(gif->Action(), ucAniGIF::Paused);
}

TEST_F(AniGifTest, ScaledDrawingIsSmoothedAndActualSizeIsAPlainCopy) {
  host->show();
  testgif::Gif g = testgif::Frames(1, 2, 1);
  g.frames[0].pixels = {0, 1};  // black, white
  gif->SetStretch(0);
  gif->resize(2, 1);
  ASSERT_TRUE(Load(g));
  // At actual size, pixels are copied unchanged.
  QImage shot = gif->grab().toImage();
  EXPECT_EQ(shot.pixelColor(0, 0), QColor(Qt::black));
  EXPECT_EQ(shot.pixelColor(1, 0), QColor(Qt::white));

  gif->SetStretch(2);
  gif->resize(40, 10);
  shot = gif->grab().toImage();
  EXPECT_EQ(shot.pixelColor(0, 5), QColor(Qt::black));
  EXPECT_EQ(shot.pixelColor(39, 5), QColor(Qt::white));
  // When stretched, the middle blends black and white, so its red lies between the extremes.
  const int middle = shot.pixelColor(20, 5).red();
  EXPECT_GT(middle, 40);
  EXPECT_LT(middle, 215);
}

TEST_F(AniGifTest, MirroringFlipsAndOffsetsShiftThePicture) {
  host->show();
  testgif::Gif g = testgif::Frames(1, 4, 2);
  g.frames[0].pixels = {2, 3, 3, 3, 1, 3, 3, 3};  // red and white down the left edge
  gif->SetStretch(0);
  gif->setGeometry(0, 0, 20, 20);
  ASSERT_TRUE(Load(g));
  struct Case {
    int mirror;
    QPoint red;
  } cases[] = {{0, {0, 0}}, {1, {3, 0}}, {2, {0, 1}}, {3, {3, 1}}};
  for (const Case& c : cases) {
    gif->SetMirrored(c.mirror);
    EXPECT_EQ(gif->AnimatedGIF().pixelColor(c.red), QColor(Qt::red)) << c.mirror;
    EXPECT_EQ(gif->grab().toImage().pixelColor(c.red), QColor(Qt::red)) << c.mirror;
  }
  gif->SetMirrored(0);
  // The offsets shift the picture in pixels and leave the container's colour to its left and
  // above.
  gif->SetOffsetX(5);
  gif->SetOffsetY(3);
  const QImage shot = gif->grab().toImage();
  EXPECT_EQ(shot.pixelColor(5, 3), QColor(Qt::red));
  EXPECT_EQ(shot.pixelColor(4, 3), VbColour(kContainer));
  EXPECT_EQ(shot.pixelColor(5, 2), VbColour(kContainer));
}

// --- Colour tables --------------------------------------------------------------------------

TEST_F(AniGifTest, ColourTablesCanBeReadReplacedAndRestored) {
  std::vector<std::uint32_t> entries;
  EXPECT_FALSE(gif->GetPalette(0, entries));  // no picture
  testgif::Gif g = Three(10);
  // Frame 2's local table, read through index 2 because index 0 is the global table.
  g.frames[1].localTable = {0x123456, 0xABCDEF};
  ASSERT_TRUE(Load(g));
  advance(20);
  gif->SetAction(2);

  ASSERT_TRUE(gif->GetPalette(0, entries));
  // 0x0000FF is red in BBGGRR order.
  EXPECT_EQ(entries, (std::vector<std::uint32_t>{0x000000, 0xFFFFFF, 0x0000FF, 0x00FF00}));  // &H00BBGGRR&
  ASSERT_TRUE(gif->GetPalette(2, entries));
  EXPECT_EQ(entries, (std::vector<std::uint32_t>{0x563412, 0xEFCDAB}));
  EXPECT_FALSE(gif->GetPalette(1, entries));  // no table of its own
  EXPECT_FALSE(gif->GetPalette(4, entries));
  EXPECT_FALSE(gif->GetPalette(-1, entries));
  EXPECT_FALSE(gif->SetPalette(0, {0x0000FF}));  // shorter than the table

  EXPECT_TRUE(gif->CacheColorTables());
  EXPECT_FALSE(gif->CacheColorTables());
  // 0xFF0000 is blue in BBGGRR order and replaces black at entry 0.
  EXPECT_TRUE(gif->SetPalette(0, {0xFF0000, 0xFFFFFF, 0x0000FF, 0x00FF00}));  // black becomes blue
  // Stopping returns to frame 1, which is drawn with the global table.
  gif->SetAction(0);
  EXPECT_EQ(gif->AnimatedGIF().pixelColor(1, 1), QColor(Qt::blue));
  EXPECT_TRUE(gif->RestoreColorTables(true));
  EXPECT_EQ(gif->AnimatedGIF().pixelColor(1, 1), QColor(Qt::black));
  // The snapshot was released by the restore above.
  EXPECT_FALSE(gif->RestoreColorTables(true));
}

TEST_F(AniGifTest, APaletteChangeWhilePlayingKeepsPlaying) {
  ASSERT_TRUE(Load(Three(10)));
  advance(20);
  EXPECT_TRUE(gif->SetPalette(0, {0xFF0000, 0xFFFFFF, 0x0000FF, 0x00FF00}));
  EXPECT_EQ(gif->Action(), ucAniGIF::Playing);
  advance(100);
  EXPECT_EQ(gif->CurrentFrame(), 2);
}

// --- Stored properties, mouse and pointer ---------------------------------------------------

TEST_F(AniGifTest, StoredPropertiesApplyThePictureBeforeTheLoopCount) {
  // An empty map applies every default.
  gif->ReadProperties({});
  const QVariantMap defaults = gif->WriteProperties();
  EXPECT_EQ(defaults["Delay"], 50);
  EXPECT_EQ(defaults["Stretch"], 1);
  EXPECT_EQ(defaults["Loops"], 0);
  EXPECT_EQ(defaults["DelayLoad"], 1);
  EXPECT_EQ(defaults["Mirror"], 0);
  EXPECT_EQ(defaults["MousePointer"], 0);
  EXPECT_EQ(defaults["Enabled"], true);
  EXPECT_EQ(defaults["OffsetX"], 0);
  EXPECT_EQ(defaults["OffsetY"], 0);

  testgif::Gif g = Three(10);
  g.loops = 0;  // the file says "without end"
  // Loops -2 becomes 2 over the file's 0, DelayLoad -1 becomes 1, and Delay 5 is clamped to 10.
  gif->ReadProperties({{"GIF", Bytes(testgif::Write(g))}, {"Loops", -2}, {"DelayLoad", -1},
                       {"Delay", 5}, {"Mirror", 2}, {"OffsetX", 7}, {"Enabled", false}});
  EXPECT_EQ(gif->FrameCount(), 3);
  EXPECT_EQ(gif->Loops(), 2);
  EXPECT_EQ(gif->DelayAnimation(), 1);
  EXPECT_EQ(gif->MinFrameDelay(), 10);
  EXPECT_EQ(gif->Mirrored(), 2);
  EXPECT_EQ(gif->OffsetX(), 7);
  EXPECT_FALSE(gif->Enabled());
}

TEST_F(AniGifTest, MouseEventsGiveButtonShiftAndTwips) {
  std::vector<std::vector<int>> got;
  int clicks = 0;
  auto record = [&](int kind) {
    return [&got, kind](int b, int s, int x, int y) { got.push_back({kind, b, s, x, y}); };
  };
  QObject::connect(gif, &ucAniGIF::MouseDown, record(0));
  QObject::connect(gif, &ucAniGIF::MouseUp, record(1));
  QObject::connect(gif, &ucAniGIF::MouseMove, record(2));
  QObject::connect(gif, &ucAniGIF::Click, [&] { ++clicks; });
  host->show();
  // 10.6 × 15 gives 159 and 4.2 × 15 gives 63.
  const QPointF at(10.6, 4.2);
  QMouseEvent move(QEvent::MouseMove, at, gif->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QMouseEvent press(QEvent::MouseButtonPress, at, gif->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::ShiftModifier);
  // Released are the right button, code 2, and Ctrl, code 2. No button is held after the release.
  QMouseEvent release(QEvent::MouseButtonRelease, at, gif->mapToGlobal(at), Qt::RightButton, Qt::NoButton,
                      Qt::ControlModifier);
  QApplication::sendEvent(gif, &move);
  QApplication::sendEvent(gif, &press);
  QApplication::sendEvent(gif, &release);
  // The move reports no buttons held, and the press reports left (1) with Shift (1).
  EXPECT_EQ(got, (std::vector<std::vector<int>>{{2, 0, 0, 159, 63}, {0, 1, 1, 159, 63}, {1, 2, 2, 159, 63}}));
  EXPECT_EQ(clicks, 1);
}

TEST_F(AniGifTest, MousePointerAndCustomIcon) {
  gif->SetMousePointer(2);
  EXPECT_EQ(gif->cursor().shape(), Qt::CrossCursor);
  // 50 is neither a shape in 0..15 nor 99.
  gif->SetMousePointer(50);  // not a shape: ignored
  EXPECT_EQ(gif->MousePointer(), 2);
  QPixmap icon(16, 16);
  icon.fill(Qt::red);
  gif->SetMouseIcon(icon);
  gif->SetMousePointer(99);
  EXPECT_EQ(gif->cursor().shape(), Qt::BitmapCursor);
  // Clearing the icon resets the pointer to 0.
  gif->SetMouseIcon(QPixmap());
  EXPECT_EQ(gif->MousePointer(), 0);
}

TEST_F(AniGifTest, AtDesignTimeOnlyTheFirstFrameShowsAndNothingPlays) {
  gif->SetDesignTime(true);
  ASSERT_TRUE(Load(Three(10)));
  // At design time the control stays stopped on frame 1.
  gif->SetAction(1);
  advance(1000);
  EXPECT_EQ(gif->Action(), ucAniGIF::Stopped);
  EXPECT_EQ(changes, (Changes{{1, 0}}));
  EXPECT_FALSE(gif->WriteProperties()["GIF"].toByteArray().isEmpty());  // the layout keeps the file
}
