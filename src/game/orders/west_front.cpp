// Sending an Axis unit from the East Front box to the map.
#include "engine/text/format.h"
#include "game/data/game_record.h"
#include "game/data/leader.h"
#include "game/data/unit.h"
#include "game/frontend.h"
#include "game/log/messages.h"
#include "game/orders/box_transfer.h"
#include "game/rules/command/admin_points.h"
#include "game/rules/fronts/east_front.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/turn/supply/side_pools.h"

namespace qv {
namespace {

constexpr Hex kWestFrontArrival{139, 172};

// An HQ pays 3 when its level is numerically below corps, else 2. Other units pay 1 to 3: a
// permanently motorised unit above regiment but below division size pays 1 + 1 = 2.
int WestFrontCost(UnitId id) {
  const unit_s& unit = gUnits[id];
  if (unit.hq > kHqNone) return unit.hq < kHqCorps ? 3 : 2;
  const int size = UnitSizeValue(id);
  const bool heavy = unit.motorized == kMotorizedPermanent && size > kRegimentSizeValue;
  return 1 + (size >= kDivisionSizeValue ? 1 : 0) + (heavy ? 1 : 0);
}

// All that is missing, or nothing when the pool cannot spare it.
void TopUp(std::int32_t& stock, int need, Side side, int (&adjustPool)(Side, int)) {
  const int missing = need - stock;
  const int loads = missing / kPoundsPerLoad;
  // Whole loads are rounded down, so one more is charged for the remainder: 2.5 loads missing cost
  // 3. The pool must hold more than the rounded figure, which keeps this charge from taking it
  // below zero. A shortage of less than one load is left as it is.
  if (loads < 1 || loads >= adjustPool(side, 0)) return;
  stock += missing;
  adjustPool(side, -(loads + 1));
}

}  // namespace

bool SendUnitToWestFront(UnitId id) {
  const int cost = WestFrontCost(id);
  if (gGame.adminPoints[kSideAxis] < cost) {
    ShowTimedMessage(u"Not enough admin points available to transfer unit");
    return false;
  }
  if (!gFrontend->ShowMessage(Format(u"Send unit to West Front ~ requires %d AP", cost))) return false;

  unit_s& unit = gUnits[id];
  unit.delay = 1;
  // Supply and ammunition draw on the same pool, so ammunition gets what supply leaves.
  TopUp(unit.sup, unit.sNeed, unit.player, AdjustSupplyPool);
  TopUp(unit.ammo, unit.aNeed, unit.player, AdjustSupplyPool);
  TopUp(unit.fuel, unit.fNeed, unit.player, AdjustFuelPool);
  unit.maxTOE = 100;
  unit.priority = kMaxSupplyPriority;
  AdjustAdminPoints(kSideAxis, -cost);
  AdjustFrontMorale(id, /*raise=*/false);
  unit.ax = kWestFrontArrival.x;
  unit.ay = kWestFrontArrival.y;
  if (IsHqLevel(unit.hq) && LeaderIds().contains(unit.leader)) {
    // The leader's end of the link goes first, because unit.leader is needed to find him.
    gLeaders[unit.leader].unit = 0;
    unit.leader = 0;
  }
  return true;
}

}  // namespace qv
