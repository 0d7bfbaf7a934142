// At School's screen, registered with the shell.
#include "games/at_school/school.h"
#include "shell/forms.h"

namespace {
const bool registered = RegisterScreen(7, [] { return new School; });
}  // namespace
