#pragma once
// The look shared by the program's small dialogs: no caption, a thin raised border, light
// grey, not in the task bar, sized in twips; a 20 ms `Timer1` that the opener enables just
// before showing the dialog modally (ShowModal) and that loads the dialog's state.
#include <QWidget>

#include "shell/timer.h"

class DialogWindow : public QWidget {
  Q_OBJECT
 public:
  DialogWindow(const char* formName, double widthTwips, double heightTwips);

  Timer Timer1{20};

 protected:
  void paintEvent(QPaintEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  // Enter and Escape anywhere in the dialog; return true when handled.
  virtual bool EnterPressed() { return false; }
  virtual bool EscapePressed() { return false; }
};
