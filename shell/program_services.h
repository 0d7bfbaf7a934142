#pragma once
// The real services: Qt precise timers, the system clock, a Mersenne Twister, SDL2_mixer
// for sound and the desktop's beep.
#include <memory>

class SoundPlayer;

void InstallProgramServices();

// A player on the sound device like the program's own, for tests that play real files.
std::unique_ptr<SoundPlayer> MakeDeviceSoundPlayer();
