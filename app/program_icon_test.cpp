// Where the window's icon comes from: the installed icon theme, else the icon built in.
#include "app/program_icon.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

namespace {

// Made on first call and kept for the whole run, since icons need an application before they draw
// pixmaps; argc and argv are static because Qt keeps reading them while the application lives.
QGuiApplication& App() {
  static int argc = 1;
  static char name[] = "program_tests";
  static char* argv[] = {name, nullptr};
  static QGuiApplication app(argc, argv);
  return app;
}

// A hicolor theme in `root` holding a plain red "brightwick" icon of 48 pixels.
void InstallRedIcon(const QString& root) {
  // The index lists the single fixed 48-pixel directory, which is all the theme lookup needs to
  // find the red icon there.
  ASSERT_TRUE(QDir(root).mkpath("hicolor/48x48/apps"));
  QFile index(root + "/hicolor/index.theme");
  ASSERT_TRUE(index.open(QIODevice::WriteOnly));
  index.write("[Icon Theme]\nName=Hicolor\nDirectories=48x48/apps\n\n"
              "[48x48/apps]\nSize=48\nContext=Applications\nType=Fixed\n");
  index.close();
  QImage red(48, 48, QImage::Format_ARGB32);
  red.fill(Qt::red);
  ASSERT_TRUE(red.save(root + "/hicolor/48x48/apps/brightwick.png"));
}

// The middle pixel of a 48-pixel drawing is red only when the theme's icon was used.
QRgb CentreOf(const QIcon& icon) {
  return icon.pixmap(48, 48).toImage().pixel(24, 24);
}

class ProgramIconTest : public ::testing::Test {
 protected:
  void SetUp() override {
    App();
    QIcon::setThemeName("hicolor");
    QIcon::setFallbackThemeName("hicolor");
  }
  // savedPaths is filled when the fixture is built, before SetUp, so each test may replace the
  // search paths and they are put back afterwards.
  void TearDown() override { QIcon::setThemeSearchPaths(savedPaths); }
  const QStringList savedPaths = QIcon::themeSearchPaths();
};

}  // namespace

TEST_F(ProgramIconTest, ComesFromTheInstalledIconTheme) {
  QTemporaryDir icons;
  ASSERT_TRUE(icons.isValid());
  InstallRedIcon(icons.path());
  QIcon::setThemeSearchPaths({icons.path()});
  const QIcon icon = ProgramIcon();
  ASSERT_FALSE(icon.isNull());
  EXPECT_EQ(CentreOf(icon), qRgb(255, 0, 0));
}

TEST_F(ProgramIconTest, IsTheBuiltIconWithoutAnInstalledOne) {
  QTemporaryDir empty;
  ASSERT_TRUE(empty.isValid());
  // A search folder with no theme in it leaves only the fallback from the program's resources.
  QIcon::setThemeSearchPaths({empty.path()});
  const QIcon icon = ProgramIcon();
  ASSERT_FALSE(icon.isNull());
  const QImage drawn = icon.pixmap(48, 48).toImage();
  ASSERT_FALSE(drawn.isNull());
  EXPECT_EQ(drawn.size(), QSize(48, 48));
  EXPECT_NE(CentreOf(icon), qRgb(255, 0, 0));
  // The built icon is drawn, not left transparent.
  int opaque = 0;
  for (int y = 0; y < drawn.height(); ++y)
    for (int x = 0; x < drawn.width(); ++x) opaque += qAlpha(drawn.pixel(x, y)) > 0;
  // More than a quarter of the 2304 pixels, that is over 576, must have some alpha.
  EXPECT_GT(opaque, 48 * 48 / 4);
}
