// The names the Through the Window screen shows under the pointer, and the arrow keys' way to
// the same names.
#include "games/through_the_window/through_the_window.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "games/through_the_window/window_art.h"
#include "games/through_the_window/window_views.h"
#include "shell/kit/accessibility.h"
#include "shell/kit/again_panel.h"
#include "shell/kit/answer_box.h"
#include "shell/message_box.h"
#include "shell/services.h"
#include "shell/settings.h"
#include "shell/kit/speech_bubble.h"
#include "shell/kit/ui.h"

using window::Furniture;
using window::Mode;
using window::Phase;
using window::PointerOver;
using window::Preposition;
using window::Thing;
using window_art::Depth;
using window_art::Layer;
using namespace window_screen;

// --- Name labels under the pointer ------------------------------------------------------

void ThroughTheWindow::PointerInRoom(QPoint p) {
  if (!m_blind->isHidden() && m_blind->geometry().contains(p)) {
    PointerAt(PointerOver::CurtainOrBackground, std::nullopt, -1);
    return;
  }
  // The objects and the furniture, topmost first.
  const QObjectList children = m_room->children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    auto* w = qobject_cast<QLabel*>(*it);
    if (!w || w->isHidden() || !w->geometry().contains(p)) continue;
    const QPoint local = p - w->pos();
    for (std::size_t n = 0; n < m_articles.size(); ++n)
      if (m_articles[n].label == w && Opaque(m_articles[n].shape, local)) {
        PointerAt(PointerOver::Object, std::nullopt, static_cast<int>(n));
        return;
      }
    for (const PieceView& piece : m_pieces)
      if (piece.label == w && Opaque(piece.shape, local)) {
        PointerAt(PointerOver::Thing, static_cast<Thing>(piece.piece), -1);
        return;
      }
  }
  const window_art::Spot spot = window_art::SpotAt(p);
  PointerAt(spot.over, spot.thing, -1);
}

// The things of the room in turn, then the objects in view: each arrow key goes to the next or
// the one before, and it is named as the pointer resting on it would name it.
void ThroughTheWindow::KeyInRoom(int step) {
  std::vector<int> targets;  // 0..7 the things, 8.. the objects' pictures
  for (int t = 0; t < window::ThingCount; ++t) targets.push_back(t);
  for (std::size_t n = 0; n < m_articles.size(); ++n)
    if (!m_articles[n].label->isHidden()) targets.push_back(window::ThingCount + static_cast<int>(n));
  const auto at = std::find(targets.begin(), targets.end(), m_keyTarget);
  const int count = static_cast<int>(targets.size());
  const int index = at == targets.end() ? (step > 0 ? 0 : count - 1)
                                        : (static_cast<int>(at - targets.begin()) + step + count) % count;
  m_keyTarget = targets[static_cast<std::size_t>(index)];
  QString name;
  if (m_keyTarget < window::ThingCount) {
    const auto thing = static_cast<Thing>(m_keyTarget);
    name = QString(window::ThingLabel(thing)).trimmed();
    PointerAt(PointerOver::Thing, thing, -1);
  } else {
    const int article = m_keyTarget - window::ThingCount;
    name = QStr(window::ObjectLabelText(window::ObjectOfPicture(article))).trimmed();
    PointerAt(PointerOver::Object, std::nullopt, article);
  }
  m_room->setAccessibleName("The room through the window: " + name);
}

void ThroughTheWindow::PointerAt(PointerOver over, std::optional<Thing> thing, int article) {
  const window::PointerOutcome out = m_game.PointerMoved(over, thing, m_shownThing);
  if (out.hideObjectLabel) HideObjectLabel();
  if (out.hideThingLabels) HideThingLabels();
  if (out.stopLabelTimers) {
    m_placeLabelTimer.cancel();
    m_waitingThing.reset();
    HideObjectLabel();
  }
  // A label shows once the pointer has rested on its thing; moving about on the same thing
  // does not start the wait again, and a label hidden is not shown a moment later.
  if (out.showThingLabel) {
    if (!(m_placeLabelTimer.pending() && m_waitingThing == out.showThingLabel)) {
      m_placeLabelTimer.cancel();
      m_waitingThing = out.showThingLabel;
      m_placeLabelTimer.after(window::LabelDelay, [this, shown = *out.showThingLabel] {
        m_waitingThing.reset();
        ShowThingLabel(shown);
      });
    }
  } else if (out.hideThingLabels) {
    m_placeLabelTimer.cancel();
    m_waitingThing.reset();
  }
  if (!out.showObjectLabel || article < 0 || article == m_shownArticle) return;
  if (m_objectLabelTimer.pending() && m_waitingArticle == article) return;
  HideObjectLabel();
  const QRect picture = m_articles[static_cast<std::size_t>(article)].label->geometry();
  m_artLabel->setText(QStr(window::ObjectLabelText(window::ObjectOfPicture(article))));
  m_artLabel->setAccessibleName(m_artLabel->text().trimmed());
  m_artLabel->resize(m_artLabel->sizeHint());
  const QPoint at = picture.topLeft() +
                    QPoint(Px(window::ObjectLabelLeftOffset), Px(window::ObjectLabelTopOffset));
  m_artLabel->move(std::clamp(at.x(), 0, m_room->width() - m_artLabel->width()),
                   std::clamp(at.y(), 0, m_room->height() - m_artLabel->height()));
  m_waitingArticle = article;
  m_objectLabelTimer.after(window::LabelDelay, [this, article] {
    m_waitingArticle = -1;
    m_shownArticle = article;
    m_artLabel->show();
    AnnounceIfKeyed(m_artLabel);
  });
}

void ThroughTheWindow::ShowThingLabel(Thing thing) {
  HideThingLabels();
  m_thingLabels[static_cast<std::size_t>(thing)]->show();
  m_shownThing = thing;
  AnnounceIfKeyed(m_thingLabels[static_cast<std::size_t>(thing)]);
}

void ThroughTheWindow::AnnounceIfKeyed(QLabel* label) {
  // A name the arrow keys brought up is read out as well as shown: the learner who uses the
  // keys may not see it.
  if (m_room->hasFocus()) Announce(label);
}

void ThroughTheWindow::HideThingLabels() {
  for (QLabel* label : m_thingLabels) label->hide();
  m_shownThing.reset();
}

void ThroughTheWindow::HideObjectLabel() {
  m_artLabel->hide();
  m_objectLabelTimer.cancel();
  m_shownArticle = m_waitingArticle = -1;
}

void ThroughTheWindow::HideExamples() {
  for (QLabel* label : m_examples) label->hide();
}

bool ThroughTheWindow::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseMove:
      if (watched == Background) PointerAt(PointerOver::CurtainOrBackground, std::nullopt, -1);
      if (watched == m_sill || watched == m_surround) PointerAt(PointerOver::Edge, std::nullopt, -1);
      break;
    case QEvent::MouseButtonPress:
      if (watched == m_wordBox) FocusCurrentAnswer();
      break;
    case QEvent::FocusIn:
      for (std::size_t i = 0; i < m_answers.size(); ++i)
        if (watched == m_answers[i]) m_currentAnswer = static_cast<int>(i);
      break;
    default:
      break;
  }
  return GameScreen::eventFilter(watched, event);
}
