/*
 * Lays out a small front with Axis land up to the start hex and Soviet land from the target hex,
 * and an army and a corps HQ behind each side. Divisions are added under those corps. A test then
 * either gives a whole attack order with Attack, or uses BeginBattle to stop at the ground fire
 * stage and drive the rest itself.
 */
#include "support/battlefield_fixture.h"

#include <algorithm>

#include "game/combat/battle_context.h"
#include "game/combat/participants.h"
#include "game/orders/stack_orders.h"
#include "game/rules/hex/hexsides.h"
#include "game/turn/units/supply_states.h"

namespace qv {
namespace {

// Hexes of land behind the front and to its north and south.
constexpr int kDepth = 10;

// Rear is towards lower x for the Axis and higher x for the Soviets: 6 hexes behind is kStart.x -
// 6 or kTarget.x + 6.
Hex Behind(Side side, int hexes) {
  const Hex front = side == kSideAxis ? BattlefieldTest::kStart : BattlefieldTest::kTarget;
  return {front.x + (side == kSideAxis ? -hexes : hexes), front.y};
}

}  // namespace

BattlefieldTest::BattlefieldTest() {
  const int north = kTarget.y - kDepth;
  const int south = kTarget.y + kDepth;
  // The limits end one past the last land hex, while AddLand includes its second corner.
  gGame.mapLimits = {kStart.x - kDepth, north, kTarget.x + kDepth + 1, south + 1};
  AddCostTables();
  AddNations();
  AddLand({kStart.x - kDepth, north}, {kStart.x, south}, kSideAxis);
  AddLand({kTarget.x, north}, {kTarget.x + kDepth, south}, kSideSoviet);
  for (Side side : kPlayingSides) {
    gGame.rearSource[side] = Behind(side, kDepth);
    army[side] = AddHq("Army", side, Behind(side, 6), kHqArmy);
    // The army comes first, since the corps takes it as its superior.
    corps[side] = AddHq("Corps", side, Behind(side, 4), kHqCorps, army[side]);
    for (UnitId hq : {army[side], corps[side]}) AddLeader("General", MainNationOf(side), hq);
  }
}

std::vector<UnitId> BattlefieldTest::AddDivisions(Side side, Hex hex, int count) const {
  std::vector<UnitId> divisions;
  while (std::ssize(divisions) < count) divisions.push_back(AddInfantryDivision(side, hex, corps[side]));
  return divisions;
}

void BattlefieldTest::Weaken(UnitId unit, int percent) {
  // Whole numbers round down: 75 at 50 percent leaves 37, and a single element leaves none.
  // Damaged elements stay as they are.
  for (elementSlot_s& slot : gUnits[unit].sqd) slot.num = slot.num * percent / 100;
}

void BattlefieldTest::Surround(Hex hex) {
  for (const Hexside& edge : Hexsides(hex)) AddLand(edge.to, edge.to, kSideAxis);
}

void BattlefieldTest::TraceSupply() {
  for (Side side : kPlayingSides) RefreshUnitHexStates(side, /*retrace=*/true);
}

// Selects the attackers as a player would and gives the order. The list must not be empty, as the
// stack takes its hex from the first unit.
battleRecord_s BattlefieldTest::Attack(const std::vector<UnitId>& attackers, AttackKind kind) {
  gGame.selectedStack.Clear();
  gGame.selectedStack.x = gUnits[attackers.front()].x;
  gGame.selectedStack.y = gUnits[attackers.front()].y;
  for (UnitId id : attackers) gGame.selectedStack.Add(id, true);
  // The number is kept from before the order, so that the battle can be read back from that
  // record.
  const int record = AllocateBattleRecord();
  OrderAttack(kTarget, kind);
  return gBattles[record];
}

void BattlefieldTest::BeginBattle(const std::vector<UnitId>& attackers, const std::vector<UnitId>& defenders,
                                  AttackKind kind) {
  // Marks and lists of an earlier battle go first, or its units would count in this one.
  ClearFightingMarks();
  gGame.ClearUnitLists();
  // The side whose turn it is attacks.
  gGame.attackSide = gGame.side;
  gGame.defendSide = OtherSide(gGame.side);
  gGame.attackKind = kind;
  gGame.battleDefenders.x = kTarget.x;
  gGame.battleDefenders.y = kTarget.y;
  std::ranges::for_each(attackers, JoinBattle);
  std::ranges::for_each(defenders, JoinBattle);
  gBattleStage = kStageGroundFire;
  gCurrentBattle = AllocateBattleRecord();
  CurrentBattle().x = kTarget.x;
  CurrentBattle().y = kTarget.y;
  CurrentBattle().result = kBattleInProgress;
  // This comes last, once the units have joined and the record is in place.
  BuildBattleSections();
}

int BattlefieldTest::ElementsOf(UnitId unit) {
  int count = 0;
  // Damaged elements count as still present, so damage alone does not change the total.
  for (const elementSlot_s& slot : gUnits[unit].sqd) count += slot.num + slot.dam;
  return count;
}

int BattlefieldTest::ElementsBookedAsLost(Side side) {
  int count = 0;
  for (ElementId element : ElementIds()) {
    if (gGroundElements[element].type != kClassTruck) count += gGame.elementLosses.lastAction[side][element];
  }
  return count;
}

}  // namespace qv
