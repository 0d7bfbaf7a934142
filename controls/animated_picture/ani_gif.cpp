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
constexpr double kTwipsPerPixel = 15.0;

std::uint32_t ToBbggrr(std::uint32_t rrggbb) {
  return ((rrggbb & 0xFF) << 16) | (rrggbb & 0xFF00) | ((rrggbb >> 16) & 0xFF);
}
std::uint32_t ToRrggbb(std::uint32_t bbggrr) { return ToBbggrr(bbggrr & 0xFFFFFF); }

int ButtonCode(Qt::MouseButtons b) {
  int code = 0;
  if (b & Qt::LeftButton) code |= 1;
  if (b & Qt::RightButton) code |= 2;
  if (b & Qt::MiddleButton) code |= 4;
  return code;
}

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
  static const Qt::CursorShape shapes[] = {
      Qt::ArrowCursor,   Qt::ArrowCursor,     Qt::CrossCursor,    Qt::IBeamCursor,
      Qt::ArrowCursor,   Qt::SizeAllCursor,   Qt::SizeBDiagCursor, Qt::SizeVerCursor,
      Qt::SizeFDiagCursor, Qt::SizeHorCursor, Qt::UpArrowCursor,  Qt::WaitCursor,
      Qt::ForbiddenCursor, Qt::BusyCursor,    Qt::WhatsThisCursor, Qt::SizeAllCursor};
  if (shape >= 0 && shape <= 15) return shapes[shape];
  return std::nullopt;
}
}  // namespace

ucAniGIF::ucAniGIF(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  m_frameTimer.onTick([this] { FrameTick(); });
  m_prepareTimer.onTick([this] {
    m_prepareTimer.setEnabled(false);
    FinishPreparation();
  });
}

ucAniGIF::~ucAniGIF() {
  DropRemote();
  StopTimers();
}

// ---------------------------------------------------------------------------------------
// Loading

bool ucAniGIF::LoadAnimatedGIF_File(const QString& fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) {
    Unload();
    return false;
  }
  const qint64 size = file.size();
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(std::max<qint64>(size, 0)));
  const qint64 got = size > 0 ? file.read(reinterpret_cast<char*>(bytes.data()), size) : 0;
  if (size <= 0 || got != size) {
    Unload();
    return false;
  }
  return Load(std::move(bytes), true);
}

bool ucAniGIF::LoadAnimatedGIF_Array(const QByteArray& bytes) {
  return Load(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), true);
}

bool ucAniGIF::LoadAnimatedGIF_Array(const std::vector<std::vector<std::uint8_t>>& rows) {
  std::vector<std::uint8_t> bytes;
  for (const auto& row : rows) bytes.insert(bytes.end(), row.begin(), row.end());
  return Load(std::move(bytes), true);
}

void ucAniGIF::SetAnimatedGIF(const QByteArray& gif) {
  if (gif.isEmpty())
    Unload();
  else
    Load(std::vector<std::uint8_t>(gif.begin(), gif.end()), false);
}

bool ucAniGIF::Load(std::vector<std::uint8_t> bytes, bool resizeAfter) {
  Unload();
  anigif::Picture pic;
  if (!anigif::ScanGif(bytes, pic)) return false;

  const std::size_t n = pic.frames.size();
  bool allDispose2 = true, anyDispose23 = false, anyTransparent = false;
  for (const auto& f : pic.frames) {
    allDispose2 = allDispose2 && f.disposal == 2;
    anyDispose23 = anyDispose23 || f.disposal == 2 || f.disposal == 3;
    anyTransparent = anyTransparent || f.transparent;
  }
  const auto& first = pic.frames.front();
  const bool firstCoversAll =
      first.left == 0 && first.top == 0 && first.width == pic.width && first.height == pic.height;
  m_useCanvas = !m_designTime && n > 1 && !allDispose2;
  m_hasMask = anyDispose23 || first.transparent || (anyTransparent && !firstCoversAll);
  if (m_useCanvas) {
    m_canvas = QImage(pic.width, pic.height, QImage::Format_ARGB32_Premultiplied);
    if (m_canvas.isNull()) {  // out of memory: as good as a bad file
      m_useCanvas = m_hasMask = false;
      return false;
    }
  }

  m_pic = std::move(pic);
  m_bytes = std::move(bytes);
  if (m_pic.loops) m_loops = *m_pic.loops;
  m_frames.assign(n, QImage());
  m_preparedCount = 0;
  m_current = 1;
  m_loopsDone = 0;
  m_state = Stopped;

  PrepareFrame(0);
  m_preparedCount = 1;
  if (!m_designTime && (m_delayAnimation == 0 || n == 1)) PrepareRemaining();

  ApplyStretch(resizeAfter && (m_stretch == 1 || m_stretch == 3 || m_stretch == 4));
  ShowFrame();
  if (!m_designTime) {
    if (Prepared())
      FinishPreparation();
    else
      m_prepareTimer.setEnabled(true);
  }
  return true;
}

void ucAniGIF::Unload() {
  StopTimers();
  m_bytes.clear();
  m_bytes.shrink_to_fit();
  m_pic = anigif::Picture{};
  m_frames.clear();
  m_preparedCount = 0;
  m_canvas = QImage();
  m_saved = QImage();
  m_useCanvas = m_hasMask = false;
  m_composed = 0;
  m_cachedTables.reset();
  m_current = 0;
  m_loopsDone = 0;
  m_state = Stopped;
  update();
}

QVector<QRgb> ucAniGIF::FrameColours(std::size_t i) const {
  const auto& f = m_pic.frames[i];
  const anigif::ColourTable& table = f.hasLocalTable ? f.localTable : m_pic.globalTable;
  // Indices beyond the table draw black.
  QVector<QRgb> colours(256, qRgb(0, 0, 0));
  for (std::size_t c = 0; c < table.size() && c < 256; ++c)
    colours[static_cast<int>(c)] = 0xFF000000u | table[c];
  if (f.transparent) colours[f.transparentIndex] = qRgba(0, 0, 0, 0);
  return colours;
}

void ucAniGIF::PrepareFrame(std::size_t i) {
  const auto& f = m_pic.frames[i];
  const std::vector<std::uint8_t> indices = anigif::DecodeFrame(m_bytes, f);
  QImage img(f.width, f.height, QImage::Format_Indexed8);
  if (img.isNull()) return;  // out of memory: the frame stays blank
  for (int y = 0; y < f.height; ++y)
    std::memcpy(img.scanLine(y), indices.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(f.width),
                static_cast<std::size_t>(f.width));
  img.setColorTable(FrameColours(i));
  m_frames[i] = std::move(img);
}

void ucAniGIF::PrepareRemaining() {
  for (std::size_t i = m_preparedCount; i < m_frames.size(); ++i) PrepareFrame(i);
  m_preparedCount = m_frames.size();
}

bool ucAniGIF::Prepared() const { return m_current > 0 && m_preparedCount == m_frames.size(); }

void ucAniGIF::FinishPreparation() {
  if (m_current == 0) return;
  PrepareRemaining();
  m_bytes.clear();
  m_bytes.shrink_to_fit();
  if (!(m_delayAnimation & 2)) Play();
}

void ucAniGIF::RecolourFrames() {
  for (std::size_t i = 0; i < m_preparedCount; ++i)
    if (!m_frames[i].isNull()) m_frames[i].setColorTable(FrameColours(i));
  m_composed = 0;  // the canvas is drawn again with the new colours
}

// ---------------------------------------------------------------------------------------
// Playing

int ucAniGIF::FrameDelay(int frame) const {
  return std::max(m_minFrameDelay, m_pic.frames[static_cast<std::size_t>(frame - 1)].delayMs);
}

void ucAniGIF::StopTimers() {
  m_frameTimer.setEnabled(false);
  m_prepareTimer.setEnabled(false);
}

void ucAniGIF::Play() {
  if (m_designTime || m_current == 0 || FrameCount() < 2) return;
  if (!Prepared()) {
    m_prepareTimer.setEnabled(false);
    PrepareRemaining();
    m_bytes.clear();
    m_bytes.shrink_to_fit();
  }
  m_state = Playing;
  m_frameTimer.setEnabled(false);
  m_frameTimer.setInterval(FrameDelay(m_current));
  m_frameTimer.setEnabled(true);
}

void ucAniGIF::Pause() {
  if (m_state != Playing) return;
  m_state = Paused;
  m_frameTimer.setEnabled(false);
}

void ucAniGIF::FrameTick() {
  const int n = FrameCount();
  if (n == 0) return;
  int next = m_current + 1;
  if (next > n) {
    next = 1;
    if (m_loops > 0) ++m_loopsDone;
  }
  if (m_loops > 0 && m_loopsDone >= m_loops) {
    m_frameTimer.setEnabled(false);
    m_state = Stopped;
    m_loopsDone = 0;
    m_current = 1;
    ShowFrame();
    emit LoopsEnded();
    return;
  }
  m_current = next;
  m_frameTimer.setInterval(FrameDelay(m_current));
  ShowFrame();
}

void ucAniGIF::SetAction(int action) {
  if (action < 0 || action > 4 || m_designTime || m_current == 0) return;
  switch (action) {
    case 0:
      m_frameTimer.setEnabled(false);
      m_state = Stopped;
      m_loopsDone = 0;
      m_current = 1;
      ShowFrame();
      break;
    case 1:
      if (m_state != Playing) Play();
      break;
    case 2:
      Pause();
      break;
    case 3:
      m_frameTimer.setEnabled(false);
      if (!Prepared()) {
        m_prepareTimer.setEnabled(false);
        PrepareRemaining();
        m_bytes.clear();
      }
      m_current = m_current % FrameCount() + 1;
      m_state = Paused;
      ShowFrame();
      break;
    case 4:
      m_frameTimer.setEnabled(false);
      m_state = Stopped;
      m_loopsDone = 0;
      m_current = 1;
      ShowFrame();
      Play();
      break;
  }
}

void ucAniGIF::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (m_state == Paused) Play();
}

void ucAniGIF::hideEvent(QHideEvent* e) {
  QWidget::hideEvent(e);
  Pause();
}

// ---------------------------------------------------------------------------------------
// Composition and drawing

void ucAniGIF::ShowFrame() {
  if (m_current > 0) Compose(m_current);
  update();
  if (m_current > 0) emit FrameChanged(m_current);
}

void ucAniGIF::Compose(int frame) {
  if (!m_useCanvas || frame == m_composed) return;
  const int start = (m_composed > 0 && frame == m_composed + 1) ? frame : 1;
  for (int k = start; k <= frame; ++k) ComposeStep(k);
}

void ucAniGIF::ClearCanvasRect(const QRect& r) {
  QPainter p(&m_canvas);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.fillRect(r, m_hasMask ? QColor(Qt::transparent) : QColor(Qt::black));
}

void ucAniGIF::ComposeStep(int k) {
  auto rectOf = [this](int frame) {
    const auto& f = m_pic.frames[static_cast<std::size_t>(frame - 1)];
    return QRect(f.left, f.top, f.width, f.height);
  };
  if (k == 1) {
    ClearCanvasRect(m_canvas.rect());
    m_saved = QImage();
  } else {
    // What the frame before asked for once it had been shown.
    const int disposal = m_pic.frames[static_cast<std::size_t>(k - 2)].disposal;
    if (disposal == 2) {
      ClearCanvasRect(rectOf(k - 1));
    } else if (disposal == 3 && !m_saved.isNull()) {
      QPainter p(&m_canvas);
      p.setCompositionMode(QPainter::CompositionMode_Source);
      p.drawImage(rectOf(k - 1).topLeft(), m_saved);
    }
  }
  const QRect r = rectOf(k);
  if (m_pic.frames[static_cast<std::size_t>(k - 1)].disposal == 3) m_saved = m_canvas.copy(r);
  const QImage& img = m_frames[static_cast<std::size_t>(k - 1)];
  if (!img.isNull()) {
    QPainter p(&m_canvas);
    p.drawImage(r.topLeft(), img);
  }
  m_composed = k;
}

QImage ucAniGIF::AnimatedGIF() const {
  if (m_current == 0) return QImage();
  QImage still;
  if (m_useCanvas) {
    still = m_canvas.convertToFormat(QImage::Format_ARGB32);
  } else {
    still = QImage(m_pic.width, m_pic.height, QImage::Format_ARGB32);
    if (still.isNull()) return still;
    still.fill(Qt::transparent);
    const auto& f = m_pic.frames[static_cast<std::size_t>(m_current - 1)];
    const QImage& img = m_frames[static_cast<std::size_t>(m_current - 1)];
    if (!img.isNull()) {
      QPainter p(&still);
      p.drawImage(f.left, f.top, img);
    }
  }
  if (m_mirrored) still = still.mirrored(m_mirrored & 1, m_mirrored & 2);
  return still;
}

void ucAniGIF::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (m_designTime) {
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
  if (m_current == 0 || m_pic.width == 0 || m_pic.height == 0) return;
  const QImage* img;
  QRectF dest;
  if (m_useCanvas) {
    img = &m_canvas;
    dest = QRectF(0, 0, m_pic.width, m_pic.height);
  } else {
    const auto& f = m_pic.frames[static_cast<std::size_t>(m_current - 1)];
    img = &m_frames[static_cast<std::size_t>(m_current - 1)];
    dest = QRectF(f.left, f.top, f.width, f.height);
  }
  if (img->isNull()) return;

  double sx = 1, sy = 1;
  const double fx = double(width()) / m_pic.width, fy = double(height()) / m_pic.height;
  switch (m_stretch) {
    case 1: sx = sy = std::min(fx, fy); break;
    case 2: sx = fx, sy = fy; break;
    case 3: sx = sy = std::min(1.0, std::min(fx, fy)); break;
    default: break;
  }
  QTransform t;
  t.translate(m_offsetX, m_offsetY);
  t.scale(sx, sy);
  if (m_mirrored & 1) {
    t.translate(m_pic.width, 0);
    t.scale(-1, 1);
  }
  if (m_mirrored & 2) {
    t.translate(0, m_pic.height);
    t.scale(1, -1);
  }
  p.setTransform(t);
  // On a scaled screen the frames are enlarged too: smoothly, as the stretched ones are.
  const bool scaled = sx != 1 || sy != 1 || devicePixelRatioF() != 1;
  p.setRenderHint(QPainter::SmoothPixmapTransform, scaled);
  p.drawImage(dest, *img);
}

void ucAniGIF::Refresh() { ShowFrame(); }

// ---------------------------------------------------------------------------------------
// Size

void ucAniGIF::ApplyStretch(bool resizeControl) {
  if (!resizeControl || m_current == 0 || m_pic.width == 0 || m_pic.height == 0) return;
  const int W = m_pic.width, H = m_pic.height, w = width(), h = height();
  QSize target = size();
  const double fx = double(w) / W, fy = double(h) / H;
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
  m_fittedSize = target;
  if (target == size()) return;
  m_resizing = true;
  resize(target);
  m_resizing = false;
}

void ucAniGIF::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // A hidden control hears of its own fitting only when shown; that size stays.
  if (!m_resizing && size() != m_fittedSize) ApplyStretch(true);
}

// ---------------------------------------------------------------------------------------
// Properties

void ucAniGIF::SetLoops(int loops) { m_loops = std::abs(loops); }

int ucAniGIF::LoopsRemaining() const {
  if (m_current == 0) return -1;
  if (m_loops == 0) return 0;
  return m_loops - m_loopsDone;
}

void ucAniGIF::SetStretch(int mode) {
  if (mode < 0 || mode > 4) return;
  const int before = m_state;
  Pause();
  m_stretch = mode;
  ApplyStretch(true);
  if (m_current == 0) return;
  if (before == Playing) {
    Play();
  } else {
    if (before == Stopped) m_current = 1;
    ShowFrame();
  }
}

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
  if (m_current > 0 && (m_state != Playing || m_designTime)) ShowFrame();
}

void ucAniGIF::SetOffsetY(int px) {
  m_offsetY = px;
  if (m_current > 0 && (m_state != Playing || m_designTime)) ShowFrame();
}

void ucAniGIF::SetDelayAnimation(int value) {
  if (value >= 0 && value <= 3) m_delayAnimation = value;
}

void ucAniGIF::SetMinFrameDelay(int ms) { m_minFrameDelay = std::clamp(ms, 10, 32700); }

double ucAniGIF::ActualWidth() const { return m_pic.width * kTwipsPerPixel; }
double ucAniGIF::ActualHeight() const { return m_pic.height * kTwipsPerPixel; }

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

void ucAniGIF::SetMouseIcon(const QPixmap& icon) {
  m_mouseIcon = icon;
  if (icon.isNull())
    SetMousePointer(0);
  else if (m_mousePointer == 99)
    setCursor(QCursor(m_mouseIcon));
}

void ucAniGIF::SetDesignTime(bool on) { m_designTime = on; }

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
  auto value = [&](const char* key, const QVariant& fallback) {
    return stored.contains(key) ? stored.value(key) : fallback;
  };
  // Settings that shape the load come first; then the picture; then its loop count, which
  // so wins over the file's own.
  SetMinFrameDelay(value("Delay", 50).toInt());
  int delayLoad = value("DelayLoad", 1).toInt();
  if (delayLoad == -1) delayLoad = 1;
  m_delayAnimation = 1;
  SetDelayAnimation(delayLoad);
  m_stretch = 1;
  SetStretch(value("Stretch", 1).toInt());
  m_mirrored = 0;
  SetMirrored(value("Mirror", 0).toInt());
  SetMouseIcon(value("MouseIcon", QPixmap()).value<QPixmap>());
  SetMousePointer(value("MousePointer", 0).toInt());
  setEnabled(value("Enabled", true).toBool());
  m_offsetX = value("OffsetX", 0).toInt();
  m_offsetY = value("OffsetY", 0).toInt();
  SetAnimatedGIF(value("GIF", QByteArray()).toByteArray());
  SetLoops(value("Loops", 0).toInt());
}

// ---------------------------------------------------------------------------------------
// Colour tables

bool ucAniGIF::GetPalette(int frameIndex, std::vector<std::uint32_t>& entries) const {
  if (m_current == 0 || frameIndex < 0 || frameIndex > FrameCount()) return false;
  const anigif::ColourTable* table = nullptr;
  if (frameIndex == 0) {
    if (m_pic.hasGlobalTable) table = &m_pic.globalTable;
  } else {
    const auto& f = m_pic.frames[static_cast<std::size_t>(frameIndex - 1)];
    if (f.hasLocalTable) table = &f.localTable;
  }
  if (!table) return false;
  entries.clear();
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
  if (!table || entries.size() < table->size()) return false;
  const int before = m_state;
  Pause();
  for (std::size_t i = 0; i < table->size(); ++i) (*table)[i] = ToRrggbb(entries[i]);
  RecolourFrames();
  if (before == Playing) Play();
  ShowFrame();
  return true;
}

bool ucAniGIF::CacheColorTables() {
  if (m_current == 0 || m_cachedTables) return false;
  std::vector<anigif::ColourTable> locals;
  for (const auto& f : m_pic.frames) locals.push_back(f.localTable);
  m_cachedTables.emplace(m_pic.globalTable, std::move(locals));
  return true;
}

bool ucAniGIF::RestoreColorTables(bool releaseCache) {
  if (!m_cachedTables) return false;
  const int before = m_state;
  Pause();
  m_pic.globalTable = m_cachedTables->first;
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
  emit MouseDown(ButtonCode(e->button()), ShiftCode(e->modifiers()),
                 static_cast<int>(e->position().x() * kTwipsPerPixel),
                 static_cast<int>(e->position().y() * kTwipsPerPixel));
}

void ucAniGIF::mouseReleaseEvent(QMouseEvent* e) {
  emit MouseUp(ButtonCode(e->button()), ShiftCode(e->modifiers()),
               static_cast<int>(e->position().x() * kTwipsPerPixel),
               static_cast<int>(e->position().y() * kTwipsPerPixel));
  if (rect().contains(e->position().toPoint())) emit Click();
}

void ucAniGIF::mouseMoveEvent(QMouseEvent* e) {
  emit MouseMove(ButtonCode(e->buttons()), ShiftCode(e->modifiers()),
                 static_cast<int>(e->position().x() * kTwipsPerPixel),
                 static_cast<int>(e->position().y() * kTwipsPerPixel));
}

// ---------------------------------------------------------------------------------------
// Remote loading

void ucAniGIF::LoadAnimatedGIF_Remote(const QString& url) {
  if (url.isEmpty()) return;
  DropRemote();
  const QUrl u(url, QUrl::StrictMode);
  const QString scheme = u.scheme().toLower();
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
  if (!m_network) {
    m_network = new QNetworkAccessManager(this);
    auto* cache = new QNetworkDiskCache(m_network);
    cache->setCacheDirectory(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
                             "/animated-pictures");
    m_network->setCache(cache);
  }
  QNetworkRequest request{QUrl(m_remoteUrl)};
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                       fromCache ? QNetworkRequest::AlwaysCache : QNetworkRequest::PreferNetwork);
  m_remoteFromCache = fromCache;
  QNetworkReply* reply = m_network->get(request);
  m_reply = reply;
  connect(reply, &QNetworkReply::finished, this, &ucAniGIF::RemoteFinished);
}

void ucAniGIF::DropRemote() {
  if (QNetworkReply* reply = m_reply) {
    m_reply = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
  }
}

void ucAniGIF::RemoteFinished() {
  QNetworkReply* reply = m_reply;
  if (!reply || sender() != reply) return;
  m_reply = nullptr;
  reply->deleteLater();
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
  if (bytes.size() < 15 || !anigif::HasGifHeader(view)) {
    emit RemoteLoadFailure();
    return;
  }
  const int w = view[6] | (view[7] << 8), h = view[8] | (view[9] << 8);
  bool cancel = false;
  emit RemoteLoadComplete(w * kTwipsPerPixel, h * kTwipsPerPixel, &cancel);
  if (!cancel) Load(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), false);
}
