#pragma once
// At School's artwork drawn in code: the classroom wall behind the timetable, the timetable's
// cells, the monster's two walking and six eating frames and the three little men.
#include <QAbstractButton>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

namespace school_art {

// The wall and the timetable's board behind every other control.
class BoardView : public QWidget {
 public:
  explicit BoardView(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* e) override;
};

// A cell of the timetable: a light yellow box with a "?" in its middle. It is pressed by the
// mouse or, once the keyboard has brought the focus to it, by Space; while it is held the
// screen shows the subject's picture over it.
class TimetableCell : public QAbstractButton {
 public:
  TimetableCell(QWidget* parent, int index);
  QLabel* questionMark() const { return m_mark; }
  // Whether the last press by the mouse landed on the "?".
  bool pressedOnMark() const { return m_onMark; }

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  QLabel* m_mark;
  bool m_onMark = false;
};

// The monster: frames 1 and 2 walk, 3 to 8 eat (the mouth opens, bites and chews).
QPixmap MonsterPicture(int frame, qreal ratio);
// The three little men, 0 (nearest the monster) to 2.
QPixmap ManPicture(int man, qreal ratio);
// The teacher who asks the questions, standing under her bubble.
inline constexpr int TeacherLeft = 540, TeacherTop = 6900, TeacherWidth = 540, TeacherHeight = 990;
QPixmap TeacherPicture(qreal ratio);

}  // namespace school_art
