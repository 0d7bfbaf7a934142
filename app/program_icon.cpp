/*
 * Picks the windows' icon: the desktop theme's, else the built-in one.
 */
#include "app/program_icon.h"

QIcon ProgramIcon() {
  return QIcon::fromTheme(QStringLiteral("brightwick"),
                          QIcon(QStringLiteral(":/icons/brightwick.svg")));
}
