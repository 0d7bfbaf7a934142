#include "games/through_the_window/through_the_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFrame>
#include <QMouseEvent>

#include "games/through_the_window/window_art.h"
#include "games/through_the_window/window_options.h"
#include "shell/kit/again_panel.h"
#include "shell/kit/answer_box.h"
#include "shell/forms.h"
#include "shell/game_selecter.h"
#include "shell/kit/speech_bubble.h"
#include "shell/testing/announcements.h"
#include "shell/testing/game_screen_test.h"
#include "shell/kit/ui.h"

using window::PlaceAt;

void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
void PrintTo(const QStringList& lines, std::ostream* os) {
  *os << '{';
  for (const QString& line : lines) *os << " \"" << line.toStdString() << '"';
  *os << " }";
}

namespace {

// The draw that gives object k (0..5), and the one that gives place p (1..15).
double ObjectDraw(int k) { return (k + 0.5) / window::ObjectCount; }
double PlaceDraw(int p) { return (p - 0.5) / window::PlaceCount; }

// Five objects: the cat between the cupboard and the chair, the pens behind the box, the
// pencil between the box and the table, the ball on the table, the books on the chair.
const std::vector<double> FiveObjects = {ObjectDraw(4), ObjectDraw(1), ObjectDraw(0),
                                         ObjectDraw(3), ObjectDraw(2), PlaceDraw(13),
                                         PlaceDraw(9),  PlaceDraw(15), PlaceDraw(1),
                                         PlaceDraw(2)};
const std::vector<std::string> FiveRightAnswers = {
    "between the cupboard and the chair", "behind the box", "between the box and the table",
    "on the table", "on the chair"};

// Three objects: the ball in the box, the cat under the table, the ruler in the cupboard.
const std::vector<double> ThreeObjects = {ObjectDraw(3), ObjectDraw(4), ObjectDraw(5),
                                          PlaceDraw(5),  PlaceDraw(3),  PlaceDraw(6)};

constexpr int BlindUp = 900;     // 45 ticks of 20 ms
constexpr int BlindDown = 1780;  // 90 ticks, the first ViewTime after the start

class WindowTest : public GameScreenTest<ThroughTheWindow, 2> {
 protected:
  // Focus moves, and the screen follows the answer box that last had it, only in the active
  // window.
  WindowTest() { activeWindow = true; }

  void findControls(ThroughTheWindow& t) override {
    room = child<QWidget>(&t, "WindowFrame");
    blind = child<QWidget>(&t, "Curtain");
    bubble = child<SpeechBubble>(&t, "Bubble1");
    questionBox = child<QFrame>(&t, "QuestionBox");
    wordBox = child<QFrame>(&t, "ChoicesBox");
    reportBox = child<QFrame>(&t, "AnswerBox");
    ok = child<QPushButton>(&t, "Command3");
    again = child<AgainPanel>(&t, "Again");
    artLabel = child<QLabel>(&t, "ArtLabel");
    for (int i = 0; i < window::MaxLines; ++i) {
      question[static_cast<std::size_t>(i)] = child<QLabel>(&t, QString("Question(%1)").arg(i));
      answer[static_cast<std::size_t>(i)] = child<AnswerBox>(&t, QString("AnswerText(%1)").arg(i));
    }
    for (int k = 0; k < window::WordLabelCount; ++k)
      word[static_cast<std::size_t>(k)] = child<QPushButton>(&t, QString("PrepLabel(%1)").arg(k));
    for (int n = 0; n < window::ArticleCount; ++n)
      article[static_cast<std::size_t>(n)] = child<QLabel>(&t, QString("Article(%1)").arg(n));
    for (int n = 0; n < window::ThingCount; ++n)
      thingLabel[static_cast<std::size_t>(n)] = child<QLabel>(&t, QString("Furniture(%1)").arg(n));
    for (int k = 0; k < 7; ++k)
      example[static_cast<std::size_t>(k)] = child<QLabel>(&t, QString("WordsLabel(%1)").arg(k));
  }

  // "Start", the mode chosen in the selector, and "OK"; the round's draws scripted.
  void start(ThroughTheWindow& t, int mode, const std::vector<double>& draws = FiveObjects) {
    if (mode != 3) s.ItemsToRemember = draws.size() == FiveObjects.size() ? 5 : 3;
    services.random.script(draws);
    GameScreenTest::start(t, mode);
  }
  // From the start of a round to the questions.
  void waitForQuestions() { advance(s.ViewTime + BlindDown); }

  void type(int line, const QString& text) { typeKeys(answer[static_cast<std::size_t>(line)], text); }
  void enter(int line) { key(answer[static_cast<std::size_t>(line)], Qt::Key_Return, "\r"); }
  // Types every answer, with Enter after each.
  void answerAll(const std::vector<std::string>& answers) {
    for (std::size_t i = 0; i < answers.size(); ++i) {
      type(static_cast<int>(i), QString::fromStdString(answers[i]));
      enter(static_cast<int>(i));
    }
  }

  // The middle of the drawn part of a piece of furniture or an object.
  static QPoint middleOf(const QRect& r) { return r.center(); }

  std::vector<int> articlesShown() const {
    std::vector<int> shownPictures;
    for (int n = 0; n < window::ArticleCount; ++n)
      if (shown(article[static_cast<std::size_t>(n)])) shownPictures.push_back(n);
    return shownPictures;
  }
  int thingLabelsShown() const {
    int n = 0;
    for (QLabel* l : thingLabel) n += shown(l);
    return n;
  }
  QStringList reportText(ThroughTheWindow& t) const {
    QStringList lines;
    for (int k = 0;; ++k) {
      auto* line = t.findChild<QLabel*>(QString("ReportLine(%1)").arg(k));
      if (!line) break;
      lines << line->text();
    }
    return lines;
  }
  int blindPx() const { return blind->height(); }

  QWidget* room = nullptr;
  QWidget* blind = nullptr;
  SpeechBubble* bubble = nullptr;
  QFrame* questionBox = nullptr;
  QFrame* wordBox = nullptr;
  QFrame* reportBox = nullptr;
  QPushButton* ok = nullptr;
  AgainPanel* again = nullptr;
  QLabel* artLabel = nullptr;
  std::array<QLabel*, window::MaxLines> question{};
  std::array<AnswerBox*, window::MaxLines> answer{};
  std::array<QPushButton*, window::WordLabelCount> word{};
  std::array<QLabel*, window::ArticleCount> article{};
  std::array<QLabel*, window::ThingCount> thingLabel{};
  std::array<QLabel*, 7> example{};
};

}  // namespace

TEST_F(WindowTest, SetUpShowsTheFrameButtonsWithTheBlindDown) {
  ThroughTheWindow& t = open();
  EXPECT_EQ(t.windowTitle(), "Brightwick - Through the Window");
  for (QPushButton* b : {t.startButton(), t.optionsButton(), t.notesButton(), t.menuButton()}) EXPECT_TRUE(shown(b));
  EXPECT_FALSE(shown(t.stopButton()));
  EXPECT_TRUE(t.startButton()->hasFocus() || QApplication::focusWidget() == nullptr);
  EXPECT_EQ(t.curtainHeight(), window::CurtainDown);
  EXPECT_EQ(blindPx(), Px(window::CurtainDown));
  EXPECT_EQ(blind->width(), Px(window::CurtainWidth));
  EXPECT_FALSE(shown(ok) || shown(questionBox) || shown(wordBox) || shown(reportBox) ||
               shown(bubble) || shown(again));
  EXPECT_TRUE(articlesShown().empty());
  EXPECT_EQ(room->size(), QSize(Px(window::WindowFrameWidth), Px(window::WindowFrameHeight)));
  EXPECT_EQ(thingLabel[3]->text(), " the box ");
}

TEST_F(WindowTest, AnEasyRoundLooksAsksAndReportsEveryWrongAnswerLineByLine) {
  ThroughTheWindow& t = open();
  start(t, 1);
  const long long t0 = now();
  EXPECT_EQ(services.random.reseeds, 1);
  // The five objects where the draw put them; the pens behind the box in their second picture.
  EXPECT_EQ(articlesShown(), (std::vector<int>{0, 2, 3, 4, 7}));
  const std::pair<int, int> placed[] = {{4, 13}, {7, 9}, {0, 15}, {3, 1}, {2, 2}};
  for (const auto& [picture, place] : placed)
    EXPECT_EQ(article[static_cast<std::size_t>(picture)]->geometry(),
              window_art::ArticleRect(PlaceAt(place).left, PlaceAt(place).top))
        << picture;
  EXPECT_EQ(bubble->text(), "Have a good look at the room!");
  EXPECT_TRUE(shown(bubble));
  EXPECT_TRUE(shown(t.stopButton()));
  EXPECT_FALSE(shown(t.startButton()) || shown(t.optionsButton()) || shown(t.notesButton()) || shown(t.menuButton()));

  // The blind rises 90 twips every 20 ms and stays up for the view time.
  EXPECT_EQ(t.curtainHeight(), 4320);
  advance(20);
  EXPECT_EQ(t.curtainHeight(), 4230);
  advance(BlindUp - 20 - 20);
  EXPECT_EQ(t.curtainHeight(), 360);
  advance(20);
  EXPECT_EQ(t.curtainHeight(), 270);
  EXPECT_EQ(blindPx(), Px(270));
  advance(15000 - BlindUp - 1);
  EXPECT_EQ(t.curtainHeight(), 270);
  // Then it falls 45 twips every 20 ms, and the questions come when it is down.
  advance(1);
  EXPECT_EQ(t.curtainHeight(), 315);
  advance(1000);
  EXPECT_EQ(t.curtainHeight(), 315 + 50 * 45);
  advance(BlindDown - 1000 - 1);
  EXPECT_FALSE(shown(questionBox));
  advance(1);
  EXPECT_EQ(now() - t0, 15000 + BlindDown);
  EXPECT_EQ(t.curtainHeight(), 4320);
  EXPECT_EQ(soundsSince(t0), (std::vector<PlayedSound>{{"e8202.wav", 0}}));

  // The questions, a box for each and the word box.
  EXPECT_FALSE(shown(bubble));
  EXPECT_TRUE(shown(questionBox));
  EXPECT_EQ(questionBox->height(), Px(5 * 360 + 255));
  const QString beginnings[] = {"The cat's", "The pens are", "The pencil's", "The ball's", "The books are"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(question[static_cast<std::size_t>(i)]->text(), beginnings[i]);
    EXPECT_TRUE(shown(answer[static_cast<std::size_t>(i)]));
    EXPECT_TRUE(answer[static_cast<std::size_t>(i)]->text().isEmpty());
    EXPECT_EQ(answer[static_cast<std::size_t>(i)]->x(),
              question[static_cast<std::size_t>(i)]->geometry().right() + 1 + Px(window::AnswerGap));
  }
  EXPECT_TRUE(shown(wordBox));
  EXPECT_EQ(wordBox->size(), QSize(Px(window::WordBoxWidth), Px(window::WordBoxHeight)));
  EXPECT_TRUE(shown(ok));
  EXPECT_FALSE(ok->isEnabled());
  EXPECT_TRUE(answer[0]->hasFocus());

  // Every answer is "in the box": all wrong, none misunderstood.
  for (int i = 0; i < 5; ++i) {
    doubleClick(word[3]);  // "in "
    doubleClick(word[9]);  // "the box"
    EXPECT_EQ(answer[static_cast<std::size_t>(i)]->text(), "in the box");
    EXPECT_EQ(ok->isEnabled(), i == 4);
    if (i < 4) enter(i);
  }
  const long long c = now();
  enter(4);
  EXPECT_EQ(messageBox(), nullptr);
  EXPECT_FALSE(shown(ok) || shown(wordBox) || shown(answer[0]));
  EXPECT_EQ(question[1]->text(), "The pens are in the box.");
  EXPECT_EQ(question[1]->palette().color(QPalette::WindowText), QColor(0xC0, 0xC0, 0xC0));
  EXPECT_TRUE(shown(reportBox));
  EXPECT_EQ(reportBox->height(), Px(5 * 360 + 2 * 300 + 255));
  advance(BlindUp);
  EXPECT_EQ(t.curtainHeight(), 270);  // the room is shown again
  EXPECT_TRUE(reportText(t).isEmpty());
  advance(2000 - BlindUp);
  EXPECT_EQ(reportText(t), (QStringList{"The cat's", "       between the cupboard and the chair."}));
  advance(20000);
  EXPECT_EQ(reportText(t), (QStringList{"The cat's", "       between the cupboard and the chair.",
                                        "The pens are behind the box.", "The pencil's",
                                        "       between the box and the table.",
                                        "The ball's on the table.", "The books are on the chair."}));
  // Each line 360 twips below the last, a "between" place's second line 300 below its first.
  const int tops[] = {90, 390, 750, 1110, 1410, 1770, 2130};
  for (int k = 0; k < 7; ++k)
    EXPECT_EQ(t.findChild<QLabel*>(QString("ReportLine(%1)").arg(k))->y(), Px(tops[k])) << k;
  EXPECT_EQ(soundsSince(c), (std::vector<PlayedSound>{{"e8004.wav", 2020},
                                                      {"e8113.wav", 2920},
                                                      {"e8001.wav", 4940},
                                                      {"e8109.wav", 5840},
                                                      {"e8000.wav", 7860},
                                                      {"e8115.wav", 8760},
                                                      {"e8003.wav", 10780},
                                                      {"e8101.wav", 11680},
                                                      {"e8002.wav", 13700},
                                                      {"e8102.wav", 14600}}));
  EXPECT_TRUE(shown(again));
  EXPECT_FALSE(shown(t.stopButton()));
  EXPECT_TRUE(again->yesButton()->hasFocus());
}

TEST_F(WindowTest, TheFurnitureHidesWhatStandsBehindItAndTheFrontOfWhatStandsInIt) {
  ThroughTheWindow& t = open();
  auto depth = [&](const char* name) { return room->children().indexOf(child<QWidget>(&t, name)); };
  start(t, 1);  // the pens behind the box, the ball on the table, the books on the chair
  EXPECT_LT(depth("Article(7)"), depth("Box"));
  EXPECT_GT(depth("Article(3)"), depth("TableFront"));
  EXPECT_GT(depth("Article(2)"), depth("ChairFront"));
  EXPECT_GT(depth("Curtain"), depth("Article(3)"));
  t.stopButton()->click();
  start(t, 1, ThreeObjects);  // the ball in the box, the cat under the table, the ruler in the cupboard
  const std::pair<const char*, const char*> inside[] = {
      {"Article(3)", "Box"}, {"Article(4)", "Table"}, {"Article(5)", "Cupboard"}};
  for (const auto& [object, piece] : inside) {
    EXPECT_GT(depth(object), depth(piece)) << object;
    EXPECT_LT(depth(object), depth((std::string(piece) + "Front").c_str())) << object;
  }
  // The room as the learner sees it: where the box's front wall stands, the ball is hidden.
  advance(BlindUp);
  const QImage seen = room->grab().toImage();
  const QRect ball = article[3]->geometry();
  const QImage alone = window_art::FurniturePicture(window::Furniture::Box, window_art::Layer::Front, 1).toImage();
  const QPoint inFront = ball.center() + QPoint(0, 14);  // low on the ball, behind the box's front
  const QPoint local = inFront - window_art::FurnitureRect(window::Furniture::Box).topLeft();
  ASSERT_GT(qAlpha(alone.pixel(local)), 250);
  EXPECT_EQ(seen.pixelColor(inFront), alone.pixelColor(local));
}

TEST_F(WindowTest, SameAgainComesThreeSecondsAfterTheLastPlace) {
  ThroughTheWindow& t = open();
  start(t, 1, ThreeObjects);
  waitForQuestions();
  answerAll({"in the box", "on the table", "in the cupboard"});  // one wrong
  const long long c = now();
  advance(2920 + 3000 - 1);
  EXPECT_FALSE(shown(again));
  advance(1);
  EXPECT_TRUE(shown(again));
  EXPECT_EQ(soundsSince(c), (std::vector<PlayedSound>{{"e8004.wav", 2020}, {"e8103.wav", 2920}}));
  EXPECT_EQ(reportText(t), QStringList{"The cat's under the table."});
  EXPECT_EQ(reportBox->height(), Px(360 + 255));

  // "Yes": a new round in the same game, with new draws.
  services.random.script(FiveObjects);
  s.ItemsToRemember = 5;
  again->yesButton()->click();
  EXPECT_FALSE(shown(again) || shown(reportBox) || shown(questionBox));
  EXPECT_EQ(t.game().CurrentMode(), window::Mode::Easy);
  EXPECT_EQ(articlesShown().size(), 5u);
  EXPECT_EQ(t.curtainHeight(), 4320);
  EXPECT_EQ(services.sound.last(), "e8202.wav");
  EXPECT_TRUE(shown(t.stopButton()));
}

TEST_F(WindowTest, AllRightInTheHarderGamePraisesAndTheBubbleSaysItAgain) {
  s.AccuracyLevel = 2;
  ThroughTheWindow& t = open();
  start(t, 2);
  waitForQuestions();
  EXPECT_FALSE(shown(wordBox));
  std::vector<std::string> answers = FiveRightAnswers;
  answers[3] = "On the table.";  // typed capitals go small; a full stop is not doubled
  answerAll(answers);
  const long long c = now();
  EXPECT_EQ(question[3]->text(), "The ball's on the table.");
  EXPECT_EQ(question[0]->text(), "The cat's between the cupboard and the chair.");
  EXPECT_FALSE(shown(reportBox));
  EXPECT_TRUE(shown(bubble));
  EXPECT_EQ(bubble->text(), "Well done!  You got them all right.");
  advance(3020);
  EXPECT_TRUE(shown(again));
  EXPECT_EQ(soundsSince(c), (std::vector<PlayedSound>{{"e8201.wav", 20}}));

  // A click on the praise says it again, and only that.
  const long long r = now();
  click(bubble);
  advance(3020);
  EXPECT_EQ(soundsSince(r), (std::vector<PlayedSound>{{"e8201.wav", 0}}));
  EXPECT_TRUE(shown(again));

  // "No" ends the game.
  again->noButton()->click();
  EXPECT_FALSE(shown(again) || shown(bubble) || shown(questionBox));
  EXPECT_EQ(t.curtainHeight(), 4320);
  for (QPushButton* b : {t.startButton(), t.optionsButton(), t.notesButton(), t.menuButton()}) EXPECT_TRUE(shown(b));
}

TEST_F(WindowTest, TheLookPromptIsSaidAgainWhenItsBubbleIsClicked) {
  ThroughTheWindow& t = open();
  start(t, 1);
  advance(5000);
  const long long c = now();
  click(bubble);
  EXPECT_EQ(soundsSince(c), (std::vector<PlayedSound>{{"e8202.wav", 0}}));
  advance(10000 + BlindDown);
  EXPECT_TRUE(shown(questionBox));  // the replay does not change the blind's timing
}

TEST_F(WindowTest, OnlyTheHarderGameAtLevelOneForgivesSpellingMistakes) {
  const std::vector<std::string> sloppy = {"between cubbard and chare", "beh box",
                                           "betw box and tabel", "on teh tabel", "on chair"};
  struct Case {
    int mode, level;
    bool understood;
  };
  for (const Case c : {Case{1, 1, false}, Case{2, 2, false}, Case{2, 1, true}}) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " level " << c.level);
    s.AccuracyLevel = c.level;
    ThroughTheWindow& t = open();
    start(t, c.mode);
    waitForQuestions();
    answerAll(sloppy);
    if (c.understood) {
      EXPECT_EQ(messageBox(), nullptr);
      EXPECT_EQ(bubble->text(), "Well done!  You got them all right.");
    } else {
      EXPECT_EQ(messageText(), "I don't understand!\nTry again.");
      pressMessageOk();
    }
    t.stopButton()->click();
  }
}

TEST_F(WindowTest, AnAnswerNotUnderstoodTurnsRedAndWaitsSelectedAndEveryLineIsJudgedAgain) {
  ThroughTheWindow& t = open();
  start(t, 1);
  waitForQuestions();
  std::vector<std::string> answers = FiveRightAnswers;
  answers[2] = "in the middle";
  answerAll(answers);
  const long long c = now();
  EXPECT_EQ(messageText(), "I don't understand!\nTry again.");
  EXPECT_EQ(services.sound.last(), "eg001.wav");
  EXPECT_EQ(services.sound.played.back().at, c);
  EXPECT_EQ(answer[2]->palette().color(QPalette::Text), QColor(255, 0, 0));
  EXPECT_FALSE(shown(ok));
  pressMessageOk();
  EXPECT_EQ(answer[2]->palette().color(QPalette::Text), QColor(0, 0, 0));
  EXPECT_EQ(answer[2]->selectedText(), "in the middle");
  EXPECT_TRUE(answer[2]->hasFocus());
  EXPECT_TRUE(shown(ok));
  EXPECT_TRUE(ok->isEnabled());

  // The first line, judged right before the message, is changed now to a wrong place: it is
  // judged by what it says now, and reported.
  answer[0]->setText("under the table");
  answer[2]->setText("between the box and the table");
  ok->click();
  EXPECT_EQ(messageBox(), nullptr);
  EXPECT_FALSE(shown(bubble));
  EXPECT_EQ(question[0]->text(), "The cat's under the table.");
  EXPECT_TRUE(shown(reportBox));
  advance(2000);
  EXPECT_EQ(reportText(t), (QStringList{"The cat's", "       between the cupboard and the chair."}));
  EXPECT_NE(bubble->text(), "Well done!  You got them all right.");
}

TEST_F(WindowTest, EnterMovesOnOnlyFromABoxWithTextAndOkWaitsForEveryBox) {
  ThroughTheWindow& t = open();
  start(t, 2, ThreeObjects);
  waitForQuestions();
  EXPECT_TRUE(shown(answer[2]) && !shown(answer[3]) && !shown(question[4]));
  EXPECT_EQ(questionBox->height(), Px(3 * 360 + 255));
  enter(0);
  EXPECT_EQ(services.beeper.count, 1);
  EXPECT_TRUE(answer[0]->hasFocus());
  type(0, "in the box");
  enter(0);
  EXPECT_TRUE(answer[1]->hasFocus());
  EXPECT_FALSE(ok->isEnabled());
  // The last box checks even with an earlier one empty: that one is not understood.
  answer[0]->setFocus();
  answer[1]->clear();
  type(2, "in the cupboard");
  EXPECT_FALSE(ok->isEnabled());
  enter(2);
  EXPECT_EQ(messageText(), "I don't understand!\nTry again.");
  pressMessageOk();
  EXPECT_TRUE(answer[1]->hasFocus());
  EXPECT_FALSE(ok->isEnabled());
  type(1, "under the table");
  EXPECT_TRUE(ok->isEnabled());
  ok->click();
  EXPECT_EQ(bubble->text(), "Well done!  You got them all right.");
}

TEST_F(WindowTest, TheWordBoxShowsTheChosenPrepositionsAndPutsWordsWhereTheCaretIs) {
  s.PrepositionOn = {false, false, true, false, true, true, false, true};  // under, in, on, between
  ThroughTheWindow& t = open();
  start(t, 1, ThreeObjects);
  waitForQuestions();
  const bool visible[] = {false, true, false, true, true, false, true, true, true, true, true, true};
  for (int k = 0; k < window::WordLabelCount; ++k)
    EXPECT_EQ(shown(word[static_cast<std::size_t>(k)]), visible[k]) << k;
  EXPECT_EQ(word[1]->pos(), QPoint(Px(120), Px(60)));     // under
  EXPECT_EQ(word[6]->pos(), QPoint(Px(120), Px(1140)));   // between, fourth in the first column
  EXPECT_EQ(word[11]->pos(), QPoint(Px(1620), Px(600)));  // " and " beside it
  EXPECT_EQ(word[11]->text(), " and ");
  EXPECT_EQ(word[7]->pos(), QPoint(Px(3000), Px(60)));    // the cupboard

  // Words go in at the caret, over the selection, in the box that last had the focus.
  doubleClick(word[6]);
  doubleClick(word[8]);
  doubleClick(word[9]);
  EXPECT_EQ(answer[0]->text(), "between the chairthe box");
  answer[0]->setSelection(17, 7);  // "the box"
  doubleClick(word[11]);
  doubleClick(word[9]);
  EXPECT_EQ(answer[0]->text(), "between the chair and the box");
  EXPECT_TRUE(answer[0]->hasFocus());
  answer[2]->setFocus();
  wordBox->setFocus();
  click(wordBox);  // a click in the box sends the learner back to the answer
  EXPECT_TRUE(answer[2]->hasFocus());
  click(word[3]);  // a single click on a word puts nothing in
  EXPECT_TRUE(answer[2]->text().isEmpty());
  EXPECT_TRUE(answer[2]->hasFocus());
  // The keyboard, and a screen reader's "press", choose a word as a double click does.
  word[4]->setFocus();
  key(word[4], Qt::Key_Space, " ");
  word[9]->click();
  EXPECT_EQ(answer[2]->text(), "on the box");
  EXPECT_TRUE(answer[2]->hasFocus());
  EXPECT_EQ(word[0]->accessibleName(), "in front of");
}

TEST_F(WindowTest, StopLowersTheBlindAndCancelsEverythingAtAnyMoment) {
  ThroughTheWindow& t = open();
  struct Moment {
    const char* what;
    long long after;  // ms from the start of the round, or from the check when > 10^6
    bool check;
  };
  for (const Moment m : {Moment{"while the blind rises", 400, false},
                         Moment{"while it falls", 15000 + 900, false},
                         Moment{"during the report", 3000, true}}) {
    SCOPED_TRACE(m.what);
    start(t, 1);
    if (m.check) {
      waitForQuestions();
      answerAll(std::vector<std::string>(5, "in the box"));
    }
    advance(m.after);
    ASSERT_NE(t.curtainHeight(), 4320);
    const std::size_t sounds = services.sound.played.size();
    t.stopButton()->click();
    EXPECT_EQ(t.curtainHeight(), 4320);
    EXPECT_EQ(blindPx(), Px(4320));
    EXPECT_FALSE(shown(questionBox) || shown(reportBox) || shown(wordBox) || shown(ok) ||
                 shown(bubble) || shown(again));
    advance(60000);
    EXPECT_EQ(services.sound.played.size(), sounds);
    EXPECT_EQ(t.curtainHeight(), 4320);
    EXPECT_FALSE(shown(questionBox) || shown(again));
    for (QPushButton* b : {t.startButton(), t.optionsButton(), t.notesButton(), t.menuButton()}) EXPECT_TRUE(shown(b));
    EXPECT_FALSE(shown(t.stopButton()));
  }
}

TEST_F(WindowTest, TheViewTimeOfTheOptionsIsTheTimeBeforeTheBlindFalls) {
  ThroughTheWindow& t = open();
  for (int viewTime : {6000, 24000}) {
    SCOPED_TRACE(viewTime);
    t.OptionsClicked();
    advance(20);
    Options3& options = Form<Options3>();
    options.HScroll1->setValue(viewTime);
    options.OKButton->click();
    ASSERT_EQ(s.ViewTime, viewTime);
    start(t, 1);
    advance(viewTime - 1);
    EXPECT_EQ(t.curtainHeight(), 270);
    advance(1);
    EXPECT_EQ(t.curtainHeight(), 315);
    t.stopButton()->click();
  }
}

TEST_F(WindowTest, SeeTheWordsShowsTheSixExamplesUntilStop) {
  ThroughTheWindow& t = open();
  start(t, 3);
  EXPECT_EQ(articlesShown(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  for (const window::ShownArticle& a : window::ExampleArticles())
    EXPECT_EQ(article[static_cast<std::size_t>(a.picture)]->geometry(),
              window_art::ArticleRect(a.left, a.top));
  for (QLabel* l : example) EXPECT_TRUE(shown(l));
  EXPECT_EQ(example[6]->text(), "The box is between the chair and the table");
  EXPECT_FALSE(t.stopButton()->hasFocus());  // a stray key must not end the look
  EXPECT_FALSE(shown(bubble));
  advance(BlindUp);
  EXPECT_EQ(t.curtainHeight(), 270);
  // No names under the pointer here.
  pointAt(room, window_art::FurnitureRect(window::Furniture::Chair).center());
  advance(120000);
  EXPECT_EQ(t.curtainHeight(), 270);
  EXPECT_EQ(thingLabelsShown(), 0);
  EXPECT_TRUE(services.sound.played.empty());
  t.stopButton()->click();
  EXPECT_EQ(t.curtainHeight(), 4320);
  for (QLabel* l : example) EXPECT_FALSE(shown(l));
}

TEST_F(WindowTest, NamesShowWhenThePointerRestsOnThingsWhileTheRoomIsOpen) {
  ThroughTheWindow& t = open();
  start(t, 1, ThreeObjects);  // the ball in the box, the cat under the table, the ruler in the cupboard
  const long long t0 = now();
  advance(BlindUp);
  const QPoint chair = window_art::FurnitureRect(window::Furniture::Chair).center();
  pointAt(room, chair);
  advance(300);
  pointAt(room, chair + QPoint(2, 3));  // moving about on the chair does not start again
  advance(299);
  EXPECT_EQ(thingLabelsShown(), 0);
  advance(1);
  EXPECT_TRUE(shown(thingLabel[2]));
  EXPECT_EQ(thingLabel[2]->text(), " the chair ");

  // The things of the room's own picture.
  struct Case {
    QPoint at;
    int label;
  };
  const Case cases[] = {{window_art::PictureFrameRect().center(), 0},
                        {window_art::ClockRect().center(), 5},
                        {QPoint(600, 60), 6},
                        {QPoint(600, 270), 7},
                        {window_art::FurnitureRect(window::Furniture::Table).topLeft() + QPoint(40, 4), 4},
                        {window_art::FurnitureRect(window::Furniture::Cupboard).topLeft() + QPoint(40, 15), 1}};
  for (const Case& c : cases) {
    pointAt(room, c.at);
    advance(600);
    EXPECT_EQ(thingLabelsShown(), 1);
    EXPECT_TRUE(shown(thingLabel[static_cast<std::size_t>(c.label)])) << c.label;
  }
  // The skirting hides them; the cat's picture shows its own name beside it.
  pointAt(room, window_art::SkirtingRect().center());
  EXPECT_EQ(thingLabelsShown(), 0);
  const QRect cat = article[4]->geometry();
  pointAt(room, cat.center());
  advance(599);
  EXPECT_FALSE(shown(artLabel));
  advance(1);
  EXPECT_TRUE(shown(artLabel));
  EXPECT_EQ(artLabel->text(), " the cat ");
  EXPECT_EQ(artLabel->pos(), cat.topLeft() + QPoint(-12, -16));
  // The sill and the frame hide only the names of things; the rolled-up blind hides both.
  pointAt(child<QWidget>(&t, "Sill"), QPoint(100, 5));
  EXPECT_TRUE(shown(artLabel));
  pointAt(room, QPoint(300, 5));
  EXPECT_FALSE(shown(artLabel));
  pointAt(room, cat.center());
  advance(600);
  ASSERT_TRUE(shown(artLabel));
  // A transparent corner of an object's picture is the room behind it.
  pointAt(room, cat.bottomLeft() + QPoint(1, -1));
  EXPECT_FALSE(shown(artLabel));
  // Off the room everything goes, and a label about to show never comes.
  pointAt(room, chair);
  advance(300);
  pointAt(t.Background, QPoint(5, 5));
  advance(1000);
  EXPECT_EQ(thingLabelsShown(), 0);
  EXPECT_FALSE(shown(artLabel));

  // When the blind starts to fall the names go, and none show while questions are asked.
  pointAt(room, chair);
  advance(t0 + 15000 - 1 - now());
  ASSERT_TRUE(shown(thingLabel[2]));
  advance(1);
  EXPECT_EQ(t.curtainHeight(), 315);
  EXPECT_EQ(thingLabelsShown(), 0);
  advance(BlindDown);
  ASSERT_TRUE(shown(questionBox));
  pointAt(room, chair);
  pointAt(room, cat.center());
  advance(2000);
  EXPECT_EQ(thingLabelsShown(), 0);
  EXPECT_FALSE(shown(artLabel));
}

TEST_F(WindowTest, AScreenReaderHearsEveryControlAndWhatStandsWhereWhileTheRoomIsOpen) {
  ThroughTheWindow& t = open();
  start(t, 1, ThreeObjects);
  EXPECT_TRUE(room->accessibleDescription().isEmpty());
  advance(BlindUp);
  EXPECT_EQ(room->accessibleDescription(),
            "The ball's in the box. The cat's under the table. The ruler's in the cupboard.");
  advance(15000);
  EXPECT_TRUE(room->accessibleDescription().isEmpty()) << "the blind is down";
  advance(BlindDown);
  for (auto* b : t.findChildren<QAbstractButton*>()) {
    if (b->isHidden()) continue;
    SCOPED_TRACE(b->objectName().toStdString());
    EXPECT_EQ(b->accessibleName(), b->text().trimmed());
  }
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(answer[static_cast<std::size_t>(i)]->accessibleName(), question[static_cast<std::size_t>(i)]->text());
  start(t, 3);
  advance(BlindUp);
  EXPECT_TRUE(room->accessibleDescription().startsWith("The pencil's behind the cupboard."));
}

TEST_F(WindowTest, AnythingTypedGetsTheGamesOwnAnswer) {
  ThroughTheWindow& t = open();
  start(t, 2, ThreeObjects);
  waitForQuestions();
  const QString inputs[] = {
      "ÄÖÜ äöü ß", "на столе", "テーブルの上", "12345 67890", "!!! ??? ... ;;; @@@", "   ",
      "\xF0\x9F\x98\x80 \xF0\x9F\x90\x88",
      "qwertyuiop asdfghjkl zxcvbnm qwertyuiop asdfghjkl zxcvbnm qwertyuiop", "sur la table",
  };
  type(1, "on the table");
  type(2, "in the cupboard");
  for (const QString& text : inputs) {
    SCOPED_TRACE(text.toStdString());
    answer[0]->clear();
    type(0, text);
    EXPECT_LE(answer[0]->text().size(), 50);
    ok->click();
    ASSERT_NE(messageBox(), nullptr);
    EXPECT_EQ(messageText(), "I don't understand!\nTry again.");
    pressMessageOk();
    EXPECT_TRUE(answer[0]->hasFocus());
  }
  // Pasted text is cleaned and read the same way; a place that does not exist is wrong.
  answer[0]->clear();
  answer[0]->insert(QString::fromUtf8("in\nthe\tchair"));
  EXPECT_EQ(answer[0]->text(), "in the chair");
  ok->click();
  EXPECT_EQ(messageBox(), nullptr);
  advance(2000);
  EXPECT_EQ(reportText(t), (QStringList{"The ball's in the box."}));
}

// --- The keyboard and the end of a round ------------------------------------------------

namespace {
// What a stray Enter and Space do where the keyboard is.
void StrayKeys() {
  for (const auto& [code, text] : {std::pair{Qt::Key_Return, "\r"}, std::pair{Qt::Key_Space, " "}}) {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr) return;
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
    QApplication::sendEvent(focus, &press);
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
    if (QApplication::focusWidget() == focus) QApplication::sendEvent(focus, &release);
  }
}
}  // namespace

TEST_F(WindowTest, TheKeyboardNeverWaitsOnStopSoAStrayKeyNeverEndsTheRound) {
  for (int mode : {1, 2, 3}) {
    SCOPED_TRACE(testing::Message() << "mode " << mode);
    ThroughTheWindow& t = open();
    start(t, mode, ThreeObjects);
    EXPECT_FALSE(t.stopButton()->hasFocus());
    EXPECT_TRUE(t.Background->hasFocus());
    StrayKeys();
    advance(BlindUp);
    EXPECT_FALSE(t.stopButton()->hasFocus());
    StrayKeys();
    EXPECT_TRUE(shown(t.stopButton()));  // the look goes on
    if (mode == 3) {
      EXPECT_EQ(t.game().CurrentPhase(), window::Phase::SeeingWords);
      t.stopButton()->click();
      continue;
    }
    EXPECT_EQ(t.game().CurrentPhase(), window::Phase::Looking);
    waitForQuestions();
    EXPECT_TRUE(answer[0]->hasFocus());

    // A line not understood, then the verdict: the keyboard stays off "Stop" throughout.
    answerAll({"in the box", "in the middle", "in the cupboard"});
    pressMessageOk();
    EXPECT_TRUE(answer[1]->hasFocus());
    answer[1]->setText("under the table");
    enter(1);
    enter(2);
    EXPECT_EQ(t.game().CurrentPhase(), window::Phase::Result);
    EXPECT_FALSE(t.stopButton()->hasFocus());
    StrayKeys();
    EXPECT_TRUE(shown(bubble));  // all right: the praise stays
    advance(3020);
    ASSERT_TRUE(shown(again));
    EXPECT_TRUE(again->yesButton()->hasFocus());

    // "Yes": a new round, and the keyboard again waits off "Stop".
    services.random.script(ThreeObjects);
    again->yesButton()->click();
    EXPECT_EQ(t.game().CurrentPhase(), window::Phase::Looking);
    EXPECT_FALSE(t.stopButton()->hasFocus());
    StrayKeys();
    EXPECT_EQ(t.game().CurrentPhase(), window::Phase::Looking);
    EXPECT_TRUE(shown(t.stopButton()));
    t.stopButton()->click();
  }
}

TEST_F(WindowTest, AReplayOfThePraiseThenYesLeavesNothingOfTheEndedRound) {
  ThroughTheWindow& t = open();
  start(t, 2, ThreeObjects);
  waitForQuestions();
  answerAll({"in the box", "under the table", "in the cupboard"});
  // Said again while "Same again?" is still to come: it comes once, when it was due.
  const long long c = now();
  advance(1000);
  click(bubble);
  advance(2019);
  EXPECT_FALSE(shown(again));
  advance(1);
  EXPECT_TRUE(shown(again));
  EXPECT_EQ(soundsSince(c), (std::vector<PlayedSound>{{"e8201.wav", 20}, {"e8201.wav", 1000}}));

  // Said again under "Same again?", then "Yes" at once: the new round runs undisturbed.
  click(bubble);
  advance(10);
  services.random.script(ThreeObjects);
  again->yesButton()->click();
  const long long y = now();
  advance(s.ViewTime + BlindDown);
  EXPECT_EQ(soundsSince(y), (std::vector<PlayedSound>{{"e8202.wav", 0}}));
  EXPECT_FALSE(shown(again));
  EXPECT_TRUE(shown(t.stopButton()));
  EXPECT_TRUE(shown(questionBox));
  EXPECT_EQ(t.game().CurrentPhase(), window::Phase::Answering);
  EXPECT_TRUE(answer[0]->hasFocus());
}

TEST_F(WindowTest, ACurlyApostropheInAnAnswerReadsAsAStraightOne) {
  ThroughTheWindow& t = open();
  start(t, 2, ThreeObjects);
  waitForQuestions();
  // Typed key by key, and pasted, as a phone or a word processor writes it.
  type(0, QString::fromUtf8("It\u2019s in the box"));
  enter(0);
  answer[1]->insert(QString::fromUtf8("The cat\u2019s under the table"));
  enter(1);
  type(2, QString::fromUtf8("it\u02BCs in the cupboard"));
  EXPECT_TRUE(answer[0]->text().contains(QChar(0x2019)));
  enter(2);
  EXPECT_EQ(messageBox(), nullptr);
  EXPECT_EQ(bubble->text(), "Well done!  You got them all right.");
}

// A learner who cannot see the room hears what stands where as the blind goes up, and each
// line of the report after a wrong answer given by keys.
TEST_F(WindowTest, TheOpenRoomAndTheReportAreAnnounced) {
  Announcements announced;
  ThroughTheWindow& t = open();
  start(t, 2, ThreeObjects);
  advance(BlindUp);
  const QString room3 = "The ball's in the box. The cat's under the table. The ruler's in the cupboard.";
  EXPECT_EQ(room->accessibleDescription(), room3);
  EXPECT_EQ(announced.count(room), 1);
  EXPECT_TRUE(announced.said(room3));
  waitForQuestions();
  EXPECT_EQ(room->accessibleDescription(), "");
  EXPECT_EQ(announced.count(room), 1) << "nothing is said of a room behind the blind";

  answerAll({"in the box", "on the table", "in the cupboard"});
  advance(20000);
  EXPECT_TRUE(announced.said("The cat's under the table."));
}

// The keyboard reaches what the pointer names: on the room, the arrow keys go from thing to
// thing and on to the objects in view, each named on the room and labelled as the pointer does.
TEST_F(WindowTest, TheArrowKeysNameTheRoomsThingsAsThePointerDoes) {
  AnnouncementRecorder heard;
  ThroughTheWindow& t = open();
  start(t, 1, ThreeObjects);
  advance(BlindUp);
  const struct {
    int key;
    int thingLabel;  // -1: the object's label
    const char* name;
  } moves[] = {
      {Qt::Key_Right, 0, "The room through the window: the picture"},
      {Qt::Key_Right, 1, "The room through the window: the cupboard"},
      {Qt::Key_Down, 2, "The room through the window: the chair"},
      {Qt::Key_Left, 1, "The room through the window: the cupboard"},
      {Qt::Key_Left, 0, "The room through the window: the picture"},
      {Qt::Key_Up, -1, nullptr},  // round to the last object in view
  };
  room->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(room->hasFocus());
  for (const auto& m : moves) {
    SCOPED_TRACE(m.name ? m.name : "the last object");
    key(room, m.key, {});
    if (m.name) {
      EXPECT_EQ(room->accessibleName(), m.name);
    }
    advance(600);
    // The label shown is read out too.
    QLabel* label = m.thingLabel >= 0 ? thingLabel[static_cast<std::size_t>(m.thingLabel)] : artLabel;
    if (m.thingLabel >= 0) {
      EXPECT_EQ(thingLabelsShown(), 1);
      EXPECT_TRUE(shown(label));
    } else {
      EXPECT_TRUE(shown(artLabel));
      EXPECT_EQ(room->accessibleName(), "The room through the window: " + artLabel->text().trimmed());
    }
    ASSERT_FALSE(heard.heard.empty());
    EXPECT_EQ(heard.heard.back().widget, label);
    EXPECT_EQ(heard.heard.back().words, label->text().trimmed());
  }
  // The pointer on the chair shows the label the keys showed.
  const QPoint chair = window_art::FurnitureRect(window::Furniture::Chair).center();
  pointAt(room, chair);
  advance(600);
  EXPECT_TRUE(shown(thingLabel[2]));
}
