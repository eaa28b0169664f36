#pragma once

#include <cstdint>

#include "game/data/ids.h"

// Who holds a map region, whether it is in play, and the events that change either. The region must exist.

namespace qv {

enum class RegionControl : std::uint8_t { Axis = 1, Soviet, WesternAllies, TheaterBox, Mixed };
enum class RegionPresence : std::uint8_t { OnMap = 1, OffMap, Partly };

// For a playing side.
constexpr RegionControl ControlOfSide(Side side) { return static_cast<RegionControl>(side); }

// Both answers are kept in the region until ForgetMapRegionStates.
RegionControl MapRegionControlSide(RegionId region);
RegionPresence MapRegionOffMapState(RegionId region);
void ForgetMapRegionStates();

// Gives a region to a playing side or to kSideAlliedControl. A side that held all of it has its units evicted.
void SetMapRegionControl(RegionId region, Side side);
// Makes a region part of a box, and gives its land to that box's side.
void MoveMapRegionToBox(RegionId region, BoxId box);
// Takes a region out of play, evicting the units in it, or brings it in.
void SetMapRegionOffMap(RegionId region, bool offMap);
// After hexes have come into play or left it.
void NoteMapExtentChanged();

}  // namespace qv
