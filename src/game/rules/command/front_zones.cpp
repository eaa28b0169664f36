// Which front's armies serve a hex.
#include <cstdlib>

#include "game/data/dates.h"
#include "game/data/unit.h"
#include "game/rules/command/hq_search.h"
#include "game/rules/unit/unit_names.h"

namespace qv {
namespace {

constexpr int kArcticZone = 18;
constexpr int kFirstRowBelowArctic = 5;
constexpr int kAny = 9999;

// A front's claim to a rectangle of hexes, all bounds included.
struct ZoneClaim {
  int zone;
  int north;
  int south;
  int west = -kAny;
  int east = kAny;
};

// A hex goes to the first front that claims it and has an army in the field.
constexpr ZoneClaim kClaims[] = {
    {18, 0, 11, 82},
    {17, 0, 14, -kAny, 80},
    {2, 22, 26},
    {1, 0, 26},
    {3, 0, 35},
    {5, 0, 42},
    {4, 0, 49},
    {7, 0, 56},
    {6, 0, 63},
    {11, 71, 74},
    {15, 0, 73},
    {16, 75, 78},
    {12, 84, 86},
    {8, 0, 85},
    {20, 0, 85},
    {19, 0, 90},
    {9, 0, 95},
    {14, 93, 97, -kAny, 119},
    {14, 107, kAny, -kAny, 94},
    {13, 107, kAny, -kAny, 108},
    {13, 97, kAny, -kAny, 95},
    {10, 0, 105},
};

// The military districts stop counting as fronts once the war is a few days old.
bool IsActiveHq(UnitId id, int level) {
  const unit_s& unit = gUnits[id];
  if (unit.hq != level || unit.x <= 0 || unit.delay > 0) return false;
  return DateIsBefore(1941, 6, 25) || !UnitNameContains(id, "Military District");
}

}  // namespace

bool FrontHasActiveHq(int front) {
  const int level = front < 0 ? kHqArmy : kHqArmyGroup;
  for (UnitId id : CountedUnitIds()) {
    if (gUnits[id].front == std::abs(front) && IsActiveHq(id, level)) return true;
  }
  return false;
}

int FrontZoneOfHex(Hex hex) {
  if (hex.y < kFirstRowBelowArctic) return kArcticZone;
  for (const ZoneClaim& claim : kClaims) {
    const bool covers = hex.y >= claim.north && hex.y <= claim.south && hex.x >= claim.west && hex.x <= claim.east;
    if (covers && FrontHasActiveHq(-claim.zone)) return claim.zone;
  }
  return 0;
}

}  // namespace qv
