// UK Tour's screen, registered with the shell.
#include "games/uk_tour/uk_tour.h"
#include "shell/forms.h"

namespace {
const bool registered = RegisterScreen(9, [] { return new UkTour; });
}  // namespace
