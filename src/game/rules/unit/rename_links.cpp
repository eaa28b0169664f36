// Finding the records that are pending renames of a unit.
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/unit/formation.h"

namespace qv {

UnitId FindRenameLinkedUnit(UnitId unit, int condition, bool arrivedOnly) {
  constexpr int kNeverDue = 999;
  if (unit < 1) return 0;
  UnitId earliest = 0;
  int before = arrivedOnly ? gGame.turn + 1 : kNeverDue;
  for (UnitId id : UnitIds()) {
    const unit_s& rename = gUnits[id];
    // Each hit lowers the bound to its own delay, so the smallest delay wins and, among equals,
    // the lowest id.
    if (rename.renameUnit != unit || rename.delay >= before) continue;
    // A `renameValid` of 12 still holds in turn 12 and lapses in turn 13; zero never lapses.
    const bool expired = rename.renameValid > 0 && rename.renameValid < gGame.turn;
    if (expired || (condition >= 0 && rename.renameCondition != condition)) continue;
    earliest = id;
    before = rename.delay;
  }
  return earliest;
}

UnitId FindUnitLinkingTo(UnitId unit) {
  // Without this, 0 would match any record that has no rename target.
  if (unit < 1) return 0;
  for (UnitId id : UnitIds()) {
    if (gUnits[id].renameUnit == unit) return id;
  }
  return 0;
}

}  // namespace qv
