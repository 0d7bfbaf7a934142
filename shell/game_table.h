#pragma once
// Every game of the program in one table: its number, names, the variations of the screen
// frame it uses, the options dialog that serves it and the caption of its third mode. The
// shell reads this table and nothing else to tell the games apart; a game's own folder adds
// its screen with RegisterScreen (shell/forms.h).
#include <QWidget>
#include <cstdint>
#include <functional>

inline constexpr int GameCount = 10;

// What the set-up of a visit shows.
enum class SetUpShows {
  StartAndMenu,
  Everything,  // Start, Options, Notes and Menu
  StopFirst,   // runs the screen's "Stop", focus on Start
};

using OptionsOpener = void (*)(int game, QWidget* over, std::function<void()> then);

struct GameInfo {
  int number;            // 1..10, the order of CurrentGame
  const char* formName;  // "InTown", "Window", ...
  const char* caption;   // "In Town", ...
  double outerWidth, outerHeight;  // twips, frame and title bar included
  double backgroundWidth, backgroundHeight;
  std::uint32_t colour;  // &H00BBGGRR&
  SetUpShows setUpShows;
  bool startRunsStop;
  bool menuRunsStop;
  bool menuResetsGame;
  bool twoPlayers;  // the names check runs before the first game
  bool resizable;
  bool startShownAtFirst;  // before the set-up has run
  bool menuShownAtFirst;
  OptionsOpener openOptions;
  const char* thirdMode;  // the selector's third option, or nullptr
};

// The game numbered 1..10.
const GameInfo& GameOf(int game);
bool IsGame(int game);
