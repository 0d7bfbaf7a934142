#pragma once
// Small helpers shared by every screen: twips, &H00BBGGRR& colours, the program's fonts and
// the teal graphical buttons.
#include <QColor>
#include <QFont>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <cmath>
#include <cstdint>
#include <string>

// The rules speak std::string, the widgets QString; the rules' texts are UTF-8.
inline QString QStr(const std::string& s) { return QString::fromStdString(s); }

// Screens are laid out in twips and drawn at 15 twips to the pixel.
constexpr int Px(double twips) { return static_cast<int>(twips / 15.0 + (twips >= 0 ? 0.5 : -0.5)); }
constexpr double Twips(int px) { return px * 15.0; }

// A colour written as &H00BBGGRR& (lowest byte red).
inline QColor VbColour(std::uint32_t bbggrr) {
  return QColor(static_cast<int>(bbggrr & 0xFF), static_cast<int>((bbggrr >> 8) & 0xFF),
                static_cast<int>((bbggrr >> 16) & 0xFF));
}

inline constexpr std::uint32_t Teal = 0x00C0C000;
inline constexpr std::uint32_t LightGrey = 0x00E0E0E0;

// Maps the family names the screens ask for ("Comic Sans MS", "Arial", "MS Sans Serif",
// "Verdana") to the free fonts installed with the program. Call once, before any window.
void InstallFontSubstitutes();

// A font of `family` at `points` (at 96 dots per inch, as the screens were designed).
QFont VbFont(const QString& family, double points, bool bold = false);

// Places `w` at a rectangle given in twips.
void PlaceTwips(QWidget* w, double left, double top, double width, double height);

// Gives a widget a solid background colour.
void PaintBackground(QWidget* w, std::uint32_t bbggrr);

// A graphical command button: its own colour, Comic Sans MS 14.25 unless told otherwise,
// with its caption as object-independent accessible name.
QPushButton* MakeButton(QWidget* parent, const char* objectName, const QString& caption,
                        std::uint32_t colour, double left, double top, double width,
                        double height, double points = 14.25);

// A figure drawn in several poses, one picture each: shows the pose `index` at `at` (in
// pixels), above its siblings, and hides the others; an index outside the poses hides all.
template <typename Poses>
void ShowPose(const Poses& poses, int index, QPoint at) {
  int i = 0;
  for (QWidget* pose : poses) {
    if (i++ == index) {
      pose->move(at);
      pose->show();
      pose->raise();
    } else {
      pose->hide();
    }
  }
}

// Sets the colour of a graphical button (its face and, when it is pressed, a darker face).
void SetButtonColour(QPushButton* b, std::uint32_t bbggrr);
