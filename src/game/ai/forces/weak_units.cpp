/*
 * Thins out and restores the worn units of the side to move by walking the unit table and testing
 * live records. ManageWeakUnits is the main path: it merges weak line units, disbands spent
 * support units, then works out one TOE target, one weakest unit and one strength threshold and
 * passes them to CareForUnit for every unit. A unit is dealt with by merging it, disbanding it,
 * sending it to the refit box or marking it for refit where it stands. The other entry points each
 * run a pass of their own over support units, foot units in the box, Romanian HQs or spent units.
 * Most passes skip units with a delay, units in contact with many enemies or units under another
 * unit, so these tests recur in slightly different forms.
 */
#include "game/ai/forces/weak_units.h"

#include <initializer_list>

#include "engine/random.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/core/unit_questions.h"
#include "game/ai/forces/panzer_battalions.h"
#include "game/ai/forces/refit_cycle.h"
#include "game/ai/unit_values.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/box_ids.h"
#include "game/data/city.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/pools.h"
#include "game/data/sides.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/rules/city/key_cities.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/map_areas.h"
#include "game/rules/lifecycle/merging.h"
#include "game/rules/lifecycle/toe_lookup.h"
#include "game/rules/move/placement.h"
#include "game/rules/unit/name_search.h"
#include "game/rules/unit/unit_counts.h"
#include "game/rules/unit/unit_eligibility.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/supply/element_kinds.h"
#include "game/turn/supply/replacements.h"
#include "game/turn/units/disbanding.h"

namespace qv {
namespace {

constexpr int kMostSupportMerges = 900;
constexpr int kSupportRefitBelow = 50;
constexpr int kLineMergeLimit = 50;
constexpr int kLineMergeLimitPastCap = 11;
constexpr int kHopelessPercent = 11;
constexpr int kSpentSupportPercent = 10;
constexpr int kSpentSupportDelay = 2000;
constexpr int kTooCloseToEnemy = 4;
constexpr int kWeakestBelow = 99;
constexpr int kDepotFreightToStay = 1000;
constexpr int kPoolElementType = 101;
constexpr int kPanzerBattalionAfvLimit = 150;
// The values of `guards` that keep a unit from being absorbed by another.
constexpr int kUnabsorbableGuards[] = {2, 3, 6, 7};

int Percent(UnitId unit) { return UnitToePercent(unit, false); }

bool IsFortType(UnitId unit) { return UnitObType(unit) == kToeTypeFort; }

// Up to three adjacent hexes with enemies still pass; the fourth rules the unit out.
bool FewEnemiesAround(UnitId unit) {
  return CountAdjacentEnemyUnitHexes(gUnits[unit].hex(), gUnits[unit].player) < kTooCloseToEnemy;
}

bool InSideRefitBox(const unit_s& unit, Side side) { return unit.theaterBox == ReserveBoxOf(side); }

// Asked of the unit that would vanish in a merge, not of the one that survives.
bool MayBeAbsorbed(UnitId unit) {
  for (const int guards : kUnabsorbableGuards) {
    if (gUnits[unit].guards == guards) return false;
  }
  return !IsHexNation3OutsideBoxes(gUnits[unit].hex());
}

NationId PoolNation(Side side) { return side == kSideAxis ? kNationGermany : kNationSovietUnion; }

// Reads the pool of one nation per side, so the Axis figure is the German pool alone.
int ReplacementPool(Side side) { return gGroundPools[PoolNation(side)][FindGroundElementKindOfType(kPoolElementType)]; }

UnitId TopCommand(Side side) { return FindUnitByName(side == kSideAxis ? "OKH" : "STAVKA", false); }

// --- Merging in the refit box ---

bool IsRefitBoxFootUnit(UnitId id, Side side) {
  const unit_s& unit = gUnits[id];
  return unit.hq < 1 && unit.player == side && unit.delay < 1 && InSideRefitBox(unit, side) && unit.subTo < 1 &&
         unit.motorized < 1 && UnitSizeValue(id) > 10;
}

// --- The weekly care of worn units ---

bool IsLineMergeCandidate(UnitId id, Side side) {
  // A unit in contact, frozen or out of supply is left alone here, whatever its strength.
  const unit_s& unit = gUnits[id];
  return IsCombatUnit(id) && unit.player == side && unit.delay < 1 && unit.withTurn[0] < 1 && !IsFortType(id) &&
         unit.theaterBox == kBoxMap && unit.inSupply != 0 && unit.frozen == 0 && unit.motorized != 1 &&
         unit.subTo < 1 && FewEnemiesAround(id);
}

bool IsLineMergePartner(UnitId id, const unit_s& first) {
  const unit_s& unit = gUnits[id];
  return unit.type == first.type && unit.player == first.player && unit.theaterBox == kBoxMap && unit.withTurn[0] < 1 &&
         unit.inSupply != 0 && unit.frozen == 0 && unit.delay < 1 && unit.subTo < 1 && FewEnemiesAround(id);
}

// Both bounds must hold, so high morale protects a unit. With limit 50 and morale 60 the
// percentage must be below 40, and a unit at 45 is kept; with morale 45 the second bound is 55 and
// the limit of 50 decides.
bool IsWornEnoughToMerge(UnitId id, int percent, int limit) {
  return percent <= limit && percent < 100 - gUnits[id].morale;
}

// One run over the side's line units. The merge count and the limit carry over from unit to unit,
// and once the limit has dropped it stays down for the rest of the run, so a fresh object is
// needed for each run.
class LineMerging {
 public:
  explicit LineMerging(Side side)
      : side_(side),
        cap_(gGame.year < 1944    ? 2
             : gGame.year == 1944 ? 3
                                  : 4),
        limit_(kLineMergeLimit) {}

  // A German unit below 11 percent is disbanded instead of merged once Side1LostKeyCity holds and
  // the unit may be disbanded; otherwise it takes the same merging path as the rest.
  void Run() {
    for (UnitId id : UnitIds()) {
      if (!IsLineMergeCandidate(id, side_)) continue;
      const int percent = Percent(id);
      if (percent < kHopelessPercent && gUnits[id].nat == kNationGermany && Side1LostKeyCity() && CanDisbandUnit(id)) {
        DisbandUnit(id);
      } else if (IsWornEnoughToMerge(id, percent, limit_)) {
        MergeWithPartner(id, percent);
      }
    }
  }

 private:
  void MergeWithPartner(UnitId id, int percent) {
    for (UnitId other : UnitIds()) {
      if (other == id || !IsLineMergePartner(other, gUnits[id])) continue;
      // Past the year's cap only the nearly spent still merge, the first unit as well as its partner.
      if (merges_ > cap_) limit_ = kLineMergeLimitPastCap;
      // The first unit's percentage is tested again because the limit may have dropped since Run
      // tested it. With a cap of 2 and three merges made, a unit at 30 passes Run under limit 50,
      // but here the limit becomes 11 and it finds no partner.
      const int otherPercent = Percent(other);
      if (!IsWornEnoughToMerge(other, otherPercent, limit_) || percent > limit_) continue;
      if (Merge(id, percent, other, otherPercent)) return;
    }
  }

  // The stronger unit survives if the weaker may be absorbed; on a tie the first unit goes into
  // the partner. At 40 against 25, a protected partner makes the first unit the absorbed one
  // although it is stronger. False means nothing was changed, and the caller tries the next
  // partner.
  bool Merge(UnitId id, int percent, UnitId other, int otherPercent) {
    UnitId survivor = 0;
    if (percent > otherPercent && MayBeAbsorbed(other)) {
      MergeUnits(id, other);
      survivor = id;
    } else if (MayBeAbsorbed(id)) {
      MergeUnits(other, id);
      survivor = other;
    } else {
      return false;
    }
    TrimUnitToTOE(survivor);
    ++merges_;
    return true;
  }

  Side side_;
  int cap_;
  int limit_;
  int merges_ = 0;
};

// Matches the delay exactly, so units with a shorter or longer delay are passed over.
void DisbandSpentSupportUnits(Side side) {
  for (UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    if (!IsSupportUnit(id) || unit.player != side || unit.delay != kSpentSupportDelay) continue;
    if (TestUnitAndAttached(id, false)) DisbandUnit(id);
  }
}

// The lower bounds are inclusive: a pool of 100,000 gives 80, one of 99,999 gives 65.
int ToeTargetOfPool(int pool) {
  if (pool >= 200'000) return 100;
  if (pool >= 100'000) return 80;
  return 65;
}

// On the map in front, supplied, free to move and not cut off; the tests that most refits share.
bool IsFitLineUnit(UnitId id) {
  const unit_s& unit = gUnits[id];
  return unit.theaterBox == kBoxMap && unit.inSupply != 0 && unit.frozen == 0 && IsUnitNotEncircled(id) &&
         IsUnitOnMap(id);
}

bool HasValidType(UnitId id) { return !IsFortType(id) && UnitObType(id) > 0; }

// Returns 0 when no unit is below 99 percent. The comparison is strict, so the first of several
// equally weak units is kept.
UnitId FindWeakestLineUnit(NationId nation) {
  UnitId weakest = 0;
  int lowest = kWeakestBelow;
  for (UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    if (!IsCombatUnit(id) || unit.nat != nation || unit.motorized >= 1 || unit.delay >= 1) continue;
    if (AIUnitStatus(id) == UnitStatus::AiLocked || !HasValidType(id)) continue;
    if (!IsFitLineUnit(id) || !FewEnemiesAround(id)) continue;
    if (const int percent = Percent(id); percent < lowest) {
      lowest = percent;
      weakest = id;
    }
  }
  return weakest;
}

bool IsSpring1942() { return gGame.year == 1942 && (gGame.month == 3 || gGame.month == 4); }

// The halving rounds down: against a count of 151 the bound is 75, and a unit with 75 is not
// short.
bool IsPanzerDivisionShortOfTanks(UnitId id) {
  return UnitNameContains(id, "Panzer Division") && CountUnitAfv(id, true, false) < CountUnitAfv(id, true, true) / 2;
}

// In March only panzer divisions short of tanks qualify; in April any German combat unit below
// full strength does too, provided it passes the tests of place and contact.
bool RefitsInSpring1942(UnitId id, Side side) {
  const unit_s& unit = gUnits[id];
  if (!IsSpring1942() || !IsCombatUnit(id) || unit.nat != kNationGermany || unit.player != side) return false;
  if (unit.attachedToFort >= 1 || unit.atCity >= 1 || unit.delay >= 1 || !HasValidType(id)) return false;
  if (!IsFitLineUnit(id) || unit.subTo >= 1 || !FewEnemiesAround(id)) return false;
  return (gGame.month == 4 && !IsUnitAtFullStrength(id)) || IsPanzerDivisionShortOfTanks(id);
}

// The weakest unit can still be refused here, because FindWeakestLineUnit does not look at atCity,
// attachedToFort or subTo. On the Axis side only German units qualify.
bool RefitsAsWeakest(UnitId id, Side side, UnitId weakest) {
  const unit_s& unit = gUnits[id];
  if (DateIsBefore(1941, 12, 1) || !IsCombatUnit(id) || unit.player != side) return false;
  if (unit.delay > 0 || unit.atCity > 0 || unit.attachedToFort > 0 || unit.subTo > 0) return false;
  if (unit.nat != kNationGermany && side != kSideSoviet) return false;
  if (!HasValidType(id) || !IsFitLineUnit(id)) return false;
  if (CountAdjacentEnemyUnitHexes(unit.hex(), unit.player) > 3) return false;
  return id == weakest || TestUnitAndAttached(id, false);
}

// Locked and reserve units are left out so that the refit status does not overwrite theirs.
bool IsSetAsideForRefit(UnitId id, Side side, int threshold) {
  const unit_s& unit = gUnits[id];
  if (!IsCombatUnit(id) || unit.player != side || unit.delay >= 1) return false;
  const UnitStatus status = AIUnitStatus(id);
  if (status == UnitStatus::AiLocked || status == UnitStatus::Reserve || !HasValidType(id)) return false;
  return IsFitLineUnit(id) && FewEnemiesAround(id) && Percent(id) < threshold;
}

// Strength is measured after a panzer battalion may have been attached. With threshold 75 the half
// is 37, so replacements go to units at 36 or less, and in 1941 to every unmotorized unit set
// aside.
void SetAsideForRefit(UnitId id, int threshold) {
  unit_s& unit = gUnits[id];
  SetAIUnitStatus(id, UnitStatus::Refit);
  unit.priority = 4;
  if (UnitNameContains(id, "Panzer Division") && gGame.year < 1944 && !DateIsBefore(1942, 7, 1) &&
      CountUnitAfv(id, true, true) < kPanzerBattalionAfvLimit) {
    AttachPanzerBattalionToDivision(id);
  }
  if ((unit.motorized < 1 && gGame.year == 1941) || Percent(id) < threshold / 2) SendReplacementsToUnit(id, 100);
}

// One unit's turn in the weekly care; false when it is gone or has been dealt with.
bool CareForUnit(UnitId id, Side side, int toeTarget, UnitId top, UnitId weakest, int threshold) {
  unit_s& unit = gUnits[id];
  const bool onMap = IsUnitOnMap(id);
  if (onMap && UnitObType(id) < 1 && unit.hhq < 1) SetUnitHq(id, top);
  // Raising applies to all of the side's units, lowering only to unmotorized ones. With a target
  // of 65, a foot unit at 100 drops to 65, a motorized one stays at 100, and either at 50 rises to
  // 65.
  if (unit.player == side && (unit.maxTOE < toeTarget || (unit.maxTOE > toeTarget && unit.motorized < 1))) {
    unit.maxTOE = static_cast<std::uint8_t>(toeTarget);
  }
  // A unit on the map without an ob type leaves play. The delay is written last, so it stands
  // whatever the two calls before it set.
  if (onMap && UnitObType(id) < 1) {
    DisbandUnit(id);
    MoveUnitToHex(id, {});
    gUnits[id].delay = kDelayLeftPlay;
    return false;
  }
  // Sending to the box comes before setting aside: a unit that leaves the map must not also be
  // marked for refit in place or given the top command as its HQ.
  if (RefitsInSpring1942(id, side) || RefitsAsWeakest(id, side, weakest)) {
    SendUnitToRefitBox(id);
    return false;
  }
  if (IsSetAsideForRefit(id, side, threshold)) SetAsideForRefit(id, threshold);
  return true;
}

// True when the hex has no city, the city has no depot, or its freight is below 1000; a larger
// depot spares the unit from DisbandSpentUnits.
bool IsStrandedWithoutDepot(UnitId id) {
  const CityId city = HexCityId(gUnits[id].hex());
  return city < 1 || gCities[city].depot == 0 || gCities[city].freight < kDepotFreightToStay;
}

// --- The Romanian HQs ---

bool IsRomanianUnit(const unit_s& unit) {
  return unit.nat == kNationRumania && unit.player == kSideAxis && unit.delay < 1 && unit.type > 0;
}

// The HQs that a force of the summed size calls for, one for each `perHq` of size in nine.
int AllowedHqs(int size, int perHq) { return size / perHq / 9 + (size % perHq != 0 ? 1 : 0); }

// Goes by the name alone, so a unit's name decides whether DetachNonAirborneUnits moves it.
bool IsAirborneName(UnitId id) {
  return UnitNameContainsAny(id, {"Parachute", "Airborne", "Fallschirmjaeger", "Airlanding"});
}

}  // namespace

void MergeFootUnitsInRefitBox() { RunRefitBoxMergePasses(IsRefitBoxFootUnit, false); }

void MergeWeakSupportUnits() {
  const Side side = gGame.side;
  int merges = 0;
  // Supply is asked for only on the map; in the side's own refit box a unit qualifies without it.
  const auto isCandidate = [side](UnitId id) {
    const unit_s& unit = gUnits[id];
    if (!IsSupportUnit(id) || unit.player != side || unit.delay >= 1) return false;
    if (ToeOf(unit).obClass == kToeClassMultiRole) return false;
    if (!((unit.theaterBox < 1 && unit.inSupply != 0) || InSideRefitBox(unit, side))) return false;
    return unit.frozen == 0 && IsUnitNotEncircled(id) && unit.subTo < 1;
  };
  for (UnitId id : UnitIds()) {
    if (!isCandidate(id)) continue;
    const int percent = Percent(id);
    // At exactly 50 the status stays as it was, but the unit may still merge below.
    if (percent < kSupportRefitBelow) SetAIUnitStatus(id, UnitStatus::Refit);
    if (percent < 1) {
      DisbandUnit(id);
      continue;
    }
    if (percent > kSupportRefitBelow) continue;
    const unit_s& unit = gUnits[id];
    for (UnitId other : UnitIds()) {
      const unit_s& partner = gUnits[other];
      if (other == id || partner.type != unit.type || partner.player != unit.player) continue;
      // A supplied partner may be anywhere, while an unsupplied one must share the unit's box.
      if (partner.inSupply == 0 && !(partner.theaterBox > 0 && partner.theaterBox == unit.theaterBox)) continue;
      if (partner.frozen != 0 || partner.delay >= 1 || partner.guards != unit.guards) continue;
      if (!IsUnitNotEncircled(other) || partner.subTo >= 1) continue;
      const int partnerPercent = Percent(other);
      // The two together must fit into one TOE: a unit at 30 takes a partner at 70 but not one at
      // 71.
      if (partnerPercent > 100 - percent) continue;
      MergeWeakerIntoStronger(id, percent, other, partnerPercent);
      if (++merges > kMostSupportMerges) return;
      // The search ends after one merge, since the percentage measured above no longer holds.
      break;
    }
  }
}

void ManageWeakUnits() {
  const Side side = gGame.side;
  // The Soviets merge line units in any year, the Axis only from 1943.
  if (side != kSideAxis || gGame.year >= 1943) LineMerging(side).Run();
  DisbandSpentSupportUnits(side);

  const int toeTarget = ToeTargetOfPool(ReplacementPool(side));
  const UnitId weakest = FindWeakestLineUnit(PoolNation(side));
  // One draw serves all units of the call. It is made before the Soviet override, so it is used up
  // on either path.
  int threshold = RandomBelow(50) + 25;
  if (side == kSideSoviet && gGame.year >= 1943) threshold = 75;
  const UnitId top = TopCommand(side);

  for (UnitId id : UnitIds()) {
    if (!CareForUnit(id, side, toeTarget, top, weakest, threshold)) continue;
    const unit_s& unit = gUnits[id];
    if (unit.hq < 1 && unit.player == side && unit.hhq == 0 && IsUnitOnMap(id)) SetUnitHq(id, top);
  }
}

void TrimRomanianHQs() {
  int size = 0;
  for (UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    if (IsRomanianUnit(unit) && unit.hq < 1 && !IsSupportUnit(id)) size += UnitSizeValue(id);
  }
  // With a summed size of 200, armies get 200 / 10 / 9 = 2 and no extra, corps 200 / 3 / 9 = 7
  // plus one for the remainder, so 8. A size of 0 allows none.
  const int allowedArmies = AllowedHqs(size, 10);
  const int allowedCorps = AllowedHqs(size, 3);
  int armies = 0;
  int corps = 0;
  for (UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    if (!IsRomanianUnit(unit) || UnitIsAirHq(id) || unit.withTurn[0] >= 1) continue;
    // HQs are counted in table order, so the first ones are kept and those past the allowance go.
    // HQs that travel with another unit were skipped above and use up no place.
    if (unit.hq == kHqArmy && ++armies > allowedArmies) DisbandUnit(id);
    if (unit.hq == kHqCorps && ++corps > allowedCorps) DisbandUnit(id);
  }
}

void DisbandSpentUnits() {
  const Side side = gGame.side;
  for (UnitId id : CountedUnitIds()) {
    const unit_s& unit = gUnits[id];
    if (!IsCombatUnit(id) || unit.player != side || unit.delay >= 1 || unit.frozen != 0 || IsFortType(id)) continue;
    if (!IsUnitOnMap(id) || unit.inSupply == 0 || unit.motorized == 1 || unit.subTo >= 1) continue;
    if (!FewEnemiesAround(id) || !CanDisbandUnit(id)) continue;
    if (Percent(id) < kHopelessPercent && IsStrandedWithoutDepot(id)) DisbandUnit(id);
  }
  for (UnitId id : CountedUnitIds()) {
    const unit_s& unit = gUnits[id];
    if (!IsSupportUnit(id) || unit.player != side || unit.delay >= 1 || unit.frozen != 0) continue;
    if (unit.inSupply == 0 || unit.subTo >= 1 || !IsUnitOnMap(id) || !CanDisbandUnit(id)) continue;
    // Support units go at the same strength as combat units, but a stocked depot does not spare
    // them.
    if (Percent(id) <= kSpentSupportPercent) DisbandUnit(id);
  }
}

void DetachNonAirborneUnits(UnitId hq) {
  for (UnitId id : CountedUnitIds()) {
    if (gUnits[id].x < 1 && gUnits[id].hhq == hq && !IsAirborneName(id)) SetUnitHq(id, gUnits[hq].hhq);
  }
}

}  // namespace qv
