// The storage of the record tables. It is zero when the program starts.

#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/amphibious_orders.h"
#include "game/data/city.h"
#include "game/data/destroyed_units.h"
#include "game/data/device.h"
#include "game/data/ground_element.h"
#include "game/data/hex_art.h"
#include "game/data/hex_map.h"
#include "game/data/leader.h"
#include "game/data/map_region.h"
#include "game/data/map_text.h"
#include "game/data/nation.h"
#include "game/data/pilot.h"
#include "game/data/pools.h"
#include "game/data/save_version.h"
#include "game/data/scripts.h"
#include "game/data/server_message.h"
#include "game/data/ship_class.h"
#include "game/data/supply_records.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/data/weather.h"
#include "platform/large_pages.h"

namespace qv {

// A record then fills exactly one cache line, and the grids start on a large page.
alignas(kLargePageSize) HexGrid<hexData_s> gHexes;
alignas(kLargePageSize) HexGrid<hexControl_s> gHexControl;
MapGrid<uint16_t> gRailUsage;
HexGrid<hexArt_s> gHexArt;
Array<uint8_t, 32> gTileLayerAlpha;
Table<unit_s, kUnitSlots> gUnits;
int gUnitCount;

namespace {

// The searches and floods read the map's records and the units all over, and would otherwise spend much of their
// time on finding the pages.
[[maybe_unused]] const bool gLargeTables = [] {
  AdviseLargePages(&gHexes, sizeof gHexes);
  AdviseLargePages(&gHexControl, sizeof gHexControl);
  AdviseLargePages(&gUnits, sizeof gUnits);
  return true;
}();

}  // namespace

locAll_s gCities;
Table<supply_s, kUnitSlots> gUnitSupply;
Table<supplyCity_s, kCitySlots> gCitySupply;
Table<device_s, kDeviceSlots> gDevices;
Table<ground_s, kGroundElementSlots> gGroundElements;
Table<groundType_s, kGroundTypeSlots> gGroundTypes;
Table<aircraft_s, kAircraftSlots> gAircraft;
Table<airType_s, kAirProfileSlots> gAirTypes;
Table<shipClass_s, kShipClassSlots> gShipClasses;
Vector<oblist_s> gObList;
Table<airGroup_s, kAirGroupSlots> gAirGroups;
Table<plane_s, kPlaneSlots> gPlanes;
Table<pilot_s, kPilotSlots> gPilots;
Table<pilotName_s, kPilotNameSlots> gPilotNames;
Table<leader_s, kLeaderSlots> gLeaders;
Table<nation_s, kNationSlots> gNations;
weather_s gWeather;
Vector<mapRegion_s> gMapRegions;
Vector<mapText_s> gMapTexts;
Table<mapTextProfile_s, kMapTextProfileSlots> gMapTextProfiles;
GroundPoolTable gGroundPools;
AircraftPoolTable gAircraftPools;
GroundPoolTable gElementReturns;
AircraftPoolTable gAircraftReturns;
GroundPoolTable gGroundBuilt;
AircraftPoolTable gAircraftBuilt;
GroundPoolTable gGroundBuiltTurn;
AircraftPoolTable gAircraftBuiltTurn;
ReplacementCounts gReplacementCounts;
Table<dunit_s, kDestroyedUnitSlots> gDunits;
Table<scriptRow_s, kScriptSlots> gAiScripts;
Table<recordedOrder_s, kScriptSlots> gRecordedScript;
int gRecordedScriptCount;
Table<amphibOrder_s, kAmphibiousOrderSlots> gAmphibTargets;
Vector<serverMessage_s> gServerMessages;
int32_t gSaveVersion;

}  // namespace qv
