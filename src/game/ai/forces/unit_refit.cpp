/*
 * Refits one unit from the national pools, building missing elements with armament points on the
 * way. AIRefitUnit checks that the unit may draw, lets FindRefitSource confirm a depot and perhaps
 * raise the percentage, then runs Refit over the slots. For each slot Refit builds stock, may swap
 * the element for a better supplied one, fills the gap and builds ahead for later. If anything
 * joined, DiluteExperience compares the unit with a copy taken beforehand. Pools, armaments and
 * manpower are shared by the nation, so units refitted earlier leave less for later ones.
 */
#include "game/ai/forces/unit_refit.h"

#include <algorithm>
#include <cstdint>

#include "game/ai/core/turn_state.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/pools.h"
#include "game/data/supply_records.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/rules/city/element_pools.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_position.h"
#include "game/rules/unit/unit_quality.h"
#include "game/save/random_streams.h"
#include "game/turn/economy/pool_builds.h"
#include "game/turn/economy/product.h"
#include "game/turn/freight/depot_network.h"
#include "game/turn/supply/element_kinds.h"
#include "game/turn/supply/element_stocks.h"
#include "game/turn/supply/replacements.h"
#include "game/turn/supply/side_forces.h"
#include "game/turn/supply/supply_needs.h"
#include "game/turn/supply/toe_matching.h"

namespace qv {
namespace {

// The order in which the element categories are refitted: the infantry first, then the armour and the guns, and the
// support last.
constexpr int kCategoryOrder[] = {kCategoryInfantry,       kCategoryAfv,        kCategorySpArtillery,
                                  kCategoryMechInfantry,   kCategoryArtillery,  kCategorySpWeapon,
                                  kCategoryInfantryWeapon, kCategoryArmoredCar, kCategorySupport};
constexpr int kLeastFreight = 100;
constexpr int kElementsPerDraw = 4;
constexpr int kMostLoadsPerElement = 250;
constexpr int kTrucksPerLoad = 5;
constexpr int kArmamentsForStock = 4999;
constexpr int kLowSupportPercent = 20;
constexpr int kConvertedProduction = 4;
constexpr int kSubstitutePasses = 8;
constexpr int kInEastFrontBox = 2000;

int CategoryOf(ElementId element) { return gGroundTypes.get(ElementClass(element)).classGroup; }
int ProductionTypeOf(ElementId element) { return gGroundTypes.get(ElementClass(element)).productionType; }
// Includes what is still on its way back, so elements already due are not built a second time.
int HeldAndComing(ElementId element) { return PoolOf(element) + ReturnsOf(element); }
std::int32_t& ArmamentsFor(ElementId element) { return ArmamentsOf(gGroundElements[element].nat); }

// Builds `count` of a TOE element that the pools lack. Answers whether the element qualified.
bool ProduceForToe(ElementId element, int count) {
  const ground_s& kind = gGroundElements[element];
  std::int32_t& armaments = ArmamentsFor(element);
  // Also answers false when the stock already covers the count, which makes RefitSlot try the old
  // element instead. The points must exceed the cost: 10 elements at 5 points need at least 51.
  // The product is widened to 64 bits so that it cannot overflow in the comparison.
  if (HeldAndComing(element) >= count || kind.buildLimit != 0 || armaments <= std::int64_t{count} * kind.buildCost ||
      !IsElementTypeAvailable(kind)) {
    return false;
  }
  armaments -= count * kind.buildCost;
  // Goes straight into the pool, so that the same refit can draw on it. ProduceAhead books its
  // output as returns instead.
  PoolOf(element) += count;
  CountBuilt(element, kind.nat, count);
  return true;
}

// Keeps the element in stock after the unit has drawn on it.
void ProduceAhead(ElementId element, int authorised) {
  const ground_s& kind = gGroundElements[element];
  const int limit = kind.maxImport;
  // A reference, so the second limit test below sees any change that CountBuilt makes.
  std::int32_t& builtThisTurn = gGroundBuiltTurn[kind.nat][element];
  if (builtThisTurn >= limit) return;
  std::int32_t& armaments = ArmamentsFor(element);
  const int category = ProductionTypeOf(element);
  // This kind is made by converting another element: each one built uses up one from the source's
  // pool, which must hold more than the number wanted.
  if (category == kConvertedProduction && PoolOf(element) < authorised) {
    const std::int64_t cost = std::int64_t{authorised} * kind.buildCost;
    const ElementId source = kind.importFrom;
    if (authorised > 0 && armaments > cost && ElementIds().contains(source) && PoolOf(source) > authorised) {
      armaments -= static_cast<std::int32_t>(cost);
      ReturnsOf(element) += authorised;
      PoolOf(source) -= authorised;
      CountBuilt(element, kind.nat, authorised);
      if (builtThisTurn >= limit) return;
    }
  }
  // Stops once eight times the authorised number is held or coming. With 10 authorised that is 80;
  // below it, a batch of 20 is built. Only production types 1 to 3 get this far, so converted
  // elements end here.
  if (HeldAndComing(element) >= 8 * authorised || armaments <= kArmamentsForStock || kind.buildLimit != 0 ||
      !IsElementTypeAvailable(kind) || category < 1 || category > 3) {
    return;
  }
  const int batch = 2 * authorised;
  if (armaments <= std::int64_t{batch} * kind.buildCost) return;
  armaments -= batch * kind.buildCost;
  ReturnsOf(element) += batch;
  CountBuilt(element, kind.nat, batch);
}

// One refit of one unit. The two flags at the end carry state from slot to slot, so an object is
// meant for a single Run.
class Refit {
 public:
  Refit(UnitId id, int percent) : id_(id), unit_(gUnits[id]), percent_(percent) {}

  // Answers whether any element joined.
  bool Run() {
    for (int category : kCategoryOrder) {
      for (int slot = 0; slot < kElementSlots; ++slot) {
        // The category is read from the element now in the slot, so a slot swapped to an element
        // of a later category comes up again.
        const ElementId element = unit_.sqd[slot].u;
        if (element > 0 && CategoryOf(element) == category && ElementClass(element) != kClassAirSupport) {
          RefitSlot(slot);
        }
      }
    }
    return drew_;
  }

 private:
  void RefitSlot(int slot) {
    elementSlot_s& held = unit_.sqd[slot];
    const oblist_s& toe = ToeOf(unit_);
    // These units get the template's number directly, slot by slot. No pool is touched and the
    // refit does not count as a draw, so experience stays as it is.
    if (IsObType25Class3Unit(id_)) {
      held.num = toe.sqdNum[slot];
      return;
    }
    const int line = UnitSlotToeIndex(id_, slot, !matched_);
    matched_ = true;
    // No template line fits this slot: an empty one is wiped, one with elements left is kept
    // unchanged.
    if (line < 0) {
      if (held.num <= 0) held = {};
      return;
    }
    const ElementId old = held.u;
    if (ElementClass(old) == kClassSupportSquad && percent_ < kLowSupportPercent) return;

    const ElementId lineElement = toe.sqd[line];
    // A unit with subTo set gets a third, rounded down: a line of 20 gives 6.
    const int authorised = unit_.subTo > 0 ? toe.sqdNum[line] / 3 : toe.sqdNum[line];
    // Chosen before anything is built, so the production below does not influence the choice.
    const ElementId rival = PickReplacementElement(old, ElementClass(lineElement), id_);
    if (lineElement < 1 || lineElement == old || !ProduceForToe(lineElement, authorised)) {
      ProduceForToe(old, authorised);
    }
    // The rival must have more than double the two pools together. With 30 and 10 in them, it
    // needs at least 82.
    const bool rivalAbounds = rival >= 1 && std::int64_t{PoolOf(lineElement)} + PoolOf(old) < PoolOf(rival) / 2;
    const ElementId chosen = rivalAbounds ? rival : lineElement;
    if (chosen != 0) Swap(slot, chosen, authorised);
    const ElementId now = held.u;
    // Read again after Swap, which may have declined. A slot still holding some other element is
    // not filled, so no more of an unwanted type joins.
    if (now == lineElement || now == gGroundElements.get(lineElement).upgrade || (chosen != 0 && now == chosen)) {
      Fill(slot, line);
    }
    ProduceAhead(held.u, toe.sqdNum[line]);
  }

  void Swap(int slot, ElementId chosen, int authorised) {
    elementSlot_s& held = unit_.sqd[slot];
    const ElementId old = held.u;
    // The new element needs a larger pool than the old one and more than the authorised number.
    // This also ends the call when both are the same element, as their pools are then equal.
    if (PoolOf(old) >= PoolOf(chosen) || PoolOf(chosen) <= authorised) return;
    // The load cost is capped at 250 per element: 10 elements with a cost of 400 give 2500 loads,
    // which then need more than 500 trucks below.
    const int loads = authorised * std::min<int>(gGroundElements[chosen].loadCost, kMostLoadsPerElement);
    const CityId depot = FindSupplyDepotForUnit(0, id_, loads);
    if (depot <= 0 || gCities[depot].freight <= loads) return;
    const int count = ElementsInSlot(held);
    // At a national source neither trucks nor the draw through TakeElementsFromPool are required.
    if (gCities[depot].depot != kDepotNationalSource) {
      if (AdjustType108Pool(unit_.player, 0) + gCities[depot].trucks <= loads / kTrucksPerLoad) return;
      if (TakeElementsFromPool(id_, chosen, count, true) <= 0) return;
    }
    // Tested again because the draw above may have changed the pool.
    if (PoolOf(chosen) < authorised) return;
    // The old elements come back as returns and are not at once available in the pool.
    ReturnsOf(old) += count;
    PoolOf(chosen) -= count;
    MoveSlotInCensus(old, chosen);
    // A swap costs about one percent of experience, rounded down: 80 becomes 79.
    held.exp = held.exp * 99 / 100;
    held.u = chosen;
  }

  // With 40 authorised, 50 percent and a maxTOE of 100, the target is 20. If 10 are present, 10
  // are missing, but below 100 percent one draw is limited to 4. The result is negative when the
  // unit holds more than its target.
  int Missing(int line) const {
    const int authorised = ToeOf(unit_).sqdNum[line] * std::min<int>(percent_, unit_.maxTOE) / 100;
    const int wanted = unit_.subTo > 0 ? authorised / 3 : authorised;
    const int missing = wanted - ElementCountInUnit(id_, line, true);
    return missing > kElementsPerDraw && percent_ < 100 ? kElementsPerDraw : missing;
  }

  void Fill(int slot, int line) {
    elementSlot_s& held = unit_.sqd[slot];
    const ElementId element = held.u;
    const ground_s& kind = gGroundElements[element];
    std::int32_t& manpower = ManpowerOf(unit_.nat);
    // Notes the percentage at which manpower no longer covered one element. An entry already there
    // is kept.
    if (manpower < kind.men && gUnitSupply[id_].noManpowerAt < 1) gUnitSupply[id_].noManpowerAt = percent_;
    // The gap is measured again after each draw, so small draws repeat until the target is met or
    // a draw is refused.
    for (int count = Missing(line); count > 0 && TakeElementsFromPool(id_, element, count, true) > 0;
         count = Missing(line)) {
      held.num += count;
      PoolOf(element) -= count;
      manpower -= count * kind.men;
      gReplacementCounts.ground.turn[unit_.player][element] += count;
      gReplacementCounts.ground.total[unit_.player][element] += count;
      AddElementSupplyNeeds(id_, element, count);
      drew_ = true;
    }
  }

  const UnitId id_;
  unit_s& unit_;
  const int percent_;
  bool matched_ = false;
  bool drew_ = false;
};

// Newcomers bring their nation's training and pick up a little from the unit and from the slot's veterans.
void DiluteExperience(UnitId id, const unit_s& before) {
  unit_s& unit = gUnits[id];
  const int trained = UnitNationalMorale(unit.nat, id, true);
  const int average = UnitAverageExperience(id);
  for (int index = 0; index < kElementSlots; ++index) {
    elementSlot_s& slot = unit.sqd[index];
    if (slot.exp <= trained) continue;
    // Taken from the copy made before the refit, as the live slot already includes the newcomers.
    const int veterans = ElementsInSlot(before.sqd[index]);
    const int now = slot.num;
    if (now <= veterans || now <= 0) continue;
    // Newcomers count with the training plus two small random gains, veterans with the slot's
    // experience. With training 50, gains of 10 in total, experience 80, and 5 veterans grown to
    // 9: (60 * 4 + 6 * 80) / 10 = 72.
    const unsigned mixed =
        static_cast<unsigned>((StreamRandom1(id, slot.exp / 10) + StreamRandom1(id, average / 5) + trained) *
                                  (now - veterans) +
                              (veterans + 1) * slot.exp) /
        static_cast<unsigned>(now + 1);
    // Experience can only fall here, and never to 0.
    if (mixed > 0 && mixed < slot.exp) slot.exp = static_cast<std::uint8_t>(mixed);
  }
}

// Finds where the unit draws from; false when it has nowhere to draw. May raise the percentage.
bool FindRefitSource(UnitId id, int& percent) {
  unit_s& unit = gUnits[id];
  const CityId here = HexCityId(GetUnitHex(id));
  CityId source = 0;
  if (here > 0 && gCities[here].depot > 0) {
    unit.supplyDumpCity = here;
    // On a depot, a unit that is refitting, stands at a national source or is a support unit goes
    // for the full template.
    if (IsRefitting(id) || gCities[here].depot == kDepotNationalSource || IsSupportUnit(id)) percent = 100;
    source = here;
  } else {
    // Away from a depot, a support unit moves halfway to 100: 60 becomes 80.
    if (IsSupportUnit(id)) percent = (percent + 100) / 2;
    if (unit.supplyDumpCity < 0) return false;
    source = unit.supplyDumpCity;
  }
  if (source >= 1 && gCities.get(source).freight >= kLeastFreight) return true;
  // Looks first for a depot with enough freight, then for one with any amount.
  source = FindSupplyDepotForUnit(0, id, kLeastFreight);
  if (source <= 0) source = FindSupplyDepotForUnit(0, id, 0);
  if (source > 0) return true;
  // The -1 makes later calls give up early, until the unit stands on a depot or the field is set
  // elsewhere.
  unit.supplyDumpCity = -1;
  return false;
}

struct Candidate {
  ElementId element = 0;
  int score = 0;
};

void ScorePass(Candidate& best, int typeCode, bool firstPass, NationId nation) {
  for (const ElementId element : ElementsOfClass(typeCode)) {
    if (gGroundElements[element].nat != nation || ElementCensus(element) < 1) continue;
    // The pool is spread over the present users: 100 in the pool and a census of 9 give 10. If
    // production has ended, that falls to 2 in the first pass and to 0 in later ones.
    int score = PoolOf(element) / (ElementCensus(element) + 1);
    if (HasProductionEnded(element)) {
      score /= firstPass ? 4 : 16;
    } else if (!firstPass) {
      score /= 4;
    }
    // A tie keeps the earlier element, and a score of 0 is never chosen.
    if (score > best.score) best = {element, score};
  }
}

}  // namespace

ElementId PickReplacementElement(ElementId current, int typeCode, UnitId unit) {
  // Units in the East Front box are never refitted with other elements.
  if (gUnits[unit].delay >= kInEastFrontBox) return 0;
  const NationId nation = gUnits[unit].nat;
  const auto& substitutes = gGroundTypes.get(typeCode).substitutes;
  const std::int64_t currentShare =
      2 * std::int64_t{ElementIds().contains(current) ? PoolOf(current) : 0} / (ElementCensus(current) + 1);
  Candidate best;
  // Pass 0 tries the class itself, later passes its substitutes in order up to the first empty
  // entry. The best candidate is carried along, so a substitute must beat what was found before.
  for (int pass = 0; pass <= kSubstitutePasses; ++pass) {
    const int type = pass == 0 ? typeCode : substitutes[pass - 1];
    if (type < 1) break;
    ScorePass(best, type, pass == 0, nation);
    const int users = std::max(best.element > 0 ? ElementCensus(best.element) : 0, 0);
    if (best.element > 0 && best.score / (users + 1) >= currentShare) return best.element;
  }
  // No candidate reached the current element's share, so the best one found is returned, or 0 if
  // none scored.
  return best.element;
}

void AIRefitUnit(UnitId id, int percent) {
  if (id < 1) return;
  const unit_s& unit = gUnits[id];
  const Hex hex = GetUnitHex(id);
  if (!gSupplyTrace.contains(hex) || gSupplyTrace[hex] < 1 || unit.hq == kHqAirBase) return;
  if (unit.delay > 0 && unit.delay != kInEastFrontBox) return;
  percent = std::min(percent, 100);
  if (!FindRefitSource(id, percent)) return;
  // A full copy, which must be made before Run changes the slots through its reference.
  const unit_s before = unit;
  if (Refit(id, percent).Run()) DiluteExperience(id, before);
}

}  // namespace qv
