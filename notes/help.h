#pragma once
// The notes: fourteen pages (-1 general, 0 its continuation, 1..10 the games, 11 language,
// 12 about) in English, French, German, Spanish or Polish, and the language chooser that asks
// for the language the first time the notes open.
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QUrl>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "shell/dialog_window.h"
#include "shell/timer.h"

class QAction;
class QMenu;
class QMenuBar;

// A label that reports a click (press and release over it).
class ClickLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;
 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override;
};

// The white page area: prints the page's lines and gives them to screen readers as its text.
class PageArea : public QLabel {
  Q_OBJECT
 public:
  explicit PageArea(QWidget* parent);
  void SetLines(const QStringList& lines);
  const QStringList& Lines() const { return m_lines; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QStringList m_lines;
};

class Help : public QWidget {
  Q_OBJECT
 public:
  Help();

  Timer Timer1{20};  // prepares each opening
  Timer Timer2{20};  // follows the about page's link: the user guide or the web address

  QMenuBar* MenuBar;
  QMenu* mnuTopics;
  // The menu's items in order, without the separators: General, the ten games, Language, About.
  std::vector<QAction*> TopicItems;
  PageArea* Picture1;
  QPushButton* ComBack;
  QPushButton* ComNext;
  QPushButton* ComClose;
  QLabel* Polish;
  QWidget* LanguageBox;
  std::array<QPushButton*, 5> Flags{};      // ComEnglish .. ComPolish
  std::array<QLabel*, 5> FlagCaptions{};    // the captions under the flags
  ClickLabel* HyperLabel;

  int Page = -1;

  void DrawPage();
  void LocaliseButtons();
  void ShowPage(int page);
  void NextClicked();
  void BackClicked();
  void CloseClicked();
  void FlagClicked(int language);
  void LinkClicked();

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void Opening();
  void AfterChooser();
  void ShowFirstPage();
  void OpenLink();
  void ShowLinkText();
};

class LingoSelector : public DialogWindow {
  Q_OBJECT
 public:
  LingoSelector();

  std::array<QPushButton*, 5> Flags{};  // ComEnglish .. ComPolish
  std::array<ClickLabel*, 5> LanguageLabel{};
  QPushButton* ComCancel;

  void Choose(int language);
  void CancelClicked();

 protected:
  bool EscapePressed() override;
};

// Arms the notes' opening timer and shows them modally over `owner`; `then` runs when they
// close.
void OpenHelp(QWidget* owner, std::function<void()> then = {});

// The web address the build set for the about page's link (BRIGHTWICK_ABOUT_URL), empty for
// the user guide; tests put another in its place.
QString AboutAddress();
void SetAboutAddress(const QString& address);

// Whether `url` is an http or https address with a host: the only kind the desktop is given.
bool IsWebAddress(const QUrl& url);

// The address behind the about page's link: the configured web address, or else the user
// guide beside the program, which the program shows itself.
QUrl AboutUrl();

// Hands a web address to the desktop's browser; false when the desktop could not open it.
// Tests put a recorder in its place; an empty opener puts the desktop's back.
using UrlOpener = std::function<bool(const QUrl&)>;
void SetUrlOpener(UrlOpener opener);

// Hands `url` to the desktop, and tells the user in the message box over `over` when that
// fails (no browser, no desktop session).
void OpenWebAddress(QWidget* over, const QUrl& url);

// The names of the languages as their speakers write them, 0..4.
const std::array<QString, 5>& LanguageNames();
