/*
 * Adds up the men, guns and AFVs that the two sides bring to a battle and lose in it, and stamps
 * the turn and date. Forces come from the two unit lists in gGame, losses from the element losses
 * of the last action. All results overwrite fields of the record that CurrentBattle() returns, so
 * gCurrentBattle must name the right record before a call.
 */
#include "game/combat/record/battle_counts.h"

#include "game/combat/record/battle_record.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/toe.h"
#include "game/rules/unit/unit_counts.h"
#include "game/turn/supply/element_kinds.h"

namespace qv {
namespace {

struct Strength {
  int men = 0;
  int guns = 0;
  int afv = 0;
};

bool CountsAsForce(const unit_s& unit, Side side, bool withHqs) {
  const int type = ToeOf(unit).type;
  return unit.fighting && unit.player == side && (withHqs || unit.hq <= kHqNone) && type > kToeTypeNone &&
         type < kToeTypeCount;
}

void WriteForces(const hexUnitList_s& list, Side side, bool withHqs) {
  if (!IsPlayingSide(side)) return;
  Strength sum;
  for (int entry : IdRange(0, list.Size())) {
    const UnitId id = list.ids[entry];
    if (!list.flags[entry] || !CountsAsForce(gUnits.get(id), side, withHqs)) continue;
    sum.men += CountUnitMen(id, false, true);
    sum.guns += CountUnitGuns(id, false, true);
    sum.afv += CountUnitAfv(id, false, true);
  }
  battleRecord_s& battle = CurrentBattle();
  battle.men[side] = sum.men;
  battle.guns[side] = sum.guns;
  battle.afv[side] = sum.afv;
}

Strength LossesOfLastAction(Side side) {
  Strength sum;
  for (ElementId element : ElementIds()) {
    const int lost = gGame.elementLosses.lastAction[side][element];
    // Trucks are left out altogether, so their men do not count as lost either.
    if (lost <= 0 || gGroundElements[element].type == kClassTruck) continue;
    const int category = GroundElementCategory(element);
    // Three lost artillery elements of 10 men each add 30 men and 3 guns. Self-propelled artillery
    // counts under AFVs and not under guns.
    sum.men += lost * gGroundElements[element].men;
    if (category == kCategoryArtillery) sum.guns += lost;
    if (category == kCategorySpArtillery || category == kCategoryAfv) sum.afv += lost;
  }
  return sum;
}

}  // namespace

void WriteBattleForcesLines() {
  // Headquarters are left out of the attacker's totals but counted in the defender's.
  WriteForces(gGame.battleAttackers, gGame.attackSide, false);
  WriteForces(gGame.battleDefenders, gGame.defendSide, true);
}

void WriteBattleLossLines() {
  battleRecord_s& battle = CurrentBattle();
  for (Side side : kPlayingSides) {
    const Strength lost = LossesOfLastAction(side);
    battle.menLost[side] = lost.men;
    battle.gunsLost[side] = lost.guns;
    battle.afvLost[side] = lost.afv;
  }
}

void StampBattleDate() {
  battleRecord_s& battle = CurrentBattle();
  battle.turn = gGame.turn;
  battle.year = gGame.year;
  battle.month = gGame.month;
  battle.day = gGame.day;
}

}  // namespace qv
