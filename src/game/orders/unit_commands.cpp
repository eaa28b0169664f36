/*
 * Carries out orders that touch a unit's load, its fill level and the rail in its hex, and answers
 * two questions about paths and formation components. Unloading goes through two stages: a booking
 * function works out the price and tells the player of any refusal, then Unload takes the
 * strategic points and clears the loaded state. The orders write straight into the shared unit,
 * city and hex tables, and most then ask the frontend to redraw the map.
 */
#include "game/orders/unit_commands.h"

#include <algorithm>
#include <optional>

#include "engine/scoped_value.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/hex_unit_list.h"
#include "game/data/sides.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/frontend.h"
#include "game/log/messages.h"
#include "game/rules/fronts/garrisons.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/lifecycle/toe_lookup.h"
#include "game/rules/move/move_points.h"
#include "game/rules/move/path_search.h"
#include "game/rules/move/rail_loading.h"
#include "game/rules/move/undo.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/freight/repairs.h"
#include "game/window_keys.h"

namespace qv {
namespace {

constexpr int kMostPortCapacity = 540'000;
constexpr int kCostInFullPort = 150;
constexpr int kCapacityPerPointSaved = 6000;
constexpr int kShipSoundGroup = 15;
constexpr int kTrainSoundGroup = 17;
constexpr int kUnloadSound = 9;
constexpr int kUnloadSoundVariant = 8;
constexpr int kAutomaticToe = -1;

// Shows the refusal itself, so a caller only has to stop on false. Having exactly the cost is
// enough.
bool CanPayForUnloading(const unit_s& unit, int cost) {
  if (unit.curStrat < cost) ShowTimedMessage(u"%d Strategic MPs are required to unload", cost);
  return unit.curStrat >= cost;
}

// Books the unit's load with the port of its hex. The strategic points that it costs; nothing when refused.
std::optional<int> BookPortUnloading(UnitId id) {
  const CityId city = HexCityId(gUnits[id].hex());
  if (city < 1 || gCities[city].portValue == 0) {
    ShowTimedMessage(u"unit may only unload in a port");
    return std::nullopt;
  }
  city_s& port = gCities[city];
  const int load = UnitLoadCost(id);
  // Temporary ports of kind 1 and 2 have no capacity limit: they skip the check here and the
  // deduction below, but their points still set the price.
  const bool limited = port.temporaryPort != 1 && port.temporaryPort != 2;
  if (limited && port.portPoints < load) {
    ShowTimedMessage(u"not enough remaining port capacity");
    return std::nullopt;
  }
  port.portPoints = std::min(port.portPoints, kMostPortCapacity);
  // The more capacity is left, the cheaper the unloading. With 540,000 points, 540,000 / 6000 = 90
  // is saved and the cost is 60; with 270,000 it is 105; with under 6000 it is the full 150. The
  // cap above keeps the cost from falling below 60.
  const int cost = kCostInFullPort - port.portPoints / kCapacityPerPointSaved;
  if (!CanPayForUnloading(gUnits[id], cost)) return std::nullopt;
  // Capacity is taken only after the strategic points have proved sufficient, so a refused unit
  // uses up none of the port.
  if (limited) port.portPoints -= load;
  return cost;
}

std::optional<int> BookRailUnloading(UnitId id) {
  const int cost = UnitHexLoadingPercent(id);
  return CanPayForUnloading(gUnits[id], cost) ? std::optional(cost) : std::nullopt;
}

// Checks nothing: the caller must have made sure that the unit has the points, or curStrat goes
// negative.
void Unload(UnitId id, int cost) {
  gUnits[id].curStrat -= cost;
  SyncStrategicMove(id);
  gUnits[id].loaded = kLoadedNone;
}

// Takes a unit id or a city written as 16,384 plus its id, so 16,396 is city 12.
Hex HexOf(int unitOrCity) {
  if (IsCityLocation(unitOrCity)) return gCities.get(CityOfLocation(unitOrCity)).hex();
  return {GetUnitX(unitOrCity), GetUnitY(unitOrCity)};
}

}  // namespace

void CheckPortUnloading(UnitId id) {
  unit_s& unit = gUnits[id];
  const bool fromShips = unit.loaded == kLoadedSea;
  const std::optional<int> cost = fromShips ? BookPortUnloading(id) : BookRailUnloading(id);
  if (!cost) return;

  gFrontend->PlaySoundCue(fromShips ? kShipSoundGroup : kTrainSoundGroup, kUnloadSound, kUnloadSoundVariant);
  Unload(id, *cost);
  // A loaded unit is rated at a tenth of its worth.
  unit.combatValue0 *= 10;
  unit.combatValue1 *= 10;
  {
    // The unit counts as the moving one just for this block, while the enemies next to it are
    // contacted.
    const ScopedValue moving(gGame.movingUnit, id);
    ContactAdjacentEnemyUnits(unit.hex(), unit.player);
  }
  gFrontend->PumpMessages();
  gFrontend->MoveOrderEnded();
  if (gGame.side == kSideAxis) BuildWesternRegionTable();
  gFrontend->InvalidateWindow(kWindowMap);
}

void UnloadSelectedRailUnits() {
  const hexUnitList_s& stack = gGame.selectedStack;
  for (int entry = 0; entry < stack.Size(); ++entry) {
    const UnitId id = stack.ids[entry];
    // Units that are unmarked or not on trains are passed over, and those short of points simply
    // stay loaded, with no message for each.
    if (!stack.flags[entry] || gUnits.get(id).loaded != kLoadedRail) continue;
    const int cost = UnitHexLoadingPercent(id);
    if (gUnits[id].curStrat >= cost) Unload(id, cost);
  }
}

void SetMaxToePercent(UnitId id) {
  unit_s& unit = gUnits[id];
  const bool airBase = unit.hq == kHqAirBase;
  const bool fort = ToeOf(unit).type == kToeTypeFort;
  const int answer = gFrontend->PromptInteger(airBase ? u"Set MAX TOE percent: 1-100% (-1 for AUTO)"
                                              : fort  ? u"Set MAX TOE percent: 1-100%"
                                                      : u"Set MAX TOE percent: 50-100%");
  if (airBase && answer == kAutomaticToe) {
    unit.autoAvSupport = 1;
  } else if (answer != 0) {
    // Out-of-range answers are pulled to the nearest limit, not refused: 30 becomes 50 for an
    // ordinary unit but stays 30 for a fort or an air base. An answer of 0 changes nothing.
    unit.maxTOE = std::clamp(answer, airBase || fort ? 1 : 50, 100);
  }
  gFrontend->InvalidateWindow(kWindowMap);
}

void RepairRailInHex(UnitId id) {
  unit_s& unit = gUnits[id];
  if (unit.hq != kHqConstruction) return;
  const int cost = UnitRingDistance(id);
  if (unit.cur < cost) return;
  unit.cur -= cost;
  // The movement points are spent and the hex is altered, so earlier moves can no longer be taken
  // back.
  gUndoAllowed = false;
  gHexes[unit.hex()].railDamage = 1;
  gFrontend->InvalidateWindow(kWindowMap);
}

bool CanUnitReachHex(UnitId unit, int unitOrCity) {
  return FindLandPath(HexOf(unit), HexOf(unitOrCity), nullptr, kLandPathOwnGround) != kNoPath;
}

bool IsSourceCompatible(ToeId toe, ToeId unitToe, int slot) {
  const ToeId chain = GetObUpgradeTarget(unitToe);
  const auto& components = gObList.get(GetObUpgradeTarget(toe)).buildFrom;
  // Without this test a type that resolves to no target could match an empty component slot, which
  // holds no valid type either.
  if (chain < 1) return false;
  return slot >= 0 ? components.get(slot) == chain : std::ranges::count(components, chain) > 0;
}

}  // namespace qv
