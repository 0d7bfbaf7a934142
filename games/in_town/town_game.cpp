/*
 * Keeps the state of one visit to the game. Begin resets a game and chooses where the man starts.
 * Finish turns the counted moves or the elapsed time into a verdict. StoreName makes a new fastest
 * time the best only after Finish has asked for a name.
 */
#include "games/in_town/town_game.h"

#include <algorithm>

namespace town {

void TownGame::NewVisit() {
  m_used.fill(false);
  m_bestTime.reset();
  m_bestName.clear();
}

Start TownGame::Begin(Mode mode, int minMoves, const std::function<double()>& draw) {
  m_mode = mode;
  // Values below 2 become 2 and values above 5 become 5, so 0 gives 2 and 99 gives 5.
  m_minMoves = std::clamp(minMoves, 2, 5);
  m_moves = 0;
  m_verdict = {};
  if (mode == Mode::Walk) {
    m_destination = 0;
    return {13, North, 0};
  }
  m_destination = DrawDestination(m_used, m_minMoves, draw);
  return {StartJunction(m_destination, m_minMoves), StartFacing(m_destination), m_destination};
}

const Verdict& TownGame::Finish(int elapsedSeconds) {
  if (m_mode == Mode::Easy) {
    // Only an exact match counts as quickest.
    const bool quickest = m_moves == m_minMoves;
    m_verdict = {"", quickest ? QuickestWay : NotQuickestWay, quickest ? "e1106.wav" : "e1107.wav",
                 false};
  } else if (!m_bestTime || elapsedSeconds < *m_bestTime) {
    m_thisTime = elapsedSeconds;
    m_verdict = {FastestTime, AskName, "e1108.wav", true};
  } else {
    m_verdict = {HolderLine(m_bestName), BestTimeLine(*m_bestTime), "e1109.wav", false};
  }
  return m_verdict;
}

void TownGame::StoreName(const std::string& name) {
  if (!m_verdict.askForName) return;
  m_bestName = name;
  m_bestTime = m_thisTime;
  m_verdict.askForName = false;
}

int GameClock::ElapsedAt(int secondOfDay) const {
  constexpr int Day = 24 * 3600;
  // C++ % can be negative, so adding Day and taking % again keeps the result in 0..Day-1; 86340 to
  // 60 gives -86280, then 120.
  return ((secondOfDay - m_start) % Day + Day) % Day;
}

}  // namespace town
