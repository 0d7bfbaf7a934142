#include "shell/program_services.h"

#include <QApplication>
#include <QObject>
#include <QTime>
#include <QTimerEvent>
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <unordered_map>

#include "shell/services.h"
#include "shell/timer.h"

namespace {

// Each count is a one-shot Qt timer to the tick's due time: the `Timer` arms the next one,
// from when the tick was due, so late ticks do not push the ones after them back.
class QtTimerEngine : public QObject, public TimerEngine {
 public:
  long long steadyMs() override {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
  void arm(Timer& timer, long long dueMs) override {
    disarm(timer);
    const long long wait = std::clamp(dueMs - steadyMs(), 0LL, static_cast<long long>(INT_MAX));
    const int id = startTimer(static_cast<int>(wait), Qt::PreciseTimer);
    if (id == 0) return;
    m_byId[id] = &timer;
    m_byTimer[&timer] = id;
  }
  void disarm(Timer& timer) override {
    auto it = m_byTimer.find(&timer);
    if (it == m_byTimer.end()) return;
    // A timer that outlives the application (a service's, at the end of the run) has nothing
    // left to stop.
    if (QCoreApplication::instance()) killTimer(it->second);
    m_byId.erase(it->second);
    m_byTimer.erase(it);
  }

 protected:
  void timerEvent(QTimerEvent* e) override {
    auto it = m_byId.find(e->timerId());
    if (it == m_byId.end()) return;
    Timer* timer = it->second;
    disarm(*timer);
    timer->fire();
  }

 private:
  std::unordered_map<int, Timer*> m_byId;
  std::unordered_map<Timer*, int> m_byTimer;
};

class SystemClock : public WallClock {
 public:
  WallTime now() override {
    const QTime t = QTime::currentTime();
    return {t.hour(), t.minute(), t.second()};
  }
};

class TwisterRandom : public RandomSource {
 public:
  double next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine); }
  void reseed(unsigned seed) override {
    // Mix in the sub-second clock too, so two reseeds within one second still differ.
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    m_engine.seed(seed ^ static_cast<unsigned>(ticks));
  }

 private:
  std::mt19937 m_engine{std::random_device{}()};
};

// SDL2_mixer plays plain PCM wave files without any decoder plugin, opens the audio
// device only when a sound is played, and keeps the program silent, not stuck, when there is
// no device. One sound at a time: a new sound halts the old one before it starts. An open
// device keeps SDL's audio thread waking even in silence, so the device is closed again once
// the last sound has been over for a while. A short wave is loaded whole; a long one (the
// menu's tune, 45 seconds and 2 MB) is streamed from its file as the mixer's music, so that
// it does not sit in memory for as long as it plays.
class SdlSoundPlayer : public SoundPlayer {
 public:
  static constexpr int QuietMsBeforeClosing = 5000;
  static constexpr std::uintmax_t StreamedFromBytes = 256 * 1024;  // about six seconds

  ~SdlSoundPlayer() override {
    m_quiet.setEnabled(false);
    close();
  }
  void play(const std::string& name, const std::string& path) override {
    if (!open()) return;
    halt();
    int lengthMs = 0;
    if (name != "Blank.wav" && IsLong(path)) {
      m_music = Mix_LoadMUS(path.c_str());
      if (m_music && Mix_PlayMusic(m_music, 0) == 0)
        lengthMs = static_cast<int>(std::max(0.0, Mix_MusicDuration(m_music)) * 1000);
    } else if (name != "Blank.wav") {
      m_current = Mix_LoadWAV(path.c_str());
      if (m_current && Mix_PlayChannel(0, m_current, 0) == 0) lengthMs = LengthMs(*m_current);
    }
    // Silence ("Blank.wav", a missing file) counts from now, a sound from its end.
    m_quiet.setEnabled(false);
    m_quiet.setInterval(lengthMs + QuietMsBeforeClosing);
    m_quiet.setEnabled(true);
  }

 private:
  static int LengthMs(const Mix_Chunk& chunk) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels)) return 0;
    const long long bytesPerSecond =
        static_cast<long long>(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    return bytesPerSecond > 0 ? static_cast<int>(chunk.alen * 1000LL / bytesPerSecond) : 0;
  }

  static bool IsLong(const std::string& path) {
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(path, error);
    return !error && bytes >= StreamedFromBytes;
  }

  // Stops the sound playing, if any, and lets go of it.
  void halt() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (m_current) Mix_FreeChunk(m_current);
    m_current = nullptr;
    if (m_music) Mix_FreeMusic(m_music);
    m_music = nullptr;
  }

  // A sound longer than expected is still playing: the next tick asks again.
  void CloseWhenQuiet() {
    if (m_open && (Mix_Playing(0) || Mix_PlayingMusic())) return;
    m_quiet.setEnabled(false);
    close();
  }

  void close() {
    if (!m_open) return;
    halt();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_open = false;
  }

  bool open() {
    if (m_open) return true;
    // A machine without sound is asked again now and then, in case a device appears.
    const auto now = std::chrono::steady_clock::now();
    if (m_failedAt && now - *m_failedAt < std::chrono::seconds(30)) return false;
    // SDL would otherwise take SIGTERM and SIGINT for an event queue nobody reads, and the
    // program could no longer be ended by a logout or `kill`; the program handles them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
        Mix_OpenAudio(22050, AUDIO_S16SYS, 1, 1024) == 0) {
      Mix_AllocateChannels(1);
      m_open = true;
      m_failedAt.reset();
      return true;
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_failedAt = now;
    return false;
  }

  bool m_open = false;
  std::optional<std::chrono::steady_clock::time_point> m_failedAt;
  Mix_Chunk* m_current = nullptr;
  Mix_Music* m_music = nullptr;
  Timer m_quiet{0, [this] { CloseWhenQuiet(); }};
};

class DesktopBeeper : public Beeper {
 public:
  void beep() override { QApplication::beep(); }
};

}  // namespace

std::unique_ptr<SoundPlayer> MakeDeviceSoundPlayer() { return std::make_unique<SdlSoundPlayer>(); }

void InstallProgramServices() {
  static QtTimerEngine timers;
  static SystemClock clock;
  static TwisterRandom random;
  static SdlSoundPlayer sound;
  static DesktopBeeper beeper;
  services() = Services{&timers, &clock, &random, &sound, &beeper};
}
