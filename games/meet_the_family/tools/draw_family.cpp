// Draws the ten photos of Peter's album at build time: Person0.gif (the grandmother) ..
// Person9.gif (the friend), the pictures the Meet the Family screen loads by name.
//   bw_draw_family <output folder>
#include <QGuiApplication>
#include <cstdio>

#include "games/meet_the_family/family_portraits.h"
#include "games/meet_the_family/family_rules.h"
#include "shell/gif_writer.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]) + "/";
  bool ok = true;
  for (int person = 1; person <= family::PersonCount; ++person)
    ok = WriteGif(family_art::Portrait(person),
                  folder + QString::fromStdString(family::PictureName(person))) && ok;
  return ok ? 0 : 1;
}
