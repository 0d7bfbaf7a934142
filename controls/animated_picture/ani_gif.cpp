// The animated picture: loading a GIF, playing its frames and drawing them.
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

// Mouse tracking delivers moves with no button held. The prepare timer turns itself off before
// finishing, so it acts once per load.
ucAniGIF::ucAniGIF(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  m_frameTimer.onTick([this] { FrameTick(); });
  m_prepareTimer.onTick([this] {
    m_prepareTimer.setEnabled(false);
    FinishPreparation();
  });
}

// The download is dropped before the timers stop, so neither can call back into a half-destroyed
// control.
ucAniGIF::~ucAniGIF() {
  DropRemote();
  StopTimers();
}

// ---------------------------------------------------------------------------------------
// Loading

bool ucAniGIF::LoadAnimatedGIF_File(const QString& fileName) {
  // The whole file is read at once; an unopenable, empty or short file unloads the current picture
  // too, so a failed load never leaves the old one showing.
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

// Rows are joined in order, e.g. rows {1,2} and {3} give the bytes 1,2,3.
bool ucAniGIF::LoadAnimatedGIF_Array(const std::vector<std::vector<std::uint8_t>>& rows) {
  std::vector<std::uint8_t> bytes;
  for (const auto& row : rows) bytes.insert(bytes.end(), row.begin(), row.end());
  return Load(std::move(bytes), true);
}

// Loads without resizing the control, and a failed load is not reported.
void ucAniGIF::SetAnimatedGIF(const QByteArray& gif) {
  if (gif.isEmpty())
    Unload();
  else
    Load(std::vector<std::uint8_t>(gif.begin(), gif.end()), false);
}

bool ucAniGIF::Load(std::vector<std::uint8_t> bytes, bool resizeAfter) {
  // Unloading first means a picture that ScanGif rejects leaves the control empty.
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
  // The canvas is needed only when frames build on one another: when every frame disposes to the
  // background, the current frame drawn alone at its own rectangle already looks the same.
  m_useCanvas = !m_designTime && n > 1 && !allDispose2;
  // The background is kept transparent when frames clear or restore areas, when the first frame
  // has a transparent colour, or when transparent frames sit on a first frame that leaves parts of
  // the picture uncovered.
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
  // The file's loop count replaces the property only when the file has one.
  if (m_pic.loops) m_loops = *m_pic.loops;
  m_frames.assign(n, QImage());
  m_preparedCount = 0;
  // A current frame of 1 marks a picture as loaded; 0 means none, and the other methods check it.
  m_current = 1;
  m_loopsDone = 0;
  m_state = Stopped;

  // The first frame is always prepared at once so something shows. The rest are prepared now only
  // with DelayAnimation 0 or a single frame; otherwise the prepare timer does it later.
  PrepareFrame(0);
  m_preparedCount = 1;
  if (!m_designTime && (m_delayAnimation == 0 || n == 1)) PrepareRemaining();

  ApplyStretch(resizeAfter && (m_stretch == 1 || m_stretch == 3 || m_stretch == 4));
  ShowFrame();
  if (!m_designTime) {
    // Everything is prepared already: the file's bytes are freed and playing starts now instead of
    // waiting for the timer.
    if (Prepared())
      FinishPreparation();
    else
      m_prepareTimer.setEnabled(true);
  }
  return true;
}

// Every picture and playing field is reset, and update erases what was drawn; the Loops property
// is kept.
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

// Table entries are forced opaque. With a 4-entry table, indices 4 to 255 draw black, and the
// transparent index becomes fully transparent even when it lies beyond the table.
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

// DecodeFrame's indices are packed width by height, while QImage rows are padded to 4 bytes (a
// 5-pixel row takes 8), so they are copied row by row.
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

// The m_current check keeps an unloaded control, whose 0 prepared of 0 frames would match, from
// counting as prepared.
bool ucAniGIF::Prepared() const { return m_current > 0 && m_preparedCount == m_frames.size(); }

// The timer can fire after the picture is gone, and then nothing happens.
void ucAniGIF::FinishPreparation() {
  if (m_current == 0) return;
  PrepareRemaining();
  m_bytes.clear();
  m_bytes.shrink_to_fit();
  // A DelayAnimation with the value 2 set keeps the picture still until SetAction starts it.
  if (!(m_delayAnimation & 2)) Play();
}

// Only prepared frames are recoloured; the others take the current tables through FrameColours
// when they are prepared.
void ucAniGIF::RecolourFrames() {
  for (std::size_t i = 0; i < m_preparedCount; ++i)
    if (!m_frames[i].isNull()) m_frames[i].setColorTable(FrameColours(i));
  m_composed = 0;  // the canvas is drawn again with the new colours
}

// ---------------------------------------------------------------------------------------
// Playing

int ucAniGIF::FrameDelay(int frame) const {
  // Frames are numbered from 1. The file's delay is raised to the minimum: a 0 ms frame with the
  // default minimum waits 50 ms.
  return std::max(m_minFrameDelay, m_pic.frames[static_cast<std::size_t>(frame - 1)].delayMs);
}

void ucAniGIF::StopTimers() {
  m_frameTimer.setEnabled(false);
  m_prepareTimer.setEnabled(false);
}

void ucAniGIF::Play() {
  if (m_designTime || m_current == 0 || FrameCount() < 2) return;
  // Playing needs every frame, so preparation still pending is done now instead of by the timer.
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

// Wrapping past the last frame counts a loop only when Loops is above 0, so 0 plays without end.
// With 3 frames and Loops 2 the picture shows 1,2,3,1,2,3, then stops on frame 1 and emits
// LoopsEnded.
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
  // The running timer takes the new frame's delay for its next tick.
  m_frameTimer.setInterval(FrameDelay(m_current));
  ShowFrame();
}

void ucAniGIF::SetAction(int action) {
  // Actions: 0 stops on frame 1, 1 plays, 2 pauses, 3 steps one frame and pauses, 4 restarts from
  // frame 1. Other values, design time and an empty control are ignored.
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
      // Stepping wraps: with 3 frames, frame 2 goes to 3 and frame 3 back to 1.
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

// Showing resumes only a paused picture, which hiding makes of a playing one; a stopped picture
// stays stopped.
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
  // The canvas is composed before the repaint is queued, so the paint sees this frame.
  if (m_current > 0) Compose(m_current);
  update();
  if (m_current > 0) emit FrameChanged(m_current);
}

// The next frame is drawn on top of the canvas; any other frame rebuilds it from frame 1. Composed
// 3, asked 4: step 4 only; composed 5, asked 2: steps 1 and 2.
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

// The previous frame's disposal acts on its own rectangle before frame k is drawn: 2 clears it, 3
// puts back what lay under it. A frame that disposes with 3 has its area saved first, for the next
// step.
void ucAniGIF::ComposeStep(int k) {
  auto rectOf = [this](int frame) {
    const auto& f = m_pic.frames[static_cast<std::size_t>(frame - 1)];
    return QRect(f.left, f.top, f.width, f.height);
  };
  // Frame 1 starts from a cleared canvas with nothing saved.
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
    // Drawn over what is there, so a frame's transparent pixels let the earlier frames show
    // through.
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
  // Bit 1 flips left to right and bit 2 top to bottom, as paintEvent does.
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

  // Stretch 1 fits the whole picture keeping its shape, 2 fills the control, 3 fits but never
  // enlarges, others draw at full size. A 100 by 40 picture in a 50 by 50 control: 1 and 3 give
  // 0.5, 2 gives 0.5 by 1.25.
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
  // The flip happens inside the picture's own size, after scaling, so a mirrored picture keeps its
  // place in the control.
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

// Draws the current frame again and reports it again through FrameChanged.
void ucAniGIF::Refresh() { ShowFrame(); }
