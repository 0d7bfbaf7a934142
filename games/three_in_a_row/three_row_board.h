#pragma once
// Three in a Row's calendar, drawn in code: the wall calendar behind the board, the twelve
// month squares (each with a small picture of its month in the easy game) and the players'
// counters. The squares are buttons a learner can reach by keyboard and by assistive
// technology as well as by mouse; what they show is set by the screen, never read back.
#include <QAbstractButton>
#include <QColor>
#include <QLineF>
#include <QString>
#include <QWidget>
#include <functional>

class QPainter;

namespace three_row_art {

// The wall calendar under the squares: its card and the rings of its binding.
class CalendarView : public QWidget {
 public:
  explicit CalendarView(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* e) override;
};

// The picture of month `square` (0 January .. 11 December) filling `box`.
void PaintMonthPicture(QPainter& p, int square, const QRectF& box);

// One month of the calendar. Choosing it is a double-click with the mouse, Enter or Space on
// the keyboard, or the press action of assistive technology; each of them emits clicked().
// A single click only gives it the focus; the arrow keys move the focus across the board.
class MonthSquare : public QAbstractButton {
 public:
  MonthSquare(QWidget* parent, int square);

  // Where a free square shows its month's picture.
  enum class Picture {
    None,       // the harder game: only the number
    AboveName,  // the easy game: a small picture over the name
    Alone,      // between games: a large picture in the middle
  };

  int square() const { return m_square; }
  // Free: light yellow, with or without the month's picture.
  void showFree(Picture picture);
  // Claimed: only the owner's colour.
  void showClaimed(const QColor& owner);
  bool claimed() const { return m_claimed; }

  // Asked to move the focus by whole rows and columns.
  std::function<void(int rows, int columns)> onArrow;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  int m_square;
  bool m_claimed = false;
  Picture m_picture = Picture::None;
  QColor m_fill;
};

// The stroke through the three squares of the winning line, over the board.
class LineMark : public QWidget {
 public:
  explicit LineMark(QWidget* parent);
  // Marks the line from the centre of one square to the centre of another; `said` names it
  // for whoever listens.
  void mark(const QLineF& through, const QString& said);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QLineF m_line;
};

// The two players beside the turn bubble: each one's counter in their colour and their name,
// the player whose turn it is marked with an arrow.
struct PlayerBadge {
  QString name;
  QColor colour;
  QString colourName;  // "red", "blue", ... for whoever listens
};

class PlayersView : public QWidget {
 public:
  explicit PlayersView(QWidget* parent);

  void setPlayers(const PlayerBadge& first, const PlayerBadge& second);
  // 1 or 2; 0 marks nobody.
  void setCurrent(int player);
  int current() const { return m_current; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  void updateName();

  PlayerBadge m_players[2];
  int m_current = 0;
};

}  // namespace three_row_art
