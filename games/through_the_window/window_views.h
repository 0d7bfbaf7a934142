#pragma once
// The Through the Window screen's own controls and the places of its parts: the room that
// follows the pointer and the arrow keys, the blind, the glass, the window's surround and sill,
// the words of the easy game's word box, and the labels and boxes they share.
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <functional>

#include "games/through_the_window/through_the_window.h"
#include "games/through_the_window/window_art.h"
#include "shell/kit/art.h"
#include "shell/kit/ui.h"

namespace window_screen {

// Where the screen's parts lie on Background, in twips.
inline constexpr int RoomLeft = 285, RoomTop = 195;
inline constexpr int SillLeft = 150, SillWidth = 11100, SillHeight = 210;
inline constexpr int SurroundWidth = 90;
inline constexpr int LowerTop = 5040;  // the boxes under the window
inline constexpr int QuestionBoxLeft = 240;
inline constexpr int WordBoxLeft = 6585;
inline constexpr int ReportBoxLeft = 6465;
inline constexpr int AgainLeft = 4425, AgainTop = 7155;
inline constexpr int OkWidth = 1575, OkHeight = 555, OkGap = 120;
inline constexpr int LineLeft = 120, LineTop = 120;  // the first question inside its box
inline constexpr int BoxInnerMargin = 60;
inline constexpr int AnswerLength = 50;

// A name label of the room, or a box under the window: white with a thin black line, as
// the window background colour is.
inline void WhiteBox(QFrame* frame) {
  frame->setFrameShape(QFrame::Box);
  frame->setLineWidth(1);
  frame->setAutoFillBackground(true);
  QPalette palette = frame->palette();
  palette.setColor(QPalette::Window, Qt::white);
  palette.setColor(QPalette::WindowText, Qt::black);
  frame->setPalette(palette);
}

inline QLabel* NameLabel(QWidget* parent, const QString& name, const QString& text, double points) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setFont(VbFont("Arial", points));
  WhiteBox(label);
  label->setAccessibleName(text.trimmed());
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  label->resize(label->sizeHint());
  label->hide();
  return label;
}

inline void SetTextColour(QWidget* w, std::uint32_t colour) {
  QPalette palette = w->palette();
  palette.setColor(QPalette::WindowText, VbColour(colour));
  palette.setColor(QPalette::Text, VbColour(colour));
  w->setPalette(palette);
}

// A shape for telling whether the pointer is over the drawn part of a picture.
inline QImage Shape(const QPixmap& picture) {
  QPixmap flat = picture;
  flat.setDevicePixelRatio(1);
  return flat.toImage().scaled(picture.deviceIndependentSize().toSize());
}

inline bool Opaque(const QImage& shape, QPoint local) {
  return shape.valid(local) && qAlpha(shape.pixel(local)) > 40;
}

// WindowFrame: the room's own picture, and the place where the pointer is followed.
class RoomView : public DrawnPicture {
 public:
  RoomView(QWidget* parent, ThroughTheWindow* screen) : DrawnPicture(parent), m_screen(screen) {
    setObjectName("WindowFrame");
    setAccessibleName("The room through the window");
    setMouseTracking(true);
    // The keyboard reaches what the pointer names: Tab to the room, then the arrow keys.
    setFocusPolicy(Qt::TabFocus);
    resize(window_art::RoomWidth, window_art::RoomHeight);
  }

 protected:
  // The room has one size, the widget's.
  QPixmap drawPicture(QSize, qreal ratio) const override { return window_art::RoomPicture(ratio); }
  void mouseMoveEvent(QMouseEvent* e) override { m_screen->PointerInRoom(e->position().toPoint()); }

  void keyPressEvent(QKeyEvent* e) override {
    const int k = e->key();
    const int step = k == Qt::Key_Right || k == Qt::Key_Down ? 1
                     : k == Qt::Key_Left || k == Qt::Key_Up  ? -1
                                                              : 0;
    if (step == 0) {
      QWidget::keyPressEvent(e);
      return;
    }
    e->accept();
    m_screen->KeyInRoom(step);
  }

 private:
  ThroughTheWindow* m_screen;
};

// Curtain: the roller blind, as tall as it has been let down.
class BlindView : public QWidget {
 public:
  explicit BlindView(QWidget* parent) : QWidget(parent) {
    setObjectName("Curtain");
    setAccessibleName("The blind");
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    window_art::PaintBlind(p, size());
  }
};

// Light on the window's glass, in front of the room and the blind.
class GlassView : public QWidget {
 public:
  explicit GlassView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    window_art::PaintGlass(p, size());
  }
};

// The moulding round the window on the outside wall.
class SurroundView : public QWidget {
 public:
  explicit SurroundView(QWidget* parent) : QWidget(parent) {
    setObjectName("WindowSurround");
    setMouseTracking(true);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    window_art::PaintSurround(p, size(), Px(SurroundWidth));
  }
  // The screen hears of the pointer here by its filter; the background must not hear too.
  void mouseMoveEvent(QMouseEvent* e) override { e->accept(); }
};

class SillView : public QWidget {
 public:
  explicit SillView(QWidget* parent) : QWidget(parent) {
    setObjectName("Sill");
    setMouseTracking(true);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    window_art::PaintSill(p, size());
  }
  void mouseMoveEvent(QMouseEvent* e) override { e->accept(); }
};

// A word of the easy game's word box. A double click puts it into the answer box, as Space,
// Enter and an accessibility "press" do; a single click only sends the learner back to the
// answer box, so the mouse never takes the focus away from it.
class WordButton : public QPushButton {
 public:
  WordButton(QWidget* parent, const QString& name, const QString& text) : QPushButton(text, parent) {
    setObjectName(name);
    setAccessibleName(text.trimmed());
    setFont(VbFont("Comic Sans MS", 12));
    setFocusPolicy(Qt::TabFocus);
    setAutoDefault(true);
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(
        "QPushButton { border: none; background: transparent; color: black; padding: 0px; "
        "text-align: left; } QPushButton:focus { background: #FFF59D; }");
  }
  std::function<void()> onSingleClick;

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    e->accept();
    if (onSingleClick) onSingleClick();
  }
  void mouseReleaseEvent(QMouseEvent* e) override { e->accept(); }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    e->accept();
    click();
  }
};

}  // namespace window_screen
