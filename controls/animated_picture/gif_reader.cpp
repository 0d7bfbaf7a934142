/*
 * Parses a GIF byte buffer in two stages. ScanGif walks the blocks after the header and optional
 * global colour table, and turns each image descriptor into a FrameInfo that records where its LZW
 * data lies. Each FrameInfo takes its timing and transparency from the graphic control extension
 * read just before it. DecodeFrame later reads one frame's sub-blocks from the same buffer and
 * expands the LZW codes into colour indices. Nothing is decoded during the scan, so the size
 * limits are checked from the descriptors alone, and DecodeFrame must be given the same bytes the
 * offsets were taken from.
 */
#include "controls/animated_picture/gif_reader.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace anigif {
namespace {

// Little-endian 16-bit value, so bytes 0x2C 0x01 read as 300; callers first make sure both bytes
// are in range.
int Word(std::span<const std::uint8_t> b, std::size_t at) { return b[at] | (b[at + 1] << 8); }

// Packs each RGB triple into 0x00RRGGBB, e.g. bytes 0x11 0x22 0x33 give 0x112233; callers have
// checked that 3 * entries bytes follow `at`.
ColourTable ReadTable(std::span<const std::uint8_t> b, std::size_t at, int entries) {
  ColourTable t(static_cast<std::size_t>(entries));
  for (int i = 0; i < entries; ++i) {
    const std::size_t p = at + 3 * static_cast<std::size_t>(i);
    t[static_cast<std::size_t>(i)] = (std::uint32_t(b[p]) << 16) | (std::uint32_t(b[p + 1]) << 8) | b[p + 2];
  }
  return t;
}

// The sub-blocks starting at `p`: sets `end` past the terminator and gives false when the
// bytes end first. `first`/`firstLen` and `second`/`secondLen` locate the first two.
struct SubBlocks {
  std::size_t end = 0, payload = 0;
  std::size_t first = 0, firstLen = 0, second = 0, secondLen = 0;
  int count = 0;
};

// A zero length byte ends the chain; a block whose length runs past the buffer, or a buffer ending
// before the terminator, fails. `payload` sums the lengths, e.g. blocks of 255 and 10 bytes give
// 265, and `s` must start zeroed because count and payload accumulate.
bool ReadSubBlocks(std::span<const std::uint8_t> b, std::size_t p, SubBlocks& s) {
  for (;;) {
    if (p >= b.size()) return false;
    const std::size_t len = b[p++];
    if (len == 0) break;
    if (p + len > b.size()) return false;
    if (s.count == 0) s.first = p, s.firstLen = len;
    if (s.count == 1) s.second = p, s.secondLen = len;
    ++s.count;
    s.payload += len;
    p += len;
  }
  s.end = p;
  return true;
}

// The most pixels `dataBytes` of LZW data can produce: every code takes at least
// minCodeSize + 1 bits and no string is longer than the 4096 entries of the table.
unsigned long long MostPixels(std::size_t dataBytes, int minCodeSize) {
  // For example 100 bytes at code size 8 allow 800 / 9 = 88 codes, so at most 88 * 4096 = 360448
  // pixels; a frame claiming more is refused before anything is decoded.
  return (static_cast<unsigned long long>(dataBytes) * 8 / static_cast<unsigned>(minCodeSize + 1)) * 4096ULL;
}

}  // namespace

// Upper-case letters are lowered before the comparison, so "GiF89A" matches; digits must match
// exactly.
bool HasGifHeader(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 6) return false;
  char h[6];
  for (int i = 0; i < 6; ++i) {
    const char c = static_cast<char>(bytes[static_cast<std::size_t>(i)]);
    h[i] = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return std::memcmp(h, "gif89a", 6) == 0 || std::memcmp(h, "gif87a", 6) == 0;
}

// `out` is reset first so a failed scan leaves nothing from a previous use. Byte 10's top bit
// announces a global table of 2 << (flags & 7) entries, e.g. 7 gives 256.
bool ScanGif(std::span<const std::uint8_t> b, Picture& out) {
  out = Picture{};
  if (!HasGifHeader(b) || b.size() < 13) return false;
  out.screenWidth = Word(b, 6);
  out.screenHeight = Word(b, 8);
  const int packed = b[10];
  std::size_t p = 13;
  if (packed & 0x80) {
    const int entries = 2 << (packed & 7);
    if (p + 3 * static_cast<std::size_t>(entries) > b.size()) return false;
    out.hasGlobalTable = true;
    out.globalTable = ReadTable(b, p, entries);
    p += 3 * static_cast<std::size_t>(entries);
  }

  // The graphic control block waiting for the next image.
  int delay = 0, disposal = 0, transIndex = 0;
  bool transparent = false;
  bool cut = false;
  long long allFramePixels = 0;
  // A break on a truncated block keeps the frames already read, which is why a cut file still
  // shows its earlier frames; a return false drops them all.
  while (p < b.size() && !cut) {
    const std::uint8_t block = b[p];
    if (block == 0x00) {
      ++p;
    } else if (block == 0x21) {
      if (p + 2 > b.size()) break;
      const std::uint8_t label = b[p + 1];
      SubBlocks s;
      if (!ReadSubBlocks(b, p + 2, s)) break;
      // In a graphic control extension, byte 0 packs disposal in bits 2 to 4 and the transparency
      // flag in bit 0, bytes 1 and 2 hold the delay in hundredths, and byte 3 holds the
      // transparent index.
      if (label == 0xF9 && s.count > 0 && s.firstLen >= 4) {
        const std::uint8_t flags = b[s.first];
        disposal = (flags >> 2) & 7;
        delay = Word(b, s.first + 1) * 10;
        transparent = flags & 1;
        transIndex = b[s.first + 3];
      } else if (label == 0xFF && s.count > 1 && s.firstLen == 11 &&
                 std::memcmp(&b[s.first], "NETSCAPE2.0", 11) == 0 && s.secondLen == 3) {
        // The second sub-block's first byte is skipped and the loop count is read from its bytes 1
        // and 2.
        out.loops = Word(b, s.second + 1);
      }
      p = s.end;
    } else if (block == 0x2C) {
      // The separator byte, four 16-bit fields and a flag byte make the 10-byte descriptor; flag
      // 0x40 marks interlacing and 0x80 a local table sized like the global one.
      if (p + 10 > b.size()) break;
      FrameInfo f;
      f.left = Word(b, p + 1);
      f.top = Word(b, p + 3);
      f.width = Word(b, p + 5);
      f.height = Word(b, p + 7);
      const int flags = b[p + 9];
      f.interlaced = flags & 0x40;
      p += 10;
      if (flags & 0x80) {
        const int entries = 2 << (flags & 7);
        if (p + 3 * static_cast<std::size_t>(entries) > b.size()) break;
        f.hasLocalTable = true;
        f.localTable = ReadTable(b, p, entries);
        p += 3 * static_cast<std::size_t>(entries);
      }
      // A frame with no table to map its indices fails the whole scan rather than being skipped.
      if (!f.hasLocalTable && !out.hasGlobalTable) return false;
      if (p >= b.size()) break;
      f.minCodeSize = b[p++];
      SubBlocks s;
      if (!ReadSubBlocks(b, p, s)) break;
      // dataOffset is the first length byte, just after the code-size byte, which is where
      // DecodeFrame starts.
      f.dataOffset = p;
      f.dataBytes = s.payload;
      p = s.end;

      f.delayMs = delay;
      f.transparent = transparent;
      f.transparentIndex = transIndex;
      // Methods 4 to 7 are not defined and leave the picture as it is.
      f.disposal = disposal <= 3 ? disposal : 0;
      // The first frame has nothing earlier to restore to.
      if (out.frames.empty() && f.disposal == 3) f.disposal = 0;
      // Reset so that a later frame without its own control block gets delay 0 and no transparency
      // rather than this frame's values.
      delay = disposal = transIndex = 0;
      transparent = false;

      if (f.width == 0 || f.height == 0) return false;
      if (f.minCodeSize < 1 || f.minCodeSize > 8) return false;
      const long long pixels = static_cast<long long>(f.width) * f.height;
      if (static_cast<unsigned long long>(pixels) > MostPixels(f.dataBytes, f.minCodeSize)) return false;
      allFramePixels += pixels;
      if (allFramePixels > kMaxAllFramePixels) return false;
      // The canvas grows to the furthest right and bottom edge of any frame, regardless of the
      // logical screen; e.g. a 4-wide frame at left 10 makes the width 14.
      out.width = std::max(out.width, f.left + f.width);
      out.height = std::max(out.height, f.top + f.height);
      if (out.width > kMaxSide || out.height > kMaxSide ||
          static_cast<long long>(out.width) * out.height > kMaxPicturePixels)
        return false;
      out.frames.push_back(std::move(f));
    } else {
      break;  // the trailer, or any other byte taken as one
    }
  }
  return !out.frames.empty();
}

// `out` starts filled with the transparent index so any pixel the data never reaches keeps it; the
// code-size check repeats ScanGif's so the shift and table sizes below stay in range.
std::vector<std::uint8_t> DecodeFrame(std::span<const std::uint8_t> b, const FrameInfo& f) {
  const std::size_t w = static_cast<std::size_t>(f.width), h = static_cast<std::size_t>(f.height);
  std::vector<std::uint8_t> out(w * h, static_cast<std::uint8_t>(f.transparent ? f.transparentIndex : 0));
  if (w == 0 || h == 0 || f.minCodeSize < 1 || f.minCodeSize > 8) return out;

  // Gather the payload of the sub-blocks.
  std::vector<std::uint8_t> data;
  data.reserve(f.dataBytes);
  // Stops at the terminator or at a block running past the buffer, keeping what was gathered so
  // far.
  for (std::size_t p = f.dataOffset; p < b.size();) {
    const std::size_t len = b[p++];
    if (len == 0 || p + len > b.size()) break;
    data.insert(data.end(), b.begin() + static_cast<std::ptrdiff_t>(p),
                b.begin() + static_cast<std::ptrdiff_t>(p + len));
    p += len;
  }

  // Where the n-th decoded row goes: interlaced rows come in four passes.
  std::vector<std::size_t> rowOf(h);
  // For h = 5 the decoded rows map to 0, 4, 2, 1, 3; each row appears once across the passes, so n
  // ends at h.
  if (f.interlaced) {
    std::size_t n = 0;
    const std::size_t start[4] = {0, 4, 2, 1}, step[4] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
      for (std::size_t r = start[pass]; r < h; r += step[pass]) rowOf[n++] = r;
  } else {
    for (std::size_t r = 0; r < h; ++r) rowOf[r] = r;
  }

  // With minCodeSize 8, clear is 256 and end 257, so new entries begin at 258 and codes start 9
  // bits wide.
  const int clear = 1 << f.minCodeSize, endCode = clear + 1;
  std::array<std::uint16_t, 4096> prefix{};
  std::array<std::uint8_t, 4096> suffix{};
  // One slot beyond the table size leaves room for the extra byte pushed when a code equals
  // `next`.
  std::array<std::uint8_t, 4097> stack{};
  for (int i = 0; i < clear; ++i) suffix[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
  int codeSize = f.minCodeSize + 1, next = clear + 2, prev = -1;
  std::uint8_t prevFirst = 0;

  std::size_t bitPos = 0;
  const std::size_t totalBits = data.size() * 8;
  std::size_t pixel = 0;
  const std::size_t total = w * h;

  while (pixel < total) {
    if (bitPos + static_cast<std::size_t>(codeSize) > totalBits) break;
    int code = 0;
    // Codes are packed least significant bit first, so bit i of the code is the i-th bit after
    // bitPos, possibly crossing a byte.
    for (int i = 0; i < codeSize; ++i, ++bitPos)
      code |= ((data[bitPos >> 3] >> (bitPos & 7)) & 1) << i;
    if (code == clear) {
      codeSize = f.minCodeSize + 1;
      next = clear + 2;
      prev = -1;
      continue;
    }
    if (code == endCode) break;

    std::size_t len = 0;
    int c = code;
    // After a clear code there is no previous string to extend, so no table entry is added for
    // this code.
    if (prev < 0) {
      if (code > clear) break;  // only a colour may follow a clear code
    } else if (code == next) {
      if (next >= 4096) break;
      stack[len++] = prevFirst;
      c = prev;
    } else if (code > next) {
      break;
    }
    // Walks the prefix chain back to a root code below clear, pushing the last byte first.
    while (c > endCode) {
      stack[len++] = suffix[static_cast<std::size_t>(c)];
      c = prefix[static_cast<std::size_t>(c)];
    }
    stack[len++] = static_cast<std::uint8_t>(c);
    const std::uint8_t first = static_cast<std::uint8_t>(c);

    // Bytes beyond w * h are dropped; the n-th decoded row lands in the row rowOf gives.
    while (len > 0 && pixel < total) {
      const std::size_t row = pixel / w, col = pixel % w;
      out[rowOf[row] * w + col] = stack[--len];
      ++pixel;
    }

    // When `next` reaches 1 << codeSize the width grows, e.g. from 9 to 10 bits once entry 511 is
    // added; after entry 4095 no entries are added and the width stays 12 until a clear code.
    if (prev >= 0 && next < 4096) {
      prefix[static_cast<std::size_t>(next)] = static_cast<std::uint16_t>(prev);
      suffix[static_cast<std::size_t>(next)] = first;
      ++next;
      if (next == (1 << codeSize) && codeSize < 12) ++codeSize;
    }
    prev = code;
    prevFirst = first;
  }
  return out;
}

}  // namespace anigif
