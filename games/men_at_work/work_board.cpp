#include "games/men_at_work/work_board.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QLinearGradient>
#include <algorithm>
#include <QPolygonF>

#include "shell/kit/ui.h"

namespace work_art {

namespace {

const QColor Outline(0x30, 0x38, 0x48);
const QColor BoardWhite(Qt::white);

// The players' part-hexagons round the board, at reference points in twips: player 1's down
// the left and right sides, player 2's along the top and the bottom. Most of each lies
// outside the board and is cut off.
constexpr std::array<int, 6> SideTops = {-650, 250, 1150, 2050, 2950, 3850};
constexpr std::array<std::array<int, 2>, 10> TopAndBottom = {{
    {500, -200}, {2300, -200}, {4100, -200}, {1400, -650}, {3200, -650},
    {500, 4300}, {2300, 4300}, {4100, 4300}, {1400, 3850}, {3200, 3850},
}};

// Painted as the board was always painted: one line every 15 twips (one pixel), so a hexagon
// next to another leaves the hair of white between them that the outline then covers.
void FillHexagon(QPainter& p, double x, double y, const QColor& colour) {
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  for (const work::Span& s : work::HexagonSpans(x, y))
    p.drawRect(QRectF(s.left / 15.0, s.y / 15.0, (s.right - s.left) / 15.0, 1.0));
}

// The outline of the hexagon at reference point (x, y), in pixels.
QPolygonF Hexagon(double x, double y) {
  const QPointF corners[] = {{x - 5, y + 5},   {x + 655, y + 5},   {x + 910, y + 455},
                             {x + 655, y + 905}, {x - 5, y + 905}, {x - 245, y + 455}};
  QPolygonF polygon;
  for (const QPointF& c : corners) polygon << c / 15.0;
  return polygon;
}

template <class F>
void ForEachEdgeHexagon(F&& f) {
  for (int top : SideTops) {
    f(-400, top, 1);
    f(5000, top, 1);
  }
  for (const auto& at : TopAndBottom) f(at[0], at[1], 2);
}

}  // namespace

// --- The board ----------------------------------------------------------------------------

BoardView::BoardView(QWidget* parent) : QWidget(parent) {
  setObjectName("BlockBox");
  setAccessibleName("The board");
  setAccessibleDescription(IdleDescription);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoardView::setEdgeColours(const QColor& player1, const QColor& player2) {
  m_edge1 = player1;
  m_edge2 = player2;
  update();
}

void BoardView::fillBox(int box, const QColor& colour) {
  if (box < 1 || box > work::BoxCount) return;
  m_boxes[static_cast<std::size_t>(box - 1)] = colour;
  update();
}

void BoardView::clearBoxes() {
  m_boxes.fill(QColor());
  m_chain.clear();
  m_chainPlayer = 0;
  setAccessibleName("The board");
  update();
}

void BoardView::markChain(const std::vector<int>& boxes, int player) {
  m_chain.clear();
  for (int box : boxes)
    if (box >= 1 && box <= work::BoxCount) m_chain.push_back(box);
  m_chainPlayer = player;
  QStringList numbers;
  for (int box : m_chain) numbers << QString::number(box);
  setAccessibleName(m_chain.empty() ? QString("The board")
                                    : QString("The board. The winning chain: boxes %1")
                                          .arg(numbers.join(", ")));
  update();
}

QColor BoardView::boxColour(int box) const {
  if (box < 1 || box > work::BoxCount) return {};
  return m_boxes[static_cast<std::size_t>(box - 1)];
}

void BoardView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), BoardWhite);

  // The sides first, so that each player sees the two sides to join.
  ForEachEdgeHexagon([&](int x, int y, int player) {
    const QColor c = player == 1 ? m_edge1 : m_edge2;
    if (c.isValid()) FillHexagon(p, x, y, c);
  });
  for (int box = 1; box <= work::BoxCount; ++box) {
    const QColor& c = m_boxes[static_cast<std::size_t>(box - 1)];
    if (!c.isValid()) continue;
    const work::BoxPlace place = *work::LocateBox(box);
    FillHexagon(p, place.left, place.top, c);
  }

  // The honeycomb over the colours.
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Outline, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  ForEachEdgeHexagon([&](int x, int y, int) { p.drawPolygon(Hexagon(x, y)); });
  for (int box = 1; box <= work::BoxCount; ++box) {
    const work::BoxPlace place = *work::LocateBox(box);
    p.drawPolygon(Hexagon(place.left, place.top));
  }
  if (!m_chain.empty()) paintChain(p);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(QColor(0x80, 0x80, 0x80)));
  p.setBrush(Qt::NoBrush);
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// The winning chain as Three in a Row marks its line: a dark stroke on a white one, from
// the side the chain starts at through the middle of each box to the side it reaches, over
// a heavier outline of the chain's hexagons.
void BoardView::paintChain(QPainter& p) {
  QPolygonF line;
  for (int box : m_chain) {
    const work::BoxPlace place = *work::LocateBox(box);
    line << QPointF(place.left + 330, place.top + 455) / 15.0;
  }
  if (m_chainPlayer == 1) {
    line.prepend(QPointF(width(), line.front().y()));
    line.append(QPointF(0, line.back().y()));
  } else {
    line.prepend(QPointF(line.front().x(), height()));
    line.append(QPointF(line.back().x(), 0));
  }
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(Qt::NoBrush);
  const QColor ink(0x20, 0x20, 0x20, 230);
  p.setPen(QPen(ink, 4.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  for (int box : m_chain) {
    const work::BoxPlace place = *work::LocateBox(box);
    p.drawPolygon(Hexagon(place.left, place.top));
  }
  p.setPen(QPen(QColor(255, 255, 255, 230), 15, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolyline(line);
  p.setPen(QPen(ink, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolyline(line);
}

// --- The players' card ------------------------------------------------------------------

namespace {

// A builder's yellow hard hat with its brim and ridge, in a box of `size` at `at`.
void HardHat(QPainter& p, const QPointF& at, double size) {
  p.save();
  p.translate(at);
  p.scale(size / 40.0, size / 40.0);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor yellow(0xFF, 0xC8, 0x1E), edge(0x8A, 0x60, 0x00);
  p.setPen(QPen(edge, 1.2));
  QLinearGradient shine(0, 6, 0, 30);
  shine.setColorAt(0, yellow.lighter(130));
  shine.setColorAt(1, yellow.darker(110));
  p.setBrush(shine);
  QPainterPath dome;
  dome.moveTo(6, 28);
  dome.cubicTo(6, 10, 34, 10, 34, 28);
  dome.closeSubpath();
  p.drawPath(dome);
  p.drawRoundedRect(QRectF(1, 27, 38, 5), 2.5, 2.5);  // the brim
  p.setBrush(yellow.darker(115));
  p.drawRoundedRect(QRectF(18, 11.5, 4, 16), 2, 2);  // the ridge
  p.restore();
}

// A small hexagon of the board's shape, `width` wide, centred on `centre`.
QPolygonF SmallHexagon(const QPointF& centre, double width) {
  const double k = width / 1155.0;  // the board's hexagon is 1155 twips across
  QPolygonF polygon;
  const QPointF corners[] = {{-335, -450}, {325, -450}, {580, 0}, {325, 450}, {-335, 450},
                             {-575, 0}};
  for (const QPointF& c : corners) polygon << centre + c * k;
  return polygon;
}

}  // namespace

PlayersView::PlayersView(QWidget* parent) : QWidget(parent) {
  setObjectName("Players");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  updateName();
}

void PlayersView::setPlayers(const QString& first, const QColor& firstColour,
                             const QString& second, const QColor& secondColour) {
  m_names[0] = first;
  m_names[1] = second;
  m_colours[0] = firstColour;
  m_colours[1] = secondColour;
  updateName();
  update();
}

void PlayersView::setCurrent(int player) {
  m_current = player;
  updateName();
  update();
}

void PlayersView::updateName() {
  QString said = QString("%1 joins left and right. %2 joins top and bottom.")
                     .arg(m_names[0].isEmpty() ? "Player 1" : m_names[0],
                          m_names[1].isEmpty() ? "Player 2" : m_names[1]);
  if (m_current == 1 || m_current == 2)
    said += QString(" %1 plays.").arg(m_names[m_current - 1]);
  setAccessibleName(said);
}

void PlayersView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF card = QRectF(rect()).adjusted(1, 1, -1, -1);
  p.setPen(QPen(QColor(0x00, 0x80, 0x80), 2));
  p.setBrush(QColor(0xFF, 0xFD, 0xF4));
  p.drawRoundedRect(card, 10, 10);

  const double hat = std::min(card.height() - 16, 70.0);
  HardHat(p, QPointF(card.left() + 10, card.center().y() - hat / 2 - 4), hat);

  const double left = card.left() + hat + 34;
  const double rowHeight = card.height() / 2;
  const char* sides[2] = {"left  \u2194  right", "top  \u2195  bottom"};
  for (int i = 0; i < 2; ++i) {
    const double middle = card.top() + rowHeight * (i + 0.5);
    if (m_current == i + 1) {
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0x00, 0x80, 0x80));
      const QPointF tip(left - 6, middle);
      p.drawPolygon(QPolygonF({tip, tip + QPointF(-12, -8), tip + QPointF(-12, 8)}));
    }
    p.setPen(QPen(Outline, 1.5));
    p.setBrush(m_colours[i].isValid() ? m_colours[i] : QColor(Qt::white));
    p.drawPolygon(SmallHexagon(QPointF(left + 18, middle), 34));
    p.setPen(QColor(0x20, 0x28, 0x30));
    QFont name = VbFont("Comic Sans MS", 12, true);
    p.setFont(name);
    const QString who = m_names[i].isEmpty() ? QString("Player %1").arg(i + 1) : m_names[i];
    const QRectF text(left + 44, middle - rowHeight / 2, card.right() - left - 50, rowHeight);
    const QFontMetricsF metrics(name);
    const QString shown = metrics.elidedText(who, Qt::ElideRight, text.width() * 0.5);
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, shown);
    p.setFont(VbFont("Comic Sans MS", 12));
    p.drawText(text.adjusted(metrics.horizontalAdvance(shown) + 10, 0, 0, 0),
               Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(sides[i]));
  }
}

// --- The road-works sign -----------------------------------------------------------------

RoadSign::RoadSign(QWidget* parent) : QWidget(parent) {
  setObjectName("RoadSign");
  setAccessibleName("A road sign: men at work");
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RoadSign::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const double w = width(), h = height();
  const double side = std::min(w * 0.55, h * 0.62);
  const double cx = w / 2, top = h * 0.06;
  const double bottom = top + side * 0.866;
  const QColor post(0x70, 0x78, 0x80), red(0xD0, 0x10, 0x20), ink(0x10, 0x10, 0x10);

  // The post, from the sign down to the ground.
  p.setPen(Qt::NoPen);
  p.setBrush(post);
  p.drawRect(QRectF(cx - 5, bottom - 10, 10, h - bottom + 10));

  // The plate with the game's name.
  const QRectF plate(cx - side * 0.5, bottom + h * 0.06, side, h * 0.16);
  p.setPen(QPen(ink, 2));
  p.setBrush(Qt::white);
  p.drawRoundedRect(plate, 4, 4);
  p.setFont(VbFont("Arial", 14, true));
  p.drawText(plate, Qt::AlignCenter, "Men at Work");

  // The red triangle with its white middle.
  const QPolygonF triangle({QPointF(cx, top), QPointF(cx + side / 2, bottom),
                            QPointF(cx - side / 2, bottom)});
  p.setPen(QPen(red, side * 0.11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::white);
  p.drawPolygon(triangle);

  // The man digging, drawn in a 100 by 100 box at the triangle's foot.
  p.save();
  p.translate(cx - side * 0.29, bottom - side * 0.64);
  p.scale(side * 0.58 / 100, side * 0.58 / 100);
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  p.drawPolygon(QPolygonF({QPointF(60, 98), QPointF(80, 70), QPointF(92, 76), QPointF(104, 98)}));
  p.drawEllipse(QPointF(47, 24), 9, 9);  // the head
  const QPen limb(ink, 11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(limb);
  p.drawLine(QPointF(40, 38), QPointF(30, 64));                                // the back
  p.drawPolyline(QPolygonF({QPointF(30, 64), QPointF(42, 78), QPointF(38, 96)}));  // a leg
  p.drawPolyline(QPolygonF({QPointF(30, 64), QPointF(22, 82), QPointF(14, 96)}));  // the other
  p.drawPolyline(QPolygonF({QPointF(40, 40), QPointF(56, 50), QPointF(66, 58)}));  // the arms
  p.setPen(QPen(ink, 5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(52, 42), QPointF(82, 78));  // the spade's handle
  p.setPen(Qt::NoPen);
  p.drawPolygon(QPolygonF({QPointF(78, 74), QPointF(90, 72), QPointF(94, 86), QPointF(84, 90)}));
  p.restore();
}

// --- The click areas ----------------------------------------------------------------------

BoxArea::BoxArea(QWidget* parent, int box) : QAbstractButton(parent), m_box(box) {
  setObjectName(QString("Clicker(%1)").arg(box - 1));
  setAccessibleName(QString("Box %1").arg(box));
  setAccessibleDescription("Double-click to choose this box");
  // The keyboard chooses boxes by their numbers in the box-number box.
  setFocusPolicy(Qt::NoFocus);
  setCursor(Qt::PointingHandCursor);
  // The press action of assistive technology clicks the button: that chooses the box.
  connect(this, &QAbstractButton::clicked, this, [this] {
    if (onChosen) onChosen();
  });
}

void BoxArea::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  if (onPicked) onPicked();
  e->accept();
}

void BoxArea::mouseReleaseEvent(QMouseEvent* e) { e->accept(); }

void BoxArea::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  if (onChosen) onChosen();
  e->accept();
}

// --- The occupation list ------------------------------------------------------------------

Vocab::Vocab() : ClosableDialog("Vocab", "Occupations", 6675, 4785) {
  setWindowTitle("Occupations");
  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  Label1->setFont(VbFont("Comic Sans MS", 12, true));
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  Label1->setIndent(Px(120));
  Label1->setAutoFillBackground(true);
  Label1->setStyleSheet("QLabel { background: #00C0C0; color: black; }");
  PlaceTwips(Label1, 135, 135, 6150, 420);

  Text1 = new QPlainTextEdit(this);
  Text1->setObjectName("Text1");
  Text1->setAccessibleName("Occupations");
  Text1->setFont(VbFont("Comic Sans MS", 11.25));
  Text1->setReadOnly(true);
  Text1->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Text1->installEventFilter(this);
  PlaceTwips(Text1, 120, 120, 6435, 3885);
  Label1->raise();  // the heading covers the list's first two (empty) lines

  CloseButton =
      MakeButton(this, "Command1", "Close", Teal, (6675 - 1575) / 2.0, 4110, 1575, 495);
  connect(CloseButton, &QPushButton::clicked, this, [this] { hide(); });
  Timer1.onTick([this] {
    Timer1.setEnabled(false);
    CloseButton->setFocus();
  });
}

void Vocab::Fill(int helpLanguage) {
  if (const std::optional<std::string> heading = work::VocabHeading(helpLanguage))
    Label1->setText(QString::fromStdString(*heading));
  Text1->setAccessibleDescription(Label1->text());
  // The list keeps the CR LF line ends it is written with; the box shows one line for each.
  Text1->setPlainText(QString::fromStdString(work::VocabText()).replace("\r\n", "\n"));
  Text1->moveCursor(QTextCursor::Start);
}

bool Vocab::EnterPressed() {
  hide();
  return true;
}

bool Vocab::EscapePressed() {
  hide();
  return true;
}

// Keys that would type, cut or paste are dropped; the arrows and Page keys still move
// through the list, and Tab leaves it.
bool Vocab::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Text1 && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
      case Qt::Key_Up: case Qt::Key_Down: case Qt::Key_PageUp: case Qt::Key_PageDown:
      case Qt::Key_Home: case Qt::Key_End: case Qt::Key_Left: case Qt::Key_Right:
      case Qt::Key_Tab: case Qt::Key_Backtab:
        return false;
      case Qt::Key_Escape: case Qt::Key_Return: case Qt::Key_Enter:
        hide();
        return true;
      default:
        return true;
    }
  }
  return ClosableDialog::eventFilter(watched, event);
}

}  // namespace work_art
