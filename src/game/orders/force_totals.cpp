/*
 * Adds up forces and production, and brings air bases and visible damage up to date. The front
 * calculation stores a value for each German unit in the east front box and puts the weighted
 * total in entry 0 of the same table. Production runs from SumSideProduction through CityOutput to
 * the single factory slot, and the kind passed along picks the formula: positive kinds are element
 * classes, while 0, -1 and -2 have meanings of their own.
 */
#include "game/orders/force_totals.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/random.h"
#include "game/air/air_base.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/city.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/sides.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/rules/city/factory_slots.h"
#include "game/rules/fronts/east_front.h"
#include "game/rules/fronts/force_table.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/fog_of_war.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/sides.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/state/run_flags.h"
#include "game/turn/economy/production.h"

namespace qv {
namespace {

constexpr int kSurpriseRange = 20;
constexpr int kSurpriseBombingRange = 10;
constexpr int kSurpriseDamagePerSize = 30;
constexpr int kFullDetection = 10;

constexpr int kResourcesNeeded = 0;
constexpr int kGroundElementOutput = -1;
constexpr int kAircraftOutput = -2;
constexpr NationId kFirstNationWithoutProduction = 40;
constexpr ElementId kLastResourceElement = 1530;

bool IsInEastFrontBox(const unit_s& unit) { return unit.nat == kNationGermany && unit.delay == kDelayEastFront; }

int ValueFrontUnit(UnitId id) {
  // A reference into the table, so the steps below change the stored value directly.
  int& force = gUnitForceTable[id].force;
  force = UnitFrontForceValue(id);
  if (IsSupportUnit(id)) {
    ComputeUnitForceValue(id);
  } else if (gUnits[id].motorized > kMotorizedNone) {
    force *= 2;
  }
  if (gGame.IsComputerRun(kSideAxis) || gGame.IsComputerRun(kSideSoviet)) {
    // Widened to 64 bits so that the product cannot overflow before the division. A morale level
    // at half of kNormalLevel halves the force.
    force = static_cast<int>(std::int64_t{force} * gGame.options.get(gUnits[id].player).moraleLevel / kNormalLevel);
  }
  return force;
}

// Half of the total depends on having what is required, of which a fifth more still counts.
std::int64_t WeighByCoverage(std::int64_t total, int present, int required) {
  if (required <= 0) return total / 2;
  // With 10 required, a total of 1000 becomes 500 when none are present, 750 with 5, 1000 with 10
  // and 1100 from 12 on.
  return (total + total * std::min(present, required * 6 / 5) / required) / 2;
}

bool IsExposedToSurprise(const unit_s& base) {
  return gEditorActive && gGame.side == kSideAxis && base.player == kSideSoviet && base.nat == kNationSovietUnion &&
         IsOpeningTurnJune1941();
}

// Distance sets how hard a base is hit. At 20 hexes or more nothing changes, from 10 to 19 just
// the detection is rolled, and below 10 detection is full and a base at a city is damaged as well.
void PrepareSurprisedBase(UnitId id) {
  unit_s& base = gUnits[id];
  const int distance = DistanceToNearestEnemy(base.hex(), kSideSoviet, kSurpriseRange);
  if (distance >= kSurpriseRange) return;
  base.airBaseStatus = 1;
  if (distance >= kSurpriseBombingRange) {
    base.detect = static_cast<std::uint8_t>(kFullDetection / 2 + RandomFromOne(kFullDetection / 2));
  } else {
    base.detect = kFullDetection;
    if (base.atCity > 0 && gCities.contains(base.atCity)) {
      city_s& city = gCities[base.atCity];
      // City and unit get separate rolls, so their damage may differ. Both scale with the size of
      // the base.
      city.abDamage = static_cast<std::uint8_t>(RandomFromOne(kSurpriseDamagePerSize * city.abSize));
      base.dam = static_cast<std::uint8_t>(RandomFromOne(kSurpriseDamagePerSize * city.abSize));
    }
  }
  SetupAirBase(id);
}

// The exceptions come before the general test. Italy is foreign to neither side, the Axis also
// accepts nations above Bulgaria other than the Soviet Union, and the Soviet side accepts France.
bool IsForeignTo(Side side, NationId nation) {
  if (nation == kNationItaly) return false;
  if (side == kSideAxis && nation > kNationBulgaria && nation != kNationSovietUnion) return false;
  if (side == kSideSoviet && nation == kNationFrance) return false;
  return NationSide(nation) != side;
}

int RailyardOutput(CityId id) {
  const city_s& city = gCities[id];
  if (!IsHexTraced(city.hex()) || !IsCityOnMap(id)) return 0;
  const int factor = city.depot == kDepotNationalSource ? 8 : 4;
  int output = 0;
  for (int slot : IdRange(0, kFactorySlots)) {
    if (FactorySlotClass(city, slot) != kClassRailyard) continue;
    // Five undamaged railyards give 100 * 5 * 4 / 10 = 200, or 400 at a national source; at 50
    // damage both figures halve.
    output += (100 - city.damage[slot]) * city.fNum[slot] * factor / 10;
  }
  return output;
}

int OutputPerFactoryPoint(int elementClass) {
  switch (elementClass) {
    case kClassHeavyIndustry:
    case kClassSyntheticFuel: return 8000;
    case kClassFuelPlant: return 2000;
    case kClassArmaments:
    case kClassTruck: return 200;
    default: return 0;
  }
}

template <class Model>
int EquipmentOutput(const Model& model, int factories) {
  // The cost is divided first and loses its remainder: a cost of 50 with 3 factories gives 2 * 3 *
  // 5 = 30. Before the model's starting month the output is 0.
  return YearMonthReached(model.month, model.year) ? model.buildCost / 20 * factories * 5 : 0;
}

int SlotOutput(CityId id, int slot, int kind) {
  const city_s& city = gCities[id];
  const int product = city.factory[slot];
  const int factories = city.fNum[slot];
  if (product == 0 || factories == 0 || city.delay[slot] != 0) return 0;
  // An aircraft is stored in the slot as its negated id, a ground element as a positive one.
  if (kind == kAircraftOutput) return product < 0 ? EquipmentOutput(gAircraft.get(-product), factories) : 0;
  if (kind == kGroundElementOutput) {
    // Products from kElementPort to 1530 are not equipment; they are reached through their class
    // further down.
    const bool isEquipment = product > 0 && (product < kElementPort || product > kLastResourceElement);
    return isEquipment ? EquipmentOutput(gGroundElements.get(product), factories) : 0;
  }
  if (FactorySlotClass(city, slot) != kind) return 0;
  // Whole hundreds count: a modifier of 50 with 3 armaments factories gives 150 / 100 = 1, so 200,
  // while 4 factories give 400.
  return ProductionModifier(id, kind) * factories / 100 * OutputPerFactoryPoint(kind);
}

int CityOutput(CityId id, int kind) {
  const city_s& city = gCities[id];
  if (kind == kResourcesNeeded) return city.resourceReq;
  if (kind == kClassRailyard) return RailyardOutput(id);
  // Resources and railyards are answered above this test, so they count in foreign cities too. The
  // other kinds yield nothing there.
  if (IsForeignTo(city.player, city.nat)) return 0;
  int output = 0;
  for (int slot : IdRange(0, kFactorySlots)) output += SlotOutput(id, slot, kind);
  return output;
}

}  // namespace

void ComputeFrontForceValues() {
  gUnitForceTable.clear();
  std::int64_t total = 0;
  for (UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    if (!IsInEastFrontBox(unit)) continue;
    if (unit.type < 1 || unit.hq > kHqNone) continue;
    const int force = ValueFrontUnit(id);
    // A unit on refit gets its value in the table but adds nothing to the total.
    if (gGame.unitStatus[id] != UnitStatus::Refit) total += force;
  }

  total = WeighByCoverage(total, CountGermanFrontDivisions(true), DivisionsRequired());
  const int divisions = CountGermanFrontDivisions(false);
  for (int level : {kHqArmyGroup, kHqArmy, kHqCorps}) {
    // Each weighing works on the result of the one before. With every requirement unmet to the
    // full, the divisions and the three HQ levels would halve the total four times, from 1600 to
    // 100.
    total = WeighByCoverage(total, CountGermanFrontHqs(level), HqsRequired(level, divisions));
  }
  gUnitForceTable[0].force = static_cast<int>(total);
}

void RefreshAirBasesAfterLoad() {
  // Counted in one pass over the groups and indexed by base, which spares a search through all
  // groups for each base.
  std::vector<std::int16_t> groupsAt(kUnitSlots);
  for (AirGroupId group : AirGroupIds()) {
    if (gUnits.contains(gAirGroups[group].base)) ++groupsAt[gAirGroups[group].base];
  }
  for (UnitId id : UnitIds()) {
    unit_s& base = gUnits[id];
    if (base.hq != kHqAirBase) continue;
    if (IsExposedToSurprise(base)) {
      PrepareSurprisedBase(id);
    } else if (base.airBaseStatus == 0) {
      SetupAirBase(id);
    }
    // For an air base, combatSupport holds the number of its air groups. It is set whether or not
    // the base was set up again.
    base.combatSupport = groupsAt[id];
  }
}

int SumSideProduction(Side side, int kind, NationId nation) {
  int total = 0;
  for (CityId id : CityIds()) {
    const city_s& city = gCities[id];
    if (city.player != side || city.nat >= kFirstNationWithoutProduction) continue;
    // A nation below 1 stands for all nations that can produce.
    if (nation < 1 || nation == city.nat) total += CityOutput(id, kind);
  }
  return total;
}

int GetLocationValueAsSeen(CityId id, int slot) {
  city_s& city = gCities[id];
  // Asking can change the city: damage not yet visible, in a city without a photo time, is made
  // visible and the current turn noted. Under fog of war a later call then returns this stored
  // figure, even if the real damage has moved on.
  if (city.facDamageVis[slot] == 0 && city.damage[slot] != 0 && city.timeAfterPhoto < 1) {
    city.timeAfterPhoto = gGame.turn;
    city.facDamageVis[slot] = city.damage[slot];
  }
  return FogOfWarHides(LocationOfCity(id)) ? city.facDamageVis[slot] : city.damage[slot];
}

}  // namespace qv
