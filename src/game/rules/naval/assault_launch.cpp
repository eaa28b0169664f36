/*
 * Turns the player's consent into a launch order. It flags the units that may go, drops the task
 * force's old plan and fills the order record from the task force itself, then leaves the checks
 * and the launch to ValidateAmphibiousOrders.
 */
#include "engine/scoped_value.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/frontend.h"
#include "game/log/messages.h"
#include "game/rules/naval/amphibious.h"
#include "game/rules/naval/task_forces.h"
#include "game/state/run_flags.h"
#include "game/state/screen.h"

namespace qv {
namespace {

// Flags the task forces and the formations that are prepared; true when there is such a formation.
bool SelectAssaultForce(hexUnitList_s& order) {
  bool anyPrepared = false;
  for (int i = 0; i < order.Size(); ++i) {
    const unit_s& unit = gUnits[order.ids[i]];
    const bool prepared = unit.hq <= kHqNone && unit.amphibPrep >= kMinAmphibiousPreparation;
    // A task force is flagged whatever its preparation but does not count as prepared, so a stack
    // holding nothing else is turned away.
    order.flags[i] = prepared || unit.hq == kHqNavalTaskForce;
    anyPrepared = anyPrepared || prepared;
  }
  return anyPrepared;
}

}  // namespace

void LaunchAmphibiousAssault(UnitId taskForceId) {
  if (!gFrontend->ShowMessage(u"Launch Amphibious Assault?")) return;
  hexUnitList_s& order = gGame.selectedStack;
  if (!SelectAssaultForce(order)) {
    ShowTimedMessage(u"No eligible units availble to invade.");
    return;
  }

  gSelectedTaskForce = TaskForceNumber(taskForceId);
  if (gTaskForcePlans.contains(gSelectedTaskForce)) {
    TaskForcePlan& plan = gTaskForcePlans[gSelectedTaskForce];
    plan.landing = plan.source = {};
  }
  const unit_s& taskForce = gUnits[taskForceId];
  order.x = taskForce.x;
  order.y = taskForce.y;
  // Aims at the beach chosen earlier, since a launch is refused when the order and the task force
  // disagree.
  order.target = {taskForce.atx, taskForce.aty};
  {
    // Without this flag, a player's order would be taken as planning again.
    const ScopedValue launching(gAmphibiousOrderActive, true);
    ValidateAmphibiousOrders();
  }
  gFrontend->InvalidateWindow(kWindowMap);
  gRedrawPending = true;
}

}  // namespace qv
