/*
 * Builds one picker panel that does five jobs, told apart by the return screen and the mode flags.
 * A choice can be made in two ways: a click on a row writes that row at once, while FIND and NEXT
 * move a separate current row that PICK then writes. Unit and location picks go through
 * WritePickedUnit, which hands them to the rename, air group or unit rules; AOG picks go through
 * WritePickedAirDiv or PickSearchedAirDiv. These writers end by closing the panel and opening
 * gReturnScreen, so that has to be set before the picker opens.
 */
#include "ui/editor/hq_picker.h"

#include <optional>

#include "engine/dialogs/prompts.h"
#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/gui/panels.h"
#include "engine/gui/windows.h"
#include "engine/text/format.h"
#include "engine/text/unicode.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/air/aog/air_div.h"
#include "game/air/aog/membership.h"
#include "game/data/air_group.h"
#include "game/data/city.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/editor/hq_picks.h"
#include "game/rules/hex/sides.h"
#include "game/rules/unit/unit_description.h"
#include "game/state/screen.h"
#include "game/state/selection.h"
#include "ui/editor/editor_frame.h"
#include "ui/editor/picker_frame.h"

namespace qv {

namespace {

enum class Mode { Rename, AirHq, AirDiv, AirBase, HqUnit };

constexpr int kAirHqGroupType = 4;

int gPickerUnit = 0;  // the row that FIND, NEXT and PICK work on: a unit, or kCityLocationBase + a location

bool FromAirGroups() { return gReturnScreen == kWindowEditorAirGroups; }

// The order of the tests is their priority: a rename wins over the rest, and the air HQ flag wins
// over the AOG flag. The two air flags count only with the air groups editor as return screen, so
// one left set does not change what the units editor gets.
Mode CurrentMode() {
  if (gPickUnitToRename) return Mode::Rename;
  if (FromAirGroups() && gPickAirHq) return Mode::AirHq;
  if (FromAirGroups() && gPickAirDiv) return Mode::AirDiv;
  if (FromAirGroups()) return Mode::AirBase;
  return Mode::HqUnit;
}

std::u16string_view ModeTitle(Mode mode) {
  switch (mode) {
    case Mode::Rename: return u"PICK UNIT TO RENAME";
    case Mode::AirHq: return u"PICK AIR HQ";
    case Mode::AirDiv: return u"PICK AIR OPERATONAL GROUP";
    case Mode::AirBase: return u"PICK AIR BASE";
    case Mode::HqUnit: return u"PICK HQ UNIT";
  }
  return {};
}

// The AOG editor opened the picker on one of its AOGs.
bool HasCurrentAirDiv() { return FromAirGroups() && gEditAirDivMode && gAirDivs.IsValid(gEditAirDiv); }

std::u16string UnitLabel(UnitId id) { return Format(u"%s %s", gUnits.get(id).name, ToeOf(id).suffix); }

// An id that the table does not contain gives an empty name, so an air group's airDivIndex can be
// passed in unchecked.
std::u16string AirDivName(AirDivId id) {
  return gAirDivs.divs.contains(id) ? gAirDivs.divs[id].name : std::u16string();
}

void BackToScreen() {
  ClosePanel(kWindowPickHqUnit);
  OpenPanel(gReturnScreen);
}

// Drops both air flags, so that a cancelled air pick does not carry its mode into the next
// opening.
void LeavePicker() {
  gPickAirDiv = false;
  gPickAirHq = false;
  BackToScreen();
}

// --- Units and locations ---

bool ListsUnit(Mode mode, UnitId id) {
  const unit_s& unit = gUnits[id];
  switch (mode) {
    case Mode::AirBase: return id == 0 || unit.hq == kHqAirBase;
    case Mode::AirHq:
      // An air group of type 4 is offered the units whose hq passes IsHqLevel, the other types
      // those with a nonzero airHq. Row 0 is listed for both, whatever its record holds.
      if (gAirGroups.get(gEditAirGroup).type == kAirHqGroupType) return id == 0 || IsHqLevel(unit.hq);
      return id == 0 || unit.airHq != 0;
    case Mode::Rename: return unit.renameUnit < 1;
    default: return true;
  }
}

void WriteForAirGroups(Mode mode, int value, bool rowClick) {
  // The air groups list has no location rows, but gPickerUnit outlives a visit, so PICK can still
  // bring a location here from the units editor. Nothing is written then, though the picker
  // closes.
  if (value > kCityLocationBase) return;
  if (mode == Mode::AirBase) {
    if (FitsAirBasePick(value)) SetAirGroupBase(gEditAirGroup, value);
    return;
  }
  if (!FitsAirHqPick(value, gEditAirGroup, rowClick)) return;
  if (gEditAirDivMode) {
    // In the AOG half, PICK writes only when HasCurrentAirDiv holds; a row click skips that test
    // and relies on Find alone.
    if (rowClick || HasCurrentAirDiv()) {
      if (airDiv_c* div = gAirDivs.Find(gEditAirDiv)) div->SetHq(value);
    }
  } else {
    SetAirGroupHq(gEditAirGroup, value);
  }
}

// One number carries three meanings, told apart by range: kCityLocationBase and above is a
// location, 0 takes the HQ away, and what lies between is the id of the new higher HQ.
void WriteForUnits(int value) {
  const UnitId unit = gSelectedUnit;
  if (value >= kCityLocationBase) {
    // Location 0 is no place; taking its row for a unit id would make the unit's higher HQ a unit that isn't there.
    if (value > kCityLocationBase) PlaceUnitAtLocation(unit, CityOfLocation(value));
  } else if (value == 0) {
    gUnits[unit].atCity = 0;
    SetUnitHq(unit, 0);
  } else {
    SetUnitHq(unit, value);
  }
}

void WritePickedUnit(int value, bool rowClick) {
  // Read before a flag is cleared below, since CurrentMode works from those flags.
  const Mode mode = CurrentMode();
  if (mode == Mode::Rename) {
    MakeRenameEntry(gSelectedUnit, value, !rowClick);
    // The rename flag outranks the other modes, so if it stayed set the next opening would be a
    // rename again.
    gPickUnitToRename = false;
  } else if (FromAirGroups()) {
    WriteForAirGroups(mode, value, rowClick);
  } else {
    WriteForUnits(value);
  }
  if (rowClick) gPickAirHq = false;
  BackToScreen();
}

void SearchUnits(bool find) {
  if (find) {
    gPickSearchText[0] = '\0';
    PromptNarrowText(gPickSearchText, sizeof gPickSearchText, u"Enter Search String");
  }
  // NEXT reuses the text of the last FIND. Without a hit the current row stays, and PICK still
  // offers it.
  if (const std::optional<int> hit = FindNextHqPickerRow(gPickerUnit, ToWide(gPickSearchText))) gPickerUnit = *hit;
  InvalidateWindow(kWindowPickHqUnit);
}

void AddUnitRows(Picker& picker, Mode mode) {
  picker.rows.reserve(kUnitSlots + (FromAirGroups() ? 0 : kCitySlots));
  for (UnitId id = 0; id < kUnitSlots; ++id) {
    if (ListsUnit(mode, id)) picker.rows.push_back({id, UnitLabel(id)});
  }
  if (FromAirGroups()) return;
  // The locations follow the units; their rows carry kCityLocationBase + the location id, and show the location id.
  for (CityId id = 0; id < kCitySlots; ++id) {
    picker.rows.push_back({.index = kCityLocationBase + id, .text = Format(u"%s", gCities[id].name), .number = id});
  }
}

void AddUnitInfo(int step) {
  const int row = gPickerUnit;
  // The row can be a location index and no unit id, so the record is asked for through get and not
  // indexed directly.
  const unit_s& unit = gUnits.get(row);
  AddText(10, 4 * step, u"Unit: %d", row);
  AddText(110, 4 * step - 7, u"%.20s %.25s", unit.name, ToeOf(unit).suffix).Color(GC_FILTER_ON);
  AddText(10, 5 * step, u"HHQ: %d", static_cast<int>(unit.hhq));
  AddText(110, 5 * step, UnitLabel(unit.hhq));
  AddText(401, 4 * step, u"Type:    %d", unit.type);
  AddText(401, 5 * step, u"HQ Type: %d", unit.hq);
  AddText(401, 6 * step, u"Loc:     %d,%d", unit.x, unit.y);
}

void AddUnitPickButton(int step) {
  const int row = gPickerUnit;
  // The handler reads gPickerUnit at the click, while the label below comes from the row at build
  // time. They agree because SearchUnits invalidates the window after moving the row.
  const auto pick = [] { WritePickedUnit(gPickerUnit, false); };
  if (row >= kCityLocationBase) {
    AddTextButton(17, pick, 10, 17 * step, u"PICK:  City:  %s", gCities.get(CityOfLocation(row)).name);
  } else {
    AddTextButton(17, pick, 10, 17 * step, u"PICK: %s", UnitLabel(row));
  }
}

// --- Air operational groups ---

bool ListsAirDiv(AirDivId id) {
  if (id == 0) return true;
  // With an AOG being edited, the list holds what that AOG may join, or everything when Find does
  // not know it. For an air group it holds the AOGs whose nation is on the group's side.
  if (gEditAirDivMode) {
    const airDiv_c* current = gAirDivs.Find(gEditAirDiv);
    return current == nullptr || current->CanJoin(gAirDivs.divs[id]);
  }
  return NationSide(gAirDivs.divs[id].nat) == gAirGroups.get(gEditAirGroup).player;
}

void WritePickedAirDiv(AirDivId id) {
  // An id that is not valid means none: the edited AOG gets parent 0, or the air group leaves the
  // AOG that its airDivIndex names.
  const bool valid = gAirDivs.IsValid(id);
  if (gEditAirDivMode) {
    if (airDiv_c* current = gAirDivs.Find(gEditAirDiv)) current->SetParent(valid ? id : 0);
  } else if (valid) {
    gAirDivs.AssignAirGroup(gEditAirGroup, id, true);
  } else {
    DetachAirGroup(gEditAirGroup, gAirGroups.get(gEditAirGroup).airDivIndex);
  }
  gPickAirDiv = false;
  BackToScreen();
}

// PICK puts the current air group into the AOG that the search has made current, in either half of the editor.
void PickSearchedAirDiv() {
  gAirDivs.AssignAirGroup(gEditAirGroup, gEditAirDiv, true);
  gPickAirDiv = false;
  BackToScreen();
}

void SearchAirDivs(bool find) {
  if (find) {
    gPickSearchText[0] = '\0';
    PromptNarrowText(gPickSearchText, sizeof gPickSearchText, u"Enter Search String");
  }
  const std::u16string needle = ToWide(gPickSearchText);
  const int count = gAirDivs.Count();
  const auto matches = [&needle](AirDivId id) { return WideStrContains(gAirDivs.divs[id].name, needle, true); };
  if (!needle.empty()) {
    // Two passes make the search wrap. With AOG 5 current and a count of 8 it tries 6 and 7, then
    // starts again at 1, so AOG 5 is reached once more if nothing else matches. Index 0 is not
    // tried.
    for (int pass = 0, from = gEditAirDiv + 1; pass < 2; ++pass, from = 1) {
      for (AirDivId id = std::max(from, 1); id < count; ++id) {
        if (matches(id)) {
          gEditAirDiv = id;
          InvalidateWindow(kWindowPickHqUnit);
          return;
        }
      }
    }
  }
  InvalidateWindow(kWindowPickHqUnit);
}

void AddAirDivRows(Picker& picker) {
  for (AirDivId id = 0; id < gAirDivs.Count(); ++id) {
    if (ListsAirDiv(id)) picker.rows.push_back({id, gAirDivs.divs[id].name});
  }
  picker.choose = WritePickedAirDiv;
  picker.current = gEditAirDiv;
}

void AddAirInfo(int step) {
  if (HasCurrentAirDiv()) {
    AddText(10, 4 * step, u"Air Operational Group: %s  ", AirDivName(gEditAirDiv));
    return;
  }
  const airGroup_s& group = gAirGroups.get(gEditAirGroup);
  AddText(10, 4 * step, u"Air Group: %d  (%d)", gEditAirGroup, group.airDivIndex);
  AddText(10, 6 * step - 7, u"%.20s (%.20s)", group.name, AirDivName(group.airDivIndex)).Color(GC_FILTER_ON);
}

void AddSearchButtons(int step, bool airDivs) {
  AddTextButton(
      15, [airDivs] { airDivs ? SearchAirDivs(true) : SearchUnits(true); }, 651, 8 * step, u"FIND:     %s", u"");
  AddText(681, 8 * step, u"          %s", gPickSearchText);
  AddTextButton(
      16, [airDivs] { airDivs ? SearchAirDivs(false) : SearchUnits(false); }, 651, 9 * step, u"NEXT");
}

void BuildHqPicker(int window) {
  const Mode mode = CurrentMode();
  Picker picker{.window = window, .title = ModeTitle(mode), .exitTooltip = u"Exit Pick HQ Unit", .exit = LeavePicker};
  if (mode == Mode::AirDiv) {
    AddAirDivRows(picker);
  } else {
    AddUnitRows(picker, mode);
    picker.choose = [](int row) { WritePickedUnit(row, true); };
    // The list marks gSelectedUnit, while FIND, NEXT and PICK work on gPickerUnit, so the marked
    // row and the PICK label can differ.
    picker.current = gSelectedUnit;
  }
  BuildPicker(picker);

  const int step = TextHeight(FONT_EDITOR) + 1;
  SelectFont(FONT_EDITOR);
  // The air details and the unit details use the same rows of the screen, so just one of them is
  // drawn: AOG mode returns before AddUnitInfo, and a current AOG suppresses it.
  const bool airInfo = FromAirGroups() && (mode == Mode::AirDiv || HasCurrentAirDiv());
  if (airInfo) AddAirInfo(step);
  if (mode == Mode::AirDiv) {
    AddSearchButtons(step, true);
    AddTextButton(17, PickSearchedAirDiv, 10, 17 * step, u"PICK: %s  (%d)", AirDivName(gEditAirDiv), gEditAirDiv);
    return;
  }
  if (!HasCurrentAirDiv()) AddUnitInfo(step);
  AddSearchButtons(step, false);
  AddUnitPickButton(step);
}

}  // namespace

void RegisterHqPickerWindow() {
  RegisterPanel(kWindowPickHqUnit, BuildHqPicker, 200);
  SetPanelDrawCallback(kWindowPickHqUnit, DrawPickerBackground);
}

}  // namespace qv
