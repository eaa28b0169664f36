/*
 * Turns a unit's element slots into one attack or defence figure. Slots are valued by type,
 * terrain, experience, morale and fatigue, then summed, multiplied for the position and scaled for
 * supply, weather and strength. UnitEffectiveCombatValue runs this chain, and sends city forts to
 * a sum over their garrison and air bases to a count of planes. An ordinary query leaves its
 * result in the unit, where a later cached query looks before computing. Products are formed in 64
 * bits or in double and clamped by Bounded on the way back to int.
 */
#include "game/rules/unit/combat_value.h"

#include <algorithm>
#include <climits>

#include "game/air/detection.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/air_group.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/toe.h"
#include "game/orders/unit_relations.h"
#include "game/rules/hex/defensive_ground.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/supply/unit_stocks.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/run_flags.h"
#include "game/turn/supply/supply_draws.h"
#include "game/turn/weather/weather.h"

namespace qv {
namespace {

constexpr int kOpenTerrain = 0;
constexpr int kMenPerSquad = 10;
// The fatigue at which an element would be worth nothing.
constexpr int kExhaustion = 300;
constexpr int kLoadedDivisor = 8;
// A reserve is not in its positions unless they are at least this strong.
constexpr int kFortStrengthThatHoldsReserves = 6;
// From this terrain multiplier on, an isolated unit holds out as well as a supplied one.
constexpr int kStronghold = 5;
constexpr int kMaxEstimateError = 10;

// Leaves room for the sums and multiples that callers form.
int Bounded(double value) { return static_cast<int>(std::clamp<double>(value, INT_MIN / 8, INT_MAX / 8)); }

// The product is formed in 64 bits before the division, so it cannot overflow, and the quotient is
// cut towards zero: Scaled(250, 15, 100) is 3750 / 100 = 37.
int Scaled(int value, int numerator, int denominator) { return Bounded(std::int64_t{value} * numerator / denominator); }

const groundType_s& ClassOf(ElementId element) { return gGroundTypes.get(gGroundElements.get(element).type); }

// Each division truncates before the next factor applies, so reordering the factors changes
// results. A type value of 1000 with experience 80, morale 50 and fatigue 60 becomes 800, then
// 400, then 400 * 240 / 300 = 320.
int SlotValue(const elementSlot_s& slot, int count, int terrainClass, int morale) {
  std::int64_t value = ElementTypeValue(slot.u, count, terrainClass);
  const int category = ClassOf(slot.u).classGroup;
  if (category == kCategoryInfantry || category == kCategoryMechInfantry) {
    // Infantry counts by its men, with ten as the norm: a squad of 12 is worth 1.2 times its type
    // value, one of 8 only 0.8 times.
    value = value * gGroundElements.get(slot.u).men / kMenPerSquad;
  }
  return Bounded(value * slot.exp / 100 * morale / 100 * (kExhaustion - slot.fat) / kExhaustion);
}

// Gives a reference into the unit, so that callers can test the field and write it through the
// same call.
std::int32_t& StoredValue(unit_s& unit, CombatRole role) {
  return role == CombatRole::Attack ? unit.combatValue0 : unit.combatValue1;
}

std::int32_t& StoredEstimate(unit_s& unit, CombatRole role) {
  return role == CombatRole::Attack ? unit.reconValue0 : unit.reconValue1;
}

// The field is read after EstimateCombatValues has run, so that whatever the call writes there is
// what the caller gets.
int Estimate(UnitId id, CombatRole role) {
  EstimateCombatValues(id);
  return StoredEstimate(gUnits[id], role);
}

// Goes back through UnitEffectiveCombatValue for the garrison with the caller's options, so an
// ordinary query of a fort also stores the values of the units inside it.
int GarrisonValue(UnitId fort, CombatRole role, CombatValueOptions options) {
  int sum = 0;
  for (UnitId id : CountedUnitIds()) {
    const unit_s& unit = gUnits[id];
    // No fort stands in another, and a file that says so must not send the sum round in circles.
    if (unit.attachedToFort != fort || unit.hq > kHqNone || ToeOf(unit).obClass == kToeClassCityFort) continue;
    if (IsUnitOnMap(id)) sum = Bounded(sum + UnitEffectiveCombatValue(id, role, options));
  }
  return sum;
}

// Counts aircraft and knows no terrain, supply or morale. With 20 ready, 5 damaged and 3 in
// reserve a base is worth 20 in attack and 28 in defence. Groups with a delay are left out.
int AirBaseValue(UnitId base, CombatRole role) {
  int planes = 0;
  for (AirGroupId id : AirGroupIds()) {
    const airGroup_s& group = gAirGroups[id];
    if (group.base != base || group.delay > 0) continue;
    planes += group.ready + (role == CombatRole::Defence ? group.damaged + group.reserve : 0);
  }
  return planes;
}

// Fort level 3 gives 4. A built-up bonus of 2 makes that 6, and then the country bonus is not
// looked at. The built-up test comes before the one for reserves, so a reserve in a town keeps the
// full sum, while in open country at fort level 3 it drops to 1.
int DefenceMultiplier(const unit_s& unit, Hex hex) {
  if (unit.loaded != kLoadedNone) return 1;
  const int fort = HexFortLevel(hex) + 1;
  if (const int builtUp = BuiltUpBonus(hex); builtUp > 0) return fort + builtUp;
  return unit.reserve != 0 && fort < kFortStrengthThatHoldsReserves ? 1 : fort + CountryBonus(hex);
}

// Preparation is a percentage on top, and counts in attack alone: 500 with a preparation of 40
// becomes 700.
int WithPreparation(int value, const unit_s& unit, CombatRole role) {
  return role == CombatRole::Attack ? value + Scaled(value, unit.comPrep, 100) : value;
}

// Units with a map position of their own or a delay are skipped. The rest count without their
// disrupted elements and as if in open terrain, whatever the parent's hex, but with their own
// morale and preparation. The parent's position multiplier is applied to the sum later.
int AttachedValue(UnitId parent, CombatRole role) {
  if (UnitsUnder(parent).empty() || (gUnits[parent].hq <= kHqNone && !CanHaveAttachedUnits(parent))) return 0;
  std::int64_t sum = 0;
  for (UnitId id : UnitsUnder(parent)) {
    const unit_s& unit = gUnits[id];
    if (unit.x > 0 || unit.delay > 0) continue;
    for (const elementSlot_s& slot : unit.sqd) {
      if (slot.u > 0)
        sum += WithPreparation(SlotValue(slot, slot.num - slot.dis, kOpenTerrain, unit.morale), unit, role);
    }
  }
  return Bounded(sum);
}

// For skis in snow, and for men on foot when the order at hand is to attack a mountain.
double SpecialistFactor(UnitId id, Hex hex) {
  double factor = 1;
  if (gHexes.contains(hex) && UnitNameContains(id, "Ski")) {
    const int ground = HexGroundCondition(hex);
    factor = ground == kGroundHeavySnow ? 3 : ground == kGroundSnow ? 2 : 1;
  }
  // This looks at the target of the selected stack and not at `hex`, so the same unit can rate
  // differently as the selection changes. A ski unit with 3 from heavy snow reaches 6 against such
  // a target.
  if (!IsHexTerrain4(gGame.selectedStack.target)) return factor;
  if (IsSkiUnit(id)) return factor * 2;
  return ToeOf(id).type == kToeTypeInfantry && ToeOf(id).mtzType == 0 ? factor * 1.25 : factor;
}

// What the unit is worth on its ground with the stocks that it has.
int ValueInPosition(UnitId id, Hex hex, CombatRole role, CombatValueOptions options) {
  unit_s& unit = gUnits[id];
  const bool defending = role == CombatRole::Defence;
  const int multiplier = defending ? DefenceMultiplier(unit, hex) : 1;

  // An attacker is rated as in open terrain with a multiplier of 1; the ground under it matters to
  // a defender only.
  int sum = UnitElementsValue(id, defending ? MapCodeToClass(HexTerrain(hex)) : kOpenTerrain, options.readyOnly);
  if (unit.loaded != kLoadedNone) sum /= kLoadedDivisor;
  sum = WithPreparation(sum, unit, role);
  if (!options.noAttached) sum += AttachedValue(id, role);

  int value = Bounded(sum * SpecialistFactor(id, hex) * multiplier);
  // Drops an estimate that has drifted too far above the truth: at a value of 50, 501 is cleared
  // and 500 stays. This runs before the cuts for isolation and supply, and for raw queries as
  // well, so even those can change the unit.
  if (StoredEstimate(unit, role) > std::int64_t{kMaxEstimateError} * value) StoredEstimate(unit, role) = 0;
  // An attacker's multiplier is 1, so when isolated it is halved anywhere but in a fortified port.
  if (unit.inSupply == 0 && multiplier < kStronghold && !IsFortifiedPort(hex)) value /= 2;
  return Bounded(ScaleBySupplyShortage(id, static_cast<float>(value)));
}

// The effect is in thousandths, so 700 leaves 70 percent. Zero, and 1000 or more, change nothing.
int ScaleByWeather(int value, Hex hex) {
  const int perMille = HexWeatherEffect(hex);
  return perMille > 0 && perMille < 1000 ? Scaled(value, perMille, 1000) : value;
}

// Every condition has to hold before the division: an Axis unit that is not Finnish, the first
// winter, a known hex under heavy snow, and no skis. In January 1942 a value of 300 falls to 200.
int ScaleByFirstWinter(int value, UnitId id, Hex hex) {
  const unit_s& unit = gUnits[id];
  if (unit.player != kSideAxis || unit.nat == kNationFinland || !IsFirstWinterDecToFeb()) return value;
  if (!gHexes.contains(hex) || HexGroundCondition(hex) != kGroundHeavySnow || IsSkiUnit(id)) return value;
  return static_cast<int>(value / FirstWinterDivisor());
}

// The computer opponent reckons with the morale level twice over.
int AsTheComputerSeesIt(int value, const unit_s& unit) {
  // At level 110 a value of 1000 becomes 1100 and then 1210; at level 90 it becomes 900 and then
  // 810.
  if (!gGame.computerTurnActive) return value;
  const int level = gGame.options.get(unit.player).moraleLevel;
  return Scaled(Scaled(value, level, 100), level, 100);
}

}  // namespace

int UnitEffectiveCombatValue(UnitId id, CombatRole role, CombatValueOptions options) {
  unit_s& unit = gUnits[id];
  // Zero means that nothing is stored, so a unit that is truly worth 0 is computed again at each
  // cached query.
  if (options.useCached && StoredValue(unit, role) > 0) return Estimate(id, role);
  if (gEditorActive) unit.routed = 0;
  // Air bases pass this test even when routed, because their worth is counted in planes further
  // down.
  if (unit.hq != kHqAirBase && (unit.routed != 0 || TestUnitAndAttached(id))) return 0;
  // Forts and air bases return before the store at the end, so their own stored values are not
  // written here.
  if (ToeOf(unit).obClass == kToeClassCityFort) return GarrisonValue(id, role, options);
  if (unit.hq == kHqAirBase) return AirBaseValue(id, role);

  const Hex hex = GetUnitHex(id);
  // The computer rates its own units as attackers in either role.
  const bool active = role == CombatRole::Attack || (gGame.computerTurnActive && unit.player == gGame.side);
  int value = ValueInPosition(id, hex, role, options);
  if (!options.fiftieths && !options.raw)
    value = active ? ScaleByWeather(value, hex) : ScaleByFirstWinter(value, id, hex);
  // Unlike weather and supply scaling, this halving has no test of the options, so raw figures
  // include it.
  if (active && !IsUnitAtFullStrength(id)) value /= 2;
  if (!options.raw) value = ScaleByUnitSupply(id, value, false);

  // A defending reserve gets its value returned but not stored.
  if (!active && unit.reserve != 0 && !options.raw) return AsTheComputerSeesIt(value, unit);
  if (options.fiftieths) return value / 50;
  if (options.raw) return value;

  if (unit.delay != kDelayEastFront) value = AsTheComputerSeesIt(value, unit);
  // Reached only without `raw` and `fiftieths`, whose figures are on another scale and would
  // mislead later cached queries.
  StoredValue(unit, role) = value;
  return options.useCached ? Estimate(id, role) : value;
}

void RecomputeCombatValues() {
  for (UnitId id : CountedUnitIds()) {
    unit_s& unit = gUnits[id];
    if (unit.hq > kHqNone || !IsUnitOnMap(id)) continue;
    // Clearing comes first because some paths return without storing, such as a routed unit or a
    // defending reserve. Without it they would keep the value of an earlier state.
    unit.combatValue0 = 0;
    unit.combatValue1 = 0;
    UnitEffectiveCombatValue(id, CombatRole::Attack);
    UnitEffectiveCombatValue(id, CombatRole::Defence);
  }
}

// Terrain class 1 gives a cover of 2, class 2 a cover of 4. At a combat value of 40, ten elements
// are worth 400 in the open; in class 2 that is 1600 for infantry and 100 for an AFV. Categories
// not named in the switch stay at 400.
int ElementTypeValue(ElementId element, int amount, int terrainClass) {
  if (amount < 1) return 0;
  const groundType_s& elementClass = ClassOf(element);
  const int cover = terrainClass == 1 ? 2 : terrainClass == 2 ? 4 : 1;
  std::int64_t value = std::int64_t{elementClass.combatValue} * amount;
  switch (elementClass.classGroup) {
    case kCategorySpWeapon:
    case kCategoryArmoredCar:
    case kCategorySpArtillery:
    case kCategoryAfv: value /= cover; break;
    case kCategoryInfantry:
    case kCategoryMechInfantry:
    case kCategoryInfantryWeapon: value *= cover; break;
    default: break;
  }
  return Bounded(IsElementOutdated(element) ? value / 2 : value);
}

// Looks at year and month alone, so the caller must first make sure that it is that winter: 2 in
// 1941, 1.5 in January 1942, 1.33 in other months.
double FirstWinterDivisor() { return gGame.year < 1942 ? 2 : gGame.month == 1 ? 1.5 : 1.33; }

// A year of 0 means that the element never becomes outdated. The named year itself still counts in
// full: with 1941 the halving starts in 1942.
bool IsElementOutdated(ElementId element) {
  const int lastYear = gGroundElements.get(element).scrapAfterYear;
  return lastYear > 0 && gGame.year > lastYear;
}

int UnitElementsValue(UnitId id, int terrainClass, bool readyOnly) {
  const unit_s& unit = gUnits[id];
  std::int64_t sum = 0;
  for (const elementSlot_s& slot : unit.sqd) {
    if (slot.u <= 0 || slot.num <= 0) continue;
    // Disrupted elements are part of `num`, while damaged ones are held apart in `dam`: 10 with 3
    // disrupted counts as 7 when only ready ones are wanted.
    sum += SlotValue(slot, readyOnly ? slot.num - slot.dis : slot.num, terrainClass, unit.morale);
  }
  return Bounded(sum);
}

}  // namespace qv
