#include "shell/kit/again_panel.h"

#include "shell/kit/accessibility.h"
#include "shell/kit/game_screen.h"
#include "shell/kit/ui.h"

AgainPanel::AgainPanel(QWidget* parent, double left, double top) : QFrame(parent) {
  setObjectName("Again");
  // As a plain frame the panel would look like a window of its own to a screen reader, which
  // then loses the focus on "Yes"; as an alert its question is read with the focused button.
  SetAccessibleRole(this, QAccessible::AlertMessage);
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Raised);
  setLineWidth(2);
  PaintBackground(this, LightGrey);
  PlaceTwips(this, left, top, 1950, 1425);
  setAccessibleName("Same again?");

  m_question = new QLabel("Same again?", this);
  m_question->setObjectName("Label1");
  m_question->setFont(VbFont("Comic Sans MS", 12));
  m_question->setAlignment(Qt::AlignCenter);
  m_question->setGeometry(0, 6, width(), 30);

  m_yes = MakeButton(this, "ComYes", "Yes", Teal, 90, 630, 825, 555, 12);
  m_no = MakeButton(this, "ComNo", "No", Teal, 1035, 630, 825, 555, 12);
  connect(m_yes, &QPushButton::clicked, this, [this] {
    hide();
    EndLeftovers();
    if (onYes) onYes();
  });
  connect(m_no, &QPushButton::clicked, this, [this] {
    hide();
    EndLeftovers();
    if (onNo) onNo();
  });
  hide();
}

void AgainPanel::EndLeftovers() {
  // Whatever the game that ended still had to do (an end wave replayed from its bubble, the
  // champion's line) must not reach the new game or the idle screen.
  if (auto* screen = qobject_cast<GameScreen*>(window())) screen->CancelLeftovers();
}

void AgainPanel::ask() {
  show();
  raise();
  m_yes->setFocus();
}
