/*
 * Drives the Pongo screen through GameScreenTest's clock, scripted random draws and recorded
 * sounds, and checks what a learner would see and hear. The PongoTest fixture finds the screen's
 * children by object name once open() has run. Its helpers get past the arrival, start a mode with
 * scripted aching parts, answer through Text1 and read the figure's painted pixels. Each test
 * moves the clock on by exact milliseconds and then checks visibility, text, focus, the time bar,
 * screen-reader announcements, and sounds timed from a start the test notes. Times such as Reply
 * and ItHurts are added up step by step, so changing one of them moves every later expectation in
 * a test.
 */
#include "games/pongo/pongo.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>

#include "shell/kit/accessibility.h"
#include "shell/kit/again_panel.h"
#include "shell/kit/answer_box.h"
#include "shell/forms.h"
#include "shell/game_selecter.h"
#include "shell/menu.h"
#include "shell/options/options4.h"
#include "shell/kit/speech_bubble.h"
#include "shell/testing/announcements.h"
#include "shell/testing/game_screen_test.h"
#include "shell/testing/sound_lists.h"
#include "shell/kit/ui.h"

using namespace pongo;

namespace {

constexpr int Landing = 2500;        // 25 ticks of 100 ms
// The first test expects the buttons to be enabled exactly Landing + Greeting = 7000 ms after
// open().
constexpr int Greeting = 4500;       // landing to the buttons
constexpr int ItHurts = 500;         // a question to "It hurts!" and the open box
// The next "It hurts!" sound comes Reply + ItHurts = 3220 ms after an answer, as the sound lists
// below expect.
constexpr int Reply = 2720;          // an answer to the doctor's last step
// Reply plus 500: the fifth answer's reply runs on until the counter hides and the thank-you
// starts.
constexpr int LastReply = 3220;      // the fifth answer to the end of the game

// The draw that gives part p (1..14).
double DrawFor(int part) { return (part - 0.5) / PartCount; }

// Fixture for the Pongo screen. The ui pointers are filled by findControls and shared by the
// helpers and tests.
class PongoTest : public GameScreenTest<Pongo, 5> {
 protected:
  // Pointers to the screen's child widgets, each found by object name. They are null until
  // findControls has run.
  struct Controls {
    SpeechBubble* Bubble1;
    SpeechBubble* Bubble2;
    QWidget* Body;
    QWidget* PongoImage;
    QWidget* AnswerPanel;
    QLabel* AnsLabel1;
    AnswerBox* Text1;
    QLabel* AnsLabel2;
    QWidget* HelpBox;
    QWidget* Counter;
    QWidget* ColourIn;
    QWidget* FakeForm;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* ReportBox;
    QLabel* BodyLabel;
    AgainPanel* Again;
    QPushButton* ComYes;
    QPushButton* ComNo;
  };

  // The screen's controls, once its set-up has started Pongo's arrival.
  void findControls(Pongo& t) override {
    ui.Bubble1 = child<SpeechBubble>(&t, "Bubble1");
    ui.Bubble2 = child<SpeechBubble>(&t, "Bubble2");
    ui.Body = child(&t, "Body");
    ui.PongoImage = child(&t, "PongoImage");
    // The answer panel's object name is "AnswerBox", not the field's name.
    ui.AnswerPanel = child(&t, "AnswerBox");
    ui.AnsLabel1 = child<QLabel>(&t, "AnsLabel1");
    ui.Text1 = child<AnswerBox>(&t, "Text1");
    ui.AnsLabel2 = child<QLabel>(&t, "AnsLabel2");
    ui.HelpBox = child(&t, "HelpBox");
    ui.Counter = child(&t, "Counter");
    ui.ColourIn = child(&t, "ColourIn");
    ui.FakeForm = child(&t, "FakeForm");
    ui.Label2 = child<QLabel>(&t, "Label2");
    ui.Label3 = child<QLabel>(&t, "Label3");
    ui.ReportBox = child<QLabel>(&t, "ReportBox");
    ui.BodyLabel = child<QLabel>(&t, "BodyLabel");
    ui.Again = child<AgainPanel>(&t, "Again");
    ui.ComYes = child<QPushButton>(&t, "ComYes");
    ui.ComNo = child<QPushButton>(&t, "ComNo");
  }
  // Text1 is the widget handed to the base fixture as the answer field.
  QWidget* answerField() override { return ui.Text1; }

  // The screen after Pongo's arrival and greeting, with the buttons working.
  Pongo& openAndGreet() {
    Pongo& t = open();
    // 7000 ms after open(): the moment the first test sees the buttons become enabled.
    advance(Landing + Greeting);
    return t;
  }

  // "Start", the mode chosen in the selector, and "OK"; gives the time the game began.
  long long start(Pongo& t, int mode, std::vector<int> parts = {}) {
    openSelector(t);
    // Each part becomes a mid-step draw, scripted before the mode is chosen, so the aching parts
    // come in the order given. An empty list scripts no draws, as the "See the words" mode needs.
    std::vector<double> draws;
    for (int p : parts) draws.push_back(DrawFor(p));
    services.random.script(draws);
    chooseMode(mode);
    // The window manager gives the screen back its activation once the dialog has gone.
    t.activateWindow();
    // The returned time is taken after the pending events have run. Sound times in the tests are
    // counted from it.
    advance(0);
    return now();
  }

  // "OK", and the screen made the active window again, as a window manager would.
  void pressOkAndReturn() {
    QWidget* box = messageBox();
    ASSERT_NE(box, nullptr);
    // The screen is found while the box still exists, because the click on "Command1" closes it.
    QWidget* screen = box->parentWidget() ? box->parentWidget()->window() : nullptr;
    box->findChild<QPushButton*>("Command1")->click();
    if (screen) screen->activateWindow();
    // Lets the closing box and the reactivation be handled before the test goes on.
    advance(20);
  }

  // Whether most pixels of a region are red (lit) on the figure as painted.
  static bool Lit(const Pongo& t, int region) {
    int red = 0, green = 0;
    for (const Span& s : RegionSpans(region)) {
      const QRgb c = t.figure().Fills().pixel((Px(s.left) + Px(s.right)) / 2, Px(s.y));
      red += c == pongo_art::LitColour.rgba();
      green += c == pongo_art::RestColour.rgba();
    }
    return red > green;
  }
  // Compares the whole painted image with a freshly drawn resting figure, so a lit pixel anywhere
  // fails the check.
  static bool AtRest(const Pongo& t) {
    pongo_art::Figure rest;
    rest.DrawAtRest();
    return t.figure().Fills() == rest.Fills();
  }

  static void mouseMove(QWidget* w, QPoint at) {
    // Sent straight to the widget with no button held, as a hover would be, so no real pointer
    // moves.
    QMouseEvent move(QEvent::MouseMove, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
  }
  static void mousePress(QWidget* w) {
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    // Only a press is sent at the widget's centre. The Stop test relies on the button acting
    // before any release.
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
  }
  QLabel* clicker(Pongo& t, int area) { return child<QLabel>(&t, QString("Clicker(%1)").arg(area)); }

  // The state after Stop: the four idle buttons are shown and enabled, Stop is hidden, every
  // in-game widget is hidden, and the body is shown at rest with nothing flashing.
  void expectIdle(Pongo& t) {
    for (QPushButton* b : {t.startButton(), t.optionsButton(), t.notesButton(), t.menuButton()}) {
      EXPECT_TRUE(shown(b)) << b->objectName().toStdString();
      EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    }
    EXPECT_FALSE(shown(t.stopButton()));
    for (QWidget* w : {static_cast<QWidget*>(ui.Bubble1), static_cast<QWidget*>(ui.Bubble2),
                       ui.AnswerPanel, ui.HelpBox, ui.Counter, ui.FakeForm,
                       static_cast<QWidget*>(ui.BodyLabel), static_cast<QWidget*>(ui.Again),
                       ui.PongoImage})
      EXPECT_FALSE(shown(w)) << w->objectName().toStdString();
    EXPECT_TRUE(shown(ui.Body));
    EXPECT_TRUE(AtRest(t));
    EXPECT_EQ(t.flashingRegion(), -1);
  }

  // The screen as it looks now, written to $BW_PONGO_SHOT_DIR for a look.
  static void Shot(Pongo& t, const QString& name) {
    const QString dir = qEnvironmentVariable("BW_PONGO_SHOT_DIR");
    // Nothing is written unless the variable is set and non-empty. Each shot is saved as name.png.
    if (!dir.isEmpty()) t.grab().save(QDir(dir).filePath(name + ".png"));
  }

  void expectSoundsFine() {
    // Each fault that SoundFaults reports becomes its own failure. An empty list passes.
    for (const std::string& fault : SoundFaults(services.sound.played)) ADD_FAILURE() << fault;
  }

  // Value-initialised, so every pointer is null before findControls.
  Controls ui{};
};

}  // namespace

// --- The arrival ------------------------------------------------------------------------------

TEST_F(PongoTest, PongoFliesInLandsAfter25TicksAndGreetsBeforeTheButtonsWork) {
  Pongo& t = open();
  const long long t0 = now();
  EXPECT_EQ(t.windowTitle(), "Brightwick - Pongo");
  for (QPushButton* b : {t.startButton(), t.optionsButton(), t.notesButton(), t.menuButton()}) {
    EXPECT_TRUE(shown(b));
    EXPECT_FALSE(b->isEnabled()) << "disabled until Pongo has greeted";
  }
  EXPECT_FALSE(shown(t.stopButton()));
  EXPECT_FALSE(shown(ui.Body));
  EXPECT_TRUE(shown(ui.PongoImage));
  EXPECT_EQ(ui.PongoImage->geometry(), QRect(Px(8520), Px(90), Px(60), Px(135)));
  EXPECT_TRUE(AtRest(t));
  t.startButton()->click();
  advance(20);
  // A click during the landing opens no selector.
  EXPECT_FALSE(Form<ModeSelector>().isVisible()) << "Start does nothing yet";

  // 20 ms have already passed, so this stops one millisecond before the 25th tick.
  advance(Landing - 20 - 1);
  EXPECT_TRUE(shown(ui.PongoImage));
  // At the 24th step the image is at 8520 - 24 * 240 and 90 + 24 * 30.
  EXPECT_EQ(ui.PongoImage->pos(), QPoint(Px(8520 - 24 * 240), Px(90 + 24 * 30)));
  advance(1);
  EXPECT_FALSE(shown(ui.PongoImage));
  EXPECT_TRUE(shown(ui.Body));
  // The body takes the 25th step's place: 8520 - 25 * 240 = 2520 and 90 + 25 * 30 = 840.
  EXPECT_EQ(ui.Body->geometry(), QRect(Px(2520), Px(840), Px(2415), Px(5415)));
  EXPECT_TRUE(shown(ui.Bubble1));
  EXPECT_EQ(ui.Bubble1->text(), "Hello! My name's Pongo.\nI'm from the planet Xarion.");
  EXPECT_EQ(t.flashingRegion(), MouthRegion);
  EXPECT_TRUE(Lit(t, MouthRegion));
  advance(300);
  EXPECT_FALSE(Lit(t, MouthRegion)) << "his mouth flashes every 300 ms while he talks";
  advance(300);
  EXPECT_TRUE(Lit(t, MouthRegion));

  // 600 ms of the greeting have passed, so this lands one millisecond before the buttons are
  // enabled.
  advance(Greeting - 600 - 1);
  EXPECT_FALSE(t.startButton()->isEnabled());
  advance(1);
  for (QPushButton* b : {t.startButton(), t.optionsButton(), t.notesButton(), t.menuButton()}) EXPECT_TRUE(b->isEnabled());
  EXPECT_EQ(t.flashingRegion(), -1);
  EXPECT_TRUE(AtRest(t));
  EXPECT_TRUE(t.startButton()->hasFocus());
  EXPECT_TRUE(shown(ui.Bubble1)) << "his greeting stays until Start";
  // The greeting's sound starts at 2520, 20 ms after the landing at 2500.
  EXPECT_EQ(soundsSince(t0), (std::vector<PlayedSound>{{"Pongo.wav", 0}, {"e0101.wav", 2520}}));

  // A click on his bubble says it again.
  click(ui.Bubble1);
  EXPECT_EQ(services.sound.last(), "e0101.wav");
  EXPECT_EQ(services.sound.played.back().at, now());
  expectSoundsFine();
}

// --- Whole games --------------------------------------------------------------------------------

TEST_F(PongoTest, FiveRightAnswersInTheHarderGameAndPongoFliesHome) {
  s.ViewTime = 15000;
  Pongo& t = openAndGreet();
  // Mode 2 is the harder game. The five parts are asked in the order scripted.
  const long long t0 = start(t, 2, {Leg, Mouth, Stomach, Eyes, Neck});
  EXPECT_TRUE(shown(t.stopButton()));
  EXPECT_FALSE(shown(t.startButton()) || shown(t.menuButton()) || shown(t.optionsButton()) || shown(t.notesButton()));
  EXPECT_TRUE(shown(ui.Counter));
  EXPECT_EQ(ui.ColourIn->width(), 0);
  EXPECT_EQ(ui.Bubble1->text(), "It hurts!");
  EXPECT_TRUE(shown(ui.AnswerPanel));
  EXPECT_EQ(ui.AnsLabel1->text(), "His ");
  EXPECT_EQ(ui.AnsLabel2->text(), " hurts.");
  EXPECT_FALSE(shown(ui.HelpBox)) << "no word list in the harder game";
  EXPECT_EQ(t.flashingRegion(), LeftLeg);
  // The box stays disabled until "It hurts!" has been said, ItHurts later.
  EXPECT_FALSE(ui.Text1->isEnabled());
  advance(ItHurts);
  EXPECT_TRUE(ui.Text1->isEnabled());
  EXPECT_TRUE(ui.Text1->hasFocus());

  // Answers may differ in case and may be other words for the part. "Legs" is taken for the leg
  // and "teeth" for the mouth, and the reply names the word the answer was recognised as.
  const char* answers[] = {"Legs", "teeth", "tummy", "eyes", "throat"};
  // The ending follows the asked part: the eyes take "hurt.", the others "hurts.".
  const char* endings[] = {" hurts.", " hurts.", " hurts.", " hurt.", " hurts."};
  const char* replies[] = {"Pongo's leg hurts.", "Pongo's teeth hurt.", "Pongo's tummy hurts.",
                           "Pongo's eyes hurt.", "Pongo's throat hurts."};
  std::vector<long long> answered;
  for (int q = 0; q < 5; ++q) {
    SCOPED_TRACE(q);
    EXPECT_EQ(ui.AnsLabel2->text(), endings[q]);
    answer(answers[q]);
    answered.push_back(now());
    EXPECT_FALSE(ui.Text1->isEnabled());
    EXPECT_FALSE(shown(ui.AnswerPanel));
    EXPECT_FALSE(shown(ui.Bubble1));
    EXPECT_EQ(ui.Bubble2->text(), QString("Oh, I see!\n") + replies[q]);
    EXPECT_EQ(t.flashingRegion(), -1);
    // The lit region is the recognised word's region, not necessarily the asked part's.
    EXPECT_TRUE(Lit(t, WordOf(Recognise(answers[q], false)).region));
    // The doctor's bubble hides exactly Reply ms after the answer.
    advance(Reply - 1);
    EXPECT_TRUE(shown(ui.Bubble2));
    advance(1);
    if (q < 4) {
      EXPECT_FALSE(shown(ui.Bubble2));
      EXPECT_EQ(ui.Bubble1->text(), "It hurts!");
      advance(ItHurts);
    }
  }
  EXPECT_EQ(t.game().rightAnswers(), 5);
  const int barAfterFive = t.timeBar().width;
  // Reply ms have passed since the fifth answer, so this stops 499 ms later, one millisecond
  // before LastReply.
  advance(LastReply - Reply - 1);
  EXPECT_EQ(t.timeBar().width, barAfterFive) << "the bar stops at the fifth answer";
  EXPECT_TRUE(shown(ui.Counter));
  advance(1);
  const long long ended = now();
  EXPECT_FALSE(shown(ui.Counter));
  EXPECT_FALSE(shown(ui.Bubble2));
  EXPECT_EQ(ui.Bubble1->text(), "Thank you!  Now I can go back to Xarion.");
  Shot(t, "thank_you");
  EXPECT_EQ(t.flashingRegion(), MouthRegion);
  EXPECT_FALSE(shown(ui.FakeForm));

  // The take-off starts 4800 ms after the thank-you, when the flight sound plays.
  advance(800 + 4000);
  EXPECT_FALSE(shown(ui.Bubble1));
  EXPECT_FALSE(shown(ui.Body));
  EXPECT_TRUE(shown(ui.PongoImage));
  EXPECT_EQ(ui.PongoImage->geometry(), QRect(Px(2520), Px(840), Px(2415), Px(5415)));
  Shot(t, "take_off_start");
  advance(12 * 50);
  Shot(t, "take_off_half");
  // The flight lasts 1200 ms, shot at its halfway point, and the image hides at its end.
  advance(12 * 50 - 1);
  EXPECT_TRUE(shown(ui.PongoImage));
  advance(1);
  EXPECT_FALSE(shown(ui.PongoImage));
  // Same again? appears 1000 ms after the image has gone.
  advance(999);
  EXPECT_FALSE(shown(ui.Again));
  advance(1);
  EXPECT_TRUE(shown(ui.Again));
  EXPECT_FALSE(shown(t.stopButton()));
  EXPECT_TRUE(ui.ComYes->hasFocus());
  Shot(t, "gone_home");

  // Per answer: one sound at +20 ms, the word's wave at +1220 ms, and the next "It hurts!" at
  // +3220 ms, which is Reply + ItHurts. The fifth answer gets none of the last.
  std::vector<PlayedSound> expected = {{"e0108.wav", ItHurts}};
  const char* waves[] = {"e0007.wav", "e0015.wav", "e0016.wav", "e0014.wav", "e0020.wav"};
  for (int q = 0; q < 5; ++q) {
    const long long at = answered[static_cast<std::size_t>(q)] - t0;
    expected.push_back({"e0102.wav", at + 20});
    expected.push_back({waves[q], at + 1220});
    if (q < 4) expected.push_back({"e0108.wav", at + 3220});
  }
  expected.push_back({"e0104.wav", ended - t0 + 800});
  expected.push_back({"Pongo.wav", ended - t0 + 4800});
  EXPECT_EQ(soundsSince(t0), expected);
  expectSoundsFine();

  // "Yes": a new game at once, the figure back without a new arrival.
  const long long again = now();
  // The new game's draw must be scripted before "Yes", which starts it at once.
  services.random.script({DrawFor(Nose)});
  ui.ComYes->click();
  EXPECT_TRUE(shown(ui.Body));
  EXPECT_FALSE(shown(ui.PongoImage));
  EXPECT_TRUE(shown(t.stopButton()));
  EXPECT_TRUE(shown(ui.Counter));
  EXPECT_EQ(t.game().questionNumber(), 1);
  EXPECT_EQ(t.game().achingPart(), Nose);
  advance(ItHurts);
  EXPECT_EQ(soundsSince(again), (std::vector<PlayedSound>{{"e0108.wav", ItHurts}}));
}

TEST_F(PongoTest, TheTimeRunsOutOnTimeWhenABusyMachineHoldsTheTicksBack) {
  // Existing comment aside, each tick widens the bar by 15: the tests expect width = elapsed / 30
  // * 15 in whole ticks.
  s.ViewTime = 6000;  // 722 ticks of 30 ms, 21.66 seconds
  Pongo& t = openAndGreet();
  const long long t0 = start(t, 2, {Leg});
  // Stalls of three seconds, longer than a timer makes up: the bar is worked out from the
  // time played, not from the ticks that came.
  while (now() + 3000 < t0 + 21660) {
    services.clock.stall(3000);
    advance(0);
    EXPECT_EQ(t.timeBar().width, (now() - t0) / 30 * 15);
  }
  advance(t0 + 21660 - now() - 1);
  // 21659 / 30 = 721 whole ticks, a width of 721 * 15 = 10815.
  EXPECT_EQ(t.timeBar().width, 721 * 15);
  EXPECT_FALSE(shown(ui.FakeForm));
  advance(1);
  EXPECT_TRUE(shown(ui.FakeForm));
  EXPECT_EQ(ui.Label2->text(), "Your time is up!");
}

TEST_F(PongoTest, TwoRightOfThreeThenTimeUpListsTheOnePartGotWrong) {
  s.ViewTime = 6000;  // the bar ticks every 30 ms: 722 ticks, 21.66 seconds
  Pongo& t = openAndGreet();
  // Head is drawn for the fourth question but never answered, so the score counts only the three
  // answers.
  const long long t0 = start(t, 2, {Leg, Nose, Chest, Head});
  advance(ItHurts);
  answer("legs");
  advance(Reply + ItHurts);
  // This answer is counted as wrong, so the nose is the one line of the report.
  answer("ear");  // wrong for the nose
  advance(Reply + ItHurts);
  answer("chest");
  advance(Reply + ItHurts);
  EXPECT_EQ(t.game().questionNumber(), 4);
  EXPECT_EQ(t.flashingRegion(), HeadRegion);
  advance(t0 + 722 * 30 - now() - 1);
  EXPECT_TRUE(shown(ui.AnswerPanel));
  EXPECT_EQ(t.timeBar().width, 721 * 15);
  // The coloured strip matches the bar: 721 * 15 = 10815 before its Px scaling.
  EXPECT_EQ(ui.ColourIn->width(), Px(10815));
  advance(1);
  const long long up = now();
  EXPECT_EQ(up - t0, 21660);
  EXPECT_FALSE(shown(ui.AnswerPanel));
  EXPECT_FALSE(ui.Text1->isEnabled());
  EXPECT_FALSE(shown(ui.Bubble1) || shown(ui.Bubble2));
  EXPECT_TRUE(shown(ui.Counter)) << "the full bar stays";
  EXPECT_EQ(ui.ColourIn->width(), Px(10815));
  EXPECT_TRUE(shown(ui.FakeForm));
  EXPECT_EQ(ui.Label2->text(), "Your time is up!");
  EXPECT_EQ(ui.Label3->text(), "You scored 2 out of 3.");
  EXPECT_EQ(ui.ReportBox->text(), "");
  EXPECT_EQ(t.flashingRegion(), -1);
  EXPECT_FALSE(Lit(t, HeadRegion));

  // The first report line appears 3900 ms after the time is up, and its part flashes for 4020 ms.
  advance(3900 - 1);
  EXPECT_EQ(ui.ReportBox->text(), "");
  advance(1);
  EXPECT_EQ(ui.ReportBox->text(), "Pongo's nose hurts.");
  EXPECT_EQ(t.flashingRegion(), NoseRegion);
  advance(4020 - 1);
  EXPECT_EQ(t.flashingRegion(), NoseRegion);
  advance(1);
  EXPECT_EQ(t.flashingRegion(), -1);
  EXPECT_FALSE(Lit(t, NoseRegion));
  EXPECT_EQ(ui.ReportBox->text(), "Pongo's nose hurts.") << "one part only";
  // Same again? appears 1000 ms after the flashing stops, 3900 + 4020 + 1000 = 8920 ms after the
  // time is up.
  advance(999);
  EXPECT_FALSE(shown(ui.Again));
  advance(1);
  EXPECT_TRUE(shown(ui.Again));
  EXPECT_TRUE(shown(ui.FakeForm)) << "the card stays with Same again?";
  EXPECT_EQ(soundsSince(up), (std::vector<PlayedSound>{{"eg006.wav", 800},
                                                         {"e4002.wav", 1600},
                                                         {"e0203.wav", 2400},
                                                         {"e0009.wav", 3920}}));
  expectSoundsFine();

  // A new game whose card lists nothing: a screen reader must not hear the last game's list.
  std::vector<QWidget*> announced;
  ListenToAnnouncements([&](QWidget* w) { announced.push_back(w); });
  ui.ComYes->click();
  advance(ItHurts);
  // The time runs out 21660 ms after the box opens, and the card is complete 3400 ms later with no
  // report lines.
  advance(21660 + 3400);
  ListenToAnnouncements({});
  EXPECT_EQ(ui.Label3->text(), "You scored 0 out of 5.");
  EXPECT_EQ(ui.ReportBox->text(), "");
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(ui.ReportBox);
  ASSERT_NE(list, nullptr);
  // The card's accessible name must be empty too, not the last game's list.
  EXPECT_EQ(list->text(QAccessible::Name), "");
  EXPECT_NE(std::find(announced.begin(), announced.end(), ui.Label2), announced.end())
      << "the card's lines are announced as it shows";

  // "No" is "Stop".
  ui.ComNo->click();
  expectIdle(t);
}

TEST_F(PongoTest, NoAnswerAtAllIsZeroOutOfFiveAndStraightToSameAgain) {
  // 722 ticks of 60 ms give 43320 ms.
  s.ViewTime = 24000;  // every 60 ms: 43.32 seconds
  Pongo& t = openAndGreet();
  const long long t0 = start(t, 2, {Ear});
  advance(43320 - 1);
  EXPECT_FALSE(shown(ui.FakeForm));
  EXPECT_EQ(t.flashingRegion(), LeftEar);
  advance(1);
  EXPECT_TRUE(shown(ui.FakeForm));
  EXPECT_EQ(ui.Label2->text(), "Your time is up!");
  EXPECT_EQ(ui.Label3->text(), "You scored 0 out of 5.");
  // With nothing to report, Same again? follows 3400 ms after the card appears.
  advance(3400);
  EXPECT_TRUE(shown(ui.Again));
  EXPECT_EQ(ui.ReportBox->text(), "");
  // The card's sounds come 800 ms apart from time-up: 44120 is 43320 + 800.
  EXPECT_EQ(soundsSince(t0), (std::vector<PlayedSound>{{"e0108.wav", 500},
                                                         {"eg006.wav", 44120},
                                                         {"e4000.wav", 44920},
                                                         {"e0205.wav", 45720}}));
  expectSoundsFine();
}

TEST_F(PongoTest, TheEasyGameWithItsWordListAndTwoPartsGotWrong) {
  // Level 2 does not forgive "sholder" in the harder game (see the test of a word not understood),
  // but here the easy game accepts it.
  s.AccuracyLevel = 2;  // the easy game forgives the misspellings all the same
  Pongo& t = openAndGreet();
  start(t, 1, {Feet, Shoulder, Hand, Eyes, Ear});
  advance(ItHurts);
  EXPECT_TRUE(shown(ui.HelpBox));
  EXPECT_EQ(ui.AnsLabel2->text(), " hurt.");
  // A double-click on a word of the list puts it in the box, the caret after it.
  QLabel* foot = nullptr;
  for (QLabel* w : ui.HelpBox->findChildren<QLabel*>())
    if (w->text() == "feet") foot = w;
  ASSERT_NE(foot, nullptr);
  QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(5, 5), foot->mapToGlobal(QPointF(5, 5)),
                  Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(foot, &dbl);
  EXPECT_EQ(ui.Text1->text(), "feet");
  // The caret sits at 4, the length of "feet".
  EXPECT_EQ(ui.Text1->cursorPosition(), 4);
  ui.Text1->clear();
  // The asked part is the feet, so "foot" is wrong and only the right foot is lit.
  answer("foot");  // wrong for the feet: only the right foot lights
  EXPECT_FALSE(shown(ui.HelpBox)) << "the list goes while the doctor speaks";
  EXPECT_TRUE(Lit(t, RightFoot));
  EXPECT_EQ(ui.Bubble2->text(), "Oh, I see!\nPongo's foot hurts.");
  advance(Reply + ItHurts);
  EXPECT_TRUE(shown(ui.HelpBox));
  answer("sholder");
  EXPECT_EQ(ui.Bubble2->text(), "Oh, I see!\nPongo's shoulder hurts.");
  advance(Reply + ItHurts);
  answer("hands");  // wrong for the hand
  advance(Reply + ItHurts);
  answer("eyes");
  advance(Reply + ItHurts);
  answer("eers");
  // "eers" is not recognised, so a message box comes up and the answer is not counted until the
  // box is dismissed.
  EXPECT_TRUE(messageBox() != nullptr) << "a misspelling is put right only as a whole word";
  pressOkAndReturn();
  ui.Text1->clear();
  answer("ears");
  advance(LastReply);
  const long long ended = now();
  EXPECT_TRUE(shown(ui.FakeForm));
  // A game ended by its fifth answer puts the score in Label2 and leaves Label3 empty. After a
  // time-up, Label2 says the time is up instead.
  EXPECT_EQ(ui.Label2->text(), "You scored 3 out of 5.");
  EXPECT_EQ(ui.Label3->text(), "");
  EXPECT_FALSE(shown(ui.Counter));
  advance(3900);
  EXPECT_EQ(ui.ReportBox->text(), "Pongo's feet hurt.");
  EXPECT_EQ(t.flashingRegion(), BothFeet);
  advance(4020);
  EXPECT_EQ(ui.ReportBox->text(), "Pongo's feet hurt.\nPongo's hand hurts.");
  EXPECT_EQ(t.flashingRegion(), LeftHand);
  EXPECT_FALSE(Lit(t, BothFeet));
  advance(4020 + 1000);
  EXPECT_TRUE(shown(ui.Again));
  EXPECT_EQ(soundsSince(ended), (std::vector<PlayedSound>{{"eg006.wav", 800},
                                                            {"e4003.wav", 1600},
                                                            {"e0205.wav", 2400},
                                                            {"e0012.wav", 3920},
                                                            {"e0011.wav", 7940}}));
  expectSoundsFine();
}

// --- Answers ------------------------------------------------------------------------------------

TEST_F(PongoTest, TheBoxTakesLettersOnlyAndAnEmptyEnterDoesNothing) {
  Pongo& t = openAndGreet();
  start(t, 2, {Nose});
  advance(ItHurts);
  const int beeps = services.beeper.count;
  // The space, the "1" and the "!" are refused with a beep each. The letters are kept in lower
  // case, giving "nose" and three beeps.
  typeKeys(ui.Text1, "No 1s!E");
  EXPECT_EQ(ui.Text1->text(), "nose");
  EXPECT_EQ(services.beeper.count - beeps, 3);
  typeKeys(ui.Text1, QString::fromUtf8("\u0436\u00e9xyzw"));
  // Other alphabets' letters are accepted. 4 + 4 fills the eight places, and "z" and "w" are
  // dropped without a beep, as the unchanged count below shows.
  EXPECT_EQ(ui.Text1->text(), QString::fromUtf8("nose\u0436\u00e9xy")) << "eight at most";
  ui.Text1->clear();
  key(ui.Text1, Qt::Key_Return, "\r");
  EXPECT_TRUE(ui.Text1->isEnabled());
  EXPECT_EQ(messageBox(), nullptr);
  EXPECT_EQ(services.beeper.count - beeps, 3);
  // Pasted text of any kind is read and answered, never a crash.
  ui.Text1->insert(QString::fromUtf8("n\u00f6se \U0001F600"));
  key(ui.Text1, Qt::Key_Return, "\r");
  EXPECT_NE(messageBox(), nullptr);
  pressOkAndReturn();
}

TEST_F(PongoTest, AWordNotUnderstoodPausesTheBarAndKeepsThePartFlashing) {
  s.ViewTime = 6000;
  Pongo& t = openAndGreet();
  start(t, 2, {Shoulder});
  // One millisecond past ItHurts, so the bar has started before the answer.
  advance(ItHurts + 1);
  answer("sholder");  // level 2: not understood
  const long long asked = now();
  EXPECT_EQ(services.sound.last(), "eg001.wav");
  ASSERT_NE(messageBox(), nullptr);
  EXPECT_EQ(messageBox()->findChild<QLabel*>("Label1")->text(), "I don't understand!\nTry again.");
  EXPECT_FALSE(shown(ui.Bubble1));
  const int width = t.timeBar().width;
  // Thirty seconds with the box up leave the bar width unchanged.
  advance(30000);
  EXPECT_EQ(t.timeBar().width, width) << "the clock waits for the learner";
  EXPECT_EQ(t.flashingRegion(), ShoulderRegion);
  // A word that is not understood is not counted as an answer.
  EXPECT_EQ(t.game().answersGiven(), 0);
  pressOkAndReturn();
  EXPECT_TRUE(ui.Text1->isEnabled());
  EXPECT_TRUE(ui.Text1->hasFocus());
  EXPECT_EQ(ui.Text1->text(), "sholder") << "kept to be put right";
  EXPECT_EQ(ui.Text1->selectedText(), "sholder") << "selected, so that typing replaces it";
  advance(30);
  // One 30 ms tick after OK adds 15, so the bar resumes where it stopped.
  EXPECT_EQ(t.timeBar().width, width + 15);
  EXPECT_EQ(soundsSince(asked), (std::vector<PlayedSound>{{"eg001.wav", 0}}));
  answer("shoulder");
  EXPECT_EQ(ui.Text1->text(), "shoulder");
  EXPECT_EQ(t.game().rightAnswers(), 1);
}

TEST_F(PongoTest, TheAnswerBoxTakesTheFocusBack) {
  Pongo& t = openAndGreet();
  start(t, 2, {Chest});
  advance(ItHurts);
  ASSERT_TRUE(ui.Text1->hasFocus());
  t.Background->setFocus(Qt::MouseFocusReason);  // a click on the background
  advance(0);
  // Focus moved elsewhere is back on Text1 once the pending events have run.
  EXPECT_TRUE(ui.Text1->hasFocus());
  ui.Counter->setFocus(Qt::MouseFocusReason);
  advance(0);
  EXPECT_TRUE(ui.Text1->hasFocus());
  // While the doctor speaks the box is off and the focus waits on the background, where an
  // Enter presses nothing.
  answer("chest");
  advance(0);
  EXPECT_FALSE(ui.Text1->hasFocus());
  EXPECT_TRUE(t.Background->hasFocus());
}

TEST_F(PongoTest, TimeUpDuringTheDoctorsReplyLetsHimFinishFirst) {
  s.ViewTime = 6000;
  Pongo& t = openAndGreet();
  const long long t0 = start(t, 2, {Leg, Arm});
  // The answer comes 300 ms before the time is up, so the doctor's reply runs past it.
  advance(21660 - 300);
  answer("leg");
  const long long answered = now();
  advance(300);
  // The bar is full at time-up, 722 * 15.
  EXPECT_EQ(t.timeBar().width, 722 * 15);
  EXPECT_FALSE(shown(ui.FakeForm));
  EXPECT_TRUE(shown(ui.Bubble2));
  advance(Reply - 300 - 1);
  EXPECT_FALSE(shown(ui.FakeForm));
  // The card waits until the reply ends, Reply ms after the answer.
  advance(1);
  EXPECT_FALSE(shown(ui.Bubble2));
  EXPECT_TRUE(shown(ui.FakeForm));
  EXPECT_EQ(ui.Label2->text(), "Your time is up!");
  EXPECT_EQ(ui.Label3->text(), "You scored 1 out of 5.");
  EXPECT_TRUE(AtRest(t));
  advance(10000);
  EXPECT_EQ(t.game().questionNumber(), 1) << "no question after the time is up";
  EXPECT_TRUE(shown(ui.Again));
  // The card's first sound comes at 3520 = Reply + 800, which is the card's time plus the usual
  // 800 ms.
  EXPECT_EQ(soundsSince(answered), (std::vector<PlayedSound>{{"e0102.wav", 20},
                                                               {"e0007.wav", 1220},
                                                               {"eg006.wav", 3520},
                                                               {"e4001.wav", 4320},
                                                               {"e0205.wav", 5120}}));
  EXPECT_EQ(answered - t0, 21360);
  expectSoundsFine();
}

// --- Stop, Menu and the replays ---------------------------------------------------------------

TEST_F(PongoTest, StopActsOnTheMousePressAndEndsEverythingAtAnyMoment) {
  // A harder game answered right five times, stopped this long after the first answer.
  constexpr int Question = Reply + ItHurts;
  // Question is 3220 ms, so the fifth reply ends 4 * 3220 + 3220 = 16100 ms after the first box
  // opens.
  constexpr int Ended = 4 * Question + LastReply;
  struct Case {
    const char* when;
    int after;  // -1: before any answer
    bool viaNo;  // "No" of "Same again?", which does what "Stop" does
  };
  // The last cases use the ending's timings: take-off 4800 ms after the end, 600 ms into the 1200
  // ms flight, and Same again? 1000 ms after that.
  const Case cases[] = {{"while the box is open", -1, false},
                        {"during the doctor's reply", 1000, false},
                        {"during the last reply", 4 * Question + 2000, false},
                        {"during the thank-you", Ended + 1000, false},
                        {"during the take-off", Ended + 4800 + 600, false},
                        {"at Same again?", Ended + 4800 + 1200 + 1000, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    Pongo& t = openAndGreet();
    start(t, 2, {Leg, Arm, Ear, Nose, Neck});
    advance(ItHurts);
    if (c.after >= 0) {
      const long long target = now() + c.after;
      // Answers are given one Question apart until the target is reached. A target in the middle
      // of a reply stops the loop there.
      for (const char* w : {"leg", "arm", "ear", "nose", "neck"}) {
        if (now() >= target) break;
        answer(w);
        advance(std::min<long long>(target - now(), Question));
      }
      // Covers targets later than the fifth answer.
      if (now() < target) advance(target - now());
    }
    // One millisecond past the target, so an event due exactly at the target has already happened.
    advance(1);
    const long long pressed = now();
    if (c.viaNo) {
      ASSERT_TRUE(shown(ui.Again));
      ui.ComNo->click();
    } else {
      ASSERT_TRUE(shown(t.stopButton()));
      mousePress(t.stopButton());  // the press alone, no release
    }
    // "Blank.wav" is the only sound Stop plays, and nothing else may follow in the next 60
    // seconds.
    EXPECT_EQ(services.sound.last(), "Blank.wav");
    expectIdle(t);
    EXPECT_TRUE(t.skyRunning()) << "the stars go on";
    advance(60000);
    EXPECT_EQ(soundsSince(pressed), (std::vector<PlayedSound>{{"Blank.wav", 0}}));
    expectIdle(t);
    // Each case starts from fresh forms, so no part is remembered as already asked.
    UnloadAllForms();  // a new run: no part asked yet
    QApplication::processEvents();
  }
}

TEST_F(PongoTest, EscapeIsTheKeyboardsStop) {
  Pongo& t = openAndGreet();
  start(t, 2, {Leg});
  advance(ItHurts);
  key(ui.Text1, Qt::Key_Escape, "\x1b");
  expectIdle(t);
}

TEST_F(PongoTest, MenuLeavesTheGameNumberAndStillsTheSky) {
  // The menu form exists before the screen, so the Menu button has something to show.
  Form<Menu>();  // loaded at the start of the run, as the program does
  Pongo& t = openAndGreet();
  EXPECT_TRUE(t.skyRunning());
  start(t, 1, {Head});
  advance(ItHurts);
  t.stopButton()->click();
  t.menuButton()->click();
  EXPECT_EQ(s.CurrentGame, 5) << "the notes opened from the menu show Pongo's page";
  EXPECT_FALSE(t.isVisible());
  // Leaving for the menu stops the sky as well, unlike Stop.
  EXPECT_FALSE(t.skyRunning());
  EXPECT_TRUE(Form<Menu>().isVisible());

  // Back again: he arrives once more.
  services.sound.played.clear();
  t.show();
  // The screen is shown again with Timer1 enabled. 20 ms later the arrival sound has played and
  // the buttons are disabled.
  t.Timer1.setEnabled(true);
  advance(20);
  EXPECT_TRUE(t.skyRunning());
  EXPECT_EQ(services.sound.last(), "Pongo.wav");
  EXPECT_FALSE(t.startButton()->isEnabled());
}

TEST_F(PongoTest, TheStarsTwinkleAndTheShootingStarFalls) {
  Pongo& t = open();
  EXPECT_FALSE(t.sky().starShown[0]);
  // These times depend on the first star intervals and the shooting star's starting interval: star
  // 0 shows at 2000 ms, star 1 at 3000 ms, and the shooting star at 20000 ms.
  advance(2000);
  EXPECT_TRUE(t.sky().starShown[0]);
  EXPECT_FALSE(t.sky().starShown[1]);
  advance(500);
  EXPECT_FALSE(t.sky().starShown[0]) << "each star shows for half a second";
  advance(500);
  EXPECT_TRUE(t.sky().starShown[1]);
  advance(20000 - 3000 - 1);
  EXPECT_FALSE(t.sky().shooting.shown);
  advance(1);
  EXPECT_TRUE(t.sky().shooting.shown);
  const int top = t.sky().shooting.top;
  EXPECT_TRUE(top == 900 || top == 1820);
  // Whatever the draws, the shooting star never starts inside 2400..4455.
  EXPECT_FALSE(t.sky().shooting.left >= 2400 && t.sky().shooting.left <= 4455) << "never over Pongo";
  advance(20);
  // Each 20 ms step moves the shooting star down 60.
  EXPECT_EQ(t.sky().shooting.top, top + 60);
  advance(20 * 200);
  EXPECT_FALSE(t.sky().shooting.shown);
}

TEST_F(PongoTest, SeeTheWordsShowsAPartsWordWhenThePointerRests) {
  Pongo& t = openAndGreet();
  // Mode 3 scripts no parts. It shows neither the bar nor the answer panel, only the hover labels.
  start(t, 3);
  EXPECT_TRUE(shown(t.stopButton()));
  EXPECT_FALSE(shown(ui.Counter) || shown(ui.AnswerPanel));
  QLabel* nose = clicker(t, 0);
  mouseMove(nose, {3, 3});
  advance(599);
  EXPECT_FALSE(shown(ui.BodyLabel));
  // Each move restarts the 600 ms rest, so 599 ms after the second move there is still no label.
  mouseMove(nose, {4, 4});  // still moving: the wait starts again
  advance(599);
  EXPECT_FALSE(shown(ui.BodyLabel));
  advance(1);
  EXPECT_TRUE(shown(ui.BodyLabel));
  EXPECT_EQ(ui.BodyLabel->text(), "his nose");
  mouseMove(nose, {5, 5});
  advance(1000);
  EXPECT_TRUE(shown(ui.BodyLabel)) << "moving within the area leaves it";
  // Moving into another area hides the label at once, and it shows again after 600 ms of rest.
  mouseMove(clicker(t, 11), {3, 3});
  EXPECT_FALSE(shown(ui.BodyLabel));
  advance(600);
  EXPECT_EQ(ui.BodyLabel->text(), "his foot (2 feet)");
  mouseMove(t.Background, {5, 5});
  EXPECT_FALSE(shown(ui.BodyLabel));
  advance(1000);
  EXPECT_FALSE(shown(ui.BodyLabel));
  // The features lie over the head's areas.
  EXPECT_EQ(t.findChild<QWidget*>("Body")->childAt(Px(1200), Px(1140)), nose);
  // The keyboard visits the parts too.
  clicker(t, 5)->setFocus(Qt::TabFocusReason);
  advance(600);
  EXPECT_EQ(ui.BodyLabel->text(), "his mouth");
  t.stopButton()->click();
  expectIdle(t);
  mouseMove(nose, {3, 3});
  advance(1000);
  EXPECT_FALSE(shown(ui.BodyLabel)) << "the labels are off after Stop";
}

// What the pointer reaches the keys reach too, and a learner who cannot see hears it: the
// arrow keys go from part to part of the figure, each part's label shown and read out as the
// pointer shows it; in the easy game Up and Down choose from the word list as a double-click does.
TEST_F(PongoTest, TheKeysReachThePartsAndTheWordsAndTheyAreReadOut) {
  AnnouncementRecorder heard;
  Pongo& t = openAndGreet();
  start(t, 3);
  clicker(t, 5)->setFocus(Qt::TabFocusReason);
  // Each arrow key moves the focus to the given area. The label follows 600 ms later and is
  // announced with the same words.
  const struct {
    int key;
    int area;
    const char* label;
  } moves[] = {
      {Qt::Key_Right, 6, "his leg"},  {Qt::Key_Down, 7, "his chest"},
      {Qt::Key_Left, 6, "his leg"},   {Qt::Key_Up, 5, "his mouth"},
      {Qt::Key_Left, 4, "his head"},  {Qt::Key_Up, 3, "his neck"},
  };
  for (const auto& m : moves) {
    SCOPED_TRACE(m.label);
    key(QApplication::focusWidget(), m.key, {});
    EXPECT_TRUE(clicker(t, m.area)->hasFocus());
    advance(599);
    EXPECT_FALSE(shown(ui.BodyLabel));
    advance(1);
    EXPECT_TRUE(shown(ui.BodyLabel));
    EXPECT_EQ(ui.BodyLabel->text(), m.label);
    ASSERT_FALSE(heard.heard.empty());
    EXPECT_EQ(heard.heard.back().widget, ui.BodyLabel);
    EXPECT_EQ(heard.heard.back().words, m.label);
  }
  // Round from the first part to the last.
  clicker(t, 0)->setFocus(Qt::TabFocusReason);
  // Left from area 0 goes to the last area, HoverAreaCount - 1.
  key(QApplication::focusWidget(), Qt::Key_Left, {});
  EXPECT_TRUE(clicker(t, HoverAreaCount - 1)->hasFocus());
  // The pointer goes on as before.
  mouseMove(clicker(t, 0), {3, 3});
  advance(600);
  EXPECT_EQ(ui.BodyLabel->text(), "his nose");
  t.stopButton()->click();

  start(t, 1, {Neck});
  advance(ItHurts);
  ASSERT_TRUE(ui.Text1->hasFocus());
  const struct {
    int key;
    const char* word;
  } choices[] = {{Qt::Key_Down, "mouth"}, {Qt::Key_Down, "stomach"}, {Qt::Key_Up, "mouth"},
                 {Qt::Key_Up, "feet"},    {Qt::Key_Up, "hand"}};
  for (const auto& c : choices) {
    SCOPED_TRACE(c.word);
    key(ui.Text1, c.key, {});
    EXPECT_EQ(ui.Text1->text(), c.word);
    EXPECT_EQ(ui.Text1->cursorPosition(), ui.Text1->text().size());
    EXPECT_EQ(heard.heard.back().words, c.word);
  }
  ui.Text1->clear();
  typeKeys(ui.Text1, "ne");
  key(ui.Text1, Qt::Key_Down, {});
  // A word that is not in the list makes Down start again at "mouth".
  EXPECT_EQ(ui.Text1->text(), "mouth") << "a word not in the list starts from the top";
  ui.Text1->clear();
  answer("neck");
  EXPECT_EQ(t.game().rightAnswers(), 1);
  const QString before = ui.Text1->text();
  key(ui.Text1, Qt::Key_Down, {});
  // The box is off during the doctor's reply, so the keys leave its text as it was.
  EXPECT_EQ(ui.Text1->text(), before) << "nothing to choose while the doctor speaks";
}

TEST_F(PongoTest, ABubbleClickSaysItAgain) {
  Pongo& t = openAndGreet();
  start(t, 2, {Neck});
  advance(ItHurts);
  click(ui.Bubble1);
  EXPECT_EQ(services.sound.last(), "e0108.wav");
  EXPECT_EQ(services.sound.played.back().at, now());
  // The doctor's bubble replays nothing.
  answer("neck");
  const std::size_t played = services.sound.played.size();
  click(ui.Bubble2);
  EXPECT_EQ(services.sound.played.size(), played);
}

TEST_F(PongoTest, TheOptionsAskForTheTimeAllowedAndTheAccuracy) {
  Pongo& t = openAndGreet();
  t.optionsButton()->click();
  advance(20);
  Options4& o = Form<Options4>();
  ASSERT_TRUE(o.isVisible());
  EXPECT_EQ(o.Frame3->title(), "Time allowed (seconds)");
  EXPECT_TRUE(shown(o.Frame2));
  // The scroll bar's range 6000..24000 is the range of ViewTime values the tests use.
  EXPECT_EQ(o.HScroll1->minimum(), 6000);
  EXPECT_EQ(o.HScroll1->maximum(), 24000);
  o.HScroll1->setValue(24000);
  o.Accuracy.Level[1]->click();
  o.OKButton->click();
  EXPECT_EQ(s.ViewTime, 24000);
  EXPECT_EQ(s.AccuracyLevel, 1);
  start(t, 2, {Shoulder});
  advance(60 * 10);
  // With 24000 a tick comes every 60 ms: ten ticks in 600 ms make a width of 10 * 15 = 150.
  EXPECT_EQ(t.timeBar().width, 150) << "a tick every 60 ms";
  answer("sholder");
  // Level 1 accepts the misspelling that level 2 refused.
  EXPECT_EQ(t.game().rightAnswers(), 1) << "level 1 forgives the misspelling";
}

TEST_F(PongoTest, EveryWaveThePongoGamePlaysIsMade) {
  const auto made = ManifestWaves();
  for (int n = 1; n <= WordCount; ++n) EXPECT_TRUE(made.count(WordSound(n))) << WordSound(n);
  // The sound lists above play e400n for a score of n and e020m for out of m: 2 of 3 gives e4002
  // and e0203.
  for (int n = 0; n <= 5; ++n) EXPECT_TRUE(made.count("e400" + std::to_string(n) + ".wav")) << n;
  for (int n = 1; n <= 5; ++n) EXPECT_TRUE(made.count("e020" + std::to_string(n) + ".wav")) << n;
  for (const char* w : {HelloSound, ItHurtsSound, ThankYouSound, OhISeeSound, FlightSound,
                        YouScoredSound, "eg001.wav", "Blank.wav"})
    EXPECT_TRUE(made.count(w)) << w;
}

// A learner who cannot see Pongo hears where the aching part flashes, on the figure and with
// the answer box that takes the focus; the figure is still again once the part is named, and
// the report card is read out with its score.
TEST_F(PongoTest, TheFlashingPartIsDescribedAndTheScoreReadOut) {
  s.ViewTime = 6000;  // 21.66 seconds
  AnnouncementRecorder heard;
  Pongo& t = openAndGreet();
  // Without a flashing part, the body's name and its plain description are read together.
  EXPECT_EQ(AccessibleWords(ui.Body), "Pongo Pongo stands on the left.");
  const long long t0 = start(t, 2, {Leg, Nose, Chest});
  const QString leg = QString::fromStdString(FigureDescription(Leg));
  EXPECT_EQ(ui.Body->accessibleDescription(), leg);
  EXPECT_TRUE(heard.said(leg)) << heard.transcript();
  advance(ItHurts);
  ASSERT_TRUE(ui.Text1->hasFocus());
  // The answer field reads its two labels with the blank between them, then the flashing part's
  // description.
  EXPECT_EQ(AccessibleWords(ui.Text1), "His ... hurts. " + leg);

  answer("leg");
  // Once a part is named, the description is back to the figure at rest.
  EXPECT_EQ(ui.Body->accessibleDescription(), "Pongo stands on the left.");
  advance(Reply + ItHurts);
  const QString nose = QString::fromStdString(FigureDescription(Nose));
  EXPECT_EQ(ui.Body->accessibleDescription(), nose);
  EXPECT_TRUE(heard.said(nose)) << heard.transcript();
  EXPECT_EQ(AccessibleWords(ui.Text1), "His ... hurts. " + nose);

  // The bar says twice how much time is left, the second time before the time is up.
  EXPECT_EQ(ui.Counter->accessibleDescription(), "Plenty of time left.");
  // 9/10 of 21660 is 19494 ms. By then both announcements about the remaining time must have been
  // made.
  advance(t0 + 21660 * 9 / 10 - now());
  EXPECT_TRUE(heard.said("Half the time is gone.")) << heard.transcript();
  EXPECT_TRUE(heard.said("Time is running out!")) << heard.transcript();

  // The time runs out while the box has the focus: the focus never passes over "Stop", where a
  // screen reader would say it.
  ASSERT_TRUE(ui.Text1->hasFocus());
  bool stopFocused = false;
  // Records whether focus lands on Stop at any moment while the time runs out.
  const auto watch = QObject::connect(qApp, &QApplication::focusChanged, [&](QWidget*, QWidget* now) {
    stopFocused = stopFocused || now == t.stopButton();
  });
  // The card is an alert, read out with its lines as it appears.
  advance(t0 + 21660 - now());
  QObject::disconnect(watch);
  EXPECT_FALSE(stopFocused);
  ASSERT_TRUE(shown(ui.FakeForm));
  QAccessibleInterface* card = QAccessible::queryAccessibleInterface(ui.FakeForm);
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->role(), QAccessible::AlertMessage);
  // A screen reader does not read an alert that only appears: the card's lines are announced
  // with its first line.
  ASSERT_FALSE(heard.heard.empty());
  // The last announcement is made on Label2 and carries the card's lines, starting with its first
  // line.
  EXPECT_EQ(heard.heard.back().widget, ui.Label2);
  EXPECT_TRUE(heard.said("Your time is up! You scored 1 out of")) << heard.transcript();
  EXPECT_EQ(ui.Body->accessibleDescription(), "Pongo stands on the left.");
}
