/*
 * Keeps gAiScripts, where a turn below 1 marks a row as unused, and picks an HQ for a scripted
 * attack. Inserting and deleting shift the rows behind the given one, so row numbers held
 * elsewhere go stale. The HQ search goes from the units in the hex to the front sector the hex
 * lies in.
 */
#include "game/orders/script_rows.h"

#include <algorithm>

#include "engine/scoped_value.h"
#include "game/ai/computer_turn.h"
#include "game/ai/unit_values.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/hex_unit_list.h"
#include "game/data/scripts.h"
#include "game/data/unit.h"
#include "game/rules/command/hq_search.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"

namespace qv {
namespace {

constexpr int kDeliberateStackMove = 4;
constexpr int kRecordedTurns = 3;
constexpr int kFarthestHq = 999;

UnitId FindSectorUnit(int sector, Side side) {
  for (UnitId id : CountedUnitIds()) {
    if (gUnits[id].front == sector && gUnits[id].player == side) return id;
  }
  return 0;
}

// Each unit proposes the HQ in its front field, or its army HQ when that field is empty. The
// shortest distance wins, and a tie keeps the unit listed first.
UnitId NearestHqOfStack(Hex hex, Side side, UnitId excluded) {
  hexUnitList_s stack;
  ListSideUnitsInHex(hex, side, &stack);
  UnitId nearest = 0;
  int least = kFarthestHq;
  for (UnitId id : stack.Ids()) {
    const UnitId hq = gUnits[id].front > 0 ? gUnits[id].front : ArmyHQOfUnit(id);
    if (!UnitIds().contains(hq) || hq == excluded) continue;
    const int distance = DistanceUnitToUnit(id, hq);
    if (distance >= least) continue;
    least = distance;
    nearest = hq;
  }
  return nearest;
}

}  // namespace

int FindFreeScriptRow(int first, int except) {
  for (int row = first; row < kScriptSlots; ++row) {
    if (row != except && gAiScripts[row].turn < 1) return row;
  }
  return -1;
}

void InsertScriptRow(int row) {
  // The shift leaves the old contents in this row, hence the blanking after it. The new row's turn
  // then comes from row + 1, where the old entry now stands.
  std::shift_right(gAiScripts.begin() + row, gAiScripts.end(), 1);
  gAiScripts[row] = {};
  gAiScripts[row].turn = gAiScripts.get(row + 1).turn;
}

// shift_left returns the end of the moved rows, which is the table's last slot, and that slot is
// blanked.
void DeleteScriptEntry(int row) { *std::shift_left(gAiScripts.begin() + row, gAiScripts.end(), 1) = {}; }

void AddScriptMovesForSelection(int edited, int turn) {
  const hexUnitList_s& stack = gGame.selectedStack;
  bool first = true;
  for (int entry = 0; entry < stack.Size(); ++entry) {
    if (stack.ids[entry] < 1 || !stack.flags[entry]) continue;
    // Later units search from row 1 and skip the edited row. When the table is full, the remaining
    // marked units get no order.
    const int index = first ? edited : FindFreeScriptRow(1, edited);
    if (index < 0) return;
    first = false;
    scriptRow_s& row = gAiScripts[index];
    row.side = gGame.side;
    row.turn = turn;
    row.fromX = row.fromY = 0;
    row.toX = gAiScripts[edited].toX;
    row.toY = gAiScripts[edited].toY;
    row.unit = stack.ids[entry];
    row.type = kDeliberateStackMove;
  }
}

void TranslateRecordedScript() {
  gAiScripts.clear();
  const ScopedValue turn(gGame.turn);
  for (int recorded = 1; recorded <= kRecordedTurns; ++recorded) {
    // The playback call takes no argument, so the turn to play is passed through gGame.turn.
    gGame.turn = recorded;
    PlayRecordedScriptOnce();
  }
}

UnitId FindScriptOrderHq(Hex hex, Side side, UnitId excluded) {
  if (!gHexes.contains(hex)) return 0;
  const UnitId nearest = NearestHqOfStack(hex, side, excluded);
  const int sector = FrontZoneOfHex(hex);
  if (nearest > 0 || sector < 1) return nearest;
  const UnitId commander = gGame.frontHq.get(side).get(sector);
  // The sector's recorded commander goes before the first of the side's units found with that
  // sector number.
  const UnitId hq = commander > 0 ? commander : FindSectorUnit(sector, side);
  return hq == excluded ? 0 : hq;
}

}  // namespace qv
