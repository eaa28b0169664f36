/*
 * Moves men, equipment, aircraft, pilots and armament points into and between the nations' pools
 * by editing the global tables in place. Transfers of stock between nations take from one entry
 * exactly what they add to another. Scrapping first gathers which elements the units hold, then
 * tests each stocked element and turns part of its stock into chassis or armament points. Recovery
 * of disabled men updates the loss record and statistics before the men are shared out. Shares are
 * rounded down, so a small stock may yield nothing.
 */
#include "game/turn/steps/pool_flows.h"

#include <algorithm>
#include <bitset>
#include <utility>

#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/pools.h"
#include "game/data/stat_counters.h"
#include "game/data/toe.h"
#include "game/operation_audit.h"
#include "game/rules/city/element_pools.h"
#include "game/turn/economy/pilot_training.h"
#include "game/turn/pool_upkeep.h"
#include "game/turn/supply/element_kinds.h"

namespace qv {
namespace {

constexpr IdRange kNationPools{1, kPoolCount};

constexpr int kAlliedArmamentsGrant = 15'000;
constexpr int kGermanArmamentsKept = 100'000;

constexpr int kLeastScrappedStock = 10;
constexpr int kUnbuildableCost = 9999;

// Each takes one in `divisor` of the recovered men that those before it have left.
struct ManpowerShare {
  NationId nation;
  int divisor;
};

constexpr ManpowerShare kAxisAlliedShares[] = {
    {kNationRumania, 10}, {kNationHungary, 10}, {kNationFinland, 20}, {kNationItaly, 50}, {kNationSlovakia, 100},
};

using ElementSet = std::bitset<kGroundElementSlots>;

// Serves both the ground and the aircraft tables. The whole stock found is also counted as built
// by Germany: 30 in the Czech pool adds 30 to both German entries. An empty or negative pool is
// skipped, and its built count then stays.
template <class Pools>
void CreditToGermany(Pools& pools, Pools& built, int item) {
  for (NationId occupied : {kNationCzech, kNationPoland}) {
    if (pools[occupied][item] <= 0) continue;
    const int count = std::exchange(pools[occupied][item], 0);
    built[occupied][item] = 0;
    pools[kNationGermany][item] += count;
    built[kNationGermany][item] += count;
  }
}

ElementSet ElementsHeldByUnits() {
  ElementSet held;
  for (const unit_s& unit : gUnits) {
    if (unit.type < 1 || unit.nat < 1) continue;
    for (const elementSlot_s& slot : unit.sqd) {
      // A slot counts even if its number is zero. The range check comes first because bitset::set
      // throws on an index outside the set.
      if (ElementIds().contains(slot.u)) held.set(slot.u);
    }
  }
  return held;
}

bool IsObsolete(ElementId id, const ElementSet& held) {
  const ground_s& element = gGroundElements[id];
  if (element.type < 1 || element.type > kClassCargoShip) return false;
  const bool pastScrapYear = gGame.year > element.scrapAfterYear && gGame.year > 1941;
  const bool abandoned = gGame.year > element.last && element.scrapAfterYear == 0 && !held[id];
  return (pastScrapYear || abandoned) && !IsElementInCurrentToe(id);
}

// A vehicle gives back its chassis; anything else a third of the armament points that it cost.
void Scrap(PoolId pool, ElementId id) {
  const ground_s& element = gGroundElements[id];
  std::int32_t& stock = gGroundPools[pool][id];
  if (gGroundElements.get(element.importFrom).type == kClassChassis) {
    const int count = stock / 4;
    stock -= count;
    gGroundPools[pool][element.importFrom] += count;
    return;
  }
  const int count = stock / 10;
  stock -= count;
  // At a cost of 30, a stock of 100 loses 10 and yields 100 points. A cost of 9999 or more counts
  // as 1, so such an element yields next to nothing.
  const std::int64_t cost = element.buildCost < kUnbuildableCost ? element.buildCost : 1;
  gGroundPools[pool][FindGroundElementKindOfType(kClassArmaments)] += static_cast<int>(count * cost / 3);
}

// Answers the men who recover.
int ReleaseDisabledMen(Side side) {
  MenLosses& losses = gGame.menLosses[side];
  // Of 10,000 disabled, 100 recover and 50 die, leaving 9,850; below 100 nothing changes.
  const int recovered = losses.disabled / 100;
  const int died = recovered / 2;
  losses.disabled -= recovered + died;
  losses.killed += died;
  AddStatCounter(StatKind::MenDisabled, 0, -(recovered + died), side);
  AddStatCounter(StatKind::MenKilled, 0, died, side);
  return recovered;
}

}  // namespace

void MoveReturnsIntoPools() {
  const AuditedScope audit(AuditedOperation::PoolReturns);
  for (PoolId pool : PoolIds()) {
    for (ElementId element : IdRange(0, kGroundElementSlots)) {
      std::int32_t& stock = gGroundPools[pool][element];
      std::int32_t& returning = gElementReturns[pool][element];
      // With 10 on the way, 2 arrive and 8 wait; fewer than 4 stay put until more join them. A
      // negative stock counts as zero.
      const int arriving = returning / 4;
      stock = std::max(stock, 0) + std::max(arriving, 0);
      returning = arriving < 0 ? 0 : returning - arriving;
    }
    for (AircraftId model : IdRange(0, kAircraftSlots)) gAircraftPools[pool][model] += gAircraftReturns[pool][model];
  }
  // Cleared only after every pool has been credited, so that the next call doesn't add the same
  // aircraft again.
  gAircraftReturns.clear();
}

void SendArmamentsToAxisAllies() {
  const ElementId armaments = FindGroundElementKindOfType(kClassArmaments);
  std::int32_t& german = gGroundPools[kNationGermany][armaments];
  for (NationId ally = kNationFinland; ally <= kNationSlovakia; ++ally) {
    std::int32_t& own = gGroundPools[ally][armaments];
    // Germany's stock is tested anew for each ally, so the order of nations decides who is served:
    // from 110,000 the first eligible ally gets 15,000, and the 95,000 left stops the rest.
    if (own >= kAlliedArmamentsGrant || german < kGermanArmamentsKept || gGame.nationSurrendered[ally]) continue;
    german -= kAlliedArmamentsGrant;
    own += kAlliedArmamentsGrant;
  }
}

void ConvertNonGermanProduction() {
  const ElementId truck = FindElementType108();
  for (NationId ally = kNationFinland; ally <= kNationCzech; ++ally) {
    gGroundPools[kNationGermany][truck] += std::exchange(gGroundPools[ally][truck], 0);
  }
  for (ElementId element : ElementIds()) {
    if (gGroundElements[element].type != kClassManpower) CreditToGermany(gGroundPools, gGroundBuilt, element);
  }
  for (AircraftId model : AircraftIds()) CreditToGermany(gAircraftPools, gAircraftBuilt, model);
}

void AddTrainedPilots() {
  for (NationId nation : kNationPools) {
    std::int16_t& reserve = gGame.pilotPool[nation];
    // The sum is made as an int and capped at 32,767, because the reserve has only 16 bits.
    reserve = static_cast<std::int16_t>(std::min(reserve + TrainNewPilots(nation), INT16_MAX));
  }
}

void ReturnForeignAircraftToNationPools() {
  for (AircraftId model : AircraftIds()) {
    const NationId builder = gAircraft[model].nat;
    if (!PoolIds().contains(builder)) continue;
    for (NationId nation : kNationPools) {
      std::int32_t& stock = gAircraftPools[nation][model];
      if (nation != builder && stock > 0) gAircraftPools[builder][model] += std::exchange(stock, 0);
    }
  }
}

// A TOE stays in force for a year after its last month: one that ends in June 1942 counts until 1
// June 1943.
bool IsElementInCurrentToe(ElementId element) {
  return std::ranges::any_of(gObList, [element](const oblist_s& toe) {
    return toe.type > kToeTypeNone && std::ranges::count(toe.sqd, element) > 0 &&
           !DateIsBefore(toe.firstYear, toe.firstMonth, 1) && DateIsBefore(toe.lastYear + 1, toe.lastMonth, 1);
  });
}

void ScrapObsoletePools() {
  const ElementSet held = ElementsHeldByUnits();
  for (ElementId element : ElementIds()) {
    for (PoolId pool : kNationPools) {
      if (gGroundPools[pool][element] < kLeastScrappedStock) continue;
      // Obsolescence depends on the element alone, so one refusal settles it for the remaining
      // pools.
      if (!IsObsolete(element, held)) break;
      Scrap(pool, element);
    }
  }
}

void RecoverDisabledManpower(Side side) {
  const ElementId manpower = FindGroundElementKindOfType(kClassManpower);
  int men = ReleaseDisabledMen(side);
  if (side == kSideAxis) {
    // Each share comes from what is left: 1,000 men give 100, 90, 40, 15 and 7, and 748 stay for
    // the main nation. A surrendered ally's men stay in the remainder.
    for (const auto [ally, divisor] : kAxisAlliedShares) {
      if (gGame.nationSurrendered[ally]) continue;
      gGroundPools[ally][manpower] += men / divisor;
      men -= men / divisor;
    }
    // One in 100 of this separate record joins after the allies have had their shares, so none of
    // it goes to them.
    std::int32_t& eastFrontDisabled = gGame.menLosses[kSideNone].disabled;
    men += eastFrontDisabled / 100;
    eastFrontDisabled -= eastFrontDisabled / 100;
  }
  gGroundPools[MainNationOf(side)][manpower] += men;
}

}  // namespace qv
