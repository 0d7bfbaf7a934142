// Renders the desktop icon at the sizes of the hicolor theme at build time, with Qt's SVG renderer
// (the one that draws the program's own art), so the PNG icons need no tool beyond the build's.
//   bw_render_icon <icon.svg> <hicolor folder> <size>...
// writes <hicolor folder>/<size>x<size>/apps/<name of the SVG>.png for each size.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

namespace {

QImage Render(QSvgRenderer& icon, int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  icon.render(&painter, QRectF(0, 0, size, size));
  return image;
}

bool WriteIcon(QSvgRenderer& icon, int size, const QDir& hicolor, const QString& name) {
  const QString folder = QStringLiteral("%1x%1/apps").arg(size);
  const QString path = hicolor.filePath(folder + '/' + name + ".png");
  if (!hicolor.mkpath(folder) || !Render(icon, size).save(path, "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // The icon's lettering needs the font database, which only a GUI application has.
  QGuiApplication app(argc, argv);
  if (argc < 4) {
    std::fprintf(stderr, "usage: bw_render_icon <icon.svg> <hicolor folder> <size>...\n");
    return 2;
  }
  const QString source = QString::fromLocal8Bit(argv[1]);
  QSvgRenderer icon(source);
  if (!icon.isValid()) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 1;
  }
  icon.setAspectRatioMode(Qt::KeepAspectRatio);
  const QDir hicolor(QString::fromLocal8Bit(argv[2]));
  const QString name = QFileInfo(source).completeBaseName();
  for (int i = 3; i < argc; ++i) {
    bool isNumber = false;
    const int size = QString::fromLocal8Bit(argv[i]).toInt(&isNumber);
    if (!isNumber || size <= 0) {
      std::fprintf(stderr, "not an icon size: %s\n", argv[i]);
      return 2;
    }
    if (!WriteIcon(icon, size, hicolor, name)) return 1;
  }
  return 0;
}
