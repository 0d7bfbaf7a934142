/*
 * Checks At School's rules through the public functions and SchoolGame: where the timetable's
 * cells lie and what they teach, what the 65 statements say and speak, draws without repeats, the
 * answer box's keys, verdicts, points, and the monster's walk and meal. The game tests call
 * NewGame, then NextQuestion, WalkStep, Answer, EatStep and AfterThirdMistake in the order a real
 * game uses them, reading the state back through the getters. Draws scripts the random numbers, so
 * every chosen statement here is worked out from its draw.
 */
#include "games/at_school/school_rules.h"

#include <gtest/gtest.h>

#include <set>

using namespace school;

namespace {

// A generator that walks through the given draws and then repeats the last one.
std::function<double()> Draws(std::vector<double> draws) {
  // The lambda is not mutable, so its captures are const; the counter lives behind a shared_ptr so
  // that each call can still move it on, and any copy of the returned std::function shares the
  // same position. The list must hold at least one draw, since its last element is read once the
  // list runs out.
  auto next = std::make_shared<std::size_t>(0);
  return [draws, next] {
    // std::min holds the index at the last draw, so Draws({0.5}) gives 0.5 forever, which is how
    // the tests build a stuck generator.
    const double d = draws[std::min(*next, draws.size() - 1)];
    ++*next;
    return d;
  };
}

// The subject the timetable shows on `day` (DayNumber) at `period`; 0 at the weekend.
int TimetableSubject(int day, int period) {
  // A weekday maps to column day - 1 (Wednesday, day 3, is column 2). Sunday and Saturday give 0,
  // which matches no subject because subjects run from 1 to 13.
  return day >= 1 && day <= SchoolDays ? SubjectOfCell(CellAt(period, day - 1)) : 0;
}

}  // namespace

// --- The timetable and the statements -------------------------------------------------------

TEST(SchoolTimetable, TrueStatementsNameEveryCellButThreeLunchesAndFalseOnesNone) {
  std::set<int> named;
  for (int i = 0; i < QuestionCount; ++i) {
    const Question& q = QuestionAt(i);
    const bool agrees = TimetableSubject(q.day, q.period) == q.subject;
    // A statement agrees with the timetable exactly when it is one of the true ones. So all 33
    // false statements must name a subject that cell does not teach, or a weekend day.
    EXPECT_EQ(agrees, i >= FirstTrue) << "statement " << i;
    if (i >= FirstTrue) {
      // insert reports false for a cell seen before, so no two true statements may name the same
      // cell. With 32 true statements and 35 cells, exactly three cells stay unnamed.
      EXPECT_TRUE(named.insert(CellAt(q.period, q.day - 1)).second) << i;
    }
  }
  // Tuesday's, Wednesday's and Friday's lunches are the cells no statement names.
  std::set<int> unnamed;
  for (int cell = 0; cell < CellCount; ++cell)
    if (!named.count(cell)) unnamed.insert(cell);
  // The lunch cells are 30 to 34, Monday to Friday. Cells 30 and 33 are named by the lunch
  // statements, so 31, 32 and 34 are the ones left.
  EXPECT_EQ(unnamed, (std::set<int>{31, 32, 34}));
  // Only the false statements leave the school week.
  EXPECT_EQ(QuestionAt(0).day, 0);
  EXPECT_EQ(QuestionAt(6).day, 6);
}

TEST(SchoolTimetable, CellsLieInTheirRowsAndColumnsSharingTheirBorders) {
  struct Case {
    int cell;
    Rect rect;
    int subject;
  };
  // Ordinary cells are 1935 by 840 twips and the lunch row is only 375 high. Columns start 1920
  // apart (780, then 4620 for Wednesday and 8460 for Friday), which is a width less the 15-twip
  // shared border.
  const Case cases[] = {
      {0, {780, 390, 1935, 840}, 1},      // Monday at nine, maths
      {29, {8460, 1215, 1935, 840}, 12},  // Friday at ten, social education
      {32, {4620, 3690, 1935, 375}, 13},  // Wednesday's lunch, a short row
      {10, {780, 4050, 1935, 840}, 3},    // Monday at two, French, under the lunch
      {21, {8460, 4875, 1935, 840}, 7},   // Friday at three, science
  };
  for (const Case& c : cases) {
    const Rect r = CellRect(c.cell);
    EXPECT_EQ(std::tie(r.left, r.top, r.width, r.height),
              std::tie(c.rect.left, c.rect.top, c.rect.width, c.rect.height))
        << "cell " << c.cell;
    EXPECT_EQ(SubjectOfCell(c.cell), c.subject) << "cell " << c.cell;
  }
  for (int period = 1; period < PeriodCount; ++period)
    for (int column = 0; column < SchoolDays; ++column) {
      const Rect above = CellRect(CellAt(period, column)), below = CellRect(CellAt(period + 1, column));
      // Neighbours overlap by 15 twips. For example, cell 0 ends at 390 + 840 = 1230 and the ten
      // o'clock row starts at 1215. Under the lunch row, 3690 + 375 = 4065 against 4050.
      EXPECT_EQ(above.top + above.height - below.top, 15) << period << "," << column;
      if (column + 1 < SchoolDays) {
        const Rect right = CellRect(CellAt(period, column + 1));
        EXPECT_EQ(above.left + above.width - right.left, 15) << period << "," << column;
      }
    }
  // Cell numbers outside 0..34 give subject 0 rather than failing.
  EXPECT_EQ(SubjectOfCell(35), 0);
  EXPECT_EQ(SubjectOfCell(-1), 0);
}

TEST(SchoolTimetable, DayHeadingsAreWholeDaysOrInitials) {
  EXPECT_EQ(DayHeadings(Mode::Easy),
            (std::array<std::string, 5>{"Monday", "Tuesday", "Wednesday", "Thursday", "Friday"}));
  EXPECT_EQ(DayHeadings(Mode::Harder), (std::array<std::string, 5>{"M.", "T.", "W.", "T.", "F."}));
}

TEST(SchoolQuestions, TextsAndWavesOfBothGames) {
  struct Case {
    Mode mode;
    int index;
    const char* text;
    std::vector<std::pair<std::string, int>> waves;
  };
  // An easy question is two waves, with EasyQuestionPauseMs after the first. A harder question is
  // three waves: the subject's own pause after the first (1100 for maths, 2000 for religious
  // education, 1800 for social education), DayQuestionPauseMs after the second, then 0. The harder
  // text leaves out the day, because the day is what the learner types.
  const Case cases[] = {
      {Mode::Easy, 15, "Wednesday at eleven o'clock.\nIs it physical education?",
       {{"e2023.wav", 2000}, {"e2110.wav", 0}}},
      {Mode::Easy, 0, "Sunday at eleven o'clock.\nIs it English?", {{"e2027.wav", 2000}, {"e2101.wav", 0}}},
      {Mode::Easy, 6, "Saturday at nine o'clock.\nIs it geography?", {{"e2006.wav", 2000}, {"e2106.wav", 0}}},
      {Mode::Easy, 38, "Thursday at one o'clock.\nIs it lunchtime?", {{"e2044.wav", 2000}, {"e2112.wav", 0}}},
      {Mode::Harder, 33, "It's maths.\nIt's nine o'clock.",
       {{"e2203.wav", 1100}, {"e2300.wav", 1400}, {"e2401.wav", 0}}},
      {Mode::Harder, 53, "It's religious education.\nIt's twelve o'clock.",
       {{"e2209.wav", 2000}, {"e2303.wav", 1400}, {"e2401.wav", 0}}},
      {Mode::Harder, 43, "It's social education.\nIt's ten o'clock.",
       {{"e2213.wav", 1800}, {"e2301.wav", 1400}, {"e2401.wav", 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(QuestionText(c.mode, c.index), c.text);
    std::vector<std::pair<std::string, int>> waves;
    for (const SpokenWave& w : SpokenQuestion(c.mode, c.index)) waves.emplace_back(w.name, w.pauseMs);
    EXPECT_EQ(waves, c.waves);
  }
}

// --- The draws ------------------------------------------------------------------------------

TEST(SchoolQuestions, EachPoolIsDrawnWithoutRepeatsAndThenRefills) {
  struct Case {
    Mode mode;
    int first, count;
  };
  // Each pool is run through once with a draw that never changes. Every pick after the first lands
  // on an asked statement, so it is the fallback that fills the rest of the cycle.
  for (const Case c : {Case{Mode::Easy, 0, 65}, Case{Mode::Harder, 33, 32}}) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    QuestionPool pool;
    // The same draw again and again: each repeat is drawn again, the stuck generator taking
    // the first unasked statement in the end.
    std::set<int> drawn;
    for (int i = 0; i < c.count; ++i) {
      const int index = pool.Draw(c.mode, [] { return 0.5; });
      EXPECT_GE(index, c.first);
      EXPECT_TRUE(drawn.insert(index).second) << index;
    }
    EXPECT_EQ(static_cast<int>(drawn.size()), c.count);
    // Used up: the next draw starts a new cycle with every statement unasked again.
    const int next = pool.Draw(c.mode, [] { return 0.5; });
    // After the refill, 0.5 picks Int(65 × 0.5) = 32 in the easy game and Int(32 × 0.5 + 33) = 49
    // in the harder game.
    EXPECT_EQ(next, c.mode == Mode::Easy ? 32 : 49);
    // Only the statement just drawn is marked: the refill clears the whole pool before marking it.
    for (int i = c.first; i < QuestionCount; ++i) EXPECT_EQ(pool.asked(i), i == next) << i;
  }
}

TEST(SchoolQuestions, ARepeatIsDrawnAgainAndTheHarderGameDrawsOnlyTrueStatements) {
  QuestionPool pool;
  EXPECT_EQ(pool.Draw(Mode::Easy, Draws({0.0})), 0);
  // 0.0 lands on statement 0, which is asked, and so does the second 0.0. Then 0.9999 × 65 = 64.99
  // gives 64.
  EXPECT_EQ(pool.Draw(Mode::Easy, Draws({0.0, 0.0, 0.9999})), 64);
  // The harder game's draw Int(32 x Rnd + 33) never reaches a false statement; 64 is asked.
  EXPECT_EQ(pool.Draw(Mode::Harder, Draws({0.9999, 0.0})), 33);
  EXPECT_EQ(pool.Draw(Mode::Harder, Draws({0.5})), 49);
  pool.Clear();
  EXPECT_FALSE(pool.asked(64));
}

// --- Keys and answers ---------------------------------------------------------------------

TEST(SchoolAnswers, TheBoxTakesLettersOnlyWithTheHarderGamesCapitalFirst) {
  struct Case {
    Mode mode;
    char32_t typed;
    bool atStart;
    std::optional<char32_t> kept;
  };
  // Easy answers are always small letters. The harder game capitalises only at the start. Each of
  // '@', '[', '`' and '{' sits just outside A–Z or a–z in ASCII, so these cases pin the ends of
  // both letter ranges. Letters outside ASCII are refused too.
  const Case cases[] = {
      {Mode::Easy, U'y', true, U'y'},      {Mode::Easy, U'Y', true, U'y'},
      {Mode::Easy, U'S', false, U's'},     {Mode::Harder, U'm', true, U'M'},
      {Mode::Harder, U'M', true, U'M'},    {Mode::Harder, U'O', false, U'o'},
      {Mode::Easy, U'1', false, {}},       {Mode::Easy, U' ', false, {}},
      {Mode::Harder, U'.', true, {}},      {Mode::Harder, U'-', false, {}},
      {Mode::Easy, U'\u00e9', false, {}},  {Mode::Harder, U'\u0434', true, {}},  // é, д
      {Mode::Easy, U'[', false, {}},       {Mode::Easy, U'`', false, {}},
      {Mode::Easy, U'{', false, {}},       {Mode::Easy, U'@', false, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FilterKey(c.mode, c.typed, c.atStart), c.kept)
        << static_cast<int>(c.mode) << " " << static_cast<unsigned>(c.typed);
}

TEST(SchoolAnswers, CheckAnswerGivesTheVerdictItsWaveAndTheWrongDay) {
  struct Case {
    Mode mode;
    int index;
    const char* typed;
    bool correct;
    const char* text;
    const char* sound;
  };
  // An easy answer must be exactly "yes" or "no" in small letters; "No" is treated as no answer at
  // all. A harder answer must be the whole day name with its capital and no trailing space. A
  // weekend day counts as a day, but a wrong one. The wrong-day text and sound name the
  // statement's day, from e2406 for Monday to e2410 for Friday.
  const Case cases[] = {
      {Mode::Easy, 33, "yes", true, "Correct!", "e2402.wav"},
      {Mode::Easy, 15, "no", true, "Correct!", "e2402.wav"},
      {Mode::Easy, 0, "no", true, "Correct!", "e2402.wav"},  // Sunday: no school at all
      {Mode::Easy, 33, "no", false, "Yes it is!", "e2403.wav"},
      {Mode::Easy, 32, "yes", false, "No, it isn't!", "e2404.wav"},
      {Mode::Easy, 33, "ye", false, "You must answer\n\"yes\" or \"no\"!", "e2405.wav"},
      {Mode::Easy, 15, "nop", false, "You must answer\n\"yes\" or \"no\"!", "e2405.wav"},
      {Mode::Easy, 15, "No", false, "You must answer\n\"yes\" or \"no\"!", "e2405.wav"},
      {Mode::Easy, 15, "1 !", false, "You must answer\n\"yes\" or \"no\"!", "e2405.wav"},
      {Mode::Harder, 33, "Monday", true, "Correct!", "e2402.wav"},
      {Mode::Harder, 33, "Saturday", false, "No, it's Monday!", "e2406.wav"},
      {Mode::Harder, 33, "Sunday", false, "No, it's Monday!", "e2406.wav"},
      {Mode::Harder, 34, "Monday", false, "No, it's Tuesday!", "e2407.wav"},
      {Mode::Harder, 35, "Friday", false, "No, it's Wednesday!", "e2408.wav"},
      {Mode::Harder, 36, "Tuesday", false, "No, it's Thursday!", "e2409.wav"},
      {Mode::Harder, 37, "Monday", false, "No, it's Friday!", "e2410.wav"},
      {Mode::Harder, 33, "Mon", false, "That's not a day!", "e2412.wav"},
      {Mode::Harder, 33, "Xyz", false, "That's not a day!", "e2412.wav"},
      {Mode::Harder, 33, "monday", false, "That's not a day!", "e2412.wav"},  // the box capitalises
      {Mode::Harder, 33, "Monday ", false, "That's not a day!", "e2412.wav"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + " for statement " + std::to_string(c.index));
    const Verdict v = CheckAnswer(c.mode, c.index, c.typed);
    EXPECT_EQ(v.correct, c.correct);
    EXPECT_EQ(v.text, c.text);
    EXPECT_EQ(v.sound, c.sound);
  }
}

TEST(SchoolAnswers, TheLunchQuestionsTakeAnyWeekdayAndNoOtherQuestionDoes) {
  // Every true statement is tried with every day name. Only 38 and 44, the lunch statements, take
  // any weekday, and neither takes Saturday or Sunday. A wrong day always gets the statement's own
  // day in its text.
  for (int index = FirstTrue; index < QuestionCount; ++index)
    for (int day = 0; day < DayCount; ++day) {
      const bool lunch = index == 38 || index == 44;
      const bool weekday = day >= 1 && day <= 5;
      const bool right = day == QuestionAt(index).day || (lunch && weekday);
      const Verdict v = CheckAnswer(Mode::Harder, index, DayName(day));
      EXPECT_EQ(v.correct, right) << index << " " << DayName(day);
      if (!right) {
        EXPECT_EQ(v.text, std::string("No, it's ") + DayName(QuestionAt(index).day) + "!");
      }
    }
}

TEST(SchoolAnswers, ThirdMistakePausesAndVerdictPlaces) {
  // The pause grows with the verdict's length: 2500 for the two-line verdict, 1500 for a wrong
  // day, 1200 for "not a day", and 1000 for either easy verdict.
  EXPECT_EQ(ThirdMistakePause("You must answer\n\"yes\" or \"no\"!"), 2500);
  EXPECT_EQ(ThirdMistakePause("No, it's Friday!"), 1500);
  EXPECT_EQ(ThirdMistakePause("That's not a day!"), 1200);
  EXPECT_EQ(ThirdMistakePause("No, it isn't!"), 1000);
  EXPECT_EQ(ThirdMistakePause("Yes it is!"), 1000);
  EXPECT_TRUE(IsTwoLineVerdict("You must answer\n\"yes\" or \"no\"!"));
  EXPECT_FALSE(IsTwoLineVerdict("No, it's Friday!"));
}

TEST(SchoolAnswers, NamesAndTheChampionsLine) {
  EXPECT_TRUE(NameAccepted("Anna"));
  EXPECT_TRUE(NameAccepted("Anna Smith"));
  EXPECT_FALSE(NameAccepted(""));
  EXPECT_FALSE(NameAccepted("Anna "));
  // Only 1 takes the singular "point"; 0 is plural like 2 and 27.
  const std::pair<int, const char*> lines[] = {
      {27, "Anna scored \n27 points!"}, {2, "Anna scored \n2 points!"},
      {1, "Anna scored \n1 point!"}, {0, "Anna scored \n0 points!"}};
  for (auto [best, line] : lines) EXPECT_EQ(BestScoreText("Anna", best), line) << best;
}

// --- The monster and a game -----------------------------------------------------------------

TEST(SchoolMonster, PointsFallAsTheMonsterComesDown) {
  // Steps to the catch are (6975 − top) / 75. That gives 92 steps at 75 for 34 points, 91 at 150
  // and 90 at 225 for 33 each, 77 at 1200 for 28, and 1 step at 6900 for nothing.
  const std::pair<int, int> cases[] = {{75, 34}, {150, 33}, {225, 33}, {1200, 28}, {6700, 1}, {6900, 0}};
  for (auto [top, points] : cases) EXPECT_EQ(Points(top), points) << top;
}

TEST(SchoolMonster, ThreeLivesLastNinetyTwoThenSeventySevenThenSixtyFiveSteps) {
  SchoolGame game;
  game.NewGame(Mode::Easy);
  // First life: (6975 − 75) / 75 = 92 steps. The next two lives restart at 1200, which is 77
  // steps, and at 6975 − 65 × 75 = 2100. No answer is given, so each walk runs on to the catch.
  for (int steps : {92, 77, 65}) {
    SCOPED_TRACE(steps);
    game.NextQuestion(Draws({0.5}));
    EXPECT_TRUE(game.mayWalk());
    std::vector<int> frames;
    int taken = 0;
    // The walk is capped at 200 steps, so a monster that never catches still ends the loop, and
    // the step count then fails the check.
    for (bool caught = false; !caught && taken < 200; ++taken) {
      caught = game.WalkStep();
      frames.push_back(game.walkFrame());
    }
    EXPECT_EQ(taken, steps);
    EXPECT_EQ((std::vector<int>(frames.begin(), frames.begin() + 3)), (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(game.monsterTop(), CatchTop);
    // Frames go 1, 2, 1… from the first step. Yet 77 and 65 are odd counts and still end on frame
    // 2, so the catching step sets frame 2 instead of taking the next frame in turn.
    EXPECT_EQ(game.walkFrame(), 2);
    EXPECT_FALSE(game.mayWalk());  // caught: speaking the question again cannot restart him

    // The meal: the roar at its second step, the man gone at its sixth, a life at its eighth.
    std::vector<int> roars, gone;
    MealStep step;
    for (int i = 0; i < EatingSteps; ++i) {
      step = game.EatStep();
      EXPECT_EQ(step.step, i + 1);
      if (step.roar) roars.push_back(step.step);
      if (step.manGone) gone.push_back(step.step);
      EXPECT_EQ(step.over, i + 1 == EatingSteps);
      if (step.step == 7) {
        EXPECT_EQ(game.monsterTop(), EatenTop);
      }
    }
    EXPECT_EQ(roars, std::vector<int>{2});
    EXPECT_EQ(gone, std::vector<int>{6});
    // Only the last man's meal ends the game. The earlier two leave lifeLost set for the next
    // NextQuestion to act on.
    EXPECT_EQ(step.gameOver, steps == 65);
    EXPECT_EQ(game.lifeLost(), steps != 65);
  }
  EXPECT_TRUE(game.over());
  EXPECT_EQ(game.lives(), 0);
  EXPECT_EQ(game.score(), 0);
}

TEST(SchoolMonster, TwoMistakesAndTheMonstersArrivalCostOneLifeAndKeepTheMistakes) {
  SchoolGame game;
  game.NewGame(Mode::Harder);
  game.NextQuestion(Draws({0.0}));  // statement 33, Monday
  EXPECT_FALSE(game.Answer("Tuesday").thirdMistake);
  game.NextQuestion(Draws({0.0, 0.99}));  // 64, Friday
  EXPECT_FALSE(game.Answer("Xmas").thirdMistake);
  EXPECT_EQ(game.mistakes(), 2);
  game.NextQuestion(Draws({0.5}));
  while (!game.WalkStep()) {
  }
  for (int i = 0; i < EatingSteps; ++i) game.EatStep();
  EXPECT_EQ(game.lives(), 2);
  // Losing a life to the monster does not reset the mistakes; only AfterThirdMistake does.
  EXPECT_EQ(game.mistakes(), 2);
  // The next question starts him from 1200; one more mistake is the third.
  game.NextQuestion(Draws({0.7}));
  EXPECT_EQ(game.monsterTop(), 1200);
  const AnswerOutcome third = game.Answer("Sunday");
  EXPECT_TRUE(third.thirdMistake);
  EXPECT_FALSE(game.mayWalk());
  game.AfterThirdMistake();
  EXPECT_EQ(game.mistakes(), 0);
  // The monster jumps from 1200 down to 6300, leaving (6975 − 6300) / 75 = 9 steps to the man.
  EXPECT_EQ(game.monsterTop(), ThirdMistakeTop);
  EXPECT_EQ(StepsToCatch(game.monsterTop()), 9);
}

TEST(SchoolMonster, ARightAnswerScoresByTheHeightAndAThirdMistakeLowDownLetsHimWalkOn) {
  SchoolGame game;
  game.NewGame(Mode::Easy);
  // 0.6 × 65 = 39, a true statement. In the next draw, 0.1 gives 6, a Saturday and so false.
  game.NextQuestion(Draws({0.6}));  // statement 39: true
  const AnswerOutcome first = game.Answer("yes");
  EXPECT_TRUE(first.verdict.correct);
  EXPECT_EQ(first.points, 34);
  game.NextQuestion(Draws({0.1}));  // statement 6: false
  game.WalkStep();
  // One step takes the top from 75 to 150, which is worth 33, so the score is 34 + 33 = 67.
  EXPECT_EQ(game.Answer("no").points, 33);
  EXPECT_EQ(game.score(), 67);
  EXPECT_FALSE(game.mayWalk());

  // Down to 6600 before three mistakes: the monster walks on from there.
  for (int mistake = 0; mistake < 3; ++mistake) {
    // The draws 0.2, 0.3 and 0.4 pick statements 13, 19 and 26. Each NextQuestion resumes from the
    // monster's current top, and 6600 is reached exactly after 86 steps from 150. "nop" is not yes
    // or no, so it counts as a mistake.
    game.NextQuestion(Draws({0.2 + mistake * 0.1}));
    while (game.monsterTop() < 6600) game.WalkStep();
    game.Answer("nop");
  }
  EXPECT_EQ(game.mistakes(), 3);
  game.AfterThirdMistake();
  // The monster is already below ThirdMistakeTop, so he stays at 6600. The score is unchanged
  // because mistakes cost no points.
  EXPECT_EQ(game.monsterTop(), 6600);
  EXPECT_EQ(game.score(), 67);
}

TEST(SchoolMonster, AfterAThirdMistakeTheRoarWaitsForTheLivesWave) {
  struct Case {
    int top, delay, wait;
  };
  // The roar comes after the steps to the catch plus two meal steps. From 6300 that is 9 + 2 = 11
  // steps, and 11 × 250 = 2750 = LivesWaveMs. The wait is 2750 less the walk, never below 0. From
  // 6900 at 250 ms: 3 × 250 = 750, wait 2000. From 6825 at 150 ms: 4 × 150 = 600, wait 2150.
  const Case cases[] = {
      {6300, 250, 0},     // the default speed from the jump: eleven steps, just long enough
      {6300, 350, 0},
      {6300, 150, 1100},  // fastest: eleven steps of 150 ms are 1650 ms
      {6900, 250, 2000},  // one step from the man, then two of the meal
      {6825, 150, 2150},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ThirdMistakeWalkDelay(c.top, c.delay), c.wait) << c.top << " at " << c.delay;
}

// --- The scene in words -------------------------------------------------------------------

// A learner who cannot see the monster hears how near he is and how many men are left; the
// distance changes in a few steps only, at the walk's own step counts.
TEST(SchoolSceneDescription, TellsTheMenLeftAndHowNearTheMonsterIs) {
  struct Case {
    int top, lives;
    const char* said;
  };
  // This turns a number of steps from the man into a top, so each case sits on a boundary of the
  // bands: more than 60 steps is far away, 31 to 60 half way down, 11 to 30 close, 1 to 10 very
  // close, and 0 or any meal height means caught.
  const auto stepsAway = [](int steps) { return CatchTop - steps * MonsterStep; };
  // With no lives the monster's sentence is dropped. More than three lives is still told as three.
  const Case cases[] = {
      {MonsterStartTop, 3, "Three little men are left. The monster is far away."},
      {stepsAway(61), 3, "Three little men are left. The monster is far away."},
      {stepsAway(60), 2, "Two little men are left. The monster is half way down."},
      {stepsAway(31), 2, "Two little men are left. The monster is half way down."},
      {stepsAway(30), 1, "One little man is left. The monster is close."},
      {stepsAway(11), 1, "One little man is left. The monster is close."},
      {stepsAway(10), 1, "One little man is left. The monster is very close."},
      {stepsAway(1), 3, "Three little men are left. The monster is very close."},
      {CatchTop, 3, "Three little men are left. The monster has caught a little man."},
      {EatingTops[3], 2, "Two little men are left. The monster has caught a little man."},
      {RestartTop(1), 1, "One little man is left. The monster is far away."},
      {EatenTop, 0, "No little man is left."},
      {MonsterStartTop, 7, "Three little men are left. The monster is far away."},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SceneDescription(c.top, c.lives), c.said) << c.top << " " << c.lives;
}
