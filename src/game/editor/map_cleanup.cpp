/*
 * Carries out the editor's bulk operations, each a pass over the whole map, unit, air group or
 * script data. Units are taken out of play by clearing their position or by setting their delay to
 * kDelayDisabled; their records stay in the table. Functions that change control or rail finish by
 * calling the rule code that depends on it, so that call has to stay after the loop.
 */
#include "game/data/air_group.h"
#include "game/data/amphibious_orders.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/leader.h"
#include "game/data/scripts.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/editor/bulk_functions.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_position.h"
#include "game/save/save_commands.h"
#include "game/theatre/theater_box.h"

namespace qv {

namespace {

constexpr int kWreckedRail = 100;

template <class Visit>
void ForEachMapHex(Visit visit) {
  for (int x = 0; x < kMapColumns; ++x) {
    for (int y = 0; y < kMapRows; ++y) visit(Hex{x, y});
  }
}

bool IsActiveBox(int box) {
  // Box 0 means no box, and an id without a record counts as inactive.
  const thBox_s* record = box > 0 ? FindTheaterBox(box) : nullptr;
  return record != nullptr && record->active;
}

}  // namespace

void ResetAllCityControl() {
  const MapLimits& map = gGame.mapLimits;
  // The east and south limits are exclusive: with limits of 379 and 355 the last hex visited is
  // 378, 354.
  for (int x = map.west; x < map.east; ++x) {
    for (int y = map.north; y < map.south; ++y) {
      const Hex hex{x, y};
      const CityId city = HexCityId(hex);
      if (city == 0) continue;
      const int home = gHexControl[hex].owner;
      if (gCities[city].player != home) gCities[city].player = static_cast<std::int16_t>(home);
    }
  }
  WesternAlliesAdvance();
}

void DamageOffMapRail() {
  const MapLimits& map = gGame.mapLimits;
  ForEachMapHex([&map](Hex hex) {
    if (!map.Contains(hex.x, hex.y)) gHexes[hex].railDamage = kWreckedRail;
  });
}

void RepairAllRail() {
  ForEachMapHex([](Hex hex) {
    if (hex.x >= 1) gHexes[hex].railDamage = 0;
  });
  // The depot network is traced again because it must see the repaired rail.
  TraceDepotNetwork();
}

void RemoveOnMapUnits() {
  for (unit_s& unit : gUnits) {
    // Units at a location and air bases keep their place; RemoveUnitsInCities and
    // RemoveAirBaseUnits deal with those at a location.
    if (unit.atCity >= 1 || unit.hq == kHqAirBase) continue;
    unit.x = 0;
    unit.y = 0;
  }
}

void RemoveAirBaseUnits() {
  for (unit_s& unit : gUnits) {
    if (unit.atCity > 0 && unit.hq == kHqAirBase) unit.atCity = 0;
  }
}

void RemoveUnitsInCities() {
  for (unit_s& unit : gUnits) {
    if (unit.atCity > 0 && unit.hq != kHqAirBase) unit.atCity = 0;
  }
}

void DetachAirGroupsFromBases() {
  for (const AirGroupId id : AirGroupIds()) {
    gAirGroups[id].base = 0;
    // A planned transfer is dropped too, otherwise the group would still have a base to go to.
    gAirGroups[id].transferTo = 0;
  }
}

void RemoveOffMapUnits() {
  for (UnitId id = 0; id < kUnitSlots; ++id) {
    unit_s& unit = gUnits[id];
    // A unit is kept for any one of three reasons: it has yet to arrive, it stands on the map, or
    // it is in an active theater box.
    if (unit.delay >= 1 || IsHexOnMap({GetUnitX(id), GetUnitY(id)}) || IsActiveBox(unit.theaterBox)) continue;
    unit.delay = kDelayDisabled;
    unit.x = 0;
    unit.y = 0;
    if (unit.hq != kHqAirBase) continue;
    for (airGroup_s& group : gAirGroups) {
      // Air groups go with their base, since they would otherwise belong to a unit that is out of
      // play.
      if (group.base == id) group.delay = kDelayDisabled;
    }
  }
  for (airGroup_s& group : gAirGroups) {
    // Groups in a theater box need a pass of their own, as they may have no removed base to be
    // found by.
    if (group.delay < 1 && group.theaterBox > 0 && !IsActiveBox(group.theaterBox)) group.delay = kDelayDisabled;
  }
}

void RemoveAllForts() {
  ForEachMapHex([](Hex hex) { gHexControl[hex].fortPoints = 0; });
}

void ClearAmphibiousAndAirborneData() {
  gAmphibTargets = {};
  for (unit_s& unit : gUnits) {
    unit.atx = 0;
    unit.aty = 0;
    unit.ptx = 0;
    unit.pty = 0;
  }
}

// A file that could not be read leaves the scenario's script as it was: marking it loaded would have the computer
// replay whatever the list holds on the first turn instead of planning its moves.
void LoadRecordedScript() {
  if (LoadScriptRecord()) gGame.recordedScriptState = ScriptState::Loaded;
}

void ClearRecordedScript() {
  gRecordedScript = {};
  gGame.recordedScriptState = ScriptState::None;
  gRecordedScriptCount = 0;
}

// Only the state changes; the recorded list and its count stay, unlike in ClearRecordedScript.
void DisableRecordedScript() { gGame.recordedScriptState = ScriptState::None; }

void DetachLeadersInDelayedHqs() {
  for (const UnitId id : UnitIds()) {
    unit_s& unit = gUnits[id];
    // Only a unit due after the last turn loses its leader: with a last turn of 20, a delay of 21
    // detaches and a delay of 20 does not.
    if (unit.delay <= gGame.lastTurn || unit.leader <= 0) continue;
    // Both ends of the link are cleared, the leader's first, because unit.leader is the index
    // needed to reach it.
    gLeaders[unit.leader].unit = 0;
    unit.leader = 0;
  }
}

}  // namespace qv
