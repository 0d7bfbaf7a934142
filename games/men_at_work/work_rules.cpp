/*
 * Implements the rules of the occupation quiz and its twenty-box connection board. A fixed table
 * of 48 occupations feeds every question, option, reply, list and wave text, and numbers up to
 * WomenCount are phrased as women. AskOccupation draws questions with DrawNumber from a
 * caller-supplied uniform generator and marks them in a used-flag array. Each board box sits on
 * one cell of a 64-cell array eight cells wide; WinBox adds the player's number to a cell, and
 * SpreadChains grows joined values outward from the edge cells NewBoard seeds. WorkGame keeps one
 * game's state: NewGame, then ChooseBox stores the box and its question, AnswerOption or
 * AnswerTyped builds the Reply, WinChosenBox commits the box after a right answer, and NextTurn
 * alternates the players.
 */
#include "games/men_at_work/work_rules.h"

#include <algorithm>
#include <cstdio>

#include "shell/rules/typed_text.h"

namespace work {

namespace {

// clang-format off
constexpr std::array<Occupation, OccupationCount> Occupations = {{
  {"secretary", "works in an office"},
  {"shop assistant", "sells things"},
  {"hairdresser", "cuts hair"},
  {"cook", "prepares food"},
  {"housewife", "stays at home"},
  {"dentist", "inspects teeth"},
  {"teacher", "gives lessons"},
  {"waitress", "serves in a cafe"},
  {"chemist", "makes up medicines"},
  {"nurse", "works in a hospital"},
  {"cleaner", "cleans offices"},
  {"receptionist", "greets guests"},
  {"librarian", "works with books"},
  {"interpreter", "speaks foreign languages"},
  {"air hostess", "works on an aeroplane"},
  {"laundress", "washes clothes"},
  {"engineer", "works with machines"},
  {"architect", "designs houses"},
  {"carpenter", "works with wood"},
  {"fireman", "puts out fires"},
  {"porter", "carries suitcases"},
  {"conductor", "checks tickets"},
  {"vicar", "works in a church"},
  {"photographer", "takes photos"},
  {"actor", "performs in a theatre"},
  {"musician", "plays an instrument"},
  {"headmaster", "runs a school"},
  {"painter", "decorates houses"},
  {"florist", "has a flower shop"},
  {"fisherman", "catches fish"},
  {"farmer", "works in the fields"},
  {"reporter", "writes for a newspaper"},
  {"miner", "works underground"},
  {"sailor", "works on a ship"},
  {"pilot", "flies an aeroplane"},
  {"butcher", "sells meat"},
  {"soldier", "is in the army"},
  {"lecturer", "teaches in a university"},
  {"chauffeur", "drives a car"},
  {"doctor", "treats sick people"},
  {"gardener", "works in a garden"},
  {"baker", "makes bread"},
  {"mechanic", "repairs cars"},
  {"plumber", "repairs burst pipes"},
  {"customs officer", "looks for smuggled goods"},
  {"policeman", "arrests criminals"},
  {"postman", "delivers letters"},
  {"electrician", "works with electricity"},
}};
// clang-format on

// A word the harder game takes for an occupation; `onlyFor` limits it to that question.
struct OtherWord {
  const char* typed;
  const char* takenAs;
  const char* onlyFor;  // null: any question
};
// clang-format off
constexpr std::array<OtherWord, 17> OtherWords = {{
  {"journalist", "reporter", nullptr},
  {"salesperson", "shop assistant", nullptr},
  {"saleswoman", "shop assistant", nullptr},
  {"minister", "vicar", nullptr},
  {"priest", "vicar", nullptr},
  {"typist", "secretary", nullptr},
  {"clerkess", "secretary", nullptr},
  {"driver", "chauffeur", nullptr},
  {"decorator", "painter", nullptr},
  {"pharmacist", "chemist", nullptr},
  {"joiner", "carpenter", nullptr},
  {"professor", "lecturer", nullptr},
  // A doctor or a surgeon is the right answer only to the nurse's question (and "doctor" to
  // the doctor's own); a pilot or a stewardess only to the air hostess's.
  {"doctor", "nurse", "nurse"},
  {"surgeon", "nurse", "nurse"},
  {"pilot", "air hostess", "air hostess"},
  {"stewardess", "air hostess", "air hostess"},
  {"translator", "interpreter", nullptr},
}};
// clang-format on

// Box numbers by row, then column.
// clang-format off
constexpr int BoxNumbers[BoardRows][BoardColumns] = {
  {13,  4, 16, 19,  2},
  { 5,  9, 12,  6, 14},
  {17,  1,  8, 18, 11},
  {10, 15, 20,  3,  7},
};
// clang-format on
constexpr std::array<int, BoardColumns> ColumnBase = {8, 9, 17, 18, 26};

// Right to left by columns (the edge column first), each from the top; then bottom to top by
// rows, each in the order of columns 0, 2, 4, 1, 3 and the edge column.
// clang-format off
constexpr std::array<int, 48> SpreadOrder = {
  27, 34, 41, 48,  26, 33, 40, 47,  18, 25, 32, 39,  17, 24, 31, 38,  9, 16, 23, 30,
  8, 15, 22, 29,
  29, 38, 47, 30, 39, 48,  22, 31, 40, 23, 32, 41,  15, 24, 33, 16, 25, 34,
  8, 17, 26, 9, 18, 27,
};
// clang-format on
constexpr std::array<int, 6> NeighbourSteps = {-8, -7, -1, 1, 7, 8};

// A draw that keeps failing (a stuck generator) must not hang the game: after this many, the
// first acceptable number from the last one drawn is taken.
constexpr int MaxRedraws = 10000;

// Pads to two digits, so 7 gives "07" and the wave names built from it keep one length; snprintf
// cuts off, rather than overruns, a number too wide for the buffer.
std::string TwoDigits(int n) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%02d", n);
  return buffer;
}

// A number outside 1..48 falls back to the first occupation, so the text builders below never
// dereference null; At(0) reads as the secretary.
const Occupation& At(int number) {
  const Occupation* o = LookUpOccupation(number);
  return o ? *o : Occupations[0];
}

// Gives "a secretary" or "an engineer", used by the option captions, the replies and nothing that
// needs a capital.
std::string WithArticle(int number) {
  const char* name = At(number).name;
  return std::string(Article(name)) + " " + name;
}

// A number of `size` starting at `first` that `acceptable` takes.
int DrawNumber(int first, int size, const std::function<bool(int)>& acceptable,
               const std::function<double()>& draw) {
  int n = first;
  for (int tries = 0; tries < MaxRedraws; ++tries) {
    // With size 16 and first 1, a draw of 0.999 gives 1 + 15 = 16. The range test on the next line
    // rejects a draw of 1.0 or a negative one that would leave the pool.
    n = first + static_cast<int>(size * draw());
    if (n >= first && n < first + size && acceptable(n)) return n;
  }
  // Scans the pool once, starting at the last drawn number and wrapping round: with first 1, size
  // 16 and n 16 it tries 16, 1, 2 and so on. The double modulo keeps the offset non-negative even
  // when n lies below first.
  for (int k = 0; k < size; ++k) {
    const int candidate = first + ((n - first + k) % size + size) % size;
    if (acceptable(candidate)) return candidate;
  }
  // Reached only when no number in the pool is acceptable.
  return first;
}

}  // namespace

// --- The occupations ----------------------------------------------------------------------

const Occupation* LookUpOccupation(int number) {
  if (number < 1 || number > OccupationCount) return nullptr;
  // Numbers are 1-based, so occupation n sits at index n − 1.
  return &Occupations[static_cast<std::size_t>(number - 1)];
}

bool IsWoman(int number) { return number >= 1 && number <= WomenCount; }

const char* Article(std::string_view name) {
  // Only the first letter is looked at, and only a, e and i count, so "engineer" takes "an" and
  // "plumber" takes "a". An empty name takes "a".
  if (!name.empty() && (name[0] == 'a' || name[0] == 'e' || name[0] == 'i')) return "an";
  return "a";
}

std::string QuestionText(int number) {
  return std::string("What do you call a ") + (IsWoman(number) ? "woman who " : "man who ") +
         At(number).description + "?";
}

std::string OptionCaption(int position, int number) {
  return std::to_string(position) + (IsWoman(number) ? "  She's " : "  He's ") +
         WithArticle(number) + ".";
}

// Ends in a space so the typed answer follows the article directly.
std::string InputLabelText(int number) {
  return (IsWoman(number) ? " She's " : " He's ") + std::string(Article(At(number).name)) + " ";
}

// A right answer given by an accepted other word names the table's word instead of repeating the
// gender, as in "Yes, or a reporter."; a wrong one always restates it, whatever synonymUsed says.
std::string ReplyText(int asked, bool right, bool synonymUsed) {
  std::string text = right ? "Yes, " : "No, ";
  if (right && synonymUsed)
    text += "or ";
  else
    text += IsWoman(asked) ? "she's " : "he's ";
  return text + WithArticle(asked) + ".";
}

TwoWaves QuestionWaves(int asked) {
  // The first wave is chosen by gender and the second by the two-digit number, so asking 7 gives
  // "e9107.wav" as its second wave.
  return {IsWoman(asked) ? "e9205.wav" : "e9204.wav", "e91" + TwoDigits(asked) + ".wav",
          QuestionPauseMs};
}

TwoWaves ReplyWaves(int asked, bool right, bool synonymUsed) {
  // The prefix switches under exactly the condition that makes ReplyText say "or", so the spoken
  // reply matches the shown one; 10, right by another word, gives "e9310.wav".
  return {right ? "e9202.wav" : "e9203.wav",
          (right && synonymUsed ? "e93" : "e90") + TwoDigits(asked) + ".wav", ReplyPauseMs};
}

// --- The occupation list ------------------------------------------------------------------

std::optional<std::string> VocabHeading(int helpLanguage) {
  switch (helpLanguage) {
    case 0: return "Occupation and description of work:";
    case 1: return "Métiers et description du travail:";
    case 2: return "Berufe und Arbeit:";
    case 3: return "Profesión y descripción del trabajo:";
    case 4: return "Zawody:";
    // Any other value, including a negative one, yields nothing, and the caller keeps the heading
    // it had.
    default: return std::nullopt;
  }
}

std::string VocabText() {
  // The text begins with two CR LF pairs; the loop puts CR LF between lines but none after the
  // last.
  std::string text = "\r\n\r\n";
  for (int n = 1; n <= OccupationCount; ++n) {
    const Occupation& o = At(n);
    // Article returns "an" or "a", and only "an" has a second character, so testing [1] picks the
    // capitalised form without a second vowel check.
    text += std::string(" ") + (Article(o.name)[1] ? "An " : "A ") + o.name + " " +
            o.description + ".";
    if (n < OccupationCount) text += "\r\n";
  }
  return text;
}

// --- The questions ------------------------------------------------------------------------

Question AskOccupation(UsedFlags& used, Mode mode, const std::function<double()>& draw) {
  auto isUsed = [&used](int n) { return used[static_cast<std::size_t>(n - 1)]; };
  const bool easy = mode == Mode::Easy;
  int first = 1, size = OccupationCount;
  // This loop runs at most twice. After a clear all 48 numbers are unused, so both pools have
  // enough.
  for (;;) {
    int women = 0, men = 0;
    for (int n = 1; n <= OccupationCount; ++n)
      if (!isUsed(n)) ++(IsWoman(n) ? women : men);
    // The easy game offers five of one gender, so a pool needs five unused numbers.
    const int enough = easy ? 5 : 1;
    // Example: in the easy game with 3 women and 20 men left, only men qualify, so the draw uses
    // the pool 17..48.
    const bool womenLeft = women >= enough, menLeft = men >= enough;
    if (womenLeft && !menLeft) {
      first = 1, size = WomenCount;
    } else if (menLeft && !womenLeft) {
      first = WomenCount + 1, size = OccupationCount - WomenCount;
    } else if (womenLeft && menLeft) {
      first = 1, size = OccupationCount;
    } else {
      // A clear happens only when neither pool has enough. In the harder game that means all 48
      // are used; in the easy game it means both genders are below five.
      used = {};
      continue;
    }
    break;
  }

  Question q;
  q.offered[0] = DrawNumber(first, size, [&](int n) { return !isUsed(n); }, draw);
  q.woman = IsWoman(q.offered[0]);
  if (easy) {
    // The four extra numbers come from offered[0]'s gender. The pool choice above ensures that
    // gender still has at least five unused numbers, so four distinct ones exist.
    const int genderFirst = q.woman ? 1 : WomenCount + 1;
    const int genderSize = q.woman ? WomenCount : OccupationCount - WomenCount;
    for (std::size_t k = 1; k < q.offered.size(); ++k) {
      auto fresh = [&](int n) {
        if (isUsed(n)) return false;
        // Skips numbers already offered, which keeps the five distinct.
        for (std::size_t j = 0; j < k; ++j)
          if (q.offered[j] == n) return false;
        return true;
      };
      q.offered[k] = DrawNumber(genderFirst, genderSize, fresh, draw);
    }
    // Picks position 0..4 uniformly; a draw of 0.4 gives int(5 × 0.4) = 2, so offered[2] is the
    // one asked.
    const int position = DrawNumber(0, 5, [](int) { return true; }, draw);
    q.asked = q.offered[static_cast<std::size_t>(position)];
  } else {
    // The harder game asks offered[0] and leaves offered[1..4] at zero.
    q.asked = q.offered[0];
  }
  // Only the asked number is marked, so the other four offered stay available for later questions.
  used[static_cast<std::size_t>(q.asked - 1)] = true;
  return q;
}

// --- The typed answer ---------------------------------------------------------------------

Answer CheckOccupationAnswer(std::string_view typed, int asked, int accuracyLevel) {
  Answer answer;
  const std::string name = At(asked).name;
  // The key filter makes typed capitals small; pasted text arrives as it was.
  std::string a = kit::LowerAscii(typed);
  // Only one final full stop is dropped, so "secretary.." still fails.
  if (!a.empty() && a.back() == '.') a.pop_back();

  // The first matching entry wins. Entries limited by onlyFor are passed over for other questions,
  // so "doctor" asked of the doctor (40) falls through and matches directly, with synonymUsed
  // false.
  for (const OtherWord& w : OtherWords) {
    if (a != w.typed) continue;
    if (w.onlyFor && name != w.onlyFor) continue;
    // An accepted word for a different occupation still sets synonymUsed and then fails the
    // comparison: "journalist" asked of 1 becomes "reporter", which is wrong.
    a = w.takenAs;
    answer.synonymUsed = true;
    break;
  }
  // The size check keeps both substring comparisons in range. Example: "secratery" against
  // "secretary" matches "sec" and "ry", so it is taken as right, while "sec" fails because "ec" is
  // not "ry".
  if (accuracyLevel == 1 && a.size() >= 3 && a.compare(0, 3, name, 0, 3) == 0 &&
      a.compare(a.size() - 2, 2, name, name.size() - 2, 2) == 0)
    a = name;
  answer.right = a == name;
  return answer;
}

std::optional<char32_t> FilterAnswerKey(char32_t key, bool atStart) {
  // Only ASCII A..Z are folded; other letters pass through unchanged.
  if (key >= 'A' && key <= 'Z') key = key - 'A' + 'a';
  if (key == ' ') {
    if (atStart) return std::nullopt;
    return key;
  }
  // Space was handled above, so here only the full stop survives among codes up to 96. Every code
  // above 96 passes, including non-ASCII letters.
  if (key <= 96 && key != '.') return std::nullopt;
  return key;
}

// --- The connection board -----------------------------------------------------------------

int BoxAt(int column, int row) {
  // A place off the grid yields 0, which is no box number.
  if (column < 0 || column >= BoardColumns || row < 0 || row >= BoardRows) return 0;
  return BoxNumbers[row][column];
}

std::optional<BoxPlace> LocateBox(int box) {
  for (int row = 0; row < BoardRows; ++row)
    for (int column = 0; column < BoardColumns; ++column) {
      if (BoxNumbers[row][column] != box) continue;
      // Odd columns sit half a box higher: their top is 250 instead of 700.
      const bool high = column % 2 == 1;
      // Example: box 5 lies at row 1, column 0, which gives cell 8 + 7 = 15, left 500 and top 700
      // + 900 = 1600.
      return BoxPlace{ColumnBase[static_cast<std::size_t>(column)] + 7 * row,
                      500 + 900 * column, (high ? 250 : 700) + 900 * row, column, row};
    }
  return std::nullopt;
}

Cells NewBoard() {
  Cells cells{};
  // These seeded edge cells are the first joined cells that SpreadChains can grow from; without
  // them no chain could ever become joined.
  cells[37] = cells[46] = 4;
  cells[34] = cells[48] = 3;
  return cells;
}

void SpreadChains(Cells& cells, int player) {
  // Player 1's joined value is 3 and player 2's is 4.
  const int joined = player + 2;
  // A cell marked joined earlier in the same pass already counts for cells visited later, so a
  // chain running along the visiting order joins in one pass.
  for (int a : SpreadOrder) {
    // Only the player's plain value qualifies. Joined cells, free cells and the other player's
    // cells are left alone.
    if (cells[static_cast<std::size_t>(a)] != player) continue;
    for (int step : NeighbourSteps) {
      const int b = a + step;
      if (b >= 0 && b < CellCount && cells[static_cast<std::size_t>(b)] == joined) {
        cells[static_cast<std::size_t>(a)] = joined;
        break;
      }
    }
  }
}

int WinBox(Cells& cells, int cell, int player) {
  if (cell <= 0 || cell >= CellCount) return 0;
  // On a free cell this sets it to the player's number, which is the value SpreadChains looks for.
  cells[static_cast<std::size_t>(cell)] += player;
  SpreadChains(cells, player);
  // A second pass lets chains that run against the visiting order catch up.
  SpreadChains(cells, player);
  int winner = 0;
  // Player 1 wins when a column-0 cell holds 3, and player 2 wins when a row-0 cell holds 4. Cell
  // 8 belongs to both lists.
  for (int a : {8, 15, 22, 29})
    if (cells[static_cast<std::size_t>(a)] == 3) winner = 1;
  for (int a : {8, 9, 17, 18, 26})
    if (cells[static_cast<std::size_t>(a)] == 4) winner = 2;
  return winner;
}

std::vector<int> WinningChain(const Cells& cells, int player) {
  // Any number other than 1 or 2 gives an empty chain.
  if (player != 1 && player != 2) return {};
  // Every box's place, and whether the player holds it.
  std::array<BoxPlace, BoxCount + 1> places{};
  std::array<bool, BoxCount + 1> held{};
  for (int box = 1; box <= BoxCount; ++box) {
    const auto at = static_cast<std::size_t>(box);
    // Every box from 1 to 20 is on the grid, so the optional always holds a value here.
    places[at] = *LocateBox(box);
    const int value = cells[static_cast<std::size_t>(places[at].cell)];
    // A box counts as held whether it is joined yet or not.
    held[at] = value == player || value == player + 2;
  }
  // Player 1 runs from column 4 to column 0, and player 2 from row 3 to row 0.
  auto starts = [&](const BoxPlace& p) {
    return player == 1 ? p.column == BoardColumns - 1 : p.row == BoardRows - 1;
  };
  auto ends = [&](const BoxPlace& p) { return player == 1 ? p.column == 0 : p.row == 0; };
  auto touch = [](const BoxPlace& a, const BoxPlace& b) {
    // Two boxes touch when their cells differ by one of the six neighbour steps.
    const int step = b.cell - a.cell;
    return std::find(NeighbourSteps.begin(), NeighbourSteps.end(), step) != NeighbourSteps.end();
  };

  // A search outwards from the starting side finds the shortest chain.
  std::array<int, BoxCount + 1> from{};  // the box before, -1 on the starting side, 0 unseen
  // Breadth-first search: the queue is read by index and never shrinks, so the first box reached
  // on the ending side closes a chain with the fewest boxes.
  std::vector<int> queue;
  for (int box = 1; box <= BoxCount; ++box)
    if (held[static_cast<std::size_t>(box)] && starts(places[static_cast<std::size_t>(box)])) {
      // -1 marks a starting box, which ends the walk back at b > 0. Any nonzero value keeps a box
      // from being queued twice.
      from[static_cast<std::size_t>(box)] = -1;
      queue.push_back(box);
    }
  for (std::size_t next = 0; next < queue.size(); ++next) {
    const int box = queue[next];
    const BoxPlace& here = places[static_cast<std::size_t>(box)];
    if (ends(here)) {
      std::vector<int> chain;
      for (int b = box; b > 0; b = from[static_cast<std::size_t>(b)]) chain.push_back(b);
      // The walk back collects the boxes from end to start, so the chain is reversed to read from
      // the starting side.
      std::reverse(chain.begin(), chain.end());
      return chain;
    }
    for (int other = 1; other <= BoxCount; ++other) {
      const auto at = static_cast<std::size_t>(other);
      if (held[at] && from[at] == 0 && touch(here, places[at])) {
        from[at] = box;
        queue.push_back(other);
      }
    }
  }
  return {};
}

std::vector<Span> HexagonSpans(double x, double y) {
  std::vector<Span> spans;
  double w = 0;
  // Thirty spans widen until w = 30 × 8.23 at h = 450, then twenty-nine narrow back down to w =
  // 8.23 at h = 885.
  for (int h = 15; h <= 450; h += 15) {
    w += 8.23;
    spans.push_back({y + h, x + 15 - w, x + 660 + w});
  }
  for (int h = 465; h <= 885; h += 15) {
    w -= 8.23;
    spans.push_back({y + h, x + 15 - w, x + 660 + w});
  }
  return spans;
}

namespace {
// "3", "3 and 7", "3, 7 and 12".
std::string NumberList(const std::vector<int>& numbers) {
  std::string out;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    // Example: for {3, 7, 12}, ", " goes before 7 and " and " before 12.
    if (i > 0) out += i + 1 == numbers.size() ? " and " : ", ";
    out += std::to_string(numbers[i]);
  }
  return out;
}
}  // namespace

std::string BoardDescription(const Cells& cells, const std::string& player1,
                             const std::string& player2) {
  // held[0] collects free boxes, held[1] odd cell values (1 or 3) and held[2] even ones (2 or 4).
  // Boxes are scanned from 1 to 20, so every list comes out in number order.
  std::vector<int> held[3];
  for (int box = 1; box <= BoxCount; ++box) {
    const int value = cells[static_cast<std::size_t>(LocateBox(box)->cell)];
    held[value == 0 ? 0 : (value % 2 == 1 ? 1 : 2)].push_back(box);
  }
  std::string out;
  // Indexed by player number; slot 0 is unused.
  const std::string* names[] = {nullptr, &player1, &player2};
  for (int player : {1, 2}) {
    const std::vector<int>& boxes = held[player];
    out += *names[player];
    if (boxes.empty())
      out += " has no box yet. ";
    else
      out += (boxes.size() == 1 ? " has box " : " has boxes ") + NumberList(boxes) + ". ";
  }
  if (held[0].empty()) return out + "No box is free.";
  return out + (held[0].size() == 1 ? "Free box: " : "Free boxes: ") + NumberList(held[0]) + ".";
}

// --- The game -----------------------------------------------------------------------------

int WorkGame::NewGame(Mode mode, const std::string& player1Name,
                      const std::string& player2Name) {
  m_mode = mode;
  m_names[0] = player1Name;
  m_names[1] = player2Name;
  // Player 1 starts after player 2 has won; player 2 starts every other game. The winner is
  // known by number, not by name: two players may well bear the same name.
  m_currentPlayer = m_lastWinner == 2 ? 0 : 1;
  m_cells = NewBoard();
  m_winnerName.clear();
  // Cleared after the starter is chosen, so a game stopped before anyone wins leaves player 2 to
  // start the next one.
  m_lastWinner = 0;
  m_chosenBox = 0;
  // The question is reset but m_used is kept, so occupations stay used across games.
  m_question = {};
  return NextTurn();
}

int WorkGame::NextTurn() {
  // Any value other than 1, including 0, becomes 1.
  m_currentPlayer = m_currentPlayer == 1 ? 2 : 1;
  m_chosenBox = 0;
  return m_currentPlayer;
}

NumberEntry WorkGame::CheckNumber(std::string_view text) const {
  if (text.empty()) return NumberEntry::Empty;
  int n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return NumberEntry::OutOfRange;
    n = n * 10 + (c - '0');
    // Stopping above 100 keeps long digit strings from overflowing n. Leading zeros are allowed,
    // so "07" reads as 7.
    if (n > 100) return NumberEntry::OutOfRange;
  }
  if (n < 1 || n > BoxCount) return NumberEntry::OutOfRange;
  return IsFree(n) ? NumberEntry::Chosen : NumberEntry::Taken;
}

bool WorkGame::IsFree(int box) const {
  const std::optional<BoxPlace> place = LocateBox(box);
  // A number that is not a box yields false.
  return place && m_cells[static_cast<std::size_t>(place->cell)] == 0;
}

int WorkGame::OwnerOf(int box) const {
  const std::optional<BoxPlace> place = LocateBox(box);
  if (!place) return 0;
  const int value = m_cells[static_cast<std::size_t>(place->cell)];
  // Odd values mean player 1 and even values mean player 2, for both plain and joined cells.
  return value == 0 ? 0 : (value % 2 == 1 ? 1 : 2);
}

const Question& WorkGame::ChooseBox(int box, const std::function<double()>& draw) {
  m_chosenBox = box;
  // Each call marks one more occupation used in m_used.
  m_question = AskOccupation(m_used, m_mode, draw);
  return m_question;
}

Reply WorkGame::AnswerOption(int position) {
  // A position outside 1..5 gives 0, which MakeReply never counts as right.
  const int given =
      position >= 1 && position <= 5 ? m_question.offered[static_cast<std::size_t>(position - 1)]
                                     : 0;
  return MakeReply(given, false);
}

Reply WorkGame::AnswerTyped(std::string_view typed, int accuracyLevel) {
  const Answer answer = CheckOccupationAnswer(typed, m_question.asked, accuracyLevel);
  // A wrong typed answer gives 0, since no occupation stands for it.
  return MakeReply(answer.right ? m_question.asked : 0, answer.synonymUsed);
}

Reply WorkGame::MakeReply(int given, bool synonymUsed) const {
  Reply reply;
  reply.asked = m_question.asked;
  reply.given = given;
  // Requiring given to be nonzero keeps an empty question (asked 0) from being answered right by
  // 0.
  reply.right = given != 0 && given == m_question.asked;
  reply.synonymUsed = synonymUsed;
  reply.text = ReplyText(reply.asked, reply.right, synonymUsed);
  reply.waves = ReplyWaves(reply.asked, reply.right, synonymUsed);
  return reply;
}

BoxWon WorkGame::WinChosenBox() {
  BoxWon won;
  won.box = m_chosenBox;
  const std::optional<BoxPlace> place = LocateBox(m_chosenBox);
  // With no box chosen (0) or a cell already won, nothing changes and winner stays 0.
  if (!place || m_cells[static_cast<std::size_t>(place->cell)] != 0) return won;
  won.winner = WinBox(m_cells, place->cell, m_currentPlayer);
  if (won.winner != 0) {
    // Recorded so that NewGame can let the loser start the next game.
    m_lastWinner = won.winner;
    m_winnerName = m_names[won.winner - 1];
    won.winnerText = m_winnerName + " wins.";
  }
  return won;
}

}  // namespace work
