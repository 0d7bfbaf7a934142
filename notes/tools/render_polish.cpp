// Renders the Polish notes as pictures at build time: Polish-1.gif .. Polish11.gif, each page
// printed as the notes screen prints the other languages, and Polish12.gif, the Next button's
// arrow with "Dalej".
//   bw_render_polish <polish page file> <output folder>
#include <fcntl.h>
#include <gif_lib.h>
#include <unistd.h>

#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>
#include <vector>

#include "notes/page_text.h"

namespace {

// The picture box that covers the page's text area: 7455 by 4575 twips at 15 twips a pixel.
constexpr int kPageWidth = 497;
constexpr int kPageHeight = 305;
// The picture on the Next button (1455 by 615 twips) leaves room for the button's border.
constexpr int kArrowWidth = 88;
constexpr int kArrowHeight = 32;

// Converts the image to an 8-bit palette, then writes it as a single-frame GIF whose one global
// colour map has 256 entries. It prints a message to stderr and returns false if opening, any
// write or closing fails.
bool WriteGif(const QImage& source, const QString& path) {
  // Converting to RGB32 first gives the indexed conversion one known source format.
  // ThresholdDither maps each pixel to a palette colour without dither patterns, so the text's
  // edges stay solid.
  const QImage image = source.convertToFormat(QImage::Format_RGB32)
                           .convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
  int error = 0;
  // Readable by everyone, like the other pictures beside the program.
  const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Once EGifOpenFileHandle succeeds, the descriptor belongs to giflib and EGifCloseFile closes
  // it. If the open fails, the descriptor is closed here.
  GifFileType* gif = fd < 0 ? nullptr : EGifOpenFileHandle(fd, &error);
  if (!gif) {
    if (fd >= 0) ::close(fd);
    std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), GifErrorString(error));
    return false;
  }
  const QList<QRgb> table = image.colorTable();
  // GifMakeMapObject needs a power-of-two count. The converted palette can hold fewer than 256
  // colours, so the unused entries are filled with black.
  ColorMapObject* map = GifMakeMapObject(256, nullptr);
  for (int i = 0; i < 256; ++i) {
    const QRgb c = i < table.size() ? table[i] : qRgb(0, 0, 0);
    map->Colors[i].Red = static_cast<GifByteType>(qRed(c));
    map->Colors[i].Green = static_cast<GifByteType>(qGreen(c));
    map->Colors[i].Blue = static_cast<GifByteType>(qBlue(c));
  }
  // A colour resolution of 8 bits, background index 0 and the global map. The image descriptor
  // covers the whole screen, is not interlaced and has no local map, so each pixel byte indexes
  // the global map.
  bool ok = EGifPutScreenDesc(gif, image.width(), image.height(), 8, 0, map) == GIF_OK &&
            EGifPutImageDesc(gif, 0, 0, image.width(), image.height(), false, nullptr) == GIF_OK;
  // Each scanline is copied into a buffer of exactly width bytes because EGifPutLine takes a
  // non-const pointer and writes only width pixels of the padded scanline.
  std::vector<GifPixelType> row(static_cast<std::size_t>(image.width()));
  for (int y = 0; ok && y < image.height(); ++y) {
    const uchar* line = image.constScanLine(y);
    std::copy(line, line + image.width(), row.begin());
    ok = EGifPutLine(gif, row.data(), image.width()) == GIF_OK;
  }
  // The file is closed even after a failed line, so the handle and the descriptor are always
  // released.
  if (EGifCloseFile(gif, &error) != GIF_OK) ok = false;
  GifFreeMapObject(map);
  if (!ok) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  return ok;
}

// A white page at the text area's size, with the lines laid out by notes::PaintLines in
// notes::PageFont, in black.
QImage RenderPage(const QStringList& lines) {
  QImage image(kPageWidth, kPageHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setPen(Qt::black);
  notes::PaintLines(p, lines, notes::PageFont());
  return image;
}

// "Dalej" and a filled arrow are centred as one group on the teal button face. For example, a word
// 50 px wide gives a left edge of (88 − 50 − 6 − 22) / 2 = 5.
QImage RenderNextButton() {
  QImage image(kArrowWidth, kArrowHeight, QImage::Format_RGB32);
  image.fill(QColor(0, 192, 192));  // the buttons' teal
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QFont font("Comic Sans MS");
  font.setPixelSize(19);
  font.setBold(true);
  p.setFont(font);
  p.setPen(Qt::black);
  const QFontMetrics fm(font);
  const QString word = QString::fromUtf8("Dalej");
  const int textWidth = fm.horizontalAdvance(word);
  const int arrowWidth = 22;
  const int left = (kArrowWidth - textWidth - 6 - arrowWidth) / 2;
  // This centres the span from ascent to descent vertically. For example, ascent 20 and descent 5
  // give a baseline at (32 + 20 − 5) / 2 = 23.
  const int baseline = (kArrowHeight + fm.ascent() - fm.descent()) / 2;
  p.drawText(left, baseline, word);
  const double x0 = left + textWidth + 6;
  const double mid = kArrowHeight / 2.0;
  // The arrow starts 6 px after the word. Its shaft is 6 px high and 12 px long, its head is 18 px
  // high, and its tip lies 22 px from the start, on the middle line.
  QPainterPath arrow;
  arrow.moveTo(x0, mid - 3);
  arrow.lineTo(x0 + 12, mid - 3);
  arrow.lineTo(x0 + 12, mid - 9);
  arrow.lineTo(x0 + arrowWidth, mid);
  arrow.lineTo(x0 + 12, mid + 9);
  arrow.lineTo(x0 + 12, mid + 3);
  arrow.lineTo(x0, mid + 3);
  arrow.closeSubpath();
  p.fillPath(arrow, Qt::black);
  return image;
}

}  // namespace

// QGuiApplication comes first because fonts and painting need it. The exit code is 2 for wrong
// arguments and 1 when the input can't be read or any picture fails.
int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <polish page file> <output folder>\n", argv[0]);
    return 2;
  }
  // When Comic Sans MS isn't installed, Qt uses Comic Neue in its place, both here and in the page
  // font if that asks for the same family.
  QFont::insertSubstitution("Comic Sans MS", "Comic Neue");
  QFile file(QString::fromLocal8Bit(argv[1]));
  if (!file.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 1;
  }
  const auto pages = notes::ParsePages(QString::fromUtf8(file.readAll()));
  const QString folder = QString::fromLocal8Bit(argv[2]) + "/";
  bool ok = true;
  // Each page number gives Polish<page>.gif. A missing page is reported and skipped, and the other
  // pages are still written.
  for (int page = notes::kFirstPage; page <= notes::kLanguagePage; ++page) {
    const QStringList lines = notes::BuildPage(pages, notes::Polish, page);
    if (lines.isEmpty()) {
      std::fprintf(stderr, "the Polish page %d is missing\n", page);
      ok = false;
      continue;
    }
    // WriteGif is called before `&& ok`, so every file is attempted even after an earlier failure.
    ok = WriteGif(RenderPage(lines), folder + QString("Polish%1.gif").arg(page)) && ok;
  }
  ok = WriteGif(RenderNextButton(), folder + "Polish12.gif") && ok;
  return ok ? 0 : 1;
}
