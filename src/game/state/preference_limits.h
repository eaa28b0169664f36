#pragma once

namespace qv {

inline constexpr int kLongestDelay = 30'000;  // milliseconds
inline constexpr int kSlowestScrollSpeed = 1000;
inline constexpr int kHighestVolume = 10;
inline constexpr int kHighestMessageLevel = 7;
inline constexpr int kHighestAirDetail = 3;
// In place of a position for the hex pop-up.
inline constexpr int kPopupAtCursor = -1;

}  // namespace qv
