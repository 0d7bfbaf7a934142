#include "shell/testing/screen_test.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QMouseEvent>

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

void ScreenTest::key(QWidget* w, int code, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
  QApplication::sendEvent(w, &release);
}

void ScreenTest::typeKeys(QWidget* w, const QString& text) {
  for (QChar c : text) {
    int code = Qt::Key_unknown;
    if (c.unicode() < 128 && c.isLetter()) code = Qt::Key_A + (c.toUpper().unicode() - 'A');
    if (c == ' ') code = Qt::Key_Space;
    key(w, code, QString(c));
  }
}

void ScreenTest::click(QWidget* w) {
  const QPointF at(w->width() / 2.0, w->height() / 2.0);
  QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &release);
}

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

void ScreenTest::pressOk() {
  QWidget* box = messageBox();
  ASSERT_NE(box, nullptr);
  box->findChild<QPushButton*>("Command1")->click();
  advance(20);
}
