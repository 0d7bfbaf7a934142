#pragma once
// A fixture for tests of windows: the offscreen Qt application, the test services on a
// virtual clock, fresh default settings, and every window unloaded afterwards.
#include <gtest/gtest.h>

#include <QString>
#include <QWidget>

#include "shell/settings.h"
#include "shell/testing/test_services.h"

class ScreenTest : public ::testing::Test {
 protected:
  ScreenTest();
  ~ScreenTest() override;

  // Advances virtual time and lets Qt deliver what it posted meanwhile.
  void advance(long long ms);
  // The child of `parent` called `name` (its objectName), failing the test when missing.
  template <class W = QWidget>
  W* child(QWidget* parent, const QString& name) {
    auto* w = parent->findChild<W*>(name);
    EXPECT_NE(w, nullptr) << "no control " << name.toStdString();
    return w;
  }
  // Whether a control would be seen if its window were shown.
  static bool shown(const QWidget* w) { return w && !w->isHidden(); }

  // A key pressed and released on `w`.
  static void key(QWidget* w, int code, const QString& text);
  // `text` typed into `w` key by key, as a learner types it.
  static void typeKeys(QWidget* w, const QString& text);
  // A left click in the middle of `w`.
  static void click(QWidget* w);

  // The program's message box while it shows, or null; its text; and "OK" pressed on it.
  static QWidget* messageBox();
  static QString messageText();
  void pressOk();

  TestServices services;
  Settings& s = settings();
  int programEnds = 0;
};
