#pragma once
// Meet the Family's screen artwork, drawn in code: the room with Peter in it, Peter's photo
// album (its cover and its open page with two photo mounts), the lined table of questions,
// the card of the easy game's words and the words on it, which a double-click, Enter, Space
// or an assistive technology's press puts into the question.
#include <QAbstractButton>
#include <QLabel>
#include <QRect>
#include <QWidget>

#include "shell/kit/art.h"

namespace family_art {

// Places on the 11400 by 8700 twips background.
struct TwipsRect {
  double left, top, width, height;
};
inline constexpr TwipsRect BubbleRect{120, 120, 2940, 1500};
inline constexpr TwipsRect AlbumRect{3210, 120, 5580, 3570};
inline constexpr TwipsRect TableRect{3210, 3840, 5580, 2280};
inline constexpr TwipsRect QuestionBoxRect{3210, 6270, 5580, 480};
inline constexpr TwipsRect WordListRect{8970, 120, 2310, 4500};
inline constexpr TwipsRect TurnButtonsRect{3210, 3870, 5580, 600};
inline constexpr double AgainLeft = 9090;
inline constexpr double AgainTop = 4800;

// Inside the album, in pixels: the mount of photo 0 (left) or 1 (right), the photo in it and
// the title under it.
QRect MountRect(int index);
QRect PhotoRect(int index);
QRect TitleRect(int index);

// The table's rows, in pixels inside it.
inline constexpr int TableRowHeight = 24;
inline constexpr int TableTopMargin = 4;
QRect NumberRect(int row);
QRect GuessRect(int row);
QRect ScoreRect(int row);

// The room behind everything: the wall, the floor, the family tree on the wall and Peter.
class RoomView : public DrawnPicture {
 public:
  explicit RoomView(QWidget* parent);

 protected:
  QPixmap drawPicture(QSize size, qreal ratio) const override;
};

// The open album: a green page with two cream mounts, bound at the left.
class AlbumPageView : public QWidget {
 public:
  explicit AlbumPageView(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* e) override;
};

// The closed album: green, a yellow frame and its title.
class CoverView : public QWidget {
 public:
  explicit CoverView(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* e) override;
};

// The lined sheet that records the six questions.
class TableView : public QWidget {
 public:
  explicit TableView(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* e) override;
};

// The card that holds the easy game's words.
class WordListView : public QWidget {
 public:
  explicit WordListView(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* e) override;
};

// One word of the list. A single click only points at it (the press goes on to the card, which
// hands the focus to the question box); a double-click chooses it, and so do Enter and Space
// when it has the keyboard focus, and the press action of assistive technology. Choosing is
// the button's `clicked`.
class WordChoice : public QAbstractButton {
 public:
  WordChoice(QWidget* parent, const QString& caption);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
};

// The back of a turned-away photo, with its big "?".
class PhotoBack : public QLabel {
 public:
  explicit PhotoBack(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* e) override;
};

}  // namespace family_art
