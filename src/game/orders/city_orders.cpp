/*
 * Lists the units that a city holds, releases them to an HQ, and finds an army or army group HQ in
 * a hex. A unit is tied to a city in one of two ways: atCity names the city, or hhq holds the
 * city's location in place of an HQ. ReleaseCityUnit finds the city from either and sends
 * construction units down one path and the rest down another. Both paths make their checks first
 * and change the unit only through LeaveCityFor, so a refusal shows a message and leaves the unit
 * as it was.
 */
#include "game/orders/city_orders.h"

#include <algorithm>
#include <string_view>

#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/log/messages.h"
#include "game/orders/hq_assignment.h"
#include "game/rules/command/admin_points.h"
#include "game/rules/move/recorded_moves.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/run_flags.h"

namespace qv {
namespace {

constexpr std::u16string_view kCityIsolated = u"Not allowed - city isolated";

// The navy and the air defence give their units up only for admin points.
bool BelongsToAnotherService(UnitId id) {
  // The service is told by the elite code or by a mark in the unit's name, so a change of name can
  // change what the release costs.
  constexpr std::string_view kMarks[] = {"Marine", "Naval", "LW", "PVO"};
  return gUnits[id].guards == kEliteLuftwaffe || gUnits[id].guards == kEliteLuftwaffeElite ||
         std::ranges::any_of(kMarks, [id](std::string_view mark) { return UnitNameContains(id, mark); });
}

// Without any HQ the unit would drop out of the game.
UnitId NationalReserveOf(const unit_s& unit) {
  const UnitId supreme = FindSupremeHqOfNation(unit.nat);
  return supreme > 0 ? supreme : FindTopHqOfSide(unit.player);
}

void LeaveCityFor(UnitId id, UnitId hq) {
  SetUnitHq(id, hq);
  gUnits[id].comPrep /= 2;
  RecordScriptEntry(id, hq);
  gUnits[id].atCity = 0;
}

void ReleaseConstructionUnit(UnitId id, const city_s& city) {
  if (city.linkedToMain == 0 && !IsHexTraced(city.hex())) return ShowTimedMessage(kCityIsolated);
  const int ownHq = gUnits[id].hhq;
  // hhq may hold a city's location, which is no unit, so that is ruled out before it is looked up
  // as one. An HQ on the map is kept; otherwise the national reserve takes the unit.
  const UnitId hq = !IsCityLocation(ownHq) && IsUnitOnMap(ownHq) ? ownHq : NationalReserveOf(gUnits[id]);
  if (!IsHexTraced(GetUnitHex(hq))) return ShowTimedMessage(u"Not allowed - HQ isolated");
  LeaveCityFor(id, hq);
}

void ReleaseToNationalReserve(UnitId id, const city_s& city) {
  // Worked out while the unit still has its old HQ, and paid only after the release. With 4 points
  // a cost of 5 is refused; with 5 points it goes through.
  const int cost = BelongsToAnotherService(id) ? HqChangeAdminCost(id) : 0;
  if (cost > gGame.adminPoints[gGame.side]) return ShowTimedMessage(u"Not allowed - requires %d admin points", cost);
  if (city.linkedToMain == 0 && !IsOnRailNetwork(city.hex())) return ShowTimedMessage(kCityIsolated);
  LeaveCityFor(id, NationalReserveOf(gUnits[id]));
  if (cost > 0) AdjustAdminPoints(gGame.side, -cost, /*refresh=*/true);
}

}  // namespace

CityUnits GatherCityUnits(CityId city) {
  CityUnits units;
  for (UnitId id : UnitIds()) {
    unit_s& unit = gUnits[id];
    const bool attached = unit.atCity == city;
    const bool commanded = unit.hhq == LocationOfCity(city);
    if ((!attached && !commanded) || unit.type < 1 || unit.player != gCities[city].player) continue;
    if (!gEditorActive && !IsUnitOnMap(id)) continue;

    const bool naval = ToeOf(unit).type == kToeTypeNaval;
    if (attached && unit.x < 1 && unit.hq == kHqAirBase) units.airBases.push_back(id);
    if (attached && unit.x < 1 && naval) units.naval.push_back(id);
    // An air base goes on only when the city commands it, so one that is both attached and
    // commanded can stand in airBases and in others.
    if (naval || (!commanded && unit.hq == kHqAirBase)) continue;
    // Gathering also writes: a unit attached to a city loses its hex here and so passes the test
    // below.
    if (unit.atCity > 0) unit.x = unit.y = 0;
    if (unit.x < 1) units.others.push_back(id);
  }
  return units;
}

void ReleaseCityUnit(UnitId id) {
  const unit_s& unit = gUnits[id];
  if (unit.hq == kHqAirBase) return;
  const city_s& city = gCities.get(unit.atCity > 0 ? unit.atCity : CityOfLocation(unit.hhq));
  if (ToeOf(unit).type == kToeTypeConstruction) return ReleaseConstructionUnit(id, city);
  ReleaseToNationalReserve(id, city);
}

UnitId FindCityHqInHex(Hex hex) {
  hexUnitList_s units;
  ListUnitsInHex(hex, SideFilter::All, &units);
  UnitId best = 0;
  for (UnitId id : units.Ids()) {
    const int level = gUnits[id].hq;
    if ((level != kHqArmyGroup && level != kHqArmy) || UnitIsAirHq(id)) continue;
    // The lower level code wins, and between equals the first one listed stays.
    if (best == 0 || level < gUnits[best].hq) best = id;
  }
  return best;
}

}  // namespace qv
