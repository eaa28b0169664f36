/*
 * Merges worn units of one template, in the refit box or on the map, and takes others out of the
 * line to be repaired and refilled. RunSovietRefitCycle runs the steps in a fixed order: merges
 * first, then worn support and depleted units leave the map, and last LineRefit goes through what
 * still stands there. The steps share the gUnits table and change box, status and hex in place, so
 * a later step sees what an earlier one did. Merges compare TOE percentages, while the nation's
 * ground pool steers how many line units may go and whether they get replacements.
 * MergeWeakUnitsInHex stands apart from the cycle and handles units out of supply.
 */
#include "game/ai/forces/refit_cycle.h"

#include <algorithm>
#include <vector>

#include "engine/random.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/core/unit_questions.h"
#include "game/ai/forces/unit_refit.h"
#include "game/ai/forces/weak_units.h"
#include "game/ai/operations/hex_searches.h"
#include "game/ai/unit_values.h"
#include "game/combat/record/combat_predicates.h"
#include "game/combat/record/losses.h"
#include "game/data/box_ids.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/hex_unit_list.h"
#include "game/data/pools.h"
#include "game/data/sides.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/lifecycle/merging.h"
#include "game/rules/lifecycle/toe_lookup.h"
#include "game/rules/move/placement.h"
#include "game/rules/unit/name_search.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/supply/element_kinds.h"
#include "game/turn/supply/replacements.h"
#include "game/turn/units/disbanding.h"
#include "game/turn/units/quick_refit.h"

namespace qv {
namespace {

// A unit at 8 percent is below all three limits and so faces the test in each pass; one at 18
// percent faces it only in the last.
constexpr int kRefitBoxPassThresholds[] = {11, 16, 21};
constexpr int kMostRefitBoxPartners = 9999;
constexpr int kWornBeyondMerging = 55;
// The limit for the first unit alone. The pair must also fit into 100 percent, so a unit at 65 can
// only take a partner of 35 or less.
constexpr int kMapMergeLimit = 65;
constexpr int kMostMapMerges = 30;
constexpr int kMapMergeRefitBelow = 50;
constexpr int kHexMergeCeiling = 120;
constexpr int kPoolElementType = 101;
constexpr int kFirstRefitsOfSpring1942 = 6;
constexpr int kReplacementsOfRefit = 'Z';
constexpr int kMenForLineRefit = 700;  // tens of thousands on the map

int Percent(UnitId unit) { return UnitToePercent(unit, false); }

bool IsFortType(UnitId unit) { return UnitObType(unit) == kToeTypeFort; }

bool TouchesEnemy(const unit_s& unit) { return HexAdjacentToEnemyHex(unit.hex(), unit.player); }

int PoolOfNation(NationId nation) { return gGroundPools[nation][FindGroundElementKindOfType(kPoolElementType)]; }

// --- Merging in the refit box ---

bool IsRefitBoxMotorizedOrSupportUnit(UnitId id, Side side) {
  // Each unit accepted here is motorized; from April 1942 it must be a support unit as well.
  const unit_s& unit = gUnits[id];
  return unit.hq < 1 && unit.delay < 1 && unit.player == side && unit.theaterBox == ReserveBoxOf(side) &&
         unit.subTo < 1 && unit.motorized > 0 && (DateIsBefore(1942, 4, 1) || IsSupportUnit(id));
}

// A worn unit whose template may not be built again is given up when a draw beats its morale. True when the test
// applied (the unit was below the threshold and its template is closed), whether or not it was disbanded.
bool TestHopeless(UnitId id, int percent, int threshold) {
  // The strength and template checks come before the draws, so a unit that may still be rebuilt is
  // never disbanded here.
  if (percent >= threshold || !ObUpgradeLimitReached(gUnits[id].type)) return false;
  const int chance = RandomBelow(30);
  // High morale makes the second draw likely to be larger and so protects the unit; equal draws
  // keep it.
  if (chance > RandomBelow(gUnits[id].morale)) DisbandUnit(id);
  return true;
}

// Returns the first match without looking at its strength, or 0 when there is none. If that match
// is too strong for the merge, the caller tries no other in that pass.
UnitId FindRefitBoxPartner(UnitId id) {
  const unit_s& unit = gUnits[id];
  for (UnitId other : UnitIds()) {
    const unit_s& candidate = gUnits[other];
    if (other == id || candidate.type != unit.type || candidate.delay >= 1 || candidate.player != unit.player) continue;
    if (candidate.theaterBox == unit.theaterBox && candidate.guards == unit.guards && candidate.subTo < 1) return other;
  }
  return 0;
}

// --- Merging on the map ---

bool IsMapMergeUnit(UnitId id, Side side) {
  const unit_s& unit = gUnits[id];
  return IsCombatUnit(id) && unit.player == side && unit.delay < 1 && unit.motorized < 1 && UnitSizeValue(id) > 5 &&
         unit.withTurn[0] < 1 && unit.theaterBox == kBoxMap && !IsFortType(id) && unit.cur > 0 && unit.inSupply != 0 &&
         unit.frozen == 0 && IsUnitNotEncircled(id) && unit.subTo < 1 && !TouchesEnemy(unit);
}

// The partner must meet the same conditions of supply, encirclement and enemy contact as the unit
// itself, because either of the two may be the survivor that leaves the map.
UnitId FindMapMergePartner(UnitId id) {
  const unit_s& unit = gUnits[id];
  for (UnitId other : UnitIds()) {
    const unit_s& candidate = gUnits[other];
    if (other == id || candidate.type != unit.type || candidate.player != unit.player || candidate.cur <= 0) continue;
    if (candidate.withTurn[0] >= 1 || candidate.inSupply == 0 || candidate.theaterBox != kBoxMap) continue;
    if (candidate.frozen != 0 || candidate.delay >= 1 || candidate.guards != unit.guards) continue;
    if (IsUnitNotEncircled(other) && candidate.subTo < 1 && !TouchesEnemy(candidate)) return other;
  }
  return 0;
}

void MergeUnitsOnMap(Side side) {
  if (DateIsBefore(1943, 1, 1) || gGame.turn % 2 != 0) return;
  int merges = 0;
  for (UnitId id : UnitIds()) {
    if (!IsMapMergeUnit(id, side)) continue;
    const int percent = Percent(id);
    // The mark is set before a partner is sought, so a unit below 50 percent is refitting even
    // when it finds nobody to merge with.
    if (percent < kMapMergeRefitBelow) SetAIUnitStatus(id, UnitStatus::Refit);
    if (percent > kMapMergeLimit) continue;
    const UnitId partner = FindMapMergePartner(id);
    if (partner < 1) continue;
    // A pair of exactly 100 percent still merges here: 40 and 60 pass, 40 and 61 do not. The
    // passes in the refit box refuse 40 and 60.
    if (const int partnerPercent = Percent(partner); partnerPercent <= 100 - percent) {
      const UnitId survivor = MergeWeakerIntoStronger(id, percent, partner, partnerPercent);
      gUnits[survivor].theaterBox = static_cast<std::int16_t>(ReserveBoxOf(side));
      MoveUnitToHex(survivor, {});
    }
    if (++merges > kMostMapMerges) return;
  }
}

// --- Units out of the line ---

void SendWornSupportToReserve(Side side) {
  for (UnitId id : UnitIds()) {
    unit_s& unit = gUnits[id];
    if (!IsSupportUnit(id) || unit.player != side || unit.delay >= 1 || unit.theaterBox != kBoxMap) continue;
    if (IsUnitAtFullStrength(id)) continue;
    unit.comPrep = 0;
    unit.theaterBox = kBoxSovietReserve;
    if (IsUnitObType7Or17Or18(id)) AIRefitUnit(id, 100);
  }
}

// Line units for which TestUnitAndAttached holds go to the reserve. Any other unit on the map that
// is no HQ, forts and encircled units included, is put under STAVKA if it has no superior.
void WithdrawDepletedUnits(Side side, UnitId stavka) {
  for (UnitId id : UnitIds()) {
    unit_s& unit = gUnits[id];
    if (unit.hq >= 1 || unit.player != side || !IsUnitOnMap(id)) continue;
    if (unit.frozen == 0 && !IsFortType(id) && unit.attachedToFort < 1 && IsCombatUnit(id) && IsUnitNotEncircled(id) &&
        ToeOf(unit).obClass != kToeClassCityFort && TestUnitAndAttached(id, false)) {
      SetAIUnitStatus(id, UnitStatus::Refit);
      MoveUnitToHex(id, {});
      gUnits[id].comPrep = 0;
      gUnits[id].theaterBox = kBoxSovietReserve;
    } else if (unit.hhq == 0) {
      SetUnitHq(id, stavka);
    }
  }
}

// --- The refit of line units ---

struct RefitTerms {
  bool clearRouted;
  int lowTargetBelowPool;  // the TOE target drops to 65 percent while the pool is below this
  // The comparison is strict, so 199'999 means that replacements are sent from a pool of 200,000
  // upward.
  int replacementsAbovePool;
};

// One pass over the units with two running figures: the men on the map, in tens of thousands, and
// the units refitted so far. All branches of Consider that send a unit away add to the same count,
// so each uses up the quotas of the others.
class LineRefit {
 public:
  explicit LineRefit(Side side) : side_(side), men_(CountSideMenOnMap(side, false) / 10'000) {}

  void Run() {
    for (UnitId id : UnitIds()) {
      if (IsUnitOnMap(id) && UnitObType(id) < 1) {
        DisbandUnit(id);
        MoveUnitToHex(id, {});
        gUnits[id].delay = kDelayLeftPlay;
      } else if (IsConsidered(id)) {
        Consider(id);
      }
    }
  }

 private:
  bool IsConsidered(UnitId id) const {
    const unit_s& unit = gUnits[id];
    // Outside a campaign only units for which TestUnitAndAttached holds are considered.
    if (IsFortType(id) || !(gGame.IsCampaign() || TestUnitAndAttached(id, false))) return false;
    if (unit.player != side_ || unit.inSupply == 0 || unit.frozen != 0) return false;
    if (unit.subTo > 0 || unit.attachedToFort > 0 || unit.delay > 0 || unit.x < 1 || unit.theaterBox != kBoxMap) {
      return false;
    }
    return IsCombatUnit(id) && CountAdjacentEnemyUnitHexes(unit.hex(), unit.player) <= 3 && IsUnitNotEncircled(id);
  }

  // The first fitting branch wins, so the order matters: the spring 1942 quota, then the thinning
  // of a very large army, then the need of the unit itself. The last branch only marks a worn unit
  // as refitting and leaves it in place.
  void Consider(UnitId id) {
    unit_s& unit = gUnits[id];
    const int pool = PoolOfNation(unit.nat);
    const int percent = Percent(id);
    const bool full = IsUnitAtFullStrength(id);
    if (gGame.year == 1942 && (gGame.month == 4 || gGame.month == 5) && refitted_ < kFirstRefitsOfSpring1942 && !full) {
      // With no pool limit, the target of 65 percent applies to each large unit that is not
      // motorized, however full the pool is.
      Refit(id, pool, {.clearRouted = false, .lowTargetBelowPool = kNoPoolLimit, .replacementsAbovePool = 399'999});
    } else if (men_ >= kMenForLineRefit && !IsSupportUnit(id) && percent < 80) {
      unit.routed = 0;
      SendUnitToRefitBox(id);
      if (unit.motorized < 1 && UnitSizeValue(id) > 8 && pool < 800'000) unit.maxTOE = 100;
      // Each unit sent away counts as 10,000 men. From 7,050,000 men the figure starts at 705, and
      // after six such units it is 699, which closes this branch.
      --men_;
      ++refitted_;
    } else if (NeedsRefit(id, percent, pool, full)) {
      Refit(id, pool, {.clearRouted = true, .lowTargetBelowPool = 800'000, .replacementsAbovePool = 199'999});
    } else if (AIUnitStatus(id) != UnitStatus::AiLocked &&
               (percent < kWornBeyondMerging || (unit.motorized > 0 && percent < 75))) {
      SetAIUnitStatus(id, UnitStatus::Refit);
    }
  }

  // The weaker the unit, the smaller the pool that suffices. Below 50 percent the quota follows
  // the pool: 250,000 allows refits while fewer than 25 units have gone, and a pool under 10,000
  // allows none by this rule.
  bool NeedsRefit(UnitId id, int percent, int pool, bool full) const {
    const unit_s& unit = gUnits[id];
    return unit.routed != 0 || (percent < 70 && pool >= 800'000 && refitted_ < 30) ||
           (percent < 60 && pool >= 400'000 && refitted_ < 20) || (percent < 50 && refitted_ < pool / 10'000) ||
           TestUnitAndAttached(id, false) || (side_ == kSideSoviet && refitted_ < kFirstRefitsOfSpring1942 && !full) ||
           (side_ == kSideSoviet && unit.motorized > 0 && !full);
  }

  void Refit(UnitId id, int pool, const RefitTerms& terms) {
    unit_s& unit = gUnits[id];
    if (terms.clearRouted) unit.routed = 0;
    SendUnitToRefitBox(id);
    if (unit.motorized < 1 && UnitSizeValue(id) > 8 && pool < terms.lowTargetBelowPool) unit.maxTOE = 65;
    if (pool > terms.replacementsAbovePool) SendReplacementsToUnit(id, kReplacementsOfRefit);
    ++refitted_;
  }

  static constexpr int kNoPoolLimit = 0x7fff'ffff;

  Side side_;
  int men_;
  int refitted_ = 0;
};

}  // namespace

UnitId MergeWeakerIntoStronger(UnitId first, int firstPercent, UnitId second, int secondPercent) {
  const UnitId survivor = firstPercent > secondPercent ? first : second;
  MergeUnits(survivor, survivor == first ? second : first);
  // Trimming follows the merge because the elements of both units together may exceed what the
  // template allows in some slots.
  TrimUnitToTOE(survivor);
  return survivor;
}

// The routed flag and the TOE target are left alone; LineRefit sets them itself where its terms
// ask for it.
void SendUnitToRefitBox(UnitId unit) {
  MoveUnitToHex(unit, {});
  SetAIUnitStatus(unit, UnitStatus::Refit);
  gUnits[unit].theaterBox = static_cast<std::int16_t>(ReserveBoxOf(gUnits[unit].player));
  RepairDamagedElements(unit);
  gUnits[unit].comPrep = 0;
}

void RunSovietRefitCycle() {
  const Side side = gGame.side;
  // Runs before the steps that fill the box, so units sent there later in this run are not merged
  // by it until the next one.
  if (side == kSideSoviet) MergeUnitsInRefitBox();
  MergeUnitsOnMap(side);
  MergeWeakSupportUnits();
  const UnitId stavka = FindUnitByName("STAVKA", false);
  SendWornSupportToReserve(side);
  // The cycle looks for the most threatened city, but nothing in it acts on the answer: it changes nothing.
  PickThreatenedCity(side);
  // Withdrawn units are no longer in the map box when LineRefit runs, so it does not handle them a
  // second time.
  WithdrawDepletedUnits(side, stavka);
  LineRefit(side).Run();
}

void RunRefitBoxMergePasses(bool (*isCandidate)(UnitId, Side), bool hopelessIsLeftOut) {
  const Side side = gGame.side;
  int partners = 0;
  for (const int threshold : kRefitBoxPassThresholds) {
    for (UnitId id : UnitIds()) {
      // The count is kept across the passes and includes partners that proved too strong. Once it
      // is over the limit, the remaining passes end at their first unit.
      if (partners > kMostRefitBoxPartners) break;
      if (!isCandidate(id, side)) continue;
      const int percent = Percent(id);
      const bool hopeless = TestHopeless(id, percent, threshold);
      // The type is read again because the test may just have disbanded the unit.
      if (gUnits[id].type < 1 || (hopeless && hopelessIsLeftOut) || percent > kWornBeyondMerging) continue;
      const UnitId partner = FindRefitBoxPartner(id);
      if (partner < 1) continue;
      ++partners;
      const int partnerPercent = Percent(partner);
      if (partnerPercent >= 100 - percent) continue;
      MergeWeakerIntoStronger(id, percent, partner, partnerPercent);
      SetAIUnitStatus(id, UnitStatus::Refit);
    }
  }
}

void MergeUnitsInRefitBox() {
  MergeFootUnitsInRefitBox();
  RunRefitBoxMergePasses(IsRefitBoxMotorizedOrSupportUnit, true);
}

void MergeWeakUnitsInHex() {
  const Side side = gGame.side;
  for (UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    if (!IsCombatUnit(id) || unit.player != side || !IsUnitOnMap(id) || unit.x < 1) continue;
    if (unit.delay >= 1 || unit.motorized >= 1 || unit.withTurn[0] >= 1 || unit.theaterBox >= 1 || unit.subTo >= 1) {
      continue;
    }
    if (IsFortType(id) || unit.inSupply != 0 || unit.frozen != 0) continue;
    hexUnitList_s stack;
    ListSideUnitsInHex(unit.hex(), side, &stack);
    std::vector<UnitId> others(stack.Ids().begin(), stack.Ids().end());
    // Sorting makes the lowest id the first choice, whatever the order of the stack.
    std::sort(others.begin(), others.end());
    const int percent = Percent(id);
    for (const UnitId other : others) {
      if (other == id || gUnits[other].type != unit.type || gUnits[other].player != side) continue;
      const int otherPercent = Percent(other);
      if (percent + otherPercent >= kHexMergeCeiling) continue;
      // Guards count double when the survivor is chosen: guards at 40 percent weigh 80 and absorb
      // an ordinary unit at 70. On equal weight the other unit survives.
      const int weight = unit.guards != 0 ? percent * 2 : percent;
      const int otherWeight = gUnits[other].guards != 0 ? otherPercent * 2 : otherPercent;
      if (weight > otherWeight) {
        MergeUnits(id, other);
      } else {
        MergeUnits(other, id);
      }
      // One merge per unit: after it this unit may be gone, and its percentage no longer holds.
      break;
    }
  }
}

void RepairDamagedElements(UnitId unit) {
  unit_s& record = gUnits[unit];
  for (elementSlot_s& slot : record.sqd) {
    // A single damaged element is skipped, since half of it rounds down to nothing. With 5
    // damaged, 2 become ready and 3 stay damaged.
    if (slot.u < 1 || slot.dam < 2) continue;
    const int repaired = slot.dam / 2;
    ReduceSidePool(slot.u, record.player, repaired);
    slot.dam = static_cast<std::int16_t>(slot.dam - repaired);
    slot.num = static_cast<std::int16_t>(slot.num + repaired);
  }
  ShedSurplusSupportAndDamaged(unit);
}

}  // namespace qv
