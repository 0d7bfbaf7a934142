/*
 * Draws Meet the Family's scenery with QPainter and supplies the widgets that show it. RoomView
 * paints the wall, floor, framed family tree and Peter into a pixmap of the size it is asked for.
 * The album page, its cover, the question table and the word card paint themselves in paintEvent.
 * Shared colours and painting routines sit in an unnamed namespace. The exported rectangle
 * functions fix where mounts, photos, titles and table cells lie, and the album and table paint
 * routines use those same functions. WordChoice and PhotoBack are small controls: a word on the
 * card, chosen by double-click or key, and the back of a hidden photo with its question mark.
 */
#include "games/meet_the_family/family_art.h"

#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "games/meet_the_family/family_drawing.h"
#include "shell/kit/ui.h"

namespace family_art {

using namespace drawing;

namespace {

// Shared palette: Wall is the first fill of the room picture, and the greens and Gold are used
// again by the album page, the cover and the binding.
const QColor Wall("#F8E8D0");          // the screen's own colour
const QColor AlbumGreen("#3E8E52");
const QColor CoverGreen("#2E7A42");
const QColor Gold("#F2CF3A");
const QColor MountCream("#FBF6E6");
const QColor Ink("#2A2A2A");

// Y where the wallpaper ends and the floor begins, in the room picture's logical pixels; the
// stripes, flowers, skirting and boards are all placed from it.
constexpr double FloorTop = 468;

// --- The room ---------------------------------------------------------------------------

void PaintWall(QPainter& p, const QSizeF& size) {
  p.fillRect(QRectF(QPointF(0, 0), size), Wall);
  // Faint stripes of wallpaper with a small flower between them.
  for (double x = 14; x < size.width(); x += 38) {
    // A stripe every 38 px from x 14, 10 px wide and translucent so the wall colour shows through.
    p.fillRect(QRectF(x, 0, 10, FloorTop), QColor(236, 214, 186, 90));
    for (double y = 30; y < FloorTop - 20; y += 56) {
      // Flowers sit 24 px right of each stripe, one every 56 px down; x / 38 % 2 drops every other
      // column by half a step, e.g. the stripe at x 14 gives 0, at 52 gives 1, at 90 gives 0
      // again.
      const QPointF at(x + 24, y + (static_cast<int>(x) / 38 % 2) * 28);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(226, 190, 160, 110));
      // Four dots at 0, 90, 180 and 270 degrees round the flower's centre make its petals.
      for (int i = 0; i < 4; ++i) p.drawEllipse(OnEllipse(at, 2.6, 2.6, i * 90.0), 1.8, 1.8);
    }
  }
  // The skirting board and a wooden floor.
  p.fillRect(QRectF(0, FloorTop - 12, size.width(), 12), QColor("#FFFFFF"));
  p.fillRect(QRectF(0, FloorTop - 1, size.width(), 1.5), QColor("#C8B8A0"));
  QLinearGradient floor(0, FloorTop, 0, size.height());
  floor.setColorAt(0, QColor("#C99A64"));
  floor.setColorAt(1, QColor("#B3844F"));
  p.fillRect(QRectF(0, FloorTop, size.width(), size.height() - FloorTop), floor);
  p.setPen(QPen(QColor("#9E7142"), 1));
  // Board edges every 18 px; the first is at FloorTop + 18 because the line at 139 already marks
  // FloorTop itself.
  for (double y = FloorTop + 18; y < size.height(); y += 18) p.drawLine(QPointF(0, y), QPointF(size.width(), y));
  // Each row's joints start at fmod(y * 3.1, 120) and repeat every 120 px, so the seams are
  // staggered from row to row like laid planks.
  for (double y = FloorTop; y < size.height(); y += 18)
    for (double x = std::fmod(y * 3.1, 120.0); x < size.width(); x += 120)
      p.drawLine(QPointF(x, y), QPointF(x, y + 18));
}

// A picture of a family tree on the wall, seen where the word list is not.
void PaintFamilyTree(QPainter& p, const QRectF& frame) {
  // Wooden frame; the picture inside it is inset 9 px on every side.
  QPainterPath outer;
  outer.addRoundedRect(frame, 3, 3);
  Fill(p, outer, QColor("#A0703F"), 1.2);
  const QRectF canvas = frame.adjusted(9, 9, -9, -9);
  QLinearGradient sky(canvas.topLeft(), canvas.bottomLeft());
  sky.setColorAt(0, QColor("#E8F4FB"));
  sky.setColorAt(1, QColor("#F7F1DC"));
  p.fillRect(canvas, sky);
  // The clip keeps the crown's leaves and portraits off the frame; save and restore keep it from
  // reaching whatever is painted later, Peter included.
  p.save();
  p.setClipRect(canvas);
  const double cx = canvas.center().x();
  p.fillRect(QRectF(canvas.left(), canvas.bottom() - 18, canvas.width(), 18), QColor("#9CCB78"));
  QPainterPath trunk;
  trunk.moveTo(cx - 7, canvas.bottom() - 8);
  // The trunk narrows from 14 px wide at the ground to 6 px where it meets the crown, 70 px below
  // the canvas top.
  trunk.cubicTo(cx - 4, canvas.bottom() - 40, cx - 6, canvas.top() + 90, cx - 3, canvas.top() + 70);
  trunk.lineTo(cx + 3, canvas.top() + 70);
  trunk.cubicTo(cx + 6, canvas.top() + 90, cx + 4, canvas.bottom() - 40, cx + 7, canvas.bottom() - 8);
  trunk.closeSubpath();
  Fill(p, trunk, QColor("#8A5A33"));
  const QPointF crown(cx, canvas.top() + 62);
  for (const QPointF& leaf : {QPointF(0, 0), QPointF(-30, 12), QPointF(30, 12), QPointF(-20, -22),
                              QPointF(20, -22), QPointF(0, -32), QPointF(-36, -6), QPointF(36, -6)})
    Ball(p, crown + leaf, 22, QColor("#5FA85A"), 0);
  // Little round portraits hang in the tree, as in a family tree.
  const QColor faces[] = {QColor("#F3D2B5"), QColor("#E0AC82"), QColor("#F6D7BF"),
                          QColor("#A86E47"), QColor("#DDA67D"), QColor("#F5D8C6")};
  // spots and faces both hold six entries, so the loop's index is good for both; each portrait is
  // a white disc with a 5 by 6 face ellipse nudged 1 px down.
  const QPointF spots[] = {{-30, -20}, {0, -34}, {30, -20}, {-36, 12}, {0, 4}, {36, 12}};
  for (std::size_t i = 0; i < std::size(spots); ++i) {
    const QPointF at = crown + spots[i];
    p.setPen(QPen(Gold.darker(130), 1.2));
    p.setBrush(QColor("#FFFFFF"));
    p.drawEllipse(at, 9, 9);
    p.setPen(Qt::NoPen);
    p.setBrush(faces[i]);
    p.drawEllipse(at + QPointF(0, 1), 5, 6);
  }
  p.restore();
}

// Peter, a boy of about eleven, pointing at his album; drawn in a box of 196 by 408.
void PaintPeter(QPainter& p) {
  // All coordinates are in Peter's own box; the room picture translates the painter to put the box
  // in place.
  const Skin skin{QColor("#F6D3B6"), QColor("#E0AE8C"), QColor("#F29A8E")};
  const QColor hair("#7A4A24"), jumper("#3C6FD1"), jeans("#2F4E7A");
  const Head h{96, 74, 30, 32, 0.5};

  // A rug under his feet.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 40));
  // A flat shadow 140 px wide under the trainers, centred on his middle at x 98.
  p.drawEllipse(QPointF(98, 398), 70, 9);

  // Legs and trainers.
  for (int side : {-1, 1}) {
    QPainterPath leg;
    leg.moveTo(98 + side * 2, 246);
    leg.lineTo(98 + side * 36, 246);
    leg.lineTo(98 + side * 32, 378);
    leg.lineTo(98 + side * 8, 378);
    leg.closeSubpath();
    Fill(p, leg, jeans);
    QPainterPath shoe;
    shoe.moveTo(98 + side * 4, 376);
    shoe.lineTo(98 + side * 34, 376);
    shoe.quadTo(98 + side * 46, 380, 98 + side * 46, 392);
    shoe.lineTo(98 + side * 4, 392);
    shoe.closeSubpath();
    Fill(p, shoe, QColor("#D9413A"));
    // White soles: x 52 on the left is 98 - 46, the toe of the left shoe.
    p.fillRect(QRectF(side < 0 ? 52 : 102, 390, 44, 5), QColor("#FFFFFF"));
  }
  // His jumper, a white stripe across it, and the arm that hangs down.
  QPainterPath body;
  body.moveTo(78, 112);
  body.cubicTo(58, 114, 46, 122, 44, 146);
  body.lineTo(56, 254);
  body.lineTo(140, 254);
  body.lineTo(150, 146);
  body.cubicTo(148, 122, 136, 114, 116, 112);
  body.closeSubpath();
  Fill(p, body, jumper);
  p.save();
  // Clipped to the jumper's outline, the white stripe stays inside it; once the clip is lifted the
  // outline is stroked over the stripe's ends.
  p.setClipPath(body);
  p.fillRect(QRectF(0, 168, 200, 12), QColor("#FFFFFF"));
  p.restore();
  Stroke(p, body, jumper.darker(165), 1.0);
  QPainterPath hangingArm;
  hangingArm.moveTo(46, 138);
  hangingArm.cubicTo(34, 170, 30, 210, 34, 240);
  hangingArm.lineTo(50, 242);
  hangingArm.cubicTo(50, 214, 54, 186, 60, 160);
  hangingArm.closeSubpath();
  Fill(p, hangingArm, jumper);
  // The hanging hand, at the lower end of that arm.
  Ball(p, {42, 248}, 9, skin.base, 0.9);
  // The other arm points up at the album.
  QPainterPath pointingArm;
  pointingArm.moveTo(142, 128);
  pointingArm.cubicTo(160, 122, 172, 104, 180, 82);
  pointingArm.lineTo(192, 88);
  pointingArm.cubicTo(184, 116, 170, 142, 148, 156);
  pointingArm.closeSubpath();
  Fill(p, pointingArm, jumper);
  QPainterPath hand;
  hand.addEllipse(QPointF(187, 78), 8, 9);
  hand.moveTo(185, 72);
  hand.addRoundedRect(QRectF(183, 52, 7, 22), 3.5, 3.5);
  // simplified() merges the palm ellipse and the raised finger into a single outline before it is
  // filled.
  Fill(p, hand.simplified(), skin.base, 0.9);

  // His neck, head and face.
  QPainterPath neck;
  neck.addRect(QRectF(86, 96, 20, 20));
  Fill(p, neck, skin.shade, 0.8);
  QPainterPath collar;
  collar.moveTo(80, 112);
  collar.quadTo(96, 126, 114, 112);
  Stroke(p, collar, jumper.darker(130), 3.0);
  // Order matters: the face fill covers the ears where they overlap, and the features are painted
  // over the face.
  Ears(p, h, skin, 1.15);
  Face(p, h, skin);
  Cheeks(p, h, skin, 1.1);
  Eyes(p, h, {QColor("#5B7F3A"), 10.5, 8.8, 3.6}, 2);
  Brows(p, h, hair.darker(120), 1.6, -9);
  Nose(p, h, skin, 0.9);
  Grin(p, h, 10, 7.5);
  // Tousled brown hair with a fringe.
  QPainterPath top;
  const QPointF centre(h.cx, h.cy);
  top.moveTo(h.cx - h.rx - 2, h.cy - 2);
  // The crown of the hair: 18 points from 185 to 355 degrees, alternately 2 and 6 px beyond the
  // head's ellipse, give a tousled edge.
  for (int a = 185, i = 0; a <= 355; a += 10, ++i) {
    const double grow = i % 2 ? 6.0 : 2.0;
    top.lineTo(OnEllipse(centre, h.rx + grow, h.ry + grow, a));
  }
  top.lineTo(h.cx + h.rx + 2, h.cy - 2);
  top.lineTo(h.cx + h.rx - 2, h.cy - h.ry * 0.4);
  // The fringe zigzags from right to left: each x makes one point up at 0.62 of the head's
  // half-height above its centre and one down at 0.42.
  for (double x : {18.0, 10.0, 2.0, -6.0, -14.0, -22.0}) {
    top.lineTo(h.cx + x + 4, h.cy - h.ry * 0.62);
    top.lineTo(h.cx + x, h.cy - h.ry * 0.42);
  }
  top.lineTo(h.cx - h.rx + 2, h.cy - h.ry * 0.4);
  top.closeSubpath();
  Fill(p, top, hair);
}

// --- The album ----------------------------------------------------------------------------

void PaintBinding(QPainter& p, const QRectF& strip, const QColor& green) {
  // Dark at the outer edge and lighter toward the page, so the binding looks rounded.
  QLinearGradient g(strip.topLeft(), strip.topRight());
  g.setColorAt(0, green.darker(150));
  g.setColorAt(1, green.darker(115));
  p.fillRect(strip, g);
  // Three metal rings through the edge of the pages.
  p.setBrush(Qt::NoBrush);
  // Rings at a fifth, a half and four fifths of the strip's height; each 18 px ring is centred on
  // the strip's right edge, so it crosses onto the page.
  for (double y : {strip.height() * 0.2, strip.height() * 0.5, strip.height() * 0.8}) {
    const QRectF ring(strip.right() - 9, y - 4, 18, 8);
    // A thick grey ring under a thin light one gives the metal its highlight.
    p.setPen(QPen(QColor("#6E6E6E"), 3.4));
    p.drawRoundedRect(ring, 4, 4);
    p.setPen(QPen(QColor("#E6E6E6"), 1.8));
    p.drawRoundedRect(ring, 4, 4);
  }
}

void PaintPhotoCorners(QPainter& p, const QRect& photo) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor("#2D2D2D"));
  const double s = 14;
  // QRect's right() and bottom() are one less than the true edge, hence the +1; for photo 0
  // PhotoRect is (40, 22, 128, 156), giving a bottom-right of (168, 178).
  const QPointF tl = photo.topLeft(), br = QPointF(photo.right() + 1, photo.bottom() + 1);
  const QPointF tr(br.x(), tl.y()), bl(tl.x(), br.y());
  // Each corner is a triangle reaching 3 px outside the photo and 14 px along its two edges.
  p.drawPolygon(QPolygonF({tl + QPointF(-3, -3), tl + QPointF(s, -3), tl + QPointF(-3, s)}));
  p.drawPolygon(QPolygonF({tr + QPointF(3, -3), tr + QPointF(-s, -3), tr + QPointF(3, s)}));
  p.drawPolygon(QPolygonF({bl + QPointF(-3, 3), bl + QPointF(s, 3), bl + QPointF(-3, -s)}));
  p.drawPolygon(QPolygonF({br + QPointF(3, 3), br + QPointF(-s, 3), br + QPointF(3, -s)}));
}

QPainterPath RoundedBox(const QRectF& r, double radius) {
  QPainterPath path;
  path.addRoundedRect(r, radius, radius);
  return path;
}

}  // namespace

// Two 148 by 176 mounts at x 30 and x 208, leaving 30 px of page between them.
QRect MountRect(int index) { return QRect(index == 0 ? 30 : 208, 12, 148, 176); }
// The photo is inset 10 px inside its mount, so it is 128 by 156.
QRect PhotoRect(int index) { return MountRect(index).adjusted(10, 10, -10, -10); }
// The title is 28 px wider than its mount, overhanging 14 px on each side, and starts at y 193, 5
// px below the mount's bottom at 188.
QRect TitleRect(int index) { return QRect(MountRect(index).x() - 14, 193, 176, 38); }

// Row r starts at 4 + 24 r, so row 5 spans y 124 to 148; across, the number, guess and score cells
// run from x 4 to 30, 38 to 328 and 332 to 368.
QRect NumberRect(int row) { return QRect(4, TableTopMargin + row * TableRowHeight, 26, TableRowHeight); }
QRect GuessRect(int row) { return QRect(38, TableTopMargin + row * TableRowHeight, 290, TableRowHeight); }
QRect ScoreRect(int row) { return QRect(332, TableTopMargin + row * TableRowHeight, 36, TableRowHeight); }

RoomView::RoomView(QWidget* parent) : DrawnPicture(parent) {
  setObjectName("Room");
  // The room never takes mouse events, so presses go to whatever lies beneath it.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

QPixmap RoomView::drawPicture(QSize size, qreal ratio) const {
  // Device-sized pixmap, painted in logical units: size times ratio, then setting the ratio makes
  // the painter's coordinates match the logical size.
  QPixmap picture(size * ratio);
  picture.setDevicePixelRatio(ratio);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  PaintWall(p, size);
  // The family tree hangs at the top right; Peter's box is moved to (8, 84), so its 408 px height
  // ends at y 492, below FloorTop.
  PaintFamilyTree(p, QRectF(612, 34, 132, 196));
  p.translate(8, 84);
  PaintPeter(p);
  return picture;
}

AlbumPageView::AlbumPageView(QWidget* parent) : QWidget(parent) { setObjectName("Album"); }

void AlbumPageView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // The half-pixel inset puts the 1 px outline on pixel centres, inside the widget.
  const QRectF page = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  QLinearGradient g(page.topLeft(), page.bottomRight());
  g.setColorAt(0, AlbumGreen.lighter(112));
  g.setColorAt(1, AlbumGreen.darker(108));
  p.setPen(QPen(AlbumGreen.darker(170), 1));
  p.setBrush(g);
  p.drawRoundedRect(page, 6, 6);
  PaintBinding(p, QRectF(0, 0, 18, height()), AlbumGreen);
  for (int i = 0; i < 2; ++i) {
    const QRect mount = MountRect(i);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    // Each mount's drop shadow is painted 3 px down and right before the mount covers it.
    p.drawRoundedRect(QRectF(mount).translated(3, 3), 3, 3);
    p.setPen(QPen(QColor("#D9CFAF"), 1));
    p.setBrush(MountCream);
    p.drawRoundedRect(QRectF(mount), 3, 3);
    // Only the photo's empty place and its corners; no picture is painted here.
    p.fillRect(PhotoRect(i), QColor("#EFE8D2"));
    PaintPhotoCorners(p, PhotoRect(i));
  }
}

CoverView::CoverView(QWidget* parent) : QWidget(parent) {
  setObjectName("Cover");
  auto* title = new QLabel("Peter's photo album", this);
  title->setObjectName("CoverTitle");
  title->setFont(VbFont("Comic Sans MS", 20.25, true));
  title->setAlignment(Qt::AlignCenter);
  QPalette palette = title->palette();
  palette.setColor(QPalette::WindowText, Gold);
  title->setPalette(palette);
  title->setGeometry(QRect(30, 52, 330, 60));
  // Transparent to the mouse, so a press on the title reaches the cover itself.
  title->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CoverView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF cover = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  // Light falls from 60 px left of and 50 px above the cover's centre.
  QRadialGradient leather(cover.center() - QPointF(60, 50), cover.width() * 0.8);
  leather.setColorAt(0, CoverGreen.lighter(125));
  leather.setColorAt(1, CoverGreen.darker(115));
  p.setPen(QPen(CoverGreen.darker(180), 1));
  p.setBrush(leather);
  p.drawRoundedRect(cover, 8, 8);
  PaintBinding(p, QRectF(0, 0, 18, height()), CoverGreen);
  // The yellow frame, a thick line and a thin one inside it.
  const QRectF frame = cover.adjusted(30, 14, -14, -14);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Gold, 3.0));
  p.drawRoundedRect(frame, 6, 6);
  p.setPen(QPen(Gold, 1.0));
  p.drawRoundedRect(frame.adjusted(6, 6, -6, -6), 4, 4);
  // A small camera under the title.
  const QPointF c(frame.center().x(), 160);
  p.setPen(QPen(Gold, 2.2));
  p.drawRoundedRect(QRectF(c.x() - 26, c.y() - 14, 52, 34), 5, 5);
  p.drawRect(QRectF(c.x() - 10, c.y() - 20, 20, 6));
  p.drawEllipse(c + QPointF(0, 3), 10, 10);
  p.drawEllipse(c + QPointF(0, 3), 4.5, 4.5);
  p.setBrush(Gold);
  p.drawEllipse(c + QPointF(18, -7), 2, 2);
}

TableView::TableView(QWidget* parent) : QWidget(parent) { setObjectName("Table"); }

void TableView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF sheet = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 40));
  // The shadow is the whole rect moved 3 px; the sheet gives up 3 px at the right and bottom so
  // that the shadow shows there.
  p.drawRoundedRect(sheet.adjusted(3, 3, 0, 0), 4, 4);
  p.setPen(QPen(QColor("#B8AE94"), 1));
  p.setBrush(QColor("#FFFDF4"));
  p.drawRoundedRect(sheet.adjusted(0, 0, -3, -3), 4, 4);
  // Antialiasing is off for the rules so each 1 px line stays one sharp pixel.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(QColor("#A9C8E8"), 1));
  // Rules only between rows: five lines at y 28, 52, 76, 100 and 124 separate six rows.
  for (int row = 1; row < 6; ++row) {
    const int y = TableTopMargin + row * TableRowHeight;
    p.drawLine(4, y, width() - 8, y);
  }
  p.setPen(QPen(QColor("#E58C8C"), 1));
  // Red margins: one after the number column at x 32 (its right() of 29, plus 3) and one before
  // the score column at x 330.
  p.drawLine(NumberRect(0).right() + 3, 3, NumberRect(0).right() + 3, height() - 6);
  p.drawLine(ScoreRect(0).left() - 2, 3, ScoreRect(0).left() - 2, height() - 6);
}

WordListView::WordListView(QWidget* parent) : QWidget(parent) { setObjectName("HelpList"); }

void WordListView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // The card starts 6.5 px down to leave room for the pin, and stops 3.5 px short at the right and
  // bottom for its shadow.
  const QRectF card = QRectF(rect()).adjusted(0.5, 6.5, -3.5, -3.5);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 45));
  p.drawRoundedRect(card.translated(3, 3), 5, 5);
  Fill(p, RoundedBox(card, 5), QColor("#FFF8D2"), 1.0);
  // Centred across the top at y 10 with radius 5, so the pin straddles the card's top edge at 6.5.
  Ball(p, QPointF(width() / 2.0, 10), 5, QColor("#D9413A"), 0.8);  // the drawing pin
}

WordChoice::WordChoice(QWidget* parent, const QString& caption) : QAbstractButton(parent) {
  setText(caption);
  setFont(VbFont("Comic Sans MS", 12));
  // Tab focus only: a click never takes the keyboard focus.
  setFocusPolicy(Qt::TabFocus);
  setCursor(Qt::PointingHandCursor);
  // Hover makes the widget repaint as the pointer enters and leaves, so the underMouse highlight
  // follows it.
  setAttribute(Qt::WA_Hover);
}

QSize WordChoice::sizeHint() const {
  // Room for the 6 px left and 4 px right text margins plus 2 px; measured on the caption as
  // stored, blanks included.
  return {fontMetrics().horizontalAdvance(text()) + 12, fontMetrics().height() + 4};
}

void WordChoice::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
  if (underMouse() || isDown()) {
    p.setPen(Qt::NoPen);
    // Pale yellow while hovered, solid while down.
    p.setBrush(QColor(255, 214, 102, isDown() ? 255 : 160));
    p.drawRoundedRect(box, 4, 4);
  }
  if (hasFocus()) {
    p.setPen(QPen(QColor("#1F5FBF"), 1.2, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(box, 4, 4);
  }
  p.setPen(isEnabled() ? Ink : QColor("#8A8A8A"));
  p.setFont(font());
  // The caption's blanks are part of what is inserted; shown, they would only push it aside.
  p.drawText(rect().adjusted(6, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, text().trimmed());
}

// Press and release are passed on unhandled, so the base button never sees a single click and
// never emits clicked from one.
void WordChoice::mousePressEvent(QMouseEvent* e) { e->ignore(); }

void WordChoice::mouseReleaseEvent(QMouseEvent* e) { e->ignore(); }

void WordChoice::mouseDoubleClickEvent(QMouseEvent* e) {
  // Accepted so the double-click goes no further; only the left button chooses, and click() emits
  // clicked.
  e->accept();
  if (e->button() == Qt::LeftButton) click();
}

void WordChoice::keyPressEvent(QKeyEvent* e) {
  // Return, Enter and Space choose at once on the key press; every other key gets the base
  // button's handling.
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space) {
    e->accept();
    click();
    return;
  }
  QAbstractButton::keyPressEvent(e);
}

// The label's text is the ?, which the paint routine below draws itself.
PhotoBack::PhotoBack(QWidget* parent) : QLabel("?", parent) {
  setFont(VbFont("Comic Sans MS", 60, true));
  setAlignment(Qt::AlignCenter);
}

void PhotoBack::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // Paper colour under fine lines every 10 px from y 8, inset 6 px at each side, with the ?
  // centred over them in green.
  p.fillRect(rect(), QColor("#EDE3C6"));
  // The fine lines of photographic paper seen from behind.
  p.setPen(QPen(QColor(200, 186, 150, 110), 1));
  for (int y = 8; y < height(); y += 10) p.drawLine(6, y, width() - 6, y);
  p.setPen(QColor("#2E7A42"));
  p.setFont(font());
  p.drawText(rect(), Qt::AlignCenter, text());
}

}  // namespace family_art
