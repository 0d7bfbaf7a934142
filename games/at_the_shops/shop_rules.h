#pragma once
// At the Shops' rules, free of any toolkit: the ten shops and their thirty goods, the files
// that belong to them, the drawing of shopping lists that keeps shops and goods from coming
// back too soon, and the shopkeeper reading a request and answering it with the score.
#include <array>
#include <functional>
#include <string>

namespace shops {

inline constexpr int ShopCount = 10;
inline constexpr int ItemCount = 30;
inline constexpr int SectionCount = 5;
inline constexpr int ListLength = 5;  // positions of a list; ShopItemCount of them are used

struct Shop {
  const char* signboard;  // as painted, mixed capitals and all
  const char* goods;      // the middle of "We sell ..., etc."
};
// Shop 1..10.
const Shop& ShopAt(int shopNumber);

struct Item {
  const char* quantity;  // "half a pound of"
  const char* noun;      // "roast beef"
  int shopNumber;
  const char* ending;    // added to the noun in "We don't sell ..." ("s." makes notebooks.)
};
// Item 1..30.
const Item& ItemAt(int itemNumber);

// The quantity phrase, noun and shop of an item; a number outside 1..30 leaves all three as
// they were and gives false.
bool LookUpItem(int itemNumber, std::string& quantity, std::string& noun, int& shopNumber);
// "We sell pens, pencils, notebooks, etc."; empty outside 1..10.
std::string DescribeShop(int shopNumber);
// The list caption: "two strawberry tarts".
std::string ItemCaption(int itemNumber);

// The street shows sections 0..4, each a left shop (side 1) and a right shop (side 2).
int ShopOf(int section, int side);
// Shop groups 1..10 run in street order, left before right: group g holds items 3g-2..3g.
int GroupOfItem(int itemNumber);
int ShopOfGroup(int group);

// File names that belong to items and shops.
std::string ItemPicture(int itemNumber);   // 60NN.jpg
std::string ShopPicture(int shopNumber);   // 61NN.jpg
std::string ItemSound(int itemNumber);     // e61NN.wav: the item with its quantity
std::string ShopSound(int shopNumber);     // e62NN.wav: the description
std::string NotSoldSound(int itemNumber);  // e63NN.wav: "We don't sell ..."

// The draw of shopping lists over a whole run of the screen: which shops and goods have been
// on a list since their flags were last cleared.
class ListDraw {
 public:
  using List = std::array<int, ListLength>;  // item per position, 0 for none

  // Clears the shop flags when fewer than `count` shops are still free, and the item flags
  // when fewer than `count` items are, or when the free items lie in fewer than `count` shops.
  void ClearUsedFlags(int count);
  // A new list of `count` (3..5) items from different shops, none of them used since the
  // flags were cleared. `reseed` runs before each position's draws; `draw` gives [0, 1).
  List MakeShoppingList(int count, const std::function<double()>& draw,
                        const std::function<void()>& reseed = {});

  bool shopUsed(int group) const { return m_shopUsed.at(static_cast<std::size_t>(group)); }
  bool itemUsed(int item) const { return m_itemUsed.at(static_cast<std::size_t>(item)); }

 private:
  int DrawItem(const List& list, int filled, const std::function<double()>& draw) const;
  bool Acceptable(int group, const List& list, int filled) const;

  std::array<bool, ShopCount + 1> m_shopUsed{};  // by group; [0] unused
  std::array<bool, ItemCount + 1> m_itemUsed{};  // by item; [0] unused
};

// Blanks out, capitals A..Z made small, a curly apostrophe (’ ‘ or ʼ) made '; every other
// character (apostrophes, digits, letters of other alphabets) kept as it is.
std::string NormaliseRequest(const std::string& text);

enum class Mode { Easy = 1, Harder = 2, Walk = 3 };

// Reply codes: 1 greeting, 2 goodbye, 3 you're welcome, 4 not understood, 5 not on the list,
// 6 not sold here, 7 the shop's description, 8..37 the item (code - 7) handed over.
enum ReplyCode {
  Greeting = 1,
  Goodbye = 2,
  Welcome = 3,
  NotUnderstood = 4,
  NotOnList = 5,
  NotSoldHere = 6,
  Description = 7,
  HandedOver = 8,  // + item - 1
};

struct Reply {
  int code = NotUnderstood;
  std::string caption;    // two lines joined by "\n"
  int askedItem = 0;      // the item the request named, 0 for none
  int shopNumber = 0;     // the shop at the counter
  int boughtPosition = 0; // 1..5: the list position emptied by this purchase, 0 for none
  bool listDone = false;  // this purchase was the last of the list
};

// The caption of a reply code; `item` for 5, 6 and 8..37, `shop` for 7.
std::string ReplyCaption(int code, int item, int shop);
// The first wave of a reply and the one that follows it a second later (empty when none).
std::string ReplySound(int code, int shop);
std::string ReplySecondSound(int code, int askedItem);
// The picture a reply shows: the item handed over or the shop's goods (empty when none).
std::string ReplyPicture(int code, int shop);

// One game at the counters: the list, what has been bought, the score.
class ShopGame {
 public:
  // A new game in `mode`: easy and harder games draw a list of `itemCount` items from `draws`.
  void Begin(Mode mode, int itemCount, int accuracyLevel, ListDraw& draws,
             const std::function<double()>& draw, const std::function<void()>& reseed = {});

  // The shopkeeper of `shopNumber` answers `request`.
  Reply AnswerRequest(const std::string& request, int shopNumber);

  // The closing caption: "Well done!" for the best score, "Good!" for any other above 0,
  // empty otherwise.
  std::string EndCaption() const;
  // The wave that says it: "eg009.wav" for "Well done!", "eg010.wav" for "Good!", else none.
  std::string EndWave() const;

  Mode mode() const { return m_mode; }
  int itemCount() const { return m_itemCount; }
  int score() const { return m_score; }
  int itemsBought() const { return m_itemsBought; }
  bool listDone() const { return m_itemsBought >= m_itemCount; }
  const ListDraw::List& shoppingList() const { return m_shoppingList; }
  const ListDraw::List& listItems() const { return m_listItems; }

 private:
  int FindItem(const std::string& request) const;
  int Points(const std::string& request, int item) const;

  Mode m_mode = Mode::Easy;
  int m_itemCount = 5;
  int m_accuracyLevel = 2;
  int m_score = 0;
  int m_itemsBought = 0;
  ListDraw::List m_shoppingList{};
  ListDraw::List m_listItems{};
};

}  // namespace shops
