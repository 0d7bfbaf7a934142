/*
 * Draws each of the thirty goods, and a shop's display of its goods, by calling a drawing routine
 * chosen by item number. DrawItem scales that routine's fixed stage to fit a given area.
 * DrawShopGoods looks up a shop's first three items in the item table and draws them on a counter.
 * ItemImage and ShopGoodsImage fill an image with a gradient in the shop's colour and then draw on
 * it.
 */
#include "games/at_the_shops/shop_goods.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>

#include "games/at_the_shops/shop_goods_parts.h"
#include "games/at_the_shops/shop_rules.h"

namespace shop_art {

namespace {

using namespace goods;

using Drawing = void (*)(QPainter&);
// Indexed by item number minus one, so item 1 is Notebook and item 30 is Cod. The order must
// follow the numbering of the items in the shop rules.
constexpr std::array<Drawing, 30> Drawings = {
    Notebook, Pencils,  Pens,   RoastBeef,   Ham,         PorkChops,  CreamCakes, Bread,
    StrawberryTarts, Shoes, Sandals, Boots,  Jeans,       Shirt,      Jacket,     TennisBalls,
    Football, Racket,   Toothpaste, Toothbrush, Plasters, Daffodils,  Rose,       Flowerpots,
    Melon,    Grapes,   Apples, Haddock,     Prawns,      Cod};

QColor Backdrop(int shop) {
  static const std::array<QColor, 10> colours = {
      QColor(225, 235, 250), QColor(250, 235, 215), QColor(235, 225, 245), QColor(220, 245, 245),
      QColor(235, 250, 215), QColor(250, 225, 225), QColor(240, 230, 220), QColor(220, 245, 225),
      QColor(250, 230, 240), QColor(215, 235, 250)};
  // Shop 1 takes the first colour and shop 10 the last. A shop number above 10 wraps round to the
  // start.
  return colours[static_cast<std::size_t>((shop - 1) % 10)];
}

}  // namespace

void DrawItem(QPainter& p, const QRectF& area, int item) {
  // Out-of-range items draw nothing, which keeps the array index in bounds.
  if (item < 1 || item > 30) return;
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // The smaller of the two ratios is used so the whole stage fits. For an area twice the stage's
  // width and equal to its height, the scale is 1 and the picture is centred sideways.
  const qreal scale = std::min(area.width() / StageW, area.height() / StageH);
  p.translate(area.center() - QPointF(StageW * scale / 2, StageH * scale / 2));
  p.scale(scale, scale);
  Drawings[static_cast<std::size_t>(item - 1)](p);
  p.restore();
}

void DrawShopGoods(QPainter& p, const QRectF& area, int shop) {
  if (shop < 1 || shop > 10) return;
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // A wooden counter top under the three goods, the middle one at the back.
  const QRectF counter(area.left(), area.top() + area.height() * 0.8, area.width(), area.height() * 0.2);
  p.setPen(Qt::NoPen);
  p.setBrush(Shine(QColor(170, 120, 70), counter.topLeft(), counter.bottomLeft()));
  p.drawRect(counter);
  p.setBrush(QColor(120, 80, 45));
  p.drawRect(QRectF(counter.left(), counter.top(), counter.width(), counter.height() * 0.12));
  // Items are scanned in number order and the first three whose shop matches are kept. n counts
  // them, so a shop with fewer items shows fewer.
  int items[3], n = 0;
  for (int item = 1; item <= shops::ItemCount && n < 3; ++item)
    if (shops::ItemAt(item).shopNumber == shop) items[n++] = item;
  // Each item is 40% of the width, but the centres are only 30% apart, so neighbours overlap.
  const qreal w = area.width() * 0.4, h = w * StageH / StageW;
  const std::array<qreal, 3> centres = {0.2, 0.5, 0.8};
  // The middle item is painted first, so the two side items paint over it and it appears at the
  // back.
  for (int i : {1, 0, 2}) {
    if (i >= n) continue;
    // The middle item stands 10% into the counter and the side items 55%, so the side items sit
    // lower and nearer.
    const qreal bottom = counter.top() + counter.height() * (i == 1 ? 0.1 : 0.55);
    DrawItem(p, QRectF(area.left() + area.width() * centres[static_cast<std::size_t>(i)] - w / 2, bottom - h, w, h),
             items[i]);
  }
  p.restore();
}

QImage ItemImage(int item, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  // An out-of-range item gets shop 1's colour, and DrawItem then leaves only the plain gradient.
  const int shop = item >= 1 && item <= shops::ItemCount ? shops::ItemAt(item).shopNumber : 1;
  QPainter p(&image);
  QLinearGradient g(0, 0, 0, size.height());
  g.setColorAt(0, Backdrop(shop).lighter(104));
  g.setColorAt(1, Backdrop(shop).darker(106));
  p.fillRect(image.rect(), g);
  // The item is drawn with a 6% margin on each side of the image.
  DrawItem(p, QRectF(QPointF(0, 0), size).adjusted(size.width() * 0.06, size.height() * 0.06,
                                                    -size.width() * 0.06, -size.height() * 0.06),
           item);
  return image;
}

QImage ShopGoodsImage(int shop, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  QPainter p(&image);
  QLinearGradient g(0, 0, 0, size.height());
  g.setColorAt(0, Backdrop(shop).lighter(106));
  g.setColorAt(1, Backdrop(shop).darker(108));
  p.fillRect(image.rect(), g);
  DrawShopGoods(p, QRectF(QPointF(0, 0), size).adjusted(8, 8, -8, -4), shop);
  return image;
}

}  // namespace shop_art
