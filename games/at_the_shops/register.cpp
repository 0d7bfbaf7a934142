// At the Shops' screen, registered with the shell.
#include "games/at_the_shops/at_the_shops.h"
#include "shell/forms.h"

namespace {
const bool registered = RegisterScreen(4, [] { return new AtTheShops; });
}  // namespace
