/*
 * Moves the map from one order mode to another and keeps the selections in step with it. Most
 * commands test whether orders are allowed, prepare the lists and stacks that the mode needs, and
 * finish with one shared step that stores the mode, restores daylight and refreshes. Changing the
 * type of an air directive sets the planning mode directly and then leaves editing, takes up a
 * type or retypes the selected directive. The selected directive, the edited type and the edited
 * HQ are shared globals that are cleared together when editing ends.
 */
#include "ui/map/commands/mode_commands.h"

#include "engine/input_pump.h"
#include "game/air/aog/air_div.h"
#include "game/air/aog/selection.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/orders/directive_changes.h"
#include "game/orders/unit_commands.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/naval/task_forces.h"
#include "game/save/random_streams.h"
#include "game/state/battle_site_filter.h"
#include "game/state/run_flags.h"
#include "game/state/selection.h"
#include "ui/air/directive_editor.h"
#include "ui/dialogs/message_box.h"
#include "ui/map/layers/layer_queries.h"
#include "ui/screens/navigation.h"
#include "ui/state/combat_view.h"
#include "ui/state/detail_modes.h"
#include "ui/state/map_view.h"
#include "ui/state/top_bar.h"

namespace qv {
namespace {

constexpr int kDaylight = 100;
constexpr int kBrightestNight = 30;

bool IsServerAirReview() { return gGame.onlineGame && gAirReviewMode; }

// Every mode entered this way starts in daylight, so a night chosen earlier does not carry over.
// Callers prepare their lists first, as the refresh comes last.
void EnterMode(MapMode mode) {
  gGame.mapMode = mode;
  gGame.airLight = kDaylight;
  gGame.airNight = false;
  PumpMessages();
  RefreshMapAndBar();
}

void EnterSeaMode(MapMode mode) {
  if (MapCommandsBlocked()) return;
  UpdateSeaControl(OtherSide(gGame.side));
  BuildTaskForceList();
  RefreshTargetMarkerLists();
  EnterMode(mode);
}

void DropHexSelection() {
  gGame.selectedStack.Clear();
  gSelectedHex = {};
  SetOpenBase(0);
}

void DropForeignDirective() {
  // The selected directive is judged by the side of its own HQ. The HQ being edited is tested
  // separately below, and if it is foreign it takes the directive with it.
  if (gUnits.get(gAirTask.get(gSelectedAirDirective).airHq).player != gGame.side) gSelectedAirDirective = 0;
  if (gEditedAirDirectiveHq > 0 && gUnits.get(gEditedAirDirectiveHq).player != gGame.side)
    gEditedAirDirectiveHq = gSelectedAirDirective = 0;
}

void RestartDirectiveEdit() {
  ResetAirDirectiveEditState();
  gAirDirectiveEdit.changed = true;
}

// Leaving by the type buttons: the HQ of the directive selected, if any, loses its drafts, with a type edited or not.
void LeaveDirectiveEditing() {
  EndAirDirectiveEditing(gSelectedAirDirective > 0 ? gAirTask[gSelectedAirDirective].airHq : 0);
  gAirDirectiveEdit.changed = true;
}

}  // namespace

bool MapCommandsBlocked() { return IsMapBusy() || IsServerAirReview(); }

// During the air review of an online game this command is not blocked, unlike the other modes, but
// leads to air planning instead of movement.
void SetMoveMode() {
  if (IsMapBusy()) return;
  UnloadSelectedRailUnits();
  EnterMode(IsServerAirReview() ? MapMode::AirPlanning : MapMode::Move);
}

void SetRailMode() {
  if (!MapCommandsBlocked()) EnterMode(MapMode::Rail);
}

void SetNavalTransportMode() { EnterSeaMode(MapMode::NavalTransport); }
void SetAmphibiousMode() { EnterSeaMode(MapMode::Amphibious); }

void SetAirTransportMode(bool fromKey) {
  if (MapCommandsBlocked()) return;
  if (fromKey) {
    // Only the key changes the kind. The first press enters the mode with kind 0, the next
    // switches to 1 and drops the selected hex, and a third returns to 0.
    gAirTransportKind = gGame.mapMode == MapMode::AirTransport && gAirTransportKind == 0 ? 1 : 0;
    if (gAirTransportKind == 1) DropHexSelection();
  }
  gTurnSummaryShown = gFactoryPanelShown = false;
  // A selected stack becomes the one to be transported; without one the previous transport stack
  // is kept.
  if (gGame.selectedStack.x > 0) {
    gGame.transportStack.x = gGame.selectedStack.x;
    gGame.transportStack.y = gGame.selectedStack.y;
  }
  BuildTaskForceList();
  RefreshTargetMarkerLists();
  EnterMode(MapMode::AirTransport);
}

void SetAirUnitsMode() {
  if (IsMapBusy()) return;
  // This must come before the mode is entered, because it sets the map to air planning, which
  // EnterMode then replaces.
  if (gEditedAirDirectiveType != kDirectiveNone) ChangeAirDirectiveType(kDirectiveNone);
  ApplyBattleSiteFilterMode();
  DropHexSelection();
  gBattleCycleIndex = 0;
  gGame.battleDefenders.Clear();
  gGame.transportStack.Clear();
  EnterMode(MapMode::ShowBattles);
}

void ToggleDayNightAirMission() {
  if (IsMapBusy()) return;
  gAirDirectiveEdit.changed = true;
  gGame.airNight = !gGame.airNight;
  // Each switch to night draws a new light value, so going to day and back can give a different
  // one.
  gGame.airLight = static_cast<std::int16_t>(gGame.airNight ? StreamRandom1(0, kBrightestNight) + 1 : kDaylight);
  RefreshMapAndBar();
}

void ChangeAirDirectiveType(AirDirectiveType type) {
  if (MapCommandsBlocked()) return;
  gGame.mapMode = MapMode::AirPlanning;
  gTurnSummaryShown = false;
  // Done before the type is looked at: once a foreign directive has been dropped, the choice below
  // is treated as one with nothing selected.
  DropForeignDirective();

  if (type == kDirectiveNone) {
    // With nothing selected, or with the same type chosen again, no data is lost and no question
    // is asked. A different type for a selected directive needs the player's consent; a refusal
    // keeps the directive, though the map is already in planning mode.
    LeaveDirectiveEditing();
  } else if (gSelectedAirDirective <= 0 || type == gEditedAirDirectiveType) {
    gEditedAirDirectiveType = type;
    if (const airDiv_c* div = gAirDivs.Find(CurrentAirDiv())) SelectAirHqForDirectives(div->GetHq());
  } else if (ShowMessage(u"Change Air Directive Type?~It will clear all air directive data.")) {
    RetypeSelectedAirDirective(type);
    RestartDirectiveEdit();
  }
  RefreshMapAndBar();
}

// All fields return to their defaults except the changed mark, which is carried over so that a
// pending update is not lost.
void ResetAirDirectiveEditState() { gAirDirectiveEdit = {.changed = gAirDirectiveEdit.changed}; }

// An HQ of 0 deletes no directives and just clears the selection and the edit state.
void EndAirDirectiveEditing(UnitId hq) {
  if (hq > 0) DeleteAirHqDirectives(hq);
  gSelectedAirDirective = gEditedAirDirectiveType = gEditedAirDirectiveHq = 0;
  ResetAirDirectiveEditState();
}

void PickHqFromAogPanel() {
  gPickHqMode = true;
  RefreshMap();
}

}  // namespace qv
