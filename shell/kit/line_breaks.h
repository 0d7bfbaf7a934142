#pragma once
// Breaks a bubble's text into lines, free of any toolkit so it can be tested with any measure.
#include <functional>
#include <string>
#include <vector>

// Breaks `text` into lines no wider than `maxWidth` as measured by `width`. A line feed, or a
// run of four or more spaces (the old way of pushing text onto the next line of a label),
// starts a new line. Words break only at spaces; a word wider than a line stands alone. When
// the last line of a paragraph would hold a single word and the word before it fits beside it,
// that word moves down too, so no word stands alone on the last line ("Thank / you!").
std::vector<std::string> BreakLines(const std::string& text, int maxWidth,
                                    const std::function<int(const std::string&)>& width);
