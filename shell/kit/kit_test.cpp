// The shared game kit: the answer box, the speech bubble, the feedback step and "Same again?".
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QKeyEvent>
#include <memory>
#include <optional>
#include <vector>

#include "shell/kit/again_panel.h"
#include "shell/kit/answer_box.h"
#include "shell/kit/feedback.h"
#include "shell/kit/speech_bubble.h"
#include "shell/testing/sound_lists.h"
#include "shell/testing/screen_test.h"

namespace {

// Every widget under test is a local of the test body and a child of window. Locals are destroyed
// before the fixture's members, so each widget leaves its parent before window is deleted.
class KitTest : public ScreenTest {
 protected:
  KitTest() : window(std::make_unique<QWidget>()) { window->resize(600, 400); }

  static void type(QWidget* w, const QString& text) { typeKeys(w, text); }

  std::unique_ptr<QWidget> window;
};

}  // namespace

TEST_F(KitTest, TheAnswerBoxCapitalRuleWhereverTheLetterLands) {
  struct Case {
    const char* what;
    CapitalRule rule;
    bool keepCapitals;
    const char* before;
    int selectFrom, selectLength;  // -1: the caret at the end, nothing selected
    const char* typed;
    const char* after;
  };
  const auto First = CapitalRule::FirstLetter, Each = CapitalRule::EachWord;
  const auto None = CapitalRule::None;
  const Case cases[] = {
      {"a command begins with a capital", First, false, "", -1, 0, "take the FIRST", "Take the first"},
      {"a command's later words stay small", First, false, "Turn", -1, 0, " left", "Turn left"},
      {"a name's every word begins with a capital", Each, false, "", -1, 0, "anna smith", "Anna Smith"},
      {"typing over the whole text", Each, false, "anna", 0, 4, "bob", "Bob"},
      {"typing over the whole command", First, false, "Turn left", 0, 9, "go", "Go"},
      {"typing over a word after a space", Each, false, "Anna smith", 5, 5, "jones", "Anna Jones"},
      {"typing over the middle of a word", Each, false, "Anna", 1, 2, "xx", "Axxa"},
      {"the caret at the start of a text", First, false, "urn left", 0, 0, "t", "Turn left"},
      {"names of the options keep typed capitals", Each, true, "", -1, 0, "mcDONALD", "McDONALD"},
      {"letters outside a to z pass as typed", Each, false, "", -1, 0, "1 é", "1 é"},
      {"the end of a sentence never begins with a capital", None, false, "", -1, 0, "On the TABLE", "on the table"},
  };
  // Each case builds a new box, so no case's text or caret carries into the next.
  for (const Case& c : cases) {
    AnswerBox box(window.get(), "Text1", c.rule, 50);
    // With keepsCapitals false, every letter the rule does not raise is lowered: the None case
    // turns "On the TABLE" into "on the table". The kept case only raises the first letter of
    // "mcDONALD".
    box.setKeepsCapitals(c.keepCapitals);
    box.setText(c.before);
    // A positive length selects the span to type over, and a length of 0 puts the caret at the
    // start given. Otherwise the caret stays where setText left it, at the end. Selecting 5,5 in
    // "Anna smith" picks "smith", so "jones" starts a word there and becomes "Jones".
    if (c.selectFrom >= 0 && c.selectLength > 0)
      box.setSelection(c.selectFrom, c.selectLength);
    else if (c.selectFrom >= 0)
      box.setCursorPosition(c.selectFrom);
    type(&box, QString::fromUtf8(c.typed));
    EXPECT_EQ(box.text(), QString::fromUtf8(c.after)) << c.what;
  }
}

TEST_F(KitTest, PastedTextLosesLineBreaksAndControlsAndKeepsTheLengthLimit) {
  struct Case {
    QString pasted;
    int maxLength;
    QString kept;
  };
  // "\r\n" gives one space, not two. The tab becomes a space and the 0x07 control is dropped.
  // Sixty x's are cut to 20. "abc" plus the emoji is five UTF-16 units against a limit of 4, and
  // the whole pair goes.
  const Case cases[] = {
      {"Turn\r\nleft", 50, "Turn left"},
      {"Take\nthe\u2028first", 50, "Take the first"},
      {QString("a\tb") + QChar(0x07) + "cd", 50, "a bcd"},
      {QString(60, 'x'), 20, QString(20, 'x')},
      {QString("abc") + QString::fromUtf8("😀"), 4, "abc"},  // no half of a pair at the end
  };
  for (const Case& c : cases) {
    // A box that keeps letters as typed, so that only the cleaning shows.
    AnswerBox box(window.get(), "Text1", CapitalRule::None, c.maxLength);
    box.setKeepsCapitals(true);
    // The clipboard is shared by all the cases, so each sets its own text before pasting.
    QApplication::clipboard()->setText(c.pasted);
    box.paste();
    EXPECT_EQ(box.text(), c.kept) << c.pasted.toStdString();
  }
}

TEST_F(KitTest, TextThatArrivesInOnePieceIsTakenAsTheSameKeysTyped) {
  // A day's box: letters only, a capital at the start.
  const auto dayFilter = [](QChar c, bool start) -> std::optional<QChar> {
    // Refuses anything but an ASCII letter; `start` tells whether the character lands at the start
    // of the text.
    if (!c.isLetter() || c.unicode() > 127) return std::nullopt;
    return start ? c.toUpper() : c.toLower();
  };
  struct Case {
    const char* what;
    bool filtered;
    CapitalRule rule;
    int maxLength;
    const char* before;  // the caret at its end
    const char* arrives;
    const char* after;
    int beeps;
  };
  const auto First = CapitalRule::FirstLetter, Each = CapitalRule::EachWord;
  // A paste beeps once however many characters it loses: "fri 12day!" drops a space, two digits
  // and "!". In "ab 1cde" with room for 5, the refused characters leave room for "cde". After
  // "Fri", "DAY" is not at the start, so it is lowered.
  const Case cases[] = {
      {"a day pasted small reads as typed", true, First, 9, "", "friday", "Friday", 0},
      {"refused characters go, with one beep", true, First, 9, "", "fri 12day!", "Friday", 1},
      {"a refused character takes no room", true, First, 5, "", "ab 1cde", "Abcde", 1},
      {"pasted after text already typed", true, First, 9, "Fri", "DAY", "Friday", 0},
      {"the capital rule of a command box", false, First, 50, "", "TAKE the First", "Take the first", 0},
      {"a name box's rule after a space", false, Each, 50, "anna", " smith", "anna Smith", 0},
      {"line breaks still become spaces", false, First, 50, "", "turn\nleft", "Turn left", 0},
  };
  for (const Case& c : cases) {
    AnswerBox box(window.get(), "Text1", c.rule, c.maxLength);
    if (c.filtered) box.keyFilter = dayFilter;
    // The expectations show setText applies no rule: "anna" stays small and only the pasted "
    // smith" gets its capital.
    box.setText(c.before);
    // The beep count grows across the cases, so each case compares with the count before its
    // paste.
    const int beeps = services.beeper.count;
    QApplication::clipboard()->setText(QString::fromUtf8(c.arrives));
    // Ctrl+V is sent as a key event carrying the character that combination produces, so the paste
    // arrives through the box's key handling.
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, "\x16");
    QApplication::sendEvent(&box, &paste);
    EXPECT_EQ(box.text(), QString::fromUtf8(c.after)) << c.what;
    EXPECT_EQ(services.beeper.count - beeps, c.beeps) << c.what;
  }
}

TEST_F(KitTest, AnAnswerNotTakenWaitsSelectedSoThatTypingReplacesIt) {
  AnswerBox box(window.get(), "Text1", CapitalRule::FirstLetter, 20);
  // Shown so that the box can take the keyboard focus that the check below expects.
  window->show();
  typeKeys(&box, "toe");
  box.setEnabled(false);
  // Re-enables the box, focuses it and selects "Toe", so "nose" replaces it and FirstLetter makes
  // "Nose".
  box.selectToRetype();
  EXPECT_TRUE(box.isEnabled());
  EXPECT_EQ(window->focusWidget(), &box);
  typeKeys(&box, "nose");
  EXPECT_EQ(box.text(), "Nose");
}

TEST_F(KitTest, EnterIsNeverTypedAndBeepsOnAnEmptyBox) {
  AnswerBox box(window.get(), "Text1", CapitalRule::FirstLetter, 50);
  int entered = 0;
  box.onEnter = [&] { ++entered; };
  // Enter on an empty box beeps and skips onEnter; neither Return nor Enter adds a character.
  key(&box, Qt::Key_Return, "\r");
  EXPECT_EQ(entered, 0);
  EXPECT_EQ(services.beeper.count, 1);
  type(&box, "go");
  key(&box, Qt::Key_Enter, "\r");
  EXPECT_EQ(entered, 1);
  EXPECT_EQ(box.text(), "Go");
  box.clear();
  // Without the beep, an empty Enter reaches onEnter, so entered becomes 2 while the beep count
  // stays 1.
  box.setBeepsOnEmptyEnter(false);
  key(&box, Qt::Key_Return, "\r");
  EXPECT_EQ(entered, 2) << "a box that does not beep hands an empty Enter on";
  EXPECT_EQ(services.beeper.count, 1);
}

TEST_F(KitTest, AGamesKeyFilterDecidesWhatIsTypedAndRefusedKeysBeep) {
  AnswerBox box(window.get(), "Text1", CapitalRule::FirstLetter, 9);
  std::vector<bool> atStart;
  // Small letters only, a capital where the text begins; anything else is refused.
  box.keyFilter = [&](QChar c, bool start) -> std::optional<QChar> {
    atStart.push_back(start);
    if (c.unicode() < 'a' || c.unicode() > 'z') return std::nullopt;
    return start ? c.toUpper() : c;
  };
  // The filter sees each typed key once. m (start true) becomes M, and a and y pass; the space is
  // refused with a beep. That makes four calls and the text "May".
  type(&box, "ma y");
  EXPECT_EQ(box.text(), "May") << "the filter, not the box's own rule, decides";
  EXPECT_EQ(services.beeper.count, 1);
  EXPECT_EQ(atStart, (std::vector<bool>{true, false, false, false}));
  // é lies beyond z and the emoji is refused too; each refusal beeps, bringing the count to 3.
  key(&box, Qt::Key_unknown, QString::fromUtf8("é"));
  key(&box, Qt::Key_unknown, QString::fromUtf8("😀"));
  EXPECT_EQ(services.beeper.count, 3);
  EXPECT_EQ(box.text(), "May");
  // Editing keys pass the filter by: Backspace still deletes.
  key(&box, Qt::Key_Backspace, "\b");
  // With the caret at the end, Backspace removes y and Delete finds nothing; neither calls the
  // filter nor beeps.
  key(&box, Qt::Key_Delete, QString(QChar(0x7F)));
  EXPECT_EQ(box.text(), "Ma");
  EXPECT_EQ(services.beeper.count, 3);
  // Typing over the whole text lands at its start.
  box.selectAll();
  // After selectAll the key replaces everything at position 0, so the filter gets start true and
  // makes J.
  type(&box, "j");
  EXPECT_EQ(box.text(), "J");
}

TEST_F(KitTest, AKeyFilterReplacesOrRefusesTypedKeysButNotEditingKeys) {
  AnswerBox box(window.get(), "Text1", CapitalRule::FirstLetter, 5);
  box.setBeepsOnEmptyEnter(false);
  // Letters only, made small; everything else refused.
  box.keyFilter = [](QChar typed, bool) -> std::optional<QChar> {
    if (!typed.isLetter()) return std::nullopt;
    return typed.toLower();
  };
  int entered = 0;
  box.onEnter = [&] { ++entered; };
  // A becomes a and b passes, the space and 1 are refused with two beeps, and c passes; the
  // filter's lowering overrides FirstLetter.
  type(&box, "Ab 1c");
  EXPECT_EQ(box.text(), "abc") << "the filter, not the capital rule, decides";
  EXPECT_EQ(services.beeper.count, 2);
  key(&box, Qt::Key_Backspace, "\b");
  EXPECT_EQ(box.text(), "ab");
  // ж counts as a letter, so it passes. x and y then fill the limit of 5, and z and w are dropped
  // without a beep.
  type(&box, QString::fromUtf8("\u0436xyzw"));
  EXPECT_EQ(box.text(), QString::fromUtf8("ab\u0436xy")) << "the length limit holds";
  key(&box, Qt::Key_Return, "\r");
  EXPECT_EQ(entered, 1);
  EXPECT_EQ(services.beeper.count, 2) << "Enter and Backspace are no typed keys";
}

TEST_F(KitTest, ABubbleShowsItsTextAndAClickReplaysIt) {
  SpeechBubble bubble(window.get(), "Bubble1", BubbleTail::UpLeft);
  bubble.resize(292, 92);
  int replays = 0;
  // With onClicked set, each click runs this callback instead of a replay.
  bubble.onClicked([&] { ++replays; });
  bubble.say("Ah! There's the railway station. Thank you!");
  EXPECT_TRUE(shown(&bubble));
  EXPECT_EQ(bubble.accessibleName(), "Ah! There's the railway station. Thank you!");
  EXPECT_GE(bubble.lines().size(), 2);
  EXPECT_GE(bubble.lines().back().count(' '), 1) << "no word alone on the last line";
  click(&bubble);
  click(&bubble);
  EXPECT_EQ(replays, 2);
  bubble.clear();
  EXPECT_FALSE(shown(&bubble));
  EXPECT_EQ(bubble.text(), "");
}

TEST_F(KitTest, ABubbleClickedReplaysTheWavesOfWhatItSaysAndNothingElse) {
  SpeechBubble bubble(window.get(), "Bubble1", BubbleTail::None);
  bubble.resize(292, 92);
  Steps steps;
  int wentOn = 0;
  // Shows the text, plays e1106.wav after WaveDelayMs and e1104.wav 1000 ms later, and goes on
  // 2000 ms after that; 5000 ms covers it all.
  Say(steps, bubble, "Well done!", {{WaveDelayMs, "e1106.wav"}, {1000, "e1104.wav"}}, 2000,
      [&] { ++wentOn; });
  advance(5000);
  ASSERT_EQ(wentOn, 1);
  services.sound.played.clear();
  const long long clicked = services.clock.elapsed();
  click(&bubble);
  click(&bubble);  // a second click starts the replay again instead of doubling it
  advance(5000);
  // The replay keeps the waves' spacing, 20 ms and 1020 ms after the click, as in the first
  // playing.
  EXPECT_EQ(services.sound.played, (std::vector<PlayedSound>{{"e1106.wav", clicked + 20},
                                                             {"e1104.wav", clicked + 1020}}));
  EXPECT_EQ(wentOn, 1) << "a replay never runs what came after the words";
  // A new text forgets the old waves; a replay cut short by a new text plays no more.
  services.sound.played.clear();
  click(&bubble);
  // The click has started a replay of the old waves; say() cancels it and stores the new wave, so
  // nothing plays in the next 3000 ms.
  bubble.say("Try again.", {{WaveDelayMs, "eg001.wav"}});
  advance(3000);
  EXPECT_TRUE(services.sound.played.empty());
  // Now a click replays only the new wave, due within the 100 ms advanced.
  click(&bubble);
  advance(100);
  EXPECT_EQ(services.sound.played.size(), 1u);
  EXPECT_EQ(services.sound.played.back().name, "eg001.wav");
  bubble.clear();
  services.sound.played.clear();
  // clear() has forgotten the waves, so replay() returns at once.
  click(&bubble);
  advance(3000);
  EXPECT_TRUE(services.sound.played.empty()) << "a cleared bubble has nothing to replay";
}

// A word wider than the bubble's lines (the longest name of wide letters) is drawn whole in a
// smaller font instead of running over the bubble's rim; other texts keep the bubble's font.
TEST_F(KitTest, ABubbleShrinksAWordWiderThanItsLines) {
  SpeechBubble bubble(window.get(), "Bubble1", BubbleTail::None);
  // At 240 wide the sentence fits in the bubble's own font, but twenty-five W's do not.
  bubble.resize(240, 80);
  bubble.say("Ah! There's the railway station. Thank you!");
  EXPECT_EQ(bubble.shownFont(), bubble.font());
  EXPECT_TRUE(TextInsideBubble(&bubble));
  const QString name(25, 'W');
  bubble.say(name + " wins.");
  EXPECT_LT(bubble.shownFont().pixelSize(), bubble.font().pixelSize());
  EXPECT_TRUE(TextInsideBubble(&bubble)) << bubble.lines().join('|').toStdString();
  // The long word is shrunk, never split: joining the lines gives the text back whole.
  EXPECT_EQ(bubble.lines().join(' '), name + " wins.");
  EXPECT_EQ(bubble.accessibleName(), name + " wins.");
}

TEST_F(KitTest, TheFeedbackStepShowsAtOncePlaysItsWavesAndGoesOnAfterThePause) {
  SpeechBubble bubble(window.get(), "Bubble1", BubbleTail::None);
  Steps steps;
  long long wentOn = -1;
  Say(steps, bubble, "Well done!", {{WaveDelayMs, "e1106.wav"}, {1000, "e1104.wav"}}, 2000,
      [&] { wentOn = services.clock.elapsed(); });
  // The text shows before any time passes; only the waves and the go-on wait on the clock.
  EXPECT_EQ(bubble.text(), "Well done!");
  EXPECT_TRUE(shown(&bubble));
  advance(5000);
  EXPECT_EQ(services.sound.played,
            (std::vector<PlayedSound>{{"e1106.wav", 20}, {"e1104.wav", 1020}}));
  // 3020 is the second wave's start at 1020 plus the 2000 ms pause.
  EXPECT_EQ(wentOn, 3020);
}

TEST_F(KitTest, SameAgainOpensWithYesFocusedAndEachAnswerClosesIt) {
  AgainPanel panel(window.get(), 100, 100);
  int yes = 0, no = 0;
  panel.onYes = [&] { ++yes; };
  panel.onNo = [&] { ++no; };
  window->show();
  // ask() shows the panel and gives Yes the focus, which needs the window shown.
  panel.ask();
  EXPECT_TRUE(shown(&panel));
  EXPECT_EQ(window->focusWidget(), panel.yesButton());
  // Return on the focused Yes presses it, so onYes runs and the panel hides.
  key(panel.yesButton(), Qt::Key_Return, "\r");
  EXPECT_EQ(yes, 1);
  EXPECT_FALSE(shown(&panel));
  panel.ask();
  panel.noButton()->click();
  EXPECT_EQ(no, 1);
  EXPECT_FALSE(shown(&panel));
}

TEST(SoundListsTest, AWaveMustBeMadeAndEndBeforeTheNextSound) {
  EXPECT_TRUE(ManifestWaves().count("eg001.wav"));
  EXPECT_TRUE(ManifestWaves().count("e4040.wav")) << "numbered ranges are expanded";
  EXPECT_EQ(TimingPauses().at("e1103.wav"), 1000);
  // "Oh, I see!" may last 1200 ms before the doctor names the part.
  EXPECT_TRUE(SoundFaults({{"e0102.wav", 0}, {"e0001.wav", 1200}, {"e0108.wav", 3200}}).empty());
  // Starting e0001.wav at 1100, 100 ms sooner than the allowed 1200, gives exactly one fault.
  EXPECT_EQ(SoundFaults({{"e0102.wav", 0}, {"e0001.wav", 1100}}).size(), 1u);
  // A wave name outside the manifest is one fault as well.
  EXPECT_EQ(SoundFaults({{"nothing.wav", 0}}).size(), 1u);
}
