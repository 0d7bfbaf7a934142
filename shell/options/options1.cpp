/*
 * Options1 is one dialog that every game shares. OpenOptions1 gets the shared instance from Form,
 * SetUpFor shows either the count frame and accuracy frame or the no-options label and resizes the
 * dialog to fit, and Open shows it. Timer1's tick runs Prepare, which loads the stored level and
 * count and chooses the focus. The option buttons only record ChosenCount and ChosenLevel; Accept
 * copies them into the settings, so Cancel leaves the settings untouched.
 */
#include "shell/options/options1.h"

#include <QButtonGroup>

#include "shell/forms.h"
#include "shell/settings.h"
#include "shell/kit/ui.h"

namespace {
// All sizes and places here are in twips; Px turns them into pixels.
constexpr double Width = 4455, FullHeight = 3345;
// The buttons' row: under the accuracy frame, or under the words that say there are no
// options, where the first frame stands otherwise.
constexpr double ButtonsTop = 2580, ButtonsTopWithoutOptions = 1245;
constexpr double ButtonsHeight = 435, BelowButtons = 330;
}  // namespace

Options1::Options1() : OkCancelDialog("Options1", "Options", Width, FullHeight) {
  Frame1 = MakeFrame(this, "Frame1", "Minimum number of moves", 240, 120, 3975, 855);
  auto* counts = new QButtonGroup(this);
  // The buttons for 2..5 sit 930 twips apart from 300: at 300, 1230, 2160 and 3090.
  for (int n = 2; n <= 5; ++n) {
    auto* b = MakeOption(Frame1, QString("HowMany(%1)").arg(n), QString::number(n),
                         300 + (n - 2) * 930, 360, 705, 375);
    counts->addButton(b, n);
    WhenChecked(b, this, [this, n] { ChosenCount = n; });
    HowMany[static_cast<std::size_t>(n)] = b;
  }

  Accuracy = MakeAccuracyFrame(this, "Frame2", "Label1", "Label2", 240, 1095, 3975);
  Frame2 = Accuracy.frame;
  for (int i = 1; i <= 2; ++i)
    WhenChecked(Accuracy.Level[static_cast<std::size_t>(i)], this, [this, i] { ChosenLevel = i; });

  Label3 = MakeLabel(this, "Label3", "There are no options available in this game.", 240, 120,
                     3975, 855);
  Label3->setAlignment(Qt::AlignCenter);
  Label3->setWordWrap(true);
  Label3->hide();

  // Both buttons start at ButtonsTop; SetUpFor moves them up when the frames are hidden.
  OKButton = MakeButton(this, "OKButton", "OK", Teal, 480, ButtonsTop, 1455, ButtonsHeight, 12);
  CancelButton =
      MakeButton(this, "CancelButton", "Cancel", Teal, 2520, ButtonsTop, 1455, ButtonsHeight, 12);
  SetButtons(OKButton, CancelButton);
  Timer1.onTick([this] { Prepare(); });
}

void Options1::SelectCount(int n) {
  // A count outside 2..5 leaves both the selection and ChosenCount unchanged.
  if (n < 2 || n > 5) return;
  HowMany[static_cast<std::size_t>(n)]->setChecked(true);
  // ChosenCount is also set directly, because setChecked on a button that is already checked emits
  // no toggled.
  ChosenCount = n;
}

void Options1::SetUpFor(const CountChoice* count) {
  m_count = count;
  if (count) {
    const Settings& s = settings();
    SetCaption(Frame1, count->caption);
    Frame1->show();
    // In a game whose fewest is 3, HowMany(2) is disabled but still checked when the stored value
    // is 2. Accept writes only counts from fewest to 5.
    HowMany[2]->setEnabled(count->fewest <= 2);
    SelectCount(s.*(count->setting));
    Accuracy.setExamples(count->level1Example, count->level2Example);
    Frame2->show();
    Label3->hide();
  } else {
    Frame1->hide();
    Frame2->hide();
    Label3->show();
  }
  // The dialog ends under what it shows: the hidden frames leave no empty band.
  const double buttonsTop = Label3->isHidden() ? ButtonsTop : ButtonsTopWithoutOptions;
  OKButton->move(OKButton->x(), Px(buttonsTop));
  CancelButton->move(CancelButton->x(), Px(buttonsTop));
  setFixedSize(Px(Width), Px(buttonsTop + ButtonsHeight + BelowButtons));
}

void Options1::Prepare() {
  // Switching the timer off first makes each enabling run Prepare once.
  Timer1.setEnabled(false);
  const Settings& s = settings();
  Accuracy.select(s.AccuracyLevel);
  // Reloads the stored count, which drops an unconfirmed pick left by a cancelled opening.
  if (m_count) ChosenCount = s.*(m_count->setting);
  ChosenLevel = Accuracy.selected();
  QRadioButton* count = ChosenCount >= 2 && ChosenCount <= 5
                            ? HowMany[static_cast<std::size_t>(ChosenCount)]
                            : nullptr;
  // The focus goes to the checked count only when the frame is shown and that button is enabled.
  // Otherwise, for example a stored 2 in a game that starts at 3, it goes to OK.
  if (!Frame1->isHidden() && count && count->isChecked() && count->isEnabled())
    count->setFocus();
  else
    OKButton->setFocus();
}

void Options1::Accept() {
  Settings& s = settings();
  // Any level other than 1 is stored as 2.
  s.AccuracyLevel = ChosenLevel == 1 ? 1 : 2;
  // In a game without options only the level is written. Prepare loaded that level from the same
  // setting, so OK leaves it as stored.
  if (m_count && ChosenCount >= m_count->fewest && ChosenCount <= 5)
    s.*(m_count->setting) = ChosenCount;
}

void OpenOptions1(const CountChoice* count, QWidget* over, std::function<void()> then) {
  // The one shared Options1 keeps the last opening's state until SetUpFor and Prepare replace it.
  Options1& dialog = Form<Options1>();
  dialog.SetUpFor(count);
  dialog.Open(over, std::move(then));
}
