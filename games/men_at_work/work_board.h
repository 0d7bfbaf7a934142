#pragma once
// Men at Work's pictures, drawn in code: the honeycomb board with its won hexagons and the
// players' part-hexagons round the sides, the transparent click areas over the boxes, and the
// occupation list window. What they show is set by the screen, never read back.
#include <QAbstractButton>
#include <QColor>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>
#include <functional>
#include <vector>

#include "games/men_at_work/work_rules.h"
#include "shell/dialog_window.h"

class QPainter;

namespace work_art {

// The white board of 5400 by 4500 twips: the outline of the twenty hexagons and of the
// part-hexagons round its sides, each side's part-hexagons in the colour of the player who
// starts or ends a chain there, and the won boxes in their owners' colours.
class BoardView : public QWidget {
 public:
  explicit BoardView(QWidget* parent);
  // What the board says of itself while no game is on.
  static constexpr char IdleDescription[] =
      "Twenty numbered hexagons. The first player joins the left and right sides, the second "
      "player the top and the bottom.";

  // Player 1 joins the left and right sides, player 2 the top and the bottom.
  void setEdgeColours(const QColor& player1, const QColor& player2);
  // Box 1..20 in `colour`; an invalid colour clears it.
  void fillBox(int box, const QColor& colour);
  // Clears every box and the winning chain.
  void clearBoxes();
  QColor boxColour(int box) const;
  // Strokes a line through the winning chain of `player` (its boxes from the side it starts
  // at), on from the hexagons at its ends to the two sides it joins, and outlines its boxes.
  void markChain(const std::vector<int>& boxes, int player);
  const std::vector<int>& chain() const { return m_chain; }
  QColor edgeColour(int player) const { return player == 1 ? m_edge1 : m_edge2; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  void paintChain(QPainter& p);

  QColor m_edge1, m_edge2;
  std::array<QColor, work::BoxCount> m_boxes{};
  std::vector<int> m_chain;
  int m_chainPlayer = 0;
};

// The card beside the board: a builder's hard hat and, for each player, a hexagon in their
// colour with the sides they join; the player whose turn it is is marked with an arrow.
class PlayersView : public QWidget {
 public:
  explicit PlayersView(QWidget* parent);

  void setPlayers(const QString& first, const QColor& firstColour, const QString& second,
                  const QColor& secondColour);
  // 1 or 2; 0 marks nobody.
  void setCurrent(int player);
  int current() const { return m_current; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  void updateName();

  QString m_names[2];
  QColor m_colours[2];
  int m_current = 0;
};

// The road-works sign that stands beside the board while no question is asked: a red
// triangle with a man digging, on a post, with the game's name on a plate.
class RoadSign : public QWidget {
 public:
  explicit RoadSign(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* e) override;
};

// A box's click area: a transparent hexagon-sized area over the box. A click picks the box
// (its number goes into the box-number box); a double-click, or the press action of assistive
// technology, chooses it.
class BoxArea : public QAbstractButton {
 public:
  BoxArea(QWidget* parent, int box);
  int box() const { return m_box; }

  std::function<void()> onPicked;
  std::function<void()> onChosen;

 protected:
  void paintEvent(QPaintEvent*) override {}
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  int m_box;
};

// The occupation list: a small grey window with the heading strip, the list that cannot be
// changed and "Close".
class Vocab : public ClosableDialog {
  Q_OBJECT
 public:
  Vocab();

  QLabel* Label1;           // the heading, in the notes language
  QPlainTextEdit* Text1;    // the list, always in English
  QPushButton* CloseButton;  // "Close" (object name "Command1")

  // Fills the list and, when a notes language was chosen, the heading.
  void Fill(int helpLanguage);

 protected:
  bool EnterPressed() override;
  bool EscapePressed() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace work_art
