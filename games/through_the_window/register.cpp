// Through the Window's screen, registered with the shell.
#include "games/through_the_window/through_the_window.h"
#include "shell/forms.h"

namespace {
const bool registered = RegisterScreen(2, [] { return new ThroughTheWindow; });
}  // namespace
