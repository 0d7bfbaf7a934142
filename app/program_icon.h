#pragma once
// The icon of the program's windows, for task bars and window switchers.
#include <QIcon>

// The "brightwick" icon of the desktop's icon theme, where the package installs it at every
// size; without one (a program run from its build tree) the icon the build made, carried in
// the program.
QIcon ProgramIcon();
