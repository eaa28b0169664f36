// What the computer opponent takes each unit to be worth.
#include <algorithm>
#include <array>
#include <climits>
#include <optional>
#include <tuple>
#include <utility>

#include "game/ai/core/turn_state.h"
#include "game/ai/grids.h"
#include "game/ai/unit_values.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/city.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/leader.h"
#include "game/data/toe.h"
#include "game/rules/command/chain_of_command.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/supply/supply_network.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/supply/unit_stocks.h"
#include "game/rules/unit/combat_value.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/run_flags.h"
#include "game/turn/supply/element_kinds.h"
#include "game/turn/supply/supply_draws.h"
#include "game/turn/units/disbanding.h"

namespace qv {

// One entry for each unit slot. Entry 0 belongs to no unit: its `attack` holds the total attack
// value of the Axis and its `defence` that of everybody else.
Table<AIUnitValues, kUnitSlots> gAIUnitTable;

namespace {

using Value = std::int64_t;

// Stands in `attack` until the strength level of the unit is first asked for. Computed ratings are
// never negative, so the two cannot be confused.
constexpr int kNotValued = -1;
// The fatigue at which an element would be worth nothing.
constexpr int kExhaustion = 300;
constexpr int kFavouredLevel = 110;
constexpr int kSmallestCity = 5;
constexpr int kSmallestBigCity = 15;
// From this multiplier on, an isolated unit holds out as well as a supplied one.
constexpr int kStronghold = 5;

// While this is set the table is out of date, and the next read through AIUnitValuesOf fills it
// anew.
bool gAIUnitTableDue = false;

// Leaves room for the sums that callers form.
int Bounded(Value value) { return static_cast<int>(std::clamp<Value>(value, 0, INT_MAX / kUnitSlots * 64)); }

Value Divided(Value value, double divisor) { return static_cast<Value>(static_cast<double>(value) / divisor); }

bool IsGun(ElementId element) {
  const int category = GroundElementCategory(element);
  return category == kCategoryArtillery || category == kCategorySpArtillery;
}

Value WithAmmunition(Value value, ElementId element, const unit_s& unit) {
  if (!IsGun(element)) return value;
  // With a need of 100, a stock of 101 doubles the value of a gun, 75 to 100 leaves it alone and
  // 74 halves it.
  return unit.aNeed < unit.ammo ? value * 2 : unit.aNeed * 0.75 > unit.ammo ? value / 2 : value;
}

Value GroundElementAIValue(ElementId element, const unit_s& unit) {
  return WithAmmunition(gGroundTypes.get(gGroundElements.get(element).type).combatValue, element, unit);
}

// At least one element must be undisrupted, so the count `num - dis` that the valuations multiply
// by is always positive here.
bool IsFitSlot(const elementSlot_s& slot) { return slot.u > 0 && slot.num > slot.dis; }

bool IsAttachedAndPresent(const unit_s& unit) { return unit.x < 1 && unit.delay < 1; }

bool IsWholeDivision(UnitId id) { return gUnits[id].subTo < 1 && UnitNameContains(id, "Division"); }

bool LeadsAttachedUnits(UnitId id) {
  const unit_s& unit = gUnits[id];
  return unit.hq > kHqNone || (unit.nat == kNationGermany && IsWholeDivision(id)) ||
         (unit.nat == kNationSovietUnion && UnitNameContains(id, "Corps"));
}

bool IsOutOfAction(UnitId id) {
  // In the editor this question also changes the unit: its rout is cleared for good, and the test
  // below then sees it as not routed.
  if (gEditorActive) gUnits[id].routed = 0;
  return gUnits[id].routed != 0 || TestUnitAndAttached(id);
}

// How many times over experience and morale count.
int QualityWeight(const unit_s& unit) {
  // Only units of the side to move can gain this extra round, and only at a side level of 110 or
  // more.
  const int favour = unit.player == gGame.side && SideLevelPercent(unit.player) >= kFavouredLevel ? 1 : 0;
  // At posture 6 this is 6 / 4 + 1 = 2 rounds, or 3 with the favour.
  if (unit.player != kSideSoviet) return gAIPosture / 4 + 1 + favour;
  return (gGame.side == kSideAxis && DateIsBefore(1941, 11, 1) ? 3 : 2) + favour;
}

// The whole value of a formation and the value of its elements on open, close and built-up ground.
struct Values {
  Value whole = 0;
  std::array<Value, 3> byTerrainClass{};

  Values& operator+=(const Values& other) {
    whole += other.whole;
    for (int k = 0; k < 3; ++k) byTerrainClass[k] += other.byTerrainClass[k];
    return *this;
  }
  // Applies a scaling to the whole value and to each of the parts.
  template <class Scaling>
  Values& Scale(Scaling scaling) {
    whole = scaling(whole);
    for (Value& part : byTerrainClass) part = scaling(part);
    return *this;
  }
};

Value Seasoned(const unit_s& unit, const elementSlot_s& slot, Value value, int qualityWeight) {
  // Fatigue takes off a share of 300: ten ready elements worth 10 each at fatigue 75 give 10 * 225
  // * 10 / 300 = 75.
  value = value * (kExhaustion - slot.fat) * (slot.num - slot.dis) / kExhaustion;
  // Each round multiplies by experience and morale as percentages, so more rounds punish poor
  // units harder. At experience 60 and morale 50, a value of 750 falls to 225 after one round and
  // to 67 after two.
  for (int i = 0; i < qualityWeight; ++i) value = Bounded(unit.morale * (slot.exp * value / 100) / 100);
  return value;
}

Values ElementsValue(const unit_s& unit, int qualityWeight) {
  Values sum;
  for (const elementSlot_s& slot : unit.sqd) {
    if (!IsFitSlot(slot)) continue;
    sum.whole += Seasoned(unit, slot, GroundElementAIValue(slot.u, unit), qualityWeight);
    // The element is priced singly because Seasoned multiplies by the number of ready ones. Unlike
    // the whole value, these parts take no account of ammunition.
    for (int k = 0; k < 3; ++k)
      sum.byTerrainClass[k] += Seasoned(unit, slot, ElementTypeValue(slot.u, 1, k), qualityWeight);
  }
  return sum;
}

Values FormationValue(UnitId id) {
  // The weight of the leading unit is used for its attached units too.
  const int qualityWeight = QualityWeight(gUnits[id]);
  Values sum = ElementsValue(gUnits[id], qualityWeight);
  if (UnitsUnder(id).empty() || !LeadsAttachedUnits(id)) return sum;
  for (UnitId attached : UnitsUnder(id)) {
    // An attached unit that is delayed or has a map column of its own adds nothing.
    if (IsAttachedAndPresent(gUnits[attached])) sum += ElementsValue(gUnits[attached], qualityWeight);
  }
  return sum;
}

int Population(Hex hex) { return HexCityId(hex) > 0 ? gCities[HexCityId(hex)].pop : 0; }

int DefenceMultiplier(const unit_s& unit, Hex hex) {
  const int fort = gHexControl.get(hex).fortPoints / kFortPointsPerLevel;
  const int terrain = HexTerrain(hex);
  // The city case comes before the reserve case, so a reserve in a city gets the full multiplier.
  // A supplied unit in heavy urban terrain with population 20 and two fort levels gets (2 + 5) * 2
  // = 14.
  if (Population(hex) >= kSmallestCity) {
    const int streets = terrain == kTerrainHeavyUrban ? 5
                        : terrain == kTerrainUrban    ? 4
                        : terrain == kTerrainCity     ? 3
                                                      : 1;
    const bool supplied =
        (unit.inSupply > 0 && unit.inSupply <= kLongestNetworkSupply) || unit.inSupply == kSuppliedOffNetwork;
    return (fort + streets) * (Population(hex) >= kSmallestBigCity && supplied ? 2 : 1);
  }
  // A reserve outside a city gains nothing from terrain, nor from a fort below level 5.
  if (unit.reserve != 0 && fort < kStronghold) return 1;
  if (terrain == kTerrainMountain || terrain == kTerrainRough) return fort + 4;
  if (terrain == kTerrainForest || terrain == kTerrainSwamp) return fort + 3;
  return fort + (terrain == kTerrainWoods ? 2 : 1);
}

// For units of the side to move, a supply state of 0 is not enough: they must really be isolated.
bool IsCutOff(UnitId id) { return (gUnits[id].inSupply == 0 && gUnits[id].player != gGame.side) || IsUnitIsolated(id); }

bool HoldsOutWhenCutOff(Hex hex, int multiplier) {
  // Either a strong position or a big city with at least one full fort level saves an isolated
  // unit from being halved.
  return multiplier >= kStronghold ||
         (Population(hex) >= kSmallestBigCity && gHexControl.get(hex).fortPoints >= kFortPointsPerLevel);
}

Value WithStocks(UnitId id, Value value) { return Bounded(ScaleBySupplyShortage(id, static_cast<float>(value))); }

bool IsWinterHardened(UnitId id) {
  return gUnits[id].nat == kNationFinland || IsSkiUnit(id) || UnitNameContains(id, "Ski");
}

bool SuffersFirstWinter(UnitId id) {
  return IsFirstWinterDecToFeb() && gUnits[id].player == kSideAxis && GetUnitGroundCondition(id) == kGroundHeavySnow &&
         !IsWinterHardened(id);
}

// In fifths. The nearer an HQ is in the chain, the more its leader counts.
int UnitCommandRatingBonus(UnitId id) {
  const bool mechanised = gUnits[id].motorized == kMotorizedPermanent;
  int sum = 0;
  UnitId hq = HigherHq(id);
  // The weights are 8, 4, 2 and 1 for up to four HQs. If every rating is 6, each leader adds 18
  // times his weight, so the sum is 270 and the bonus 270 / 64 = 4, which makes the value four
  // fifths. With no HQ above, the bonus is 0 and so is the value multiplied by it.
  for (int weight = 8; weight > 0 && hq > 0; weight /= 2) {
    const leader_s& leader = gLeaders.get(gUnits[hq].leader);
    sum += weight * ((mechanised ? leader.armor : leader.land) + leader.morale + leader.admin);
    // An HQ that is its own superior ends the chain, or its leader would be counted again at each
    // lower weight.
    hq = HigherHq(hq) == hq ? 0 : HigherHq(hq);
  }
  return sum / 64;
}

Value WithWinterVehicles(UnitId id, Value value) {
  const unit_s& unit = gUnits[id];
  return IsFirstWinterDecToFeb() && (unit.nat == kNationSovietUnion || IsWinterHardened(id)) ? value * 2 : value;
}

Value WithWinterVehiclesAndLeaders(UnitId id, Value value, bool withUnitSupply) {
  value = WithWinterVehicles(id, value);
  // Supply is charged only to units of the side to move, and only if the caller asks for it.
  if (withUnitSupply && gUnits[id].player == gGame.side) value = ScaleByUnitSupply(id, Bounded(value), false);
  return value * UnitCommandRatingBonus(id) / 5;
}

Value WithSideLevel(const unit_s& unit, Value value) {
  const int level = SideLevelPercent(unit.player);
  // The percentage is applied twice: at level 110, a value of 1000 becomes 1100 and then 1210.
  // Outside a computer turn the level has no effect.
  return gGame.computerTurnActive ? level * (value * level / 100) / 100 : value;
}

Value WithWeatherAndReadiness(UnitId id, Hex hex, Value value) {
  // An effect of 0, or of 1000 and more, leaves the value alone, while 750 keeps three quarters of
  // it.
  if (const int perMille = HexWeatherEffect(hex); perMille > 0 && perMille < 1000) value = value * perMille / 1000;
  return IsUnitAtFullStrength(id) ? value : value / 2;
}

Value WithPreparationAndSnow(const unit_s& unit, Hex hex, Value value) {
  constexpr int kDeepSnow = 6;
  // Preparation is a percentage on top: 50 makes the value half as large again.
  value += value * unit.comPrep / 100;
  if (unit.player != kSideAxis || !DateIsBefore(1942, 4, 1)) return value;
  // A blizzard takes the place of the deep snow penalty and is not added to it.
  if (HexByte52(hex) == kWeatherBlizzard) return value / 6;
  return gHexes.get(hex).snow >= kDeepSnow ? value / 3 : value;
}

// A Soviet all-out offensive overrates its infantry, and the Axis underrates the early Soviet armour.
Value WithSovietBias(const unit_s& unit, Value value) {
  constexpr int kAllOutPosture = 6;
  if (unit.player != kSideSoviet) return value;
  const bool motorized = unit.motorized > kMotorizedNone;
  // Seen from the other side, early Soviet motorized units count for half and all other Soviet
  // units in full.
  if (gGame.side != kSideSoviet) return motorized && DateIsBefore(1942, 11, 1) ? value / 2 : value;
  if (gAIPosture < kAllOutPosture) return value;
  // At posture 6 the factor is 6 / 2 + 1 = 4 for motorized units and cavalry, and 12 for the rest.
  return value * (gAIPosture / 2 + 1) * (motorized || ToeOf(unit).type == kToeTypeCavalry ? 1 : 3);
}

// The unit's value for the role, and its parts by terrain class.
Values RateUnit(UnitId id, CombatRole role) {
  // Zeros in every field mean that a unit out of action also wipes its parts in the table.
  if (IsOutOfAction(id)) return {};
  const unit_s& unit = gUnits[id];
  // An air base has only a whole value, and its terrain parts stay 0.
  if (unit.hq == kHqAirBase) return {.whole = UnitEffectiveCombatValue(id, role, {.raw = true})};

  const Hex hex = GetUnitHex(id);
  const bool attacking = role == CombatRole::Attack;
  // The computer rates its own units as attackers in either role.
  const bool active = attacking || (gGame.computerTurnActive && unit.player == gGame.side);
  const int multiplier = attacking ? 1 : DefenceMultiplier(unit, hex);
  Values values = FormationValue(id);
  // The position multiplies only the whole value. The parts describe the elements on each class of
  // ground, whatever hex the unit holds now.
  values.whole *= multiplier;
  if (IsCutOff(id) && !HoldsOutWhenCutOff(hex, multiplier)) values.Scale([](Value v) { return v / 2; });
  values.Scale([id](Value v) { return WithStocks(id, v); });
  if (active) {
    // The steps work on whole numbers and round down as they go, so changing their order can shift
    // the results slightly.
    values.Scale([&](Value v) { return WithWeatherAndReadiness(id, hex, v); });
  } else if (SuffersFirstWinter(id)) {
    // The divisor eases through the winter: 2 in December 1941, 1.5 in January and 1.33 in
    // February.
    values.whole = Divided(values.whole, gGame.year == 1941 ? 2 : gGame.month == 1 ? 1.5 : 1.33);
  }
  values.Scale([id](Value v) { return WithWinterVehicles(id, v); });
  if (attacking && unit.player == gGame.side) values.whole = ScaleByUnitSupply(id, Bounded(values.whole), false);
  values.Scale([id](Value v) { return v * UnitCommandRatingBonus(id) / 5; });
  if (active) values.Scale([&](Value v) { return WithPreparationAndSnow(unit, hex, v); });
  // Bounding comes last and covers the parts as well, so that the caller can narrow all of them to
  // int.
  return values.Scale([&](Value v) { return Value{Bounded(WithSovietBias(unit, WithSideLevel(unit, v)))}; });
}

}  // namespace

int ComputeUnitAIStrength(UnitId id, CombatRole role) {
  const Values values = RateUnit(id, role);
  // The parts go straight into the table and only the whole value is returned. The last role asked
  // for therefore decides which parts stay there.
  for (int k = 0; k < 3; ++k) gAIUnitTable[id].byTerrainClass[k] = static_cast<int>(values.byTerrainClass[k]);
  return static_cast<int>(values.whole);
}

namespace {

// The two parts of that rating that the entry keeps: the elements' plain values, and the guns' by their blast.
struct WeighedParts {
  Value plain = 0;
  Value guns = 0;
};

// The second way of rating a unit weighs the men of a squad and the blast of a gun, and quality more steeply.
// `plain` is the element's value before any ammunition factor.
Value WeighedSlotValue(const elementSlot_s& slot, Value value, Value plain, int morale, WeighedParts& parts) {
  const ground_s& element = gGroundElements.get(slot.u);
  const int category = GroundElementCategory(slot.u);
  if (category == kCategoryInfantry || category == kCategoryMechInfantry) {
    // Ten men are the norm: a squad of 12 counts a fifth more, and one of 5 counts half.
    value = value * element.men / 10;
    plain = plain * element.men / 10;
  }
  parts.plain += plain;
  if (IsGun(slot.u)) {
    // Only the blast of the weapon in the first slot counts.
    value *= gDevices.get(element.wpn[0]).blast;
    parts.guns += value;
  }
  value = Value{Bounded(value)} * slot.exp / 100 * morale / 100 * (kExhaustion - slot.fat) / kExhaustion;
  // Here 60 is the neutral rating: experience 90 with morale 60 multiplies by 1.5 in each of the
  // three passes, about 3.4 in all, while ratings below 60 shrink the value each time. Bounding
  // before each pass keeps the products within 64 bits.
  for (int i = 0; i < 3; ++i) value = Value{Bounded(value)} * slot.exp / 60 * morale / 60;
  return value;
}

Value WeighedAttachedValue(UnitId id, int terrainClass, WeighedParts& parts) {
  const unit_s& unit = gUnits[id];
  if (unit.hq == kHqAirBase) {
    SetUnitHq(id, 0);
    DisbandUnit(id);
    return 0;
  }
  Value sum = 0;
  for (const elementSlot_s& slot : unit.sqd) {
    if (!IsAttachedAndPresent(unit) || !IsFitSlot(slot)) continue;
    const Value value = ElementTypeValue(slot.u, slot.num - slot.dis, terrainClass);
    // The ammunition factor goes into the rating, but the plain part is summed without it.
    sum += WeighedSlotValue(slot, WithAmmunition(value, slot.u, unit), value, unit.morale, parts);
  }
  return sum;
}

Value WeighedFormationValue(UnitId id, int terrainClass, WeighedParts& parts) {
  const unit_s& unit = gUnits[id];
  Value sum = 0;
  for (const elementSlot_s& slot : unit.sqd) {
    if (!IsFitSlot(slot)) continue;
    const Value value = GroundElementAIValue(slot.u, unit) * (slot.num - slot.dis);
    sum += WeighedSlotValue(slot, value, value, unit.morale, parts);
  }
  // Wider than the rule in FormationValue: whole divisions of nations numbered above the Soviet
  // Union also count their attached units here.
  if (!LeadsAttachedUnits(id) && !(unit.nat > kNationSovietUnion && IsWholeDivision(id))) return sum;
  for (UnitId attached : UnitsUnder(id)) {
    sum += WeighedAttachedValue(attached, terrainClass, parts);
  }
  return sum;
}

// Puts a unit on another hex for as long as it is being valued there.
class ValuedAt {
 public:
  // The old position is stored before the new one is written. Without a hex the unit stays where
  // it is.
  ValuedAt(unit_s& unit, std::optional<Hex> hex) : unit_(unit), home_{unit.x, unit.y} {
    if (hex) std::tie(unit.x, unit.y) = std::pair{hex->x, hex->y};
  }
  // Restoring in the destructor puts the unit back on every way out of the valuation. Copying is
  // barred because a second copy would restore the position again at a later time.
  ~ValuedAt() { std::tie(unit_.x, unit_.y) = std::pair{home_.x, home_.y}; }
  ValuedAt(const ValuedAt&) = delete;
  ValuedAt& operator=(const ValuedAt&) = delete;

 private:
  unit_s& unit_;
  Hex home_;
};

// The first winter as the computer weighs it: harder for a unit judged where it stands than for one judged as it is.
Value WithFirstWinter(UnitId id, Value value, bool plain) {
  if (!SuffersFirstWinter(id)) return value;
  // The plain divisors are 3, 2 and 1.5 for December, January and February, against 2, 1.5 and
  // 1.33 on the ground.
  if (plain) return Divided(value, gGame.year == 1941 ? 3 : gGame.month == 1 ? 2 : 1.5);
  return Divided(value, gGame.year == 1941 ? 2 : gGame.month == 1 ? 1.5 : 1.33);
}

}  // namespace

// With `withPosition`, the unit is valued on its ground, and a reserve on the hex that its move order sends it to.
int ComputeUnitAIDefenceStrength(UnitId id, bool withPosition) {
  if (IsOutOfAction(id)) return 0;
  unit_s& unit = gUnits[id];
  if (unit.hq == kHqAirBase) {
    return UnitEffectiveCombatValue(id, withPosition ? CombatRole::Defence : CombatRole::Attack, {.raw = true});
  }
  // The terrain class of the attached units' elements is that of the hex the unit stands on now.
  const int terrainClass = MapCodeToClass(HexTerrain(GetUnitHex(id)));
  // Only a reserve is moved, and only if the selected stack has a target on the map.
  const bool ordered = withPosition && unit.reserve != 0 && gGame.selectedStack.target.x > 0;
  const ValuedAt valuedAt(unit, ordered ? std::optional(gGame.selectedStack.target) : std::nullopt);
  // Read after the move, so for an ordered reserve this is the target hex, and the multiplier
  // below is that of the target.
  const Hex hex = GetUnitHex(id);
  // The computer's own units are judged plainly even when their position counts, so mud and
  // reduced strength weigh on them in both cases.
  const bool plain = !withPosition || (gGame.computerTurnActive && unit.player == gGame.side);

  WeighedParts parts;
  Value value = WeighedFormationValue(id, terrainClass, parts);
  // These two fields now hold the plain sum and the guns' sum, replacing the terrain parts that
  // ComputeUnitAIStrength leaves there.
  gAIUnitTable[id].byTerrainClass[0] = Bounded(parts.plain);
  gAIUnitTable[id].byTerrainClass[1] = Bounded(parts.guns);
  const int multiplier = withPosition ? DefenceMultiplier(unit, hex) : 1;
  value *= multiplier;
  // Supply shortage is charged only to units that are cut off, and the halving depends on whether
  // the position holds out.
  if (IsCutOff(id)) value = WithStocks(id, HoldsOutWhenCutOff(hex, multiplier) ? value : value / 2);
  if (plain && GetUnitGroundCondition(id) == kGroundHeavyMud) {
    // Heavy mud takes the place of the winter penalty, so the two never add up.
    value /= 8;
  } else {
    value = WithFirstWinter(id, value, plain);
  }
  if (plain && !IsUnitAtFullStrength(id)) value /= 2;
  return Bounded(WithSideLevel(unit, WithWinterVehiclesAndLeaders(id, value, /*withUnitSupply=*/!withPosition)));
}

namespace {

bool IsValued(const unit_s& unit) {
  // Units due on the East Front are valued before they arrive. Others need a type, no delay, a
  // place on the map, and must not be an HQ.
  return unit.delay == kDelayEastFront || (unit.type > 0 && unit.delay < 1 && unit.x > 0 && unit.hq <= kHqNone);
}

}  // namespace

const AIUnitValues& AIUnitValuesOf(UnitId id) {
  // The whole table is filled at once, not just this entry, so the first read after a request is
  // the expensive one.
  if (gAIUnitTableDue) ComputeAIUnitStrengths();
  return gAIUnitTable[id];
}

void ComputeAIUnitStrengths() {
  // The flag is cleared before the work starts, so that a read of the table during the fill cannot
  // start it again.
  gAIUnitTableDue = false;
  gAIUnitTable.clear();
  Value axis = 0;
  Value others = 0;
  for (UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    if (!IsValued(unit)) continue;
    AIUnitValues& strengths = gAIUnitTable[id];
    strengths.attack = ComputeUnitAIStrength(id, CombatRole::Attack);
    // Defence is computed second, so the terrain parts left in the entry are those of the
    // defender.
    strengths.defence = ComputeUnitAIStrength(id, CombatRole::Defence);
    // Units that are valued but not yet on the map stay out of the totals.
    if (unit.hq <= kHqNone && IsUnitOnMap(id)) (unit.player == kSideAxis ? axis : others) += strengths.attack;
  }
  // The sums are kept in 64 bits and capped only here, since many large ratings together can
  // exceed an int.
  gAIUnitTable[0] = {.attack = static_cast<int>(std::min<Value>(axis, INT_MAX)),
                     .defence = static_cast<int>(std::min<Value>(others, INT_MAX))};
}

void ComputeAIUnitStrengthsOnDemand() { gAIUnitTableDue = true; }

void ForgetAIUnitStrengths() {
  // A pending request is dropped too, or the next read would fill the table that is being emptied
  // here.
  gAIUnitTableDue = false;
  gAIUnitTable.fill({.attack = kNotValued});
  gAIUnitTable[0] = {};
}

int AIUnitDefenceStrength(UnitId id) { return AIUnitValuesOf(id).defence; }

int AIUnitStrengthLevel(UnitId id) {
  // Called for its effect alone: a table that is due must be filled before the entry is looked at.
  AIUnitValuesOf(id);
  int& attack = gAIUnitTable[id].attack;
  // After ForgetAIUnitStrengths the entry is filled on first use with the plain rating, which then
  // stays in `attack` for later calls.
  if (attack < 0) attack = ComputeUnitAIDefenceStrength(id, false);
  // Levels begin at 1: a strength of 0 to 99 is level 1, and 250 is level 3.
  return attack / 100 + 1;
}

void ResetAIUnitState() {
  for (unit_s& unit : gUnits) {
    // A negative allowance is replaced by the unit's `cur`; others are left as they are.
    if (unit.move < 0) unit.move = unit.cur;
    unit.hqChange = 0;
  }
  RecomputeCombatValues();
}

}  // namespace qv
