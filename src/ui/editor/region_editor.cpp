/*
 * Builds the full-screen map region editor and writes its edits straight into gMapRegions. The
 * button handlers change a record, the selection or the cut mark and then invalidate the window,
 * so what is shown comes from gEditRegion, gCutRegion and the records and not from the controls.
 * Colour makes a round trip: DrawRegionEditor loads the selected record's colour into
 * gColorPicker, the background pass runs the picker, and SET COLOR stores the result. Handlers
 * that open a prompt note the record they ask about first and write only if it can still be had
 * afterwards.
 */
#include "ui/editor/region_editor.h"

#include <algorithm>

#include "engine/dialogs/prompts.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/window.h"
#include "engine/gui/builders.h"
#include "engine/gui/panels.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/map_region.h"
#include "game/editor/map_region_edits.h"
#include "game/orders/hex_brushes.h"
#include "game/state/screen.h"
#include "game/window_keys.h"
#include "ui/dialogs/message_box.h"
#include "ui/editor/asked_record.h"
#include "ui/editor/editor_frame.h"
#include "ui/editor/map_edit_state.h"
#include "ui/screens/navigation.h"
#include "ui/shell/screen_layout.h"
#include "ui/widgets/color_picker.h"
#include "ui/widgets/controls.h"

namespace qv {
namespace {

constexpr int kPickerLeft = 20;
constexpr int kPickerTop = 261;
constexpr int kPickerSide = 230;  // two points of the shade square for each percent, with room for the figures
// The picker draws its swatch and figures to its right, so the component buttons stand beyond them.
constexpr int kComponentLeft = kPickerLeft + kPickerSide + 160;
// Region n carries button 100 + n, which keeps the list clear of the fixed buttons, whose ids run
// from 10 to 64.
constexpr int kFirstRegionButton = 100;

// The region being edited, kept between visits.
RegionId gEditRegion = 0;
// 0 means that nothing is cut. Only the index is kept; the record stays in its place until PASTE.
RegionId gCutRegion = 0;

mapRegion_s& EditedRegion() { return gMapRegions[gEditRegion]; }

void Refresh() { InvalidateWindow(kWindowEditorMapRegions); }

// Hides the shared colour picker and hands the selection to the map's edit state before leaving.
void ExitRegionEditor() {
  gColorPicker.shown = false;
  // After the last region has been deleted the current one lies past the list, and paints nothing.
  gMapEdit.region = gMapRegions.contains(gEditRegion) ? gEditRegion : 0;
  // The map is returned to through its own call; for other screens this panel must be closed
  // before theirs is opened.
  if (gReturnScreen == kWindowMap) return ReturnToMap(kWindowEditorMapRegions);
  ClosePanel(kWindowEditorMapRegions);
  OpenPanel(gReturnScreen);
}

// The lambda makes the edit and tells MoveRecords what shifted, or None when the edit was refused.
// It captures the index by value, so it works on the region that was selected at the click.
void InsertRegion() {
  MoveRecords(gMapRegions,
              [at = gEditRegion] { return InsertMapRegion(at) ? RecordShift::Inserted(at) : RecordShift::None(); });
  Refresh();
}

void DeleteRegion() {
  if (ShowMessage(u"Delete map region data?")) {
    MoveRecords(gMapRegions,
                [at = gEditRegion] { return DeleteMapRegion(at) ? RecordShift::Deleted(at) : RecordShift::None(); });
  }
  Refresh();
}

// Cutting only marks the region. It shows its number on the CUT button and makes PASTE possible.
void CutRegion() {
  gCutRegion = gEditRegion;
  Refresh();
}

// Moves the cut record to the selected index: with 7 cut and 3 selected, a successful move is
// reported as Moved(7, 3).
void PasteRegion() {
  MoveRecords(gMapRegions, [from = gCutRegion, to = gEditRegion] {
    return MoveMapRegion(from, to) ? RecordShift::Moved(from, to) : RecordShift::None();
  });
  // The mark is dropped even when the move was refused, so one cut allows one paste.
  gCutRegion = 0;
  Refresh();
}

// Also serves ADD MAP REGION, whose id is 100 + the list's size: with 5 records, button 105 gives
// index 5, one past the end, and the list is asked to grow to it before the redraw.
void SelectMapRegion(int button) {
  gEditRegion = button - kFirstRegionButton;
  GrowMapRegionList(gEditRegion);
  Refresh();
}

// The prompt edits a copy of the name. The copy reaches the record only if asked.Get() still finds
// it after the prompt.
void PromptRegionName() {
  const auto asked = AskAbout(gMapRegions, gEditRegion);
  auto name = asked.asked().name;
  PromptNarrowText(name.data(), 40, u"Enter Map Region Name");
  if (mapRegion_s* region = asked.Get()) region->name = name;
  Refresh();
}

void ToggleRegionWater() {
  EditedRegion().water = EditedRegion().water == 0 ? 1 : 0;
  Refresh();
}

void ClearRegionHexes(bool water) {
  if (ShowMessage(water ? u"Clear map region data from water hexes?" : u"Clear map region data from land hexes?")) {
    ClearMapRegionHexes(gEditRegion, water);
  }
  Refresh();
}

// Red, green and blue, each asked for alone.
struct Component {
  int id;
  std::u16string_view label;
  std::u16string_view question;
  // How far the component's byte lies from the low end of the colour, which is laid out as
  // 0xRRGGBB.
  int shift;
};
constexpr Component kComponents[] = {
    {20, u"Red: %d", u"Eneter RED color code (0..255)", 16},
    {21, u"Green %d", u"Eneter GREEN color code (0..255)", 8},
    {22, u"Blue %d", u"Eneter BLUE color code (0..255)", 0},
};

// An answer outside 0 to 255 leaves the colour as it was.
void SetRegionComponent(const Component& component) {
  const auto asked = AskAbout(gMapRegions, gEditRegion);
  const int value = PromptInteger(component.question);
  if (mapRegion_s* region = asked.Get(); region && value >= 0 && value <= 255) {
    std::uint32_t& color = region->color;
    // Clears the component's byte, then puts the new value there. Setting green to 255 in 0x102030
    // first gives 0x100030, then 0x10FF30.
    color = (color & ~(0xFFu << component.shift)) | static_cast<std::uint32_t>(value) << component.shift;
  }
  Refresh();
}

void SetRegionColorFromPicker() {
  // The picker works with an opaque alpha byte, set in DrawRegionEditor; records hold the colour
  // without it.
  EditedRegion().color = gColorPicker.color & 0x00FFFFFF;
  Refresh();
}

void AddListButtons(int step) {
  SelectFont(FONT_AOG);
  AddTextButton(57, InsertRegion, 651, 4 * step, u"INSERT");
  AddTextButton(58, DeleteRegion, 651, 5 * step, u"DELETE");
  if (gCutRegion > 0) {
    AddTextButton(63, CutRegion, 791, 4 * step, u"CUT - (%d)", gCutRegion).Tooltip(gMapRegions.get(gCutRegion).name);
  } else {
    AddTextButton(63, CutRegion, 791, 4 * step, u"CUT");
  }
  // PASTE is offered only while the selected record has no name, so a named region is not chosen
  // as the target.
  if (gCutRegion > 0 && gMapRegions.get(gEditRegion).name[0] == 0)
    AddTextButton(64, PasteRegion, 791, 6 * step, u"PASTE");
  SelectFont(FONT_HEADER);
  // Ten lines down, the title's letters would sit on the list frame's top line; they stand just above it.
  constexpr int kTitleLift = 7;
  AddText(710, 10 * step - kTitleLift, u"PICK MAP REGION").Color(GC_FILTER_ON);
}

// Lists from index 1; record 0 gets no row. Region r stands at (r + 1) * step + 145, the same
// formula as the ADD button with count for r, so that button falls on the row after the last
// region. With a step of 16, region 1 is at 177 and region 2 at 193.
void AddRegionList(int step) {
  const int count = gMapRegions.size();
  for (int region = 1; region < count; ++region) {
    SelectFont(region == gEditRegion ? FONT_HEADER : FONT_AOG);
    const int y = 2 * (step - 1) + 147 + (region - 1) * step;
    AddScrollTextButton(kFirstRegionButton + region, SelectMapRegion, 651, y, u"%4.4d)", region);
    AddScrollText(710, y, gMapRegions[region].name);
  }
  SelectFont(FONT_AOG);
  AddScrollTextButton(kFirstRegionButton + count, SelectMapRegion, 710, step * (count + 1) + 145, u"ADD MAP REGION");
  SetScrollArea(kScrollVertical, 600, 2 * step + 145, 1010, ScreenHeight() - 45);
}

void AddRegionRecord(int step) {
  const mapRegion_s& region = EditedRegion();
  SelectFont(FONT_AOG);
  AddTextButton(10, PromptRegionName, 10, 4 * step, u"Map Region # %d", gEditRegion);
  SelectFont(FONT_MEDIUM);
  AddTextButton(11, PromptRegionName, 20, 5 * step, region.name);
  SelectFont(FONT_AOG);
  AddTextButton(12, ToggleRegionWater, 20, 7 * step, region.water != 0 ? u"WATER (1)" : u"LAND (0)");
  const RegionHexCounts counts = CountMapRegionHexes(gEditRegion);
  AddText(40, 8 * step, u"%d LAND HEXES", counts.land);
  AddTextButton(
      13, [] { ClearRegionHexes(false); }, 160, 8 * step, u"<CLEAR>");
  AddText(40, 9 * step, u"%d WATER HEXES", counts.water);
  AddTextButton(
      14, [] { ClearRegionHexes(true); }, 160, 9 * step, u"<CLEAR>");
  AddText(40, 10 * step, u"Center Hex %d,%d", region.centerX, region.centerY);

  const int x = kComponentLeft;
  int y = kPickerTop;
  // The handlers keep a reference to the component. It stays valid after the loop because
  // kComponents lives as long as the program.
  for (const Component& component : kComponents) {
    AddTextButton(
        component.id, [&component] { SetRegionComponent(component); }, x, y, component.label,
        static_cast<int>(region.color >> component.shift & 0xFF));
    y += 15;
  }
  SelectFont(FONT_HEADER);
  AddTextButton(23, SetRegionColorFromPicker, x, kPickerTop + 70, u"SET COLOR");
}

}  // namespace

// Settles the list and the selection before anything is drawn: an empty list is set up first, then
// the selection is raised to at least 1, because the parts below read the record at gEditRegion.
void DrawRegionEditor(int window) {
  if (gMapRegions.empty()) {
    EnsureMapRegionList();
    gEditRegion = 1;
  }
  gEditRegion = std::max(1, gEditRegion);
  gCurrentScreen = kWindowEditorMapRegions;
  gColorPicker.shown = true;
  // Reloaded on each draw, so the picker follows the selected record, including after a single
  // component was typed in.
  gColorPicker.color = gMapRegions.get(gEditRegion).color | 0xFF000000;
  SetPanelGeometry(window, 0, 0, ScreenWidth(), ScreenHeight(), ScreenWidth(), ScreenHeight());
  AddScreenExitButton(ExitRegionEditor, u"Exit Region Edit");
  const int step = TextHeight(SelectFont(FONT_AOG)) + 1;
  AddListButtons(step);
  AddRegionList(step);
  // After a deletion at the end of the list the window shows no record until another is picked.
  if (gMapRegions.contains(gEditRegion)) AddRegionRecord(step);
}

void DrawRegionEditorBackground(int window) {
  DrawPickerBackground(window);
  const Rect area = GetWindowGeometry(window);
  gColorPicker.width = gColorPicker.height = kPickerSide;
  // The picker is placed in screen coordinates, so its corner is worked out from the window's own
  // position.
  SetColorPickerPosition(gColorPicker, area.left + kPickerLeft, area.top + kPickerTop);
  RunRgbColorPicker(gColorPicker);
}

}  // namespace qv
