#include <QApplication>

#include "app/program_icon.h"
#include "notes/help.h"
#include "shell/end_signals.h"
#include "shell/forms.h"
#include "shell/program_services.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "shell/ui.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Brightwick");
  QApplication::setApplicationVersion("3.1.1");
  QGuiApplication::setDesktopFileName("brightwick");
  QApplication::setWindowIcon(ProgramIcon());
  InstallFontSubstitutes();
  InstallProgramServices();
  EndProgramOnSignals();
  SetNotesOpener([](QWidget* owner) { OpenHelp(owner); });
  StartProgram(DataFolderFor(QCoreApplication::applicationDirPath().toStdString(),
                             BW_DATA_FROM_PROGRAM));
  const int rc = QApplication::exec();
  UnloadAllForms();
  return rc;
}
