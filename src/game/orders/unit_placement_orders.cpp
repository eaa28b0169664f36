/*
 * Decides where a unit may be sent, cancels its scheduled transfers and brings units out of city
 * forts. The transfer schedule is a pair of parallel arrays in the unit, turn and destination,
 * read from slot 0 on, with a turn above 0 marking a slot in use. Leaving a fort searches for a
 * hex first and changes the unit only when one is found.
 */
#include <optional>

#include "engine/text/format.h"
#include "game/ai/placement.h"
#include "game/data/game_record.h"
#include "game/data/terrain.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/frontend.h"
#include "game/orders/unit_orders.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/move/move_points.h"
#include "game/rules/move/placement.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/unit_lists.h"
#include "game/state/selection.h"
#include "game/text/names.h"
#include "game/theatre/box_queries.h"
#include "game/theatre/theater_box.h"

namespace qv {
namespace {

bool EndsTheUnit(int destination) { return destination == kDestinationDisband || destination == kDestinationRemove; }

bool HasRoom(Hex hex) { return ListUnitsInHex(hex) < kStackingLimit; }

// Prefers the fort's own hex, then a neighbour outside enemy zones of control, and only in a
// second pass one inside them. Neighbours must be playable, held by the side, not water and below
// the stacking limit.
std::optional<Hex> FindExitFromFort(Hex fort, Side side) {
  if (HasRoom(fort)) return fort;
  for (const bool avoidEnemy : {true, false}) {
    for (int direction : IdRange(0, kDirectionCount)) {
      const Hex hex = HexNeighbor(fort, direction);
      if (!IsPlayableCell(hex) || HexController(hex) != side || HexIsWater(hex) || !HasRoom(hex)) continue;
      if (!avoidEnemy || !HexInEnemyZoc(hex, side)) return hex;
    }
  }
  return std::nullopt;
}

}  // namespace

std::vector<BoxId> TransferDestinations(UnitId id) {
  const unit_s& unit = gUnits[id];
  // A unit with a scheduled transfer may go only to the map or a reserve box, unless the player
  // controls the theatre boxes.
  const bool boundBySchedule = unit.withTurn[0] > 0 && !gGame.HasTheaterBoxControl();
  std::vector<BoxId> boxes;
  for (BoxId box : IdRange(0, gTheaterBoxes.size())) {
    if (box == unit.theaterBox || !IsNationAllowedInBox(box, unit.nat)) continue;
    // The map belongs to no single side, so it is exempt from the tests of owner and activity.
    if (box != kBoxMap && (gTheaterBoxes[box].player != gGame.side || !gTheaterBoxes[box].active)) continue;
    if (boundBySchedule && box != kBoxMap && box != kBoxAxisReserve && box != kBoxSovietReserve) continue;
    boxes.push_back(box);
  }
  return boxes;
}

bool HasClearableTransfers(UnitId id) {
  if (!gGame.HasTheaterBoxControl()) return false;
  for (int entry : IdRange(0, kTransferSlots)) {
    if (gUnits[id].withTurn[entry] > 0 && !EndsTheUnit(gUnits[id].withDest[entry])) return true;
  }
  return false;
}

bool ClearUnitTransfers(UnitId id) {
  if (!gFrontend->ShowMessage(Format(u"Clear all transfers for '%s'", FormatUnitName(id)))) return false;
  unit_s& unit = gUnits[id];
  // Only slot 0 is examined, and each pass shifts the schedule down by one. With a transfer on
  // turn 12 and a disbanding on turn 20, one shift brings the disbanding to slot 0, where the loop
  // stops and keeps it.
  while (unit.withTurn[0] > 0 && !EndsTheUnit(unit.withDest[0])) {
    for (int entry : IdRange(0, kTransferSlots)) {
      unit.withTurn[entry] = unit.withTurn.get(entry + 1);
      unit.withDest[entry] = unit.withDest.get(entry + 1);
    }
  }
  return true;
}

void DetachUnitFromFort(UnitId id) {
  unit_s& unit = gUnits[id];
  const std::optional<Hex> hex = FindExitFromFort(gUnits.get(unit.attachedToFort).hex(), unit.player);
  if (!hex) return;
  unit.x = hex->x;
  unit.y = hex->y;
  unit.attachedToFort = 0;
  ResetMovePointsForTurn(unit.player, id);
  // Leaving costs one of the freshly reset move points, if there are any.
  if (unit.cur > 0) --unit.cur;
  unit.moved = 1;
  // The unit joins the displayed stack, already marked, when it comes out in the selected hex.
  if (*hex == gSelectedHex) gGame.selectedStack.Add(id, true);
  RebuildHexStacks();
}

}  // namespace qv
