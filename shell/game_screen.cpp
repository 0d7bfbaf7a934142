/*
 * Builds the common frame of a game window from a fixed per-game table and wires its five buttons
 * to the set-up, options, notes and menu flows. Timer1 triggers SetUp once: it stops the game for
 * game 3, asks for player names through the options dialog when they are missing, or shows the
 * idle buttons. Start runs the mode selector and starts a game only when a mode was chosen. Menu
 * hands the window state to the menu form and hides this screen, and closing the window calls
 * EndProgram.
 */
#include "shell/game_screen.h"

#include <QApplication>
#include <QCloseEvent>
#include <array>

#include "shell/forms.h"
#include "shell/game_selecter.h"
#include "shell/menu.h"
#include "shell/options1.h"
#include "shell/options2.h"
#include "shell/options3.h"
#include "shell/options4.h"
#include "shell/services.h"
#include "shell/settings.h"
#include "shell/ui.h"
#include "shell/window_frame.h"

namespace {
// clang-format off
const std::array<ScreenFrame, 10> Frames = {{
  // game form        name                  outer W, H      panel W, H     colour      all    start  menu   reset  2p     resize
  {1,  "InTown",   "In Town",            13995, 10095, 11400, 8460, 0x00B8DCC0, false, true,  true,  true,  false, false},
  {2,  "Window",   "Through the Window", 13995, 10095, 11400, 8700, 0x0090FF00, true,  true,  true,  true,  false, false},
  {3,  "Robbers",  "Stop, Thief!",       13995, 10095, 11400, 8700, 0x00FFFF00, false, true,  true,  true,  false, false},
  {4,  "Shops",    "At the Shops",       13995, 10095, 11400, 8640, 0x00C0E0FF, false, true,  true,  true,  false, false},
  {5,  "Pongo",    "Pongo",              13995, 10095, 11400, 8700, 0x00502810, true,  false, true,  false, false, false},
  {6,  "Family",   "Meet the Family",    13995, 10095, 11400, 8700, 0x00D0E8F8, false, true,  true,  true,  false, false},
  {7,  "School",   "At School",          13995, 10095, 11400, 8580, 0x00C0F0D8, true,  true,  true,  true,  false, false},
  {8,  "ThreeRow", "Three in a Row",     13995, 10095, 11400, 8700, 0x00FFFFFF, true,  true,  true,  true,  true,  false},
  {9,  "Tour",     "UK Tour",            13995, 10095, 11400, 8700, 0x00C0FFFF, true,  true,  false, true,  true,  false},
  {10, "AtWork",   "Men at Work",        13845,  9945, 11400, 8700, 0x00F0E0C0, true,  true,  true,  true,  true,  true},
}};
// clang-format on
}  // namespace

// at() takes game-1 as a size_t, so games 1 to 10 map to rows 0 to 9; 0 wraps to a huge index, and
// it and any number past 10 throw out_of_range.
const ScreenFrame& FrameOf(int game) { return Frames.at(static_cast<std::size_t>(game - 1)); }

GameScreen::GameScreen(int game) : m_frame(FrameOf(game)) {
  setObjectName(m_frame.formName);
  const QString title = QString("Brightwick - ") + m_frame.gameName;
  setWindowTitle(title);
  setAccessibleName(title);
  PaintBackground(this, m_frame.colour);
  SetOuterSize(this, m_frame.outerWidth, m_frame.outerHeight, m_frame.resizable);
  CentreOnScreen(this);

  Background = new QWidget(this);
  Background->setObjectName("Background");
  Background->resize(Px(m_frame.backgroundWidth), Px(m_frame.backgroundHeight));
  PaintBackground(Background, m_frame.colour);
  Background->setFocusPolicy(Qt::ClickFocus);

  const double w = m_frame.backgroundWidth, h = m_frame.backgroundHeight;
  // Buttons are 555 twips high with 120-twip gaps: on an 8700 panel the bottom row's top is
  // 8700-675 = 8025, and Start sits one row above at 7350.
  const double bottom = h - 555 - 120, startTop = bottom - 555 - 120;
  // Start is centred across the panel: (11400-1575)/2 = 4912.5 twips from the left.
  Command1 = MakeButton(Background, "Command1", "Start", Teal, (w - 1575) / 2, startTop, 1575, 555);
  Command2 = MakeButton(Background, "Command2", "Stop", Teal, 240, bottom, 1575, 555);
  Command7 = MakeButton(Background, "Command7", "Notes", Teal, 2160, bottom, 1935, 555);
  Command8 = MakeButton(Background, "Command8", "Menu", Teal, (w - 1575) / 2, bottom, 1575, 555);
  Command5 = MakeButton(Background, "Command5", "Options", Teal, w - 240 - 1935, bottom, 1935, 555);
  Command2->hide();
  // Before the set-up runs, only games 8 and 10 show Start, and only game 10 shows Menu.
  Command1->setVisible(game == 8 || game == 10);
  Command8->setVisible(game == 10);

  connect(Command1, &QPushButton::clicked, this, [this] { StartClicked(); });
  connect(Command2, &QPushButton::clicked, this, [this] { StopClicked(); });
  connect(Command5, &QPushButton::clicked, this, [this] { OptionsClicked(); });
  connect(Command7, &QPushButton::clicked, this, [this] { NotesClicked(); });
  connect(Command8, &QPushButton::clicked, this, [this] { MenuClicked(); });

  // SetUpTick disables the timer before SetUp, so each enabling runs the set-up once.
  Timer1.onTick([this] { SetUpTick(); });
  CentreBackground();
}

void GameScreen::SetUpTick() {
  Timer1.setEnabled(false);
  SetUp();
}

void GameScreen::SetUp() {
  // Game 3 shows every button through StopGame and focuses Start, skipping the names check.
  if (game() == 3) {
    StopGame();
    Command1->setFocus();
    return;
  }
  // A two-player game with either name empty opens its options first; after they close, names
  // still missing send the player back to the menu, otherwise every idle button is shown.
  if (m_frame.twoPlayers &&
      (settings().Player1Name.empty() || settings().Player2Name.empty())) {
    ShowOptions([this] {
      if (settings().Player1Name.empty() || settings().Player2Name.empty())
        GoBackToMenu();
      else
        ShowIdleButtons(true);
    });
    return;
  }
  ShowIdleButtons(m_frame.setUpShowsAll);
}

void GameScreen::ShowIdleButtons(bool all) {
  Command1->show();
  Command8->show();
  if (all) {
    Command5->show();
    Command7->show();
  }
  Command1->setFocus();
}

void GameScreen::StopGame() {
  Command2->hide();
  Command1->show();
  Command5->show();
  Command7->show();
  Command8->show();
}

void GameScreen::ShowOptions(std::function<void()> then) {
  // then is moved into the lambda so it lives until the dialog closes; OptionsClosed runs before
  // the caller's continuation, and an empty then is skipped.
  auto closed = [this, then = std::move(then)] {
    OptionsClosed();
    if (then) then();
  };
  switch (game()) {
    case 1: case 4: case 6: OpenOptions1(game(), this, std::move(closed)); break;
    case 8: case 9: case 10: OpenOptions2(game(), this, std::move(closed)); break;
    case 2: OpenOptions3(game(), this, std::move(closed)); break;
    default: OpenOptions4(game(), this, std::move(closed)); break;  // 3, 5, 7
  }
}

void GameScreen::StartClicked() {
  if (m_frame.startRunsStop) StopGame();
  HideBubbles();
  ChooseMode(this, [this] {
    // GameMode is 0 when the selector was cancelled, so nothing is started.
    if (settings().GameMode != 0) StartGame(settings().GameMode);
  });
}

void GameScreen::OptionsClicked() { ShowOptions({}); }

void GameScreen::NotesClicked() { OpenNotes(this); }

void GameScreen::MenuClicked() {
  BeforeMenu();
  if (m_frame.menuRunsStop) StopGame();
  GoBackToMenu();
}

void GameScreen::GoBackToMenu() {
  Menu& menu = Form<Menu>();
  HandOverWindowState(this, &menu);
  menu.MusicTimer.setInterval(20);
  if (settings().MusicOn) menu.MusicTimer.setEnabled(true);
  // With menuResetsGame false, CurrentGame keeps this game's number after the return to the menu.
  if (m_frame.menuResetsGame) settings().CurrentGame = 0;
  menu.show();
  hide();
}

void GameScreen::CentreBackground() {
  const QSize outer = OuterSize(this);
  // Taking half of (outer - panel) on each axis leaves equal margins; resizeEvent calls this again
  // on every resize.
  Background->move((outer.width() - Background->width()) / 2,
                   (outer.height() - Background->height()) / 2);
}

void GameScreen::resizeEvent(QResizeEvent*) { CentreBackground(); }

void GameScreen::closeEvent(QCloseEvent* e) {
  // The close is accepted and the whole program ends, not just this window.
  e->accept();
  EndProgram();
}
