#include "shell/testing/screen_test.h"

#include <QApplication>

#include "shell/forms.h"
#include "shell/ui.h"
#include "shell/window_frame.h"

namespace {
int* g_ends = nullptr;
void CountEnd() {
  if (g_ends) ++*g_ends;
}
QApplication& App() {
  static int argc = 1;
  static char name[] = "brightwick-tests";
  static char* argv[] = {name, nullptr};
  static auto* app = [] {
    auto* a = new QApplication(argc, argv);
    InstallFontSubstitutes();
    return a;
  }();
  return *app;
}
}  // namespace

ScreenTest::ScreenTest() {
  App();
  BuildFolders(s, "/nonexistent/brightwick");
  SetDefaults(s);
  g_ends = &programEnds;
  SetProgramEnder(&CountEnd);
}

ScreenTest::~ScreenTest() {
  UnloadAllForms();
  QApplication::processEvents();
  SetProgramEnder(nullptr);
  SetNotesOpener({});
  SetScreenFactory({});
  g_ends = nullptr;
}

void ScreenTest::advance(long long ms) {
  services.clock.advance(ms);
  QApplication::processEvents();
}
