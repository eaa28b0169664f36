/*
 * Gives the editor's screens their common frame and moves between them. A screen's builder calls
 * BeginEditorScreen, or the bare form with an exit of its own, which records the screen as current
 * and sizes its panel to the whole display; the background functions draw the frames. Tab clicks
 * go through EditorTabClicked to SwitchEditorScreen, which closes the panel that gCurrentScreen
 * names, so that global has to match the panel on show. EnterEditor and LeaveEditor bracket a
 * session, and EditorGoToMap swaps the tabs for the map without ending it.
 */
#include "ui/editor/editor_frame.h"

#include <array>
#include <string>

#include "engine/dialogs/input_box.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/window.h"
#include "engine/gui/builders.h"
#include "engine/gui/panels.h"
#include "engine/gui/windows.h"
#include "engine/input_pump.h"
#include "engine/text/format.h"
#include "engine/theme/gui_fonts.h"
#include "game/csv/csv_run.h"
#include "game/data/clear.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/save/data_file_store.h"
#include "game/state/run_flags.h"
#include "game/state/screen.h"
#include "game/state/selection.h"
#include "ui/dialogs/message_box.h"
#include "ui/editor/editor_files.h"
#include "ui/editor/event_editor.h"
#include "ui/editor/event_editor_state.h"
#include "ui/editor/map_edit_state.h"
#include "ui/map/input/selection.h"
#include "ui/map/map_centering.h"
#include "ui/map/map_focus.h"
#include "ui/map/zoom.h"
#include "ui/report/report_screen.h"
#include "ui/screens/navigation.h"
#include "ui/screens/shell/main_menu.h"
#include "ui/shell/screen_layout.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/popup_frame.h"
#include "ui/widgets/tab_bar.h"

namespace qv {

namespace {

constexpr std::u16string_view kProductTitle = u"Quorvane 2";

struct EditorTab {
  std::u16string_view label;
  WindowKey window;
};
// Indexed by the EditorScreen values, both in EditorScreenWindow and through the tab buttons, so a
// new tab has to take the same place here as in that enum.
constexpr std::array<EditorTab, kEditorScreenCount> kTabs{{
    {u"Main", kWindowEditorMain},
    {u"Units", kWindowEditorUnits},
    {u"Air Groups", kWindowEditorAirGroups},
    {u"Locations", kWindowEditorLocations},
    {u"Leaders", kWindowEditorLeaders},
    {u"TOE(OB)", kWindowEditorToe},
    {u"Ground Elem", kWindowEditorGroundElements},
    {u"Aircraft", kWindowEditorAircraft},
    {u"Device", kWindowEditorDevices},
    {u"Nat/Weather", kWindowEditorNations},
    {u"CSV", kWindowCsv},
}};
constexpr int kTabLeft = 20;
constexpr int kTabTop = 20;
constexpr int kTabWidth = 88;
// Main has button 2 and CSV, the eleventh tab, button 12; EditorTabClicked takes the offset off
// again.
constexpr int kFirstTabButton = 2;

// One blank between letters, three between words.
std::u16string LetterSpaced(std::u16string_view text) {
  std::u16string spaced;
  for (const char16_t letter : text) {
    if (!spaced.empty()) spaced += u' ';
    spaced += letter;
  }
  return spaced;
}

// While no side is set, the frames are drawn in the Axis style.
Side FrameSide() { return gGame.side > 0 ? static_cast<Side>(gGame.side) : kSideAxis; }

// The returned step is the unit in which builders place their rows, as the CSV screen does with 16
// * step.
int BeginScreen(int window, EditorScreen kind) {
  const int step = SelectLineFont(FONT_EDITOR);
  // A closed tab is rebuilt when a prompt asked on it is answered after a click beside the prompt opened another
  // tab; the tab on show stays the current one.
  if (IsWindowOpen(gCurrentPanel->key)) {
    gCurrentScreen = static_cast<WindowKey>(gCurrentPanel->key);
    gEditorScreenKind = kind;
  }
  SetPanelGeometry(window, 0, 0, ScreenWidth(), ScreenHeight(), ScreenWidth(), ScreenHeight());
  return step;
}

// The frames are given relative to the window: with the window at 100, 50, a frame that starts at
// 11, 11 is drawn from 111, 61.
void DrawFrames(int window, std::initializer_list<Rect> frames) {
  const Rect box = GetWindowGeometry(window);
  for (const Rect& frame : frames) {
    DrawPopupFrame({box.left + frame.left, box.top + frame.top, box.left + frame.right, box.top + frame.bottom},
                   FrameSide());
  }
}

// The bottom strip that the file buttons stand on.
Rect BottomStrip(int width, int height) { return {11, height - 29, width - 11, height - 11}; }

// The editor's screens, its pickers and the panels that they open.
constexpr WindowKey kEditorWindows[] = {
    kWindowEditorMain,
    kWindowEditorUnits,
    kWindowEditorToe,
    kWindowEditorDevices,
    kWindowEditorGroundElements,
    kWindowEditorAircraft,
    kWindowEditorAirGroups,
    kWindowEditorLocations,
    kWindowEditorLeaders,
    kWindowEditorShips,
    kWindowEditorNations,
    kWindowEditorMapRegions,
    kWindowEditorFunctions,
    kWindowWithdrawalList,
    kWindowCsv,
    // The pickers.
    kWindowPickGroundElement,
    kWindowPickToe,
    kWindowPickHqUnit,
    kWindowPickNation,
    kWindowPickToeType,
    kWindowPickTheaterBox,
    kWindowPickObClass,
    kWindowPickDeviceType,
    kWindowPickGroundElementType,
    kWindowPickWeaponFacing,
    kWindowPickDevice,
    kWindowPickAircraftType,
    kWindowPickAircraft,
    kWindowPickFactoryType,
    kWindowPickRank,
    kWindowPickShipClassType,
    kWindowPickShipClass,
    kWindowPickUnit,
    kWindowPickLeader,
    kWindowPickAirGroup,
    kWindowPickFactoryCity,
};

// Leaving closes the screen in front and every other screen of the editor that is still open: one that stayed behind
// a screen built after it (a picker, the report that the editor's functions work on) would take clicks over the main
// menu, on records that leaving has emptied.
void CloseEditorWindows() {
  // Closed by its own key first, since the screen in front need not be in the table. A window new
  // to the editor needs an entry in kEditorWindows, or it can stay open over the main menu.
  ClosePanel(gCurrentScreen);
  for (const WindowKey key : kEditorWindows) {
    if (IsWindowOpen(key)) ClosePanel(key);
  }
  if (IsWindowOpen(kWindowCommandersReport)) {
    ClearReportTables();
    ClosePanel(kWindowCommandersReport);
  }
}

}  // namespace

// Decides which tabs are there and switches the bottom bar between LOAD GENERIC DATA on one side
// and GO TO THE MAP and CLOSE on the other.
bool EditorHasData() { return gScenarioLoaded || gGenericDataLoaded; }

// Adds no tab bar or bottom bar, for a screen that brings its own way out. The handler is moved on
// into the exit button.
int BeginEditorScreenBare(int window, EditorScreen kind, ClickHandler exit, std::u16string_view exitTooltip) {
  const int step = BeginScreen(window, kind);
  AddScreenExitButton(std::move(exit), exitTooltip);
  return step;
}

int BeginEditorScreen(int window, EditorScreen kind) {
  const int step = BeginEditorScreenBare(window, kind, LeaveEditor, u"Exit Editor");
  DrawEditorTabBar(kind);
  DrawEditorBottomBar();
  // The bars leave another font selected, so the editor font is set again for what the builder
  // adds next.
  SelectFont(FONT_EDITOR);
  return step;
}

void EnterEditor() {
  // Developer mode keeps the data already loaded, so the editor opens on it; LeaveEditor then
  // neither asks nor clears.
  if (!gDeveloperMode) ClearGameData();
  gReturnScreen = kWindowMainMenu;
  gCurrentScreen = kWindowEditorMain;
  ClosePanel(kWindowMainMenu);
  gEditorActive = true;
  gEditorScreenKind = EditorScreen::Main;
  InvalidateWindow(kWindowEditorMain);
  OpenPanel(kWindowEditorMain);
}

void LeaveEditor() {
  if (!gDeveloperMode) {
    // A refusal returns before anything has changed, so the editor goes on as it was.
    if (EditorHasData() && !ShowMessage(u"Leave Editor?~All unsaved data will be lost")) return;
    ClearGameData();
  }
  // A prompt beside which the exit button was clicked goes with the editor.
  gPromptBox.Close(true);
  gEventEditor.textEditMode = false;
  gEventEditorActive = false;
  gEditorActive = false;
  gMapEdit.active = false;
  // Has to run while gCurrentScreen still names the editor's screen, because it closes the panel
  // under that key.
  CloseEditorWindows();
  RefreshTileBackground();
  gCurrentScreen = kWindowMainMenu;
  OpenPanel(kWindowMainMenu);
}

WindowKey CurrentEditorScreen() { return EditorScreenWindow(gEditorScreenKind); }

WindowKey EditorScreenWindow(EditorScreen screen) { return kTabs[static_cast<int>(screen)].window; }

void DrawEditorTitle() {
  std::u16string title = LetterSpaced(kProductTitle) + u"   " + LetterSpaced(u"Editor");
  // The scenario's name wins when both flags are set.
  if (gScenarioLoaded) {
    title += Format(u"   -   %s", gGame.scenarioName);
  } else if (gGenericDataLoaded) {
    title += u"   -  GENERIC DATA";
  }
  AddText(30, 4, title);
}

void DrawEditorTabBar(EditorScreen current) {
  SelectFont(FONT_EDITOR);
  DrawEditorTitle();
  SelectFont(FONT_SMALL);

  const bool loaded = EditorHasData();
  // Without data the other tabs are neither drawn nor clickable.
  const int shown = loaded ? kEditorScreenCount : 1;
  DrawTabCells(3, 42, 1);
  for (int tab = 0; tab < shown; ++tab) {
    const int x = kTabLeft + kTabWidth * tab;
    if (tab == static_cast<int>(current)) {
      DrawTabStrip(x, kTabTop, 6);
    } else {
      DrawTabStripAlt(x, kTabTop, 6);
    }
  }
  if (loaded) {
    DrawTabCells(636, 42, 16);
  } else {
    // Starts at 108, the right edge of the one tab: 20 + 88.
    DrawTabCells(108, 42, 39);
  }
  DrawTabCells(997, 42, 1);

  // A second pass, so that the labels are added after all the strips.
  for (int tab = 0; tab < shown; ++tab) {
    const std::u16string_view label = kTabs[tab].label;
    // Centres the label by its width in the small font selected above: one 40 wide in the third
    // tab starts at 20 + 176 + 24 = 220.
    const int x = kTabLeft + kTabWidth * tab + (kTabWidth - TextWidth(label)) / 2;
    // The current tab is plain text, so a click on it does not close and rebuild the screen.
    if (tab == static_cast<int>(current)) {
      AddText(x, 25, label);
    } else {
      const int id = tab + kFirstTabButton;
      AddTextButton(
          id, [id] { EditorTabClicked(id); }, x, 25, label);
    }
  }
}

void DrawEditorBottomBar() {
  SelectFont(FONT_HEADER);
  const int y = gCurrentPanel->height - 25;
  struct Entry {
    int id;
    std::u16string_view text;
    bool active;
    void (*action)();
  };
  // The conditions are taken when the bar is built, so a change in what is loaded shows after the
  // next build.
  const Entry entries[] = {
      {500001, u"LOAD SCENARIO", true, OpenScenarioLoadScreen},
      {500002, u"SAVE SCENARIO", gScenarioLoaded, EditorSaveScenario},
      {500003, u"LOAD GENERIC DATA", !EditorHasData(), LoadGenericData},
      {500004, u"SAVE GENERIC DATA", gGenericDataLoaded && AnyDataFileModified(), SaveGenericData},
      {500005, u"GO TO THE MAP", EditorHasData(), EditorGoToMap},
      {500006, u"CLOSE", EditorHasData(), CloseEditorData},
  };
  int x = 20;
  for (const Entry& entry : entries) {
    if (entry.active) {
      AddTextButton(entry.id, entry.action, x, y, entry.text);
    } else {
      AddText(x, y, entry.text);
    }
    // Inactive entries move x on as well, so the buttons keep their places whatever is loaded.
    x += TextWidth(entry.text) + 30;
  }
}

// gCurrentScreen still names the old panel here and is not changed; BeginScreen sets it when the
// new screen is built. Invalidating before opening has the panel built from the data as it now
// stands.
void SwitchEditorScreen(WindowKey screen) {
  ClosePanel(gCurrentScreen);
  InvalidateWindow(screen);
  OpenPanel(screen);
}

void EditorTabClicked(int button) {
  const int tab = button - kFirstTabButton;
  // Ids below 2 or above 12 stop here, before they can index kTabs.
  if (tab < 0 || tab >= kEditorScreenCount) return;
  const auto screen = static_cast<EditorScreen>(tab);
  gTagPicker.open = false;
  // CSV takes its own way, since the default file names have to be in place before its rows are
  // built.
  if (screen == EditorScreen::Csv) return OpenCsvScreen();
  if (screen == EditorScreen::Nations) gEditorScreenKind = EditorScreen::Nations;
  SwitchEditorScreen(kTabs[tab].window);
}

void OpenCsvScreen() {
  BuildDefaultCsvNames();
  SwitchEditorScreen(kWindowCsv);
}

// The frames share their right and bottom edges and go from the outermost in, so that the inner
// ones are drawn over it. On a window 1024 wide the right column runs from 645 to 1013.
void DrawPickerBackground(int window) {
  const Rect box = GetWindowGeometry(window);
  const int w = box.right - box.left;
  const int h = box.bottom - box.top;
  DrawFrames(window, {{11, 11, w - 11, h - 11},
                      {11, 51, w - 11, h - 11},
                      {645, 51, w - 11, h - 11},
                      {645, kPickerListFrameTop, w - 11, h - 11},
                      BottomStrip(w, h)});
}

void DrawSingleFrameBackground(int window) {
  const Rect box = GetWindowGeometry(window);
  DrawFrames(window, {{11, 11, box.right - box.left - 11, box.bottom - box.top - 11}});
}

void DrawEditorPlainBackground(int window) {
  const Rect box = GetWindowGeometry(window);
  const int w = box.right - box.left;
  const int h = box.bottom - box.top;
  DrawFrames(window, {{11, 11, w - 11, h - 11}, BottomStrip(w, h)});
}

void DrawEditorMainBackground(int window) {
  // Written back to the game record and not just used for drawing, so code that reads the side
  // later finds the Axis and not 0.
  if (gGame.side == 0) gGame.side = kSideAxis;
  // The event editor draws in place of all the frames below, the bottom strip included.
  if (gEventEditorActive) return DrawEventEditor(window);
  const Rect box = GetWindowGeometry(window);
  const int w = box.right - box.left;
  const int h = box.bottom - box.top;
  // The scenario view has a right column from 733 with a heading band 40 high; with generic data
  // loaded, or nothing, a single frame goes round the whole.
  if (gScenarioLoaded && !gGenericDataLoaded) {
    DrawFrames(
        window,
        {{11, 11, w - 11, h - 11}, {11, 51, w - 11, h - 11}, {733, 51, w - 11, h - 11}, {733, 91, w - 11, h - 11}});
  } else {
    DrawFrames(window, {{11, 11, w - 11, h - 11}});
  }
  DrawFrames(window, {BottomStrip(w, h)});
}

void ResetUnitSelectionState() {
  gEditLeader = 0;
  ClearDetailModes();
}

void EditorGoToMap() {
  // The units editor was opened from the east front forces screen: that screen comes back, over the map, to which
  // it returns.
  if (gReturnScreen == kWindowEastFrontForces) {
    ClosePanel(kWindowTileBackground);
    ClosePanel(gCurrentScreen);
    // The map's panels open before the screen that is to lie over them.
    OpenPanel(kWindowTopBar);
    OpenPanel(kWindowMap);
    gCurrentScreen = kWindowEastFrontForces;
    OpenScreenOverMap(kWindowEastFrontForces);
    return;
  }
  if (gMapCentreHex.x < 1) {
    const MapLimits& map = gGame.mapLimits;
    gMapCentreHex = {(map.east - map.west) / 2, (map.south - map.north) / 2};
  }
  // Main is recorded as the screen to return to, whichever tab the map was opened from.
  gReturnScreen = kWindowEditorMain;
  ClosePanel(kWindowTileBackground);
  ClosePanel(gCurrentScreen);
  // Read before the reset and put back below, so that from the Units tab the map opens on the unit
  // being edited.
  const UnitId keep = gSelectedUnit;
  ResetUnitSelectionState();

  // The id is checked before it indexes gUnits, so an empty or outdated selection is not looked
  // up. A unit whose x is 0 or less does not count as being on the map.
  const bool onUnit = gEditorScreenKind == EditorScreen::Units && UnitIds().contains(keep) && gUnits[keep].x > 0;
  if (onUnit) {
    gSelectedUnit = keep;
    // The stacks are rebuilt before the map is centred and opened, so that it starts from the
    // units as they were edited.
    RebuildHexStacks();
    gMapCentreHex = {gUnits[keep].x, gUnits[keep].y};
    CenterMapOnHex(gMapCentreHex);
  } else {
    RebuildHexStacks();
    CenterMapOnOwnForces();
    gGame.selectedStack.Clear();
  }

  PumpMessages();
  ZoomMapIn(4000);
  ZoomMapIn(0);
  gCurrentScreen = kWindowMap;
  OpenPanel(kWindowTopBar);
  OpenPanel(kWindowMap);
  // Comes last, once the map panel is open and the centre has been settled above.
  ShowHexOnMap(gMapCentreHex);
}

}  // namespace qv
