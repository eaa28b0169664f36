/*
 * Brings factories from the campaign's opening date up to the date of a scenario.
 * CatchUpWithScenarioDate sets the game back to the opening and plays the turns of both sides week
 * by week: factory changes, products that age, repairs and cities that change hands. Date checks
 * use the game's current date, so the replay really moves that date and puts it back afterwards.
 * Captures and ageing can remove factories from the shared list, so positions in it do not last.
 * The totals of the latest replay stay in gCatchUpTotals.
 */
#include "game/save/setup/catch_up.h"

#include <algorithm>
#include <vector>

#include "engine/random.h"
#include "engine/scoped_value.h"
#include "game/data/aircraft.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/factory/factory.h"
#include "game/factory/factory_changes.h"
#include "game/rules/city/city_damage.h"
#include "game/rules/hex/sides.h"
#include "game/state/run_flags.h"
#include "game/theatre/city_owners.h"
#include "game/turn/turn_machine.h"

namespace qv {

CatchUpTotals gCatchUpTotals;

namespace {

// A scenario that starts before this date has no full week to replay.
constexpr Date kSecondWeek{1941, 6, 29};
constexpr int kMostReplayedWeeks = 250;
constexpr int kWeeklyRepair = 2;
constexpr int kWrecked = 100;
constexpr int kLastDayOfMonth = -1;

// The resources and other special items, whose factories have no size limit.
constexpr IdRange kUnlimitedElements{1474, 1501};

// The production run of an aircraft model or a ground element.
struct ProductionRun {
  int successor;  // a product; 0 none
  int firstYear;
  int firstMonth;
  int lastYear;
  int lastMonth;
  int sizeLimit;  // of a factory; 0 or less none

  bool HasBegun() const { return YearMonthReached(firstMonth, firstYear); }
  // A last year or month of 0 means that the run has no end.
  bool HasEnded() const { return lastYear > 0 && lastMonth > 0 && !DateIsBefore(lastYear, lastMonth, kLastDayOfMonth); }
};

// A negative product is an aircraft model and any other a ground element. Product -5 is model 5,
// and if that upgrades to model 7 the successor comes back as -7. Negating in 64 bits keeps the
// smallest int from overflowing.
ProductionRun RunOf(int product) {
  if (product < 0) {
    const aircraft_s& model = gAircraft.get(-std::int64_t{product});
    return {
        -std::max<int>(model.upgrade, 0), model.year, model.month, model.lastYear, model.lastMonth, model.buildLimit};
  }
  const ground_s& element = gGroundElements.get(product);
  const int sizeLimit = kUnlimitedElements.contains(product) ? 0 : element.buildLimit;
  return {std::max<int>(element.upgrade, 0), element.year, element.month, element.last, element.lastMonth, sizeLimit};
}

// Follows the upgrades of a product that has ended. False when it has no successor, so that the factory closes.
bool AgeProduct(factory_s& factory) {
  std::vector<int> met;
  for (ProductionRun run = RunOf(factory.product); run.HasEnded();) {
    // Nothing follows this product, so the caller removes the factory.
    if (run.successor == 0 || run.successor == factory.product) return false;
    met.push_back(factory.product);
    const ProductionRun next = RunOf(run.successor);
    // A successor that is not yet in production, or was already passed through, leaves the factory
    // open with the product it has. If 40 and 41 have ended and 42 has not begun, a factory making
    // 40 stops at 41.
    if (!next.HasBegun() || std::ranges::find(met, run.successor) != met.end()) break;
    factory.product = run.successor;
    // The size is only ever cut: with a limit of 20, a factory of 30 drops to 20 and one of 10
    // stays at 10.
    if (next.sizeLimit > 0) factory.size = std::min(factory.size, next.sizeLimit);
    run = next;
  }
  return true;
}

void ApplyDueFactoryChanges(Side side) {
  for (int index = 0; index < gFactories.size(); ++index) {
    if (gFactories[index].ownerSide != side) continue;
    for (int change = 0; change < std::ssize(gFactories[index].changes); ++change) {
      ApplyFactoryChange(index, change, false);
    }
  }
}

void AgeProducts(Side side) {
  // The index advances only past a factory that is kept, so the one that takes an erased place is
  // not skipped.
  for (int index = 0; index < gFactories.size();) {
    factory_s& factory = gFactories[index];
    if (factory.ownerSide != side || AgeProduct(factory)) {
      ++index;
    } else {
      EraseFactoryEntry(index);
    }
  }
}

bool IsLostWithCity(int product, int productClass) {
  constexpr int kLostClasses[] = {kClassDamagedTruck, kClassHeavyIndustry, kClassFuelPlant, kClassSyntheticFuel,
                                  kClassArmaments,    kClassTruck,         kClassVWeapon,   kClassVWeaponLaunch,
                                  kClassUBoat,        kClassUBoatPen};
  // Aircraft fall under the first test, because their products are negative.
  return product < kElementPort || std::ranges::find(kLostClasses, productClass) != std::end(kLostClasses);
}

void ScatterPopulation(int index, Side newOwner, bool captured) {
  factory_s& factory = gFactories[index];
  // The larger the factory, the likelier the draw falls below its size and costs it a point.
  if (RandomFromOne(6) < factory.size) {
    --factory.size;
    const NationId nation = gCities.get(factory.city).nat;
    if (gCatchUpTotals.manpowerLost.contains(nation)) ++gCatchUpTotals.manpowerLost[nation];
  }
  if (!captured || RandomFromOne(4) >= factory.size || !factory.HasCitySlot()) return;
  // The evacuation is given only the city and slot, so the size that may just have been lowered is
  // written to the city first.
  factory.StoreToCity();
  const ScopedValue quiet(gMessagesSuppressed, true);
  const int evacuated = EvacuateCityPopulation(factory.city, factory.slot);
  if (newOwner > kSideNone) gCatchUpTotals.populationEvacuated += evacuated;
}

// Gives a factory one of three fates: lost, wrecked outright or damaged at random. German industry
// is tested first, so its armaments, for example, are wrecked rather than lost. That test relies
// on the order of the class constants.
void CaptureFactory(int index, Side newOwner, bool captured) {
  factory_s& factory = gFactories[index];
  const int productClass = gGroundElements.get(factory.product).type;
  const bool isGermanIndustry = gCities.get(factory.city).nat == kNationGermany && productClass >= kClassManpower &&
                                productClass <= kClassSyntheticFuel;
  if (!isGermanIndustry && IsLostWithCity(factory.product, productClass)) {
    // A product of 0 is the mark by which ApplyCityCaptureToFactories removes the record.
    factory.product = factory.size = 0;
  } else if (isGermanIndustry || productClass == kClassOil) {
    factory.damage = factory.visibleDamage = kWrecked;
  } else {
    // Damage 10 with a draw of 40 becomes 75, while 60 with the same draw is held at 100. The old
    // damage is capped before the addition as well.
    factory.damage = std::min(std::min(factory.damage, kWrecked) + 25 + RandomFromOne(75), kWrecked);
    factory.visibleDamage = RandomFromOne(factory.damage);
    if (productClass == kClassManpower) ScatterPopulation(index, newOwner, captured);
  }
}

void SetGameDate(Date date) {
  gGame.year = date.year;
  gGame.month = date.month;
  gGame.day = date.day;
}

void ReplayWeeksUntil(Date start, Side startingSide) {
  Date replayed;
  const auto playTurnOf = [&replayed](Side side) {
    gGame.side = side;
    AdvanceSideFactoriesOneWeek(side);
    // Passing the date of the turn before keeps a change of owner from being applied twice, since
    // both sides may play on the same date.
    ApplyDueCityOwnerChanges(replayed);
    replayed = GetCurrentDate();
  };
  gCatchUpTotals = {};
  // The limit on weeks ends the loop even if the start is never reached.
  for (int week = 0; week < kMostReplayedWeeks && DateIsBefore(start); ++week) {
    playTurnOf(kSideSoviet);
    AdvanceGameDate();
    playTurnOf(kSideAxis);
  }
  // When the Soviet side is to begin, the Axis has already moved in that week, so its factories
  // get one more turn.
  if (startingSide == kSideSoviet) playTurnOf(kSideAxis);
}

}  // namespace

void CatchUpWithScenarioDate() {
  const Date start = GetCurrentDate();
  if (start >= kSecondWeek) {
    // The replay switches gGame.side with every turn; this restores it at the end of the block.
    const ScopedValue side(gGame.side);
    const ScopedValue lastTurn(gGame.lastTurn, kMostReplayedWeeks);  // the date stands still on the last turn
    SetGameDate(kCampaignOpeningDate);
    gGame.turn = 1;
    ReplayWeeksUntil(start, gGame.side);
    // The replay moves in whole steps and may pass the start, so the exact date is put back.
    SetGameDate(start);
  }
  gGame.turn = 1;
  for (factory_s& factory : gFactories) factory.RefreshProduct();
  WriteFactoriesToCities();
}

void AdvanceSideFactoriesOneWeek(Side side) {
  ApplyDueFactoryChanges(side);
  AgeProducts(side);
  for (factory_s& factory : gFactories) {
    if (factory.ownerSide != side) continue;
    if (factory.delay > 0) --factory.delay;
    // Repairs 2 points without going below 0: 50 becomes 48 and 1 becomes 0. The visible damage is
    // brought level with the real one.
    factory.damage = factory.visibleDamage = std::max(factory.damage, kWeeklyRepair) - kWeeklyRepair;
  }
}

void ApplyDueCityOwnerChanges(Date after) {
  for (const cityOwner_s& record : gCityOwners) {
    for (const cityOwnerEntry_s& entry : record.entries) {
      const Date date{entry.year, entry.month, entry.day};
      // Takes dates later than `after`, up to and including today; an entry without a year is
      // empty.
      if (entry.year < 1 || date <= after || DateIsBefore(date)) continue;
      ApplyCityCaptureToFactories(record.city, entry.owner, NationSide(gCities.get(record.city).nat) != entry.owner);
    }
  }
}

int ApplyCityCaptureToFactories(CityId city, Side newOwner, bool captured) {
  int lastSlot = -1;
  for (int index = 0; index < gFactories.size(); ++index) {
    if (gFactories[index].city != city) continue;
    CaptureFactory(index, newOwner, captured);
    // Stored while the record still exists, so that the city's slot also learns of a factory that
    // is lost.
    gFactories[index].StoreToCity();
    lastSlot = gFactories[index].slot;
  }
  // Erasing waits until the loop is done, so that its indexes hold. The positions then shift,
  // which makes the factory index stale.
  if (std::erase_if(gFactories, [](const factory_s& factory) { return factory.product == 0; }) > 0) {
    InvalidateFactoryIndex();
  }
  return lastSlot;
}

}  // namespace qv
