// Draws the thirteen school subjects at build time: Subject1.gif .. Subject13.gif (small, shown
// over a pressed cell of the timetable) and Subj1.gif .. Subj13.gif (large, for "See the
// words"), the pictures the At School screen loads by name.
#include "games/at_school/school_rules.h"
#include "games/at_school/subject_pictures.h"
#include "shell/gif_writer.h"
#include "tools/picture_tool.h"

bool DrawPictures(const QString& folder) {
  bool ok = true;
  for (int subject = 1; subject <= school::SubjectCount; ++subject) {
    ok = WriteGif(school_art::SubjectPicture(subject, school_art::SmallPictureSize),
                  folder + QString::fromStdString(school::SmallPictureName(subject))) && ok;
    ok = WriteGif(school_art::SubjectPicture(subject, school_art::LargePictureSize),
                  folder + QString::fromStdString(school::LargePictureName(subject))) && ok;
  }
  return ok;
}
