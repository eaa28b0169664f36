/*
 * Gathers groups, units sharing one subTo, onto a single hex with their head, the unit whose subTo
 * is its own id. SecureHQsOfSide floods the network, then sends each fitting head through
 * MoveHQToSafety, which picks the hex and brings the members in. Positions are written straight
 * into gUnits, so the hex stacks have to be rebuilt before they are listed again.
 * gGame.selectedStack is filled with the stack just before SelectionCommonHq is called.
 */
#include "game/ai/operations/hq_safety.h"

#include "game/ai/core/turn_state.h"
#include "game/ai/core/unit_questions.h"
#include "game/ai/front/route_ratings.h"
#include "game/ai/grids.h"
#include "game/ai/hex_values.h"
#include "game/data/game_record.h"
#include "game/data/hex_unit_list.h"
#include "game/data/sides.h"
#include "game/data/unit.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/map_areas.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/units/break_down.h"

namespace qv {
namespace {

constexpr int kGroupReach = 45;

bool IsGroupHeadToSecure(UnitId id, Side side) {
  const unit_s& unit = gUnits[id];
  const Hex hex = unit.hex();
  if (unit.player != side || unit.subTo != id) return false;
  if (gAINetworkGrid.get(hex) < 1 || AIUnitStatus(id) == UnitStatus::Static) return false;
  if (IsHexSouthernLand(hex) && HexAdjacentToEnemyHex(hex, side)) return false;
  return !(side == kSideAxis && IsHexInBox137to155x284to296(hex));
}

int UnitsOfSideToMoveOn(Hex hex) { return ListUnitsInHex(hex, SideFilter::Current); }

// Whether the head must leave its hex: the hex is crowded or, on the defensive, nearly surrounded.
bool MustLeaveHex(UnitId head) {
  const Hex hex = gUnits[head].hex();
  return UnitsOfSideToMoveOn(hex) > 1 || (gAIPosture < 1 && CountAdjacentEnemyHexes(hex, gUnits[head].player) > 2);
}

// Puts the members of the head's group on the hex; answers how many members there are, off-map ones included.
int GatherGroupOn(UnitId head, Hex hex) {
  int count = 0;
  for (const UnitId id : UnitIds()) {
    unit_s& member = gUnits[id];
    if (member.subTo != head) continue;
    // The reach of 45 binds only members under the head's own higher HQ; those under another are
    // brought in from any distance. The head passes too, at distance 0, and is counted.
    if (member.x > 0 && IsUnitNotEncircled(id) &&
        (member.hhq != gUnits[head].hhq || DistanceUnitToUnit(id, head) < kGroupReach)) {
      member.x = hex.x;
      member.y = hex.y;
      SetAIUnitStatus(id, UnitStatus::None);
      ++count;
    } else if (id != head && member.x < 1) {
      ++count;
    }
  }
  return count;
}

}  // namespace

void SecureHQsOfSide() {
  for (const UnitId id : UnitIds()) {
    unit_s& unit = gUnits[id];
    // A target equal to the unit's own hex is no move, so it is cleared, whatever the unit's side
    // and even on turns 1 and 2, when nothing else is done.
    if (unit.tx == unit.x && unit.ty == unit.y) unit.tx = unit.ty = 0;
  }
  if (gGame.turn < 3) return;
  const Side side = gGame.side;
  FloodFromSafestSourceCity(side == kSideAxis ? kSideAxis : kSideSoviet);
  for (const UnitId id : UnitIds()) {
    if (IsGroupHeadToSecure(id, side)) MoveHQToSafety(id);
  }
}

void MoveHQToSafety(UnitId unit) {
  const unit_s& head = gUnits[unit];
  const Hex hex = head.hex();
  if (!IsHexTraced(hex) || !IsUnitNotEncircled(unit) || head.cur < 1 || IsAIRestrictedHexIfEnabled(hex)) return;
  Hex destination = hex;
  if (MustLeaveHex(unit)) {
    destination = FindNearestFreeHex(hex, head.player, 1);
    // No free hex found is no place to go either.
    if (destination == hex || destination.x <= 0) return;
  }
  // One unit may already stand on the destination; a head that stays has passed this same test in
  // MustLeaveHex.
  if (UnitsOfSideToMoveOn(destination) > 1) return;
  const int count = GatherGroupOn(unit, destination);
  if (count > 1) RebuildHexStacks();
  // The count includes the head and off-map members, so the head, one gathered unit and one off
  // the map make 3 and reach the selection.
  if (count > 2) {
    ListUnitsInHex(gUnits[unit].hex(), SideFilter::Current, &gGame.selectedStack);
    SelectionCommonHq();
  }
}

void SelectCommonHQOfGroupStacks() {
  const Side side = gGame.side;
  for (const UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    if (unit.subTo <= 0 || unit.player != side) continue;
    hexUnitList_s& stack = gGame.selectedStack;
    // More than two listed units guarantee that the three ids read below are filled.
    if (ListUnitsInHex(unit.hex(), SideFilter::Current, &stack) <= 2) continue;
    int matching = 0;
    for (int i = 0; i < 3; ++i) {
      unit_s& listed = gUnits[stack.ids[i]];
      if (listed.subTo != unit.subTo) continue;
      ++listed.cur;
      ++matching;
    }
    if (matching == 3) SelectionCommonHq();
  }
}

}  // namespace qv
