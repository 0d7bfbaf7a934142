/*
 * Defines the ten games as one constant table in number order, each row one GameInfo listing its
 * form name, caption, frame sizes and colour, button rules, options opener and third mode. IsGame
 * accepts exactly 1 to GameCount, and GameOf returns the row at number minus one. Each row's
 * options pointer is the panel its Options button opens, so games 1, 4 and 6 share one panel and
 * games 8 to 10 another.
 */
#include "shell/game_table.h"

#include <array>

#include "shell/options1.h"
#include "shell/options2.h"
#include "shell/options3.h"
#include "shell/options4.h"

namespace {
using S = SetUpShows;
// clang-format off
const std::array<GameInfo, GameCount> Games = {{
  // no form        caption               outer W, H      panel W, H     colour      set-up           start  menu   reset  2p     resize start1 menu1  options        third mode
  {1,  "InTown",   "In Town",            13995, 10095, 11400, 8460, 0x00B8DCC0, S::StartAndMenu, true,  true,  true,  false, false, false, false, &OpenOptions1, " Go for a walk"},
  {2,  "Window",   "Through the Window", 13995, 10095, 11400, 8700, 0x0090FF00, S::Everything,   true,  true,  true,  false, false, false, false, &OpenOptions3, " See the words"},
  {3,  "Robbers",  "Stop, Thief!",       13995, 10095, 11400, 8700, 0x00FFFF00, S::StopFirst,    true,  true,  true,  false, false, false, false, &OpenOptions4, nullptr},
  {4,  "Shops",    "At the Shops",       13995, 10095, 11400, 8640, 0x00C0E0FF, S::StartAndMenu, true,  true,  true,  false, false, false, false, &OpenOptions1, " Go for a walk"},
  {5,  "Pongo",    "Pongo",              13995, 10095, 11400, 8700, 0x00502810, S::Everything,   false, true,  false, false, false, false, false, &OpenOptions4, " See the words"},
  {6,  "Family",   "Meet the Family",    13995, 10095, 11400, 8700, 0x00D0E8F8, S::StartAndMenu, true,  true,  true,  false, false, false, false, &OpenOptions1, " See the photos"},
  {7,  "School",   "At School",          13995, 10095, 11400, 8580, 0x00FFC0C0, S::Everything,   true,  true,  true,  false, false, false, false, &OpenOptions4, " See the words"},
  {8,  "ThreeRow", "Three in a Row",     13995, 10095, 11400, 8700, 0x00FFFFFF, S::Everything,   true,  true,  true,  true,  false, true,  false, &OpenOptions2, nullptr},
  {9,  "Tour",     "UK Tour",            13995, 10095, 11400, 8700, 0x00C0FFFF, S::Everything,   true,  false, true,  true,  false, false, false, &OpenOptions2, " See the towns"},
  {10, "AtWork",   "Men at Work",        13845,  9945, 11400, 8700, 0x00C0C000, S::Everything,   true,  true,  true,  true,  true,  true,  true,  &OpenOptions2, " See the answers"},
}};
// clang-format on
}  // namespace

// The accepted range matches the table: 1 to GameCount, so 0 and negatives are not games.
bool IsGame(int game) { return game >= 1 && game <= GameCount; }

// game-1 becomes a size_t; for 0 it wraps to a huge index, which at() rejects with out_of_range
// like any number past the last row.
const GameInfo& GameOf(int game) { return Games.at(static_cast<std::size_t>(game - 1)); }
