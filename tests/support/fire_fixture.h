/*
 * Adds to the forces fixture a battle that stands at the ground fire stage, with the sides, kind
 * and hex set in the global game state. Tests build units and pass them through Join, then reach
 * single weapons through the slot helpers.
 */
#pragma once

#include <algorithm>

#include "game/combat/battle_context.h"
#include "game/combat/record/battle_record.h"
#include "game/combat/record/battle_stats.h"
#include "game/state/preferences.h"
#include "game/state/screen.h"
#include "support/forces_fixture.h"

namespace qv {

// A deliberate Axis attack on a clear hex, set up as far as the first shot, with nobody in it yet.
class FireTest : public ForcesTest {
 protected:
  // The two hexes lie on either side of the border: Axis land ends at x 10 and Soviet land begins
  // at 11.
  static constexpr Hex kAttackHex{10, 10};
  static constexpr Hex kBattleHex{11, 10};

  FireTest() {
    AddLand({5, 5}, {10, 15}, kSideAxis);
    AddLand({11, 5}, {16, 15}, kSideSoviet);
    gGame.attackSide = kSideAxis;
    gGame.defendSide = kSideSoviet;
    gGame.attackKind = AttackKind::Deliberate;
    // The record must be current before CurrentBattle() is written to below.
    gCurrentBattle = AllocateBattleRecord();
    gGame.battleDefenders.x = CurrentBattle().x = kBattleHex.x;
    gGame.battleDefenders.y = CurrentBattle().y = kBattleHex.y;
    gBattleStage = kStageGroundFire;
  }
  ~FireTest() override { gCombatScreenShown = false; }

  // Marks the unit as fighting and enters it on its owner's side of the battle, so the unit's
  // player decides whether it attacks or defends.
  static UnitId Join(UnitId id) {
    gUnits[id].fighting = 1;
    (gUnits[id].player == kSideAxis ? gGame.battleAttackers : gGame.battleDefenders).Add(id, true);
    return id;
  }
  static UnitId JoinInfantry(Side side) { return Join(AddInfantryDivision(side, HexOf(side))); }
  static UnitId JoinTanks(Side side) { return Join(AddTankDivision(side, HexOf(side))); }

  // The unit must have the arm: otherwise the result is one past the last slot, which Slot cannot
  // use.
  static int SlotIndex(UnitId id, Arm arm) {
    const auto& slots = gUnits[id].sqd;
    return static_cast<int>(std::ranges::find(slots, ElementOf(gUnits[id].player, arm), &elementSlot_s::u) -
                            slots.begin());
  }
  static elementSlot_s& Slot(UnitId id, Arm arm) { return gUnits[id].sqd[SlotIndex(id, arm)]; }
  static void KeepOnly(UnitId id, Arm arm) {
    for (elementSlot_s& slot : gUnits[id].sqd) {
      // The kept slot is recognised by its address, not by its contents.
      if (&slot != &Slot(id, arm)) slot = {};
    }
  }
  static DeviceId WeaponOf(Side side, Arm arm) { return gGroundElements[ElementOf(side, arm)].wpn[0]; }

  static void ShowMessages(int level) {
    gCombatScreenShown = true;
    gPreferences.combatMessageLevel = level;
  }
  // Counts lines, not occurrences: a line that holds the part twice counts once.
  int CountMessages(std::u16string_view part) const {
    return static_cast<int>(std::ranges::count_if(
        frontend.combatMessages, [&](const std::u16string& line) { return line.find(part) != line.npos; }));
  }

 private:
  static Hex HexOf(Side side) { return side == kSideAxis ? kAttackHex : kBattleHex; }
};

}  // namespace qv
