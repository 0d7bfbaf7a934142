#pragma once
// ucAniGIF: a control that plays an animated GIF picture with its own frame delays, a set
// number of times or without end. It loads from a file, a byte array or a web address,
// scales, mirrors and offsets the picture, composes the frames with their transparency and
// disposal methods and reports each frame drawn and the end of the loops.
//
// Sizes reported to the container (ActualWidth, mouse positions, the remote picture's size)
// are in twips, 15 to the pixel, like the rest of the screens.
#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <vector>

#include "controls/animated_picture/gif_reader.h"
#include "shell/timer.h"

class QNetworkAccessManager;
class QNetworkReply;

class ucAniGIF : public QWidget {
  Q_OBJECT
 public:
  explicit ucAniGIF(QWidget* parent = nullptr);
  ~ucAniGIF() override;

  // Play states, as `Action` reads them.
  enum { Stopped = 0, Playing = 1, Paused = 2 };

  // A still picture of the current frame at the picture's size (transparent where nothing
  // is drawn); a null image with no picture.
  QImage AnimatedGIF() const;
  // Loads the bytes of a GIF; empty bytes unload the picture.
  void SetAnimatedGIF(const QByteArray& gif);

  int Loops() const { return m_loops; }
  void SetLoops(int loops);
  int LoopsRemaining() const;
  int Action() const { return m_state; }
  void SetAction(int action);
  int Stretch() const { return m_stretch; }
  void SetStretch(int mode);
  int Mirrored() const { return m_mirrored; }
  void SetMirrored(int mode);
  int OffsetX() const { return m_offsetX; }
  int OffsetY() const { return m_offsetY; }
  void SetOffsetX(int px);
  void SetOffsetY(int px);
  int DelayAnimation() const { return m_delayAnimation; }
  void SetDelayAnimation(int value);
  int MinFrameDelay() const { return m_minFrameDelay; }
  void SetMinFrameDelay(int ms);
  int FrameCount() const { return static_cast<int>(m_pic.frames.size()); }
  double ActualWidth() const;   // twips
  double ActualHeight() const;  // twips
  bool Enabled() const { return isEnabled(); }
  void SetEnabled(bool on) { setEnabled(on); }
  int MousePointer() const { return m_mousePointer; }
  void SetMousePointer(int shape);
  QPixmap MouseIcon() const { return m_mouseIcon; }
  void SetMouseIcon(const QPixmap& icon);

  // The frame showing, 1..FrameCount (0 with no picture).
  int CurrentFrame() const { return m_current; }
  // The picture's size in pixels.
  int PictureWidth() const { return m_pic.width; }
  int PictureHeight() const { return m_pic.height; }

  bool LoadAnimatedGIF_File(const QString& fileName);
  bool LoadAnimatedGIF_Array(const QByteArray& bytes);
  // A two-dimensional array, read whole, one row after the other.
  bool LoadAnimatedGIF_Array(const std::vector<std::vector<std::uint8_t>>& rows);
  // Starts downloading `url` (http or https) and returns at once; RemoteLoadComplete or
  // RemoteLoadFailure follows from the event loop. An empty address does nothing.
  void LoadAnimatedGIF_Remote(const QString& url);
  void Refresh();

  // Colour tables as &H00BBGGRR& entries. Index 0 is the global table, 1..FrameCount a
  // frame's own table.
  bool GetPalette(int frameIndex, std::vector<std::uint32_t>& entries) const;
  bool SetPalette(int frameIndex, const std::vector<std::uint32_t>& entries);
  bool CacheColorTables();
  bool RestoreColorTables(bool releaseCache);

  // The values a screen's layout stores for the control ("GIF", "Delay", "Stretch",
  // "Loops", "DelayLoad", "Mirror", "MouseIcon", "MousePointer", "Enabled", "OffsetX",
  // "OffsetY"). Reading applies the stored picture before the stored loop count.
  QVariantMap WriteProperties() const;
  void ReadProperties(const QVariantMap& stored);

  // A control on a layout being edited: only the first frame is prepared, nothing plays
  // and the control's area is outlined. Set before loading.
  void SetDesignTime(bool on);
  bool DesignTime() const { return m_designTime; }

 signals:
  void Click();
  // button: 1 left, 2 right, 4 middle; shift: 1 Shift, 2 Ctrl, 4 Alt; x, y in twips.
  void MouseDown(int button, int shift, int x, int y);
  void MouseUp(int button, int shift, int x, int y);
  void MouseMove(int button, int shift, int x, int y);
  void FrameChanged(int frame);
  void LoopsEnded();
  // The downloaded picture's size in twips; a handler that sets *cancel keeps it unloaded.
  void RemoteLoadComplete(double width, double height, bool* cancel);
  void RemoteLoadFailure();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  bool Load(std::vector<std::uint8_t> bytes, bool resizeAfter);
  void Unload();
  void PrepareFrame(std::size_t i);
  void PrepareRemaining();
  void FinishPreparation();
  bool Prepared() const;
  QVector<QRgb> FrameColours(std::size_t i) const;
  void RecolourFrames();

  void Play();
  void Pause();
  void StopTimers();
  void FrameTick();
  int FrameDelay(int frame) const;

  void ShowFrame();
  void Compose(int frame);
  void ComposeStep(int frame);
  void ClearCanvasRect(const QRect& r);
  void ApplyStretch(bool resizeControl);

  void RemoteFinished();
  void StartRemote(bool fromCache);
  void DropRemote();

  // Picture
  std::vector<std::uint8_t> m_bytes;  // the file, until its frames are prepared
  anigif::Picture m_pic;
  std::vector<QImage> m_frames;       // Indexed8, one per frame once prepared
  std::size_t m_preparedCount = 0;
  bool m_useCanvas = false, m_hasMask = false;
  QImage m_canvas, m_saved;
  int m_composed = 0;                 // the frame last drawn on the canvas
  std::optional<std::pair<anigif::ColourTable, std::vector<anigif::ColourTable>>> m_cachedTables;

  // Playing
  int m_current = 0;
  int m_loopsDone = 0;
  int m_state = Stopped;
  Timer m_frameTimer;
  Timer m_prepareTimer{20};

  // Properties
  int m_loops = 0;
  int m_stretch = 1;
  int m_mirrored = 0;
  int m_offsetX = 0, m_offsetY = 0;
  int m_delayAnimation = 1;
  int m_minFrameDelay = 50;
  int m_mousePointer = 0;
  QPixmap m_mouseIcon;
  bool m_designTime = false;
  bool m_resizing = false;
  QSize m_fittedSize;  // the size the control last gave itself

  // Remote loading
  QNetworkAccessManager* m_network = nullptr;
  QPointer<QNetworkReply> m_reply;
  QString m_remoteUrl;
  bool m_remoteFromCache = false;
};
