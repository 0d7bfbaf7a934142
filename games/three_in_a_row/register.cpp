// Three in a Row's screen, registered with the shell.
#include "games/three_in_a_row/three_row.h"
#include "shell/forms.h"

namespace {
const bool registered = RegisterScreen(8, [] { return new ThreeRow; });
}  // namespace
