#include "shell/settings.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

TEST(Settings, AFreshRunStartsFromTheDefaultsWhateverWasChosenBefore) {
  Settings s;
  // Each value set here differs from its default, so each expectation below shows that SetDefaults
  // wrote it.
  s.MusicOn = false;
  s.AccuracyLevel = 1;
  s.MinMoves = 2;
  s.ViewTime = 6000;
  s.PrepositionOn.fill(false);
  s.Player1Name = "Anna";
  s.CurrentGame = 7;
  s.LanguageChoice = 2;
  SetDefaults(s);
  EXPECT_TRUE(s.MusicOn);
  EXPECT_EQ(s.AccuracyLevel, 2);
  // These per-game values come from the registered games' own defaults, not from the shared
  // assignments.
  EXPECT_EQ(s.MonsterDelay, 250);
  EXPECT_EQ(s.SchoolBest, -1);
  EXPECT_EQ(s.MinMoves, 5);
  EXPECT_EQ(s.HelpLanguage, -1);
  EXPECT_EQ(s.ShopItemCount, 5);
  EXPECT_EQ(s.Player1Colour, 0);
  EXPECT_EQ(s.Player2Colour, 1);
  EXPECT_EQ(s.ItemsToRemember, 4);
  EXPECT_EQ(s.ThreeRowTopics, 15);
  EXPECT_EQ(s.TourSums, 1);
  for (int i = 1; i <= 7; ++i) EXPECT_TRUE(s.PrepositionOn[i]) << i;
  EXPECT_EQ(s.ViewTime, 15000);
  EXPECT_EQ(s.CurrentGame, 0);
  EXPECT_EQ(s.GameMode, 0);
  EXPECT_EQ(s.LanguageChoice, 0);
  EXPECT_TRUE(s.Player1Name.empty());
  EXPECT_TRUE(s.Player2Name.empty());
}

TEST(Settings, FoldersEndInExactlyOneSeparator) {
  struct Case {
    const char* folder;
    const char* app;
    const char* sound;
    const char* pictures;
  } cases[] = {
      {"/usr/lib/brightwick", "/usr/lib/brightwick/", "/usr/lib/brightwick/Sound/",
       "/usr/lib/brightwick/Pictures/"},
      {"/usr/lib/brightwick/", "/usr/lib/brightwick/", "/usr/lib/brightwick/Sound/",
       "/usr/lib/brightwick/Pictures/"},
      {"/", "/", "/Sound/", "/Pictures/"},
  };
  // A folder already ending in a separator, and the root itself, must get no second one.
  for (const auto& c : cases) {
    Settings s;
    BuildFolders(s, c.folder);
    EXPECT_EQ(s.AppDir, c.app) << c.folder;
    EXPECT_EQ(s.SoundDir, c.sound) << c.folder;
    EXPECT_EQ(s.PictureDir, c.pictures) << c.folder;
  }
}

TEST(Settings, TheDataIsBesideTheProgramInTheBuildTreeAndInTheSharedFolderWhenInstalled) {
  enum Beside { Nothing, SoundFolder, SoundFile };
  struct Case {
    const char* what;
    Beside beside;
    const char* installedData;
    const char* expected;  // relative to the temporary root
  } cases[] = {
      {"build tree", SoundFolder, "../share/brightwick", "bin/"},
      {"installed", Nothing, "../share/brightwick", "share/brightwick/"},
      {"installed, path ending in a separator", Nothing, "../share/brightwick/", "share/brightwick/"},
      {"a file named Sound is no data folder", SoundFile, "../share/brightwick", "share/brightwick/"},
      {"no installed folder known", Nothing, "", "bin/"},
  };
  for (const auto& c : cases) {
    // A fresh temporary root per case keeps a Sound folder or file from one case out of the next.
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const std::filesystem::path bin = std::filesystem::path(root.path().toStdString()) / "bin";
    std::filesystem::create_directories(bin);
    if (c.beside == SoundFolder) std::filesystem::create_directory(bin / "Sound");
    // A plain file named Sound must not mark the build tree.
    if (c.beside == SoundFile) std::ofstream(bin / "Sound") << "not a folder";
    // The expected path is the root plus "/" and the case's answer, which ends in one separator
    // even when installedData already ends in one.
    EXPECT_EQ(DataFolderFor(bin.string(), c.installedData),
              root.path().toStdString() + "/" + c.expected)
        << c.what;
  }
  // An absolute installed path replaces the program folder in the path join, and a missing program
  // folder raises nothing because is_directory reports through the error code.
  EXPECT_EQ(DataFolderFor("/nonexistent/bin", "/opt/brightwick-data"), "/opt/brightwick-data/");
}

TEST(Settings, PlayerColourGivesTheSevenColoursInRowOrder) {
  // red, green, blue components of each row.
  const int rgb[7][3] = {{255, 0, 0},   {0, 0, 255},   {255, 0, 255}, {255, 255, 0},
                         {0, 255, 255}, {0, 192, 0},   {255, 128, 0}};
  for (int row = 0; row < 7; ++row) {
    const std::uint32_t c = PlayerColour(row);
    // Colours are 0x00BBGGRR, so red sits in the low byte, green in the next and blue above.
    EXPECT_EQ(static_cast<int>(c & 0xFF), rgb[row][0]) << row;
    EXPECT_EQ(static_cast<int>((c >> 8) & 0xFF), rgb[row][1]) << row;
    EXPECT_EQ(static_cast<int>((c >> 16) & 0xFF), rgb[row][2]) << row;
  }
  EXPECT_EQ(PlayerColour(5), 0x0000C000u);
  EXPECT_EQ(PlayerColour(6), 0x000080FFu);
}
