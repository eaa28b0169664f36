/*
 * Works out the hover text for whatever lies under the pointer on the map. HoverOverMap turns away
 * places that something covers, hexes beyond the map limits and moments when an order is running;
 * otherwise it records the hex and the anchor, lists the units and calls MapHoverText. That tries
 * the events icon, a theatre box and an air counter in turn, and describes the battle or the hex
 * only if none of them answers.
 */
#include "ui/map/input/map_hover.h"

#include "engine/gfx/input_state.h"
#include "engine/gfx/window.h"
#include "engine/gui/drop_down.h"
#include "engine/gui/tooltips.h"
#include "engine/gui/windows.h"
#include "game/data/game_record.h"
#include "game/rules/unit/unit_lists.h"
#include "game/state/map_layers.h"
#include "game/state/preferences.h"
#include "game/state/run_flags.h"
#include "game/state/screen.h"
#include "game/state/selection.h"
#include "ui/air/air_counters.h"
#include "ui/dialogs/timed_message.h"
#include "ui/info/theater_box_overlay.h"
#include "ui/map/commands/popup_list.h"
#include "ui/map/hex_screen_position.h"
#include "ui/map/hover/hex_info.h"
#include "ui/map/hover/hover_pictures.h"
#include "ui/map/input/battle_hover.h"
#include "ui/map/map_modes.h"
#include "ui/map/map_window.h"
#include "ui/screens/forces/theater_box_screen.h"
#include "ui/state/combat_view.h"
#include "ui/state/detail_modes.h"
#include "ui/state/hover.h"
#include "ui/state/map_view.h"

namespace qv {
namespace {

// The theatre box buttons, and the jump map under them.
bool IsInLowerLeftCorner(Point pointer) {
  constexpr int kWidth = 204;
  constexpr int kButtonsHeight = 42;
  constexpr int kJumpMapHeight = 179;
  // With the jump map shown the corner is 42 + 179 = 221 pixels high, so on a screen 1080 high it
  // begins at y = 859; without it, at 1038.
  const int height = kButtonsHeight + (gPreferences.showJumpMap > 0 ? kJumpMapHeight : 0);
  return pointer.x <= kWidth && pointer.y >= ScreenHeight() - height;
}

bool IsMapBareAt(Point pointer) {
  if (!gNoDetailShown || gMapPopupOpen || IsMessageWaiting() || IsSpecialMapModeActive()) return false;
  // The side panel's strip counts as covered only while a map selection is active.
  const bool overSidePanel = pointer.x >= ScreenWidth() - gSidePanelWidth && IsMapSelectionActive();
  return pointer.y >= kMapTopOffset && !overSidePanel && !IsInLowerLeftCorner(pointer) &&
         !IsOverOpenDropDown(pointer.x, pointer.y);
}

bool HoverOverTheaterBox() {
  const BoxId box = gTheaterBoxView ? FindTheaterBoxUnderMouse() : 0;
  if (box == 0) return false;
  FormatTheaterBoxUnitText(box);
  CountBoxRowPictures(box);
  return true;
}

bool HoverOverAirCounter() {
  const bool shown =
      gShowAirOperationalGroups || gAdTargetDisplay != AdTargetDisplay::None || gSelectedAirDirective > 0;
  return shown && gGame.mapMode != MapMode::AirExecution && AirCounterHoverText();
}

void DescribeHex(Hex hex, const hexUnitList_s& units) {
  // Pictures of the hovered hex are counted only while no stack is selected; the text sections are
  // built either way.
  if (gGame.selectedStack.count == 0) {
    CountHexPictures(units, hex);
  } else {
    gHoverPictures = {};
  }
  BuildHexInfoSections(hex);
}

}  // namespace

void HoverOverMap(Point pointer) {
  // A popup that follows the pointer needs a redraw even though the open popup stops the hover
  // below.
  if (gMapPopupOpen && gMapPopup.FollowsPointer()) gRedrawPending = true;
  const Hex hex = ScreenToHex(pointer);
  // The description runs searches of its own, which must not cut into those of a move or a battle.
  if (!IsMapBareAt(pointer) || !gGame.mapLimits.Contains(hex.x, hex.y) || gMapActionBusy > 0) return gHoverText.clear();

  gHoverHex = hex;
  gHoverAnchorX = pointer.x;
  gHoverAnchorY = pointer.y;
  hexUnitList_s units;
  ListUnitsInHex(hex, SideFilter::All, &units);
  MapHoverText(hex, units);
  gRedrawPending = true;
}

void MapHoverText(Hex hex, const hexUnitList_s& units) {
  if (gEventsIconRect.Contains(gInput.pointer)) {
    gHoverText = u"Show New Events";
    return;
  }
  if (HoverOverTheaterBox() || HoverOverAirCounter()) return;
  // Cleared only after box and counter have declined, since clearing later would wipe the text
  // they leave.
  gHoverText.clear();
  if (gGame.mapMode == MapMode::ShowBattles) {
    // With the combat details expanded the text stays empty. Outside this mode, hexes on the east
    // and south limits get no description.
    if (!gCombatDetailsExpanded) BattleHover(hex);
  } else if (gNoDetailShown && hex.x < gGame.mapLimits.east && hex.y < gGame.mapLimits.south) {
    DescribeHex(hex, units);
  }
}

}  // namespace qv
