#pragma once
// The look shared by the program's small dialogs: no caption, a thin raised border, light
// grey, not in the task bar, sized in twips; a 20 ms `Timer1` that the opener enables just
// before showing the dialog modally (ShowModal) and that loads the dialog's state. A dialog
// shows no caption, but it has a title: screen readers announce it by that, as a dialog.
#include <QWidget>
#include <functional>

#include "shell/timer.h"

class DialogWindow : public QWidget {
  Q_OBJECT
 public:
  DialogWindow(const char* formName, const QString& title, double widthTwips,
               double heightTwips);

  Timer Timer1{20};

 protected:
  void paintEvent(QPaintEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  // Enter and Escape anywhere in the dialog; return true when handled.
  virtual bool EnterPressed() { return false; }
  virtual bool EscapePressed() { return false; }
};

// A dialog whose caller goes on only when the dialog closes itself ("OK", "Cancel"); when it
// disappears together with its windows at the end of the run, nothing more happens.
class ClosableDialog : public DialogWindow {
  Q_OBJECT
 public:
  using DialogWindow::DialogWindow;
  // Enables Timer1, shows the dialog modally over the window holding `over`, and runs `then`
  // once the dialog has closed itself.
  void Open(QWidget* over, std::function<void()> then);
};
