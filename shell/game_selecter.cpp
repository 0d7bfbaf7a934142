#include "shell/game_selecter.h"

#include <QButtonGroup>

#include "shell/forms.h"
#include "shell/game_registry.h"
#include "shell/options/option_controls.h"
#include "shell/settings.h"
#include "shell/kit/ui.h"

const char* ThirdOptionCaption(int game) { return IsGame(game) ? GameOf(game).thirdMode : nullptr; }

ModeSelector::ModeSelector() : OkCancelDialog("GameSelecter", "How to play", 4095, 2445) {
  setFont(VbFont("Comic Sans MS", 14.25));
  auto* group = new QButtonGroup(this);
  const char* captions[] = {"", " Play the easy game", " Play the harder game", ""};
  const double tops[] = {0, 720, 1200, 240};
  for (int i = 1; i <= 3; ++i) {
    auto* b = new QRadioButton(captions[i], this);
    b->setObjectName(QString("Option1(%1)").arg(i));
    b->setAccessibleName(QString(captions[i]).trimmed());
    PlaceTwips(b, 360, tops[i], 3495, 435);
    group->addButton(b, i);
    WhenChecked(b, this, [this, i] { OptionChosen(i); });
    Option1[static_cast<std::size_t>(i)] = b;
  }
  OKButton = MakeButton(this, "OKButton", "OK", Teal, 360, 1800, 1455, 435);
  CancelButton = MakeButton(this, "CancelButton", "Cancel", Teal, 2280, 1800, 1455, 435);
  OKButton->setEnabled(false);
  SetButtons(OKButton, CancelButton);
  Timer1.onTick([this] { Prepare(); });
}

void ModeSelector::Prepare() {
  Timer1.setEnabled(false);
  QRadioButton* third = Option1[3];
  third->hide();
  if (const char* caption = ThirdOptionCaption(settings().CurrentGame)) {
    third->setText(caption);
    third->setAccessibleName(QString(caption).trimmed());
    third->show();
  }
  const int mode = settings().GameMode;
  if (mode >= 1 && mode <= 3) {
    Option1[static_cast<std::size_t>(mode)]->setChecked(true);
    ChosenMode = mode;
  }
  EnableOk();
  if (OKButton->isEnabled())
    OKButton->setFocus();
  else
    Option1[1]->setFocus();
}

void ModeSelector::OptionChosen(int index) {
  ChosenMode = index;
  EnableOk();
}

// A third option preselected on a screen that hides it leaves "OK" disabled.
void ModeSelector::EnableOk() {
  const QRadioButton* third = Option1[3];
  OKButton->setEnabled(Option1[1]->isChecked() || Option1[2]->isChecked() ||
                       (!third->isHidden() && third->isChecked()));
}

// The mode alone: a best score that belongs to the level actually played is kept by its game,
// which alone sees that level (the selector is shared by every game, and may be cancelled).
void ModeSelector::Accept() { settings().GameMode = ChosenMode; }

void ModeSelector::Reject() { settings().GameMode = 0; }

void ChooseMode(QWidget* owner, std::function<void()> then) {
  Form<ModeSelector>().Open(owner, std::move(then));
}
