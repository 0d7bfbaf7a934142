#include "games/meet_the_family/family.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>

#include "games/meet_the_family/family_portraits.h"
#include "shell/kit/again_panel.h"
#include "shell/kit/answer_box.h"
#include "shell/forms.h"
#include "shell/game_selecter.h"
#include "shell/options/options1.h"
#include "shell/kit/speech_bubble.h"
#include "shell/testing/announcements.h"
#include "shell/testing/game_screen_test.h"

namespace {

using Sounds = std::vector<PlayedSound>;

class FamilyTest : public GameScreenTest<Family, 6> {
 protected:
  struct Controls {
    QWidget* Album;
    QWidget* Cover;
    std::array<QLabel*, 2> Photo;
    std::array<QLabel*, 2> Question;
    std::array<QLabel*, 2> Title;
    QWidget* Table;
    std::array<QLabel*, 6> Number;
    std::array<QLabel*, 6> Guess;
    std::array<QLabel*, 6> Score;
    SpeechBubble* Bubble1;
    AnswerBox* Text1;
    QWidget* HelpList;
    std::array<QAbstractButton*, 12> Person;
    QWidget* Picture1;
    QPushButton* ComBack;
    QPushButton* ComShut;
    QPushButton* ComNext;
    AgainPanel* Again;
    QPushButton* ComYes;
    QPushButton* ComNo;
  };

  void findControls(Family& f) override {
    ui.Album = child(&f, "Album");
    ui.Cover = child(&f, "Cover");
    for (int i = 0; i < 2; ++i) {
      const auto at = static_cast<std::size_t>(i);
      ui.Photo[at] = child<QLabel>(&f, QString("Photo(%1)").arg(i));
      ui.Question[at] = child<QLabel>(&f, QString("Question(%1)").arg(i));
      ui.Title[at] = child<QLabel>(&f, QString("Title(%1)").arg(i));
    }
    ui.Table = child(&f, "Table");
    for (int i = 0; i < 6; ++i) {
      const auto at = static_cast<std::size_t>(i);
      ui.Number[at] = child<QLabel>(&f, QString("Number(%1)").arg(i));
      ui.Guess[at] = child<QLabel>(&f, QString("Guess(%1)").arg(i));
      ui.Score[at] = child<QLabel>(&f, QString("Score(%1)").arg(i));
    }
    ui.Bubble1 = child<SpeechBubble>(&f, "Bubble1");
    ui.Text1 = child<AnswerBox>(&f, "Text1");
    ui.HelpList = child(&f, "HelpList");
    for (int i = 0; i < 12; ++i)
      ui.Person[static_cast<std::size_t>(i)] = child<QAbstractButton>(&f, QString("Person(%1)").arg(i));
    ui.Picture1 = child(&f, "Picture1");
    ui.ComBack = child<QPushButton>(&f, "ComBack");
    ui.ComShut = child<QPushButton>(&f, "ComShut");
    ui.ComNext = child<QPushButton>(&f, "ComNext");
    ui.Again = child<AgainPanel>(&f, "Again");
    ui.ComYes = child<QPushButton>(&f, "ComYes");
    ui.ComNo = child<QPushButton>(&f, "ComNo");
  }
  QWidget* answerField() override { return ui.Text1; }

  // "Start", the mode chosen in the selector, and "OK"; the game hides `first` and `second`.
  void start(Family& f, int mode, int first = 1, int second = 2) {
    services.random.script({(first - 0.5) / 10, (second - 0.5) / 10});
    GameScreenTest::start(f, mode);
  }

  // A question typed and entered.
  void ask(const QString& text) {
    type(text);
    enter();
  }
  // A question answered by Peter, up to the emptied box two seconds later.
  void askAndWait(const QString& text) {
    ask(text);
    advance(20 + 2000);
  }

  QStringList rows() const {
    QStringList out;
    for (std::size_t i = 0; i < 6; ++i)
      if (!ui.Guess[i]->text().isEmpty()) out << ui.Guess[i]->text() + " " + ui.Score[i]->text();
    return out;
  }
  bool photosShown() const { return shown(ui.Photo[0]) && shown(ui.Photo[1]); }
  bool questionMarksShown() const { return shown(ui.Question[0]) && shown(ui.Question[1]); }

  // The screen as "Stop" leaves it.
  void expectIdle(Family& f) {
    EXPECT_TRUE(shown(ui.Cover));
    EXPECT_FALSE(shown(ui.Album) || shown(ui.Table) || shown(ui.HelpList) || shown(ui.Again) ||
                 shown(ui.Bubble1) || shown(ui.Text1) || shown(ui.Picture1) || shown(f.stopButton()));
    EXPECT_FALSE(shown(ui.Question[0]) || shown(ui.Question[1]) || shown(ui.Photo[0]) ||
                 shown(ui.Photo[1]));
    EXPECT_TRUE(ui.Title[0]->text().isEmpty() && ui.Title[1]->text().isEmpty());
    EXPECT_TRUE(ui.Text1->text().isEmpty());
    EXPECT_TRUE(ui.Bubble1->text().isEmpty());
    EXPECT_TRUE(shown(f.startButton()) && shown(f.optionsButton()) && shown(f.notesButton()) && shown(f.menuButton()));
    EXPECT_FALSE(f.busy());
  }

  Controls ui{};
};

}  // namespace

TEST_F(FamilyTest, TheScreenOpensOnTheClosedAlbum) {
  Family& f = open();
  EXPECT_EQ(f.windowTitle(), "Brightwick - Meet the Family");
  EXPECT_TRUE(shown(f.startButton()) && shown(f.menuButton()));
  EXPECT_FALSE(shown(f.stopButton()));
  EXPECT_EQ(f.focusWidget(), f.startButton());
  EXPECT_TRUE(shown(ui.Cover));
  EXPECT_EQ(ui.Cover->findChild<QLabel*>("CoverTitle")->text(), "Peter's photo album");
  EXPECT_FALSE(shown(ui.Album) || shown(ui.Table) || shown(ui.HelpList) || shown(ui.Bubble1) ||
               shown(ui.Text1) || shown(ui.Picture1) || shown(ui.Again));
  EXPECT_EQ(ui.Number[0]->text(), "1");
  EXPECT_EQ(ui.Number[5]->text(), "6");
  EXPECT_EQ(ui.Question[1]->text(), "?");
  EXPECT_EQ(ui.Person[11]->text(), "Are they ");
  EXPECT_EQ(ui.Person[0]->text(), " and ");
  EXPECT_EQ(ui.Person[5]->text(), "your grandfather");

  // "Options" shows only that the game has none.
  f.optionsButton()->click();
  advance(40);
  Options1& options = Form<Options1>();
  EXPECT_TRUE(shown(options.Label3));
  EXPECT_EQ(options.Label3->text(), "There are no options available in this game.");
}

TEST_F(FamilyTest, AnEasyGameWonOnTheThirdQuestion) {
  s.PictureDir = BW_TEST_PICTURE_DIR;
  Family& f = open();
  Mark from = mark();
  start(f, 1, 8, 5);  // the brother and the aunt
  EXPECT_EQ(soundsSince(from), (Sounds{{"e7201.wav", 20}}));
  EXPECT_EQ(f.game().hidden(), (family::HiddenPeople{8, 5}));
  EXPECT_TRUE(shown(ui.Bubble1));
  EXPECT_EQ(ui.Bubble1->text(), "Who are these two people?");
  EXPECT_TRUE(questionMarksShown());
  EXPECT_FALSE(shown(ui.Photo[0]) || shown(ui.Photo[1]) || shown(ui.Cover));
  EXPECT_TRUE(shown(ui.Album) && shown(ui.Table) && shown(ui.HelpList) && shown(ui.Text1));
  EXPECT_TRUE(shown(f.stopButton()));
  EXPECT_FALSE(shown(f.startButton()) || shown(f.optionsButton()) || shown(f.notesButton()) || shown(f.menuButton()));
  EXPECT_EQ(f.focusWidget(), ui.Text1);
  EXPECT_TRUE(rows().isEmpty());

  // The first question put together from the word list.
  doubleClick(ui.Person[11]);
  EXPECT_FALSE(shown(ui.Bubble1));  // Peter waits while the question is written
  doubleClick(ui.Person[2]);
  doubleClick(ui.Person[0]);
  doubleClick(ui.Person[1]);
  EXPECT_EQ(ui.Text1->text(), "Are they your mother and your father");
  EXPECT_EQ(f.focusWidget(), ui.Text1);
  from = mark();
  enter();
  EXPECT_EQ(ui.Text1->text(), "Are they your mother and your father?");
  EXPECT_FALSE(ui.Text1->isEnabled());
  EXPECT_EQ(rows(), QStringList{"Your mother and your father? 0"});
  EXPECT_EQ(ui.Bubble1->text(), "Bad luck!\nTry again.");
  EXPECT_TRUE(shown(ui.Bubble1));
  advance(2019);
  EXPECT_EQ(ui.Text1->text(), "Are they your mother and your father?");
  advance(1);
  EXPECT_EQ(soundsSince(from), (Sounds{{"e7205.wav", 20}}));
  EXPECT_TRUE(ui.Text1->text().isEmpty());
  EXPECT_TRUE(ui.Text1->isEnabled());
  EXPECT_EQ(f.focusWidget(), ui.Text1);
  EXPECT_TRUE(shown(ui.Bubble1));  // until the learner types again

  from = mark();
  askAndWait("Are they your bro and your sister and your brother?");
  EXPECT_EQ(soundsSince(from), (Sounds{{"e7206.wav", 20}}));
  EXPECT_EQ(ui.Bubble1->text(), "One is correct ...\nBut which one?");

  // Named both: the photos are turned round and named, then the verdict.
  from = mark();
  ask("Are they your aunty and your brother");
  EXPECT_EQ(rows(), (QStringList{"Your mother and your father? 0",
                                 "Your sister and your brother? 1", "Your aunt and your brother? 2"}));
  EXPECT_FALSE(shown(ui.Bubble1));
  advance(999);
  EXPECT_TRUE(questionMarksShown());
  advance(1);
  EXPECT_FALSE(shown(ui.Question[0]) || shown(ui.Question[1]));
  EXPECT_TRUE(photosShown());
  EXPECT_EQ(ui.Title[0]->text(), "My brother");
  EXPECT_EQ(ui.Title[1]->text(), "My aunt");
  EXPECT_EQ(ui.Photo[0]->accessibleName(), "My brother");
  ASSERT_FALSE(ui.Photo[0]->pixmap().isNull());
  EXPECT_EQ(ui.Photo[0]->pixmap().size(), QSize(family_art::PhotoWidth, family_art::PhotoHeight));
  EXPECT_EQ(ui.Photo[0]->pixmap().toImage().pixel(64, 150),
            QImage(QString(BW_TEST_PICTURE_DIR) + "Person7.gif").pixel(64, 150));
  EXPECT_FALSE(shown(ui.HelpList) || shown(ui.Text1));
  EXPECT_TRUE(shown(ui.Table));
  advance(20 + 1200 + 1200 - 1);
  EXPECT_FALSE(shown(ui.Bubble1));
  advance(1);
  EXPECT_EQ(ui.Bubble1->text(), "Well done!\nYou win.");
  advance(20 + 1600 - 1);
  EXPECT_FALSE(shown(ui.Again));
  advance(1);
  EXPECT_EQ(soundsSince(from), (Sounds{{"e7008.wav", 1020},
                                       {"e7105.wav", 2220},
                                       {"e7207.wav", 3440}}));
  EXPECT_TRUE(shown(ui.Again));
  EXPECT_EQ(f.focusWidget(), ui.ComYes);
  EXPECT_FALSE(shown(f.stopButton()));
  EXPECT_FALSE(f.busy());
  EXPECT_TRUE(f.game().won());
}

TEST_F(FamilyTest, AHarderGameLostAfterSixQuestionsWithItsRefusals) {
  Family& f = open();
  start(f, 2, 1, 2);  // the grandmother and the grandfather
  EXPECT_FALSE(shown(ui.HelpList));

  // None of the refusals uses up a question; the text stays for putting right.
  struct Refusal {
    const char* typed;
    const char* message;
    const char* sound;
  };
  const Refusal refusals[] = {
      {"Are they brother and your aunt", "You must use \"your\".", "e7203.wav"},
      {"Are they parents?", "You must use \"your\".", "e7203.wav"},
      {"Is it your father", "Two people, please!", "e7202.wav"},
      {"Is it your dog?", "I don't understand!\nTry again.", "eg001.wav"},
      {"Hello", "You must use \"your\".", "e7203.wav"},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.typed);
    ui.Text1->clear();
    const Mark from = mark();
    ask(r.typed);
    EXPECT_EQ(messageText(), r.message);
    EXPECT_EQ(soundsSince(from), (Sounds{{r.sound, 0}}));
    EXPECT_FALSE(ui.Text1->isEnabled());
    pressOk();
    EXPECT_TRUE(ui.Text1->isEnabled());
    EXPECT_EQ(f.focusWidget(), ui.Text1);
    EXPECT_EQ(ui.Text1->text(), QString(r.typed).endsWith('?') ? QString(r.typed) : QString(r.typed) + "?");
  }
  EXPECT_TRUE(rows().isEmpty());
  // "Two people, please!" leaves the cursor before the "?", ready for the second person.
  ui.Text1->clear();
  ask("Is it your father");
  pressOk();
  EXPECT_EQ(ui.Text1->cursorPosition(), ui.Text1->text().size() - 1);
  type(" and your mum");
  EXPECT_EQ(ui.Text1->text(), "Is it your father and your mum?");
  enter();
  EXPECT_EQ(rows(), QStringList{"Your father and your mother? 0"});
  advance(2020);

  for (const char* question : {"Are they your parents?", "Are they your siblings?",
                               "Are they your grandad and your dad?", "Are they your nan and your mum?"})
    askAndWait(question);
  const Mark from = mark();
  ask("Are they your cousin and your friend?");
  EXPECT_EQ(rows(), (QStringList{"Your father and your mother? 0", "Your father and your mother? 0",
                                 "Your brother and your sister? 0", "Your grandfather and your father? 1",
                                 "Your grandmother and your mother? 1", "Your cousin and your friend? 0"}));
  advance(1000 + 20 + 1500 + 1500);
  EXPECT_EQ(ui.Title[0]->text(), "My grandmother");
  EXPECT_EQ(ui.Title[1]->text(), "My grandfather");
  EXPECT_EQ(ui.Bubble1->text(), "I win this time!");
  advance(20 + 1600);
  EXPECT_EQ(soundsSince(from), (Sounds{{"e7001.wav", 1020},
                                       {"e7102.wav", 2520},
                                       {"e7208.wav", 4040}}));
  EXPECT_TRUE(shown(ui.Again));
  EXPECT_FALSE(f.game().won());

  // "Yes": a new harder game with a clean table.
  services.random.script({0.05, 0.95});
  ui.ComYes->click();
  EXPECT_FALSE(shown(ui.Again));
  EXPECT_TRUE(shown(f.stopButton()));
  EXPECT_TRUE(rows().isEmpty());
  EXPECT_TRUE(questionMarksShown());
  EXPECT_FALSE(shown(ui.Photo[0]) || shown(ui.Photo[1]) || shown(ui.HelpList));
  EXPECT_TRUE(ui.Title[0]->text().isEmpty());
  EXPECT_EQ(f.game().mode(), family::Mode::Harder);
  EXPECT_EQ(f.game().hidden(), (family::HiddenPeople{1, 10}));
  EXPECT_EQ(ui.Bubble1->text(), "Who are these two people?");
  EXPECT_EQ(f.focusWidget(), ui.Text1);

  // "No" after the next game: the album is shut.
  askAndWait("Are they your grandmother and your friend?");
  advance(10000);
  ASSERT_TRUE(shown(ui.Again));
  ui.ComNo->click();
  expectIdle(f);
}

TEST_F(FamilyTest, TheQuestionBoxBeginsWithACapitalAndKeepsAnyText) {
  Family& f = open();
  start(f, 2);
  int beeps = services.beeper.count;
  key(ui.Text1, Qt::Key_Space, " ");
  EXPECT_EQ(services.beeper.count, ++beeps);  // no blank at the start
  enter();
  EXPECT_EQ(services.beeper.count, ++beeps);  // nor an empty question
  EXPECT_TRUE(shown(ui.Bubble1));
  type("aRE THEY");
  EXPECT_EQ(ui.Text1->text(), "Are they");
  EXPECT_FALSE(shown(ui.Bubble1));
  // Keys of other alphabets, figures and punctuation are taken as typed.
  for (QChar c : QString::fromUtf8(" мама, 2 ü?")) key(ui.Text1, Qt::Key_unknown, QString(c));
  EXPECT_EQ(ui.Text1->text(), QString::fromUtf8("Are they мама, 2 ü?"));
  enter();
  EXPECT_EQ(ui.Text1->text(), QString::fromUtf8("Are they мама, 2 ü?"));  // no second "?"
  EXPECT_EQ(messageText(), "You must use \"your\".");
  pressOk();

  // Odd questions get the game's own answers and use up nothing.
  const QString odd[] = {QString(3000, QChar('x')) + " your", "?!?!", QString::fromUtf8("ваш брат и ваша тётя"),
                         QString("your mum ").repeated(50), "\n\t your\r\nmum"};
  for (const QString& text : odd) {
    ui.Text1->setText(text);  // as a paste leaves it
    enter();
    EXPECT_NE(messageText(), "") << text.left(40).toStdString();
    pressOk();
  }
  EXPECT_EQ(f.game().questionCount(), 0);
  EXPECT_TRUE(rows().isEmpty());
  EXPECT_TRUE(f.game().running());
}

TEST_F(FamilyTest, TheWordListAnswersKeysAndAssistiveTechnologyAsItDoesDoubleClicks) {
  Family& f = open();
  start(f, 1, 3, 4);
  int beeps = services.beeper.count;
  doubleClick(ui.Person[0]);  // " and " cannot begin a question
  EXPECT_EQ(services.beeper.count, ++beeps);
  EXPECT_TRUE(ui.Text1->text().isEmpty());
  doubleClick(ui.Person[3]);
  EXPECT_EQ(ui.Text1->text(), "Your brother");
  ui.Text1->setCursorPosition(0);
  ui.Person[11]->setFocus();
  key(ui.Person[11], Qt::Key_Return, "\r");  // inserted where the cursor stands
  EXPECT_EQ(ui.Text1->text(), "Are they Your brother");
  EXPECT_EQ(f.focusWidget(), ui.Text1);
  ui.Text1->end(false);
  ui.Person[0]->setFocus();
  key(ui.Person[0], Qt::Key_Space, " ");
  QAccessibleInterface* word = QAccessible::queryAccessibleInterface(ui.Person[10]);
  ASSERT_NE(word, nullptr);
  EXPECT_EQ(word->text(QAccessible::Name), "your cousin");
  ASSERT_NE(word->actionInterface(), nullptr);
  word->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QElapsedTimer waited;  // the press action clicks a moment later, in real time
  waited.start();
  while (!ui.Text1->text().endsWith("cousin") && waited.elapsed() < 2000) QApplication::processEvents();
  EXPECT_EQ(ui.Text1->text(), "Are they Your brother and your cousin");
  // A single click only points; the focus goes back to the box.
  ui.Person[4]->setFocus();
  click(ui.Person[4]);
  EXPECT_EQ(ui.Text1->text(), "Are they Your brother and your cousin");
  EXPECT_EQ(f.focusWidget(), ui.Text1);

  // While Peter answers, the box takes no words.
  enter();
  doubleClick(ui.Person[1]);
  EXPECT_EQ(ui.Text1->text(), "Are they Your brother and your cousin?");

  // A click on the table, the album or the window gives the box back its focus.
  advance(2020);
  for (QWidget* w : {static_cast<QWidget*>(ui.Table), static_cast<QWidget*>(ui.Question[0]),
                     static_cast<QWidget*>(ui.HelpList), f.Background, static_cast<QWidget*>(&f)}) {
    f.stopButton()->setFocus();
    click(w);
    EXPECT_EQ(f.focusWidget(), ui.Text1) << w->objectName().toStdString();
  }

  // Tab goes from the box down the list.
  EXPECT_EQ(ui.Text1->nextInFocusChain(), ui.Person[11]);
  EXPECT_EQ(ui.Person[11]->nextInFocusChain(), ui.Person[1]);
  EXPECT_EQ(ui.Person[10]->nextInFocusChain(), ui.Person[0]);

  // Every control in view can be found by its name.
  for (QWidget* w : f.findChildren<QWidget*>()) {
    if (w->isVisibleTo(&f) && (qobject_cast<QAbstractButton*>(w) || w == ui.Text1)) {
      EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
    }
  }
}

TEST_F(FamilyTest, SeeThePhotosLeafsThroughFivePages) {
  s.PictureDir = BW_TEST_PICTURE_DIR;
  Family& f = open();
  start(f, 3);
  Mark from = mark();
  EXPECT_FALSE(shown(f.startButton()) || shown(f.stopButton()) || shown(f.optionsButton()) || shown(f.notesButton()) ||
               shown(f.menuButton()));
  EXPECT_FALSE(shown(ui.Cover) || shown(ui.Question[0]) || shown(ui.Question[1]) || shown(ui.Table) ||
               shown(ui.Text1) || shown(ui.HelpList));
  EXPECT_TRUE(shown(ui.Picture1) && photosShown());
  EXPECT_EQ(ui.Title[0]->text(), "My father");
  EXPECT_EQ(ui.Title[1]->text(), "My mother");
  EXPECT_FALSE(ui.ComBack->isEnabled());
  EXPECT_TRUE(ui.ComNext->isEnabled());
  EXPECT_EQ(f.focusWidget(), ui.ComNext);
  advance(2000);
  EXPECT_EQ(soundsSince(from), (Sounds{{"e7301.wav", 20}, {"e7103.wav", 1220}}));  // from "OK"

  const std::pair<const char*, const char*> pages[] = {
      {"My brother", "My sister"}, {"My uncle", "My aunt"}, {"My friend", "My cousin"},
      {"My grandfather", "My grandmother"}};
  for (const auto& [left, right] : pages) {
    ui.ComNext->click();
    EXPECT_EQ(ui.Title[0]->text(), left);
    EXPECT_EQ(ui.Title[1]->text(), right);
    EXPECT_TRUE(ui.ComBack->isEnabled());
  }
  EXPECT_FALSE(ui.ComNext->isEnabled());
  from = mark();
  advance(2000);
  EXPECT_EQ(soundsSince(from), (Sounds{{"e7309.wav", 20}, {"e7101.wav", 1520}}));

  // Turning back before a page has been spoken cuts its waves short.
  from = mark();
  ui.ComBack->click();
  advance(600);
  ui.ComBack->click();
  advance(2000);
  EXPECT_EQ(soundsSince(from), (Sounds{{"e7307.wav", 20}, {"e7305.wav", 620}, {"e7105.wav", 1820}}));
  EXPECT_EQ(ui.Title[0]->text(), "My uncle");
  EXPECT_TRUE(ui.ComNext->isEnabled());
  ui.ComBack->click();
  ui.ComBack->click();
  EXPECT_FALSE(ui.ComBack->isEnabled());
  EXPECT_EQ(f.album().page().page, 1);

  ui.ComShut->click();
  expectIdle(f);
}

TEST_F(FamilyTest, ClickingPetersBubbleSaysItAgain) {
  Family& f = open();
  start(f, 1, 6, 9);
  Mark from = mark();
  click(ui.Bubble1);
  advance(20);
  EXPECT_EQ(soundsSince(from), (Sounds{{"e7201.wav", 20}}));

  askAndWait("Are they your uncle and your sister?");
  from = mark();
  type("Are they");
  click(ui.Bubble1);
  advance(20);
  EXPECT_EQ(soundsSince(from), (Sounds{{"e7206.wav", 20}}));
  type(" your");  // a replay only speaks: the question being typed stays, and the keys too
  advance(2000);
  EXPECT_EQ(ui.Text1->text(), "Are they your");
  EXPECT_TRUE(ui.Text1->isEnabled());
  ui.Text1->clear();

  ask("Are they your cousin and your uncle?");
  advance(1000 + 20 + 1200 + 1200 + 20 + 600);
  ASSERT_EQ(ui.Bubble1->text(), "Well done!\nYou win.");
  from = mark();
  click(ui.Bubble1);  // the verdict again, and "Same again?" after it as before
  advance(20 + 1600);
  EXPECT_EQ(soundsSince(from), (Sounds{{"e7207.wav", 20}}));
  EXPECT_TRUE(shown(ui.Again));
  EXPECT_FALSE(f.busy());
}

TEST_F(FamilyTest, StopCancelsEverythingStillToCome) {
  struct Case {
    const char* when;
    int questions;  // asked before the last one entered
    int afterMs;    // from the last question entered to "Stop"
  };
  const Case cases[] = {
      {"while Peter answers", 0, 10},
      {"before the photos are turned", 2, 500},
      {"between the names", 2, 2000},
      {"before the verdict's wave", 2, 3430},
      {"while Same again? is awaited", 2, 4000},
  };
  Family& f = open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    start(f, 1, 4, 7);
    for (int i = 0; i < c.questions; ++i) askAndWait("Are they your aunt and your uncle?");
    ask(c.questions ? "Are they your father and your sister?" : "Are they your aunt and your uncle?");
    advance(c.afterMs);
    const Mark from = mark();
    f.stopButton()->click();
    advance(10000);
    EXPECT_EQ(soundsSince(from), Sounds{});
    expectIdle(f);
    EXPECT_FALSE(f.game().running());
  }
  // "Stop" in the album too; and the menu runs it.
  start(f, 3);
  const Mark from = mark();
  f.MenuClicked();
  advance(5000);
  for (const PlayedSound& p : soundsSince(from)) EXPECT_EQ(p.name, "Etune.wav");  // the menu's
  EXPECT_FALSE(f.busy());
  EXPECT_EQ(s.CurrentGame, 0);
}

TEST_F(FamilyTest, APictureThatCannotBeLoadedLeavesTheFrameEmpty) {
  QTemporaryDir empty;
  s.PictureDir = (empty.path() + "/").toStdString();
  Family& f = open();
  start(f, 1, 10, 9);
  ask("Are they your friend and your cousin?");
  advance(1000);
  EXPECT_TRUE(photosShown());
  EXPECT_TRUE(ui.Photo[0]->pixmap().isNull());
  EXPECT_EQ(ui.Title[0]->text(), "My friend");
  EXPECT_EQ(ui.Title[1]->text(), "My cousin");
  advance(10000);
  EXPECT_TRUE(shown(ui.Again));
  EXPECT_TRUE(f.game().won());
}

TEST_F(FamilyTest, TheBuildMakesTenPhotosEachUnlikeTheOthers) {
  std::vector<QImage> photos;
  for (int person = 1; person <= family::PersonCount; ++person) {
    const QImage photo(QString(BW_TEST_PICTURE_DIR) + QString::fromStdString(family::PictureName(person)));
    ASSERT_FALSE(photo.isNull()) << family::PictureName(person);
    EXPECT_EQ(photo.size(), QSize(family_art::PhotoWidth, family_art::PhotoHeight));
    photos.push_back(photo.convertToFormat(QImage::Format_RGB32));
  }
  // Any two people differ over a good part of the picture, not in a detail or a colour alone.
  for (std::size_t a = 0; a < photos.size(); ++a)
    for (std::size_t b = a + 1; b < photos.size(); ++b) {
      int differing = 0;
      for (int y = 0; y < family_art::PhotoHeight; ++y)
        for (int x = 0; x < family_art::PhotoWidth; ++x) {
          const QRgb p = photos[a].pixel(x, y), q = photos[b].pixel(x, y);
          differing += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                           std::abs(qBlue(p) - qBlue(q)) > 90;
        }
      EXPECT_GT(differing, family_art::PhotoWidth * family_art::PhotoHeight / 4)
          << family::PictureName(static_cast<int>(a) + 1) << " and "
          << family::PictureName(static_cast<int>(b) + 1);
    }
}

// A learner who cannot see the photos hears what they show: turned away during a game, the two
// people once named (the question typed and entered by keys), and each album page turned by Space.
TEST_F(FamilyTest, ThePhotosAreDescribedAndEachChangeIsAnnounced) {
  Announcements announced;
  Family& f = open();
  start(f, 2, 8, 5);  // the brother and the aunt
  EXPECT_EQ(ui.Album->accessibleDescription(), "Two photos, turned away.");
  EXPECT_EQ(announced.count(ui.Album), 1);
  EXPECT_EQ(ui.Bubble1->text(), "Who are these two people?");

  askAndWait("Are they your brother and your aunt?");
  advance(family::RevealDelayMs + family::AgainDelayMs + 3000);
  EXPECT_EQ(ui.Album->accessibleDescription(), "My brother on the left, my aunt on the right.");
  EXPECT_EQ(announced.count(ui.Album), 2);
  EXPECT_EQ(ui.Bubble1->text(), "Well done!\nYou win.");
  EXPECT_TRUE(shown(ui.Again));

  key(ui.ComNo, Qt::Key_Space, " ");
  advance(20);
  start(f, 3);
  EXPECT_EQ(ui.Album->accessibleDescription(),
            "Page 1 of the album: my father on the left, my mother on the right.");
  key(ui.ComNext, Qt::Key_Space, " ");
  EXPECT_EQ(f.album().page().page, 3);
  EXPECT_EQ(ui.Album->accessibleDescription(),
            "Page 3 of the album: my brother on the left, my sister on the right.");
  EXPECT_TRUE(announced.said("Page 3 of the album"));
  ui.ComShut->click();
  EXPECT_EQ(ui.Album->accessibleDescription(), "");
}

// Enter takes the focus from the question box straight to the background: the box, disabled
// while Peter answers, hands it to no control on the way (the word list's first word in the
// easy game, the next control in the harder one), which a screen reader would follow and read.
TEST_F(FamilyTest, EnterTakesTheFocusStraightToTheBackground) {
  activeWindow = true;
  Family& f = open();
  for (int mode : {1, 2}) {
    start(f, mode, 8, 5);
    ASSERT_EQ(QApplication::focusWidget(), ui.Text1) << mode;
    std::vector<QWidget*> focused;
    const auto watch = QObject::connect(qApp, &QApplication::focusChanged,
                                        [&](QWidget*, QWidget* now) { focused.push_back(now); });
    ask("Are they your brother and your mother?");
    QObject::disconnect(watch);
    EXPECT_EQ(focused, std::vector<QWidget*>{f.Background}) << "mode " << mode;
    advance(20 + 2000);
    EXPECT_EQ(QApplication::focusWidget(), ui.Text1) << mode;
    f.stopButton()->click();
    advance(20);
  }
}

// Peter's answer is a notification, which a screen reader still busy with the learner's typing
// may drop, and which the box taking the focus back two seconds later cuts short: the box then
// says the row itself, read with the focus. It says nothing of an earlier game, nor after a
// question refused.
TEST_F(FamilyTest, TheReopenedBoxTakesTheFocusAndSaysTheQuestionAndItsResult) {
  activeWindow = true;
  Family& f = open();
  start(f, 1, 8, 5);  // the brother and the aunt
  EXPECT_EQ(AccessibleWords(ui.Text1), "Your question");
  // The box has the focus when it is emptied: a screen reader that sees a focused box emptied
  // takes it for the focus without a word, and would not read the box coming back.
  std::vector<bool> focusedWhenEmptied;
  const auto watch = QObject::connect(ui.Text1, &QLineEdit::textChanged, &f, [&](const QString& text) {
    if (text.isEmpty()) focusedWhenEmptied.push_back(QApplication::focusWidget() == ui.Text1);
  });
  askAndWait("Are they your brother and your mother?");
  QObject::disconnect(watch);
  EXPECT_EQ(focusedWhenEmptied, std::vector<bool>{true});
  EXPECT_EQ(QApplication::focusWidget(), ui.Text1);
  EXPECT_EQ(AccessibleWords(ui.Text1), "Your question Your brother and your mother? 1 correct. 5 questions left.");
  askAndWait("Are they your sister and your mother?");
  EXPECT_EQ(AccessibleWords(ui.Text1), "Your question Your sister and your mother? 0 correct. 4 questions left.");
  ask("Is it your father?");  // "Two people, please!"
  pressMessageOk();
  EXPECT_EQ(QApplication::focusWidget(), ui.Text1);
  EXPECT_EQ(AccessibleWords(ui.Text1), "Your question");
  f.stopButton()->click();
  advance(20);
  start(f, 1, 8, 5);
  EXPECT_EQ(AccessibleWords(ui.Text1), "Your question");
}
