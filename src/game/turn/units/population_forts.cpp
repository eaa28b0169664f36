/*
 * Lets a side's cities spend labour and supplies on fort hexes around them. PopulationBuildForts
 * keeps one LabourService for the whole side, so that enemy distances and the fort account are
 * shared by its cities, and reports once at the end. For each city that turns out, Employ gathers
 * the sites in reach, takes them in order of distance to the enemy, and gives each chosen one a
 * budget of points. Build then buys these one at a time with supplies drawn through a scratch unit
 * placed on the site.
 */
#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/random.h"
#include "engine/saturate.h"
#include "game/ai/enemy_distance.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/city/factory_slots.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/move/move_costs.h"
#include "game/rules/supply/unit_stocks.h"
#include "game/turn/units/fort_work.h"
#include "game/turn/units/forts.h"
#include "game/turn/units/unit_queries.h"
#include "game/turn/weather/weather.h"

// The people of the cities near the front improve the forts that troops have begun.

namespace qv {
namespace {

// Both tables are indexed by FortBand: in higher bands the same labour yields fewer points, and a
// point costs more tons or as many.
constexpr ByFortBand kWorkPercent = {{200, 100, 75, 25, 5, 3}};
constexpr ByFortBand kTonsPerPoint = {{1, 2, 20, 200, 2000, 2000}};

// The hexes nearest to the enemy are worked on first, and harder while he is close.
constexpr int kNearestEnemyDistance = 2;
// Up to this distance labour counts in full and wears the factory with chance 4; beyond it, a
// quarter of the labour and chance 1.
constexpr int kUrgentEnemyDistance = 12;
constexpr int kFarthestEnemyDistance = 25;
constexpr int kLargestWorkforce = 8;

// Stands on the site, so that supplies can be drawn to it.
constexpr UnitId kWorkerUnit = kFirstScratchUnit;

// Null when the city has none.
std::uint8_t* ManpowerFactoryDamage(city_s& city) {
  for (int slot = 0; slot < kFactorySlots; ++slot) {
    if (FactorySlotClass(city, slot) == kClassManpower) return &city.damage[slot];
  }
  return nullptr;
}

// Digging takes men from the factories. Answers the damage.
int WearManpowerFactory(city_s& city, int chance) {
  std::uint8_t* const damage = ManpowerFactoryDamage(city);
  // A city without a manpower factory counts as undamaged and has nothing to wear out.
  if (!damage) return 0;
  // Wear slows as damage grows. At damage 40 with chance 4, the first draw passes 59 times in 100
  // and the second 4 times, so about 2.4 percent in all. A chance of 0 only reads the damage.
  if (chance > 0 && *damage < 99 && *damage < RandomBelow(100) && RandomBelow(100) < chance) ++*damage;
  return *damage;
}

// Relies on the order of the nation ids: those up to kNationCzech side with the Axis, later ones
// with its opponent.
bool IsLoyal(const city_s& city) { return (city.nat <= kNationCzech) == (city.player == kSideAxis); }

// Elsewhere the Axis gets little work done, and none without troops on the site.
bool WorksWillingly(const city_s& city) {
  return city.player != kSideAxis || city.nat == kNationGermany || city.nat == kNationItaly;
}

bool TurnsOut(city_s& city) {
  // One more than the farthest distance, so that an answer equal to the search limit means no
  // enemy in range.
  constexpr int kOutOfReach = kFarthestEnemyDistance + 1;
  return city.pop > 1 && RandomBelow(100) > WearManpowerFactory(city, 0) &&
         (IsLoyal(city) || HexHasFitCombatUnits(city.hex(), city.player)) &&
         DistanceToNearestEnemy(city.hex(), city.player, kOutOfReach) < kOutOfReach;
}

// How far the city's people go, how many hexes they work on, and how hard.
int Workforce(const city_s& city) {
  int workforce = city.pop / 6;
  // An Axis city of 30 starts at 5, then drops to 30 / 8 = 3 if willing or 30 / 12 = 2 if not.
  // Fewer than 6 people give 0, and the city works on nothing.
  if (city.player == kSideAxis && workforce > 2) workforce = city.pop / (WorksWillingly(city) ? 8 : 12);
  return std::min(workforce, kLargestWorkforce);
}

int DrawBudget(const city_s& city, Hex hex, bool urgent) {
  std::int64_t work = gGame.options[city.player].fortBuildLevel / (WorksWillingly(city) ? 5 : 20);
  work = FortWorkInWeather(work * Workforce(city) / (urgent ? 1 : 4), HexGroundCondition(hex));
  if (HexTerrain(hex) == kTerrainSwamp) work /= 4;
  // Work is counted in tenths of a point, and the draw rounds it by chance: 83 gives 8 points, or
  // 9 when the draw is 7 or more.
  const int points = Saturate<int>((work * kWorkPercent[FortBand(hex)] / 100 + RandomBelow(10)) / 10);
  return std::min(points, FortPointsLeftThisTurn(hex));
}

// One side's civilian labour of one turn.
class LabourService {
 public:
  explicit LabourService(Side side) : side_(side) {}
  LabourService(const LabourService&) = delete;
  LabourService& operator=(const LabourService&) = delete;
  // Clears the worker's slot after use. Copying is barred because a copy's end would clear the
  // slot while the other still needs it.
  ~LabourService() { ClearUnit(kWorkerUnit); }

  void Employ(city_s& city) {
    // The workforce serves twice: as the radius of the search and as the number of hexes that may
    // be worked on.
    int hexesLeft = Workforce(city);
    const std::vector<Site> sites = FindSites(city.hex(), hexesLeft);
    for (int distance = kNearestEnemyDistance; distance <= kFarthestEnemyDistance; ++distance) {
      const bool urgent = distance <= kUrgentEnemyDistance;
      for (const Site& site : sites) {
        if (hexesLeft < 1) return;
        // A site has one distance to the enemy, so it matches a single pass and is built on at
        // most once per city.
        if (!IsChosen(site, city) || EnemyDistance(site.hex) != distance) continue;
        // A skipped site does not use up one of the hexes left.
        if (const int damage = WearManpowerFactory(city, urgent ? 4 : 1); damage >= RandomBelow(100)) continue;
        Build(site, DrawBudget(city, site.hex, urgent));
        --hexesLeft;
      }
    }
  }

  void Report() const { account_.Close(side_, "Cities"); }

 private:
  struct Site {
    Hex hex;
    int target;
  };

  std::vector<Site> FindSites(Hex centre, int radius) const {
    std::vector<Site> sites;
    for (int x = centre.x - radius; x <= centre.x + radius; ++x) {
      for (int y = centre.y - radius; y <= centre.y + radius; ++y) {
        const Hex hex{x, y};
        if (FortPoints(hex) < 1 || !IsHexOnMap(hex)) continue;
        // Clamped before the site is recorded, so that later comparisons with the target start
        // from a valid figure.
        gHexControl[hex].fortPoints = std::min(FortPoints(hex), kMaxFortPoints);
        sites.push_back({hex, FortTargetPoints(hex, side_)});
      }
    }
    return sites;
  }

  bool IsChosen(const Site& site, const city_s& city) const {
    const int points = FortPoints(site.hex);
    // Below one full level the chance grows with the points already there; from one level on the
    // draw cannot fail.
    return points < site.target && FortPointsLeftThisTurn(site.hex) > 0 && RandomBelow(kFortPointsPerLevel) < points &&
           (WorksWillingly(city) || HexHasFitCombatUnits(site.hex, side_));
  }

  // No unit moves meanwhile, so each hex is measured once.
  int EnemyDistance(Hex hex) {
    // The row is less than kMapRows on the map, so the key is unique to each hex.
    const auto [entry, isNew] = enemyDistances_.try_emplace(hex.x * kMapRows + hex.y);
    if (isNew) entry->second = NearestEnemyUnitDistance(hex, side_);
    return entry->second;
  }

  void SendWorkerTo(Hex hex) const {
    unit_s& worker = gUnits[kWorkerUnit];
    worker.x = hex.x;
    worker.y = hex.y;
    worker.hq = kHqCorps;
    worker.morale = 99;
    worker.motorized = kMotorizedPermanent;
    worker.player = static_cast<std::int16_t>(side_);
  }

  void Build(const Site& site, int budget) {
    SendWorkerTo(site.hex);
    for (; budget > 0 && FortPoints(site.hex) < site.target; --budget) {
      // Looked up again for each point, since the point just built may lift the hex into a dearer
      // band.
      const int tons = kTonsPerPoint[FortBand(site.hex)];
      const CityId source = DrawStockForUnit(kWorkerUnit, StockKind::Supply, tons * kLoadsPerTon);
      // No city can supply the next point, so the rest of the budget is lost.
      if (source < 1) break;
      gCities[source].supplyStore -= tons * kLoadsPerTon;
      account_.BuildPoint(site.hex, tons);
    }
    if (HexTerrain(site.hex) == kTerrainSwamp) {
      gHexControl[site.hex].fortPoints = std::min(FortPoints(site.hex), kMaxSwampFortPoints);
    }
  }

  Side side_;
  FortAccount account_;
  std::unordered_map<int, int> enemyDistances_;
};

}  // namespace

void PopulationBuildForts(Side side) {
  LabourService labour(side);
  for (CityId id : CityIds()) {
    if (gCities[id].player == side && TurnsOut(gCities[id])) labour.Employ(gCities[id]);
  }
  labour.Report();
}

}  // namespace qv
