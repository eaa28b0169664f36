// What the screens show of an AOG's crews, averaged over its whole subtree.

#include <algorithm>

#include "game/air/aog/air_div.h"
#include "game/air/aog/subtree.h"
#include "game/data/air_group.h"
#include "game/data/unit.h"

namespace qv {
namespace {

// A group with no pilots or no ready aircraft still counts once, so that a fresh AOG shows its groups' values.
int AtLeastOne(int weight) { return std::max(weight, 1); }

template <class Value, class Weight>
int WeightedAverage(const airDiv_c& div, const Value& value, const Weight& weight) {
  long long sum = 0;
  long long weights = 0;
  ForEachAirGroup(div, [&](AirGroupId id) {
    const airGroup_s& group = gAirGroups[id];
    const int w = AtLeastOne(weight(group));
    sum += static_cast<long long>(value(group)) * w;
    weights += w;
  });
  return weights == 0 ? 0 : static_cast<int>(sum / weights);
}

int PilotWeight(const airGroup_s& group) { return group.pilotNum; }

}  // namespace

int airDiv_c::AverageExperience() const {
  return WeightedAverage(
      *this, [](const airGroup_s& group) { return group.exp; }, PilotWeight);
}

int airDiv_c::AverageMorale() const {
  return WeightedAverage(
      *this, [](const airGroup_s& group) { return group.morale; }, [](const airGroup_s& group) { return group.ready; });
}

int airDiv_c::AverageFatigue() const {
  return WeightedAverage(
      *this, [](const airGroup_s& group) { return group.fatigue; }, PilotWeight);
}

int airDiv_c::CountPilots() const {
  return SumOverAirGroups(*this, [](AirGroupId id) { return static_cast<int>(gAirGroups[id].pilotNum); });
}

int airDiv_c::GetSupplyPriority() const {
  const UnitId unit = GetHq();
  return unit > 0 ? gUnits.get(unit).priority : 0;
}

}  // namespace qv
