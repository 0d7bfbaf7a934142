#include "games/men_at_work/work_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "shell/testing/sound_manifest.h"

using namespace work;

namespace {

std::function<double()> Seeded(unsigned seed) {
  auto engine = std::make_shared<std::mt19937>(seed);
  return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}

}  // namespace

// --- Texts --------------------------------------------------------------------------------

TEST(WorkTexts, NamesBeginningWithAVowelTakeAnEverywhere) {
  struct Case {
    int number;
    const char* option;
    const char* label;
    const char* wrongReply;
    const char* listLine;
  };
  const Case cases[] = {
      {15, "2  She's an air hostess.", " She's an ", "No, she's an air hostess.",
       " An air hostess works on an aeroplane."},
      {18, "2  He's an architect.", " He's an ", "No, he's an architect.",
       " An architect designs houses."},
      {25, "2  He's an actor.", " He's an ", "No, he's an actor.",
       " An actor performs in a theatre."},
      {17, "2  He's an engineer.", " He's an ", "No, he's an engineer.",
       " An engineer works with machines."},
      {48, "2  He's an electrician.", " He's an ", "No, he's an electrician.",
       " An electrician works with electricity."},
      {14, "2  She's an interpreter.", " She's an ", "No, she's an interpreter.",
       " An interpreter speaks foreign languages."},
      {1, "2  She's a secretary.", " She's a ", "No, she's a secretary.",
       " A secretary works in an office."},
      {44, "2  He's a plumber.", " He's a ", "No, he's a plumber.",
       " A plumber repairs burst pipes."},
  };
  const std::string list = VocabText();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    EXPECT_EQ(OptionCaption(2, c.number), c.option);
    EXPECT_EQ(InputLabelText(c.number), c.label);
    EXPECT_EQ(ReplyText(c.number, false, false), c.wrongReply);
    const std::size_t at = list.find(c.listLine);
    ASSERT_NE(at, std::string::npos);
    const std::size_t end = at + std::string(c.listLine).size();
    EXPECT_TRUE(end == list.size() || list.compare(end, 2, "\r\n") == 0);
  }
}

TEST(WorkTexts, QuestionAndRepliesByGenderAndOtherWord) {
  EXPECT_EQ(QuestionText(1), "What do you call a woman who works in an office?");
  EXPECT_EQ(QuestionText(44), "What do you call a man who repairs burst pipes?");
  EXPECT_EQ(ReplyText(1, true, false), "Yes, she's a secretary.");
  EXPECT_EQ(ReplyText(32, true, true), "Yes, or a reporter.");
  EXPECT_EQ(ReplyText(15, true, true), "Yes, or an air hostess.");
  // An other word that stands for a wrong occupation is just wrong.
  EXPECT_EQ(ReplyText(1, false, true), "No, she's a secretary.");
}

TEST(WorkTexts, WavesNameTheOccupationInTwoDigits) {
  const TwoWaves woman = QuestionWaves(7);
  EXPECT_EQ(woman.first, "e9205.wav");
  EXPECT_EQ(woman.second, "e9107.wav");
  EXPECT_EQ(woman.pauseMs, 1200);
  EXPECT_EQ(QuestionWaves(17).first, "e9204.wav");
  EXPECT_EQ(ReplyWaves(40, true, false).first, "e9202.wav");
  EXPECT_EQ(ReplyWaves(40, true, false).second, "e9040.wav");
  EXPECT_EQ(ReplyWaves(10, true, true).second, "e9310.wav");
  EXPECT_EQ(ReplyWaves(10, false, true).first, "e9203.wav");
  EXPECT_EQ(ReplyWaves(10, false, true).second, "e9010.wav");
  EXPECT_EQ(ReplyWaves(10, false, true).pauseMs, 500);
}

// Every wave says what the screen shows: the question's second half, the reply after
// "Yes," or "No," and the reply to an other word.
TEST(WorkTexts, TheWavesSpeakTheShownTexts) {
  const auto words = ManifestWords();
  auto said = [&](const std::string& wave) {
    const auto it = words.find(wave);
    return it == words.end() ? "<missing " + wave + ">" : it->second;
  };
  for (int n = 1; n <= OccupationCount; ++n) {
    SCOPED_TRACE(n);
    const std::string question = QuestionText(n);
    EXPECT_EQ(said(QuestionWaves(n).first), "What do you call");
    EXPECT_EQ("What do you call " + said(QuestionWaves(n).second), question);
    EXPECT_EQ("No, " + said(ReplyWaves(n, false, false).second), ReplyText(n, false, false));
    EXPECT_EQ("Yes, " + said(ReplyWaves(n, true, true).second), ReplyText(n, true, true));
  }
  EXPECT_EQ(said("e9202.wav"), "Yes,");
  EXPECT_EQ(said("e9203.wav"), "No,");
  EXPECT_EQ(said(ChooseNumberSound), "Choose a number.");
  EXPECT_TRUE(words.count(WinnerSound));
}

TEST(WorkTexts, OccupationListAndItsHeading) {
  const std::string list = VocabText();
  EXPECT_EQ(list.substr(0, 4), "\r\n\r\n");
  EXPECT_EQ(list.substr(4, 34), " A secretary works in an office.\r\n");
  const std::string last = " An electrician works with electricity.";
  EXPECT_EQ(list.substr(list.size() - last.size()), last);  // no line break after the last
  int lines = 1;
  for (char c : list) lines += c == '\n';
  EXPECT_EQ(lines, 2 + OccupationCount);  // two empty lines, then one an occupation

  EXPECT_EQ(VocabHeading(0), "Occupation and description of work:");
  EXPECT_EQ(VocabHeading(1), "Métiers et description du travail:");
  EXPECT_EQ(VocabHeading(2), "Berufe und Arbeit:");
  EXPECT_EQ(VocabHeading(3), "Profesión y descripción del trabajo:");
  EXPECT_EQ(VocabHeading(4), "Zawody:");
  EXPECT_EQ(VocabHeading(-1), std::nullopt);
}

TEST(WorkTexts, LookUpOutsideTheTableGivesNothing) {
  EXPECT_EQ(LookUpOccupation(0), nullptr);
  EXPECT_EQ(LookUpOccupation(49), nullptr);
  EXPECT_STREQ(LookUpOccupation(39)->name, "chauffeur");
  EXPECT_TRUE(IsWoman(16));
  EXPECT_FALSE(IsWoman(17));
}

// --- The typed answer ---------------------------------------------------------------------

TEST(WorkAnswer, CheckOccupationAnswer) {
  struct Case {
    const char* typed;
    int asked;
    int level;
    bool right;
    bool synonym;
  };
  const Case cases[] = {
      {"secretary", 1, 2, true, false},
      {"Secretary.", 1, 2, true, false},  // pasted: capital and final full stop
      {"secretary.", 1, 1, true, false},
      {"secretary..", 1, 2, false, false},  // only one full stop goes
      {"secretary ", 1, 2, false, false},   // the space stays
      {"secretary ", 1, 1, false, false},   // and its last two characters are "y "
      {"secratery", 1, 1, true, false},
      {"secratery", 1, 2, false, false},
      {"secry", 1, 1, true, false},  // first three and last two are all level 1 looks at
      {"chaufeur", 39, 1, true, false},
      {"chaufeur", 39, 2, false, false},
      {"doctor", 10, 2, true, true},   // "Yes, or a nurse."
      {"surgeon", 10, 2, true, true},
      {"doctor", 40, 2, true, false},  // "Yes, he's a doctor."
      {"doctor", 1, 2, false, false},
      {"doctor", 1, 1, false, false},
      {"pilot", 15, 2, true, true},
      {"stewardess", 15, 1, true, true},
      {"pilot", 35, 2, true, false},
      {"stewardess", 35, 2, false, false},
      {"journalist", 32, 2, true, true},
      {"journalist.", 32, 2, true, true},
      {"journalist", 1, 2, false, true},  // an other word, but for another occupation
      {"saleswoman", 2, 2, true, true},
      {"priest", 23, 2, true, true},
      {"clerkess", 1, 2, true, true},
      {"driver", 39, 2, true, true},
      {"decorator", 28, 2, true, true},
      {"pharmacist", 9, 2, true, true},
      {"joiner", 19, 2, true, true},
      {"professor", 38, 2, true, true},
      {"translator", 14, 2, true, true},
      {"air hostess", 15, 2, true, false},
      {"airhostess", 15, 2, false, false},
      {"customs officer", 45, 1, true, false},
      {"", 1, 1, false, false},
      {".", 1, 1, false, false},
      {"ry", 1, 1, false, false},
      {"sec", 1, 1, false, false},
      {"she's a secretary", 1, 1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.typed + "\" for " + std::to_string(c.asked) +
                 " at level " + std::to_string(c.level));
    const Answer a = CheckOccupationAnswer(c.typed, c.asked, c.level);
    EXPECT_EQ(a.right, c.right);
    EXPECT_EQ(a.synonymUsed, c.synonym);
  }
}

TEST(WorkAnswer, KeyFilter) {
  struct Case {
    char32_t key;
    bool empty;
    std::optional<char32_t> typed;
  };
  const Case cases[] = {
      {'a', true, U'a'},   {'S', true, U's'},   {'z', false, U'z'},  {' ', false, U' '},
      {' ', true, {}},     {'.', true, U'.'},   {'.', false, U'.'},  {'1', false, {}},
      {'-', false, {}},    {'\'', false, {}},   {'@', false, {}},    {'`', false, {}},
      {U'é', false, U'é'}, {U'ж', false, U'ж'}, {'{', false, U'{'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<unsigned>(c.key));
    EXPECT_EQ(FilterAnswerKey(c.key, c.empty), c.typed);
  }
}

// --- The questions ------------------------------------------------------------------------

// Over many questions the harder game asks every occupation once before any again, turns to
// the men only when the women are used up (and the other way round), and then starts afresh.
TEST(WorkQuestions, HarderGameUsesUpEachPoolBeforeClearing) {
  UsedFlags used{};
  auto draw = Seeded(7);
  std::set<int> cycle;
  int cycles = 0;
  for (int i = 0; i < 48 * 40; ++i) {
    int womenLeft = 0, menLeft = 0;
    for (int n = 1; n <= 48; ++n)
      if (!used[static_cast<std::size_t>(n - 1)]) ++(IsWoman(n) ? womenLeft : menLeft);
    const Question q = AskOccupation(used, Mode::Harder, draw);
    ASSERT_GE(q.asked, 1);
    ASSERT_LE(q.asked, 48);
    EXPECT_EQ(q.asked, q.offered[0]);
    EXPECT_EQ(q.woman, IsWoman(q.asked));
    if (womenLeft == 0 && menLeft > 0) { EXPECT_FALSE(q.woman); }
    if (menLeft == 0 && womenLeft > 0) { EXPECT_TRUE(q.woman); }
    if (womenLeft + menLeft == 0) {
      EXPECT_EQ(cycle.size(), 48u);
      cycle.clear();
      ++cycles;
    }
    EXPECT_TRUE(cycle.insert(q.asked).second) << "asked twice in one round: " << q.asked;
    EXPECT_TRUE(used[static_cast<std::size_t>(q.asked - 1)]);
  }
  EXPECT_EQ(cycles, 39);
}

// The easy game offers five distinct unused occupations of one gender and asks one of them;
// it switches gender when fewer than five of one are left and clears only when both are.
TEST(WorkQuestions, EasyGameOffersFiveUnusedOfOneGender) {
  UsedFlags used{};
  auto draw = Seeded(11);
  std::map<int, int> askedAt;  // how often each position was the asked one
  int clears = 0;
  for (int i = 0; i < 3000; ++i) {
    int womenLeft = 0, menLeft = 0;
    for (int n = 1; n <= 48; ++n)
      if (!used[static_cast<std::size_t>(n - 1)]) ++(IsWoman(n) ? womenLeft : menLeft);
    const UsedFlags before = used;
    const Question q = AskOccupation(used, Mode::Easy, draw);
    const bool cleared = womenLeft < 5 && menLeft < 5;
    clears += cleared;
    if (!cleared && womenLeft < 5) { EXPECT_FALSE(q.woman); }
    if (!cleared && menLeft < 5) { EXPECT_TRUE(q.woman); }
    std::set<int> distinct;
    for (std::size_t k = 0; k < 5; ++k) {
      const int n = q.offered[k];
      ASSERT_GE(n, 1);
      ASSERT_LE(n, 48);
      EXPECT_EQ(IsWoman(n), q.woman);
      if (!cleared) {
        EXPECT_FALSE(before[static_cast<std::size_t>(n - 1)]) << n << " was used";
      }
      distinct.insert(n);
      if (n == q.asked) ++askedAt[static_cast<int>(k)];
    }
    EXPECT_EQ(distinct.size(), 5u);
    EXPECT_TRUE(distinct.count(q.asked));
    // Only the asked one is marked.
    int newlyUsed = 0;
    for (std::size_t n = 0; n < 48; ++n) newlyUsed += used[n] && (cleared || !before[n]);
    EXPECT_EQ(newlyUsed, 1);
  }
  EXPECT_GT(clears, 30);
  EXPECT_EQ(askedAt.size(), 5u);  // any of the five positions can be asked
}

// The draws follow the formula: int(size * draw) + first, drawn again while taken.
TEST(WorkQuestions, ScriptedDrawsPickTheNumbers) {
  UsedFlags used{};
  std::vector<double> script = {0.0, 0.999, 0.0 /* again 1 */, 0.5, 0.25, 0.75, 0.4};
  std::size_t next = 0;
  auto draw = [&] { return next < script.size() ? script[next++] : 0.0; };
  const Question q = AskOccupation(used, Mode::Easy, draw);
  EXPECT_TRUE(q.woman);
  EXPECT_EQ(q.offered, (std::array<int, 5>{1, 16, 9, 5, 13}));
  EXPECT_EQ(q.asked, 9);  // int(5 * 0.4) + 1 = position 3
  EXPECT_TRUE(used[8]);

  UsedFlags hard{};
  hard[0] = true;
  script = {0.0, 0.5};  // 1 is used: 25
  next = 0;
  EXPECT_EQ(AskOccupation(hard, Mode::Harder, draw).asked, 25);
}

// A generator stuck on one value still gives a question.
TEST(WorkQuestions, StuckDrawStillEnds) {
  UsedFlags used{};
  for (int i = 0; i < 100; ++i) {
    const Question q = AskOccupation(used, Mode::Easy, [] { return 0.0; });
    std::set<int> distinct(q.offered.begin(), q.offered.end());
    EXPECT_EQ(distinct.size(), 5u);
  }
  for (int i = 0; i < 100; ++i) AskOccupation(used, Mode::Harder, [] { return 0.0; });
}

// --- The board ----------------------------------------------------------------------------

TEST(WorkBoard, BoxesLieWhereTheirNumbersSay) {
  const auto b5 = LocateBox(5);
  ASSERT_TRUE(b5);
  EXPECT_EQ(b5->cell, 15);
  EXPECT_EQ(b5->left, 500);
  EXPECT_EQ(b5->top, 1600);
  const auto b4 = LocateBox(4);  // column 1 stands half a box higher
  EXPECT_EQ(b4->cell, 9);
  EXPECT_EQ(b4->left, 1400);
  EXPECT_EQ(b4->top, 250);
  EXPECT_EQ(LocateBox(7)->cell, 47);
  EXPECT_EQ(LocateBox(20)->cell, 38);
  EXPECT_FALSE(LocateBox(0));
  EXPECT_FALSE(LocateBox(21));
  std::set<int> cells;
  for (int k = 1; k <= BoxCount; ++k) cells.insert(LocateBox(k)->cell);
  EXPECT_EQ(cells.size(), 20u);
}

// A game of box wins for either player; the winner may come only with the last one.
TEST(WorkBoard, ChainsJoinTheSides) {
  struct Move {
    int player, box;
  };
  struct Case {
    const char* name;
    std::vector<Move> moves;
    int winner;
  };
  const Case cases[] = {
      {"player 1 across the second row", {{1, 5}, {1, 9}, {1, 12}, {1, 6}, {1, 14}}, 1},
      {"the same row from the right", {{1, 14}, {1, 6}, {1, 12}, {1, 9}, {1, 5}}, 1},
      {"the same row, completed in the middle", {{1, 14}, {1, 6}, {1, 9}, {1, 5}, {1, 12}}, 1},
      {"player 2 up the first column", {{2, 10}, {2, 17}, {2, 5}, {2, 13}}, 2},
      {"the same column from the top", {{2, 13}, {2, 5}, {2, 17}, {2, 10}}, 2},
      {"player 1 down a column does not cross", {{1, 4}, {1, 9}, {1, 1}, {1, 15}}, 0},
      {"player 2 along the top row does not climb",
       {{2, 13}, {2, 4}, {2, 16}, {2, 19}, {2, 2}},
       0},
      {"player 1's chain runs down and up again",
       {{1, 6}, {1, 18}, {1, 8}, {1, 1}, {1, 9}, {1, 13}, {1, 2}},
       1},
      {"player 2's chain found on its bottom box", {{2, 19}, {2, 6}, {2, 18}, {2, 8}, {2, 20}}, 2},
      {"player 1 zigzags along the bottom",
       {{1, 7}, {1, 3}, {1, 20}, {1, 15}, {1, 10}},
       1},
      {"the other player's boxes do not carry a chain",
       {{2, 5}, {2, 9}, {2, 12}, {2, 6}, {1, 14}, {1, 11}},
       0},
      {"a chain blocked by the other player", {{1, 14}, {1, 6}, {2, 12}, {1, 9}, {1, 5}}, 0},
      {"player 2 up the right-hand side past the other's row",
       {{1, 9}, {1, 12}, {1, 6}, {2, 7}, {2, 11}, {2, 14}, {2, 2}},
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Cells cells = NewBoard();
    int winner = 0;
    for (std::size_t i = 0; i < c.moves.size(); ++i) {
      EXPECT_EQ(winner, 0) << "won before the last box";
      winner = WinBox(cells, LocateBox(c.moves[i].box)->cell, c.moves[i].player);
    }
    EXPECT_EQ(winner, c.winner);
  }
}

// Each pass visits the cells in a fixed order and counts its own marks at once: a chain that
// runs up towards its player's edge waits for the second pass, one that runs along the
// visiting order is marked in one.
TEST(WorkBoard, SpreadChainsMarksInItsVisitingOrder) {
  Cells cells = NewBoard();
  for (int box : {14, 6, 12}) cells[static_cast<std::size_t>(LocateBox(box)->cell)] = 1;
  SpreadChains(cells, 1);
  for (int box : {14, 6, 12}) EXPECT_EQ(cells[static_cast<std::size_t>(LocateBox(box)->cell)], 3);

  // Player 1's 2, 6, 18, 8, 1, 9, 13 runs down to row 2 and up again to the top left: the
  // climb back (1 to 9 to 13) goes against the column pass and waits for the row pass.
  Cells snake = NewBoard();
  for (int box : {2, 6, 18, 8, 1, 9, 13})
    snake[static_cast<std::size_t>(LocateBox(box)->cell)] = 1;
  SpreadChains(snake, 1);
  for (int box : {2, 6, 18, 8, 1, 9, 13})
    EXPECT_EQ(snake[static_cast<std::size_t>(LocateBox(box)->cell)], 3) << box;
  // Player 2's cells are untouched by player 1's pass.
  Cells mixed = NewBoard();
  mixed[static_cast<std::size_t>(LocateBox(7)->cell)] = 2;
  SpreadChains(mixed, 1);
  EXPECT_EQ(mixed[static_cast<std::size_t>(LocateBox(7)->cell)], 2);
  SpreadChains(mixed, 2);
  EXPECT_EQ(mixed[static_cast<std::size_t>(LocateBox(7)->cell)], 4);
}

// Whoever wins boxes in whatever order, the two passes after each box find every chain a
// search over the whole board finds: a winner is never missed or invented.
TEST(WorkBoard, ChainsMatchASearchOverTheBoard) {
  auto searched = [](Cells cells, int player) {
    for (bool changed = true; changed;) {
      changed = false;
      for (int a = 1; a < CellCount; ++a) {
        if (cells[static_cast<std::size_t>(a)] != player) continue;
        for (int step : {-8, -7, -1, 1, 7, 8}) {
          const int b = a + step;
          if (b >= 0 && b < CellCount && cells[static_cast<std::size_t>(b)] == player + 2) {
            cells[static_cast<std::size_t>(a)] = player + 2;
            changed = true;
            break;
          }
        }
      }
    }
    const std::vector<int> goal =
        player == 1 ? std::vector<int>{8, 15, 22, 29} : std::vector<int>{8, 9, 17, 18, 26};
    for (int a : goal)
      if (cells[static_cast<std::size_t>(a)] == player + 2) return player;
    return 0;
  };
  std::mt19937 engine(5);
  for (int game = 0; game < 20000; ++game) {
    std::array<int, BoxCount> boxes{};
    for (int k = 0; k < BoxCount; ++k) boxes[static_cast<std::size_t>(k)] = k + 1;
    std::shuffle(boxes.begin(), boxes.end(), engine);
    Cells played = NewBoard(), owners = NewBoard();
    for (int box : boxes) {
      const int player = static_cast<int>(engine() % 2) + 1;
      const int cell = LocateBox(box)->cell;
      owners[static_cast<std::size_t>(cell)] = player;
      const int winner = WinBox(played, cell, player);
      ASSERT_EQ(winner, searched(owners, player)) << "game " << game << ", box " << box;
      // The chain marked on the board is there exactly when the player has won, and it is
      // a real chain: the player's boxes, each touching the next, from side to side.
      const std::vector<int> chain = WinningChain(played, player);
      ASSERT_EQ(chain.empty(), winner == 0) << "game " << game << ", box " << box;
      if (!chain.empty()) {
        const BoxPlace first = *LocateBox(chain.front()), last = *LocateBox(chain.back());
        EXPECT_EQ(player == 1 ? first.column : first.row, player == 1 ? 4 : 3);
        EXPECT_EQ(player == 1 ? last.column : last.row, 0);
        for (std::size_t i = 0; i < chain.size(); ++i) {
          const int a = LocateBox(chain[i])->cell;
          EXPECT_EQ(owners[static_cast<std::size_t>(a)], player);
          if (i == 0) continue;
          const int step = a - LocateBox(chain[i - 1])->cell;
          EXPECT_TRUE(step == -8 || step == -7 || step == -1 || step == 1 || step == 7 ||
                      step == 8)
              << "game " << game << ": " << chain[i - 1] << " and " << chain[i] << " apart";
        }
      }
      if (winner) break;
    }
  }
}

// The chain marked after a win: the fewest of the winner's boxes from the side they start at
// to the other, leaving out boxes that lead nowhere.
TEST(WorkBoard, WinningChainJoinsTheSidesInOrder) {
  struct Case {
    const char* name;
    int player;
    std::vector<int> boxes;  // all the player's boxes
    std::vector<int> chain;
  };
  const Case cases[] = {
      {"player 1 across the second row", 1, {5, 9, 12, 6, 14}, {14, 6, 12, 9, 5}},
      {"player 2 up the first column", 2, {13, 5, 17, 10}, {10, 17, 5, 13}},
      {"a chain that runs down and up again", 1, {2, 6, 18, 8, 1, 9, 13}, {2, 6, 18, 8, 1, 9, 13}},
      {"a branch that leads nowhere is left out", 1, {5, 9, 12, 6, 14, 19, 16, 20}, {14, 6, 12, 9, 5}},
      {"the shorter of two ways", 1, {2, 6, 18, 8, 1, 9, 13, 12}, {2, 6, 12, 9, 13}},
      {"no chain before a win", 1, {4, 9, 1, 15}, {}},
      {"the other player's chain is not this one's", 2, {5, 9, 12, 6, 14}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Cells cells = NewBoard();
    for (int box : c.boxes) WinBox(cells, LocateBox(box)->cell, c.player);
    EXPECT_EQ(WinningChain(cells, c.player), c.chain);
  }
  EXPECT_TRUE(WinningChain(NewBoard(), 0).empty());
  EXPECT_TRUE(WinningChain(NewBoard(), 3).empty());
}

TEST(WorkBoard, HexagonSpansWidenToTheMiddle) {
  const std::vector<Span> spans = HexagonSpans(500, 700);
  ASSERT_EQ(spans.size(), 59u);
  EXPECT_DOUBLE_EQ(spans.front().y, 715);
  EXPECT_DOUBLE_EQ(spans.front().left, 500 + 15 - 8.23);
  EXPECT_DOUBLE_EQ(spans.front().right, 500 + 660 + 8.23);
  EXPECT_NEAR(spans[29].left, 515 - 30 * 8.23, 1e-9);  // the widest, at y + 450
  EXPECT_DOUBLE_EQ(spans.back().y, 700 + 885);
  EXPECT_NEAR(spans.back().left, 515 - 8.23, 1e-9);
}

// --- The game -----------------------------------------------------------------------------

TEST(WorkGameTurns, TheLoserOfTheLastGameStarts) {
  WorkGame game;
  EXPECT_EQ(game.NewGame(Mode::Easy, "Anna", "Ben"), 2);  // the first game: player 2
  EXPECT_EQ(game.NextTurn(), 1);
  EXPECT_EQ(game.NextTurn(), 2);
  // Player 2 wins down the first column.
  for (int box : {13, 5, 17, 10}) {
    game.ChooseBox(box, Seeded(1));
    const BoxWon won = game.WinChosenBox();
    if (box == 10) {
      EXPECT_EQ(won.winner, 2);
      EXPECT_EQ(won.winnerText, "Ben wins.");
    }
    game.NextTurn();
    game.NextTurn();
  }
  EXPECT_EQ(game.WinnerName(), "Ben");
  EXPECT_EQ(game.NewGame(Mode::Easy, "Anna", "Ben"), 1);  // after player 2 won: player 1
  EXPECT_EQ(game.WinnerName(), "");
  EXPECT_EQ(game.OwnerOf(13), 0);
  EXPECT_EQ(game.NewGame(Mode::Easy, "Anna", "Ben"), 2);  // no winner: player 2 again
}

// Who starts the next game goes by the winner's number, whatever the names: players of the
// same name still see the loser start.
TEST(WorkGameTurns, TheNextStarterGoesByTheWinnersNumberNotName) {
  struct Case {
    const char* first;
    const char* second;
    int winner;
    int nextStarter;
  };
  const Case cases[] = {
      {"Anna", "Ben", 1, 2},  {"Anna", "Ben", 2, 1},  {"Sam", "Sam", 1, 2},
      {"Sam", "Sam", 2, 1},   {"", "", 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << '"' << c.first << "\" and \"" << c.second
                                    << "\", won by " << c.winner);
    WorkGame game;
    ASSERT_EQ(game.NewGame(Mode::Easy, c.first, c.second), 2);
    if (c.winner == 1) game.NextTurn();
    // Player 1 joins the sides along the second row, player 2 the top and the bottom down
    // the first column.
    const std::vector<int> chain =
        c.winner == 1 ? std::vector<int>{5, 9, 12, 6, 14} : std::vector<int>{13, 5, 17, 10};
    BoxWon won;
    for (int box : chain) {
      ASSERT_EQ(game.CurrentPlayer(), c.winner);
      game.ChooseBox(box, Seeded(3));
      won = game.WinChosenBox();
      game.NextTurn();
      game.NextTurn();
    }
    EXPECT_EQ(won.winner, c.winner);
    EXPECT_EQ(game.NewGame(Mode::Easy, c.first, c.second), c.nextStarter);
    // A game stopped before anyone won leaves player 2 to start again.
    EXPECT_EQ(game.NewGame(Mode::Easy, c.first, c.second), 2);
  }
}

TEST(WorkGameTurns, TypedBoxNumbers) {
  WorkGame game;
  game.NewGame(Mode::Harder, "Anna", "Ben");
  game.ChooseBox(12, Seeded(3));
  game.WinChosenBox();
  struct Case {
    const char* text;
    NumberEntry entry;
  };
  const Case cases[] = {{"", NumberEntry::Empty},      {"0", NumberEntry::OutOfRange},
                        {"21", NumberEntry::OutOfRange}, {"99", NumberEntry::OutOfRange},
                        {"12", NumberEntry::Taken},    {"1", NumberEntry::Chosen},
                        {"20", NumberEntry::Chosen},   {"07", NumberEntry::Chosen},
                        {"x", NumberEntry::OutOfRange}};
  for (const Case& c : cases) EXPECT_EQ(game.CheckNumber(c.text), c.entry) << c.text;
  EXPECT_EQ(game.OwnerOf(12), 2);
  EXPECT_FALSE(game.IsFree(12));
}

TEST(WorkGameTurns, RepliesOfBothGames) {
  WorkGame game;
  game.NewGame(Mode::Easy, "Anna", "Ben");
  std::vector<double> script = {0.0, 0.999, 0.5, 0.25, 0.75, 0.0};  // 1 16 9 5 13, asks 1
  std::size_t next = 0;
  const Question& q = game.ChooseBox(3, [&] { return script[next++]; });
  EXPECT_EQ(q.asked, 1);
  Reply r = game.AnswerOption(1);
  EXPECT_TRUE(r.right);
  EXPECT_EQ(r.text, "Yes, she's a secretary.");
  EXPECT_EQ(r.waves.second, "e9001.wav");
  r = game.AnswerOption(2);
  EXPECT_FALSE(r.right);
  EXPECT_EQ(r.given, 16);
  EXPECT_EQ(r.text, "No, she's a secretary.");

  game.NewGame(Mode::Harder, "Anna", "Ben");
  script = {9.0 / 48};  // nurse
  next = 0;
  EXPECT_EQ(game.ChooseBox(3, [&] { return script[next++]; }).asked, 10);
  r = game.AnswerTyped("doctor", 2);
  EXPECT_TRUE(r.right);
  EXPECT_EQ(r.text, "Yes, or a nurse.");
  EXPECT_EQ(r.waves.second, "e9310.wav");
  r = game.AnswerTyped("nurce", 2);
  EXPECT_EQ(r.given, 0);
  EXPECT_EQ(r.text, "No, she's a nurse.");
}

// --- The board in words ---------------------------------------------------------------------

// What a learner who cannot see the board hears: each player's boxes in number order whatever
// order they were won in, joined chains counted as the player's own, and the free boxes.
TEST(WorkBoardDescription, NamesEachPlayersBoxesAndTheFreeOnes) {
  struct Won {
    int box, player;
  };
  struct Case {
    const char* what;
    std::vector<Won> won;
    std::string said;
  };
  std::string allFree = "Free boxes: ";
  for (int box = 1; box <= 19; ++box) allFree += std::to_string(box) + (box < 19 ? ", " : "");
  allFree += " and 20.";
  std::vector<Won> everyBox;
  for (int box = 1; box <= BoxCount; ++box) everyBox.push_back({box, box <= 10 ? 1 : 2});
  const Case cases[] = {
      {"a new board", {}, "Anna has no box yet. Bob has no box yet. " + allFree},
      {"one box each, won out of order",
       {{12, 2}, {3, 1}},
       "Anna has box 3. Bob has box 12. Free boxes: 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, "
       "15, 16, 17, 18, 19 and 20."},
      {"boxes joined to a start edge stay the player's",
       {{13, 2}, {5, 2}, {7, 1}},
       "Anna has box 7. Bob has boxes 5 and 13. Free boxes: 1, 2, 3, 4, 6, 8, 9, 10, 11, 12, "
       "14, 15, 16, 17, 18, 19 and 20."},
      {"a full board",
       everyBox,
       "Anna has boxes 1, 2, 3, 4, 5, 6, 7, 8, 9 and 10. Bob has boxes 11, 12, 13, 14, 15, 16, "
       "17, 18, 19 and 20. No box is free."},
  };
  for (const Case& c : cases) {
    Cells cells = NewBoard();
    for (const Won& w : c.won) WinBox(cells, LocateBox(w.box)->cell, w.player);
    EXPECT_EQ(BoardDescription(cells, "Anna", "Bob"), c.said) << c.what;
  }
}
