#include "app/game_screens.h"

#include "games/in_town/in_town.h"
#include "shell/game_screen.h"

// Each game's screen; a game not listed here opens as the bare frame.
GameScreen* CreateGameScreen(int game) {
  switch (game) {
    case 1:
      return new InTown;
    default:
      return nullptr;
  }
}
