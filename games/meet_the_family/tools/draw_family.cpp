// Draws the ten photos of Peter's album at build time: Person0.gif (the grandmother) ..
// Person9.gif (the friend), the pictures the Meet the Family screen loads by name.
#include "games/meet_the_family/family_portraits.h"
#include "games/meet_the_family/family_rules.h"
#include "shell/gif_writer.h"
#include "tools/picture_tool.h"

bool DrawPictures(const QString& folder) {
  bool ok = true;
  for (int person = 1; person <= family::PersonCount; ++person)
    ok = WriteGif(family_art::Portrait(person),
                  folder + QString::fromStdString(family::PictureName(person))) && ok;
  return ok;
}
