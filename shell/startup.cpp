/*
 * Shows a frameless splash panel centred on the primary screen, then after its two-second timer
 * opens the menu and deletes itself. StartProgram fills the folders and defaults before the panel
 * shows.
 */
#include "shell/startup.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>

#include "shell/forms.h"
#include "shell/menu.h"
#include "shell/scale.h"
#include "shell/settings.h"
#include "shell/kit/ui.h"
#include "shell/window_frame.h"

namespace {
// The menu's outer size in twips: the largest window of the program.
constexpr double MenuOuterWidth = 14085, MenuOuterHeight = 10515;
}  // namespace

StartUp::StartUp() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setObjectName("StartUp");
  setWindowTitle("Brightwick");
  setAccessibleName("Brightwick");
  setFixedSize(Px(6825), Px(5160));
  if (auto* screen = QGuiApplication::primaryScreen())
    move(screen->geometry().center() - rect().center());
  // Timer1 starts only when StartProgram enables it; its tick opens the menu.
  Timer1.onTick([this] { ShowMenu(); });
}

void StartUp::ShowMenu() {
  // Stopping the timer first keeps a later tick from opening the menu a second time.
  Timer1.setEnabled(false);
  Form<Menu>().show();
  hide();
  // deleteLater rather than delete, since this runs from the tick of a timer this object owns.
  deleteLater();
}

void StartUp::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(rect(), VbColour(LightGrey));
  const int inset = Px(120);
  p.setPen(QPen(Qt::black, 2));
  p.drawRect(rect().adjusted(inset, inset, -inset, -inset));

  p.setPen(QColor(0, 0, 128));
  p.setFont(VbFont("Verdana", 26.25, true));
  p.drawText(QRect(0, Px(480), width(), Px(780)), Qt::AlignCenter, "Brightwick");
  p.setPen(Qt::black);
  p.setFont(VbFont("Arial", 12, true));
  p.drawText(QRect(0, Px(1260), width(), Px(400)), Qt::AlignCenter, "Version 3.1.1");

  QSvgRenderer picture(QStringLiteral(":/art/startup.svg"));
  // An invalid picture is skipped, leaving only the text and the frame.
  if (picture.isValid()) {
    const QRect box(Px(1920), Px(1860), Px(2985), Px(2760));
    // The picture keeps its proportions and is centred in the box.
    QSize s = picture.defaultSize().scaled(box.size(), Qt::KeepAspectRatio);
    picture.render(&p, QRectF(box.center().x() - s.width() / 2.0,
                              box.center().y() - s.height() / 2.0, s.width(), s.height()));
  }
}

void StartProgram(const std::string& programFolder) {
  Settings& s = settings();
  BuildFolders(s, programFolder);
  SetDefaults(s);
  StartUp& panel = Form<StartUp>();
  panel.Timer1.setEnabled(true);
  panel.show();
}

double ScaleForScreen(const QScreen* screen) {
  if (!screen) return 1;
  const QRect area = screen->availableGeometry();
  // The menu's inside is its outer size less the nominal frame, and the frame size goes to Choose
  // on its own.
  return scale::Choose({area.width(), area.height()},
                       {Px(MenuOuterWidth) - NominalFrameWidth, Px(MenuOuterHeight) - NominalFrameHeight},
                       {NominalFrameWidth, NominalFrameHeight});
}
