#include <gtest/gtest.h>

#include <chrono>

#include "shell/program_services.h"
#include "shell/services.h"
#include "shell/settings.h"
#include "shell/testing/test_services.h"

TEST(Sound, TheRecordingPlayerKeepsEachNameWithItsVirtualTime) {
  TestServices t;
  PlaySound("e1103.wav");
  t.clock.advance(1000);
  PlaySound("e1212.wav");
  EXPECT_EQ(t.sound.played,
            (std::vector<PlayedSound>{{"e1103.wav", 0}, {"e1212.wav", 1000}}));
}

TEST(Sound, TheRealPlayerPassesOverMissingFilesAndReturnsAtOnce) {
  // SDL's dummy audio driver stands in for a sound card (set by the test runner).
  const Services saved = services();
  InstallProgramServices();
  Settings& s = settings();
  BuildFolders(s, "/nonexistent/folder");
  const auto start = std::chrono::steady_clock::now();
  PlaySound("Etune.wav");
  PlaySound("nothing-here.wav");
  PlaySound("Blank.wav");
  PlaySound("");
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_LT(took, std::chrono::seconds(1));
  services() = saved;
}
