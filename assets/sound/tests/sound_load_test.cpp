// Every generated wave opens in SDL2_mixer, the player behind PlaySound.
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> SoundNames() {
  std::vector<std::string> names;
  std::ifstream list(BW_SOUND_LIST);
  for (std::string line; std::getline(list, line);)
    if (!line.empty()) names.push_back(line);
  return names;
}

class MixerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // No sound card is needed: SDL's dummy driver stands in for one.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
  }
  void TearDown() override {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
};

TEST_F(MixerTest, EveryGeneratedWaveLoadsWithSound) {
  const char* env = std::getenv("BW_TEST_SOUND_DIR");
  const std::string dir = env ? env : BW_SOUND_DIR "/";
  const auto names = SoundNames();
  ASSERT_GT(names.size(), 700u);
  std::vector<std::string> failed;
  for (const auto& name : names) {
    Mix_Chunk* chunk = Mix_LoadWAV((dir + name).c_str());
    if (!chunk || chunk->alen == 0) failed.push_back(name + ": " + Mix_GetError());
    if (chunk) Mix_FreeChunk(chunk);
  }
  EXPECT_TRUE(failed.empty()) << failed.size() << " failed, first " << failed.front();
  // a file that is not there is refused, so the loop above did open the files
  EXPECT_EQ(Mix_LoadWAV((dir + "no-such-sound.wav").c_str()), nullptr);
}

}  // namespace
