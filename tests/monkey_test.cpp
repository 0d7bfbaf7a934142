// A monkey at the keyboard and the mouse: thousands of random but legal user
// events on every screen and dialog of the real program, with random waits on
// the virtual clock between them. After each event the program must still be in
// one piece: one main window in front, nothing of a game still running on a
// hidden screen. A fixed seed is printed so that a failure replays;
// BW_MONKEY_SEED and BW_MONKEY_STEPS (events per screen) change the run.
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "notes/help.h"
#include "shell/forms.h"
#include "shell/kit/game_screen.h"
#include "shell/menu.h"
#include "shell/program_services.h"
#include "shell/services.h"
#include "shell/settings.h"
#include "shell/testing/screen_test.h"

namespace {

long long EnvNumber(const char* name, long long fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::atoll(v) : fallback;
}

long ResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  return 0;
}

bool IsMainWindow(const QWidget* w) {
  return qobject_cast<const Menu*>(w) || qobject_cast<const GameScreen*>(w);
}

const QStringList Texts = {"Turn left",
                           "take the second on the right",
                           "keep straight on",
                           "go back",
                           "apples",
                           "on the table",
                           "the cat is under the chair",
                           "true",
                           "false",
                           "September",
                           "Anna",
                           "twelve",
                           "What is your aunt's name?",
                           "my head hurts",
                           "a teacher",
                           "ÄÖÜ ß",
                           "привет",
                           "左に曲がって",
                           "Żółć",
                           "😀😀",
                           "   ",
                           "12345",
                           "!?.;@",
                           QString(300, 'x'),
                           "line\nbreak\r\nand\ttab"};

class MonkeyTest : public ScreenTest {
 protected:
  MonkeyTest() : rng(static_cast<unsigned>(seed)) {
    SetNotesOpener([](QWidget* owner) { OpenHelp(owner); });
    std::printf("monkey: seed %lld, %lld events per screen\n", seed, steps);
  }

  int pick(int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); }

  // The window a learner would be using: a dialog in front, else the main window. Qt lists
  // the top-level windows in no fixed order (a hash of their addresses); they are sorted here
  // so that a seed replays the same run.
  QWidget* front() {
    QWidget* main = nullptr;
    std::vector<QWidget*> dialogs;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (!w->isVisible() || w->inherits("QTipLabel") || qobject_cast<QMenu*>(w)) continue;
      if (IsMainWindow(w))
        main = w;
      else
        dialogs.push_back(w);
    }
    auto key = [](const QWidget* w) {
      return std::make_tuple(w->objectName() != "MessageBox", QString(w->metaObject()->className()),
                             w->objectName(), w->windowTitle());
    };
    std::sort(dialogs.begin(), dialogs.end(),
              [&](const QWidget* a, const QWidget* b) { return key(a) < key(b); });
    return dialogs.empty() ? main : dialogs.front();
  }

  std::vector<QWidget*> controls(QWidget* window) {
    std::vector<QWidget*> out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
      if (!w->isVisibleTo(window) || !w->isEnabled() || qobject_cast<QMenuBar*>(w)) continue;
      if (w->testAttribute(Qt::WA_TransparentForMouseEvents)) continue;
      out.push_back(w);
    }
    return out;
  }

  static void mouse(QWidget* w, QEvent::Type type, QPointF at) {
    QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  }

  // What the last event was, for a failure's message.
  static QString Describe(const QWidget* w) {
    QString name = w->objectName();
    if (auto* b = qobject_cast<const QAbstractButton*>(w); b && name.isEmpty()) name = b->text();
    return QString::fromLatin1(w->metaObject()->className()) + " \"" + name + "\"";
  }

  void randomKey(QWidget* target) {
    static const std::vector<std::pair<int, QString>> keys = {
        {Qt::Key_Return, "\r"}, {Qt::Key_Escape, "\x1b"}, {Qt::Key_Left, ""},
        {Qt::Key_Right, ""},    {Qt::Key_Up, ""},         {Qt::Key_Down, ""},
        {Qt::Key_Tab, "\t"},    {Qt::Key_Space, " "},     {Qt::Key_Backspace, "\b"},
        {Qt::Key_Home, ""},     {Qt::Key_End, ""},        {Qt::Key_Delete, ""}};
    if (pick(2) == 0) {
      const auto& k = keys[static_cast<std::size_t>(pick(static_cast<int>(keys.size())))];
      if (k.first == Qt::Key_Tab) tabbed = true;
      lastEvent = "key " + QKeySequence(k.first).toString() + " on " + Describe(target);
      key(target, k.first, k.second);
    } else {
      const QString& text = Texts[pick(static_cast<int>(Texts.size()))];
      const QString typed = text.left(1 + pick(20));
      lastEvent = "typed \"" + typed + "\" on " + Describe(target);
      typeKeys(target, typed);
    }
  }

  // One random event on the window in front.
  void act() {
    tabbed = false;
    lastEvent = "nothing";
    focusBefore = QApplication::focusWidget();
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    QWidget* window = front();
    if (!window) return;
    std::vector<QWidget*> candidates = controls(window);
    const int kind = pick(100);
    QWidget* target =
        candidates.empty()
            ? window
            : candidates[static_cast<std::size_t>(pick(static_cast<int>(candidates.size())))];
    if (kind < 40) {
      const QPointF at(pick(std::max(1, target->width())), pick(std::max(1, target->height())));
      lastEvent = QString("click at %1,%2 on ").arg(at.x()).arg(at.y()) + Describe(target);
      mouse(target, QEvent::MouseButtonPress, at);
      mouse(target, QEvent::MouseButtonRelease, at);
    } else if (kind < 45) {
      const QPointF at(target->width() / 2.0, target->height() / 2.0);
      lastEvent = "double click on " + Describe(target);
      mouse(target, QEvent::MouseButtonPress, at);
      mouse(target, QEvent::MouseButtonRelease, at);
      mouse(target, QEvent::MouseButtonDblClick, at);
      mouse(target, QEvent::MouseButtonRelease, at);
    } else if (kind < 70) {
      QWidget* focus = window->focusWidget();
      randomKey(focus && focus->isVisible() ? focus : target);
    } else if (kind < 75) {
      if (auto* box = qobject_cast<QLineEdit*>(target)) {
        QApplication::clipboard()->setText(
            Texts[pick(static_cast<int>(Texts.size()))].repeated(1 + pick(4)));
        // Ctrl+V, as a learner pastes.
        lastEvent = "paste into " + Describe(box);
        QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, "\x16");
        QApplication::sendEvent(box, &paste);
      }
    } else if (kind < 78) {
      if (IsMainWindow(window)) {
        const int state = pick(3);
        lastEvent = QString("window state %1").arg(state);
        if (state == 0) window->showMaximized();
        if (state == 1) window->showNormal();
        if (state == 2) window->showMinimized();
      }
    } else if (kind < 85) {
      // "Stop" or "Menu" at a random moment, when the screen shows them.
      if (auto* screen = qobject_cast<GameScreen*>(window)) {
        QPushButton* b = pick(2) ? screen->stopButton() : screen->menuButton();
        if (b->isVisible() && b->isEnabled()) {
          lastEvent = "clicked " + Describe(b);
          b->click();
        }
      }
    } else {
      const int wait = pick(6000);
      lastEvent = QString("waited %1 ms").arg(wait);
      advance(wait);
      return;
    }
    advance(pick(400));
  }

  void checkInvariants(long long step) {
    // The keyboard focus lands on "Stop" only when the learner puts it there: one stray
    // Enter or Space there would end the game.
    QWidget* focus = QApplication::focusWidget();
    for (int g : GameNumbers()) {
      if (ScreenLoaded(g) && focus == Screen(g).stopButton() && focus != focusBefore) {
        ASSERT_TRUE(tabbed) << "step " << step << " (" << lastEvent.toStdString()
                            << "): the focus fell on Stop in game " << g;
      }
    }
    int mains = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && IsMainWindow(w)) ++mains;
    ASSERT_EQ(mains, 1) << "step " << step << " (" << lastEvent.toStdString() << "): " << mains
                        << " main windows in front";
    for (int g : GameNumbers()) {
      if (ScreenLoaded(g) && !Screen(g).isVisible()) {
        ASSERT_FALSE(Screen(g).busy()) << "step " << step << " (" << lastEvent.toStdString()
                                       << "): game " << g << " still runs on its hidden screen";
      }
    }
  }

  // Plays `rounds` rounds through the games, `steps` events from each game's screen; gives
  // the growth of resident memory over the last round.
  long play(int rounds, long long steps) {
    Menu& menu = Form<Menu>();
    menu.show();
    advance(100);
    long beforeLastRoundKiB = 0;
    for (int round = 0; round < rounds; ++round) {
      beforeLastRoundKiB = ResidentKiB();
      for (int game : GameNumbers()) {
        SCOPED_TRACE("round " + std::to_string(round + 1) + ", starting from game " +
                     std::to_string(game) + ", seed " + std::to_string(seed));
        backToMenu(menu);
        menu.SelectGame[static_cast<std::size_t>(game - 1)]->click();
        advance(100);
        for (long long step = 0; step < steps; ++step) {
          act();
          checkInvariants(step);
          if (HasFatalFailure()) return 0;
        }
      }
    }
    return ResidentKiB() - beforeLastRoundKiB;
  }

  // Back to the menu, whatever the last screen left open.
  void backToMenu(Menu& menu) {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && !IsMainWindow(w)) w->hide();
    // A learner waits for "Menu" when a screen holds it back for a moment (Pongo's greeting).
    // "Menu" hides while a game runs; the learner presses "Stop" first.
    for (int g : GameNumbers())
      if (ScreenLoaded(g) && Screen(g).isVisible()) {
        GameScreen& screen = Screen(g);
        if (!screen.menuButton()->isVisible() && screen.stopButton()->isVisible() &&
            screen.stopButton()->isEnabled())
          screen.stopButton()->click();
        for (int wait = 0; wait < 100 && !screen.menuButton()->isEnabled(); ++wait) advance(100);
        if (screen.menuButton()->isVisible()) screen.menuButton()->click();
      }
    if (!menu.isVisible()) {
      for (int g : GameNumbers())
        if (ScreenLoaded(g)) Screen(g).hide();
      menu.show();
    }
    advance(100);
  }

  // The last event, for the focus rule: a Tab may take the focus to "Stop".
  bool tabbed = false;
  QWidget* focusBefore = nullptr;
  QString lastEvent;

  const long long seed = EnvNumber("BW_MONKEY_SEED", 20261213);
  const long long steps = EnvNumber("BW_MONKEY_STEPS", 600);
  std::mt19937 rng;
};

}  // namespace

TEST_F(MonkeyTest, EveryScreenSurvivesAMonkey) {
  // Two rounds through the games: the first makes every window and fills Qt's caches; the
  // second must not need much more memory.
  const long grownKiB = play(2, steps);
  std::printf("monkey: resident memory grew by %ld KiB in the second round\n", grownKiB);
#ifndef __SANITIZE_ADDRESS__
  EXPECT_LT(grownKiB, 16 * 1024);
#else
  // AddressSanitizer keeps freed memory in quarantine (up to 256 MB), so the resident figure
  // grows with every picture drawn again; its LeakSanitizer looks for leaks there instead.
#endif
}

// --- Missing and damaged sounds and pictures ---------------------------------------------

namespace {

namespace fs = std::filesystem;

enum class Damage { Missing, Empty, Truncated, Garbage, Folders };

struct DamageCase {
  const char* name;
  Damage damage;
};

void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

// Makes a Sound/ or Pictures/ folder beside a pretend program at `root`, damaged as asked,
// with the names of the real folder `real`.
void MakeFolder(const fs::path& root, const char* folder, const fs::path& real, Damage damage) {
  if (damage == Damage::Missing) return;
  const fs::path dir = root / folder;
  fs::create_directories(dir);
  if (damage == Damage::Empty) return;
  std::mt19937 rng(1);
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(real, error)) {
    const fs::path to = dir / entry.path().filename();
    if (damage == Damage::Folders) {
      fs::create_directory(to);
      continue;
    }
    std::ofstream out(to, std::ios::binary);
    if (damage == Damage::Truncated) {
      std::ifstream in(entry.path(), std::ios::binary);
      std::string head(60, '\0');
      in.read(head.data(), static_cast<std::streamsize>(head.size()));
      out.write(head.data(), in.gcount());
    } else {
      for (int i = 0; i < 300; ++i) out.put(static_cast<char>(rng()));
    }
  }
}

class DamagedAssetsTest : public MonkeyTest, public ::testing::WithParamInterface<DamageCase> {
 protected:
  DamagedAssetsTest()
      : root(fs::temp_directory_path() / ("brightwick-damaged-" + std::to_string(::getpid()))) {
    fs::remove_all(root);
    fs::create_directories(root);
    MakeFolder(root, "Sound", std::getenv("BW_TEST_SOUND_DIR"), GetParam().damage);
    MakeFolder(root, "Pictures", std::getenv("BW_TEST_PICTURE_DIR"), GetParam().damage);
    BuildFolders(s, root.string());
    device = MakeDeviceSoundPlayer();
    recording = ::services().sound;
    ::services().sound = device.get();
  }
  ~DamagedAssetsTest() override {
    ::services().sound = recording;
    std::error_code error;
    fs::remove_all(root, error);
  }

  fs::path root;
  std::unique_ptr<SoundPlayer> device;
  SoundPlayer* recording = nullptr;
};

}  // namespace

TEST_P(DamagedAssetsTest, EveryScreenPlaysOnWithoutItsSoundsAndPictures) { play(1, steps / 4); }

INSTANTIATE_TEST_SUITE_P(Assets, DamagedAssetsTest,
                         ::testing::Values(DamageCase{"Missing", Damage::Missing},
                                           DamageCase{"Empty", Damage::Empty},
                                           DamageCase{"Truncated", Damage::Truncated},
                                           DamageCase{"Garbage", Damage::Garbage},
                                           DamageCase{"Folders", Damage::Folders}),
                         [](const auto& info) { return std::string(info.param.name); });
