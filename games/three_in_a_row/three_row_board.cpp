/*
 * Draws the Three in a Row board: twelve month pictures painted in a 32-unit design box and scaled
 * into any rectangle, the calendar card behind the squares, each month's square as a button, the
 * stroke across a winning line, and the two players' badges. The card and the squares take their
 * places from three_row::SquareRect in twips, through Px and PlaceTwips. A square changes look
 * only through showFree and showClaimed, and hands arrow keys to its onArrow callback, so moving
 * between squares is left to whoever sets it. LineMark shows itself when marked; PlayersView keeps
 * its accessible name in step with the players and the current turn.
 */
#include "games/three_in_a_row/three_row_board.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <numbers>

#include "games/three_in_a_row/three_row_rules.h"
#include "shell/kit/ui.h"

namespace three_row_art {

namespace {

const QColor Outline(0x40, 0x40, 0x40);
const QColor Leaf(0x3C, 0x9A, 0x3C);
const QColor CardBlue(0x2C, 0x5A, 0x8C);
const QColor SquareEdge(0x6E, 0x5E, 0x38);
const QColor FocusFrame(0x1A, 0x2A, 0x8A);
constexpr int MinNamePixels = 10;  // the smallest size a player's name shrinks to

// The month pictures are drawn in a 32 by 32 box.
constexpr qreal Design = 32.0;

// Round caps and joins, so the short strokes of the small pictures end and meet softly instead of
// squarely.
QPen Pen(const QColor& c, qreal width = 1.0) {
  return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Widths here are in design units, so the stem thickens with the scale PaintMonthPicture sets.
void Stem(QPainter& p, QPointF from, QPointF to) {
  p.setPen(Pen(Leaf.darker(120), 2));
  p.drawLine(from, to);
}

// An ellipse 10 by 4.4 units, its long axis turned by angle degrees; save and restore keep the
// translate and rotate from reaching the caller's later drawing.
void LeafAt(QPainter& p, QPointF centre, qreal angle) {
  p.save();
  p.translate(centre);
  p.rotate(angle);
  p.setPen(Pen(Leaf.darker(140), 0.8));
  p.setBrush(Leaf);
  p.drawEllipse(QPointF(0, 0), 5, 2.2);
  p.restore();
}

// January: a snowflake.
void Snowflake(QPainter& p) {
  p.setPen(Pen(QColor(0x2E, 0x86, 0xD0), 2.2));
  // Six arms 60 degrees apart around the centre (16, 16), each 13 units long with a V of two barbs
  // 8 units out; each arm rotates from a restored state, so the angles do not add up.
  for (int i = 0; i < 6; ++i) {
    p.save();
    p.translate(16, 16);
    p.rotate(60.0 * i);
    p.drawLine(QPointF(0, 0), QPointF(0, -13));
    p.drawLine(QPointF(0, -8), QPointF(-4, -12));
    p.drawLine(QPointF(0, -8), QPointF(4, -12));
    p.restore();
  }
}

// February: a valentine's heart.
void Heart(QPainter& p) {
  // Two cubic curves, mirror images about x = 16, run from the point at (16, 28) up to the notch
  // at (16, 10) and back down.
  QPainterPath heart;
  heart.moveTo(16, 28);
  heart.cubicTo(1, 18, 3, 4, 16, 10);
  heart.cubicTo(29, 4, 31, 18, 16, 28);
  p.setPen(Pen(QColor(0xA0, 0x10, 0x28), 1.2));
  p.setBrush(QColor(0xE8, 0x30, 0x48));
  p.drawPath(heart);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 120));
  p.drawEllipse(QPointF(10, 12), 2.5, 1.8);
}

// March: a daffodil.
void Daffodil(QPainter& p) {
  // Stem and leaf go first so that the flower painted after them covers the top of the stem.
  Stem(p, QPointF(16, 17), QPointF(16, 31));
  LeafAt(p, QPointF(12, 26), -60);
  p.setPen(Pen(QColor(0xC8, 0xA0, 0x00), 0.8));
  p.setBrush(QColor(0xFF, 0xE0, 0x30));
  // Six petal ellipses pushed 6 units out from (16, 11) and turned 60 degrees apart; the trumpet
  // drawn last covers their inner ends.
  for (int i = 0; i < 6; ++i) {
    p.save();
    p.translate(16, 11);
    p.rotate(60.0 * i);
    p.drawEllipse(QPointF(0, -6), 3.4, 5);
    p.restore();
  }
  p.setPen(Pen(QColor(0xC0, 0x60, 0x00), 0.8));
  p.setBrush(QColor(0xFF, 0x90, 0x10));
  p.drawEllipse(QPointF(16, 11), 4, 4);
}

// April: an umbrella in the April showers.
void Umbrella(QPainter& p) {
  QPainterPath canopy;
  canopy.moveTo(3, 15);
  // The arc runs from the left end (3, 15) over the top to the right end (29, 15); the loop below
  // then scallops back along the rim.
  canopy.arcTo(QRectF(3, 3, 26, 24), 180, -180);
  for (int i = 0; i < 3; ++i) {
    // Each scallop spans a third of the 26-unit rim, right to left: the first runs from 29 to
    // about 20.33, the last ends at 3, where the arc began, bowing up towards 11.5 between.
    const qreal right = 29 - i * 26.0 / 3, left = right - 26.0 / 3;
    canopy.quadTo((left + right) / 2, 11.5, left, 15);
  }
  canopy.closeSubpath();
  p.setPen(Pen(QColor(0x5A, 0x2A, 0x90), 1));
  p.setBrush(QColor(0x94, 0x50, 0xD0));
  p.drawPath(canopy);
  p.setPen(Pen(QColor(0x50, 0x38, 0x20), 1.8));
  p.setBrush(Qt::NoBrush);
  p.drawLine(QPointF(16, 14), QPointF(16, 26));
  // Qt counts these angles in sixteenths of a degree; starting at 180 and sweeping 180 draws the
  // lower half of a 6-unit circle, a hook at the handle's foot.
  p.drawArc(QRectF(16, 23, 6, 6), 180 * 16, 180 * 16);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x40, 0x90, 0xE0));
  // Each raindrop is a teardrop of two quadratic curves, from 3 units above its point to 1.5
  // below.
  for (const QPointF& drop : {QPointF(5, 21), QPointF(27, 20), QPointF(8, 28), QPointF(25, 28)}) {
    QPainterPath d;
    d.moveTo(drop + QPointF(0, -3));
    d.quadTo(drop + QPointF(2, 0.5), drop + QPointF(0, 1.5));
    d.quadTo(drop + QPointF(-2, 0.5), drop + QPointF(0, -3));
    p.drawPath(d);
  }
}

// May: a tulip.
void Tulip(QPainter& p) {
  // The stem starts at 19, just under the cup's bottom at 20, so the cup hides its top.
  Stem(p, QPointF(16, 19), QPointF(16, 31));
  LeafAt(p, QPointF(20, 26), 60);
  QPainterPath cup;
  cup.moveTo(9, 7);
  cup.lineTo(12.5, 11);
  cup.lineTo(16, 5);
  cup.lineTo(19.5, 11);
  cup.lineTo(23, 7);
  cup.lineTo(23, 13);
  cup.quadTo(23, 20, 16, 20);
  cup.quadTo(9, 20, 9, 13);
  cup.closeSubpath();
  p.setPen(Pen(QColor(0xA0, 0x18, 0x50), 1));
  p.setBrush(QColor(0xF0, 0x50, 0x90));
  p.drawPath(cup);
}

// June: the sun.
void Sun(QPainter& p) {
  p.setPen(Pen(QColor(0xF0, 0x90, 0x00), 2));
  // Twelve rays every 30 degrees, from radius 10.5 to 15; the disc of radius 8.5 leaves a gap of 2
  // units before them. The glow's centre sits up and left of the disc's, lighting it from there.
  for (int i = 0; i < 12; ++i) {
    const qreal a = i * std::numbers::pi / 6;
    p.drawLine(QPointF(16 + 10.5 * std::cos(a), 16 + 10.5 * std::sin(a)),
               QPointF(16 + 15 * std::cos(a), 16 + 15 * std::sin(a)));
  }
  QRadialGradient glow(QPointF(14, 14), 9);
  glow.setColorAt(0, QColor(0xFF, 0xF4, 0x80));
  glow.setColorAt(1, QColor(0xFF, 0xC0, 0x10));
  p.setPen(Pen(QColor(0xE0, 0x90, 0x00), 1));
  p.setBrush(glow);
  p.drawEllipse(QPointF(16, 16), 8.5, 8.5);
}

// July: an ice cream.
void IceCream(QPainter& p) {
  QPolygonF cone;
  cone << QPointF(9, 15) << QPointF(23, 15) << QPointF(16, 31);
  p.setPen(Pen(QColor(0x9A, 0x60, 0x20), 1));
  p.setBrush(QColor(0xE8, 0xB0, 0x60));
  p.drawPolygon(cone);
  p.setPen(Pen(QColor(0xB8, 0x80, 0x38), 0.7));
  // Three waffle lines start on the cone's top edge at x 12.5, 16 and 19.5, each fanning 3 units
  // to either side by y 22; the scoop and cherry drawn after cover the cone's top.
  for (int i = 1; i <= 3; ++i) {
    p.drawLine(QPointF(9 + 3.5 * i, 15), QPointF(9 + 3.5 * i - 3, 22));
    p.drawLine(QPointF(9 + 3.5 * i, 15), QPointF(9 + 3.5 * i + 3, 22));
  }
  p.setPen(Pen(QColor(0xC0, 0x50, 0x78), 1));
  p.setBrush(QColor(0xFF, 0x9C, 0xC0));
  p.drawEllipse(QPointF(16, 11), 7.5, 6.5);
  p.setPen(Pen(QColor(0xA0, 0x10, 0x10), 0.8));
  p.setBrush(QColor(0xE0, 0x20, 0x20));
  p.drawEllipse(QPointF(16, 4.5), 2.2, 2.2);
}

// August: a sailing boat at the seaside.
void Boat(QPainter& p) {
  p.setPen(Pen(QColor(0x50, 0x40, 0x30), 1.2));
  p.drawLine(QPointF(16, 3), QPointF(16, 22));
  QPolygonF mainSail;
  mainSail << QPointF(17, 4) << QPointF(17, 20) << QPointF(27, 20);
  p.setPen(Pen(QColor(0x90, 0x90, 0x90), 0.8));
  p.setBrush(Qt::white);
  p.drawPolygon(mainSail);
  QPolygonF jib;
  jib << QPointF(15, 8) << QPointF(15, 20) << QPointF(7, 20);
  p.setBrush(QColor(0xE8, 0x40, 0x30));
  p.drawPolygon(jib);
  QPolygonF hull;
  hull << QPointF(4, 22) << QPointF(28, 22) << QPointF(24, 27) << QPointF(8, 27);
  p.setPen(Pen(QColor(0x60, 0x30, 0x10), 1));
  p.setBrush(QColor(0xA0, 0x60, 0x30));
  p.drawPolygon(hull);
  // Four quadratic waves, each 8 units wide from x 0 to 32, bow up towards 24.5 and cover the
  // hull's bottom edge at 27.
  QPainterPath sea;
  sea.moveTo(0, 27);
  for (int i = 0; i < 4; ++i) sea.quadTo(4 + 8 * i, 24.5, 8 + 8 * i, 27);
  sea.lineTo(32, 32);
  sea.lineTo(0, 32);
  sea.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x40, 0x98, 0xE0));
  p.drawPath(sea);
}

// September: an apple for the new school year.
void Apple(QPainter& p) {
  // Four cubic curves round the notch at (16, 10) and the dimple at (16, 28), symmetric about x =
  // 16.
  QPainterPath apple;
  apple.moveTo(16, 10);
  apple.cubicTo(22, 6, 29, 10, 28, 18);
  apple.cubicTo(27, 26, 21, 31, 16, 28);
  apple.cubicTo(11, 31, 5, 26, 4, 18);
  apple.cubicTo(3, 10, 10, 6, 16, 10);
  p.setPen(Pen(QColor(0x90, 0x10, 0x10), 1));
  p.setBrush(QColor(0xD8, 0x28, 0x20));
  p.drawPath(apple);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 110));
  p.drawEllipse(QPointF(10, 15), 2, 3.2);
  p.setPen(Pen(QColor(0x60, 0x38, 0x10), 1.6));
  p.drawLine(QPointF(16, 10), QPointF(17.5, 4));
  LeafAt(p, QPointF(21, 5.5), -20);
}

// October: a Halloween pumpkin.
void Pumpkin(QPainter& p) {
  p.setPen(Pen(QColor(0xA0, 0x50, 0x00), 1));
  p.setBrush(QColor(0xF0, 0x80, 0x10));
  // Two side lobes, then a lighter middle lobe painted over them, so only their outer halves show.
  p.drawEllipse(QPointF(10, 19), 7, 9);
  p.drawEllipse(QPointF(22, 19), 7, 9);
  p.setBrush(QColor(0xFF, 0x94, 0x20));
  p.drawEllipse(QPointF(16, 19), 7, 10);
  p.setPen(Pen(QColor(0x40, 0x70, 0x20), 2.4));
  p.drawLine(QPointF(16, 9.5), QPointF(17.5, 5));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x50, 0x28, 0x00));
  p.drawPolygon(QPolygonF() << QPointF(10, 18) << QPointF(14, 18) << QPointF(12, 14.5));
  p.drawPolygon(QPolygonF() << QPointF(18, 18) << QPointF(22, 18) << QPointF(20, 14.5));
  // The grin is a crescent: two curves between (9, 22) and (23, 22), the lower bowing towards 29,
  // the upper towards 26.
  QPainterPath grin;
  grin.moveTo(9, 22);
  grin.quadTo(16, 29, 23, 22);
  grin.quadTo(16, 26, 9, 22);
  p.drawPath(grin);
}

// November: a firework for Guy Fawkes Night.
void Firework(QPainter& p) {
  const std::array<QColor, 4> colours = {QColor(0xE0, 0x30, 0x40), QColor(0xF0, 0xB0, 0x00),
                                         QColor(0x30, 0x90, 0xE0), QColor(0x30, 0xB0, 0x50)};
  // Twelve spokes every 30 degrees, turned by 0.2 radians, from radius 4 to 13 around (16, 14);
  // spoke i takes colours[i % 4], so spokes 0, 4 and 8 share the first colour. The dot's step
  // turns the pen off, hence the pen is set again for each spoke.
  for (int i = 0; i < 12; ++i) {
    const qreal a = i * std::numbers::pi / 6 + 0.2;
    const QColor& c = colours[static_cast<std::size_t>(i % 4)];
    p.setPen(Pen(c, 1.6));
    const QPointF tip(16 + 13 * std::cos(a), 14 + 13 * std::sin(a));
    p.drawLine(QPointF(16 + 4 * std::cos(a), 14 + 4 * std::sin(a)), tip);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(tip, 1.5, 1.5);
  }
  p.setBrush(QColor(0xFF, 0xE8, 0x60));
  p.drawEllipse(QPointF(16, 14), 2.5, 2.5);
}

// December: a Christmas tree.
void ChristmasTree(QPainter& p) {
  p.setPen(Pen(QColor(0x50, 0x30, 0x10), 1));
  p.setBrush(QColor(0x8A, 0x5A, 0x2A));
  // The trunk goes first so the lowest tier covers its top at 26.
  p.drawRect(QRectF(14, 26, 4, 5));
  p.setPen(Pen(QColor(0x10, 0x60, 0x20), 1));
  p.setBrush(QColor(0x20, 0x90, 0x38));
  for (int tier = 0; tier < 3; ++tier) {
    // Tiers begin at 4, 10.5 and 17 with half-widths 5, 8 and 11, each 10 units tall, so each
    // overlaps the one above.
    const qreal top = 4 + tier * 6.5, half = 5 + tier * 3;
    p.drawPolygon(QPolygonF() << QPointF(16, top) << QPointF(16 + half, top + 10)
                              << QPointF(16 - half, top + 10));
  }
  p.setPen(Qt::NoPen);
  const std::array<QPointF, 5> baubles = {QPointF(13, 13), QPointF(19, 17), QPointF(11, 22),
                                          QPointF(21, 24), QPointF(16, 21)};
  for (std::size_t i = 0; i < baubles.size(); ++i) {
    p.setBrush(i % 2 ? QColor(0x30, 0x70, 0xE0) : QColor(0xE0, 0x20, 0x30));
    p.drawEllipse(baubles[i], 1.6, 1.6);
  }
  QPolygonF star;
  // Ten points every 36 degrees from straight up, alternating radius 3.8 and 1.6, centred on (16,
  // 4), the apex of the top tier.
  for (int i = 0; i < 10; ++i) {
    const qreal a = -std::numbers::pi / 2 + i * std::numbers::pi / 5, r = i % 2 ? 1.6 : 3.8;
    star << QPointF(16 + r * std::cos(a), 4 + r * std::sin(a));
  }
  p.setPen(Pen(QColor(0xC0, 0x90, 0x00), 0.6));
  p.setBrush(QColor(0xFF, 0xD8, 0x20));
  p.drawPolygon(star);
}

}  // namespace

// Pictures follow calendar order, index 0 for January; a square below zero or at SquareCount or
// beyond draws nothing. Translating to the box and scaling maps the 32-unit design onto it: a 60
// by 60 box scales by 1.875, and a box that is not square stretches the picture. Save and restore
// give the caller back its painter, antialiasing included.
void PaintMonthPicture(QPainter& p, int square, const QRectF& box) {
  using Picture = void (*)(QPainter&);
  static const std::array<Picture, 12> pictures = {
      Snowflake, Heart, Daffodil, Umbrella, Tulip, Sun,
      IceCream,  Boat,  Apple,    Pumpkin,  Firework, ChristmasTree};
  if (square < 0 || square >= three_row::SquareCount) return;
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(box.topLeft());
  p.scale(box.width() / Design, box.height() / Design);
  pictures[static_cast<std::size_t>(square)](p);
  p.restore();
}

// --- The calendar card ------------------------------------------------------------------

CalendarView::CalendarView(QWidget* parent) : QWidget(parent) {
  setObjectName("Calendar");
  // Mouse events go through it, so it never takes a click meant for what lies beneath.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CalendarView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // The card reaches six pixels beyond the squares on every side.
  const three_row::TwipsRect first = three_row::SquareRect(0);
  const three_row::TwipsRect last = three_row::SquareRect(three_row::SquareCount - 1);
  const QRectF squares(Px(first.left), Px(first.top), Px(last.left + last.width - first.left),
                       Px(last.top + last.height - first.top));
  // Six pixels of margin at the sides and bottom, and ten at the top.
  const QRectF card = squares.adjusted(-6, -10, 6, 6);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 45));
  // The shadow is the same rounded card shifted 3 right and 4 down, drawn first so the card covers
  // all but its lower and right rim.
  p.drawRoundedRect(card.translated(3, 4), 8, 8);
  QLinearGradient shade(card.topLeft(), card.bottomLeft());
  shade.setColorAt(0, CardBlue.lighter(115));
  shade.setColorAt(1, CardBlue.darker(110));
  p.setPen(Pen(CardBlue.darker(150), 1.2));
  p.setBrush(shade);
  p.drawRoundedRect(card, 8, 8);

  // The binding: a ring through a punched hole every few centimetres.
  const int rings = 24;
  // Twenty-four rings share the card's width, each at the middle of its slot; a punched hole sits
  // 5 pixels below the top edge.
  const qreal step = card.width() / rings;
  for (int i = 0; i < rings; ++i) {
    const qreal x = card.left() + step * (i + 0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x12, 0x22, 0x38));
    p.drawEllipse(QPointF(x, card.top() + 5), 2.2, 2.2);
    p.setPen(Pen(QColor(0x70, 0x70, 0x78), 2.6));
    p.setBrush(Qt::NoBrush);
    // Each ring's box runs from 6 above the card's top to 6 below, so it straddles the edge; a
    // grey stroke of 270 degrees and a short light stroke over the top give it a shine.
    p.drawArc(QRectF(x - 3, card.top() - 6, 6, 12), 270 * 16, 270 * 16);
    p.setPen(Pen(QColor(0xE0, 0xE0, 0xE8), 1));
    p.drawArc(QRectF(x - 3, card.top() - 6, 6, 12), 90 * 16, 100 * 16);
  }
}

// --- A month's square -------------------------------------------------------------------

MonthSquare::MonthSquare(QWidget* parent, int square)
    : QAbstractButton(parent), m_square(square), m_fill(VbColour(three_row::FreeSquareColour)) {
  // The name carries the square's index, as in "Box(4)"; StrongFocus lets Tab and a click both
  // give it focus.
  setObjectName(QString("Box(%1)").arg(square));
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
  const three_row::TwipsRect r = three_row::SquareRect(square);
  PlaceTwips(this, r.left, r.top, r.width, r.height);
}

// Resets claimed state and fill as well as the picture, so a square reused after a claim loses its
// owner's colour.
void MonthSquare::showFree(Picture picture) {
  m_claimed = false;
  m_picture = picture;
  m_fill = VbColour(three_row::FreeSquareColour);
  update();
}

void MonthSquare::showClaimed(const QColor& owner) {
  m_claimed = true;
  m_fill = owner;
  update();
}

void MonthSquare::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  // A claimed square shows no picture: only its owner's colour and a bevel 2 pixels in, light on
  // the top and left, dark on the bottom and right.
  p.fillRect(rect(), m_fill);
  if (m_claimed) {
    // A tile's edge: lit from the top left.
    p.setPen(Pen(QColor(255, 255, 255, 110), 2));
    p.drawLine(r.topLeft() + QPointF(2, 2), r.topRight() + QPointF(-2, 2));
    p.drawLine(r.topLeft() + QPointF(2, 2), r.bottomLeft() + QPointF(2, -2));
    p.setPen(Pen(QColor(0, 0, 0, 60), 2));
    p.drawLine(r.bottomLeft() + QPointF(2, -2), r.bottomRight() + QPointF(-2, -2));
    p.drawLine(r.topRight() + QPointF(-2, 2), r.bottomRight() + QPointF(-2, -2));
  } else if (m_picture == Picture::AboveName) {
    // Any Picture value other than AboveName and Alone leaves a free square without a picture.
    const qreal size = 30;
    PaintMonthPicture(p, m_square, QRectF((width() - size) / 2, 5, size, size));
  } else if (m_picture == Picture::Alone) {
    const qreal size = 60;
    PaintMonthPicture(p, m_square, QRectF((width() - size) / 2, (height() - size) / 2, size, size));
  }
  // The one-pixel edge is drawn without antialiasing so it falls on whole pixels; the rect is one
  // pixel short so the right and bottom edges stay inside the widget.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(Pen(SquareEdge, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRect(0, 0, width() - 1, height() - 1));
  if (hasFocus()) {
    p.setRenderHint(QPainter::Antialiasing);
    // White on a claimed square's owner colour, FocusFrame on a free one.
    QPen frame(m_claimed ? QColor(Qt::white) : FocusFrame, 3, Qt::DashLine);
    p.setPen(frame);
    p.drawRoundedRect(QRectF(rect()).adjusted(5, 5, -5, -5), 6, 6);
  }
}

void MonthSquare::mousePressEvent(QMouseEvent* e) {
  // One click only points at the month; choosing it takes a double-click.
  setFocus(Qt::MouseFocusReason);
  e->accept();
}

// Taking the release here keeps QAbstractButton from emitting clicked, so a single click never
// chooses.
void MonthSquare::mouseReleaseEvent(QMouseEvent* e) { e->accept(); }

void MonthSquare::mouseDoubleClickEvent(QMouseEvent* e) {
  e->accept();
  // click() emits clicked, the same path Return and Enter take below.
  if (e->button() == Qt::LeftButton) click();
}

void MonthSquare::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      e->accept();
      click();
      return;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
      e->accept();
      // Arrows become (rows, columns) steps: Up gives (-1, 0), Right (0, 1). With no onArrow set
      // the key is still taken and does nothing.
      if (onArrow)
        onArrow(e->key() == Qt::Key_Up ? -1 : e->key() == Qt::Key_Down ? 1 : 0,
                e->key() == Qt::Key_Left ? -1 : e->key() == Qt::Key_Right ? 1 : 0);
      return;
    default:
      // Other keys, Space among them, fall to QAbstractButton's own handling.
      QAbstractButton::keyPressEvent(e);
  }
}

// --- The winning line -------------------------------------------------------------------

LineMark::LineMark(QWidget* parent) : QWidget(parent) {
  setObjectName("WinningLine");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  hide();
}

// The line is in this widget's coordinates; raise puts the stroke above its sibling widgets, and
// the said text becomes the accessible name.
void LineMark::mark(const QLineF& through, const QString& said) {
  m_line = through;
  setAccessibleName(said);
  show();
  raise();
  update();
}

void LineMark::paintEvent(QPaintEvent*) {
  // A little beyond the outer centres, so that the stroke reaches into the end squares.
  QLineF stroke = m_line;
  // The stroke runs on 18% of the line's length past each end: pointAt takes -0.18 and 1.18, so a
  // 200-pixel line gives a 272-pixel stroke.
  const qreal reach = 0.18 * stroke.length();
  stroke.setP1(m_line.pointAt(-reach / m_line.length()));
  stroke.setP2(m_line.pointAt(1 + reach / m_line.length()));
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(255, 255, 255, 230), 16, Qt::SolidLine, Qt::RoundCap));
  // A wide translucent white stroke under a narrower dark one leaves a white edge along the dark
  // line.
  p.drawLine(stroke);
  p.setPen(QPen(QColor(0x20, 0x20, 0x20, 220), 9, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(stroke);
}

// --- The players ------------------------------------------------------------------------

PlayersView::PlayersView(QWidget* parent) : QWidget(parent) {
  setObjectName("Players");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFont(VbFont("Comic Sans MS", 12));
  hide();
}

void PlayersView::setPlayers(const PlayerBadge& first, const PlayerBadge& second) {
  m_players[0] = first;
  m_players[1] = second;
  updateName();
  update();
}

void PlayersView::setCurrent(int player) {
  m_current = player;
  updateName();
  update();
}

// Reads, for instance, "A: red. B: blue. B plays." when the second player is current; a current
// value other than 1 or 2 adds no "plays" part.
void PlayersView::updateName() {
  QString name = QString("%1: %2. %3: %4.")
                     .arg(m_players[0].name, m_players[0].colourName, m_players[1].name,
                          m_players[1].colourName);
  if (m_current == 1 || m_current == 2)
    name += QString(" %1 plays.").arg(m_players[m_current - 1].name);
  // NameChanged is announced only when the text differs, so repeated setCurrent calls for the same
  // player are not spoken again.
  if (name == accessibleName()) return;
  setAccessibleName(name);
  QAccessibleEvent changed(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&changed);
}

void PlayersView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // Player i fills row i of two equal halves, while m_current counts from 1; the current player
  // gets a pointer triangle and bold text.
  const qreal row = height() / 2.0;
  for (int i = 0; i < 2; ++i) {
    const qreal middle = row * i + row / 2;
    const bool current = m_current == i + 1;
    if (current) {
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0x20, 0x20, 0x20));
      p.drawPolygon(QPolygonF() << QPointF(2, middle - 7) << QPointF(13, middle)
                                << QPointF(2, middle + 7));
    }
    QRadialGradient shine(QPointF(26, middle - 4), 12);
    shine.setColorAt(0, m_players[i].colour.lighter(150));
    shine.setColorAt(1, m_players[i].colour);
    p.setPen(Pen(Outline, 1.2));
    p.setBrush(shine);
    p.drawEllipse(QPointF(29, middle), 9, 9);
    QFont f = font();
    f.setBold(current);
    // A long name of wide letters takes a smaller font, and is shortened only if even that
    // is too wide.
    const QRectF room(46, middle - row / 2, width() - 46, row);
    // Steps the pixel size down by one while the name is wider than its room and the size is above
    // MinNamePixels; a name still too wide at that size is cut with an ellipsis below.
    for (int size = QFontInfo(f).pixelSize();
         size > MinNamePixels && QFontMetricsF(f).horizontalAdvance(m_players[i].name) > room.width();)
      f.setPixelSize(--size);
    p.setFont(f);
    p.setPen(current ? Qt::black : QColor(0x50, 0x50, 0x50));
    p.drawText(room, Qt::AlignVCenter | Qt::AlignLeft,
               QFontMetricsF(f).elidedText(m_players[i].name, Qt::ElideRight, room.width()));
  }
}

}  // namespace three_row_art
