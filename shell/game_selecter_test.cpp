/*
 * Tests the mode selector through real game screens. A factory puts a RecordingScreen in place of
 * each game's screen, logging every StartGame mode and counting stops. open() sets CurrentGame,
 * clicks Start and advances the test clock by 20 so the selector's preparation runs. Each test
 * then drives the radio buttons and OK or Cancel, and checks GameMode, the options shown and what
 * the screen started.
 */
#include "shell/game_selecter.h"

#include <QApplication>
#include <QKeyEvent>

#include "shell/forms.h"
#include "shell/kit/game_screen.h"
#include "shell/testing/screen_test.h"

namespace {
// A screen that records the modes its games are started in.
class RecordingScreen : public GameScreen {
 public:
  using GameScreen::GameScreen;
  std::vector<int> started;
  int stops = 0;

 protected:
  void StartGame(int mode) override { started.push_back(mode); }
  void StopGame() override {
    ++stops;
    GameScreen::StopGame();
  }
};

class SelecterTest : public ScreenTest {
 protected:
  SelecterTest() {
    // Set in the fixture's constructor, before any Screen call, so every screen these tests create
    // is a RecordingScreen and the static_cast in open is valid.
    SetScreenFactory([](int game) { return new RecordingScreen(game); });
  }
  RecordingScreen& open(int game) {
    s.CurrentGame = game;
    auto& screen = static_cast<RecordingScreen&>(Screen(game));
    screen.show();
    screen.startButton()->click();
    // The selector's preparation runs on its timer, so the dialog's options are only set after
    // this advance.
    advance(20);
    return screen;
  }
  ModeSelector& dlg() { return Form<ModeSelector>(); }
  bool checked(int i) { return dlg().Option1[static_cast<std::size_t>(i)]->isChecked(); }
};
}  // namespace

TEST_F(SelecterTest, TheFirstOpeningSelectsNothingAndOkWaitsForAChoice) {
  RecordingScreen& screen = open(1);
  EXPECT_TRUE(dlg().isVisible());
  EXPECT_FALSE(checked(1) || checked(2) || checked(3));
  EXPECT_FALSE(dlg().OKButton->isEnabled());
  dlg().Option1[2]->click();
  EXPECT_TRUE(dlg().OKButton->isEnabled());
  dlg().OKButton->click();
  EXPECT_FALSE(dlg().isVisible());
  EXPECT_EQ(s.GameMode, 2);
  EXPECT_EQ(screen.started, std::vector<int>{2});
  // One stop, because game 1 runs StopGame on Start before the selector opens.
  EXPECT_EQ(screen.stops, 1);
}

TEST_F(SelecterTest, TheThirdOptionsCaptionFollowsTheGame) {
  const char* expected[] = {" Go for a walk", " See the words", nullptr, " Go for a walk",
                            " See the words", " See the photos", " See the words", nullptr,
                            " See the towns", " See the answers"};
  for (int game = 1; game <= 10; ++game) {
    open(game);
    QRadioButton* third = dlg().Option1[3];
    if (expected[game - 1]) {
      EXPECT_TRUE(shown(third)) << game;
      EXPECT_EQ(third->text(), expected[game - 1]);
    } else {
      EXPECT_FALSE(shown(third)) << game;
    }
    dlg().CancelButton->click();
  }
}

TEST_F(SelecterTest, TheSecondOpeningPreselectsTheLastModeWithOkReady) {
  open(1);
  dlg().Option1[1]->click();
  dlg().OKButton->click();
  open(1);
  EXPECT_TRUE(checked(1));
  EXPECT_TRUE(dlg().OKButton->isEnabled());
}

TEST_F(SelecterTest, AHiddenThirdOptionPreselectedLeavesOkDisabled) {
  open(1);
  // Game 1's third option sets GameMode 3; game 3 has no third option, so mode 3 checks a hidden
  // button and OK stays disabled.
  dlg().Option1[3]->click();  // "Go for a walk"
  dlg().OKButton->click();
  RecordingScreen& thief = open(3);
  EXPECT_FALSE(shown(dlg().Option1[3]));
  EXPECT_FALSE(checked(1) || checked(2));
  EXPECT_FALSE(dlg().OKButton->isEnabled());
  dlg().OKButton->click();  // does nothing while disabled
  EXPECT_TRUE(dlg().isVisible());
  dlg().Option1[1]->click();
  dlg().OKButton->click();
  EXPECT_EQ(thief.started, std::vector<int>{1});
}

// GameMode is shared by every game and says nothing of the level At School's best was played at
// (another game, "Cancel" or "See the words" may have changed it since), so the selector leaves
// SchoolBest to At School.
TEST_F(SelecterTest, OkSetsTheModeAndLeavesSchoolBestAlone) {
  // Each pair is (GameMode before, option clicked); 0 is the cancelled state, and 3 on game 7 is
  // its third option.
  const std::pair<int, int> cases[] = {{1, 2}, {2, 1}, {1, 1}, {1, 3}, {3, 2}, {0, 1}, {2, 2}};
  for (auto [from, to] : cases) {
    s.GameMode = from;
    s.SchoolBest = 7;
    open(7);
    dlg().Option1[static_cast<std::size_t>(to)]->click();
    dlg().OKButton->click();
    EXPECT_EQ(s.SchoolBest, 7) << from << " to " << to;
    EXPECT_EQ(s.GameMode, to);
  }
}

TEST_F(SelecterTest, CancelClearsTheModeKeepsTheSelectionAndStartsNothing) {
  RecordingScreen& screen = open(2);
  dlg().Option1[2]->click();
  dlg().OKButton->click();
  open(2);
  // The second opening preselects 2; clicking 1 and then Cancel sets GameMode 0 but leaves the
  // radio button on 1.
  dlg().Option1[1]->click();
  dlg().CancelButton->click();
  EXPECT_EQ(s.GameMode, 0);
  EXPECT_EQ(screen.started, std::vector<int>{2});
  open(2);  // GameMode 0 preselects nothing, the old selection stays
  EXPECT_TRUE(checked(1));
  EXPECT_TRUE(dlg().OKButton->isEnabled());
}

TEST_F(SelecterTest, EnterOnTheFocusedStartButtonOpensTheSelector) {
  s.CurrentGame = 2;
  auto& screen = static_cast<RecordingScreen&>(Screen(2));
  screen.show();
  // open() is bypassed here, so enabling Timer1 by hand runs the set-up that shows Start and gives
  // it focus.
  screen.Timer1.setEnabled(true);
  advance(20);
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(screen.startButton(), &enter);
  advance(20);
  EXPECT_TRUE(dlg().isVisible());
}
