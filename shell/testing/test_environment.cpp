// Linked into every test program: the offscreen platform, a silent sound driver and the
// folders of the generated sounds and pictures, also when a test program is run by hand.
#include <cstdlib>

namespace {
const bool environmentReady = [] {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("BW_TEST_SOUND_DIR", BW_TEST_SOUND_DIR, 0);
  setenv("BW_TEST_PICTURE_DIR", BW_TEST_PICTURE_DIR, 0);
  return true;
}();
}  // namespace
