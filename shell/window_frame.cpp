#include "shell/window_frame.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>

#include "shell/services.h"
#include "shell/kit/ui.h"

namespace {
constexpr const char* MainWindowProperty = "brightwickMainWindow";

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
  // The windows sized here are the program's main windows: the menu and the game screens.
  w->setProperty(MainWindowProperty, true);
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
  const Qt::WindowStates handed = Qt::WindowMaximized | Qt::WindowFullScreen;
  Qt::WindowStates next = to->windowState() & ~(handed | Qt::WindowMinimized);
  next |= s & handed;
  to->setWindowState(next);
}

void ToggleFullScreen(QWidget* w) {
  if (!w) return;
  w->setWindowState(w->windowState() ^ Qt::WindowFullScreen);
}

namespace {
// Watches the keys of the whole program for F11 in a main window.
class FullScreenKey : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(e);
    if (key->key() != Qt::Key_F11 || key->isAutoRepeat()) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget) return false;
    QWidget* window = widget->window();
    // Dialogs, the notes and the start-up panel do not take part.
    if (!window->property(MainWindowProperty).toBool()) return false;
    ToggleFullScreen(window);
    return true;
  }
};
}  // namespace

void InstallFullScreenKey() {
  static FullScreenKey* filter = nullptr;
  if (filter) return;
  filter = new FullScreenKey(qApp);
  qApp->installEventFilter(filter);
}

void EndProgram() {
  if (g_ending) return;
  g_ending = true;
  PlaySound("Blank.wav");
  g_ender();
  g_ending = false;
}

void SetProgramEnder(void (*ender)()) { g_ender = ender ? ender : &QuitApplication; }
