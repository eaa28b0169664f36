/*
 * Puts numbers on what units and air groups are worth to a box, one category at a time and in
 * hundredths of a point. A unit's elements are summed slot by slot with a function that suits the
 * category, while an air group counts in the one category that its aircraft type and mission give
 * it. The two box sums add these values up and turn them into points; the defence items of a box
 * use the values in hundredths.
 */
#include <algorithm>

#include "engine/saturate.h"
#include "game/air/air_group.h"
#include "game/air/air_group_queries.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/ground_element.h"
#include "game/data/toe.h"
#include "game/rules/unit/combat_value.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/theatre/box_queries.h"
#include "game/theatre/defense.h"
#include "game/turn/supply/element_kinds.h"
#include "game/turn/units/unit_queries.h"

namespace qv {
namespace {

constexpr int kAirValueScale = 10;

using SlotValue = std::int64_t (*)(const unit_s&, const elementSlot_s&);

// Slots whose element id is outside the table are passed over, which lets the slot functions index
// the element table without a test of their own. The sum is kept in 64 bits and narrowed by the
// callers.
std::int64_t SumOverSlots(const unit_s& unit, SlotValue valueOf) {
  std::int64_t sum = 0;
  for (const elementSlot_s& slot : unit.sqd) {
    if (ElementIds().contains(slot.u)) sum += valueOf(unit, slot);
  }
  return sum;
}

int Undisrupted(const elementSlot_s& slot) { return slot.num - slot.dis; }

// What experience, morale and fatigue leave of a slot's fighting value.
std::int64_t ScaleByCondition(std::int64_t value, const unit_s& unit, const elementSlot_s& slot) {
  // Worked from left to right in 64 bits, each division dropping its remainder: a value of 1000
  // with experience 80, morale 50 and fatigue 30 goes to 800, 400 and then 360. Fatigue of 100
  // takes off just a third.
  return slot.exp * value / 100 * unit.morale / 100 * (300 - slot.fat) / 300;
}

std::int64_t SlotGroundValue(const unit_s& unit, const elementSlot_s& slot) {
  if (Undisrupted(slot) <= 0) return 0;
  std::int64_t value = ElementTypeValue(slot.u, Undisrupted(slot), 0);
  const int category = GroundElementCategory(slot.u);
  // Infantry is weighted by the men in an element: 10 men leave the value as it is, 12 raise it by
  // a fifth.
  if (category == kCategoryInfantry || category == kCategoryMechInfantry) {
    value = gGroundElements[slot.u].men * value / 10;
  }
  return ScaleByCondition(value, unit, slot);
}

std::int64_t SlotArtilleryValue(const unit_s& unit, const elementSlot_s& slot) {
  if (Undisrupted(slot) <= 0 || !IsElementTypeInFireList(slot.u)) return 0;
  // Only the first weapon counts, and its two ratings together are held within 1 to 10: 3 and 4
  // give 7 for each undisrupted element, 14 and 9 give 10.
  const device_s& weapon = gDevices.get(gGroundElements[slot.u].wpn[0]);
  return ScaleByCondition(std::clamp(weapon.antiArmor + weapon.antiSoft, 1, 10) * Undisrupted(slot), unit, slot);
}

bool IsEngineerSquad(int elementClass) { return elementClass == 19 || elementClass == 20; }

std::int64_t SlotConstructionValue(const unit_s& unit, const elementSlot_s& slot) {
  if (slot.num <= 0) return 0;
  const ground_s& element = gGroundElements[slot.u];
  // Disrupted elements count here, unlike in the fighting values. Ten elements with fatigue 50
  // make an effort of 1500: labour squads give 15, engineer squads with experience 60 give 45, and
  // other elements of 10 men with that experience give 2, if the unit is in supply.
  const std::int64_t effort = (200 - slot.fat) * slot.num;
  if (element.type == kClassLaborSquad) return effort / 100;
  if (IsEngineerSquad(element.type)) return slot.exp * (effort / 100) * 5 / 100;
  return unit.inSupply ? element.men * effort / 200 * slot.exp / 2000 : 0;
}

// The weights are not those by which units dig in on the map.
int BoxConstructionValue(const unit_s& unit) {
  // The added 1 keeps a need of 0 from dividing by zero. Supply of 100 against a need of 199 gives
  // 50 percent; the next line holds the share within 20 to 100, so a unit without supply still
  // works at a fifth.
  const std::int64_t supplied = unit.sup * std::int64_t{100} / (std::max(unit.sNeed, 0) + std::int64_t{1});
  return Saturate<int>(std::clamp<std::int64_t>(supplied, 20, 100) * SumOverSlots(unit, SlotConstructionValue) / 100);
}

bool IsArtilleryType(int toeType) {
  return toeType == kToeTypeArtillery || toeType == kToeTypeAntiTank || toeType == kToeTypeMortar ||
         toeType == kToeTypeRocket;
}

// The one category in which an air group counts.
DefenseCategory CategoryOf(const airGroup_s& group) {
  switch (gAircraft.get(group.airType).type) {
    case kAircraftFighter:
    case kAircraftJetFighter:
    case kAircraftFloatFighter: return kBoxValueFighter;
    // The mission decides here, so a group of fighter-bombers changes category along with its
    // mission.
    case kAircraftFighterBomber: return group.mission == kAirMissionBomber ? kBoxValueBomber : kBoxValueFighter;
    case kAircraftNightFighter: return kBoxValueNightFighter;
    case kAircraftTacticalBomber:
    case kAircraftLevelBomber:
    case kAircraftTorpedoBomber: return kBoxValueBomber;
    case kAircraftRecon:
    case kAircraftPatrol:
    case kAircraftFloatPlane: return kBoxValuePatrol;
    case kAircraftTransport: return kBoxValueTransport;
    default: return kBoxValueNone;
  }
}

}  // namespace

int UnitCombatValue(UnitId id) {
  // This way out, like the next one, leaves the values stored in the unit untouched.
  if (IsUnitInReserveBox(id)) return UnitEffectiveCombatValue(id, CombatRole::Attack);
  if (TestUnitAndAttached(id)) return 1;

  unit_s& unit = gUnits[id];
  int value = Saturate<int>(SumOverSlots(unit, SlotGroundValue));
  // The two halvings add up: from 1000, a security unit at full strength in the garrison box keeps
  // 1000, while another unit below full strength comes down to 250.
  if (!IsUnitAtFullStrength(id)) value /= 2;
  const bool securityInGarrison = unit.theaterBox == kBoxGarrison && UnitIsObType19(id);
  if (!securityInGarrison) value /= 2;
  // The unit keeps the value from before the lower limit, so it can hold 0 while the caller gets
  // 1. Asking for the value thus changes the unit.
  unit.combatValue0 = unit.reconValue0 = value;
  return std::max(value, 1);
}

int UnitCategoryValue(UnitId id, int category) {
  const unit_s& unit = gUnits[id];
  const int type = ToeOf(unit).type;
  switch (category) {
    case kBoxValueGround: return UnitCombatValue(id);
    case kBoxValueArtillery: return IsArtilleryType(type) ? Saturate<int>(SumOverSlots(unit, SlotArtilleryValue)) : 0;
    case kBoxValueEngineer: return type == kToeTypeEngineer ? UnitEngineerValue(id) : 0;
    case kBoxValueConstruction: return type == kToeTypeConstruction ? BoxConstructionValue(unit) : 0;
    // Flak ends up here too; UnitThBoxDefense fills it in for anti-aircraft units.
    default: return 0;
  }
}

int AirGroupCategoryValue(AirGroupId id, int category) {
  const airGroup_s& group = gAirGroups[id];
  // A 0 means that the group belongs elsewhere; in its own category it counts for at least 1, even
  // with no aircraft ready.
  if (category != CategoryOf(group)) return 0;
  switch (category) {
    case kBoxValueFighter:
    case kBoxValueNightFighter: return std::max(kAirValueScale * AirGroupFighterValue(id, group.airType), 1);
    case kBoxValueBomber: return std::max(kAirValueScale * AirGroupBomberValue(id, group.airType), 1);
    case kBoxValuePatrol: return std::max(kAirValueScale * AirGroupSupportValue(id, group.airType), 1);
    case kBoxValueTransport: return std::max<int>(group.ready, 1);
    default: return 0;
  }
}

int BoxUnitCategoryValue(BoxId box, int category) {
  std::int64_t sum = 0;
  for (UnitId id : UnitsInBox(box)) sum += UnitCategoryValue(id, category);
  // Dividing after the sum keeps small values: three units of 60 make 1 point, where dividing each
  // would give 0.
  return Saturate<int>(sum / 100);
}

int BoxAirCategoryValue(BoxId box, int category) {
  // A caller that names no category gets the fighters.
  if (category == kBoxValueNone) category = kBoxValueFighter;
  std::int64_t sum = 0;
  for (AirGroupId id : AirGroupsInBox(box)) sum += AirGroupCategoryValue(id, category);
  // Unlike with units, a small positive sum still shows as 1 point: 40 gives 1, not 0.
  return sum > 0 ? std::max(Saturate<int>(sum / 100), 1) : 0;
}

}  // namespace qv
