#pragma once

namespace qv {

// Steps the animated air counters whose next frame is due, while any are shown.
void AnimateAirCounters();

}  // namespace qv
