#pragma once
// Options for In Town (minimum number of moves), At the Shops (number of items) and Meet the
// Family (none), with the accuracy level of the harder game.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <functional>

#include "shell/ok_cancel_dialog.h"
#include "shell/option_controls.h"

class Options1 : public OkCancelDialog {
  Q_OBJECT
 public:
  Options1();

  QGroupBox* Frame1;
  std::array<QRadioButton*, 6> HowMany{};  // [2]..[5]
  AccuracyFrame Accuracy;                  // Frame2 with Level(1), Level(2), Label1, Label2
  QGroupBox* Frame2;
  QLabel* Label3;  // "There are no options available in this game."
  QPushButton* OKButton;
  QPushButton* CancelButton;

  int ChosenCount = 0;
  int ChosenLevel = 2;

  // What the game's "Options" button does before showing the dialog.
  void SetUpFor(int game);
  // Selects HowMany(n) as a click on it would.
  void SelectCount(int n);

 protected:
  void Accept() override;

 private:
  void Prepare();
};

void OpenOptions1(int game, QWidget* over, std::function<void()> then);
