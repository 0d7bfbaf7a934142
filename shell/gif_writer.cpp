/*
 * Turns a Qt picture into a GIF file through giflib: Indexed maps it to at most 256 colours, and
 * WriteFrames streams the indexed rows to disk as frames. WriteAnimatedGif first stacks its frames
 * into one tall picture so a single quantisation yields one shared table, then has WriteFrames cut
 * it back into frames of the first frame's height.
 */
#include "shell/gif_writer.h"

#include <fcntl.h>
#include <gif_lib.h>
#include <unistd.h>

#include <QFile>
#include <QPainter>
#include <cstdio>
#include <vector>

namespace {

// Up to 256 colours stay as they are; more are reduced by median cut over the whole picture,
// which keeps skin, hair and cloth tones that a fixed palette would band.
QImage Indexed(const QImage& source) {
  // Working from RGB32 gives each pixel one 32-bit value, which the exact round-trip check and the
  // channel split below both rely on.
  const QImage rgb = source.convertToFormat(QImage::Format_RGB32);
  const QImage exact = rgb.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
  // The threshold conversion is kept only when converting it back reproduces every pixel, as for a
  // few flat colours; any loss sends the picture to the quantiser.
  if (exact.colorCount() <= 256 && exact.convertToFormat(QImage::Format_RGB32) == rgb) return exact;

  const auto w = static_cast<unsigned>(rgb.width()), h = static_cast<unsigned>(rgb.height());
  std::vector<GifByteType> red(w * h), green(w * h), blue(w * h), out(w * h);
  for (unsigned y = 0; y < h; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(static_cast<int>(y)));
    for (unsigned x = 0; x < w; ++x) {
      red[y * w + x] = static_cast<GifByteType>(qRed(line[x]));
      green[y * w + x] = static_cast<GifByteType>(qGreen(line[x]));
      blue[y * w + x] = static_cast<GifByteType>(qBlue(line[x]));
    }
  }
  int size = 256;
  std::vector<GifColorType> map(256);
  // size goes in as the most colours allowed and comes back as the number used, which sizes the
  // table below; if quantising fails, the thresholded picture is returned instead.
  if (GifQuantizeBuffer(w, h, &size, red.data(), green.data(), blue.data(), out.data(),
                        map.data()) != GIF_OK)
    return exact;
  QImage indexed(rgb.size(), QImage::Format_Indexed8);
  QList<QRgb> table;
  for (int i = 0; i < size; ++i) {
    const GifColorType& c = map[static_cast<std::size_t>(i)];
    table.append(qRgb(c.Red, c.Green, c.Blue));
  }
  indexed.setColorTable(table);
  for (unsigned y = 0; y < h; ++y)
    std::copy(out.begin() + y * w, out.begin() + (y + 1) * w, indexed.scanLine(static_cast<int>(y)));
  return indexed;
}

}  // namespace

QImage GifColours(const QImage& image) { return Indexed(image).convertToFormat(QImage::Format_RGB32); }

namespace {

// Writes the rows of `image` (indexed) as frames of `height` rows each; with delays, each
// frame gets a graphic control extension (no disposal, no transparency).
bool WriteFrames(const QImage& image, int height, const std::vector<int>& delaysCs,
                 const QString& path) {
  int error = 0;
  // On success giflib takes over the descriptor; only when opening fails is it closed here.
  const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  GifFileType* gif = fd < 0 ? nullptr : EGifOpenFileHandle(fd, &error);
  if (!gif) {
    if (fd >= 0) ::close(fd);
    std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), GifErrorString(error));
    return false;
  }
  // Version 89a is set only when the graphic control extensions below will be written.
  if (!delaysCs.empty()) EGifSetGifVersion(gif, true);
  const QList<QRgb> table = image.colorTable();
  // 256 entries, padded with black past the picture's own colours, to match the 8 bits given to
  // the screen descriptor.
  ColorMapObject* map = GifMakeMapObject(256, nullptr);
  for (int i = 0; i < 256; ++i) {
    const QRgb c = i < table.size() ? table[i] : qRgb(0, 0, 0);
    map->Colors[i].Red = static_cast<GifByteType>(qRed(c));
    map->Colors[i].Green = static_cast<GifByteType>(qGreen(c));
    map->Colors[i].Blue = static_cast<GifByteType>(qBlue(c));
  }
  bool ok = EGifPutScreenDesc(gif, image.width(), height, 8, 0, map) == GIF_OK;
  std::vector<GifPixelType> row(static_cast<std::size_t>(image.width()));
  // Rows beyond whole frames are dropped: a stack of 48 rows cut at 16 gives 3 frames.
  const int frames = height > 0 ? image.height() / height : 0;
  for (int f = 0; ok && f < frames; ++f) {
    if (!delaysCs.empty()) {
      const int delay = delaysCs[static_cast<std::size_t>(f) % delaysCs.size()];
      // Byte 0 puts disposal method 1 in bits 2 to 4; bytes 1 and 2 hold the delay low byte first
      // (300 becomes 0x2C, 0x01).
      GifByteType control[4] = {static_cast<GifByteType>(1 << 2),
                                static_cast<GifByteType>(delay & 0xFF),
                                static_cast<GifByteType>((delay >> 8) & 0xFF), 0};
      ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, control) == GIF_OK;
    }
    ok = ok && EGifPutImageDesc(gif, 0, 0, image.width(), height, false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < height; ++y) {
      const uchar* line = image.constScanLine(f * height + y);
      std::copy(line, line + image.width(), row.begin());
      ok = EGifPutLine(gif, row.data(), image.width()) == GIF_OK;
    }
  }
  // Closing writes the end of the file, so its failure fails the whole write.
  if (EGifCloseFile(gif, &error) != GIF_OK) ok = false;
  GifFreeMapObject(map);
  if (!ok) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  return ok;
}

}  // namespace

bool WriteGif(const QImage& source, const QString& path) {
  const QImage image = Indexed(source);
  return WriteFrames(image, image.height(), {}, path);
}

bool WriteAnimatedGif(const std::vector<QImage>& frames, const std::vector<int>& delaysCs,
                      const QString& path) {
  if (frames.empty() || delaysCs.empty()) return false;
  const QSize size = frames.front().size();
  // One picture of all the frames, one under the other, gets the shared colour table.
  QImage stack(size.width(), size.height() * static_cast<int>(frames.size()), QImage::Format_RGB32);
  QPainter p(&stack);
  for (std::size_t i = 0; i < frames.size(); ++i)
    p.drawImage(0, size.height() * static_cast<int>(i), frames[i].scaled(size));
  p.end();
  return WriteFrames(Indexed(stack), size.height(), delaysCs, path);
}
