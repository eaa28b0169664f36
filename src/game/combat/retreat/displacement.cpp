// What one step of retreat, or being driven from a hex, costs a unit.

#include <algorithm>
#include <map>

#include "engine/scoped_value.h"
#include "game/air/planes.h"
#include "game/combat/participants.h"
#include "game/combat/record/combat_predicates.h"
#include "game/combat/record/losses.h"
#include "game/combat/retreat.h"
#include "game/combat/retreat/retreating_slot.h"
#include "game/data/air_group.h"
#include "game/data/city.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/pilot.h"
#include "game/data/unit.h"
#include "game/rules/city/element_pools.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/lifecycle/elimination.h"
#include "game/rules/move/rail_loading.h"
#include "game/rules/opposed_roll.h"
#include "game/rules/unit/interdiction_losses.h"
#include "game/rules/unit/unit_counts.h"
#include "game/rules/unit/unit_position.h"

namespace qv {
namespace {

// Both a floor and a favour: DisplaceUnit raises any lower intensity to this, and may bring a
// higher one down to it for a unit with morale above 50.
constexpr int kMildIntensity = 2;
constexpr int kOrderlyIntensity = 5;
constexpr int kSteadyMorale = 50;
// Troops below this in both morale and experience are apt to give themselves up.
constexpr int kBrittleQuality = 55;
constexpr Date kEndOfMassSurrenders{1942, 7, 1};
constexpr int kReadyPlanesPerReserveSaved = 4;

// --- How hard the unit is pressed ---

bool IsAtSea(UnitId id) { return gUnits[id].loaded == kLoadedSea && StandsOnWater(id); }

// A unit whose x is below 1 is not on the map itself; when `hhq` names a city location, the city's
// hex is used, so captures and zone of control tests have a place to refer to.
Hex WhereItIs(UnitId id) {
  const unit_s& unit = gUnits[id];
  if (unit.x < 1 && IsCityLocation(unit.hhq)) return gCities.get(CityOfLocation(unit.hhq)).hex();
  return GetUnitHex(id);
}

// The range against which brittle troops roll the intensity: the lower, the more of them surrender.
int SurrenderResistance() {
  // Outside the opening turn a hasty attack makes surrender rare, since the intensity must beat a
  // roll against 999. In the opening turn hasty attacks fall through to the date test like the
  // others.
  if (gGame.attackKind == AttackKind::Hasty && !IsOpeningTurnJune1941()) return 999;
  return DateIsBefore(kEndOfMassSurrenders) ? 15 : 60;
}

// Trucks, morale and room to manoeuvre all take the edge off a pursuit.
int EasedIntensity(UnitId id, int intensity) {
  const unit_s& unit = gUnits[id];
  // With a load cost of 50 the draw is 0 to 10, so 11 trucks always halve the intensity and 5 do
  // so 5 times in 11.
  if (RandomBelow(UnitLoadCost(id) / 5 + 1) < unit.truck) intensity /= 2;
  if (RandomBelow(100) < unit.morale) intensity /= 2;
  // Rolled anew at each call: the first success earns the relief, and a second one decides between
  // a quarter and a half.
  const auto slipsAway = [&] { return RollsAbove(unit.morale - kSteadyMorale, 50); };
  if (gGame.mapMode == MapMode::Amphibious) {
    intensity *= 4;
  } else if (unit.morale > kSteadyMorale && !HexInEnemyZoc(WhereItIs(id), unit.player) && slipsAway()) {
    intensity /= slipsAway() ? 4 : 2;
  }
  if (intensity > kOrderlyIntensity && RollsBelow(50, unit.morale)) intensity = kOrderlyIntensity;
  // The floor of 1 is needed because integer halving can reach 0 (2, 1, 0), and IsTooTired divides
  // by the intensity.
  return IsAtSea(id) ? 1 : std::max(1, intensity);
}

// --- The rolls for single elements ---

// What a unit and those attached to it share in one displacement.
struct Pursuit {
  // The unit being displaced, even while the elements of an attached unit are rolled for.
  UnitId unit;
  int intensity;
  int surrenderResistance;
  Hex hex;
  Side enemy;

  // Whether the intensity wins a roll against the range.
  bool Overtakes(int range) const { return RollsAbove(intensity, range); }
  bool ForcesSurrender() const { return RollsBelow(surrenderResistance, intensity); }
  // Reads the displaced unit, so attached units share its support shortage and not their own,
  // although morale and experience are theirs.
  bool IsShortOfSupport() const { return RollsAbove(gUnits[unit].sptNeed, gUnits[unit].support); }

  // Trucks are a plain count on the unit, so the loss is booked with index 0. The capture roll
  // uses the pursuit's hex, also for a truck of an attached unit.
  void TakeTruckOf(UnitId id) const {
    --gUnits[id].truck;
    RecordElementLoss(id, 0, FindElementType108(), gUnits[id].player, Casualty::Killed, /*countMen=*/true);
    ElementCaptureRoll(hex, FindElementType108(), enemy);
  }
};

// The fate of one slot's elements. The first test of a chain that passes decides it.
class SlotInRetreat {
 public:
  SlotInRetreat(const Pursuit& pursuit, UnitId id, int index)
      : pursuit_(pursuit), id_(id), slot_(id, index, pursuit.hex, pursuit.enemy), morale_(gUnits[id].morale) {}

  // The damaged are counted before the ready are rolled, because DamageReady adds to `dam`. With 3
  // damaged at the start and 2 more on the way, still only 3 rolls are made, and no element is
  // judged twice.
  void RollAsOwn() const {
    const int damaged = slot_->dam;
    ForEachReady(&SlotInRetreat::RollOwnReady);
    if (IsAtSea(id_)) {
      // A second hazard for those still ready after the first pass. Elements damaged here are not
      // in `damaged` either, so they add no rolls below.
      for (int left = slot_->num; left > 0; --left) {
        if (StreamRollsBelow(id_, slot_->exp, 10)) slot_.DamageReady();
      }
    }
    ForEachDamaged(damaged, &SlotInRetreat::RollOwnDamaged);
    slot_.Tire();
  }

  void RollAsAttached() const {
    // Counted first as in RollAsOwn, but here the ready pass can also withdraw damaged elements,
    // so the count may be too high by the time it is used.
    const int damaged = slot_->dam;
    ForEachReady(&SlotInRetreat::RollAttachedReady);
    ForEachDamaged(damaged, &SlotInRetreat::RollAttachedDamaged);
    slot_.Tire();
  }

 private:
  using Chain = void (SlotInRetreat::*)() const;

  // A few elements always come through untouched.
  void ForEachReady(Chain roll) const {
    // The count is copied at the start, as the rolls lower `num`. Each roll takes at most one
    // ready element, so it cannot go below zero. The draw spares 4 in 200.
    for (int left = slot_->num; left > 0; --left) {
      if (RandomBelow(200) >= 4) (this->*roll)();
    }
  }

  void ForEachDamaged(int count, Chain roll) const {
    // The test of `dam` stops the loop when attached elements were withdrawn earlier: with 3
    // counted and 2 hauled off, one roll that removes the last ends it.
    for (int left = count; left > 0 && slot_->dam > 0; --left) {
      if (RandomBelow(100) >= 4) (this->*roll)();
    }
  }

  // A rating is tested against a draw below the intensity plus a margin: as it stands, or itself drawn.
  bool Fails(int rating, int margin) const { return rating < RandomBelow(pursuit_.intensity + margin); }
  bool RollFails(int rating, int margin) const { return RollsBelow(rating, pursuit_.intensity + margin); }

  // Both ratings must fail. At intensity 5 and margin 50 the draw is at most 54, so a morale or
  // experience of 54 or more rules out panic.
  bool Panics(int margin) const { return Fails(morale_, margin) && Fails(slot_->exp, margin); }
  bool IsBrittle() const { return morale_ < kBrittleQuality && slot_->exp < kBrittleQuality; }
  // Harder pressure makes the same fatigue tell more: at intensity 100 the draw is below 10 and
  // fatigue 10 always fails, while at intensity 1 fatigue 50 fails once in 20.
  bool IsTooTired() const { return RandomBelow(1000 / pursuit_.intensity) < slot_->fat; }
  bool GivesUp() const { return IsBrittle() && Panics(100) && pursuit_.ForcesSurrender(); }

  bool IsNotRecovered(int moraleMargin, int experienceMargin) const {
    return RollFails(morale_, moraleMargin) && (pursuit_.IsShortOfSupport() || RollFails(slot_->exp, experienceMargin));
  }
  bool IsLeftToDie() const { return IsBrittle() && IsNotRecovered(100, 100) && pursuit_.ForcesSurrender(); }
  bool IsHauledAway() const {
    return RollsAbove(morale_, pursuit_.intensity) && RollsAbove(slot_->exp, pursuit_.intensity) &&
           slot_.RollWorthSaving();
  }

  void WriteOff(Casualty fate, bool countMen = true) const {
    slot_.WriteOffDamaged(fate, countMen);
    slot_.MaybeLeaveToEnemy();
  }

  // Supplies and fuel that are not spared are dropped without any test of nerve. For the rest,
  // GivesUp draws afresh in each branch: success in the first means capture, in the second only
  // damage.
  void RollOwnReady() const {
    const int elementClass = gGroundElements[slot_->u].type;
    if (elementClass == kClassSupply || elementClass == kClassFuel) {
      slot_.AbandonReady();
    } else if ((Panics(50) && IsTooTired() && pursuit_.Overtakes(100)) || GivesUp()) {
      slot_.LoseReady(Casualty::Captured);
      slot_.LeaveToEnemy();
    } else if ((Panics(100) && pursuit_.Overtakes(25)) || GivesUp()) {
      slot_.DamageReady();
    }
  }

  bool OwnWoundedAreCaptured() const {
    if (RollsBelow(slot_->exp, 100) && pursuit_.Overtakes(50)) return true;
    return RollsBelow(morale_, 50) && IsBrittle() && pursuit_.IsShortOfSupport() && RollsBelow(slot_->exp, 100) &&
           pursuit_.ForcesSurrender();
  }

  // Rescue is tried first, so the worse fates are rolled only for those not hauled away. The tests
  // draw random numbers, and reordering them would change the odds of each fate.
  void RollOwnDamaged() const {
    if (IsHauledAway()) {
      slot_.WithdrawDamaged();
    } else if (OwnWoundedAreCaptured()) {
      WriteOff(Casualty::Captured);
    } else if (IsLeftToDie()) {
      WriteOff(Casualty::Killed);
    } else if ((IsNotRecovered(100, 100) && pursuit_.Overtakes(20)) || IsLeftToDie()) {
      WriteOff(Casualty::Disabled);
    } else if (IsNotRecovered(150, 150) && pursuit_.Overtakes(25)) {
      WriteOff(Casualty::Disabled, /*countMen=*/false);
    }
  }

  void RollAttachedReady() const {
    // A ready element's roll may be spent on carrying off a damaged one; the ready element then
    // comes through unharmed.
    if (slot_->dam > 0 && IsHauledAway()) {
      slot_.WithdrawDamaged();
    } else if ((Panics(100) && pursuit_.Overtakes(100)) || GivesUp()) {
      slot_.LoseReady(Casualty::Killed);
      slot_.MaybeLeaveToEnemy();
    } else if (Panics(100) && pursuit_.Overtakes(10)) {
      slot_.DamageReady();
    }
  }

  bool AttachedWoundedAreCaptured() const {
    // A lambda so that the experience draw is made only when a test reaches it, and anew each
    // time.
    const auto isUntended = [this] { return pursuit_.IsShortOfSupport() || Fails(slot_->exp, 150); };
    if (Fails(slot_->exp, 100) && Fails(morale_, 100) && pursuit_.Overtakes(10)) return true;
    if (Fails(morale_, 100) && isUntended() && pursuit_.Overtakes(50)) return true;
    return IsBrittle() && RollFails(morale_, 100) && (isUntended() || IsTooTired()) && pursuit_.ForcesSurrender();
  }

  void RollAttachedDamaged() const {
    if (AttachedWoundedAreCaptured()) {
      WriteOff(Casualty::Captured);
    } else if (IsLeftToDie()) {
      WriteOff(Casualty::Killed);
    } else if (IsNotRecovered(100, 100) && pursuit_.Overtakes(50)) {
      WriteOff(Casualty::Disabled);
    } else if (IsNotRecovered(150, 75) && RollsAbove(2 * pursuit_.intensity, 50)) {
      WriteOff(Casualty::Disabled, /*countMen=*/false);
    }
  }

  // Held by reference, so the pursuit must outlive this object; it does, as each one is a
  // temporary inside the loss loops.
  const Pursuit& pursuit_;
  UnitId id_;
  RetreatingSlot slot_;
  int morale_;
};

// --- Whole units ---

bool LosesTruck(const Pursuit& pursuit) {
  const UnitId id = pursuit.unit;
  const unit_s& unit = gUnits[id];
  const auto chance = [id](int percent) { return StreamRandom1(id, 100) < percent; };
  // A headquarters out of supply gets two chances to lose the truck, first at 10 and then at 5;
  // one in supply gets only the second.
  if (unit.hq > kHqNone && ((unit.inSupply == 0 && chance(10)) || chance(5))) return true;
  if (unit.routed && chance(10)) return true;
  if (!StreamRollsBelow(id, unit.morale + 25, 20)) return false;
  // Drawn in its own statement because C++ does not fix which operand of `<` is evaluated first.
  // At intensity 5 the pursuit draws at most 4, so a head start of 4 or more saves the truck.
  const int headStart = StreamRandom1(id, 20);
  return headStart < RandomBelow(pursuit.intensity);
}

bool AttachedUnitLosesTruck(const Pursuit& pursuit, UnitId id) {
  if (!StreamRollsBelow(id, gUnits[id].morale, pursuit.intensity + 10)) return false;
  const int headStart = StreamRandom1(pursuit.unit, 10);
  return headStart < RandomBelow(pursuit.intensity);
}

void RollOwnLosses(const Pursuit& pursuit) {
  const unit_s& unit = gUnits[pursuit.unit];
  // `unit` refers to the live record and TakeTruckOf lowers its truck count, so the number of
  // rolls is copied first; each truck then gets one.
  for (int left = unit.truck; left > 0; --left) {
    if (LosesTruck(pursuit)) pursuit.TakeTruckOf(pursuit.unit);
  }
  for (int index = 0; index < kElementSlots; ++index) {
    if (unit.sqd[index].u > 0) SlotInRetreat(pursuit, pursuit.unit, index).RollAsOwn();
  }
}

void RollAttachedLosses(const Pursuit& pursuit, UnitId id) {
  const unit_s& unit = gUnits[id];
  for (int left = unit.truck; left > 0; --left) {
    if (AttachedUnitLosesTruck(pursuit, id)) pursuit.TakeTruckOf(id);
  }
  for (int index = 0; index < kElementSlots; ++index) {
    if (unit.sqd[index].u > 0) SlotInRetreat(pursuit, id, index).RollAsAttached();
  }
}

// Only what can fly gets away, and the ready planes' pilots come back for a few of the spares.
void AbandonGroundedAircraft(UnitId base) {
  std::map<AirGroupId, int> sparesSaved;
  for (AirGroupId id : AirGroupIds()) {
    airGroup_s& group = gAirGroups[id];
    if (group.base != base) continue;
    // The damaged count is cleared for the whole group here, so the plane loop below must adjust
    // only `reserve`.
    group.damaged = 0;
    sparesSaved[id] = group.ready / kReadyPlanesPerReserveSaved;
  }
  for (PlaneId id : CountedPlaneIds()) {
    const plane_s& plane = gPlanes[id];
    const auto saved = sparesSaved.find(plane.group);
    if (saved == sparesSaved.end() || (plane.state != kPlaneDamaged && plane.state != kPlaneReserve)) continue;
    airGroup_s& group = gAirGroups[plane.group];
    if (plane.state == kPlaneReserve) {
      // With 10 ready planes the group keeps 2 spares: the first two reserve planes met are
      // skipped, and the others are taken off the count and freed.
      if (saved->second-- > 0) continue;
      if (group.reserve > 0) --group.reserve;
    }
    CountAircraftLoss(group.airType, gUnits[base].player, AircraftLossCause::OnGround);
    FreePlaneRecord(id);
  }
}

struct StockSpoilage {
  // Pointer to the stock's field in unit_s, which lets one routine serve supplies, ammunition and
  // fuel.
  std::int32_t unit_s::*stock;
  // What the abandoned pounds are divided by before the enemy gets them.
  int divisorIfSpoiled;
  int divisorIfNot;
};
// By UnitStock.
constexpr Array<StockSpoilage, 3, 1> kSpoilage = {
    {{&unit_s::sup, 150, 30}, {&unit_s::ammo, 200, 50}, {&unit_s::fuel, 100, 20}}};

bool KeepsItsNerve(UnitId id) { return StreamRandom1(id, 100) < gUnits[id].morale; }

}  // namespace

void DisplaceUnit(UnitId id, int intensity) {
  const ScopedValue cause(gGame.lossCause, LossCause::Retreat);
  const unit_s& unit = gUnits[id];
  // At morale 60 the draw is under 10 one time in five; at morale 100 it always is, however high
  // the intensity passed in.
  if (intensity < kMildIntensity || RandomBelow(50) < unit.morale - kSteadyMorale) intensity = kMildIntensity;
  // Comes before the pursuit is set up, so the easing rolls read the unit as interdiction has left
  // it.
  ApplyInterdictionLosses(id, /*atSea=*/true, /*useStoredDamage=*/false);
  // Built once, so the unit and all attached to it face the same eased intensity. The unit must
  // still be in the hex it is leaving, since this is where captures are rolled.
  const Pursuit pursuit{id, EasedIntensity(id, intensity), SurrenderResistance(), WhereItIs(id),
                        OtherSide(unit.player)};

  RollOwnLosses(pursuit);
  if (unit.hq > kHqNone || CountSupportUnitsOfHq(id, /*includeConstruction=*/false) > 0) {
    for (UnitId attached : UnitsUnder(id)) {
      if (TravelsWithItsHq(attached) && gUnits[attached].atCity < 1) RollAttachedLosses(pursuit, attached);
    }
  }
  if (unit.hq == kHqAirBase) AbandonGroundedAircraft(id);
}

int LeaveStockBehind(UnitId unit, UnitStock stock) {
  std::int32_t& held = gUnits[unit].*kSpoilage[stock].stock;
  // Integer division leaves small stocks alone: 9 held loses nothing if the nerve holds, and 4 if
  // it does not.
  const int lost = KeepsItsNerve(unit) ? held / 10 : held / 2;
  held -= lost;
  return lost;
}

int AbandonUnitStock(UnitId unit, UnitStock stock) {
  const int lost = LeaveStockBehind(unit, stock);
  // Nerve is rolled a second time, apart from the roll that set the loss. Of 3000 supplies, 300
  // lost becomes 2 if it holds now and 10 if not.
  return lost / (KeepsItsNerve(unit) ? kSpoilage[stock].divisorIfSpoiled : kSpoilage[stock].divisorIfNot);
}

}  // namespace qv
