// The flow of trucks between the depots and the pool.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "game/data/city.h"
#include "game/frontend.h"
#include "game/log/game_log.h"
#include "game/rules/city/element_pools.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/supply/supply_trace.h"
#include "game/turn/freight/depot_network.h"
#include "game/turn/freight/depot_trucks.h"
#include "game/turn/freight/freight_amounts.h"
#include "game/turn/supply/side_pools.h"

namespace qv {
namespace {

// Spreads trucks forward among the depots and hands surplus ones back to the side's pool.
// Redistribution gathers the givers and the waiting rail yards, then makes one transfer at a time
// until no pair qualifies; a served yard leaves the waiting list, so it is served at most once per
// call. Each transfer changes gCities directly, and the workloads are worked out anew for every
// test. The return pass picks one of two rules by the size of the pool and credits freight for the
// trucks it takes.
constexpr int kLeastTrucksToShare = 100;
constexpr int kLeastFreightToReceive = 1000;
constexpr int kLeastTruckRoom = 100;
constexpr int kLeastColumnsForward = 11;
constexpr int kLongestDrive = 50;
constexpr int kSameSectorRows = 29;
constexpr int kMostIdleTrucksSent = 10'000;
constexpr int kLowTruckPool = 5000;
constexpr int kLeastTrucksToReturn = 10;

// How badly the depot needs trucks.
std::int64_t Workload(CityId id) {
  // With 5000 loads, 95 trucks and priority 2 the divisor is 95 / 10 + 1 = 10, so the workload is
  // 500 * 2 = 1000. The 1 keeps the divisor above zero at a depot without trucks, and the product
  // is 64 bits wide because Fraction can answer up to INT_MAX.
  return std::int64_t{Fraction(gCities[id].freight, 1, TrucksAt(id) / 10 + 1)} * gCities[id].priority;
}

bool LiesAheadWithinDrive(const city_s& from, const city_s& to) {
  // Ahead is towards higher x for the Axis and towards lower x for the other side. Eleven columns
  // pass, ten do not.
  if ((from.player == kSideAxis ? to.x - from.x : from.x - to.x) < kLeastColumnsForward) return false;
  const int drive = MapHexSteps(from.hex(), to.hex()) / 6;
  // The drive counts half when the rows differ by 29 or less: 400 steps give 66, which is too far,
  // but 33 within the same sector.
  return (std::abs(from.y - to.y) > kSameSectorRows ? drive : drive / 2) <= kLongestDrive;
}

// The room must exceed kLeastTruckRoom, which also keeps the upper bound of the clamp in
// SendTrucks above its lower bound of 1.
bool ShouldSendTrucks(CityId from, CityId to) {
  return LiesAheadWithinDrive(gCities[from], gCities[to]) && Workload(from) < Workload(to) &&
         TrucksAt(to) < TruckCapacity(to) - kLeastTruckRoom;
}

void SendTrucks(CityId fromId, CityId toId) {
  city_s& from = gCities[fromId];
  city_s& to = gCities[toId];
  // Judged before any truck moves, since the transfer changes both workloads.
  const bool urgent = Workload(toId) > 2 * Workload(fromId);
  const int room = TruckCapacity(toId) - TrucksAt(toId);
  // With 400 trucks in use, room for 150 and 900 loads waiting, this is min(100, 90) = 90. A giver
  // with none in use still sends one, which then comes from its idle trucks.
  int sent = std::min(std::clamp(from.trucksUsed / 4, 1, room), to.freight / 10);
  (from.trucksUsed >= sent ? from.trucksUsed : from.trucks) -= sent;
  if (urgent) {
    const int idle = std::min(from.trucks / 10, kMostIdleTrucksSent);
    from.trucks -= idle;
    sent += idle;
  }
  // They arrive as trucks in use, whichever count they left, so a yard that is also a giver can
  // pass some of them on in a later round.
  to.trucksUsed += sent;
  AddGameEvent(LogCategory::Supply, u"%s sends %d trucks to %s", from.name, sent, to.name);
}

// Serves one of the waiting rail yards from the first depot that can; false when none can.
bool ServeOneRailyard(std::span<const CityId> depots, std::vector<CityId>& waiting) {
  for (CityId from : depots) {
    if (TrucksAt(from) < kLeastTrucksToShare) continue;
    const auto to = std::ranges::find_if(waiting, [from](CityId id) { return ShouldSendTrucks(from, id); });
    if (to == waiting.end()) continue;
    SendTrucks(from, *to);
    waiting.erase(to);
    // Stops after one transfer, so that the next call starts again from the first depot with the
    // new truck counts.
    return true;
  }
  return false;
}

// The space that the trucks took on the trains is credited as freight.
void ReturnTrucks(city_s& city, int trucks, CityId credited) {
  city.trucks -= trucks;
  ReturnTrucksToPool(trucks, city.player);
  // With a denominator of 1 this is a plain multiplication, done in 64 bits and capped at INT_MAX.
  ReceiveFreight(credited, Fraction(trucks, kLoadsPerTruck, 1));
}

void ReturnStrayTrucks(CityId id) {
  city_s& city = gCities[id];
  if (city.depot != kDepotNone || city.trucks < 1) return;
  // A source that has changed hands is forgotten first, so that the credit falls to the location
  // itself and not to the other side.
  if (gCities.get(city.freightSource).player != city.player) city.freightSource = 0;
  ReturnTrucks(city, city.trucks, city.freightSource > 0 ? city.freightSource : id);
}

int TrucksToRecall(const city_s& city) {
  if (city.depot == kDepotNone) return city.trucks;
  const int distance = DistanceToNearestEnemy(city.hex(), city.player, 21);
  // Of 200 idle trucks a depot gives up 4 with an enemy 5 hexes away, 20 at 15 hexes and 50 from
  // 20 hexes on.
  return city.trucks / (distance < 10 ? 50 : distance < 20 ? 10 : 4);
}

void RecallTrucks(CityId id) {
  city_s& city = gCities[id];
  if (city.trucks < kLeastTrucksToReturn) return;
  const bool creditsSource = city.depot == kDepotRailyard && CityIds().contains(city.freightSource);
  ReturnTrucks(city, TrucksToRecall(city), creditsSource ? city.freightSource : id);
}

}  // namespace

void RedistributeDepotTrucks(Side side) {
  std::vector<CityId> depots;
  std::vector<CityId> waiting;
  for (CityId id : CityIds()) {
    const city_s& city = gCities[id];
    if (city.player != side || city.depot == kDepotNone || city.nat == kNationFinland) continue;
    // A traced rail yard can stand in both lists, as giver and as receiver.
    if (IsHexTraced(city.hex())) depots.push_back(id);
    if (city.depot == kDepotRailyard && city.freight >= kLeastFreightToReceive && IsOnRailNetwork(city.hex())) {
      waiting.push_back(id);
    }
  }
  while (ServeOneRailyard(depots, waiting)) gFrontend->KeepAliveIfDue();
}

void ReturnDepotTrucksToPool(Side side) {
  // An adjustment of 0 just reads the pool. The rule is chosen once, so trucks returned during the
  // loop do not switch it.
  const auto returnTrucks = AdjustType108Pool(side, 0) >= kLowTruckPool ? ReturnStrayTrucks : RecallTrucks;
  for (CityId id : CityIds()) {
    if (gCities[id].player == side && IsHexTraced(gCities[id].hex())) returnTrucks(id);
  }
}

}  // namespace qv
