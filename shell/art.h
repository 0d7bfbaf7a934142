#pragma once
// Artwork drawn from SVG sources built into the program.
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QWidget>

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
// An icon drawn at `size` for scale 1 and for the program's scale.
QIcon ArtIcon(const QString& resource, QSize size);
