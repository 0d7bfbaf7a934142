#pragma once
// A fixture for tests of windows: the offscreen Qt application, the test services on a
// virtual clock, fresh default settings, and every window unloaded afterwards.
#include <gtest/gtest.h>

#include <QColor>
#include <QEvent>
#include <QImage>
#include <QString>
#include <QWidget>
#include <vector>

#include "shell/settings.h"
#include "shell/kit/speech_bubble.h"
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
  static void key(QWidget* w, int code, const QString& text = {});
  // `text` typed into `w` key by key, as a learner types it (letters, digits, the blank and the
  // full stop with their own key codes; anything else as an unknown key with its text).
  static void typeKeys(QWidget* w, const QString& text);
  // A left click in the middle of `w`.
  static void click(QWidget* w);
  // One mouse event of `type` in the middle of `w`, for the left button, with `buttons` down.
  static void mouse(QWidget* w, QEvent::Type type, Qt::MouseButtons buttons);
  // A double-click as the mouse delivers it: press, release, double-click, release.
  static void doubleClick(QWidget* w);
  // The pointer comes to rest at `at` on `w` (pixels of `w`), no button down.
  static void pointAt(QWidget* w, QPointF at);

  // The sounds played so far, each with its virtual time.
  using Sounds = std::vector<PlayedSound>;
  // A moment to count sounds from: those played after it, timed from it.
  struct Mark {
    std::size_t played;
    long long at;
  };
  Mark mark() const { return {services.sound.played.size(), services.clock.elapsed()}; }
  Sounds soundsSince(Mark from) const;
  // The sounds played at `from` (virtual ms) or later, timed from it.
  Sounds soundsSince(long long from) const;
  // The sounds played after `from` (one played at that very moment is left out), timed from it.
  Sounds soundsAfter(long long from) const;
  long long now() const { return services.clock.elapsed(); }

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
