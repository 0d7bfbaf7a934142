#include "games/at_school/school.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <functional>
#include <map>
#include <set>

#include "games/at_school/school_art.h"
#include "shell/kit/accessibility.h"
#include "shell/kit/again_panel.h"
#include "shell/kit/answer_box.h"
#include "shell/forms.h"
#include "shell/game_selecter.h"
#include "shell/kit/speech_bubble.h"
#include "shell/testing/announcements.h"
#include "shell/testing/game_screen_test.h"
#include "shell/testing/sound_lists.h"
#include "shell/kit/ui.h"

namespace {

using Sounds = std::vector<PlayedSound>;

// Draws that give these statements in the easy game (Int(65 x Rnd)) ...
double Easy(int index) { return (index + 0.5) / 65; }
// ... and in the harder game (Int(32 x Rnd + 33)).
double Harder(int index) { return (index - 33 + 0.5) / 32; }

// Whether every word drawn in `bubble` lies inside its yellow balloon, none cut at an edge: the
// black of the words stays within the yellow found along the bubble's middle row and column.
bool WordsInsideBalloon(SpeechBubble& bubble) {
  QImage image(bubble.size(), QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  bubble.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  auto yellow = [&](int x, int y) {
    const QColor c = image.pixelColor(x, y);
    return c.alpha() == 255 && c.red() > 200 && c.green() > 200 && c.blue() < 100;
  };
  QRect balloon;
  for (int y = 0; y < image.height(); ++y)
    if (yellow(image.width() / 2, y)) balloon |= QRect(image.width() / 2, y, 1, 1);
  for (int x = 0; x < image.width(); ++x)
    if (yellow(x, balloon.center().y())) balloon |= QRect(x, balloon.center().y(), 1, 1);
  QRect ink;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.alpha() == 255 && c.red() < 30 && c.green() < 30 && c.blue() < 30) ink |= QRect(x, y, 1, 1);
    }
  EXPECT_FALSE(ink.isEmpty());
  return balloon.adjusted(1, 1, -1, -1).contains(ink);
}

class SchoolTest : public GameScreenTest<School, 7> {
 protected:
  struct Controls {
    std::array<QLabel*, 5> DayLabel;
    std::array<QAbstractButton*, 35> Cell;
    QLabel* SubjectPicture;
    std::array<QLabel*, 9> Monster;
    std::array<QLabel*, 3> Man;
    SpeechBubble* Bubble1;
    SpeechBubble* Bubble2;
    SpeechBubble* Bubble3;
    QWidget* TextBox;
    AnswerBox* Text1;
    QLabel* ScoreBoard;
    QPushButton* Command3;
    AgainPanel* Again;
    QPushButton* ComYes;
    QPushButton* ComNo;
    QLabel* LearnSubject;
    QLabel* Label7;
    QPushButton* Command4;
  };

  void findControls(School& f) override {
    for (int i = 0; i < 5; ++i)
      ui.DayLabel[static_cast<std::size_t>(i)] = child<QLabel>(&f, QString("DayLabel(%1)").arg(i));
    for (int i = 0; i < 35; ++i)
      ui.Cell[static_cast<std::size_t>(i)] = child<QAbstractButton>(&f, QString("Subject(%1)").arg(i));
    ui.SubjectPicture = child<QLabel>(&f, "SubjectPicture");
    for (int i = 0; i < 9; ++i)
      ui.Monster[static_cast<std::size_t>(i)] = child<QLabel>(&f, QString("Monster(%1)").arg(i));
    for (int i = 0; i < 3; ++i)
      ui.Man[static_cast<std::size_t>(i)] = child<QLabel>(&f, QString("Man(%1)").arg(i));
    ui.Bubble1 = child<SpeechBubble>(&f, "Bubble1");
    ui.Bubble2 = child<SpeechBubble>(&f, "Bubble2");
    ui.Bubble3 = child<SpeechBubble>(&f, "Bubble3");
    ui.TextBox = child(&f, "TextBox");
    ui.Text1 = child<AnswerBox>(&f, "Text1");
    ui.ScoreBoard = child<QLabel>(&f, "ScoreBoard");
    ui.Command3 = child<QPushButton>(&f, "Command3");
    ui.Again = child<AgainPanel>(&f, "Again");
    ui.ComYes = child<QPushButton>(&f, "ComYes");
    ui.ComNo = child<QPushButton>(&f, "ComNo");
    ui.LearnSubject = child<QLabel>(&f, "LearnSubject");
    ui.Label7 = child<QLabel>(&f, "Label7");
    ui.Command4 = child<QPushButton>(&f, "Command4");
  }
  QWidget* answerField() override { return ui.Text1; }

  // "Start", the mode chosen in the selector, and "OK"; the questions come from `draws`.
  void start(School& f, int mode, std::vector<double> draws = {}) {
    services.random.script(std::move(draws));
    GameScreenTest::start(f, mode);
  }

  static void mouse(QWidget* w, QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
    QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  }


  int monsterTop() const { return static_cast<int>(Twips(ui.Monster[1]->y())); }
  int menShown() const {
    return static_cast<int>(std::count_if(ui.Man.begin(), ui.Man.end(), [](QLabel* m) { return shown(m); }));
  }
  // Waits, the learner not answering, until the monster has caught the man and eaten him.
  void waitForTheMeal(int steps) {
    advance(static_cast<long long>(steps) * s.MonsterDelay);
    EXPECT_FALSE(ui.Text1->isEnabled());
    advance(8LL * s.MonsterDelay);
  }

  // Plays the rest of the game without an answer: each man is caught and eaten in turn. Returns
  // when the last meal has ended the game.
  void playToTheEnd() {
    for (int life = 0; life < 3; ++life) {
      if (life > 0) ui.Command3->click();
      for (int waited = 0; !ui.Text1->isEnabled() && waited < 10000; ++waited) advance(1);
      waitForTheMeal(school::StepsToCatch(monsterTop()));
    }
  }
  // The mode selector opened by "Start" and cancelled.
  void startCancelled(School& f) {
    f.startButton()->click();
    advance(20);
    Form<ModeSelector>().CancelButton->click();
  }

  // The screen as "Stop" leaves it.
  void expectIdle(School& f) {
    EXPECT_FALSE(shown(ui.Bubble1) || shown(ui.Bubble2) || shown(ui.Bubble3) || shown(ui.TextBox) ||
                 shown(ui.ScoreBoard) || shown(ui.Command3) || shown(ui.Again) ||
                 shown(ui.SubjectPicture) || shown(ui.LearnSubject) || shown(ui.Label7) ||
                 shown(ui.Command4) || shown(f.stopButton()));
    for (QLabel* m : ui.Monster) EXPECT_FALSE(shown(m)) << m->objectName().toStdString();
    EXPECT_EQ(menShown(), 0);
    EXPECT_FALSE(ui.Text1->isEnabled());
    EXPECT_TRUE(shown(f.startButton()) && shown(f.optionsButton()) && shown(f.notesButton()) && shown(f.menuButton()));
    EXPECT_EQ(f.focusWidget(), f.startButton());
    EXPECT_FALSE(f.game().mayWalk());
    EXPECT_FALSE(f.busy());
  }

  Controls ui{};
};

}  // namespace

TEST_F(SchoolTest, TheScreenOpensOnTheTimetable) {
  School& f = open();
  EXPECT_EQ(f.windowTitle(), "Brightwick - At School");
  EXPECT_EQ(f.Background->size(), QSize(Px(11400), Px(8580)));
  EXPECT_TRUE(shown(f.startButton()) && shown(f.optionsButton()) && shown(f.notesButton()) && shown(f.menuButton()));
  EXPECT_FALSE(shown(f.stopButton()));
  EXPECT_EQ(f.focusWidget(), f.startButton());
  EXPECT_EQ(ui.DayLabel[0]->text(), "Monday");
  EXPECT_EQ(child<QLabel>(&f, "TimeLabel(7)")->text(), "Time");
  EXPECT_EQ(child<QLabel>(&f, "TimeLabel(4)")->text(), "1:00");
  for (int i = 0; i < 35; ++i) {
    QAbstractButton* cell = ui.Cell[static_cast<std::size_t>(i)];
    const school::Rect r = school::CellRect(i);
    EXPECT_EQ(cell->geometry(), QRect(Px(r.left), Px(r.top), Px(r.width), Px(r.height))) << i;
    EXPECT_TRUE(cell->text().isEmpty());  // the subject is only ever seen in its picture
    EXPECT_EQ(child<QLabel>(cell, QString("Label5(%1)").arg(i))->text(), "?");
  }
  EXPECT_EQ(ui.Cell[28]->accessibleName(), "Wednesday at twelve o'clock");
  EXPECT_FALSE(shown(ui.Bubble1) || shown(ui.TextBox) || shown(ui.Monster[1]) || shown(ui.Again));
  EXPECT_EQ(menShown(), 0);
}

TEST_F(SchoolTest, AFirstGameEndsWithTheChampionsNameAndASecondWithAnEqualScoreDoesNot) {
  s.PictureDir = BW_TEST_PICTURE_DIR;
  School& f = open();
  // Two right answers (34 and 33 points), then three men eaten while the learner thinks.
  const std::vector<double> draws = {Easy(39), Easy(6), Easy(19), Easy(32), Easy(48)};
  auto playGame = [&](const char* firstTexts) {
    SCOPED_TRACE(firstTexts);
    Mark from = mark();
    EXPECT_EQ(ui.Bubble1->text(), "Monday at ten o'clock.\nIs it English?");
    EXPECT_EQ(ui.DayLabel[2]->text(), "Wednesday");
    EXPECT_EQ(ui.ScoreBoard->text(), "Points: 0");
    EXPECT_EQ(menShown(), 3);
    EXPECT_TRUE(shown(ui.Monster[1]));
    EXPECT_EQ(monsterTop(), 75);
    EXPECT_FALSE(ui.Text1->isEnabled());
    advance(2019);
    EXPECT_FALSE(ui.Text1->isEnabled());  // the monster and the learner wait for the question
    advance(1);
    EXPECT_EQ(soundsSince(from), (Sounds{{"e2011.wav", 20}, {"e2101.wav", 2020}}));
    EXPECT_TRUE(ui.Text1->isEnabled());
    EXPECT_EQ(f.focusWidget(), ui.Text1);

    from = mark();
    answer("yes");
    EXPECT_EQ(ui.Bubble2->text(), "Correct!");
    EXPECT_EQ(ui.Bubble2->y(), Px(6000));
    EXPECT_FALSE(shown(ui.Bubble1));
    EXPECT_EQ(ui.ScoreBoard->text(), "Points: 34");
    EXPECT_FALSE(ui.Text1->isEnabled());
    advance(350);
    EXPECT_EQ(soundsSince(from), (Sounds{{"e2402.wav", 350}}));
    EXPECT_TRUE(shown(ui.Command3));
    EXPECT_EQ(f.focusWidget(), ui.Command3);
    advance(1000);
    EXPECT_EQ(monsterTop(), 75);  // the monster stands still while the verdict shows

    // The next question by Enter on "Continue"; one step of the monster costs a point.
    key(ui.Command3, Qt::Key_Return, "\r");
    EXPECT_FALSE(shown(ui.Bubble2) || shown(ui.Command3));
    EXPECT_EQ(ui.Bubble1->text(), "Saturday at nine o'clock.\nIs it geography?");
    advance(2020 + 250);
    EXPECT_EQ(monsterTop(), 150);
    EXPECT_TRUE(shown(ui.Monster[1]));
    answer("no");
    EXPECT_EQ(ui.ScoreBoard->text(), "Points: 67");
    advance(1000);
    EXPECT_EQ(monsterTop(), 150);

    // The third question is never answered: 91 more steps to the man, then the meal.
    ui.Command3->click();
    advance(2020);
    from = mark();
    advance(91LL * 250 - 1);
    EXPECT_TRUE(ui.Text1->isEnabled());
    advance(1);
    EXPECT_FALSE(ui.Text1->isEnabled());
    EXPECT_EQ(monsterTop(), 6975);
    advance(250);
    EXPECT_FALSE(shown(ui.Monster[1]) || shown(ui.Monster[2]));
    EXPECT_TRUE(shown(ui.Monster[3]));
    advance(250);
    EXPECT_EQ(soundsSince(from), (Sounds{{"lion.wav", 91 * 250 + 500}}));
    EXPECT_TRUE(shown(ui.Monster[4]) && !shown(ui.Monster[3]));
    EXPECT_EQ(ui.Monster[4]->y(), Px(7215));
    advance(4 * 250);
    EXPECT_TRUE(shown(ui.Monster[8]));
    EXPECT_FALSE(shown(ui.Man[0]));
    advance(250);
    EXPECT_TRUE(shown(ui.Monster[1]) && !shown(ui.Monster[8]));
    EXPECT_EQ(monsterTop(), 7650);
    EXPECT_FALSE(shown(ui.Command3));
    advance(250);
    EXPECT_TRUE(shown(ui.Command3));
    EXPECT_EQ(f.focusWidget(), ui.Command3);
    EXPECT_FALSE(shown(ui.Bubble1) || shown(ui.Bubble2));
    EXPECT_EQ(f.game().lives(), 2);

    // The next man lasts 77 steps from 1200, the last 65 from 2100.
    ui.Command3->click();
    EXPECT_EQ(monsterTop(), 1200);
    EXPECT_EQ(menShown(), 2);
    EXPECT_TRUE(shown(ui.Man[0]) && shown(ui.Man[1]));
    advance(2020);
    waitForTheMeal(77);
    ui.Command3->click();
    EXPECT_EQ(monsterTop(), 2100);
    EXPECT_EQ(menShown(), 1);
    advance(2020);
    from = mark();
    waitForTheMeal(65);
    EXPECT_FALSE(shown(ui.Command3));
    EXPECT_FALSE(shown(ui.Monster[1]));
    EXPECT_EQ(menShown(), 0);
    return from;
  };

  start(f, 1, draws);
  Mark from = playGame("first game");
  // The end of the first game: SchoolBest was -1, so 67 points are a new best.
  EXPECT_EQ(ui.Bubble1->text(), "Well done!\nYou're champion.");
  EXPECT_EQ(ui.Bubble2->text(), "What's your name?");
  EXPECT_TRUE(shown(ui.TextBox));
  EXPECT_FALSE(ui.Text1->isEnabled());
  advance(200);
  EXPECT_EQ(soundsSince(from), (Sounds{{"lion.wav", 65 * 250 + 500}, {"e2414.wav", 73 * 250 + 200}}));
  EXPECT_TRUE(ui.Text1->isEnabled());
  EXPECT_EQ(f.focusWidget(), ui.Text1);
  EXPECT_EQ(ui.Text1->maxLength(), 12);
  type("anna 1 o'neill-smith");
  EXPECT_EQ(ui.Text1->text(), "Anna 1 O'nei");
  ui.Text1->setText("Anna ");
  enter();  // a name ending in a space is not taken
  EXPECT_TRUE(shown(ui.TextBox));
  ui.Text1->setText("Anna");
  enter();
  EXPECT_FALSE(shown(ui.TextBox) || shown(ui.Bubble1) || shown(ui.Bubble2) || shown(ui.ScoreBoard));
  EXPECT_EQ(s.SchoolBest, 67);
  EXPECT_EQ(f.championName(), "Anna");
  advance(20);
  EXPECT_TRUE(shown(ui.Again));
  EXPECT_FALSE(shown(f.stopButton()));
  EXPECT_EQ(f.focusWidget(), ui.ComYes);

  // "Yes": the same game again scores the same 67, which is not enough for a new champion.
  services.random.script(draws);
  ui.ComYes->click();
  EXPECT_FALSE(shown(ui.Again));
  EXPECT_TRUE(shown(f.stopButton()));
  from = playGame("second game");
  EXPECT_EQ(ui.Bubble1->text(), "Anna scored \n67 points!");
  EXPECT_FALSE(shown(ui.TextBox) || shown(ui.Bubble2));
  advance(200 + 2000 - 1);
  EXPECT_FALSE(shown(ui.Again));
  advance(1);
  EXPECT_EQ(soundsSince(from), (Sounds{{"lion.wav", 65 * 250 + 500}, {"e2415.wav", 73 * 250 + 200}}));
  EXPECT_TRUE(shown(ui.Again));
  EXPECT_FALSE(shown(ui.ScoreBoard));
  EXPECT_EQ(s.SchoolBest, 67);
  EXPECT_FALSE(f.busy());

  EXPECT_EQ(SoundFaults(services.sound.played), std::vector<std::string>{});
  ui.ComNo->click();
  expectIdle(f);
}

TEST_F(SchoolTest, ThreeMistakesInTheHarderGameCostALifeAfterTheLivesWave) {
  School& f = open();
  start(f, 2, {Harder(33), Harder(64), Harder(49), Harder(50)});
  EXPECT_EQ(ui.DayLabel[0]->text(), "M.");
  EXPECT_EQ(ui.DayLabel[3]->text(), "T.");
  EXPECT_EQ(ui.Bubble1->text(), "It's maths.\nIt's nine o'clock.");
  EXPECT_EQ(ui.Text1->maxLength(), 9);
  Mark from = mark();
  advance(2520);
  EXPECT_EQ(soundsSince(from), (Sounds{{"e2203.wav", 20}, {"e2300.wav", 1120}, {"e2401.wav", 2520}}));
  EXPECT_TRUE(ui.Text1->isEnabled());

  struct Mistake {
    const char* typed;
    const char* verdict;
    const char* sound;
  };
  const Mistake mistakes[] = {
      {"saturday", "No, it's Monday!", "e2406.wav"},
      {"xyz", "That's not a day!", "e2412.wav"},
  };
  for (const Mistake& m : mistakes) {
    SCOPED_TRACE(m.typed);
    from = mark();
    answer(m.typed);
    EXPECT_EQ(ui.Bubble2->text(), m.verdict);
    EXPECT_TRUE(shown(ui.Bubble1));  // the harder game's question stays
    advance(2000);
    EXPECT_EQ(soundsSince(from), (Sounds{{m.sound, 350}}));
    ui.Command3->click();
    advance(3000);
  }
  EXPECT_EQ(f.game().mistakes(), 2);
  EXPECT_EQ(ui.Bubble1->text(), "It's geography.\nIt's eleven o'clock.");
  advance(10 * 250);  // the monster comes ten steps down meanwhile
  EXPECT_LT(monsterTop(), 6300);

  // The third: the verdict higher up, "Three mistakes!" when it has been said, then the jump.
  from = mark();
  answer("sunday");
  EXPECT_EQ(ui.Bubble2->text(), "No, it's Friday!");
  EXPECT_EQ(ui.Bubble2->y(), Px(5715));
  advance(350 + 1500 - 1);
  EXPECT_FALSE(shown(ui.Bubble3));
  EXPECT_FALSE(shown(ui.Command3));
  advance(1);
  EXPECT_TRUE(shown(ui.Bubble3));
  EXPECT_EQ(ui.Bubble3->text(), "Three mistakes! You lose a life.");
  EXPECT_EQ(monsterTop(), 6300);
  EXPECT_FALSE(ui.Text1->isEnabled());
  EXPECT_EQ(f.game().mistakes(), 0);
  advance(9 * 250 + 8 * 250);
  EXPECT_EQ(soundsSince(from), (Sounds{{"e2410.wav", 350}, {"e2413.wav", 1850}, {"lion.wav", 1850 + 11 * 250}}));
  EXPECT_FALSE(shown(ui.Bubble2) || shown(ui.Bubble3) || shown(ui.Bubble1));
  EXPECT_TRUE(shown(ui.Command3));
  EXPECT_EQ(f.game().lives(), 2);
  EXPECT_TRUE(ui.Text1->text().isEmpty());

  ui.Command3->click();
  EXPECT_EQ(monsterTop(), 1200);
  EXPECT_EQ(ui.Bubble1->text(), "It's French.\nIt's three o'clock.");
  advance(1120 + 1400);
  answer("wednesday");
  EXPECT_EQ(ui.ScoreBoard->text(), "Points: 28");
  EXPECT_EQ(SoundFaults(services.sound.played), std::vector<std::string>{});
}

TEST_F(SchoolTest, TwoMistakesAndTheMonstersArrivalLeaveOneMoreMistakeForTheNextLife) {
  School& f = open();
  start(f, 1, {Easy(39), Easy(6), Easy(19), Easy(32)});
  advance(2020);
  answer("no");
  EXPECT_EQ(ui.Bubble2->text(), "Yes it is!");
  advance(2000);
  ui.Command3->click();
  advance(2020);
  answer("yes");
  EXPECT_EQ(ui.Bubble2->text(), "No, it isn't!");
  advance(2000);
  ui.Command3->click();
  advance(2020);
  waitForTheMeal(92);
  EXPECT_EQ(f.game().lives(), 2);
  EXPECT_EQ(f.game().mistakes(), 2);

  ui.Command3->click();
  advance(2020);
  const Mark from = mark();
  answer("ye");
  EXPECT_EQ(ui.Bubble2->text(), "You must answer\n\"yes\" or \"no\"!");
  EXPECT_EQ(ui.Bubble2->lines().size(), 2);
  advance(350 + 2500);
  EXPECT_EQ(soundsSince(from), (Sounds{{"e2405.wav", 350}, {"e2413.wav", 2850}}));
  EXPECT_TRUE(shown(ui.Bubble3));
  // From 1200 the monster jumps to 6300.
  EXPECT_EQ(monsterTop(), 6300);
  EXPECT_EQ(SoundFaults(services.sound.played), std::vector<std::string>{});
}

TEST_F(SchoolTest, AtTheFastestSpeedTheRoarStillWaitsForThreeMistakesToBeSaid) {
  s.MonsterDelay = 150;
  School& f = open();
  start(f, 1, {Easy(39), Easy(6), Easy(19)});
  for (int i = 0; i < 3; ++i) {
    advance(2020 + 29 * 150);  // the monster comes down to 6600 in all
    answer("nop");
    if (i < 2) {
      advance(3000);
      ui.Command3->click();
    }
  }
  const Mark from = mark();
  advance(350 + 2500 + 2750 + 6 * 150);
  const Sounds sounds = soundsSince(from);
  ASSERT_EQ(sounds.size(), 3u);
  EXPECT_EQ(sounds[1], (PlayedSound{"e2413.wav", 2850}));
  EXPECT_EQ(sounds[2], (PlayedSound{"lion.wav", 2850 + 2750}));
  EXPECT_TRUE(shown(ui.Command3));
  EXPECT_EQ(f.game().lives(), 2);
  EXPECT_EQ(SoundFaults(services.sound.played), std::vector<std::string>{});
}

TEST_F(SchoolTest, TheAnswerBoxTakesOnlyLettersAndBeepsAtEverythingElse) {
  School& f = open();
  start(f, 1, {Easy(39), Easy(6)});
  advance(2020);
  type("Y1e s!");
  EXPECT_EQ(ui.Text1->text(), "yes");
  EXPECT_EQ(services.beeper.count, 3);
  ui.Text1->clear();
  enter();  // Enter on an empty box: nothing at all
  EXPECT_EQ(services.beeper.count, 3);
  EXPECT_FALSE(shown(ui.Bubble2));
  EXPECT_TRUE(ui.Text1->isEnabled());
  typeKeys(ui.Text1, QString::fromUtf8("éжあ"));
  EXPECT_TRUE(ui.Text1->text().isEmpty());
  EXPECT_EQ(services.beeper.count, 6);
  // A paste goes through the keys' filter as typed keys do: what no key could type never
  // reaches the box, and the paste beeps once.
  QApplication::clipboard()->setText("1\n2\t3 4 ja");
  ui.Text1->paste();
  EXPECT_EQ(ui.Text1->text(), "ja");
  EXPECT_EQ(services.beeper.count, 7);
  enter();
  EXPECT_EQ(ui.Bubble2->text(), "You must answer\n\"yes\" or \"no\"!");
  EXPECT_EQ(f.game().mistakes(), 1);

  // The harder game: a capital first, small letters after it, however it is typed.
  start(f, 2, {Harder(40)});
  advance(20 + 1000 + 1400);
  type("tUESDAY");
  EXPECT_EQ(ui.Text1->text(), "Tuesday");
  ui.Text1->setCursorPosition(0);
  type("x");
  EXPECT_EQ(ui.Text1->text(), "XTuesday");
  // Pasted in small letters, the day reads as typed: a capital first.
  ui.Text1->clear();
  QApplication::clipboard()->setText("tuesday");
  ui.Text1->paste();
  EXPECT_EQ(ui.Text1->text(), "Tuesday");
  enter();
  EXPECT_EQ(ui.Bubble2->text(), "Correct!");
  EXPECT_EQ(ui.ScoreBoard->text(), "Points: 34");
}

TEST_F(SchoolTest, ANameOfAnyAlphabetIsTakenAsTyped) {
  School& f = open();
  start(f, 2, {Harder(33), Harder(52), Harder(57)});  // each asked in 2520 ms
  advance(2520);
  waitForTheMeal(92);
  ui.Command3->click();
  advance(2520);
  waitForTheMeal(77);
  ui.Command3->click();
  advance(2520);
  waitForTheMeal(65);
  advance(200);
  ASSERT_TRUE(ui.Text1->isEnabled());
  typeKeys(ui.Text1, QString::fromUtf8("жанна 李 😀"));
  ui.Text1->insert(QString::fromUtf8("\n\u202Eab"));
  enter();
  EXPECT_TRUE(QString::fromStdString(f.championName()).startsWith(QString::fromUtf8("жанна 李 ")));
  EXPECT_EQ(s.SchoolBest, 0);
  advance(20);
  EXPECT_TRUE(shown(ui.Again));
}

TEST_F(SchoolTest, HoldingTheButtonOnACellShowsItsSubjectsPicture) {
  s.PictureDir = BW_TEST_PICTURE_DIR;
  School& f = open();
  start(f, 1, {Easy(39)});
  advance(2020);
  // Wednesday at twelve: religious education, picture 11, shown at the cell's corner.
  QAbstractButton* cell = ui.Cell[28];
  mouse(cell, QEvent::MouseButtonPress, QPointF(4, 4), Qt::LeftButton);
  ASSERT_TRUE(shown(ui.SubjectPicture));
  EXPECT_EQ(ui.SubjectPicture->pos(), cell->pos());
  EXPECT_EQ(ui.SubjectPicture->accessibleName(), "religious education");
  const QImage expected(QString(BW_TEST_PICTURE_DIR) + "Subject11.gif");
  ASSERT_FALSE(expected.isNull());
  EXPECT_EQ(ui.SubjectPicture->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
            expected.convertToFormat(QImage::Format_RGB32));
  mouse(cell, QEvent::MouseButtonRelease, QPointF(4, 4), Qt::NoButton);
  EXPECT_FALSE(shown(ui.SubjectPicture));
  EXPECT_EQ(f.focusWidget(), ui.Text1);

  // The keyboard: Tab to a cell, Space held and let go; the focus goes back to the answer.
  ui.Cell[30]->setFocus();
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
  QApplication::sendEvent(ui.Cell[30], &press);
  EXPECT_TRUE(shown(ui.SubjectPicture));
  EXPECT_EQ(ui.SubjectPicture->accessibleName(), "lunchtime");
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " ");
  QApplication::sendEvent(ui.Cell[30], &release);
  EXPECT_FALSE(shown(ui.SubjectPicture));
  EXPECT_EQ(f.focusWidget(), ui.Text1);

  // A click beside the box gives it the focus back too.
  ui.Command3->setFocus();
  click(f.Background);
  EXPECT_EQ(f.focusWidget(), ui.Text1);

  // "See the words": a press on a cell does nothing, a press on its "?" still shows it.
  start(f, 3);
  mouse(ui.Cell[0], QEvent::MouseButtonPress, QPointF(4, 4), Qt::LeftButton);
  EXPECT_FALSE(shown(ui.SubjectPicture));
  mouse(ui.Cell[0], QEvent::MouseButtonRelease, QPointF(4, 4), Qt::NoButton);
  const QPointF middle(ui.Cell[0]->width() / 2.0, ui.Cell[0]->height() / 2.0);
  mouse(ui.Cell[0], QEvent::MouseButtonPress, middle, Qt::LeftButton);
  EXPECT_TRUE(shown(ui.SubjectPicture));
  EXPECT_EQ(ui.SubjectPicture->accessibleName(), "maths");
  mouse(ui.Cell[0], QEvent::MouseButtonRelease, middle, Qt::NoButton);
  EXPECT_FALSE(shown(ui.SubjectPicture));
}

TEST_F(SchoolTest, SeeTheWordsShowsTheThirteenSubjectsOneByOne) {
  s.PictureDir = BW_TEST_PICTURE_DIR;
  School& f = open();
  start(f, 3);
  const Mark from = mark();
  EXPECT_TRUE(shown(ui.LearnSubject) && shown(ui.Label7) && shown(ui.Command4));
  EXPECT_TRUE(shown(f.stopButton()));
  EXPECT_FALSE(shown(f.startButton()) || shown(f.menuButton()) || shown(ui.Monster[1]) || shown(ui.TextBox));
  EXPECT_EQ(f.focusWidget(), ui.Command4);
  const QStringList words = {"maths", "English", "French", "history", "geography", "music", "science",
                             "art", "physical education", "computing", "religious education",
                             "social education", "lunchtime"};
  Sounds expected;
  for (int n = 1; n <= 13; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(f.learnStep(), n);
    EXPECT_EQ(ui.Label7->text(), words[n - 1]);
    EXPECT_EQ(ui.Command4->text(), n == 13 ? "End" : "Next");
    EXPECT_FALSE(ui.LearnSubject->pixmap().isNull());
    advance(20);
    expected.push_back({"Subjects" + std::to_string(n) + ".wav", (n - 1) * 1000LL + 20});
    advance(980);
    if (n < 13) ui.Command4->click();
  }
  // A click on the picture says the word again.
  click(ui.LearnSubject);
  advance(20);
  expected.push_back({"Subjects13.wav", 13000 + 20});
  // ... and so does Space on it, for the keyboard.
  advance(980);
  key(ui.LearnSubject, Qt::Key_Space, " ");
  advance(20);
  expected.push_back({"Subjects13.wav", 14000 + 20});
  EXPECT_EQ(soundsSince(from), expected);
  ui.Command4->click();  // "End"
  expectIdle(f);
}

TEST_F(SchoolTest, ClickingTheBubblesSaysThemAgain) {
  School& f = open();
  start(f, 1, {Easy(15), Easy(33)});
  advance(2020 + 10 * 250);
  EXPECT_EQ(monsterTop(), 825);
  // The question again: the monster walks on while it is said.
  Mark from = mark();
  click(ui.Bubble1);
  advance(2020);
  EXPECT_EQ(soundsSince(from), (Sounds{{"e2023.wav", 20}, {"e2110.wav", 2020}}));
  EXPECT_EQ(monsterTop(), 825 + 8 * 75);
  EXPECT_TRUE(ui.Text1->isEnabled());

  answer("no");
  advance(1000);
  from = mark();
  click(ui.Bubble2);
  EXPECT_EQ(soundsSince(from), (Sounds{{"e2402.wav", 0}}));
  click(ui.Bubble1);  // nothing while the verdict shows
  advance(3000);
  EXPECT_EQ(soundsSince(from).size(), 1u);

  // Caught while the question is said again: the meal goes on to its end, the walk stays
  // stopped and the box stays shut.
  ui.Command3->click();
  const int steps = school::StepsToCatch(monsterTop());
  advance(2020 + static_cast<long long>(steps) * 250 + 250);
  ASSERT_TRUE(shown(ui.Monster[3]));
  click(ui.Bubble1);
  advance(2020);
  EXPECT_TRUE(shown(ui.Command3));
  EXPECT_FALSE(ui.Text1->isEnabled());
  EXPECT_EQ(monsterTop(), 7650);
  advance(1000);
  EXPECT_EQ(monsterTop(), 7650);
  EXPECT_EQ(f.game().lives(), 2);
  EXPECT_FALSE(f.busy());
}

TEST_F(SchoolTest, TheLivesAndEndOfGameBubblesSayThemselvesAgain) {
  School& f = open();
  s.SchoolBest = 10;
  start(f, 1, {Easy(1), Easy(2), Easy(3), Easy(4)});
  for (int i = 0; i < 3; ++i) {
    advance(2020);
    answer("yes");
    advance(i < 2 ? 1500 : 1400);
    if (i < 2) ui.Command3->click();
  }
  ASSERT_TRUE(shown(ui.Bubble3));
  Mark from = mark();
  click(ui.Bubble3);
  click(ui.Bubble2);  // nothing while the lives bubble shows
  EXPECT_EQ(soundsSince(from), (Sounds{{"e2413.wav", 0}}));
  advance(20000);
  ui.Command3->click();
  advance(2020);
  waitForTheMeal(77);
  ui.Command3->click();
  advance(2020);
  waitForTheMeal(65);
  advance(200);
  EXPECT_EQ(ui.Bubble1->text(), " scored \n10 points!");
  from = mark();
  click(ui.Bubble1);
  advance(200);
  EXPECT_EQ(soundsSince(from), (Sounds{{"e2415.wav", 200}}));
  advance(2000);
  EXPECT_TRUE(shown(ui.Again));
  EXPECT_FALSE(f.busy());
}

// A click on an end-of-game bubble only says it again: "Same again?" comes when it was due,
// and "Yes" starts a game that nothing of the old one reaches into.
TEST_F(SchoolTest, AnEndBubbleClickedOnlySaysItAgainAndYesLeavesNothingOfTheOldGame) {
  struct Case {
    const char* when;
    bool champion;   // the game ends with "What's your name?"
    int clickAtMs;   // from the end of the game
    SpeechBubble* SchoolTest::Controls::*bubble;
  };
  const Case cases[] = {
      {"the best score clicked before \"Same again?\"", false, 1000, &Controls::Bubble1},
      {"the best score clicked under \"Same again?\"", false, 2200, &Controls::Bubble1},
      {"\"What's your name?\" clicked just before the name is entered", true, 300, &Controls::Bubble2},
  };
  School& f = open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    s.SchoolBest = c.champion ? -1 : 100;
    start(f, 1, {Easy(10), Easy(20), Easy(30)});
    playToTheEnd();
    advance(c.clickAtMs);
    Mark from = mark();
    click(ui.*c.bubble);
    if (c.champion) {
      // Said again, and the name entered before the wave has ended.
      EXPECT_EQ(soundsSince(from), (Sounds{{"e2414.wav", 0}}));
      answer("Anna");
      advance(20);
    } else if (!shown(ui.Again)) {
      advance(200);
      EXPECT_EQ(soundsSince(from), (Sounds{{"e2415.wav", 200}}));
      advance(2200 - c.clickAtMs - 200 - 1);
      EXPECT_FALSE(shown(ui.Again));
      advance(1);  // when it was due before the click
    }
    // (Under "Same again?" the learner answers "Yes" before the wave said again has begun.)
    ASSERT_TRUE(shown(ui.Again));

    services.random.script({Easy(40), Easy(50)});
    from = mark();
    ui.ComYes->click();
    advance(10000);
    EXPECT_FALSE(shown(ui.Again));
    EXPECT_TRUE(shown(f.stopButton()));
    EXPECT_TRUE(shown(ui.ScoreBoard));
    EXPECT_EQ(ui.Bubble1->text().toStdString(), school::QuestionText(school::Mode::Easy, 40));
    Sounds question;
    long long at = 20;
    for (const school::SpokenWave& w : school::SpokenQuestion(school::Mode::Easy, 40)) {
      question.push_back({w.name, at});
      at += w.pauseMs;
    }
    EXPECT_EQ(soundsSince(from), question);
    EXPECT_TRUE(shown(ui.Monster[1]) || shown(ui.Monster[2]));
    f.stopButton()->click();
  }
}

TEST_F(SchoolTest, TheScoreBoardIsReadOutAsItChanges) {
  std::vector<QWidget*> announced;
  ListenToAnnouncements([&](QWidget* w) { announced.push_back(w); });
  School& f = open();
  start(f, 1, {Easy(39), Easy(6)});
  auto name = [this] { return QAccessible::queryAccessibleInterface(ui.ScoreBoard)->text(QAccessible::Name); };
  EXPECT_EQ(name(), "Points: 0");
  // The board appearing with its first score is heard as well.
  EXPECT_EQ(std::count(announced.begin(), announced.end(), ui.ScoreBoard), 1);
  advance(2020);
  answer("yes");
  EXPECT_EQ(ui.ScoreBoard->text(), "Points: 34");
  EXPECT_EQ(name(), "Points: 34");
  EXPECT_EQ(std::count(announced.begin(), announced.end(), ui.ScoreBoard), 2);
  // A wrong answer leaves the points, and says nothing of them.
  advance(1000);
  ui.Command3->click();
  advance(2020);
  answer("yes");
  EXPECT_EQ(name(), "Points: 34");
  EXPECT_EQ(std::count(announced.begin(), announced.end(), ui.ScoreBoard), 2);
  f.stopButton()->click();
  ListenToAnnouncements({});
}

// The best score and its champion belong to the level they were played at, however the level
// changes: through "Cancel", "See the words", or a mode chosen in another game.
TEST_F(SchoolTest, TheBestScoreIsKeptOnlyForGamesAtItsLevel) {
  School& f = open();
  auto playAndName = [&](int mode, const char* name) {
    start(f, mode, {Easy(10), Easy(20), Easy(30)});
    playToTheEnd();
    advance(200);
    ASSERT_EQ(ui.Bubble2->text(), "What's your name?") << name;
    ASSERT_TRUE(shown(ui.Bubble2));
    answer(name);
    advance(20);
    ui.ComNo->click();
    EXPECT_EQ(s.SchoolBest, 0);
  };
  // How the game ends when nobody answers: a new champion, or the best score's line.
  auto endOfNextGame = [&](int mode) {
    start(f, mode, {Easy(10), Easy(20), Easy(30)});
    playToTheEnd();
    const QString line = shown(ui.Bubble2) ? ui.Bubble2->text() : ui.Bubble1->text();
    f.stopButton()->click();
    return line;
  };

  playAndName(1, "Anna");
  startCancelled(f);
  EXPECT_EQ(endOfNextGame(2), "What's your name?") << "easy, Cancel, harder";

  auto seeTheWords = [&] {
    start(f, 3);
    for (int word = 1; word <= school::SubjectCount; ++word) ui.Command4->click();
    ASSERT_TRUE(shown(f.startButton()));
  };
  playAndName(2, "Bob");
  seeTheWords();
  EXPECT_EQ(endOfNextGame(1), "What's your name?") << "harder, See the words, easy";

  playAndName(1, "Cleo");
  startCancelled(f);
  EXPECT_EQ(endOfNextGame(1), "Cleo scored \n0 points!") << "easy, Cancel, easy";
  seeTheWords();
  EXPECT_EQ(endOfNextGame(1), "Cleo scored \n0 points!") << "easy, See the words, easy";
  s.GameMode = 2;  // another game played harder meanwhile
  EXPECT_EQ(endOfNextGame(1), "Cleo scored \n0 points!") << "easy, another game's harder, easy";
  EXPECT_EQ(f.championName(), "Cleo");
}

// The longest name the box takes, in the widest letters, is seen whole wherever it is shown:
// in the box as it is typed, and in the best score's line at the end of the next game.
TEST_F(SchoolTest, TheLongestChampionsNameIsShownWhole) {
  School& f = open();
  const QString longest(school::NameLength, 'W');
  start(f, 1, {Easy(10), Easy(20), Easy(30)});
  playToTheEnd();
  advance(200);
  type(longest);
  ASSERT_EQ(ui.Text1->text(), longest);
  // The box's own margins take two pixels a side.
  EXPECT_LE(ui.Text1->fontMetrics().horizontalAdvance(longest), ui.Text1->contentsRect().width() - 4);
  enter();
  advance(20);

  services.random.script({Easy(10), Easy(20), Easy(30)});
  ui.ComYes->click();
  playToTheEnd();
  ASSERT_EQ(ui.Bubble1->text(), longest + " scored \n0 points!");
  EXPECT_TRUE(WordsInsideBalloon(*ui.Bubble1));
  // The bubble grew upwards: its tail still ends where a question's does.
  EXPECT_EQ(ui.Bubble1->geometry().bottom(), QRect(Px(840), Px(5820), Px(3480), Px(1140)).bottom());

  // The next question is back in a bubble of two lines.
  services.random.script({Easy(10)});
  advance(2200);
  ui.ComYes->click();
  EXPECT_EQ(ui.Bubble1->geometry(), QRect(Px(840), Px(5820), Px(3480), Px(1140)));
  EXPECT_TRUE(WordsInsideBalloon(*ui.Bubble1));
}

TEST_F(SchoolTest, StopCancelsEverythingStillToCome) {
  struct Case {
    const char* when;
    std::function<void()> play;
  };
  auto toEnd = [this] {
    advance(2020);
    waitForTheMeal(92);
    ui.Command3->click();
    advance(2020);
    waitForTheMeal(77);
    ui.Command3->click();
    advance(2020);
    waitForTheMeal(65);
  };
  const Case cases[] = {
      {"while the question is said", [this] { advance(1000); }},
      {"while the monster walks", [this] { advance(5000); }},
      {"before the verdict's wave",
       [this] {
         advance(2020);
         answer("yes");
         advance(100);
       }},
      {"before the lives wave",
       [this] {
         for (int i = 0; i < 3; ++i) {
           advance(2020);
           answer("xx");
           advance(400);
           if (i < 2) ui.Command3->click();
         }
       }},
      {"while the monster eats", [this] { advance(2020 + 93 * 250); }},
      {"before the end's wave", toEnd},
      {"while the name is asked",
       [this, toEnd] {
         toEnd();
         advance(200);
       }},
  };
  School& f = open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    start(f, 1, {Easy(10), Easy(20), Easy(30), Easy(40)});
    c.play();
    const Mark from = mark();
    f.stopButton()->click();
    advance(60000);
    EXPECT_EQ(soundsSince(from), Sounds{});
    expectIdle(f);
  }
  // "No" after "Same again?" is "Stop"; "Menu" runs it too.
  s.SchoolBest = 100;
  start(f, 1, {Easy(10)});
  toEnd();
  advance(2200);
  ASSERT_TRUE(shown(ui.Again));
  ui.ComNo->click();
  expectIdle(f);
  start(f, 3);
  f.MenuClicked();
  advance(5000);
  EXPECT_FALSE(f.busy());
  EXPECT_EQ(s.CurrentGame, 0);
}

TEST_F(SchoolTest, EveryQuestionsAndVerdictsWaveIsMadeAndEndsBeforeTheNextSound) {
  const std::set<std::string> made = ManifestWaves();
  const std::map<std::string, int> pauses = TimingPauses();
  for (auto mode : {school::Mode::Easy, school::Mode::Harder}) {
    const int first = mode == school::Mode::Easy ? 0 : school::FirstTrue;
    for (int index = first; index < school::QuestionCount; ++index) {
      for (const school::SpokenWave& w : school::SpokenQuestion(mode, index)) {
        EXPECT_TRUE(made.count(w.name)) << w.name;
        if (w.pauseMs > 0) {
          ASSERT_TRUE(pauses.count(w.name)) << w.name;
          EXPECT_LE(pauses.at(w.name), w.pauseMs) << w.name;
        }
      }
      for (const char* typed : {"yes", "no", "ye", "Monday", "Sunday", "Xyz"}) {
        const school::Verdict v = school::CheckAnswer(mode, index, typed);
        EXPECT_TRUE(made.count(v.sound)) << v.sound;
        if (!v.correct) {
          EXPECT_LE(pauses.at(v.sound), school::ThirdMistakePause(v.text)) << v.sound;
        }
      }
    }
  }
  for (int n = 1; n <= school::SubjectCount; ++n) EXPECT_TRUE(made.count(school::LearningSound(n))) << n;
  for (const char* name : {school::LivesSound, school::ChampionSound, school::NoChampionSound, school::LionSound})
    EXPECT_TRUE(made.count(name)) << name;
}

TEST_F(SchoolTest, AMissingPictureIsPassedOverQuietly) {
  QTemporaryDir empty;
  s.PictureDir = (empty.path() + "/").toStdString();
  School& f = open();
  start(f, 3);
  EXPECT_TRUE(ui.LearnSubject->pixmap().isNull());
  EXPECT_EQ(ui.Label7->text(), "maths");
  mouse(ui.Cell[5], QEvent::MouseButtonPress, QPointF(4, 4), Qt::LeftButton);
  mouse(ui.Cell[5], QEvent::MouseButtonRelease, QPointF(4, 4), Qt::NoButton);
  ui.Command4->click();
  EXPECT_EQ(ui.Label7->text(), "English");
  EXPECT_TRUE(shown(ui.Command4));
  f.stopButton()->click();
  expectIdle(f);
}

TEST_F(SchoolTest, TheBuildDrawsEachSubjectSmallAndLargeEachUnlikeTheOthers) {
  for (const auto& [name, size] : {std::pair{&school::SmallPictureName, QSize(129, 89)},
                                   std::pair{&school::LargePictureName, QSize(185, 129)}}) {
    std::vector<QImage> pictures;
    for (int n = 1; n <= school::SubjectCount; ++n) {
      const QImage picture(QString(BW_TEST_PICTURE_DIR) + QString::fromStdString(name(n)));
      ASSERT_FALSE(picture.isNull()) << name(n);
      EXPECT_EQ(picture.size(), size) << name(n);
      pictures.push_back(picture.convertToFormat(QImage::Format_RGB32));
    }
    // Any two subjects differ over a good part of the card, not in a detail alone.
    for (std::size_t a = 0; a < pictures.size(); ++a)
      for (std::size_t b = a + 1; b < pictures.size(); ++b) {
        int differing = 0;
        for (int y = 0; y < size.height(); ++y)
          for (int x = 0; x < size.width(); ++x) {
            const QRgb p = pictures[a].pixel(x, y), q = pictures[b].pixel(x, y);
            differing += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                             std::abs(qBlue(p) - qBlue(q)) > 90;
          }
        EXPECT_GT(differing, size.width() * size.height() / 8) << name(static_cast<int>(a) + 1)
                                                               << " and " << name(static_cast<int>(b) + 1);
      }
  }
}

// A learner who cannot see the monster hears him come nearer and a man eaten, told on the
// classroom picture as it changes; the keys reach "Points" and a cell's subject as the eye
// and the mouse do.
TEST_F(SchoolTest, TheMonsterAndTheMenAreDescribedAndEverythingIsReachedByKeys) {
  AnnouncementRecorder heard;
  School& f = open();
  start(f, 1, {Easy(39), Easy(6)});
  QWidget* board = child(&f, "Board");
  EXPECT_EQ(board->accessibleDescription(), "Three little men are left. The monster is far away.");
  advance(2020);
  ASSERT_TRUE(ui.Text1->isEnabled());

  // Space held on a cell says its subject as the picture shows.
  ui.Cell[30]->setFocus();
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
  QApplication::sendEvent(ui.Cell[30], &press);
  EXPECT_TRUE(heard.said("lunchtime")) << heard.transcript();
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " ");
  QApplication::sendEvent(ui.Cell[30], &release);

  waitForTheMeal(school::StepsToCatch(monsterTop()));
  EXPECT_EQ(f.game().lives(), 2);
  for (const char* said : {"The monster is half way down.", "The monster is close.",
                           "The monster is very close.", "The monster has caught a little man.",
                           "Two little men are left."})
    EXPECT_TRUE(heard.said(said)) << said << "\n" << heard.transcript();
  // Told once a step of distance, not once a step of the walk.
  const long boardAnnouncements = std::count_if(heard.heard.begin(), heard.heard.end(),
                                                [&](const Announcement& a) { return a.widget == board; });
  EXPECT_LE(boardAnnouncements, 6) << heard.transcript();

  // Tab goes round the screen to "Points" and back.
  ASSERT_TRUE(shown(ui.Command3));
  f.activateWindow();
  advance(0);
  bool reached = false;
  for (int tab = 0; tab < 60 && !reached && f.focusWidget(); ++tab) {
    key(f.focusWidget(), Qt::Key_Tab, "\t");
    reached = f.focusWidget() == ui.ScoreBoard;
  }
  EXPECT_TRUE(reached);
  EXPECT_EQ(AccessibleWords(ui.ScoreBoard), "Points: 0");
  f.stopButton()->click();
  EXPECT_EQ(board->accessibleDescription(), "");
}
