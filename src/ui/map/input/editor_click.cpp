/*
 * Turns presses on the map into scenario edits while the editor is active. In map editing a right
 * press applies the tool chosen in gMapEdit. Other presses go to EditorMapPick, which fills in the
 * hexes of a scripted order, sets a unit's place or arrival hex for the unit screen, or picks a
 * city for an objective or victory location. Work that spans several presses is remembered in
 * globals such as gSelectedHex, gEditorPicks and the script row, and a handler returns true once
 * it has used the press.
 */
#include <algorithm>
#include <functional>
#include <utility>

#include "engine/dialogs/prompts.h"
#include "engine/gui/panels.h"
#include "engine/input_pump.h"
#include "game/ai/computer_turn.h"
#include "game/ai/grids.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/map_region.h"
#include "game/data/map_text.h"
#include "game/data/scripts.h"
#include "game/data/unit.h"
#include "game/orders/hex_brushes.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/unit_lists.h"
#include "game/state/map_layers.h"
#include "game/state/selection.h"
#include "ui/dialogs/message_box.h"
#include "ui/editor/editor_screens.h"
#include "ui/editor/map_edit_state.h"
#include "ui/map/input/map_press.h"
#include "ui/map/map_modes.h"
#include "ui/screens/game/script_screen.h"
#include "ui/screens/navigation.h"
#include "ui/state/detail_modes.h"

// The scenario editor's clicks on the map.

namespace qv {
namespace {

// --- Brushes ---

// Paints from the selected hex to the clicked one: a rectangle or, when painting by line, part of one row. Nothing
// that reaches into column 0 is painted, a single hex there included.
void HexRectBrush(Hex clicked, const std::function<void(Hex)>& brush) {
  // This is still the hex of an earlier press, because EditorMapClick stores the clicked one only
  // after the tool has run. With the square brush, an anchor at {4, 7} and a click on {6, 5} paint
  // x 4 to 6 and y 5 to 7, nine hexes; pressing them in the other order paints the same ones.
  const Hex anchor = gSelectedHex;
  if (std::min(clicked.x, anchor.x) < 1) return;
  if (clicked == anchor) return brush(clicked);
  if (!gMapEdit.square && clicked.y != anchor.y) return;
  for (int x = std::min(clicked.x, anchor.x); x <= std::max(clicked.x, anchor.x); ++x) {
    for (int y = std::min(clicked.y, anchor.y); y <= std::max(clicked.y, anchor.y); ++y) brush({x, y});
  }
}

void NationClick(Hex clicked) {
  if (!gMapEdit.paintsRegions) {
    if (gMapEdit.hexNation > 0) HexRectBrush(clicked, [](Hex hex) { PaintHexNation(hex, gMapEdit.hexNation); });
  } else if (gMapEdit.region > 0) {
    HexRectBrush(clicked, [](Hex hex) { PaintHexRegion(hex, gMapEdit.region); });
    // Once after the whole rectangle rather than for each hex.
    UpdateRegionCenter(gMapEdit.region);
  }
}

// The whole region changes hands only with the square brush, a valid region and a confirmed
// message; declining changes nothing. Without the square brush or a valid region, just the clicked
// hex switches. The rectangle brush is not used for these two control values, only for the others
// that ControlClick handles.
void RegionControlClick(Hex hex, int control) {
  const RegionId region = gHexes[hex].region;
  if (!gMapEdit.square || region < 1 || !gMapRegions.contains(region)) return SwitchHexControl(hex, control);
  const std::u16string_view name = control == kControlAllied ? u"Allied Ctrl" : u"Soviet Ctrl";
  if (ShowMessage(u"Switch %s region control to %s?", gMapRegions[region].name, name)) {
    SwitchRegionControl(region, control);
  }
}

void ControlClick(Hex clicked) {
  const int control = gMapEdit.control;
  if (control == kControlAllied || control == kControlSoviet) return RegionControlClick(clicked, control);
  if (control > 0) HexRectBrush(clicked, [control](Hex hex) { PaintHexControl(hex, control); });
}

void PickLabel(Hex hex) {
  gMapEdit.profileListOpen = false;
  // With a label already chosen, the press only lets go of it, even if it lands on another text;
  // picking that one takes a further press.
  if (std::exchange(gMapEdit.label, 0) != 0) return;
  // The scan starts at the first text and stops at one without an origin. A match on the first text leaves the label
  // number at 1, which edits nothing.
  for (int index = 0; index < gMapTexts.size() && gMapTexts[index].mtHX > 0; ++index) {
    if (Hex{gMapTexts[index].mtHX, gMapTexts[index].mtHY} != hex) continue;
    gMapEdit.label = index + 1;
    return;
  }
}

void ApplyTool(Hex clicked) {
  switch (gMapEdit.mode) {
    case MapEditMode::Terrain:
    case MapEditMode::Tile: return;
    case MapEditMode::City:
      if (const CityId city = HexCityId(clicked); city > 0) gCities[city].nat = gMapEdit.cityNation;
      return;
    case MapEditMode::Nation: return NationClick(clicked);
    case MapEditMode::Text: return PickLabel(clicked);
    case MapEditMode::Control: return ControlClick(clicked);
    case MapEditMode::SeaZone:
      // Zone 0 can be painted, unlike a nation, region, control or road of 0, which paints
      // nothing.
      if (gMapEdit.seaZone >= 0) HexRectBrush(clicked, [](Hex hex) { PaintHexSeaZone(hex, gMapEdit.seaZone); });
      return;
    case MapEditMode::WeatherZone:
      return HexRectBrush(clicked, [](Hex hex) { gHexes[hex].climate = gMapEdit.weatherZone; });
    case MapEditMode::OffMap:
      // Each hex flips by itself, so a rectangle over mixed hexes inverts them instead of giving
      // them one value.
      return HexRectBrush(clicked, [](Hex hex) { gHexes[hex].unusable = gHexes[hex].unusable == 0; });
    case MapEditMode::Road:
      // The chosen road is one above the value stored: 1 writes 0 and 3 writes 2, which leaves 0
      // to mean that nothing is painted.
      if (gMapEdit.road > 0) HexRectBrush(clicked, [](Hex hex) { gHexes[hex].roadSystem = gMapEdit.road - 1; });
      return;
  }
}

// --- The hexes of a scripted order ---

constexpr int kScriptedHastyMove = 4;
constexpr int kScriptMark = 11;

// The check keeps cells outside play from being used as an index, which matters for a row whose
// target or unit is not set yet.
void SetMark(Hex hex, int mark) {
  if (IsPlayableCell(hex)) gAIMarkGrid[hex] = mark;
}

// The whole grid is cleared first, so single marks set by SetMark disappear along with the former
// path.
void MarkOnlyPath(Hex from, Hex to) {
  gAIMarkGrid.clear();
  MarkScriptPath(from, to);
}

bool PickAttackHex(const MapPress& press, scriptRow_s& row) {
  if (press.left) {
    row.fromX = press.hex.x;
    row.fromY = press.hex.y;
  } else {
    row.toX = press.hex.x;
    row.toY = press.hex.y;
  }
  // With one end still missing the press is reported as not taken, but the end just set stays in
  // the row for the next press to complete.
  if (row.fromX < 1 || row.toX < 1) return false;
  MarkOnlyPath({row.fromX, row.fromY}, {row.toX, row.toY});
  return true;
}

void PickMoveTarget(Hex hex, scriptRow_s& row) {
  // The old mark is removed before the new one is set, so pressing the same target again leaves it
  // marked. For a row with a unit, the path then replaces both.
  SetMark({row.toX, row.toY}, 0);
  SetMark(hex, kScriptMark);
  row.toX = hex.x;
  row.toY = hex.y;
  if (row.unit > 0) MarkOnlyPath(gUnits.get(row.unit).hex(), hex);
}

void PickMovingUnits(Hex hex, scriptRow_s& row) {
  row.type = kScriptedHastyMove;
  // Taken before the new units are added, so it tells whether the row already had a unit and a
  // target. The test of row.unit further down sees the row as AddScriptRowsForSelection left it.
  const bool complete = row.unit > 0 && row.toX > 0;
  if (!complete) SetMark(gUnits.get(row.unit).hex(), 0);
  ListSideUnitsInHex(hex, gGame.side, &gGame.selectedStack);
  AddScriptRowsForSelection();
  if (complete) {
    MarkOnlyPath(hex, {row.toX, row.toY});
  } else if (row.unit > 0) {
    SetMark(hex, kScriptMark);
  }
}

bool PickScriptHex(const MapPress& press) {
  scriptRow_s& row = gAiScripts[gScriptRow];
  // In an attack a left press sets the start and a right press the target. In a move a left press
  // chooses the units and a right press the target.
  if (gGame.mapMode == MapMode::ScriptAttack) {
    if (!PickAttackHex(press, row)) return false;
  } else if (press.left) {
    PickMovingUnits(press.hex, row);
  } else {
    PickMoveTarget(press.hex, row);
  }
  PumpMessages();
  RebuildMapAndBar();
  return true;
}

// --- The hexes that the unit screen asks for ---

bool ComesFromUnitScreen() { return CurrentEditorScreen() == kWindowEditorUnits; }

// Callers change the unit first, so the stacks are rebuilt from its new position before the unit
// screen opens again.
void ReturnToUnitScreen() {
  RebuildHexStacks();
  PumpMessages();
  ClosePanel(kWindowMap);
  ClosePanel(kWindowTopBar);
  OpenPanel(kWindowEditorUnits);
}

void PlaceSelectedUnit(Hex hex) {
  gSelectedHex = {};
  gMapPickMode = false;
  gUnits[gSelectedUnit].x = hex.x;
  gUnits[gSelectedUnit].y = hex.y;
  ReturnToUnitScreen();
}

void SetArrivalHex(Hex hex) {
  // The arriving unit becomes the selected one. Emptying the pick keeps the next left press from
  // setting the arrival hex again.
  gSelectedUnit = std::exchange(gEditorPicks.arrivingUnit, 0);
  gUnits[gSelectedUnit].ax = hex.x;
  gUnits[gSelectedUnit].ay = hex.y;
  ReturnToUnitScreen();
}

// --- Objectives and victory locations ---

void AskVictoryPoints(CityId city) {
  const int perTurn = PromptInteger(u"Input Victory Points per Turn");
  const int atEnd = PromptInteger(u"Input Victory Points at End");
  // Both numbers have to lie between 0 and 32767, the range of a signed 16-bit integer, so 40000
  // is refused. The slot is written only after both pass, so one bad answer leaves it unchanged.
  const auto fits = [](int points) { return points >= 0 && std::in_range<std::int16_t>(points); };
  if (!fits(perTurn) || !fits(atEnd)) return;
  gGame.objectiveCity[gGame.side][gEditorPicks.slot] = city;
  gGame.objectiveVpPerTurn[gGame.side][gEditorPicks.slot] = perTurn;
  gGame.objectiveEndBonus[gGame.side][gEditorPicks.slot] = atEnd;
}

// An open objective list comes before the victory locations. When neither applies, the city is not
// recorded anywhere.
void ListCity(CityId city) {
  if (gEditorPicks.objectives && gEditorPicks.objectiveList > 0) {
    gGame.aiObjectives[gGame.side][gEditorPicks.objectiveList][gEditorPicks.slot] = city;
  } else if (gShowVictoryLocations && gGame.victoryConditionType == VictoryConditionType::ShortScenario &&
             !IsWindowOpen(kWindowVictoryPoints)) {
    AskVictoryPoints(city);
  }
}

// The press is used up whether or not the hex has a city, and the hex becomes the selected one in
// both cases.
bool PickCity(Hex hex) {
  if (!gShowNoUnits || IsSpecialMapModeActive() || gGame.mapMode == MapMode::AirTransport) return false;
  gGame.selectedStack.Clear();
  if (const CityId city = HexCityId(hex); city > 0) ListCity(city);
  gMultiHexSelection = false;
  gSelectedHex = hex;
  ConsumeMapPress();
  RebuildMapAndBar();
  return true;
}

bool EditorMapPick(const MapPress& press) {
  const bool picksScriptHex = gGame.mapMode == MapMode::ScriptAttack || gGame.mapMode == MapMode::ScriptMove;
  // Comes before the test for a left press because a scripted order also uses the right button,
  // for its target.
  if (gMapPickMode && picksScriptHex) return press.Any() && PickScriptHex(press);
  if (!press.left) return false;
  if (gMapPickMode) {
    if (!ComesFromUnitScreen()) return false;
    PlaceSelectedUnit(press.hex);
  } else if (gEditorPicks.arrivingUnit > 0 && ComesFromUnitScreen()) {
    SetArrivalHex(press.hex);
  } else {
    return PickCity(press.hex);
  }
  return true;
}

}  // namespace

bool EditorMapClick(const MapPress& press) {
  if (!gEditorActive) return false;
  // A left press during map editing goes on to EditorMapPick, where PickCity can select a hex and
  // so choose the anchor for the next right press of a brush.
  if (!IsMapEditing() || !press.right) return EditorMapPick(press);
  ApplyTool(press.hex);
  gSelectedHex = press.hex;
  PumpMessages();
  RebuildMapAndBar();
  return true;
}

}  // namespace qv
