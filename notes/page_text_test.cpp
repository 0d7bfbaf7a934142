/*
 * Checks the notes pages against their expected text and layout. The English pages are compared
 * word for word, and the translations are checked for the same shape: titles, paragraphs, English
 * names in the language's own quotation marks and no quotation split across lines. It also checks
 * that every page fits the page area in the page font, that the parser follows its markers, and
 * that the built Polish pictures exist with the area's size. Most checks go through BuildPage, so
 * they also exercise the resource files and PagesOf's cache.
 */
#include "notes/page_text.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <map>
#include <vector>

#include "shell/testing/screen_test.h"

namespace {

// The English pages as the program prints them under their titles, blanks and all.
const std::map<int, std::vector<const char*>> kEnglish = {
    {-1,
     {"Each game has an easy version and a harder version.",
      "",
      "In the easy version responses are made by clicking with the mouse,",
      "whereas in the harder version all text must be entered by the user.",
      "",
      "In some games there is a third option allowing users to familiarise",
      "themselves with the vocabulary before starting the game.",
      "",
      "Click on a speech bubble to hear the words spoken again.",
      "",
      "Continued ...."}},
    {0,
     {"\"UK Tour\", \"Men at Work\" and \"Three in a Row\" are intended for ",
      "two players.  The others are for one player, although learners can",
      "take turns and compete for the highest score / fastest time.",
      "",
      "Click \"Options\" to make the games longer or shorter / easier or",
      "harder.  In some games you can choose the type of question to be",
      "asked.  In some you can choose whether to allow some spelling errors",
      "in the \"harder game\" or to insist on absolute accuracy.",
      "",
      "The games ....."}},
    {1,
     {"\"Go for a walk\":  A good way to get to know the town and the places",
      "in it.  Click on the buttons to go left, right or straight on.",
      "",
      "\"Easy game\":  Use the same buttons to find the most direct way to a",
      "selected destination. (There may be more than one correct way).",
      "",
      "\"Harder game\":  Here you have to enter the commands yourself to",
      "get to your destination in the fastest time.  You can save time by",
      "using: \"Take the first/second/third/fourth on the left/ right\",",
      "\"Keep straight on\", \"Turn round\", \"Go back\" etc."}},
    {2,
     {"This is a memory game. Through the window you will see a room with",
      "a cupboard, a chair, a box and a table.",
      "",
      "You will also see a number of items, e.g. a ball, a cat, some books,",
      "and you must remember where each object is, e.g. on the table, in",
      "front of the box.",
      "",
      "Select \"See the words\" to see the room and some examples of ",
      "the kind of answers you must give."}},
    {3,
     {"You witness a bank robbery committed by two people, a man and a",
      "woman.  Their clothes are brightly coloured, so they should be easily",
      "recognised.  But can you remember the colours?",
      "",
      "You only see them for a few seconds, then you must go to the police",
      "station and give descriptions of the two people.",
      "",
      "Hold the mouse over an item of clothing to bring up a label.  In the",
      "\"easy game\" you can see the colours in the same way."}},
    {4,
     {"\"Go for a walk\":  Explore the town, go into the shops and find out",
      "what they sell.",
      "",
      "\"Easy game\":  Hold the mouse over an item on your shopping list to ",
      "see a picture of it.  Go to the correct shops to buy the items.  Ask",
      "for an item by double-clicking on it.  Start with \"I'd like\" and",
      "finish with \"please\" to get extra points.",
      "",
      "\"Harder game\":  Same as the \"easy game\" but you have to enter the",
      "words yourself without any help."}},
    {5,
     {"Pongo, an alien from the planet Xarion, hurt himself when his space-",
      "ship crash-landed.  He has found his way to a hospital but he can't",
      "explain to the doctor what is wrong with him.",
      "",
      "You can to help Pongo by telling the doctor which parts of his body",
      "hurt.  If you get all five correct within the time limit, he will be",
      "able to return to Xarion.",
      "",
      "To find out what words might be used, select \"See the words\" and ",
      "hold the mouse over the different parts of Pongo's body."}},
    {6,
     {"Peter wants you to guess who the two people are in his family photo-",
      "graph album.  You ask for example \"Are they your brother and your",
      "aunt?\" and he will tell you if one or both are correct.",
      "",
      "If only one is correct you won't know which one, so you have to try ",
      "to work out from his answers who the two people are.  In the ",
      "\"harder game\" you can save yourself some typing by using \"your",
      "parents\" and \"your grandparents\".",
      "",
      "Select \"See the photos\" to see all the people in his album."}},
    {7,
     {"In this game you are asked questions about a school timetable and",
      "you are given points for your speed in finding and entering the",
      "answer.",
      "",
      "You find the answer by clicking on the appropriate period on the ",
      "timetable, and the time you have to answer is limited by a man-",
      "munching monster coming to eat you up.",
      "",
      "In the \"easy game\" the questions are to be answered with \"yes\" or",
      "\"no\".  In the \"harder game\" you have to say what day of the week it",
      "is."}},
    {8,
     {"Two players try to win the squares (months) of a calendar by",
      "answering a question with \"true\" or \"false\".  The object of the game ",
      "is to win three squares in a row in any direction.",
      "",
      "The questions can be about the months, the seasons, festivals (such",
      "as Christmas), geography of Britain and its neighbours, and weather.",
      "",
      "If you answer incorrectly, your opponent wins the square.  In the",
      "\"harder game\" you have to enter the months from memory, and you",
      "miss a turn if you make a mistake."}},
    {9,
     {"This is a game for two players.  It is a race around Britain, starting",
      "at Belfast in Northern Ireland, and finishing in London.  You move",
      "round the course by throwing a dice, and you get one throw each",
      "time you correctly answer a simple arithmetic question.",
      "",
      "In the \"easy game\" you enter your answers with the number keys,",
      "but in the \"harder game\" you have to use words, e.g. \"seven\".",
      "",
      "If you land on one of the towns and can name the town correctly,",
      "you get an extra throw of the dice.  Select \"See the towns\" before",
      "you start."}},
    {10,
     {"Two players compete to make a continuous chain in their own colour.",
      "One player has to connect from side to side, the other from top to",
      "bottom.  Players choose which box they wish to play for, and have",
      "to answer a question about occupations correctly to win it.",
      "",
      "\"See the Answers\":  Learn the words before starting the game.",
      "\"Easy game\":  Multiple choice answers are offered.",
      "\"Harder game\":  You have to enter the answers yourself without",
      "any help."}},
    {11, {"To see these notes in another language, select from those below.", ""}},
};

// Indexed by page - 1, so page 3 reads kGames[2], "Stop, Thief!", the same order as the titles in
// PageTitle.
const char* const kGames[] = {"In Town",         "Through the Window", "Stop, Thief!",
                              "At the Shops",    "Pongo",              "Meet the Family",
                              "At School",       "Three in a Row",     "UK Tour",
                              "Men at Work"};

// Converts the UTF-8 literals of the tables into a QStringList comparable with BuildPage's result.
QStringList Lines(const std::vector<const char*>& lines) {
  QStringList out;
  for (const char* l : lines) out << QString::fromUtf8(l);
  return out;
}

// The page area and the text area above the buttons, in pixels (7485 and 4575 twips), less
// a pixel for the box's edge.
constexpr int kAreaWidth = 497;
constexpr int kTextAreaHeight = 305;

// Derives from ScreenTest from shell/testing/screen_test.h and adds nothing to it.
class PageTextTest : public ScreenTest {};

}  // namespace

TEST_F(PageTextTest, EnglishPagesAreTheNotesWordForWord) {
  for (const auto& [page, lines] : kEnglish) {
    // The expected title follows the page number: page -1 or 0 gives "Brightwick", page 3 gives
    // kGames[2], and page 11 gives "Language".
    QStringList expected{page <= 0 ? QString("Brightwick")
                                   : page <= 10 ? QString(kGames[page - 1]) : QString("Language"),
                         ""};
    expected += Lines(lines);
    EXPECT_EQ(notes::BuildPage(notes::English, page), expected) << "page " << page;
  }
}

TEST_F(PageTextTest, TitlesNameTheGamesInEnglishInEveryLanguage) {
  const char* const languageWords[] = {"Language", "Langue", "Sprache", "Idioma", "Język"};
  for (int language = 0; language < notes::kLanguages; ++language) {
    EXPECT_EQ(notes::BuildPage(language, -1).value(0), "Brightwick") << language;
    EXPECT_EQ(notes::BuildPage(language, 0).value(0), "Brightwick") << language;
    for (int page = 1; page <= 10; ++page)
      EXPECT_EQ(notes::BuildPage(language, page).value(0), kGames[page - 1]) << language;
    // Page 11's title is the only one translated; every other title stays English.
    EXPECT_EQ(notes::BuildPage(language, 11).value(0), QString::fromUtf8(languageWords[language]));
    EXPECT_EQ(notes::BuildPage(language, 11).value(1), "");
  }
}

TEST_F(PageTextTest, LanguagePagesSayWhereToChooseAnotherLanguage) {
  const std::map<int, std::vector<const char*>> expected = {
      {notes::French,
       {"Pour voir ces notes en une autre langue, choisis entre celles ci-", "dessous."}},
      {notes::German,
       {"Um diesen Text in einer anderen Sprache sehen zu können, wähle",
        "eine der Sprachen unten."}},
      {notes::Spanish,
       {"Para ver estas notas en otro idioma, eliga una de las suguientes", "opciones:"}},
  };
  for (const auto& [language, lines] : expected)
    EXPECT_EQ(notes::BuildPage(language, 11).mid(2), Lines(lines)) << language;
}

namespace {

// Each language's quotation marks around the English names in its pages. French guillemets
// hold a no-break space inside, so a mark is never left alone at a line's end or start.
struct QuoteMarks {
  char16_t open;
  char16_t close;
  bool spacedInside;
};
const QuoteMarks kQuoteMarks[notes::kLanguages] = {
    {u'"', u'"', false},  // English
    {u'«', u'»', true},   // French
    {u'„', u'“', false},  // German
    {u'"', u'"', false},  // Spanish
    {u'„', u'”', false},  // Polish
};
constexpr char16_t kNoBreakSpace = u'\u00A0';

QString Quoted(int language, const char* name) {
  // Quoted(French, "yes") gives «, a no-break space, yes, a no-break space and », while
  // Quoted(German, "yes") gives „yes“ with nothing inside.
  const QuoteMarks& marks = kQuoteMarks[language];
  const QString space = marks.spacedInside ? QString(QChar(kNoBreakSpace)) : QString();
  return QChar(marks.open) + space + QString::fromUtf8(name) + space + QChar(marks.close);
}

}  // namespace

// The translations keep the English pages' shape: paragraphs between blank lines, the
// game and mode names in English in the language's quotation marks, each quotation on one
// line, page 0 closing with "The games .....".
TEST_F(PageTextTest, TranslationsKeepTheQuotedNamesAndTheEndings) {
  const std::map<int, std::vector<const char*>> quoted = {
      {0, {"UK Tour", "Men at Work", "Three in a Row", "Options", "harder game"}},
      {1, {"Go for a walk", "Easy game", "Harder game", "Keep straight on"}},
      {2, {"See the words"}},
      {3, {"easy game"}},
      {4, {"Go for a walk", "Easy game", "Harder game", "easy game", "I'd like"}},
      {5, {"See the words"}},
      {6, {"harder game", "See the photos", "your grandparents"}},
      {7, {"easy game", "harder game", "yes", "no"}},
      {8, {"harder game", "true", "false"}},
      {9, {"easy game", "harder game", "See the towns", "seven"}},
      {10, {"See the Answers", "Easy game", "Harder game"}},
  };
  const char* const endings[] = {"", "Les jeux .....", "Die Spiele .....", "Los juegos .....",
                                 "Gry ....."};
  for (int language = notes::French; language <= notes::Polish; ++language) {
    for (int page = -1; page <= 10; ++page) {
      const QStringList lines = notes::BuildPage(language, page);
      // Five lines means a title, a blank line and at least three body lines. The ASSERT stops the
      // test here, so the mid(2) and last() calls below never run on a short list.
      ASSERT_GE(lines.size(), 5) << language << " page " << page;
      const QString text = lines.mid(2).join('\n');
      // A blank line among the body lines means the page has at least two paragraphs.
      EXPECT_TRUE(lines.mid(2).contains("")) << language << " page " << page << " has one paragraph";
      // The last line must hold text, so no page ends with a trailing blank line.
      EXPECT_FALSE(lines.last().isEmpty()) << language << " page " << page;
      // English page -1 ends with "Continued ....", but the translations must not carry that line.
      EXPECT_FALSE(text.contains("Continued")) << language << " page " << page;
      if (auto it = quoted.find(page); it != quoted.end()) {
        for (const char* name : it->second)
          EXPECT_TRUE(text.contains(Quoted(language, name)))
              << language << " page " << page << " lacks " << Quoted(language, name).toStdString();
      }
    }
    // endings is indexed by language; entry 0 is never read, because the loop starts at French.
    EXPECT_EQ(notes::BuildPage(language, 0).last(), endings[language]) << language;
  }
}

namespace {

// True when `line` ends inside a quotation or closes one it did not open: the straight
// quote both opens and closes, « and „ open, », “ and ” close.
bool BreaksAQuotation(const QString& line) {
  // One counter serves every paired mark, so the function checks only that opening and closing
  // marks balance, not that they match in kind.
  int open = 0;
  bool straightOpen = false;
  for (const QChar c : line) {
    if (c == u'"')
      straightOpen = !straightOpen;
    else if (c == u'«' || c == u'„')
      ++open;
    else if ((c == u'»' || c == u'“' || c == u'”') && --open < 0)
      return true;
  }
  // For example, "dans le \"harder" leaves straightOpen set and returns true. "game », tu dois"
  // drives open to -1 at » and returns true at once.
  return open != 0 || straightOpen;
}

}  // namespace

TEST_F(PageTextTest, AQuotationBrokenAcrossLinesIsSeenInEveryKindOfMark) {
  const std::vector<std::pair<const char*, bool>> cases = {
      {"in the \"harder game\" or \"no\".", false},
      {"dans le \"harder", true},
      {"game\" ou d'exiger", true},
      {"en mode « harder game », par « true »", false},
      {"en mode « harder", true},
      {"game », tu dois", true},
      {"im „harder game“ musst du", false},
      {"ob im „harder", true},
      {"W „easy game” albo „no”.", false},
      {"wybierz „See", true},
      {"the towns”.", true},
  };
  for (const auto& [line, breaks] : cases)
    EXPECT_EQ(BreaksAQuotation(QString::fromUtf8(line)), breaks) << line;
}

// A quoted name or sentence is read as one piece: the translations never wrap inside one.
// (The English pages are the original notes line for line, checked word for word above.)
TEST_F(PageTextTest, NoQuotationInATranslationBreaksAcrossLines) {
  // The check also covers the title line and the blank lines, which hold no marks.
  for (int language = notes::French; language <= notes::Polish; ++language)
    for (int page = notes::kFirstPage; page <= notes::kLanguagePage; ++page)
      for (const QString& line : notes::BuildPage(language, page))
        EXPECT_FALSE(BreaksAQuotation(line))
            << language << " page " << page << ": " << line.toStdString();
}

// Every page of a language quotes with that language's marks and no other, French with
// its no-break spaces inside the guillemets.
TEST_F(PageTextTest, EachTranslationQuotesWithItsOwnMarks) {
  // Any of these six characters counts as a quotation mark. A mark outside the language's own pair
  // fails, even a straight quote in French.
  const QString allMarks = QString::fromUtf8("\"«»„“”");
  for (int language = notes::French; language <= notes::Polish; ++language) {
    const QuoteMarks& marks = kQuoteMarks[language];
    for (int page = notes::kFirstPage; page <= notes::kLanguagePage; ++page) {
      const QString text = notes::BuildPage(language, page).join('\n');
      for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!allMarks.contains(c)) continue;
        EXPECT_TRUE(c == marks.open || c == marks.close)
            << language << " page " << page << " quotes with " << QString(c).toStdString();
        if (!marks.spacedInside) continue;
        // After an opening guillemet the no-break space must follow it, and before a closing one
        // it must precede it. An index outside the text yields a null QChar, which fails.
        const qsizetype j = c == marks.open ? i + 1 : i - 1;
        const QChar inside = j >= 0 && j < text.size() ? text[j] : QChar();
        // Up to 20 characters starting 10 before the mark, clamped at 0, shown to locate the
        // failure.
        const QString around = text.mid(qMax(i - 10, qsizetype{0}), 20);
        EXPECT_TRUE(inside == kNoBreakSpace)
            << language << " page " << page << ": " << around.toStdString();
      }
    }
  }
}

TEST_F(PageTextTest, TheAboutPageIsTheSameInEveryLanguage) {
  const QStringList about = notes::BuildPage(notes::English, 12);
  ASSERT_GE(about.size(), 8);
  EXPECT_EQ(about[0], "");
  EXPECT_EQ(about[1], "  Brightwick Version 3.1");
  EXPECT_EQ(about[2], "");
  for (const QString& line : about)
    EXPECT_TRUE(line.isEmpty() || line.startsWith("  ")) << line.toStdString();
  const QString text = about.join(' ');
  for (const char* credit : {"Qt", "espeak-ng", "SDL2_mixer", "giflib", "Comic Neue",
                             "Liberation", "DejaVu", "MIT licence"})
    EXPECT_TRUE(text.contains(credit)) << credit;
  for (int language = 1; language < notes::kLanguages; ++language)
    EXPECT_EQ(notes::BuildPage(language, 12), about);
  // Language -1 gives an empty list even for page 12, because BuildPage checks the language before
  // the about page.
  EXPECT_TRUE(notes::BuildPage(-1, 12).isEmpty());
  // Pages 13 and -2 lie just outside kFirstPage..kLastPage.
  EXPECT_TRUE(notes::BuildPage(notes::English, 13).isEmpty());
  EXPECT_TRUE(notes::BuildPage(notes::English, -2).isEmpty());
}

// Every page in every language (Polish as printed into its pictures) fits the page area in
// the page font: no line past the right edge, no line down at the buttons.
TEST_F(PageTextTest, EveryPageFitsItsAreaInThePageFont) {
  const QFont font = notes::PageFont();
  // If another family were substituted, its metrics would make the fit checks below meaningless,
  // so the test stops here.
  ASSERT_EQ(QFontInfo(font).family(), "Comic Neue") << "the page font is not installed";
  const QFontMetrics fm(font);
  for (int language = 0; language < notes::kLanguages; ++language) {
    for (int page = notes::kFirstPage; page <= notes::kLastPage; ++page) {
      const QStringList lines = notes::BuildPage(language, page);
      ASSERT_FALSE(lines.isEmpty()) << language << " page " << page;
      // The sum counts one full line spacing per line. With a spacing of 20 pixels, 4 + 15 * 20 =
      // 304 fits under 305, but 16 lines would not.
      EXPECT_LE(notes::kTextTop + lines.size() * fm.lineSpacing(), kTextAreaHeight)
          << language << " page " << page << " runs into the buttons";
      for (const QString& line : lines) {
        EXPECT_LE(notes::kTextLeft + fm.horizontalAdvance(line), kAreaWidth)
            << language << " page " << page << ": " << line.toStdString();
        for (const QChar c : line)
          EXPECT_TRUE(fm.inFont(c)) << "no glyph for U+" << std::hex << int(c.unicode());
      }
    }
  }
}

TEST_F(PageTextTest, PagesReadFromTheirMarkers) {
  // The trailing space in "first " is kept. Page 12's "x" is read too, which is why there are
  // three pages, and page 0 holds just the one empty line between its marker and the next.
  const auto pages = notes::ParsePages("@page -1\nfirst \n\nsecond\n@page 0\n\n@page 12\nx\n");
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(pages.at(-1), (QStringList{"first ", "", "second"}));
  EXPECT_EQ(pages.at(0), QStringList{""});
  // Lines before the first marker belong to no page and are dropped.
  EXPECT_TRUE(notes::ParsePages("no markers\n").empty());
}

// The build renders the Polish pages into the Pictures folder; nothing rendered is kept in
// the sources.
TEST_F(PageTextTest, ThePolishPicturesAreRenderedIntoThePicturesFolder) {
  QString folder = qEnvironmentVariable("BW_TEST_PICTURE_DIR");
  // The folder is joined to the file name without a separator, so both values must end in one.
  if (folder.isEmpty()) folder = BW_NOTES_PICTURE_DIR;
  // Pages -1..11 are full pictures of the page area. Page 12 is checked separately below.
  for (int page = -1; page <= 11; ++page) {
    const QImage image(folder + QString("Polish%1.gif").arg(page));
    ASSERT_FALSE(image.isNull()) << "Polish" << page << ".gif";
    EXPECT_EQ(image.size(), QSize(kAreaWidth, kTextAreaHeight));
    // The title's first letters are inked in the top-left corner, as on a text page.
    int dark = 0;
    // Counts pixels darker than mid-grey in the top-left 100 by 24 pixels, where a rendered title
    // would start.
    for (int y = 0; y < 24; ++y)
      for (int x = 0; x < 100; ++x) dark += qGray(image.pixel(x, y)) < 128;
    EXPECT_GT(dark, 20) << "Polish" << page << ".gif looks blank";
    // The bottom-right pixel must be pure white, the background left below and beside the text.
    EXPECT_EQ(qGray(image.pixel(kAreaWidth - 1, kTextAreaHeight - 1)), 255);
  }
  const QImage next(folder + "Polish12.gif");
  ASSERT_FALSE(next.isNull());
  // Polish12.gif must be no larger than 91 by 35 pixels.
  EXPECT_LE(next.width(), 97 - 6);
  EXPECT_LE(next.height(), 41 - 6);
}
