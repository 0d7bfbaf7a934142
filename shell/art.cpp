/*
 * Draws SVG resources into transparent pixmaps. ArtPanel keeps one rendered at its current size
 * and paints from that cache over black.
 */
#include "shell/art.h"

#include <QPainter>
#include <QSvgRenderer>

QPixmap RenderArt(const QString& resource, QSize size) {
  QSvgRenderer renderer(resource);
  if (!renderer.isValid() || size.isEmpty()) return {};
  QPixmap pixmap(size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  renderer.render(&p);
  return pixmap;
}

QIcon ArtIcon(const QString& resource, QSize size) { return QIcon(RenderArt(resource, size)); }

ArtPanel::ArtPanel(const QString& resource, QWidget* parent)
    : QWidget(parent), m_resource(resource) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ArtPanel::paintEvent(QPaintEvent*) {
  // The picture is rendered again only when the widget's size changes. A missing picture leaves a
  // null pixmap, so only the black shows.
  if (m_cache.size() != size()) m_cache = RenderArt(m_resource, size());
  QPainter p(this);
  p.fillRect(rect(), Qt::black);
  if (!m_cache.isNull()) p.drawPixmap(0, 0, m_cache);
}
