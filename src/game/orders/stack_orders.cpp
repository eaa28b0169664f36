/*
 * Passes the selected stack to the battle or movement code and restores the selection afterwards
 * where needed. Both orders hand over their input through gGame, so target, attack kind and stacks
 * must be set before the call that uses them. Each works from a copy of the selection, because the
 * shared one changes while the order runs.
 */
#include "game/orders/stack_orders.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "game/combat/battle.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/frontend.h"
#include "game/rules/fronts/garrisons.h"
#include "game/rules/hex/sides.h"
#include "game/rules/move/move_order.h"
#include "game/rules/move/order_stack.h"
#include "game/rules/move/stack_paths.h"
#include "game/rules/move/undo.h"
#include "game/rules/unit/unit_lists.h"
#include "game/state/map_layers.h"
#include "game/state/selection.h"

namespace qv {
namespace {

// The target and the planned path are dropped, so the restored stack has no order pending.
void RestoreSelection(const hexUnitList_s& selection) {
  gGame.selectedStack = selection;
  gGame.selectedStack.target = {};
  gSelectedHex = selection.Position();
  SetOrderMovePath({});
}

}  // namespace

bool CanOrderAttack(Hex target) {
  hexUnitList_s defenders;
  // The list must be filled before its first unit is read, so the order of these tests matters.
  // That first unit stands for the whole hex.
  return CanAttackHex(target) && ListUnitsInHex(target, SideFilter::All, &defenders) > 0 &&
         UnitIsEnemyOfCurrentSide(defenders.ids[0]);
}

void OrderAttack(Hex target, AttackKind kind) {
  // This has to be a copy: selectedStack is cleared before the battle, and the attackers and the
  // later restore both need it.
  const hexUnitList_s selection = gGame.selectedStack;
  ListUnitsInHex(target, SideFilter::All, &gGame.battleDefenders);
  gGame.defendSide = static_cast<std::int16_t>(StackSide(gGame.battleDefenders));
  gGame.battleAttackers = selection;
  gGame.attackSide = gGame.side;

  gGame.selectedStack.Clear();
  gFrontend->PumpMessages();
  gFrontend->InvalidateWindow(kWindowMap);
  gFrontend->InvalidateWindow(kWindowTopBar);
  gGame.attackKind = kind;
  ResolveBattle(gGame.attackSide, gGame.defendSide, target);
  RestoreSelection(selection);
}

bool OrderMove(Hex target) {
  // The undo state is saved before the target, attack kind or overlay change.
  SaveUndoState();
  gGame.selectedStack.target = target;
  gGame.attackKind = AttackKind::Hasty;
  const OverlayKind shade = std::exchange(gOverlayKind, OverlayKind::Moving);

  const hexUnitList_s selection = gGame.selectedStack;
  // An order can be carried out and still move nobody: the target is out of reach, the train finds no line, or the
  // unit is an air base, which its city holds and which has no hex of its own to leave.
  std::vector<std::pair<UnitId, Hex>> starts;
  // Positions are noted before the order runs, since afterwards they are the only way to tell
  // whether a unit left its hex.
  for (const UnitId id : OrderedUnits()) starts.emplace_back(id, gUnits[id].hex());
  const auto moved = [](const std::pair<UnitId, Hex>& start) { return gUnits[start.first].hex() != start.second; };
  const bool carriedOut = ExecuteMoveOrder();
  // When the game has ended, the move counts as done even if no unit changed its hex. Otherwise
  // one moved unit is enough.
  if (!carriedOut || (!gGame.gameOver && std::ranges::none_of(starts, moved))) {
    RestoreSelection(selection);
    gOverlayKind = shade;
    return false;
  }
  if (gGame.side == kSideAxis) BuildWesternRegionTable();
  return true;
}

}  // namespace qv
