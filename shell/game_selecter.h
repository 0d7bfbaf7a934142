#pragma once
// The mode selector: easy game, harder game or the game's third option. Its result is
// `GameMode` (0 when cancelled).
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <functional>

#include "shell/options/ok_cancel_dialog.h"

// The window keeps the object name "GameSelecter".
class ModeSelector : public OkCancelDialog {
  Q_OBJECT
 public:
  ModeSelector();

  // Option1[1] easy, Option1[2] harder, Option1[3] third option; [0] unused.
  std::array<QRadioButton*, 4> Option1{};
  QPushButton* OKButton;
  QPushButton* CancelButton;
  int ChosenMode = 0;

 protected:
  void Accept() override;
  void Reject() override;

 private:
  void Prepare();
  void OptionChosen(int index);
  // "OK" is enabled when a visible option is selected.
  void EnableOk();
};

// The third option's caption for game 1..10, or nullptr when the game has none.
const char* ThirdOptionCaption(int game);

// Enables the selector's set-up timer, shows it over `owner` and runs `then` when it closes.
void ChooseMode(QWidget* owner, std::function<void()> then);
