#pragma once
// The options of the games with one value on a scroll bar (a time, a speed) and, for a game
// that checks typed answers, the accuracy level.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <functional>

#include "shell/options/ok_cancel_dialog.h"
#include "shell/options/option_controls.h"
#include "shell/settings.h"

// A game's scroll bar: the frame's caption, the scale above the bar, the bar's range, how its
// value comes from the settings and goes back, and the accuracy frame's examples for a game
// that shows it (null examples hide the frame).
struct ScrollChoice {
  const char* caption;
  const char* scale;
  int minimum, maximum;
  int (*read)(const Settings& s);
  void (*write)(Settings& s, int value);
  const char* level1Example = nullptr;
  const char* level2Example = nullptr;
};

// The bar's scale for a time of 6 to 24 seconds.
inline constexpr const char* SecondsScale = "6         12         18       24";
inline constexpr int MinViewTime = 6000, MaxViewTime = 24000;
// ViewTime as the bar shows it and takes it back, kept within 6000..24000.
int ReadViewTime(const Settings& s);
void WriteViewTime(Settings& s, int value);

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
  void SetUpFor(const ScrollChoice& choice);

 protected:
  void Accept() override;

 private:
  void Prepare();
  bool ShowsAccuracy() const { return m_choice && m_choice->level1Example; }
  const ScrollChoice* m_choice = nullptr;
};

// `choice` must outlive the dialog's visit (the games give theirs as constants).
void OpenOptions4(const ScrollChoice& choice, QWidget* over, std::function<void()> then);
