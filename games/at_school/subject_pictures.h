#pragma once
// The thirteen school subjects drawn in code, one picture each, for the build to write as
// Pictures/Subject<n>.gif (small, shown over a pressed cell of the timetable) and
// Pictures/Subj<n>.gif (large, for "See the words").
#include <QImage>
#include <QSize>

namespace school_art {

// The small picture over a cell (1935 by 1335 twips) and the large one (2775 by 1935 twips).
inline constexpr QSize SmallPictureSize{129, 89};
inline constexpr QSize LargePictureSize{185, 129};

// Subject `subject` (SubjectNumber 1..13) drawn at `size`.
QImage SubjectPicture(int subject, QSize size);

}  // namespace school_art
