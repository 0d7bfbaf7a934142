#include "games/stop_thief/stop_thief.h"

#include <QApplication>
#include <QFrame>
#include <QMouseEvent>

#include "games/stop_thief/thief_art.h"
#include "shell/kit/again_panel.h"
#include "shell/kit/answer_box.h"
#include "shell/forms.h"
#include "shell/game_selecter.h"
#include "shell/kit/speech_bubble.h"
#include "shell/testing/announcements.h"
#include "shell/testing/game_screen_test.h"
#include "shell/testing/sound_lists.h"
#include "shell/kit/ui.h"

using namespace thief;

void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

double ColourDraw(int c) { return (c - 0.5) / ColourCount; }

// The man in red, blue, black, white and grey; the woman in red, green, yellow, brown and
// black. The man's tie is drawn twice: a repeat within one robber is drawn again.
const std::vector<double> Robbery = {
    ColourDraw(Red),  ColourDraw(Red),   ColourDraw(Blue),   ColourDraw(Black), ColourDraw(White),
    ColourDraw(Grey), ColourDraw(Red),   ColourDraw(Green),  ColourDraw(Yellow),
    ColourDraw(Brown), ColourDraw(Black)};
const std::vector<QString> RightAnswers = {"red",   "blue.", "Black", "white",  "gray",
                                           "red",   "green", "yellow", "brown", "black"};
const std::vector<QString> Questions = {
    "What colour was his shirt?",   "What colour was his tie?",   "What colour were his trousers?",
    "What colour were his gloves?", "What colour were his shoes?", "What colour was her jumper?",
    "What colour was her skirt?",   "What colour was her hat?",   "What colour were her tights?",
    "What colour were her shoes?"};

constexpr int Rise = 86 * Tick;       // 3975 (or 4005) to 135 or less
constexpr int FallAfter = 64 * Tick;  // the ticks after the first one at the viewing time
constexpr int Apart = 19 * Tick;

class ThiefTest : public GameScreenTest<StopThief, 3> {
 protected:
  ThiefTest() { activeWindow = true; }

  void findControls(StopThief& t) override {
    screen = child<QWidget>(&t, "Scrn");
    placeLabel = child<QLabel>(&t, "Label3");
    ok = child<QPushButton>(&t, "Command4");
    robbersBubble = child<SpeechBubble>(&t, "Bubble1");
    manBubble = child<SpeechBubble>(&t, "Bubble2");
    womanBubble = child<SpeechBubble>(&t, "Bubble4");
    resultBubble = child<SpeechBubble>(&t, "Bubble5");
    answerLine = child<QFrame>(&t, "DescBox");
    answerStart = child<QLabel>(&t, "DescText");
    answerBox = child<AnswerBox>(&t, "Text1");
    colourBox = child<QFrame>(&t, "Picture3");
    swatch = child<QLabel>(&t, "ColourLabel");
    garmentLabel = child<QLabel>(&t, "ClothesLabel");
    again = child<AgainPanel>(&t, "Again");
    man = child<QWidget>(&t, "Picture1(0)");
    woman = child<QWidget>(&t, "Picture2(0)");
    manDescription = child<QWidget>(&t, "Picture1(1)");
    womanDescription = child<QWidget>(&t, "Picture2(1)");
  }
  QWidget* answerField() override { return answerBox; }

  void start(StopThief& t, int mode, const std::vector<double>& draws = Robbery) {
    services.random.script(draws);
    GameScreenTest::start(t, mode);
  }
  // From the bank's "OK" to the police station's "OK".
  void viewAndFall() {
    ok->click();
    advance(s.ViewTime + FallAfter);
    ASSERT_TRUE(shown(ok));
    QApplication::setActiveWindow(&Screen(3));
    ok->click();
  }
  QPushButton* colourWord(StopThief& t, int k) { return child<QPushButton>(&t, QString("Label(%1)").arg(k)); }

  QWidget* screen = nullptr;
  QLabel* placeLabel = nullptr;
  QPushButton* ok = nullptr;
  SpeechBubble *robbersBubble = nullptr, *manBubble = nullptr, *womanBubble = nullptr,
               *resultBubble = nullptr;
  QFrame* answerLine = nullptr;
  QLabel* answerStart = nullptr;
  AnswerBox* answerBox = nullptr;
  QFrame* colourBox = nullptr;
  QLabel* swatch = nullptr;
  QLabel* garmentLabel = nullptr;
  AgainPanel* again = nullptr;
  QWidget *man = nullptr, *woman = nullptr, *manDescription = nullptr, *womanDescription = nullptr;
};

}  // namespace

TEST_F(ThiefTest, TheScreenOpensIdleWithTheRobbersHidden) {
  StopThief& t = open();
  EXPECT_EQ(t.windowTitle(), "Brightwick - Stop, Thief!");
  for (QPushButton* b : {t.startButton(), t.optionsButton(), t.notesButton(), t.menuButton()}) EXPECT_TRUE(shown(b));
  EXPECT_FALSE(shown(t.stopButton()));
  EXPECT_EQ(services.sound.names(), (std::vector<std::string>{"Blank.wav"}));
  EXPECT_EQ(t.screenHeight(), ScreenDown);
  EXPECT_EQ(screen->geometry(), QRect(Px(4260), Px(540), Px(ScreenWidth), Px(ScreenDown)));
  EXPECT_FALSE(shown(ok) || shown(placeLabel) || shown(answerLine) || shown(colourBox) ||
               shown(robbersBubble) || shown(again) || shown(manDescription));
  EXPECT_EQ(man->pos(), QPoint(Px(ManLeft), Px(600)));
  EXPECT_EQ(woman->pos(), QPoint(Px(WomanLeft), Px(600)));
}

TEST_F(ThiefTest, AHarderGameWithTenRightArrestsTheRobbers) {
  StopThief& t = open();
  start(t, 2);
  EXPECT_EQ(services.random.reseeds, 1);
  const int expected[] = {Red, Blue, Black, White, Grey, Red, Green, Yellow, Brown, Black};
  for (int g = 1; g <= GarmentCount; ++g) EXPECT_EQ(t.game().ColourOf(g), expected[g - 1]) << g;
  EXPECT_TRUE(shown(t.stopButton()));
  EXPECT_FALSE(shown(t.startButton()) || shown(t.optionsButton()) || shown(t.notesButton()) || shown(t.menuButton()));
  EXPECT_EQ(placeLabel->text(), "You're at the bank.");
  EXPECT_TRUE(shown(placeLabel) && shown(ok));
  EXPECT_EQ(services.sound.last(), "e5101.wav");

  // The screen rises 45 twips a tick from "OK", and the viewing time runs from "OK" too.
  const long long t0 = now();
  ok->click();
  EXPECT_FALSE(shown(ok) || shown(placeLabel));
  advance(Tick);
  EXPECT_EQ(t.screenHeight(), ScreenDown - 45);
  advance(Rise - 2 * Tick);
  EXPECT_EQ(t.screenHeight(), 150);
  EXPECT_FALSE(shown(robbersBubble));
  advance(Tick);
  EXPECT_EQ(t.screenHeight(), 105);
  EXPECT_EQ(screen->height(), Px(105));
  EXPECT_EQ(robbersBubble->text(), "Here are the robbers.\nHave a good look at them!");
  EXPECT_TRUE(shown(robbersBubble));
  EXPECT_NE(man->accessibleDescription().indexOf("His shirt was red."), -1);
  advance(15000 - Rise - 1);
  EXPECT_EQ(t.screenHeight(), 105);
  // It falls 60 twips a tick from the end of the viewing time.
  advance(1);
  EXPECT_EQ(t.screenHeight(), 165);
  advance(FallAfter - 1);
  EXPECT_EQ(t.screenHeight(), 165 + 63 * 60);
  EXPECT_FALSE(shown(ok));
  advance(1);
  EXPECT_EQ(t.screenHeight(), 4005);
  EXPECT_FALSE(t.atBank());
  EXPECT_EQ(placeLabel->text(), "You're at the police station.");
  EXPECT_TRUE(shown(ok));
  EXPECT_FALSE(shown(robbersBubble));
  EXPECT_TRUE(man->accessibleDescription().isEmpty());
  EXPECT_EQ(soundsSince(t0), (std::vector<PlayedSound>{{"e5101.wav", 0},
                                                       {"e5102.wav", Rise + 500},
                                                       {"e5103.wav", 15000 + FallAfter}}));

  // The police station: the blank figures where the robbers stand, the man's questions.
  QApplication::setActiveWindow(&t);
  const long long t1 = now();
  ok->click();
  EXPECT_TRUE(shown(manDescription) && shown(womanDescription));
  EXPECT_EQ(manDescription->x(), Px(ManLeft));
  EXPECT_EQ(manBubble->text(), "Describe the man, please.");
  EXPECT_FALSE(shown(answerLine));
  advance(2000 - 1);
  EXPECT_EQ(t.game().CurrentGarment(), 11);
  EXPECT_EQ(manBubble->text(), "Describe the man, please.");
  advance(1);
  std::vector<PlayedSound> expectedSounds = {{"e5103.wav", 0}, {"e5104.wav", 20}};
  long long asked = 2000;
  for (int k = 0; k < GarmentCount; ++k) {
    SpeechBubble* bubble = k < 5 ? manBubble : womanBubble;
    EXPECT_EQ(bubble->text(), Questions[static_cast<std::size_t>(k)]);
    EXPECT_TRUE(shown(bubble));
    EXPECT_EQ(answerStart->text(), IsPlural(11 + k) ? "They were" : "It was");
    EXPECT_TRUE(shown(answerBox) && answerBox->isEnabled());
    EXPECT_FALSE(shown(colourBox));  // the harder game has no colour box
    EXPECT_EQ(answerBox->x(), answerStart->width() + Px(120));
    expectedSounds.push_back({QuestionWave(11 + k), asked + 20});
    answer(RightAnswers[static_cast<std::size_t>(k)]);
    const long long answeredAt = now() - t1;
    EXPECT_FALSE(shown(answerBox));
    EXPECT_EQ(t.game().ColourOf(11 + k), expected[k]);
    if (k == 0) {
      EXPECT_EQ(answerStart->text(), "It was red.");
    } else if (k == 1) {
      EXPECT_EQ(answerStart->text(), "It was blue.");
    }
    if (k == 4) {
      advance(1000);
      EXPECT_FALSE(shown(manBubble));
      EXPECT_EQ(womanBubble->text(), "Describe the woman, please.");
      EXPECT_EQ(colourBox->x(), Px(ColourBoxForWoman));
      expectedSounds.push_back({"e5105.wav", answeredAt + 1020});
      advance(2000);
      asked = answeredAt + 3000;
    } else if (k < 9) {
      advance(1020);
      asked = answeredAt + 1020;
    } else {
      advance(1000);
    }
  }
  // The figures step apart, the screen rises on the robbers, the verdict.
  const long long t2 = now();
  EXPECT_EQ(t.game().CurrentGarment(), 21);
  EXPECT_FALSE(shown(womanBubble) || shown(answerLine));
  advance(Apart);
  EXPECT_EQ(manDescription->x(), Px(2610));
  EXPECT_EQ(womanDescription->x(), Px(7710));
  EXPECT_EQ(t.screenHeight(), 4005);
  advance(Rise);
  EXPECT_EQ(t.screenHeight(), 135);
  EXPECT_EQ(resultBubble->text(), "Well done! The robbers have been arrested!");
  expectedSounds.push_back({"police.wav", (t2 - t1) + Apart + Rise + 20});
  advance(3500 - 1);
  EXPECT_FALSE(shown(again));
  advance(1);
  EXPECT_TRUE(shown(again));
  EXPECT_FALSE(shown(t.stopButton()));
  EXPECT_EQ(soundsSince(t1), expectedSounds);
  EXPECT_EQ(t.game().Score(), 10);
  EXPECT_EQ(SoundFaults(services.sound.played), std::vector<std::string>{});
  // The result bubble has nothing to say again after the siren.
  const std::size_t played = services.sound.played.size();
  click(resultBubble);
  advance(100);
  EXPECT_EQ(services.sound.played.size(), played);
  // "No" ends the game as "Stop" does.
  again->noButton()->click();
  EXPECT_FALSE(shown(again) || shown(manDescription) || shown(resultBubble));
  EXPECT_EQ(services.sound.last(), "Blank.wav");
  EXPECT_EQ(t.screenHeight(), ScreenDown);
  EXPECT_TRUE(shown(t.startButton()) && shown(t.optionsButton()) && shown(t.notesButton()) && shown(t.menuButton()));
}

TEST_F(ThiefTest, AnEasyGameOfNineRightWithTheColourBoxAndSameAgain) {
  s.ViewTime = 6000;
  StopThief& t = open();
  start(t, 1);
  viewAndFall();
  advance(2000);
  EXPECT_TRUE(shown(colourBox));
  EXPECT_EQ(colourBox->x(), Px(ColourBoxForMan));
  for (int k = 0; k < GarmentCount; ++k) {
    // Her tights were brown; the learner says grey, which the man wore.
    const int colour = k == 8 ? Grey : t.game().ColourOf(1 + k);
    doubleClick(colourWord(t, colour - 1));
    EXPECT_EQ(answerBox->text(), ColourWord(colour));
    key(answerBox, Qt::Key_Return, "\r");
    advance(k == 4 ? 3000 : 1020);
  }
  advance(Apart + Rise);
  EXPECT_EQ(resultBubble->text(), "You scored \n9 out of 10.");
  advance(20);
  EXPECT_EQ(services.sound.last(), "Score9.wav");
  EXPECT_EQ(SoundFaults(services.sound.played), std::vector<std::string>{});
  const long long clicked = now() + 10;
  advance(10);
  click(resultBubble);
  EXPECT_EQ(soundsSince(clicked), (std::vector<PlayedSound>{{"Score9.wav", 0}}));

  // A click on the background during the 3.5 s brings "Same again?" forward.
  advance(1000);
  click(t.Background);
  EXPECT_TRUE(shown(again));
  advance(5000);
  EXPECT_TRUE(shown(again));
  services.random.script(Robbery);
  again->yesButton()->click();
  EXPECT_FALSE(shown(again) || shown(manDescription) || shown(resultBubble));
  EXPECT_EQ(t.screenHeight(), ScreenDown);
  EXPECT_TRUE(t.atBank());
  EXPECT_EQ(t.game().Score(), 0);
  EXPECT_EQ(services.sound.last(), "e5101.wav");
  EXPECT_TRUE(shown(t.stopButton()) && shown(ok));
}

TEST_F(ThiefTest, WhatIsNoColourGetsTheMessageAndTheSameQuestionAgain) {
  StopThief& t = open();
  start(t, 2);
  viewAndFall();
  advance(2000);
  // Refused keys beep and type nothing; Enter in an empty box does nothing.
  const int beeps = services.beeper.count;
  typeKeys(answerBox, "light blue1");
  EXPECT_EQ(answerBox->text(), "lightblue");
  EXPECT_EQ(services.beeper.count, beeps + 2);
  answerBox->clear();
  key(answerBox, Qt::Key_Return, "\r");
  EXPECT_EQ(messageBox(), nullptr);
  EXPECT_TRUE(shown(answerBox));

  struct Case {
    QString pasted;
    const char* label;
  };
  const Case cases[] = {{"lightblue", "It was lightblue."},
                        {"red..", "It was red.."},
                        {"Red", "It was Red."},
                        {QString(AnswerLength + 50, 'r'), nullptr},
                        {QString::fromUtf8("красный"), "It was красный."},
                        {QString::fromUtf8("\xF0\x9F\x98\x80 red"), nullptr}};
  for (const Case& c : cases) {
    // Text set straight into the box (as assistive technology may) passes no key filter:
    // the reading of the answer still copes.
    answerBox->insert(c.pasted);
    key(answerBox, Qt::Key_Return, "\r");
    if (c.label) {
      EXPECT_EQ(answerStart->text(), c.label);
    }
    EXPECT_EQ(messageText(), "I don't understand!\nTry again.") << c.pasted.toStdString();
    EXPECT_EQ(services.sound.last(), "eg001.wav");
    pressMessageOk();
    EXPECT_EQ(answerStart->text(), "It was");
    EXPECT_TRUE(shown(answerBox) && answerBox->isEnabled());
    EXPECT_EQ(answerBox->selectedText(), answerBox->text());  // typing replaces it
    EXPECT_EQ(t.game().CurrentGarment(), 11);
    EXPECT_EQ(t.game().ColourOf(11), 0);
    answerBox->clear();
  }
  answer("red");
  advance(1020);
  EXPECT_EQ(manBubble->text(), "What colour was his tie?");
  EXPECT_EQ(t.game().Score(), 1);
}

TEST_F(ThiefTest, StopEndsEverythingAtAnyMoment) {
  StopThief& t = open();
  struct Moment {
    const char* name;
    std::function<void()> reach;
  };
  const Moment moments[] = {
      {"at the bank", [] {}},
      {"while the screen rises", [&] { ok->click(), advance(500); }},
      {"while the robbers are shown", [&] { ok->click(), advance(8000); }},
      {"before the first question", [&] { viewAndFall(), advance(1500); }},
      {"with the message box open",
       [&] {
         viewAndFall();
         advance(2000);
         answer("pink");
       }},
  };
  for (const Moment& m : moments) {
    start(t, 1);
    m.reach();
    t.stopButton()->click();
    if (messageBox()) pressMessageOk();
    const std::size_t played = services.sound.played.size();
    EXPECT_EQ(services.sound.last(), "Blank.wav") << m.name;
    EXPECT_FALSE(t.busy()) << m.name;
    advance(30000);
    EXPECT_EQ(services.sound.played.size(), played) << m.name;
    EXPECT_EQ(t.screenHeight(), ScreenDown) << m.name;
    EXPECT_FALSE(shown(ok) || shown(placeLabel) || shown(answerLine) || shown(colourBox) ||
                 shown(robbersBubble) || shown(manBubble) || shown(manDescription) ||
                 shown(again) || shown(garmentLabel))
        << m.name;
    EXPECT_TRUE(shown(t.startButton()) && shown(t.menuButton())) << m.name;
    EXPECT_FALSE(shown(t.stopButton())) << m.name;
  }
}

TEST_F(ThiefTest, TheBubblesSayTheirWavesAgain) {
  StopThief& t = open();
  start(t, 2);
  ok->click();
  advance(Rise + 600);
  click(robbersBubble);
  EXPECT_EQ(services.sound.last(), "e5102.wav");
  advance(s.ViewTime);
  QApplication::setActiveWindow(&t);
  ok->click();
  advance(100);
  // "Describe the man, please." has no question behind it yet: a click plays nothing.
  const std::size_t played = services.sound.played.size();
  click(manBubble);
  advance(100);
  EXPECT_EQ(services.sound.played.size(), played);
  advance(2000);
  click(manBubble);
  advance(20);
  EXPECT_EQ(services.sound.last(), "e5001.wav");
  EXPECT_EQ(services.sound.played.back().at, now());
}

TEST_F(ThiefTest, RestingThePointerNamesTheGarmentAndShowsTheColour) {
  StopThief& t = open();
  start(t, 1);
  // Before "OK" the garments have no names.
  pointAt(man, {52, 90});
  advance(1000);
  EXPECT_FALSE(shown(garmentLabel));
  ok->click();
  advance(Rise);
  pointAt(man, {52, 90});  // his tie
  advance(599);
  EXPECT_FALSE(shown(garmentLabel));
  pointAt(man, {53, 92});  // still the tie: the wait goes on
  advance(1);
  EXPECT_TRUE(shown(garmentLabel));
  EXPECT_EQ(garmentLabel->text().trimmed(), "his tie");
  pointAt(woman, {44, 210});  // her tights
  EXPECT_FALSE(shown(garmentLabel));
  advance(600);
  EXPECT_EQ(garmentLabel->text().trimmed(), "her tights");
  pointAt(man, {80, 10});  // beside his head
  EXPECT_FALSE(shown(garmentLabel));
  pointAt(man, {12, 130});  // his left glove, then the right
  advance(600);
  EXPECT_EQ(garmentLabel->text().trimmed(), "his gloves");
  // Once the screen has fallen the names are gone.
  advance(s.ViewTime + FallAfter);
  EXPECT_FALSE(shown(garmentLabel));
  pointAt(man, {52, 90});
  advance(600);
  EXPECT_FALSE(shown(garmentLabel));

  // At the police station the colour words show their colour after 1.2 s.
  QApplication::setActiveWindow(&t);
  ok->click();
  advance(2000);
  pointAt(colourWord(t, Green - 1), {5, 5});
  advance(1199);
  EXPECT_FALSE(shown(swatch));
  advance(1);
  EXPECT_TRUE(shown(swatch));
  EXPECT_EQ(swatch->palette().color(QPalette::Window), QColor(0, 255, 0));
  pointAt(colourWord(t, 8), {5, 5});  // "Choose:" has no colour
  EXPECT_FALSE(shown(swatch));
  // Double-clicking "Choose:" empties the box; a typed box shows no swatch.
  doubleClick(colourWord(t, Red - 1));
  EXPECT_EQ(answerBox->text(), "red");
  pointAt(colourWord(t, Blue - 1), {5, 5});
  advance(1200);
  EXPECT_FALSE(shown(swatch));
  doubleClick(colourWord(t, 8));
  EXPECT_TRUE(answerBox->text().isEmpty());
  EXPECT_TRUE(answerBox->hasFocus());
  // The keyboard chooses a colour word as the mouse does.
  colourWord(t, Yellow - 1)->setFocus();
  key(colourWord(t, Yellow - 1), Qt::Key_Space, " ");
  EXPECT_EQ(answerBox->text(), "yellow");
}

// A learner who cannot see the figures hears what the robbers wear when the screen rises, and
// each colour typed at the police station is read back on the description figure.
TEST_F(ThiefTest, TheFiguresAreDescribedAndTheRobbersAnnouncedWhenSeen) {
  Announcements announced;
  StopThief& t = open();
  start(t, 2);
  EXPECT_EQ(man->accessibleDescription(), "");
  EXPECT_EQ(announced.count(placeLabel), 1) << "You're at the bank.";
  key(ok, Qt::Key_Space, " ");
  advance(Rise);
  const QString manWears =
      "His shirt was red. His tie was blue. His trousers were black. His gloves were white. His shoes "
      "were grey.";
  EXPECT_EQ(man->accessibleDescription(), manWears);
  EXPECT_TRUE(woman->accessibleDescription().startsWith("Her jumper was red. Her skirt was green."));
  // Both robbers are announced together, on the scene.
  QWidget* scene = child(&t, "Scene");
  EXPECT_EQ(scene->accessibleDescription(), manWears + " " + woman->accessibleDescription());
  EXPECT_EQ(announced.count(scene), 1);

  advance(s.ViewTime + FallAfter);
  EXPECT_EQ(man->accessibleDescription(), "");
  EXPECT_EQ(announced.count(placeLabel), 2) << "You're at the police station.";
  QApplication::setActiveWindow(&t);
  key(ok, Qt::Key_Space, " ");
  advance(2100);
  ASSERT_TRUE(shown(answerBox));
  EXPECT_EQ(manBubble->text(), "What colour was his shirt?");
  EXPECT_TRUE(manDescription->accessibleDescription().startsWith("His shirt: no colour yet."));
  answer("green");
  EXPECT_TRUE(manDescription->accessibleDescription().startsWith("His shirt was green. His tie: no colour yet."))
      << manDescription->accessibleDescription().toStdString();

  t.stopButton()->click();
  EXPECT_EQ(manDescription->accessibleDescription(), "");
}

// The keyboard reaches every garment the pointer names: Tab to a figure, then the arrow keys
// name each garment with its colour while it can be seen, and show the same label as the pointer.
TEST_F(ThiefTest, TheArrowKeysGoFromGarmentToGarmentAsThePointerDoes) {
  StopThief& t = open();
  start(t, 1);
  ok->click();
  advance(Rise);
  man->setFocus();
  const struct {
    int key;
    const char* name;
    const char* label;
  } moves[] = {
      {Qt::Key_Right, "The man robber: His shirt was red.", " his shirt "},
      {Qt::Key_Down, "The man robber: His tie was blue.", " his tie "},
      {Qt::Key_Left, "The man robber: His shirt was red.", " his shirt "},
      {Qt::Key_Up, "The man robber: His shoes were grey.", " his shoes "},
  };
  for (const auto& m : moves) {
    SCOPED_TRACE(m.name);
    key(man, m.key, {});
    EXPECT_EQ(man->accessibleName(), m.name);
    advance(NameLabelDelay);
    EXPECT_TRUE(shown(garmentLabel));
    EXPECT_EQ(garmentLabel->text(), m.label);
  }
  // The woman's first garment by keys and by the pointer show the same label.
  key(woman, Qt::Key_Right, {});
  advance(NameLabelDelay);
  const QString byKeys = garmentLabel->text();
  EXPECT_EQ(woman->accessibleName(), "The woman robber: Her jumper was red.");
  t.PointerOffGarments();
  EXPECT_FALSE(shown(garmentLabel));
  t.PointerOnFigure(6);
  advance(NameLabelDelay);
  EXPECT_EQ(garmentLabel->text(), byKeys);

  // Behind the screen the robbers' garments are named without their colours.
  advance(s.ViewTime + FallAfter);
  key(man, Qt::Key_Right, {});
  EXPECT_EQ(man->accessibleName(), "The man robber: His shirt");
}

namespace {
// Counts the moments the watched widget takes the keyboard focus.
class FocusCounter : public QObject {
 public:
  explicit FocusCounter(QWidget* w) { w->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) ++count;
    return false;
  }
  int count = 0;
};
}  // namespace

// "OK" at the bank and at the police station is pressed by keys; as it hides, the focus goes
// to the background without passing over "Stop", which a screen reader would say.
TEST_F(ThiefTest, OkPressedByKeysNeverHandsTheFocusToStop) {
  StopThief& t = open();
  start(t, 2);
  FocusCounter stop(t.stopButton());
  ASSERT_TRUE(ok->hasFocus());
  key(ok, Qt::Key_Space, " ");
  EXPECT_FALSE(shown(ok));
  EXPECT_EQ(QApplication::focusWidget(), t.Background);
  advance(s.ViewTime + FallAfter);
  ASSERT_TRUE(shown(ok));
  QApplication::setActiveWindow(&t);
  ASSERT_TRUE(ok->hasFocus());
  key(ok, Qt::Key_Space, " ");
  EXPECT_FALSE(shown(ok));
  EXPECT_EQ(stop.count, 0);
}
