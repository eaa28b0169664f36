/*
 * Spreads event effects over factories and hexes. The region and nation entry points gather hexes
 * and narrow them by city, controller or rail; ChangeLevel then does the arithmetic for damage,
 * air values and rail load, drawing the die and keeping the result between 0 and a ceiling.
 * Partisan attacks work differently: one effort is rolled for the whole attack, then each hex is
 * tested by chance and raided on its own.
 */
#include "game/events/area_effects.h"

#include <algorithm>
#include <vector>

#include "engine/random.h"
#include "engine/saturate.h"
#include "game/data/city.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/sides.h"
#include "game/factory/factory.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_areas.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/unit/unit_lists.h"
#include "game/theatre/theater_box.h"
#include "game/turn/freight/depot_network.h"

namespace qv {
namespace {

using enum ActionOperator;

constexpr int kFullDamage = 100;
constexpr int kHighestAirValue = 99;

constexpr Date kPartisansOrganised{1941, 8, 4};
constexpr int kFrontZoneDepth = 3;  // hexes, in which partisans lie low
constexpr int kHighestPartisanInterdiction = 100;
constexpr int kRailUsagePerPartisanPoint = 1000;

bool SetsOrAdds(ActionOperator op) { return op == Set || op == Add || op == SetDie || op == AddDie; }

// The two subtractions leave the level alone. Damage of 80 with Add 35 stops at the ceiling of
// 100. A negative value counts as 0 when setting, but a negative Add lowers the level, down to 0
// at most.
template <class Level>
void ChangeLevel(Level& level, ActionOperator op, int value, int ceiling) {
  if (!SetsOrAdds(op)) return;
  const bool adds = op == Add || op == AddDie;
  if (!adds) value = std::max(value, 0);
  const std::int64_t amount = op >= SetDie ? RandomFromOne(value) : value;
  level = static_cast<Level>(std::clamp<std::int64_t>(adds ? level + amount : amount, 0, ceiling));
}

void DamageFactoriesIn(const std::vector<Hex>& hexes, int kind, ActionOperator op, int value) {
  for (const Hex hex : hexes) {
    if (const CityId city = HexCityId(hex); city > 0) ApplyCityFactoryDamage(city, kind, op, value);
  }
}

// `holder` is the side whose land hexes are touched and `side` the one whose value changes there:
// interdiction passes the enemy as holder, reconnaissance the side itself.
void ChangeAirValue(RegionId region, Side holder, SidePair<std::uint8_t> hexData_s::*values, Side side,
                    ActionOperator op, int value) {
  for (const Hex hex : HexesOfRegion(region)) {
    if (HexController(hex) != holder || HexIsWater(hex)) continue;
    ChangeLevel((gHexes[hex].*values)[side], op, std::max(value, 0), kHighestAirValue);
  }
}

int RailCapacity(Hex hex) { return HexRailUsable(hex) ? kDoubleTrackCapacity : kSingleTrackCapacity; }

struct PartisanEffort {
  int chance;  // percent, for each hex
  int strength;
};

// A weak garrison lets them loose, a strong one holds them down.
PartisanEffort RollPartisanEffort(int strength) {
  // A strength of 10 becomes 5, 10 or 20 with the effort.
  const PartisanEffort low{22, strength / 2};
  const PartisanEffort usual{44, strength};
  const PartisanEffort high{66, Saturate<int>(strength * std::int64_t{2})};
  if (DateIsBefore(kPartisansOrganised)) return usual;
  thBox_s* garrison = FindTheaterBox(kBoxGarrison);
  if (garrison == nullptr || !garrison->active) return low;

  garrison->RebuildDefenseItems();
  const int defense = garrison->SumDefense(kDefenseGround);
  // With a defense of 60 a first draw of 61 to 99 gives the high effort, any other the usual one.
  // At 150 high is impossible and a second draw of 0 to 49 gives low; from 200 on it is always
  // low.
  if (defense < RandomBelow(100)) return high;
  return RandomBelow(100) + 100 < defense ? low : usual;
}

int PartisanCover(int terrain) {
  switch (terrain) {
    case kTerrainMountain:
    case kTerrainSwamp:
    case kTerrainForest:
    case kTerrainBocage: return 3;
    case kTerrainRough:
    case kTerrainWoods:
    case kTerrainTundra:
    case kTerrainSand: return 2;
    default: return 1;
  }
}

int GuardDivisor(Hex hex) {
  if (ListCombatUnitsInHex(hex) > 0) return 4;
  return ListUnitsInHex(hex) > 0 ? 2 : 1;
}

void RaidHex(Hex hex, std::int64_t strength) {
  // Multiplying first keeps the fraction: strength 10 in a forest with combat units is 10 * 3 / 4
  // = 7.
  strength = strength * PartisanCover(HexTerrain(hex)) / GuardDivisor(hex);
  std::uint8_t& interdiction = gHexes[hex].interdiction[kSideSoviet];
  std::uint8_t& byPartisans = gHexes[hex].markerInterdiction[kSideSoviet];
  const int room = std::max(kHighestPartisanInterdiction - interdiction, 0);
  // The draw is cut to what is left below 100: at an interdiction of 97 at most 3 are added, to
  // the total and to the partisans' own share alike.
  const int added = std::min(RandomBelow(Saturate<int>(strength)), room);
  interdiction = static_cast<std::uint8_t>(interdiction + added);
  byPartisans = Saturate<std::uint8_t>(byPartisans + added);
  if (HexHasRail(hex)) {
    ChangeLevel(gRailUsage[hex], Add, Saturate<int>(strength * kRailUsagePerPartisanPoint), RailCapacity(hex));
  }
}

}  // namespace

void ApplyCityFactoryDamage(CityId id, int kind, ActionOperator op, int value) {
  if (!SetsOrAdds(op)) return;
  city_s& city = gCities[id];
  bool changed = false;
  for (const int slot : IdRange(0, kFactorySlots)) {
    // Empty slots and those with a delay are passed over. Each slot left draws its own die, and
    // the city is rebuilt only if one was touched.
    if (city.factory[slot] == 0 || city.delay[slot] != 0) continue;
    if (kind != kFactoryNone && FactoryKindOfProduct(city.factory[slot]) != kind) continue;
    ChangeLevel(city.damage[slot], op, value, kFullDamage);
    changed = true;
  }
  if (changed) RebuildCityFactories(id);
}

void ApplyRegionFactoryDamage(RegionId region, int kind, ActionOperator op, int value) {
  DamageFactoriesIn(HexesOfRegion(region), kind, op, value);
}

void ApplyNationFactoryDamage(NationId nation, int kind, ActionOperator op, int value) {
  DamageFactoriesIn(HexesOfNation(nation), kind, op, value);
}

void ApplyRegionInterdiction(RegionId region, ActionOperator op, int value, Side side) {
  ChangeAirValue(region, OtherSide(side), &hexData_s::interdiction, side, op, value);
}

void ApplyRegionRecon(RegionId region, ActionOperator op, int value, Side side) {
  ChangeAirValue(region, side, &hexData_s::recon, side, op, value);
}

void ApplyRegionRailUse(RegionId region, ActionOperator op, int value, Side side) {
  for (const Hex hex : HexesOfRegion(region)) {
    if (HexController(hex) != OtherSide(side) || !HexHasRail(hex)) continue;
    ChangeLevel(gRailUsage[hex], op, std::max(value, 0), RailCapacity(hex));
  }
}

void ApplyPartisanAttack(RegionId region, NationId nation, ActionOperator op, int value) {
  if (region < 1 && nation < 1) return;
  const PartisanEffort effort = RollPartisanEffort(value);
  // A region above 0 wins over the nation.
  for (const Hex hex : region > 0 ? HexesOfRegion(region) : HexesOfNation(nation)) {
    if (!gGame.mapLimits.Contains(hex.x, hex.y) || HexController(hex) != kSideAxis) continue;
    if (RandomBelow(100) >= effort.chance) continue;
    // Asking up to 4 hexes away is enough to tell 3 or less from farther.
    if (DistanceToNearestEnemy(hex, kSideAxis, kFrontZoneDepth + 1) <= kFrontZoneDepth) continue;
    RaidHex(hex, op == AddDie ? RandomFromOne(effort.strength) : effort.strength);
  }
}

}  // namespace qv
