#pragma once
// Options for the two-player games: the players' names and colours, and either four tick boxes
// of the game's own (question kinds, arithmetic) or the accuracy level.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <array>
#include <functional>

#include "shell/kit/answer_box.h"
#include "shell/options/ok_cancel_dialog.h"
#include "shell/options/option_controls.h"
#include "shell/settings.h"

// A player's name is at most this long, on one line.
inline constexpr int PlayerNameLength = 25;

// A colour swatch: a boxed label in one of the player colours; a click on it acts as a click
// on the option button beside it.
class ColourSwatch : public QLabel {
  Q_OBJECT
 public:
  ColourSwatch(QWidget* parent, int row);
  std::function<void()> onClick;

 protected:
  void mousePressEvent(QMouseEvent* e) override;
};

// Four tick boxes kept as the bits 1, 2, 4, 8 of one setting; at least one stays ticked.
struct TickBoxes {
  const char* caption;
  std::array<const char*, 4> names;
  int Settings::*setting;
  const char* allOff;  // the refusal when every box is cleared
};

// What a two-player game shows beneath the players: its tick boxes, or else the accuracy frame
// with the game's examples.
struct PlayersPanel {
  const TickBoxes* ticks = nullptr;
  const char* level1Example = "";
  const char* level2Example = "";
};

class Options2 : public OkCancelDialog {
  Q_OBJECT
 public:
  Options2();

  QGroupBox* Frame1;  // Player 1
  QGroupBox* Frame2;  // Player 2
  std::array<AnswerBox*, 2> TextBox{};
  std::array<QRadioButton*, 7> Option1{};  // player 1's colours
  std::array<QRadioButton*, 7> Option2{};  // player 2's colours
  std::array<ColourSwatch*, 7> Label2{};   // player 1's swatches
  std::array<ColourSwatch*, 7> Label3{};   // player 2's swatches
  AccuracyFrame Accuracy;                  // Frame3 with Level(1), Level(2), Label1, Label4
  QGroupBox* Frame3;
  QGroupBox* Frame4;
  std::array<QCheckBox*, 4> Check{};  // Check1 .. Check4
  QPushButton* Command1;              // OK
  QPushButton* Command2;              // Cancel

  QString ChosenName1, ChosenName2;
  int ChosenColour1 = 0, ChosenColour2 = 1;
  int ChosenLevel = 2;

  // What the game's "Options" button does before showing the dialog.
  void SetUpFor(const PlayersPanel& panel);
 protected:
  QString Refusal() const override;
  void Accept() override;

 private:
  void Prepare();
  // Player 1 (or 2) has chosen colour `row`: the other player's button of it is disabled.
  void Colour1Chosen(int row);
  void Colour2Chosen(int row);
  void NameChanged();
  void SetChecks(const TickBoxes& ticks, int bits);
  int TickedSum() const;
  PlayersPanel m_panel;
};

void OpenOptions2(const PlayersPanel& panel, QWidget* over, std::function<void()> then);
