/*
 * Implements the shared message box: a centred, word-wrapped plain-text label and a teal "OK" on a
 * closable dialog of 3600 by 1710 twips. ShowMessage fills the one box's label, gives it a spoken
 * name and opens it over the caller with the continuation. "OK", Enter and Escape all just hide
 * the box.
 */
#include "shell/message_box.h"

#include "shell/kit/accessibility.h"
#include "shell/forms.h"
#include "shell/services.h"
#include "shell/kit/ui.h"

MessageBox::MessageBox() : ClosableDialog("MessageBox", "Brightwick", 3600, 1710) {
  // An alert: a screen reader reads its text with the focused "OK".
  SetAccessibleRole(this, QAccessible::AlertMessage);
  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  Label1->setFont(VbFont("Comic Sans MS", 14.25));
  Label1->setAlignment(Qt::AlignCenter);
  // Plain text, so any markup in a message is shown as typed.
  Label1->setTextFormat(Qt::PlainText);
  Label1->setWordWrap(true);
  PlaceTwips(Label1, 105, 120, 3375, 855);
  Command1 = MakeButton(this, "Command1", "OK", Teal, 1072, 1080, 1455, 435, 12);
  connect(Command1, &QPushButton::clicked, this, [this] { OkClicked(); });
  Timer1.onTick([this] {
    // A single tick: the timer stops itself, then "OK" takes the focus.
    Timer1.setEnabled(false);
    Command1->setFocus();
  });
}

void MessageBox::OkClicked() { hide(); }

bool MessageBox::EnterPressed() {
  OkClicked();
  return true;
}

bool MessageBox::EscapePressed() {
  OkClicked();
  return true;
}

void ShowMessage(QWidget* over, const QString& text, std::function<void()> then) {
  MessageBox& box = Form<MessageBox>();
  box.Label1->setText(text);
  QString spoken = text;
  // Only the copy is changed: line feeds become spaces in the spoken name, while the label keeps
  // its two lines.
  box.Label1->setAccessibleName(spoken.replace('\n', ' '));
  box.Open(over, std::move(then));
}

void ShowNotUnderstood(QWidget* over, std::function<void()> then) {
  // The wave starts before the box opens.
  PlaySound("eg001.wav");
  ShowMessage(over, "I don't understand!\nTry again.", std::move(then));
}
