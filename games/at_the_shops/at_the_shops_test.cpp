#include "games/at_the_shops/at_the_shops.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>

#include "shell/kit/again_panel.h"
#include "shell/kit/answer_box.h"
#include "shell/forms.h"
#include "shell/game_selecter.h"
#include "shell/kit/speech_bubble.h"
#include "shell/testing/announcements.h"
#include "shell/testing/game_screen_test.h"
#include "shell/kit/ui.h"

namespace {

using Sounds = std::vector<PlayedSound>;

// Draws that give the list these items, one shop and one item per pair of draws.
std::vector<double> DrawsFor(std::vector<int> items) {
  std::vector<double> draws;
  for (int item : items) {
    draws.push_back((item - 1) / 3 / 10.0 + 0.01);
    draws.push_back((item - 1) % 3 / 3.0 + 0.01);
  }
  return draws;
}

class AtTheShopsTest : public GameScreenTest<AtTheShops, 4> {
 protected:
  void findControls(AtTheShops& t) override {
    for (int i = 0; i < 5; ++i) {
      Arrow[static_cast<std::size_t>(i)] = child<QPushButton>(&t, QString("Arrow(%1)").arg(i));
      Item[static_cast<std::size_t>(i)] = child<QLabel>(&t, QString("Item(%1)").arg(i));
    }
    for (int i = 0; i < 10; ++i) Man[static_cast<std::size_t>(i)] = child<QLabel>(&t, QString("Man(%1)").arg(i));
    for (int i = 0; i < 2; ++i) {
      Speak[static_cast<std::size_t>(i)] = child<QLabel>(&t, QString("Speak(%1)").arg(i));
      ShopLabel[static_cast<std::size_t>(i)] = child<QLabel>(&t, QString("ShopLabel(%1)").arg(i));
      Door1[static_cast<std::size_t>(i)] = child<QLabel>(&t, QString("Door1(%1)").arg(i));
      Door2[static_cast<std::size_t>(i)] = child<QLabel>(&t, QString("Door2(%1)").arg(i));
      Roof[static_cast<std::size_t>(i)] = child<QLabel>(&t, QString("Roof(%1)").arg(i));
    }
    House = child<QLabel>(&t, "House");
    Bubble1 = child<SpeechBubble>(&t, "Bubble1");
    Bubble2 = child<SpeechBubble>(&t, "Bubble2");
    Bubble3 = child<SpeechBubble>(&t, "Bubble3");
    Text1 = child<AnswerBox>(&t, "Text1");
    Command3 = child<QPushButton>(&t, "Command3");
    Points = child<QLabel>(&t, "Points");
    Picture1 = child<QWidget>(&t, "Picture1");
    Picture2 = child<QWidget>(&t, "Picture2");
    Picture3 = child<QLabel>(&t, "Picture3");
    Picture4 = child<QLabel>(&t, "Picture4");
    CoverUp = child<QWidget>(&t, "CoverUp");
    Car = child<QLabel>(&t, "Car");
    DeadMan = child<QLabel>(&t, "DeadMan");
    Again = child<AgainPanel>(&t, "Again");
  }
  QWidget* answerField() override { return Text1; }

  void start(AtTheShops& t, int mode, std::vector<int> items = {1, 4, 7}) {
    s.ShopItemCount = static_cast<int>(items.size());
    services.random.script(DrawsFor(items));
    GameScreenTest::start(t, mode);
  }

  // The man's picture in view, or -1.
  int manShown() {
    int shownIndex = -1;
    for (int i = 0; i < 10; ++i)
      if (shown(Man[static_cast<std::size_t>(i)])) {
        EXPECT_EQ(shownIndex, -1) << "two pictures of the man at once";
        shownIndex = i;
      }
    return shownIndex;
  }

  // Walks sideways for `strides` strides (350 ms each) and stops him.
  void walkSideways(AtTheShops& t, int arrow, int strides) {
    t.ArrowClicked(arrow);
    advance(350LL * (strides - 1) + 50);
    t.ArrowClicked(0);
  }
  // From the pavement in front of a door, up to the counter: the greeting.
  void walkIn(AtTheShops& t) {
    t.ArrowClicked(1);
    const int steps = (t.street().top() - 2760) / 120;
    advance(300LL * (steps + 1) + 20);  // and the greeting's wave
    ASSERT_EQ(t.street().top(), 2760);
  }
  // Down out of the shop onto the shop-front line, where he stops.
  void walkOut(AtTheShops& t) {
    t.ArrowClicked(3);
    advance(300LL * 7);
    t.ArrowClicked(0);
    ASSERT_EQ(t.street().top(), 3600);
  }
  void ask(const QString& request) {
    Text1->setText(request);
    key(Text1, Qt::Key_Return, "\r");
  }

  // The sounds after `from` (one played at that very moment belongs to what came before).
  Sounds soundsSince(long long from) const { return soundsAfter(from); }

  static void mouseMoveOver(QWidget* w) {
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
  }
  static void doubleClick(QWidget* w) {
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(w, &dbl);
  }
  static void arrowKey(QWidget* w, int code, bool autoRepeat = false) {
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(w, &press);
  }

  std::array<QPushButton*, 5> Arrow{};
  std::array<QLabel*, 5> Item{};
  std::array<QLabel*, 10> Man{};
  std::array<QLabel*, 2> Speak{}, ShopLabel{}, Door1{}, Door2{}, Roof{};
  QLabel *House = nullptr, *Points = nullptr, *Picture3 = nullptr, *Picture4 = nullptr, *Car = nullptr,
         *DeadMan = nullptr;
  SpeechBubble *Bubble1 = nullptr, *Bubble2 = nullptr, *Bubble3 = nullptr;
  AnswerBox* Text1 = nullptr;
  QPushButton* Command3 = nullptr;
  QWidget *Picture1 = nullptr, *Picture2 = nullptr, *CoverUp = nullptr;
  AgainPanel* Again = nullptr;
};

// --- Whole games ------------------------------------------------------------------------

TEST_F(AtTheShopsTest, AHarderGameThroughThreeShopsAndTwoSections) {
  s.PictureDir = BW_TEST_PICTURE_DIR;
  AtTheShops& t = open();
  EXPECT_EQ(ShopLabel[0]->text(), "Stationer");
  EXPECT_EQ(ShopLabel[1]->text(), "BUTCHER");
  start(t, 2);
  EXPECT_EQ(Item[0]->text(), "a notebook");
  EXPECT_EQ(Item[1]->text(), "half a pound of roast beef");
  EXPECT_EQ(Item[2]->text(), "four cream cakes");
  EXPECT_EQ(Item[3]->text(), "");
  EXPECT_EQ(Points->text(), "Score: 0");
  EXPECT_TRUE(shown(Text1));
  EXPECT_FALSE(Text1->isEnabled());
  EXPECT_FALSE(shown(Picture2));
  EXPECT_EQ(manShown(), 0);

  // Eleven strides left bring him before the stationer's door.
  walkSideways(t, 4, 11);
  EXPECT_EQ(t.street().left(), 2760);
  EXPECT_EQ(manShown(), 6);
  long long from = now();
  walkIn(t);
  EXPECT_EQ(Bubble1->text(), "Hello.\nWhat can I do for you?");
  EXPECT_TRUE(Text1->isEnabled());
  EXPECT_EQ(soundsSince(from), (Sounds{{"e6002.wav", 9 * 300 + 20}}));

  from = now();
  ask("I'd like a notebook please");
  EXPECT_EQ(Bubble1->text(), "There you are: \na notebook.");
  EXPECT_EQ(Points->text(), "Score: 4");
  EXPECT_EQ(Item[0]->text(), "");
  advance(1100);
  EXPECT_TRUE(shown(Picture3));
  advance(2000);
  EXPECT_EQ(soundsSince(from), (Sounds{{"e6008.wav", 20}, {"e6101.wav", 1020}}));
  EXPECT_FALSE(shown(Bubble1));
  EXPECT_FALSE(shown(Picture3));
  EXPECT_TRUE(Text1->isEnabled());

  // Out again, along to the butcher's, in: the door is on the right this time.
  key(Text1, Qt::Key_Down, "");
  advance(300);
  EXPECT_FALSE(Text1->isEnabled());
  advance(300 * 6);
  t.ArrowClicked(0);
  walkSideways(t, 2, 22);
  EXPECT_EQ(t.street().left(), 7680);
  walkIn(t);
  EXPECT_EQ(t.street().side(), 2);
  EXPECT_TRUE(shown(Bubble2));
  EXPECT_FALSE(shown(Bubble1));
  ask("Half a pound of roast beef");
  EXPECT_EQ(Bubble2->text(), "There you are: \nhalf a pound of roast beef.");
  EXPECT_EQ(Points->text(), "Score: 6");
  advance(3000);

  // Off the right edge into the next section, and on to the baker's.
  walkOut(t);
  walkSideways(t, 2, 24);
  EXPECT_EQ(t.street().section(), 1);
  EXPECT_EQ(ShopLabel[0]->text(), "BAKER");
  EXPECT_EQ(ShopLabel[1]->text(), "SHOE SHOP");
  EXPECT_EQ(t.street().left(), 2130);
  walkIn(t);
  from = now();
  ask("four cream cakes");
  EXPECT_FALSE(Arrow[0]->isEnabled());
  advance(3000);
  EXPECT_EQ(Bubble3->text(), "Good!\nYou scored 8 points.");
  advance(20);
  EXPECT_EQ(soundsSince(from),
            (Sounds{{"e6008.wav", 20}, {"e6107.wav", 1020}, {"eg010.wav", 3020}}));
  EXPECT_TRUE(shown(Bubble3));
  EXPECT_TRUE(shown(Again));
  EXPECT_FALSE(shown(t.stopButton()));
  EXPECT_FALSE(shown(Text1));
  EXPECT_FALSE(shown(Picture1));

  // "Yes": a new list, the man back at the start in the section where the last game ended.
  services.random.script(DrawsFor({10, 13, 16}));
  Again->yesButton()->click();
  EXPECT_EQ(t.street().section(), 1);
  EXPECT_EQ(t.street().left(), 5400);
  EXPECT_EQ(Item[0]->text(), "a pair of shoes");
  EXPECT_EQ(Points->text(), "Score: 0");
  EXPECT_FALSE(shown(Bubble3));
  EXPECT_TRUE(Arrow[0]->isEnabled());
}

TEST_F(AtTheShopsTest, BestScoreInTheEasyGameFromDoubleClicks) {
  AtTheShops& t = open();
  start(t, 1, {1, 4, 7});
  EXPECT_TRUE(shown(Picture2));
  // Before the counter the double-clicks add nothing.
  doubleClick(Item[0]);
  EXPECT_EQ(Text1->text(), "");
  walkSideways(t, 4, 11);
  walkIn(t);
  doubleClick(Speak[0]);
  doubleClick(Item[0]);
  doubleClick(Speak[1]);
  EXPECT_EQ(Text1->text(), "I'd like a notebook please");
  EXPECT_TRUE(Command3->isEnabled());
  EXPECT_FALSE(shown(Bubble1));  // typing closed the greeting
  Command3->click();
  EXPECT_EQ(Points->text(), "Score: 4");
  advance(3000);
  // A list entry alone gets its capital; Enter on a focused entry does what a double-click does.
  walkOut(t);
  walkSideways(t, 2, 22);
  walkIn(t);
  key(Item[1], Qt::Key_Return, "\r");
  EXPECT_EQ(Text1->text(), "Half a pound of roast beef");
  key(Speak[1], Qt::Key_Space, " ");
  EXPECT_EQ(Text1->text(), "Half a pound of roast beef please");
}

TEST_F(AtTheShopsTest, DoubleClicksDoNothingInTheHarderGame) {
  AtTheShops& t = open();
  start(t, 2);
  walkSideways(t, 4, 11);
  walkIn(t);
  doubleClick(Item[0]);
  doubleClick(Speak[0]);
  EXPECT_EQ(Text1->text(), "");
}

TEST_F(AtTheShopsTest, AWalkDescribesEachShop) {
  s.PictureDir = BW_TEST_PICTURE_DIR;
  AtTheShops& t = open();
  start(t, 3);
  EXPECT_FALSE(shown(Picture1));
  EXPECT_FALSE(shown(Text1));
  walkSideways(t, 4, 11);
  const long long from = now();
  walkIn(t);
  EXPECT_EQ(Bubble1->text(), "We sell pens, pencils, notebooks, etc.");
  advance(20);
  EXPECT_EQ(soundsSince(from), (Sounds{{"e6201.wav", 9 * 300 + 20}}));
  EXPECT_TRUE(shown(Picture4));
  EXPECT_EQ(Picture4->pos(), QPoint(Px(3810), Px(5040)));
  // A click on the bubble says it again.
  click(Bubble1);
  advance(20);
  EXPECT_EQ(services.sound.last(), "e6201.wav");
  EXPECT_EQ(services.sound.played.size(), 2u);
  // The first step out closes the shop.
  t.ArrowClicked(3);
  advance(300);
  EXPECT_FALSE(shown(Bubble1));
  EXPECT_FALSE(shown(Picture4));
}

// --- The counter ------------------------------------------------------------------------

TEST_F(AtTheShopsTest, RepliesAndWhatStaysAfterThem) {
  s.PictureDir = BW_TEST_PICTURE_DIR;
  AtTheShops& t = open();
  start(t, 2, {1, 25, 4});
  walkSideways(t, 4, 11);
  walkIn(t);

  // Not understood: the request stays to be put right.
  long long from = now();
  ask("thanks");
  EXPECT_EQ(Bubble1->text(), "I'm sorry.\nI don't understand.");
  advance(3000);
  EXPECT_EQ(Text1->text(), "thanks");
  EXPECT_TRUE(Text1->isEnabled());
  EXPECT_TRUE(Command3->isEnabled());
  EXPECT_EQ(soundsSince(from), (Sounds{{"e6004.wav", 20}}));

  // The wrong shop: two points off, then what it doesn't sell a second later.
  from = now();
  ask("Hello, I'd like a melon");
  EXPECT_EQ(Bubble1->text(), "I'm sorry.\nWe don't sell melons.");
  EXPECT_EQ(Points->text(), "Score: -2");
  advance(3000);
  EXPECT_EQ(soundsSince(from), (Sounds{{"e6009.wav", 20}, {"e6325.wav", 1020}}));
  EXPECT_EQ(Text1->text(), "");

  // The description stays after the reply closes; typing hides it and its picture.
  ask("What do you sell?");
  advance(3000);
  EXPECT_TRUE(shown(Bubble1));
  EXPECT_TRUE(shown(Picture4));
  EXPECT_EQ(Picture4->pos(), QPoint(Px(2070), Px(5640)));
  typeKeys(Text1, "a");
  EXPECT_EQ(Text1->text(), "A");
  EXPECT_FALSE(shown(Bubble1));
  EXPECT_FALSE(shown(Picture4));

  // Thank you, a bought item asked again.
  Text1->clear();
  ask("Thank you");
  EXPECT_EQ(Bubble1->text(), "You're welcome.\nGoodbye.");
  advance(3000);
  ask("a notebook");
  advance(3000);
  ask("A notebook, please");
  EXPECT_EQ(Bubble1->text(), "That's not on the list!");
  EXPECT_EQ(Points->text(), "Score: 0");
  // Enter in an empty box does nothing and doesn't beep.
  advance(3000);
  key(Text1, Qt::Key_Return, "\r");
  EXPECT_TRUE(Text1->isEnabled());
  EXPECT_EQ(services.beeper.count, 0);
}

TEST_F(AtTheShopsTest, AReplyWhoseSecondHalfFindsTheShopLeftSaysNothingMore) {
  AtTheShops& t = open();
  start(t, 2, {1, 4, 7});
  walkSideways(t, 4, 11);
  walkIn(t);
  const long long from = now();
  ask("a notebook");
  t.ArrowClicked(3);
  advance(300);  // out of the shop: the bubble goes, and with it the item's wave
  advance(3000);
  EXPECT_EQ(soundsSince(from), (Sounds{{"e6008.wav", 20}}));
  EXPECT_FALSE(Text1->isEnabled());
  EXPECT_EQ(Text1->text(), "");
}

TEST_F(AtTheShopsTest, ListEntryPicturesAfterASecondOfRest) {
  s.PictureDir = BW_TEST_PICTURE_DIR;
  AtTheShops& t = open();
  start(t, 2);
  mouseMoveOver(Item[1]);
  advance(900);
  EXPECT_FALSE(shown(Picture3));
  mouseMoveOver(Item[1]);  // the same entry does not start the second again
  advance(100);
  EXPECT_TRUE(shown(Picture3));
  mouseMoveOver(Picture1);
  EXPECT_FALSE(shown(Picture3));
  mouseMoveOver(Item[3]);  // an empty entry shows nothing
  advance(1000);
  EXPECT_FALSE(shown(Picture3));
  // "Stop" ends a picture still to come.
  mouseMoveOver(Item[0]);
  t.stopButton()->click();
  advance(1000);
  EXPECT_FALSE(shown(Picture3));
}

// A list entry inserts the item the game's list holds there, not what its label shows.
TEST_F(AtTheShopsTest, AListEntryInsertsTheGamesItemNotItsLabelsText) {
  AtTheShops& t = open();
  start(t, 1, {1, 4, 7});
  walkSideways(t, 4, 11);
  walkIn(t);
  Item[1]->setText("a box of chocolates");
  doubleClick(Item[1]);
  EXPECT_EQ(Text1->text(), "Half a pound of roast beef");
  Text1->clear();
  Item[2]->clear();
  key(Item[2], Qt::Key_Return, "\r");
  EXPECT_EQ(Text1->text(), "Four cream cakes");
}

TEST_F(AtTheShopsTest, AMissingPictureIsPassedOver) {
  AtTheShops& t = open();  // the test folders hold no pictures
  start(t, 2);
  walkSideways(t, 4, 11);
  walkIn(t);
  ask("a notebook");
  advance(1100);
  EXPECT_FALSE(shown(Picture3));
  EXPECT_EQ(services.sound.last(), "e6101.wav");
}

TEST_F(AtTheShopsTest, RequestsOfAnyLengthAndAlphabetGetAnAnswer) {
  AtTheShops& t = open();
  start(t, 2);
  walkSideways(t, 4, 11);
  walkIn(t);
  for (const QString& request : {QString(5000, QChar(0x0416)), QString::fromUtf8("😀 \t '' \x01"),
                                 QString("NOTEBOOK").repeated(400)}) {
    ask(request);
    EXPECT_TRUE(shown(Bubble1));
    advance(3000);
  }
  EXPECT_EQ(Points->text(), "Score: 1");
}

// --- The street -------------------------------------------------------------------------

TEST_F(AtTheShopsTest, WalkingIntoTheRoadBringsTheCar) {
  AtTheShops& t = open();
  start(t, 2);
  const long long from = now();
  t.ArrowClicked(3);
  advance(6 * 300);
  EXPECT_TRUE(shown(Car));
  EXPECT_FALSE(Arrow[3]->isEnabled());
  // Arrow keys while the car comes move nobody.
  arrowKey(t.Background, Qt::Key_Up);
  arrowKey(t.Background, Qt::Key_Left);
  advance(1000);
  EXPECT_EQ(t.street().top(), 4440);
  EXPECT_EQ(t.street().left(), 5400);
  EXPECT_TRUE(shown(DeadMan));
  EXPECT_EQ(manShown(), -1);
  advance(108 * 20 - 1000);
  EXPECT_FALSE(shown(Car));
  EXPECT_EQ(Bubble3->text(), "You're dead!");
  EXPECT_FALSE(shown(Text1));
  EXPECT_FALSE(shown(Command3));
  advance(20);
  EXPECT_EQ(soundsSince(from), (Sounds{{"CarSound.wav", 1800},
                                       {"scream.wav", 1800 + 50 * 20},
                                       {"CarSound.wav", 1800 + 76 * 20},
                                       {"e6010.wav", 1800 + 108 * 20 + 20}}));
  EXPECT_TRUE(shown(Again));
  // A click on the closing bubble says it again.
  click(Bubble3);
  advance(20);
  EXPECT_EQ(services.sound.last(), "e6010.wav");
  EXPECT_EQ(services.sound.played.size(), 5u);
  Again->noButton()->click();
  EXPECT_FALSE(shown(DeadMan));
  EXPECT_TRUE(shown(t.startButton()));
  EXPECT_FALSE(t.busy());
}

TEST_F(AtTheShopsTest, HoldingAnArrowKeyDoesNotRestartTheWalk) {
  AtTheShops& t = open();
  start(t, 2);
  arrowKey(t.Background, Qt::Key_Right);
  EXPECT_EQ(t.street().left(), 5640);
  for (int ms = 0; ms < 690; ms += 30) {
    advance(30);
    arrowKey(t.Background, Qt::Key_Right, true);
  }
  // Strides at 0, 350 and 700 ms: a restart at each repeat would have left him at the first.
  advance(20);
  EXPECT_EQ(t.street().left(), 5400 + 3 * 240);
  arrowKey(t.Background, Qt::Key_Down);
  advance(300);
  EXPECT_EQ(t.street().top(), 3840);
  arrowKey(t.Background, Qt::Key_Down, true);
  advance(150);
  arrowKey(t.Background, Qt::Key_Down, true);
  advance(150);
  EXPECT_EQ(t.street().top(), 3960);
  arrowKey(t.Background, Qt::Key_Up);
  advance(300 * 4);
  EXPECT_EQ(t.street().top(), 3600);
  EXPECT_EQ(manShown(), 3);  // no door here: he stops, facing the shops
}

TEST_F(AtTheShopsTest, ArrowKeysAtTheCounterOnlyLeaveFromAnEmptyBox) {
  AtTheShops& t = open();
  start(t, 2);
  walkSideways(t, 4, 11);
  walkIn(t);
  Text1->setText("two");
  arrowKey(Text1, Qt::Key_Down);
  arrowKey(Text1, Qt::Key_Left);
  advance(600);
  EXPECT_EQ(t.street().top(), 2760);
  Text1->clear();
  arrowKey(Text1, Qt::Key_Left);
  advance(600);
  EXPECT_EQ(t.street().top(), 2760);
  Text1->setFocus();
  arrowKey(Text1, Qt::Key_Down);
  advance(300);
  EXPECT_EQ(t.street().top(), 2880);
  // The keyboard stays with the street: a Space now must not press "Stop".
  EXPECT_NE(t.focusWidget(), t.stopButton());
  EXPECT_EQ(t.focusWidget(), t.Background);
}

TEST_F(AtTheShopsTest, SectionChangesCoverTheStreetAndChangeTheScenery) {
  AtTheShops& t = open();
  start(t, 3);
  EXPECT_FALSE(shown(Roof[0]));
  EXPECT_TRUE(shown(Roof[1]));
  EXPECT_TRUE(shown(House));
  // 23 strides left reach the edge (5400 - 23 * 240 = -120), the 24th crosses it.
  t.ArrowClicked(4);
  advance(23 * 350LL - 10);
  EXPECT_FALSE(shown(CoverUp));
  advance(10);
  EXPECT_TRUE(shown(CoverUp));
  EXPECT_EQ(t.street().section(), 4);
  EXPECT_EQ(ShopLabel[0]->text(), "Fruit Shop");
  EXPECT_EQ(ShopLabel[1]->text(), "Fishmonger");
  EXPECT_FALSE(shown(Roof[1]));
  EXPECT_FALSE(shown(House));
  advance(200);
  EXPECT_FALSE(shown(CoverUp));
  // From the right edge 49 strides reach the left one. The first roof turns at the second
  // change only.
  advance(49 * 350LL - 200);
  EXPECT_EQ(t.street().section(), 3);
  EXPECT_TRUE(shown(Roof[0]));
  EXPECT_TRUE(shown(Roof[1]));
  advance(49 * 350LL);
  EXPECT_EQ(t.street().section(), 2);
  EXPECT_TRUE(shown(Roof[0]));
  EXPECT_FALSE(shown(Roof[1]));
  // "Stop" in the middle of a change leaves no grey cover.
  EXPECT_TRUE(shown(CoverUp));
  t.stopButton()->click();
  EXPECT_FALSE(shown(CoverUp));
  advance(1000);
  EXPECT_FALSE(shown(CoverUp));
  EXPECT_FALSE(t.busy());
  EXPECT_EQ(manShown(), -1);
}

TEST_F(AtTheShopsTest, DoorsOpenForTheManAndShutBehindHim) {
  AtTheShops& t = open();
  start(t, 3);
  walkSideways(t, 4, 11);
  t.ArrowClicked(1);
  advance(600);  // on the shop-front line, then into the doorway
  EXPECT_EQ(t.street().top(), 3480);
  EXPECT_TRUE(shown(Door1[0]));
  EXPECT_FALSE(shown(Door2[0]));
  advance(100);
  EXPECT_FALSE(shown(Door1[0]));  // the doorway stands open
  t.ArrowClicked(2);               // sideways from the first step: back onto the line
  EXPECT_EQ(t.street().top(), 3600);
  advance(230);                    // the standing picture after the stride shuts the door
  EXPECT_TRUE(shown(Door1[0]));
  advance(100);
  EXPECT_TRUE(shown(Door2[0]));
  EXPECT_FALSE(shown(Door1[0]));
}

// The build draws every picture the screen loads by name, in the shape of its box, and no two
// goods alike.
TEST_F(AtTheShopsTest, TheBuildDrawsEveryGoodsPicture) {
  const QString folder = BW_TEST_PICTURE_DIR;
  std::vector<QImage> items;
  for (int item = 1; item <= shops::ItemCount; ++item) {
    QImage image(folder + QString::fromStdString(shops::ItemPicture(item)));
    ASSERT_FALSE(image.isNull()) << item;
    EXPECT_NEAR(double(image.width()) / image.height(), 2490.0 / 1800, 0.02) << item;
    for (const QImage& other : items) EXPECT_NE(image, other) << item;
    items.push_back(image);
  }
  for (int shop = 1; shop <= shops::ShopCount; ++shop) {
    const QImage image(folder + QString::fromStdString(shops::ShopPicture(shop)));
    ASSERT_FALSE(image.isNull()) << shop;
    EXPECT_NEAR(double(image.width()) / image.height(), 3795.0 / 2520, 0.02) << shop;
  }
}

}  // namespace

// --- Typing as phones and word processors do, and the end of a game -----------------------

TEST_F(AtTheShopsTest, ACurlyApostropheTypedOrPastedEarnsThePoliteOpening) {
  AtTheShops& t = open();
  start(t, 2);
  // Typed key by key at the stationer's...
  walkSideways(t, 4, 11);
  walkIn(t);
  const QString typed = QString::fromUtf8("I\u2019d like a notebook please");
  typeKeys(Text1, typed);
  EXPECT_EQ(Text1->text(), typed);
  key(Text1, Qt::Key_Return, "\r");
  EXPECT_EQ(Bubble1->text(), "There you are: \na notebook.");
  EXPECT_EQ(Points->text(), "Score: 4");
  advance(3000);

  // ...and pasted at the butcher's.
  key(Text1, Qt::Key_Down, "");
  advance(300 * 7);
  t.ArrowClicked(0);
  walkSideways(t, 2, 22);
  walkIn(t);
  const QString pasted = QString::fromUtf8("I\u2018d like half a pound of roast beef, please");
  QApplication::clipboard()->setText(pasted);
  Text1->paste();
  EXPECT_EQ(Text1->text(), pasted);
  key(Text1, Qt::Key_Return, "\r");
  EXPECT_EQ(Bubble2->text(), "There you are: \nhalf a pound of roast beef.");
  EXPECT_EQ(Points->text(), "Score: 8");
}

TEST_F(AtTheShopsTest, TheEndBubbleSaysOnlyItsWaveAgainAndYesLeavesNothingOfTheGameThatEnded) {
  AtTheShops& t = open();
  start(t, 2);
  QApplication::setActiveWindow(&t);  // where the keyboard is, as a learner sees it
  t.ArrowClicked(3);  // into the road
  advance(6 * 300 + 108 * 20 + 20);
  ASSERT_TRUE(shown(Again));
  ASSERT_EQ(Bubble3->text(), "You're dead!");
  advance(10);

  // A click says the bubble again, and only that: "Same again?" is not asked again.
  Again->noButton()->setFocus();
  const long long c = now();
  click(Bubble3);
  EXPECT_EQ(services.sound.last(), "e6010.wav");
  advance(1000);
  EXPECT_EQ(soundsSince(c - 1), (Sounds{{"e6010.wav", 1}}));
  EXPECT_TRUE(Again->noButton()->hasFocus());

  // Clicked, and "Yes" straight away: the new game runs with its "Stop" and its score, and
  // nothing of the ended game comes after it.
  click(Bubble3);
  services.random.script(DrawsFor({1, 4, 7}));
  Again->yesButton()->click();
  const long long y = now();
  advance(5000);
  EXPECT_TRUE(soundsSince(y).empty());
  EXPECT_FALSE(shown(Again));
  EXPECT_FALSE(shown(Bubble3));
  EXPECT_TRUE(shown(t.stopButton()));
  EXPECT_TRUE(shown(Points));
  EXPECT_TRUE(Arrow[0]->isEnabled());
  EXPECT_EQ(manShown(), 0);
}

// A learner who cannot see the street hears where the man is and which shop he faces as he is
// walked by the arrow keys, and the score when it changes.
TEST_F(AtTheShopsTest, TheStreetIsDescribedAsTheManWalksByKeys) {
  Announcements announced;
  AtTheShops& t = open();
  start(t, 1, {1, 4, 7});
  QWidget* street = child(&t, "Street");
  const QString here = " On the left the Stationer, on the right the Butcher.";
  EXPECT_EQ(street->accessibleDescription(), "The man is on the pavement in front of the Butcher." + here);
  // At a game's start he is heard with the list, in one text.
  EXPECT_TRUE(announced.said("The man is on the pavement in front of the Butcher." + here));

  arrowKey(t.Background, Qt::Key_Left);
  advance(350LL * 11 + 50);  // twelve strides: before the stationer's door
  EXPECT_EQ(t.street().left(), 2520);
  EXPECT_EQ(street->accessibleDescription(), "The man is on the pavement at the door of the Stationer." + here);
  EXPECT_TRUE(announced.said("in front of the Stationer."));
  arrowKey(t.Background, Qt::Key_Up);
  advance(300LL * 9 + 20);  // from the pavement to the counter, where the shopkeeper greets him
  ASSERT_EQ(t.street().top(), 2760);
  ASSERT_TRUE(Text1->isEnabled());
  EXPECT_EQ(street->accessibleDescription(), "The man is at the counter of the Stationer." + here);
  EXPECT_TRUE(announced.said("The man is in the doorway of the Stationer."));

  announced.clear();
  ask("I'd like a notebook please");
  EXPECT_NE(Points->text(), "Score: 0");
  EXPECT_EQ(announced.count(Points), 1);
  t.stopButton()->click();
  EXPECT_EQ(street->accessibleDescription(), "");
}

namespace {
// The list as it is read: its entries still to buy, in order.
QString ListOf(const AtTheShops& t) {
  QStringList captions;
  for (int item : t.game().shoppingList())
    if (item != 0) captions << QString::fromStdString(shops::ItemCaption(item));
  return captions.join(", ") + ".";
}
}  // namespace

// What a game shows at its start (the list, the score, the easy game's phrases, where the man
// stands) is heard in one text: two announcements at the same moment leave only the second to
// be heard. The list then reads on request only what is still to buy.
TEST_F(AtTheShopsTest, AGamesStartIsHeardInOneTextAndTheListReadsWhatIsLeft) {
  Announcements announced;
  AtTheShops& t = open();
  const QString street =
      " The man is on the pavement in front of the Butcher. On the left the Stationer, on the right the Butcher.";
  struct Case {
    int mode;
    QString phrases;
  };
  for (const Case& c : {Case{2, ""}, Case{1, " To ask politely: I'd like ... please."}}) {
    announced.clear();
    start(t, c.mode, {1, 4, 7});
    const QString list = ListOf(t);
    ASSERT_EQ(announced.count(Picture1), 1) << "mode " << c.mode;
    EXPECT_EQ(announced.heard.back(), Picture1) << "the start's text is the last heard";
    EXPECT_EQ(announced.words.back(), "Shopping list:|" + list + " Score: 0." + c.phrases + street);
    EXPECT_EQ(Picture1->accessibleDescription(), list);
    if (c.mode != 2) continue;
    ASSERT_EQ(list.count(", "), 2);
    ASSERT_TRUE(list.startsWith("a notebook, ")) << list.toStdString();
    walkSideways(t, 4, 12);
    walkIn(t);
    ask("I'd like a notebook please");
    EXPECT_EQ(Item[0]->text(), "");
    EXPECT_EQ(Picture1->accessibleDescription(), ListOf(t));
    EXPECT_FALSE(ListOf(t).contains("notebook"));
    EXPECT_EQ(ListOf(t).count(", "), 1);
    t.stopButton()->click();
  }
}
