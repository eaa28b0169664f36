/*
 * Brings Lend-Lease goods into the Soviet pools and Soviet volunteers into German units. Goods are
 * scaled to the scenario's level before they are logged and booked. For the hiwis, the pool is
 * filled first from occupied cities and prisoners, and the units then draw on that same manpower
 * pool, so men who come in this week can serve at once. Germans who are relieved, and hiwis who
 * are dismissed, go into the element returns and not straight into a pool.
 */
#include "game/turn/economy/outside_aid.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "engine/random.h"
#include "game/data/box_ids.h"
#include "game/data/city.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/log/game_log.h"
#include "game/rules/city/factory_slots.h"
#include "game/rules/unit/unit_position.h"
#include "game/theatre/box_queries.h"
#include "game/turn/economy/product.h"
#include "game/turn/economy/production.h"
#include "game/turn/supply/element_kinds.h"
#include "game/turn/supply/element_stocks.h"
#include "game/turn/supply/replacements.h"
#include "game/turn/supply/side_pools.h"

namespace qv {
namespace {

// What arrives each week.
struct LendLeaseRation {
  int vehicles;
  int armaments;
  int supplies;
  int fuel;
};

constexpr Date kFirstLendLease{1941, 8, 1};
// By year.
constexpr Array<LendLeaseRation, 5, 1941> kLendLeaseTable = {{
    {300, 400, 1000, 500},
    {800, 1200, 3000, 1500},
    {4500, 2400, 5000, 2500},
    {6000, 3000, 7000, 3500},
    {1500, 2500, 6000, 3000},
}};

constexpr int kHiwisPerManpowerPoint = 3;
constexpr int kPrisonersPerHiwi = 12;
constexpr int kFirstYearOfHiwiSquads = 1942;
constexpr int kHiwiExperience = 30;
// The most squads of a slot, in percent, that change in a week.
constexpr int kFastestHiwiIntake = 3;

void AddCommodity(NationId nation, int typeCode, int amount) {
  CommodityIn(gGroundPools, nation, typeCode) += amount;
  CountBuilt(FindGroundElementKindOfType(typeCode), nation, amount);
}

// Logs the scenario's share of a ration and answers it.
int LandGoods(int ration, std::u16string_view line) {
  const int amount = ScaleBySideLevel(ration, kNationSovietUnion);
  if (amount > 0) AddGameEvent(LogCategory::Production, line, amount);
  return amount;
}

int CountCityVolunteers(city_s& city) {
  int men = 0;
  for (int slot = 0; slot < kFactorySlots; ++slot) {
    // Caps the stored damage itself, not a copy, so that the working share below cannot turn
    // negative.
    city.damage[slot] = std::min<std::uint8_t>(city.damage[slot], 100);
    const int working = city.fNum[slot] * (100 - city.damage[slot]) / 100;
    if (working > 0 && FactorySlotClass(city, slot) == kClassManpower) {
      // Size 20 at 25 percent damage leaves 15 working points; if the side level leaves these
      // unchanged, they bring 45 men.
      men += ScaleBySideLevel(working, kNationGermany) * kHiwisPerManpowerPoint;
    }
  }
  return men;
}

int CountVolunteersOfOccupiedCities() {
  int men = 0;
  for (CityId id : CityIds()) {
    city_s& city = gCities[id];
    if (city.nat == kNationSovietUnion && city.player == kSideAxis && city.linkedToMain == 1) {
      men += CountCityVolunteers(city);
    }
  }
  return men;
}

void FillHiwiPool() {
  // A scenario that starts later without a pool of its own gets what the turns before would have brought.
  const bool catchUp = gGame.turn > 2 && gGame.hiwisRecruited < 1 && gGame.hiwiStartingPool < 1;
  // When catching up on turn 10, cities that yield 100 men now are counted for nine weeks, which
  // makes 900.
  const int fromCities = CountVolunteersOfOccupiedCities() * (catchUp ? gGame.turn - 1 : 1);
  // In an ordinary week the counter is read and set to zero in one step, so that the next week
  // does not count the same prisoners again.
  const int prisoners =
      catchUp ? gGame.menLosses[kSideSoviet].captured : std::exchange(gGame.sovietMenCapturedSinceRecruit, 0);
  // Rounded down: 100 prisoners give 8 hiwis, and the 4 left over are not carried forward.
  const int fromPrisoners = prisoners / kPrisonersPerHiwi;

  const int men = fromCities + fromPrisoners;
  // Once these two totals are above zero, the catch-up cannot happen again.
  gGame.hiwisRecruited += men;
  gGame.hiwiStartingPool += men;
  AddCommodity(kNationAxisGeneric, kClassManpower, men);
  AddGameEvent(LogCategory::Debug, u"%d manpower added to hiwi pool from the cities", fromCities);
  AddGameEvent(LogCategory::Debug, u"%d manpower added to hiwi pool from the captured pool", fromPrisoners);
}

ElementId HiwiElementOfClass(int typeCode) {
  // Searched from the back, so the last hiwi element of the class wins. The answer 0 means there
  // is none, and ConvertToHiwis then does nothing.
  for (ElementId element : ElementsOfClass(typeCode) | std::views::reverse) {
    if (IsHiwi(element)) return element;
  }
  return 0;
}

// The slot that takes the unit's hiwis of the class, opened if need be; null when it takes no more.
elementSlot_s* HiwiSlotForType(UnitId unit, int typeCode) {
  if (!NeedsMoreHiwis(unit, typeCode)) return nullptr;
  // The first slot is never used for hiwis.
  const auto slots = std::span(gUnits[unit].sqd.items).subspan(1);
  // A slot that already holds hiwis of the class is looked for before an empty one is opened, so
  // the class is not spread over several slots.
  for (elementSlot_s& slot : slots) {
    if (slot.u > 0 && IsHiwi(slot.u) && ElementClass(slot.u) == typeCode) return &slot;
  }
  for (elementSlot_s& slot : slots) {
    if (slot.u > 0) continue;
    slot = {.u = static_cast<std::int16_t>(HiwiElementOfClass(typeCode)), .exp = kHiwiExperience};
    return &slot;
  }
  return nullptr;
}

// The Germans whom the hiwis relieve go back towards their pool.
void ConvertToHiwis(UnitId unit, elementSlot_s& regulars, elementSlot_s& hiwis, int percent) {
  if (hiwis.u < 1) return;
  const ground_s& relieved = gGroundElements[regulars.u];
  const int menEach = gGroundElements[hiwis.u].men;
  const int shareLimit = HiwiLimit(unit, relieved.type);
  std::int32_t& volunteers = ManpowerOf(kNationAxisGeneric);
  // Measures hiwis against the regulars still there, not against the whole. With 17 hiwis and 83
  // regulars it gives 1700 / 83 = 20, which ends the exchange at a limit of 20.
  const auto hasRoom = [&] { return ElementsInSlot(hiwis) * 100 / std::max(ElementsInSlot(regulars), 1) < shareLimit; };

  // At least one squad is tried, or small slots would never change: 3 percent of 20 squads rounds
  // down to 0.
  int left = std::max(regulars.num * percent / 100, 1);
  // Every condition is tested again for each squad, as each exchange alters the regulars, the
  // hiwis and the pool. The pool must hold more than one squad's men, so it never falls to zero
  // here.
  for (; left > 0 && regulars.num > 0 && volunteers > menEach && hasRoom(); --left) {
    --regulars.num;
    CommodityIn(gElementReturns, relieved.nat, kClassManpower) += relieved.men;
    ++hiwis.num;
    CountBuilt(hiwis.u, kNationAxisGeneric, 1);
    volunteers -= menEach;
  }
}

void DismissHiwis(elementSlot_s& slot) {
  const int count = ElementsInSlot(slot);
  // The equipment goes back under its own element and the men separately as manpower.
  ReturnsOf(slot.u) += count;
  CommodityIn(gElementReturns, kNationAxisGeneric, kClassManpower) += count * gGroundElements[slot.u].men;
  slot = {};
}

// Hiwis serve only in the East.
void ExchangeHiwis(UnitId id) {
  const bool onMap = IsUnitOnMap(id);
  const bool elsewhere = IsUnitInTheaterBox(id) && gUnits[id].theaterBox != kBoxGarrison;
  for (elementSlot_s& slot : gUnits[id].sqd) {
    if (slot.u < 1) continue;
    // Comes before the exchange, so that a hiwi slot, even one opened earlier in this loop, is not
    // taken for regulars.
    if (IsHiwi(slot.u)) {
      if (elsewhere) DismissHiwis(slot);
    } else if (onMap && ManpowerOf(kNationAxisGeneric) > 0) {
      elementSlot_s* hiwis = HiwiSlotForType(id, ElementClass(slot.u));
      if (hiwis) ConvertToHiwis(id, slot, *hiwis, RandomFromOne(kFastestHiwiIntake));
    }
  }
}

}  // namespace

void DeliverLendLease() {
  if (gGame.side != kSideSoviet || DateIsBefore(kFirstLendLease) || gGame.turn < 2) return;
  // The table covers 1941 to 1945; other years bring nothing.
  if (!kLendLeaseTable.contains(gGame.year)) return;
  const LendLeaseRation& ration = kLendLeaseTable[gGame.year];
  AddCommodity(kNationSovietUnion, kClassTruck,
               LandGoods(ration.vehicles, u"%d VEHICLES were added to the pool from Lend-Lease"));
  AddCommodity(kNationSovietUnion, kClassArmaments,
               LandGoods(ration.armaments, u"%d ARMAMENTS were added to the pool from Lend-Lease"));
  AdjustSupplyPool(kSideSoviet, LandGoods(ration.supplies, u"%d SUPPLIES were added to the pool from Lend-Lease"));
  AdjustFuelPool(kSideSoviet, LandGoods(ration.fuel, u"%d FUEL were added to the pool from Lend-Lease"));
}

void RecruitHiwis() {
  FillHiwiPool();
  // The pool has been filled by now, so men recruited in 1941 wait there until the first squads
  // are allowed.
  if (gGame.year < kFirstYearOfHiwiSquads) return;
  for (UnitId id : UnitIds()) {
    if (gUnits[id].nat == kNationGermany && gUnits[id].delay < 1) ExchangeHiwis(id);
  }
}

}  // namespace qv
