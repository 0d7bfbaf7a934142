// Draws UK Tour's pictures at build time, the ones the screen loads by name from Pictures/:
// Dice1.gif .. Dice6.gif (the die rolling), DiceStop1.gif .. DiceStop6.gif (the die at rest)
// and TwoTokens0.ico .. TwoTokens6.ico (two tokens on one square). A two-token file is named
// by player 1's colour and holds seven pictures, one for each colour player 2 may have, in
// the order of the colours: the screen reads the picture of player 2's colour from it.
#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QtEndian>
#include <cstdio>

#include "games/uk_tour/tour_pictures.h"
#include "shell/gif_writer.h"
#include "tools/picture_tool.h"

namespace {

constexpr int ColourRows = 7;
constexpr int IcoHeader = 6, IcoEntry = 16;

// One picture as an icon file of one image: its directory entry and its data.
bool IconOfOne(const QImage& image, QByteArray& entry, QByteArray& data) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "ico");
  if (!writer.write(image)) return false;
  const QByteArray file = buffer.data();
  if (file.size() < IcoHeader + IcoEntry) return false;
  entry = file.mid(IcoHeader, IcoEntry);
  const auto offset = qFromLittleEndian<quint32>(file.constData() + IcoHeader + 12);
  data = file.mid(static_cast<qsizetype>(offset));
  return true;
}

// Several pictures in one icon file: the header, every entry with its data's new offset,
// then the data in the same order.
bool WriteIcons(const std::vector<QImage>& images, const QString& path) {
  QByteArray entries, datas;
  const auto count = static_cast<quint16>(images.size());
  quint32 offset = IcoHeader + IcoEntry * count;
  for (const QImage& image : images) {
    QByteArray entry, data;
    if (!IconOfOne(image, entry, data)) return false;
    qToLittleEndian<quint32>(static_cast<quint32>(data.size()), entry.data() + 8);
    qToLittleEndian<quint32>(offset, entry.data() + 12);
    offset += static_cast<quint32>(data.size());
    entries += entry;
    datas += data;
  }
  QByteArray header(IcoHeader, '\0');
  qToLittleEndian<quint16>(1, header.data() + 2);
  qToLittleEndian<quint16>(count, header.data() + 4);
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(header + entries + datas) == offset;
}

}  // namespace

bool DrawPictures(const QString& folder) {
  bool ok = true;
  for (int face = 1; face <= 6; ++face) {
    ok = WriteGif(tour_art::DiceStopImage(face), folder + QString("DiceStop%1.gif").arg(face)) && ok;
    std::vector<QImage> frames;
    std::vector<int> delays;
    for (const tour_art::DiceFrame& frame : tour_art::DiceRollFrames(face)) {
      frames.push_back(frame.image);
      delays.push_back(frame.delayCs);
    }
    ok = WriteAnimatedGif(frames, delays, folder + QString("Dice%1.gif").arg(face)) && ok;
  }
  for (int first = 0; first < ColourRows; ++first) {
    const QString path = folder + QString("TwoTokens%1.ico").arg(first);
    std::vector<QImage> pictures;
    for (int second = 0; second < ColourRows; ++second)
      pictures.push_back(tour_art::TwoTokensImage(first, second, 32));
    if (!WriteIcons(pictures, path)) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      ok = false;
    }
  }
  return ok;
}
