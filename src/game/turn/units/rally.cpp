/*
 * Settles what becomes of one routed unit. RallyRoutedUnit frees HQs at once, keeps others routed
 * while no HQ reaches them and an enemy is near, then tries three ways of dissolving before the
 * leader's check decides between rallying and running on. The first dissolution that applies ends
 * the matter, so their order counts.
 */
#include "game/turn/units/rally.h"

#include "engine/random.h"
#include "game/ai/enemy_distance.h"
#include "game/data/dates.h"
#include "game/data/sides.h"
#include "game/data/unit.h"
#include "game/rules/command/chain_of_command.h"
#include "game/rules/command/leader_checks.h"
#include "game/rules/lifecycle/arrival.h"
#include "game/rules/lifecycle/elimination.h"
#include "game/rules/unit/formation.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_position.h"
#include "game/save/random_streams.h"
#include "game/turn/units/disbanding.h"

namespace qv {
namespace {

constexpr int kHqsThatRally = 3;
// An HQ this near always reaches the unit; a farther one only by luck.
constexpr int kRallyingDistance = 6;
constexpr int kSafeDistance = 10;
constexpr int kDissolutionPercentPerRout = 20;
constexpr int kBorderRegimentDisbandPercent = 20;
constexpr Date kItalianCollapse{1943, 7, 1};
// A unit whose leader fails it keeps running from an enemy within 9 to 18 hexes.
constexpr int kLeastPanicDistance = 9;
constexpr int kPanicDistanceSpread = 10;

bool IsReachedByAnHq(UnitId id) {
  UnitId hq = id;
  for (int link = 0; link < kHqsThatRally; ++link) {
    // Climbs from the unit to its HQ, that one's HQ and so on, with a separate draw for each link.
    hq = HigherHq(hq);
    // At 12 hexes the draw succeeds about half the time.
    if (IsUnitOnMap(hq) && StreamRandom1(id, DistanceUnitToUnit(id, hq)) < kRallyingDistance) return true;
  }
  return false;
}

bool DoesMobileDivisionDissolve(UnitId id) {
  const unit_s& unit = gUnits[id];
  // A unit routed twice dissolves with 40 percent chance, and from five routs on this draw cannot
  // fail.
  return StreamRandom1(id, 100) < kDissolutionPercentPerRout * unit.routed && unit.nat == kNationSovietUnion &&
         unit.inSupply != 0 && UnitNameContainsAny(id, {"Tank Division", "Motorized Division"});
}

void DissolveMobileDivision(UnitId id) {
  ReorganizeUnit(id);
  // Supply was required to get here, but is read again because reorganizing may have changed it.
  if (gUnits[id].inSupply != 0) return DisbandUnit(id);
  EliminateUnit(id, /*rebuild=*/true);
  DissolveUnit(id);
  TransferRenameLinks(id, 0);
  RebuildHexStacks();
}

bool DoesBorderRegimentDissolve(UnitId id) {
  // A regiment that another unit links to is spared.
  return StreamRandom1(id, 100) < kBorderRegimentDisbandPercent && UnitNameContains(id, "NKVD Border Regiment") &&
         FindUnitLinkingTo(id) == 0;
}

bool DoesItalianUnitDissolve(const unit_s& unit) {
  // From the given date on, a morale of 40 means dissolving 59 times in 100.
  return unit.nat == kNationItaly && !DateIsBefore(kItalianCollapse) && RandomBelow(100) > unit.morale;
}

// The distance counts only after the leader has failed. The search limit of 19 lies above the
// highest threshold of 18, so an answer at the limit never counts as near.
bool KeepsRunning(UnitId id) {
  return !LeaderMoraleCheck(id) && UnitEnemyDistance(id, kLeastPanicDistance + kPanicDistanceSpread) <=
                                       kLeastPanicDistance + StreamRandom1(id, kPanicDistanceSpread);
}

}  // namespace

void RallyRoutedUnit(UnitId id) {
  unit_s& unit = gUnits[id];
  if (unit.hq > kHqNone) {
    unit.routed = 0;
    return;
  }
  // Either an HQ in reach or 10 hexes of distance from the enemy is enough to go on.
  if (!IsReachedByAnHq(id) && UnitEnemyDistance(id, kSafeDistance) < kSafeDistance) return;

  if (DoesMobileDivisionDissolve(id)) {
    DissolveMobileDivision(id);
  } else if (DoesBorderRegimentDissolve(id)) {
    DisbandAndReport(id);
  } else if (DoesItalianUnitDissolve(unit)) {
    DisbandUnit(id);
  } else if (!KeepsRunning(id)) {
    unit.routed = 0;
  }
}

}  // namespace qv
