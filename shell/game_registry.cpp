/*
 * Stores the registered games in one function-local map keyed by number, so GameOf, GameNumbers
 * and RegisteredGames all see the games in ascending number order however the registrations
 * arrive.
 */
#include "shell/game_registry.h"

#include <map>
#include <stdexcept>
#include <string>
#include <utility>

namespace {
// A map keeps the games in number order whatever order the folders load in.
std::map<int, GameInfo>& games() {
  static std::map<int, GameInfo> registered;
  return registered;
}
}  // namespace

bool RegisterGame(GameInfo game) {
  const int number = game.number;
  // emplace leaves an existing entry untouched and reports false in .second, so the first game
  // registered under a number is the one kept.
  return games().emplace(number, std::move(game)).second;
}

bool IsGame(int game) { return games().count(game) != 0; }

const GameInfo& GameOf(int game) {
  const auto found = games().find(game);
  if (found == games().end())
    throw std::out_of_range("no game registered as number " + std::to_string(game));
  return found->second;
}

std::vector<int> GameNumbers() {
  std::vector<int> numbers;
  for (const auto& [number, game] : games()) numbers.push_back(number);
  return numbers;
}

std::vector<const GameInfo*> RegisteredGames() {
  std::vector<const GameInfo*> list;
  for (const auto& [number, game] : games()) list.push_back(&game);
  return list;
}
