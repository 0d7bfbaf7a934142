#pragma once
// Writes a picture as a GIF file, for the generator programs that draw the pictures the
// screens load by name from Pictures/. A picture of up to 256 colours keeps them exactly;
// a richer one (soft edges, gradients) is reduced to the 256 colours that serve it best.
#include <QImage>
#include <QString>
#include <vector>

// Writes `image` to `path` (readable by everyone); false, with a line on stderr, when the file
// cannot be written.
bool WriteGif(const QImage& image, const QString& path);

// Writes `frames` (all of one size) as an animated GIF that plays once: no loop count, each
// frame shown for its delay in hundredths of a second and left in place for the next. The
// frames share one table of at most 256 colours.
bool WriteAnimatedGif(const std::vector<QImage>& frames, const std::vector<int>& delaysCs,
                      const QString& path);

// The picture reduced to at most 256 colours as WriteGif stores it.
QImage GifColours(const QImage& image);
