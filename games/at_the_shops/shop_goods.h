#pragma once
// The thirty goods of the shops drawn in code, each on its own and three to a shop's display.
// The build writes them out as the pictures the screen loads by name (60NN.jpg, 61NN.jpg);
// the street's shop windows show them too.
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>

namespace shop_art {

// Item 1..30 drawn to fill `area` (best at the picture's shape, 2490 by 1800).
void DrawItem(QPainter& p, const QRectF& area, int item);
// The three goods of shop 1..10 side by side on a counter.
void DrawShopGoods(QPainter& p, const QRectF& area, int shop);
// The pictures as written to 60NN.jpg and 61NN.jpg.
QImage ItemImage(int item, QSize size);
QImage ShopGoodsImage(int shop, QSize size);

}  // namespace shop_art
