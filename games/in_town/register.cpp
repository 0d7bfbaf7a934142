// In Town's screen, registered with the shell.
#include "games/in_town/in_town.h"
#include "shell/forms.h"

namespace {
const bool registered = RegisterScreen(1, [] { return new InTown; });
}  // namespace
