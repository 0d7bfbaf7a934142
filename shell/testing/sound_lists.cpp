/*
 * Checks a recorded run of sounds against the manifest and timing lists; both are read once per
 * program into function statics.
 */
#include "shell/testing/sound_lists.h"

#include "shell/testing/sound_manifest.h"

std::vector<std::string> SoundFaults(const std::vector<PlayedSound>& played) {
  static const std::set<std::string> made = ManifestWaves();
  static const std::map<std::string, int> pauses = TimingPauses();
  std::vector<std::string> faults;
  if (made.empty()) faults.push_back("manifest.txt not found");
  for (std::size_t i = 0; i < played.size(); ++i) {
    const PlayedSound& p = played[i];
    if (!made.count(p.name)) faults.push_back(p.name + " is not made by the build");
    const auto pause = pauses.find(p.name);
    // Only a wave with a listed pause is checked, and only when a sound follows it. For example, a
    // pause of 800 with the next sound 600 ms later gives a fault.
    if (pause == pauses.end() || i + 1 == played.size()) continue;
    const long long gap = played[i + 1].at - p.at;
    if (gap < pause->second)
      faults.push_back(p.name + " at " + std::to_string(p.at) + " is cut short by " +
                       played[i + 1].name + " " + std::to_string(gap) + " ms later (it may last " +
                       std::to_string(pause->second) + " ms)");
  }
  return faults;
}
