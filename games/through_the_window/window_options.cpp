/*
 * Builds and runs the options dialog for Through the Window. Its controls are seven preposition
 * check boxes, a 3/4/5 radio choice of how many items to remember, a viewing-time scroll bar and a
 * two-level accuracy frame. Prepare copies the shared settings into the controls when Timer1
 * ticks, and any later touch sets OptionsChanged. Refusal then refuses fewer than three
 * prepositions, and Accept writes the controls back to the settings only if something was touched.
 */
#include "games/through_the_window/window_options.h"

#include <QButtonGroup>
#include <algorithm>

#include "shell/forms.h"
#include "shell/settings.h"
#include "shell/kit/ui.h"

namespace {
// The check boxes read "in front of", "under", "behind", "on", "in", "beside", "between";
// the flags count 1 in front of, 2 under, 3 behind, 4 in, 5 on, 6 beside, 7 between.
constexpr std::array<const char*, 7> Captions = {"in front of", "under", "behind", "on",
                                                 "in",          "beside", "between"};
constexpr std::array<int, 7> Flags = {1, 2, 3, 5, 4, 6, 7};
// Viewing times are in thousandths of a second, so the bar runs from 6 to 24 seconds to match the
// scale label's 6, 12, 18 and 24.
constexpr int MinViewTime = 6000, MaxViewTime = 24000;
}  // namespace

Options3::Options3() : OkCancelDialog("Options3", "Options", 7725, 4260) {
  Frame2 = MakeFrame(this, "Frame2", "Prepositions to be used", 120, 60, 2895, 3360);
  for (int i = 0; i < 7; ++i) {
    auto* c = MakeCheck(Frame2, QString("Check1(%1)").arg(i), Captions[static_cast<std::size_t>(i)],
                        240, 345 + i * 420, 2535, 375);
    // Ticking or unticking any box marks the dialog changed, even when it is set back to how it
    // was.
    WhenTouched(c, this, [this] { OptionsChanged = true; });
    Check1[static_cast<std::size_t>(i)] = c;
  }

  Frame1 = MakeFrame(this, "Frame1", "Number of items to remember", 3240, 60, 4335, 795);
  // The group keeps the three count buttons exclusive, with ids equal to the counts 3, 4 and 5.
  auto* counts = new QButtonGroup(this);
  for (int n = 3; n <= 5; ++n) {
    auto* b = MakeOption(Frame1, QString("HowMany(%1)").arg(n), QString::number(n),
                         360 + (n - 3) * 1380, 360, 795, 375);
    counts->addButton(b, n);
    WhenChecked(b, this, [this, n] { ChosenCount = n; });
    WhenTouched(b, this, [this] { OptionsChanged = true; });
    // HowMany is indexed by the count itself, so slots 0 to 2 stay null and only 3 to 5 hold
    // buttons.
    HowMany[static_cast<std::size_t>(n)] = b;
  }

  Frame3 = MakeFrame(this, "Frame3", "Time allowed to view (seconds)", 3240, 960, 4335, 1095);
  Scale = MakeScale(Frame3, "Label3", "6         12         18       24", 300, 330, 3735, 315);
  HScroll1 = MakeScrollBar(Frame3, "HScroll1", "Time allowed to view (seconds)", 300, 675,
                           3735, 255);
  HScroll1->setRange(MinViewTime, MaxViewTime);
  // This fires for every value change, including the setValue in Prepare, which is why Prepare
  // clears the flag last.
  connect(HScroll1, &QScrollBar::valueChanged, this, [this] { OptionsChanged = true; });

  Accuracy = MakeAccuracyFrame(this, "Frame4", "Label1", "Label2", 3240, 2160, 4335);
  Frame4 = Accuracy.frame;
  Accuracy.setExamples("on teh tabel", "on the table");
  for (int i = 1; i <= 2; ++i) {
    QRadioButton* level = Accuracy.Level[static_cast<std::size_t>(i)];
    WhenChecked(level, this, [this, i] { ChosenLevel = i; });
    WhenTouched(level, this, [this] { OptionsChanged = true; });
  }

  OKButton = MakeButton(this, "OKButton", "OK", Teal, 3840, 3600, 1455, 435, 12);
  CancelButton = MakeButton(this, "CancelButton", "Cancel", Teal, 5760, 3600, 1455, 435, 12);
  SetButtons(OKButton, CancelButton);
  // Prepare switches the timer off first, so each enabling loads the settings exactly once.
  Timer1.onTick([this] { Prepare(); });
}

void Options3::Prepare() {
  Timer1.setEnabled(false);
  const Settings& s = settings();
  Accuracy.select(s.AccuracyLevel);
  ChosenLevel = Accuracy.selected();
  HScroll1->setValue(s.ViewTime);
  // A stored count outside 3..5 leaves the radio buttons and ChosenCount as they were, 4 by
  // default.
  if (s.ItemsToRemember >= 3 && s.ItemsToRemember <= 5) {
    HowMany[static_cast<std::size_t>(s.ItemsToRemember)]->setChecked(true);
    ChosenCount = s.ItemsToRemember;
  }
  for (int i = 0; i < 7; ++i)
    Check1[static_cast<std::size_t>(i)]->setChecked(
        s.PrepositionOn[static_cast<std::size_t>(Flags[static_cast<std::size_t>(i)])]);
  OKButton->setFocus();
  // Cleared last so that loading values into the controls, which fires their change handlers, does
  // not count as the learner's change.
  OptionsChanged = false;
}

// Untouched settings are never judged: another dialog may have changed them meanwhile.
QString Options3::Refusal() const {
  if (!OptionsChanged) return {};
  const auto ticked = std::count_if(Check1.begin(), Check1.end(),
                                    [](const QCheckBox* c) { return c->isChecked(); });
  // For example, ticking only on, in and between gives three and is accepted, while two ticked
  // boxes return the message instead of an empty string.
  return ticked < 3 ? "You must use at least\nthree prepositions!" : QString();
}

void Options3::Accept() {
  if (OptionsChanged) {
    Settings& s = settings();
    for (int i = 0; i < 7; ++i)
      s.PrepositionOn[static_cast<std::size_t>(Flags[static_cast<std::size_t>(i)])] =
          Check1[static_cast<std::size_t>(i)]->isChecked();
    s.ViewTime = HScroll1->value();
    if (ChosenCount >= 3 && ChosenCount <= 5) s.ItemsToRemember = ChosenCount;
    // Any level other than 1 is stored as 2.
    s.AccuracyLevel = ChosenLevel == 1 ? 1 : 2;
  }
}

void OpenOptions3(QWidget* over, std::function<void()> then) {
  Options3& dialog = Form<Options3>();
  dialog.Open(over, std::move(then));
}
