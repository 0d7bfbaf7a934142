#include "shell/kit/game_screen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHideEvent>
#include <QPixmapCache>
#include <QShowEvent>
#include <QWindow>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "shell/kit/accessibility.h"
#include "shell/kit/art.h"
#include "shell/forms.h"
#include "shell/game_selecter.h"
#include "shell/menu.h"
#include "shell/services.h"
#include "shell/settings.h"
#include "shell/kit/speech_bubble.h"
#include "shell/kit/ui.h"
#include "shell/window_frame.h"

GameScreen::GameScreen(int game) : m_info(GameOf(game)) {
  InstallAccessibleRoles();
  setObjectName(m_info.formName);
  const QString title = QString("Brightwick - ") + m_info.caption;
  setWindowTitle(title);
  setAccessibleName(title);
  PaintBackground(this, m_info.frame.colour);
  SetOuterSize(this, m_info.frame.outerWidth, m_info.frame.outerHeight, m_info.frame.resizable);
  CentreOnScreen(this);

  Background = new QWidget(this);
  Background->setObjectName("Background");
  // It holds the focus between a game's controls (see StartClicked): a screen reader names it.
  // A click never gives it the focus, so clicking a bubble or a picture leaves the keyboard
  // with the control that has it (the answer box, say).
  Background->setAccessibleName(m_info.caption);
  Background->resize(Px(m_info.frame.backgroundWidth), Px(m_info.frame.backgroundHeight));
  PaintBackground(Background, m_info.frame.colour);
  Background->setFocusPolicy(Qt::NoFocus);

  const double w = m_info.frame.backgroundWidth, h = m_info.frame.backgroundHeight;
  const double bottom = h - 555 - 120, startTop = bottom - 555 - 120;
  m_start = MakeButton(Background, "Command1", "Start", Teal, (w - 1575) / 2, startTop, 1575, 555);
  m_stop = MakeButton(Background, "Command2", "Stop", Teal, 240, bottom, 1575, 555);
  m_notes = MakeButton(Background, "Command7", "Notes", Teal, 2160, bottom, 1935, 555);
  m_menu = MakeButton(Background, "Command8", "Menu", Teal, (w - 1575) / 2, bottom, 1575, 555);
  m_options = MakeButton(Background, "Command5", "Options", Teal, w - 240 - 1935, bottom, 1935, 555);
  m_stop->hide();
  m_start->setVisible(m_info.rules.startShownAtFirst);
  m_menu->setVisible(m_info.rules.menuShownAtFirst);

  connect(m_start, &QPushButton::clicked, this, [this] { StartClicked(); });
  connect(m_stop, &QPushButton::clicked, this, [this] { StopClicked(); });
  connect(m_options, &QPushButton::clicked, this, [this] { OptionsClicked(); });
  connect(m_notes, &QPushButton::clicked, this, [this] { NotesClicked(); });
  connect(m_menu, &QPushButton::clicked, this, [this] { MenuClicked(); });

  Timer1.onTick([this] { SetUpTick(); });
  CentreBackground();

  // When the control with the focus is switched off or hidden (an answer box after Enter, a
  // panel closing), Qt hands the focus to the next control in the chain, and that may be
  // "Stop", where one more Enter would end the game. The game keeps the focus on its
  // background instead until it gives it to a control of its own.
  m_focusGuard = connect(qApp, &QApplication::focusChanged, this,
                         [this](QWidget* old, QWidget* now) {
    if (now != m_stop || !old || old == m_stop || old->window() != this) return;
    if (!old->isEnabled() || !old->isVisible()) Background->setFocus();
  });
}

GameScreen::~GameScreen() {
  // QWidget's own destructor still moves the focus, after this screen's members are gone.
  disconnect(m_focusGuard);
}

void GameScreen::SetUpTick() {
  Timer1.setEnabled(false);
  SetUp();
}

void GameScreen::SetUp() {
  if (m_info.rules.setUpShows == SetUpShows::StopFirst) {
    StopGame();
    m_start->setFocus();
    return;
  }
  if (m_info.rules.twoPlayers &&
      (settings().Player1Name.empty() || settings().Player2Name.empty())) {
    ShowOptions([this] {
      if (settings().Player1Name.empty() || settings().Player2Name.empty())
        GoBackToMenu();
      else
        ShowIdleButtons(true);
    });
    return;
  }
  ShowIdleButtons(m_info.rules.setUpShows == SetUpShows::Everything);
}

void GameScreen::ShowIdleButtons(bool all) {
  m_start->show();
  m_menu->show();
  if (all) {
    m_options->show();
    m_notes->show();
  }
  m_start->setFocus();
}

void GameScreen::CancelLeftovers() {
  Pending.cancel();
  for (SpeechBubble* bubble : findChildren<SpeechBubble*>()) bubble->stopReplay();
}

void GameScreen::ShowPlayingButtons() {
  HideIdleButtons();
  m_stop->show();
  RaiseFrameButtons();
}

void GameScreen::HideIdleButtons() {
  QWidget* focus = focusWidget();
  const bool focusLeaves = focus == m_start || focus == m_options || focus == m_notes ||
                           focus == m_menu;
  // The background takes the focus before the buttons hide, so that Qt does not pass it on
  // to the next button in the chain, which may be "Stop".
  if (focusLeaves) Background->setFocus();
  for (QPushButton* b : {m_start, m_options, m_notes, m_menu}) b->hide();
}

void GameScreen::RaiseFrameButtons() {
  for (QPushButton* b : {m_start, m_stop, m_options, m_notes, m_menu}) b->raise();
}

void GameScreen::StopGame() {
  CancelLeftovers();
  m_stop->hide();
  m_start->show();
  m_options->show();
  m_notes->show();
  m_menu->show();
  // The keyboard goes on from "Start", not from a control the game has just hidden.
  m_start->setFocus();
}

void GameScreen::ShowOptions(std::function<void()> then) {
  auto closed = [this, then = std::move(then)] {
    OptionsClosed();
    if (then) then();
  };
  m_info.openOptions(this, std::move(closed));
}

void GameScreen::StartClicked() {
  if (m_info.rules.startRunsStop) StopGame();
  HideBubbles();
  ChooseMode(this, [this] {
    if (settings().GameMode == 0) return;
    // "Start" disappears as the game starts; the focus must not pass on to "Stop", where a
    // second key press would end the game. The game hands it on from the background.
    Background->setFocus();
    StartGame(settings().GameMode);
  });
}

void GameScreen::OptionsClicked() { ShowOptions({}); }

void GameScreen::NotesClicked() { OpenNotes(this); }

void GameScreen::MenuClicked() {
  BeforeMenu();
  if (m_info.rules.menuRunsStop) StopGame();
  GoBackToMenu();
}

void GameScreen::GoBackToMenu() {
  // A screen left before its set-up timer has fired (its "Menu" still shows from the last
  // visit) has nothing to prepare: its game must not start behind the menu.
  Timer1.setEnabled(false);
  Menu& menu = Form<Menu>();
  HandOverWindowState(this, &menu);
  menu.MusicTimer.setInterval(20);
  if (settings().MusicOn) menu.MusicTimer.setEnabled(true);
  if (m_info.rules.menuResetsGame) settings().CurrentGame = 0;
  menu.show();
  hide();
}

void GameScreen::CentreBackground() {
  const QSize outer = OuterSize(this);
  Background->move((outer.width() - Background->width()) / 2,
                   (outer.height() - Background->height()) / 2);
}

void GameScreen::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // The game's artwork was made after the buttons; they stay on top of it.
  RaiseFrameButtons();
}

void GameScreen::resizeEvent(QResizeEvent*) { CentreBackground(); }

void GameScreen::hideEvent(QHideEvent* e) {
  QWidget::hideEvent(e);
  // A hidden screen gives back its window and the pixels behind it until it is shown again:
  // ten screens' worth of pixels would otherwise stay for the whole run.
  // The style's cached drawings (button faces, frames) are made again at the next showing, and
  // what the screen's pictures and window took goes back to the system, not only to the
  // allocator's free lists: a learner who has visited every game would otherwise carry every
  // screen's peak.
  if (!e->spontaneous())
    QMetaObject::invokeMethod(
        this,
        [this] {
          if (!isHidden()) return;
          if (windowHandle()) destroy();
          // A picture hidden before its screen had no hide of its own to let it go.
          for (DrawnPicture* picture : findChildren<DrawnPicture*>()) picture->letGo();
          QPixmapCache::clear();
#ifdef __GLIBC__
          malloc_trim(0);
#endif
        },
        Qt::QueuedConnection);
}

void GameScreen::closeEvent(QCloseEvent* e) {
  e->accept();
  EndProgram();
}
