// What each side's ground-support missions have flown and suffered since the counts were last cleared.
#pragma once

#include <array>
#include <cstdint>

namespace qv {

struct GroundSupportAirCounts {
  std::int32_t fighterSorties = 0;
  std::int32_t bomberSorties = 0;
  std::int32_t fighterFlakHits = 0;  // aircraft lost to flak
  std::int32_t bomberFlakHits = 0;
  std::int32_t fightersDamaged = 0;
  std::int32_t bombersDamaged = 0;
};

// By side index 0 to 3; the computer's turn clears them as it starts and reports them at its end.
inline std::array<GroundSupportAirCounts, 4> gGroundSupportAirCounts{};

}  // namespace qv
