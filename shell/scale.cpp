/*
 * Chooses, parses and formats the program's scale. Choose fits a window to the screen, Parse reads
 * a written number, and TakeRequest takes the request from the command line or the environment
 * through Parse, removing its arguments.
 */
#include "shell/scale.h"

#include <charconv>
#include <cmath>
#include <string>

namespace scale {

double Choose(Size available, Size client, Size frame) {
  double chosen = Smallest;
  // Steps rise, and a larger step never fits where a smaller one did not, so the first misfit ends
  // the search. At 1920x1080, 1.5 gives 1405x1036 and fits, while 1.75 needs 1204 high, so 1.5 is
  // chosen.
  for (double step : Steps) {
    // Pixels of the screen are whole: a window of 931.5 pixels is drawn 932 wide.
    const int width = static_cast<int>(std::ceil(client.width * step)) + frame.width;
    const int height = static_cast<int>(std::ceil(client.height * step)) + frame.height;
    if (width > available.width || height > available.height) break;
    chosen = step;
  }
  return chosen;
}

std::optional<double> Parse(std::string_view text) {
  std::string written(text);
  // A decimal comma, as many of the program's learners write it.
  for (char& c : written)
    if (c == ',') c = '.';
  const char* begin = written.data();
  const char* end = begin + written.size();
  while (begin < end && *begin == ' ') ++begin;
  while (end > begin && end[-1] == ' ') --end;
  double value = 0;
  const auto [rest, error] = std::from_chars(begin, end, value);
  if (error != std::errc() || rest != end || begin == end) return std::nullopt;
  // Written as a negation so that a NaN, which from_chars reads from "nan", fails as well.
  if (!(value >= Smallest && value <= Largest)) return std::nullopt;
  return value;
}

namespace {
Request Read(std::string_view written, std::string_view from) {
  Request r;
  r.scale = Parse(written);
  if (!r.scale)
    r.problem = std::string(from) + " \"" + std::string(written) +
                "\" is not a scale from 1 to 4; the screen's size chooses it.";
  return r;
}
}  // namespace

Request TakeRequest(int& argc, char** argv, const char* environment) {
  std::optional<Request> fromCommandLine;
  // kept starts at 1 to leave the program's name in argv[0]. A later --scale replaces an earlier
  // one.
  int kept = argc > 0 ? 1 : 0;
  for (int i = kept; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--scale") {
      if (i + 1 < argc) {
        fromCommandLine = Read(argv[++i], "--scale");
      } else {
        fromCommandLine = Request{std::nullopt, "--scale needs a number from 1 to 4."};
      }
      continue;
    }
    if (arg.starts_with("--scale=")) {
      fromCommandLine = Read(arg.substr(8), "--scale");
      continue;
    }
    argv[kept++] = argv[i];
  }
  // argv stays null-ended at its new length, as main's is.
  if (kept < argc) argv[kept] = nullptr;
  argc = kept;
  // A command-line request, even a refused one, hides the environment. An empty environment counts
  // as unset.
  if (fromCommandLine) return *fromCommandLine;
  if (environment && *environment) return Read(environment, "BRIGHTWICK_SCALE");
  return {};
}

std::string Format(double scale) {
  char text[32];
  const auto [end, error] = std::to_chars(text, text + sizeof text, scale);
  return error == std::errc() ? std::string(text, end) : std::string("1");
}

}  // namespace scale
