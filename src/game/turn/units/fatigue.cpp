/*
 * Wears down a side's units for one week of campaigning: losses from contact and winter, then
 * morale, isolation, and last fatigue and breakdowns element by element. AddUnitFatigue picks the
 * units and gives each a short-lived WeeklyWear, which reads the unit's supply situation once and
 * then changes the unit in place. The order inside Apply matters, because the unit's fatigue is a
 * stored average that the morale step reads and the element step makes stale. RemoveUnitDisruption
 * is a separate source of fatigue, which the next week's wear builds on.
 */
#include "game/turn/units/fatigue.h"

#include <algorithm>

#include "engine/random.h"
#include "engine/saturate.h"
#include "game/combat/record/combat_predicates.h"
#include "game/combat/record/losses.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/rules/command/leader_checks.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/opposed_roll.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/supply/unit_stocks.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/supply/side_forces.h"
#include "game/turn/supply/supply_draws.h"
#include "game/turn/units/stream_rolls.h"
#include "game/turn/units/supply_states.h"

namespace qv {
namespace {

constexpr int kMaxMorale = 99;
constexpr int kMoraleWhenUnset = 50;
constexpr int kMaxFatigue = 99;
// Campaigning alone tires an element no further.
constexpr int kExhausted = 90;
constexpr int kDisruptedPercentPerFatigue = 5;
constexpr int kEmergencyTopUps = 2;
// The wear pressure that breaks nothing any more.
constexpr int kHarmlessPressure = 4;
// Farther than this from its depot, a unit may have to abandon a damaged element.
constexpr int kRecoveryDistance = 5;

template <class Value>
void ScaleDown(Value& value, int percent) {
  // Integer division rounds down, so a positive value loses at least 1 at any percentage below
  // 100: 50 at 99 percent becomes 49.
  value = static_cast<Value>(value * percent / 100);
}

bool IsCampaigning(UnitId id, Side side) {
  const unit_s& unit = gUnits[id];
  if (unit.player != side || unit.delay > 0 || unit.hq == kHqNavalTaskForce) return false;
  if (ToeOf(unit).type == kToeTypeNone || IsObType25Class3Unit(id)) return false;
  // A support unit that is not on the map itself still wears if the HQ it travels with is on the
  // map.
  return IsUnitOnMap(id) || (IsUnitOnMap(unit.hhq) && IsSupportUnit(id));
}

// One week of campaigning for one unit.
class WeeklyWear {
 public:
  explicit WeeklyWear(UnitId id)
      : id_(id),
        unit_(gUnits[id]),
        side_(unit_.player),
        logisticsLevel_(gGame.options[side_].logisticsLevel),
        supplyScale_(static_cast<int>(ScaleBySupplyShortage(id, 100))),
        depotDistance_(DistanceUnitToUnit(id, LocationOfCity(unit_.supplyDumpCity))),
        traced_(IsUnitOnTracedHex(id)) {}

  void Apply() {
    ApplyContactAttrition(id_, supplyScale_);
    if (traced_) unit_.inSupply = SupplyStateOfTrace(gSupplyTrace[GetUnitHex(id_)]);
    ApplyWinterAttrition(id_);
    // The attrition above may have changed the elements, and WearMorale rolls against this
    // average.
    StoreUnitAverageFatigue(id_);
    WearMorale();
    // Only an untraced unit that is itself on the map can lose elements to isolation; a support
    // unit riding with an HQ gets 0 here.
    const int starvedPercent = !traced_ && IsUnitOnMap(id_) ? SufferIsolation() : 0;
    if (FeelsShortage()) ScaleDown(unit_.morale, 99);
    WearElements(starvedPercent);
    StoreUnitAverageFatigue(id_);
  }

 private:
  int Roll(int range) const { return StreamRandom1(id_, range); }
  // Rolls anew at each call, so one element of a unit may feel the shortage and the next not. At a
  // scale of 100 no roll can exceed it.
  bool FeelsShortage() const { return RandomBelow(100) > supplyScale_; }
  // A need above 3 keeps the quarter at 1 or more, which SufferIsolation relies on when it divides
  // by it.
  bool IsStarving() const { return unit_.sNeed > 3 && unit_.sup < unit_.sNeed / 4; }

  void WearMorale() {
    if (Roll(100) > unit_.morale && Roll(100) < unit_.fat && !LeaderMoraleCheck(id_)) ScaleDown(unit_.morale, 99);
    // An average above 100 costs another percent of morale. Only the stored average is cut here,
    // not the fatigue of the slots it came from.
    if (unit_.fat <= 100) return;
    unit_.fat = kMaxFatigue;
    ScaleDown(unit_.morale, 99);
  }

  // Answers the percentage of its elements that the lack of supplies puts out of action.
  int SufferIsolation() {
    ScaleDown(unit_.morale, 98);
    for (int tries = 0; tries < kEmergencyTopUps && IsStarving(); ++tries) TopUpSupplyForUnit(id_);
    if (!IsStarving()) return 0;
    // With a need of 400 the quarter is 100: supplies of 40 put 60 percent out of action, supplies
    // of 10 put 75, which is the most because of the floor of 25.
    return 100 - std::max(25, Saturate<int>(std::int64_t{unit_.sup} * 100 / (unit_.sNeed / 4)));
  }

  void WearElements(int starvedPercent) {
    // A unit without a position of its own is judged by the hex of the HQ it travels with.
    const Hex hex = unit_.x > 0 ? unit_.hex() : gUnits.get(unit_.hhq).hex();
    const bool atTheFront = HexAdjacentToEnemyHex(hex, side_);
    const bool inContact = HexInEnemyZoc(hex, side_);
    for (int line = 0; line < kElementSlots; ++line) {
      elementSlot_s& slot = unit_.sqd[line];
      if (slot.num < 1) continue;
      // Rounds down, so 60 percent of 5 elements damages 3, and a lone element is spared. The sum
      // of ready and damaged elements stays the same.
      const int starved = starvedPercent * slot.num / 100;
      slot.num -= starved;
      slot.dam += starved;

      const int fatigue = slot.fat + ScaleForDuty(DrawFatigueGain(slot)) / (atTheFront ? 1 : 4);
      slot.fat = static_cast<std::uint8_t>(std::clamp(fatigue, 0, kExhausted));
      // Pressure starts from the fatigue before the clamp, so gains beyond 90 still break things.
      // A pressure of 102 falls to 91 after a breakdown and to 51 without one; each pass lowers
      // it, so the loop ends.
      int pressure = DrawPressure(fatigue) / (inContact ? 1 : 4);
      while (pressure > kHarmlessPressure) pressure = BreakSomething(line, pressure) ? pressure * 9 / 10 : pressure / 2;
    }
  }

  int DrawFatigueGain(const elementSlot_s& slot) const {
    // Fatigue 20 and morale 60 give a base of 24, to which a roll on 24 is added. Tired elements
    // gain less, and high morale slows the gain. The floor of 1 on the logistics level below
    // prevents a division by zero.
    const int base = (200 - slot.fat - unit_.morale) / 5;
    const int gain = (base + Roll(base)) * kNormalLevel / std::max(logisticsLevel_, 1);
    return FeelsShortage() ? gain * 5 / 4 : gain;
  }

  int ScaleForDuty(int gain) const {
    // Isolation is tested first and so overrides the relief for duty. A gain of 40 becomes 80 for
    // an isolated unit, 5 in the second case, and 10 for an HQ or a unit without its own position.
    if (!traced_) return 2 * gain;
    if (unit_.front > 0 || (unit_.x < 1 && gUnits.get(unit_.hhq).hq == kHqConstruction)) return gain / 8;
    return unit_.hq > kHqNone || unit_.x < 1 ? gain / 4 : gain;
  }

  int DrawPressure(int fatigue) const {
    if (!traced_) return 3 * fatigue;
    return FeelsShortage() ? fatigue * 3 / 2 : fatigue;
  }

  bool BreakSomething(int line, int pressure) {
    elementSlot_s& slot = unit_.sqd[line];
    // At most one kind of breakdown happens per call, and the later tests roll only if the earlier
    // ones failed. Units in the reserve box can suffer only the first kind. A false answer makes
    // the caller halve the pressure.
    if (WearsOut(slot, pressure)) {
      DamageElement(slot);
    } else if (unit_.theaterBox == ReserveBoxOf(side_)) {
      return false;
    } else if (MustCannibalize(slot, pressure)) {
      Cannibalize(line);
    } else if (IsBeyondRepair(slot, pressure)) {
      WriteOff(line);
    } else {
      return false;
    }
    // Takes 90 down to 89, which is below kExhausted. After one breakdown this week, a slot can
    // therefore no longer be written off, only damaged or cannibalized further.
    ScaleDown(slot.fat, 99);
    return true;
  }

  bool WearsOut(const elementSlot_s& slot, int pressure) const {
    return UnitRollsAbove(id_, slot.num / 2, slot.dam) && slot.num > 0 && Roll(200) < slot.num + pressure &&
           Roll(pressure + 100) > unit_.morale;
  }

  bool WorkshopsFail() const { return Roll(100) > unit_.morale && UnitRollsBelow(id_, logisticsLevel_, 100); }

  bool MustCannibalize(const elementSlot_s& slot, int pressure) const {
    // Two damaged elements are required because Cannibalize takes two away.
    return slot.dam > 1 && slot.fat < kExhausted && Roll(200) < pressure + slot.dam && Roll(100) > slot.exp &&
           WorkshopsFail();
  }

  bool IsBeyondRepair(const elementSlot_s& slot, int pressure) const {
    // Campaigning caps fatigue at kExhausted, so this case and MustCannibalize exclude each other:
    // one needs 90, the other less.
    if (slot.dam < 1 || slot.fat < kExhausted) return false;
    const int hands = Roll(slot.num);
    return hands < RandomBelow(slot.dam) && Roll(200) > slot.exp && Roll(200) < pressure + slot.dam && WorkshopsFail();
  }

  void DamageElement(elementSlot_s& slot) const {
    --slot.num;
    ++slot.dam;
    RecordElementDestroyed(slot.u, side_, kNationNone);
  }

  // Two damaged elements make one sound one.
  void Cannibalize(int line) {
    elementSlot_s& slot = unit_.sqd[line];
    slot.dam -= 2;
    ++slot.num;
    ReduceSidePool(slot.u, side_, 2);
    RecordElementLoss(id_, line, slot.u, side_, Casualty::Disabled, /*countMen=*/true);
    // A third damaged element is lost only if one is left, the depot is more than 5 hexes away and
    // the roll on the distance against 8 succeeds.
    if (slot.dam < 1 || depotDistance_ <= kRecoveryDistance || !RollsAbove(depotDistance_, 8)) return;
    --slot.dam;
    ReduceSidePool(slot.u, side_, 1);
    RecordElementLoss(id_, line, slot.u, side_, Casualty::Disabled, /*countMen=*/true);
  }

  void WriteOff(int line) {
    elementSlot_s& slot = unit_.sqd[line];
    --slot.dam;
    RemoveDamagedElementRecord(slot.u, side_);
    RecordElementLoss(id_, line, slot.u, side_, Casualty::Killed, /*countMen=*/true);
  }

  // Members are initialized in this order: side_ reads unit_, and logisticsLevel_ reads side_, so
  // they must not be rearranged.
  UnitId id_;
  unit_s& unit_;
  Side side_;
  int logisticsLevel_;
  int supplyScale_;  // 50 to 100
  int depotDistance_;
  bool traced_;
};

}  // namespace

void AddUnitFatigue(Side side) {
  for (UnitId id : CountedUnitIds()) {
    unit_s& unit = gUnits[id];
    if (unit.type < 1 || IsCityLocation(unit.hhq)) continue;
    // Done before the test of the side, so morale is brought into the range 1 to 99 for both
    // sides' units.
    unit.morale = unit.morale < 1 ? kMoraleWhenUnset : std::min<int>(unit.morale, kMaxMorale);
    if (IsCampaigning(id, side)) WeeklyWear(id).Apply();
  }
}

void StoreUnitAverageFatigue(UnitId id) {
  unit_s& unit = gUnits[id];
  int elements = 0;
  int fatigue = 0;
  for (const elementSlot_s& slot : unit.sqd) {
    if (slot.u < 1) continue;
    elements += slot.num;
    // Weighted by ready elements: 10 at fatigue 40 and 30 at 20 average 1000 / 40 = 25. Damaged
    // elements do not count, and a unit without ready elements gets 0.
    fatigue += slot.num * slot.fat;
  }
  unit.fat = static_cast<std::int16_t>(elements > 0 ? fatigue / elements : 0);
}

void RemoveUnitDisruption(UnitId id) {
  const int times = IsOpeningTurnJune1941() ? 2 : 1;
  for (elementSlot_s& slot : gUnits[id].sqd) {
    if (slot.num + slot.dam < 1) slot.fat = 0;
    if (slot.dis >= 0 && slot.num > 0) {
      // With 4 of 10 elements disrupted, 40 percent gives 8 fatigue, or 16 when doubled. Full
      // disruption gives 20 at most before doubling. The result may pass 90, up to 99.
      const int gain = std::min(slot.dis, slot.num) * 100 / slot.num / kDisruptedPercentPerFatigue;
      slot.fat = static_cast<std::uint8_t>(std::min(slot.fat + times * gain, kMaxFatigue));
    }
    slot.dis = 0;
  }
}

}  // namespace qv
