#pragma once
// The five flags of the notes' languages, drawn to any size.
#include <QPixmap>
#include <QSize>

class QPainter;

namespace notes {
// The flag of language 0..4 (United Kingdom, France, Germany, Spain, Poland) filling `r`.
void PaintFlag(QPainter& p, int language, const QRect& r);
QPixmap FlagPixmap(int language, QSize size);
}  // namespace notes
