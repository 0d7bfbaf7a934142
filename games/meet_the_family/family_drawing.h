#pragma once
// The drawing kit of Meet the Family's people: faces, eyes, smiles and hair in one friendly
// picture-book style, shared by the album's photos and by Peter on the screen. Sizes are in
// the units of the painter they draw with.
#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <vector>

namespace family_art::drawing {

struct Head {
  double cx, cy;  // the middle of the head
  double rx, ry;  // half its width and height
  double chin;    // 0.45 a child's round chin .. 0.8 a man's square jaw
};

struct Skin {
  QColor base, shade, cheek;
};

struct EyeStyle {
  QColor iris;
  double width = 8.5, height = 6.2;  // the white of the eye
  double irisRadius = 2.7;
  bool lashes = false;
  bool smiling = false;  // closed in a smile: two arcs
};

QPen Outline(const QColor& fill, double width = 1.0);
void Fill(QPainter& p, const QPainterPath& path, const QColor& colour, double outline = 1.0);
void Stroke(QPainter& p, const QPainterPath& path, const QColor& colour, double width);
// The point at `degrees` on an ellipse; 270 is the top, as y grows downwards.
QPointF OnEllipse(QPointF centre, double rx, double ry, double degrees);
// A round shape lit from the upper left.
void Ball(QPainter& p, QPointF centre, double r, const QColor& colour, double outline = 0.9);
// A row of curls along an arc of an ellipse, from `from` to `to` degrees.
void Curls(QPainter& p, QPointF centre, double rx, double ry, double from, double to, int count,
           double r, const QColor& colour);
// The face: round at the top, its jaw as square as `Head::chin` says.
QPainterPath FacePath(const Head& h);
void Face(QPainter& p, const Head& h, const Skin& s);
void Ears(QPainter& p, const Head& h, const Skin& s, double size = 1.0);
void Eyes(QPainter& p, const Head& h, const EyeStyle& e, double yOffset = 0.0);
void Brows(QPainter& p, const Head& h, const QColor& colour, double thickness, double y,
           double tilt = 0.0);
void Nose(QPainter& p, const Head& h, const Skin& s, double size = 1.0);
void Cheeks(QPainter& p, const Head& h, const Skin& s, double strength = 1.0);
// A closed smile: a curved line, or lips of `lip` colour when given.
void Smile(QPainter& p, const Head& h, double width, double depth, const QColor& line,
           const QColor& lip = QColor());
// An open smile with the top teeth showing; `gap` leaves out a front tooth.
void Grin(QPainter& p, const Head& h, double width, double depth, bool gap = false);
void Freckles(QPainter& p, const Head& h, const QColor& colour);
// Hair over the top of the head down to `sideY` on each side; its lower edge, the hairline,
// runs through `hairline` (offsets from the middle of the head).
QPainterPath HairCap(const Head& h, double grow, double sideY,
                     const std::vector<QPointF>& hairline);
// A hairline the same on both sides, from points from the temple to the middle.
std::vector<QPointF> Symmetric(const std::vector<QPointF>& half);

}  // namespace family_art::drawing
