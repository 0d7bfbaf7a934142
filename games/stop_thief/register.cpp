// Stop, Thief!'s screen, registered with the shell.
#include "games/stop_thief/stop_thief.h"
#include "shell/forms.h"

namespace {
const bool registered = RegisterScreen(3, [] { return new StopThief; });
}  // namespace
