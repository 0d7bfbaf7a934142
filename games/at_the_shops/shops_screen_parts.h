#pragma once
// What the files of the At the Shops screen share: the street drawn under every other control,
// made with the screen's layout (at_the_shops_layout.cpp) and moved on by its walking
// (at_the_shops.cpp), and the pause before a sound that the street's car and the counter's
// replies keep alike (shop_counter.cpp).
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include "games/at_the_shops/shop_art.h"

namespace shops_screen {

inline constexpr int SoundDelay = 20;  // SoundTimer1, SoundTimer2, SoundTimer3

}  // namespace shops_screen

// The street itself: drawn once per section and size, under every other control.
class StreetView : public QWidget {
 public:
  explicit StreetView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
  }
  void setSection(int section) {
    if (section == m_section) return;
    m_section = section;
    m_cache = {};
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    const qreal ratio = devicePixelRatioF();
    if (m_cache.isNull() || m_cache.deviceIndependentSize().toSize() != size() ||
        m_cache.devicePixelRatio() != ratio)
      m_cache = shop_art::Street(size(), ratio, m_section);
    QPainter p(this);
    p.drawPixmap(0, 0, m_cache);
  }
  // A hidden screen keeps no picture of its own: drawn again on the next visit.
  void hideEvent(QHideEvent*) override {
    if (window()->isHidden()) m_cache = QPixmap();
  }

 private:
  int m_section = 0;
  QPixmap m_cache;
};
