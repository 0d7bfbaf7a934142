#pragma once
// The user guide (doc/index.html beside the program, made from the README at build time) in a
// window of the program's own, so that reading it needs no browser.
#include <QPushButton>
#include <QString>
#include <QTextBrowser>
#include <QUrl>
#include <QWidget>

class GuideWindow : public QWidget {
  Q_OBJECT
 public:
  GuideWindow();

  QTextBrowser* Browser;
  QPushButton* ComClose;

  // Shows the page in `file`, read afresh; false, with nothing changed, when there is no
  // such file or it is empty.
  bool Load(const QString& file);
  void CloseClicked();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void LinkClicked(const QUrl& url);
};

// Shows the guide in `file` modally over the window holding `over`; a short message instead
// when the file is missing.
void OpenGuide(QWidget* over, const QString& file);
