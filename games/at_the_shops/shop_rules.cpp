/*
 * Holds the shopping game's tables and rules: ten shops, thirty items three to a shop, and the
 * file names and captions tied to their numbers. ListDraw picks each shopping list from a random
 * source, keeping used-shop and used-item flags across lists so that later lists vary.
 * ShopGame::Begin stores a list. Each typed request then goes through AnswerRequest, which
 * normalises it, finds the item, checks it against the list and the shop, scores it and returns a
 * reply code and caption; the Reply* functions turn that code into sounds and a picture.
 * EndCaption and EndWave judge the final score against four points per item.
 */
#include "games/at_the_shops/shop_rules.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "shell/rules/typed_text.h"

namespace shops {

namespace {

// A shop's number is its place here plus one; `goods` is the text DescribeShop reads out.
constexpr std::array<Shop, ShopCount> Shops = {{
    {"Stationer", "pens, pencils, notebooks"},
    {"BAKER", "bread, tarts, cream cakes"},
    {"CLOTHES", "jeans, shirts, jackets"},
    {"CHEMIST", "toothpaste, toothbrushes, plasters"},
    {"Fruit Shop", "melons, grapes, apples"},
    {"BUTCHER", "roast beef, ham, chops"},
    {"SHOE SHOP", "shoes, sandals, boots"},
    {"SPORTS SHOP", "tennis balls, footballs, tennis rackets"},
    {"Florist", "roses, daffoldils, flowerpots"},
    {"Fishmonger", "haddock, cod, prawns"},
}};

// In the order the request reader tries them; three to a shop, in street order.
constexpr std::array<Item, ItemCount> Items = {{
    {"a", "notebook", 1, "s."},
    {"three", "pencils", 1, "."},
    {"two", "pens", 1, "."},
    {"half a pound of", "roast beef", 6, "."},
    {"a quarter of", "ham", 6, "."},
    {"two", "pork chops", 6, "."},
    {"four", "cream cakes", 2, "."},
    {"a loaf of", "bread", 2, "."},
    {"two strawberry", "tarts", 2, "."},
    {"a pair of", "shoes", 7, "."},
    {"a pair of", "sandals", 7, "."},
    {"a pair of", "boots", 7, "."},
    {"a pair of", "jeans", 3, "."},
    {"a white", "shirt", 3, "s."},
    {"a", "jacket", 3, "s."},
    {"a box of", "tennis balls", 8, "."},
    {"a", "football", 8, "s."},
    {"a", "tennis racket", 8, "s."},
    {"a tube of", "toothpaste", 4, "."},
    {"a", "toothbrush", 4, "es."},
    {"a packet of", "plasters", 4, "."},
    {"a bunch of", "daffodils", 9, "."},
    {"one", "rose", 9, "s."},
    {"six", "flowerpots", 9, "."},
    {"a", "melon", 5, "s."},
    {"a bunch of", "grapes", 5, "."},
    {"two pounds of", "apples", 5, "."},
    {"three pieces of", "haddock", 10, "."},
    {"half a pound of", "prawns", 10, "."},
    {"a pound of", "cod", 10, "."},
}};

// These are searched for in normalised requests, hence lower case without spaces; the tolerant
// lists count only at accuracy level 1.
constexpr std::array<const char*, 4> Greetings = {"hello", "goodday", "goodmorning", "goodafternoon"};
constexpr std::array<const char*, 4> PoliteOpenings = {"i'dlike", "iwouldlike", "couldihave", "canihave"};
constexpr std::array<const char*, 3> TolerantOpenings = {"idlik", "idlike", "i'dlik"};
constexpr std::array<const char*, 2> TolerantPlease = {"pleas", "pleese"};

// A list that cannot be completed would draw for ever; past this many refused draws the
// first acceptable shop and item in table order are taken instead.
constexpr int DrawLimit = 10000;

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

template <std::size_t N>
bool ContainsAny(const std::string& text, const std::array<const char*, N>& parts) {
  return std::any_of(parts.begin(), parts.end(), [&](const char* p) { return Contains(text, p); });
}

// Pads the number to two digits: ItemPicture(7) gives "6007.jpg" and ShopSound(10) gives
// "e6210.wav".
std::string Numbered(const char* prefix, int n, const char* suffix) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%s%02d%s", prefix, n, suffix);
  return buffer;
}

bool IsItem(int n) { return n >= 1 && n <= ItemCount; }
bool IsShop(int n) { return n >= 1 && n <= ShopCount; }

}  // namespace

// Numbers start at 1; at() throws std::out_of_range outside the table, so callers here check
// IsItem or IsShop first.
const Shop& ShopAt(int shopNumber) { return Shops.at(static_cast<std::size_t>(shopNumber - 1)); }
const Item& ItemAt(int itemNumber) { return Items.at(static_cast<std::size_t>(itemNumber - 1)); }

bool LookUpItem(int itemNumber, std::string& quantity, std::string& noun, int& shopNumber) {
  if (!IsItem(itemNumber)) return false;
  const Item& item = ItemAt(itemNumber);
  quantity = item.quantity;
  noun = item.noun;
  shopNumber = item.shopNumber;
  return true;
}

std::string DescribeShop(int shopNumber) {
  if (!IsShop(shopNumber)) return {};
  return std::string("We sell ") + ShopAt(shopNumber).goods + ", etc.";
}

std::string ItemCaption(int itemNumber) {
  if (!IsItem(itemNumber)) return {};
  return std::string(ItemAt(itemNumber).quantity) + " " + ItemAt(itemNumber).noun;
}

// Side 1 holds shops section+1 and the other side section+6, so sections 0 to 4 give shops 1–5 and
// 6–10.
int ShopOf(int section, int side) { return section + (side == 1 ? 1 : 6); }
int GroupOfItem(int itemNumber) { return (itemNumber - 1) / 3 + 1; }
// Groups alternate sides of the street: group 4 gives ShopOf(1, 2) = 7, the shoe shop, which sells
// items 10 to 12.
int ShopOfGroup(int group) { return ShopOf((group - 1) / 2, group % 2 == 1 ? 1 : 2); }

std::string ItemPicture(int itemNumber) { return Numbered("60", itemNumber, ".jpg"); }
std::string ShopPicture(int shopNumber) { return Numbered("61", shopNumber, ".jpg"); }
std::string ItemSound(int itemNumber) { return Numbered("e61", itemNumber, ".wav"); }
std::string ShopSound(int shopNumber) { return Numbered("e62", shopNumber, ".wav"); }
std::string NotSoldSound(int itemNumber) { return Numbered("e63", itemNumber, ".wav"); }

// --- The shopping list ------------------------------------------------------------------

void ListDraw::ClearUsedFlags(int count) {
  // Flags carry over between lists; each kind is cleared only when what is still free could not
  // fill a list of `count`. Shop flags are indexed by group, as MakeShoppingList sets them.
  auto groupHasFreeItem = [this](int g) {
    for (int item = 3 * g - 2; item <= 3 * g; ++item)
      if (!itemUsed(item)) return true;
    return false;
  };
  int freeShops = 0;
  for (int g = 1; g <= ShopCount; ++g) freeShops += !shopUsed(g) && groupHasFreeItem(g);
  if (freeShops < count) std::fill(m_shopUsed.begin(), m_shopUsed.end(), false);

  const int freeItems = static_cast<int>(std::count(m_itemUsed.begin() + 1, m_itemUsed.end(), false));
  if (freeItems < count) std::fill(m_itemUsed.begin(), m_itemUsed.end(), false);

  // Enough free items may still lie in too few shops for a list of different shops.
  int shopsWithFreeItems = 0;
  for (int g = 1; g <= ShopCount; ++g) shopsWithFreeItems += groupHasFreeItem(g);
  if (shopsWithFreeItems < count) std::fill(m_itemUsed.begin(), m_itemUsed.end(), false);
}

bool ListDraw::Acceptable(int group, const List& list, int filled) const {
  // Refuses a group whose shop an earlier list used, or one that already gave an entry to this
  // list, so one list never names two items from the same shop.
  if (shopUsed(group)) return false;
  for (int p = 0; p < filled; ++p)
    if (GroupOfItem(list[static_cast<std::size_t>(p)]) == group) return false;
  return true;
}

int ListDraw::DrawItem(const List& list, int filled, const std::function<double()>& draw) const {
  for (int tries = 0; tries < DrawLimit; ++tries) {
    // With draw() in [0,1), ten times the value picks the group and three times a second value
    // picks one of its items. For example, 0.47 gives g 4 (group 5), then 0.9 gives r 2 and item
    // 3·4+2+1 = 15, the jacket. A refused group or a used item just costs a try.
    const int g = static_cast<int>(10 * draw());
    if (g < 0 || g > 9 || !Acceptable(g + 1, list, filled)) continue;
    const int r = static_cast<int>(3 * draw());
    const int item = 3 * g + std::clamp(r, 0, 2) + 1;
    if (!itemUsed(item)) return item;
  }
  // After DrawLimit tries, the lowest-numbered acceptable free item is taken, whatever draw
  // returns.
  for (int item = 1; item <= ItemCount; ++item)
    if (Acceptable(GroupOfItem(item), list, filled) && !itemUsed(item)) return item;
  return 0;  // the clearing rules leave enough free shops: never reached
}

ListDraw::List ListDraw::MakeShoppingList(int count, const std::function<double()>& draw,
                                          const std::function<void()>& reseed) {
  count = std::clamp(count, 3, ListLength);
  ClearUsedFlags(count);
  List list{};
  for (int p = 0; p < count; ++p) {
    if (reseed) reseed();
    const int item = DrawItem(list, p, draw);
    list[static_cast<std::size_t>(p)] = item;
    // Marks this group's shop and this item as used, so they are refused for the rest of this list
    // and for later lists until ClearUsedFlags clears them.
    m_shopUsed[static_cast<std::size_t>(GroupOfItem(item))] = true;
    m_itemUsed[static_cast<std::size_t>(item)] = true;
  }
  return list;
}

// --- The counter ------------------------------------------------------------------------

namespace {

// The apostrophes phones and word processors type instead of ' (U+2019 and U+2018, the
// curly ones, and U+02BC), in UTF-8; 0 when `text` holds none at `at`.
std::size_t ApostropheLength(const std::string& text, std::size_t at) {
  static constexpr std::array<const char*, 3> Apostrophes = {"\xE2\x80\x99", "\xE2\x80\x98",
                                                             "\xCA\xBC"};
  for (const char* a : Apostrophes) {
    const std::string_view mark(a);
    if (text.compare(at, mark.size(), mark) == 0) return mark.size();
  }
  return 0;
}

}  // namespace

std::string NormaliseRequest(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == ' ') continue;
    // "I’d like" is "I'd like": the polite opening must not hang on which key made the mark.
    if (const std::size_t n = ApostropheLength(text, i); n > 0) {
      out.push_back('\'');
      // Skips the rest of the multi-byte mark; the loop's ++i takes its last byte.
      i += n - 1;
      continue;
    }
    out.push_back(kit::LowerAscii(c));
  }
  return out;
}

// Fixed replies have their own codes; any other code is read as item code - 7 handed over,
// captioned like "There you are: \na loaf of bread.".
std::string ReplyCaption(int code, int item, int shop) {
  switch (code) {
    case Greeting:
      return "Hello.\nWhat can I do for you?";
    case Goodbye:
      return "Goodbye.";
    case Welcome:
      return "You're welcome.\nGoodbye.";
    case NotUnderstood:
      return "I'm sorry.\nI don't understand.";
    case NotOnList:
      return "That's not on the list!";
    case NotSoldHere:
      // `ending` completes the plural: "toothbrush" + "es." gives "We don't sell toothbrushes.".
      return IsItem(item) ? std::string("I'm sorry.\nWe don't sell ") + ItemAt(item).noun + ItemAt(item).ending
                          : std::string();
    case Description:
      return DescribeShop(shop);
    default:
      return IsItem(code - 7) ? "There you are: \n" + ItemCaption(code - 7) + "." : std::string();
  }
}

std::string ReplySound(int code, int shop) {
  switch (code) {
    case Greeting: return "e6002.wav";
    case Goodbye: return "e6003.wav";
    case Welcome: return "e6006.wav";
    case NotUnderstood: return "e6004.wav";
    case NotOnList: return "e6007.wav";
    case NotSoldHere: return "e6009.wav";
    case Description: return IsShop(shop) ? ShopSound(shop) : std::string();
    default: return IsItem(code - 7) ? "e6008.wav" : std::string();
  }
}

// A second sound goes only with an item this shop refused or an item handed over.
std::string ReplySecondSound(int code, int askedItem) {
  if (code == NotSoldHere && IsItem(askedItem)) return NotSoldSound(askedItem);
  if (IsItem(code - 7)) return ItemSound(code - 7);
  return {};
}

std::string ReplyPicture(int code, int shop) {
  if (code == Description && IsShop(shop)) return ShopPicture(shop);
  if (IsItem(code - 7)) return ItemPicture(code - 7);
  return {};
}

void ShopGame::Begin(Mode mode, int itemCount, int accuracyLevel, ListDraw& draws,
                     const std::function<double()>& draw, const std::function<void()>& reseed) {
  // Resets score, purchases and list on every call; in Walk mode the list stays empty, so any item
  // asked for gets NotOnList.
  m_mode = mode;
  m_itemCount = std::clamp(itemCount, 3, ListLength);
  m_accuracyLevel = accuracyLevel;
  m_score = 0;
  m_itemsBought = 0;
  m_shoppingList = {};
  m_listItems = {};
  if (mode == Mode::Walk) return;
  m_listItems = draws.MakeShoppingList(m_itemCount, draw, reseed);
  // m_listItems keeps the drawn list, while m_shoppingList has each entry set to 0 when it is
  // bought.
  m_shoppingList = m_listItems;
}

int ShopGame::FindItem(const std::string& request) const {
  // Items are tried in table order and the first match wins. At accuracy level 1 a misspelt name
  // is accepted if its first three and last two letters appear, so "apairofsandels" finds sandals
  // through "san" and "ls".
  for (int n = 1; n <= ItemCount; ++n) {
    const std::string noun = NormaliseRequest(ItemAt(n).noun);
    if (Contains(request, noun)) return n;
    if (m_accuracyLevel == 1 && Contains(request, noun.substr(0, 3)) &&
        Contains(request, noun.substr(noun.size() - 2)))
      return n;
  }
  return 0;
}

// The points of a purchase: the item itself, its quantity, a polite opening and "please".
int ShopGame::Points(const std::string& request, int item) const {
  const bool tolerant = m_accuracyLevel == 1;
  int points = 1;
  if (Contains(request, NormaliseRequest(ItemAt(item).quantity))) ++points;
  if (ContainsAny(request, PoliteOpenings) || (tolerant && ContainsAny(request, TolerantOpenings))) ++points;
  if (Contains(request, "please") || (tolerant && ContainsAny(request, TolerantPlease))) ++points;
  return points;
}

Reply ShopGame::AnswerRequest(const std::string& request, int shopNumber) {
  const std::string text = NormaliseRequest(request);
  Reply reply;
  reply.shopNumber = shopNumber;
  // This is checked first, so it wins even when the text also names an item.
  if (Contains(text, "whatdoyousell")) {
    reply.code = Description;
  } else if (const int item = FindItem(text); item == 0) {
    // Small talk is looked for only when no item is named.
    reply.code = ContainsAny(text, Greetings)      ? Greeting
                 : Contains(text, "goodbye")       ? Goodbye
                 : Contains(text, "thankyou")      ? Welcome
                                                   : NotUnderstood;
  } else {
    reply.askedItem = item;
    const auto at = std::find(m_shoppingList.begin(), m_shoppingList.end(), item);
    if (at == m_shoppingList.end()) {
      reply.code = NotOnList;
    } else if (ItemAt(item).shopNumber == shopNumber) {
      reply.code = HandedOver + item - 1;
      m_score += Points(text, item);
      ++m_itemsBought;
      reply.listDone = listDone();
      reply.boughtPosition = static_cast<int>(at - m_shoppingList.begin()) + 1;
      *at = 0;
    } else {
      // Asking the wrong shop for a listed item costs 2 points, so the score can drop to zero or
      // below.
      reply.code = NotSoldHere;
      m_score -= 2;
    }
  }
  reply.caption = ReplyCaption(reply.code, reply.askedItem, shopNumber);
  return reply;
}

std::string ShopGame::EndCaption() const {
  // 4 points per item is the top score; a score of zero or below gets no caption.
  if (m_score == 4 * m_itemCount) return "Well done!\nYou scored maximum points.";
  if (m_score > 0) return "Good!\nYou scored " + std::to_string(m_score) + " points.";
  return {};
}

std::string ShopGame::EndWave() const {
  if (m_score == 4 * m_itemCount) return "eg009.wav";
  if (m_score > 0) return "eg010.wav";
  return {};
}

}  // namespace shops
