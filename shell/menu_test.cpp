// The start-up panel, the menu and its tune, and the way to a game screen and back.
#include <QApplication>

#include "shell/forms.h"
#include "shell/kit/art.h"
#include "shell/kit/game_screen.h"
#include "shell/menu.h"
#include "shell/options/options2.h"
#include "shell/startup.h"
#include "shell/testing/screen_test.h"
#include "shell/window_frame.h"

#include <cstdlib>

namespace {
class MenuTest : public ScreenTest {
 protected:
  // The program as it starts, advanced until the menu is up and its tune has started.
  Menu& startToMenu() {
    // The start-up panel hands over to the menu after 2000 ms. Timer1 then ticks after 20 ms and
    // the first tune plays 20 ms after that, at 2040.
    StartProgram("/opt/brightwick");
    advance(2000 + 20 + 20);
    return Form<Menu>();
  }
  std::vector<PlayedSound> tunes() const {
    // Keeps only the tune's plays, with their times, out of every sound recorded.
    std::vector<PlayedSound> out;
    for (const auto& p : services.sound.played)
      if (p.name == "Etune.wav") out.push_back(p);
    return out;
  }
};
// A picture that counts its drawings.
class CountedPicture : public DrawnPicture {
 public:
  using DrawnPicture::DrawnPicture;
  int drawings = 0;

 protected:
  QPixmap drawPicture(QSize size, qreal) const override {
    // drawPicture is const, but the count must still grow on each drawing.
    ++const_cast<CountedPicture*>(this)->drawings;
    QPixmap picture(size);
    picture.fill(Qt::darkGreen);
    return picture;
  }
};

// A screen that counts its set-ups.
class CountingScreen : public GameScreen {
 public:
  CountingScreen() : GameScreen(1) {}
  int setUps = 0;

 protected:
  // Counts the set-up, then runs the screen's usual set-up unchanged.
  void SetUp() override {
    ++setUps;
    GameScreen::SetUp();
  }
};
}  // namespace

TEST_F(MenuTest, AScreenLeftBeforeItsSetUpPreparesNothingBehindTheMenu) {
  // Game 1 gets a counting screen; any other number gets nullptr from this factory.
  SetScreenFactory([](int game) -> GameScreen* { return game == 1 ? new CountingScreen : nullptr; });
  Menu& menu = startToMenu();
  menu.SelectGame[0]->click();
  // 100 ms is enough for the first visit's set-up to run.
  advance(100);
  auto& screen = static_cast<CountingScreen&>(Screen(1));
  EXPECT_EQ(screen.setUps, 1);
  screen.menuButton()->click();
  // The second visit's "Menu" still shows; pressed at once, it leaves before the set-up.
  menu.SelectGame[0]->click();
  // No time passes between arriving and leaving, so the second visit's set-up never gets to run.
  screen.menuButton()->click();
  advance(100);
  EXPECT_EQ(screen.setUps, 1);
  EXPECT_FALSE(screen.isVisible());
  EXPECT_TRUE(menu.isVisible());
}

TEST_F(MenuTest, ThePanelHandsOverToTheMenuAfterTwoSeconds) {
  StartProgram("/opt/brightwick");
  EXPECT_TRUE(Form<StartUp>().isVisible());
  // The sound folder is the install folder with "Sound/" appended.
  EXPECT_EQ(s.SoundDir, "/opt/brightwick/Sound/");
  // At 1999 ms the panel is still in front; the menu loads exactly at 2000.
  advance(1999);
  EXPECT_FALSE(FormLoaded<Menu>());
  advance(1);
  ASSERT_TRUE(FormLoaded<Menu>());
  EXPECT_TRUE(Form<Menu>().isVisible());
  // Flushes the deferred deletes, so the panel's form is gone by the next check.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(FormLoaded<StartUp>());
}

TEST_F(MenuTest, TheTuneStartsFortyMillisecondsAfterTheMenuAndRepeatsEvery46100) {
  StartProgram("/opt/brightwick");
  // Runs to 2000 + 40 + 92200 = 94240 ms. The tune plays at 2040, then at 2040 + 46100 = 48140 and
  // 48140 + 46100 = 94240.
  advance(2000 + 40 + 46100 * 2);
  EXPECT_EQ(tunes(), (std::vector<PlayedSound>{
                         {"Etune.wav", 2040}, {"Etune.wav", 48140}, {"Etune.wav", 94240}}));
}

TEST_F(MenuTest, MusicOnOffTwiceStopsTheTuneThenStartsItAtOnce) {
  Menu& menu = startToMenu();
  // By now the tune has played once, at 2040.
  advance(1000);
  menu.Command9->click();
  EXPECT_EQ(services.sound.last(), "Blank.wav");
  EXPECT_FALSE(s.MusicOn);
  // 100000 ms with the music off brings no further tune.
  advance(100000);
  EXPECT_EQ(tunes().size(), 1u);
  // Turning the music on plays at once, at `at`, and then every 46100 ms.
  menu.Command9->click();
  EXPECT_TRUE(s.MusicOn);
  const long long at = services.clock.elapsed();
  advance(46100);
  EXPECT_EQ(tunes(), (std::vector<PlayedSound>{
                         {"Etune.wav", 2040}, {"Etune.wav", at}, {"Etune.wav", at + 46100}}));
}

TEST_F(MenuTest, AGameAndBackRestartsTheTuneOnlyWithTheMusicOn) {
  // The second pass reuses the menu from the first; the music switch is pressed only when its
  // state differs from the one wanted.
  for (bool musicOn : {true, false}) {
    SCOPED_TRACE(musicOn);
    services.sound.played.clear();
    Menu& menu = FormLoaded<Menu>() ? Form<Menu>() : startToMenu();
    if (s.MusicOn != musicOn) menu.Command9->click();
    menu.SelectGame[0]->click();
    EXPECT_EQ(services.sound.last(), "Blank.wav");
    EXPECT_EQ(s.CurrentGame, 1);
    GameScreen& town = Screen(1);
    EXPECT_TRUE(town.isVisible());
    EXPECT_FALSE(menu.isVisible());
    advance(100000);  // silent while a game is in front
    const std::size_t before = tunes().size();
    town.menuButton()->click();
    EXPECT_TRUE(menu.isVisible());
    EXPECT_FALSE(town.isVisible());
    EXPECT_EQ(s.CurrentGame, 0);
    // After coming back, the tune returns within 20 ms, but only with the music on.
    advance(20);
    EXPECT_EQ(tunes().size(), before + (musicOn ? 1 : 0));
  }
}

TEST_F(MenuTest, EveryScreenHasItsCaptionFrameAndStandardButtons) {
  const char* names[] = {"In Town",  "Through the Window", "Stop, Thief!",   "At the Shops",
                         "Pongo",    "Meet the Family",    "At School",      "Three in a Row",
                         "UK Tour",  "Men at Work"};
  Menu& menu = startToMenu();
  s.Player1Name = "Anna";
  s.Player2Name = "Tom";
  for (int game = 1; game <= 10; ++game) {
    SCOPED_TRACE(game);
    menu.SelectGame[static_cast<std::size_t>(game - 1)]->click();
    GameScreen& screen = Screen(game);
    // 20 ms lets each screen's Timer1 tick before its caption and buttons are checked.
    advance(20);
    EXPECT_EQ(screen.windowTitle(), QString("Brightwick - ") + names[game - 1]);
    EXPECT_EQ(screen.accessibleName(), screen.windowTitle());
    // Looks up each standard button by its name inside the panel.
    for (const char* b : {"Command1", "Command2", "Command5", "Command7", "Command8"})
      child<QPushButton>(screen.Background, b);
    EXPECT_TRUE(shown(screen.startButton()));
    EXPECT_TRUE(shown(screen.menuButton()));
    EXPECT_FALSE(shown(screen.stopButton()));
    screen.menuButton()->click();
    EXPECT_TRUE(menu.isVisible());
  }
}

TEST_F(MenuTest, PongoLeavesCurrentGameAtFiveOnItsWayBack) {
  Menu& menu = startToMenu();
  // Pongo is game 5, in slot 4. Coming back from it leaves CurrentGame at 5, while game 6 puts it
  // back to 0.
  menu.SelectGame[4]->click();
  Screen(5).menuButton()->click();
  EXPECT_EQ(s.CurrentGame, 5);
  menu.SelectGame[5]->click();
  Screen(6).menuButton()->click();
  EXPECT_EQ(s.CurrentGame, 0);
}

TEST_F(MenuTest, TheWindowStateIsHandedOverBothWays) {
  Menu& menu = startToMenu();
  menu.setWindowState(Qt::WindowMaximized);
  menu.SelectGame[1]->click();
  GameScreen& screen = Screen(2);
  EXPECT_TRUE(screen.windowState() & Qt::WindowMaximized);
  // A screen brought back to the normal state hands that state to the menu.
  screen.setWindowState(Qt::WindowNoState);
  screen.menuButton()->click();
  EXPECT_FALSE(menu.windowState() & Qt::WindowMaximized);
  screen.setWindowState(Qt::WindowMaximized);
  menu.SelectGame[1]->click();
  EXPECT_FALSE(screen.windowState() & Qt::WindowMaximized);
  // Maximising the screen again makes the menu come back maximised.
  screen.setWindowState(Qt::WindowMaximized);
  screen.menuButton()->click();
  EXPECT_TRUE(menu.windowState() & Qt::WindowMaximized);
  // A minimised window leaves the next one's state alone.
  menu.setWindowState(Qt::WindowMinimized);
  // The minimised menu hands nothing over, so the screen stays maximised from before.
  menu.SelectGame[1]->click();
  EXPECT_TRUE(screen.windowState() & Qt::WindowMaximized);
}

TEST_F(MenuTest, ClosingAnyMainWindowEndsTheProgram) {
  Menu& menu = startToMenu();
  menu.SelectGame[2]->click();
  // programEnds counts the program's endings: closing a game's screen is the first and "End" on
  // the menu the second.
  Screen(3).close();
  EXPECT_EQ(programEnds, 1);
  EXPECT_EQ(services.sound.last(), "Blank.wav");
  menu.Command1->click();
  EXPECT_EQ(programEnds, 2);
}

TEST_F(MenuTest, TheMenuButtonsCarryTheirCaptionsAndPlaces) {
  Menu& menu = startToMenu();
  EXPECT_EQ(menu.windowTitle(), "Brightwick");
  EXPECT_EQ(menu.SelectGame[0]->text(), "In Town");
  EXPECT_EQ(menu.SelectGame[4]->accessibleName(), "Pongo");
  // Pongo's picture comes with the game's registration, not from the shell.
  EXPECT_FALSE(menu.SelectGame[4]->icon().pixmap(menu.SelectGame[4]->iconSize()).isNull());
  EXPECT_EQ(menu.SelectGame[9]->text(), "Men at Work");
  // Slot 6 is column 0, row 6: 360 twips is 24 pixels, 960 twips is 64, and the button is 3015 by
  // 555 twips, so 201 by 37 pixels.
  EXPECT_EQ(menu.SelectGame[6]->geometry(), QRect(24, 24 + 64 * 6, 201, 37));
  // Slot 7 starts the second column: 10680 twips is 712 pixels, in row 0 at 24.
  EXPECT_EQ(menu.SelectGame[7]->geometry().topLeft(), QPoint(712, 24));
  EXPECT_EQ(menu.Command9->text(), "Music on / off");
}

TEST_F(MenuTest, ATwoPlayerScreenWithoutNamesGoesBackToTheMenuWhenNoNamesAreGiven) {
  Menu& menu = startToMenu();
  // Slot 7 is game 8, a two-player game.
  menu.SelectGame[7]->click();
  advance(20 + 20);  // the screen's set-up opens the options by themselves
  ASSERT_TRUE(Form<Options2>().isVisible());
  Form<Options2>().Command2->click();  // "Cancel"
  EXPECT_TRUE(menu.isVisible());
  EXPECT_FALSE(Screen(8).isVisible());
  EXPECT_EQ(s.CurrentGame, 0);
}

TEST_F(MenuTest, AScreenLeftForTheMenuGivesBackItsWindowAndComesBackTheSame) {
  Menu& menu = startToMenu();
  menu.SelectGame[0]->click();
  GameScreen& town = Screen(1);
  advance(20);
  const QSize size = town.size();
  ASSERT_NE(town.windowHandle(), nullptr);
  town.menuButton()->click();
  // One millisecond lets the screen give up its window after it hides.
  advance(1);
  EXPECT_EQ(town.windowHandle(), nullptr) << "a hidden screen keeps no window and no pixels";
  menu.SelectGame[0]->click();
  advance(20);
  EXPECT_TRUE(town.isVisible());
  ASSERT_NE(town.windowHandle(), nullptr);
  // The screen comes back with the same size it had before it left.
  EXPECT_EQ(town.size(), size);
  EXPECT_TRUE(town.startButton()->isVisible()) << "set up again as on a first visit";
}

// A picture a game hid before the screen was left (a scene shown only in one mode) holds no
// pixels behind the menu either.
TEST_F(MenuTest, AScreenLeftForTheMenuLetsGoOfItsPicturesAlsoThoseHiddenBeforeIt) {
  SetScreenFactory([](int game) -> GameScreen* { return game == 1 ? new CountingScreen : nullptr; });
  Menu& menu = startToMenu();
  menu.SelectGame[0]->click();
  advance(100);
  GameScreen& screen = Screen(1);
  // Both pictures sit on the screen's panel and are drawn once each here.
  auto* shown = new CountedPicture(screen.Background);
  auto* hiddenFirst = new CountedPicture(screen.Background);
  for (CountedPicture* picture : {shown, hiddenFirst}) {
    picture->resize(60, 40);
    picture->show();
    picture->grab();
  }
  // This picture is hidden before the screen is left, so it is not showing when the screen hides.
  hiddenFirst->hide();
  screen.menuButton()->click();
  advance(1);
  menu.SelectGame[0]->click();
  advance(100);
  hiddenFirst->show();
  for (CountedPicture* picture : {shown, hiddenFirst}) {
    picture->grab();
    // One drawing before the menu and one after: neither kept its pixels while the screen was
    // gone.
    EXPECT_EQ(picture->drawings, 2) << "drawn again after the visit to the menu";
  }
}

TEST_F(MenuTest, F11TogglesFullScreenInTheMainWindowsAndTheNextWindowFollows) {
  InstallFullScreenKey();
  Menu& menu = startToMenu();
  // F11 is sent to the menu's panel, which holds the focus.
  key(menu.Background, Qt::Key_F11, {});
  EXPECT_TRUE(menu.isFullScreen());
  menu.SelectGame[1]->click();
  GameScreen& screen = Screen(2);
  EXPECT_TRUE(screen.isFullScreen());
  // The panel keeps its size, in the middle of the game's colour.
  const QPoint offCentre = screen.Background->geometry().center() - screen.rect().center();
  // A panel centred in the full screen may be off-centre by up to the window frame's nominal size.
  EXPECT_LE(std::abs(offCentre.x()), NominalFrameWidth);
  EXPECT_LE(std::abs(offCentre.y()), NominalFrameHeight);

  // F11 from any control on the screen toggles the screen's full-screen state back off.
  key(screen.startButton(), Qt::Key_F11, {});
  EXPECT_FALSE(screen.isFullScreen());
  screen.menuButton()->click();
  EXPECT_FALSE(menu.isFullScreen());

  // A window that is not one of the main windows keeps the key to itself.
  QWidget other;
  other.show();
  // A window that is not one of the main windows keeps the key to itself and stays windowed.
  key(&other, Qt::Key_F11, {});
  EXPECT_FALSE(other.isFullScreen());
}
