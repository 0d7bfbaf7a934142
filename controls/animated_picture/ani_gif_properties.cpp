// The animated picture's size, properties, colour tables, mouse and remote loading.
#include "controls/animated_picture/ani_gif.h"

#include <QCursor>
#include <QFile>
#include <QMetaObject>
#include <QMouseEvent>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>
#include <QStandardPaths>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {
// Twips per pixel. ActualWidth, ActualHeight, the mouse events and the remote-load event all
// multiply by it, so a 4-pixel-wide picture reports 60.
constexpr double kTwipsPerPixel = 15.0;

// Swaps the red and blue bytes and drops any byte above the low three. For example, 0x123456
// becomes 0x563412.
std::uint32_t ToBbggrr(std::uint32_t rrggbb) {
  return ((rrggbb & 0xFF) << 16) | (rrggbb & 0xFF00) | ((rrggbb >> 16) & 0xFF);
}
// Swapping red and blue is its own inverse, so the same swap converts a caller's &H00BBGGRR& entry
// back to the RRGGBB order the tables store.
std::uint32_t ToRrggbb(std::uint32_t bbggrr) { return ToBbggrr(bbggrr & 0xFFFFFF); }

// Left gives 1, right 2 and middle 3's bit 4. Any other button adds nothing, so a press of an
// extra button reports 0.
int ButtonCode(Qt::MouseButtons b) {
  int code = 0;
  if (b & Qt::LeftButton) code |= 1;
  if (b & Qt::RightButton) code |= 2;
  if (b & Qt::MiddleButton) code |= 4;
  return code;
}

// Shift gives 1, Ctrl 2 and Alt 4. Other modifiers are not reported.
int ShiftCode(Qt::KeyboardModifiers m) {
  int code = 0;
  if (m & Qt::ShiftModifier) code |= 1;
  if (m & Qt::ControlModifier) code |= 2;
  if (m & Qt::AltModifier) code |= 4;
  return code;
}

// The pointer shapes by number: 0 default, 1 arrow, 2 cross, 3 I-beam, 4 icon, 5 size,
// 6 size NE-SW, 7 size N-S, 8 size NW-SE, 9 size W-E, 10 up arrow, 11 hourglass, 12 no drop,
// 13 arrow and hourglass, 14 arrow and question mark, 15 size all; 99 the custom MouseIcon.
std::optional<Qt::CursorShape> PointerShape(int shape) {
  // The table is indexed by the shape number. Shapes 0, 1 and 4 all give the arrow;
  // SetMousePointer treats 0 apart by unsetting the cursor.
  static const Qt::CursorShape shapes[] = {
      Qt::ArrowCursor,   Qt::ArrowCursor,     Qt::CrossCursor,    Qt::IBeamCursor,
      Qt::ArrowCursor,   Qt::SizeAllCursor,   Qt::SizeBDiagCursor, Qt::SizeVerCursor,
      Qt::SizeFDiagCursor, Qt::SizeHorCursor, Qt::UpArrowCursor,  Qt::WaitCursor,
      Qt::ForbiddenCursor, Qt::BusyCursor,    Qt::WhatsThisCursor, Qt::SizeAllCursor};
  // Any number outside 0..15, 99 included, gives no shape. SetMousePointer deals with 99 before it
  // calls this.
  if (shape >= 0 && shape <= 15) return shapes[shape];
  return std::nullopt;
}
}  // namespace

// ---------------------------------------------------------------------------------------
// Size

void ucAniGIF::ApplyStretch(bool resizeControl) {
  // Nothing is fitted without a loaded picture or with a zero side, which also keeps the divisions
  // below from dividing by zero.
  if (!resizeControl || m_current == 0 || m_pic.width == 0 || m_pic.height == 0) return;
  const int W = m_pic.width, H = m_pic.height, w = width(), h = height();
  QSize target = size();
  const double fx = double(w) / W, fy = double(h) / H;
  // Mode 0 shrinks the control to at most the picture's size, 4 makes it exactly the picture's
  // size, and 2 keeps the control's size. Mode 1 scales the picture to fit with its aspect kept;
  // mode 3 does the same but never enlarges. For example, a 40 x 20 picture in 150 x 60 gives fx
  // 3.75 and fy 3, so s is 3: mode 1 gives 120 x 60 and mode 3 gives 40 x 20.
  switch (m_stretch) {
    case 0: target = QSize(std::min(w, W), std::min(h, H)); break;
    case 4: target = QSize(W, H); break;
    case 2: break;
    case 1:
    case 3: {
      double s = std::min(fx, fy);
      if (m_stretch == 3) s = std::min(1.0, s);
      target = QSize(static_cast<int>(std::lround(W * s)), static_cast<int>(std::lround(H * s)));
      break;
    }
  }
  // Recorded even when no resize follows, so that resizeEvent can tell this size from one imposed
  // from outside.
  m_fittedSize = target;
  if (target == size()) return;
  // While this flag is set, resizeEvent ignores the resize it causes, which would otherwise call
  // ApplyStretch again from inside itself.
  m_resizing = true;
  resize(target);
  m_resizing = false;
}

// A resize from outside refits the control. For example, mode 3 with a 40 x 20 picture resized to
// 20 x 20 gives s = min(0.5, 1, 1) = 0.5, so 20 x 10.
void ucAniGIF::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // A hidden control hears of its own fitting only when shown; that size stays.
  if (!m_resizing && size() != m_fittedSize) ApplyStretch(true);
}

// ---------------------------------------------------------------------------------------
// Properties

void ucAniGIF::SetLoops(int loops) { m_loops = std::abs(loops); }

// Gives -1 with nothing loaded and 0 for endless play; otherwise the loop count less the loops
// already played.
int ucAniGIF::LoopsRemaining() const {
  if (m_current == 0) return -1;
  if (m_loops == 0) return 0;
  return m_loops - m_loopsDone;
}

// Out-of-range modes are ignored. The state is read before Pause because Pause changes it.
// Afterwards a playing control resumes, a stopped one goes back to frame 1, and a paused one
// redraws its current frame.
void ucAniGIF::SetStretch(int mode) {
  if (mode < 0 || mode > 4) return;
  const int before = m_state;
  Pause();
  m_stretch = mode;
  ApplyStretch(true);
  // Without a picture there is no frame to redraw or play.
  if (m_current == 0) return;
  if (before == Playing) {
    Play();
  } else {
    if (before == Stopped) m_current = 1;
    ShowFrame();
  }
}

// Accepts modes 0..3, with the same save, pause and restore of the play state as SetStretch, but a
// stopped control keeps its current frame.
void ucAniGIF::SetMirrored(int mode) {
  if (mode < 0 || mode > 3) return;
  const int before = m_state;
  Pause();
  m_mirrored = mode;
  if (m_current == 0) return;
  if (before == Playing)
    Play();
  else
    ShowFrame();
}

void ucAniGIF::SetOffsetX(int px) {
  m_offsetX = px;
  // A control that is playing outside design time is not redrawn here.
  if (m_current > 0 && (m_state != Playing || m_designTime)) ShowFrame();
}

void ucAniGIF::SetOffsetY(int px) {
  m_offsetY = px;
  if (m_current > 0 && (m_state != Playing || m_designTime)) ShowFrame();
}

void ucAniGIF::SetDelayAnimation(int value) {
  // Values outside 0..3 are ignored, so the previous value stays.
  if (value >= 0 && value <= 3) m_delayAnimation = value;
}

// For example, 5 becomes 10 and 40000 becomes 32700.
void ucAniGIF::SetMinFrameDelay(int ms) { m_minFrameDelay = std::clamp(ms, 10, 32700); }

// 0 when no picture is loaded.
double ucAniGIF::ActualWidth() const { return m_pic.width * kTwipsPerPixel; }
double ucAniGIF::ActualHeight() const { return m_pic.height * kTwipsPerPixel; }

// Shape 99 uses the custom icon, or the default cursor while there is none. Numbers that are
// neither a known shape nor 99 leave the pointer as it was. Shape 0 unsets the cursor instead of
// setting an arrow.
void ucAniGIF::SetMousePointer(int shape) {
  if (shape == 99) {
    m_mousePointer = 99;
    if (m_mouseIcon.isNull())
      unsetCursor();
    else
      setCursor(QCursor(m_mouseIcon));
    return;
  }
  const auto qt = PointerShape(shape);
  if (!qt) return;
  m_mousePointer = shape;
  if (shape == 0)
    unsetCursor();
  else
    setCursor(*qt);
}

// Clearing the icon drops the pointer back to 0. A new icon takes effect at once only when the
// pointer is already 99.
void ucAniGIF::SetMouseIcon(const QPixmap& icon) {
  m_mouseIcon = icon;
  if (icon.isNull())
    SetMousePointer(0);
  else if (m_mousePointer == 99)
    setCursor(QCursor(m_mouseIcon));
}

void ucAniGIF::SetDesignTime(bool on) { m_designTime = on; }

// The keys match those ReadProperties reads. "GIF" holds m_bytes, which the tests show empty once
// every frame is prepared.
QVariantMap ucAniGIF::WriteProperties() const {
  QVariantMap m;
  m["GIF"] = QByteArray(reinterpret_cast<const char*>(m_bytes.data()), static_cast<qsizetype>(m_bytes.size()));
  m["Delay"] = m_minFrameDelay;
  m["Stretch"] = m_stretch;
  m["Loops"] = m_loops;
  m["DelayLoad"] = m_delayAnimation;
  m["Mirror"] = m_mirrored;
  m["MouseIcon"] = m_mouseIcon;
  m["MousePointer"] = m_mousePointer;
  m["Enabled"] = isEnabled();
  m["OffsetX"] = m_offsetX;
  m["OffsetY"] = m_offsetY;
  return m;
}

void ucAniGIF::ReadProperties(const QVariantMap& stored) {
  // Gives the stored value when the key is present, otherwise the default given.
  auto value = [&](const char* key, const QVariant& fallback) {
    return stored.contains(key) ? stored.value(key) : fallback;
  };
  // Settings that shape the load come first; then the picture; then its loop count, which
  // so wins over the file's own.
  SetMinFrameDelay(value("Delay", 50).toInt());
  // A stored -1 is read as 1.
  int delayLoad = value("DelayLoad", 1).toInt();
  if (delayLoad == -1) delayLoad = 1;
  // The field is reset before the setter runs, so an out-of-range stored value leaves the default
  // rather than the value from before. Stretch and Mirror below are read the same way.
  m_delayAnimation = 1;
  SetDelayAnimation(delayLoad);
  m_stretch = 1;
  SetStretch(value("Stretch", 1).toInt());
  m_mirrored = 0;
  SetMirrored(value("Mirror", 0).toInt());
  SetMouseIcon(value("MouseIcon", QPixmap()).value<QPixmap>());
  SetMousePointer(value("MousePointer", 0).toInt());
  setEnabled(value("Enabled", true).toBool());
  // The offsets are assigned directly, without a redraw, because the picture is loaded below.
  m_offsetX = value("OffsetX", 0).toInt();
  m_offsetY = value("OffsetY", 0).toInt();
  // An absent or empty "GIF" unloads the picture.
  SetAnimatedGIF(value("GIF", QByteArray()).toByteArray());
  // This runs after the load, so the stored count overrides the file's own. SetLoops takes the
  // absolute value, so -2 becomes 2.
  SetLoops(value("Loops", 0).toInt());
}

// ---------------------------------------------------------------------------------------
// Colour tables

bool ucAniGIF::GetPalette(int frameIndex, std::vector<std::uint32_t>& entries) const {
  // Index 0 is the global table, and 1..FrameCount is that frame's local table.
  if (m_current == 0 || frameIndex < 0 || frameIndex > FrameCount()) return false;
  const anigif::ColourTable* table = nullptr;
  if (frameIndex == 0) {
    if (m_pic.hasGlobalTable) table = &m_pic.globalTable;
  } else {
    const auto& f = m_pic.frames[static_cast<std::size_t>(frameIndex - 1)];
    if (f.hasLocalTable) table = &f.localTable;
  }
  // A frame without a local table, or a picture without a global one, gives false and leaves
  // `entries` untouched.
  if (!table) return false;
  entries.clear();
  // Each entry is returned as &H00BBGGRR&. For example, a stored red 0xFF0000 comes back as
  // 0x0000FF.
  for (std::uint32_t c : *table) entries.push_back(ToBbggrr(c));
  return true;
}

bool ucAniGIF::SetPalette(int frameIndex, const std::vector<std::uint32_t>& entries) {
  if (m_current == 0 || frameIndex < 0 || frameIndex > FrameCount()) return false;
  anigif::ColourTable* table = nullptr;
  if (frameIndex == 0) {
    if (m_pic.hasGlobalTable) table = &m_pic.globalTable;
  } else {
    auto& f = m_pic.frames[static_cast<std::size_t>(frameIndex - 1)];
    if (f.hasLocalTable) table = &f.localTable;
  }
  // The table's size never changes: entries beyond it are ignored, and fewer entries than it has
  // are rejected.
  if (!table || entries.size() < table->size()) return false;
  const int before = m_state;
  // Playback pauses while the tables change and RecolourFrames rebuilds the frames. A playing
  // control then resumes, and ShowFrame redraws in every case.
  Pause();
  for (std::size_t i = 0; i < table->size(); ++i) (*table)[i] = ToRrggbb(entries[i]);
  RecolourFrames();
  if (before == Playing) Play();
  ShowFrame();
  return true;
}

bool ucAniGIF::CacheColorTables() {
  // Only one snapshot is taken: a second call returns false and does not overwrite the first.
  if (m_current == 0 || m_cachedTables) return false;
  std::vector<anigif::ColourTable> locals;
  // Each frame's localTable is copied, whether or not the frame has one.
  for (const auto& f : m_pic.frames) locals.push_back(f.localTable);
  m_cachedTables.emplace(m_pic.globalTable, std::move(locals));
  return true;
}

// Returns false without a snapshot. Passing false keeps the snapshot, so it can be restored again
// later.
bool ucAniGIF::RestoreColorTables(bool releaseCache) {
  if (!m_cachedTables) return false;
  const int before = m_state;
  Pause();
  m_pic.globalTable = m_cachedTables->first;
  // Bounded by both sizes, so a frame count that differs from the snapshot's never indexes out of
  // range.
  for (std::size_t i = 0; i < m_pic.frames.size() && i < m_cachedTables->second.size(); ++i)
    m_pic.frames[i].localTable = m_cachedTables->second[i];
  if (releaseCache) m_cachedTables.reset();
  RecolourFrames();
  if (before == Playing) Play();
  ShowFrame();
  return true;
}

// ---------------------------------------------------------------------------------------
// Mouse

void ucAniGIF::mousePressEvent(QMouseEvent* e) {
  // Coordinates are in twips, truncated. For example, x 10.6 gives 159 and y 4.2 gives 63.
  emit MouseDown(ButtonCode(e->button()), ShiftCode(e->modifiers()),
                 static_cast<int>(e->position().x() * kTwipsPerPixel),
                 static_cast<int>(e->position().y() * kTwipsPerPixel));
}

// e->button() is the button that was released, not the buttons still held.
void ucAniGIF::mouseReleaseEvent(QMouseEvent* e) {
  emit MouseUp(ButtonCode(e->button()), ShiftCode(e->modifiers()),
               static_cast<int>(e->position().x() * kTwipsPerPixel),
               static_cast<int>(e->position().y() * kTwipsPerPixel));
  // Click fires only for a release inside the control's rectangle.
  if (rect().contains(e->position().toPoint())) emit Click();
}

void ucAniGIF::mouseMoveEvent(QMouseEvent* e) {
  // For a move, the buttons held are reported, and 0 when none is held.
  emit MouseMove(ButtonCode(e->buttons()), ShiftCode(e->modifiers()),
                 static_cast<int>(e->position().x() * kTwipsPerPixel),
                 static_cast<int>(e->position().y() * kTwipsPerPixel));
}

// ---------------------------------------------------------------------------------------
// Remote loading

void ucAniGIF::LoadAnimatedGIF_Remote(const QString& url) {
  // An empty address does nothing and reports no failure.
  if (url.isEmpty()) return;
  // Any download still running is abandoned first, so its result never arrives.
  DropRemote();
  const QUrl u(url, QUrl::StrictMode);
  const QString scheme = u.scheme().toLower();
  // Only a valid http or https address with a host is accepted. The failure is queued, so the
  // caller never hears of it before this call returns.
  if (!u.isValid() || (scheme != "http" && scheme != "https") || u.host().isEmpty()) {
    // The download cannot be started; the caller hears of it from the event loop, as of
    // every other outcome.
    QMetaObject::invokeMethod(this, [this] { emit RemoteLoadFailure(); }, Qt::QueuedConnection);
    return;
  }
  m_remoteUrl = u.toString();
  StartRemote(false);
}

void ucAniGIF::StartRemote(bool fromCache) {
  // The manager and its disk cache are created on first use and then reused.
  if (!m_network) {
    m_network = new QNetworkAccessManager(this);
    auto* cache = new QNetworkDiskCache(m_network);
    cache->setCacheDirectory(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
                             "/animated-pictures");
    m_network->setCache(cache);
  }
  QNetworkRequest request{QUrl(m_remoteUrl)};
  // AlwaysCache reads only the cache, while PreferNetwork tries the network first.
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                       fromCache ? QNetworkRequest::AlwaysCache : QNetworkRequest::PreferNetwork);
  // RemoteFinished reads this to decide whether a fallback to the cache remains.
  m_remoteFromCache = fromCache;
  QNetworkReply* reply = m_network->get(request);
  m_reply = reply;
  connect(reply, &QNetworkReply::finished, this, &ucAniGIF::RemoteFinished);
}

void ucAniGIF::DropRemote() {
  // The reply is disconnected before abort, so its finished signal never reaches RemoteFinished.
  // It is released with deleteLater, not deleted at once.
  if (QNetworkReply* reply = m_reply) {
    m_reply = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
  }
}

void ucAniGIF::RemoteFinished() {
  QNetworkReply* reply = m_reply;
  // Signals from replies that are no longer current are ignored.
  if (!reply || sender() != reply) return;
  m_reply = nullptr;
  reply->deleteLater();
  // A failed network attempt retries from the cache once. A second failure reports
  // RemoteLoadFailure, so each download gives a single outcome.
  if (reply->error() != QNetworkReply::NoError) {
    // The network failed: try the copy the cache may hold.
    if (!m_remoteFromCache) {
      StartRemote(true);
      return;
    }
    emit RemoteLoadFailure();
    return;
  }
  const QByteArray bytes = reply->readAll();
  const std::span<const std::uint8_t> view(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                           static_cast<std::size_t>(bytes.size()));
  // Data shorter than 15 bytes, or without a GIF header, fails before the header is read.
  if (bytes.size() < 15 || !anigif::HasGifHeader(view)) {
    emit RemoteLoadFailure();
    return;
  }
  // Reads the logical screen's width and height, little-endian, from bytes 6 to 9. For example,
  // bytes 8, 0 give 8.
  const int w = view[6] | (view[7] << 8), h = view[8] | (view[9] << 8);
  bool cancel = false;
  // The size is in twips, so 8 x 6 gives 120 x 90. A handler can set `cancel` to skip loading the
  // picture.
  emit RemoteLoadComplete(w * kTwipsPerPixel, h * kTwipsPerPixel, &cancel);
  if (!cancel) Load(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), false);
}
