/*
 * Declares the factory giving each listed game number its screen.
 */
#pragma once
class GameScreen;
GameScreen* CreateGameScreen(int game);
