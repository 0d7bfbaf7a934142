#include <QApplication>
#include <QScreen>
#include <cstdio>
#include <memory>

#include "app/program_icon.h"
#include "notes/help.h"
#include "shell/end_signals.h"
#include "shell/forms.h"
#include "shell/program_services.h"
#include "shell/scale.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "shell/timer.h"
#include "shell/kit/ui.h"
#include "shell/window_frame.h"

namespace {
void UseScale(double scale) {
  qputenv("QT_SCALE_FACTOR", QByteArray::fromStdString(scale::Format(scale)));
}
}  // namespace

int main(int argc, char** argv) {
  // A logout or a shutdown may come while the program starts: it ends the program as "End"
  // does once the event loop runs, never kills it half made.
  CatchTerminationSignals();
  // The scale is Qt's own: every window, font, picture and mouse position follows it, and art
  // drawn in code is drawn at the screen's pixels. Qt reads it once, when the application is
  // made, so a scale chosen from the screen's size makes the application a second time.
  const scale::Request asked = scale::TakeRequest(argc, argv, std::getenv("BRIGHTWICK_SCALE"));
  if (!asked.problem.empty()) std::fprintf(stderr, "brightwick: %s\n", asked.problem.c_str());
  if (asked.scale) UseScale(*asked.scale);
  auto app = std::make_unique<QApplication>(argc, argv);
  if (!asked.scale && !qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
    const double chosen = ScaleForScreen(QGuiApplication::primaryScreen());
    if (chosen != 1) {
      app.reset();
      UseScale(chosen);
      app = std::make_unique<QApplication>(argc, argv);
    }
  }
  QApplication::setApplicationName("Brightwick");
  QApplication::setApplicationVersion("3.1.1");
  QGuiApplication::setDesktopFileName("brightwick");
  InstallFontSubstitutes();
  InstallProgramServices();
  InstallFullScreenKey();
  EndProgramOnSignals();
  SetNotesOpener([](QWidget* owner) { OpenHelp(owner); });
  StartProgram(DataFolderFor(QCoreApplication::applicationDirPath().toStdString(),
                             BW_DATA_FROM_PROGRAM));
  // The window icon is drawn from its picture at every size the desktop asks for, which took
  // longer than the start-up panel itself (about 50 ms): the panel, which shows no icon, comes
  // first, and every window has the icon from the menu on.
  Timer setIcon(250);
  setIcon.onTick([&setIcon] {
    setIcon.setEnabled(false);
    QApplication::setWindowIcon(ProgramIcon());
  });
  setIcon.setEnabled(true);
  const int rc = QApplication::exec();
  UnloadAllForms();
  return rc;
}
