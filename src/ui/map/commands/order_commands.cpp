/*
 * Puts the player's orders from the map through to the game's order functions. A command tests
 * whether orders may be given, or asks the player, or both, and then calls the function that does
 * the work. The redraw at its end mostly runs after a "no" as well, since the question has stood
 * over the map. The target is passed in or read from shared selection state such as
 * `gSelectedHex`.
 */
#include "ui/map/commands/order_commands.h"

#include "engine/gfx/input_state.h"
#include "engine/gui/panels.h"
#include "game/ai/computer_turn.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/log/messages.h"
#include "game/orders/box_transfer.h"
#include "game/orders/construction.h"
#include "game/orders/hq_assignment.h"
#include "game/orders/marked_units.h"
#include "game/rules/command/admin_points.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/move/undo.h"
#include "game/state/run_flags.h"
#include "game/state/screen.h"
#include "game/state/selection.h"
#include "game/theatre/theater_box.h"
#include "ui/dialogs/message_box.h"
#include "ui/map/commands/mode_commands.h"
#include "ui/map/layers/layer_queries.h"
#include "ui/report/report_screen.h"
#include "ui/screens/forces/multi_purpose_panel.h"
#include "ui/screens/navigation.h"
#include "ui/state/map_view.h"

namespace qv {
namespace {

// Only for depots on a hex; `BuildDepotAtCity` is given no priority from here.
constexpr int kNewDepotPriority = 3;

}  // namespace

void BuildUpBreakDownUnits() {
  if (MapCommandsBlocked()) return;
  BuildUpOrBreakDownMarkedUnits();
  RefreshMapAndBar();
}

void AutoAssignToNearestHq() {
  if (MapCommandsBlocked() || gEditorActive) return;
  ReassignSelectedUnitsHq();
  RefreshMapAndBar();
}

void UndoLastMoveCommand() {
  // A narrower test than `MapCommandsBlocked`, which also refuses during the air review of a
  // server game.
  if (IsMapBusy()) return;
  UndoLastMove();
  RefreshMapAndBar();
}

void RunDepotAssist() {
  RunDepotAIAssist(gGame.side);
  RefreshMapAndBar();
}

void ActivateAirAssist() {
  // With the automatic assist switched on in the shared options there is nothing to ask.
  if (gGame.SharedOptions().autoAirAssist != 0 || MapCommandsBlocked()) return;
  if (ShowMessage(u"Activate AI Air Assist ?")) RunAirAIAssist(gGame.side);
  RefreshMapAndBar();
}

void BuildOrExpandAirBase(CityId city) {
  // `HandleClick` closes the popup only for rows of the main list, so a command run from a submenu
  // has to do it itself.
  gMapPopupOpen = false;
  if (city > 0) {
    if (ShowMessage(gCities[city].abSize < 1 ? u"Build Air Base Here ?" : u"Expand Air Base ?"))
      OrderAirBaseBuild(city);
  } else if (const Hex hex = gSelectedHex; ShowMessage(u"Build new air base in %d, %d", hex.x, hex.y)) {
    EstablishAirfieldAt(hex);
    // Looked up after the order, so that the selection names the location that the hex has by
    // then.
    gSelectedCity = HexCityId(hex);
  }
  RefreshMapAndBar();
}

void AskCancelAirBaseBuild(CityId city) {
  gMapPopupOpen = false;
  if (ShowMessage(u"Cancel Air Base Build ?")) CancelAirBaseBuild(city);
  RefreshMapAndBar();
}

void CreateDepotAtCity(CityId city) {
  if (ShowMessage(u"Create Depot Here ?")) BuildDepotAtCity(city);
  RefreshMapAndBar();
}

void AskEstablishDepot(Hex hex) {
  // The depot is attempted only after a "yes", and the result decides the charge: a refusal or a
  // failed attempt costs no admin point, and neither does a depot placed in the editor.
  const bool established =
      ShowMessage(u"Create new depot in %d, %d", hex.x, hex.y) && EstablishDepotAt(hex, kNewDepotPriority);
  if (established && !gEditorActive) AdjustAdminPoints(gGame.side, -1);
  RefreshMapAndBar();
}

void CreateDepotAtHex() { AskEstablishDepot(gSelectedHex); }

void SetAmphibiousTarget(UnitId taskForce) {
  if (gGame.mapMode == MapMode::AirPlanning)
    return ShowTimedMessage(u"May not set amphibious target during air planning phase");
  if (!ShowMessage(u"Set New Amphibious Target?")) return;
  RefreshTargetMarkerLists();
  StartPickingLandingHex(taskForce);
  RefreshMapAndBar();
}

void TransferSelectedUnitsToBox(BoxId id) {
  CloseMultiPurposePanel();
  // An unknown box sends nothing, but the player still gets back to the report.
  const thBox_s* box = FindTheaterBox(id);
  if (box != nullptr && ShowMessage(u"Transfer ALL selected units to %s !", box->name)) {
    const int sent = TransferUnitsToBox(GetCrSelection(), id);
    ShowTimedMessage(u"%d units set to transfer to %s", sent, box->name);
  }
  gReturnScreen = kWindowCommandersReport;
  // A wheel turn still pending from before would otherwise be waiting for the reopened report.
  gInput.wheelDelta = 0;
  OpenPanelCentered(kWindowCommandersReport);
  RefreshScreen(kWindowCommandersReport);
}

}  // namespace qv
