/*
 * Decides which status a unit shows, lets the player cycle it, and carries out the orders that set
 * a unit static or mobilise it. The stored choice lives in gGame.unitStatus, while loading,
 * schedule and condition are worked out anew at each call. OfferedStaticOrder holds the conditions
 * of year, nation, supply and entrenchment; MobilizeStaticUnit and SetUnitStatic do not repeat
 * these, so it has to be asked first.
 */
#include "game/orders/unit_status.h"

#include <iterator>

#include "engine/random.h"
#include "engine/text/format.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/sides.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/frontend.h"
#include "game/log/messages.h"
#include "game/rules/city/element_pools.h"
#include "game/rules/command/admin_points.h"
#include "game/rules/unit/unit_eligibility.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/save/random_streams.h"
#include "game/state/run_flags.h"
#include "game/theatre/box_queries.h"
#include "game/turn/supply/supply_needs.h"

namespace qv {
namespace {

constexpr int kFirstStaticYear = 1942;
constexpr int kStaticFortPoints = 2 * kFortPointsPerLevel;
constexpr int kStaticMovePoints = 2;
constexpr int kTrucksPerAdminPointGained = 100;
constexpr int kTrucksPerAdminPointPaid = 50;
constexpr int kMobilizedStrategicMove = 100;

bool IsFort(UnitId id) { return ToeOf(id).type == kToeTypeFort; }

UnitStatus DerivedStatus(UnitId id) {
  if (TestUnitAndAttached(id)) return UnitStatus::Depleted;
  return IsUnitAtFullStrength(id) ? UnitStatus::Ready : UnitStatus::Unready;
}

int MobilizedMovePoints(const unit_s& unit) {
  if (unit.motorized > kMotorizedNone) return 25;
  return ToeOf(unit).type == kToeTypeCavalry ? 11 : 8;
}

bool ConfirmMobilization(UnitId id) {
  const int cost = UnitStepsOf50(id, true);
  if (!gEditorActive && gGame.adminPoints[gGame.side] < cost) {
    ShowTimedMessage(u"Requires %d APs to mobilize this unit !!", cost);
    return false;
  }
  return gFrontend->ShowMessage(Format(u"Mobilize Static Unit ? ~ ~ -%d AP", cost));
}

bool CanAffordMobilization(UnitId id) {
  const unit_s& unit = gUnits[id];
  // The pool call with 0 reads the stock without changing it. Movement must stand at exactly 2 of
  // 2 points; SetUnitStatic leaves 0, so a unit just made static does not qualify until its
  // movement has been set again.
  return AdjustType108Pool(gGame.side, 0) > unit.vNeed / 2 &&
         gGame.adminPoints[gGame.side] >= UnitStepsOf50(id, true) && unit.move == kStaticMovePoints &&
         unit.cur == kStaticMovePoints;
}

bool IsDugInAndUnmoved(const unit_s& unit) {
  return unit.x > 0 && gHexControl.get(unit.hex()).fortPoints >= kStaticFortPoints && unit.cur > 0 &&
         unit.cur == unit.move;
}

}  // namespace

bool CanSetUnitReserve(UnitId id) {
  return IsUnitAtFullStrength(id) && !IsFort(id) && gUnits[id].theaterBox < 1 && !IsSupportUnit(id);
}

bool IsUnitStatusLocked(UnitId id) {
  const unit_s& unit = gUnits[id];
  if (unit.theaterBox > 0 && !IsUnitInReserveBox(id)) return true;
  if (unit.delay > 0 || unit.hq > kHqNone || IsUnitScheduleDue(id)) return true;
  if (gGame.unitStatus[id] == UnitStatus::Static) return true;
  // A support unit has no say of its own here: the loaded state of the HQ above it decides.
  return (IsSupportUnit(id) ? gUnits.get(unit.hhq) : unit).loaded != kLoadedNone;
}

std::optional<int> ShownUnitStatus(UnitId id) {
  const UnitStatus stored = gGame.unitStatus[id];
  if (stored == UnitStatus::Static) return static_cast<int>(stored);
  // Static and scheduled units, and loaded ones other than support units, count as locked too.
  // These tests must therefore come before the lock test, or the status would turn into no button.
  if (IsUnitScheduleDue(id)) return static_cast<int>(UnitStatus::Withdraw);
  if (gUnits[id].loaded != kLoadedNone) return static_cast<int>(UnitStatus::Loaded);
  if (IsUnitStatusLocked(id)) return std::nullopt;
  // Relies on the order of the enum. Static lies between Reserve and Garrison but has returned
  // above, so this keeps refit, reserve and garrison.
  const bool chosen = stored >= UnitStatus::Refit && stored <= UnitStatus::Garrison;
  return static_cast<int>(chosen ? stored : DerivedStatus(id));
}

std::u16string UnitStatusText(int status) {
  static constexpr const char16_t* kTexts[] = {u" - ",   u"READY",   u"DEPLETED", u"UNREADY",  u"WITHDRAW",
                                               u"REFIT", u"RESERVE", u"STATIC",   u"GARRISON", u"LOADED"};
  return kTexts[status >= 0 && status < std::ssize(kTexts) ? status : 0];
}

void CycleUnitStatus(UnitId id) {
  if (IsUnitStatusLocked(id)) return;
  UnitStatus& status = gGame.unitStatus[id];
  if (status == UnitStatus::Refit) {
    status = CanSetUnitReserve(id) ? UnitStatus::Reserve : UnitStatus::None;
  } else {
    // A garrison also goes to refit here, and cycling does not lead back to it.
    status = status == UnitStatus::Reserve ? UnitStatus::None : UnitStatus::Refit;
  }
}

void ToggleEastFrontRefit(UnitId id) {
  UnitStatus& status = gGame.unitStatus[id];
  status = status == UnitStatus::Refit ? UnitStatus::None : UnitStatus::Refit;
}

int UnitStepsOf50(UnitId id, bool fixed) {
  // Rounding with the full 50 gives the ceiling: a need of 120 makes 170 / 50 + 1 = 4. A draw of 0
  // to 49 gives 3 or 4, so the charge cannot exceed the quoted price.
  const int rounding = fixed ? kTrucksPerAdminPointPaid : RandomBelow(kTrucksPerAdminPointPaid);
  return (gUnits[id].vNeed + rounding) / kTrucksPerAdminPointPaid + 1;
}

bool MobilizeStaticUnit(UnitId id) {
  UnitStatus& status = gGame.unitStatus[id];
  if (status != UnitStatus::Static) return false;
  status = UnitStatus::None;
  // Forts carry no price, question or movement to restore; clearing the status is enough.
  if (IsFort(id)) return true;

  // The price follows from the vehicles that the unit will need once it is mobile.
  SetUnitSupplyRequirement(id);
  if (!ConfirmMobilization(id)) {
    // The status goes back before the second call, so that the requirement is computed for a
    // static unit again.
    status = UnitStatus::Static;
    SetUnitSupplyRequirement(id);
    return false;
  }

  unit_s& unit = gUnits[id];
  if (!gEditorActive) {
    // Half of the needed vehicles leave the pool at once. The admin charge below is drawn anew and
    // may be less than the quoted one.
    unit.truck = unit.vNeed / 2;
    AdjustType108Pool(unit.player, -unit.truck);
    AdjustAdminPoints(gGame.side, -UnitStepsOf50(id, false));
    unit.wasStatic = 1;
  }
  unit.move = unit.cur = static_cast<std::int16_t>(MobilizedMovePoints(unit));
  unit.curStrat = kMobilizedStrategicMove;
  return true;
}

bool SetUnitStatic(UnitId id) {
  unit_s& unit = gUnits[id];
  const int promised = unit.truck / kTrucksPerAdminPointGained + 1;
  if (!gFrontend->ShowMessage(Format(u"Set Unit to Static ?~+ %d trucks/%d AP", unit.truck, promised))) return false;

  gGame.unitStatus[id] = UnitStatus::Static;
  unit.move = unit.cur = unit.curStrat = 0;
  if (!gEditorActive) {
    // With 250 trucks the prompt promises 3 points; a rounding of 50 or more raises the award to
    // 4. The prompt thus states the minimum.
    const int rounding = StreamRandom1(id, kTrucksPerAdminPointGained);
    AdjustAdminPoints(gGame.side, (rounding + unit.truck) / kTrucksPerAdminPointGained + 1);
    AdjustType108Pool(unit.player, unit.truck);
  }
  // Cleared last, because both the award and the return to the pool read it.
  unit.truck = 0;
  return true;
}

StaticOrder OfferedStaticOrder(UnitId id) {
  const unit_s& unit = gUnits[id];
  if (!gEditorActive && (gGame.year < kFirstStaticYear || unit.nat == kNationItaly)) return StaticOrder::None;
  if (unit.withdraw != 0 || unit.withTurn[0] > 0 || unit.hq > kHqNone) return StaticOrder::None;

  const bool takesOrders = unit.inSupply > 0 && unit.frozen == 0;
  if (gGame.unitStatus[id] == UnitStatus::Static) {
    return gEditorActive || (takesOrders && CanAffordMobilization(id)) ? StaticOrder::Mobilize : StaticOrder::None;
  }
  // Finnish units and forts cannot be made static, yet one that is static already can still be
  // offered mobilisation, because that branch has returned above.
  if (unit.nat == kNationFinland || IsFort(id)) return StaticOrder::None;
  return gEditorActive || (takesOrders && IsDugInAndUnmoved(unit)) ? StaticOrder::SetStatic : StaticOrder::None;
}

}  // namespace qv
