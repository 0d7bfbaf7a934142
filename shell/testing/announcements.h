#pragma once
// Records what assistive technology is told while it lives: each announced widget with the
// words a screen reader reads for it at that moment (its accessible name, then its
// description, or a text control's text). Two views of the same record: AnnouncementRecorder
// keeps the words joined; Announcements counts them per widget and keeps name and description
// apart.
#include <QAccessible>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "shell/kit/accessibility.h"

struct Announcement {
  QWidget* widget;
  QString words;
};

// The words a screen reader reads for `w`: name and description, joined.
inline QString AccessibleWords(QWidget* w) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(w);
  if (!accessible) return {};
  QStringList parts;
  for (QAccessible::Text t : {QAccessible::Name, QAccessible::Description}) {
    const QString part = accessible->text(t);
    if (!part.isEmpty() && !parts.contains(part)) parts << part;
  }
  return parts.join(' ');
}

class AnnouncementRecorder {
 public:
  AnnouncementRecorder() {
    ListenToAnnouncements([this](QWidget* w) { heard.push_back({w, AccessibleWords(w)}); });
  }
  ~AnnouncementRecorder() { ListenToAnnouncements({}); }
  AnnouncementRecorder(const AnnouncementRecorder&) = delete;
  AnnouncementRecorder& operator=(const AnnouncementRecorder&) = delete;

  // Whether some announcement's words contain `text`.
  bool said(const QString& text) const {
    return std::any_of(heard.begin(), heard.end(),
                       [&](const Announcement& a) { return a.words.contains(text); });
  }
  // Everything announced, one announcement a line, for a failure's message.
  std::string transcript() const {
    QStringList lines;
    for (const Announcement& a : heard) lines << a.widget->objectName() + ": " + a.words;
    return lines.join('\n').toStdString();
  }

  std::vector<Announcement> heard;
};

class Announcements {
 public:
  Announcements() {
    ListenToAnnouncements([this](QWidget* w) {
      heard.push_back(w);
      QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
      words.push_back(a ? a->text(QAccessible::Name) + '|' + a->text(QAccessible::Description)
                        : QString());
    });
  }
  ~Announcements() { ListenToAnnouncements({}); }
  Announcements(const Announcements&) = delete;
  Announcements& operator=(const Announcements&) = delete;

  long count(const QWidget* w) const { return std::count(heard.begin(), heard.end(), w); }
  // Whether some announcement's name or description held `text`.
  bool said(const QString& text) const {
    return std::any_of(words.begin(), words.end(),
                       [&](const QString& w) { return w.contains(text); });
  }
  void clear() {
    heard.clear();
    words.clear();
  }

  std::vector<QWidget*> heard;
  // Each announcement's accessible name and description, as "name|description".
  std::vector<QString> words;
};
