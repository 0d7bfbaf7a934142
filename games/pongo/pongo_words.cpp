// "See the words" and what the keys and the pointer do on the Pongo screen: the hover areas
// and their label, the word list, the answer box that keeps the focus, "Stop" on the press.
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

#include "games/pongo/pongo.h"
#include "shell/kit/accessibility.h"
#include "shell/kit/answer_box.h"
#include "shell/kit/ui.h"

// --- "See the words" --------------------------------------------------------------------

void Pongo::SetHoverLabels(bool on) {
  if (on)
    m_hover.SwitchOn();
  else
    m_hover.SwitchOff();
  // While the labels are on, the keyboard can visit the parts too.
  for (QLabel* area : m_hoverAreas) area->setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus);
}

void Pongo::HoverOver(int area) {
  const pongo::HoverOutcome out = m_hover.Over(area, !m_bodyLabel->isHidden());
  if (out.hideLabel) m_bodyLabel->hide();
  if (out.stopTimer) m_bodyLabelTimer.setEnabled(false);
  if (out.startTimer) {
    m_bodyLabel->setText(QStr(out.text));
    m_bodyLabel->setAccessibleName(QStr(out.text));
    m_bodyLabelTimer.setEnabled(false);
    m_bodyLabelTimer.setEnabled(true);
  }
}

int Pongo::HoverAreaWithFocus() const {
  for (std::size_t a = 0; a < m_hoverAreas.size(); ++a)
    if (m_hoverAreas[a]->hasFocus()) return static_cast<int>(a);
  return -1;
}

bool Pongo::StepHoverFocus(int step) {
  const int at = HoverAreaWithFocus();
  if (at < 0) return false;
  const int next = (at + step + pongo::HoverAreaCount) % pongo::HoverAreaCount;
  m_hoverAreas[static_cast<std::size_t>(next)]->setFocus(Qt::OtherFocusReason);
  return true;
}

bool Pongo::StepWordList(int step) {
  if (m_wordList->isHidden() || !m_answerBox->isEnabled()) return false;
  // From the word in the box, or from before the first word (after the last going up).
  const auto at = std::find_if(m_words.begin(), m_words.end(),
                               [this](QLabel* w) { return w->text() == m_answerBox->text(); });
  const int count = static_cast<int>(m_words.size());
  const int index = at == m_words.end() ? (step > 0 ? 0 : count - 1)
                                        : (static_cast<int>(at - m_words.begin()) + step + count) % count;
  QLabel* word = m_words[static_cast<std::size_t>(index)];
  m_answerBox->setText(word->text());
  m_answerBox->end(false);
  Announce(word);
  return true;
}

void Pongo::HoverElsewhere() {
  const pongo::HoverOutcome out = m_hover.Elsewhere();
  if (out.hideLabel) m_bodyLabel->hide();
  if (out.stopTimer) m_bodyLabelTimer.setEnabled(false);
}

bool Pongo::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched == stopButton() && type == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    StopClicked();
    return true;
  }
  if (watched == m_answerBox && type == QEvent::FocusOut) {
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    // The box takes the focus back at once while it is open for an answer; another window
    // in front (a dialog, another program) may have it meanwhile.
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
      QMetaObject::invokeMethod(this, [this] {
        if (m_answerBox->isEnabled() && m_answerBox->isVisible() && isActiveWindow())
          m_answerBox->setFocus();
      }, Qt::QueuedConnection);
    return false;
  }
  if (type == QEvent::KeyPress) {
    // The keys reach what the pointer does: the arrow keys go from part to part of the figure
    // while the words are shown, and Up and Down in the answer box choose from the word list.
    const int k = static_cast<QKeyEvent*>(event)->key();
    const int step = k == Qt::Key_Right || k == Qt::Key_Down ? 1 : k == Qt::Key_Left || k == Qt::Key_Up ? -1 : 0;
    if (step != 0 && watched != m_answerBox &&
        std::find(m_hoverAreas.begin(), m_hoverAreas.end(), watched) != m_hoverAreas.end())
      return StepHoverFocus(step);
    if (watched == m_answerBox && (k == Qt::Key_Up || k == Qt::Key_Down)) return StepWordList(step);
  }
  if (type == QEvent::MouseButtonDblClick) {
    for (QLabel* word : m_words)
      if (watched == word && m_answerBox->isEnabled()) {
        m_answerBox->setText(word->text());
        m_answerBox->end(false);
        m_answerBox->setFocus();
        return true;
      }
  }
  if (type == QEvent::MouseMove || type == QEvent::FocusIn) {
    for (std::size_t a = 0; a < m_hoverAreas.size(); ++a)
      if (watched == m_hoverAreas[a]) {
        HoverOver(static_cast<int>(a));
        // Taken here, or the move would go on to the figure as a move outside the areas.
        return type == QEvent::MouseMove;
      }
    if (type == QEvent::MouseMove && (watched == m_body || watched == Background || watched == this))
      HoverElsewhere();
  }
  return GameScreen::eventFilter(watched, event);
}
