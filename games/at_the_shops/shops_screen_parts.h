#pragma once
// What the files of the At the Shops screen share: the street drawn under every other control,
// made with the screen's layout (at_the_shops_layout.cpp) and moved on by its walking
// (at_the_shops.cpp), and the pause before a sound that the street's car and the counter's
// replies keep alike (shop_counter.cpp).
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include "games/at_the_shops/shop_art.h"
#include "shell/kit/art.h"

namespace shops_screen {

inline constexpr int SoundDelay = 20;  // SoundTimer1, SoundTimer2, SoundTimer3

}  // namespace shops_screen

// The street itself: drawn once per section and size, under every other control.
class StreetView : public DrawnPicture {
 public:
  explicit StreetView(QWidget* parent) : DrawnPicture(parent) { setMouseTracking(true); }
  void setSection(int section) {
    if (section == m_section) return;
    m_section = section;
    redraw();
  }

 protected:
  QPixmap drawPicture(QSize size, qreal ratio) const override {
    return shop_art::Street(size, ratio, m_section);
  }

 private:
  int m_section = 0;
};
