#pragma once
// One visit to In Town as a value: the mode of the game in progress, its destination, the
// moves of the easy game, the harder game's time, the best time and its holder. Its verbs say
// what happened; the screen turns that into bubbles, waves and steps.
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "games/in_town/town_rules.h"

namespace town {

enum class Mode { Easy = 1, Harder = 2, Walk = 3 };

// Where and how the man stands when a game begins.
struct Start {
  int junction = 13;
  int facing = North;
  int destination = 0;  // 0 on a walk
};

// What the man and the verdict bubble say at the destination, and the wave of the verdict.
struct Verdict {
  std::string manLine;      // the man's bubble in the harder game; empty in the easy game
  std::string verdictLine;  // the verdict bubble
  std::string sound;
  bool askForName = false;  // a new fastest time waits for its holder's name
};

class TownGame {
 public:
  // A new visit to the screen: every place may be asked for again; no best time stands.
  void NewVisit();

  // Starts a game in `mode`. Easy and harder games draw a destination that has a route of
  // `minMoves` (2..5) moves and place the man at its start; a walk starts at the tourist office.
  Start Begin(Mode mode, int minMoves, const std::function<double()>& draw);

  // A move of the easy game.
  void CountMove() { ++m_moves; }

  // The man has reached the destination; `elapsedSeconds` is the harder game's time.
  const Verdict& Finish(int elapsedSeconds);

  // The name of the new fastest time's holder: only now does the time become the best.
  void StoreName(const std::string& name);

  Mode mode() const { return m_mode; }
  int destination() const { return m_destination; }
  int minMoves() const { return m_minMoves; }
  int moves() const { return m_moves; }
  const Verdict& verdict() const { return m_verdict; }
  std::optional<int> bestTime() const { return m_bestTime; }
  const std::string& bestName() const { return m_bestName; }
  bool used(int place) const { return m_used.at(static_cast<std::size_t>(place)); }

 private:
  Mode m_mode = Mode::Easy;
  int m_minMoves = 5;
  int m_destination = 0;
  int m_moves = 0;
  int m_thisTime = 0;
  std::array<bool, JunctionCount + 1> m_used{};
  std::optional<int> m_bestTime;
  std::string m_bestName;
  Verdict m_verdict;
};

// The harder game's clock over the wall clock's seconds of the day: it counts the whole time
// that passed (past the hour, and over midnight).
class GameClock {
 public:
  void StartAt(int secondOfDay) { m_start = secondOfDay; }
  int ElapsedAt(int secondOfDay) const;

 private:
  int m_start = 0;
};

}  // namespace town
