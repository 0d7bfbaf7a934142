/*
 * Tests that drive the In Town screen as a learner would. They click its buttons, type into its
 * boxes and press keys, then advance a scripted clock and check what shows, what is said and which
 * sounds play at which millisecond. Scripted random draws pick each game's place and the man's
 * start. s.MinMoves and s.AccuracyLevel are set before a game starts. The screen is found by the
 * same number, 1, that register.cpp uses for In Town, and every check reads the screen's widgets
 * by their object names.
 */
#include "games/in_town/in_town.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <set>

#include "games/in_town/town_art.h"
#include "shell/kit/again_panel.h"
#include "shell/kit/answer_box.h"
#include "shell/forms.h"
#include "shell/game_selecter.h"
#include "shell/kit/speech_bubble.h"
#include "shell/testing/announcements.h"
#include "shell/testing/game_screen_test.h"
#include "shell/kit/ui.h"

using town::MoveKind;

namespace {

class InTownTest : public GameScreenTest<InTown, 1> {
 protected:
  // The screen's controls, found by their names.
  struct Controls {
    SpeechBubble* Bubble1;
    SpeechBubble* Bubble2;
    QPushButton* ComLeft;
    QPushButton* ComStraight;
    QPushButton* ComRight;
    AnswerBox* Text1;
    QWidget* ClockFrame;
    QLabel* Clock;
    AgainPanel* Again;
    QPushButton* ComYes;
    QPushButton* ComNo;
    // Indexed from 0, so PlaceLabel[j - 1] belongs to junction j: the man at junction 2 shows
    // PlaceLabel[1]. The hover areas in Invisible follow a different order, since Invisible[0]
    // covers place 5, the harbour.
    std::array<QLabel*, 18> PlaceLabel;
    std::array<QLabel*, 18> Invisible;
    std::array<QLabel*, 10> Man;
  };

  // Runs once the screen is open; each lookup fails the test if no child of that name and type
  // exists. The array members are named with their index in brackets, as in "Man(4)".
  void findControls(InTown& t) override {
    ui.Bubble1 = child<SpeechBubble>(&t, "Bubble1");
    ui.Bubble2 = child<SpeechBubble>(&t, "Bubble2");
    ui.ComLeft = child<QPushButton>(&t, "ComLeft");
    ui.ComStraight = child<QPushButton>(&t, "ComStraight");
    ui.ComRight = child<QPushButton>(&t, "ComRight");
    ui.Text1 = child<AnswerBox>(&t, "Text1");
    ui.ClockFrame = child<QWidget>(&t, "ClockFrame");
    ui.Clock = child<QLabel>(&t, "Clock");
    ui.Again = child<AgainPanel>(&t, "Again");
    ui.ComYes = child<QPushButton>(&t, "ComYes");
    ui.ComNo = child<QPushButton>(&t, "ComNo");
    for (int i = 0; i < 18; ++i) {
      ui.PlaceLabel[static_cast<std::size_t>(i)] = child<QLabel>(&t, QString("PlaceLabel(%1)").arg(i));
      ui.Invisible[static_cast<std::size_t>(i)] = child<QLabel>(&t, QString("Invisible(%1)").arg(i));
    }
    for (int i = 0; i < 10; ++i)
      ui.Man[static_cast<std::size_t>(i)] = child<QLabel>(&t, QString("Man(%1)").arg(i));
  }
  QWidget* answerField() override { return ui.Text1; }

  // Any kind other than Left or Right presses the straight-on button.
  void moveClick(MoveKind kind) {
    (kind == MoveKind::Left ? ui.ComLeft : kind == MoveKind::Right ? ui.ComRight : ui.ComStraight)
        ->click();
  }

  // Types `text` key by key into the command box, as a learner would, and Enter.
  void type(InTown&, const QString& text) { GameScreenTest::type(text); }
  void enter(InTown&) { GameScreenTest::enter(); }
  // Types the text and presses Enter in one step, so a command and a name are given the same way.
  void command(InTown&, const QString& text) { answer(text); }

  // The man's picture in view, or -1.
  int manShown(InTown&) {
    // Also fails the test if two pictures of the man are visible at once, since the screen must
    // hide one before it shows the next.
    int shownIndex = -1;
    for (int i = 0; i < 10; ++i)
      if (!ui.Man[static_cast<std::size_t>(i)]->isHidden()) {
        EXPECT_EQ(shownIndex, -1) << "two pictures of the man at once";
        shownIndex = i;
      }
    return shownIndex;
  }
  // Where the man's picture in view stands.
  QPoint manAt(InTown& t) {
    const int shownIndex = manShown(t);
    // (-1, -1) when no picture is visible, so a hidden man never compares equal to a junction.
    return shownIndex < 0 ? QPoint(-1, -1) : ui.Man[static_cast<std::size_t>(shownIndex)]->pos();
  }
  // The top-left the man's picture should have at junction j, for comparison with the picture's
  // pos().
  static QPoint junctionPlace(int j) { return {Px(town::ManLeft(j)), Px(town::ManTop(j))}; }

  // Counts only the place labels, not the hover areas, which are always there.
  int labelsShown(InTown&) {
    int n = 0;
    for (QLabel* l : ui.PlaceLabel) n += !l->isHidden();
    return n;
  }

  // A harder game to the campsite in two moves, up to the name box of its fastest time.
  void playFirstHarderGameToTheNameBox(InTown& t) {
    // With the first draw, 0.0, the man starts at the carpark facing north and is asked for the
    // campsite. He walks north for 5250 ms, then west for 5480 ms. The extra 3300 ms is the 2700
    // until the verdict plus 600 until the name box opens. The name box then takes 20 characters,
    // against the command box's 50.
    s.MinMoves = 2;
    services.random.script({0.0});  // the campsite, from the carpark facing north
    start(t, 2);
    command(t, "Go straight on");
    advance(5250);
    command(t, "Turn left");
    advance(5480 + 3300);
    ASSERT_TRUE(shown(ui.Text1));
    ASSERT_EQ(ui.Text1->maxLength(), 20);
  }

  Controls ui{};
};

}  // namespace

// Before Start the plan is empty: no man, no labels and no bubbles, and no best time yet.
TEST_F(InTownTest, SetUpShowsStartAndMenuOnTheTownPlan) {
  InTown& t = open();
  EXPECT_EQ(t.windowTitle(), "Brightwick - In Town");
  EXPECT_TRUE(shown(t.startButton()));
  EXPECT_TRUE(shown(t.menuButton()));
  EXPECT_FALSE(shown(t.stopButton()));
  EXPECT_EQ(manShown(t), -1);
  EXPECT_EQ(labelsShown(t), 0);
  EXPECT_FALSE(shown(ui.Bubble1) || shown(ui.Bubble2) || shown(ui.Again) || shown(ui.Text1));
  EXPECT_FALSE(t.game().bestTime());
  // The hover areas name their places.
  EXPECT_EQ(ui.Invisible[0]->toolTip(), " the harbour ");
  EXPECT_EQ(ui.Invisible[17]->toolTip(), " the campsite ");
  // Hover area 0 sits over place 5's plot, as town_art::PlaceArea gives it.
  EXPECT_EQ(ui.Invisible[0]->geometry(), town_art::PlaceArea(5));
  EXPECT_EQ(ui.PlaceLabel[9]->text(), " the bridge ");
}

// The easy game from first question to "Same again?", with the timings checked to the millisecond.
TEST_F(InTownTest, AWholeEasyGameAlongTheQuickestWay) {
  s.MinMoves = 2;
  InTown& t = open();
  services.random.script({0.0});  // the campsite, two moves from the carpark facing north
  start(t, 1);
  const long long t0 = now();
  EXPECT_EQ(t.game().destination(), 1);
  EXPECT_TRUE(shown(ui.Bubble1));
  EXPECT_EQ(ui.Bubble1->text(), "Could you tell me the way to the campsite, please?");
  EXPECT_TRUE(shown(t.stopButton()));
  EXPECT_FALSE(shown(t.startButton()) || shown(t.menuButton()) || shown(t.optionsButton()) || shown(t.notesButton()));
  // Picture 3 is the man seen from behind, standing, which is how he faces north.
  EXPECT_EQ(manShown(t), 3);  // standing, facing north
  EXPECT_EQ(manAt(t), junctionPlace(7));
  EXPECT_EQ(labelsShown(t), 0);
  for (QPushButton* b : {ui.ComLeft, ui.ComStraight, ui.ComRight}) {
    EXPECT_TRUE(shown(b));
    EXPECT_TRUE(b->isEnabled());
  }
  advance(2000);
  // Offsets are from t0: the question's two sounds start 20 ms and 1020 ms after Start.
  EXPECT_EQ(soundsSince(t0), (std::vector<PlayedSound>{{"e1103.wav", 20}, {"e1201.wav", 1020}}));

  // Straight on to the railway station: a north-south walk of 5.25 seconds.
  const long long t1 = now();
  ui.ComStraight->click();
  // All three moves are disabled for the whole walk, so a second click cannot start another.
  EXPECT_FALSE(ui.ComLeft->isEnabled() || ui.ComStraight->isEnabled() || ui.ComRight->isEnabled());
  EXPECT_FALSE(shown(ui.Bubble1));
  // Walking north, the pictures step through the back views 4 and 5, one every 350 ms.
  advance(350);
  EXPECT_EQ(manShown(t), 4);
  advance(350);
  EXPECT_EQ(manShown(t), 5);
  // Stopping 1 ms short shows that the arrival happens exactly 5250 ms after the click, not
  // before.
  advance(5250 - 700 - 1);
  EXPECT_EQ(labelsShown(t), 0);
  advance(1);
  EXPECT_EQ(now() - t1, 5250);
  EXPECT_EQ(manShown(t), 3);
  EXPECT_TRUE(shown(ui.PlaceLabel[1]));
  EXPECT_EQ(t.man().CurrentJunction, 2);
  // When he reaches a place that is not the goal, the question comes back silent.
  EXPECT_TRUE(shown(ui.Bubble1));  // the question again, without a sound
  EXPECT_EQ(ui.Bubble1->text(), "Could you tell me the way to the campsite, please?");
  EXPECT_TRUE(soundsSince(t1).empty());
  EXPECT_TRUE(ui.ComLeft->isEnabled());
  EXPECT_TRUE(ui.ComRight->isEnabled());
  // Straight on from the railway station is disabled; the plan's description in the last test
  // calls it "no street".
  EXPECT_FALSE(ui.ComStraight->isEnabled());

  // Left to the campsite: an east-west walk of 5.48 seconds.
  const long long t2 = now();
  ui.ComLeft->click();
  // An east-west walk starts at once with picture 7, a west-facing stride, and 230 ms later shows
  // picture 6, west standing.
  EXPECT_EQ(manShown(t), 7);
  EXPECT_FALSE(shown(ui.PlaceLabel[1]));
  advance(230);
  EXPECT_EQ(manShown(t), 6);
  advance(5480 - 230 - 1);
  EXPECT_FALSE(shown(ui.PlaceLabel[0]));
  advance(1);
  EXPECT_TRUE(shown(ui.PlaceLabel[0]));
  EXPECT_EQ(manAt(t), junctionPlace(1));
  EXPECT_EQ(manShown(t), 6);  // the campsite: he faces west
  EXPECT_EQ(ui.Bubble1->text(), "Ah! There's the campsite. Thank you!");
  EXPECT_FALSE(shown(ui.ComLeft) || shown(ui.ComStraight) || shown(ui.ComRight));
  // The verdict bubble opens exactly 2700 ms after the arrival, and "Same again?" 5300 ms after
  // it.
  advance(2699);
  EXPECT_FALSE(shown(ui.Bubble2));
  advance(1);
  EXPECT_TRUE(shown(ui.Bubble2));
  EXPECT_EQ(ui.Bubble2->text(), "Well done!  That was the quickest way.");
  advance(5300 - 2700 - 1);
  EXPECT_FALSE(shown(ui.Again));
  advance(1);
  EXPECT_TRUE(shown(ui.Again));
  EXPECT_FALSE(shown(t.stopButton()));
  // The 5500 ms sound is the arrival sentence, 20 ms after the 5480 ms walk ends.
  EXPECT_EQ(soundsSince(t2), (std::vector<PlayedSound>{{"e1301.wav", 5500},
                                                       {"e1104.wav", 7500},
                                                       {"e1106.wav", 8780}}));

  // "Yes": a new place, never the one just found.
  services.random.script({0.0, 0.1});
  ui.ComYes->click();
  EXPECT_FALSE(shown(ui.Again));
  EXPECT_FALSE(shown(ui.Bubble2));
  EXPECT_EQ(labelsShown(t), 0);
  EXPECT_EQ(t.game().destination(), 2);
  EXPECT_EQ(ui.Bubble1->text(), "Could you tell me the way to the railway station.");
  EXPECT_EQ(manAt(t), junctionPlace(6));
  EXPECT_EQ(t.game().moves(), 0);
  EXPECT_TRUE(shown(t.stopButton()));
}

TEST_F(InTownTest, ALongerWayIsPraisedButNotAsTheQuickest) {
  s.MinMoves = 2;
  InTown& t = open();
  services.random.script({0.0});
  start(t, 1);
  // 7 -> 8 -> 3 -> 2 -> 1: four moves instead of two.
  for (MoveKind k : {MoveKind::Right, MoveKind::Left, MoveKind::Left, MoveKind::Straight}) {
    moveClick(k);
    advance(6000);
  }
  EXPECT_EQ(t.game().moves(), 4);
  advance(3000);
  EXPECT_EQ(ui.Bubble2->text(), "Good, but that wasn't the quickest way!");
  EXPECT_EQ(services.sound.last(), "e1107.wav");
}

// The first harder game takes 5250 + 5480 = 10730 ms, so the clock shows whole seconds, 10. The
// wall time is set before the game; the tests check only the clock's running time.
TEST_F(InTownTest, AWholeHarderGameWithTheFastestTimeAndThenASlowerOne) {
  s.MinMoves = 2;
  s.AccuracyLevel = 2;
  InTown& t = open();
  services.clock.setWallTime(10, 59, 50);
  services.random.script({0.0});
  start(t, 2);
  EXPECT_TRUE(shown(ui.Text1));
  EXPECT_TRUE(ui.Text1->isEnabled());
  EXPECT_EQ(ui.Text1->maxLength(), 50);
  EXPECT_TRUE(shown(ui.ClockFrame));
  EXPECT_EQ(ui.Clock->text(), "00:00");
  EXPECT_FALSE(shown(ui.ComLeft));

  type(t, "go straight on");
  EXPECT_EQ(ui.Text1->text(), "Go straight on");
  enter(t);
  EXPECT_FALSE(ui.Text1->isEnabled());
  // While he walks the box takes nothing.
  command(t, "turn left");
  EXPECT_EQ(t.man().Facing, town::North);
  advance(5250);
  EXPECT_EQ(t.man().CurrentJunction, 2);
  EXPECT_TRUE(ui.Text1->isEnabled());
  EXPECT_TRUE(ui.Text1->text().isEmpty());
  EXPECT_EQ(ui.Bubble1->text(), "Could you tell me the way to the campsite, please?");
  // Read just as the man arrives at 5250 ms, the clock shows 5.
  EXPECT_EQ(ui.Clock->text(), "00:05");

  command(t, "turn left");
  const long long arrived = now() + 5480;
  advance(5480);
  EXPECT_EQ(t.man().CurrentJunction, 1);
  EXPECT_FALSE(shown(ui.Text1));
  EXPECT_EQ(t.elapsedSeconds(), 10);
  EXPECT_EQ(ui.Clock->text(), "00:10");
  advance(2700);
  EXPECT_EQ(ui.Bubble1->text(), "Well done!  That was the fastest time.");
  EXPECT_EQ(ui.Bubble2->text(), "What is your name?");
  advance(600);
  EXPECT_EQ(soundsSince(arrived), (std::vector<PlayedSound>{{"e1301.wav", 20},
                                                             {"e1104.wav", 2020},
                                                             {"e1108.wav", 3300}}));
  // The new best time is kept only once a name is entered, so it is still empty here.
  EXPECT_FALSE(t.game().bestTime()) << "the time counts once its holder is named";
  EXPECT_TRUE(shown(ui.Text1));
  EXPECT_EQ(ui.Text1->maxLength(), 20);
  advance(5000);
  // Even 5000 ms after the name box opens, "Same again?" does not appear while the name is not yet
  // given.
  EXPECT_FALSE(shown(ui.Again));  // "Same again?" waits for the name

  type(t, "anna smith");
  // The box turns the first letter of each typed word into a capital.
  EXPECT_EQ(ui.Text1->text(), "Anna Smith");
  enter(t);
  EXPECT_EQ(t.game().bestName(), "Anna Smith");
  EXPECT_EQ(t.game().bestTime(), 10);
  EXPECT_TRUE(shown(ui.Again));
  EXPECT_FALSE(shown(ui.Bubble1) || shown(ui.Bubble2) || shown(ui.Text1) || shown(ui.ClockFrame) ||
               shown(t.stopButton()));

  // The second game is slower: the holder keeps the best time.
  services.random.script({0.0, 0.1});  // the railway station, from the bank facing north
  ui.ComYes->click();
  EXPECT_EQ(t.game().destination(), 2);
  EXPECT_EQ(ui.Clock->text(), "00:00");
  EXPECT_TRUE(ui.Text1->text().isEmpty());
  advance(5000);
  command(t, "Go straight on");
  advance(5250);
  command(t, "Turn right");
  advance(5480);
  EXPECT_EQ(t.man().CurrentJunction, 2);
  EXPECT_EQ(t.elapsedSeconds(), 15);
  advance(2700 + 600);
  EXPECT_EQ(ui.Bubble1->text(), "Anna Smith has the fastest time.");
  // The best time line pads " Best time:" with 23 spaces before the minutes and seconds.
  EXPECT_EQ(ui.Bubble2->text(), " Best time:" + QString(23, ' ') + "0 minutes, 10 seconds");
  EXPECT_EQ(services.sound.last(), "e1109.wav");
  EXPECT_EQ(t.game().bestTime(), 10);
  EXPECT_FALSE(shown(ui.Text1));
  advance(2000);
  EXPECT_TRUE(shown(ui.Again));

  // "No" ends the game.
  ui.ComNo->click();
  EXPECT_FALSE(shown(ui.Again));
  EXPECT_EQ(manShown(t), -1);
  EXPECT_TRUE(shown(t.startButton()));
  EXPECT_TRUE(shown(t.menuButton()));
}

// Starting ten seconds before the hour on the wall clock, the game clock still counts from 00:00
// to 00:15.
TEST_F(InTownTest, TheClockReadsFifteenSecondsOverTheHour) {
  InTown& t = open();
  services.clock.setWallTime(10, 59, 50);
  start(t, 2);
  advance(15000);
  EXPECT_EQ(ui.Clock->text(), "00:15");
}

TEST_F(InTownTest, RefusalsAndNonsenseGetTheirAnswersInTheHarderGame) {
  s.MinMoves = 2;
  InTown& t = open();
  services.random.script({0.0});  // at the carpark, facing north
  start(t, 2);
  advance(2000);

  // Enter on an empty box: a beep and nothing more.
  enter(t);
  EXPECT_EQ(services.beeper.count, 1);
  EXPECT_EQ(messageBox(), nullptr);

  // Not understood: the text stays for correcting.
  long long from = now();
  // "Turn around" is not a command the game knows. The box keeps the text so it can be corrected.
  command(t, "Turn around");
  EXPECT_EQ(messageText(), "I don't understand!\nTry again.");
  EXPECT_EQ(soundsSince(from), (std::vector<PlayedSound>{{"eg001.wav", 0}}));
  pressOk();
  EXPECT_EQ(ui.Text1->text(), "Turn around");
  EXPECT_TRUE(ui.Text1->isEnabled());

  // A refused single move: he stays turned round, the box is emptied.
  ui.Text1->clear();
  from = now();
  command(t, "Turn round");
  EXPECT_EQ(messageText(), "Not possible!");
  EXPECT_EQ(soundsSince(from), (std::vector<PlayedSound>{{"e1101.wav", 0}}));
  EXPECT_EQ(manShown(t), 0);  // standing, facing south
  pressOk();
  EXPECT_TRUE(ui.Text1->text().isEmpty());
  EXPECT_TRUE(ui.Text1->isEnabled());
  EXPECT_EQ(t.man().CurrentJunction, 7);

  // Back north to the railway station, and a keep-straight-on that stops there silently.
  command(t, "Go back");
  EXPECT_EQ(messageBox(), nullptr);
  advance(5250);  // facing north again: to the railway station
  EXPECT_EQ(t.man().CurrentJunction, 2);
  from = now();
  // At the railway station facing north there is no street ahead, so the command ends at once,
  // with no message and no sound.
  command(t, "Keep straight on");
  EXPECT_EQ(messageBox(), nullptr);
  EXPECT_TRUE(soundsSince(from).empty());
  EXPECT_TRUE(ui.Text1->isEnabled());
  EXPECT_EQ(t.man().CurrentJunction, 2);
}

// Starting at junction 13 facing north, the command passes junction 8, whose missing right turn
// does not count. At junction 3 he turns right and walks east to 4. The 5250 + 5250 + 5480 ms of
// walking go by without a bubble or a sound.
TEST_F(InTownTest, ANumberedTurnWalksOnAndTurnsWithoutAWordBetween) {
  s.MinMoves = 4;
  InTown& t = open();
  services.random.script({0.0});  // the campsite, from the tourist office facing north
  start(t, 2);
  EXPECT_EQ(t.man().CurrentJunction, 13);
  advance(2000);
  // The hotel has no right turn and does not count; the filling station's does.
  const long long from = now();
  command(t, "Take the first on the right");
  advance(5250);
  EXPECT_EQ(t.man().CurrentJunction, 8);
  EXPECT_FALSE(shown(ui.Bubble1));
  EXPECT_FALSE(ui.Text1->isEnabled());
  advance(5250);
  EXPECT_EQ(t.man().CurrentJunction, 3);
  advance(5480);
  EXPECT_EQ(t.man().CurrentJunction, 4);
  EXPECT_EQ(t.man().Facing, town::East);
  EXPECT_TRUE(ui.Text1->isEnabled());
  EXPECT_TRUE(soundsSince(from).empty());
  // A turn refused inside a numbered command: the message, without its sound.
  command(t, "Take the first on the left");
  advance(5480);
  EXPECT_EQ(t.man().CurrentJunction, 5);
  EXPECT_EQ(messageText(), "No entry!");
  EXPECT_TRUE(soundsSince(from).empty());
  pressOk();
  EXPECT_TRUE(ui.Text1->isEnabled());
}

TEST_F(InTownTest, ReachingThePlaceEndsACommandAtOnce) {
  s.MinMoves = 3;
  InTown& t = open();
  // A draw of 10.5/18 falls in the middle of the eleventh of eighteen equal parts; the test's own
  // comment names the place and start it gives.
  services.random.script({10.5 / 18});  // the church, from the railway station facing west
  start(t, 2);
  EXPECT_EQ(t.man().CurrentJunction, 2);
  command(t, "Take the first on the left");
  advance(5480 + 5250);
  EXPECT_EQ(t.man().CurrentJunction, 6);
  // The command would go on past the church, but reaching the goal ends it with no moves left in
  // the queue. Twenty more seconds change nothing.
  command(t, "Keep straight on");  // the church is the next junction in line
  advance(5250);
  EXPECT_EQ(t.man().CurrentJunction, 11);
  EXPECT_EQ(t.man().QueuedMoves, 0);
  advance(20000);
  EXPECT_EQ(t.man().CurrentJunction, 11);
  EXPECT_EQ(ui.Bubble2->text(), "What is your name?");
}

TEST_F(InTownTest, AnythingTypedIntoTheBoxesGetsTheGamesOwnAnswer) {
  s.MinMoves = 3;
  InTown& t = open();
  // A draw of 0.5 gives some start; the test only needs the man to stay where he is.
  services.random.script({0.5});
  start(t, 2);
  advance(2000);
  const int junction = t.man().CurrentJunction;
  const QString inputs[] = {
      "ÄÖÜ äöü ß",
      "привет, как пройти",
      "左に曲がってください",
      "12345 67890",
      "!!! ??? ... ;;; @@@",
      "   ",
      "qwertyuiop asdfghjkl zxcvbnm qwertyuiop asdfghjkl zxcvbnm",
      "tourner à gauche",
      "\tTab",
  };
  for (const QString& text : inputs) {
    SCOPED_TRACE(text.toStdString());
    ui.Text1->clear();
    type(t, text);
    // Whatever is typed, the box never holds more than 50 characters.
    EXPECT_LE(ui.Text1->text().size(), 50);
    const long long from = now();
    enter(t);
    ASSERT_NE(messageBox(), nullptr);
    EXPECT_EQ(messageText(), "I don't understand!\nTry again.");
    EXPECT_EQ(soundsSince(from), (std::vector<PlayedSound>{{"eg001.wav", 0}}));
    pressOk();
    EXPECT_TRUE(ui.Text1->isEnabled());
    EXPECT_EQ(t.man().CurrentJunction, junction);
  }
  // Pasted text is read the same way.
  ui.Text1->clear();
  // Put in with insert() rather than key by key, and still not understood.
  ui.Text1->insert(QString::fromUtf8("\xE2\x9C\x93 Go \xF0\x9F\x98\x80 straight on"));
  enter(t);
  EXPECT_EQ(messageText(), "I don't understand!\nTry again.");
  pressOk();

}

TEST_F(InTownTest, TheNameBoxTakesAnyNameOfUpToTwentyCharacters) {
  InTown& t = open();
  playFirstHarderGameToTheNameBox(t);
  // The 27 typed characters are cut to 20 by the box, and "Żaneta Ñúñez-O'Brien" is exactly 20.
  type(t, "Żaneta Ñúñez-O'Brien 123456");
  EXPECT_LE(ui.Text1->text().size(), 20);
  enter(t);
  EXPECT_EQ(QString::fromStdString(t.game().bestName()).size(), 20);
  EXPECT_TRUE(shown(ui.Again));
}

// "Go for a walk" (mode 3) has no goal. Each arrival names its place and plays its sound, and no
// verdict bubble ever opens.
TEST_F(InTownTest, GoForAWalkNamesEveryPlaceHeReaches) {
  InTown& t = open();
  start(t, 3);
  const long long t0 = now();
  EXPECT_EQ(manAt(t), junctionPlace(13));
  EXPECT_EQ(manShown(t), 3);
  EXPECT_TRUE(shown(ui.PlaceLabel[12]));
  EXPECT_EQ(ui.Bubble1->text(), "There's the tourist office.");
  EXPECT_TRUE(shown(ui.Bubble1));
  for (QPushButton* b : {ui.ComLeft, ui.ComStraight, ui.ComRight}) EXPECT_TRUE(b->isEnabled());
  ui.ComStraight->click();
  advance(5250);
  EXPECT_EQ(ui.Bubble1->text(), "There's the hotel.");
  // From the hotel there is no street to the right, so that move is disabled.
  EXPECT_FALSE(ui.ComRight->isEnabled());  // no street from the hotel to the hospital
  advance(5000);
  // The second sound comes at 5270 ms: the 5250 ms walk plus 20.
  EXPECT_EQ(soundsSince(t0), (std::vector<PlayedSound>{{"e1013.wav", 20}, {"e1008.wav", 5270}}));
  EXPECT_FALSE(shown(ui.Bubble2));

  // "Stop" clears the town.
  t.stopButton()->click();
  EXPECT_EQ(manShown(t), -1);
  EXPECT_EQ(labelsShown(t), 0);
  EXPECT_FALSE(shown(ui.Bubble1) || shown(ui.ComLeft));
  EXPECT_TRUE(ui.Bubble1->text().isEmpty());
  EXPECT_TRUE(shown(t.startButton()) && shown(t.optionsButton()) && shown(t.notesButton()) && shown(t.menuButton()));
  // Twenty seconds after Stop the count is still the two sounds before it, so nothing from the
  // stopped walk plays later.
  advance(20000);
  EXPECT_EQ(services.sound.played.size(), 2u);
}

TEST_F(InTownTest, ClickingTheBubblesReplaysTheirSpeech) {
  s.MinMoves = 2;
  InTown& t = open();
  services.random.script({0.0});
  start(t, 1);
  advance(3000);
  long long from = now();
  // A click on the man's bubble plays the question's two sounds again, at the same 20 and 1020 ms
  // offsets.
  click(ui.Bubble1);
  advance(3000);
  EXPECT_EQ(soundsSince(from), (std::vector<PlayedSound>{{"e1103.wav", 20}, {"e1201.wav", 1020}}));
  moveClick(MoveKind::Straight);
  advance(5250);
  moveClick(MoveKind::Left);
  advance(5480 + 5300);
  from = now();
  click(ui.Bubble1);  // the arrival sentence and its follow-up
  advance(3000);
  EXPECT_EQ(soundsSince(from), (std::vector<PlayedSound>{{"e1301.wav", 20}, {"e1104.wav", 2020}}));
  from = now();
  // The verdict bubble replays only its own sound, 600 ms after the click.
  click(ui.Bubble2);  // the verdict
  advance(1000);
  EXPECT_EQ(soundsSince(from), (std::vector<PlayedSound>{{"e1106.wav", 600}}));
}

TEST_F(InTownTest, WithFiveMovesEverySixteenGamesAskForEveryOtherPlace) {
  s.MinMoves = 5;
  InTown& t = open();
  std::set<int> asked;
  for (int game = 0; game < 16; ++game) {
    std::vector<double> draws;
    // Each game gets eighteen fresh draws, one in each eighteenth of [0, 1).
    for (int i = 0; i < 18; ++i) draws.push_back(i / 18.0 + 0.01);
    services.random.script(draws);
    if (game == 0)
      start(t, 1);
    else
      ui.ComYes->click();
    asked.insert(t.game().destination());
    EXPECT_NE(t.man().CurrentJunction, t.game().destination());
  }
  EXPECT_EQ(asked.size(), 16u);
  // Over sixteen games no place is asked twice, and places 8 and 13 are never asked with five
  // moves.
  EXPECT_FALSE(asked.count(8) || asked.count(13));
  services.random.script({0.0});
  // Once every possible place has been used, the choice starts again and 0.0 gives the campsite
  // once more.
  ui.ComYes->click();  // all used: the choice starts again
  EXPECT_EQ(t.game().destination(), 1);
}

TEST_F(InTownTest, AnEasyGameAfterANewFastestTimeDoesNotAskForAName) {
  InTown& t = open();
  playFirstHarderGameToTheNameBox(t);
  // "Ben" goes into the name box, so this game already holds the best time before the easy one.
  command(t, "Ben");
  ui.ComNo->click();

  services.random.script({0.1});  // the railway station, from the bank facing north
  start(t, 1);
  moveClick(MoveKind::Straight);
  advance(5250);
  moveClick(MoveKind::Right);
  advance(5480 + 3300);
  EXPECT_EQ(ui.Bubble2->text(), "Well done!  That was the quickest way.");
  EXPECT_FALSE(shown(ui.Text1));
  advance(2000);
  EXPECT_TRUE(shown(ui.Again));
}

TEST_F(InTownTest, StopHaltsAWalkAndAVisitFromTheMenuStartsAfresh) {
  InTown& t = open();
  playFirstHarderGameToTheNameBox(t);
  command(t, "Anna");
  ASSERT_EQ(t.game().bestName(), "Anna");
  ui.ComNo->click();

  services.random.script({0.1});  // the railway station, from the bank facing north
  start(t, 2);
  command(t, "Go straight on");
  advance(2000);
  const std::size_t sounds = services.sound.played.size();
  t.stopButton()->click();
  advance(20000);
  EXPECT_EQ(services.sound.played.size(), sounds);
  EXPECT_EQ(manShown(t), -1);
  EXPECT_EQ(labelsShown(t), 0);
  EXPECT_FALSE(shown(ui.Text1) || shown(ui.ClockFrame) || shown(ui.Bubble1));

  t.menuButton()->click();
  // Menu hides the screen and sets the current game to 0. Opening it again gives back the same
  // object, with the best time and the used places cleared.
  EXPECT_FALSE(t.isVisible());
  EXPECT_EQ(s.CurrentGame, 0);
  InTown& again = open();
  EXPECT_EQ(&again, &t);
  EXPECT_FALSE(t.game().bestTime());
  EXPECT_TRUE(t.game().bestName().empty());
  services.random.script({0.0});  // the campsite may be asked again
  start(t, 1);
  EXPECT_EQ(t.game().destination(), 1);
}

TEST_F(InTownTest, ThePlaceNamesOnThePlanShowAsReadableTooltips) {
  InTown& t = open();
  for (int i : {0, 9, 17}) {
    QLabel* area = ui.Invisible[static_cast<std::size_t>(i)];
    const QPoint at = area->rect().center();
    QHelpEvent help(QEvent::ToolTip, at, area->mapToGlobal(at));
    QApplication::sendEvent(area, &help);
    QWidget* tip = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->inherits("QTipLabel") && w->isVisible()) tip = w;
    ASSERT_NE(tip, nullptr) << "no tooltip for " << area->toolTip().toStdString();
    const QImage image = tip->grab().toImage();
    // Counts the near-black pixels (grey below 60) in a grab of the visible tooltip.
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 60;
    // Fails if a quarter or more of the tooltip is dark.
    EXPECT_LT(dark, image.width() * image.height() / 4)
        << area->toolTip().toStdString() << ": a dark box, not a tooltip";
    QToolTip::hideText();
  }
  (void)t;
}

// What the pointer names the keys reach too: Tab to the plan, then the arrow keys go from
// place to place, each shown by its building's tooltip and read out.
TEST_F(InTownTest, TheArrowKeysOnThePlanNameItsPlacesAsThePointerDoes) {
  AnnouncementRecorder heard;
  InTown& t = open();
  QWidget* plan = child(&t, "Map");
  ASSERT_EQ(plan->focusPolicy(), Qt::TabFocus);
  plan->setFocus(Qt::TabFocusReason);
  const struct {
    int key;
    int area;
  } moves[] = {{Qt::Key_Right, 0}, {Qt::Key_Down, 1}, {Qt::Key_Right, 2},
               {Qt::Key_Up, 1},    {Qt::Key_Left, 0}, {Qt::Key_Left, 17}};
  for (const auto& m : moves) {
    QLabel* area = ui.Invisible[static_cast<std::size_t>(m.area)];
    SCOPED_TRACE(area->toolTip().toStdString());
    key(plan, m.key, {});
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), area->toolTip());
    ASSERT_FALSE(heard.heard.empty());
    EXPECT_EQ(heard.heard.back().widget, area);
    // Its name (the tooltip, which is also its description).
    EXPECT_TRUE(heard.heard.back().words.startsWith(area->toolTip().trimmed()));
  }
  QToolTip::hideText();
  EXPECT_TRUE(plan->hasFocus());
}

TEST_F(InTownTest, StopWhileTheNameBoxWaitsKeepsTheHolderOfTheBestTime) {
  s.MinMoves = 2;
  InTown& t = open();
  services.random.script({0.0});  // the campsite, from the carpark facing north
  start(t, 2);
  advance(30000);
  command(t, "Go straight on");
  advance(5250);
  command(t, "Turn left");
  advance(5480 + 3300);
  command(t, "Anna");
  // 30000 + 5250 + 5480 = 40730 ms, shown as 40 seconds.
  ASSERT_EQ(t.game().bestTime(), 40);
  ui.ComNo->click();

  // A faster game, left with "Stop" before the name is typed.
  services.random.script({0.1});  // the railway station, from the bank facing north
  start(t, 2);
  command(t, "Go straight on");
  advance(5250);
  command(t, "Turn right");
  advance(5480 + 3300);
  ASSERT_EQ(ui.Bubble1->text(), "Well done!  That was the fastest time.");
  // A 10-second game beats 40, yet Stop before a name is entered leaves the old holder and time.
  t.stopButton()->click();
  EXPECT_EQ(t.game().bestTime(), 40);
  EXPECT_EQ(t.game().bestName(), "Anna");
}

TEST_F(InTownTest, TheClockRunsPastAnHour) {
  InTown& t = open();
  services.clock.setWallTime(10, 30, 0);
  start(t, 2);
  // 61 minutes 2 seconds shows as "61:02": the minutes run on past 59 and do not wrap into hours.
  advance((61 * 60 + 2) * 1000);
  EXPECT_EQ(ui.Clock->text(), "61:02");
  EXPECT_EQ(t.elapsedSeconds(), 61 * 60 + 2);
}

TEST_F(InTownTest, TheKeyboardGoesOnFromAMoveButtonAfterAWalkAndFromStartAfterStop) {
  InTown& t = open();
  start(t, 3);  // a walk from the tourist office, facing north
  // The focus starts on a move button and, after a walk, lands on one that is enabled. After Stop
  // it goes to Start.
  EXPECT_EQ(t.focusWidget(), ui.ComStraight) << "the game starts with the focus on a move";
  key(ui.ComStraight, Qt::Key_Space, " ");
  EXPECT_NE(t.focusWidget(), t.stopButton()) << "the focus must not fall on Stop during the walk";
  advance(5250);  // at the hotel: straight on and left are open, right is not
  ASSERT_NE(t.focusWidget(), nullptr);
  auto* focused = qobject_cast<QPushButton*>(t.focusWidget());
  ASSERT_TRUE(focused == ui.ComStraight || focused == ui.ComLeft || focused == ui.ComRight);
  EXPECT_TRUE(focused->isEnabled());
  t.stopButton()->click();
  EXPECT_EQ(t.focusWidget(), t.startButton());
}

// A learner who cannot see the plan hears where the man stands and where each move button
// would take him: the plan's description follows a move made by keys and is announced.
TEST_F(InTownTest, ThePlanTellsWhereTheManStandsAfterEachMove) {
  AnnouncementRecorder heard;
  s.MinMoves = 2;
  InTown& t = open();
  QWidget* plan = child<QWidget>(&t, "Map");
  services.random.script({0.0});  // the campsite, two moves from the carpark facing north
  start(t, 1);
  const QString atTheCarpark =
      "The man is at the carpark, facing north. Turn left: the bank. Go straight on: the "
      "railway station. Turn right: the hotel.";
  // AccessibleWords puts the plan's name in front of its description. The description lists each
  // move button and where it leads.
  EXPECT_EQ(AccessibleWords(plan), "The town plan " + atTheCarpark);
  ASSERT_EQ(t.focusWidget(), ui.ComStraight);
  key(ui.ComStraight, Qt::Key_Space, " ");
  advance(5250);
  const QString atTheStation =
      "The man is at the railway station, facing north. Turn left: the campsite. Go straight "
      "on: no street. Turn right: the filling station.";
  EXPECT_EQ(plan->accessibleDescription(), atTheStation);
  EXPECT_TRUE(heard.said(atTheStation)) << heard.transcript();
  t.stopButton()->click();
  // Stop clears the description along with the man.
  EXPECT_EQ(plan->accessibleDescription(), "");
}
