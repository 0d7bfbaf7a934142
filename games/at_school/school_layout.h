#pragma once
// What the At School screen's two files share: the answer's font and the places of the bubbles
// that the builders (school_layout.cpp) make and the game (school.cpp) moves.
#include <QFont>
#include <QWidget>

#include "games/at_school/school_rules.h"
#include "shell/kit/ui.h"

namespace school_screen {

inline constexpr int VerdictTop = 6000, ThirdMistakeVerdictTop = 5715;
inline constexpr school::Rect QuestionBubbleRect = {840, 5820, 3480, 1140};  // two lines

inline QFont AnswerFont() { return VbFont("Comic Sans MS", 14.25); }

inline void PlaceTwips(QWidget* w, const school::Rect& r) { ::PlaceTwips(w, r.left, r.top, r.width, r.height); }

}  // namespace school_screen
