#include "games/men_at_work/men_at_work.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>

#include "games/men_at_work/work_board.h"
#include "shell/kit/accessibility.h"
#include "shell/kit/again_panel.h"
#include "shell/kit/answer_box.h"
#include "shell/kit/feedback.h"
#include "shell/forms.h"
#include "shell/game_selecter.h"
#include "shell/options/options2.h"
#include "shell/kit/speech_bubble.h"
#include "shell/testing/announcements.h"
#include "shell/testing/game_screen_test.h"
#include "shell/testing/sound_lists.h"
#include "shell/kit/ui.h"

namespace {

using Sounds = std::vector<PlayedSound>;
using work::Mode;

class MenAtWorkTest : public GameScreenTest<MenAtWork, 10> {
 protected:
  MenAtWorkTest() {
    s.Player1Name = "Anna";
    s.Player2Name = "Ben";
  }

  // Every wave played is made by the build and has ended before the next sound, except where
  // "Stop" silences it on purpose.
  void TearDown() override {
    for (const std::string& fault : SoundFaults(services.sound.played))
      if (fault.find("cut short by Blank.wav") == std::string::npos) ADD_FAILURE() << fault;
  }

  struct Controls {
    work_art::BoardView* BlockBox;
    QLabel* QuestionBox;
    QWidget* Picture1;
    std::array<QRadioButton*, 5> Answers;  // AnswerBox(0..4)
    QPushButton* Command3;
    QWidget* InputBoxes;
    QLabel* InputLabel;
    AnswerBox* InputText;
    SpeechBubble* Bubble1;
    QLabel* Label1;
    QLineEdit* Text1;
    QPushButton* Command4;
    AgainPanel* Again;
    std::array<QLabel*, 20> NumberLabel;
    std::array<QAbstractButton*, 20> Clicker;
  };

  void findControls(MenAtWork& t) override {
    ui.BlockBox = child<work_art::BoardView>(&t, "BlockBox");
    ui.QuestionBox = child<QLabel>(&t, "QuestionBox");
    ui.Picture1 = child<QWidget>(&t, "Picture1");
    for (int k = 0; k < 5; ++k)
      ui.Answers[static_cast<std::size_t>(k)] =
          child<QRadioButton>(&t, QString("AnswerBox(%1)").arg(k));
    ui.Command3 = child<QPushButton>(&t, "Command3");
    ui.InputBoxes = child<QWidget>(&t, "InputBoxes");
    ui.InputLabel = child<QLabel>(&t, "InputLabel");
    ui.InputText = child<AnswerBox>(&t, "InputText");
    ui.Bubble1 = child<SpeechBubble>(&t, "Bubble1");
    ui.Label1 = child<QLabel>(&t, "Label1");
    ui.Text1 = child<QLineEdit>(&t, "Text1");
    ui.Command4 = child<QPushButton>(&t, "Command4");
    ui.Again = child<AgainPanel>(&t, "Again");
    for (int k = 0; k < 20; ++k) {
      ui.NumberLabel[static_cast<std::size_t>(k)] =
          child<QLabel>(&t, QString("NumberLabel(%1)").arg(k));
      ui.Clicker[static_cast<std::size_t>(k)] =
          child<QAbstractButton>(&t, QString("Clicker(%1)").arg(k));
    }
  }

  QAbstractButton* area(int box) { return ui.Clicker[static_cast<std::size_t>(box - 1)]; }
  QLabel* number(int box) { return ui.NumberLabel[static_cast<std::size_t>(box - 1)]; }

  // The harder game's next question asks occupation `n` from the pool of all 48.
  void drawHarder(int n) { services.random.script({(n - 0.5) / 48}); }

  // The current player types box `box` and, in the harder game, answers `answer` after the
  // spoken question.
  void typedTurn(MenAtWork& t, int box, int asked, const QString& answer) {
    drawHarder(asked);
    type(ui.Text1, QString::number(box));
    enter(ui.Text1);
    ASSERT_EQ(t.game().CurrentQuestion().asked, asked);
    advance(1300);
    type(ui.InputText, answer);
    enter(ui.InputText);
  }
  // The same with the right name, then on to the other player (or to the winner).
  void rightTurn(MenAtWork& t, int box, int asked) {
    typedTurn(t, box, asked, work::LookUpOccupation(asked)->name);
  }
  // "Next" shows 1 s after the reply (or the box won); the learner presses it once the reply
  // has been spoken to its end.
  void next() {
    advance(1020);
    ASSERT_TRUE(shown(ui.Command4));
    advance(1000);
    ui.Command4->click();
  }

  // The colour at the very middle of a box's hexagon (under its number, hidden once won).
  QColor centrePixel(int box) {
    const work::BoxPlace p = *work::LocateBox(box);
    return ui.BlockBox->grab().toImage().pixelColor(Px(p.left + 330), Px(p.top + 455));
  }
  // The colour in the upper left of a box's hexagon, clear of its number and of the stroke
  // through a winning chain.
  QColor boxPixel(int box) {
    const work::BoxPlace p = *work::LocateBox(box);
    return ui.BlockBox->grab().toImage().pixelColor(Px(p.left + 150), Px(p.top + 100));
  }

  Controls ui{};
};

const QColor Red(255, 0, 0), Blue(0, 0, 255), White(255, 255, 255);

}  // namespace

TEST_F(MenAtWorkTest, OpensWithTheSidesInThePlayersColours) {
  MenAtWork& t = open();
  EXPECT_EQ(t.windowTitle(), "Brightwick - Men at Work");
  EXPECT_TRUE(shown(t.startButton()) && shown(t.optionsButton()) && shown(t.notesButton()) && shown(t.menuButton()));
  EXPECT_FALSE(shown(t.stopButton()) || shown(ui.Text1) || shown(ui.Label1) || shown(ui.Picture1) ||
               shown(ui.InputBoxes) || shown(ui.Bubble1) || shown(ui.Command4));
  EXPECT_EQ(ui.BlockBox->geometry(), QRect(Px(240), Px(1200), Px(5400), Px(4500)));
  const QImage board = ui.BlockBox->grab().toImage();
  EXPECT_EQ(board.pixelColor(3, Px(705)), Red);           // the left side
  EXPECT_EQ(board.pixelColor(Px(5370), Px(1605)), Red);   // the right side
  EXPECT_EQ(board.pixelColor(Px(830), Px(40)), Blue);     // the top
  EXPECT_EQ(board.pixelColor(Px(2630), Px(4455)), Blue);  // the bottom
  for (int box = 1; box <= 20; ++box) EXPECT_EQ(boxPixel(box), White) << box;

  // New colours show as soon as the options close.
  s.Player1Colour = 5;
  t.OptionsClicked();
  advance(20);
  ASSERT_NE(QApplication::activeModalWidget(), nullptr);
  QApplication::activeModalWidget()->findChild<QPushButton*>("Command1")->click();  // OK
  EXPECT_EQ(ui.BlockBox->grab().toImage().pixelColor(3, Px(705)), QColor(0, 192, 0));
}

// Ben starts the first game and wins up the left-hand column while Anna's answers are wrong;
// then "Yes" gives Anna the first turn.
TEST_F(MenAtWorkTest, AWholeHarderGameInVirtualTime) {
  MenAtWork& t = open();
  s.AccuracyLevel = 2;
  Mark from = mark();
  start(t, 2);
  EXPECT_EQ(ui.Label1->text(), "Ben's turn. Choose a number:");
  EXPECT_TRUE(shown(ui.Label1) && shown(ui.Text1) && ui.Text1->isEnabled());
  EXPECT_EQ(t.focusWidget(), ui.Text1);
  EXPECT_EQ(ui.Text1->x(), ui.Label1->geometry().right() + 1 + Px(240));
  EXPECT_TRUE(shown(t.stopButton()));
  EXPECT_FALSE(shown(t.startButton()) || shown(t.optionsButton()) || shown(t.notesButton()) || shown(t.menuButton()));
  // "Start" runs "Stop", which silences whatever was playing.
  EXPECT_EQ(soundsSince(from), (Sounds{{"Blank.wav", 0}, {"E9201.wav", 20}}));

  // Box 13 and the plumber's question.
  drawHarder(44);
  type(ui.Text1, "13");
  from = mark();
  enter(ui.Text1);
  EXPECT_FALSE(ui.Text1->isEnabled());
  EXPECT_EQ(ui.QuestionBox->text(), "What do you call a man who repairs burst pipes?");
  EXPECT_TRUE(shown(ui.InputBoxes));
  EXPECT_EQ(ui.InputLabel->text(), " He's a ");
  EXPECT_EQ(ui.InputText->x(), ui.InputLabel->geometry().right() + 1);
  EXPECT_EQ(t.focusWidget(), ui.InputText);
  advance(1300);
  EXPECT_EQ(soundsSince(from), (Sounds{{"e9204.wav", 20}, {"e9144.wav", 1220}}));

  // "Plumber." typed with a capital and a full stop: right.
  type(ui.InputText, "Plumber.");
  EXPECT_EQ(ui.InputText->text(), "plumber.");
  from = mark();
  enter(ui.InputText);
  EXPECT_EQ(ui.InputText->text(), "plumber.");
  EXPECT_FALSE(ui.InputText->isEnabled());
  EXPECT_EQ(ui.Bubble1->text(), "Yes, he's a plumber.");
  EXPECT_FALSE(shown(number(13)));
  EXPECT_FALSE(shown(ui.Label1) || shown(ui.Text1));
  advance(20);
  EXPECT_EQ(boxPixel(13), Blue);
  EXPECT_FALSE(area(13)->isEnabled());
  advance(999);
  EXPECT_FALSE(shown(ui.Command4));
  advance(1);
  EXPECT_TRUE(shown(ui.Command4));
  EXPECT_FALSE(shown(t.menuButton()));
  EXPECT_EQ(t.focusWidget(), ui.Command4);
  EXPECT_EQ(soundsSince(from), (Sounds{{"e9202.wav", 20}, {"e9044.wav", 520}}));

  // Anna's turn: "Next" clears the question and the reply.
  advance(1000);
  from = mark();
  ui.Command4->click();
  EXPECT_EQ(ui.Label1->text(), "Anna's turn. Choose a number:");
  EXPECT_TRUE(ui.QuestionBox->text().isEmpty());
  EXPECT_FALSE(shown(ui.Bubble1) || shown(ui.InputBoxes) || shown(ui.Command4));
  EXPECT_EQ(soundsSince(from), (Sounds{{"E9201.wav", 0}}));
  typedTurn(t, 12, 1, "typist");  // Anna: an other word for the secretary wins box 12
  EXPECT_EQ(ui.Bubble1->text(), "Yes, or a secretary.");
  next();
  // Ben, Anna (wrong), Ben, Anna (wrong), Ben.
  rightTurn(t, 5, 17);
  next();
  typedTurn(t, 9, 2, "shop");
  EXPECT_EQ(ui.Bubble1->text(), "No, she's a shop assistant.");
  EXPECT_TRUE(shown(number(9)));
  next();
  rightTurn(t, 17, 18);
  next();
  typedTurn(t, 1, 3, "barber");
  next();
  from = mark();
  rightTurn(t, 10, 19);
  const long long answered = 1300;  // the reply began after the spoken question
  advance(2019);
  EXPECT_TRUE(ui.Bubble1->text().startsWith("Yes"));
  advance(1);
  EXPECT_EQ(ui.Bubble1->text(), "Ben wins.");
  EXPECT_EQ(t.game().WinnerName(), "Ben");
  // The chain up the first column is stroked from the bottom to the top.
  EXPECT_EQ(ui.BlockBox->chain(), (std::vector<int>{10, 17, 5, 13}));
  for (int box : {10, 17, 5, 13}) EXPECT_LT(qGray(centrePixel(box).rgb()), 80) << box;
  EXPECT_EQ(centrePixel(12), Red);  // Anna's box off the chain
  advance(799);
  EXPECT_FALSE(shown(ui.Again));
  advance(1);
  EXPECT_TRUE(shown(ui.Again));
  EXPECT_FALSE(shown(t.stopButton()) || shown(ui.InputBoxes) || shown(ui.Command4));
  EXPECT_EQ(t.focusWidget(), ui.Again->yesButton());
  EXPECT_EQ(soundsSince(from), (Sounds{{"e9204.wav", 20},
                                       {"e9119.wav", 1220},
                                       {"e9202.wav", answered + 20},
                                       {"e9019.wav", answered + 520},
                                       {"success.wav", answered + 2020}}));
  // Clicking the winner's bubble says nothing again.
  from = mark();
  click(ui.Bubble1);
  advance(1000);
  EXPECT_TRUE(soundsSince(from).empty());

  // After Ben has won, Anna starts, and nothing of the game that ended is left to come.
  ui.Again->yesButton()->click();
  EXPECT_EQ(ui.Label1->text(), "Anna's turn. Choose a number:");
  EXPECT_TRUE(shown(t.stopButton()));
  for (int box = 1; box <= 20; ++box) {
    EXPECT_EQ(boxPixel(box), White) << box;
    EXPECT_TRUE(shown(number(box)) && area(box)->isEnabled()) << box;
  }
  EXPECT_TRUE(ui.BlockBox->chain().empty());
  from = mark();
  advance(10000);
  EXPECT_TRUE(soundsSince(from).empty());
  EXPECT_FALSE(shown(ui.Again) || shown(ui.Bubble1) || shown(ui.Command4));
  EXPECT_TRUE(shown(t.stopButton()) && shown(ui.Label1) && shown(ui.Text1) && ui.Text1->isEnabled());
}

// The easy game: a click picks a box, a double-click chooses it; the five answers, keys 1 to
// 5, Enter and Space, and a double-click on an answer.
TEST_F(MenAtWorkTest, EasyGameAnswersByMouseAndKeys) {
  MenAtWork& t = open();
  start(t, 1);
  click(area(7));
  EXPECT_EQ(ui.Text1->text(), "7");
  EXPECT_TRUE(ui.Text1->isEnabled());
  EXPECT_EQ(ui.Text1->cursorPosition(), 1);
  EXPECT_EQ(t.game().CurrentQuestion().asked, 0);

  // All 48 free: the secretary first, then four more women, and the third is asked.
  services.random.script({0.0, 0.999, 0.5, 0.25, 0.75, 0.4});
  Mark from = mark();
  doubleClick(area(7));
  EXPECT_FALSE(ui.Text1->isEnabled());
  EXPECT_EQ(ui.QuestionBox->text(), "What do you call a woman who makes up medicines?");
  EXPECT_TRUE(shown(ui.Picture1));
  EXPECT_EQ(ui.Answers[0]->text(), "1  She's a secretary.");
  EXPECT_EQ(ui.Answers[1]->text(), "2  She's a laundress.");
  EXPECT_EQ(ui.Answers[2]->text(), "3  She's a chemist.");
  EXPECT_EQ(ui.Answers[3]->text(), "4  She's a housewife.");
  EXPECT_EQ(ui.Answers[4]->text(), "5  She's a librarian.");
  EXPECT_FALSE(ui.Command3->isEnabled());
  advance(1300);
  EXPECT_EQ(soundsSince(from), (Sounds{{"e9205.wav", 20}, {"e9109.wav", 1220}}));

  // Enter and Space do nothing before an answer is picked; other keys are dropped.
  QWidget* focus = t.focusWidget();
  ASSERT_NE(focus, nullptr);
  key(focus, Qt::Key_Return, "\r");
  key(focus, Qt::Key_7, "7");
  key(focus, Qt::Key_A, "a");
  EXPECT_TRUE(shown(ui.Picture1));
  key(focus, Qt::Key_4, "4");
  EXPECT_TRUE(ui.Answers[3]->isChecked());
  EXPECT_TRUE(ui.Command3->isEnabled());
  key(t.focusWidget(), Qt::Key_3, "3");
  EXPECT_TRUE(ui.Answers[2]->isChecked());
  EXPECT_FALSE(ui.Answers[3]->isChecked());
  from = mark();
  key(t.focusWidget(), Qt::Key_Space, " ");
  EXPECT_FALSE(shown(ui.Picture1));
  EXPECT_EQ(ui.Bubble1->text(), "Yes, she's a chemist.");
  advance(1020);
  EXPECT_EQ(soundsSince(from), (Sounds{{"e9202.wav", 20}, {"e9009.wav", 520}}));
  EXPECT_EQ(boxPixel(7), Blue);
  advance(1000);
  ui.Command4->click();

  // Anna: a wrong answer by a double-click; the box stays free for either player.
  services.random.script({0.0});  // the first free draws: 2, 3, 4, ... ; asks position 1
  type(ui.Text1, "20");
  enter(ui.Text1);
  const std::array<int, 5> offered = t.game().CurrentQuestion().offered;
  const int asked = t.game().CurrentQuestion().asked;
  const std::size_t wrong = offered[0] == asked ? 1 : 0;
  from = mark();
  doubleClick(ui.Answers[wrong]);
  EXPECT_EQ(ui.Bubble1->text(), QString::fromStdString(work::ReplyText(asked, false, false)));
  advance(1000);
  EXPECT_EQ(soundsSince(from)[0].name, "e9203.wav");
  EXPECT_TRUE(shown(ui.Command4));
  EXPECT_TRUE(shown(number(20)) && area(20)->isEnabled());
  EXPECT_EQ(boxPixel(20), White);
  // The reply is spoken again on a click on the bubble.
  advance(1000);
  from = mark();
  click(ui.Bubble1);
  advance(600);
  EXPECT_EQ(soundsSince(from), (Sounds{{"e9203.wav", 20},
                                       {"e90" + std::string(asked < 10 ? "0" : "") +
                                            std::to_string(asked) + ".wav",
                                        520}}));
}

TEST_F(MenAtWorkTest, BadBoxNumbersBeepAndWonBoxesRefuseClicks) {
  MenAtWork& t = open();
  start(t, 2);
  rightTurn(t, 12, 1);
  next();
  struct Case {
    const char* typed;
    bool beeps;
    const char* left;  // what stays in the box
  };
  const Case cases[] = {{"", true, ""},     {"0", true, ""},  {"21", true, ""},
                        {"99", true, ""},   {"12", true, ""}, {"x", true, ""}};  // x is dropped
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ui.Text1->clear();
    const int beeps = services.beeper.count;
    type(ui.Text1, c.typed);
    enter(ui.Text1);
    EXPECT_EQ(services.beeper.count - beeps, c.beeps ? 1 : 0);
    EXPECT_EQ(ui.Text1->text(), c.left);
    EXPECT_TRUE(ui.Text1->isEnabled());
    EXPECT_EQ(t.game().CurrentQuestion().asked, 1);  // still the last question
  }
  // Letters and a third digit never get in, and say nothing.
  const int beeps = services.beeper.count;
  type(ui.Text1, "a1b23");
  EXPECT_EQ(ui.Text1->text(), "12");
  EXPECT_EQ(services.beeper.count, beeps);
  ui.Text1->clear();
  // The won box's area does not react; a free one does.
  click(area(12));
  doubleClick(area(12));
  EXPECT_EQ(ui.Text1->text(), "");
  EXPECT_TRUE(ui.Text1->isEnabled());
  // Pasted text keeps only what a box number can be.
  ui.Text1->insert("4x");
  EXPECT_EQ(ui.Text1->text(), "");
  ui.Text1->insert("4");
  drawHarder(2);
  enter(ui.Text1);
  EXPECT_FALSE(ui.Text1->isEnabled());
  EXPECT_EQ(t.game().ChosenBox(), 4);
}

// The answer strip takes small letters, spaces and full stops; odd text, typed or pasted,
// is simply a wrong answer.
TEST_F(MenAtWorkTest, TypedAnswersAndTheirFilter) {
  MenAtWork& t = open();
  s.AccuracyLevel = 1;
  start(t, 2);
  drawHarder(10);
  type(ui.Text1, "3");
  enter(ui.Text1);
  advance(1300);
  int beeps = services.beeper.count;
  type(ui.InputText, " 1-'");
  EXPECT_EQ(services.beeper.count - beeps, 4);
  EXPECT_EQ(ui.InputText->text(), "");
  beeps = services.beeper.count;
  enter(ui.InputText);
  EXPECT_EQ(services.beeper.count - beeps, 1);
  EXPECT_TRUE(ui.InputText->isEnabled());
  type(ui.InputText, "Doctor");
  Mark from = mark();
  enter(ui.InputText);
  EXPECT_EQ(ui.InputText->text(), "doctor.");
  EXPECT_EQ(ui.Bubble1->text(), "Yes, or a nurse.");
  EXPECT_TRUE(ui.InputLabel->styleSheet().contains(VbColour(0x0099A8AC).name()));
  advance(600);
  EXPECT_EQ(soundsSince(from), (Sounds{{"e9202.wav", 20}, {"e9310.wav", 520}}));
  next();

  const QString odd[] = {QString::fromUtf8("Привет мир"), "secretary\n\nnurse", "\t\x01 ",
                         QString(500, 'x'), QString::fromUtf8("\xF0\x9F\x98\x80"), "1234"};
  const int boxes[] = {1, 2, 4, 5, 6, 7};  // box 3 is won
  int turn = 0;
  for (const QString& text : odd) {
    SCOPED_TRACE(text.toStdString());
    drawHarder(20 + turn);
    type(ui.Text1, QString::number(boxes[turn++]));
    enter(ui.Text1);
    ASSERT_TRUE(shown(ui.InputBoxes));
    ui.InputText->insert(text);  // as a paste arrives
    enter(ui.InputText);
    if (ui.InputText->isEnabled()) {  // nothing got in: the box beeped and waits
      type(ui.InputText, "x");
      enter(ui.InputText);
    }
    EXPECT_TRUE(ui.Bubble1->text().startsWith("No, he's a")) << ui.Bubble1->text().toStdString();
    next();
  }
}

TEST_F(MenAtWorkTest, TheQuestionIsSpokenAgainOnlyWhileItShows) {
  MenAtWork& t = open();
  Mark from = mark();
  click(ui.QuestionBox);
  advance(2000);
  EXPECT_TRUE(soundsSince(from).empty());
  start(t, 2);
  from = mark();
  click(ui.QuestionBox);  // a turn without a question yet
  advance(2000);
  EXPECT_TRUE(soundsSince(from).empty());

  drawHarder(48);
  type(ui.Text1, "6");
  enter(ui.Text1);
  advance(2600);
  from = mark();
  click(ui.QuestionBox);
  advance(1300);
  EXPECT_EQ(soundsSince(from), (Sounds{{"e9204.wav", 20}, {"e9148.wav", 1220}}));
  from = mark();
  key(ui.QuestionBox, Qt::Key_Return, "\r");  // the keyboard's way to the same
  advance(1300);
  EXPECT_EQ(soundsSince(from), (Sounds{{"e9204.wav", 20}, {"e9148.wav", 1220}}));
  type(ui.InputText, "electrisian");
  enter(ui.InputText);
  EXPECT_EQ(ui.Bubble1->text(), "No, he's an electrician.");
  from = mark();
  click(ui.QuestionBox);  // the reply is showing
  advance(600);
  EXPECT_EQ(soundsSince(from), (Sounds{{"e9203.wav", 20}, {"e9048.wav", 520}}));
}

TEST_F(MenAtWorkTest, StopCancelsEverything) {
  MenAtWork& t = open();
  start(t, 2);
  rightTurn(t, 12, 1);
  advance(20);
  EXPECT_EQ(boxPixel(12), Blue);
  next();
  drawHarder(30);
  type(ui.Text1, "2");
  enter(ui.Text1);
  advance(100);
  Mark from = mark();
  t.stopButton()->click();
  advance(5000);
  EXPECT_EQ(soundsSince(from), (Sounds{{"Blank.wav", 0}}));
  EXPECT_FALSE(t.busy());
  EXPECT_FALSE(shown(ui.Picture1) || shown(ui.InputBoxes) || shown(ui.Bubble1) ||
               shown(ui.Text1) || shown(ui.Label1) || shown(ui.Command4) || shown(t.stopButton()));
  EXPECT_TRUE(shown(t.startButton()) && shown(t.optionsButton()) && shown(t.notesButton()) && shown(t.menuButton()));
  EXPECT_TRUE(ui.QuestionBox->text().isEmpty());
  EXPECT_EQ(boxPixel(12), White);
  EXPECT_TRUE(shown(number(12)));
  EXPECT_EQ(ui.BlockBox->grab().toImage().pixelColor(3, Px(705)), Red);

  // Stop in the middle of a reply that wins a box: nothing more happens.
  start(t, 2);
  rightTurn(t, 5, 2);
  t.stopButton()->click();
  from = mark();
  advance(5000);
  EXPECT_TRUE(soundsSince(from).empty());
  EXPECT_EQ(boxPixel(5), White);
  EXPECT_FALSE(shown(ui.Command4));
}

TEST_F(MenAtWorkTest, SeeTheAnswersShowsTheListInTheNotesLanguage) {
  MenAtWork& t = open();
  s.HelpLanguage = -1;
  start(t, 3);
  auto& list = Form<work_art::Vocab>();
  ASSERT_TRUE(list.isVisible());
  EXPECT_FALSE(shown(t.startButton()) || shown(t.optionsButton()) || shown(t.notesButton()) || shown(t.menuButton()));
  EXPECT_EQ(list.Label1->text(), "");
  EXPECT_TRUE(list.Text1->toPlainText().startsWith("\n\n A secretary works in an office.\n"));
  EXPECT_TRUE(list.Text1->toPlainText().endsWith(" An electrician works with electricity."));
  // Keys that would change the list are dropped.
  list.Text1->setFocus();
  type(list.Text1, "abc");
  key(list.Text1, Qt::Key_Delete, {});
  EXPECT_TRUE(list.Text1->toPlainText().startsWith("\n\n A secretary"));
  list.CloseButton->click();
  EXPECT_FALSE(list.isVisible());
  EXPECT_TRUE(shown(t.startButton()) && shown(t.optionsButton()) && shown(t.notesButton()) && shown(t.menuButton()));

  s.HelpLanguage = 2;
  start(t, 3);
  EXPECT_EQ(list.Label1->text(), "Berufe und Arbeit:");
  key(list.Text1, Qt::Key_Escape, {});
  EXPECT_FALSE(list.isVisible());
  s.HelpLanguage = -1;  // no language chosen: the heading stays
  start(t, 3);
  EXPECT_EQ(list.Label1->text(), "Berufe und Arbeit:");
  list.CloseButton->click();
}

// What assistive technology does: the press action on a box's area chooses it, and checking
// an answer (without a click) lets "OK" take it.
TEST_F(MenAtWorkTest, AssistiveActionsChooseABoxAndAnAnswer) {
  MenAtWork& t = open();
  start(t, 1);
  services.random.script({0.0, 0.999, 0.5, 0.25, 0.75, 0.0});  // asks the secretary
  area(16)->click();
  EXPECT_EQ(t.game().ChosenBox(), 16);
  EXPECT_EQ(ui.Text1->text(), "16");
  ASSERT_TRUE(shown(ui.Picture1));
  EXPECT_EQ(ui.Answers[0]->text(), "1  She's a secretary.");
  ui.Answers[0]->setChecked(true);
  EXPECT_TRUE(ui.Command3->isEnabled());
  ui.Command3->click();
  EXPECT_EQ(ui.Bubble1->text(), "Yes, she's a secretary.");
  advance(20);
  EXPECT_FALSE(area(16)->isEnabled());
  EXPECT_EQ(area(16)->accessibleName(), "Box 16, won by Ben");
  // A second press on the won box does nothing.
  advance(2000);
  ui.Command4->click();
  area(16)->click();
  EXPECT_EQ(ui.Text1->text(), "");
  EXPECT_TRUE(ui.Text1->isEnabled());
}

// Anna wins the easy game across the second row while Ben's answers are wrong; after a win
// by player 1, Ben starts the next game, and "No" ends it.
TEST_F(MenAtWorkTest, AWholeEasyGameWonAcrossTheBoard) {
  MenAtWork& t = open();
  start(t, 1);
  auto answer = [&](int box, bool right) {
    type(ui.Text1, QString::number(box));
    enter(ui.Text1);
    ASSERT_TRUE(shown(ui.Picture1));
    advance(1300);
    const work::Question& q = t.game().CurrentQuestion();
    int position = 0;
    for (int k = 0; k < 5; ++k)
      if ((q.offered[static_cast<std::size_t>(k)] == q.asked) == right) position = k;
    key(t.focusWidget(), Qt::Key_1 + position, QString::number(position + 1));
    key(t.focusWidget(), Qt::Key_Return, "\r");
    EXPECT_EQ(ui.Bubble1->text().startsWith("Yes"), right);
  };
  for (int box : {5, 9, 12, 6}) {
    EXPECT_EQ(ui.Label1->text(), "Ben's turn. Choose a number:");
    answer(13, false);
    next();
    EXPECT_EQ(ui.Label1->text(), "Anna's turn. Choose a number:");
    answer(box, true);
    next();
  }
  answer(13, false);
  next();
  const Mark from = mark();
  answer(14, true);
  advance(2019);
  EXPECT_NE(ui.Bubble1->text(), "Anna wins.");
  advance(1);
  EXPECT_EQ(ui.Bubble1->text(), "Anna wins.");
  for (int box : {5, 9, 12, 6, 14}) EXPECT_EQ(boxPixel(box), Red) << box;
  EXPECT_EQ(boxPixel(13), White);
  advance(800);
  ASSERT_TRUE(shown(ui.Again));
  const Sounds end = soundsSince(from);
  ASSERT_FALSE(end.empty());
  EXPECT_EQ(end.back(), (PlayedSound{"success.wav", 1300 + 2020}));

  ui.Again->yesButton()->click();
  EXPECT_EQ(ui.Label1->text(), "Ben's turn. Choose a number:");
  answer(7, false);
  t.stopButton()->click();
  advance(3000);
  EXPECT_FALSE(shown(ui.Command4) || shown(ui.Bubble1) || shown(ui.Label1));
  EXPECT_TRUE(shown(t.startButton()));
}

namespace {

QString AccessibleName(QWidget* w) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(w);
  return accessible ? accessible->text(QAccessible::Name) : QString();
}

}  // namespace

// The question is what a screen reader reads on the question strip, and each new question is
// announced; the strip keeps its name for whoever looks it up.
TEST_F(MenAtWorkTest, TheQuestionIsReadOutAndAnnounced) {
  Announcements announced;
  MenAtWork& t = open();
  EXPECT_EQ(ui.QuestionBox->objectName(), "QuestionBox");
  for (int mode : {1, 2}) {
    SCOPED_TRACE(mode == 1 ? "easy game" : "harder game");
    start(t, mode);
    EXPECT_EQ(AccessibleName(ui.Label1), ui.Label1->text());
    EXPECT_EQ(announced.count(ui.QuestionBox), 0);
    if (mode == 2)
      drawHarder(44);
    else
      services.random.script({0.0, 0.999, 0.5, 0.25, 0.75, 0.0});
    type(ui.Text1, "13");
    enter(ui.Text1);
    const QString question =
        mode == 2 ? "What do you call a man who repairs burst pipes?"
                  : "What do you call a woman who works in an office?";
    EXPECT_EQ(ui.QuestionBox->text(), question);
    EXPECT_EQ(AccessibleName(ui.QuestionBox), question);
    EXPECT_EQ(announced.count(ui.QuestionBox), 1);
    if (mode == 2) {
      EXPECT_EQ(AccessibleName(ui.InputLabel), ui.InputLabel->text());
    }
    t.stopButton()->click();
    EXPECT_EQ(AccessibleName(ui.QuestionBox), "");
    announced.heard.clear();
  }
}

// The longest names the names box takes, of the widest letters, are shown whole: the turn
// label with the box-number box after it stays on the panel, and the winner's bubble holds
// the whole name.
TEST_F(MenAtWorkTest, TheLongestNamesFit) {
  const std::string longest(PlayerNameLength, 'W');
  s.Player1Name = longest;
  s.Player2Name = longest;
  MenAtWork& t = open();
  start(t, 2);
  const QString turn = QString::fromStdString(longest) + "'s turn. Choose a number:";
  EXPECT_EQ(ui.Label1->text(), turn);
  EXPECT_LE(QFontMetrics(ui.Label1->font()).horizontalAdvance(turn), ui.Label1->width());
  EXPECT_GE(ui.Label1->x(), 0);
  EXPECT_EQ(ui.Text1->x(), ui.Label1->geometry().right() + 1 + Px(240));
  EXPECT_LE(ui.Text1->geometry().right(), t.Background->width());
  // A short name keeps the label's own size.
  s.Player1Name = "Anna";
  s.Player2Name = "Ben";
  t.stopButton()->click();
  start(t, 2);
  EXPECT_EQ(ui.Label1->font().pixelSize(), VbFont("Comic Sans MS", 15.75).pixelSize());

  // The winner's bubble: player 2 up the first column while player 1 answers wrongly.
  s.Player1Name = longest;
  s.Player2Name = longest;
  t.stopButton()->click();
  start(t, 2);
  rightTurn(t, 13, 44);
  next();
  typedTurn(t, 12, 1, "baker");
  next();
  rightTurn(t, 5, 17);
  next();
  typedTurn(t, 9, 2, "baker");
  next();
  rightTurn(t, 17, 18);
  next();
  typedTurn(t, 1, 3, "baker");
  next();
  rightTurn(t, 10, 19);
  advance(2020);
  ASSERT_EQ(ui.Bubble1->text(), QString::fromStdString(longest) + " wins.");
  EXPECT_TRUE(TextInsideBubble(ui.Bubble1));
  advance(800);
}

// Dragged small, the window keeps the whole panel in view: every button stays reachable.
TEST_F(MenAtWorkTest, TheWindowNeverShrinksBelowThePanel) {
  MenAtWork& t = open();
  t.resize(200, 150);
  EXPECT_TRUE(t.rect().contains(t.Background->geometry()))
      << t.size().width() << "x" << t.size().height();
  const QRect normal = t.Background->geometry();
  t.resize(2000, 1500);  // larger is fine: the panel stays in the middle
  EXPECT_EQ(t.Background->size(), normal.size());
  EXPECT_TRUE(t.rect().contains(t.Background->geometry()));
}

// The reply and the winner are said by the foreman: the bubble's tail reaches down to the
// hard hat at the left of the players' card.
TEST_F(MenAtWorkTest, TheReplyBubblePointsAtTheForeman) {
  MenAtWork& t = open();
  start(t, 2);
  rightTurn(t, 13, 44);
  ASSERT_TRUE(shown(ui.Bubble1));
  QWidget* players = child<QWidget>(&t, "Players");
  EXPECT_EQ(ui.Bubble1->tail(), BubbleTail::DownLeft);
  EXPECT_EQ(ui.Bubble1->geometry().bottom() + 1, players->y());
  EXPECT_EQ(ui.Bubble1->x(), players->x());
}

// A learner who cannot see the board hears who holds which hexagon: the board's description
// follows each box won and is announced; the five answers are reached by Up and Down as well
// as by digits, and whose turn it is is said on the box-number box.
TEST_F(MenAtWorkTest, TheBoardIsDescribedAndTheAnswersReachedByArrows) {
  AnnouncementRecorder heard;
  MenAtWork& t = open();
  EXPECT_EQ(AccessibleWords(ui.BlockBox), QString("The board ") + work_art::BoardView::IdleDescription);
  start(t, 1);
  EXPECT_TRUE(heard.said("Ben's turn. Choose a number:")) << heard.transcript();
  EXPECT_TRUE(AccessibleWords(ui.Text1).contains("Ben's turn. Choose a number:"));
  EXPECT_TRUE(AccessibleWords(ui.BlockBox).contains("Anna has no box yet. Ben has no box yet."));

  // The chemist is the third answer: Down from nothing picks the first, Up from the first
  // goes round to the fifth, and the digits still pick at once.
  services.random.script({0.0, 0.999, 0.5, 0.25, 0.75, 0.4});
  type(ui.Text1, "7");
  enter(ui.Text1);
  struct Step {
    int key;
    int checked;  // 1..5
  };
  const Step steps[] = {{Qt::Key_Down, 1}, {Qt::Key_Up, 5}, {Qt::Key_Up, 4}, {Qt::Key_Down, 5},
                        {Qt::Key_Down, 1}, {Qt::Key_2, 2},  {Qt::Key_Down, 3}};
  for (const Step& step : steps) {
    key(t.focusWidget(), step.key, {});
    const QRadioButton* option = ui.Answers[static_cast<std::size_t>(step.checked - 1)];
    EXPECT_TRUE(option->isChecked()) << step.checked;
    EXPECT_EQ(t.focusWidget(), option) << step.checked;
  }
  key(t.focusWidget(), Qt::Key_Return, "\r");
  EXPECT_EQ(ui.Bubble1->text(), "Yes, she's a chemist.");
  advance(1020);
  const QString afterMove =
      "Anna has no box yet. Ben has box 7. Free boxes: 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, "
      "14, 15, 16, 17, 18, 19 and 20.";
  EXPECT_EQ(ui.BlockBox->accessibleDescription(), afterMove);
  EXPECT_TRUE(heard.said(afterMove)) << heard.transcript();

  // After "Next" the other player's turn is said again, and "Stop" leaves the board idle.
  advance(1000);
  heard.heard.clear();
  key(ui.Command4, Qt::Key_Space, " ");
  EXPECT_TRUE(heard.said("Anna's turn. Choose a number:")) << heard.transcript();
  EXPECT_TRUE(AccessibleWords(ui.Text1).contains("Anna's turn. Choose a number:"));
  t.stopButton()->click();
  EXPECT_EQ(ui.BlockBox->accessibleDescription(), work_art::BoardView::IdleDescription);
}
