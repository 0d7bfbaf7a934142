/*
 * Reads the sound source lists from BW_SOUND_SOURCE_DIR. Manifest lines are split at '|': the name
 * comes before the first bar and the words after the second. Timing lines hold a name and a pause,
 * and '#' starts a comment. A file that cannot be opened reads no lines, so the result is empty.
 */
#include "shell/testing/sound_manifest.h"

#include <algorithm>
#include <vector>

#include <fstream>
#include <sstream>

namespace {

// Gives an empty string for an empty or all-blank line. Whenever a is found, b is found too.
std::string Trimmed(const std::string& s) {
  const auto a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t");
  return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

// "e81{01..15}.wav" stands for e8101.wav to e8115.wav, numbers as wide as the first one.
std::vector<std::string> Expanded(const std::string& name) {
  // A name without all three marks is kept as it is. For example, "x{8..10}.wav" gives x8.wav,
  // x9.wav and x10.wav: padding only widens a number and never cuts one.
  const auto open = name.find('{'), dots = name.find(".."), close = name.find('}');
  if (open == std::string::npos || dots == std::string::npos || close == std::string::npos)
    return {name};
  const std::string first = name.substr(open + 1, dots - open - 1);
  const int last = std::stoi(name.substr(dots + 2, close - dots - 2));
  std::vector<std::string> names;
  for (int n = std::stoi(first); n <= last; ++n) {
    std::string digits = std::to_string(n);
    digits.insert(0, first.size() > digits.size() ? first.size() - digits.size() : 0, '0');
    names.push_back(name.substr(0, open) + digits + name.substr(close + 1));
  }
  return names;
}

std::ifstream SourceFile(const char* name) {
  return std::ifstream(std::string(BW_SOUND_SOURCE_DIR) + name);
}

}  // namespace

std::set<std::string> ManifestWaves() {
  std::set<std::string> waves;
  std::ifstream in = SourceFile("manifest.txt");
  for (std::string line; std::getline(in, line);) {
    const auto bar = line.find('|');
    // Skips blank lines, comment lines and lines without a bar.
    if (line.empty() || line[0] == '#' || bar == std::string::npos) continue;
    for (const std::string& n : Expanded(Trimmed(line.substr(0, bar)))) waves.insert(n);
  }
  return waves;
}

std::map<std::string, std::string> ManifestWords() {
  std::map<std::string, std::string> words;
  std::ifstream in = SourceFile("manifest.txt");
  for (std::string line; std::getline(in, line);) {
    const auto bar = line.find('|');
    if (line.empty() || line[0] == '#' || bar == std::string::npos) continue;
    // A line with only one bar has no words and is skipped. The name is not expanded, and when a
    // name is listed twice the later line wins.
    const auto second = line.find('|', bar + 1);
    if (second == std::string::npos) continue;
    words[Trimmed(line.substr(0, bar))] = Trimmed(line.substr(second + 1));
  }
  return words;
}

std::map<std::string, int> TimingPauses() {
  std::map<std::string, int> pauses;
  std::ifstream in = SourceFile("timing.txt");
  for (std::string line; std::getline(in, line);) {
    // When there is no '#', find gives npos and substr keeps the whole line.
    std::istringstream fields(Trimmed(line.substr(0, line.find('#'))));
    std::string name;
    int pause = 0;
    // A line without both a name and a whole number is skipped.
    if (!(fields >> name >> pause)) continue;
    for (const std::string& n : Expanded(name)) {
      auto [at, fresh] = pauses.emplace(n, pause);
      // emplace does not overwrite an entry, so a repeated name keeps the smaller pause: 400 and
      // then 250 leaves 250.
      if (!fresh) at->second = std::min(at->second, pause);
    }
  }
  return pauses;
}

