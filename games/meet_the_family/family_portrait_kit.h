#pragma once
// What the ten portraits share, and the portraits themselves, for the files that draw them:
// the grid every portrait is drawn on, the studio backdrop, necks and shoulders, necklines,
// lines of age and glasses (family_portrait_kit.cpp); the grandparents and parents
// (family_portraits.cpp); the aunt, the uncle, the children and the friend
// (family_portraits_relatives.cpp).
#include <QColor>
#include <QPainter>
#include <QPainterPath>

#include "games/meet_the_family/family_drawing.h"
#include "games/meet_the_family/family_portraits.h"

namespace family_art::portrait {

using namespace drawing;

// Every portrait is drawn on a 128 by 156 grid, four times over for smooth edges.
inline constexpr double W = PhotoWidth;
inline constexpr double H = PhotoHeight;
inline constexpr double Cx = W / 2;
inline constexpr int Supersample = 4;

// A studio backdrop with a lighter round glow behind the head. Flat colours leave the GIF's
// 256 colours to the person.
void Backdrop(QPainter& p, const char* centre, const char* edge);
void Neck(QPainter& p, const Head& h, double shoulderTop, double halfWidth, const Skin& s);
// The upper body from the shoulders down to the bottom of the photo.
QPainterPath Shoulders(double top, double halfWidth, double neckHalf);
// A V-shaped opening at the neck, `depth` deep.
QPainterPath VNeck(double top, double halfWidth, double depth);
// A round neckline seen from the front.
QPainterPath RoundNeck(double top, double halfWidth, double depth);
void Wrinkles(QPainter& p, const Head& h, const Skin& s, bool forehead);
void RoundGlasses(QPainter& p, const Head& h, const QColor& frame, double r);
void SquareGlasses(QPainter& p, const Head& h, const QColor& frame);

// The ten people, each on a backdrop of their own.
void Grandmother(QPainter& p);
void Grandfather(QPainter& p);
void Mother(QPainter& p);
void Father(QPainter& p);
void Aunt(QPainter& p);
void Uncle(QPainter& p);
void Sister(QPainter& p);
void Brother(QPainter& p);
void Cousin(QPainter& p);
void Friend(QPainter& p);

}  // namespace family_art::portrait
