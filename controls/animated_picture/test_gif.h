#pragma once
// A tiny GIF writer for the tests: frames of colour indices, with control blocks, local
// tables, interlacing and a loop count. The image data is plain LZW (every pixel a literal,
// a clear code every 250 pixels) which any conforming decoder reads.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace testgif {

struct Frame {
  int left = 0, top = 0, width = 1, height = 1;
  std::vector<std::uint8_t> pixels;  // width * height indices; empty: all 0
  bool control = true;               // write a graphic control extension
  int delayCs = 0;                   // hundredths of a second
  int disposal = 0;
  int transparent = -1;              // transparent index, -1 for none
  bool interlaced = false;
  std::vector<std::uint32_t> localTable;  // 0xRRGGBB; empty: none
  int minCodeSize = 8;
};

struct Gif {
  std::string signature = "GIF89a";
  int screenWidth = -1, screenHeight = -1;  // -1: the frames' extent
  std::vector<std::uint32_t> globalTable = {0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00};
  std::optional<int> loops;
  std::vector<Frame> frames;
  bool trailer = true;
};

inline void Word(std::vector<std::uint8_t>& out, int v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

inline int TableBits(std::size_t entries) {
  int bits = 1;
  while ((std::size_t(2) << (bits - 1)) < entries) ++bits;
  return bits;  // the table holds 2 << (bits - 1) entries
}

inline void Table(std::vector<std::uint8_t>& out, const std::vector<std::uint32_t>& t) {
  const std::size_t size = std::size_t(2) << (TableBits(t.size()) - 1);
  for (std::size_t i = 0; i < size; ++i) {
    const std::uint32_t c = i < t.size() ? t[i] : 0;
    out.push_back(static_cast<std::uint8_t>(c >> 16));
    out.push_back(static_cast<std::uint8_t>(c >> 8));
    out.push_back(static_cast<std::uint8_t>(c));
  }
}

// The LZW stream of `pixels` as literals at minCodeSize + 1 bits.
inline std::vector<std::uint8_t> Lzw(const std::vector<std::uint8_t>& pixels, int minCodeSize) {
  std::vector<std::uint8_t> out;
  std::uint32_t acc = 0;
  int bits = 0;
  const int width = minCodeSize + 1, clear = 1 << minCodeSize;
  auto put = [&](int code) {
    acc |= static_cast<std::uint32_t>(code) << bits;
    bits += width;
    while (bits >= 8) {
      out.push_back(static_cast<std::uint8_t>(acc & 0xFF));
      acc >>= 8;
      bits -= 8;
    }
  };
  // Literals added since the clear: the table grows by one per literal after the first,
  // and the code width must not grow.
  const int chunk = (1 << minCodeSize) - 3;
  int sinceClear = chunk;
  for (std::uint8_t p : pixels) {
    if (sinceClear >= chunk) {
      put(clear);
      sinceClear = 0;
    }
    put(p & (clear - 1));
    ++sinceClear;
  }
  put(clear + 1);
  if (bits > 0) out.push_back(static_cast<std::uint8_t>(acc & 0xFF));
  return out;
}

inline void SubBlocks(std::vector<std::uint8_t>& out, const std::vector<std::uint8_t>& data) {
  for (std::size_t i = 0; i < data.size(); i += 255) {
    const std::size_t n = std::min<std::size_t>(255, data.size() - i);
    out.push_back(static_cast<std::uint8_t>(n));
    out.insert(out.end(), data.begin() + static_cast<std::ptrdiff_t>(i),
               data.begin() + static_cast<std::ptrdiff_t>(i + n));
  }
  out.push_back(0);
}

inline std::vector<std::uint8_t> Write(const Gif& g) {
  std::vector<std::uint8_t> out(g.signature.begin(), g.signature.end());
  int w = 0, h = 0;
  for (const auto& f : g.frames) {
    w = std::max(w, f.left + f.width);
    h = std::max(h, f.top + f.height);
  }
  Word(out, g.screenWidth >= 0 ? g.screenWidth : w);
  Word(out, g.screenHeight >= 0 ? g.screenHeight : h);
  if (g.globalTable.empty()) {
    out.push_back(0);
  } else {
    out.push_back(static_cast<std::uint8_t>(0x80 | (TableBits(g.globalTable.size()) - 1)));
  }
  out.push_back(0);  // background
  out.push_back(0);  // aspect
  if (!g.globalTable.empty()) Table(out, g.globalTable);
  if (g.loops) {
    out.insert(out.end(), {0x21, 0xFF, 11});
    for (char c : std::string("NETSCAPE2.0")) out.push_back(static_cast<std::uint8_t>(c));
    out.insert(out.end(), {3, 1});
    Word(out, *g.loops);
    out.push_back(0);
  }
  for (const auto& f : g.frames) {
    if (f.control) {
      out.insert(out.end(), {0x21, 0xF9, 4});
      out.push_back(static_cast<std::uint8_t>((f.disposal << 2) | (f.transparent >= 0 ? 1 : 0)));
      Word(out, f.delayCs);
      out.push_back(static_cast<std::uint8_t>(f.transparent >= 0 ? f.transparent : 0));
      out.push_back(0);
    }
    out.push_back(0x2C);
    Word(out, f.left);
    Word(out, f.top);
    Word(out, f.width);
    Word(out, f.height);
    std::uint8_t flags = f.interlaced ? 0x40 : 0;
    if (!f.localTable.empty()) flags |= static_cast<std::uint8_t>(0x80 | (TableBits(f.localTable.size()) - 1));
    out.push_back(flags);
    if (!f.localTable.empty()) Table(out, f.localTable);
    std::vector<std::uint8_t> pixels = f.pixels;
    pixels.resize(static_cast<std::size_t>(f.width) * static_cast<std::size_t>(f.height), 0);
    if (f.interlaced) {
      std::vector<std::uint8_t> ordered;
      const int start[4] = {0, 4, 2, 1}, step[4] = {8, 8, 4, 2};
      for (int pass = 0; pass < 4; ++pass)
        for (int r = start[pass]; r < f.height; r += step[pass])
          ordered.insert(ordered.end(), pixels.begin() + r * f.width, pixels.begin() + (r + 1) * f.width);
      pixels = ordered;
    }
    out.push_back(static_cast<std::uint8_t>(f.minCodeSize));
    SubBlocks(out, Lzw(pixels, std::clamp(f.minCodeSize, 2, 8)));
  }
  if (g.trailer) out.push_back(0x3B);
  return out;
}

// A picture of `count` frames of w x h, frame k filled with colour index k % 4.
inline Gif Frames(int count, int w = 4, int h = 4, int delayCs = 0) {
  Gif g;
  for (int k = 0; k < count; ++k) {
    Frame f;
    f.width = w;
    f.height = h;
    f.delayCs = delayCs;
    f.pixels.assign(static_cast<std::size_t>(w * h), static_cast<std::uint8_t>(k % 4));
    g.frames.push_back(f);
  }
  return g;
}

}  // namespace testgif
