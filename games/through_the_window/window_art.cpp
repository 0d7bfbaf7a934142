#include "games/through_the_window/window_art.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

#include "games/through_the_window/window_art_paint.h"
#include "shell/kit/ui.h"

using window::Furniture;
using window::Preposition;
using window::Thing;

namespace window_art {

namespace {

// --- Labels -----------------------------------------------------------------------------

// Puts a rectangle of `size` centred on `x` (or starting at it, or ending at it) with its
// bottom at `bottom` (or its top at `top`), inside the glass.
enum class Align { Left, Centre, Right };
QRect Anchored(QSize size, int x, Align align, int y, bool above) {
  int left = align == Align::Left ? x : align == Align::Right ? x - size.width() : x - size.width() / 2;
  int top = above ? y - size.height() : y;
  const QRect inside = Glass.adjusted(LabelGap, LabelGap + 10, -LabelGap, -LabelGap);  // clear of the roller
  left = std::clamp(left, inside.left(), std::max(inside.left(), inside.right() + 1 - size.width()));
  top = std::clamp(top, inside.top(), std::max(inside.top(), inside.bottom() + 1 - size.height()));
  return QRect(QPoint(left, top), size);
}

}  // namespace

// --- Geometry ---------------------------------------------------------------------------

QRect GlassRect() { return Glass; }
QRect SkirtingRect() { return QRect(Glass.left(), SkirtingTop, Glass.width(), Floor - SkirtingTop); }
int FloorTop() { return Floor; }
QRect PictureFrameRect() { return PictureFrame; }
QRect ClockRect() {
  return QRectF(ClockCentre.x() - ClockRadius, ClockCentre.y() - ClockRadius, 2 * ClockRadius,
                2 * ClockRadius)
      .toAlignedRect();
}

QRect FurnitureRect(Furniture piece) {
  const window::Rect& r = window::PieceOf(piece).picture;
  return QRect(Px(r.left), Px(r.top), Px(r.width), Px(r.height));
}

QRect ArticleRect(int leftTwips, int topTwips) {
  return QRect(Px(leftTwips), Px(topTwips), ArticlePx, ArticlePx);
}

Spot SpotAt(QPoint p) {
  using window::PointerOver;
  if (!Glass.contains(p)) return {PointerOver::Edge, std::nullopt};
  const QPointF d = QPointF(p) + QPointF(0.5, 0.5) - ClockCentre;
  if (std::hypot(d.x(), d.y()) <= ClockRadius) return {PointerOver::Thing, Thing::Clock};
  if (PictureFrame.contains(p)) return {PointerOver::Thing, Thing::Picture};
  if (SkirtingRect().contains(p)) return {PointerOver::Edge, std::nullopt};
  if (p.y() >= Floor) return {PointerOver::Thing, Thing::Carpet};
  return {PointerOver::Thing, Thing::Wall};
}

Depth DepthOf(Preposition preposition) {
  switch (preposition) {
    case Preposition::Behind: return Depth::Behind;
    case Preposition::In:
    case Preposition::Under: return Depth::Inside;
    default: return Depth::Free;
  }
}

// --- Pictures ---------------------------------------------------------------------------

QPixmap RoomPicture(qreal ratio) {
  QPixmap pm = Blank(QSize(RoomWidth, RoomHeight), ratio);
  QPainter p(&pm);
  Begin(p);
  PaintWall(p);
  PaintPicture(p);
  PaintClock(p);
  PaintSkirting(p);
  PaintCarpet(p);
  PaintFrame(p);
  return pm;
}

QPixmap FurniturePicture(Furniture piece, Layer layer, qreal ratio) {
  QPixmap pm = Blank(FurnitureRect(piece).size(), ratio);
  QPainter p(&pm);
  Begin(p);
  switch (piece) {
    case Furniture::Cupboard: PaintCupboard(p, layer); break;
    case Furniture::Chair: PaintChair(p, layer); break;
    case Furniture::Box: PaintBox(p, layer); break;
    case Furniture::Table: PaintTable(p, layer); break;
    case Furniture::None: break;
  }
  return pm;
}

QPixmap ArticlePicture(int picture, qreal ratio) {
  QPixmap pm = Blank(QSize(ArticlePx, ArticlePx), ratio);
  QPainter p(&pm);
  Begin(p);
  const int object = window::ObjectOfPicture(picture);
  const bool behind = picture >= window::ObjectCount;
  // Behind furniture an object stands in its shade: no shadow of its own, and darker.
  const Footprint& foot = Footprints[static_cast<std::size_t>(object)];
  if (!behind) FloorShadow(p, foot.centre, foot.width);
  PaintObject(p, object);
  if (behind) {
    p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    p.fillRect(QRect(0, 0, ArticlePx, ArticlePx), QColor(0x20, 0x18, 0x30, 70));
  }
  return pm;
}

// --- Label places -----------------------------------------------------------------------

QRect ThingLabelRect(Thing thing, QSize size) {
  auto above = [&](Furniture f, int dx = 0) {
    const QRect r = FurnitureRect(f);
    return Anchored(size, r.center().x() + dx, Align::Centre, r.top() - LabelGap, true);
  };
  switch (thing) {
    case Thing::Picture:
      return Anchored(size, PictureFrame.center().x(), Align::Centre, PictureFrame.bottom() + LabelGap, false);
    case Thing::Clock:
      return Anchored(size, static_cast<int>(ClockCentre.x()), Align::Centre,
                      static_cast<int>(ClockCentre.y() + ClockRadius) + LabelGap, false);
    case Thing::Cupboard: return above(Furniture::Cupboard);
    case Thing::Chair: return above(Furniture::Chair);
    case Thing::Box: return above(Furniture::Box);
    case Thing::Table: return above(Furniture::Table, 68);  // clear of what stands on it
    case Thing::Wall: return Anchored(size, 580, Align::Centre, 40, false);
    case Thing::Carpet: return Anchored(size, 640, Align::Centre, Glass.bottom() - 8, true);
  }
  return {};
}

QRect ExampleLabelRect(int k, QSize size) {
  const auto& examples = window::ExampleArticles();
  auto at = [&](int picture) {
    for (const window::ShownArticle& a : examples)
      if (a.picture == picture) return ArticleRect(a.left, a.top);
    return QRect();
  };
  switch (k) {
    case 0:  // the pencil behind the cupboard: over its head, left of the chair
      return Anchored(size, Glass.left() + LabelGap, Align::Left, at(6).top() - 20, true);
    case 1:  // the ruler in front of the cupboard: under it, on the carpet
      return Anchored(size, at(5).left() - 70, Align::Left, at(5).bottom() + 2, false);
    case 2:  // the ball under the chair: under the chair
      return Anchored(size, at(3).center().x(), Align::Centre,
                      FurnitureRect(Furniture::Chair).bottom() + 3, false);
    case 3:  // the pens in the box: over the box
      return Anchored(size, at(1).center().x(), Align::Centre,
                      FurnitureRect(Furniture::Box).top() - LabelGap, true);
    case 4:  // the cat on the table: over the cat
      return Anchored(size, at(4).center().x(), Align::Centre, at(4).top() - LabelGap, true);
    case 5:  // the books beside the table: under the table's end
      return Anchored(size, Glass.right() - LabelGap, Align::Right,
                      FurnitureRect(Furniture::Table).bottom() + 3, false);
    case 6:  // the box between the chair and the table: in front of the box
      return Anchored(size, FurnitureRect(Furniture::Box).center().x() + 20, Align::Centre,
                      Glass.bottom() - 5, true);
    default: return {};
  }
}

}  // namespace window_art
