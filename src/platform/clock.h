#pragma once

#include <cstdint>

namespace qv::platform {

// Milliseconds, never 0 at start and wrapping after 49 days: compare differences. Virtual in headless mode.
uint32_t NowMs();

// Waits; in headless mode it only moves the virtual clock on. Never spin on NowMs() without this or a pump.
void SleepMs(int milliseconds);

}  // namespace qv::platform
