/*
 * Brings a unit up to its TOE from the pools. SendReplacementsToUnit first needs a depot, then
 * copies the unit and lets a Replenishment work through its slots in rounds. Each slot that
 * matches a TOE line may have elements built, change to a better-stocked element and be filled in
 * small shipments, while a slot without a line sends its excess back. If anything joined, the copy
 * serves to lower the experience of slots that grew. Pools, armaments, manpower and replacement
 * counts are shared with other units and change as the work goes on.
 */
#include "game/turn/supply/replacements.h"

#include <algorithm>

#include "engine/random.h"
#include "game/data/city.h"
#include "game/data/toe.h"
#include "game/data/unit_codes.h"
#include "game/log/game_log.h"
#include "game/rules/city/element_pools.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/sides.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_position.h"
#include "game/rules/unit/unit_quality.h"
#include "game/save/random_streams.h"
#include "game/text/names.h"
#include "game/theatre/box_queries.h"
#include "game/turn/economy/pool_builds.h"
#include "game/turn/economy/product.h"
#include "game/turn/freight/depot_network.h"
#include "game/turn/supply/element_kinds.h"
#include "game/turn/supply/element_stocks.h"
#include "game/turn/supply/side_forces.h"
#include "game/turn/supply/stock_delivery.h"
#include "game/turn/supply/supply_distribution.h"
#include "game/turn/supply/supply_needs.h"
#include "game/turn/supply/toe_matching.h"

namespace qv {
namespace {

// Hiwis have a round of their own among those of the categories.
constexpr int kHiwiRound = -1;
// The order sets who draws first on scarce pools and men, but only for refitting units, whose
// slots wait for their own round. Other units have their slots looked at in every round.
constexpr int kRounds[] = {kCategoryAfv,        kCategorySpArtillery, kCategoryMechInfantry, kCategoryArtillery,
                           kCategorySpWeapon,   kHiwiRound,           kCategoryInfantry,     kCategoryInfantryWeapon,
                           kCategoryArmoredCar, kCategorySupport};

constexpr int kElementsPerShipment = 4;
constexpr int kFarDepotDistance = 11;
constexpr int kPlentifulPool = 2000;
constexpr int kMaxSwapLoadsPerElement = 250;
constexpr int kArmamentsToBuildAhead = 5000;
constexpr int kLeastExperience = 35;

// What a light weapon that is no longer made should give way to; 0 when nothing.
ElementId SuccessorOf(ElementId element) {
  if (!IsSupersededLightWeapon(element) || NationSide(gGroundElements[element].nat) != gGame.side) return 0;
  const auto isExhausted = [](ElementId each) {
    return ElementIds().contains(each) && !IsElementTypeAvailable(gGroundElements[each]) && PoolOf(each) < 500;
  };
  ElementId successor = gGroundElements[element].upgrade;
  // Steps over at most two exhausted successors. In a chain A, B, C, D with B and C exhausted, D
  // is put forward for A without being tested for exhaustion itself.
  for (int skipped = 0; skipped < 2 && isExhausted(successor); ++skipped)
    successor = gGroundElements[successor].upgrade;
  return IsSuccessorDue(element, successor) ? successor : 0;
}

// The line's element is built in preference to the slot's. Answers whether anything was.
bool BuildMissingElements(ElementId element, ElementId lineElement, int count) {
  const PoolId payer = IsHiwi(element) ? kNationGermany : gGroundElements[element].nat;
  const auto build = [&](ElementId wanted) {
    return BuildElementsForReplacement(wanted, payer, FindGroundElementKindOfType(kClassArmaments), count) > 0;
  };
  if (lineElement == element || IsHiwi(element)) return build(element);
  // The slot's own element is built only after the line's element was, and its result does not
  // matter because something has been built by then.
  if (!build(lineElement)) return false;
  build(element);
  return true;
}

int BatchToBuildAhead(ElementId element, int authorised) {
  const ground_s& kind = gGroundElements[element];
  if (kind.buildLimit <= 0) return authorised;
  const std::int64_t allowedSoFar = std::int64_t{2} * kind.buildLimit * ElementKindMonthsAvailable(element);
  if (allowedSoFar <= gGroundBuilt[kind.nat][element]) return 0;
  // A limit of 200 over 3 months allows 1200 in all. While that is not used up, 10 authorised give
  // a batch of 3, as 200 / 25 = 8 is below 10, whereas 8 authorised give the full 8.
  return kind.buildLimit / 25 < authorised ? kind.buildLimit / 100 + 1 : authorised;
}

// Orders more of an element whose pool is running low. Answers whether it did.
bool BuildAhead(ElementId element, int authorised) {
  if (!IsBuiltOnDemand(element) || PoolOf(element) + ReturnsOf(element) >= 8 * authorised) return false;
  const ground_s& kind = gGroundElements[element];
  std::int32_t& armaments = ArmamentsOf(kind.nat);
  if (armaments < kArmamentsToBuildAhead || !IsElementTypeAvailable(kind)) return false;
  const int count = BatchToBuildAhead(element, authorised);
  if (count <= 0 || kind.buildCost * count >= armaments) return false;
  armaments -= kind.buildCost * count;
  // New elements go to the returns, so they do not add to the pool that this call fills slots
  // from. BuildAhead counts the returns as stock, which stops it from ordering the same need again
  // and again.
  ReturnsOf(element) += count;
  CountBuilt(element, kind.nat, count);
  AddGameEvent(LogCategory::Debug, u"Build %d x %s (%d). Pool - %d", count, kind.name, element, PoolOf(element));
  return true;
}

// One call's work on one unit.
//
// Unless the unit is refitting, every slot is examined in each of the ten rounds. Nearly all of these examinations
// find what the one before found, so a slot that gave nothing to do is passed over until something has changed.
class Replenishment {
 public:
  Replenishment(UnitId id, int percent)
      : id_(id), unit_(gUnits[id]), hex_(GetUnitHex(id)), percent_(percent), refitting_(IsRefitting(id)) {}

  // Answers whether any elements joined.
  bool Run() {
    ListUnitToeNeeds(id_);
    for (int round : kRounds) {
      if (round == kHiwiRound && unit_.player == kSideSoviet) continue;
      for (int slot : IdRange(0, kElementSlots)) {
        const ElementId element = unit_.sqd[slot].u;
        if (element > 0 && (!refitting_ || BelongsToRound(element, round))) ReplaceSlotElements(slot);
      }
    }
    return reinforced_;
  }

 private:
  bool BelongsToRound(ElementId element, int round) const {
    if (round == kHiwiRound) return IsHiwi(element) && NeedsMoreHiwis(id_, ElementClass(element));
    return !IsHiwi(element) && GroundElementCategory(element) == round;
  }

  void NoteChange() { ++state_; }

  void ReplaceSlotElements(int slot) {
    if (ElementClass(unit_.sqd[slot].u) == kClassAirSupport) return;
    if (isShip_) {
      unit_.sqd[slot].num = ToeOf(unit_).sqdNum[slot];
      return;
    }
    // The roll comes before the skip so that a slot passed over uses up as many random numbers as
    // one examined. Moving it down would change the later rolls.
    const int swapDivisor = RollSwapDivisor();
    if (examinedInState_[slot] == state_) return;
    // Marked before the work starts, so that a change made while serving this slot makes the slot
    // itself due again.
    examinedInState_[slot] = state_;

    if (const int line = UnitSlotToeIndex(id_, slot, false); line >= 0) {
      ServeLine(slot, line, swapDivisor);
    } else {
      SendSlotExcessToPool(id_, slot, line);
      NoteChange();
    }
  }

  // How many times larger another element's pool must be for the slot to change over to it.
  int RollSwapDivisor() const {
    // Refitting units roll up to 2. For others the limit is 20 or 10, with 20 less likely as turns
    // pass: on turn 3 it takes a draw above 3. A distant depot multiplies the limit by 4, which
    // makes swaps rarer.
    int most = refitting_ ? 2 : RandomBelow(10) > gGame.turn ? 20 : 10;
    const CityId depot = unit_.supplyDumpCity;
    if (depot > 0 && MapHexSteps(hex_, gCities.get(depot).hex()) >= kFarDepotDistance) most *= 4;
    return RandomFromOne(most);
  }

  void ServeLine(int slot, int line, int swapDivisor) {
    const elementSlot_s& held = unit_.sqd[slot];
    const int authorised = AuthorisedOnLine(id_, line);
    const ElementId lineElement = ToeOf(unit_).sqd[line];

    ElementId rival = SuccessorOf(held.u);
    if (rival == 0) rival = FindSubstituteElement(held.u, ElementClass(lineElement), id_);
    if (BuildMissingElements(held.u, lineElement, authorised)) NoteChange();
    // With 30 and 40 in the two pools, a rival needs 710, since 700 / 10 only equals their 70.
    const bool rivalAbounds = rival > 0 && PoolOf(lineElement) + PoolOf(held.u) < PoolOf(rival) / 10;
    const ElementId target = rivalAbounds ? rival : lineElement;

    if (target != held.u && !IsHiwi(held.u) && PoolOf(target) >= authorised) {
      examinedInState_[slot] = kNever;  // the next roll may decide otherwise
      TrySwap(slot, target, authorised, swapDivisor);
    }
    // The slot is read again here because TrySwap may have changed its element. One that is
    // neither the line's, the target nor the line's upgrade is not filled further.
    if (held.u == lineElement || held.u == target || held.u == gGroundElements[lineElement].upgrade) {
      // With 20 authorised, a maximum TOE of 80 and a percentage of 100, the goal is 16. If the
      // unit has 10 already, 6 are missing; a result of 0 or less makes Fill do nothing.
      const int limit = std::min<int>(unit_.maxTOE, percent_);
      Fill(slot, authorised * limit / 100 - ElementCountInUnit(id_, line, true));
    }
    if (BuildAhead(held.u, authorised)) NoteChange();
  }

  bool CanHaulSwap(ElementId element, int authorised) const {
    if (IsUnitInTheaterBox(id_)) return true;
    // Weighs the whole authorised number, not just what the slot holds. At a load cost of 30, 20
    // authorised make 600 loads: the depot must have more than that, and outside a national source
    // more than 120 trucks must be at hand.
    const int freight = std::min<int>(gGroundElements[element].loadCost, kMaxSwapLoadsPerElement) * authorised;
    const CityId found = FindSupplyDepotForUnit(0, id_, freight);
    const city_s& depot = gCities.get(found);
    if (found <= 0 || depot.freight <= freight) return false;
    return depot.depot == kDepotNationalSource ||
           freight / 5 < unit_.truck + depot.trucks + AdjustType108Pool(unit_.player, 0);
  }

  void TrySwap(int slot, ElementId target, int authorised, int swapDivisor) {
    elementSlot_s& held = unit_.sqd[slot];
    const ElementId old = held.u;
    // With 100 of the old element and 1500 of the target, a divisor of 20 refuses the swap (100 >=
    // 75) and one of 10 allows it (100 < 150). A target pool of 2000 or more skips this
    // comparison.
    if (PoolOf(old) >= PoolOf(target) / swapDivisor && PoolOf(target) < kPlentifulPool) return;
    NoteChange();
    const int count = ElementsInSlot(held);
    if (!CanHaulSwap(target, authorised) || TakeElementsFromPool(id_, target, count, true) <= 0) return;

    AddGameEvent(LogCategory::Debug, u"%s: %s (%d) pool %d ==> %s (%d) pool %d (smod %d)", FormatUnitName(id_),
                 gGroundElements[old].name, old, PoolOf(old), gGroundElements[target].name, target, PoolOf(target),
                 swapDivisor);
    (IsUnitInReserveBox(id_) ? PoolOf(old) : ReturnsOf(old)) += count;
    Withdraw(PoolOf(target), count);
    MoveSlotInCensus(old, target);
    held.exp = held.exp * 99 / 100;
    held.u = target;
  }

  void Fill(int slot, int missing) {
    elementSlot_s& held = unit_.sqd[slot];
    const ground_s& kind = gGroundElements[held.u];
    while (missing > 0) {
      // Missing men are noted for the report of shortages but do not end the loop here;
      // CanPoolsProvide decides that.
      if (ManpowerFor(unit_, held.u) < kind.men) MarkShortage(gUnitSupply[id_].noManpowerAt, percent_);
      const int count = std::min(kElementsPerShipment, missing);
      if (!CanPoolsProvide(id_, held.u, count)) return;
      NoteChange();
      if (TakeElementsFromPool(id_, held.u, count, true) <= 0) return;

      held.num += count;
      // The batch is added first so that the Hiwi share includes it, and is taken out again before
      // anything is booked if the limit is reached.
      if (IsHiwi(held.u) && HiwiShare(id_, kind.type) >= HiwiLimit(id_, kind.type)) {
        held.num -= count;
        return;
      }
      BookReplacements(held.u, count);
      missing -= count;
    }
  }

  void BookReplacements(ElementId element, int count) {
    Withdraw(PoolOf(element), count);
    Withdraw(ManpowerFor(unit_, element), gGroundElements[element].men * count);
    gReplacementCounts.ground.turn[unit_.player][element] += count;
    gReplacementCounts.ground.total[unit_.player][element] += count;
    AddElementSupplyNeeds(id_, element, count);
    reinforced_ = true;
  }

  static constexpr int kNever = 0;

  const UnitId id_;
  unit_s& unit_;
  const Hex hex_;
  const int percent_;
  const bool refitting_;
  // Initialised from unit_ and id_, so it must stay declared after them.
  const bool isShip_ = unit_.hq < 1 && IsObType25Class3Unit(id_);
  int state_ = kNever + 1;  // rises whenever the unit or the pools may have changed
  Array<int, kElementSlots> examinedInState_{};
  bool reinforced_ = false;
};

// Newcomers bring their nation's training, and pick up a little from the unit and from the slot's veterans.
void DiluteReplacedExperience(UnitId id, const unit_s& before) {
  const int unitExperience = UnitRecordAverageExperience(before);
  for (int index : IdRange(0, kElementSlots)) {
    elementSlot_s& slot = gUnits[id].sqd[index];
    const int now = ElementsInSlot(slot);
    const int veterans = std::max(ElementsInSlot(before.sqd[index]), 0);
    if (slot.u <= 0 || now <= 0) continue;
    if (now > veterans) {
      const int trained = UnitNationalMorale(gGroundElements[slot.u].nat, id, true);
      if (slot.exp == 0) slot.exp = trained;
      if (trained < slot.exp) {
        const int fromUnit = StreamRandom1(id, unitExperience / 5);
        const int fromSlot = StreamRandom1(id, slot.exp / 10);
        // Each newcomer weighs 1 and the veterans weigh one more than their number. If 6 veterans
        // at 70 grow to 10, with training 50 and bonuses of 5 and 3, the result is (58 * 4 + 7 *
        // 70) / 11 = 65. The next test lets the mix lower the experience but not raise it.
        const int mixed = ((trained + fromUnit + fromSlot) * (now - veterans) + (veterans + 1) * slot.exp) / (now + 1);
        if (mixed > 0 && mixed < slot.exp) slot.exp = mixed;
      }
    }
    slot.exp = std::max<int>(slot.exp, kLeastExperience);
  }
}

}  // namespace

void SendReplacementsToUnit(UnitId unit, int percent) {
  if (!PickDepotForExcessReturn(unit, percent)) return;
  // This has to be a copy, as the run edits the unit in place and the old counts would be lost.
  const unit_s before = gUnits[unit];
  if (Replenishment(unit, percent).Run()) DiluteReplacedExperience(unit, before);
}

void WriteReplacementsReport(Side side) {
  const auto& turn = gReplacementCounts.ground.turn[side];
  const auto& total = gReplacementCounts.ground.total[side];
  AddGameEvent(LogCategory::Replacement, u"%-40s %8s %8s", u"GROUND REPLACEMENTS", u"TURN", u"GAME");
  for (ElementId id : ElementIds()) {
    // Lists what has arrived at some time in the game, so the turn column can show 0.
    if (total[id] <= 0) continue;
    AddGameEvent(LogCategory::Replacement, u"%-40s %8d %8d", gGroundElements[id].name, turn[id], total[id]);
  }
}

}  // namespace qv
