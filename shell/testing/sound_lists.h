#pragma once
// The lists the sounds are made from (assets/sound/manifest.txt and timing.txt), for tests
// that check the waves a screen plays: each must be made by the build, and each must have
// ended before the next sound starts.
#include <string>
#include <vector>

#include "shell/testing/sound_manifest.h"
#include "shell/testing/test_services.h"

// What is wrong with a run of played sounds: a wave the build does not make, or a listed
// wave followed by the next sound before its pause is over. Empty when all is well.
std::vector<std::string> SoundFaults(const std::vector<PlayedSound>& played);
