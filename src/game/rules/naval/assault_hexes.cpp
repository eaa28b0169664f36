// The hexes that planned and launched assaults start from and aim at.
#include <algorithm>

#include "game/data/amphibious_orders.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/naval/task_forces.h"

namespace qv {
namespace {

constexpr int kLastTaskForce = kMaxTaskForces - 1;
constexpr int kLastMarkedPort = 19;

// The plans are those of the side to move; the launched orders are of both sides.
bool IsOwnOrder(const amphibOrder_s& order) { return gUnits.get(order.taskForce).player == gGame.side; }

int FindTaskForceLandingFrom(Hex source, int lastNumber) {
  for (int number = 1; number <= lastNumber; ++number) {
    if (gTaskForcePlans[number].source == source) return number;
    const amphibOrder_s& order = gAmphibTargets[number];
    if (Hex{order.sourceX, order.sourceY} == source && IsOwnOrder(order)) return number;
  }
  return 0;
}

}  // namespace

bool IsTaskForceTargetHex(Hex hex) {
  for (int number = 1; number <= kLastTaskForce; ++number) {
    if (gTaskForcePlans[number].landing == hex) return true;
    const amphibOrder_s& order = gAmphibTargets[number];
    if (Hex{order.x, order.y} == hex && IsOwnOrder(order)) return true;
  }
  return false;
}

bool IsTaskForcePortHex(Hex hex) { return FindTaskForceLandingFrom(hex, kLastMarkedPort) > 0; }

int TaskForcePortIndex(Hex hex) {
  const int number = FindTaskForceLandingFrom(hex, kLastTaskForce);
  return number > 0 ? number + 1 : 0;
}

bool IsAmphibiousTargetHex(Hex hex) {
  return std::ranges::any_of(gAirborneTargetList, [hex](const AirborneMarker& marker) {
    const unit_s& unit = gUnits[marker.unit];
    return marker.target == hex && Hex{unit.ptx, unit.pty} == hex;
  });
}

}  // namespace qv
