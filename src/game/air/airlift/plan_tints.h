// The colours, ARGB, that the planning modes lay over the map. What each means depends on the mode.
#pragma once

#include <cstdint>

namespace qv::plan_tint {

inline constexpr std::uint32_t kNone = 0;
inline constexpr std::uint32_t kBlue = 0x88000055;   // a staging base, or a base whose depot can send freight
inline constexpr std::uint32_t kGreen = 0x88005500;  // another friendly air base
inline constexpr std::uint32_t kRed = 0x88550000;
inline constexpr std::uint32_t kFaintRed = 0x50550000;

}  // namespace qv::plan_tint
