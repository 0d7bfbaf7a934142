// Draws the thirteen school subjects at build time: Subject1.gif .. Subject13.gif (small, shown
// over a pressed cell of the timetable) and Subj1.gif .. Subj13.gif (large, for "See the
// words"), the pictures the At School screen loads by name.
//   bw_draw_subjects <output folder>
#include <QGuiApplication>
#include <cstdio>

#include "games/at_school/school_rules.h"
#include "games/at_school/subject_pictures.h"
#include "shell/gif_writer.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]) + "/";
  bool ok = true;
  for (int subject = 1; subject <= school::SubjectCount; ++subject) {
    ok = WriteGif(school_art::SubjectPicture(subject, school_art::SmallPictureSize),
                  folder + QString::fromStdString(school::SmallPictureName(subject))) && ok;
    ok = WriteGif(school_art::SubjectPicture(subject, school_art::LargePictureSize),
                  folder + QString::fromStdString(school::LargePictureName(subject))) && ok;
  }
  return ok ? 0 : 1;
}
