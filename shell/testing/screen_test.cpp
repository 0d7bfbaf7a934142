/*
 * Implements the window-test fixture. The constructor makes sure one offscreen QApplication exists
 * for the whole program, points the settings at folders and defaults, and sends the program's end
 * hook to a counter; the destructor unloads every form and takes the hooks down again. The input
 * helpers build Qt key and mouse events and send them straight to one widget, so each is handled
 * before the helper returns. The sound queries read the recording player's list, timed from a mark
 * or a virtual moment. The message-box helpers look for the visible top-level widget named
 * "MessageBox".
 */
#include "shell/testing/screen_test.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QMouseEvent>

#include "shell/forms.h"
#include "shell/kit/ui.h"
#include "shell/window_frame.h"

namespace {
// While a fixture lives this points at its programEnds, so CountEnd can count program ends without
// a reference to the fixture; the destructor sets it back to null.
int* g_ends = nullptr;
void CountEnd() {
  if (g_ends) ++*g_ends;
}
// The offscreen platform warns once for every window raised or resized to its hints; those
// lines buried the one that told why a test failed, so they are dropped here.
QtMessageHandler g_defaultHandler = nullptr;
// Every other message goes on to the handler that was installed before, which App() saved on
// installing this one.
void DropPlatformNoise(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtWarningMsg && text.startsWith("This plugin does not support")) return;
  g_defaultHandler(type, context, text);
}

// The function-local statics make the QApplication once per test program and keep it for every
// later test. argc and argv are static because QApplication keeps references to them for its whole
// life.
QApplication& App() {
  static int argc = 1;
  static char name[] = "brightwick-tests";
  static char* argv[] = {name, nullptr};
  static auto* app = [] {
    auto* a = new QApplication(argc, argv);
    g_defaultHandler = qInstallMessageHandler(DropPlatformNoise);
    InstallFontSubstitutes();
    return a;
  }();
  return *app;
}
}  // namespace

// App() runs first, so a QApplication exists before the test makes any widget.
ScreenTest::ScreenTest() {
  App();
  BuildFolders(s, "/nonexistent/brightwick");
  SetDefaults(s);
  g_ends = &programEnds;
  SetProgramEnder(&CountEnd);
}

// The events the unloading posted are delivered before the hooks are cleared, while they still
// point at this fixture.
ScreenTest::~ScreenTest() {
  UnloadAllForms();
  QApplication::processEvents();
  SetProgramEnder(nullptr);
  SetNotesOpener({});
  SetScreenFactory({});
  g_ends = nullptr;
}

// The clock fires the due timers first, and then Qt delivers what their handlers posted. For
// example, advance(20) fires a timer due at 20 ms and then lets Qt handle the show or repaint it
// asked for.
void ScreenTest::advance(long long ms) {
  services.clock.advance(ms);
  QApplication::processEvents();
}

void ScreenTest::key(QWidget* w, int code, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
  QApplication::sendEvent(w, &release);
}

// For example, 'b' becomes Key_A + ('B' - 'A'), which is Key_B, and '7' becomes Key_7. A ',' or a
// non-ASCII letter stays Key_unknown but still carries its text.
void ScreenTest::typeKeys(QWidget* w, const QString& text) {
  for (QChar c : text) {
    int code = Qt::Key_unknown;
    if (c.unicode() < 128 && c.isLetter()) code = Qt::Key_A + (c.toUpper().unicode() - 'A');
    if (c.unicode() < 128 && c.isDigit()) code = Qt::Key_0 + (c.unicode() - '0');
    if (c == ' ') code = Qt::Key_Space;
    if (c == '.') code = Qt::Key_Period;
    key(w, code, QString(c));
  }
}

// The press has the left button held and the release has no button held. The point is in the
// widget's own pixels, and mapToGlobal gives the screen position.
void ScreenTest::click(QWidget* w) {
  const QPointF at(w->width() / 2.0, w->height() / 2.0);
  QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &release);
}

void ScreenTest::mouse(QWidget* w, QEvent::Type type, Qt::MouseButtons buttons) {
  const QPointF at(w->width() / 2.0, w->height() / 2.0);
  QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

// click() supplies the first press and release, and the double-click event and last release follow
// in the order Qt receives them from a real mouse.
void ScreenTest::doubleClick(QWidget* w) {
  click(w);
  mouse(w, QEvent::MouseButtonDblClick, Qt::LeftButton);
  mouse(w, QEvent::MouseButtonRelease, Qt::NoButton);
}

void ScreenTest::pointAt(QWidget* w, QPointF at) {
  QMouseEvent e(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

// The mark's index, not its time, picks the first sound. So a sound played in the same millisecond
// but before the mark is left out.
ScreenTest::Sounds ScreenTest::soundsSince(Mark from) const {
  Sounds out;
  const auto& played = services.sound.played;
  for (std::size_t i = from.played; i < played.size(); ++i)
    out.push_back({played[i].name, played[i].at - from.at});
  return out;
}

// This overload includes a sound at exactly `from`: with from = 500, a sound at 500 comes back at
// 0 and one at 520 at 20.
ScreenTest::Sounds ScreenTest::soundsSince(long long from) const {
  Sounds out;
  for (const PlayedSound& p : services.sound.played)
    if (p.at >= from) out.push_back({p.name, p.at - from});
  return out;
}

// The times are relative to `from` here, so at == 0 means the sound played at that very moment.
// With from = 500, a sound at 500 is dropped and one at 520 is kept as 20.
ScreenTest::Sounds ScreenTest::soundsAfter(long long from) const {
  Sounds out = soundsSince(from);
  std::erase_if(out, [](const PlayedSound& p) { return p.at == 0; });
  return out;
}

// Only a box that is visible counts, and the first one found is returned.
QWidget* ScreenTest::messageBox() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "MessageBox" && w->isVisible()) return w;
  return nullptr;
}

QString ScreenTest::messageText() {
  QWidget* box = messageBox();
  auto* label = box ? box->findChild<QLabel*>("Label1") : nullptr;
  return label ? label->text() : QString();
}

// On failure, ASSERT_NE returns from this void method. The advance(20) lets the timers that run
// after the box closes go.
void ScreenTest::pressOk() {
  QWidget* box = messageBox();
  ASSERT_NE(box, nullptr);
  box->findChild<QPushButton*>("Command1")->click();
  advance(20);
}
