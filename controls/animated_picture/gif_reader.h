#pragma once
// Reading GIF87a and GIF89a pictures: the block scan that finds the frames, their colour
// tables and timing, and the LZW decoder for a frame's image data. Plain C++, no Qt.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace anigif {

// Colour table entries as 0x00RRGGBB.
using ColourTable = std::vector<std::uint32_t>;

// Pictures beyond these bounds are refused like any bad file, so that a few bytes cannot
// claim gigabytes of canvas.
inline constexpr int kMaxSide = 16384;                         // pixels, either direction
inline constexpr long long kMaxPicturePixels = 1LL << 24;      // the canvas: 64 MB as ARGB
inline constexpr long long kMaxAllFramePixels = 1LL << 26;     // every frame's indices together

struct FrameInfo {
  int left = 0, top = 0, width = 0, height = 0;
  int delayMs = 0;             // hundredths of a second times 10; 0 without a control block
  bool transparent = false;
  int transparentIndex = 0;
  int disposal = 0;            // 0..3; 3 on the first frame is taken as 0
  bool hasLocalTable = false;
  ColourTable localTable;
  bool interlaced = false;
  int minCodeSize = 0;
  std::size_t dataOffset = 0;  // the first sub-block's length byte
  std::size_t dataBytes = 0;   // the sub-blocks' payload together
};

struct Picture {
  int screenWidth = 0, screenHeight = 0;  // the header's logical screen
  bool hasGlobalTable = false;
  ColourTable globalTable;
  std::optional<int> loops;               // from a "NETSCAPE2.0" extension
  std::vector<FrameInfo> frames;
  int width = 0, height = 0;              // largest right and bottom edge of the frames
};

// Whether the bytes begin with "gif89a" or "gif87a", in any case.
bool HasGifHeader(std::span<const std::uint8_t> bytes);

// Scans the blocks. Gives false when nothing can be shown: no GIF header, no complete
// frame, a frame without any colour table, a frame of zero size or with an LZW code size
// out of range, or a picture beyond the size limits above.
bool ScanGif(std::span<const std::uint8_t> bytes, Picture& out);

// Decodes one frame's image data into width * height colour indices, row by row (interlaced
// rows put in their places). Data that ends early or turns invalid leaves the remaining
// pixels at the frame's transparent index (0 when it has none).
std::vector<std::uint8_t> DecodeFrame(std::span<const std::uint8_t> bytes, const FrameInfo& f);

}  // namespace anigif
