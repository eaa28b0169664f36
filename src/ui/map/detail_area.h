#pragma once

// The middle of the map window, in which at most one display of a record, or one picker, lies over the map.

namespace qv {

enum class DetailDisplay {
  None,
  PickLeader,
  Toe,
  PickSupportUnit,
  ReserveAirTransfer,
  PickHq,
  AirUnit,
  GroundElement,
  Leader,
  UnitBuild,
  City,
  UnitToe,
  Unit,
};

// The one that the flags of ui/state/detail_modes.h and the selected unit call for.
DetailDisplay CurrentDetailDisplay();
// For the map window's build and draw callbacks.
void BuildDetailArea();
void DrawDetailArea();

}  // namespace qv
