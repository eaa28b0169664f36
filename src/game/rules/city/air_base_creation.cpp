/*
 * Creates a city's air base unit and picks the air HQ that it reports to. NameAirBaseOrAirHq
 * secures a free slot and a template before it changes anything, has SetUpBase build the unit
 * there and point the city at it, and then retires the base that the city had before. The HQ
 * search prefers the air HQ whose directive supports the side's high command, and otherwise
 * borrows from the nearest suitable base of the same nation.
 */
#include <algorithm>
#include <climits>
#include <string_view>

#include "engine/hex_grid.h"
#include "engine/random.h"
#include "game/air/directive.h"
#include "game/data/air_group.h"
#include "game/data/city.h"
#include "game/data/ground_element.h"
#include "game/data/sides.h"
#include "game/data/supply_records.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/orders/hq_assignment.h"
#include "game/rules/city/air_bases.h"
#include "game/rules/command/hq_search.h"
#include "game/rules/lifecycle/surplus_elements.h"
#include "game/rules/lifecycle/toe_lookup.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/name_search.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/supply/supply_needs.h"

namespace qv {
namespace {

constexpr UnitId kFirstAxisBaseSlot = 3000;
constexpr UnitId kFirstSovietBaseSlot = 4000;
constexpr int kNewBaseMorale = 60;
constexpr int kNewBaseExperience = 60;
constexpr int kExperienceSpread = 10;
constexpr int kTracePerMovePoint = 1000;

struct NationalAirHq {
  NationId nation;
  std::string_view name;
};
constexpr NationalAirHq kNationalAirHqs[] = {
    {kNationBritain, "RAF HQ"},
    {kNationUsa, "9th USAAF Air Force"},
    {kNationItaly, "Italian Air Command"},
    {kNationGermany, "Luftflotte Reich"},
};

bool IsAirHq(UnitId id) { return UnitIds().contains(id) && UnitIsAirHq(id); }
bool IsAirHqOnMap(UnitId id) { return IsAirHq(id) && IsUnitOnMap(id); }

// The owner of the directive that supports the side's high command, and so its whole army.
UnitId GroundSupportAirHq(Side side) {
  const UnitId highCommand = FindTopHqOfSide(side);
  const DirectiveId directive = highCommand > 0 ? FindSupportDirectiveOfGroundHq(highCommand) : 0;
  return directive > 0 ? gAirTask[directive].airHq : 0;
}

// The HQ of the nation's nearest other air base that qualifies; 0 when none does.
template <class Test>
UnitId HqOfNearestAirBase(UnitId base, Hex origin, NationId nation, Test qualifies) {
  UnitId hq = 0;
  int nearest = INT_MAX;
  for (UnitId id : UnitIds()) {
    const unit_s& other = gUnits[id];
    if (other.hq != kHqAirBase || other.type <= 0 || id == base) continue;
    if (other.player != gUnits[base].player || other.nat != nation || !qualifies(id)) continue;
    const int distance = HexStepDistance(origin, GetUnitHex(id));
    if (distance >= nearest) continue;
    nearest = distance;
    hq = other.hhq;
  }
  return hq;
}

UnitId FindNationalAirHq(NationId nation) {
  for (const NationalAirHq& row : kNationalAirHqs) {
    if (row.nation == nation) return FindUnitByName(row.name, /*exact=*/false);
  }
  return 0;
}

UnitId ChooseHqForNewBase(UnitId id) {
  const unit_s& base = gUnits[id];
  UnitId hq = GroundSupportAirHq(base.player);
  if (!IsAirHqOnMap(hq)) {
    hq = HqOfNearestAirBase(id, gCities[base.atCity].hex(), base.nat,
                            [](UnitId other) { return IsAirHqOnMap(gUnits[other].hhq); });
  }
  // An HQ of another side counts as none found. The national list is the last resort and gives 0
  // for a nation without a row.
  return hq > 0 && gUnits[hq].player == base.player ? hq : FindNationalAirHq(base.nat);
}

UnitId FindFreeBaseSlot(Side side) {
  // The search runs on to the end of the slots, so once 3000 to 3999 are taken an Axis base gets
  // one from 4000 up.
  for (UnitId id : IdRange(side == kSideSoviet ? kFirstSovietBaseSlot : kFirstAxisBaseSlot, kUnitSlots)) {
    if (gUnits[id].type <= 0) return id;
  }
  return 0;
}

// A new base has one squad of each kind of support and waits for the rest.
void AddCadre(unit_s& base) {
  for (int line = 0; line < kElementSlots; ++line) {
    elementSlot_s& slot = base.sqd[line];
    slot.u = ToeOf(base).sqd[line];
    // Two draws of 0 to 9, one taken off and one added, spread experience from 51 to 69, with
    // values near 60 the likeliest.
    const int experience = kNewBaseExperience - RandomBelow(kExperienceSpread);
    slot.exp = static_cast<std::uint8_t>(experience + RandomBelow(kExperienceSpread));
    if (slot.u > 0 && gGroundElements[slot.u].type == kClassSupportSquad) slot.num = 1;
  }
}

void SetUpBase(UnitId id, ToeId toe, Side side, CityId cityId, NationId nation, int status) {
  city_s& city = gCities[cityId];
  ClearUnit(id);
  gUnitSupply[id] = {};
  ForgetUnitPosition(id);

  unit_s& base = gUnits[id];
  base.name = city.name;
  base.airBaseStatus = static_cast<std::uint8_t>(status);
  base.nat = static_cast<std::int16_t>(nation);
  base.player = static_cast<std::int16_t>(side);
  base.hq = kHqAirBase;
  base.type = static_cast<std::int16_t>(toe);
  if (nation == kNationGermany) base.guards = kEliteLuftwaffe;
  base.morale = kNewBaseMorale;
  base.detect = 1;
  // A trace value of 4500 gives 5; the clamp keeps the result within a byte.
  base.inSupply =
      static_cast<std::uint8_t>(std::clamp(gSupplyTrace.get(city.hex()) / kTracePerMovePoint + 1, 0, UINT8_MAX));
  // AddCadre finds the template through the base's type, which must be set by now.
  AddCadre(base);
  SetUnitSupplyRequirement(id);

  // The city must be stored before the HQ is chosen, since ChooseHqForNewBase measures distances
  // from it.
  base.atCity = static_cast<std::int16_t>(cityId);
  city.abUnit = static_cast<std::int16_t>(id);
  SetUnitHq(id, ChooseHqForNewBase(id));
}

void RehouseAirGroups(UnitId from, UnitId to) {
  for (AirGroupId id : AirGroupIds()) {
    airGroup_s& group = gAirGroups[id];
    if (group.base != from) continue;
    group.base = static_cast<std::int16_t>(to);
    group.transferTo = 0;
  }
}

void ReplaceOldBase(UnitId oldBase, UnitId newBase, CityId city, bool keepSlot) {
  // The old unit's elements go back to the pools before its record is overwritten or cleared
  // below.
  ReturnUnitToPools(oldBase, city);
  if (keepSlot) {
    // The new base moves into the old slot, so air groups that name that slot stay valid without
    // rehousing. The slot in which it was built is freed again.
    CopyUnit(oldBase, newBase);
    ClearUnit(newBase);
    gCities[city].abUnit = static_cast<std::int16_t>(oldBase);
  } else {
    // The groups still name the old slot and would otherwise be based at an empty one.
    RehouseAirGroups(oldBase, newBase);
    ClearUnit(oldBase);
  }
}

}  // namespace

void NameAirBaseOrAirHq(Side side, CityId city, NationId nation, int status, bool keepSlot) {
  // Read before SetUpBase, which overwrites abUnit with the new slot.
  const UnitId oldBase = gCities[city].abUnit;
  const UnitId newBase = FindFreeBaseSlot(side);
  if (newBase == 0) return;
  const ToeId toe = FindToeByName(nation, "Air Base");
  if (toe <= 0) return;

  SetUpBase(newBase, toe, side, city, nation, status);
  // The city may still have named the very slot that was found empty.
  if (UnitIds().contains(oldBase) && oldBase != newBase) ReplaceOldBase(oldBase, newBase, city, keepSlot);
  // The count stays above the city's final slot. With `keepSlot` that is the old one, so the slot
  // used for building does not raise it.
  gUnitCount = std::max(gUnitCount, gCities[city].abUnit + 1);
}

// Differs from the choice for a new base: the neighbour must be on the map, but its HQ need not
// be. If no neighbour helps, the designated HQ is returned even when it is off the map, or 0 when
// there is none.
UnitId FindAirHqForAirBase(UnitId airBase, NationId nation) {
  const UnitId designated = GroundSupportAirHq(gUnits[airBase].player);
  if (IsAirHqOnMap(designated)) return designated;
  const UnitId neighbours = HqOfNearestAirBase(airBase, GetUnitHex(airBase), nation, [](UnitId other) {
    return IsUnitOnMap(other) && IsAirHq(gUnits[other].hhq);
  });
  return neighbours > 0 ? neighbours : designated;
}

}  // namespace qv
