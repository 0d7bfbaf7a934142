#include <gtest/gtest-spi.h>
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

// The program asks for names exactly as Sound/ spells them, so a name differing only in case
// is as missing as an unknown one.
TEST(Sound, TheRecordingPlayerFailsATestThatPlaysAWaveTheManifestLacks) {
  struct Case {
    const char* name;
    bool known;
  };
  const Case cases[] = {
      {"Etune.wav", true},        {"Blank.wav", true},        {"eg001.wav", true},
      {"e4000.wav", true},        {"e4040.wav", true},        {"Score9.wav", true},
      {"etune.wav", false},       {"BLANK.WAV", false},       {"Eg001.wav", false},
      {"e4041.wav", false},       {"e40{00..40}.wav", false}, {"Etune", false},
      {"nothing-here.wav", false}, {"", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestServices t;
    const std::string quoted = std::string("\"") + c.name + "\"";
    if (c.known)
      PlaySound(c.name);
    else
      EXPECT_NONFATAL_FAILURE(PlaySound(c.name), quoted);
    EXPECT_EQ(t.sound.names(), std::vector<std::string>{c.name});
  }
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
