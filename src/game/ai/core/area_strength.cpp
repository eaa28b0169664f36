/*
 * Adds up the computer's defence values for one hex and for a hex with its neighbours, working
 * from whoever controls each hex at the time of the call. The cluster sums build on
 * HexOwnerAIStrength, which lists the controller's combat units and passes each through
 * StrengthWithGarrison.
 */
#include "game/ai/core/area_strength.h"

#include "game/ai/grids.h"
#include "game/ai/unit_values.h"
#include "game/data/hex_unit_list.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/unit/unit_lists.h"

namespace qv {
namespace {

// A city fort adds nothing of its own, so one without attached units counts 0.
int StrengthWithGarrison(UnitId id) {
  if (ToeOf(id).obClass != kToeClassCityFort) return AIUnitDefenceStrength(id);
  int strength = 0;
  for (UnitId inside : CountedUnitIds()) {
    if (gUnits[inside].attachedToFort == id) strength += AIUnitDefenceStrength(inside);
  }
  return strength;
}

}  // namespace

int HexOwnerAIStrength(Hex hex) {
  if (HexFirstUnit(hex) == 0) return 0;
  hexUnitList_s units;
  ListSideCombatUnitsInHex(hex, HexController(hex), &units);
  int strength = 0;
  for (UnitId id : units.Ids()) strength += StrengthWithGarrison(id);
  return strength;
}

// Each hex counts for its own controller, so both sides' strength can mix here. Division comes
// after the sum: seven hexes of 100 give 700 / 200 = 3.
int HexAreaStrength(Hex hex) {
  return (HexOwnerAIStrength(hex) +
          SumOverHexsides(hex, [](const Hexside& edge) { return HexOwnerAIStrength(edge.to); })) /
         200;
}

int HexClusterOwnerStrength(Hex hex, Side side) {
  const auto heldStrength = [side](Hex at) { return HexController(at) == side ? HexOwnerAIStrength(at) : 0; };
  return (heldStrength(hex) +
          SumOverHexsides(hex, [&](const Hexside& edge) { return IsHexOnMap(edge.to) ? heldStrength(edge.to) : 0; })) /
         100;
}

bool HasMarkedLandNeighbour(Hex hex) {
  return AnyHexside(hex, [](const Hexside& edge) {
    return IsHexOnMap(edge.to) && !HexIsWater(edge.to) && gAITargetGrid.get(edge.to) > 0;
  });
}

}  // namespace qv
