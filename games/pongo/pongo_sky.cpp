// The night sky of the Pongo screen: the three twinkling stars and the shooting star.
#include <algorithm>

#include "games/pongo/pongo.h"
#include "shell/kit/speech_bubble.h"
#include "shell/kit/ui.h"

// --- The night sky ----------------------------------------------------------------------

double Pongo::SkyDraw() { return std::uniform_real_distribution<double>(0.0, 1.0)(m_skyRandom); }

bool Pongo::skyRunning() const {
  return m_shootingTimer.enabled() ||
         std::any_of(m_starTimers.begin(), m_starTimers.end(), [](const Timer& t) { return t.enabled(); });
}

void Pongo::StartSky() {
  m_skyWanted = true;
  m_skyState = {};
  for (std::size_t i = 0; i < m_starTimers.size(); ++i) {
    m_starTimers[i].setInterval(pongo::FirstStarIntervals[i]);
    m_starTimers[i].setEnabled(true);
  }
  m_shootingTimer.setInterval(m_skyState.shooting.interval);
  m_shootingTimer.setEnabled(true);
  m_sky->update();
}

void Pongo::StopSky() {
  m_skyWanted = false;
  for (Timer& t : m_starTimers) t.setEnabled(false);
  m_shootingTimer.setEnabled(false);
}

void Pongo::StarTick(std::size_t star) {
  Timer& timer = m_starTimers[star];
  const QRect before = pongo_art::TwinkleRect(m_skyState.starAt[star]);
  if (m_skyState.starShown[star]) {
    m_skyState.starShown[star] = false;
    timer.setInterval(pongo::StarRest(SkyDraw()));
  } else {
    const double left = SkyDraw(), top = SkyDraw();
    const pongo::SkyPoint at = pongo::StarPlace(left, top);
    m_skyState.starAt[star] = QPoint(Px(at.left), Px(at.top));
    m_skyState.starShown[star] = true;
    timer.setInterval(pongo::StarShownInterval);
  }
  // The sky is drawn in the background's own pixels.
  m_sky->update(before.adjusted(-8, -8, 8, 8));
  m_sky->update(pongo_art::TwinkleRect(m_skyState.starAt[star]).adjusted(-8, -8, 8, 8));
}

void Pongo::ShootingStarTick() {
  pongo::ShootingStar& star = m_skyState.shooting;
  const QRect before = pongo_art::ShootingStarRect(QPoint(Px(star.left), Px(star.top)));
  star.Tick(!m_pongoBubble->isHidden(), [this] { return SkyDraw(); });
  if (m_shootingTimer.interval() != star.interval) m_shootingTimer.setInterval(star.interval);
  m_sky->update(before.united(pongo_art::ShootingStarRect(QPoint(Px(star.left), Px(star.top)))).adjusted(-4, -4, 4, 4));
}

void Pongo::changeEvent(QEvent* e) {
  // A minimised screen keeps its sky still, and starts it again when it comes back.
  if (e->type() == QEvent::WindowStateChange && m_skyWanted) {
    const bool minimised = isMinimized();
    for (Timer& t : m_starTimers) t.setEnabled(!minimised);
    m_shootingTimer.setEnabled(!minimised);
  }
  GameScreen::changeEvent(e);
}
