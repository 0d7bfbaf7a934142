#pragma once
// Artwork drawn from SVG sources built into the program.
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <functional>
#include <string>

// A borderless picture box that shows an SVG picture scaled to its size, black behind.
class ArtPanel : public QWidget {
 public:
  ArtPanel(const QString& resource, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QString m_resource;
  QPixmap m_cache;
};

// The SVG picture rendered at `size` (in the layout's pixels) for a screen of `ratio` pixels
// to each of them; an empty pixmap when the picture is missing.
QPixmap RenderArt(const QString& resource, QSize size, qreal ratio = 1);
// Draws a picture again at `pixels`, the size of its file times the screen's ratio.
using PictureDrawer = std::function<QImage(QSize pixels)>;

// A picture file of the Pictures folder, for a widget on a screen of `ratio` pixels to each
// pixel of the layout. At scale 1 it is the file itself. At a larger scale it is drawn again at
// the screen's pixels by `draw`, where the game can draw it, else the file enlarged smoothly;
// either way it shows at the file's size in the layout. A missing file gives an empty pixmap.
QPixmap LoadPicture(const std::string& file, qreal ratio, const PictureDrawer& draw = {});

// An icon drawn at `size` for scale 1 and for the program's scale.
QIcon ArtIcon(const QString& resource, QSize size);
