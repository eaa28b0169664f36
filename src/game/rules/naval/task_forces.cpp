/*
 * Finds one side's naval task forces among the unit records and gathers their landings into a
 * numbered table, rebuilt from scratch each time. The numbering follows rising unit ids, so a
 * number holds only until the units change. The landing marks sit in a grid of their own:
 * rebuilding the plans alone leaves them as they were, while marking rebuilds the plans first.
 */
#include "game/rules/naval/task_forces.h"

#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/naval/amphibious.h"
#include "game/rules/unit/hex_chain.h"

namespace qv {

Array<TaskForcePlan, kMaxTaskForces> gTaskForcePlans;
std::vector<AirborneMarker> gAirborneTargetList;
int gSelectedTaskForce = 0;

namespace {

MapGrid<bool> gTargetMarks;

bool IsTaskForceOf(const unit_s& unit, Side side) { return unit.hq == kHqNavalTaskForce && unit.player == side; }

}  // namespace

// Counts the task forces with lower ids, which is the order in which BuildTaskForceList hands out
// its numbers; the two must stay in step.
int TaskForceNumber(UnitId unit) {
  if (!CountedUnitIds().contains(unit) || !IsTaskForceOf(gUnits[unit], gGame.side)) return -1;
  int number = 1;
  for (UnitId earlier : IdRange(1, unit)) number += IsTaskForceOf(gUnits[earlier], gGame.side);
  return number;
}

UnitId FindNavalTaskForceInHex(Hex hex, Side side) {
  return FindUnitInHex(hex, [side](UnitId id) { return IsTaskForceOf(gUnits[id], side); });
}

bool HasNavalTaskForceNear(Hex hex, Side side) {
  return FindNavalTaskForceInHex(hex, side) > 0 || AnyHexside(hex, [side](const Hexside& edge) {
           return HexIsWater(edge.to) && FindNavalTaskForceInHex(edge.to, side) > 0 && IsHexOnMap(edge.to);
         });
}

void BuildTaskForceList() {
  gGame.mapMode = MapMode::Amphibious;
  gTaskForcePlans.clear();
  gSelectedTaskForce = 0;
  gAirborneTargetList.clear();
  int number = 0;
  for (UnitId id : CountedUnitIds()) {
    const unit_s& unit = gUnits[id];
    if (unit.player != gGame.side) continue;
    if (unit.ptx > 0 && ToeOf(unit).type == kToeTypeParachute) gAirborneTargetList = {{id, {unit.ptx, unit.pty}}};
    if (unit.hq != kHqNavalTaskForce) continue;
    // Counted before the landing is tested, so a force without one still uses up its number: if
    // the second of three has none, the plans fill 1 and 3.
    ++number;
    if (unit.atx > 0 && gTaskForcePlans.contains(number)) {
      gTaskForcePlans[number] = {id, {unit.atx, unit.aty}, {unit.awx, unit.awy}};
    }
  }
}

void MarkTaskForceTargets() {
  gTargetMarks.clear();
  BuildTaskForceList();
  for (const TaskForcePlan& plan : gTaskForcePlans) {
    if (IsPlayableCell(plan.landing)) gTargetMarks[plan.landing] = true;
  }
}

bool IsMarkedTaskForceTarget(Hex hex) { return gTargetMarks.get(hex); }

void ClearTaskForcePlans() {
  gTaskForcePlans.clear();
  gTargetMarks.clear();
  gAirborneTargetList.clear();
  gSelectedTaskForce = 0;
  gAmphibiousPlanning = false;
}

}  // namespace qv
