#include "games/at_school/school_art.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "games/at_school/school_rules.h"
#include "shell/kit/ui.h"

namespace school_art {

namespace {

constexpr std::uint32_t CellYellow = 0x00C0FFFF;  // light yellow

QColor Rgb(int r, int g, int b) { return QColor(r, g, b); }

// A pixmap of `w` by `h` twips drawn in a design space of `dw` by `dh` units.
QPixmap Canvas(int w, int h, qreal ratio, double dw, double dh, const std::function<void(QPainter&)>& draw) {
  QPixmap pixmap(QSize(Px(w), Px(h)) * ratio);
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(Px(w) / dw, Px(h) / dh);
  draw(p);
  return pixmap;
}

}  // namespace

// --- The wall, the board and the corridor ---------------------------------------------------

BoardView::BoardView(QWidget* parent) : QWidget(parent) {
  setObjectName("Board");
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BoardView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const double w = width(), h = height();

  // The classroom wall in the window's own colour, a little darker below the dado rail, with a
  // skirting board along the floor.
  const QColor paint = parentWidget() ? parentWidget()->palette().color(QPalette::Window) : Rgb(216, 240, 192);
  p.fillRect(rect(), paint);
  const double rail = Px(5880);
  p.fillRect(QRectF(0, rail, w, h - rail), paint.darker(106));
  p.fillRect(QRectF(0, rail - 4, w, 6), Rgb(140, 110, 80));
  p.fillRect(QRectF(0, h - 6, w, 6), Rgb(150, 115, 80));

  // The monster's corridor on the right: a doorway at the top he comes out of, and the floor
  // the little men stand on at the bottom.
  const double corridorLeft = Px(10470);
  p.fillRect(QRectF(corridorLeft, 0, w - corridorLeft, h), Rgb(236, 226, 200));
  p.setPen(QPen(Rgb(190, 170, 130), 1));
  for (double y = 12; y < h; y += 18) p.drawLine(QPointF(corridorLeft, y), QPointF(w, y));
  p.fillRect(QRectF(corridorLeft - 3, 0, 4, h), Rgb(140, 110, 80));
  const QRectF door(Px(10530), 0, Px(555), Px(500));
  p.setPen(QPen(Rgb(90, 60, 30), 2));
  p.setBrush(Rgb(60, 40, 30));
  p.drawRect(door);
  const double floorTop = Px(7980);
  QLinearGradient floor(0, floorTop, 0, h);
  floor.setColorAt(0, Rgb(190, 140, 90));
  floor.setColorAt(1, Rgb(150, 100, 60));
  p.setPen(Qt::NoPen);
  p.setBrush(floor);
  p.drawRect(QRectF(Px(9660), floorTop, w - Px(9660), h - floorTop));
  p.setPen(QPen(Rgb(120, 80, 45), 1));
  for (double x = Px(9660) + 20; x < w; x += 26) p.drawLine(QPointF(x, floorTop), QPointF(x, h));

  // The timetable's board: a wooden frame round the headings and the cells.
  const QRectF board(Px(20), Px(10), Px(10420), Px(5745));
  p.setPen(QPen(Rgb(120, 78, 40), 5));
  p.setBrush(Rgb(248, 244, 230));
  p.drawRoundedRect(board, 4, 4);
  // Drawing pins at the corners.
  p.setPen(QPen(Rgb(140, 20, 20), 1));
  p.setBrush(Rgb(220, 40, 40));
  for (QPointF pin : {board.topLeft() + QPointF(6, 6), board.topRight() + QPointF(-6, 6),
                      board.bottomLeft() + QPointF(6, -6), board.bottomRight() + QPointF(-6, -6)})
    p.drawEllipse(pin, 3, 3);
}

// --- The cells --------------------------------------------------------------------------------

TimetableCell::TimetableCell(QWidget* parent, int index) : QAbstractButton(parent) {
  setObjectName(QString("Subject(%1)").arg(index));
  // The keyboard reaches the cells with Tab; a mouse press leaves the focus where it was.
  setFocusPolicy(Qt::TabFocus);
  setCursor(Qt::PointingHandCursor);
  m_mark = new QLabel("?", this);
  m_mark->setObjectName(QString("Label5(%1)").arg(index));
  m_mark->setFont(VbFont("Comic Sans MS", 14.25, true));
  m_mark->setAlignment(Qt::AlignCenter);
  m_mark->setAttribute(Qt::WA_TransparentForMouseEvents);
  m_mark->setStyleSheet("color: #2846A0; background: transparent;");
}

void TimetableCell::resizeEvent(QResizeEvent*) {
  const QSize mark = m_mark->sizeHint() + QSize(8, 0);
  m_mark->setGeometry(QRect(QPoint((width() - mark.width()) / 2, (height() - mark.height()) / 2), mark));
}

void TimetableCell::mousePressEvent(QMouseEvent* e) {
  m_onMark = m_mark->geometry().contains(e->position().toPoint());
  QAbstractButton::mousePressEvent(e);
}

void TimetableCell::keyPressEvent(QKeyEvent* e) {
  m_onMark = false;
  QAbstractButton::keyPressEvent(e);
}

void TimetableCell::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), VbColour(CellYellow));
  p.setPen(QPen(Rgb(70, 70, 70), 1));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  if (hasFocus()) {
    p.setPen(QPen(Rgb(30, 90, 200), 2, Qt::DashLine));
    p.drawRect(rect().adjusted(3, 3, -4, -4));
  }
}

// --- The monster ------------------------------------------------------------------------------

namespace {

const QColor Fur = Rgb(120, 60, 160), FurDark = Rgb(80, 30, 115), Belly = Rgb(190, 150, 220);

// The monster in a design space of 100 by 85: `legs` -1 or 1 for the walking stride, `mouth`
// 0 shut .. 1 wide open, `chew` a closed mouth with a bulging cheek, `full` a round belly.
void DrawMonster(QPainter& p, int legs, double mouth, bool chew, bool full) {
  p.setPen(QPen(FurDark, 2));
  // Legs and feet.
  p.setBrush(Fur);
  for (int side : {-1, 1}) {
    const double x = 50 + side * 18, stride = legs * side * 6;
    p.drawRoundedRect(QRectF(x - 7 + stride, 62, 14, 18), 5, 5);
    p.setBrush(FurDark);
    p.drawEllipse(QRectF(x - 10 + stride, 75, 20, 9));
    p.setBrush(Fur);
  }
  // Body, wider when full.
  const double bw = full ? 74 : 64;
  p.drawEllipse(QRectF(50 - bw / 2, 22, bw, 50));
  p.setPen(Qt::NoPen);
  p.setBrush(Belly);
  p.drawEllipse(QRectF(50 - bw / 4, 44, bw / 2, 24));
  // Arms with claws, swinging against the legs.
  p.setPen(QPen(FurDark, 2));
  p.setBrush(Fur);
  for (int side : {-1, 1}) {
    const double swing = -legs * side * 5;
    QPainterPath arm;
    arm.moveTo(50 + side * (bw / 2 - 4), 38);
    arm.quadTo(50 + side * (bw / 2 + 10), 48 + swing, 50 + side * (bw / 2 + 6), 58 + swing);
    p.drawPath(arm);
    p.setPen(QPen(Qt::white, 2));
    for (int c = -1; c <= 1; ++c)
      p.drawLine(QPointF(50 + side * (bw / 2 + 6), 58 + swing),
                 QPointF(50 + side * (bw / 2 + 8) + c * 3, 63 + swing));
    p.setPen(QPen(FurDark, 2));
  }
  // Horns.
  p.setBrush(Rgb(250, 240, 200));
  for (int side : {-1, 1}) {
    QPainterPath horn;
    horn.moveTo(50 + side * 14, 26);
    horn.quadTo(50 + side * 26, 14, 50 + side * 24, 2);
    horn.quadTo(50 + side * 20, 16, 50 + side * 6, 24);
    horn.closeSubpath();
    p.drawPath(horn);
  }
  // Eyes: big, yellow, looking down towards the men.
  for (int side : {-1, 1}) {
    p.setPen(QPen(FurDark, 1.5));
    p.setBrush(Rgb(255, 240, 90));
    p.drawEllipse(QPointF(50 + side * 11, 32), 9, 9);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(50 + side * 10, 35), 4, 4);
  }
  // Eyebrows.
  p.setPen(QPen(FurDark, 3));
  p.drawLine(QPointF(36, 21), QPointF(46, 25));
  p.drawLine(QPointF(64, 21), QPointF(54, 25));
  // The mouth.
  p.setPen(QPen(Rgb(60, 0, 20), 2));
  if (chew) {
    p.setBrush(Fur);
    p.drawArc(QRectF(36, 44, 28, 10), 200 * 16, 140 * 16);
    p.setPen(QPen(FurDark, 1.5));
    p.drawEllipse(QRectF(58, 40, 14, 12));  // the cheek, full of little man
    return;
  }
  const double open = 4 + mouth * 22;
  p.setBrush(Rgb(110, 0, 30));
  p.drawRoundedRect(QRectF(32, 46, 36, open), 6, 6);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  for (int t = 0; t < 5; ++t) {
    const double x = 34 + t * 7;
    QPolygonF top{{x, 46}, {x + 6, 46}, {x + 3, 46 + 3 + mouth * 5}};
    p.drawPolygon(top);
    if (mouth > 0.2) {
      QPolygonF bottom{{x, 46 + open}, {x + 6, 46 + open}, {x + 3, 46 + open - 3 - mouth * 4}};
      p.drawPolygon(bottom);
    }
  }
  if (mouth > 0.5) {
    p.setBrush(Rgb(230, 90, 110));
    p.drawEllipse(QRectF(42, 46 + open - 9, 16, 8));  // the tongue
  }
}

}  // namespace

QPixmap MonsterPicture(int frame, qreal ratio) {
  return Canvas(school::MonsterWidth, school::MonsterHeight, ratio, 100, 85, [frame](QPainter& p) {
    switch (frame) {
      case 1: DrawMonster(p, -1, 0.15, false, false); break;
      case 2: DrawMonster(p, 1, 0.15, false, false); break;
      case 3: DrawMonster(p, 0, 0.5, false, false); break;   // the mouth opens
      case 4: DrawMonster(p, 0, 1.0, false, false); break;   // the roar
      case 5: DrawMonster(p, 0, 0.0, false, false); break;   // the bite
      case 6: DrawMonster(p, 0, 0.0, true, false); break;    // chewing
      case 7: DrawMonster(p, 0, 0.3, false, true); break;    // chewing on
      case 8: DrawMonster(p, 0, 0.0, true, true); break;     // full
      default: break;
    }
  });
}

// --- The little men ---------------------------------------------------------------------------

QPixmap ManPicture(int man, qreal ratio) {
  // School jumpers in three colours; hair in three shades.
  const std::array<QColor, 3> jumpers = {Rgb(200, 30, 40), Rgb(30, 90, 190), Rgb(30, 140, 60)};
  const std::array<QColor, 3> hair = {Rgb(90, 55, 20), Rgb(230, 190, 90), Rgb(30, 20, 15)};
  const auto at = static_cast<std::size_t>(std::clamp(man, 0, 2));
  return Canvas(school::ManWidth, school::ManHeight, ratio, 51, 99, [&](QPainter& p) {
    p.setPen(QPen(Rgb(40, 40, 40), 1.2));
    // Shoes and legs.
    p.setBrush(Rgb(30, 30, 30));
    p.drawEllipse(QRectF(10, 92, 13, 6));
    p.drawEllipse(QRectF(28, 92, 13, 6));
    p.setBrush(Rgb(90, 90, 100));
    p.drawRect(QRectF(14, 64, 10, 29));
    p.drawRect(QRectF(27, 64, 10, 29));
    // The jumper with its arms raised in fright.
    p.setBrush(jumpers[at]);
    p.drawRoundedRect(QRectF(10, 34, 31, 34), 6, 6);
    QPainterPath arms;
    arms.moveTo(12, 40);
    arms.lineTo(2, 22);
    arms.moveTo(39, 40);
    arms.lineTo(49, 22);
    p.setPen(QPen(jumpers[at], 6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(arms);
    p.setPen(QPen(Rgb(40, 40, 40), 1.2));
    p.setBrush(Rgb(250, 215, 180));
    p.drawEllipse(QPointF(2, 20), 3.5, 3.5);
    p.drawEllipse(QPointF(49, 20), 3.5, 3.5);
    // A white collar and tie.
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF{{19, 34}, {25.5, 41}, {32, 34}});
    p.setBrush(Rgb(240, 200, 40));
    p.drawRect(QRectF(24, 37, 3, 10));
    // The head, the hair and a worried face.
    p.setBrush(Rgb(250, 215, 180));
    p.drawEllipse(QRectF(12, 6, 27, 28));
    p.setBrush(hair[at]);
    p.drawChord(QRectF(11, 4, 29, 20), 0, 180 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(21, 19), 2, 2.5);
    p.drawEllipse(QPointF(31, 19), 2, 2.5);
    p.setPen(QPen(Rgb(120, 30, 30), 1.5));
    p.setBrush(Rgb(120, 30, 30));
    p.drawEllipse(QPointF(26, 27), 2.5, 3);  // "Oh!"
  });
}

// --- The teacher --------------------------------------------------------------------------------

QPixmap TeacherPicture(qreal ratio) {
  return Canvas(TeacherWidth, TeacherHeight, ratio, 72, 132, [](QPainter& p) {
    const QColor skin = Rgb(245, 205, 170), outline = Rgb(50, 40, 40);
    p.setPen(QPen(outline, 1.5));
    // Shoes and legs under a navy skirt.
    p.setBrush(Rgb(60, 30, 20));
    p.drawEllipse(QRectF(22, 124, 12, 6));
    p.drawEllipse(QRectF(38, 124, 12, 6));
    p.setBrush(skin);
    p.drawRect(QRectF(26, 100, 7, 25));
    p.drawRect(QRectF(40, 100, 7, 25));
    p.setBrush(Rgb(40, 50, 110));
    p.drawPolygon(QPolygonF{{22, 70}, {50, 70}, {56, 104}, {16, 104}});
    // A green cardigan over a white blouse.
    p.setBrush(Rgb(60, 140, 90));
    p.drawRoundedRect(QRectF(18, 36, 36, 38), 8, 8);
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF{{30, 36}, {36, 50}, {42, 36}});
    // One arm holds a book, the other points up at the timetable.
    p.setPen(QPen(Rgb(60, 140, 90), 7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(22, 42), QPointF(14, 62));
    p.drawLine(QPointF(51, 42), QPointF(62, 22));
    p.setPen(QPen(outline, 1.5));
    p.setBrush(skin);
    p.drawEllipse(QPointF(63, 20), 3.5, 3.5);
    p.setPen(QPen(Rgb(120, 80, 40), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(64, 19), QPointF(71, 2));  // the pointer
    p.setPen(QPen(outline, 1.5));
    p.setBrush(Rgb(200, 40, 50));
    p.drawRect(QRectF(6, 58, 16, 20));
    p.setBrush(skin);
    p.drawEllipse(QPointF(15, 64), 3.5, 3.5);
    // Her head: hair in a bun, glasses and a smile.
    p.setBrush(Rgb(110, 60, 30));
    p.drawEllipse(QPointF(36, 6), 7, 6);
    p.drawEllipse(QRectF(22, 8, 28, 24));
    p.setBrush(skin);
    p.drawEllipse(QRectF(24, 13, 24, 24));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Rgb(30, 30, 30), 1.4));
    p.drawEllipse(QPointF(31, 24), 4, 3.5);
    p.drawEllipse(QPointF(41, 24), 4, 3.5);
    p.drawLine(QPointF(35, 24), QPointF(37, 24));
    p.setBrush(Rgb(30, 30, 30));
    p.drawEllipse(QPointF(31, 24), 1, 1);
    p.drawEllipse(QPointF(41, 24), 1, 1);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Rgb(160, 50, 50), 1.5));
    p.drawArc(QRectF(31, 27, 10, 6), 200 * 16, 140 * 16);
  });
}

}  // namespace school_art
