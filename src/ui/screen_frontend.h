#pragma once

#include "game/frontend.h"

namespace qv {

// The frontend of the real game: what the rules ask for goes to the window, the screens and the speakers.
Frontend& ScreenFrontend();

}  // namespace qv
