// Draws the pictures of the shops' goods at build time: 6001.jpg .. 6030.jpg (each item, 2490
// by 1800 twips) and 6101.jpg .. 6110.jpg (each shop's three goods together, 3795 by 2520),
// the pictures the At the Shops screen loads by name.
#include "games/at_the_shops/shop_goods.h"
#include "games/at_the_shops/shop_rules.h"
#include "tools/picture_tool.h"

bool DrawPictures(const QString& folder) {
  // Twice the size they are shown at, so that they stay sharp on large screens.
  const QSize itemSize(2 * 2490 / 15, 2 * 1800 / 15), shopSize(2 * 3795 / 15, 2 * 2520 / 15);
  bool ok = true;
  for (int item = 1; item <= shops::ItemCount; ++item)
    ok = shop_art::ItemImage(item, itemSize).save(folder + QString::fromStdString(shops::ItemPicture(item)), "JPG", 92) && ok;
  for (int shop = 1; shop <= shops::ShopCount; ++shop)
    ok = shop_art::ShopGoodsImage(shop, shopSize).save(folder + QString::fromStdString(shops::ShopPicture(shop)), "JPG", 92) && ok;
  return ok;
}
