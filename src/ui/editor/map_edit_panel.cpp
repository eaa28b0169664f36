/*
 * Builds the map edit panel in the top bar: a row of mode buttons, a title button that steps to
 * the next mode, and the brush settings of the current mode. DrawMapEditMode is the entry; it
 * settles which mode applies, then adds the row and hands over to that mode's contents function.
 * The choices live in gMapEdit. Click handlers write to it and then have the windows rebuilt, so
 * elements keep no state of their own and show a change only after that rebuild.
 */
#include "ui/editor/map_edit_panel.h"

#include <string_view>

#include "engine/dialogs/prompts.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/window.h"
#include "engine/gui/builders.h"
#include "engine/gui/panels.h"
#include "engine/gui/windows.h"
#include "engine/text/format.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/map_region.h"
#include "game/data/names.h"
#include "game/data/object_code.h"
#include "game/editor/map_edits.h"
#include "game/editor/map_region_edits.h"
#include "game/events/tags.h"
#include "game/rules/hex/hex_queries.h"
#include "game/state/run_flags.h"
#include "game/state/screen.h"
#include "game/state/selection.h"
#include "game/window_keys.h"
#include "ui/dialogs/message_box.h"
#include "ui/editor/editor_screens.h"
#include "ui/editor/event_editor_state.h"
#include "ui/editor/main_settings.h"
#include "ui/editor/map_edit_state.h"
#include "ui/editor/tag_picker_view.h"
#include "ui/map/place_names.h"
#include "ui/map/terrain/tile_art.h"
#include "ui/screens/navigation.h"
#include "ui/screens/shell/main_menu.h"

namespace qv {
namespace {

struct ModeButton {
  std::u16string_view label;
  std::u16string_view title;
};
// Indexed by the value of MapEditMode, so the entries must stand in the enum's order and
// kModeCount must match their number.
constexpr ModeButton kModes[] = {
    {u"CITY", u"CITY NATIONALITY"},
    {u"NAT", u"HEX"},
    {u"TERR", u"HEX TERRAIN"},
    {u"TILE", u"HEX TILE ART"},
    {u"TEXT", u"MAP TEXT EDITOR"},
    {u"CTRL", u"HEX CONTROL"},
    {u"SEA", u"SEA ZONE"},
    {u"WTH", u"WEATHER ZONE"},
    {u"SCEN", u"SCENARIO OFFMAP HEXES"},
    {u"ROAD", u"HEX ROAD SYSTEM"},
};
constexpr int kModeCount = 10;

// Indexed by the control value. Entry 4 is empty and kUnnamedControl keeps it out of the choices;
// entry 6 can be shown as the current control but lies past kLastControlChoice, so it gets no
// button.
constexpr std::u16string_view kControlNames[] = {u"None", u"Axis",        u"W Allies",   u"Neutral",
                                                 u"",     u"Allied Ctrl", u"Soviet Ctrl"};
constexpr std::u16string_view kRoadNames[] = {u"NONE", u"POOR", u"AVERAGE", u"GOOD"};
constexpr int kLastSeaZone = 14;
constexpr int kLastWeatherZone = 8;
constexpr int kLastRoadBrush = 3;
constexpr int kLastControlChoice = 5;
constexpr int kUnnamedControl = 4;

constexpr Color kPanelTitleColor = 0x22AAAAAA;
constexpr Color kCurrentModeColor = 0xFFFFBBBB;
constexpr Color kOtherModeColor = 0xBBBBFFFF;

constexpr std::u16string_view kSeaZoneTooltip =
    u"Set Weather Zone ~ 0:None ~ 1:Lake Ladoga ~ 2:Baltic Sea  ~ 3:Black Sea ~ 4:Azov Sea ~ 5:Caspian Sea ~ "
    u"6:Atlantic "
    u"Ocean ~ 7:Barents Sea ~ 8:White Sea ~ 9:Skagerrak-Kattegat ~ 10:North Sea ~ 11:Mediterranean Sea ~ 12:Adriatic "
    u"Sea ~ 13:Red Sea ~ 14:Persian Gulf";

MapEditMode Mode(int value) { return static_cast<MapEditMode>(value); }
int ModeValue(MapEditMode mode) { return static_cast<int>(mode); }

// Decides only whether the row offers a button. NextMode does not ask it and has its own test for
// generic data.
bool ModeShown(MapEditMode mode) {
  if (mode == MapEditMode::Terrain) return gDeveloperMode;
  if (mode == MapEditMode::OffMap) return !gGenericDataLoaded;
  return true;
}

// --- Moving between the modes ---

void SetMapEditMode(int button) {
  gMapEdit.mode = Mode(button - 10);
  if (gMapEdit.mode == MapEditMode::Tile) LoadAllTileArt();
  RefreshMapEditPanel();
}

MapEditMode NextMode(MapEditMode mode) {
  const int value = ModeValue(mode);
  if (value >= ModeValue(MapEditMode::Road)) return MapEditMode::City;
  // With generic data loaded the cycle closes here: WeatherZone (7) goes back to City (0), and
  // neither OffMap nor Road follows.
  if (mode == MapEditMode::WeatherZone && gGenericDataLoaded) return MapEditMode::City;
  return Mode(value + 1);
}

void NextMapEditMode() {
  const MapEditMode from = gMapEdit.mode;
  gMapEdit.mode = NextMode(from);
  if (from == MapEditMode::Terrain) LoadAllTileArt();
  RebuildMapAndBar();
  RedrawAllWindows(1, true);
}

void AddModeRow() {
  SelectFont(FONT_HEADER);
  // Places are counted by the modes shown, five to a line, so a hidden mode leaves no gap. With
  // Terrain hidden, TILE takes place 2 at x = 10 + 45 * 2 = 100, yet its id stays 13 because ids
  // come from the mode's value.
  int shown = 0;
  for (int value = 0; value < kModeCount; ++value) {
    if (!ModeShown(Mode(value))) continue;
    const int x = 10 + 45 * (shown % 5);
    const int y = 5 + 15 * (shown / 5);
    ++shown;
    if (Mode(value) == gMapEdit.mode) {
      AddText(x, y, kModes[value].label).Color(kCurrentModeColor);
    } else {
      AddTextButton(value + 10, SetMapEditMode, x, y, kModes[value].label).Color(kOtherModeColor);
    }
  }
}

// --- Brushes ---

void ToggleBrushShape() {
  gMapEdit.square = !gMapEdit.square;
  InvalidateWindow(kWindowTopBar);
}

// One flag, gMapEdit.square, serves each mode that has this toggle; only the wording differs. It
// leaves FONT_HEADER selected, so a caller must select its own font again before adding more.
void AddShapeToggle(int id, int y, std::u16string_view square, std::u16string_view line) {
  SelectFont(FONT_HEADER);
  AddTextButton(id, ToggleBrushShape, 20, y, gMapEdit.square ? square : line);
}
void AddShapeToggle(int id) { AddShapeToggle(id, 68, u"Set by SQUARE", u"Set by LINE"); }

// The map closes for a full-screen picker, which brings it back.
void LeaveMapFor(WindowKey screen) {
  gReturnScreen = kWindowMap;
  RefreshTileBackground();
  ClosePanel(kWindowTopBar);
  ClosePanel(kWindowMap);
  OpenPanel(screen);
}

// City and Nation modes share this handler. The call does not say which brush is meant;
// gMapEdit.mode still holds the mode that asked.
void PickBrushNation() { LeaveMapFor(kWindowPickNation); }

void OpenRegionEditor() {
  EnsureMapRegionList();
  LeaveMapFor(kWindowEditorMapRegions);
}

void ToggleRegionBrush() {
  gMapEdit.paintsRegions = !gMapEdit.paintsRegions;
  RefreshMapEditPanel();
}

void AddCityContents() {
  SelectFont(FONT_SMALL);
  // The brush value indexes the name table directly and must be a valid nation number.
  AddTextButton(102, PickBrushNation, 300, 48, u"%s (%d)", gNationNames[gMapEdit.cityNation], gMapEdit.cityNation);
}

void AddNationContents() {
  SelectFont(FONT_SMALL);
  AddTextButton(103, ToggleRegionBrush, 30, 68, gMapEdit.paintsRegions ? u"REGIONS" : u"NATIONALITY");
  AddShapeToggle(102, 88, u"Set by SQUARE", u"Set by LINE");
  SelectFont(FONT_SMALL);
  // The same place and button id serve both brushes: the region button opens the region editor,
  // the nation button the nation picker.
  if (gMapEdit.paintsRegions) {
    const RegionId region = gMapEdit.region;
    AddTextButton(101, OpenRegionEditor, 300, 48, u"%s (%d)", gMapRegions.get(region).name, region);
  } else {
    AddTextButton(101, PickBrushNation, 300, 48, u"%s (%d)", gNationNames[gMapEdit.hexNation], gMapEdit.hexNation);
  }
}

void PickBrushControl(int button) {
  gMapEdit.control = button - 200;
  RebuildMapAndBar();
  RedrawAllWindows(1, true);
}

void AddControlContents() {
  // For controls above 4 the shape flag is worded as region or hex instead of square or line; it
  // is still the same flag.
  if (gMapEdit.control > kUnnamedControl) {
    AddShapeToggle(101, 68, u"Set by REGION", u"Set by HEX");
  } else {
    AddShapeToggle(101, 68, u"Set by SQUARE", u"Set by LINE");
  }
  SelectFont(FONT_MEDIUM);
  AddText(230, 48, u"Control:");
  const int control = gMapEdit.control;
  // A control outside the table shows an empty name instead of reading past its end.
  AddText(300, 48, control >= 0 && control < std::ssize(kControlNames) ? kControlNames[control] : u"");
  SelectFont(FONT_SMALL);
  int y = 73;
  for (int value = 0; value <= kLastControlChoice; ++value) {
    // The current control and the unnamed one are skipped before y moves, so the list stays closed
    // up. With control 1 the buttons are None at 73, W Allies at 88, Neutral at 103 and Allied
    // Ctrl at 118.
    if (value == kUnnamedControl || value == control) continue;
    AddTextButton(200 + value, PickBrushControl, 310, y, kControlNames[value]);
    y += 15;
  }
}

void PromptSeaZone() {
  const int zone = PromptInteger(u"Set Sea Zone (0..14)");
  // An answer outside 0..14 leaves the brush as it was, which keeps it fit to index gSeaZoneNames.
  if (zone >= 0 && zone <= kLastSeaZone) gMapEdit.seaZone = zone;
  InvalidateWindow(kWindowTopBar);
}

void AddSeaZoneContents() {
  AddShapeToggle(102);
  SelectFont(FONT_SMALL);
  AddTextButton(101, PromptSeaZone, 300, 48, u"%s (%d)", gSeaZoneNames[gMapEdit.seaZone], gMapEdit.seaZone)
      .Tooltip(kSeaZoneTooltip);
}

void CycleWeatherZone() {
  // Steps through 0..8 and back to 0; the >= also brings a value beyond 8 back into range.
  gMapEdit.weatherZone = gMapEdit.weatherZone >= kLastWeatherZone ? 0 : gMapEdit.weatherZone + 1;
  RefreshMapEditPanel();
}

void AddWeatherZoneContents() {
  AddShapeToggle(102);
  SelectFont(FONT_SMALL);
  AddTextButton(103, CycleWeatherZone, 300, 48, u"%s (%d)", gClimateZoneNames[gMapEdit.weatherZone],
                gMapEdit.weatherZone);
}

// Differs from the function it calls by one capital letter: this one is the click handler that
// asks first, ClearAllOffMapHexes does the clearing.
void ClearAllOffmapHexes() {
  if (ShowMessage(u"CLEAR ALL OFFMAP HEXES?")) ClearAllOffMapHexes();
  RefreshMapEditPanel();
}

// Runs one of the limit edits, then refreshes so that the button shows the new coordinates.
void EditMapLimit(void (*edit)()) {
  edit();
  RefreshMapEditPanel();
}

// The hex's tag, and the picker that puts the hex into a tag or takes it out.
void AddSelectedHexTag(Hex hex) {
  gTagPicker.kind = kObjectHex;
  gTagPicker.object = TagMemberOfHex(hex);
  gTagPicker.FindHexTagOfEditorHex(hex);
  // Without a tag above 0 no name is shown, but the picker is still added so that one can be
  // chosen.
  if (gTagPicker.selected > 0) AddText(400, 68, u"TAG: %s", gEventTags[gTagPicker.selected].name);
  ShowTagPicker({760, 8, ScreenWidth() - 20, 130});
}

void AddOffMapContents() {
  AddShapeToggle(1020);
  SelectFont(FONT_SMALL);
  const MapLimits& limits = gGame.mapLimits;
  AddText(20, 93, u"Map NW Limit:");
  AddTextButton(
      23, [] { EditMapLimit(EditNorthWestLimit); }, 150, 93, u"%d,%d", limits.west, limits.north);
  AddText(20, 108, u"Map SE Limit:");
  AddTextButton(
      24, [] { EditMapLimit(EditSouthEastLimit); }, 150, 108, u"%d,%d", limits.east, limits.south);
  AddTextButton(103, ClearAllOffmapHexes, 300, 8, u"CLEAR ALL SCENARIO OFFMAP HEXES");
  const Hex hex = gSelectedHex;
  // A column below 1 means no hex is selected: the limits and the clear button stay, the hex's
  // details and tag picker are left out.
  if (hex.x < 1) return;
  AddText(400, 28, u"Hex %d , %d", hex.x, hex.y);
  AddText(400, 48, IsHexOnMap(hex) ? u"On Map" : u"Off Map");
  AddSelectedHexTag(hex);
}

// The brush counts from NONE, so 1 is POOR and 3 is GOOD, whereas a nation's road system starts
// with 0 for Poor. After 3 it returns to 0.
void CycleRoadBrush() {
  gMapEdit.road = gMapEdit.road >= kLastRoadBrush ? 0 : gMapEdit.road + 1;
  RefreshMapEditPanel();
}

void CopyRoadsFromNationData() {
  CopyRoadsFromNations();
  RefreshMapEditPanel();
}

void AddRoadContents() {
  AddShapeToggle(102);
  SelectFont(FONT_SMALL);
  const int road = gMapEdit.road;
  AddTextButton(103, CycleRoadBrush, 300, 48, u"%s (%d)", road >= 0 && road <= kLastRoadBrush ? kRoadNames[road] : u"",
                road);
  AddTextButton(104, CopyRoadsFromNationData, 300, 68, u"COPY FROM NATION DATA");
}

// The faint title stands behind the panel's top; the tile, text and off-map modes fill that band with their own
// texts and pictures, and go without it.
bool TitleLeftFree(MapEditMode mode) {
  return mode != MapEditMode::Tile && mode != MapEditMode::Text && mode != MapEditMode::OffMap;
}

void AddModeContents() {
  SelectFont(FONT_HEADER);
  AddTextButton(100, NextMapEditMode, 20, 48, kModes[ModeValue(gMapEdit.mode)].title);
  // Every mode has a case and there is no default, so a new mode needs one here as well as an
  // entry in kModes.
  switch (gMapEdit.mode) {
    case MapEditMode::City: return AddCityContents();
    case MapEditMode::Nation: return AddNationContents();
    case MapEditMode::Terrain: return AddTerrainModeContents();
    case MapEditMode::Tile: return AddTileModeContents();
    case MapEditMode::Text: return AddMapTextEditor();
    case MapEditMode::Control: return AddControlContents();
    case MapEditMode::SeaZone: return AddSeaZoneContents();
    case MapEditMode::WeatherZone: return AddWeatherZoneContents();
    case MapEditMode::OffMap: return AddOffMapContents();
    case MapEditMode::Road: return AddRoadContents();
  }
}

}  // namespace

void RefreshMapEditPanel() {
  InvalidateWindow(kWindowTopBar);
  InvalidateWindow(kWindowMap);
}

// Terrain mode without developer mode is turned into Tile here, so building the panel can change
// gMapEdit.mode. That must happen before the row and the contents are added, since both read the
// mode. The title is added first because it stands behind the rest, and so it is decided as if the
// mode were already Tile.
void DrawMapEditMode() {
  const bool terrainHidden = gMapEdit.mode == MapEditMode::Terrain && !gDeveloperMode;
  if (TitleLeftFree(terrainHidden ? MapEditMode::Tile : gMapEdit.mode)) {
    SelectFont(FONT_MEDIUM);
    AddText(270, 10, u"M A P   H E X   A N D    C I T Y    E D I T   M O D E").Color(kPanelTitleColor);
  }
  if (terrainHidden) gMapEdit.mode = MapEditMode::Tile;
  AddModeRow();
  AddModeContents();
}

}  // namespace qv
