#include "games/three_in_a_row/three_row.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <fstream>
#include <set>
#include <sstream>

#include "shell/kit/again_panel.h"
#include "shell/kit/answer_box.h"
#include "shell/kit/feedback.h"
#include "shell/forms.h"
#include "shell/game_selecter.h"
#include "shell/options/options2.h"
#include "shell/kit/speech_bubble.h"
#include "shell/testing/announcements.h"
#include "shell/testing/game_screen_test.h"
#include "shell/kit/ui.h"

using three_row::StatementAt;

namespace {

using Sounds = std::vector<PlayedSound>;

// The file names the sound manifest makes.
std::set<std::string> ManifestWaves() {
  std::ifstream in(BW_SOUND_SOURCE_DIR "manifest.txt");
  std::set<std::string> names;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#' || line.find('|') == std::string::npos) continue;
    std::istringstream words(line);
    std::string name;
    words >> name;
    names.insert(name);
  }
  return names;
}

class ThreeRowTest : public GameScreenTest<ThreeRow, 8> {
 protected:
  ThreeRowTest() {
    s.Player1Name = "Anna";
    s.Player2Name = "Ben";
  }

  // Every wave the screen played is one the build makes.
  void TearDown() override {
    static const std::set<std::string> waves = ManifestWaves();
    ASSERT_FALSE(waves.empty());
    for (const PlayedSound& p : services.sound.played)
      EXPECT_TRUE(waves.count(p.name)) << p.name << " is not in the sound manifest";
  }

  struct Controls {
    SpeechBubble* Bubble1;
    SpeechBubble* Bubble2;
    AnswerBox* Text1;
    QPushButton* ComTrue;
    QPushButton* ComFalse;
    QPushButton* ComContinue;
    AgainPanel* Again;
    QPushButton* ComYes;
    QPushButton* ComNo;
    QWidget* Players;
    QWidget* WinningLine;
    std::array<QAbstractButton*, 12> Box;
    std::array<QLabel*, 12> Months;
    std::array<QLabel*, 12> Mnth;
  };

  void findControls(ThreeRow& t) override {
    ui.Bubble1 = child<SpeechBubble>(&t, "Bubble1");
    ui.Bubble2 = child<SpeechBubble>(&t, "Bubble2");
    ui.Text1 = child<AnswerBox>(&t, "Text1");
    ui.ComTrue = child<QPushButton>(&t, "ComTrue");
    ui.ComFalse = child<QPushButton>(&t, "ComFalse");
    ui.ComContinue = child<QPushButton>(&t, "ComContinue");
    ui.Again = child<AgainPanel>(&t, "Again");
    ui.ComYes = child<QPushButton>(&t, "ComYes");
    ui.ComNo = child<QPushButton>(&t, "ComNo");
    ui.Players = child<QWidget>(&t, "Players");
    ui.WinningLine = child<QWidget>(&t, "WinningLine");
    for (int i = 0; i < 12; ++i) {
      const auto at = static_cast<std::size_t>(i);
      ui.Box[at] = child<QAbstractButton>(&t, QString("Box(%1)").arg(i));
      ui.Months[at] = child<QLabel>(&t, QString("Months(%1)").arg(i));
      ui.Mnth[at] = child<QLabel>(&t, QString("Mnth(%1)").arg(i));
    }
  }
  QWidget* answerField() override { return ui.Text1; }

  // The next month chosen draws statement `n`.
  void drawNext(int n) { services.random.script({(n - 0.5) / three_row::StatementCount}); }
  // From the choice of a month to "True or false?" and the answer controls.
  static int speechMs(int n) {
    return WaveDelayMs + StatementAt(n).firstPauseMs + StatementAt(n).secondPauseMs;
  }
  // The current player of an easy game chooses `square` by a double-click and Enter, hears
  // statement `n` and answers it rightly or wrongly.
  void easyClaim(int square, int n, bool right) {
    drawNext(n);
    doubleClick(ui.Box[static_cast<std::size_t>(square)]);
    enter();
    advance(speechMs(n));
    ASSERT_TRUE(shown(ui.ComTrue)) << "no answer buttons after statement " << n;
    (StatementAt(n).isTrue == right ? ui.ComTrue : ui.ComFalse)->click();
  }
  // The same, then "Continue" to the other player's turn.
  void easyTurn(int square, int n, bool right) {
    easyClaim(square, n, right);
    advance(three_row::ContinueDelayMs);
    ASSERT_TRUE(shown(ui.ComContinue));
    ui.ComContinue->click();
  }

  // The colour painted in the middle of a square's lower half (below its label).
  QColor squareColour(int square) {
    QWidget* box = ui.Box[static_cast<std::size_t>(square)];
    return box->grab().toImage().pixelColor(box->width() / 2, box->height() - 12);
  }
  int labelsShown() const {
    int n = 0;
    for (std::size_t i = 0; i < 12; ++i) n += !ui.Months[i]->isHidden() + !ui.Mnth[i]->isHidden();
    return n;
  }

  Controls ui{};
};

const QColor LightYellow(255, 255, 224);

}  // namespace

TEST_F(ThreeRowTest, TheScreenOpensOnABlankCalendar) {
  ThreeRow& t = open();
  EXPECT_EQ(t.windowTitle(), "Brightwick - Three in a Row");
  EXPECT_TRUE(shown(t.startButton()) && shown(t.optionsButton()) && shown(t.notesButton()) && shown(t.menuButton()));
  EXPECT_FALSE(shown(t.stopButton()));
  EXPECT_EQ(labelsShown(), 0);
  EXPECT_FALSE(shown(ui.Bubble1) || shown(ui.Bubble2) || shown(ui.Text1) || shown(ui.ComTrue) ||
               shown(ui.ComContinue) || shown(ui.Again) || shown(ui.Players));
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(squareColour(i), LightYellow);
    EXPECT_EQ(ui.Box[static_cast<std::size_t>(i)]->geometry(),
              QRect(Px(135 + 2760 * (i % 4)), Px(240 + 1680 * (i / 4)), Px(2775), Px(1695)));
  }
  EXPECT_EQ(ui.Box[8]->accessibleName(), "September");
}

TEST_F(ThreeRowTest, AWholeEasyGameWonOnALineAndTheNextBeginsWithTheOtherPlayer) {
  ThreeRow& t = open();
  start(t, 1);
  Mark from = mark();
  EXPECT_TRUE(shown(t.stopButton()));
  EXPECT_FALSE(shown(t.startButton()) || shown(t.optionsButton()) || shown(t.notesButton()) || shown(t.menuButton()));
  EXPECT_EQ(ui.Bubble1->text(), "Anna plays.\nChoose a month.");
  EXPECT_TRUE(shown(ui.Players));
  EXPECT_TRUE(ui.Players->accessibleName().endsWith("Anna plays."));
  EXPECT_TRUE(shown(ui.Text1) && ui.Text1->isEnabled());
  EXPECT_EQ(ui.Text1->maxLength(), 9);
  EXPECT_EQ(t.focusWidget(), ui.Text1);
  for (std::size_t i = 0; i < 12; ++i) {
    EXPECT_TRUE(shown(ui.Months[i]));
    EXPECT_FALSE(shown(ui.Mnth[i]));
  }
  advance(100);
  EXPECT_EQ(soundsSince(from), (Sounds{{"e3205.wav", 20}}));

  // January by a double-click: its name goes into the box, and Enter chooses it.
  drawNext(2);  // "January is the first month of the year"
  doubleClick(ui.Box[0]);
  EXPECT_EQ(ui.Text1->text(), "January");
  EXPECT_EQ(ui.Text1->cursorPosition(), 7);
  from = mark();
  enter();
  EXPECT_EQ(ui.Bubble1->text(), "January is the first month of the year.");
  EXPECT_EQ(ui.Bubble1->lines().size(), 2);
  EXPECT_TRUE(shown(ui.Text1));
  EXPECT_FALSE(ui.Text1->isEnabled());
  EXPECT_EQ(ui.Text1->text(), "January");
  advance(3119);
  EXPECT_FALSE(shown(ui.ComTrue) || shown(ui.ComFalse));
  advance(1);
  EXPECT_TRUE(shown(ui.ComTrue) && shown(ui.ComFalse));
  EXPECT_EQ(t.focusWidget(), ui.ComTrue);
  EXPECT_EQ(soundsSince(from),
            (Sounds{{"e3001.wav", 20}, {"e3101.wav", 920}, {"e3201.wav", 3120}}));

  // A right answer: January is Anna's.
  from = mark();
  ui.ComTrue->click();
  EXPECT_FALSE(shown(ui.ComTrue) || shown(ui.ComFalse));
  EXPECT_EQ(ui.Bubble2->text(), "Yes, that's true.");
  EXPECT_TRUE(shown(ui.Bubble2));
  EXPECT_EQ(squareColour(0), QColor(255, 0, 0));
  EXPECT_FALSE(shown(ui.Months[0]) || shown(ui.Mnth[0]));
  EXPECT_EQ(ui.Box[0]->accessibleName(), "January, won by Anna");
  advance(799);
  EXPECT_FALSE(shown(ui.ComContinue));
  advance(1);
  EXPECT_TRUE(shown(ui.ComContinue));
  EXPECT_EQ(t.focusWidget(), ui.ComContinue);
  EXPECT_EQ(soundsSince(from), (Sounds{{"e3202.wav", 20}}));

  from = mark();
  ui.ComContinue->click();
  EXPECT_FALSE(shown(ui.ComContinue) || shown(ui.Bubble2));
  EXPECT_EQ(ui.Bubble1->text(), "Ben plays.\nChoose a month.");
  EXPECT_TRUE(ui.Text1->isEnabled());
  EXPECT_TRUE(ui.Text1->text().isEmpty());
  advance(20);
  EXPECT_EQ(soundsSince(from), (Sounds{{"e3205.wav", 20}}));

  easyTurn(4, 4, true);   // Ben: May
  easyTurn(1, 1, true);   // Anna: February ("February is the first month": false)
  easyTurn(5, 6, true);   // Ben: June
  easyClaim(2, 3, true);  // Anna: March, and the line January-February-March
  from = mark();
  EXPECT_EQ(ui.Bubble2->text(), "Yes, that's false.");
  advance(1999);
  EXPECT_FALSE(shown(ui.ComContinue));
  EXPECT_EQ(ui.Bubble1->text(), StatementAt(3).text + QString("."));
  advance(1);
  EXPECT_EQ(ui.Bubble1->text(), "Three in a row!\nAnna wins!");
  EXPECT_FALSE(shown(ui.Text1) || shown(ui.Bubble2));
  EXPECT_TRUE(shown(ui.WinningLine));
  EXPECT_EQ(ui.WinningLine->accessibleName(), "Three in a row: January, February, March");
  advance(3819 - 2000);
  EXPECT_FALSE(shown(ui.Again));
  EXPECT_TRUE(shown(t.stopButton()));
  advance(1);
  EXPECT_TRUE(shown(ui.Again));
  EXPECT_FALSE(shown(t.stopButton()));
  EXPECT_EQ(soundsSince(from), (Sounds{{"e3210.wav", 20}, {"e3207.wav", 2020}}));
  // The result can be heard again while "Same again?" waits.
  from = mark();
  click(ui.Bubble1);
  EXPECT_EQ(soundsSince(from), (Sounds{{"e3207.wav", 0}}));

  // "Yes": a fresh calendar, and Ben, who did not play last, begins.
  ui.ComYes->click();
  EXPECT_FALSE(shown(ui.Again));
  EXPECT_TRUE(shown(t.stopButton()));
  EXPECT_EQ(ui.Bubble1->text(), "Ben plays.\nChoose a month.");
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(squareColour(i), LightYellow);
    EXPECT_TRUE(shown(ui.Months[static_cast<std::size_t>(i)]));
  }
  EXPECT_EQ(ui.Box[0]->accessibleName(), "January");
  EXPECT_FALSE(shown(ui.WinningLine));
  // Nothing of the game that ended is left to come in the new one.
  from = mark();
  advance(10000);
  EXPECT_EQ(soundsSince(from), (Sounds{{"e3205.wav", 20}}));
  EXPECT_FALSE(shown(ui.Again) || shown(ui.Bubble2) || shown(ui.ComContinue));
  EXPECT_TRUE(shown(t.stopButton()) && shown(ui.Text1) && ui.Text1->isEnabled());
  EXPECT_EQ(ui.Bubble1->text(), "Ben plays.\nChoose a month.");
}

TEST_F(ThreeRowTest, AWrongAnswerHandsTheOpponentTheLineOnThePlayersOwnTurn) {
  s.Player1Colour = 6;  // orange
  s.Player2Colour = 5;  // green
  ThreeRow& t = open();
  start(t, 1);
  easyTurn(3, 2, false);  // Anna answers wrongly: April to Ben
  EXPECT_EQ(squareColour(3), QColor(0, 192, 0));
  easyTurn(7, 4, true);   // Ben: August
  easyTurn(0, 6, true);   // Anna: January
  EXPECT_EQ(squareColour(0), QColor(255, 128, 0));
  easyTurn(1, 1, false);  // Ben answers wrongly: February to Anna
  ASSERT_EQ(ui.Bubble1->text(), "Anna plays.\nChoose a month.");
  easyClaim(11, 8, false);  // Anna answers "False" to a true statement: December to Ben
  EXPECT_EQ(ui.Bubble2->text(), "No, that's true!");
  EXPECT_EQ(ui.Box[11]->accessibleName(), "December, won by Ben");
  advance(2000);
  EXPECT_EQ(ui.Bubble1->text(), "Three in a row!\nBen wins!");
  EXPECT_EQ(ui.WinningLine->accessibleName(), "Three in a row: April, August, December");
  EXPECT_EQ(ui.Bubble1->lines().size(), 2);
  advance(20 + 1800);
  ASSERT_TRUE(shown(ui.Again));
  // The claim was made on Anna's turn, so Ben begins the next game.
  ui.ComYes->click();
  EXPECT_EQ(ui.Bubble1->text(), "Ben plays.\nChoose a month.");
}

namespace {
// A full board without a line (January .. December) and the order the squares are claimed.
const char* const LinelessBoard = "112222111122";
const int ClaimOrder[] = {0, 2, 1, 3, 4, 6, 5, 7, 8, 11, 9, 10};
}  // namespace

TEST_F(ThreeRowTest, AFullBoardWithoutALineIsADraw) {
  ThreeRow& t = open();
  start(t, 1);
  for (int i = 0; i < 12; ++i) {
    const int square = ClaimOrder[i];
    const int player = i % 2 + 1;  // Anna first, then by turns
    const bool right = LinelessBoard[square] - '0' == player;
    if (i < 11)
      easyTurn(square, 2 * i + 2, right);
    else
      easyClaim(square, 2 * i + 2, right);
  }
  const Mark from = mark();
  advance(2000);
  EXPECT_EQ(ui.Bubble1->text(), "No-one wins!");
  EXPECT_FALSE(shown(ui.WinningLine));
  EXPECT_EQ(ui.Bubble1->lines().size(), 1);
  advance(1019);
  EXPECT_FALSE(shown(ui.Again));
  advance(1);
  EXPECT_TRUE(shown(ui.Again));
  EXPECT_EQ(soundsSince(from), (Sounds{{"e3202.wav", 20}, {"e3209.wav", 2020}}));
  const Mark replay = mark();
  click(ui.Bubble1);
  EXPECT_EQ(soundsSince(replay), (Sounds{{"e3209.wav", 0}}));
  // "No" is "Stop".
  ui.ComNo->click();
  EXPECT_FALSE(shown(ui.Again) || shown(ui.Bubble1));
  EXPECT_TRUE(shown(t.startButton()) && shown(t.menuButton()));
  EXPECT_EQ(squareColour(10), LightYellow);
}

TEST_F(ThreeRowTest, TheHarderGameWantsMonthsAndAnswersTyped) {
  ThreeRow& t = open();
  start(t, 2);
  for (std::size_t i = 0; i < 12; ++i) {
    EXPECT_FALSE(shown(ui.Months[i]));
    EXPECT_TRUE(shown(ui.Mnth[i]));
  }
  EXPECT_EQ(ui.Mnth[8]->text(), "9");
  EXPECT_EQ(ui.Box[8]->accessibleName(), "Month 9");
  // No double-click help in the harder game.
  doubleClick(ui.Box[2]);
  EXPECT_TRUE(ui.Text1->text().isEmpty());

  // A name that is not a month costs Anna her turn.
  type("sept");
  EXPECT_EQ(ui.Text1->text(), "Sept");
  Mark from = mark();
  enter();
  EXPECT_EQ(messageText(), "Error!\nYou miss a turn!");
  EXPECT_EQ(soundsSince(from), (Sounds{{"e3208.wav", 0}}));
  EXPECT_FALSE(ui.Text1->isEnabled());
  pressOk();
  EXPECT_EQ(ui.Bubble1->text(), "Ben plays.\nChoose a month.");
  EXPECT_TRUE(ui.Text1->isEnabled() && ui.Text1->text().isEmpty());

  // Only letters pass; the month's first one becomes a capital.
  type("se1p T");
  EXPECT_EQ(ui.Text1->text(), "Sept");
  EXPECT_EQ(services.beeper.count, 2);
  ui.Text1->clear();
  type("sEPTEMBER");
  EXPECT_EQ(ui.Text1->text(), "September");
  drawNext(50);  // "Scotland is in the north of Britain" (true)
  from = mark();
  enter();
  EXPECT_EQ(ui.Bubble1->text(), "Scotland is in the north of Britain.");
  EXPECT_FALSE(ui.Text1->isEnabled());
  advance(2519);
  EXPECT_FALSE(ui.Text1->isEnabled());
  EXPECT_EQ(ui.Text1->text(), "September");
  advance(1);
  EXPECT_TRUE(ui.Text1->isEnabled() && ui.Text1->text().isEmpty());
  EXPECT_EQ(ui.Text1->maxLength(), 5);
  EXPECT_EQ(ui.Text1->accessibleName(), "True or false");
  EXPECT_EQ(t.focusWidget(), ui.Text1);
  EXPECT_FALSE(shown(ui.ComTrue));
  EXPECT_EQ(soundsSince(from),
            (Sounds{{"e3019.wav", 20}, {"e3127.wav", 920}, {"e3201.wav", 2520}}));

  // An answer is small letters, and only "true" or "false" will do.
  type("Yes");
  EXPECT_EQ(ui.Text1->text(), "yes");
  from = mark();
  enter();
  EXPECT_EQ(messageText(), "I don't understand!\nTry again.");
  EXPECT_EQ(soundsSince(from), (Sounds{{"eg001.wav", 0}}));
  pressOk();
  EXPECT_TRUE(ui.Text1->isEnabled() && ui.Text1->text().isEmpty());
  type("TRUE");
  EXPECT_EQ(ui.Text1->text(), "true");
  enter();
  EXPECT_EQ(ui.Bubble2->text(), "Yes, that's true.");
  EXPECT_EQ(ui.Box[8]->accessibleName(), "Month 9, won by Ben");
  EXPECT_FALSE(shown(ui.Mnth[8]));
  EXPECT_EQ(squareColour(8), QColor(0, 0, 255));
  advance(800);
  ui.ComContinue->click();

  // A taken month is refused, and Anna keeps her turn.
  type("september");
  from = mark();
  enter();
  EXPECT_EQ(messageText(), "Month already taken!");
  EXPECT_EQ(soundsSince(from), (Sounds{{"e3206.wav", 0}}));
  pressOk();
  EXPECT_TRUE(ui.Text1->isEnabled() && ui.Text1->text().isEmpty());
  EXPECT_EQ(ui.Text1->maxLength(), 9);
  EXPECT_EQ(ui.Bubble1->text(), "Anna plays.\nChoose a month.");
  type("march");
  drawNext(1);  // "January is the third month of the year" (false)
  enter();
  advance(speechMs(1));
  type("false");
  enter();
  EXPECT_EQ(ui.Bubble2->text(), "Yes, that's false.");
  EXPECT_EQ(ui.Box[2]->accessibleName(), "Month 3, won by Anna");
}

TEST_F(ThreeRowTest, AnUnknownMonthInTheEasyGameIsAskedForAgain) {
  ThreeRow& t = open();
  start(t, 1);
  type("sept");
  const Mark from = mark();
  enter();
  EXPECT_EQ(messageText(), "I don't understand!\nTry again.");
  EXPECT_EQ(soundsSince(from), (Sounds{{"eg001.wav", 0}}));
  pressOk();
  EXPECT_EQ(ui.Text1->text(), "Sept");
  EXPECT_TRUE(ui.Text1->isEnabled());
  EXPECT_EQ(ui.Bubble1->text(), "Anna plays.\nChoose a month.");
  // Enter on an empty box does nothing, not even a beep.
  ui.Text1->clear();
  enter();
  EXPECT_EQ(messageBox(), nullptr);
  EXPECT_EQ(services.beeper.count, 0);
}

TEST_F(ThreeRowTest, KeyboardAndAssistiveTechnologyChooseAMonthAsADoubleClickDoes) {
  ThreeRow& t = open();
  start(t, 1);
  // A single click only points at a month.
  click(ui.Box[5]);
  EXPECT_EQ(t.focusWidget(), ui.Box[5]);
  EXPECT_TRUE(ui.Text1->text().isEmpty());
  // The arrows walk the calendar and stop at its edges.
  key(ui.Box[5], Qt::Key_Right);
  EXPECT_EQ(t.focusWidget(), ui.Box[6]);
  key(ui.Box[6], Qt::Key_Down);
  EXPECT_EQ(t.focusWidget(), ui.Box[10]);
  key(ui.Box[10], Qt::Key_Down);
  EXPECT_EQ(t.focusWidget(), ui.Box[10]);
  key(ui.Box[10], Qt::Key_Up);
  key(ui.Box[6], Qt::Key_Up);
  key(ui.Box[2], Qt::Key_Left);
  EXPECT_EQ(t.focusWidget(), ui.Box[1]);

  // Enter, Space and the press action of assistive technology each put the name in the box.
  key(ui.Box[6], Qt::Key_Return, "\r");
  EXPECT_EQ(ui.Text1->text(), "July");
  EXPECT_EQ(t.focusWidget(), ui.Text1);
  key(ui.Box[1], Qt::Key_Space, " ");
  EXPECT_EQ(ui.Text1->text(), "February");
  QAccessibleInterface* square = QAccessible::queryAccessibleInterface(ui.Box[3]);
  ASSERT_NE(square, nullptr);
  EXPECT_EQ(square->text(QAccessible::Name), "April");
  ASSERT_NE(square->actionInterface(), nullptr);
  square->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QElapsedTimer waited;  // the press action clicks a moment later, in real time
  waited.start();
  while (ui.Text1->text() != "April" && waited.elapsed() < 2000) QApplication::processEvents();
  EXPECT_EQ(ui.Text1->text(), "April");

  // A claimed month takes no choice, however it is asked.
  ui.Text1->clear();
  easyTurn(6, 2, true);
  key(ui.Box[6], Qt::Key_Return, "\r");
  doubleClick(ui.Box[6]);
  EXPECT_TRUE(ui.Text1->text().isEmpty());

  // Every control in view can be found by its name.
  for (QAbstractButton* b : t.findChildren<QAbstractButton*>()) {
    if (b->isHidden()) continue;
    EXPECT_FALSE(b->accessibleName().isEmpty()) << b->objectName().toStdString();
  }
  EXPECT_EQ(ui.Players->accessibleName(), "Anna: red. Ben: blue. Ben plays.");
  EXPECT_EQ(ui.Text1->accessibleName(), "Month");
}

TEST_F(ThreeRowTest, TheTurnGoesOnAcrossStopAndVisitsToTheMenu) {
  ThreeRow& t = open();
  start(t, 1);
  EXPECT_EQ(ui.Bubble1->text(), "Anna plays.\nChoose a month.");
  t.stopButton()->click();
  start(t, 2);
  EXPECT_EQ(ui.Bubble1->text(), "Ben plays.\nChoose a month.");
  t.stopButton()->click();
  t.menuButton()->click();
  EXPECT_FALSE(t.isVisible());
  ThreeRow& again = open();
  EXPECT_EQ(&again, &t);
  start(t, 1);
  EXPECT_EQ(ui.Bubble1->text(), "Anna plays.\nChoose a month.");
  // Cancelling the mode selector leaves the screen as "Stop" left it.
  t.startButton()->click();
  advance(20);
  Form<ModeSelector>().CancelButton->click();
  EXPECT_FALSE(shown(ui.Bubble1) || shown(ui.Text1));
  EXPECT_TRUE(shown(t.startButton()));
}

TEST_F(ThreeRowTest, TheBubblesSpeakAgainAndContinueAlwaysComes) {
  ThreeRow& t = open();
  start(t, 1);
  advance(1000);
  Mark from = mark();
  click(ui.Bubble1);
  advance(100);
  EXPECT_EQ(soundsSince(from), (Sounds{{"e3205.wav", 20}}));

  drawNext(2);
  doubleClick(ui.Box[0]);
  enter();
  advance(1500);  // halfway: a click says the statement again, the question comes on time
  from = mark();
  click(ui.Bubble1);
  advance(speechMs(2));
  EXPECT_EQ(soundsSince(from),
            (Sounds{{"e3001.wav", 20}, {"e3101.wav", 920}, {"e3201.wav", 1620}}));
  EXPECT_TRUE(shown(ui.ComTrue));

  // Heard again in the pause before "Continue": no question, no answer buttons, and
  // "Continue" still comes on time.
  ui.ComTrue->click();
  const Mark verdict = mark();
  advance(300);
  click(ui.Bubble1);
  advance(499);
  EXPECT_FALSE(shown(ui.ComContinue));
  advance(1);
  EXPECT_TRUE(shown(ui.ComContinue));
  advance(speechMs(2));
  EXPECT_EQ(soundsSince(verdict),
            (Sounds{{"e3202.wav", 20}, {"e3001.wav", 320}, {"e3101.wav", 1220}}));
  EXPECT_FALSE(shown(ui.ComTrue) || shown(ui.ComFalse));

  from = mark();
  click(ui.Bubble2);
  advance(100);
  EXPECT_EQ(soundsSince(from), (Sounds{{"e3202.wav", 20}}));

  // "Continue" silences a statement still being spoken again.
  click(ui.Bubble1);
  advance(100);
  from = mark();
  ui.ComContinue->click();
  advance(5000);
  EXPECT_EQ(soundsSince(from), (Sounds{{"e3205.wav", 20}}));

  // A click on the background hands the focus back to the box.
  ui.Box[4]->setFocus();
  click(t.Background);
  EXPECT_EQ(t.focusWidget(), ui.Text1);
}

TEST_F(ThreeRowTest, EachStatementTakesItsLinesAndItsPauses) {
  struct Case {
    int statement;
    int lines;
  };
  // The shortest, the longest, those of 32 characters with the full stop (one line) and
  // of 33 (two), and every pair of pauses from the shortest to the longest.
  const Case cases[] = {{25, 1}, {55, 1}, {56, 1}, {91, 1}, {66, 2}, {71, 2},
                        {72, 2}, {5, 2},  {9, 2},  {43, 2}, {46, 1}, {89, 2}};
  ThreeRow& t = open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.statement);
    start(t, 1);
    drawNext(c.statement);
    doubleClick(ui.Box[0]);
    const Mark from = mark();
    enter();
    const three_row::Statement& st = StatementAt(c.statement);
    EXPECT_EQ(ui.Bubble1->text(), st.text + QString("."));
    EXPECT_EQ(ui.Bubble1->lines().size(), c.lines) << ui.Bubble1->lines().join('|').toStdString();
    advance(speechMs(c.statement) - 1);
    EXPECT_FALSE(shown(ui.ComTrue));
    advance(1);
    EXPECT_TRUE(shown(ui.ComTrue));
    EXPECT_EQ(soundsSince(from), (Sounds{{st.firstWave, 20},
                                         {st.secondWave, 20 + st.firstPauseMs},
                                         {"e3201.wav", 20 + st.firstPauseMs + st.secondPauseMs}}));
  }
}

TEST_F(ThreeRowTest, StopCancelsEverythingStillToCome) {
  // Where the game is when "Stop" is pressed, counted from the answer to the last statement.
  struct Case {
    const char* when;
    bool winningClaim;
    int afterAnswerMs;
  };
  const Case cases[] = {
      {"while the statement is spoken", false, -2000},
      {"while Continue is awaited", false, 400},
      {"while the result is awaited", true, 1000},
      {"while Same again? is awaited", true, 2500},
  };
  ThreeRow& t = open();
  int statement = 0;  // each game draws statements not asked before
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    start(t, 1);
    if (c.winningClaim) {
      easyTurn(0, statement += 2, true);
      easyTurn(4, statement += 2, true);
      easyTurn(1, statement += 2, true);
      easyTurn(5, statement += 2, true);
    }
    statement += 2;
    if (c.afterAnswerMs < 0) {
      drawNext(statement);
      doubleClick(ui.Box[2]);
      enter();
      advance(speechMs(statement) + c.afterAnswerMs);
    } else {
      easyClaim(2, statement, true);
      advance(c.afterAnswerMs);
    }
    const Mark from = mark();
    t.stopButton()->click();
    advance(10000);
    EXPECT_EQ(soundsSince(from), (Sounds{{"Blank.wav", 0}}));
    EXPECT_FALSE(shown(ui.Bubble1) || shown(ui.Bubble2) || shown(ui.Text1) || shown(ui.ComTrue) ||
                 shown(ui.ComFalse) || shown(ui.ComContinue) || shown(ui.Again) ||
                 shown(ui.Players) || shown(ui.WinningLine) || shown(t.stopButton()));
    EXPECT_TRUE(shown(t.startButton()) && shown(t.optionsButton()) && shown(t.notesButton()) && shown(t.menuButton()));
    EXPECT_EQ(labelsShown(), 0);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(squareColour(i), LightYellow) << "square " << i;
    EXPECT_EQ(t.game().CurrentPhase(), three_row::Phase::Idle);
  }
}

namespace {

// Whether any of the players' names runs to the right-hand edge of their list.
bool NamesReachTheEdge(QWidget* players) {
  const QImage image = players->grab().toImage();
  for (int y = 0; y < image.height(); ++y)
    for (int x = image.width() - 3; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 140 && image.pixelColor(x, y).alpha() > 200) return true;
  return false;
}

}  // namespace

// The longest names the names box takes, of the widest letters, are shown whole in the turn
// bubble (which grows no further than the month box) and in the result, and the players'
// list keeps them inside its bounds.
TEST_F(ThreeRowTest, TheLongestNamesFit) {
  const std::string longest(PlayerNameLength, 'W');
  s.Player1Name = longest;
  s.Player2Name = longest;
  ThreeRow& t = open();
  start(t, 1);
  ASSERT_EQ(ui.Bubble1->text(), QString::fromStdString(longest) + " plays.\nChoose a month.");
  EXPECT_TRUE(TextInsideBubble(ui.Bubble1)) << ui.Bubble1->lines().join('|').toStdString();
  EXPECT_LT(ui.Bubble1->geometry().right(), ui.Text1->x());
  EXPECT_FALSE(NamesReachTheEdge(ui.Players));
  easyTurn(0, 2, true);
  EXPECT_TRUE(TextInsideBubble(ui.Bubble1)) << ui.Bubble1->lines().join('|').toStdString();
  EXPECT_FALSE(NamesReachTheEdge(ui.Players));
  easyTurn(4, 4, true);
  easyTurn(1, 6, true);
  easyTurn(5, 8, true);
  easyClaim(2, 10, true);
  advance(three_row::ResultDelayMs);
  ASSERT_EQ(ui.Bubble1->text(), "Three in a row!\n" + QString::fromStdString(longest) + " wins!");
  EXPECT_TRUE(TextInsideBubble(ui.Bubble1)) << ui.Bubble1->lines().join('|').toStdString();
  advance(5000);
}

// Ordinary names leave the turn bubble at the size of its layout, whatever it says.
TEST_F(ThreeRowTest, EveryStatementKeepsTheBubbleOfItsLayout) {
  ThreeRow& t = open();
  start(t, 1);
  const QSize turnSize = ui.Bubble1->size();
  EXPECT_EQ(turnSize, QSize(Px(3225 + 420), Px(780 + 600)));
  for (int n = 1; n <= three_row::StatementCount; ++n) {
    SCOPED_TRACE(n);
    t.stopButton()->click();
    start(t, 1);
    drawNext(n);
    doubleClick(ui.Box[0]);
    enter();
    const three_row::TwipsSize label =
        three_row::LabelSize(three_row::LayoutOf(three_row::ShownText(StatementAt(n))));
    EXPECT_EQ(ui.Bubble1->size(), QSize(Px(label.width + 420), Px(label.height + 600)));
    EXPECT_TRUE(TextInsideBubble(ui.Bubble1)) << ui.Bubble1->lines().join('|').toStdString();
  }
  t.stopButton()->click();
}

// A learner who cannot see the calendar hears whose months are whose: the calendar's
// description follows a month claimed by keys alone and is announced, and a new game or
// "Stop" leaves it as the screen shows it.
TEST_F(ThreeRowTest, TheCalendarIsDescribedAsMonthsAreClaimedByKeys) {
  AnnouncementRecorder heard;
  ThreeRow& t = open();
  QWidget* calendar = child<QWidget>(&t, "Calendar");
  EXPECT_EQ(AccessibleWords(calendar), "The calendar Twelve months, each with its picture.");
  start(t, 1);
  EXPECT_TRUE(calendar->accessibleDescription().startsWith("Anna has no month yet. Ben has no month yet."));

  // Anna: the arrows to July, Enter into the box, Enter again, and the right answer by Space.
  t.activateWindow();
  advance(0);
  ui.Box[5]->setFocus();
  key(ui.Box[5], Qt::Key_Right);
  key(t.focusWidget(), Qt::Key_Return, "\r");
  ASSERT_EQ(ui.Text1->text(), "July");
  drawNext(2);
  enter();
  advance(speechMs(2));
  QPushButton* right = StatementAt(2).isTrue ? ui.ComTrue : ui.ComFalse;
  if (t.focusWidget() != right) key(t.focusWidget(), Qt::Key_Tab, "\t");
  ASSERT_EQ(t.focusWidget(), right);
  // The pressed button hides: the focus never passes over "Stop" on its way.
  QWidget* passedOver = nullptr;
  const auto watch = QObject::connect(qApp, &QApplication::focusChanged, [&](QWidget*, QWidget* now) {
    if (now == t.stopButton()) passedOver = now;
  });
  key(right, Qt::Key_Space, " ");
  QObject::disconnect(watch);
  EXPECT_EQ(passedOver, nullptr);
  const QString afterMove =
      "Anna has July. Ben has no month yet. Free: January, February, March, April, May, June, "
      "August, September, October, November and December.";
  EXPECT_EQ(calendar->accessibleDescription().toStdString(), afterMove.toStdString());
  EXPECT_TRUE(heard.said(afterMove)) << heard.transcript();

  t.stopButton()->click();
  EXPECT_EQ(calendar->accessibleDescription(), "Twelve months, each with its picture.");
  start(t, 2);
  EXPECT_TRUE(calendar->accessibleDescription().endsWith("Free: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 and 12."))
      << calendar->accessibleDescription().toStdString();
}
