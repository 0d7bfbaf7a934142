#pragma once
// A fixture for tests of windows: the offscreen Qt application, the test services on a
// virtual clock, fresh default settings, and every window unloaded afterwards.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

#include "shell/settings.h"
#include "shell/speech_bubble.h"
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

  // Whether a bubble's text is drawn whole: no black glyph reaches its rim (a word wider than
  // the bubble would run over it), the tail's room left out.
  static bool TextInsideBubble(SpeechBubble* bubble) {
    const QImage image = bubble->grab().toImage();
    const BubbleTail tail = bubble->tail();
    const bool up = tail == BubbleTail::UpLeft || tail == BubbleTail::UpRight;
    const bool down = tail == BubbleTail::DownLeft || tail == BubbleTail::DownRight;
    const QRect inside = image.rect().adjusted(4, up ? 16 : 4, -4, down ? -16 : -4);
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        if (c.alpha() > 200 && c.red() < 30 && c.green() < 30 && c.blue() < 30 &&
            !inside.contains(x, y))
          return false;
      }
    return true;
  }

  // The program's message box while it shows, or null; its text; and "OK" pressed on it.
  static QWidget* messageBox();
  static QString messageText();
  void pressOk();

  TestServices services;
  Settings& s = settings();
  int programEnds = 0;
};
