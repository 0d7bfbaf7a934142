#pragma once
// The Stop, Thief! screen's own widgets (the figures, the scene behind them, the screen that
// rises on the robbers, the words of the easy game's colour box) and where the screen's parts
// lie: shared by the screen's layout (stop_thief_layout.cpp) and its play (stop_thief.cpp).
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QWidget>

#include "games/stop_thief/stop_thief.h"
#include "games/stop_thief/thief_art.h"
#include "games/stop_thief/thief_rules.h"
#include "shell/kit/art.h"
#include "shell/kit/ui.h"

namespace thief_screen {

using thief_art::Look;
using thief_art::Place;
using thief_art::Who;

// Where the screen's parts lie on Background, in twips.
inline constexpr int SceneHeight = 5010;
inline constexpr int FigureTop = 600;
inline constexpr int ScreenLeft = 4260, ScreenTop = 540;
inline constexpr int AnswerLineLeft = 2400, AnswerLineTop = 5280, AnswerLineWidth = 6600, AnswerLineHeight = 540;
inline constexpr int AnswerGap = 120;  // between "It was" and the box
inline constexpr int AnswerBoxWidth = 2400;
inline constexpr int GarmentLabelTop = 5940;
inline constexpr int ColourBoxTop = 1320, ColourBoxWidth = 2280, ColourBoxHeight = 3180;
inline constexpr int ColourWordLeft = 240, ColourWordTop = 480, ColourWordStep = 315;
inline constexpr int SwatchLeft = 1380, SwatchWidth = 660, SwatchHeight = 270;
inline constexpr int AgainLeft = 9000, AgainTop = 5400;

inline constexpr std::uint32_t ThiefColour = 0x00FFFF00;
inline constexpr std::uint32_t AnsweredGrey = 0x00C0C0C0;

// Picture1/Picture2: a robber or a description figure, painted in its garments' colours. The
// pointer over it names the garment it rests on.
class FigureView : public QWidget {
 public:
  FigureView(QWidget* parent, StopThief* screen, Who who, Look look, const QString& name)
      : QWidget(parent), m_screen(screen), m_who(who), m_look(look) {
    setObjectName(name);
    setMouseTracking(true);
    // The keyboard reaches the garments too: Tab to the figure, then the arrow keys.
    setFocusPolicy(Qt::TabFocus);
    resize(thief_art::FigureWidth, thief_art::FigureHeight);
  }
  void setColours(const std::array<int, 5>& colours) {
    if (colours == m_colours) return;
    m_colours = colours;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    thief_art::PaintFigure(p, m_who, m_look, m_colours);
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    e->accept();
    const int clicker = thief_art::ClickerAt(m_who, e->position());
    if (clicker < 0)
      m_screen->PointerOffGarments();
    else
      m_screen->PointerOnFigure(clicker + (m_look == Look::Description ? 11 : 0));
  }
  void mousePressEvent(QMouseEvent* e) override {
    e->accept();
    m_screen->ClickedAside(true);
  }
  // The arrow keys go from garment to garment of the figure, as the pointer would.
  void keyPressEvent(QKeyEvent* e) override {
    int step = 0;
    if (e->key() == Qt::Key_Right || e->key() == Qt::Key_Down) step = 1;
    if (e->key() == Qt::Key_Left || e->key() == Qt::Key_Up) step = -1;
    if (step == 0) {
      QWidget::keyPressEvent(e);
      return;
    }
    e->accept();
    m_index = m_index < 0 ? (step > 0 ? 0 : thief::ManGarments - 1)
                          : (m_index + step + thief::ManGarments) % thief::ManGarments;
    const int first = (m_who == Who::Man ? 1 : 1 + thief::ManGarments) +
                      (m_look == Look::Description ? thief::DescriptionOffset : 0);
    m_screen->GarmentFocused(this, first + m_index);
  }

 private:
  StopThief* m_screen;
  int m_index = -1;  // the garment the keys last went to, 0..4
  Who m_who;
  Look m_look;
  std::array<int, 5> m_colours{};
};

// The bank or the police station behind the figures.
class SceneView : public DrawnPicture {
 public:
  explicit SceneView(QWidget* parent) : DrawnPicture(parent) {
    setObjectName("Scene");
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  void setPlace(Place place) {
    if (place == m_place) return;
    m_place = place;
    setAccessibleName(place == Place::Bank ? "The bank" : "The police station");
    redraw();
  }

 protected:
  QPixmap drawPicture(QSize size, qreal ratio) const override {
    return thief_art::Scene(m_place, size, ratio);
  }

 private:
  Place m_place = Place::Bank;
};

// Scrn: the screen in front of the robbers.
class ScreenView : public QWidget {
 public:
  explicit ScreenView(QWidget* parent) : QWidget(parent) {
    setObjectName("Scrn");
    setAccessibleName("The screen");
    setMouseTracking(true);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    thief_art::PaintScreen(p, size());
  }
};

// A word of the easy game's colour box. A double click chooses it, as Space and an
// accessibility "press" do; a single click only sends the learner back to the answer box.
class ColourWord : public QPushButton {
 public:
  ColourWord(QWidget* parent, StopThief* screen, int index, const QString& text)
      : QPushButton(text, parent), m_screen(screen), m_index(index) {
    setObjectName(QString("Label(%1)").arg(index));
    setAccessibleName(text);
    setFont(VbFont("Comic Sans MS", index == 8 ? 12 : 12, index == 8));
    setFocusPolicy(Qt::TabFocus);
    setMouseTracking(true);
    setCursor(index == 8 ? Qt::ArrowCursor : Qt::PointingHandCursor);
    setStyleSheet(
        "QPushButton { border: none; background: transparent; color: black; padding: 0px; "
        "text-align: left; } QPushButton:focus { background: #FFF59D; }");
    resize(sizeHint());
    connect(this, &QPushButton::clicked, this, [this] { m_screen->ColourChosen(m_index); });
  }

 protected:
  void mouseMoveEvent(QMouseEvent* e) override {
    e->accept();
    if (m_index < thief::ColourCount)
      m_screen->PointerOnColour(m_index);
    else
      m_screen->PointerOffGarments();
  }
  void mousePressEvent(QMouseEvent* e) override {
    e->accept();
    m_screen->ClickedAside(true);
  }
  void mouseReleaseEvent(QMouseEvent* e) override { e->accept(); }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    e->accept();
    click();
  }

 private:
  StopThief* m_screen;
  int m_index;
};

}  // namespace thief_screen
