/*
 * Builds the main menu: a town picture panel holding one graphical button per registered game,
 * plus "End", "Notes" and "Music on / off". The constructor resets the shared settings (music on,
 * no current game, mode 0) and starts Timer1. Timer1's only tick starts MusicTimer and focuses the
 * panel, and each MusicTimer tick replays the tune. Picking a game silences the tune, records the
 * game's number, hands the window state to that game's screen, starts the screen's Timer1 and
 * hides the menu. Closing the window and "End" both end the program.
 */
#include "shell/menu.h"

#include <QApplication>
#include <QCloseEvent>

#include "shell/kit/art.h"
#include "shell/forms.h"
#include "shell/game_registry.h"
#include "shell/kit/game_screen.h"
#include "shell/services.h"
#include "shell/settings.h"
#include "shell/kit/ui.h"
#include "shell/window_frame.h"

Menu::Menu() {
  setObjectName("Menu");
  setWindowTitle("Brightwick");
  setAccessibleName("Brightwick");
  PaintBackground(this, 0x00FFFF80);
  SetOuterSize(this, 14085, 10515, false);
  CentreOnScreen(this);

  Background = new ArtPanel(":/art/menu_town.svg", this);
  Background->setObjectName("Background");
  // 14040 by 10320 twips is 936 by 688 pixels; resizeEvent keeps this panel centred in the window.
  Background->resize(Px(14040), Px(10320));
  // The menu starts with the focus here (keys reach the menu first); Tab goes on to the buttons.
  Background->setAccessibleName("Choose a game");
  // Click focus keeps Tab from landing on the panel, so it gets the focus only from a click or
  // from Timer1's tick.
  Background->setFocusPolicy(Qt::ClickFocus);

  // A button for every registered game, in two columns; SelectGame(i) opens game i + 1.
  for (const GameInfo* game : RegisteredGames()) {
    const MenuButton& look = game->menuButton;
    // Game numbers start at 1, so game 1 fills slot 0; the vector grows to fit the highest number,
    // and gaps stay null.
    const int i = game->number - 1;
    if (static_cast<std::size_t>(i) >= SelectGame.size()) SelectGame.resize(i + 1, nullptr);
    // Column 0 sits 360 twips from the left and any other column at 10680, and rows are 960 twips
    // apart from 360 down. Row 6, for example, lands at 360 + 5760 = 6120 twips, which is 408
    // pixels.
    auto* b = MakeButton(Background, qPrintable(QString("SelectGame(%1)").arg(i)), look.caption,
                         look.colour, look.column == 0 ? 360 : 10680, 360 + 960.0 * look.row,
                         3015, 555);
    if (look.picture) {
      // The picture fits inside the button's border: 201 - 8 by 37 - 6, so 193 by 31 pixels.
      const QSize pictureSize(Px(3015) - 8, Px(555) - 6);
      b->setAccessibleName(look.pictureName);
      b->setToolTip(look.pictureName);
      b->setIcon(ArtIcon(look.picture, pictureSize));
      b->setIconSize(pictureSize);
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

  // Runs once, 20 ms after the constructor: the tune's first tick follows 20 ms later, so it plays
  // 40 ms after the menu loads.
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
  // The interval is stretched before playing, so the first short tick is followed by one tune
  // every 46100 ms.
  MusicTimer.setInterval(46100);
  PlaySound("Etune.wav");
}

void Menu::MusicClicked() {
  Settings& s = settings();
  if (s.MusicOn) {
    // Plays "Blank.wav" in place of the tune and stops the repeats.
    PlaySound("Blank.wav");
    s.MusicOn = false;
    MusicTimer.setEnabled(false);
  } else {
    // Turning the music back on plays the tune at once rather than waiting for a tick.
    MusicTick();
    MusicTimer.setEnabled(true);
    s.MusicOn = true;
  }
}

void Menu::SelectGameClicked(int index) {
  PlaySound("Blank.wav");
  // The tune is not restarted here; the menu stays silent while a game is in front.
  MusicTimer.setEnabled(false);
  settings().CurrentGame = index + 1;
  // The wait cursor covers fetching the screen and showing it.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  GameScreen& screen = Screen(index + 1);
  // Handed over before show(), so the screen opens in the menu's window state.
  HandOverWindowState(this, &screen);
  screen.Timer1.setEnabled(true);
  screen.show();
  QApplication::restoreOverrideCursor();
  // The menu is hidden only after the game's screen is showing.
  hide();
}

void Menu::EndClicked() { EndProgram(); }

void Menu::resizeEvent(QResizeEvent*) {
  const QSize outer = OuterSize(this);
  // The panel keeps its size; a window smaller than the panel gives negative offsets.
  Background->move((outer.width() - Background->width()) / 2,
                   (outer.height() - Background->height()) / 2);
}

void Menu::closeEvent(QCloseEvent* e) {
  // Closing the menu counts the same as pressing "End".
  e->accept();
  EndProgram();
}
