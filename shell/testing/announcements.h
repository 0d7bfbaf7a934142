#pragma once
// Records what the screens announce to assistive technology while it lives, in order.
#include <QAccessible>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "shell/accessibility.h"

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
