#pragma once
// The start-up panel: the program's name, its version and a picture, for two seconds.
#include <QWidget>

#include "shell/timer.h"

class QScreen;

class StartUp : public QWidget {
  Q_OBJECT
 public:
  StartUp();
  Timer Timer1{2000};

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  void ShowMenu();
};

// The start-up sequence: folders and defaults, then the panel (the menu follows 2 s later).
void StartProgram(const std::string& programFolder);

// The scale at which the program's largest window, the menu, still fits `screen`'s available
// area (1 when there is no screen).
double ScaleForScreen(const QScreen* screen);
