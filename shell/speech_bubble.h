#pragma once
// A speech bubble: a yellow balloon with a tail towards whoever speaks, holding one text that
// it breaks into lines itself (see BreakLines). A click replays the bubble's wave; the text is
// the bubble's accessible name, and the bubble is a notification that screen readers read out
// whenever it appears, changes or says its words again.
#include <QFont>
#include <QString>
#include <QWidget>
#include <functional>

enum class BubbleTail { None, UpLeft, UpRight, DownLeft, DownRight };

class SpeechBubble : public QWidget {
  Q_OBJECT
 public:
  SpeechBubble(QWidget* parent, const char* objectName, BubbleTail tail);

  void setText(const QString& text);
  QString text() const { return m_text; }
  // The lines as drawn.
  QStringList lines() const;
  // The font they are drawn in: the bubble's own, or a smaller one when a word (a long name
  // of wide letters) would be wider than the bubble, so that no word is cut.
  QFont shownFont() const;
  void setTail(BubbleTail tail);
  BubbleTail tail() const { return m_tail; }
  // Runs on a click (the bubble replays what it says).
  void onClicked(std::function<void()> replay) { m_clicked = std::move(replay); }
  // Shows `text` and raises the bubble above the artwork.
  void say(const QString& text);
  // Hides the bubble and forgets its text.
  void clear();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  QRectF body() const;
  QRect textArea() const;

  QString m_text;
  BubbleTail m_tail;
  std::function<void()> m_clicked;
};
