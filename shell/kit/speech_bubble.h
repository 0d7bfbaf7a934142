#pragma once
// A speech bubble: a yellow balloon with a tail towards whoever speaks, holding one text that
// it breaks into lines itself (see BreakLines). It remembers the waves that said its text, and
// a click plays those again and does nothing else: a replay never moves a game on. The text is
// the bubble's accessible name, and the bubble is a notification that screen readers read out
// whenever it appears, changes or says its words again. A click leaves the keyboard focus
// where it was.
#include <QFont>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "shell/kit/feedback.h"
#include "shell/steps.h"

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
  // Runs on a click instead of the replay of the remembered waves.
  void onClicked(std::function<void()> replay) { m_clicked = std::move(replay); }
  // Shows `text` and raises the bubble above the artwork; a click plays `waves` again.
  void say(const QString& text, std::vector<Wave> waves = {});
  // The waves a click plays again (those of the last `say`, or set here); a first wave due
  // after 0 ms plays as the click lands.
  void setWaves(std::vector<Wave> waves) { m_waves = std::move(waves); }
  const std::vector<Wave>& waves() const { return m_waves; }
  // Plays the remembered waves again, as a click does.
  void replay();
  // Cancels a replay still playing ("Stop", a new game).
  void stopReplay() { m_replay.cancel(); }
  // Hides the bubble and forgets its text and waves.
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
  std::vector<Wave> m_waves;
  Steps m_replay;
};
