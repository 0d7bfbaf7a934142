// Every window of the program on a screen at twice the layout's pixels: each screen is drawn
// at the screen's pixels, never a picture made for scale 1 and enlarged. Runs on a scale-2
// offscreen screen of its own.
#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QSet>
#include <cstdlib>
#include <string>

#include "shell/forms.h"
#include "shell/kit/game_screen.h"
#include "shell/game_selecter.h"
#include "shell/menu.h"
#include "shell/testing/screen_test.h"

namespace {

// Qt reads its scale once, when the application is made: before any test runs.
const bool scaledScreen = [] {
  setenv("QT_SCALE_FACTOR", "2", 1);
  return true;
}();

constexpr int Ratio = 2;

// Whether `area` of `image` (device pixels) is a picture of half the pixels enlarged: its
// aligned 2x2 blocks are each of one colour, and yet it has the many shades of antialiased
// curves or text (drawn at these pixels they cross blocks). Squares and straight lines on whole
// pixels of the layout are the same either way and do not count.
bool LooksEnlarged(const QImage& image, QRect area) {
  area &= image.rect();
  area.setLeft(area.left() & ~1);
  area.setTop(area.top() & ~1);
  QSet<QRgb> shades;
  for (int y = area.top(); y + 1 <= area.bottom(); y += 2) {
    for (int x = area.left(); x + 1 <= area.right(); x += 2) {
      const QRgb a = image.pixel(x, y);
      if (a != image.pixel(x + 1, y) || a != image.pixel(x, y + 1) ||
          a != image.pixel(x + 1, y + 1))
        return false;
      shades.insert(a);
    }
  }
  return shades.size() > 8;
}

class ScaleTest : public ScreenTest, public ::testing::WithParamInterface<int> {
 protected:
  ScaleTest() {
    s.Player1Name = "Anna";
    s.Player2Name = "Bob";
  }

  GameScreen& open(int game) {
    Menu& menu = Form<Menu>();
    menu.show();
    advance(100);
    menu.SelectGame[static_cast<std::size_t>(game - 1)]->click();
    advance(100);
    return Screen(game);
  }

  void start(GameScreen& screen, int mode) {
    for (int wait = 0; wait < 100 && !screen.startButton()->isVisible(); ++wait) advance(100);
    ASSERT_TRUE(screen.startButton()->isVisible());
    screen.startButton()->click();
    advance(20);
    ModeSelector& selecter = Form<ModeSelector>();
    selecter.Option1[static_cast<std::size_t>(mode)]->click();
    selecter.OKButton->click();
    advance(3000);
    while (messageBox()) pressOk();
  }

  // Checks the window as it is now: its picture is twice its layout, every picture a label
  // shows was made for the screen's pixels, and no control's art is an enlarged half-size
  // picture.
  void expectDrawnAtScale(QWidget& window, const std::string& state) {
    SCOPED_TRACE(window.objectName().toStdString() + " " + state);
    ASSERT_EQ(window.devicePixelRatioF(), Ratio);
    const QImage shot = window.grab().toImage();
    EXPECT_EQ(shot.size(), window.size() * Ratio);
    for (QWidget* w : window.findChildren<QWidget*>()) {
      if (!w->isVisibleTo(&window) || w->width() < 24 || w->height() < 24) continue;
      const std::string name = w->objectName().toStdString() + " (" +
                               w->metaObject()->className() + ")";
      if (auto* label = qobject_cast<QLabel*>(w)) {
        const QPixmap picture = label->pixmap();
        if (!picture.isNull()) {
          EXPECT_EQ(picture.devicePixelRatio(), Ratio) << name << " shows a scale-1 picture";
        }
      }
      // Controls with children of their own are judged by those children.
      bool leaf = true;
      for (QWidget* c : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (c->isVisibleTo(&window)) leaf = false;
      if (!leaf) continue;
      const QRect area(w->mapTo(&window, QPoint(0, 0)) * Ratio, w->size() * Ratio);
      EXPECT_FALSE(LooksEnlarged(shot, area)) << name << " is an enlarged picture";
    }
  }

};

TEST_F(ScaleTest, TheMenuIsDrawnAtTheScreensPixels) {
  Menu& menu = Form<Menu>();
  menu.show();
  advance(100);
  expectDrawnAtScale(menu, "at the start");
}

TEST_P(ScaleTest, EveryScreenIsDrawnAtTheScreensPixelsInEveryMode) {
  GameScreen& screen = open(GetParam());
  advance(3000);
  expectDrawnAtScale(screen, "before a game");
  for (int mode = 1; mode <= (GameOf(GetParam()).thirdMode ? 3 : 2); ++mode) {
    if (screen.stopButton()->isVisible()) screen.stopButton()->click();
    advance(100);
    start(screen, mode);
    expectDrawnAtScale(screen, "in mode " + std::to_string(mode));
    advance(8000);
    while (messageBox()) pressOk();
    expectDrawnAtScale(screen, "later in mode " + std::to_string(mode));
  }
}

INSTANTIATE_TEST_SUITE_P(Games, ScaleTest, ::testing::ValuesIn(GameNumbers()),
                         [](const auto& info) {
                           return std::string(GameOf(info.param).formName);
                         });

}  // namespace
