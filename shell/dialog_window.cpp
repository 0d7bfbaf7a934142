/*
 * Sets up the frameless tool window shared by the dialogs and sends Enter and Escape to
 * overridable hooks. ClosableDialog::Open enables Timer1 before handing the dialog to ShowModal
 * with its continuation.
 */
#include "shell/dialog_window.h"

#include <QKeyEvent>
#include <QPainter>

#include "shell/kit/accessibility.h"
#include "shell/modal.h"
#include "shell/kit/ui.h"

DialogWindow::DialogWindow(const char* formName, const QString& title, double widthTwips,
                           double heightTwips)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
  SetAccessibleRole(this, QAccessible::Dialog);
  setObjectName(formName);
  setWindowTitle(title);
  setAccessibleName(title);
  PaintBackground(this, LightGrey);
  setFixedSize(Px(widthTwips), Px(heightTwips));
  setFont(VbFont("Comic Sans MS", 12));
}

// The raised edge has white on the top and left, dark grey on the bottom and right, and a mid-grey
// rectangle one pixel inside.
void DialogWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect r = rect();
  p.setPen(Qt::white);
  p.drawLine(r.topLeft(), r.topRight());
  p.drawLine(r.topLeft(), r.bottomLeft());
  p.setPen(QColor(64, 64, 64));
  p.drawLine(r.bottomLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomRight());
  p.setPen(QColor(128, 128, 128));
  p.drawRect(r.adjusted(1, 1, -2, -2));
}

void DialogWindow::keyPressEvent(QKeyEvent* e) {
  const bool handled = (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
                           ? EnterPressed()
                           : (e->key() == Qt::Key_Escape ? EscapePressed() : false);
  // Keys the hooks don't handle, including Enter or Escape when a hook returns false, go to
  // QWidget's default handling.
  if (handled)
    e->accept();
  else
    QWidget::keyPressEvent(e);
}

void ClosableDialog::Open(QWidget* over, std::function<void()> then) {
  Timer1.setEnabled(true);
  ShowModal(this, over, std::move(then));
}
