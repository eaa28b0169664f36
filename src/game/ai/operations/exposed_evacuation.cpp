/*
 * Clears threatened cities in two separate jobs, one for air groups and one for the units that sit
 * in a city. Both work for the side in gGame.side and share the same test of exposure. The air job
 * empties the exposed bases city by city, then scans the groups of both sides for a base or
 * command that has changed hands. That scan also covers groups which the first step left where
 * they were.
 */
#include "game/ai/operations/exposed_evacuation.h"

#include "game/ai/air/air_basing.h"
#include "game/ai/core/hex_questions.h"
#include "game/ai/enemy_distance.h"
#include "game/ai/hex_values.h"
#include "game/air/aog/air_div.h"
#include "game/air/aog/membership.h"
#include "game/data/air_group.h"
#include "game/data/box_ids.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_kinds.h"

namespace qv {
namespace {

constexpr int kSaferBaseRadius = 15;
constexpr int kCityNetworkLimit = 1000;  // the city's trace must be under one move point

bool IsExposed(Hex hex) { return IsAIRestrictedHex(hex) || IsHexThreatened(0, hex) >= 1; }

bool IsGroupAtHome(const airGroup_s& group, Side side) {
  return group.player == side && group.theaterBox < 1 && group.delay < 1;
}

// Base and transfer are cleared before the move to the reserve, so the group no longer refers to a
// base that its side has lost.
void RetireGroup(AirGroupId id) {
  gAirGroups[id].base = 0;
  gAirGroups[id].transferTo = 0;
  SendAirGroupToReserve(id);
}

// Moves the base's groups away; false once a group finds no base from 1945 on, which ends the search for the turn.
bool EvacuateBase(CityId city, Side side) {
  const Hex hex = CityHex(city);
  const UnitId base = gCities[city].abUnit;
  // Set before any group is looked at, so it holds even when the evacuation stops early.
  gUnits[base].maxTOE = 1;
  for (const AirGroupId id : AirGroupIds()) {
    airGroup_s& group = gAirGroups[id];
    if (!IsGroupAtHome(group, side) || group.base != base) continue;
    const UnitId safer = FindAirBaseNear(hex, side, kSaferBaseRadius, false);
    if (safer >= 1) {
      group.base = static_cast<std::int16_t>(safer);
      group.transferTo = 0;
    } else if (gGame.year >= 1945) {
      // This group and those after it stay on the base, while groups already moved keep their new
      // one.
      return false;
    } else {
      SendAirGroupToReserve(id);
    }
  }
  return true;
}

// A group with base 0 has none to lose, so only its command can make this true. For a base in a
// city, either the unit or the city in other hands is enough.
bool HasLostItsBase(const airGroup_s& group, Side side) {
  if (group.base > 0) {
    const unit_s& base = gUnits[group.base];
    if (base.player != side) return true;
    if (base.atCity > 0 && gCities[base.atCity].player != side) return true;
  }
  if (group.airDivIndex > 0) {
    const airDiv_c* aog = gAirDivs.Find(group.airDivIndex);
    if (aog != nullptr && aog->player != group.player) return true;
  }
  return false;
}

void RetireGroupsWithoutBase(Side side) {
  for (const AirGroupId id : AirGroupIds()) {
    const airGroup_s& group = gAirGroups[id];
    if (IsGroupAtHome(group, side) && HasLostItsBase(group, side)) RetireGroup(id);
  }
}

// The trace must lie from 1 to 999: a city at 0 is left alone just like one at 1000.
bool IsCityToEvacuate(CityId city, Side side) {
  const city_s& record = gCities[city];
  if (record.x < 1 || record.player != side) return false;
  const Hex hex = CityHex(city);
  const int trace = gSupplyTrace.get(hex);
  return trace >= 1 && trace < kCityNetworkLimit && !HexHasUnitOfOBClass6(hex) && IsExposed(hex);
}

}  // namespace

void EvacuateExposedAirBases() {
  const Side side = gGame.side;
  for (const CityId city : CityIds()) {
    const city_s& record = gCities[city];
    if (record.abUnit <= 0 || record.x <= 0 || record.player != side || !IsExposed(CityHex(city))) continue;
    if (!EvacuateBase(city, side)) break;
  }
  // Reached even when the loop above broke off.
  RetireGroupsWithoutBase(side);
  RetireGroupsWithoutBase(OtherSide(side));
}

void EvacuateExposedCityUnits() {
  const Side side = gGame.side;
  for (const CityId city : CityIds()) {
    if (!IsCityToEvacuate(city, side)) continue;
    for (const UnitId id : UnitIds()) {
      unit_s& unit = gUnits[id];
      if (UnitObType(id) == kToeTypeFort || unit.atCity != city || unit.hq == kHqAirBase) continue;
      unit.atCity = 0;
      unit.theaterBox = static_cast<std::int16_t>(ReserveBoxOf(side));
    }
  }
}

}  // namespace qv
