/*
 * Small resets and view changes that act straight on the game record, the unit position table, the
 * screen variables and the front end.
 */
#include "game/save/setup/shared_steps.h"

#include "game/data/game_record.h"
#include "game/frontend.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/state/preferences.h"
#include "game/state/screen.h"
#include "game/turn/supply/supply_needs.h"

namespace qv {

void ForgetPendingOrders() {
  gGame.ClearUnitLists();
  gGame.factoryMove = {};
  // -1 lies off the map, so it cannot be mistaken for a remembered hex.
  gUnitPositionTable.fill({-1, -1});
}

void SetSupplyRequirementsOfBothSides() {
  for (const Side side : kPlayingSides) SetAllUnitsSupplyRequirement(side, false);
}

void ZoomToStartingLevel() {
  constexpr int kZoomPerLevel = 2000;
  // Level 3 zooms in by 6000, level 0 by nothing.
  gFrontend->ZoomMapIn(gPreferences.startingZoomLevel * kZoomPerLevel);
}

void PutMapInFront() {
  gCurrentScreen = kWindowMap;
  gReturnScreen = kNoWindow;
}

}  // namespace qv
