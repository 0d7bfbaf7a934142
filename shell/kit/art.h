#pragma once
// Artwork drawn from SVG sources built into the program.
#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <functional>
#include <string>

// A widget that shows a picture drawn in code at its size and at the screen's pixels, under
// the controls laid on it. The picture is drawn on the first paint and kept while neither
// changes; when the widget's window is hidden it is let go and drawn again on the next visit,
// so a screen out of view holds no picture of its own.
class DrawnPicture : public QWidget {
  Q_OBJECT
 public:
  explicit DrawnPicture(QWidget* parent);
  // Lets the picture go now: the screen that hides does this for a picture hidden before it.
  void letGo() { m_picture = QPixmap(); }

 protected:
  // The picture for `size` (the layout's pixels) at `ratio` screen pixels to each of them.
  virtual QPixmap drawPicture(QSize size, qreal ratio) const = 0;
  // What the picture shows has changed: it is drawn again on the next paint.
  void redraw();

  void paintEvent(QPaintEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  QPixmap m_picture;
};

// A borderless picture box that shows an SVG picture scaled to its size, black behind.
class ArtPanel : public DrawnPicture {
 public:
  ArtPanel(const QString& resource, QWidget* parent);

 protected:
  QPixmap drawPicture(QSize size, qreal ratio) const override;

 private:
  QString m_resource;
};

// The SVG picture rendered at `size` (in the layout's pixels) for a screen of `ratio` pixels
// to each of them, on `background`; an empty pixmap when the picture is missing.
QPixmap RenderArt(const QString& resource, QSize size, qreal ratio = 1,
                  QColor background = Qt::transparent);
// Draws a picture again at `pixels`, the size of its file times the screen's ratio.
using PictureDrawer = std::function<QImage(QSize pixels)>;

// A picture file of the Pictures folder, for a widget on a screen of `ratio` pixels to each
// pixel of the layout. At scale 1 it is the file itself. At a larger scale it is drawn again at
// the screen's pixels by `draw`, where the game can draw it, else the file enlarged smoothly;
// either way it shows at the file's size in the layout. A missing file gives an empty pixmap.
QPixmap LoadPicture(const std::string& file, qreal ratio, const PictureDrawer& draw = {});

// An icon drawn at `size` for scale 1 and for the program's scale.
QIcon ArtIcon(const QString& resource, QSize size);
