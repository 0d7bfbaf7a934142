/*
 * Builds the options dialog shared by Stop, Thief!, Pongo and At School: one scroll bar in Frame3,
 * plus an accuracy frame shown only for Pongo. OpenOptions4 first calls SetUpFor, which sets the
 * frame's visibility, the button row, the window height and the scale caption, and then Open.
 * Prepare runs from Timer1's tick; it loads the current game's settings into the controls and
 * clears OptionsChanged. Accept writes back only when a control was touched, and only the fields
 * of Settings::CurrentGame.
 */
#include "shell/options4.h"

#include <algorithm>

#include "shell/forms.h"
#include "shell/settings.h"
#include "shell/ui.h"

namespace {
// Game numbers as compared with SetUpFor's `game` and Settings::CurrentGame. Any other game gets
// nothing loaded or written.
constexpr int StopThief = 3, Pongo = 5, AtSchool = 7;
constexpr int MinViewTime = 6000, MaxViewTime = 24000, MaxSpeed = 20000;
constexpr double Width = 4200, FullHeight = 3300;
// The buttons' row: under the accuracy frame, or where it stands when it is hidden.
constexpr double ButtonsTop = 2700, ButtonsTopWithoutAccuracy = 1380;
constexpr double ButtonsHeight = 435, BelowButtons = 165;
}  // namespace

// Example: 12350 gives 123 hundredths and a rest of 50. 123 is odd, so it becomes 124 and the
// delay is 226. 12250 keeps 122 (even), giving 228. Prepare's 35000 - 226 x 100 = 12400 maps back
// to 226.
int MonsterDelayFor(int scrollValue) {
  const int value = std::clamp(scrollValue, 0, MaxSpeed);
  int hundredths = value / 100;
  const int rest = value % 100;
  if (rest > 50 || (rest == 50 && hundredths % 2 == 1)) ++hundredths;
  return 350 - hundredths;
}

Options4::Options4() : OkCancelDialog("Options4", "Options", Width, FullHeight) {
  Frame3 = MakeFrame(this, "Frame3", "Time allowed to view (seconds)", 120, 60, 3960, 1140);
  Label3 = MakeScale(Frame3, "Label3", "6         12         18       24", 240, 345, 3480, 315);
  HScroll1 = MakeScrollBar(Frame3, "HScroll1", "Time allowed to view (seconds)", 240, 720,
                           3480, 255);
  HScroll1->setRange(MinViewTime, MaxViewTime);
  connect(HScroll1, &QScrollBar::valueChanged, this, [this] { OptionsChanged = true; });

  Accuracy = MakeAccuracyFrame(this, "Frame2", "Label1", "Label2", 120, 1380, 3960);
  Frame2 = Accuracy.frame;
  Accuracy.setExamples("sholder", "shoulder");
  for (QRadioButton* level : {Accuracy.Level[1], Accuracy.Level[2]})
    WhenTouched(level, this, [this] { OptionsChanged = true; });

  OKButton = MakeButton(this, "OKButton", "OK", Teal, 480, ButtonsTop, 1455, ButtonsHeight, 12);
  CancelButton =
      MakeButton(this, "CancelButton", "Cancel", Teal, 2265, ButtonsTop, 1455, ButtonsHeight, 12);
  SetButtons(OKButton, CancelButton);
  Timer1.onTick([this] { Prepare(); });
}

void Options4::SetUpFor(int game) {
  Frame2->setVisible(game == Pongo);
  // The dialog ends under what it shows: a hidden accuracy frame leaves no empty band.
  const double buttonsTop = game == Pongo ? ButtonsTop : ButtonsTopWithoutAccuracy;
  OKButton->move(OKButton->x(), Px(buttonsTop));
  CancelButton->move(CancelButton->x(), Px(buttonsTop));
  // The height is the button row plus 435 and 165: 2700 gives 3300 (FullHeight) with the accuracy
  // frame, and 1380 gives 1980 without it.
  setFixedSize(Px(Width), Px(buttonsTop + ButtonsHeight + BelowButtons));
  if (game == Pongo)
    SetCaption(Label3, "20             30             45");
  else if (game == AtSchool)
    SetCaption(Label3, "slower                    faster");
  else
    SetCaption(Label3, "6         12         18       24");
}

void Options4::Prepare() {
  // Stopped first, so Prepare runs once each time Timer1 is enabled.
  Timer1.setEnabled(false);
  const Settings& s = settings();
  switch (s.CurrentGame) {
    case Pongo:
      SetCaption(Frame3, "Time allowed (seconds)");
      Accuracy.select(s.AccuracyLevel);
      HScroll1->setRange(MinViewTime, MaxViewTime);
      HScroll1->setValue(s.ViewTime);
      break;
    case AtSchool:
      SetCaption(Frame3, "Speed of monster");
      HScroll1->setRange(0, MaxSpeed);
      // The reverse of MonsterDelayFor: a delay of 350 gives 0, and 150 gives 20000.
      HScroll1->setValue(35000 - s.MonsterDelay * 100);
      break;
    case StopThief:
      SetCaption(Frame3, "Time allowed to view (seconds)");
      HScroll1->setRange(MinViewTime, MaxViewTime);
      HScroll1->setValue(s.ViewTime);
      break;
    default:
      break;
  }
  HScroll1->setAccessibleName(Frame3->title());
  OKButton->setFocus();
  // Cleared last, because the setValue calls above fire valueChanged, which sets OptionsChanged.
  OptionsChanged = false;
}

void Options4::Accept() {
  Settings& s = settings();
  if (OptionsChanged) {
    switch (s.CurrentGame) {
      case Pongo:
        s.AccuracyLevel = Accuracy.selected();
        s.ViewTime = std::clamp(HScroll1->value(), MinViewTime, MaxViewTime);
        break;
      case AtSchool:
        s.MonsterDelay = MonsterDelayFor(HScroll1->value());
        break;
      case StopThief:
        s.ViewTime = std::clamp(HScroll1->value(), MinViewTime, MaxViewTime);
        break;
      default:
        break;
    }
  }
}

void OpenOptions4(int game, QWidget* over, std::function<void()> then) {
  Options4& dialog = Form<Options4>();
  // SetUpFor comes before Open, so the dialog has its size and captions when it is first shown.
  dialog.SetUpFor(game);
  dialog.Open(over, std::move(then));
}
