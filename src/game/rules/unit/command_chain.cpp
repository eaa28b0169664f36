#include <vector>

#include "game/data/unit.h"
#include "game/orders/unit_relations.h"
#include "game/rules/unit/formation.h"
#include "game/rules/unit/unit_position.h"

namespace qv {
namespace {

bool IsInChain(UnitId id, bool skipAirBases) {
  const unit_s& unit = gUnits[id];
  return unit.delay < 1 && unit.type > 0 && !(skipAirBases && unit.hq == kHqAirBase) && IsUnitOnMap(id);
}

bool MayCommand(UnitId id) {
  const int kind = gUnits[id].hq;
  return (kind > kHqNone && kind != kHqAirBase) || CanHaveAttachedUnits(id);
}

}  // namespace

void MarkHqCommandChain(UnitId root, bool skipAirBases) {
  for (unit_s& unit : gUnits) unit.hqChain = 0;
  if (!UnitIds().contains(root)) return;

  const int mark = gUnits[root].hq > kHqNone ? root : int{gUnits[root].hhq};
  gUnits[root].hqChain = mark;
  std::vector<UnitId> commanders{root};
  while (!commanders.empty()) {
    const UnitId commander = commanders.back();
    commanders.pop_back();
    for (UnitId id : UnitsUnder(commander)) {
      // A unit has one HQ, so a chain that runs in a circle can only come back to the root.
      if (id == root || !IsInChain(id, skipAirBases)) continue;
      gUnits[id].hqChain = mark;
      if (MayCommand(id)) commanders.push_back(id);
    }
  }
}

}  // namespace qv
