#pragma once
// Options for Stop, Thief! (time to view), Pongo (time allowed and accuracy level) and At
// School (speed of the monster): one scroll bar and, for Pongo, the accuracy frame.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <functional>

#include "shell/ok_cancel_dialog.h"
#include "shell/option_controls.h"

class Options4 : public OkCancelDialog {
  Q_OBJECT
 public:
  Options4();

  QGroupBox* Frame3;  // the scroll bar's frame, captioned per game
  QLabel* Label3;     // the scale above the scroll bar
  QScrollBar* HScroll1;
  AccuracyFrame Accuracy;  // Frame2 with Level(1), Level(2), Label1, Label2
  QGroupBox* Frame2;
  QPushButton* OKButton;
  QPushButton* CancelButton;

  bool OptionsChanged = false;

  // What the game's "Options" button does before showing the dialog.
  void SetUpFor(int game);

 protected:
  void Accept() override;

 private:
  void Prepare();
};

// At School's monster interval for the speed scroll bar's value 0..20000: 350 less a
// hundredth of the value, rounded to the nearest whole number, a half to the even one.
int MonsterDelayFor(int scrollValue);

void OpenOptions4(int game, QWidget* over, std::function<void()> then);
