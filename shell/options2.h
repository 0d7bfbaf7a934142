#pragma once
// Options for the two-player games (Three in a Row, UK Tour, Men at Work): the players'
// names and colours, and either the question kinds, the arithmetic or the accuracy level.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <array>
#include <functional>

#include "shell/answer_box.h"
#include "shell/ok_cancel_dialog.h"
#include "shell/option_controls.h"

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
  void SetUpFor(int game);
 protected:
  QString Refusal() const override;
  void Accept() override;

 private:
  void Prepare();
  // Player 1 (or 2) has chosen colour `row`: the other player's button of it is disabled.
  void Colour1Chosen(int row);
  void Colour2Chosen(int row);
  void NameChanged();
  void SetChecks(const char* caption, const char* const names[4], int bits);
  int TickedSum() const;
};

void OpenOptions2(int game, QWidget* over, std::function<void()> then);
