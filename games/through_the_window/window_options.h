#pragma once
// Options for Through the Window: the prepositions used, how many objects to remember, the
// time allowed to look and the accuracy level.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <array>
#include <functional>

#include "shell/options/ok_cancel_dialog.h"
#include "shell/options/option_controls.h"

class Options3 : public OkCancelDialog {
  Q_OBJECT
 public:
  Options3();

  QGroupBox* Frame1;                       // Number of items to remember
  std::array<QRadioButton*, 6> HowMany{};  // [3]..[5]
  QGroupBox* Frame2;                       // Prepositions to be used
  std::array<QCheckBox*, 7> Check1{};      // in the order of their captions
  QGroupBox* Frame3;                       // Time allowed to view (seconds)
  QLabel* Scale;
  QScrollBar* HScroll1;
  AccuracyFrame Accuracy;  // Frame4 with Level(1), Level(2), Label1, Label2
  QGroupBox* Frame4;
  QPushButton* OKButton;
  QPushButton* CancelButton;

  int ChosenCount = 4;
  int ChosenLevel = 2;
  bool OptionsChanged = false;

 protected:
  QString Refusal() const override;
  void Accept() override;

 private:
  void Prepare();
};

void OpenOptions3(QWidget* over, std::function<void()> then);
