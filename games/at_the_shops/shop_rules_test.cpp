/*
 * Checks the toolkit-free rules of At the Shops: the shop and item tables and their file names,
 * the list draw over many games, request normalising, and the shopkeeper's answers and scores.
 * DrawsFor feeds MakeShoppingList a fixed queue of draws in place of a random one, so a test can
 * name the items it wants. Tests that use real randomness seed std::mt19937, so each run draws the
 * same lists.
 */
#include "games/at_the_shops/shop_rules.h"

#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <random>
#include <set>
#include <sstream>

#include "shell/testing/sound_manifest.h"

using namespace shops;

namespace {

// Draws that pick the given items, one shop and one item per draw pair.
std::function<double()> DrawsFor(std::vector<int> items) {
  // The queue sits behind a shared_ptr because std::function copies its lambda, and every copy
  // must pop from the same queue.
  auto draws = std::make_shared<std::deque<double>>();
  for (int item : items) {
    // The shop draw: (item - 1) / 3 in integer division is the group less one, in tenths. For item
    // 27 that is 8 / 10.0 + 0.01 = 0.81; the 0.01 keeps the value off the edge of its tenth.
    draws->push_back((item - 1) / 3 / 10.0 + 0.01);
    // The item draw: the place within the group, 0..2, in thirds. For item 27, 26 % 3 = 2 gives
    // about 0.677.
    draws->push_back((item - 1) % 3 / 3.0 + 0.01);
  }
  return [draws] {
    // Once the queue runs dry every draw is 0.0.
    if (draws->empty()) return 0.0;
    const double d = draws->front();
    draws->pop_front();
    return d;
  };
}

std::vector<int> Used(const ListDraw::List& list) {
  std::vector<int> out;
  for (int item : list)
    if (item != 0) out.push_back(item);
  return out;
}

// How many shops the next list of `count` could still come from.
int FreeShopsAfterClearing(ListDraw draws, int count) {
  // The ListDraw is taken by value, so this clearing leaves the caller's flags untouched.
  draws.ClearUsedFlags(count);
  int free = 0;
  for (int g = 1; g <= ShopCount; ++g) {
    bool hasItem = false;
    for (int item = 3 * g - 2; item <= 3 * g; ++item) hasItem = hasItem || !draws.itemUsed(item);
    // A group counts when its shop flag is clear and at least one of its items 3g-2..3g is free.
    free += !draws.shopUsed(g) && hasItem;
  }
  return free;
}

}  // namespace

// --- The tables -------------------------------------------------------------------------

TEST(ShopTables, DescriptionsKeepTheirWording) {
  EXPECT_EQ(DescribeShop(1), "We sell pens, pencils, notebooks, etc.");
  EXPECT_EQ(DescribeShop(6), "We sell roast beef, ham, chops, etc.");
  EXPECT_EQ(DescribeShop(9), "We sell roses, daffoldils, flowerpots, etc.");
  EXPECT_EQ(DescribeShop(10), "We sell haddock, cod, prawns, etc.");
  // Shop numbers outside 1..10 give an empty description.
  EXPECT_EQ(DescribeShop(0), "");
  EXPECT_EQ(DescribeShop(11), "");
}

TEST(ShopTables, CaptionsHaveOneBlankBetweenQuantityAndNoun) {
  EXPECT_EQ(ItemCaption(1), "a notebook");
  EXPECT_EQ(ItemCaption(9), "two strawberry tarts");
  EXPECT_EQ(ItemCaption(28), "three pieces of haddock");
  EXPECT_EQ(ItemCaption(4), "half a pound of roast beef");
  for (int n = 1; n <= ItemCount; ++n) {
    const std::string caption = ItemCaption(n);
    EXPECT_EQ(caption.find("  "), std::string::npos) << caption;
    EXPECT_NE(caption.front(), ' ');
    EXPECT_NE(caption.back(), ' ');
  }
}

TEST(ShopTables, EachShopSellsTheThreeItemsOfItsGroupInStreetOrder) {
  const std::array<const char*, ShopCount> streetOrder = {
      "Stationer", "BUTCHER", "BAKER",   "SHOE SHOP",  "CLOTHES",
      "SPORTS SHOP", "CHEMIST", "Florist", "Fruit Shop", "Fishmonger"};
  for (int g = 1; g <= ShopCount; ++g) {
    EXPECT_STREQ(ShopAt(ShopOfGroup(g)).signboard, streetOrder[static_cast<std::size_t>(g - 1)]);
    for (int item = 3 * g - 2; item <= 3 * g; ++item) EXPECT_EQ(ItemAt(item).shopNumber, ShopOfGroup(g)) << item;
  }
  // Section 0 holds groups 1 and 2 and section 4 groups 9 and 10.
  EXPECT_STREQ(ShopAt(ShopOf(0, 1)).signboard, "Stationer");
  EXPECT_STREQ(ShopAt(ShopOf(0, 2)).signboard, "BUTCHER");
  EXPECT_STREQ(ShopAt(ShopOf(4, 1)).signboard, "Fruit Shop");
  EXPECT_STREQ(ShopAt(ShopOf(4, 2)).signboard, "Fishmonger");
}

TEST(ShopTables, LookUpItemLeavesTheCallersValuesOutsideTheTable) {
  std::string quantity = "q", noun = "n";
  int shop = 99;
  // Zero, one past the table and a negative number all fail.
  for (int n : {0, 31, -1}) {
    EXPECT_FALSE(LookUpItem(n, quantity, noun, shop));
    EXPECT_EQ(quantity, "q");
    EXPECT_EQ(noun, "n");
    EXPECT_EQ(shop, 99);
  }
  ASSERT_TRUE(LookUpItem(30, quantity, noun, shop));
  EXPECT_EQ(quantity, "a pound of");
  EXPECT_EQ(noun, "cod");
  EXPECT_EQ(shop, 10);
}

TEST(ShopTables, FileNamesCarryTwoDigits) {
  EXPECT_EQ(ItemPicture(7), "6007.jpg");
  EXPECT_EQ(ShopPicture(10), "6110.jpg");
  EXPECT_EQ(ItemSound(30), "e6130.wav");
  EXPECT_EQ(ShopSound(1), "e6201.wav");
  EXPECT_EQ(NotSoldSound(20), "e6320.wav");
}

// Every wave a reply plays is in the manifest, and the waves followed after a second fit it.
TEST(ShopTables, EveryReplyWaveIsInTheManifestAndFitsItsPause) {
  const std::set<std::string> names = ManifestWaves();
  // Five fixed names join every first and second wave any reply code gives.
  std::set<std::string> wanted = {"CarSound.wav", "scream.wav", "e6010.wav", "eg009.wav", "eg010.wav"};
  for (int code = Greeting; code <= HandedOver + ItemCount - 1; ++code)
    for (int n = 1; n <= ShopCount; ++n) {
      wanted.insert(ReplySound(code, n));
      // n * 3 passes items 3, 6, ..., 30 as the asked item.
      wanted.insert(ReplySecondSound(code, n * 3));
    }
  // Codes with no wave give an empty name, which is no file.
  wanted.erase("");
  for (const std::string& name : wanted) EXPECT_TRUE(names.count(name)) << name << " is missing";

  const std::map<std::string, int> pauses = TimingPauses();
  // The handed-over and not-sold waves are followed a second later by another, so their pause must
  // be at most 1000.
  for (const char* followed : {"e6008.wav", "e6009.wav"}) {
    ASSERT_TRUE(pauses.count(followed)) << followed;
    EXPECT_LE(pauses.at(followed), 1000) << followed;
  }
}

// --- The shopping list ------------------------------------------------------------------

TEST(ShoppingList, FiveItemListsGoThroughEveryShopAndItemBeforeStartingAfresh) {
  ListDraw draws;
  std::mt19937 generator(7);
  std::uniform_real_distribution<double> uniform(0.0, 1.0);
  auto draw = [&] { return uniform(generator); };
  for (int round = 0; round < 5; ++round) {
    std::multiset<int> items;
    for (int pair = 0; pair < 3; ++pair) {
      std::set<int> groups;
      for (int list = 0; list < 2; ++list)
        for (int item : Used(draws.MakeShoppingList(5, draw))) {
          items.insert(item);
          groups.insert(GroupOfItem(item));
        }
      // Two lists of five from different shops cover all ten shops, so no shop comes back before
      // both are drawn.
      EXPECT_EQ(groups.size(), 10u) << "lists " << 2 * pair + 1 << " and " << 2 * pair + 2;
    }
    // Six lists use every item once; the seventh finds them all used and starts afresh.
    EXPECT_EQ(items.size(), 30u);
    // The multiset keeps repeats that the set drops, so equal sizes show no item came twice in a
    // round.
    EXPECT_EQ(std::set<int>(items.begin(), items.end()).size(), 30u);
  }
}

TEST(ShoppingList, ShortListsNeverStickAndNeverRepeatAShop) {
  // One ListDraw per seed, so the flags build up over five hundred lists.
  for (int count : {3, 4, 5})
    for (unsigned seed : {1u, 2u, 3u}) {
      ListDraw draws;
      std::mt19937 generator(seed);
      std::uniform_real_distribution<double> uniform(0.0, 1.0);
      int reseeds = 0;
      for (int game = 0; game < 500; ++game) {
        // Checked on a copy before each draw: after the clearing the draw will do, enough shops
        // must be free to fill the list.
        ASSERT_GE(FreeShopsAfterClearing(draws, count), count) << "list " << game << " of " << count;
        const ListDraw::List list = draws.MakeShoppingList(count, [&] { return uniform(generator); }, [&] { ++reseeds; });
        const std::vector<int> items = Used(list);
        ASSERT_EQ(items.size(), static_cast<std::size_t>(count));
        for (int p = count; p < ListLength; ++p) EXPECT_EQ(list[static_cast<std::size_t>(p)], 0);
        std::set<int> groups;
        for (int item : items) groups.insert(GroupOfItem(item));
        EXPECT_EQ(groups.size(), items.size());
      }
      // reseed runs once per position filled, so count times a list.
      EXPECT_EQ(reseeds, 500 * count);
    }
}

// Nine lists of three that leave only the melon, the haddock and the prawns: three free items
// in two shops. Without the fourth rule no list of three could be drawn.
TEST(ShoppingList, FreeItemsInTooFewShopsAreClearedToo) {
  ListDraw draws;
  const std::vector<std::vector<int>> lists = {{1, 4, 7},   {10, 13, 16}, {19, 22, 26},
                                               {2, 5, 8},   {11, 14, 17}, {20, 23, 27},
                                               {3, 6, 9},   {12, 15, 18}, {21, 24, 30}};
  // The nine lists use every item but 25, 28 and 29, which lie in groups 9 and 10: three free
  // items but only two shops.
  for (const auto& wanted : lists) {
    const ListDraw::List list = draws.MakeShoppingList(3, DrawsFor(wanted));
    ASSERT_EQ(Used(list), wanted);
  }
  EXPECT_FALSE(draws.itemUsed(25));
  EXPECT_TRUE(draws.itemUsed(1));
  // Three free items are not fewer than three, so only the shop count sets off this clearing.
  draws.ClearUsedFlags(3);
  for (int item = 1; item <= ItemCount; ++item) EXPECT_FALSE(draws.itemUsed(item)) << item;
  EXPECT_EQ(Used(draws.MakeShoppingList(3, DrawsFor({1, 4, 7}))), (std::vector<int>{1, 4, 7}));
}

TEST(ShoppingList, RefusedDrawsAreDrawnAgain) {
  ListDraw draws;
  draws.MakeShoppingList(3, DrawsFor({1, 4, 7}));
  // The stationer is used already; the shoe shop and then the fishmonger are drawn a second
  // time for the same list: each is drawn again.
  const ListDraw::List list = draws.MakeShoppingList(3, [d = std::make_shared<std::deque<double>>(
                                                                std::deque<double>{0.05, 0.35, 0.01, 0.35, 0.15, 0.01,
                                                                                   0.95, 0.01, 0.95, 0.45, 0.99})]() {
    // Past the queue every draw is 0.99.
    if (d->empty()) return 0.99;
    const double x = d->front();
    d->pop_front();
    return x;
  });
  // After the first list groups 1..3 are used. Position 1: 0.05 is group 1, refused; 0.35 group 4,
  // 0.01 item 10. Position 2: 0.35 group 4, already on this list; 0.15 group 2 and 0.01 group 1,
  // both used; 0.95 group 10, 0.01 item 28. Position 3: 0.95 group 10 again; 0.45 group 5, 0.99
  // item 15.
  EXPECT_EQ(Used(list), (std::vector<int>{10, 28, 15}));
}

// --- Requests ---------------------------------------------------------------------------

TEST(Requests, NormaliseDropsBlanksAndLowersCapitalsOnly) {
  EXPECT_EQ(NormaliseRequest("I'd Like  TWO pens, please!"), "i'dliketwopens,please!");
  // The tab is not a blank and stays; Ä lies outside A..Z and keeps its capital.
  EXPECT_EQ(NormaliseRequest("\tÄpfel 42"), "\tÄpfel42");
  EXPECT_EQ(NormaliseRequest(""), "");
}

TEST(Requests, NormaliseReadsEveryApostropheAsOne) {
  // ’ and ‘ as phones and word processors type them, and ʼ, the letter apostrophe.
  for (const char* typed : {"I\u2019d like", "I\u2018d like", "I\u02BCd like", "I'd like"})
    EXPECT_EQ(NormaliseRequest(typed), "i'dlike") << typed;
  // Curly double quotes are not apostrophes and stay.
  EXPECT_EQ(NormaliseRequest("\u2019\u2019 \u201Cquoted\u201D"), "''\u201Cquoted\u201D");
  // A mark cut short keeps its bytes: only whole apostrophes are read.
  EXPECT_EQ(NormaliseRequest("I\xE2\x80"), "i\xE2\x80");
  EXPECT_EQ(NormaliseRequest("\xCA"), "\xCA");
}

// One table row: the request, the accuracy level, the items the list is drawn with, the shop at
// the counter, then the code, caption and score expected after that single request.
struct RequestCase {
  const char* request;
  int level;
  std::vector<int> list;
  int shop;
  int code;
  const char* caption;
  int score;
};

// A case names itself by its request and level, which stay the same from build to build; so the
// test runner's names do too, and they stay one line long.
void PrintTo(const RequestCase& c, std::ostream* os) {
  *os << '"' << c.request << "\" at level " << c.level;
}

class RequestTable : public ::testing::TestWithParam<RequestCase> {};

TEST_P(RequestTable, ShopkeeperAnswers) {
  const RequestCase& c = GetParam();
  ListDraw draws;
  ShopGame game;
  // A harder game steered by DrawsFor; the ASSERT shows the list came out as wanted before the
  // request is judged.
  game.Begin(Mode::Harder, static_cast<int>(c.list.size()), c.level, draws, DrawsFor(c.list));
  ASSERT_EQ(Used(game.shoppingList()), c.list);
  const Reply reply = game.AnswerRequest(c.request, c.shop);
  EXPECT_EQ(reply.code, c.code);
  EXPECT_EQ(reply.caption, c.caption);
  EXPECT_EQ(game.score(), c.score);
  EXPECT_EQ(game.itemsBought(), reply.code >= HandedOver ? 1 : 0);
}

const std::vector<int> Fruit = {27, 10, 1};  // apples, shoes, the notebook
const std::vector<int> Pencils = {2, 25, 5};  // pencils, the melon, the ham
const std::vector<int> Rackets = {18, 20, 22};  // the racket, the toothbrush, daffodils

// Several requests appear at both levels: the misspelt "lik" earns 4 at level 1 but 3 at level 2,
// and "notebok pleese" is understood only at level 1. Code 34 is HandedOver + 27 - 1, the apples.
// Asking at the wrong shop costs 2 in these rows, and a question about what is sold gets the
// description even when it names an item.
INSTANTIATE_TEST_SUITE_P(
    AtBothLevels, RequestTable,
    ::testing::Values(
        RequestCase{"I'd like two pounds of apples please", 2, Fruit, 5, 34, "There you are: \ntwo pounds of apples.", 4},
        RequestCase{"apples", 2, Fruit, 5, 34, "There you are: \ntwo pounds of apples.", 1},
        // The polite opening with a curly apostrophe, as a phone or a word processor types it.
        RequestCase{"I\u2019d like two pounds of apples please", 2, Fruit, 5, 34, "There you are: \ntwo pounds of apples.", 4},
        RequestCase{"I\u2018d like two pounds of apples please", 2, Fruit, 5, 34, "There you are: \ntwo pounds of apples.", 4},
        RequestCase{"I\u02BCd like two pounds of apples please", 1, Fruit, 5, 34, "There you are: \ntwo pounds of apples.", 4},
        RequestCase{"I\u2019d lik two pounds of apples please", 1, Fruit, 5, 34, "There you are: \ntwo pounds of apples.", 4},
        RequestCase{"I\u2019d lik two pounds of apples please", 2, Fruit, 5, 34, "There you are: \ntwo pounds of apples.", 3},
        RequestCase{"Could I have a pair of shoes please", 2, Fruit, 7, 17, "There you are: \na pair of shoes.", 4},
        RequestCase{"Id like a notebok pleese", 1, Fruit, 1, 8, "There you are: \na notebook.", 4},
        RequestCase{"Id like a notebok pleese", 2, Fruit, 1, 4, "I'm sorry.\nI don't understand.", 0},
        RequestCase{"two pensils please", 1, Pencils, 1, 9, "There you are: \nthree pencils.", 2},
        RequestCase{"two pensils please", 2, Pencils, 1, 5, "That's not on the list!", 0},
        RequestCase{"Two pounds of aples please", 1, Fruit, 5, 4, "I'm sorry.\nI don't understand.", 0},
        RequestCase{"Two pounds of aples please", 2, Fruit, 5, 4, "I'm sorry.\nI don't understand.", 0},
        RequestCase{"I want shampoo", 2, Pencils, 6, 12, "There you are: \na quarter of ham.", 1},
        RequestCase{"I want shampoo", 1, Fruit, 6, 5, "That's not on the list!", 0},
        RequestCase{"Two pens and a quarter of ham", 2, Pencils, 6, 5, "That's not on the list!", 0},
        RequestCase{"Hello, I'd like a melon", 2, Pencils, 6, 6, "I'm sorry.\nWe don't sell melons.", -2},
        RequestCase{"A toothbrush, please", 2, Rackets, 1, 6, "I'm sorry.\nWe don't sell toothbrushes.", -2},
        RequestCase{"Can I have a tenis raket", 1, Rackets, 8, 25, "There you are: \na tennis racket.", 3},
        RequestCase{"Hello", 2, Fruit, 1, 1, "Hello.\nWhat can I do for you?", 0},
        RequestCase{"Good afternoon!", 1, Fruit, 1, 1, "Hello.\nWhat can I do for you?", 0},
        RequestCase{"Goodbye", 2, Fruit, 1, 2, "Goodbye.", 0},
        RequestCase{"Thank you", 2, Fruit, 1, 3, "You're welcome.\nGoodbye.", 0},
        RequestCase{"thanks", 1, Fruit, 1, 4, "I'm sorry.\nI don't understand.", 0},
        RequestCase{"What do you sell?", 2, Fruit, 9, 7, "We sell roses, daffoldils, flowerpots, etc.", 0},
        RequestCase{"What do you sell? Apples", 2, Fruit, 5, 7, "We sell melons, grapes, apples, etc.", 0},
        RequestCase{"Я хочу яблоки 😀", 1, Fruit, 5, 4, "I'm sorry.\nI don't understand.", 0}));

// Buying empties the position in shoppingList while listItems keeps 27, so asking again is read as
// item 27 and answered NotOnList, with score and count unchanged.
TEST(Requests, ABoughtItemIsNoLongerOnTheList) {
  ListDraw draws;
  ShopGame game;
  game.Begin(Mode::Easy, 3, 2, draws, DrawsFor(Fruit));
  const Reply bought = game.AnswerRequest("apples", 5);
  EXPECT_EQ(bought.boughtPosition, 1);
  EXPECT_EQ(game.shoppingList()[0], 0);
  EXPECT_EQ(game.listItems()[0], 27);
  const Reply again = game.AnswerRequest("I'd like two pounds of apples please", 5);
  EXPECT_EQ(again.code, NotOnList);
  EXPECT_EQ(again.askedItem, 27);
  EXPECT_EQ(game.score(), 1);
  EXPECT_EQ(game.itemsBought(), 1);
}

TEST(Requests, TheLastItemEndsTheListWithItsVerdict) {
  struct Asked {
    const char* request;
    int shop;
  };
  struct Case {
    std::vector<Asked> requests;  // for the apples, the shoes and the notebook
    int score;
    const char* caption;
    const char* wave;
  };
  // The third case: apples at shop 1 cost 2, the bare names earn 1 each, and the second apples,
  // already bought, earn nothing: -2 + 3 = 1. The fourth: two misplaced requests cost 4, the rest
  // earn 2 + 1 + 1.
  const std::vector<Case> cases = {
      {{{"I'd like two pounds of apples please", 5}, {"I'd like a pair of shoes please", 7},
        {"Can I have a notebook please", 1}},
       12, "Well done!\nYou scored maximum points.", "eg009.wav"},
      {{{"apples", 5}, {"shoes", 7}, {"notebook", 1}}, 3, "Good!\nYou scored 3 points.", "eg010.wav"},
      {{{"apples", 1}, {"apples", 5}, {"shoes", 7}, {"apples", 5}, {"notebook", 1}}, 1,
       "Good!\nYou scored 1 points.", "eg010.wav"},
      {{{"apples", 1}, {"apples", 1}, {"two pounds of apples", 5}, {"shoes", 7}, {"notebook", 1}}, 0, "", ""},
      {{{"shoes", 1}, {"notebook", 7}, {"apples", 5}, {"shoes", 7}, {"notebook", 1}}, -1, "", ""},
  };
  for (const Case& c : cases) {
    ListDraw draws;
    ShopGame game;
    game.Begin(Mode::Harder, 3, 2, draws, DrawsFor(Fruit));
    Reply last;
    for (const Asked& asked : c.requests) {
      EXPECT_FALSE(game.listDone()) << asked.request;
      last = game.AnswerRequest(asked.request, asked.shop);
    }
    EXPECT_TRUE(last.listDone);
    EXPECT_EQ(game.score(), c.score);
    // A score of 0 or below gives no caption and no wave.
    EXPECT_EQ(game.EndCaption(), c.caption);
    EXPECT_EQ(game.EndWave(), c.wave);
  }
}

TEST(Requests, AWalkHasNoList) {
  ListDraw draws;
  ShopGame game;
  game.Begin(Mode::Walk, 5, 2, draws, DrawsFor({1, 4, 7, 10, 13}));
  // A walk draws nothing: the list stays empty and the draw's flags untouched.
  EXPECT_TRUE(Used(game.shoppingList()).empty());
  EXPECT_FALSE(draws.shopUsed(1));
}

TEST(Requests, RepliesPlayTheirWavesAndShowTheirPictures) {
  EXPECT_EQ(ReplySound(Greeting, 1), "e6002.wav");
  EXPECT_EQ(ReplySound(NotUnderstood, 1), "e6004.wav");
  EXPECT_EQ(ReplySound(Description, 4), "e6204.wav");
  EXPECT_EQ(ReplyPicture(Description, 4), "6104.jpg");
  EXPECT_EQ(ReplySound(NotSoldHere, 1), "e6009.wav");
  EXPECT_EQ(ReplySecondSound(NotSoldHere, 20), "e6320.wav");
  EXPECT_EQ(ReplyPicture(NotSoldHere, 1), "");
  // HandedOver + 26 is item 27: e6008, then its e61 wave, with its 60 picture.
  EXPECT_EQ(ReplySound(HandedOver + 26, 5), "e6008.wav");
  EXPECT_EQ(ReplySecondSound(HandedOver + 26, 27), "e6127.wav");
  EXPECT_EQ(ReplyPicture(HandedOver + 26, 5), "6027.jpg");
  EXPECT_EQ(ReplySecondSound(Greeting, 1), "");
}
