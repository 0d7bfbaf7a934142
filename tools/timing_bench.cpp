// How close the program's timed chains come to their nominal lengths on real Qt timers: the
// longest chain of each game, built from the same timers and steps as the screens (a walk, the
// blind's view and fall, the monster's walk, the bikes after the dice, the spoken sequences).
// Prints each chain's measured length against its nominal one. `--load N` runs N busy
// processes beside it for the whole run. Not a test: a benchmark to run by hand (build target
// bw_timing_bench), on a quiet machine and under load.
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
#include "tools/bench_load.h"

namespace {

struct Chain {
  const char* name;
  double nominalMs;
  std::function<void(std::function<void()> done)> run;
};

void Report(const char* name, double nominal, double measured) {
  std::printf("%-44s nominal %7.0f ms  measured %8.1f ms  off by %+5.2f %%\n", name, nominal,
              measured, 100.0 * (measured - nominal) / nominal);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  BusyLoad load(argc, argv);
  QCoreApplication app(argc, argv);
  InstallProgramServices();
  Steps steps;
  Timer walk(350), step(120), pause(230);
  Timer blind(15000), monster(250), bikes(1000);
  int ticks = 0;

  // A repeating timer that stops itself after `count` ticks.
  auto repeat = [&](Timer& timer, int count, std::function<void()> done) {
    ticks = 0;
    timer.onTick([&timer, &ticks, count, done] {
      if (++ticks == count) {
        timer.setEnabled(false);
        done();
      }
    });
    timer.setEnabled(true);
  };
  // A step timer and a pause timer taking turns, `count` times.
  auto strides = [&](int count, std::function<void()> done) {
    ticks = 0;
    step.onTick([&] {
      step.setEnabled(false);
      pause.setEnabled(true);
    });
    pause.onTick([&, count, done] {
      pause.setEnabled(false);
      if (++ticks == count)
        done();
      else
        step.setEnabled(true);
    });
    step.setEnabled(true);
  };
  // A view timer whose first tick ends the view and whose next ones, every 20 ms, move a
  // screen or a blind down (`count` ticks in all).
  auto viewAndFall = [&](int viewMs, int count, std::function<void()> done) {
    ticks = 0;
    blind.setInterval(viewMs);
    blind.onTick([&, count, viewMs, done] {
      blind.setInterval(20);
      if (++ticks == count) {
        blind.setEnabled(false);
        blind.setInterval(viewMs);
        done();
      }
    });
    blind.setEnabled(true);
  };

  std::vector<Chain> chains = {
      {"In Town: north-south walk (15 x 350 ms)", 5250,
       [&](std::function<void()> done) { repeat(walk, 15, done); }},
      {"In Town: east-west walk (16 x 120 + 230 ms)", 5600,
       [&](std::function<void()> done) { strides(16, done); }},
      {"In Town: question (20 + 1000 ms)", 1020,
       [&](std::function<void()> done) { steps.sequence({{20, [] {}}, {1000, done}}); }},
      {"In Town: verdict to Same again (2700+600+2000)", 5300,
       [&](std::function<void()> done) {
         steps.sequence({{2700, [] {}}, {600, [] {}}, {2000, done}});
       }},
      {"Window: blind's view and fall (15000 + 89 x 20)", 15000 + 89 * 20,
       [&](std::function<void()> done) { viewAndFall(15000, 90, done); }},
      {"Thief: view and fall (15000 + 63 x 20)", 15000 + 63 * 20,
       [&](std::function<void()> done) { viewAndFall(15000, 64, done); }},
      {"Shops: street walk (48 x 120 + 230 ms)", 48 * 350,
       [&](std::function<void()> done) { strides(48, done); }},
      {"School: monster's walk (92 x 250 ms)", 92 * 250,
       [&](std::function<void()> done) { repeat(monster, 92, done); }},
      {"Tour: dice and six squares (2750 + 7 x 1000)", 2750 + 7 * 1000,
       [&](std::function<void()> done) {
         steps.after(2750, [&, done] { repeat(bikes, 7, done); });
       }},
      {"Family: last row to Same again (20+1000+1600)", 2620,
       [&](std::function<void()> done) {
         steps.sequence({{20, [] {}}, {1000, [] {}}, {1600, done}});
       }},
      {"Three in a Row: answer to result (800 + 2000)", 2800,
       [&](std::function<void()> done) { steps.sequence({{800, [] {}}, {2000, done}}); }},
      {"Men at Work: question and reply (1200 + 500)", 1700,
       [&](std::function<void()> done) { steps.sequence({{1200, [] {}}, {500, done}}); }},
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
