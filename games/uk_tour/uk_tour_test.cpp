/*
 * Drives the UK Tour screen through whole turns and races with scripted random draws and a
 * simulated clock. Each test opens the screen through GameScreenTest and sets the next draws
 * before the action that uses them, such as start, the dice button or "OK" after a wrong answer.
 * It then advances the clock and checks bubbles, shown controls, focus and the timed list of
 * played sounds. The fixture's helpers chain together: answerRightAndMove answers, waits for the
 * dice, then calls throwAndMove, and missTurn hands the turn back. That is how the race helpers
 * can play player 1 from the start all the way to London.
 */
#include "games/uk_tour/uk_tour.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QMouseEvent>
#include <QRadioButton>

#include "controls/animated_picture/ani_gif.h"
#include "shell/kit/again_panel.h"
#include "shell/kit/answer_box.h"
#include "shell/forms.h"
#include "shell/game_selecter.h"
#include "shell/options/options2.h"
#include "shell/settings.h"
#include "shell/kit/speech_bubble.h"
#include "shell/testing/announcements.h"
#include "shell/testing/game_screen_test.h"
#include "shell/testing/sound_lists.h"
#include "shell/kit/ui.h"

namespace {

using Sounds = std::vector<PlayedSound>;

// The draw that throws `value`.
double Face(int value) { return (value - 0.5) / 6.0; }
// Draws for an addition of `first` and `second`.
std::vector<double> Addition(int first, int second) {
  // The first draw is always 0.1, and each operand's draw is the midpoint of its slice out of
  // twenty equal slices of [0, 1); 3 gives 2.5 / 20 = 0.125.
  return {0.1, (first - 0.5) / 20.0, (second - 0.5) / 20.0};
}

// The screen's settings `s`, its fake services and the clock all come from GameScreenTest; each
// test changes `s` before start or open reads it.
class UkTourTest : public GameScreenTest<UkTour, 9> {
 protected:
  UkTourTest() {
    s.Player1Name = "Anna";
    s.Player2Name = "Ben";
  }

  // Every wave played is made by the build and ends before the next sound.
  void TearDown() override {
    // SoundFaults checks the whole log of played sounds, so any test can fail here even when all
    // of its own expectations passed.
    for (const std::string& fault : SoundFaults(services.sound.played)) ADD_FAILURE() << fault;
  }

  // Keeps the opened screen so the helpers below can find its children by object name.
  void findControls(UkTour& t) override { screen = &t; }

  // "Start", the mode chosen and "OK"; the first question's draws are scripted first.
  void start(int mode, std::vector<double> draws = Addition(3, 4)) {
    // The screen is opened only once per test; later starts reuse it, which lets one test play
    // several races in a row.
    if (!screen) open();
    // The draws must be queued before start, because starting the race asks the first question at
    // once.
    services.random.script(std::move(draws));
    GameScreenTest::start(*screen, mode);
    // The sound times in the tests are measured from here, after the mode has been chosen.
    t0 = services.clock.elapsed();
  }

  template <class W = QWidget>
  W* get(const QString& name) { return child<W>(screen, name); }
  AnswerBox* box() { return get<AnswerBox>("TextAnswer"); }
  SpeechBubble* bubble(int n) { return get<SpeechBubble>(QString("Bubble%1").arg(n)); }
  // Hands GameScreenTest the answer box as this screen's answer field.
  QWidget* answerField() override { return box(); }

  // Answers the current sum right, waits for "Throw the dice" and throws `value`; then
  // lets the dice roll and the bike move to the end of the move.
  void answerRightAndMove(int value) {
    const tour::Sum sum = screen->race().CurrentSum();
    // The easy game takes the answer in figures and the harder one in words, so the same helper
    // works for both modes.
    answer(screen->race().CurrentMode() == tour::Mode::Easy
               ? QString::number(sum.answer)
               : QString::fromStdString(tour::NumberToWord(sum.answer)));
    // The dice button comes up 1000 ms after a right answer, which is when the first test sees it.
    advance(1000);
    throwAndMove(value);
  }
  void throwAndMove(int value) {
    // Stops the test here if the dice is not offered, rather than clicking a hidden button.
    ASSERT_TRUE(shown(get("ComDice")));
    services.random.script({Face(value)});
    get<QPushButton>("ComDice")->click();
    const int from = screen->race().Position(screen->race().CurrentPlayer());
    // The bike stops at FinishSquare, so a throw that would pass it moves fewer steps; for
    // example, with 3 squares to go and a six thrown, steps is 3.
    const int steps = std::min(value, tour::FinishSquare - from);
    // The roll takes RollMs, then one second for each step plus one more. In the example above,
    // the wait is RollMs + 4000 ms.
    advance(tour::RollMs + 1000LL * (steps + 1));
  }
  // Names the town asked for in the easy game, right.
  void nameTownRight() {
    // TownHere gives the index of the town at the bike's square, which is also the index in the
    // radio button's name.
    const int town = screen->race().TownHere();
    advance(400);
    get<QRadioButton>(QString("Town(%1)").arg(town))->click();
    get<QPushButton>("ComOK")->click();
    // As after a right sum, the second throw is offered 1000 ms after a right town.
    advance(1000);
  }
  // An easy race that player 1 wins with sixes, naming every town, while player 2 answers
  // wrong.
  void playToAWinForPlayerOne() {
    start(1);
    raceToAWinForPlayerOne();
  }
  // The same race from its first question on.
  void raceToAWinForPlayerOne() {
    // The first six lands on a town (Edinburgh), so the town is named and the extra throw is used
    // before player 2 gets the turn.
    answerRightAndMove(6);
    nameTownRight();
    throwAndMove(6);
    missTurn();
    // Where a six lands on a town, the extra throw is taken before player 2 misses again. The last
    // throw after the loop reaches London.
    for (int i = 0; i < 3; ++i) {
      answerRightAndMove(6);
      if (shown(get("TownFrame1"))) {
        nameTownRight();
        throwAndMove(6);
      }
      missTurn();
    }
    answerRightAndMove(6);
  }
  // Player 2 answers wrong and "OK" hands the turn back, with the next sum scripted.
  void missTurn(std::vector<double> nextDraws = Addition(3, 4)) {
    answer("0");
    // 2500 ms lets the explanation's sounds end before "OK"; the last of them plays at 2400 ms.
    advance(2500);
    // The draws are queued before "OK" because the click asks the next player's question.
    services.random.script(std::move(nextDraws));
    get<QPushButton>("ComContinue")->click();
  }

  UkTour* screen = nullptr;
  // Clock reading taken when start returns; soundsSince(t0) is relative to it.
  long long t0 = 0;
};

TEST_F(UkTourTest, TheFirstTurnAsksInWordsAndARightAnswerThrowsTheDiceAndMovesTheBike) {
  start(1);
  EXPECT_EQ(bubble(1)->text(), " Anna starts.");
  EXPECT_EQ(bubble(2)->text(), "What's three plus four?");
  EXPECT_TRUE(shown(get("Bike(1)")));
  EXPECT_TRUE(shown(get("TwoTokens")));
  EXPECT_TRUE(shown(get("Spot(0)")));
  EXPECT_EQ(get<QLabel>("Label3")->text(), "Anna");
  EXPECT_EQ(screen->focusWidget(), box());
  advance(3000);
  // The question's sounds, each given in ms after start.
  EXPECT_EQ(soundsSince(t0), (Sounds{{"e4105.wav", 20}, {"e4003.wav", 620},
                                     {"e4101.wav", 1320}, {"e4404.wav", 1920}}));

  // Each later sound check in this test is measured from its own action, not from t0.
  const long long answered = services.clock.elapsed();
  answer("7");
  EXPECT_EQ(bubble(1)->text(), "Correct!");
  EXPECT_FALSE(shown(bubble(2)));
  EXPECT_FALSE(shown(box()));
  advance(1000);
  EXPECT_EQ(soundsSince(answered), (Sounds{{"e2402.wav", 400}, {"e4110.wav", 1000}}));
  EXPECT_TRUE(shown(get("ComDice")));
  EXPECT_EQ(screen->focusWidget(), get("ComDice"));
  EXPECT_TRUE(shown(get("DiceStop")));

  const long long thrown = services.clock.elapsed();
  services.random.script({Face(4)});
  get<QPushButton>("ComDice")->click();
  EXPECT_FALSE(shown(bubble(1)));
  EXPECT_TRUE(shown(get("DiceRoll")));
  // The dice's word appears exactly 2750 ms after the throw, so the check is made 1 ms before that
  // time and again at it.
  advance(2749);
  EXPECT_FALSE(shown(get("DiceWord")));
  advance(1);
  EXPECT_EQ(get<QLabel>("DiceWord")->text(), "four");
  EXPECT_TRUE(shown(get("DiceWord")));
  advance(4000);
  EXPECT_FALSE(shown(get("TwoTokens"))) << "hidden at the first step off Belfast";
  const tour::TwipsPoint glasgow = tour::SquarePlace(4);
  EXPECT_EQ(get("Bike(1)")->pos(), QPoint(Px(glasgow.left), Px(glasgow.top)));
  advance(1400);
  // After the roll, the four clicks come one second apart, one for each square of the move to
  // Glasgow.
  EXPECT_EQ(soundsSince(thrown), (Sounds{{"e4110.wav", 0}, {"click.wav", 3750}, {"click.wav", 4750},
                                         {"click.wav", 5750}, {"click.wav", 6750},
                                         {"e4107.wav", 8150}}));
  EXPECT_FALSE(shown(get("DiceRoll")));
  EXPECT_FALSE(shown(get("DiceWord")));
  EXPECT_TRUE(shown(get("TownFrame1")));
  // "OK" stays disabled until a town is chosen.
  EXPECT_FALSE(get<QPushButton>("ComOK")->isEnabled());
}

TEST_F(UkTourTest, TheOperationWaitsForTheFirstNumberToBeSpoken) {
  // Subtractions from 9, 20 and 21: "minus" 700, 900 or 1000 ms after the first number.
  for (const auto& [first, pause] : {std::pair{9, 700}, {20, 900}, {21, 1000}}) {
    s.TourSums = 2;
    // The middle draw picks the first number of the subtraction; the last draw is 0.0.
    start(1, {0.3, (first - 1.5) / 39.0, 0.0});
    advance(3000);
    SCOPED_TRACE(first);
    EXPECT_EQ(soundsSince(t0),
              (Sounds{{"e4105.wav", 20},
                      {tour::FirstNumberWave(first), 620},
                      {"e4102.wav", 620 + pause},
                      {"e4401.wav", 620 + pause + 700}}));
  }
}

TEST_F(UkTourTest, AWrongSumIsExplainedAndOkHandsTheTurnOn) {
  start(2);
  // The harder mode limits the box to WordLimit characters, because it takes the answer in words.
  EXPECT_EQ(box()->maxLength(), tour::WordLimit);
  advance(3000);
  const long long answered = services.clock.elapsed();
  answer("nought");
  EXPECT_EQ(bubble(1)->text(), "No, that's wrong!");
  EXPECT_EQ(bubble(2)->text(), "Three (3) plus four (4) is seven (7).");
  EXPECT_TRUE(shown(box()));
  // The box stays visible but disabled, so the wrong answer can still be read.
  EXPECT_FALSE(box()->isEnabled());
  advance(3000);
  EXPECT_EQ(soundsSince(answered),
            (Sounds{{"e4106.wav", 400}, {"e4109.wav", 1800}, {"e4407.wav", 2400}}));
  ASSERT_TRUE(shown(get("ComContinue")));
  EXPECT_EQ(screen->focusWidget(), get("ComContinue"));

  // Hearing it again: the verdict's bubble and the explanation replay the sequence.
  const long long replay = services.clock.elapsed();
  // The click on the explanation replays the verdict, which again comes 400 ms after the click.
  click(bubble(2));
  advance(500);
  EXPECT_EQ(soundsSince(replay), (Sounds{{"e4106.wav", 400}}));
  advance(2500);

  // Ben's question is queued before "OK", since "OK" asks it.
  services.random.script(Addition(2, 2));
  get<QPushButton>("ComContinue")->click();
  EXPECT_FALSE(shown(get("ComContinue")));
  EXPECT_EQ(bubble(1)->text(), " Ben starts.");
  EXPECT_EQ(bubble(2)->text(), "What's two plus two?");
  EXPECT_TRUE(box()->isEnabled());
  // The box is enabled again and emptied for the new player.
  EXPECT_TRUE(box()->text().isEmpty());
}

TEST_F(UkTourTest, TypedAndPastedTextGetsTheGamesOwnAnswer) {
  start(2);
  advance(3000);
  // Capitals become small letters; digits and hyphens are refused with the beep.
  typeKeys(box(), "Se");
  key(box(), Qt::Key_Minus, "-");
  key(box(), Qt::Key_7, "7");
  EXPECT_EQ(box()->text(), "se");
  EXPECT_EQ(services.beeper.count, 2);
  box()->clear();
  key(box(), Qt::Key_Return, "\r");
  // Enter in an empty box beeps and leaves the question where it is.
  EXPECT_EQ(services.beeper.count, 3) << "Enter in an empty box beeps";
  EXPECT_EQ(bubble(1)->text(), " Anna starts.");

  // "seven " with its space, and pasted text, are not understood; the question stays.
  for (const QString& text : {QString("seven "), QString("Seven\n"), QString("\u0441\u0435\u043c\u044c")}) {
    box()->clear();
    box()->insert(text);
    key(box(), Qt::Key_Return, "\r");
    ASSERT_NE(messageBox(), nullptr) << text.toStdString();
    EXPECT_EQ(messageText(), "I don't understand!\nTry again.");
    EXPECT_EQ(services.sound.last(), "eg001.wav");
    // After the message, the box is emptied and enabled for another try, and the same question
    // stays.
    pressOk();
    EXPECT_TRUE(box()->isEnabled());
    EXPECT_TRUE(box()->text().isEmpty());
    EXPECT_EQ(bubble(2)->text(), "What's three plus four?");
  }
  // Text inserted directly, not typed, is still judged once Enter is pressed.
  box()->insert("seven");
  key(box(), Qt::Key_Return, "\r");
  EXPECT_EQ(bubble(1)->text(), "Correct!");
}

TEST_F(UkTourTest, TheEasyGameReadsDigitsOnly) {
  start(1);
  typeKeys(box(), "a");
  // The easy box refuses letters with a beep.
  EXPECT_EQ(services.beeper.count, 1);
  key(box(), Qt::Key_0, "0");
  key(box(), Qt::Key_7, "7");
  key(box(), Qt::Key_1, "1");
  // The third digit is refused, because the box takes two digits at most.
  EXPECT_EQ(box()->text(), "07") << "two digits at most";
  key(box(), Qt::Key_Return, "\r");
  EXPECT_EQ(bubble(1)->text(), "Correct!");

  // Pasted letters read as no number: a wrong answer, explained in figures.
  s.TourSums = 8;
  start(1, {0.8, 8.5 / 37, 1.5 / 11});  // 12 divided by 3
  EXPECT_EQ(bubble(2)->text(), "What's twelve divided by three?");
  box()->insert("ab");
  key(box(), Qt::Key_Return, "\r");
  // In the easy game, the explanation is written in figures with the division sign.
  EXPECT_EQ(bubble(2)->text(), "12 \u00F7 3 = 4");
}

TEST_F(UkTourTest, TheHarderTownQuestionTakesATypedName) {
  start(2);
  answerRightAndMove(4);  // Glasgow
  ASSERT_TRUE(shown(get("TownFrame2")));
  EXPECT_EQ(box()->maxLength(), tour::TownLimit);
  // Typed town names are given a capital first letter.
  typeKeys(box(), "glasgo");
  EXPECT_EQ(box()->text(), "Glasgo");
  key(box(), Qt::Key_Return, "\r");
  ASSERT_NE(messageBox(), nullptr);
  pressOk();
  // A name that is not understood gets a message and keeps the town question open; a known but
  // wrong town ends it.
  EXPECT_TRUE(shown(get("TownFrame2")));

  typeKeys(box(), "london");
  const long long named = services.clock.elapsed();
  key(box(), Qt::Key_Return, "\r");
  EXPECT_EQ(bubble(2)->text(), "No, it's Glasgow.");
  EXPECT_FALSE(shown(get("TownFrame2")));
  EXPECT_EQ(screen->focusWidget(), get("ComContinue"));
  advance(100);
  click(bubble(2));
  advance(100);
  // The town's sound plays once after the answer (20 ms) and again on the click 100 ms later (120
  // ms).
  EXPECT_EQ(soundsSince(named), (Sounds{{"e4201.wav", 20}, {"e4201.wav", 120}}));

  // Ben's sum is queued before "OK", which hands him the turn.
  services.random.script(Addition(1, 1));
  get<QPushButton>("ComContinue")->click();
  EXPECT_EQ(bubble(1)->text(), " Ben plays.");
}

TEST_F(UkTourTest, ARightTownGivesAnotherThrow) {
  start(1);
  answerRightAndMove(6);  // Edinburgh
  ASSERT_TRUE(shown(get("TownFrame1")));
  // An option chosen by keyboard or an accessibility action counts as a click.
  get<QRadioButton>("Town(5)")->setChecked(true);
  EXPECT_TRUE(get<QPushButton>("ComOK")->isEnabled());
  // A double-click on an option is "OK".
  auto* edinburgh = get<QRadioButton>("Town(2)");
  const QPointF at(5, 5);
  // A synthetic double-click at (5, 5) inside the button, with the matching global position.
  QMouseEvent dbl(QEvent::MouseButtonDblClick, at, edinburgh->mapToGlobal(at), Qt::LeftButton,
                  Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(edinburgh, &dbl);
  const long long named = services.clock.elapsed();
  EXPECT_FALSE(shown(get("TownFrame1")));
  EXPECT_EQ(bubble(1)->text(), "Correct!");
  advance(1000);
  EXPECT_EQ(soundsSince(named), (Sounds{{"e2402.wav", 400}, {"e4110.wav", 1000}}));
  // Naming the town right keeps the turn with player 1 for another throw.
  EXPECT_EQ(screen->race().CurrentPlayer(), tour::Player::One);
  throwAndMove(3);  // on to Newcastle: another town
  EXPECT_TRUE(shown(get("TownFrame1")));
  EXPECT_EQ(screen->race().TownHere(), 3);
  // Every option is cleared for the new town, so a choice left over from Edinburgh cannot answer
  // Newcastle.
  for (int i = 0; i < tour::TownCount; ++i)
    EXPECT_FALSE(get<QRadioButton>(QString("Town(%1)").arg(i))->isChecked()) << "cleared";
  // Enter on an option answers with it.
  auto* newcastle = get<QRadioButton>("Town(3)");
  newcastle->setFocus();
  key(newcastle, Qt::Key_Return, "\r");
  EXPECT_FALSE(shown(get("TownFrame1")));
  EXPECT_EQ(bubble(1)->text(), "Correct!");
}

TEST_F(UkTourTest, TheEasyTownQuestionIsAnsweredByKeysAlone) {
  // Return is sent with the "\r" text that a real key press carries; arrow keys carry no text.
  auto press = [this](int code) { key(screen->focusWidget(), code, code == Qt::Key_Return ? "\r" : ""); };
  auto chosen = [this] {
    QString names;
    for (int i = 0; i < tour::TownCount; ++i)
      if (get<QRadioButton>(QString("Town(%1)").arg(i))->isChecked()) names += tour::TownAt(i).name;
    return names;
  };
  start(1);
  answerRightAndMove(6);  // Edinburgh
  ASSERT_TRUE(shown(get("TownFrame1")));
  // The town question puts focus on the first option, and no option is checked yet.
  EXPECT_EQ(screen->focusWidget(), get("Town(0)")) << "the first of the list, Belfast";
  EXPECT_EQ(chosen(), "");
  // The arrows choose, as in any group of options: Birmingham, Cardiff, Edinburgh.
  for (int i = 0; i < 3; ++i) press(Qt::Key_Down);
  EXPECT_EQ(chosen(), "Edinburgh");
  EXPECT_EQ(screen->focusWidget(), get("Town(2)"));
  EXPECT_TRUE(get<QPushButton>("ComOK")->isEnabled());
  press(Qt::Key_Left);
  EXPECT_EQ(chosen(), "Cardiff");
  press(Qt::Key_Right);
  EXPECT_EQ(chosen(), "Edinburgh");
  const int beeps = services.beeper.count;
  press(Qt::Key_Return);
  EXPECT_FALSE(shown(get("TownFrame1")));
  EXPECT_EQ(bubble(1)->text(), "Correct!");
  // Enter on an option answers without a beep.
  EXPECT_EQ(services.beeper.count, beeps);

  // Newcastle from Belfast the other way round: Southampton, Plymouth, Newcastle.
  advance(1000);
  throwAndMove(3);
  ASSERT_TRUE(shown(get("TownFrame1")));
  // Up from Belfast wraps to the last town of the list.
  press(Qt::Key_Up);
  EXPECT_EQ(chosen(), "Southampton");
  press(Qt::Key_Up);
  press(Qt::Key_Up);
  EXPECT_EQ(chosen(), "Newcastle");
  press(Qt::Key_Return);
  EXPECT_EQ(bubble(1)->text(), "Correct!");

  // Enter at once answers with the town that has the focus: Belfast, never asked, is wrong.
  advance(1000);
  throwAndMove(4);  // Leeds
  ASSERT_TRUE(shown(get("TownFrame1")));
  // Enter with nothing checked still answers, using the focused option.
  press(Qt::Key_Return);
  EXPECT_FALSE(shown(get("TownFrame1")));
  EXPECT_EQ(bubble(2)->text(), "No, it's Leeds.");
  EXPECT_EQ(screen->focusWidget(), get("ComContinue"));
}

TEST_F(UkTourTest, AWholeRaceEndsInLondonAndTheNextStartsWithTheOtherPlayer) {
  start(1);
  answerRightAndMove(6);  // Edinburgh
  nameTownRight();
  throwAndMove(6);  // 12
  missTurn();
  answerRightAndMove(6);  // 18
  missTurn();
  answerRightAndMove(6);  // Cardiff
  nameTownRight();
  throwAndMove(6);  // 30
  missTurn();
  answerRightAndMove(6);  // 36
  missTurn();
  EXPECT_EQ(bubble(1)->text(), " Anna plays.");
  // answerRightAndMove waits 1000 ms before it throws, so the throw happens one second from now.
  const long long lastThrow = services.clock.elapsed() + 1000;
  answerRightAndMove(6);  // London after one step
  EXPECT_EQ(screen->race().Position(tour::Player::One), 42);
  // A one-step move takes RollMs plus two seconds (one step plus one), which is when the end
  // sequence starts.
  const long long ended = lastThrow + tour::RollMs + 2000;
  EXPECT_EQ(bubble(2)->text(), "Well done!\nAnna wins.");
  advance(4000);
  EXPECT_EQ(soundsSince(ended), (Sounds{{"eg009.wav", 400}, {"e4108.wav", 1200}}));
  EXPECT_TRUE(shown(get("Again")));
  // Stop is hidden while "Same again?" is asked.
  EXPECT_FALSE(shown(screen->stopButton()));

  services.random.script(Addition(1, 2));
  // "Yes" starts a new race, so the draws for its first sum are queued first.
  get<QPushButton>("ComYes")->click();
  EXPECT_EQ(bubble(1)->text(), " Ben starts.");
  // Player 1's bike is back at its starting place, in twips converted by Px.
  EXPECT_EQ(get("Bike(1)")->pos(), QPoint(Px(1230), Px(1545)));
  EXPECT_TRUE(shown(get("TwoTokens")));
  EXPECT_TRUE(shown(screen->stopButton()));
}

TEST_F(UkTourTest, TheAgainPanelComesAfterTheWinningSequence) {
  playToAWinForPlayerOne();
  ASSERT_EQ(screen->race().CurrentPhase(), tour::Phase::Won);
  // The end sequence lasts 400 + 800 ms and then 2400 ms more; the panel must not be shown 1 ms
  // before that.
  advance(400 + 800 + 2399);
  EXPECT_FALSE(shown(get("Again")));
  advance(1);
  EXPECT_TRUE(shown(get("Again")));
  EXPECT_EQ(screen->focusWidget(), get("ComYes"));
  // Nothing replays while "Same again?" asks.
  const long long asked = services.clock.elapsed();
  click(bubble(2));
  advance(2000);
  // Clicks on the end bubble replay nothing while the panel is shown.
  EXPECT_TRUE(soundsSince(asked).empty());
  get<QPushButton>("ComNo")->click();
  EXPECT_TRUE(shown(screen->startButton()));
  EXPECT_FALSE(shown(get("Bike(1)")));
}

TEST_F(UkTourTest, YesAfterHearingTheEndAgainLeavesNothingOfTheEndedRace) {
  playToAWinForPlayerOne();
  ASSERT_EQ(screen->race().CurrentPhase(), tour::Phase::Won);
  // The end bubble clicked to hear it again, then "Yes" as soon as "Same again?" asks.
  advance(1500);
  click(bubble(2));
  // Polls the clock in 100 ms steps for up to ten seconds, because the replay pushes back when the
  // panel appears.
  for (int waited = 0; !shown(get("Again")) && waited < 10000; waited += 100) advance(100);
  ASSERT_TRUE(shown(get("Again")));
  services.random.script(Addition(1, 2));
  get<QPushButton>("ComYes")->click();
  const long long yes = services.clock.elapsed();
  advance(10000);
  EXPECT_FALSE(shown(get("Again")));
  EXPECT_TRUE(shown(screen->stopButton()));
  EXPECT_TRUE(shown(bubble(2)));
  EXPECT_EQ(bubble(2)->text(), "What's one plus two?");
  // A replay started before "Yes" must not keep playing the end sounds into the new race.
  for (const PlayedSound& p : soundsSince(yes))
    EXPECT_TRUE(p.name != "eg009.wav" && p.name != "e4108.wav") << p.name << " at " << p.at;
}

TEST_F(UkTourTest, AWinnerNamedNoahHearsTheWinningSequenceAgain) {
  s.Player1Name = "Noah";
  s.Player2Name = "Nowak";
  start(1);
  // The turn bubble names a player: a click on it replays no verdict.
  const long long clicked = services.clock.elapsed();
  advance(3000);
  click(bubble(1));
  advance(3000);
  // Four sounds are the question's own, as in the first test; the click on the turn bubble added
  // none.
  EXPECT_EQ(soundsSince(clicked).size(), 4u) << "the question only";
  // The race is already started, so it continues from its first question instead of calling start
  // again.
  raceToAWinForPlayerOne();
  ASSERT_EQ(bubble(2)->text(), "Well done!\nNoah wins.");
  advance(1500);
  const long long replay = services.clock.elapsed();
  click(bubble(2));
  advance(1300);
  // The winner's bubble replays the same two sounds, at the same offsets as the first time.
  EXPECT_EQ(soundsSince(replay), (Sounds{{"eg009.wav", 400}, {"e4108.wav", 1200}}));
}

TEST_F(UkTourTest, StopCancelsEverythingAndHidesTheRace) {
  start(1);
  answer("7");
  advance(1000);
  services.random.script({Face(5)});
  get<QPushButton>("ComDice")->click();
  // 1500 ms after the roll, the bike is partway through its move.
  advance(tour::RollMs + 1500);  // the bike is moving
  screen->stopButton()->click();
  const std::size_t played = services.sound.played.size();
  advance(20000);
  // No sound plays in the 20 s after Stop, so every pending timer was cancelled.
  EXPECT_EQ(services.sound.played.size(), played);
  EXPECT_FALSE(screen->busy());
  for (const char* name : {"Bubble1", "Bubble2", "TextAnswer", "Bike(1)", "Bike(2)", "TwoTokens",
                           "DiceRoll", "DiceStop", "DiceWord", "Spot(0)", "Spot(25)",
                           "ColourDisk(1)", "Label3", "TownFrame1", "TownFrame2", "ComDice"})
    EXPECT_FALSE(shown(get(name))) << name;
  EXPECT_TRUE(shown(screen->startButton()));
  EXPECT_TRUE(shown(screen->menuButton()));
  EXPECT_FALSE(shown(screen->stopButton()));
}

TEST_F(UkTourTest, SeeTheTownsShowsTheirNamesUntilStop) {
  start(3);
  for (int i = 0; i < tour::TownCount; ++i)
    EXPECT_TRUE(shown(get(QString("TownName(%1)").arg(i)))) << i;
  EXPECT_EQ(get<QLabel>("TownName(9)")->text(), "Plymouth");
  EXPECT_EQ(screen->focusWidget(), screen->stopButton());
  EXPECT_FALSE(shown(bubble(1)));
  screen->stopButton()->click();
  EXPECT_FALSE(shown(get("TownName(0)")));
}

TEST_F(UkTourTest, TheBuiltPicturesRollTheDiceAndShowTheTokens) {
  // Uses the test pictures, so the dice and token images really load.
  s.PictureDir = BW_TEST_PICTURE_DIR;
  s.Player1Colour = 5;
  open();
  // The options dialog closing recolours the bikes and loads the tokens.
  screen->OptionsClicked();
  advance(20);
  Form<Options2>().Command1->click();
  advance(20);
  start(1);
  answer("7");
  advance(1000);
  EXPECT_FALSE(get<QLabel>("DiceStop")->pixmap().isNull());
  services.random.script({Face(2)});
  get<QPushButton>("ComDice")->click();
  auto* dice = get<ucAniGIF>("DiceRoll");
  ASSERT_GT(dice->FrameCount(), 2);
  EXPECT_EQ(dice->Loops(), 1) << "the file keeps the control's single play";
  // 10 ms before RollMs, the animation has already played once and stopped.
  advance(tour::RollMs - 10);
  EXPECT_EQ(dice->Action(), ucAniGIF::Stopped) << "played once before the move";
  // The animation rests on frame 1.
  EXPECT_EQ(dice->CurrentFrame(), 1);
  advance(1010);
  // 1010 ms later, the tokens picture is already loaded.
  EXPECT_FALSE(get<QLabel>("TwoTokens")->pixmap().isNull());
}

// Whether every line `bubble` draws fits inside it, at the size it draws them.
void ExpectFits(const SpeechBubble* bubble) {
  const QFontMetrics metrics(bubble->font());
  const QStringList lines = bubble->lines();
  for (const QString& line : lines)
    EXPECT_LE(metrics.horizontalAdvance(line), bubble->width() - 28) << line.toStdString();
  EXPECT_LE(metrics.lineSpacing() * lines.size(), bubble->height() - 12) << bubble->text().toStdString();
}

TEST_F(UkTourTest, TheLongestNamesFitWhereverANameIsShown) {
  // A name of the longest allowed length, made of a wide letter.
  const QString longest(PlayerNameLength, 'W');
  s.Player1Name = longest.toStdString();
  // Player 2's name differs only in its last letter, so both labels are checked against the shared
  // first part.
  s.Player2Name = (longest.left(PlayerNameLength - 1) + "M").toStdString();
  start(1);
  for (const char* name : {"Label3", "Label6"}) {
    auto* label = get<QLabel>(name);
    EXPECT_EQ(label->text().left(PlayerNameLength - 1), longest.left(PlayerNameLength - 1))
        << name << ": the whole name, in smaller letters";
    EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()),
              label->contentsRect().width()) << name;
    // The labels may shrink the font to fit a long name, but never below 8 pixels.
    EXPECT_GE(label->font().pixelSize(), 8) << name;
  }
  EXPECT_EQ(bubble(1)->text(), " " + longest + " starts.");
  ExpectFits(bubble(1));
  // Short names keep the usual size.
  s.Player1Name = "Anna";
  s.Player2Name = "Ben";
  start(1);
  ExpectFits(bubble(1));
  EXPECT_EQ(get<QLabel>("Label3")->text(), "Anna");
  // A short name keeps the usual 16-pixel font in both the label and the bubble.
  EXPECT_EQ(get<QLabel>("Label3")->font().pixelSize(), 16);
  EXPECT_EQ(bubble(1)->font().pixelSize(), 16);

  // The winner's message.
  s.Player1Name = longest.toStdString();
  start(1);
  // Makes sure player 1 is the one answering before the scripted race starts.
  if (screen->race().CurrentPlayer() != tour::Player::One) missTurn();
  answerRightAndMove(6);
  nameTownRight();
  throwAndMove(6);
  missTurn();
  for (int i = 0; i < 3; ++i) {
    answerRightAndMove(6);
    if (shown(get("TownFrame1"))) {
      nameTownRight();
      throwAndMove(6);
    }
    missTurn();
  }
  answerRightAndMove(6);
  ASSERT_EQ(bubble(2)->text(), "Well done!\n" + longest + " wins.");
  ExpectFits(bubble(2));
}

// How many clearly coloured pixels of `picture` are nearest to each of the seven player
// colours, by hue (the tokens are shaded, so their pixels only keep the hue of the colour;
// where two tokens meet, a few smoothed pixels take a hue between theirs).
std::array<int, 7> PixelsByPlayerColour(const QImage& picture) {
  // One count for each row of PlayerColours; rows that never win stay zero.
  std::array<int, 7> counts{};
  const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = QColor::fromRgba(image.pixel(x, y));
      // Skips transparent, washed-out and dark pixels, since their hue says little about the
      // colour.
      if (c.alpha() < 200 || c.hsvSaturationF() < 0.5 || c.valueF() < 0.3) continue;
      std::size_t best = 0;
      // 360 is more than any wrapped distance, which is at most 180, so the first row is always
      // taken; on a tie, the earlier row stays.
      int bestDistance = 360;
      for (std::size_t row = 0; row < 7; ++row) {
        const int hue = VbColour(PlayerColours[row]).hsvHue();
        const int d = std::abs(c.hsvHue() - hue);
        // The hue distance wraps around the circle: 350 and 10 give d = 340, so the distance is
        // 20.
        const int distance = std::min(d, 360 - d);
        if (distance < bestDistance) bestDistance = distance, best = row;
      }
      ++counts[best];
    }
  return counts;
}

TEST_F(UkTourTest, TwoBikesOnOneSquareShowBothPlayersColours) {
  s.PictureDir = BW_TEST_PICTURE_DIR;
  open();
  // Yellow and green, green and red, blue and orange: never red and blue unless chosen.
  for (const auto& [first, second] : {std::pair{3, 5}, {5, 0}, {1, 6}}) {
    SCOPED_TRACE(testing::Message() << "colours " << first << " and " << second);
    s.Player1Colour = first;
    s.Player2Colour = second;
    // The options dialog must close again for the new colours to recolour the tokens.
    screen->OptionsClicked();
    advance(20);
    Form<Options2>().Command1->click();
    advance(20);
    start(1);
    ASSERT_TRUE(shown(get("TwoTokens")));
    const QPixmap tokens = get<QLabel>("TwoTokens")->pixmap();
    ASSERT_FALSE(tokens.isNull());
    const std::array<int, 7> counts = PixelsByPlayerColour(tokens.toImage());
    for (std::size_t row = 0; row < 7; ++row) {
      // Only the two chosen colours may fill the picture; the few in-between pixels where the
      // tokens meet stay under 10 in every other row.
      if (static_cast<int>(row) == first || static_cast<int>(row) == second)
        EXPECT_GT(counts[row], 100) << PlayerColourNames[row] << " is missing";
      else
        EXPECT_LT(counts[row], 10) << PlayerColourNames[row] << " is drawn";
    }
    // Stop ends each race so the next pair starts from the start screen.
    screen->stopButton()->click();
  }
}

}  // namespace

// A learner who cannot see the map hears where the bikes stand and what the dice shows, and
// reads it again on the map; the whole turn is played by keys: the answer typed, Space on
// "Throw the dice".
TEST_F(UkTourTest, TheMapTellsWhereTheBikesStandAfterAMoveMadeByKeys) {
  // Collects what the screen announces for accessibility from here on.
  Announcements announced;
  start(1);
  QWidget* map = get("Picture1");
  const QString atStart = "Anna's bike is in Belfast. Ben's bike is in Belfast.";
  EXPECT_EQ(map->accessibleDescription(), atStart);
  EXPECT_TRUE(announced.said(atStart));
  EXPECT_EQ(bubble(2)->text(), "What's three plus four?");

  answer("7");
  advance(1000);
  EXPECT_EQ(bubble(1)->text(), "Correct!");
  EXPECT_TRUE(map->accessibleDescription().startsWith(atStart + " The dice shows "))
      << map->accessibleDescription().toStdString();
  auto* dice = get<QPushButton>("ComDice");
  ASSERT_TRUE(shown(dice));
  services.random.script({Face(2)});
  key(dice, Qt::Key_Space, " ");
  // While the dice rolls, the description says nothing about the dice.
  EXPECT_EQ(map->accessibleDescription(), atStart) << "the rolling dice shows no face yet";
  advance(tour::RollMs + 10);
  // The face is added once the roll ends at RollMs.
  EXPECT_EQ(map->accessibleDescription(), atStart + " The dice shows two.");
  EXPECT_TRUE(announced.said("The dice shows two."));
  advance(3000);
  const QString moved =
      QString::fromStdString(tour::BikeDescription("Anna", 2)) + " Ben's bike is in Belfast.";
  EXPECT_EQ(map->accessibleDescription(), moved);
  EXPECT_TRUE(announced.said(moved));
  EXPECT_EQ(screen->race().Position(tour::Player::One), 2);

  screen->stopButton()->click();
  // Stop clears the map's description.
  EXPECT_EQ(map->accessibleDescription(), "");
}
