#include "shell/gif_writer.h"

#include <fcntl.h>
#include <gif_lib.h>
#include <unistd.h>

#include <QFile>
#include <cstdio>
#include <vector>

namespace {

// Up to 256 colours stay as they are; more are reduced by median cut over the whole picture,
// which keeps skin, hair and cloth tones that a fixed palette would band.
QImage Indexed(const QImage& source) {
  const QImage rgb = source.convertToFormat(QImage::Format_RGB32);
  const QImage exact = rgb.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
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

bool WriteGif(const QImage& source, const QString& path) {
  const QImage image = Indexed(source);
  int error = 0;
  const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  GifFileType* gif = fd < 0 ? nullptr : EGifOpenFileHandle(fd, &error);
  if (!gif) {
    if (fd >= 0) ::close(fd);
    std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), GifErrorString(error));
    return false;
  }
  const QList<QRgb> table = image.colorTable();
  ColorMapObject* map = GifMakeMapObject(256, nullptr);
  for (int i = 0; i < 256; ++i) {
    const QRgb c = i < table.size() ? table[i] : qRgb(0, 0, 0);
    map->Colors[i].Red = static_cast<GifByteType>(qRed(c));
    map->Colors[i].Green = static_cast<GifByteType>(qGreen(c));
    map->Colors[i].Blue = static_cast<GifByteType>(qBlue(c));
  }
  bool ok = EGifPutScreenDesc(gif, image.width(), image.height(), 8, 0, map) == GIF_OK &&
            EGifPutImageDesc(gif, 0, 0, image.width(), image.height(), false, nullptr) == GIF_OK;
  std::vector<GifPixelType> row(static_cast<std::size_t>(image.width()));
  for (int y = 0; ok && y < image.height(); ++y) {
    const uchar* line = image.constScanLine(y);
    std::copy(line, line + image.width(), row.begin());
    ok = EGifPutLine(gif, row.data(), image.width()) == GIF_OK;
  }
  if (EGifCloseFile(gif, &error) != GIF_OK) ok = false;
  GifFreeMapObject(map);
  if (!ok) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  return ok;
}
