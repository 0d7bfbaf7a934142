/*
 * Tests the scanner and decoder against GIFs built in two ways: giflib's encoder for realistically
 * compressed image data, and the testgif writer for files whose blocks, timing and tables are set
 * field by field. The cases cover block parsing, header case, padding and truncation, rejection of
 * bad or oversized frames, and decoding that stops on corrupt codes. Scan wraps ScanGif, checks
 * its result against the expected outcome and returns the picture for further checks.
 */
#include "controls/animated_picture/gif_reader.h"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "controls/animated_picture/test_gif.h"

using anigif::Picture;
using anigif::ScanGif;

namespace {

// A mismatch is a non-fatal failure, so the picture is returned either way and callers can still
// inspect its frames.
Picture Scan(const std::vector<std::uint8_t>& bytes, bool expectOk = true) {
  Picture p;
  EXPECT_EQ(ScanGif(bytes, p), expectOk);
  return p;
}

// giflib's encoder, for image data compressed the way real files are (growing code widths,
// a full table, KwKwK codes).
std::vector<std::uint8_t> GiflibEncode(int w, int h, const std::vector<std::uint8_t>& pixels,
                                       bool interlaced, int colours) {
  std::vector<std::uint8_t> out;
  int error = 0;
  // The write callback appends each chunk giflib produces to `out`, reached through UserData, and
  // reports all n bytes as written.
  GifFileType* gif = EGifOpen(&out, [](GifFileType* g, const GifByteType* data, int n) {
    auto* o = static_cast<std::vector<std::uint8_t>*>(g->UserData);
    o->insert(o->end(), data, data + n);
    return n;
  }, &error);
  std::vector<GifColorType> table(static_cast<std::size_t>(colours));
  // Colour i is (i, 255 - i, 7), so no two entries are equal.
  for (int i = 0; i < colours; ++i)
    table[static_cast<std::size_t>(i)] = {static_cast<GifByteType>(i), static_cast<GifByteType>(255 - i), 7};
  ColorMapObject* map = GifMakeMapObject(colours, table.data());
  EGifSetGifVersion(gif, true);
  // Colour resolution 8 and background 0; the map becomes the global table, so the image
  // descriptor passes no local one.
  EGifPutScreenDesc(gif, w, h, 8, 0, map);
  EGifPutImageDesc(gif, 0, 0, w, h, interlaced, nullptr);
  // Interlaced rows are handed over in four-pass order, one line at a time, so the decoder has to
  // put them back in place; otherwise every row goes out in one call.
  if (interlaced) {
    const int start[4] = {0, 4, 2, 1}, step[4] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
      for (int r = start[pass]; r < h; r += step[pass])
        EGifPutLine(gif, const_cast<GifByteType*>(pixels.data() + r * w), w);
  } else {
    EGifPutLine(gif, const_cast<GifByteType*>(pixels.data()), w * h);
  }
  // Closing writes the remaining data and the trailer into `out`.
  EGifCloseFile(gif, &error);
  GifFreeMapObject(map);
  return out;
}

}  // namespace

TEST(GifReader, DecodesImageDataCompressedByAnotherEncoder) {
  // A fixed seed keeps the pixel data the same on every run.
  std::mt19937 rng(7);
  struct Case {
    int w, h, colours;
    bool interlaced;
    int runs;  // longer runs compress into long strings
  } cases[] = {{300, 200, 256, false, 1}, {300, 200, 256, false, 40}, {97, 13, 4, false, 3},
               {64, 64, 2, false, 200}, {123, 77, 16, false, 5}, {123, 77, 16, true, 5}};
  for (const Case& c : cases) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(c.w * c.h));
    std::uint8_t v = 0;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
      // A new colour is picked with probability 1 / runs, so runs = 1 may change colour at every
      // pixel while runs = 200 gives long stretches of one value.
      if (rng() % static_cast<unsigned>(c.runs) == 0) v = static_cast<std::uint8_t>(rng() % static_cast<unsigned>(c.colours));
      pixels[i] = v;
    }
    const auto bytes = GiflibEncode(c.w, c.h, pixels, c.interlaced, c.colours);
    Picture p = Scan(bytes);
    ASSERT_EQ(p.frames.size(), 1u);
    EXPECT_EQ(anigif::DecodeFrame(bytes, p.frames[0]), pixels)
        << c.w << "x" << c.h << " colours " << c.colours << (c.interlaced ? " interlaced" : "");
  }
}

TEST(GifReader, ReadsFramesTimingAndTablesFromTheBlocks) {
  testgif::Gif g = testgif::Frames(3);
  g.loops = 5;
  g.frames[0].disposal = 3;  // taken as 0 on the first frame
  g.frames[1].disposal = 3;
  g.frames[1].delayCs = 7;
  g.frames[1].transparent = 2;
  g.frames[2].localTable = {0x112233, 0x445566};
  g.frames[2].left = 10;
  g.frames[2].top = 3;
  g.frames[2].control = false;
  g.screenWidth = 2;  // the logical screen plays no part in the picture's size
  g.screenHeight = 200;
  const auto bytes = testgif::Write(g);
  Picture p = Scan(bytes);
  ASSERT_EQ(p.frames.size(), 3u);
  EXPECT_EQ(p.loops, 5);
  // 14 and 7 come from the third frame's left 10 and top 3 plus its size.
  EXPECT_EQ(p.width, 14);
  EXPECT_EQ(p.height, 7);
  EXPECT_EQ(p.frames[0].disposal, 0);
  EXPECT_EQ(p.frames[1].disposal, 3);
  EXPECT_EQ(p.frames[1].delayMs, 70);
  EXPECT_TRUE(p.frames[1].transparent);
  EXPECT_EQ(p.frames[1].transparentIndex, 2);
  EXPECT_EQ(p.frames[2].delayMs, 0);  // no control block: nothing carried over
  EXPECT_FALSE(p.frames[2].transparent);
  EXPECT_EQ(p.frames[2].localTable, (anigif::ColourTable{0x112233, 0x445566}));
  EXPECT_EQ(anigif::DecodeFrame(bytes, p.frames[1]), std::vector<std::uint8_t>(16, 1));
}

TEST(GifReader, TheHeaderIsComparedWithoutRegardToCase) {
  // Mixed-case signatures pass; a wrong version or another format fails, and "GIF8" lets the
  // following bytes into the six-byte comparison, where they do not match.
  for (const char* sig : {"GIF89a", "gif87a", "GiF89A", "GIF87A"}) {
    testgif::Gif g = testgif::Frames(1);
    g.signature = sig;
    Picture p;
    EXPECT_TRUE(ScanGif(testgif::Write(g), p)) << sig;
  }
  for (const char* sig : {"GIF88a", "PNG89a", "GIF8"}) {
    testgif::Gif g = testgif::Frames(1);
    g.signature = sig;
    Picture p;
    EXPECT_FALSE(ScanGif(testgif::Write(g), p)) << sig;
  }
}

TEST(GifReader, ZeroBytesBetweenBlocksAreSkippedAndAnyOtherByteEndsTheScan) {
  const auto one = testgif::Write(testgif::Frames(1));
  auto three = testgif::Write(testgif::Frames(3));
  three.pop_back();  // the trailer
  // The second frame's control block starts where the one-frame file's trailer was.
  const std::size_t second = one.size() - 1;

  // Zero bytes between blocks are skipped one at a time, so all three frames are still found.
  auto padded = three;
  padded.insert(padded.begin() + static_cast<std::ptrdiff_t>(second), {0, 0, 0});
  EXPECT_EQ(Scan(padded).frames.size(), 3u);

  auto stray = three;
  // 0x42 is neither a zero, an extension nor a descriptor, so the scan stops there with only the
  // first frame.
  stray.insert(stray.begin() + static_cast<std::ptrdiff_t>(second), 0x42);
  EXPECT_EQ(Scan(stray).frames.size(), 1u);

  EXPECT_EQ(Scan(three).frames.size(), 3u);  // no trailer at all
}

TEST(GifReader, AFileThatEndsEarlyKeepsTheFramesBeforeTheCut) {
  const auto one = testgif::Write(testgif::Frames(1, 30, 30));
  const auto three = testgif::Write(testgif::Frames(3, 30, 30));
  // Removes the fixed bytes before and after the frames from the file's length and splits the rest
  // evenly over the three frames.
  const std::size_t frameLength = (three.size() - 13 - 12 - 1) / 3;
  // Cuts inside the second frame's control block, descriptor and image data.
  for (std::size_t cut : {one.size() + 3, one.size() + 12, one.size() + 40, one.size() + frameLength - 2}) {
    std::vector<std::uint8_t> head(three.begin(), three.begin() + static_cast<std::ptrdiff_t>(cut));
    EXPECT_EQ(Scan(head).frames.size(), 1u) << "cut at " << cut;
  }
  // Nothing complete: nothing to show.
  for (std::size_t cut : {std::size_t(6), std::size_t(12), std::size_t(20), std::size_t(40)}) {
    std::vector<std::uint8_t> head(three.begin(), three.begin() + static_cast<std::ptrdiff_t>(cut));
    Scan(head, false);
  }
}

TEST(GifReader, BadFramesFailTheWholeLoad) {
  struct Case {
    const char* what;
    testgif::Gif gif;
  };
  std::vector<Case> cases;
  {
    testgif::Gif g = testgif::Frames(2);
    // Only the first frame gets a local table, so the second has neither and fails the load.
    g.globalTable.clear();
    g.frames[0].localTable = {0x000000, 0xFFFFFF};
    cases.push_back({"a frame without any colour table", g});
  }
  // 0 is below the lower bound of 1; 9 and 12 are above the upper bound of 8.
  for (int size : {0, 9, 12}) {
    testgif::Gif g = testgif::Frames(2);
    g.frames[1].minCodeSize = size;
    cases.push_back({"an LZW code size out of range", g});
  }
  {
    testgif::Gif g = testgif::Frames(2);
    g.frames[1].width = 0;
    cases.push_back({"a frame of zero width", g});
  }
  {
    testgif::Gif g = testgif::Frames(2);
    g.frames[0].height = 0;
    cases.push_back({"a frame of zero height", g});
  }
  {
    testgif::Gif g = testgif::Frames(1);
    g.frames[0].left = anigif::kMaxSide;  // the right edge passes the limit
    cases.push_back({"a frame beyond 16384 pixels", g});
  }
  for (const auto& c : cases) {
    Picture p;
    EXPECT_FALSE(ScanGif(testgif::Write(c.gif), p)) << c.what;
  }
}

TEST(GifReader, PicturesClaimingHugeSizesAreRefusedBeforeAnythingIsAllocated) {
  // A descriptor claims width x height, followed by `data` bytes of image data.
  auto claim = [](int w, int h, std::size_t data, int frames = 1) {
    // A 1x1 screen with a two-entry global table, black and white; each descriptor then has no
    // local table and code size 8.
    std::vector<std::uint8_t> b = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0, 0, 0, 255, 255, 255};
    for (int k = 0; k < frames; ++k) {
      b.push_back(0x2C);
      testgif::Word(b, 0);
      testgif::Word(b, 0);
      testgif::Word(b, w);
      testgif::Word(b, h);
      b.push_back(0);
      b.push_back(8);
      testgif::SubBlocks(b, std::vector<std::uint8_t>(data, 0));
    }
    b.push_back(0x3B);
    return b;
  };
  Picture p;
  // 65535 is above kMaxSide.
  EXPECT_FALSE(ScanGif(claim(65535, 65535, 100000), p)) << "sides over the limit";
  // 16384 * 16384 is 2^28 pixels, above the 2^24 canvas limit.
  EXPECT_FALSE(ScanGif(claim(16384, 16384, 400000), p)) << "more pixels than the canvas limit";
  // 10 bytes allow 80 / 9 = 8 codes, at most 32768 pixels, far short of 16 million.
  EXPECT_FALSE(ScanGif(claim(4000, 4000, 10), p)) << "more pixels than its data can fill";
  // Each frame has 16 million pixels; five make 80 million, above 2^26 = 67108864.
  EXPECT_FALSE(ScanGif(claim(4000, 4000, 5000, 5), p)) << "frames together over the limit";
  // 5000 bytes allow 4444 codes, 18202624 pixels, enough for 16 million, which is under the canvas
  // limit of 16777216.
  EXPECT_TRUE(ScanGif(claim(4000, 4000, 5000, 1), p)) << "the largest sizes real data can fill";
  // 4096 * 4096 is exactly the canvas limit, and three such frames make 50331648 pixels, below
  // 2^26.
  EXPECT_TRUE(ScanGif(claim(4096, 4096, 5000, 3), p));
}

TEST(GifReader, DecodingStopsQuietlyOnBrokenImageData) {
  testgif::Gif g = testgif::Frames(1, 10, 10);
  // Index 3 is what DecodeFrame leaves in every pixel the data does not reach.
  g.frames[0].transparent = 3;
  g.frames[0].pixels.assign(100, 1);
  auto bytes = testgif::Write(g);
  Picture p = Scan(bytes);
  ASSERT_EQ(p.frames.size(), 1u);
  // A code far beyond the table after the first few pixels: the rest stays transparent.
  anigif::FrameInfo f = p.frames[0];
  // dataOffset is the length byte, so these are the seventh and eighth bytes of the image data;
  // setting all their bits gives codes above the table.
  bytes[f.dataOffset + 7] = 0xFF;  // the sixth code onwards
  bytes[f.dataOffset + 8] = 0xFF;
  const auto pixels = anigif::DecodeFrame(bytes, f);
  ASSERT_EQ(pixels.size(), 100u);
  // The first pixel comes from codes before the damage, the last from the transparent fill.
  EXPECT_EQ(pixels[0], 1);
  EXPECT_EQ(pixels[99], 3);
}
