// How close the program's timed chains come to their nominal lengths on real Qt timers: a
// north-south walk (15 ticks of 350 ms, 5.25 s), an east-west walk (16 steps of 120 + 230 ms,
// 5.6 s), the question's waves (20 + 1000 ms) and the arrival's verdict chain (2700 + 600 +
// 2000 ms). Prints each chain's measured length against its nominal one. Not a test: a
// benchmark to run by hand (build target bw_timing_bench) on an otherwise quiet machine.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "shell/program_services.h"
#include "shell/steps.h"
#include "shell/timer.h"

namespace {

struct Chain {
  const char* name;
  double nominalMs;
  std::function<void(std::function<void()> done)> run;
};

void Report(const char* name, double nominal, double measured) {
  std::printf("%-34s nominal %7.0f ms  measured %8.1f ms  off by %+5.2f %%\n", name, nominal,
              measured, 100.0 * (measured - nominal) / nominal);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  InstallProgramServices();
  Steps steps;
  Timer walk(350), step(120), pause(230);
  int ticks = 0;

  std::vector<Chain> chains = {
      {"north-south walk (15 x 350 ms)", 5250,
       [&](std::function<void()> done) {
         ticks = 0;
         walk.onTick([&, done] {
           if (++ticks == 15) {
             walk.setEnabled(false);
             done();
           }
         });
         walk.setEnabled(true);
       }},
      {"east-west walk (16 x 120 + 230 ms)", 5600,
       [&](std::function<void()> done) {
         ticks = 0;
         step.onTick([&] {
           step.setEnabled(false);
           pause.setEnabled(true);
         });
         pause.onTick([&, done] {
           pause.setEnabled(false);
           if (++ticks == 16)
             done();
           else
             step.setEnabled(true);
         });
         step.setEnabled(true);
       }},
      {"question (20 + 1000 ms)", 1020,
       [&](std::function<void()> done) { steps.sequence({{20, [] {}}, {1000, done}}); }},
      {"verdict to Same again (2700+600+2000)", 5300,
       [&](std::function<void()> done) {
         steps.sequence({{2700, [] {}}, {600, [] {}}, {2000, done}});
       }},
  };

  std::size_t next = 0;
  QElapsedTimer clock;
  std::function<void()> runNext = [&] {
    if (next == chains.size()) {
      QCoreApplication::quit();
      return;
    }
    const Chain& c = chains[next];
    clock.start();
    c.run([&, &c = c] {
      Report(c.name, c.nominalMs, static_cast<double>(clock.nsecsElapsed()) / 1e6);
      ++next;
      QTimer::singleShot(0, runNext);
    });
  };
  QTimer::singleShot(0, runNext);
  return QCoreApplication::exec();
}
