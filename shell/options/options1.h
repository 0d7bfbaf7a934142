#pragma once
// The options of the one-player games that have at most a count to choose (how many moves,
// how many items) with the accuracy level of the harder game; a game with no such count shows
// "There are no options available in this game."
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <functional>

#include "shell/options/ok_cancel_dialog.h"
#include "shell/options/option_controls.h"
#include "shell/settings.h"

// A game's count: the first frame's caption, the smallest count offered (2 or 3; the largest
// is 5), the setting it is kept in, and the accuracy frame's examples for the game.
struct CountChoice {
  const char* caption;
  int fewest;
  int Settings::*setting;
  const char* level1Example;
  const char* level2Example;
};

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

  // What the game's "Options" button does before showing the dialog: `count` is the game's
  // count, or null for a game without options.
  void SetUpFor(const CountChoice* count);
  // Selects HowMany(n) as a click on it would.
  void SelectCount(int n);

 protected:
  void Accept() override;

 private:
  void Prepare();
  const CountChoice* m_count = nullptr;
};

void OpenOptions1(const CountChoice* count, QWidget* over, std::function<void()> then);
