// Pongo's timed chains on the real clock, against their nominal lengths: the arrival (the
// set-up timer's 20 ms, then 25 ticks of 100 ms) and the time bar's 722 ticks at the shortest
// and the longest time allowed (a game with no answer, from "OK" in the mode selector to the
// report card). Also the processor time the screen takes while it is hidden behind the menu.
// `--load N` runs N busy processes beside it for the whole run. Not a test: run it by hand (it
// takes about a minute and a half), on a quiet machine and under load, and read the figures.
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <functional>

#include "games/pongo/pongo.h"
#include "shell/forms.h"
#include "shell/game_selecter.h"
#include "shell/menu.h"
#include "shell/program_services.h"
#include "shell/settings.h"
#include "shell/kit/ui.h"
#include "tools/bench_load.h"

namespace {

QElapsedTimer g_clock;

// Runs the event loop until `done` holds, looking every millisecond; gives the time it held.
qint64 WaitUntil(const std::function<bool()>& done) {
  QEventLoop loop;
  QTimer poll;
  poll.setTimerType(Qt::PreciseTimer);
  qint64 at = -1;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (done()) {
      at = g_clock.elapsed();
      loop.quit();
    }
  });
  poll.start(1);
  if (done()) return g_clock.elapsed();
  loop.exec();
  return at;
}

void Report(const char* what, double nominal, double real) {
  std::printf("%-32s nominal %8.0f ms   real %8.0f ms   %+6.2f %%\n", what, nominal, real,
              100.0 * (real - nominal) / nominal);
}

double ProcessorMs() { return 1000.0 * std::clock() / CLOCKS_PER_SEC; }

}  // namespace

int main(int argc, char** argv) {
  BusyLoad load(argc, argv);
  qputenv("SDL_AUDIODRIVER", "dummy");
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  InstallFontSubstitutes();
  InstallProgramServices();
  BuildFolders(settings(), QCoreApplication::applicationDirPath().toStdString());
  SetDefaults(settings());
  g_clock.start();

  Menu& menu = Form<Menu>();
  menu.show();
  WaitUntil([&] { return g_clock.elapsed() >= 500; });
  // Two visits from the menu's Pongo button: the first one builds the screen.
  Pongo* screen = nullptr;
  for (int visit = 1; visit <= 2; ++visit) {
    if (screen) screen->MenuClicked();
    const qint64 asked = g_clock.elapsed();
    menu.SelectGameClicked(4);  // the screen's set-up runs 20 ms later and starts the arrival
    const qint64 chosen = g_clock.elapsed();
    if (visit == 1) std::printf("building the screen: %lld ms\n", static_cast<long long>(chosen - asked));
    screen = &static_cast<Pongo&>(Screen(5));
    QWidget* picture = screen->findChild<QWidget*>("PongoImage");
    QWidget* body = screen->findChild<QWidget*>("Body");
    if (!picture || !body) {
      std::fprintf(stderr, "pongo_bench: Pongo's screen is not linked into this program\n");
      return 1;
    }
    WaitUntil([&] { return !picture->isHidden(); });
    const qint64 landed = WaitUntil([&] { return !body->isHidden(); });
    Report(visit == 1 ? "arrival, first visit" : "arrival, second visit", 20 + 2500,
           double(landed - chosen));
    WaitUntil([&] { return screen->startButton()->isEnabled(); });
  }
  Pongo& pongo = *screen;
  QWidget* card = pongo.findChild<QWidget*>("FakeForm");

  for (int viewTime : {6000, 24000}) {
    settings().ViewTime = viewTime;
    pongo.startButton()->click();
    ModeSelector& selecter = Form<ModeSelector>();
    WaitUntil([&] { return selecter.isVisible() && !selecter.Timer1.enabled(); });
    selecter.Option1[2]->click();
    selecter.OKButton->click();
    const qint64 started = g_clock.elapsed();
    const qint64 up = WaitUntil([&] { return !card->isHidden(); });
    char what[64];
    std::snprintf(what, sizeof what, "time bar at ViewTime %d", viewTime);
    Report(what, 722.0 * pongo::CounterInterval(viewTime), double(up - started));
    pongo.StopClicked();
  }

  // Hidden behind the menu, the screen's sky is still.
  pongo.MenuClicked();
  const double before = ProcessorMs();
  const qint64 from = g_clock.elapsed();
  WaitUntil([&] { return g_clock.elapsed() - from >= 5000; });
  std::printf("hidden for 5 s: sky timers %s, processor %.0f ms (the menu and this program's "
              "polling included)\n",
              pongo.skyRunning() ? "RUNNING" : "off", ProcessorMs() - before);
  UnloadAllForms();
  return 0;
}
