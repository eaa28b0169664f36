/*
 * Keeps each side's stock of admin points and prices the transfer of units between HQs and of flak
 * to cities. The pricing functions only report a cost or a surcharge; CheckAdminPoints compares a
 * cost with the stock, and AdjustAdminPoints changes the stock.
 */
#include "game/rules/command/admin_points.h"

#include <algorithm>

#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/frontend.h"
#include "game/log/messages.h"
#include "game/rules/move/undo.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_names.h"

namespace qv {
namespace {

constexpr int kMaxAdminPoints = 9999;
constexpr int kBattalionReleaseCost = 3;
constexpr int kLargerUnitReleaseCost = 10;
// The air force and the home air defence part with their units reluctantly.
constexpr int kOtherServiceCostFactor = 5;

}  // namespace

bool AdjustAdminPoints(Side side, int delta, bool refresh) {
  std::int32_t& points = gGame.adminPoints[side];
  // Only a side without points is refused: 2 points less 5 leave -3, so CheckAdminPoints is the
  // test for the full price.
  if (points < 1 && delta < 0) return false;
  // The sum is taken in 64 bits so that it cannot overflow before the cap applies.
  points = static_cast<std::int32_t>(std::min<std::int64_t>(kMaxAdminPoints, std::int64_t{points} + delta));
  // Taking back the last move would restore the points but not what they were spent on.
  if (delta != 0) gUndoAllowed = false;
  if (refresh) {
    gFrontend->InvalidateWindow(kWindowMap);
    gFrontend->InvalidateWindow(kWindowTopBar);
  }
  return true;
}

bool CheckAdminPoints(Side side, int cost) {
  if (gGame.adminPoints[side] >= cost) return true;
  ShowTimedMessage(u"Not enough admin points (%d)", cost);
  return false;
}

int HqChangeAdminCost(UnitId unit) {
  const bool isImmobile = ToeOf(unit).mtzType == 0;
  if (isImmobile) return kProhibitiveAdminCost;
  const int cost = UnitSizeValue(unit) == kBattalionSizeValue ? kBattalionReleaseCost : kLargerUnitReleaseCost;
  const bool otherService = gUnits[unit].guards == kEliteLuftwaffe || UnitNameContains(unit, "PVO");
  // A battalion thus costs 3 or 15, a larger unit 10 or 50.
  return otherService ? cost * kOtherServiceCostFactor : cost;
}

bool FlakMoveCostsTwoAdminPoints(UnitId unit, CityId city) {
  if (UnitNameContains(unit, "Marine") || UnitNameContains(unit, "Naval")) {
    // These units pay double away from a port. Testing the city number first keeps 0 from being
    // used as an index.
    return city <= 0 || gCities[city].portValue == 0;
  }
  const int elite = gUnits[unit].guards;
  const bool defendsCities = elite == kEliteLuftwaffe || elite == kEliteLuftwaffeElite ||
                             UnitNameContains(unit, "LW") || UnitNameContains(unit, "PVO");
  return defendsCities && city <= 0;
}

}  // namespace qv
