#include "shell/options/ok_cancel_dialog.h"

#include "shell/message_box.h"
#include "shell/services.h"

void OkCancelDialog::SetButtons(QPushButton* ok, QPushButton* cancel) {
  m_ok = ok;
  m_cancel = cancel;
  connect(ok, &QPushButton::clicked, this, [this] { OkClicked(); });
  connect(cancel, &QPushButton::clicked, this, [this] { CancelClicked(); });
}

void OkCancelDialog::OkClicked() {
  if (!m_ok->isEnabled()) return;
  if (const QString why = Refusal(); !why.isEmpty()) {
    Beep();
    ShowMessage(this, why);
    return;
  }
  Accept();
  hide();
}

void OkCancelDialog::CancelClicked() {
  Reject();
  hide();
}

// A focused button takes Enter itself (it presses it); Enter reaches the dialog from the
// other controls, or when the dialog itself is sent the key.
bool OkCancelDialog::EnterPressed() {
  if (focusWidget() == m_cancel)
    CancelClicked();
  else
    OkClicked();
  return true;
}

bool OkCancelDialog::EscapePressed() {
  CancelClicked();
  return true;
}
