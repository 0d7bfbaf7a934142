/*
 * Builds the dialog for games with one scroll-bar value and, for some, the accuracy frame.
 * SetUpFor keeps a pointer to the game's ScrollChoice, shows the accuracy frame only when
 * level1Example is non-null, and moves the buttons and resizes the dialog to match. Prepare runs
 * on Timer1's tick, loads the bar's caption, range and value and the level, and then clears
 * OptionsChanged. Accept writes back only once a control has been changed or touched.
 */
#include "shell/options/options4.h"

#include <algorithm>

#include "shell/forms.h"
#include "shell/settings.h"
#include "shell/kit/ui.h"

namespace {
constexpr double Width = 4200, FullHeight = 3300;
// The buttons' row: under the accuracy frame, or where it stands when it is hidden.
constexpr double ButtonsTop = 2700, ButtonsTopWithoutAccuracy = 1380;
constexpr double ButtonsHeight = 435, BelowButtons = 165;
}  // namespace

int ReadViewTime(const Settings& s) { return s.ViewTime; }

void WriteViewTime(Settings& s, int value) {
  // Values outside the range are pulled in: 30000 is stored as 24000 and 0 as 6000.
  s.ViewTime = std::clamp(value, MinViewTime, MaxViewTime);
}

Options4::Options4() : OkCancelDialog("Options4", "Options", Width, FullHeight) {
  Frame3 = MakeFrame(this, "Frame3", "Time allowed to view (seconds)", 120, 60, 3960, 1140);
  Label3 = MakeScale(Frame3, "Label3", SecondsScale, 240, 345, 3480, 315);
  HScroll1 = MakeScrollBar(Frame3, "HScroll1", "Time allowed to view (seconds)", 240, 720,
                           3480, 255);
  // A first range only; Prepare sets each game's own range.
  HScroll1->setRange(MinViewTime, MaxViewTime);
  // Any value change, including Prepare's own setValue, sets the flag, which is why Prepare clears
  // it last.
  connect(HScroll1, &QScrollBar::valueChanged, this, [this] { OptionsChanged = true; });

  Accuracy = MakeAccuracyFrame(this, "Frame2", "Label1", "Label2", 120, 1380, 3960);
  Frame2 = Accuracy.frame;
  for (QRadioButton* level : {Accuracy.Level[1], Accuracy.Level[2]})
    WhenTouched(level, this, [this] { OptionsChanged = true; });

  OKButton = MakeButton(this, "OKButton", "OK", Teal, 480, ButtonsTop, 1455, ButtonsHeight, 12);
  CancelButton =
      MakeButton(this, "CancelButton", "Cancel", Teal, 2265, ButtonsTop, 1455, ButtonsHeight, 12);
  SetButtons(OKButton, CancelButton);
  Timer1.onTick([this] { Prepare(); });
}

void Options4::SetUpFor(const ScrollChoice& choice) {
  m_choice = &choice;
  Frame2->setVisible(ShowsAccuracy());
  if (ShowsAccuracy()) Accuracy.setExamples(choice.level1Example, choice.level2Example);
  // The dialog ends under what it shows: a hidden accuracy frame leaves no empty band.
  const double buttonsTop = ShowsAccuracy() ? ButtonsTop : ButtonsTopWithoutAccuracy;
  OKButton->move(OKButton->x(), Px(buttonsTop));
  CancelButton->move(CancelButton->x(), Px(buttonsTop));
  // With the accuracy frame: 2700 + 435 + 165 = 3300, the full height; without it: 1380 + 435 +
  // 165 = 1980.
  setFixedSize(Px(Width), Px(buttonsTop + ButtonsHeight + BelowButtons));
  SetCaption(Label3, choice.scale);
}

void Options4::Prepare() {
  Timer1.setEnabled(false);
  const Settings& s = settings();
  if (m_choice) {
    SetCaption(Frame3, m_choice->caption);
    if (ShowsAccuracy()) Accuracy.select(s.AccuracyLevel);
    // The range comes before the value, so a value beyond the previous game's range is not clamped
    // to it.
    HScroll1->setRange(m_choice->minimum, m_choice->maximum);
    HScroll1->setValue(m_choice->read(s));
  }
  HScroll1->setAccessibleName(Frame3->title());
  OKButton->setFocus();
  // Clearing the flag here means OK on an untouched dialog writes nothing, even if the settings
  // changed while it was open.
  OptionsChanged = false;
}

void Options4::Accept() {
  Settings& s = settings();
  if (OptionsChanged && m_choice) {
    // The level is written only when its frame is shown.
    if (ShowsAccuracy()) s.AccuracyLevel = Accuracy.selected();
    m_choice->write(s, HScroll1->value());
  }
}

void OpenOptions4(const ScrollChoice& choice, QWidget* over, std::function<void()> then) {
  Options4& dialog = Form<Options4>();
  // SetUpFor comes before Open, so the layout and the choice are in place before Prepare runs.
  dialog.SetUpFor(choice);
  dialog.Open(over, std::move(then));
}
