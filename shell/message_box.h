#pragma once
// The small message box: a text of one or two lines (a line feed splits them) and "OK".
// Dialogs use it for their refusals, games for "I don't understand!" and the like.
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <functional>

#include "shell/dialog_window.h"

class MessageBox : public ClosableDialog {
  Q_OBJECT
 public:
  MessageBox();

  QLabel* Label1;
  QPushButton* Command1;  // OK

  void OkClicked();

 protected:
  bool EnterPressed() override;
  bool EscapePressed() override;
};

// Shows `text` in the message box, modal over the window that holds `over`; "OK" takes the
// focus 20 ms later and `then` runs once "OK" (or Enter, or Escape) has closed the box. A box
// hidden any other way (its window unloaded at the end of the run) runs nothing.
void ShowMessage(QWidget* over, const QString& text, std::function<void()> then = {});

// "I don't understand!" / "Try again." with its wave, as every game answers what it cannot
// read.
void ShowNotUnderstood(QWidget* over, std::function<void()> then = {});
