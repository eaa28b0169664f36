// The changes of aircraft that groups make by themselves in the logistics phase.
#include "game/air/air_group.h"
#include "game/air/air_group_queries.h"
#include "game/air/planes.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/game_record.h"
#include "game/data/pilot.h"
#include "game/data/pools.h"
#include "game/log/game_log.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_position.h"

namespace qv {
namespace {

constexpr int kTurnsBetweenChanges = 3;

std::int32_t& PoolOf(AircraftId model) { return gAircraftPools[gAircraft[model].nat][model]; }

bool MayChangeAircraft(AirGroupId id, Side side) {
  const airGroup_s& group = gAirGroups[id];
  if (group.player != side || !AircraftIds().contains(group.airType) || group.upgradeDone != 0) return false;
  if (group.upgradeAllow == 0 && !gGame.IsComputerRun(side)) return false;
  return IsAirGroupPresent(id) && IsHexTraced(GetUnitHex(gAirGroups[id].base));
}

// In service, open to the group's nation, and with enough in the pool to fill the group.
bool IsAvailableTo(AirGroupId id, AircraftId model) {
  const airGroup_s& group = gAirGroups[id];
  if (!AircraftIds().contains(model) || model == group.airType) return false;
  return AirTypeFitsRole(gAircraft[model], group.nat) && MonthsSinceAirTypeIntro(model) >= 0 &&
         PoolOf(model) >= GetAirGroupToeSize(id);
}

bool IsRunningOutOfAircraft(AirGroupId id) {
  const airGroup_s& group = gAirGroups[id];
  return AirGroupAircraftCount(id) + PoolOf(group.airType) < GetAirGroupToeSize(id) / 2;
}

// The most plentiful model of the same role and air profile; 0 when none is available.
AircraftId FindSubstitute(AirGroupId id) {
  const aircraft_s& flown = gAircraft[gAirGroups[id].airType];
  AircraftId best = 0;
  for (AircraftId model : AircraftIds()) {
    if (gAircraft[model].type != flown.type || gAircraft[model].airProfile != flown.airProfile) continue;
    if (IsAvailableTo(id, model) && (best == 0 || PoolOf(model) > PoolOf(best))) best = model;
  }
  return best;
}

// Plane for plane; the week's replacements then bring the group up to strength.
void Reequip(AirGroupId id, AircraftId model, std::u16string_view report) {
  airGroup_s& group = gAirGroups[id];
  AddGameEvent(LogCategory::Upgrade, report, group.name, gAircraft[group.airType].name, gAircraft[model].name);
  const int aircraft = AirGroupAircraftCount(id);
  ReturnAirGroupPlanes(id);
  group.airType = static_cast<std::int16_t>(model);
  group.curWS = 0;
  group.upgradeDone = kTurnsBetweenChanges;
  for (int i = 0; i < aircraft && PoolOf(model) > 0 && InitPlaneRecord(model, kPlaneReady, id) > 0; ++i) {
    --PoolOf(model);
  }
  RecountAirGroupPlanes(id);
}

}  // namespace

void UpgradeAirGroupPlanes(Side side) {
  for (AirGroupId id : AirGroupIds()) {
    if (!MayChangeAircraft(id, side)) continue;
    const AircraftId successor = FindAircraftUpgrade(gAirGroups[id].airType);
    if (IsAvailableTo(id, successor)) Reequip(id, successor, u"%s air group upgraded planes from %s to %s");
  }
}

void SwapAirGroupPlanes(Side side) {
  for (AirGroupId id : AirGroupIds()) {
    if (!MayChangeAircraft(id, side) || !IsRunningOutOfAircraft(id)) continue;
    const AircraftId substitute = FindSubstitute(id);
    if (substitute > 0) Reequip(id, substitute, u"%s air group swapped planes from %s to %s");
  }
}

}  // namespace qv
