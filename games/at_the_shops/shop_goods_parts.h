#pragma once
// What the files of the goods' drawings share: the stage every item is drawn on, the pen and
// the shading they are drawn with, and the thirty items themselves, drawn by the shops that
// sell them (shop_goods_wares.cpp, shop_goods_food.cpp) and put in the rules' order by
// shop_goods.cpp.
#include <QBrush>
#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPen>
#include <QRectF>

namespace shop_art::goods {

// Every item is drawn on a stage 100 wide and 72 high.
inline constexpr qreal StageW = 100, StageH = 72;
inline const QColor Outline(50, 40, 30);

inline void Pen(QPainter& p, qreal width = 0.8, QColor c = Outline) { p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)); }

inline QBrush Shine(QColor base, QPointF from, QPointF to) {
  QLinearGradient g(from, to);
  g.setColorAt(0, base.lighter(135));
  g.setColorAt(1, base.darker(115));
  return g;
}

inline void Shadow(QPainter& p, QRectF r) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 40));
  p.drawEllipse(r);
  p.restore();
}

// Each item drawn on the stage, by the shop that sells it.
// The stationer
void Notebook(QPainter& p);
void Pencils(QPainter& p);
void Pens(QPainter& p);
// The butcher
void RoastBeef(QPainter& p);
void Ham(QPainter& p);
void PorkChops(QPainter& p);
// The baker
void CreamCakes(QPainter& p);
void Bread(QPainter& p);
void StrawberryTarts(QPainter& p);
// The shoe shop
void Shoes(QPainter& p);
void Sandals(QPainter& p);
void Boots(QPainter& p);
// Clothes
void Jeans(QPainter& p);
void Shirt(QPainter& p);
void Jacket(QPainter& p);
// The sports shop
void TennisBalls(QPainter& p);
void Football(QPainter& p);
void Racket(QPainter& p);
// The chemist
void Toothpaste(QPainter& p);
void Toothbrush(QPainter& p);
void Plasters(QPainter& p);
// The florist
void Daffodils(QPainter& p);
void Rose(QPainter& p);
void Flowerpots(QPainter& p);
// The fruit shop
void Melon(QPainter& p);
void Grapes(QPainter& p);
void Apples(QPainter& p);
// The fishmonger
void Haddock(QPainter& p);
void Prawns(QPainter& p);
void Cod(QPainter& p);

}  // namespace shop_art::goods
