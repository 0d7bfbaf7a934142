// Meet the Family's screen, registered with the shell.
#include "games/meet_the_family/family.h"
#include "shell/forms.h"

namespace {
const bool registered = RegisterScreen(6, [] { return new Family; });
}  // namespace
