#include "app/game_screens.h"

#include "shell/game_screen.h"

// Each game's screen; a game not listed here opens as the bare frame.
GameScreen* CreateGameScreen(int game) {
  switch (game) {
    default:
      return nullptr;
  }
}
