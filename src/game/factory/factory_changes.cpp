/*
 * Carries out the planned moves, product changes and resizes of factories. ApplyFactoryChange
 * checks that a change is due, hands it to Move, Convert or Resize, then marks it done and
 * rebuilds the import list. Size, damage, delay and product are held both in the factory record
 * and in the slot arrays of its city, so a change has to write the two together.
 * ExecuteCityFactoryMoves forces the moves of one city through at once, whereas
 * ConfirmFactoryReallocation only redates a move to today and leaves its execution to
 * ApplyFactoryChange.
 */
#include "game/factory/factory_changes.h"

#include <algorithm>

#include "engine/hex_grid.h"
#include "engine/saturate.h"
#include "game/data/city.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/factory/factory.h"
#include "game/frontend.h"
#include "game/log/game_log.h"
#include "game/rules/date_steps.h"
#include "game/rules/move/move_costs.h"
#include "game/rules/move/path_search.h"
#include "game/rules/move/rail_loading.h"
#include "game/rules/supply/supply_trace.h"
#include "game/save/save_progress.h"

namespace qv {
namespace {

constexpr int kFullDamage = 100;
// FindEarliestChange looks for fewer weeks than this, so a change 999 or more weeks away is not
// found.
constexpr int kNeverWeeks = 999;
constexpr int kLongestRailMove = 999;
// Where the trains for the Soviet sites beyond the map's edge are bound.
constexpr CityId kEasternRailhead = 2315;

Date DateOf(const factoryChange_s& change) { return {change.year, change.month, change.day}; }

// The set-up replays the changes of the weeks before a scenario, whoever holds the cities by now.
bool IsGameBeingSetUp() { return gSaveProgress.phase >= kPhaseLoaded && gSaveProgress.phase < 100; }

// Heavy industry of size 3 loads 30,000 and a vehicle factory of size 3 loads 18,000. Other
// products go by build cost: at a cost of 120, size 3 gives 3 * 12 * 40 = 1,440.
int RailLoadOf(int product, int size) {
  switch (FactoryKindOfProduct(product)) {
    case kFactoryHeavyIndustry: return size * 10'000;
    case kFactoryArmaments:
    case kFactoryVehicles: return size * 6000;
    default: return size * (ProductBuildCost(product) / 10) * 40;
  }
}

// The city itself when it is on the supply network, else its side's nearest one that is; 0 when there is none.
CityId RailheadFor(CityId id) {
  const city_s& city = gCities[id];
  return IsHexTraced(city.hex()) ? id : FindNearestTracedCity(city.hex(), city.player);
}

// Reads product and size from the source slot, so it has to run before Move empties that slot. An
// early return only means that no rail use is booked; the factory still moves.
void BookFactoryMoveRail(CityId source, CityId target, int sourceSlot) {
  const int load = RailLoadOf(gCities[source].factory[sourceSlot], gCities[source].fNum[sourceSlot]);
  if (load <= 0) return;
  // An x below 1 marks a city off the map, which no rail path can reach by its own hex.
  if (gCities[target].x < 1) {
    if (gCities[target].player != kSideSoviet) return;
    target = kEasternRailhead;
  }
  const CityId destination = RailheadFor(target);
  const CityId origin = RailheadFor(source);
  if (destination == 0 || origin == 0) return;

  HexPath path;
  // A result below 1 means no usable path, and then neither yard capacity nor rail usage is
  // charged.
  if (FindRailPath(gCities[origin].hex(), gCities[destination].hex(), &path, kLongestRailMove) < 1) return;
  TakeYardCapacity(AllocateRailLoading(destination, load));
  for (const Hex hex : path) {
    if (hex.x > 0 && hex.x < gGame.mapLimits.east) AddRailUsage(hex, load);
  }
}

// Takes 64-bit values so that callers can add before the result is narrowed to a byte. A damage of
// 80 + 35 = 115 is stored as 100, and a delay of 300 as 255.
void SetDamageAndDelay(factory_s& factory, std::int64_t damage, std::int64_t delay) {
  city_s& city = gCities[factory.city];
  factory.damage = city.damage[factory.slot] = Saturate<std::uint8_t>(std::min<std::int64_t>(damage, kFullDamage));
  factory.delay = city.delay[factory.slot] = Saturate<std::uint8_t>(delay);
}

// Size and delay are replaced, but damage is added to what the factory already has: 30 with an
// addDamage of 20 becomes 50. The factory's city and slot decide which city arrays are written, so
// a move must set them first.
void ApplyFactoryChangeValues(factory_s& factory, const factoryChange_s& change) {
  factory.size = gCities[factory.city].fNum[factory.slot] = Saturate<std::uint8_t>(change.newSize);
  SetDamageAndDelay(factory, std::int64_t{factory.damage} + change.addDamage, change.newDelay);
}

// A line of the log. `named` has the factory's own name as its first piece.
template <class... Args>
std::u16string ChangeLine(const factory_s& factory, std::u16string_view named, std::u16string_view nameless,
                          const Args&... args) {
  return factory.name.empty() ? Format(nameless, args...) : Format(named, factory.name, args...);
}

void Resize(factory_s& factory, const factoryChange_s& change) {
  city_s& city = gCities[factory.city];
  // Fetched now because the slot may be emptied below, and the log line still needs the name.
  const std::string_view product = ProductName(city.factory[factory.slot]);
  ApplyFactoryChangeValues(factory, change);
  // Product 0 marks a slot as free, which is what Move searches for in a target city.
  if (change.newSize < 1) city.factory[factory.slot] = 0;
  AddGameEvent(LogCategory::Production,
               ChangeLine(factory, u"Factory '%s' %d x %s in %s. RESIZING to %d [damage %d delay %d].",
                          u"Factory  %d x %s in %s. RESIZING to %d [damage %d delay %d].", factory.size, product,
                          city.name, factory.size, factory.damage, factory.delay));
}

void Convert(factory_s& factory, const factoryChange_s& change) {
  city_s& city = gCities[factory.city];
  // The log line names the old product, so it is read before the slot is overwritten.
  const std::string_view oldProduct = ProductName(city.factory[factory.slot]);
  factory.product = city.factory[factory.slot] = static_cast<std::int16_t>(change.newProduct);
  ApplyFactoryChangeValues(factory, change);
  AddGameEvent(
      LogCategory::Production,
      ChangeLine(factory, u"Factory '%s' %d x %s in %s. CHANGING TYPE to %s [size %d damage %d delay %d].",
                 u"Factory  %d x %s in %s. CHANGING TYPE to %s [size %d damage %d delay %d].", factory.size, oldProduct,
                 city.name, ProductName(factory.product), factory.size, factory.damage, factory.delay));
}

// The record of a factory that has closed stays until the next production phase, and would hide the newcomer.
void OccupySlot(factory_s& factory, CityId city, int slot) {
  for (factory_s& closed : gFactories) {
    if (closed.city == city && closed.slot == slot) closed.city = closed.product = 0;
  }
  factory.city = city;
  factory.slot = slot;
  factory.product = gCities[city].factory[slot];
  // The record now answers to another city and slot, so the index built on the old places is
  // stale.
  InvalidateFactoryIndex();
}

// Returns without moving when the target is no valid city, belongs to another side in normal play,
// or has no free slot. The caller marks the change done in these cases too, so it is not tried
// again.
void Move(factory_s& factory, const factoryChange_s& change, bool force) {
  if (!CityIds().contains(change.targetCity)) return;
  city_s& source = gCities[factory.city];
  city_s& target = gCities[change.targetCity];
  if (source.player != target.player && !force && !IsGameBeingSetUp()) return;
  const int from = factory.slot;
  // The first slot with product 0: slots holding 5, 7, 0, 3 give 2. With none free the search ends
  // at kFactorySlots.
  const int to = static_cast<int>(std::ranges::find(target.factory, 0) - target.factory.begin());
  if (to == kFactorySlots) return;

  BookFactoryMoveRail(factory.city, change.targetCity, from);
  // Must precede OccupySlot, which takes the factory's product from the target slot.
  target.factory[to] = source.factory[from];
  OccupySlot(factory, change.targetCity, to);
  ApplyFactoryChangeValues(factory, change);
  // The delay already holds the change's newDelay here, and the weeks by which the move comes
  // early are added. A newDelay of 10 with the date 6 weeks off gives 16, at full damage.
  if (force) SetDamageAndDelay(factory, kFullDamage, factory.delay + WeeksUntilDate(DateOf(change)));

  // A forced move happens between two reports, so its line is kept for the next.
  AddGameEventForSide(
      LogCategory::Production, force ? kLogHeldBack : 0,
      ChangeLine(factory, u"Factory '%s' %d x %s in %s MOVED to %s [size %d damage %d delay %d].",
                 u"Factory %d x %s in %s MOVED to %s [size %d damage %d delay %d].", source.fNum[from],
                 ProductName(factory.product), source.name, target.name, factory.size, factory.damage, factory.delay));
  // Cleared last, since the rail booking, the product copy and the log line all read the source
  // slot.
  source.factory[from] = 0;
  source.fNum[from] = source.damage[from] = source.delay[from] = 0;
}

}  // namespace

// Gives the index of the pending change of this kind with the fewest weeks to go, or -1. Among
// equals the first in the list wins: 12, 5 and 5 weeks give index 1.
int factory_s::FindEarliestChange(FactoryChangeKind changeKind) const {
  int earliest = -1;
  int fewestWeeks = kNeverWeeks;
  for (int i = 0; i < std::ssize(changes); ++i) {
    if (changes[i].done || changes[i].kind != changeKind) continue;
    if (const int weeks = WeeksUntilDate(DateOf(changes[i])); weeks < fewestWeeks) {
      earliest = i;
      fewestWeeks = weeks;
    }
  }
  return earliest;
}

void ApplyFactoryChange(int factoryIndex, int changeIndex, bool force) {
  if (!gFactories.contains(factoryIndex)) return;
  factory_s& factory = gFactories[factoryIndex];
  if (changeIndex < 0 || changeIndex >= std::ssize(factory.changes) || !factory.HasCitySlot()) return;
  factoryChange_s& change = factory.changes[changeIndex];
  // Force skips the date test only; a change that is done never runs twice.
  if (change.done || (!force && DateIsBefore(DateOf(change)))) return;

  switch (change.kind) {
    case FactoryChangeKind::Move: Move(factory, change, force); break;
    case FactoryChangeKind::Type: Convert(factory, change); break;
    case FactoryChangeKind::Size: Resize(factory, change); break;
  }
  change.done = true;
  factory.RebuildImportList();
}

void ExecuteCityFactoryMoves(CityId city) {
  for (int slot = 0; slot < kFactorySlots; ++slot) {
    const int index = FindFactory(city, slot);
    if (index < 0) continue;
    const std::vector<factoryChange_s>& changes = gFactories[index].changes;
    for (int i = 0; i < std::ssize(changes); ++i) {
      // Moves already done are turned away by ApplyFactoryChange, so they need no test here.
      if (changes[i].kind == FactoryChangeKind::Move) ApplyFactoryChange(index, i, true);
    }
  }
}

// False when no move is pending or the player declines, and the change is then untouched.
bool ConfirmFactoryReallocation(int factoryIndex) {
  const int index = gFactories.get(factoryIndex).FindEarliestChange(FactoryChangeKind::Move);
  if (index < 0) return false;
  factory_s& factory = gFactories[factoryIndex];
  factoryChange_s& move = factory.changes[index];
  if (!gFrontend->ShowMessage(Format(u"Set to reallocate %s~from %s to %s ?", ProductName(factory.product),
                                     gCities.get(factory.city).name, gCities.get(move.targetCity).name))) {
    return false;
  }

  // Measured before the date is overwritten, as the old date is needed to count the weeks gained.
  const std::int64_t weeksEarly = WeeksUntilDate(DateOf(move));
  move.year = gGame.year;
  move.month = gGame.month;
  move.day = gGame.day;
  // Each week gained costs a week of delay and a point of damage. Brought forward 8 weeks, a move
  // with delay 4 and damage 10 gets 12 and 18.
  move.newDelay = Saturate<int>(move.newDelay + weeksEarly);
  move.addDamage = Saturate<int>(move.addDamage + weeksEarly);
  gFrontend->InvalidateWindow(kWindowMap);
  return true;
}

CityId FindNearestTracedCity(Hex hex, Side side) {
  CityId nearest = 0;
  int shortest = 99'999;
  for (CityId id : CityIds()) {
    const city_s& city = gCities[id];
    if (city.player != side || !IsHexTraced(city.hex())) continue;
    // The strict comparison keeps the first city met when several are equally near.
    if (const int distance = HexStepDistance(hex, city.hex()); distance < shortest) {
      nearest = id;
      shortest = distance;
    }
  }
  return nearest;
}

}  // namespace qv
