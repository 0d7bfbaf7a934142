#pragma once
// A dialog closed by "OK" or "Cancel", with the keys every such dialog shares: Enter presses
// the focused button and otherwise acts as "OK", Escape acts as "Cancel". "OK" does nothing
// while it is disabled; when the dialog cannot take what it holds, "OK" beeps, says why in
// the message box over the dialog and leaves the dialog open with nothing written.
#include <QPushButton>
#include <QString>

#include "shell/dialog_window.h"

class OkCancelDialog : public ClosableDialog {
  Q_OBJECT
 public:
  using ClosableDialog::ClosableDialog;

  void OkClicked();
  void CancelClicked();

  QPushButton* okButton() const { return m_ok; }
  QPushButton* cancelButton() const { return m_cancel; }

 protected:
  // Wires the dialog's two buttons, made by the dialog with its own names and places.
  void SetButtons(QPushButton* ok, QPushButton* cancel);

  // Why "OK" cannot take what the dialog holds (the message box's text), or an empty text.
  virtual QString Refusal() const { return {}; }
  // Writes what the dialog holds; "OK" then hides the dialog.
  virtual void Accept() = 0;
  // What "Cancel" does before hiding the dialog; most dialogs write nothing.
  virtual void Reject() {}

  bool EnterPressed() override;
  bool EscapePressed() override;

 private:
  QPushButton* m_ok = nullptr;
  QPushButton* m_cancel = nullptr;
};
