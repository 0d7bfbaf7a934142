#pragma once
// Window sizes are given as outer sizes (frame and title bar included). The window system
// draws its own frame, so the client area is the outer size less a nominal frame.
#include <QSize>

class QWidget;

inline constexpr int NominalFrameWidth = 8;    // pixels: the two side borders
inline constexpr int NominalFrameHeight = 31;  // pixels: title bar and the two borders

// Sizes `w` so that its outer size is `width` by `height` twips; a fixed border unless
// `resizable`.
void SetOuterSize(QWidget* w, double width, double height, bool resizable);
// Centres a main window on the screen.
void CentreOnScreen(QWidget* w);
// The outer size in pixels, from the client size and the nominal frame.
QSize OuterSize(const QWidget* w);

// Hands the window state from one main window to the next: full screen to full screen,
// maximised to maximised, normal to normal; a minimised window leaves the next one's state as
// it was.
void HandOverWindowState(const QWidget* from, QWidget* to);

// F11 (the window system's full-screen key) in any main window of the program toggles it
// between full screen and the state it had before: the window's panel stays at its size,
// centred on the window's colour. Dialogs keep the key for themselves. Call once.
void InstallFullScreenKey();
// What F11 does to the main window `w`.
void ToggleFullScreen(QWidget* w);

// Silences the sound and ends the program: all windows close.
void EndProgram();
// What EndProgram does after silencing; tests replace it to watch for the end.
void SetProgramEnder(void (*ender)());
