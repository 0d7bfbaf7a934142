/*
 * Draws the speech bubble and replays its words. say() cancels any replay, stores the new waves,
 * sets the text, then shows and raises the bubble. setText() keeps the accessible name equal to
 * the broken lines and announces each new non-empty text. lines() and paintEvent() both measure
 * with shownFont(), so the breaks match the drawn text. A left click runs the onClicked callback
 * if one is set, and otherwise replays the waves through their own Steps.
 */
#include "shell/kit/speech_bubble.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "shell/kit/accessibility.h"
#include "shell/kit/line_breaks.h"
#include "shell/services.h"
#include "shell/kit/ui.h"

namespace {
// Read by VbColour in the bbggrr order used by the colour helpers.
constexpr std::uint32_t Yellow = 0x0000FFFF;
// The strip that body() leaves above or below the balloon for the tail.
constexpr int TailHeight = 14;
constexpr int Margin = 2;
constexpr int MinFontPixels = 9;  // a word still too wide at this size is cut
}  // namespace

SpeechBubble::SpeechBubble(QWidget* parent, const char* objectName, BubbleTail tail)
    : QWidget(parent), m_tail(tail) {
  SetAccessibleRole(this, QAccessible::Notification);
  setObjectName(objectName);
  setFont(VbFont("Comic Sans MS", 12));
  setCursor(Qt::PointingHandCursor);
  setAttribute(Qt::WA_TranslucentBackground);
  hide();
}

void SpeechBubble::setText(const QString& text) {
  // An unchanged text returns here with no NameChanged and no announcement, so say() announces a
  // repeat itself.
  if (text == m_text) return;
  m_text = text;
  // The name is the lines joined by spaces, so a line feed or a run of four or more spaces is read
  // as one space.
  setAccessibleName(lines().join(' '));
  QAccessibleEvent changed(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&changed);
  if (!m_text.isEmpty()) Announce(this);
  update();
}

void SpeechBubble::say(const QString& text, std::vector<Wave> waves) {
  // Cancelling first stops a replay of the old waves before they are replaced.
  m_replay.cancel();
  m_waves = std::move(waves);
  // The same words said again (a question repeated after a move) are read out again too.
  const bool repeated = isVisible() && text == m_text;
  setText(text);
  show();
  raise();
  if (repeated) Announce(this);
}

void SpeechBubble::clear() {
  m_replay.cancel();
  m_waves.clear();
  hide();
  setText({});
}

void SpeechBubble::replay() {
  m_replay.cancel();
  if (m_waves.empty()) return;
  // A wave due at once (a click that plays its sound as it lands) is played at once: a timer
  // would put it a tick late.
  if (m_waves.front().afterMs > 0) {
    PlayWaves(m_replay, m_waves);
    return;
  }
  PlaySound(m_waves.front().name);
  PlayWaves(m_replay, {m_waves.begin() + 1, m_waves.end()});
}

void SpeechBubble::setTail(BubbleTail tail) {
  m_tail = tail;
  update();
}

QRectF SpeechBubble::body() const {
  const bool up = m_tail == BubbleTail::UpLeft || m_tail == BubbleTail::UpRight;
  const bool down = m_tail == BubbleTail::DownLeft || m_tail == BubbleTail::DownRight;
  // For UpLeft at 292 by 92, the body is 288 wide and 76 high, from y 14 to 90. textArea() then
  // takes 12 px off each side, leaving 264 px for the text.
  return QRectF(rect()).adjusted(Margin, up ? TailHeight : Margin, -Margin,
                                 down ? -TailHeight : -Margin);
}

QRect SpeechBubble::textArea() const { return body().adjusted(12, 4, -12, -4).toRect(); }

QFont SpeechBubble::shownFont() const {
  QFont shown = font();
  const int room = textArea().width();
  const QStringList words = QString(m_text).replace('\n', ' ').split(' ', Qt::SkipEmptyParts);
  auto widest = [&words](const QFont& f) {
    const QFontMetrics metrics(f);
    int most = 0;
    for (const QString& word : words) most = std::max(most, metrics.horizontalAdvance(word));
    return most;
  };
  // A bubble not yet sized (room 0 or less) keeps its own font.
  if (room <= 0 || widest(shown) <= room) return shown;
  // One step smaller at a time: widths do not scale exactly with the size.
  for (int size = QFontInfo(shown).pixelSize() - 1; size >= MinFontPixels; --size) {
    shown.setPixelSize(size);
    if (widest(shown) <= room) break;
  }
  return shown;
}

QStringList SpeechBubble::lines() const {
  const QFontMetrics metrics(shownFont());
  QStringList out;
  for (const std::string& line :
       BreakLines(m_text.toStdString(), textArea().width(), [&](const std::string& s) {
         return metrics.horizontalAdvance(QString::fromStdString(s));
       }))
    out << QString::fromStdString(line);
  return out;
}

void SpeechBubble::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF b = body();
  QPainterPath path;
  path.addRoundedRect(b, 18, 18);
  if (m_tail != BubbleTail::None) {
    const bool left = m_tail == BubbleTail::UpLeft || m_tail == BubbleTail::DownLeft;
    const bool up = m_tail == BubbleTail::UpLeft || m_tail == BubbleTail::UpRight;
    const qreal x = left ? b.left() + 50 : b.right() - 60;
    const qreal base = up ? b.top() + 4 : b.bottom() - 4;
    const qreal tip = up ? 1 : height() - 1;
    QPainterPath tail;
    tail.moveTo(x, base);
    tail.lineTo(x + (left ? -14 : 22), tip);
    tail.lineTo(x + 24, base);
    tail.closeSubpath();
    // Uniting the tail with the balloon gives one outline with no seam where they meet.
    path = path.united(tail);
  }
  p.setPen(QPen(QColor(60, 60, 60), 2));
  p.setBrush(VbColour(Yellow));
  p.drawPath(path);
  p.setPen(Qt::black);
  p.setFont(shownFont());
  p.drawText(textArea(), Qt::AlignCenter, lines().join('\n'));
}

void SpeechBubble::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  // A callback set by onClicked replaces the replay completely.
  if (m_clicked)
    m_clicked();
  else
    replay();
}
