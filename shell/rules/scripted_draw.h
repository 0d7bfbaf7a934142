#pragma once
// For the rules' tests: a draw (a number in [0, 1), as Rnd gives) that gives the numbers a
// test scripts, in turn. Asked for more than were scripted it throws, failing the test rather
// than letting a draw that never ends hang it or quietly giving a number nobody chose.
#include <deque>
#include <functional>
#include <stdexcept>

namespace kit {

struct ScriptedDraw {
  std::deque<double> numbers;

  double operator()() {
    if (numbers.empty()) throw std::logic_error("the draw asked for more numbers than scripted");
    const double d = numbers.front();
    numbers.pop_front();
    return d;
  }
  void Push(double number) { numbers.push_back(number); }
  // The draw that picks choice `n` (1-based) of `count`: Int(count x Rnd) + 1 gives n.
  void Pick(int n, int count) { Push((n - 0.5) / count); }
  bool Empty() const { return numbers.empty(); }
  // The draw as the rules take it; the script must outlive it.
  std::function<double()> Function() {
    return [this] { return (*this)(); };
  }
};

}  // namespace kit
