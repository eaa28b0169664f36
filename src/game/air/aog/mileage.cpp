/*
 * Keeps the mileage that groups hold for directives, stored by group in the records of
 * gAdAssignments. Mileage is added for one directive at a time and spent by flights over the area
 * of a superiority directive. The last three functions remove, cap or clear it across the records.
 */
#include <algorithm>
#include <cstdlib>
#include <limits>

#include "game/air/air_group.h"
#include "game/air/aog/assignments.h"
#include "game/air/directive.h"
#include "game/data/air_group.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"

namespace qv {

namespace {

int Saturated(std::int64_t value) {
  return static_cast<int>(
      std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool GivesSuperiorityOver(const airTask_s& directive, Side side, Hex hex) {
  if (directive.type != kDirectiveSuperiority || gUnits.get(directive.airHq).player != side) return false;
  // The area is a square in map coordinates: with centre (10, 10) and radius 5, hex (15, 15) is
  // inside and (16, 10) is not.
  return std::abs(std::int64_t{hex.x} - directive.areaCentre.x) <= directive.radius &&
         std::abs(std::int64_t{hex.y} - directive.areaCentre.y) <= directive.radius;
}

}  // namespace

void AddDirectiveMileage(AirGroupId group, DirectiveId directive, int amount) {
  for (adAssignment_s& record : gAdAssignments) {
    if (record.directive != directive) continue;
    // A group without an entry gets one that starts at 0. The sum is made in 64 bits, so it stops
    // at the limits of int and does not wrap.
    int& mileage = record.mileage[group];
    mileage = Saturated(std::int64_t{mileage} + amount);
  }
}

bool UseSuperiorityMileage(AirGroupId id, Hex hex, int amount) {
  if (gGame.mapMode == MapMode::AirExecution) return false;
  const airGroup_s& group = gAirGroups[id];
  std::int64_t held = 0;
  for (adAssignment_s& record : gAdAssignments) {
    const auto entry = record.mileage.find(id);
    if (entry == record.mileage.end() || entry->second < 1) continue;
    if (!GivesSuperiorityOver(gAirTask.get(record.directive), group.player, hex)) continue;
    // What was held is summed before spending. With amount 10 and entries of 6 and 9, the first is
    // erased, the second keeps 5, and held is 15.
    held += entry->second;
    const int spent = std::clamp(amount, 0, entry->second);
    amount -= spent;
    entry->second -= spent;
    if (entry->second == 0) record.mileage.erase(entry);
  }
  return held > 0 && held + AirGroupMileageLimit(id) >= group.traveled;
}

void RemoveGroupMileage(AirGroupId group) {
  for (adAssignment_s& record : gAdAssignments) record.mileage.erase(group);
}

void CapAllMileage() {
  for (adAssignment_s& record : gAdAssignments) {
    for (auto& [group, mileage] : record.mileage) mileage = std::min(mileage, AirGroupMileageLimit(group));
  }
}

void ClearAllMileage() {
  for (adAssignment_s& record : gAdAssignments) record.mileage.clear();
}

}  // namespace qv
