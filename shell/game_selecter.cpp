#include "shell/game_selecter.h"

#include <QButtonGroup>

#include "shell/forms.h"
#include "shell/game_table.h"
#include "shell/option_controls.h"
#include "shell/settings.h"
#include "shell/ui.h"

const char* ThirdOptionCaption(int game) { return IsGame(game) ? GameOf(game).thirdMode : nullptr; }

GameSelecter::GameSelecter() : OkCancelDialog("GameSelecter", "How to play", 4095, 2445) {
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

void GameSelecter::Prepare() {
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

void GameSelecter::OptionChosen(int index) {
  ChosenMode = index;
  EnableOk();
}

// A third option preselected on a screen that hides it leaves "OK" disabled.
void GameSelecter::EnableOk() {
  const QRadioButton* third = Option1[3];
  OKButton->setEnabled(Option1[1]->isChecked() || Option1[2]->isChecked() ||
                       (!third->isHidden() && third->isChecked()));
}

// The mode alone: At School's best score belongs to the level of the game actually played, which
// the selector cannot see (it is shared by every game, and may be cancelled), so At School keeps
// that itself.
void GameSelecter::Accept() { settings().GameMode = ChosenMode; }

void GameSelecter::Reject() { settings().GameMode = 0; }

void ChooseMode(QWidget* owner, std::function<void()> then) {
  Form<GameSelecter>().Open(owner, std::move(then));
}
