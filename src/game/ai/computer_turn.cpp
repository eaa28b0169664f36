/*
 * Two helpers for the computer's turn: one lets the player follow the action on the map, the other
 * empties the Soviet reserve before the invasion.
 */
#include "game/ai/computer_turn.h"

#include "engine/text/format.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/frontend.h"
#include "game/log/messages.h"
#include "game/state/selection.h"

namespace qv {

void ShowActionHex(Hex hex) {
  // The setting is both switch and pause: 0 leaves the selection alone, 50 waits half a second.
  if (gGame.displayOverride == 0) return;
  gSelectedHex = hex;
  gFrontend->EnsureHexVisible(hex);
  DelayCentiseconds(gGame.displayOverride);
}

void ReleaseSovietReservesAtStart() {
  if (!DateIsBefore(1941, 6, 23)) return;
  int released = 0;
  for (UnitId id : UnitIds()) {
    if (gUnits[id].player != kSideSoviet || gGame.unitStatus[id] != UnitStatus::Reserve) continue;
    gGame.unitStatus[id] = UnitStatus::None;
    ++released;
  }
  gFrontend->ShowMessage(Format(u"%d units moved out of reserve status", released));
}

}  // namespace qv
