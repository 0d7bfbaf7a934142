/*
 * Paints the town plan and the ten pictures of the man, and works out where labels, doors, boards
 * and no-entry signs sit on the plan. Junction positions come from town::ManLeft and ManTop in
 * twips; dividing by TwipsPerPixel turns them into plan pixels. The plan drawing and the label
 * placing share one coordinate space, PlanWidth by PlanHeight, whatever size the plan is finally
 * drawn at. Each man picture is ManWidth by ManHeight, and its picture index picks the view, the
 * facing and the stride.
 */
#include "games/in_town/town_art.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>

#include "games/in_town/town_drawing.h"
#include "games/in_town/town_rules.h"

namespace town_art {

using namespace drawing;

// The point under the man's feet: his picture's top-left in pixels plus the foot offset inside the
// picture.
QPointF JunctionPoint(int junction) {
  return {town::ManLeft(junction) / TwipsPerPixel + ManFootX,
          town::ManTop(junction) / TwipsPerPixel + ManFootY};
}

// Rounded to whole pixels, so a label placed from it lines up with the widget the man is shown in.
QRect ManRect(int junction) {
  return QRect(static_cast<int>(std::lround(town::ManLeft(junction) / TwipsPerPixel)),
               static_cast<int>(std::lround(town::ManTop(junction) / TwipsPerPixel)), ManWidth,
               ManHeight);
}

QRect PlaceArea(int place) { return PlotOf(place).area; }
QRect DoorArea(int place) { return DoorOf(place).toAlignedRect(); }
QRect NameBoardArea(int place) { return BoardOf(place).toAlignedRect(); }
QRect NoEntrySignArea(int junction) { return NoEntrySignRect(junction).toAlignedRect(); }

// The label is first put beside, above or below the man, as the place's slot says. It is then
// pulled inside the plan with a LabelGap margin on every side.
QRect LabelRect(int place, QSize labelSize) {
  const QRect man = ManRect(place);
  const QPoint j = JunctionPoint(place).toPoint();
  // Level with his head the label's bottom stays clear of the pavement.
  const int besideBottom = j.y() - Verge - 1;
  QRect r(QPoint(0, 0), labelSize);
  switch (PlotOf(place).slot) {
    case LabelSlot::BesideRight: r.moveBottomLeft({man.right() + 1 + LabelGap, besideBottom}); break;
    case LabelSlot::BesideLeft: r.moveBottomRight({man.left() - 1 - LabelGap, besideBottom}); break;
    case LabelSlot::AboveLeft: r.moveBottomRight({j.x() - Verge - 1, man.top() - 1 - LabelGap}); break;
    case LabelSlot::AboveRight: r.moveBottomLeft({j.x() + Verge + 1, man.top() - 1 - LabelGap}); break;
    case LabelSlot::Below:
      // The Below slot centres the label on the junction: with a width of 80 its left edge is 40
      // pixels left of the junction point.
      r.moveTopLeft({j.x() - labelSize.width() / 2, man.bottom() + 1 + LabelGap});
      break;
    case LabelSlot::BelowRight: r.moveTopLeft({j.x() + Verge + 1, man.bottom() + 1 + LabelGap}); break;
  }
  // A label that would stick out past an edge is pushed back in, keeping its size.
  r.moveLeft(std::clamp(r.left(), LabelGap, PlanWidth - LabelGap - r.width()));
  r.moveTop(std::clamp(r.top(), LabelGap, PlanHeight - LabelGap - r.height()));
  return r;
}

QPixmap TownPlan(QSize size, qreal ratio) {
  // The pixmap has size times ratio device pixels; with the ratio set on it, painting still works
  // in logical units.
  QPixmap pixmap((QSizeF(size) * ratio).toSize());
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Grass);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // Maps plan coordinates onto the requested size, so everything after this is drawn in PlanWidth
  // by PlanHeight units.
  p.scale(size.width() / qreal(PlanWidth), size.height() / qreal(PlanHeight));
  // The ground image is made at the pixmap's device size, so it is not scaled up.
  p.drawImage(QRectF(0, 0, PlanWidth, PlanHeight), Ground(pixmap.size()));

  Scenery(p);
  Campsite(p, PlaceArea(1));
  RailwayStation(p, PlaceArea(2));
  FillingStation(p, PlaceArea(3));
  PostOffice(p, PlaceArea(4));
  Harbour(p, PlaceArea(5));
  Bank(p, PlaceArea(6));
  Carpark(p, PlaceArea(7));
  Hotel(p, PlaceArea(8));
  Hospital(p, PlaceArea(9));
  Church(p, PlaceArea(11));
  Townhall(p, PlaceArea(12));
  TouristOffice(p, PlaceArea(13));
  Stadium(p, PlaceArea(14));
  School(p, PlaceArea(15));
  Castle(p, PlaceArea(16));
  Park(p, PlaceArea(17));
  PoliceStation(p, PlaceArea(18));

  // A sign is drawn only at junctions whose NoEntryDirection is non-zero.
  for (int j = 1; j <= town::JunctionCount; ++j) {
    if (town::NoEntryDirection(j) != 0) NoEntrySign(p, NoEntrySignCentre(j));
  }
  return pixmap;
}

// --- The man ----------------------------------------------------------------------------

namespace {

const QColor Skin(0xF6, 0xCC, 0xA0);
const QColor Hair(0x6A, 0x40, 0x1E);
const QColor Jumper(0xE0, 0x34, 0x2C);
const QColor Trousers(0x2C, 0x48, 0x9C);
const QColor Shoes(0x2A, 0x2A, 0x2A);
const QColor Pack(0xF0, 0xB8, 0x20);

// A wider, darker stroke first and the colour on top give a 0.7-pixel outline on each side of the
// limb.
void Limb(QPainter& p, QPointF from, QPointF to, qreal width, const QColor& c) {
  p.setPen(QPen(c.darker(130), width + 1.4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(from, to);
  p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(from, to);
}

// Front or back view: `stride` -1, 0 or 1 swings the legs and arms.
void FrontOrBack(QPainter& p, bool back, int stride) {
  const qreal cx = ManFootX;
  // A stride lifts the whole body 1 pixel, so walking frames bob against the standing one.
  const qreal bob = stride == 0 ? 0 : -1;
  // Shadow on the street.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 60));
  p.drawEllipse(QPointF(cx, 41), 9, 2.5);
  // Legs: one stays, the other lifts.
  const qreal lLift = stride > 0 ? 4 : 0, rLift = stride < 0 ? 4 : 0;
  Limb(p, {cx - 3, 27 + bob}, {cx - 3.5, 39 - lLift}, 4, Trousers);
  Limb(p, {cx + 3, 27 + bob}, {cx + 3.5, 39 - rLift}, 4, Trousers);
  p.setPen(Qt::NoPen);
  p.setBrush(Shoes);
  p.drawEllipse(QPointF(cx - 3.8, 40 - lLift), 3, 2);
  p.drawEllipse(QPointF(cx + 3.8, 40 - rLift), 3, 2);
  // Arms swing against the legs.
  const qreal swing = stride * 3.0;
  Limb(p, {cx - 7, 17 + bob}, {cx - 9, 27 + bob + swing}, 3.2, Jumper);
  Limb(p, {cx + 7, 17 + bob}, {cx + 9, 27 + bob - swing}, 3.2, Jumper);
  p.setPen(Qt::NoPen);
  p.setBrush(Skin);
  p.drawEllipse(QPointF(cx - 9, 28.5 + bob + swing), 2, 2);
  p.drawEllipse(QPointF(cx + 9, 28.5 + bob - swing), 2, 2);
  // Body.
  p.setPen(QPen(Jumper.darker(140), 1));
  p.setBrush(Jumper);
  p.drawRoundedRect(QRectF(cx - 7.5, 15 + bob, 15, 14), 4, 4);
  // The back view shows the rucksack; the front view shows a jumper seam and, below, the face.
  if (back) {
    p.setPen(QPen(Pack.darker(150), 1));
    p.setBrush(Pack);
    p.drawRoundedRect(QRectF(cx - 5.5, 16 + bob, 11, 10), 2.5, 2.5);
    p.drawLine(QPointF(cx - 4, 20 + bob), QPointF(cx + 4, 20 + bob));
  } else {
    p.setPen(QPen(Jumper.darker(140), 1));
    p.drawLine(QPointF(cx, 17 + bob), QPointF(cx, 28 + bob));
  }
  // Head.
  p.setPen(QPen(Skin.darker(140), 1));
  p.setBrush(Skin);
  p.drawEllipse(QPointF(cx, 9 + bob), 6.5, 7);
  p.setPen(Qt::NoPen);
  p.setBrush(Hair);
  if (back) {
    p.drawEllipse(QPointF(cx, 8.5 + bob), 6.7, 6.8);
  } else {
    QPainterPath hair;
    hair.moveTo(cx - 6.5, 8 + bob);
    hair.cubicTo(cx - 7, 0 + bob, cx + 7, 0 + bob, cx + 6.5, 8 + bob);
    hair.cubicTo(cx + 4, 4 + bob, cx - 4, 4 + bob, cx - 6.5, 8 + bob);
    p.drawPath(hair);
    p.setBrush(QColor(0x20, 0x20, 0x20));
    p.drawEllipse(QPointF(cx - 2.4, 9 + bob), 1, 1.2);
    p.drawEllipse(QPointF(cx + 2.4, 9 + bob), 1, 1.2);
    p.setPen(QPen(QColor(0xA0, 0x40, 0x30), 1, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Arc angles are in sixteenths of a degree: from 200 through 140 more degrees, a curve along
    // the bottom of the box.
    p.drawArc(QRectF(cx - 2.5, 10 + bob, 5, 3), 200 * 16, 140 * 16);
  }
}

// Side view facing east; the west pictures are mirrored.
void Side(QPainter& p, bool walking) {
  const qreal cx = ManFootX;
  const qreal bob = walking ? -1 : 0;
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 60));
  // The shadow widens from 7 to 11 when the legs are apart.
  p.drawEllipse(QPointF(cx, 41), walking ? 11 : 7, 2.5);
  // Walking spreads the legs 6 pixels either side of the body line, with the far leg darker;
  // standing keeps one leg straight down.
  if (walking) {
    Limb(p, {cx, 27 + bob}, {cx - 6, 38.5}, 4, Trousers.darker(115));
    Limb(p, {cx, 27 + bob}, {cx + 6, 38.5}, 4, Trousers);
    p.setPen(Qt::NoPen);
    p.setBrush(Shoes);
    p.drawEllipse(QPointF(cx - 5.5, 40), 3.2, 1.8);
    p.drawEllipse(QPointF(cx + 7.5, 40), 3.2, 1.8);
  } else {
    Limb(p, {cx, 27}, {cx, 38.5}, 4.5, Trousers);
    p.setPen(Qt::NoPen);
    p.setBrush(Shoes);
    p.drawEllipse(QPointF(cx + 1.5, 40), 3.6, 1.9);
  }
  // The far arm behind, the rucksack, the body and the near arm.
  if (walking) Limb(p, {cx, 17 + bob}, {cx + 6, 25 + bob}, 3.2, Jumper.darker(120));
  p.setPen(QPen(Pack.darker(150), 1));
  p.setBrush(Pack);
  p.drawRoundedRect(QRectF(cx - 9, 16 + bob, 6, 11), 2, 2);
  p.setPen(QPen(Jumper.darker(140), 1));
  p.setBrush(Jumper);
  p.drawRoundedRect(QRectF(cx - 4.5, 15 + bob, 10, 14), 4, 4);
  // The near arm reaches back and down while walking and hangs by the body when standing.
  Limb(p, {cx + 0.5, 17 + bob}, walking ? QPointF(cx - 5, 26 + bob) : QPointF(cx + 1, 27 + bob), 3.2,
       Jumper);
  p.setPen(Qt::NoPen);
  p.setBrush(Skin);
  p.drawEllipse(walking ? QPointF(cx - 5.5, 27.5 + bob) : QPointF(cx + 1, 28.5), 2, 2);
  // Head in profile: nose to the east.
  p.setPen(QPen(Skin.darker(140), 1));
  p.setBrush(Skin);
  p.drawEllipse(QPointF(cx + 0.5, 9 + bob), 6, 7);
  p.drawEllipse(QPointF(cx + 6.3, 10 + bob), 1.6, 1.3);
  p.setPen(Qt::NoPen);
  p.setBrush(Hair);
  QPainterPath hair;
  hair.moveTo(cx + 5.5, 5 + bob);
  hair.cubicTo(cx + 3, 0 + bob, cx - 7, 1 + bob, cx - 5.8, 12 + bob);
  hair.lineTo(cx - 2, 11 + bob);
  hair.cubicTo(cx - 1, 6 + bob, cx + 2, 5 + bob, cx + 5.5, 5 + bob);
  p.drawPath(hair);
  p.setBrush(QColor(0x20, 0x20, 0x20));
  p.drawEllipse(QPointF(cx + 3.4, 8.8 + bob), 1, 1.2);
}

}  // namespace

// Picture indexes: 0 to 2 face south (standing, then the two strides), 3 to 5 face north the same
// way, 6 and 7 face west standing and walking, and 8 and 9 face east. Any other index gives a
// transparent picture.
QPixmap ManPicture(int index, qreal ratio) {
  QPixmap pixmap((QSizeF(ManWidth, ManHeight) * ratio).toSize());
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  switch (index) {
    case 0: FrontOrBack(p, false, 0); break;
    case 1: FrontOrBack(p, false, 1); break;
    case 2: FrontOrBack(p, false, -1); break;
    case 3: FrontOrBack(p, true, 0); break;
    case 4: FrontOrBack(p, true, 1); break;
    case 5: FrontOrBack(p, true, -1); break;
    case 6:
    case 7:
      // Moving the origin to the right edge and flipping x mirrors the east-facing side view
      // inside the same width.
      p.translate(ManWidth, 0);
      p.scale(-1, 1);
      Side(p, index == 7);
      break;
    case 8: Side(p, false); break;
    case 9: Side(p, true); break;
    default: break;
  }
  return pixmap;
}

}  // namespace town_art
