#include "shell/menu.h"

#include <QApplication>
#include <QCloseEvent>

#include "shell/art.h"
#include "shell/forms.h"
#include "shell/game_screen.h"
#include "shell/services.h"
#include "shell/settings.h"
#include "shell/ui.h"
#include "shell/window_frame.h"

namespace {
struct GameButton {
  const char* caption;
  bool rightColumn;
  int row;
  std::uint32_t colour;
};
// clang-format off
constexpr std::array<GameButton, 10> GameButtons = {{
  {"In Town",            false, 0, 0x00FFFFC0},
  {"Through the Window", false, 1, 0x0080FF80},
  {"Stop, Thief!",       false, 2, 0x00FFFF00},
  {"At the Shops",       false, 3, 0x00C0C0C0},
  {"",                   false, 4, 0x00000000},  // Pongo: a picture
  {"Meet the Family",    false, 5, 0x00C0E0FF},
  {"At School",          false, 6, 0x00FFC0C0},
  {"Three in a Row",     true,  0, 0x00FFFFFF},
  {"UK Tour",            true,  1, 0x00C0FFFF},
  {"Men at Work",        true,  2, 0x00C0C000},
}};
// clang-format on
}  // namespace

Menu::Menu() {
  setObjectName("Menu");
  setWindowTitle("Brightwick");
  setAccessibleName("Brightwick");
  PaintBackground(this, 0x00FFFF80);
  SetOuterSize(this, 14085, 10515, false);
  CentreOnScreen(this);

  Background = new ArtPanel(":/art/menu_town.svg", this);
  Background->setObjectName("Background");
  Background->resize(Px(14040), Px(10320));
  // The menu starts with the focus here (keys reach the menu first); Tab goes on to the buttons.
  Background->setAccessibleName("Choose a game");
  Background->setFocusPolicy(Qt::ClickFocus);

  for (int i = 0; i < 10; ++i) {
    const GameButton& g = GameButtons[static_cast<std::size_t>(i)];
    auto* b = MakeButton(Background, qPrintable(QString("SelectGame(%1)").arg(i)), g.caption,
                         g.colour, g.rightColumn ? 10680 : 360, 360 + 960.0 * g.row, 3015, 555);
    if (i == 4) {
      b->setAccessibleName("Pongo");
      b->setToolTip("Pongo");
      b->setIcon(ArtIcon(":/art/pongo_button.svg", QSize(Px(3015) - 8, Px(555) - 6)));
      b->setIconSize(QSize(Px(3015) - 8, Px(555) - 6));
    }
    connect(b, &QPushButton::clicked, this, [this, i] { SelectGameClicked(i); });
    SelectGame[static_cast<std::size_t>(i)] = b;
  }
  Command1 = MakeButton(Background, "Command1", "End", Teal, 360, 9120, 1815, 555);
  Command7 = MakeButton(Background, "Command7", "Notes", Teal, 2520, 9120, 1815, 555);
  Command9 = MakeButton(Background, "Command9", "Music on / off", Teal, 11280, 9120, 2295, 555);
  connect(Command1, &QPushButton::clicked, this, [this] { EndClicked(); });
  connect(Command7, &QPushButton::clicked, this, [this] { OpenNotes(this); });
  connect(Command9, &QPushButton::clicked, this, [this] { MusicClicked(); });

  Timer1.onTick([this] {
    Timer1.setEnabled(false);
    MusicTimer.setInterval(20);
    MusicTimer.setEnabled(true);
    Background->setFocus();
  });
  MusicTimer.onTick([this] { MusicTick(); });

  // Loading the menu.
  Settings& s = settings();
  s.MusicOn = true;
  s.CurrentGame = 0;
  s.GameMode = 0;
  Timer1.setEnabled(true);
}

void Menu::MusicTick() {
  MusicTimer.setInterval(46100);
  PlaySound("Etune.wav");
}

void Menu::MusicClicked() {
  Settings& s = settings();
  if (s.MusicOn) {
    PlaySound("Blank.wav");
    s.MusicOn = false;
    MusicTimer.setEnabled(false);
  } else {
    MusicTick();
    MusicTimer.setEnabled(true);
    s.MusicOn = true;
  }
}

void Menu::SelectGameClicked(int index) {
  PlaySound("Blank.wav");
  MusicTimer.setEnabled(false);
  settings().CurrentGame = index + 1;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  GameScreen& screen = Screen(index + 1);
  HandOverWindowState(this, &screen);
  screen.Timer1.setEnabled(true);
  screen.show();
  QApplication::restoreOverrideCursor();
  hide();
}

void Menu::EndClicked() { EndProgram(); }

void Menu::resizeEvent(QResizeEvent*) {
  const QSize outer = OuterSize(this);
  Background->move((outer.width() - Background->width()) / 2,
                   (outer.height() - Background->height()) / 2);
}

void Menu::closeEvent(QCloseEvent* e) {
  e->accept();
  EndProgram();
}
