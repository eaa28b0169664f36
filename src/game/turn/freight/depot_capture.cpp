// The capture of a depot, and the plundering of its stores.

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>

#include "engine/random.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/log/game_log.h"
#include "game/log/messages.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/freight/depot_capture.h"
#include "game/turn/freight/freight_amounts.h"
#include "game/turn/supply/side_pools.h"
#include "game/turn/supply/supply_draws.h"

namespace qv {
namespace {

constexpr int kLeastStockWorthTaking = 4;
constexpr int kPlunderRange = 3;
constexpr int kLastCombatUnitPass = 80;
constexpr int kSmallStock = 999;

// In pounds.
struct Booty {
  int fuel = 0;
  int supplies = 0;
};

void AnnouncePlainCapture(const city_s& city) {
  const std::u16string text = Format(u"%s depot is captured !!!", city.name);
  AddGameEvent(LogCategory::Surrender, text);
  ShowTimedMessage(text);
}

bool AreStoresLeftBehind(const city_s& city) {
  // The moving side is the captor, so this asks about the loser. A computer-run loser leaves its
  // stores only one time in ten.
  if (gGame.IsComputerRun(OtherSide(gGame.side)) && RandomFromOne(10) > 1) return false;
  return std::int64_t{city.fuelStore} + city.supplyStore + city.freight >= kLeastStockWorthTaking;
}

void DemolishMostStores(city_s& city) {
  city.fuelStore = Fraction(city.fuelStore, RandomFromOne(10), 100);
  city.supplyStore = Fraction(city.supplyStore, RandomFromOne(15), 100);
  // Uses the fuel and supply already cut above, so freight never exceeds what is left of them.
  // With 1,000 fuel, 1,000 supply and 5,000 freight, rolls of 5, 10 and 15 leave 50 and 100, and
  // the 750 freight is capped at 150.
  city.freight = std::min(Fraction(city.freight, RandomFromOne(15), 100), city.fuelStore + city.supplyStore);
}

// Units draw freight against the loser's pool, so a store must first be turned into both.
void OpenStore(city_s& city, std::int32_t& store, int (*adjustPool)(Side, int)) {
  const Side loser = OtherSide(gGame.side);
  // Nothing is moved from a small store, nor when there is already enough freight and the loser's
  // pool has something to pay with.
  if (store <= kSmallStock || (city.freight > kSmallStock && adjustPool(loser, 0) > 0)) return;
  // A store of 4,000 drops to 3,000, while both the freight and the loser's pool gain 1,000.
  const int quarter = store / 4;
  store -= quarter;
  city.freight += quarter;
  adjustPool(loser, quarter);
}

Booty Plunder(UnitId id, CityId location, int percent) {
  unit_s& unit = gUnits[id];
  city_s& city = gCities[location];
  // The gain is measured as the difference from these figures, so they must be taken before the
  // draws.
  const Booty before{unit.fuel, unit.sup};
  unit.supplyDumpCity = location;
  // The pass sets how needy a unit must be: at 40 percent, a unit that needs 1,000 draws only if
  // it holds less than 400. Fuel and supply are judged apart.
  if (unit.fuel < Fraction(unit.fNeed, percent, 100)) {
    OpenStore(city, city.fuelStore, AdjustFuelPool);
    DrawFuelForUnit(id, /*fromOtherSide=*/true);
  }
  if (unit.sup < Fraction(unit.sNeed, percent, 100)) {
    OpenStore(city, city.supplyStore, AdjustSupplyPool);
    TopUpSupplyForUnit(id, /*fromOtherSide=*/true);
  }
  return {std::max(unit.fuel - before.fuel, 0), std::max(unit.sup - before.supplies, 0)};
}

// The neediest units come first. Only those that gained are listed.
std::map<UnitId, Booty> ShareOutStores(CityId location) {
  std::map<UnitId, Booty> shares;
  // The passes run from 20 to 100 percent. Combat units alone take part up to 80, and the last is
  // open to all counted units of the moving side.
  for (int percent = 20; percent <= 100; percent += 20) {
    for (UnitId id : CountedUnitIds()) {
      if (gUnits[id].player != gGame.side || (percent <= kLastCombatUnitPass && !IsCombatUnit(id))) continue;
      // Chance thins out the takers: a roll below 120 must exceed 80 in the first four passes,
      // about one time in three, and 100 in the last, about one in six.
      if (RandomBelow(120) <= std::max(80, percent) || DistanceUnitToHex(id, CityHex(location)) > kPlunderRange)
        continue;
      const Booty gain = Plunder(id, location, percent);
      if (gain.fuel == 0 && gain.supplies == 0) continue;
      // A unit may gain in several passes, so its gains are added up. The first access creates an
      // empty share.
      shares[id].fuel += gain.fuel;
      shares[id].supplies += gain.supplies;
    }
  }
  return shares;
}

void AnnounceBooty(const city_s& city, const std::map<UnitId, Booty>& shares) {
  Booty total;
  for (const auto& [id, share] : shares) {
    total.fuel += share.fuel;
    total.supplies += share.supplies;
  }
  // Pounds are added up before the division, so the total can exceed the sum of the listed tons:
  // two units with 0.6 tons each show 0, but together 1.
  const int fuel = total.fuel / kPoundsPerTon;
  const int supplies = total.supplies / kPoundsPerTon;
  AddGameEvent(LogCategory::Surrender, u"%s depot is captured (%d ton(s) fuel and %d ton(s) supplies) !!!", city.name,
               fuel, supplies);
  ShowTimedMessage(u"%s depot is captured (%d fuel %d supplies) !!!", city.name, fuel, supplies);
  for (const auto& [id, share] : shares) {
    AddGameEvent(LogCategory::Surrender, u"  %s resupplied from enemy depot: %d ton(s) fuel, %d ton(s) supplies",
                 gUnits[id].name, share.fuel / kPoundsPerTon, share.supplies / kPoundsPerTon);
  }
}

}  // namespace

// The stores are judged before the depot is cleared, as that decides between a plain capture and
// plunder. A location with neither a depot nor stores worth taking is left untouched and
// unannounced.
void CaptureDepot(CityId location) {
  city_s& city = gCities[location];
  const bool withStores = AreStoresLeftBehind(city);
  if (!withStores && city.depot == kDepotNone) return;
  city.depot = kDepotNone;
  city.depotDetect = 0;
  if (!withStores) return AnnouncePlainCapture(city);

  // The location serves as a temporary depot of the moving side only while the stores are shared
  // out, and the mark is cleared right after. The demolition comes before the sharing, so units
  // draw on what survived it.
  city.temporaryDepot = 1;
  city.player = gGame.side;
  DemolishMostStores(city);
  const std::map<UnitId, Booty> shares = ShareOutStores(location);
  city.temporaryDepot = 0;
  // Stores may be left and still reach no unit, because of range, need or the rolls. The capture
  // is then announced without booty.
  if (shares.empty()) {
    AnnouncePlainCapture(city);
  } else {
    AnnounceBooty(city, shares);
  }
}

}  // namespace qv
