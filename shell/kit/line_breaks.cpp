#include "shell/kit/line_breaks.h"

namespace {

// Splits at line feeds and at runs of four or more spaces.
std::vector<std::string> Paragraphs(const std::string& text) {
  std::vector<std::string> out(1);
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == '\n') {
      out.emplace_back();
      ++i;
      continue;
    }
    if (text[i] == ' ') {
      std::size_t run = text.find_first_not_of(' ', i);
      if (run == std::string::npos) run = text.size();
      if (run - i >= 4) {
        out.emplace_back();
      } else {
        out.back().append(run - i, ' ');
      }
      i = run;
      continue;
    }
    out.back() += text[i++];
  }
  return out;
}

// Splits at single spaces; a double space gives an empty word, so joining with single spaces
// gives the text back as it was ("Well done!  That was ...").
std::vector<std::string> Words(const std::string& paragraph) {
  std::vector<std::string> words(1);
  for (char c : paragraph) {
    if (c == ' ')
      words.emplace_back();
    else
      words.back() += c;
  }
  return words;
}

std::string Trimmed(const std::string& s) {
  const std::size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

std::string Join(const std::vector<std::string>& words, std::size_t from, std::size_t to) {
  std::string line;
  for (std::size_t k = from; k < to; ++k) {
    if (k > from) line += ' ';
    line += words[k];
  }
  return Trimmed(line);
}

}  // namespace

std::vector<std::string> BreakLines(const std::string& text, int maxWidth,
                                    const std::function<int(const std::string&)>& width) {
  std::vector<std::string> lines;
  for (const std::string& paragraph : Paragraphs(text)) {
    const std::vector<std::string> words = Words(Trimmed(paragraph));
    // Greedy: each line takes as many words as fit. `starts` holds each line's first word.
    std::vector<std::size_t> starts{0};
    for (std::size_t k = 1; k < words.size(); ++k)
      if (!words[k].empty() && width(Join(words, starts.back(), k + 1)) > maxWidth)
        starts.push_back(k);
    // A last line of one word takes the word before it when both fit on one line and the
    // line above keeps at least one word.
    if (starts.size() >= 2 && starts.back() + 1 == words.size()) {
      const std::size_t last = starts.back(), above = starts[starts.size() - 2];
      std::size_t moved = last - 1;
      while (moved > above && words[moved].empty()) --moved;
      bool wordLeftAbove = false;
      for (std::size_t k = above; k < moved; ++k) wordLeftAbove = wordLeftAbove || !words[k].empty();
      if (moved > above && wordLeftAbove && width(Join(words, moved, words.size())) <= maxWidth)
        starts.back() = moved;
    }
    for (std::size_t l = 0; l < starts.size(); ++l)
      lines.push_back(Join(words, starts[l], l + 1 < starts.size() ? starts[l + 1] : words.size()));
  }
  return lines;
}
