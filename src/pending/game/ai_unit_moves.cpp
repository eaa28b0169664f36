// Stands in for the operations' ways of moving a unit: they always march. The enemy marks are the real ones.
#include "game/ai/core/unit_movement.h"
#include "game/ai/grids.h"
#include "game/ai/operations/unit_moves.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"

namespace qv {

void AIMoveUnitTowardHex(UnitId unit, Hex hex) { AIAdvanceUnitTo(unit, hex); }
void AIMoveUnitByPath(UnitId unit, Hex hex) { AIAdvanceUnitTo(unit, hex); }

void MarkEnemyHexAndNeighbours(Hex hex) {
  const Side enemy = OtherSide(gGame.side);
  if (HexController(hex) == enemy) gAIMarkGrid[hex] = 78;
  for (const Hexside& edge : Hexsides(hex)) {
    if (IsHexOnMap(edge.to) && !HexIsWater(edge.to) && HexController(edge.to) == enemy) gAIMarkGrid[edge.to] = 78;
  }
}

}  // namespace qv
