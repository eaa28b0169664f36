/*
 * Counts the German formations and headquarters in the East Front box, adjusts force values by
 * unit kind and shifts the morale of the formations there. The morale changes turn a force value
 * or the size of an air group into a percentage chance, which each formation then rolls against
 * separately. They read the shared gUnitForceTable, which is refreshed first only when morale is
 * raised.
 */
#include <algorithm>

#include "engine/random.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/air_group.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/orders/force_totals.h"
#include "game/rules/fronts/east_front.h"
#include "game/rules/fronts/force_table.h"
#include "game/rules/unit/unit_counts.h"
#include "game/rules/unit/unit_kinds.h"

namespace qv {

Table<UnitForceEntry, kUnitSlots> gUnitForceTable;

namespace {

// What a gun or vehicle of a support unit is worth at par morale.
constexpr int kForcePerGunOnMap = 4;
constexpr int kForcePerGunOffMap = 10;
constexpr int kForcePerDirectFireWeapon = 5;
constexpr int kParMorale = 65;

constexpr int kMaxMoraleChance = 75;
constexpr int kMoraleCeiling = 90;
constexpr int kMoraleFloor = 40;
constexpr int kMotorizedMoraleStep = 5;
constexpr int kFootMoraleStep = 3;
constexpr int kAirGroupMoraleStep = 2;

bool IsGermanFrontFormation(const unit_s& unit) {
  return unit.nat == kNationGermany && unit.delay == kDelayEastFront && unit.hq <= kHqNone;
}

// Morale counts twice, with rounding after each division: a value of 40 at morale 80 becomes 49,
// then 60. At par morale the value is unchanged.
int ScaleByMoraleSquared(std::int64_t value, int morale) {
  return static_cast<int>(value * morale / kParMorale * morale / kParMorale);
}

void ShiftFrontMorale(int chance, int step, bool raise) {
  chance = std::min(chance, kMaxMoraleChance);
  for (UnitId id : UnitIds()) {
    unit_s& unit = gUnits[id];
    if (!IsGermanFrontFormation(unit) || RandomBelow(100) >= chance) continue;
    // The limits decide whether a step is taken, not where it ends: 89 plus a step of 5 gives 94.
    if (raise && unit.morale < kMoraleCeiling) unit.morale += step;
    if (!raise && unit.morale > kMoraleFloor) unit.morale -= step;
  }
}

}  // namespace

int CountGermanFrontDivisions(bool excludeRefit) {
  int divisions = 0;
  for (UnitId id : UnitIds()) {
    if (gUnits[id].type <= 0 || !IsGermanFrontFormation(gUnits[id])) continue;
    if (excludeRefit && gGame.unitStatus[id] == UnitStatus::Refit) continue;
    // Anything larger than a division still counts as one.
    if (UnitSizeValue(id) >= kDivisionSizeValue) ++divisions;
  }
  return divisions;
}

int CountGermanFrontHqs(int level) {
  int hqs = 0;
  for (UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    // IsGermanFrontFormation() cannot serve here, because it turns headquarters away.
    if (unit.nat == kNationGermany && unit.delay == kDelayEastFront && unit.hq == level) ++hqs;
  }
  return hqs;
}

void ComputeUnitForceValue(UnitId id) {
  const unit_s& unit = gUnits[id];
  int& force = gUnitForceTable[id].force;
  if (IsUnitObType7Or17Or18(id)) {
    const int perGun = unit.x > 0 ? kForcePerGunOnMap : kForcePerGunOffMap;
    force = ScaleByMoraleSquared(perGun * CountUnitGuns(id, false, false), unit.morale);
  } else if (IsUnitObType8(id) || IsAntiAircraftUnit(id)) {
    const int weapons = CountUnitAfv(id, false, false) + CountUnitGuns(id, false, false);
    force = ScaleByMoraleSquared(kForcePerDirectFireWeapon * weapons, unit.morale);
  } else if (unit.motorized > kMotorizedNone) {
    // Doubles what the entry already holds, so the entry must be filled first, and a second call
    // doubles it again.
    force *= 2;
  }
}

void AdjustFrontMorale(UnitId id, bool raise) {
  constexpr int kForcePerPercent = 50;
  if (raise) ComputeFrontForceValues();
  // The random part rounds the chance up or down in proportion: a force of 120 gives 2 percent, or
  // 3 when the roll is 30 or more.
  const int chance = (RandomBelow(kForcePerPercent) + gUnitForceTable[id].force) / kForcePerPercent;
  // When morale is lowered, the chance has come from the force already in the table. The step
  // depends on this unit, not on the formations that receive it.
  ShiftFrontMorale(chance, gUnits[id].motorized == kMotorizedPermanent ? kMotorizedMoraleStep : kFootMoraleStep, raise);
}

void AdjustFrontMoraleByAirGroup(AirGroupId group, bool raise) {
  constexpr int kChanceSpread = 40;
  if (raise) ComputeFrontForceValues();
  // A group with 30 ready gives a chance of 30 to 69 percent; from 75 ready the cap applies
  // whatever the roll.
  ShiftFrontMorale(RandomBelow(kChanceSpread) + gAirGroups[group].ready, kAirGroupMoraleStep, raise);
}

}  // namespace qv
