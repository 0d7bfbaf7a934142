/*
 * Checks ShowModal's continuation with a plain owner window and a small dialog. The dialog opens
 * window-modal, and its continuation runs once, on the first hide only. Hiding the owner with the
 * dialog does not run it, and neither does unloading every form.
 */
#include "shell/modal.h"

#include "shell/dialog_window.h"
#include "shell/forms.h"
#include "shell/testing/screen_test.h"

namespace {
class Owner : public QWidget {};
class Dialog : public DialogWindow {
 public:
  Dialog() : DialogWindow("Dialog", "A dialog", 3000, 2000) {}
};

class ModalTest : public ScreenTest {
 protected:
  Owner& owner = Form<Owner>();
  Dialog& dialog = Form<Dialog>();
  int continued = 0;
  void open() {
    owner.show();
    ShowModal(&dialog, &owner, [this] { ++continued; });
  }
};
}  // namespace

TEST_F(ModalTest, TheCallerGoesOnOnceWhenTheDialogHides) {
  open();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.windowModality(), Qt::WindowModal);
  EXPECT_EQ(continued, 0);
  dialog.hide();
  EXPECT_EQ(continued, 1);
  dialog.show();
  // The watcher is gone after its first run, so a second hide counts nothing.
  dialog.hide();
  EXPECT_EQ(continued, 1);
}

TEST_F(ModalTest, ADialogHiddenWithTheWindowBeneathItKeepsItsCallerWaiting) {
  open();
  owner.hide();
  EXPECT_EQ(continued, 0);
  owner.show();
  dialog.show();
  dialog.hide();
  EXPECT_EQ(continued, 1);
}

TEST_F(ModalTest, WindowsUnloadedAtTheEndLetNoCallerGoOn) {
  open();
  UnloadAllForms();
  EXPECT_EQ(continued, 0);
}
