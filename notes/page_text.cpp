/*
 * Reads each language's page file from the Qt resources, splits it into numbered pages at its
 * "@page n" markers and caches the result per language on first use. BuildPage puts a title and a
 * blank line above a page's lines, or returns the fixed about lines for the about page. PaintLines
 * draws such a list in the page font, starting from kTextLeft and kTextTop.
 */
#include "notes/page_text.h"

#include <QFile>
#include <QFontMetrics>
#include <QPainter>
#include <array>

namespace notes {

std::map<int, QStringList> ParsePages(const QString& contents) {
  std::map<int, QStringList> pages;
  QStringList lines = contents.split('\n');
  // For "a\nb\n" the split gives "a", "b" and "", and dropping that last empty item keeps the last
  // page from gaining a blank line.
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();  // the file's last newline
  QStringList* current = nullptr;
  for (QString line : lines) {
    // Strips the carriage return, so files with Windows line endings parse like Unix ones.
    if (line.endsWith('\r')) line.chop(1);
    if (line.startsWith("@page ")) {
      bool ok = false;
      const int page = line.mid(6).trimmed().toInt(&ok);
      // A marker whose number does not parse clears `current`, so the lines after it are dropped
      // until the next valid marker. A repeated number appends to the page already there.
      current = ok ? &pages[page] : nullptr;
      continue;
    }
    if (current) current->append(line);
  }
  return pages;
}

const std::map<int, QStringList>& PagesOf(int language) {
  static const std::array<const char*, kLanguages> files = {
      ":/notes/english.txt", ":/notes/french.txt", ":/notes/german.txt", ":/notes/spanish.txt",
      ":/notes/polish.txt"};
  static std::array<std::map<int, QStringList>, kLanguages> cache;
  static std::array<bool, kLanguages> loaded{};
  static const std::map<int, QStringList> none;
  if (language < 0 || language >= kLanguages) return none;
  const auto i = static_cast<std::size_t>(language);
  // The flag is set before the open, so a resource that fails to open is tried once and then gives
  // an empty map every time.
  if (!loaded[i]) {
    loaded[i] = true;
    QFile f(files[i]);
    if (f.open(QIODevice::ReadOnly)) cache[i] = ParsePages(QString::fromUtf8(f.readAll()));
  }
  return cache[i];
}

QString PageTitle(int language, int page) {
  static const std::array<const char*, 10> games = {
      "In Town", "Through the Window", "Stop, Thief!",  "At the Shops", "Pongo",
      "Meet the Family", "At School", "Three in a Row", "UK Tour",      "Men at Work"};
  static const std::array<const char*, kLanguages> language_word = {
      "Language", "Langue", "Sprache", "Idioma", "Język"};
  // Pages -1 and 0 are the two general pages, and both carry the program's name.
  if (page == -1 || page == 0) return "Brightwick";
  if (page >= 1 && page <= 10) return games[static_cast<std::size_t>(page - 1)];
  if (page == kLanguagePage && language >= 0 && language < kLanguages)
    return QString::fromUtf8(language_word[static_cast<std::size_t>(language)]);
  return {};
}

QStringList AboutLines() {
  return {"",
          "  Brightwick Version 3.1",
          "",
          "  The Brightwick project",
          "  Free software under the MIT licence",
          "",
          "  Made with Qt, espeak-ng, SDL2_mixer, giflib and the fonts",
          "  Comic Neue, Liberation and DejaVu.",
          "",
          "  Copyright (c) 2026 The Brightwick developers"};
}

QStringList BuildPage(const std::map<int, QStringList>& pages, int language, int page) {
  if (language < 0 || language >= kLanguages) return {};
  // This is checked before the range test because kAboutPage lies above kLanguagePage. It also
  // skips the page map, so the about page appears even with no page file.
  if (page == kAboutPage) return AboutLines();
  const auto it = pages.find(page);
  if (page < kFirstPage || page > kLanguagePage || it == pages.end()) return {};
  QStringList lines{PageTitle(language, page), ""};
  lines += it->second;
  return lines;
}

QStringList BuildPage(int language, int page) {
  return BuildPage(PagesOf(language), language, page);
}

QFont PageFont() {
  QFont f("Comic Sans MS");
  f.setPixelSize(16);  // 12 points at 96 dots per inch
  return f;
}

void PaintLines(QPainter& p, const QStringList& lines, const QFont& font) {
  p.setFont(font);
  const QFontMetrics fm(font);
  // The first baseline sits one ascent below kTextTop, so the tops of the tallest glyphs touch
  // kTextTop.
  int baseline = kTextTop + fm.ascent();
  for (const QString& line : lines) {
    p.drawText(QPoint(kTextLeft, baseline), line);
    baseline += fm.lineSpacing();
  }
}

}  // namespace notes
