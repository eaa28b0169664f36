#include "game/ai/operations/army_objective_chains.h"

#include <array>
#include <string_view>

#include "game/ai/core/influence_maps.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/front/front_records.h"
#include "game/ai/front/re_planning.h"
#include "game/ai/operations/command_upkeep.h"
#include "game/ai/operations/front_advance.h"
#include "game/ai/operations/front_modes.h"
#include "game/ai/operations/line_filling.h"
#include "game/ai/unit_values.h"
#include "game/data/city.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/data/unit.h"
#include "game/frontend.h"
#include "game/rules/unit/name_search.h"

namespace qv {
namespace {

// How an army is found by its name.
enum class Lookup { NationExact, NationContains, Anywhere };

inline constexpr int kLongestChain = 29;

// Whether the army's ground lies on the scenario's map: its north edge above a row, or its south edge below one.
struct MapCondition {
  bool northEdge;
  int row;

  bool Holds() const { return northEdge ? gGame.mapLimits.north < row : gGame.mapLimits.south > row; }
};

struct ArmyChain {
  std::string_view army;
  Lookup lookup;
  NationId nation;
  MapCondition map;
  std::array<CityId, kLongestChain> cities;  // ended by 0
};

constexpr MapCondition NorthOf(int row) { return {true, row}; }
constexpr MapCondition SouthOf(int row) { return {false, row}; }

constexpr Lookup kExact = Lookup::NationExact;
constexpr Lookup kContains = Lookup::NationContains;
constexpr Lookup kAny = Lookup::Anywhere;
constexpr NationId kGermany = kNationGermany;
constexpr NationId kRumania = kNationRumania;

// The armies in the order they advance; the walk of the first city held carries over from one to the next.
constexpr std::array<ArmyChain, 14> kArmyChains{{
    {"18th Army", kExact, kGermany, NorthOf(121), {14, 1474, 1632, 2411, 1801, 1718, 1674, 1723, 1863, 1589}},
    {"4th Panzer Group", kAny, 0, NorthOf(100), {63, 1483, 1511, 1763, 1490, 1596, 1746, 1723, 1589, 1742}},
    {"16th Army", kExact, kGermany, NorthOf(121), {64, 1629, 1630, 1821, 1824, 1826, 1789, 1510, 1791}},
    {"9th Army",
     kExact,
     kGermany,
     NorthOf(121),
     {64, 2370, 2380, 1630, 1505, 1492, 1858, 1861, 2644, 1617, 1830, 1833, 1961}},
    {"3rd Panzer Group", kAny, 0, SouthOf(140), {63, 2368, 1855, 1585, 1503, 1506}},
    {"2nd Army", kExact, kGermany, SouthOf(130), {1337, 2339, 2358, 1613, 1489, 1671, 1611, 1512, 1513}},
    {"4th Army",
     kExact,
     kGermany,
     SouthOf(130),
     {30, 2340, 2372, 2401, 1873, 2344, 2357, 2384, 2812, 1847, 1666, 1958}},
    {"2nd Panzer Group",
     kAny,
     0,
     SouthOf(150),
     {1350, 2388, 1670, 2289, 1568, 1690, 1888, 1502, 1886, 1923, 2410, 1910, 1874, 1873, 1489, 1671, 2697, 1518}},
    {"6th Army", kExact, kGermany, SouthOf(180), {1356, 1644, 2621, 1578, 2703, 1517}},
    {"17th Army", kContains, kGermany, SouthOf(180), {1361, 2524, 2552, 1527, 1531, 1532}},
    {"1st Panzer Group", kAny, 0, SouthOf(180), {1421, 1641, 1515, 1579, 2753, 1542, 1526, 2695, 1518, 1675, 2697}},
    {"11th Army", kContains, kGermany, SouthOf(180), {765, 2440, 2664, 1539, 2202}},
    {"3rd Rum. Army", kContains, kRumania, SouthOf(180), {765, 2440, 2664, 1539, 2509, 2201, 1678, 2202}},
    {"4th Rum. Army", kContains, kRumania, SouthOf(180), {773,  767,  2688, 2682, 2683, 5855, 2681, 2673, 1540, 2679,
                                                          2662, 2664, 2659, 2665, 2746, 2202, 1680, 2611, 1692, 1535,
                                                          1530, 2333, 1691, 1533, 1700, 2139, 2786, 2135, 2132}},
}};

// The panzer group of the centre starts its chain afresh, not from the cities of the armies before it.
constexpr std::size_t kFreshChainArmy = 7;
constexpr int kNearestUnitReach = 999;

UnitId FindArmy(const ArmyChain& chain) {
  switch (chain.lookup) {
    case Lookup::NationExact: return FindUnitOfNationByName(chain.nation, chain.army, true);
    case Lookup::NationContains: return FindUnitOfNationByName(chain.nation, chain.army, false);
    case Lookup::Anywhere: return FindUnitByName(chain.army, false);
  }
  return 0;
}

// Walks the army's cities: those the Axis holds become the start of the next advance, and the first it does not
// hold is advanced on; the walk goes on only while the advances take their cities.
void AdvanceAlongChain(const ArmyChain& chain, CityId& held) {
  const UnitId army = FindArmy(chain);
  const int front = gUnits.get(army).front;
  if (front <= 0 || front >= kFrontSlots) return;
  gFrontRecords[front].hq = army;
  for (const CityId city : chain.cities) {
    if (city == 0) return;
    if (gCities[city].player == kSideAxis) {
      held = city;
    } else if (!AIAdvanceArmyToCity(front, held, city)) {
      return;
    }
  }
}

}  // namespace

void RunAxisArmyObjectiveChains() {
  RefreshAIPlanA(0);
  CityId held = 0;
  for (std::size_t index = 0; index < kArmyChains.size(); ++index) {
    if (index == 1) {
      ComputeAIUnitStrengths();
      BuildInfluenceMaps(kSideAxis, 1, kBothSides);
    }
    if (index == kFreshChainArmy) held = 0;
    const ArmyChain& chain = kArmyChains[index];
    if (chain.map.Holds() && DateIsBefore(1941, 9, 1)) AdvanceAlongChain(chain, held);
  }
}

bool AIAdvanceArmyToCity(int front, CityId from, CityId to) {
  const Side side = gGame.side;
  const UnitId hq = gFrontRecords.get(front).hq;
  PickFrontCommandUnit(front, from);
  if (gAIPosture > 1 && DateIsBefore(1942, 7, 1)) gAIAttackContext = AIAttackContext::Phases;

  const city_s& target = gCities[to];
  const Hex start = from > 0 && gCities[from].player == side
                        ? gCities[from].hex()
                        : gUnits.get(FindNearestTracedUnit(target.hex(), side, kNearestUnitReach)).hex();
  AIAdvanceFrontAlongPath(start, target.hex(), front);
  if (target.player == side) return true;

  const Hex stop = gGame.frontStopHex[side][front];
  gFrontend->ShowHexOnMap(stop);
  ApplyHistoricalAxisCommand();
  ConcentrateFrontOnHex(hq, stop);
  return false;
}

}  // namespace qv
