/*
 * Helpers that style and place widgets: font family substitutes, point sizes turned into pixel
 * sizes, geometry through Px, a filled window colour, and a button style sheet built from one
 * colour. MakeButton combines all of them.
 */
#include "shell/kit/ui.h"

#include <QPalette>

void InstallFontSubstitutes() {
  // Qt uses these substitutes for fonts resolved after this call when the named family is missing.
  QFont::insertSubstitution("Comic Sans MS", "Comic Neue");
  QFont::insertSubstitution("Arial", "Liberation Sans");
  QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
  QFont::insertSubstitution("Verdana", "DejaVu Sans");
}

QFont VbFont(const QString& family, double points, bool bold) {
  QFont f(family);
  // Pixel size at 96 per 72 points: 12 points gives 16 px, the size of a bubble's font.
  f.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
  f.setBold(bold);
  return f;
}

void PlaceTwips(QWidget* w, double left, double top, double width, double height) {
  w->setGeometry(Px(left), Px(top), Px(width), Px(height));
}

void PaintBackground(QWidget* w, std::uint32_t bbggrr) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, VbColour(bbggrr));
  w->setPalette(p);
  // Without auto-fill the palette's Window colour is never painted behind the widget.
  w->setAutoFillBackground(true);
}

void SetButtonColour(QPushButton* b, std::uint32_t bbggrr) {
  const QColor c = VbColour(bbggrr);
  // The border is drawn darker(130) and the pressed fill darker(115) than the button's colour.
  b->setStyleSheet(QString("QPushButton { background-color: %1; color: black; border: 2px outset %2;"
                           " border-radius: 3px; }"
                           "QPushButton:pressed { background-color: %3; border-style: inset; }"
                           "QPushButton:focus { border-color: #202020; }"
                           "QPushButton:disabled { color: #707070; }")
                       .arg(c.name(), c.darker(130).name(), c.darker(115).name()));
}

QPushButton* MakeButton(QWidget* parent, const char* objectName, const QString& caption,
                        std::uint32_t colour, double left, double top, double width,
                        double height, double points) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(objectName);
  b->setAccessibleName(caption);
  b->setFont(VbFont("Comic Sans MS", points));
  // Enter on a focused button presses it, as Space does, in every window (not only dialogs).
  b->setAutoDefault(true);
  SetButtonColour(b, colour);
  PlaceTwips(b, left, top, width, height);
  return b;
}
