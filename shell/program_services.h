#pragma once
// The real services: Qt precise timers, the system clock, a Mersenne Twister, SDL2_mixer
// for sound and the desktop's beep.
void InstallProgramServices();
