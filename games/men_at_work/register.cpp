// Men at Work's screen, registered with the shell.
#include "games/men_at_work/men_at_work.h"
#include "shell/forms.h"

namespace {
const bool registered = RegisterScreen(10, [] { return new MenAtWork; });
}  // namespace
