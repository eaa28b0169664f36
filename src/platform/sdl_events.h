#pragma once

#include <SDL.h>

#include <deque>

#include "platform/events.h"

namespace qv::platform {

// Appends the events, if any, that one of SDL's stands for.
void TranslateEvent(const SDL_Event& source, std::deque<Event>& events);

}  // namespace qv::platform
