#pragma once
// The "Same again?" panel every game ends with: a raised grey panel with "Yes" (a new game
// in the same mode) and "No" (the screen's "Stop"). It opens with the focus on "Yes". Either
// answer first cancels every step the ended game still had pending on its screen.
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <functional>

class AgainPanel : public QFrame {
  Q_OBJECT
 public:
  // `left` and `top` in twips; the panel is 1950 by 1425 twips.
  AgainPanel(QWidget* parent, double left, double top);

  // Shows the panel above everything else and focuses "Yes".
  void ask();

  std::function<void()> onYes;
  std::function<void()> onNo;

  QPushButton* yesButton() const { return m_yes; }
  QPushButton* noButton() const { return m_no; }

 private:
  void EndLeftovers();

  QLabel* m_question;
  QPushButton* m_yes;
  QPushButton* m_no;
};
