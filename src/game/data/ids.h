#pragma once

// Records refer to each other by index. 0 means "none" throughout.

namespace qv {

using Side = int;         // 1 Axis, 2 Soviet, 3 the Western Allies
using NationId = int;     // gNations
using UnitId = int;       // gUnits
using CityId = int;       // the location table
using LeaderId = int;     // gLeaders
using ToeId = int;        // gObList
using ElementId = int;    // gGroundElements
using DeviceId = int;     // gDevices
using AircraftId = int;   // gAircraft
using AirGroupId = int;   // gAirGroups
using AirDivId = int;     // gAirDivs
using DirectiveId = int;  // gAirTask
using PlaneId = int;      // gPlanes
using PilotId = int;      // gPilots
using PoolId = int;       // a row of the element and aircraft pools
using RegionId = int;     // gMapRegions
using BoxId = int;        // a theatre box; 0 is the map

}  // namespace qv
