#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <SDL2/SDL_mixer.h>
#include <malloc.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <thread>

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

namespace {
// A short wave file of silence: 16-bit mono PCM at 22050 Hz.
void WriteSilentWave(const std::string& path, int ms) {
  const std::uint32_t samples = 22050u * static_cast<std::uint32_t>(ms) / 1000u;
  const std::uint32_t data = samples * 2;
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  u32(36 + data);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(22050);
  u32(22050 * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(data);
  out << std::string(data, '\0');
}
}  // namespace

TEST(Sound, TheRealPlayerClosesTheDeviceAfterFiveQuietSecondsAndOpensItForTheNextSound) {
  // An open device keeps SDL's audio thread busy in silence; the player lets it go. (The
  // mixer counts its openings: another player of this process may hold one too.)
  TestServices t;
  auto openings = [] { return Mix_QuerySpec(nullptr, nullptr, nullptr); };
  const int before = openings();
  const std::string wave = (std::filesystem::temp_directory_path() / "bw-quiet-test.wav").string();
  WriteSilentWave(wave, 50);
  auto player = MakeDeviceSoundPlayer();
  player->play("bw-quiet-test.wav", wave);
  ASSERT_EQ(openings(), before + 1) << "the sound opened the device";
  std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the sound is over
  t.clock.advance(5000);
  EXPECT_EQ(openings(), before + 1) << "still open within the quiet time";
  t.clock.advance(100);
  EXPECT_EQ(openings(), before) << "closed five quiet seconds after the sound";
  player->play("bw-quiet-test.wav", wave);
  EXPECT_EQ(openings(), before + 1) << "opened again for the next sound";
  player->play("Blank.wav", wave);
  t.clock.advance(5000);
  EXPECT_EQ(openings(), before) << "closed five seconds after a sound was cut short";
  player.reset();
  EXPECT_EQ(openings(), before);
  std::filesystem::remove(wave);
}

// The menu's tune is 45 seconds of sound: streamed from its file, it does not sit whole in
// memory while it plays, and the next sound still cuts it short.
TEST(Sound, TheRealPlayerStreamsALongWaveAndCutsItShortForTheNextSound) {
  TestServices t;
  const auto folder = std::filesystem::temp_directory_path();
  const std::string longWave = (folder / "bw-long-test.wav").string();
  const std::string shortWave = (folder / "bw-short-test.wav").string();
  WriteSilentWave(longWave, 20000);  // 882 kB
  WriteSilentWave(shortWave, 2000);
  auto player = MakeDeviceSoundPlayer();
  player->play("bw-short-test.wav", shortWave);  // the device is open before the measure
  const std::size_t before = mallinfo2().uordblks + mallinfo2().hblkhd;
  player->play("bw-long-test.wav", longWave);
  const std::size_t during = mallinfo2().uordblks + mallinfo2().hblkhd;
  EXPECT_TRUE(Mix_PlayingMusic());
  EXPECT_LT(during, before + 200 * 1024) << "the long wave is read as it plays";
  player->play("bw-short-test.wav", shortWave);
  EXPECT_FALSE(Mix_PlayingMusic()) << "a new sound halts the long one";
  EXPECT_TRUE(Mix_Playing(0));
  player.reset();
  std::filesystem::remove(longWave);
  std::filesystem::remove(shortWave);
}
