// Ground that is cut off and unguarded falls without a fight.
#include "game/combat/record/combat_predicates.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/data/unit.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"

namespace qv {
namespace {

constexpr int kDivisionReach = 2;
constexpr int kGuardRadius = 9;

// HexInEnemyZoc is asked from the other side's view, so the zone that must be missing here is the
// one this side exerts itself.
bool IsAbandoned(Hex hex, Side side) {
  return !IsHexTraced(hex) && IsHexOnMap(hex) && HexTerrain(hex) != kTerrainWater &&
         ListSideUnitsInHex(hex, side) == 0 && !HexInEnemyZoc(hex, OtherSide(side));
}

void Annex(Hex hex, Side side) {
  SetHexControl(hex, side);
  gHexControl[hex].controller = gHexControl[hex].owner = static_cast<std::uint8_t>(side);
}

bool CanSendPatrols(UnitId unit) {
  return IsUnitOnMap(unit) && (gUnits[unit].inSupply || IsHexTraced(GetUnitHex(unit))) && IsCombatUnit(unit) &&
         !TestUnitAndAttached(unit);
}

void PatrolAround(UnitId unit, Side loser) {
  const auto reach = [loser](Hex hex) {
    if (HexController(hex) == loser && IsAbandoned(hex, loser)) Annex(hex, OtherSide(loser));
  };
  const Hex centre = GetUnitHex(unit);
  if (UnitSizeValue(unit) < kDivisionSizeValue) {
    for (const Hexside& edge : Hexsides(centre)) reach(edge.to);
    return;
  }
  // The 5 by 5 square holds 25 cells; the step count drops six of them and leaves the 19 within
  // two hexes, the centre included.
  for (int x = centre.x - kDivisionReach; x <= centre.x + kDivisionReach; ++x) {
    for (int y = centre.y - kDivisionReach; y <= centre.y + kDivisionReach; ++y) {
      if (MapHexSteps(centre, {x, y}) <= kDivisionReach) reach({x, y});
    }
  }
}

bool IsQuietBorderOf(Hex hex, Side side) {
  return HexController(hex) == side && !HexIsWater(hex) && HexAdjacentToEnemyHex(hex, side) &&
         !HexInEnemyZoc(hex, side);
}

void PushBorder(Hex border, Side loser) {
  const Side winner = OtherSide(loser);
  for (const Hexside& edge : Hexsides(border)) {
    const Side controller = HexController(edge.to);
    // A hex that neither side controls can fall here too, whereas PatrolAround takes only hexes
    // the loser controls.
    if (controller == winner || controller == kSideNeutral || !IsAbandoned(edge.to, loser)) continue;
    // A guard 9 hexes away still saves the hex. The search limit of 10 leaves room for an answer
    // above 9.
    if (NearestEnemyCombatDistance(edge.to, winner, kGuardRadius + 1) > kGuardRadius) Annex(edge.to, winner);
  }
}

}  // namespace

// The side passed in is the one that loses ground. Patrols go first, so the hexes they take can
// serve as borders in the sweep.
void RearAreaCapture(Side side) {
  const Side enemy = OtherSide(side);
  for (UnitId unit : CountedUnitIds()) {
    if (gUnits[unit].player == enemy && CanSendPatrols(unit)) PatrolAround(unit, side);
  }
  const MapLimits limits = gGame.mapLimits;
  for (int x = limits.west; x < limits.east; ++x) {
    for (int y = limits.north; y < limits.south; ++y) {
      // Control is read afresh at each hex, so one annexed to the east or south can push on in
      // turn later in this same sweep.
      if (IsQuietBorderOf({x, y}, enemy)) PushBorder({x, y}, side);
    }
  }
}

}  // namespace qv
