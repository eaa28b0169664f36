// The pickers of ground elements, templates, nations, a leader's unit and weapon facings. The screen that opens one
// sets gReturnScreen to itself; the pick writes into that screen's record, and the picker reopens it.

#include <algorithm>
#include <optional>

#include "engine/dialogs/prompts.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/window.h"
#include "engine/gui/builders.h"
#include "engine/gui/panels.h"
#include "engine/gui/windows.h"
#include "engine/text/format.h"
#include "engine/text/unicode.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/air/aog/air_div.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/city.h"
#include "game/data/ground_element.h"
#include "game/data/leader.h"
#include "game/data/names.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/editor/unit_records.h"
#include "game/rules/hex/sides.h"
#include "game/state/screen.h"
#include "game/state/selection.h"
#include "game/turn/units/unit_queries.h"
#include "ui/editor/editor_frame.h"
#include "ui/editor/editor_state.h"
#include "ui/editor/map_edit_state.h"
#include "ui/editor/picker_frame.h"
#include "ui/editor/units/units_editor.h"
#include "ui/shell/screen_layout.h"
#include "ui/widgets/controls.h"

namespace qv {

namespace {

// Builds the list screens on which an editor chooses a value, and stores the choice. gReturnScreen
// steers nearly everything: it decides which rows are offered, which heading is drawn beside them
// and which record the pick is written to. Four of the pickers fill a Picker with rows and
// callbacks and hand it to BuildPicker; the one for a leader's unit lays out its own panel. After
// the write, ClosePicker normally leads back to the calling editor. RegisterUnitsEditorWindows
// ties the builders to their window keys, and OpenUnitEditorRecord enters the units editor at a
// given unit.
unit_s& CurrentUnit() { return gUnits[gSelectedUnit]; }
bool ReturnsTo(WindowKey screen) { return gReturnScreen == screen; }

// The pick functions write their record before they call this, so the editor that reopens finds
// the new value in place.
void ClosePicker(WindowKey picker) {
  ClosePanel(picker);
  OpenPanel(gReturnScreen);
}

// The unit's 32 slots under the picker's heading, as the units editor shows them.
void AddUnitSlotTable(bool withExperience) {
  const unit_s& unit = CurrentUnit();
  const int step = TextHeight() + 1;
  const int nameX = withExperience ? 160 : 110;
  AddText(10, 101, u"WID");
  AddText(60, 101, u"QTY");
  if (withExperience) AddText(110, 101, u"EXP");
  AddText(nameX, 101, u"GROUND ELEMENT");
  for (int k = 0; k < kElementSlots; ++k) {
    const elementSlot_s& slot = unit.sqd[k];
    const int y = 120 + k * step;
    AddText(10, y, u"%4.4d", slot.u);
    AddText(60, y, u"%d", slot.num);
    if (withExperience) AddText(110, y, u"%d", slot.exp);
    AddText(nameX, y, u"%.30s", gGroundElements.get(slot.u).name);
  }
}

// "Unit: %d" with the unit's name, and its HQ under it. The large name sits a little higher, as on the units editor.
void AddUnitHeading(int step, bool largeName) {
  const unit_s& unit = CurrentUnit();
  SelectFont(FONT_EDITOR);
  AddText(10, 4 * step, u"Unit: %d", gSelectedUnit);
  AddText(10, 5 * step, u"HHQ: %d", static_cast<int>(unit.hhq));
  if (largeName) SelectFont(FONT_MEDIUM);
  AddText(110, 4 * step - (largeName ? 7 : 0), u"%.20s %.25s", unit.name, ToeOf(unit).suffix).Color(GC_FILTER_ON);
  SelectFont(FONT_EDITOR);
  const unit_s& hq = gUnits.get(unit.hhq);
  AddText(110, 5 * step, u"%.20s %.25s", hq.name, gObList.get(hq.type).suffix);
}

void AddUnitTypeLines(int x, int firstRow, int step) {
  const unit_s& unit = CurrentUnit();
  AddText(x, firstRow * step, u"Type:    %d", unit.type);
  AddText(x, (firstRow + 1) * step, u"HQ Type: %d", unit.hq);
  AddText(x, (firstRow + 2) * step, u"Loc:     %d,%d", unit.x, unit.y);
}

// --- Ground elements ---

// For a template the special kinds are named even without a nation; elsewhere only the elements of a nation are.
std::u16string GroundElementRow(int id, bool forToe) {
  const ground_s& element = gGroundElements[id];
  const bool named = element.nat > 0 || (forToe && IsSpecialElementKind(id));
  // The dashes mark an element that gets no name here; its row stays in the list and keeps its
  // number.
  if (!named) return u"------";
  return Format(forToe ? u"%.30s  (%s %d/%d)" : u"%.30s (%s %d/%d)", element.name, gNationAbbrevs[element.nat],
                element.month, element.year % 100);
}

void PickGroundElement(int id) {
  if (ReturnsTo(kWindowEditorUnits)) {
    gEditGroundElement = id;
    CurrentUnit().sqd[gEditElementSlot].u = static_cast<int16_t>(id);
  } else if (ReturnsTo(kWindowEditorToe) && gObList.contains(gToeDisplayOb)) {
    gEditGroundElement = id;
    gObList[gToeDisplayOb].sqd[gEditElementSlot] = static_cast<int16_t>(id);
  } else if (ReturnsTo(kWindowEditorGroundElements)) {
    // Here gEditGroundElement is also the record under edit, and a search in the picker moves it.
    // Setting it back to the target returns the editor to the element it was working on instead of
    // the last hit.
    gEditGroundElement = gGroundPickTarget;
    // One picker serves two purposes for this editor. The flag is read and cleared in one step, so
    // a request to copy holds for a single pick and the next one sets the upgrade.
    if (std::exchange(gGroundPickCopies, false)) {
      gGroundElements[gGroundPickTarget] = gGroundElements[id];
      // The assignment above brings over the whole record, so the upgrade is reset to keep the
      // copy from inheriting the source's.
      gGroundElements[gGroundPickTarget].upgrade = 0;
    } else {
      gGroundElements[gGroundPickTarget].upgrade = static_cast<int16_t>(id);
    }
  }
  ClosePicker(kWindowPickGroundElement);
}

void ClearGroundElementPick() {
  if (ReturnsTo(kWindowEditorUnits)) {
    gEditGroundElement = 0;
    elementSlot_s& slot = CurrentUnit().sqd[gEditElementSlot];
    // Element and count are cleared together, or the slot would keep a quantity of nothing.
    slot.u = slot.num = 0;
  } else if (ReturnsTo(kWindowEditorToe) && gObList.contains(gToeDisplayOb)) {
    gEditGroundElement = 0;
    oblist_s& toe = gObList[gToeDisplayOb];
    toe.sqd[gEditElementSlot] = toe.sqdNum[gEditElementSlot] = 0;
  } else if (ReturnsTo(kWindowEditorGroundElements)) {
    gGroundElements[gEditGroundElement].upgrade = 0;
  }
  ClosePicker(kWindowPickGroundElement);
}

// From the template editor only the elements that fit the template's nation are offered.
bool ListsGroundElement(int id, NationId nation) {
  // A nation below 1 gives nothing to filter by, so the whole table is listed, as it is for the
  // other editors. Element 0 stays in whatever the nation.
  if (!ReturnsTo(kWindowEditorToe) || id == 0 || nation < 1) return true;
  return gGroundElements[id].nat == nation || GroundTypeFitsRole(nation, id) || IsSpecialElementKind(id);
}

// Declared ahead because the ground element picker draws this heading, while its definition stands
// with the templates below.
void AddToeHeading(int step);

void BuildGroundElementPicker(int window) {
  const bool fromToe = ReturnsTo(kWindowEditorToe);
  const NationId nation = fromToe ? gObList.get(gToeDisplayOb).nat : 0;
  Picker picker{
      .window = window, .title = u"PICK GROUND ELEMENT", .exitTooltip = u"Exit Pick Ground Element", .exit = [] {
        ClosePicker(kWindowPickGroundElement);
      }};
  for (int id = 0; id < kGroundElementSlots; ++id) {
    // The filter leaves gaps, so a row carries its element number; PickGroundElement needs that
    // number, not the position in the list.
    if (ListsGroundElement(id, nation)) picker.rows.push_back({id, GroundElementRow(id, fromToe)});
  }
  picker.choose = PickGroundElement;
  picker.current = gEditGroundElement;
  picker.searchText = [](int id) { return Format(u"%s", gGroundElements[id].name); };
  picker.sourceSize = kGroundElementSlots;
  picker.searchCurrent = &gEditGroundElement;
  picker.pickCaption = Format(u"PICK: %s", gGroundElements.get(gEditGroundElement).name);
  // Read at the click, so PICK takes the element the search last moved to through searchCurrent.
  // The caption above is fixed when the picker is built.
  picker.pick = [] { PickGroundElement(gEditGroundElement); };
  picker.none = ClearGroundElementPick;
  BuildPicker(picker);

  const int step = TextHeight(FONT_EDITOR) + 1;
  if (ReturnsTo(kWindowEditorUnits)) {
    AddUnitHeading(step, true);
    AddUnitSlotTable(true);
  } else if (fromToe) {
    AddToeHeading(step);
  }
}

// --- Templates ---

void AddToeSlotTable(const oblist_s& toe) {
  const int step = TextHeight() + 1;
  AddText(10, 101, u"WID");
  AddText(60, 101, u"QTY");
  AddText(110, 101, u"GROUND ELEMENT");
  // A template keeps elements and counts in two parallel arrays and holds no experience, hence no
  // EXP column as in the unit's table.
  for (int k = 0; k < kElementSlots; ++k) {
    const int y = 120 + k * step;
    AddText(10, y, u"%4.4d", toe.sqd[k]);
    AddText(60, y, u"%d", toe.sqdNum[k]);
    AddText(110, y, u"%.30s", gGroundElements.get(toe.sqd[k]).name);
  }
}

void AddToeHeading(int step) {
  const oblist_s& toe = gObList.get(gToeDisplayOb);
  SelectFont(FONT_EDITOR);
  AddText(1, 4 * step, u"OB: %d", gToeDisplayOb);
  SelectFont(FONT_MEDIUM);
  AddText(110, 4 * step - 7, u"%.20s %.25s", toe.name, toe.suffix).Color(GC_FILTER_ON);
  SelectFont(FONT_EDITOR);
  AddToeSlotTable(toe);
}

void PickToe(int id) {
  if (ReturnsTo(kWindowEditorUnits)) {
    CurrentUnit().type = static_cast<int16_t>(id);
  } else if (ReturnsTo(kWindowEditorToe) && gObList.contains(gObCopyTarget) && gObCopyTarget > 0) {
    // A copy and an upgrade are both picked for the template editor, and a positive gObCopyTarget
    // tells them apart, so this branch must come before the upgrade. The whole record is replaced,
    // and the editor is then turned to the copy.
    gObList[gObCopyTarget] = gObList[id];
    gToeDisplayOb = gObCopyTarget;
  } else if (ReturnsTo(kWindowEditorToe) && gObList.contains(gToeDisplayOb)) {
    gObList[gToeDisplayOb].upgrade = static_cast<int16_t>(id);
  }
  ClosePicker(kWindowPickToe);
}

void AddToeEditorHeading(int step) {
  const oblist_s& toe = gObList.get(gToeDisplayOb);
  const oblist_s& upgrade = gObList.get(toe.upgrade);
  AddText(10, 4 * step, u"OB: %d", gToeDisplayOb);
  AddText(110, 4 * step, u"%.20s %.25s", toe.name, toe.suffix);
  AddText(10, 5 * step, u"Upgrade: %d", toe.upgrade);
  AddText(110, 5 * step, u"%.20s %.25s", upgrade.name, upgrade.suffix);
  AddText(451, 8 * step, u"Class: %s", gObTypeNames[toe.type]);
  AddText(451, 9 * step, u"Nation: %s", gNationNames[toe.nat]);
  AddText(451, 11 * step, u"First Year:  %d", toe.firstYear);
  AddText(451, 12 * step, u"First Month: %d", toe.firstMonth);
  AddText(451, 14 * step, u"Last Year:   %d", toe.lastYear);
  AddText(451, 15 * step, u"Last Month:  %d", toe.lastMonth);
  AddToeSlotTable(toe);
}

void BuildToePicker(int window) {
  const bool copies = ReturnsTo(kWindowEditorToe) && gObCopyTarget > 0;
  const std::u16string title = copies ? Format(u"PICK TOE(OB) TO COPY (%d)", gObCopyTarget) : u"PICK TOE(OB)";
  Picker picker{.window = window, .title = title, .exitTooltip = u"Exit Pick TOE(OB)", .exit = [] {
                  ClosePicker(kWindowPickToe);
                }};
  for (int id = 0; id < gObList.size(); ++id) {
    // The name takes no room in the row, which shows the suffix alone; FIND and PICK name the whole template.
    picker.rows.push_back({id, Format(u"----  %s", gObList[id].suffix)});
  }
  picker.choose = PickToe;
  picker.current = std::max(gToeDisplayOb - 10, 0);
  const bool fromUnits = ReturnsTo(kWindowEditorUnits);
  // The search moves gToeDisplayOb. That suits the units editor, where it is merely the template
  // being looked at. For the template editor it is the record under edit, to which PickToe writes
  // the upgrade, so no search is set up there.
  if (fromUnits) {
    picker.searchText = [](int id) { return Format(u"%s %s", gObList[id].name, gObList[id].suffix); };
    picker.sourceSize = gObList.size();
    picker.searchCurrent = &gToeDisplayOb;
  }
  BuildPicker(picker);

  const int step = TextHeight(FONT_EDITOR) + 1;
  if (fromUnits) {
    AddUnitHeading(step, false);
    AddUnitTypeLines(351, 8, step);
    const oblist_s& toe = gObList.get(gToeDisplayOb);
    AddTextButton(
        19,
        [] {
          // Stores the template that gToeDisplayOb names at the click, with the same effect on the
          // unit as choosing its row through PickToe.
          CurrentUnit().type = static_cast<int16_t>(gToeDisplayOb);
          ClosePicker(kWindowPickToe);
        },
        351, 18 * step, u"PICK: %s %s", toe.name, toe.suffix);
    AddUnitSlotTable(true);
  } else if (ReturnsTo(kWindowEditorToe)) {
    AddToeEditorHeading(step);
  }
}

// --- Nations ---

constexpr int kHiddenNations[] = {14, 31, 33, 34, 35, 36, 39};
// Number 40 is drawn as a line and is not a nation to pick; 41 to 63 follow it.
constexpr int kNationSeparator = 40;

// The map's brushes take a nation only in their own modes.
void PickNationForMap(NationId nation) {
  if (IsMapEditing(MapEditMode::City)) gMapEdit.cityNation = nation;
  if (IsMapEditing(MapEditMode::Nation)) gMapEdit.hexNation = nation;
}

void PickNationForAirGroup(NationId nation) {
  if (gEditAirDivMode && gAirDivs.divs.contains(gEditAirDiv)) {
    airDiv_c& div = gAirDivs.divs[gEditAirDiv];
    div.nat = static_cast<int16_t>(nation);
    // The side is derived along with the nation, so a new nation cannot leave the old side behind.
    div.player = static_cast<int16_t>(NationSide(nation));
  } else {
    gAirGroups[gEditAirGroup].nat = static_cast<int16_t>(nation);
  }
  airGroup_s& group = gAirGroups[gEditAirGroup];
  // The group is made either Soviet or Axis: a nation on neither side counts as Axis. The air
  // division above keeps whatever NationSide returns.
  group.player = NationSide(group.nat) == kSideSoviet ? kSideSoviet : kSideAxis;
}

void PickNation(int nation) {
  // The calling screen decides which record gets the nation. A screen not named here gets no
  // write, and the picker still closes.
  switch (gReturnScreen) {
    case kWindowEditorUnits: CurrentUnit().nat = static_cast<int16_t>(nation); break;
    case kWindowEditorToe:
      if (gObList.contains(gToeDisplayOb)) gObList[gToeDisplayOb].nat = static_cast<int16_t>(nation);
      break;
    case kWindowEditorAircraft: gAircraft[gEditAircraft].nat = static_cast<int16_t>(nation); break;
    case kWindowEditorGroundElements: gGroundElements[gEditGroundElement].nat = static_cast<int16_t>(nation); break;
    case kWindowEditorLocations: gCities[gSelectedCity].nat = static_cast<int16_t>(nation); break;
    case kWindowEditorAirGroups: PickNationForAirGroup(nation); break;
    case kWindowEditorLeaders: gLeaders[gEditLeader].nat = static_cast<uint8_t>(nation); break;
    case kWindowMap:
      if (!IsMapEditing()) break;
      PickNationForMap(nation);
      // The map needs its top bar back as well, which ClosePicker would not reopen, so this case
      // does its own closing and returns. Outside map editing nothing is stored and the ordinary
      // close follows.
      ClosePanel(kWindowPickNation);
      OpenPanel(kWindowTopBar);
      OpenPanel(kWindowMap);
      return;
    default: break;
  }
  ClosePicker(kWindowPickNation);
}

void BuildNationPicker(int window) {
  Picker picker{.window = window,
                .title = u"PICK NATIONALITY",
                .exitTooltip = u"Exit Pick Nation",
                .exit = [] { ClosePicker(kWindowPickNation); },
                .titleDrop = 10};
  const WindowKey screen = gCurrentScreen;
  // For a leader the list ends with the line itself: 0 to 40 less the 7 hidden numbers gives 34
  // rows. Other screens go on to 63 and get 57.
  const int last = ReturnsTo(kWindowEditorLeaders) ? kNationSeparator : 63;
  for (int id = 0; id <= last; ++id) {
    if (std::ranges::find(kHiddenNations, id) != std::end(kHiddenNations)) continue;
    if (id == kNationSeparator) {
      // The line between the nations and what follows them.
      picker.rows.push_back({.index = id, .text = u"_________________________________", .plain = true});
    } else {
      picker.rows.push_back({id, Format(u"%s", gNationNames[id])});
    }
  }
  picker.choose = PickNation;
  BuildPicker(picker);
  // The nation picker leaves the screen in front as it was.
  gCurrentScreen = screen;

  const int step = TextHeight(FONT_EDITOR) + 1;
  if (ReturnsTo(kWindowEditorUnits)) {
    AddUnitHeading(step, true);
    AddUnitTypeLines(401, 4, step);
    AddUnitSlotTable(true);
  }
}

// --- A leader's unit ---

void ExitUnitPicker() {
  // This picker goes back to the leaders editor whatever gReturnScreen holds, unlike ClosePicker.
  ClosePanel(kWindowPickUnit);
  OpenPanel(kWindowEditorLeaders);
}

void PickUnitForLeader(UnitId unit) {
  // Leader and unit point at each other, so both old partners are released before the new pair is
  // joined. If leader 7 has unit 20 and picks unit 30, which leader 9 holds, then leader 9 loses
  // its unit, unit 20 loses its leader, and 30 and 7 are linked. Joining first would make the
  // later steps undo the new link. Picking the pair that already exists just restores it.
  const LeaderId leader = gEditLeader;
  if (const int previous = gUnits[unit].leader; previous > 0 && gLeaders.contains(previous))
    gLeaders[previous].unit = 0;
  if (const int previous = gLeaders[leader].unit; previous > 0 && gUnits.contains(previous))
    gUnits[previous].leader = 0;
  gUnits[unit].leader = static_cast<int16_t>(leader);
  gLeaders[leader].unit = static_cast<int16_t>(unit);
  ExitUnitPicker();
}

// A hit moves the current unit; the list stays where it is.
void SearchUnitsForLeader() {
  // The search goes on from the current unit, so NEXT steps from hit to hit, and without a hit the
  // selection stays.
  if (const std::optional<UnitId> hit =
          FindNextPickerRow(gSelectedUnit, kUnitSlots, UnitEditorLabel, ToWide(gPickSearchText))) {
    gSelectedUnit = *hit;
  }
  InvalidateWindow(kWindowPickUnit);
}

// Smaller than the other pickers, with its list at the right edge and its buttons in the middle.
void BuildUnitPicker(int window) {
  const int step = SelectLineFont(FONT_SMALL);
  gCurrentScreen = kWindowPickUnit;
  SetPanelGeometry(window, 0, 0, ScreenWidth(), ScreenHeight(), ScreenWidth(), ScreenHeight());
  AddTextButton(1, ExitUnitPicker, 1, 10, u"Exit");
  AddText(601, 10, u"Pick Unit").Color(GC_FILTER_ON);
  // A unit takes two buttons, one for its number and one for its name, hence twice the slots.
  CurrentElementList()->Reserve(2 * kUnitSlots);
  for (UnitId id = 0; id < kUnitSlots; ++id) {
    const auto pick = [id] { PickUnitForLeader(id); };
    // Unit 0 starts two lines down, level with the top of the scroll area set below.
    const int y = (id + 2) * step;
    // Both buttons share the id of 100 plus the unit number, and SetScrollArea names the current
    // unit by the same sum. A change of the offset has to be made in all three places.
    AddScrollTextButton(100 + id, pick, 601, y, u"%4.4d)", id);
    AddScrollTextButton(100 + id, pick, 660, y, u"---- %s %s", gUnits[id].name, ToeOf(id).suffix);
  }
  SetScrollArea(kScrollVertical, 600, 2 * step, 1000, gCurrentPanel->height - 20, 100 + gSelectedUnit);

  AddTextButton(
      15,
      [] {
        // The old text is emptied before the prompt, and the search then runs on whatever the
        // prompt leaves.
        gPickSearchText[0] = '\0';
        PromptNarrowText(gPickSearchText, sizeof gPickSearchText, u"Enter Search String");
        SearchUnitsForLeader();
      },
      201, 4 * step, u"FIND:     %s", u"");
  AddText(231, 4 * step, u"          %s", gPickSearchText);
  AddTextButton(16, SearchUnitsForLeader, 201, 5 * step, u"NEXT");
  AddTextButton(
      17, [] { PickUnitForLeader(gSelectedUnit); }, 201, 7 * step, u"PICK: %s", UnitEditorLabel(gSelectedUnit));
}

// --- Weapon facings ---

constexpr std::u16string_view kFacingNames[] = {u"Fwd", u"Side", u"Rear", u"Turret", u"BT",  u"TR", u"BR",
                                                u"SM",  u"----", u"----", u"----",   u"Int", u"Ext"};
// Codes 8 to 10 are the dashes in the table above. They keep their places so that a name's index
// is the code that is stored: Int is 11 and Ext 12.
constexpr bool IsPickableFacing(int code) { return code < 8 || code > 10; }

void PickWeaponFacing(int facing) {
  const int slot = gEditElementSlot;
  if (ReturnsTo(kWindowEditorGroundElements)) {
    gGroundElements[gEditGroundElement].wpnFace[slot] = static_cast<int16_t>(facing);
  } else if (ReturnsTo(kWindowEditorAircraft)) {
    aircraft_s& aircraft = gAircraft[gEditAircraft];
    // A set below 1 means the aircraft's own weapons; higher ones are counted from 1, so set 1 is
    // ws[0]. The reference lets one assignment serve both.
    int16_t& face = gEditWeaponSet < 1 ? aircraft.wpnFace[slot] : aircraft.ws[gEditWeaponSet - 1].wpnFace[slot];
    face = static_cast<int16_t>(facing);
  }
  ClosePicker(kWindowPickWeaponFacing);
}

void BuildWeaponFacingPicker(int window) {
  Picker picker{.window = window,
                .title = u"PICK WEAPON FACING",
                .exitTooltip = u"Pick Weapon Facing",
                .exit = [] { ClosePicker(kWindowPickWeaponFacing); },
                .titleDrop = 10};
  for (int code = 0; code < static_cast<int>(std::size(kFacingNames)); ++code) {
    // The dashed codes are added as plain rows instead of being skipped, the same way the nation
    // picker adds its line.
    picker.rows.push_back(
        {.index = code, .text = std::u16string(kFacingNames[code]), .plain = !IsPickableFacing(code)});
  }
  picker.choose = PickWeaponFacing;
  BuildPicker(picker);
}

}  // namespace

void RegisterUnitsEditorWindows() {
  constexpr int kEditorLayer = 200;
  RegisterPanel(kWindowEditorUnits, BuildUnitsEditor, kEditorLayer);
  SetPanelDrawCallback(kWindowEditorUnits, DrawPickerBackground);
  // A new picker needs an entry here, which gives it its builder and its layer.
  const std::pair<WindowKey, PanelCallback> pickers[] = {
      {kWindowPickGroundElement, BuildGroundElementPicker},
      {kWindowPickToe, BuildToePicker},
      {kWindowPickNation, BuildNationPicker},
      {kWindowPickUnit, BuildUnitPicker},
      {kWindowPickWeaponFacing, BuildWeaponFacingPicker},
  };
  for (const auto& [key, build] : pickers) {
    RegisterPanel(key, build, kEditorLayer);
    // The unit picker does not use BuildPicker, and it goes without the pickers' background too.
    if (key != kWindowPickUnit) SetPanelDrawCallback(key, DrawPickerBackground);
  }
}

void OpenUnitEditorRecord(UnitId unit) {
  // Saved before the switch below, so that it names the screen the call came from.
  gReturnScreen = gCurrentScreen;
  // A number out of range lands on the nearest slot: -5 selects unit 0, and kUnitSlots selects the
  // last one.
  gSelectedUnit = std::clamp(unit, 0, kUnitSlots - 1);
  gUnitsEditor.scrollToCurrent = true;
  // From a display over the map: the map goes too, as it does for the editor's other screens.
  ClosePanel(kWindowMap);
  ClosePanel(kWindowTopBar);
  SwitchEditorScreen(kWindowEditorUnits);
}

}  // namespace qv
