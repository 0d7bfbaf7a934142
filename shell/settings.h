#pragma once
// The shared settings record: one instance for the run, set to its defaults at start,
// never saved. Screens read it; only the menu, the mode selector, the options dialogs,
// the notes' language buttons and At School write it.
#include <array>
#include <cstdint>
#include <string>

struct Settings {
  std::string AppDir;      // the folder of the program's data, ending in exactly one separator
  std::string SoundDir;    // AppDir + "Sound/"
  std::string PictureDir;  // AppDir + "Pictures/"

  int CurrentGame = 0;  // 0 menu, 1..10 the game screen in front
  int GameMode = 0;     // 0 none/cancelled, 1 easy, 2 harder, 3 third option
  bool MusicOn = true;
  int AccuracyLevel = 2;  // 1 tolerant, 2 exact
  int ViewTime = 15000;   // 6000..24000 ms
  int HelpLanguage = -1;   // -1 not chosen, 0 English .. 4 Polish
  int LanguageChoice = 0;  // 0 not asked, 1 chosen, 2 cancelled
  int Player1Colour = 0;
  int Player2Colour = 1;
  std::string Player1Name;
  std::string Player2Name;

  // The settings one game alone uses; that game's registration owns them and gives their
  // defaults (SetDefaults).
  int MinMoves = 0;       // In Town: 2..5
  int ShopItemCount = 0;  // At the Shops: 3..5
  int ItemsToRemember = 0;               // Through the Window: 3..5
  std::array<bool, 8> PrepositionOn{};  // Through the Window: indexed 1..7; [0] unused
  int MonsterDelay = 0;  // At School: 150..350 ms
  int SchoolBest = 0;    // At School: -1 none yet
  int TourSums = 0;        // UK Tour, bits: 1 +, 2 -, 4 x, 8 /
  int ThreeRowTopics = 0;  // Three in a Row, bits: 1 months, 2 seasons, 4 geography, 8 weather
};

// The record every screen shares.
Settings& settings();

// Puts every value but the folders back to what a fresh run starts with: the shared settings
// here, each registered game's own settings by its registration.
void SetDefaults(Settings& s);

// The program folder with exactly one trailing separator.
std::string AppDirFrom(const std::string& programFolder);

// Fills AppDir, SoundDir and PictureDir from the folder that holds the program's data.
void BuildFolders(Settings& s, const std::string& programFolder);

// The folder that holds the program's data (Sound/, Pictures/, doc/). In the build tree that is
// the program's own folder, recognised by its Sound folder; an installed program lives apart
// from its data (/usr/bin and /usr/share/brightwick), which it reaches by `installedData`, a
// path relative to the program's folder such as "../share/brightwick". The answer ends in
// exactly one separator.
std::string DataFolderFor(const std::string& programFolder, const std::string& installedData);

// The seven player colours, rows 0..6, as &H00BBGGRR& values.
inline constexpr std::array<std::uint32_t, 7> PlayerColours = {
    0x000000FF,  // red
    0x00FF0000,  // blue
    0x00FF00FF,  // magenta
    0x0000FFFF,  // yellow
    0x00FFFF00,  // cyan
    0x0000C000,  // green (the darker 0, 192, 0)
    0x000080FF,  // orange
};
inline constexpr std::array<const char*, 7> PlayerColourNames = {
    "red", "blue", "magenta", "yellow", "cyan", "green", "orange"};

// The colour of PlayerColours row `row` (0..6); rows outside the table give black.
std::uint32_t PlayerColour(int row);
