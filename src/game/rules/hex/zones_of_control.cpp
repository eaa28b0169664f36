#include "game/data/hex_unit_list.h"
#include "game/data/sides.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/lifecycle/eviction.h"
#include "game/rules/move/path_search.h"
#include "game/rules/unit/hex_chain.h"
#include "game/rules/unit/unit_lists.h"

namespace qv {
namespace {

// Deep snow carries a zone of control even over an impassable river.
bool LetsZocAcross(const Hexside& edge) {
  return IsCrossable(edge) || GetHexGroundCondition(edge.from) >= kGroundSnow ||
         GetHexGroundCondition(edge.to) >= kGroundSnow;
}

void EvictUnprotectedUnits(Hex hex, Side side) {
  if (ListSideUnitsInHex(hex, side) == 0 || HexHasSideCombatUnit(hex, side)) return;
  hexUnitList_s units;
  ListSideUnitsInHex(hex, side, &units);
  for (UnitId unit : units.Ids()) EvictUnitFromHex(unit);
}

}  // namespace

bool HexInEnemyZoc(Hex hex, Side side) {
  const Side enemy = OtherSide(side);
  if (HexFirstUnit(hex) > 0 && HexHasSideCombatUnit(hex, enemy)) return true;
  return AnyHexside(hex, [enemy](const Hexside& edge) {
    return HexController(edge.to) == enemy && HexFirstUnit(edge.to) > 0 && !HexIsWater(edge.to) &&
           IsHexOnMap(edge.to) && IsCrossable(edge) && HexHasSideCombatUnit(edge.to, enemy);
  });
}

void UpdateHexZoc(Hex hex) {
  if (!HexGridContains(gMapGrid, hex) || HexTerrain(hex) == kTerrainWater) return;
  hexControl_s& control = gHexControl[hex];
  control.zocBits = 0;
  bool coveredByController = false;
  std::optional<Side> intruder;
  for (const Hexside& edge : Hexsides(hex)) {
    const UnitId unit = FirstCombatUnitInHex(edge.to);
    if (unit == 0 || !LetsZocAcross(edge)) continue;
    const Side side = gUnits[unit].player;
    control.zocBits |= ZocBit(side);
    if (side == control.controller) {
      coveredByController = true;
    } else {
      intruder = side;
    }
  }
  if (coveredByController || intruder) ClearPathCaches();
  if (coveredByController && intruder) EvictUnprotectedUnits(hex, *intruder);
}

}  // namespace qv
