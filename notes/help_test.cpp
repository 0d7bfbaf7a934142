/*
 * Drives the shared Help and LingoSelector forms the way the game screens and the user do, with
 * ScreenTest supplying the settings `s` and advance() to let timers fire. The fixture replaces the
 * URL opener with a recorder. open() mimics a screen's Notes button, openIn() also answers the
 * chooser, and resumed counts how often OpenHelp's callback ran. expectConsistent holds the
 * invariants every drawn page must meet, and each test checks them after its moves. The tests
 * cover the page each opening chooses, the chooser's first-time and cancel paths, the localised
 * captions, the page limits, the Polish picture pages, the menu, screen-reader names, the deferred
 * link, a long random walk and the Escape and Enter keys.
 */
#include "notes/help.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <random>

#include "notes/page_text.h"
#include "shell/forms.h"
#include "shell/testing/screen_test.h"

namespace {

// The build's Pictures folder, where the Polish pages are rendered.
QString TestPictureDir() {
  // The environment variable wins over the directory compiled into the test.
  const QString dir = qEnvironmentVariable("BW_TEST_PICTURE_DIR");
  return dir.isEmpty() ? QString(BW_NOTES_PICTURE_DIR) : dir;
}

class NotesTest : public ScreenTest {
 protected:
  NotesTest() {
    // Points at real pictures so the Polish pages load; AMissingPolishPictureLeavesItsBoxEmpty
    // overrides it.
    s.PictureDir = TestPictureDir().toStdString();
    owner.resize(800, 600);
    owner.show();
    // Records addresses instead of handing them to the desktop.
    SetUrlOpener([this](const QUrl& url) { opened.push_back(url); });
  }
  // An empty opener restores the desktop one, so later tests start clean.
  ~NotesTest() override { SetUrlOpener({}); }

  // Opens the notes as the "Notes" button of screen `game` does (0: the menu).
  void open(int game) {
    s.CurrentGame = game;
    OpenHelp(&owner, [this] { ++resumed; });
    // Lets Timer1 fire, which runs Opening: the first page, or the chooser.
    advance(20);
  }
  // Opens the notes for the first time and answers the chooser with `language`.
  void openIn(int language, int game = 0) {
    open(game);
    ASSERT_TRUE(chooser().isVisible());
    // A flag click chooses the language and hides the chooser, which lets the notes go on.
    chooser().Flags[static_cast<std::size_t>(language)]->click();
  }
  Help& help() { return Form<Help>(); }
  LingoSelector& chooser() { return Form<LingoSelector>(); }
  QAction* item(const QString& text) {
    for (QAction* a : help().TopicItems)
      if (a->text() == text) return a;
    // Fails the test without stopping it, naming the missing caption.
    ADD_FAILURE() << "no menu item " << text.toStdString();
    return nullptr;
  }
  static void clickLabel(QLabel* label) {
    // Press and release at the same centre point, because ClickLabel fires only on a release
    // inside it.
    const QPointF at(label->width() / 2.0, label->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, label->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, label->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(label, &press);
    QApplication::sendEvent(label, &release);
  }

  // What every drawn page must satisfy, whatever led to it.
  void expectConsistent(const std::string& after) {
    Help& h = help();
    SCOPED_TRACE(after);
    // Range asserts come first because the checks below depend on Page being a real page.
    ASSERT_GE(h.Page, -1);
    ASSERT_LE(h.Page, 12);
    EXPECT_EQ(h.ComBack->isEnabled(), h.Page > -1);
    EXPECT_EQ(h.ComNext->isEnabled(), h.Page < 12);
    EXPECT_EQ(shown(h.LanguageBox), h.Page == 11);
    EXPECT_EQ(shown(h.HyperLabel), h.Page == 12);
    // Polish pages up to the language page are pictures; the about page is text.
    const bool picture = s.HelpLanguage == notes::Polish && h.Page <= 11;
    EXPECT_EQ(shown(h.Polish), picture);
    if (picture) {
      EXPECT_TRUE(h.Picture1->Lines().isEmpty());
      EXPECT_FALSE(h.Polish->pixmap().isNull());
    } else {
      EXPECT_EQ(h.Picture1->Lines(), notes::BuildPage(s.HelpLanguage, h.Page));
    }
    // In Polish the Next button has an icon and no text, and in every other language it has text
    // and no icon.
    EXPECT_EQ(h.ComNext->text().isEmpty(), s.HelpLanguage == notes::Polish);
    EXPECT_EQ(h.ComNext->icon().isNull(), s.HelpLanguage != notes::Polish);
  }

  QWidget owner;
  int resumed = 0;
  std::vector<QUrl> opened;
};

}  // namespace

TEST_F(NotesTest, OpeningGoesToThePageOfTheScreenInFront) {
  struct Case {
    int game;
    int page;
    bool back;
    const char* title;
  };
  // Game 0 opens the general page with Back disabled; game n opens page n, whose first line is the
  // game's title.
  const Case cases[] = {{0, -1, false, "Brightwick"},    {1, 1, true, "In Town"},
                        {3, 3, true, "Stop, Thief!"},    {5, 5, true, "Pongo"},
                        {10, 10, true, "Men at Work"}};
  s.HelpLanguage = notes::English;
  for (const Case& c : cases) {
    open(c.game);
    ASSERT_TRUE(help().isVisible()) << c.game;
    EXPECT_FALSE(chooser().isVisible());
    EXPECT_EQ(help().Page, c.page);
    EXPECT_EQ(help().ComBack->isEnabled(), c.back);
    EXPECT_TRUE(help().ComNext->isEnabled());
    EXPECT_EQ(help().Picture1->Lines().value(0), c.title);
    expectConsistent("opened from " + std::to_string(c.game));
    help().ComClose->click();
    EXPECT_FALSE(help().isVisible());
  }
  // Each of the five closes ran the callback once.
  EXPECT_EQ(resumed, 5);
}

TEST_F(NotesTest, TheFirstOpeningAsksForTheLanguageAndLaterOnesDoNot) {
  open(1);
  EXPECT_TRUE(help().isVisible());
  ASSERT_TRUE(chooser().isVisible());
  // The chooser is parented to the notes, so it is modal over them rather than over the owner.
  EXPECT_EQ(chooser().parentWidget(), &help());  // modal over the notes
  chooser().Flags[notes::German]->click();
  EXPECT_FALSE(chooser().isVisible());
  EXPECT_EQ(s.HelpLanguage, notes::German);
  EXPECT_EQ(s.LanguageChoice, 1);
  EXPECT_EQ(help().Page, 1);
  EXPECT_EQ(help().ComBack->text(), "Zurück");
  EXPECT_EQ(help().ComClose->text(), "Schließen");
  expectConsistent("German chosen");
  help().ComClose->click();
  open(0);
  EXPECT_FALSE(chooser().isVisible());
  // The second opening reset LanguageChoice and skipped the chooser because a language is already
  // set.
  EXPECT_EQ(s.LanguageChoice, 0);
  EXPECT_EQ(help().Page, -1);
  // Only the first opening has closed; the second is still showing.
  EXPECT_EQ(resumed, 1);
}

TEST_F(NotesTest, CancellingTheChooserClosesTheNotesAndTheNextOpeningAsksAgain) {
  open(0);
  chooser().ComCancel->click();
  EXPECT_EQ(s.LanguageChoice, 2);
  // Cancelling leaves the language unset, so the next opening asks again.
  EXPECT_EQ(s.HelpLanguage, -1);
  EXPECT_FALSE(help().isVisible());
  EXPECT_EQ(resumed, 1);
  open(4);
  ASSERT_TRUE(chooser().isVisible());
  // Opening resets the previous cancel back to 0.
  EXPECT_EQ(s.LanguageChoice, 0);
  chooser().Flags[notes::French]->click();
  EXPECT_TRUE(help().isVisible());
  EXPECT_EQ(help().Page, 4);
  EXPECT_EQ(help().ComNext->text(), "Suivant");
}

TEST_F(NotesTest, EachCaptionInTheChooserChoosesItsLanguageWithTheButtonCaptions) {
  struct Case {
    int language;
    const char* back;
    const char* next;
    const char* close;
  };
  const Case cases[] = {{0, "Back", "Next", "Close"},
                        {1, "Précédent", "Suivant", "Fermer"},
                        {2, "Zurück", "Weiter", "Schließen"},
                        {3, "Atrás", "Siguiente", "Fin"},
                        {4, "Poprzedni", "", "Zamknij"}};
  for (const Case& c : cases) {
    // Reset each round so the chooser appears again.
    s.HelpLanguage = -1;
    open(0);
    ASSERT_TRUE(chooser().isVisible());
    QLabel* label = chooser().LanguageLabel[static_cast<std::size_t>(c.language)];
    EXPECT_EQ(label->objectName(), QString("LanguageLabel(%1)").arg(c.language));
    // Chooses through the caption rather than the flag.
    clickLabel(label);
    EXPECT_FALSE(chooser().isVisible());
    EXPECT_EQ(s.HelpLanguage, c.language);
    EXPECT_EQ(help().ComBack->text(), QString::fromUtf8(c.back));
    EXPECT_EQ(help().ComNext->text(), QString::fromUtf8(c.next));
    EXPECT_EQ(help().ComClose->text(), QString::fromUtf8(c.close));
    expectConsistent(c.back);
    help().ComClose->click();
  }
}

TEST_F(NotesTest, NextFromTheLanguagePageReachesTheAboutPageAndNoFurther) {
  openIn(notes::English);
  EXPECT_FALSE(help().ComBack->isEnabled());
  // Clicking a disabled button does nothing, so the page stays at -1.
  help().ComBack->click();
  EXPECT_EQ(help().Page, -1);
  item("Language")->trigger();
  EXPECT_TRUE(shown(help().LanguageBox));
  // From the language page, 11, Next goes to the about page, 12.
  help().ComNext->click();
  EXPECT_EQ(help().Page, 12);
  EXPECT_FALSE(help().ComNext->isEnabled());
  EXPECT_TRUE(help().ComBack->isEnabled());
  EXPECT_TRUE(shown(help().HyperLabel));
  EXPECT_FALSE(shown(help().LanguageBox));
  EXPECT_EQ(help().Picture1->Lines().value(1), "  Brightwick Version 3.1");
  // A direct call bypasses the disabled button; the guard in NextClicked keeps Page at 12.
  help().NextClicked();  // even a stray call stays on the last page
  EXPECT_EQ(help().Page, 12);
  help().ComBack->click();
  EXPECT_EQ(help().Page, 11);
}

TEST_F(NotesTest, PolishShowsPicturePagesAndEnglishClearsTheNextPicture) {
  openIn(notes::English);
  item("Language")->trigger();
  // The flags on the language page switch the language without leaving page 11.
  help().Flags[notes::Polish]->click();
  EXPECT_EQ(s.HelpLanguage, notes::Polish);
  EXPECT_EQ(help().Page, 11);
  EXPECT_TRUE(shown(help().Polish));
  EXPECT_FALSE(help().Polish->pixmap().isNull());
  EXPECT_TRUE(help().Picture1->Lines().isEmpty());
  EXPECT_TRUE(shown(help().LanguageBox));
  // The flags stay on top of the picture and usable.
  EXPECT_EQ(help().Picture1->childAt(help().LanguageBox->geometry().center()),
            help().LanguageBox->childAt(help().LanguageBox->rect().center()));
  EXPECT_EQ(help().ComNext->text(), "");
  EXPECT_FALSE(help().ComNext->icon().isNull());
  EXPECT_EQ(help().ComNext->accessibleName(), "Dalej");
  EXPECT_EQ(help().ComBack->text(), "Poprzedni");
  expectConsistent("Polish");
  // The screen reader still gets the Polish text.
  EXPECT_EQ(help().Polish->accessibleName(), notes::BuildPage(notes::Polish, 11).join('\n'));

  // Page 12 is beyond the picture range, so it is drawn as text.
  help().ComNext->click();  // the about page is text in every language
  EXPECT_FALSE(shown(help().Polish));
  EXPECT_EQ(help().Picture1->Lines(), notes::AboutLines());
  help().ComBack->click();

  // Back has returned to page 11, where the flags are visible again.
  help().Flags[notes::English]->click();
  EXPECT_EQ(s.HelpLanguage, notes::English);
  EXPECT_FALSE(shown(help().Polish));
  EXPECT_TRUE(help().ComNext->icon().isNull());
  EXPECT_EQ(help().ComNext->text(), "Next");
  EXPECT_EQ(help().Picture1->Lines().value(0), "Language");
  expectConsistent("back to English");
}

TEST_F(NotesTest, AMissingPolishPictureLeavesItsBoxEmpty) {
  // No picture can load from this directory, neither the page's nor the Next arrow.
  s.PictureDir = "/nonexistent/Pictures/";
  openIn(notes::Polish, 2);
  EXPECT_TRUE(shown(help().Polish));
  EXPECT_TRUE(help().Polish->pixmap().isNull());
  EXPECT_TRUE(help().Picture1->Lines().isEmpty());
  EXPECT_TRUE(help().ComNext->icon().isNull());
  EXPECT_EQ(help().ComNext->text(), "");
}

TEST_F(NotesTest, TheTopicsMenuListsItsItemsInOrderAndEachOpensItsPage) {
  QStringList texts;
  // Separators show as "-", so their places are checked too.
  for (QAction* a : help().mnuTopics->actions()) texts << (a->isSeparator() ? "-" : a->text());
  EXPECT_EQ(texts, (QStringList{"General", "-", "InTown", "Through the Window", "Stop, Thief!",
                                "At the Shops", "Pongo", "Meet the Family", "At School",
                                "Three in a Row", "UK Tour", "Men at Work", "-", "Language",
                                "About Brightwick"}));
  EXPECT_EQ(help().mnuTopics->title(), "Help Topics");
  openIn(notes::Spanish, 7);
  // TopicItems skips separators, so index i maps to these pages; page 0 has no item.
  const int pages[] = {-1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  ASSERT_EQ(help().TopicItems.size(), 13u);
  for (std::size_t i = 0; i < 13; ++i) {
    help().TopicItems[i]->trigger();
    EXPECT_EQ(help().Page, pages[i]) << help().TopicItems[i]->text().toStdString();
    expectConsistent(help().TopicItems[i]->text().toStdString());
  }
}

TEST_F(NotesTest, GameTitlesStayEnglishInTheTranslatedNotes) {
  openIn(notes::French, 3);
  EXPECT_EQ(help().Picture1->Lines().value(0), "Stop, Thief!");
  // The title stays English while the rest of the page is translated.
  EXPECT_NE(help().Picture1->Lines(), notes::BuildPage(notes::English, 3));
  item("Language")->trigger();
  EXPECT_EQ(help().Picture1->Lines().value(0), "Langue");
}

TEST_F(NotesTest, ScreenReadersGetThePageAndTheFlagNames) {
  openIn(notes::English);
  QAccessibleInterface* page = QAccessible::queryAccessibleInterface(help().Picture1);
  ASSERT_NE(page, nullptr);
  // PageArea's accessible name is the page's lines joined with newlines.
  EXPECT_EQ(page->text(QAccessible::Name), notes::BuildPage(notes::English, -1).join('\n'));
  const char* names[] = {"English", "Français", "Deutsch", "Español", "Polski"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(help().Flags[static_cast<std::size_t>(i)]->accessibleName(), QString::fromUtf8(names[i]));
    EXPECT_EQ(chooser().Flags[static_cast<std::size_t>(i)]->accessibleName(), QString::fromUtf8(names[i]));
    EXPECT_EQ(help().FlagCaptions[static_cast<std::size_t>(i)]->text(), QString::fromUtf8(names[i]));
  }
  EXPECT_EQ(help().Flags[0]->objectName(), "ComEnglish");
  EXPECT_EQ(chooser().Flags[4]->objectName(), "ComPolish");
}

TEST_F(NotesTest, TheLinkOpensTheUserGuideOnceItsTimerFires) {
  openIn(notes::English);
  item("About Brightwick")->trigger();
  ASSERT_TRUE(shown(help().HyperLabel));
  clickLabel(help().HyperLabel);
  // Nothing opens until Timer2 fires, but the wait cursor shows at once.
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(help().cursor().shape(), Qt::WaitCursor);
  advance(20);
  ASSERT_EQ(opened.size(), 1u);
  // The recorder sees the address only when AboutUrl is a web address; a local guide goes to
  // OpenGuide instead.
  EXPECT_EQ(opened[0], AboutUrl());
  EXPECT_EQ(help().cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(help().HyperLabel->cursor().shape(), Qt::PointingHandCursor);
  // OpenLink disabled Timer2, so nothing more opens later.
  advance(100);
  EXPECT_EQ(opened.size(), 1u);
}

TEST_F(NotesTest, TheDefaultAddressIsTheGuideBesideTheProgram) {
  s.AppDir = "/opt/brightwick/";
  const QUrl url = AboutUrl();
  // Checked only when the build set no web address.
  if (url.isLocalFile()) {
    EXPECT_EQ(url.toLocalFile(), "/opt/brightwick/doc/index.html");
  }
}

// Back, Next, the flags and the menu in any order and as fast as they come: every page is
// whole, and no enabled button leads outside -1..12.
TEST_F(NotesTest, RandomClicksNeverLeaveTheNotesInconsistent) {
  openIn(notes::English, 6);
  // A fixed seed makes any failing sequence repeatable.
  std::mt19937 rng(20261213);
  for (int step = 0; step < 3000; ++step) {
    std::vector<std::function<void()>> moves;
    std::vector<std::string> names;
    Help& h = help();
    for (QPushButton* b : {h.ComBack, h.ComNext}) {
      moves.push_back([b] { b->click(); });
      names.push_back(b->objectName().toStdString());
    }
    // Flags are offered only while the language page shows them.
    if (shown(h.LanguageBox))
      for (QPushButton* flag : h.Flags) {
        moves.push_back([flag] { flag->click(); });
        names.push_back(flag->objectName().toStdString());
      }
    for (QAction* a : h.TopicItems) {
      moves.push_back([a] { a->trigger(); });
      names.push_back(a->text().toStdString());
    }
    const std::size_t pick = rng() % moves.size();
    moves[pick]();
    // Every 50 steps the timers get a chance to fire in between clicks.
    if (step % 50 == 0) advance(20);
    expectConsistent("step " + std::to_string(step) + ": " + names[pick]);
    // Stops at the first failure, so the trace names the step that caused it.
    if (HasFatalFailure() || HasFailure()) break;
  }
  EXPECT_TRUE(help().isVisible());
}

TEST_F(NotesTest, EscapeClosesTheNotesAndCancelsTheChooser) {
  open(0);
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  // Escape on the chooser goes through EscapePressed to Cancel, which also hides the notes.
  QApplication::sendEvent(&chooser(), &esc);
  EXPECT_EQ(s.LanguageChoice, 2);
  EXPECT_FALSE(help().isVisible());
  openIn(notes::English);
  QApplication::sendEvent(&help(), &esc);
  EXPECT_FALSE(help().isVisible());
  // The cancelled opening and the closed one each ran the callback.
  EXPECT_EQ(resumed, 2);
}

TEST_F(NotesTest, EnterPressesTheFocusedButtonToPageThroughAndClose) {
  // Language 0 is English, the first in LanguageNames.
  openIn(0);
  ASSERT_EQ(help().Page, -1);
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  // Return sent to each button clicks it: Next moves from -1 to 0, Back returns to -1, and Close
  // hides the notes.
  QApplication::sendEvent(help().ComNext, &enter);
  EXPECT_EQ(help().Page, 0);
  QApplication::sendEvent(help().ComBack, &enter);
  EXPECT_EQ(help().Page, -1);
  QApplication::sendEvent(help().ComClose, &enter);
  EXPECT_FALSE(help().isVisible());
  EXPECT_EQ(resumed, 1);
}

TEST_F(NotesTest, EnterOnAFocusedFlagChoosesItsLanguage) {
  open(0);
  ASSERT_TRUE(chooser().isVisible());
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  // MakeFlag makes flags auto-default, so Return on one chooses its language.
  QApplication::sendEvent(chooser().Flags[notes::German], &enter);
  EXPECT_FALSE(chooser().isVisible());
  EXPECT_EQ(s.HelpLanguage, notes::German);
  ASSERT_TRUE(help().isVisible());
  help().ShowPage(11);
  // The notes' own flags respond to Return the same way.
  QApplication::sendEvent(help().Flags[notes::Spanish], &enter);
  EXPECT_EQ(s.HelpLanguage, notes::Spanish);
  EXPECT_EQ(help().ComClose->text(), "Fin");
}
