/*
 * Gives lists a status code and its name, testing the stored static status first, then withdrawal,
 * loading and locks, and falling back on the unit's condition. Unlike ShownUnitStatus, it
 * announces a withdrawal by turns of notice and answers None for a locked unit.
 */
#include "game/combat/record/combat_predicates.h"
#include "game/data/game_record.h"
#include "game/data/names.h"
#include "game/data/unit.h"
#include "game/orders/unit_status.h"

namespace qv {
namespace {

bool WithdrawsSoon(const unit_s& unit) {
  constexpr int kTurnsOfNotice = 5;
  // In turn 20 a withdrawal set for turn 25 shows and one for turn 26 does not. Units in a theatre
  // box are left out.
  return unit.theaterBox < 1 && unit.withDest[0] > 0 && unit.withTurn[0] <= gGame.turn + kTurnsOfNotice;
}

}  // namespace

UnitStatus GetUnitStatusCode(UnitId unit) {
  const UnitStatus stored = gGame.unitStatus[unit];
  if (stored == UnitStatus::Static) return stored;
  if (WithdrawsSoon(gUnits[unit])) return UnitStatus::Withdraw;
  if (gUnits[unit].loaded != 0) return UnitStatus::Loaded;
  if (IsUnitStatusLocked(unit)) return UnitStatus::None;
  if (stored >= UnitStatus::Refit && stored <= UnitStatus::Garrison) return stored;
  if (TestUnitAndAttached(unit)) return UnitStatus::Depleted;
  return IsUnitAtFullStrength(unit) ? UnitStatus::Ready : UnitStatus::Unready;
}

std::u16string_view UnitStatusName(UnitStatus status) {
  static constexpr std::u16string_view kNames[] = {u" - ",   u"Ready",   u"Depleted", u"Unready",  u"Withdraw",
                                                   u"Refit", u"Reserve", u"Static",   u"Garrison", u"Loaded"};
  return NameTable<char16_t>{kNames}[static_cast<int>(status)];
}

}  // namespace qv
