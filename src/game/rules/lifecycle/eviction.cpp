/*
 * Forces a unit out of its hex and decides where it ends up. Naval units and units loaded at sea
 * are put on water, and forts are destroyed after their garrisons have been evicted by the same
 * routine. Any other unit first leaves stocks behind, which may go to the HQ of the moving enemy,
 * and is then destroyed, returned to its HQ, disbanded or moved to a refuge, in that order of
 * testing; without a refuge it is destroyed. The search for a refuge reads the unit's old
 * position, so the unit is moved only once it is over.
 */
#include "game/rules/lifecycle/eviction.h"

#include <algorithm>
#include <cstdint>

#include "game/ai/enemy_distance.h"
#include "game/ai/hex_values.h"
#include "game/ai/placement.h"
#include "game/combat/battle_result.h"
#include "game/combat/record/combat_predicates.h"
#include "game/combat/retreat.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/log/messages.h"
#include "game/rules/command/leader_events.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/lifecycle/elimination.h"
#include "game/rules/move/placement.h"
#include "game/rules/supply/flood_queue.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_position.h"
#include "game/save/random_streams.h"
#include "game/state/run_flags.h"
#include "game/turn/supply/unit_upkeep.h"
#include "game/turn/units/disbanding.h"

namespace qv {
namespace {

// Per mille.
constexpr int kLeaderRiskInSupply = 10;
constexpr int kLeaderRiskIsolated = 200;

// A routed unit survives at 99 and is destroyed from 100 on.
constexpr int kLongestSupplyLineOfRoutedUnit = 99;
// Starting value of the search for the nearest friend, so one at 999 or farther is never chosen.
constexpr int kAnyDistance = 999;
constexpr int kSafeEnemyDistance = 6;
constexpr int kLongestFlight = 10;

// --- What is left behind ---

// In tons.
struct Booty {
  int supply = 0;
  int fuel = 0;
};

// The HQ leaves part of a stock behind, and spoils most of that unless it loses its nerve. Answers the tons captured.
int HqCaptureAmounts(UnitId hq, std::int32_t& stock, int divisorIfSpoiled, int divisorIfNot) {
  // Nerve is tested twice, by separate draws: first for how much is left behind, then for how much
  // of that is spoiled. From 240000 pounds of supplies an HQ that holds both times loses 24000 and
  // yields 24000 / 120 = 200 pounds, but 24000 / 20 = 1200 if it fails the second test. Both
  // divisions drop the remainder, so a small stock yields no whole ton.
  const auto keepsItsNerve = [hq] { return StreamRandom1(hq, 100) < gUnits[hq].morale; };
  const int loss = keepsItsNerve() ? stock / 10 : stock / 2;
  stock -= loss;
  return loss / (keepsItsNerve() ? divisorIfSpoiled : divisorIfNot) / kPoundsPerTon;
}

Booty OverrunHq(UnitId id) {
  unit_s& hq = gUnits[id];
  if (StreamRandom1(id, 1000) < (hq.inSupply != 0 ? kLeaderRiskInSupply : kLeaderRiskIsolated)) LeaderKilledCheck(id);
  const int supply = HqCaptureAmounts(id, hq.sup, 120, 20);
  return {supply, HqCaptureAmounts(id, hq.fuel, 100, 15)};
}

Booty AbandonStocks(UnitId id) {
  const int supplies = AbandonUnitStock(id, UnitStock::Supplies);
  const int ammo = AbandonUnitStock(id, UnitStock::Ammo);
  const int fuel = AbandonUnitStock(id, UnitStock::Fuel);
  // Ammunition counts as supply for the captor. The two are added before the division, so that
  // their part tons can make up a whole one.
  return {(supplies + ammo) / kPoundsPerTon, fuel / kPoundsPerTon};
}

void HandBootyToCaptor(Side loser, Booty booty) {
  const unit_s& mover = gUnits.get(gGame.movingUnit);
  // Booty needs an enemy unit on the move with a valid HQ, because the HQ receives it and not the
  // mover. Otherwise what was left behind is simply lost.
  if (gGame.movingUnit < 1 || mover.player == loser || !UnitIds().contains(mover.hhq)) return;
  if (booty.supply < 1 && booty.fuel < 1) return;
  unit_s& captor = gUnits[mover.hhq];
  captor.sup += booty.supply * kPoundsPerTon;
  captor.fuel += booty.fuel * kPoundsPerTon;
  ShowTimedMessage(u"%s %s units capture %d tons of supply and %d tons of fuel", captor.name, ToeOf(captor).suffix,
                   booty.supply, booty.fuel);
}

// --- Where the unit goes ---

bool HasRoom(Hex hex) { return ListUnitsInHex(hex) < kStackingLimit; }

// The nearest of the side's combat units in another hex that passes the test; the lowest id among equals.
template <class Ids, class Test>
UnitId FindNearestFriend(UnitId fugitive, const Ids& ids, Test passes) {
  const Side side = gUnits[fugitive].player;
  UnitId nearest = 0;
  int nearestDistance = kAnyDistance;
  for (UnitId id : ids) {
    if (gUnits[id].player != side || gUnits[id].hq > kHqNone || !IsUnitOnMap(id)) continue;
    // A distance below 1 rules out the fugitive itself and units in its own hex. The strict
    // comparison with the best so far keeps the first of several equals.
    const int distance = DistanceUnitToUnit(fugitive, id);
    if (distance < 1 || distance >= nearestDistance || !IsCombatUnit(id)) continue;
    const Hex hex = GetUnitHex(id);
    if (HexInEnemyZoc(hex, side) || !passes(id, hex) || !CanUnitEnterHex(fugitive, hex)) continue;
    nearest = id;
    nearestDistance = distance;
  }
  return nearest;
}

// Units under the fugitive are tried first and need no distance from the enemy, but they must be
// neither delayed nor routed. Failing that, a friend of the same nation will do, or a German one
// for a Slovak unit, if no enemy is closer than 6 hexes.
UnitId FindUnitToJoin(UnitId fugitive) {
  const UnitId subordinate = FindNearestFriend(fugitive, UnitsUnder(fugitive), [](UnitId id, Hex hex) {
    return gUnits[id].delay < 1 && gUnits[id].routed == 0 && !TestUnitAndAttached(id) && HasRoom(hex);
  });
  if (subordinate > 0) return subordinate;
  const unit_s& unit = gUnits[fugitive];
  return FindNearestFriend(fugitive, UnitIds(), [&unit](UnitId id, Hex hex) {
    const bool compatriot =
        gUnits[id].nat == unit.nat || (unit.nat == kNationSlovakia && gUnits[id].nat == kNationGermany);
    return compatriot && ListSideUnitsInHex(hex, unit.player) < kStackingLimit &&
           UnitEnemyDistance(id, kSafeEnemyDistance) >= kSafeEnemyDistance;
  });
}

Hex SafestNeighbour(Hex centre, Side side) {
  Hex safest;
  // Starting below zero lets a neighbour at distance 0 still qualify. If none qualifies, the empty
  // hex is returned.
  int greatestDistance = -1;
  for (const Hexside& edge : Hexsides(centre)) {
    if (HexController(edge.to) != side || !HasRoom(edge.to) || HexInEnemyZoc(edge.to, side)) continue;
    if (const int distance = DistanceToNearestEnemy(edge.to, side, kSafeEnemyDistance); distance > greatestDistance) {
      safest = edge.to;
      greatestDistance = distance;
    }
  }
  return safest;
}

// The friend's hex is used only within 10 hexes and when the unit's zone code equals that of hex
// 0,0; otherwise a free hex is sought around the unit's own position. Without a friend there is no
// refuge at all, even if free hexes lie nearby.
Hex RefugeWithFriend(UnitId id) {
  const unit_s& unit = gUnits[id];
  const UnitId host = FindUnitToJoin(id);
  if (host == 0) return {};
  if (DistanceUnitToUnit(id, host) > kLongestFlight || HexZoneCode(unit.hex()) != HexZoneCode({0, 0})) {
    return FindPlacementHexNear(unit.hex(), unit.player, kStackingLimit, 1, 0);
  }
  const Hex hex = GetUnitHex(host);
  return HasRoom(hex) ? hex : SafestNeighbour(hex, unit.player);
}

Hex HexBesideHq(UnitId id) {
  const unit_s& unit = gUnits[id];
  const unit_s& hq = gUnits.get(unit.hhq);
  if (unit.hhq < 1 || unit.hhq == id || unit.hq > kHqNone || hq.x < 1 || HexIsWater(hq.hex()) || gGame.turn <= 1)
    return {};
  // HQ and unit are in touch when both have supply, or when they are less than 2 hexes apart.
  const bool inTouch = (unit.inSupply != 0 && hq.inSupply != 0) || DistanceUnitToUnit(id, unit.hhq) < 2;
  return inTouch ? FindNearestFreeHex(hq.hex(), hq.player, kStackingLimit) : Hex{};
}

Hex RefugeInTheRear(UnitId id) {
  const unit_s& unit = gUnits[id];
  Hex refuge = HexBesideHq(id);
  // An isolated combat unit can only go to its HQ; a retreat city is open to units in supply and
  // to HQs.
  const bool canChoose = unit.inSupply != 0 || unit.hq > kHqNone;
  // The place beside the HQ is given up when it is missing, full, too far or next to an enemy hex.
  // The tests run from left to right, so those after the first see a real hex.
  if (canChoose && (refuge.x < 1 || !HasRoom(refuge) || DistanceUnitToUnit(id, unit.hhq) > kLongestFlight ||
                    HexAdjacentToEnemyHex(refuge, unit.player))) {
    refuge = FindRetreatCity(id);
  }
  // Both sources are checked again here, as the retreat city has not yet been tested for room or
  // entry.
  return refuge.x > 0 && HasRoom(refuge) && CanUnitEnterHex(id, refuge) ? refuge : Hex{};
}

Hex FindRefuge(UnitId id) {
  const unit_s& unit = gUnits[id];
  // Only an unrouted combat unit with x below the front line looks for a friend to join. Others go
  // to the rear.
  const bool staysInTheLine =
      unit.routed == 0 && unit.hq <= kHqNone && unit.x < gGame.frontLine && !TestUnitAndAttached(id);
  return staysInTheLine ? RefugeWithFriend(id) : RefugeInTheRear(id);
}

// --- What becomes of it ---

void PutToSea(UnitId id) {
  const Hex water = FindNearbyFreeWaterHex(gUnits[id].hex(), gUnits[id].player);
  // Without free water nearby the unit stays where it is.
  if (water.x > 0) MoveUnitToHex(id, water);
}

void EvictGarrison(UnitId fort) {
  for (UnitId id : UnitIds()) {
    // A fort attached to itself would otherwise evict itself without end.
    if (gUnits[id].attachedToFort != fort || id == fort) continue;
    // The unit is detached before its own eviction, so it no longer belongs to the fort when the
    // fort is eliminated.
    DetachUnitFromCarrier(id);
    EvictUnitFromHex(id);
  }
}

bool IsRoutedBeyondHelp(const unit_s& unit) {
  if (unit.routed == 0) return false;
  // A routed unit without supply is still spared if the supply trace reaches its hex.
  return (unit.inSupply == 0 && !IsHexTraced(unit.hex())) || unit.inSupply > kLongestSupplyLineOfRoutedUnit;
}

bool IsObsoleteDistrict(UnitId id) {
  return gUnits[id].hq > kHqNone && !DateIsBefore(1941, 10, 1) &&
         (UnitNameContains(id, "Military District") || UnitNameContains(id, "Defense Zone"));
}

void Destroy(UnitId id) {
  // The morale loss has to come first, since elimination draws a new morale for the unit.
  ApplyDefeatMoraleLoss(id);
  EliminateUnit(id, /*rebuild=*/true);
  RebuildHexStacks();
}

void ReturnToHq(UnitId id) {
  DisplaceUnit(id, 0);
  gUnits[id].x = gUnits[id].y = 0;
  // The position has just been zeroed, so the stacks must be rebuilt or the hex would still list
  // the unit.
  RebuildHexStacks();
}

void FleeTo(UnitId id, Hex refuge) {
  MoveUnitToHex(id, refuge);
  gUnits[id].cur = 0;
  DisplaceUnit(id, 0);
  // A unit without supply is displaced a second time.
  if (gUnits[id].inSupply == 0) DisplaceUnit(id, 0);
}

void DriveOff(UnitId id) {
  const unit_s& unit = gUnits[id];
  // Booty is taken before the fate is decided, because elimination wipes the stocks.
  HandBootyToCaptor(unit.player, IsHqLevel(unit.hq) ? OverrunHq(id) : AbandonStocks(id));
  if (IsRoutedBeyondHelp(unit)) {
    Destroy(id);
  } else if (ToeOf(unit).obClass == kToeClassSupport) {
    ReturnToHq(id);
  } else if (IsObsoleteDistrict(id)) {
    DisbandUnit(id);
  } else if (const Hex refuge = FindRefuge(id); refuge.x > 0) {
    FleeTo(id, refuge);
  } else {
    Destroy(id);
  }
}

}  // namespace

void EvictUnitFromHex(UnitId id) {
  if (id == 0) return ClearUnit(0);
  // In the editor units stay where they are put.
  if (gEditorActive) return;
  WaitForPendingFloods();
  unit_s& unit = gUnits[id];
  // A naval task force already on water has nothing to flee from. On land it is put to sea, like a
  // unit loaded for sea transport.
  if (unit.hq == kHqNavalTaskForce && HexIsWater(unit.hex())) return;
  if (unit.hq == kHqNavalTaskForce || unit.loaded == kLoadedSea) return PutToSea(id);

  DetachUnitFromCarrier(id);
  unit.loaded = kLoadedNone;
  const bool cityFort = ToeOf(unit).obClass == kToeClassCityFort;
  if (cityFort) EvictGarrison(id);
  if (cityFort || UnitObType(id) == kToeTypeFort) {
    // Forts do not come back as reinforcements, so no rebuilding is asked for.
    EliminateUnit(id, /*rebuild=*/false);
  } else {
    DriveOff(id);
  }
}

}  // namespace qv
