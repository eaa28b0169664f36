// The disorder in which snow and water leave a unit before the first shot.

#include <algorithm>

#include "game/combat/entry_attrition.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/device.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/save/random_streams.h"

namespace qv {
namespace {

constexpr int kMostWinterFatigue = 90;
// The hexside cost from which a river counts as wide, and the ranges that reach over a narrow and a wide one.
constexpr int kWideRiverCost = 7;
constexpr int kRangeOverNarrowRiver = 6000;
constexpr int kRangeOverWideRiver = 12'000;

// Experience and morale are rolled against this.
int WinterSeverity() { return gGame.month == 12 ? 130 : gGame.month == 2 ? 90 : 110; }

bool HasWeaponOfRange(ElementId element, int range) {
  return std::ranges::any_of(gGroundElements[element].wpn,
                             [range](DeviceId device) { return device > 0 && gDevices.get(device).rg >= range; });
}

}  // namespace

void ApplyFirstWinterDisruption(UnitId id) {
  if (IsSkiUnit(id)) return;
  unit_s& unit = gUnits[id];
  for (elementSlot_s& slot : unit.sqd) {
    if (slot.u < 1 || slot.num < 1) continue;
    if (slot.fat < kMostWinterFatigue) ++slot.fat;
    const int share = slot.num / (gGame.side == kSideSoviet ? 6 : 3);
    const auto rollFrostbite = [=] { return share + StreamRandom1(id, share) + 1; };
    int added = rollFrostbite();
    if (slot.exp < StreamRandom1(id, WinterSeverity())) added += rollFrostbite();
    if (unit.morale < StreamRandom1(id, WinterSeverity())) added += rollFrostbite();
    slot.dis = std::min(slot.num - 1, slot.dis + added);
  }
}

void ApplyRiverCrossingDisruption(UnitId id, int hexsideCost) {
  const bool wide = hexsideCost >= kWideRiverCost;
  const int divisor = ToeOf(id).type == kToeTypeEngineer ? 16 : 4;
  for (elementSlot_s& slot : gUnits[id].sqd) {
    if (slot.u < 1 || HasWeaponOfRange(slot.u, wide ? kRangeOverWideRiver : kRangeOverNarrowRiver)) continue;
    if (slot.dis < 0) slot.dis = 0;
    if (slot.dis >= slot.num) continue;
    const int share = (slot.num - slot.dis) / divisor;
    int added = share + StreamRandom1(id, share) + 1;
    if (slot.exp < StreamRandom1(id, 100)) added += share;
    if (wide) added += share;
    slot.dis = std::min<int>(slot.num, slot.dis + added);
  }
}

}  // namespace qv
