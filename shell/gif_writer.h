#pragma once
// Writes a picture as a GIF file, for the generator programs that draw the pictures the
// screens load by name from Pictures/. A picture of up to 256 colours keeps them exactly;
// a richer one (soft edges, gradients) is reduced to the 256 colours that serve it best.
#include <QImage>
#include <QString>

// Writes `image` to `path` (readable by everyone); false, with a line on stderr, when the file
// cannot be written.
bool WriteGif(const QImage& image, const QString& path);

// The picture reduced to at most 256 colours as WriteGif stores it.
QImage GifColours(const QImage& image);
