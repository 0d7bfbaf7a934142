#pragma once
// The notes' pages as text: the page files (one per language, pages marked "@page n"), the
// titles, the about page and the one routine that prints a page, shared by the notes screen
// and the build tool that renders the Polish pages as pictures.
#include <QFont>
#include <QString>
#include <QStringList>
#include <map>

class QPainter;

namespace notes {

inline constexpr int kFirstPage = -1;
inline constexpr int kLanguagePage = 11;
inline constexpr int kAboutPage = 12;
inline constexpr int kLastPage = 12;

enum Language { English = 0, French = 1, German = 2, Spanish = 3, Polish = 4 };
inline constexpr int kLanguages = 5;

// Lines by page number, read from a page file's contents. Lines keep their trailing blanks;
// a page's lines run from its marker to the next one.
std::map<int, QStringList> ParsePages(const QString& contents);

// The pages of `language` (0..4) compiled into the program; empty for other numbers.
const std::map<int, QStringList>& PagesOf(int language);

// The title printed above page -1..11 ("Brightwick", the game's English name, or the
// language's word for "Language"); empty for the about page.
QString PageTitle(int language, int page);

// What the page area shows: the title, a blank line and the page's lines; the about page
// has no title. Empty for pages or languages out of range.
QStringList BuildPage(const std::map<int, QStringList>& pages, int language, int page);
QStringList BuildPage(int language, int page);

// The about page, the same in every language.
QStringList AboutLines();

// Where the first line starts in the page area, in pixels.
inline constexpr int kTextLeft = 6;
inline constexpr int kTextTop = 4;

// The page area's font: Comic Sans MS 12 (Comic Neue) at 96 dots per inch.
QFont PageFont();

// Prints `lines` from the top-left corner of the painter's area, one line each line spacing.
void PaintLines(QPainter& p, const QStringList& lines, const QFont& font);

}  // namespace notes
