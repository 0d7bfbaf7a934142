/*
 * Holds the run's one Settings record and fills it: first the shared defaults, then each
 * registered game's own, and the data folders derived from where the program sits.
 */
#include "shell/settings.h"

#include <filesystem>

#include "shell/game_registry.h"

Settings& settings() {
  static Settings record;
  return record;
}

void SetDefaults(Settings& s) {
  s.MusicOn = true;
  s.AccuracyLevel = 2;
  s.HelpLanguage = -1;
  s.Player1Colour = 0;
  s.Player2Colour = 1;
  s.ViewTime = 15000;
  s.CurrentGame = 0;
  s.GameMode = 0;
  s.LanguageChoice = 0;
  s.Player1Name.clear();
  s.Player2Name.clear();
  for (const GameInfo* game : RegisteredGames())
    if (game->settings.setDefaults) game->settings.setDefaults(s);
}

std::string AppDirFrom(const std::string& programFolder) {
  std::string dir = programFolder;
  // An empty folder becomes "/", so the folders hang off the root.
  if (dir.empty() || dir.back() != '/') dir += '/';
  return dir;
}

void BuildFolders(Settings& s, const std::string& programFolder) {
  s.AppDir = AppDirFrom(programFolder);
  s.SoundDir = s.AppDir + "Sound/";
  s.PictureDir = s.AppDir + "Pictures/";
}

std::string DataFolderFor(const std::string& programFolder, const std::string& installedData) {
  const std::string beside = AppDirFrom(programFolder);
  std::error_code error;
  // A Sound directory beside the program marks the build tree; the error code keeps is_directory
  // from throwing, and a plain file named Sound does not count.
  if (installedData.empty() || std::filesystem::is_directory(beside + "Sound", error)) return beside;
  return AppDirFrom((std::filesystem::path(beside) / installedData).lexically_normal().string());
}

std::uint32_t PlayerColour(int row) {
  if (row < 0 || row >= static_cast<int>(PlayerColours.size())) return 0;
  return PlayerColours[static_cast<std::size_t>(row)];
}
