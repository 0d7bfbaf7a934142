#pragma once
// The lists the sounds are made from (assets/sound/manifest.txt and timing.txt), read for
// tests. Plain C++, so the rules' tests use them too.
#include <map>
#include <set>
#include <string>

// Every wave file the build makes, numbered ranges spelt out.
std::set<std::string> ManifestWaves();
// The words each manifest line speaks, by its file name as written ("e90{01..48}.wav" stays
// one entry).
std::map<std::string, std::string> ManifestWords();
// The longest each listed wave may last before the next sound starts, in ms, numbered ranges
// spelt out; a wave listed twice keeps its shorter pause.
std::map<std::string, int> TimingPauses();
