/*
 * Renders SVG resources and picture files at the screen's device pixel ratio, so each shows at its
 * layout size with the screen's detail. RenderArt underlies ArtIcon and ArtPanel. DrawnPicture
 * keeps one pixmap and asks the subclass's drawPicture for a new one whenever it is empty, after
 * redraw or letGo, or no longer matches the widget's size or ratio.
 */
#include "shell/kit/art.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

QPixmap RenderArt(const QString& resource, QSize size, qreal ratio, QColor background) {
  QSvgRenderer renderer(resource);
  // A missing or invalid source, an empty size, or a ratio that is not positive (NaN included)
  // gives a null pixmap.
  if (!renderer.isValid() || size.isEmpty() || !(ratio > 0)) return {};
  // Drawn at the screen's pixels, never a small picture enlarged.
  QPixmap pixmap(QSize(qRound(size.width() * ratio), qRound(size.height() * ratio)));
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(background);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  renderer.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
  return pixmap;
}

QPixmap LoadPicture(const std::string& file, qreal ratio, const PictureDrawer& draw) {
  QPixmap picture(QString::fromStdString(file));
  // At a ratio of 1 or less the file is returned as it is, and `draw` is never called.
  if (picture.isNull() || !(ratio > 1)) return picture;
  // For example, a 60 by 40 file at ratio 1.5 asks for 90 by 60 pixels.
  const QSize pixels(qRound(picture.width() * ratio), qRound(picture.height() * ratio));
  QImage drawn = draw ? draw(pixels) : QImage();
  // A drawer that returns another size is scaled to fit.
  if (!drawn.isNull() && drawn.size() != pixels)
    drawn = drawn.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  QPixmap shown = drawn.isNull()
                      ? picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                      : QPixmap::fromImage(drawn);
  shown.setDevicePixelRatio(ratio);
  return shown;
}

QIcon ArtIcon(const QString& resource, QSize size) {
  QIcon icon(RenderArt(resource, size));
  // Without an application the ratio counts as 1, so the icon holds only the scale-1 pixmap.
  const qreal ratio = qApp ? qApp->devicePixelRatio() : 1;
  if (ratio > 1) icon.addPixmap(RenderArt(resource, size, ratio));
  return icon;
}

DrawnPicture::DrawnPicture(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void DrawnPicture::redraw() {
  m_picture = QPixmap();
  update();
}

void DrawnPicture::paintEvent(QPaintEvent*) {
  const qreal ratio = devicePixelRatioF();
  // Drawn again when there is no picture, or when the widget's size or screen ratio has changed
  // since it was drawn.
  if (m_picture.isNull() || m_picture.deviceIndependentSize().toSize() != size() ||
      m_picture.devicePixelRatio() != ratio)
    m_picture = drawPicture(size(), ratio);
  QPainter p(this);
  // The widget paints every pixel: black where a picture could not be drawn.
  if (m_picture.isNull()) p.fillRect(rect(), Qt::black);
  else p.drawPixmap(0, 0, m_picture);
}

void DrawnPicture::hideEvent(QHideEvent*) {
  // Hiding this widget alone keeps the picture; it is let go only when its whole window is hidden.
  if (window()->isHidden()) letGo();
}

ArtPanel::ArtPanel(const QString& resource, QWidget* parent)
    : DrawnPicture(parent), m_resource(resource) {}

QPixmap ArtPanel::drawPicture(QSize size, qreal ratio) const {
  return RenderArt(m_resource, size, ratio, Qt::black);
}
