// Pongo's screen, registered with the shell.
#include "games/pongo/pongo.h"
#include "shell/forms.h"

namespace {
const bool registered = RegisterScreen(5, [] { return new Pongo; });
}  // namespace
