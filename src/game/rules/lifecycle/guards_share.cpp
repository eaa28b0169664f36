/*
 * Measures how much of the Soviet force is Guards, by size and not by number of units. Both ways
 * of counting go through GuardsShare::Count, which leaves out units of another side or nation and
 * those neither on the map nor in reserve.
 */
#include "game/rules/lifecycle/guards_share.h"

#include <algorithm>

#include "game/rules/lifecycle/guards.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_position.h"
#include "game/theatre/box_queries.h"

namespace qv {
namespace {

bool IsFieldedSovietUnit(UnitId id) {
  const unit_s& unit = gUnits[id];
  return unit.player == kSideSoviet && unit.nat == kNationSovietUnion && (IsUnitOnMap(id) || IsUnitInReserveBox(id));
}

}  // namespace

bool IsCorpsOfDivisions(UnitId unit) {
  return std::ranges::max(gUnits[unit].divn) > 0 &&
         (UnitNameContains(unit, "Rifle Corps") || UnitNameContains(unit, "Cavalry Corps"));
}

void GuardsShare::Count(UnitId id) {
  if (!IsFieldedSovietUnit(id)) return;
  const auto add = [this](int size, bool isGuards) {
    all += size;
    if (isGuards) guards += size;
  };
  const unit_s& unit = gUnits[id];
  if (!IsCorpsOfDivisions(id)) return add(UnitSizeValue(id), unit.guards == kEliteGuards);
  // A corps adds its divisions one by one and its own grade is ignored. With two Guards divisions
  // out of three it counts as 66 percent Guards.
  for (int place = 0; place < unit.divn.size(); ++place) {
    if (unit.divn[place] > 0) add(kDivisionSizeValue, unit.divGds[place] != 0);
  }
}

GuardsShares CountGuardsShares() {
  GuardsShares shares{};
  for (UnitId id : UnitIds()) shares[UnitObType(id)].Count(id);
  return shares;
}

// Walks all units on each call; for many types at once, CountGuardsShares does it in a single
// pass.
int GuardsPercentOfType(UnitId unit) {
  const int type = UnitObType(unit);
  GuardsShare share;
  for (UnitId id : UnitIds()) {
    if (ToeOf(id).type == type) share.Count(id);
  }
  return share.Percent();
}

}  // namespace qv
