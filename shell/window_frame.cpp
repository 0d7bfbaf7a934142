#include "shell/window_frame.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "shell/services.h"
#include "shell/ui.h"

namespace {
void QuitApplication() {
  QApplication::closeAllWindows();
  QApplication::quit();
}
void (*g_ender)() = &QuitApplication;
bool g_ending = false;
}  // namespace

void SetOuterSize(QWidget* w, double width, double height, bool resizable) {
  const QSize client(Px(width) - NominalFrameWidth, Px(height) - NominalFrameHeight);
  w->resize(client);
  // A fixed border still lets the window be maximised; window systems only offer that for
  // windows that can grow, so such a window may grow but never shrink below its size.
  if (!resizable) w->setMinimumSize(client);
}

void CentreOnScreen(QWidget* w) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QSize outer = OuterSize(w);
  const QRect area = screen->availableGeometry();
  w->move(area.x() + (area.width() - outer.width()) / 2,
          area.y() + (area.height() - outer.height()) / 2);
}

QSize OuterSize(const QWidget* w) {
  return w->size() + QSize(NominalFrameWidth, NominalFrameHeight);
}

void HandOverWindowState(const QWidget* from, QWidget* to) {
  const Qt::WindowStates s = from->windowState();
  if (s & Qt::WindowMinimized) return;
  Qt::WindowStates next = to->windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized);
  if (s & Qt::WindowMaximized) next |= Qt::WindowMaximized;
  to->setWindowState(next);
}

void EndProgram() {
  if (g_ending) return;
  g_ending = true;
  PlaySound("Blank.wav");
  g_ender();
  g_ending = false;
}

void SetProgramEnder(void (*ender)()) { g_ender = ender ? ender : &QuitApplication; }
