#include "game/ai/operations/axis_depots.h"

#include <algorithm>
#include <vector>

#include "game/ai/assists/depots_and_rail.h"
#include "game/ai/core/hex_questions.h"
#include "game/ai/front/front_records.h"
#include "game/ai/hex_values.h"
#include "game/data/city.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/data/unit.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/economy/air_base_support.h"
#include "game/turn/freight/depot_network.h"
#include "game/turn/supply/supply_phase.h"

namespace qv {
namespace {

constexpr int kFrontDepotPriority = 4;
constexpr int kPlainDepot = 1;
constexpr int kPortDepotSmall = 2;
constexpr int kPortDepotLarge = 3;
constexpr int kTopDepotKind = 4;
// A network value below this is rail distance: the city is on the line.
constexpr int kOnRailTrace = 1000;
// A repaired rail line that is not back in use yet.
constexpr int kRailUnderRepair = 1;
constexpr int kBusyAirBaseNeed = 2000;
constexpr int kFarthestFrontDepot = 37;

// The cities whose depot is decided this turn, so that none is decided twice.
std::vector<bool> gDecidedThisTurn;

bool IsDecided(CityId city) {
  return gDecidedThisTurn.size() > static_cast<std::size_t>(city) && gDecidedThisTurn[city];
}

void MarkDecided(CityId city) {
  if (gDecidedThisTurn.size() <= static_cast<std::size_t>(city)) gDecidedThisTurn.resize(kCitySlots, false);
  gDecidedThisTurn[city] = true;
}

bool HasPort(const city_s& city) { return city.portValue != 0; }

bool IsRailUnderRepair(Hex hex) { return gHexes.get(hex).railDamage == kRailUnderRepair; }

bool IsRailLinkedHex(Hex hex) {
  return IsHexTraced(hex) && (gSupplyTrace.get(hex) < kOnRailTrace || IsRailUnderRepair(hex));
}

// A rail city of the Axis behind the line that can feed a front depot.
bool IsFrontDepotSite(CityId id) {
  const city_s& city = gCities[id];
  return city.player == kSideAxis && IsCityOnMap(id) && !HexInEnemyZoc(city.hex(), kSideAxis) && !HasPort(city) &&
         HexHasRail(city.hex()) && IsRailLinkedHex(city.hex());
}

// The lower the better: its distance, cut by the size of its rail yard when near; farther sites without a yard worth
// the name are pushed back.
int FrontDepotDistance(Hex point, CityId city, int best) {
  int distance = MapHexSteps(point, gCities[city].hex());
  int yard = CityRailYardSize(city);
  if (yard < 2 || distance >= best) {
    if (distance > 3) distance += 10;
  } else {
    if (distance < 20) ++yard;
    distance /= yard;
  }
  return distance;
}

void MakeFrontDepot(CityId id) {
  city_s& city = gCities[id];
  if (city.depot == 0) city.depot = kPlainDepot;
  city.priority = kFrontDepotPriority;
  MarkDecided(id);
}

bool IsContactPoint(const FrontPoint& point) {
  return !HexIsWater(point.hex) && IsHexTraced(point.hex) && HexAdjacentToEnemyHex(point.hex, kSideAxis);
}

// The depot kind that a new depot of the city starts with.
int NewDepotKind(const city_s& city, int priority) {
  if (!HasPort(city)) return kPlainDepot;
  if (priority == 1) return kPortDepotLarge;
  if (priority == 2) return kPortDepotSmall;
  return kPlainDepot;
}

void DecideRearDepot(CityId id) {
  city_s& city = gCities[id];
  const int priority = RearDepotPriority(id);
  if (priority < 0 || IsAIRestrictedHex(city.hex())) {
    if (!IsFriendlyCityHex(city.hex(), kSideAxis)) {
      city.depot = 0;
      MarkDecided(id);
      return;
    }
  }
  // A friendly city that should have no depot keeps the lowest priority rather than a negative one.
  city.priority = static_cast<std::int8_t>(std::max(priority, 0));
  MarkDecided(id);
  if (city.depot == 0) city.depot = static_cast<std::uint8_t>(NewDepotKind(city, priority));
}

bool IsRearDepotCandidate(CityId id) {
  const city_s& city = gCities[id];
  if (city.player != kSideAxis || !IsHexTraced(city.hex()) || !IsCityOnMap(id) || IsDecided(id)) return false;
  return city.depot != 0 || gSupplyTrace.get(city.hex()) < kOnRailTrace || IsRailUnderRepair(city.hex());
}

// The steps to the nearest other depot of the owner; one behind the city, farther from the enemy, counts 3 more when
// the enemy is near.
int NearestOtherDepot(CityId id, Side owner, int enemySteps) {
  int nearest = 999;
  for (CityId other : CityIds()) {
    if (other == id || gCities[other].player != owner || gCities[other].depot == 0) continue;
    int distance = DistanceUnitToUnit(LocationOfCity(id), LocationOfCity(other));
    if (enemySteps < 9 && DistanceToNearestEnemy(gCities[other].hex(), owner, 9) > enemySteps) distance += 3;
    nearest = std::min(nearest, distance);
  }
  return nearest;
}

bool IsBusyAirBase(UnitId base) {
  return UnitIds().contains(base) && gUnits[base].aNeed + gUnits[base].fNeed >= kBusyAirBaseNeed;
}

// A city at the line, unarmed but for its fort, is about to fall.
bool IsAboutToFall(const city_s& city, Side owner) {
  return HexAdjacentToEnemyHex(city.hex(), owner) && city.depot < kTopDepotKind && !HasPort(city) &&
         ListSideCombatUnitsInHex(city.hex(), owner) == 0 && HexHasUnitOfOBClass6(city.hex());
}

}  // namespace

void SetAxisFrontDepots() {
  std::vector<CityId> sites;
  for (CityId id : CityIds()) {
    if (IsFrontDepotSite(id)) sites.push_back(id);
  }
  for (int index = 1; index < gFrontPointCount; ++index) {
    const FrontPoint& point = gFrontPoints[index];
    if (!IsContactPoint(point)) continue;
    int best = kFarthestFrontDepot;
    CityId chosen = 0;
    for (CityId city : sites) {
      const int distance = FrontDepotDistance(point.hex, city, best);
      if (distance < best) {
        best = distance;
        chosen = city;
      }
    }
    if (chosen > 0) MakeFrontDepot(chosen);
  }
}

void ManageAxisDepots() {
  ClearLocationTurnCounters();
  gDecidedThisTurn.assign(kCitySlots, false);
  TraceSupplyNetwork();
  SetAxisFrontDepots();
  for (CityId id : CityIds()) {
    if (IsRearDepotCandidate(id)) DecideRearDepot(id);
  }
}

int RearDepotPriority(CityId id) {
  const city_s& city = gCities[id];
  const Side owner = city.player;
  const Hex hex = city.hex();
  if (city.depot == kTopDepotKind) return kDepotAlreadyFull;
  const int nearBand = DateIsBefore(1941, 12, 1) && gGame.side == kSideAxis ? 24 : 16;
  const int nearestOther = NearestOtherDepot(id, owner, DistanceToNearestEnemy(hex, owner, 9));
  const int yards = CityRailYardSizeTotal(id);
  const UnitId base = IsBusyAirBase(city.abUnit) ? city.abUnit : 0;
  if (IsAboutToFall(city, owner) || (!HexHasRail(hex) && !HasPort(city))) return kNoDepot;
  if (HasPort(city) && city.depot == kPortDepotLarge) return 1;

  const UnitId builders = FindKind6UnitAtLocation(id, false);
  if (builders > 0 && gUnits[builders].moved < 1) return 4;
  const int enemy = DistanceToNearestEnemy(hex, owner, 31);
  if (HasPort(city) && city.depot == kPortDepotSmall) {
    if (enemy > 15) return 2;
    return HexHasUnitOfOBClass6(hex) ? 4 : 3;
  }
  if (enemy < 5) return 4;
  if (enemy < nearBand) {
    if (yards > 1) return enemy < 9 ? 4 : 3;
    if (base > 0) return 2;
    if (nearestOther > 3) return enemy < 7 ? 4 : 3;
  } else {
    if (base > 0 && AirBaseSupportLoad(base) > 0) return 1;
    if (yards > 2 && enemy < 31) return 1;
    if (yards > 3) return 1;
  }
  if (HasPort(city) && enemy < 41) return 2;
  if (!IsRailUnderRepair(hex) || enemy > 30) return kNoDepot;
  return 1;
}

}  // namespace qv
