#pragma once
// The games of the program, as their folders register them. Each game's folder declares in one
// place (its game_entry.cpp) what the shell needs to know of it: its number, names and frame,
// the button that opens it in the menu, the options panel its "Options" button opens, its third
// mode and the settings it owns. The shell reads the registry and names no game itself; a
// game's screen is registered apart (RegisterScreen, shell/forms.h), so the menu and the
// options dialogs can be built and tested without the screens.
#include <cstdint>
#include <functional>
#include <vector>

class QWidget;
struct Settings;

// What the set-up of a visit shows.
enum class SetUpShows {
  StartAndMenu,
  Everything,  // Start, Options, Notes and Menu
  StopFirst,   // runs the screen's "Stop", focus on Start
};

// The window of the game: sizes in twips, the outer size with frame and title bar.
struct GameFrame {
  double outerWidth = 13995, outerHeight = 10095;
  double backgroundWidth = 11400, backgroundHeight = 8700;
  std::uint32_t colour = 0;  // &H00BBGGRR&
  bool resizable = false;
};

// What the frame's buttons do on this screen.
struct FrameRules {
  SetUpShows setUpShows = SetUpShows::Everything;
  bool startRunsStop = true;   // "Start" runs the screen's "Stop" first
  bool menuRunsStop = true;    // "Menu" runs the screen's "Stop" first
  bool menuResetsGame = true;  // "Menu" sets CurrentGame back to 0
  bool twoPlayers = false;     // the names check runs before the first game
  bool startShownAtFirst = false;  // before the set-up has run
  bool menuShownAtFirst = false;
};

// The game's button in the menu: two columns of buttons 3015 x 555 twips, one row every 960.
struct MenuButton {
  const char* caption = "";
  int column = 0;  // 0 left, 1 right
  int row = 0;
  std::uint32_t colour = 0;
  const char* picture = nullptr;     // a picture in place of the caption (resource path)
  const char* pictureName = nullptr;  // what the picture says, for screen readers and tips
};

// Shows the game's options over `over` and runs `then` once the dialog has closed.
using OptionsOpener = void (*)(QWidget* over, std::function<void()> then);

// The settings a game alone reads and writes: their names, and what a fresh run starts with.
// The settings shared by several games stay with the settings record itself.
struct OwnedSettings {
  std::vector<const char*> keys{};
  void (*setDefaults)(Settings& s) = nullptr;
};

struct GameInfo {
  int number = 0;                 // 1, 2, ...: the order of CurrentGame
  const char* formName = "";      // "InTown", "Window", ...
  const char* caption = "";       // "In Town", ...
  GameFrame frame{};
  FrameRules rules{};
  MenuButton menuButton{};
  OptionsOpener openOptions = nullptr;
  const char* thirdMode = nullptr;  // the mode selector's third option, or nullptr
  OwnedSettings settings{};
};

// Adds a game; its folder calls it once, while the program loads. A second game under the same
// number is refused (false) and left out.
bool RegisterGame(GameInfo game);

// The game numbered `game`; only for a registered number (IsGame).
const GameInfo& GameOf(int game);
bool IsGame(int game);
// Every registered game, in the order of their numbers.
std::vector<const GameInfo*> RegisteredGames();
// The numbers of the registered games, in order.
std::vector<int> GameNumbers();
