/*
 * Lays out the units editor window and handles clicks on its header. BuildUnitsEditor draws from
 * gSelectedUnit and gUnitsEditor; the edit handlers defined here change a unit's record and then
 * call RefreshUnitsEditor to have the window built again. A renameUnit of 1 or more marks a rename
 * entry, which gets the rename view in place of the counter, element slots, link panels and field
 * column. The header has to be laid out before the slots, since its return value says where they
 * start. Building also writes to records: it resets tag numbers outside the tag table and stores
 * loaded symbol art.
 */
#include "ui/editor/units/units_editor.h"

#include <algorithm>
#include <utility>

#include "engine/dialogs/prompts.h"
#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/gui/panels.h"
#include "engine/gui/windows.h"
#include "engine/text/format.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/leader.h"
#include "game/data/object_code.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/editor/unit_records.h"
#include "game/events/tags.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/unit/combat_value.h"
#include "game/rules/unit/unit_description.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/screen.h"
#include "game/state/selection.h"
#include "game/theatre/theater_box.h"
#include "ui/editor/asked_record.h"
#include "ui/editor/editor_frame.h"
#include "ui/editor/event_editor_state.h"
#include "ui/editor/picker_frame.h"
#include "ui/editor/tag_picker_view.h"
#include "ui/editor/units/unit_actions.h"
#include "ui/map/art/counter_faces.h"
#include "ui/map/art/record_art.h"
#include "ui/map/art/unit_art.h"
#include "ui/map/zoom.h"

namespace qv {

namespace {

constexpr int kRowId = 100;
constexpr Color kArrivingColor = 0xFF11EE00;
constexpr Color kLateColor = 0xFF00EEEE;
constexpr Color kRenameColor = 0xFFF9EB07;
constexpr Color kInBoxColor = 0xFFDE18EA;
// Dimmed against the white of a unit on the map, yet legible on our dark panels.
constexpr Color kOffMapColor = 0xFF909090;
constexpr Color kFilterOnColor = 0xFFFF8040;

unit_s& Current() { return gUnits[gSelectedUnit]; }

bool IsUnitId(int id) { return id >= 0 && id < kUnitSlots; }
// Number 0 stands for no tag, so the valid ones run from 1 to size - 1: a table of five entries
// holds tags 1 to 4. IsBox treats theatre boxes the same way.
bool IsTag(int tag) { return tag >= 1 && tag < gEventTags.size(); }
bool IsBox(int box) { return box >= 1 && box < gTheaterBoxes.size(); }

// --- The counter ---

// The attack value that the counter shows: none for a routed, depleted or HQ unit, and at least 1 for the rest.
int CounterAttack(UnitId id) {
  const unit_s& unit = gUnits[id];
  if (unit.routed != 0 || unit.hq > 0 || TestUnitAndAttached(id)) return 0;
  const int value = UnitEffectiveCombatValue(id, CombatRole::Attack);
  // Whole hundreds, rounded down, except that 0 to 99 is raised to 1: 40 gives 0 + 1 = 1, 199
  // gives 1 and 250 gives 2.
  return value < 100 ? value / 100 + 1 : value / 100;
}

void AddUnitCounter(int step) {
  const UnitId id = gSelectedUnit;
  unit_s& unit = Current();
  const int top = 5 * step;
  // Drawn as the map draws it close up, whatever the enemy knows of it.
  const uint8_t detect = std::exchange(unit.detect, 10);
  const auto addPart = [top](int slot, Color tint) { AddImageToElement(slot, 401, top, 451, top + 50, tint); };
  AddElement(kPlaceFixed, 401, top);
  addPart(GetCounterBaseTexture(id, kCounter76), kWhite);
  addPart(UnitTypeSymbolArt(id, kCounter76), UnitArmyColor(id));
  addPart(UnitSizeMarkerArt(id, kCounter76), kWhite);
  if (unit.routed != 0) addPart(GetRoutedMarkerArt(id, kCounter76), kWhite);
  addPart(UnitMapModeLevel(id, kCounter76), kWhite);
  addPart(GetUnitMoveMarkerTexture(id, kCounter76), kWhite);

  const int attack = CounterAttack(id);
  // Shifts the text to the left as it gets longer, to keep it about the middle of the counter: 7-8
  // starts at 394 + 18 + 4 = 416, and 15-12 at 394 + 11 = 405.
  const int shift = attack < 10 ? 18 : attack < 20 ? 11 : 10;
  SelectFont(FONT_HEADER);
  AddTextButton(70007, EditUnitMovePoints, 394 + shift + (unit.cur < 10 ? 4 : 0), top + 34, u"%d-%d", attack, unit.cur)
      .Color(GetUnitCounterTextColour(id))
      .Tooltip(u"Set MP/SMP for the unit");
  SelectFont(FONT_EDITOR);
  unit.detect = detect;
}

void AddSymbolArt(int step) {
  unit_s& unit = Current();
  // Below 1 means that no art is loaded yet. The result is kept in the record, so later builds
  // reuse it; if the load gives no positive number, nothing is drawn and the next build tries
  // again.
  if (unit.sym < 1) unit.sym = LoadUnitSymbolArt(gSelectedUnit);
  if (unit.sym > 0) AddImage(unit.sym, 460, 5 * step, 510, 5 * step + 50);
}

// --- The list ---

// The colour of a unit's row, by the first rule that holds.
Color ListRowColor(UnitId id) {
  const unit_s& unit = gUnits[id];
  const int last = gGame.lastTurn;
  const bool support = IsSupportUnit(id);
  // A support unit is also judged by what it is attached to. An hhq below kCityLocationBase is a
  // unit id; a higher one stands for a city, which is handled near the end, and leaves hq null.
  const unit_s* hq = support && unit.hhq < kCityLocationBase ? &gUnits.get(unit.hhq) : nullptr;
  if (id == gSelectedUnit && id > 0) return GC_FILTER_ON;
  // Tested before the arrival rules, because a rename entry uses delay for the turn of the
  // renaming and would otherwise be coloured like an arriving unit.
  if (unit.renameUnit > 0) return kRenameColor;
  // With lastTurn at 200, a delay of 1 to 199 counts as arriving, 200 or more as late, and 0 as
  // neither.
  const auto arriving = [last](const unit_s& u) { return u.delay > 0 && u.delay < last; };
  const auto late = [last](const unit_s& u) { return u.delay >= last; };
  if (arriving(unit) || (hq && arriving(*hq))) return kArrivingColor;
  if (late(unit) || (hq && late(*hq))) return kLateColor;
  if (IsBox(unit.theaterBox)) return kInBoxColor;
  // Support units skip this test of their own position; the two rules after it look at the hex of
  // their HQ or city instead.
  if (!support && !IsHexOnMap({GetUnitX(id), GetUnitY(id)})) return kOffMapColor;
  if (hq && !IsHexOnMap(hq->hex())) return kOffMapColor;
  if (support && unit.hhq > kCityLocationBase && !IsHexOnMap(gCities.get(CityOfLocation(unit.hhq)).hex())) {
    return kOffMapColor;
  }
  return kWhite;
}

// A row gets one suffix at most, with cut before copy before mark, so unit 42, both cut and
// marked, reads 00042) X. Unit 0 never reads as cut or copied, since 0 in those fields means that
// nothing is.
std::u16string ListNumber(UnitId id) {
  const UnitsEditorState& state = gUnitsEditor;
  if (id != 0 && id == state.cutUnit) return Format(u"%5.5d) X", id);
  if (id != 0 && id == state.copyUnit) return Format(u"%5.5d) C", id);
  if (IsUnitMarked(id)) return Format(u"%5.5d) *", id);
  return Format(u"%5.5d)", id);
}

void AddListRow(UnitId id, int row, int y) {
  unit_s& unit = gUnits[id];
  const std::string_view suffix = ToeOf(unit).suffix;
  const Color color = ListRowColor(id);
  const auto select = [id] { SelectListedUnit(id); };
  const int rowId = kRowId + id;
  AddScrollTextButton(rowId, select, 651, y, ListNumber(id)).Color(color);
  // A longer text under the name shows its tail after it: the base unit of a rename, or the box.
  if (unit.renameUnit >= 1) {
    AddScrollTextButton(rowId, select, 710, y, u"%.30s %s < %d >", unit.name, suffix, unit.renameUnit).Color(color);
  }
  if (IsBox(unit.theaterBox)) {
    AddScrollTextButton(rowId, select, 710, y, u"%.30s %s [%s]", unit.name, suffix,
                        gTheaterBoxes[unit.theaterBox].shortName)
        .Color(color);
  }
  const bool onMap = unit.x >= 1 && unit.delay < 1;
  const ElementRef name =
      AddScrollTextButton(rowId, select, 710, y, onMap ? u"%.30s %s ***" : u"%.30s %s", unit.name, suffix).Color(color);
  if (IsTag(unit.unitTagID)) {
    name.AltColor(gEventTags[unit.unitTagID].colour);
  } else {
    // A number outside the tag table is reset in the record itself while the row is drawn, so a
    // reference to a tag that is not there goes away once the unit is listed.
    unit.unitTagID = 0;
  }
  SetElementSortKey(601, 660, row, id);
}

void AddListFilters(int step) {
  UnitsEditorState& state = gUnitsEditor;
  SelectFont(FONT_EDITOR);
  const ElementRef marked = AddTextButton(70600, ToggleMarkedFilter, 810, 10 * step, u"MARKED");
  if (state.listMarkedOnly) {
    marked.Color(kFilterOnColor);
    return;
  }
  const ElementRef tagged = AddTextButton(70604, ToggleTaggedFilter, 910, 10 * step, u"TAGGED");
  if (state.listTaggedOnly) tagged.Color(kFilterOnColor);
}

}  // namespace

std::u16string_view HqKindLongName(int hq) {
  static constexpr std::u16string_view kNames[] = {
      u"0 - None",  u"1 - High Command", u"2 - Army Group/Front", u"3 - Army",
      u"4 - Corps", u"5 - Air Base",     u"6 - Construction",     u"7 - Amphib HQ",
  };
  return hq >= 0 && hq < static_cast<int>(std::size(kNames)) ? kNames[hq] : std::u16string_view();
}

std::u16string UnitEditorLabel(UnitId unit) { return Format(u"%s %s", gUnits.get(unit).name, ToeOf(unit).suffix); }

void RefreshUnitsEditor() { InvalidateWindow(kWindowEditorUnits); }

// Callers store what the next window is to work on, such as gEditAirGroup, before they call this,
// because the window is opened in here and gets nothing but its key.
void LeaveUnitsEditorFor(WindowKey window) {
  gReturnScreen = kWindowEditorUnits;
  // The list is built afresh on the way back, so it comes back to the unit.
  gUnitsEditor.scrollToCurrent = true;
  ClosePanel(kWindowEditorUnits);
  OpenPanel(window);
}

void AddUnitsEditorList(int step) {
  UnitsEditorState& state = gUnitsEditor;
  SelectFont(FONT_HEADER);
  AddText(710, 10 * step, u"PICK UNIT");
  AddListFilters(step);
  CurrentElementList()->Reserve(kUnitSlots);
  const int top = 2 * step + 145;
  int row = 0;
  if (state.listMarkedOnly && !state.marked.empty()) {
    AddScrollTextButton(70603, ClearMarkedUnits, 710, top, u"Clear Marked Units");
    // The clear button takes row 0 and row 1 stays blank, so the units start at row 2.
    row = 2;
  }
  // A scroll request puts the current unit about ten rows below the top of the list.
  const UnitId firstInView = gSelectedUnit - 10;
  int firstRowInView = -1;
  for (UnitId id = 0; id < kUnitSlots; ++id) {
    if (state.listMarkedOnly && !IsUnitMarked(id)) continue;
    if (state.listTaggedOnly && gUnits[id].unitTagID < 1) continue;
    // Keeps the row and not the id, as the filters make the two differ. With unit 500 selected and
    // no filter, unit 490 is found on row 490; if only the marked units 100, 495 and 600 are
    // listed, it is 495 on row 3. If no listed id is high enough, the value stays -1 and the
    // scroll position is left alone.
    if (firstRowInView < 0 && id >= firstInView) firstRowInView = row;
    AddListRow(id, row, top + row * step);
    ++row;
  }
  SetScrollArea(kScrollVertical, 600, top, 1010, gCurrentPanel->height - 45);
  // The tag picker asks for it too, after a pick, since the list comes back in place of the picker.
  const bool requested = std::exchange(state.scrollToCurrent, false);
  // Both flags are taken and cleared before they are combined. With the exchange inside the ||
  // below, a true first flag would leave this one set, and the next build would scroll again.
  const bool tagsChanged = std::exchange(gTagPicker.changed, false);
  if ((requested || tagsChanged) && firstRowInView >= 0) gCurrentPanel->savedScrollY = firstRowInView * step;
}

// --- The header rows ---

namespace {

void EditUnitName() {
  const auto asked = AskAbout(gUnits, gSelectedUnit);
  // The prompt works on a copy, so the record keeps its old name until the answer is in and Get
  // has returned the unit.
  auto name = asked.asked().name;
  PromptNarrowTextF(name.data(), 40, u"Enter Unit Name");
  if (unit_s* unit = asked.Get()) unit->name = name;
  RefreshUnitsEditor();
}

void AddTagRow(int step) {
  unit_s& unit = Current();
  const auto flip = [] {
    // The kind is set before the toggle, since BuildUnitsEditor shows the picker only if it is
    // open for kObjectUnit.
    gTagPicker.kind = kObjectUnit;
    ToggleTagPicker();
    RefreshUnitsEditor();
  };
  if (!IsTag(unit.unitTagID)) {
    unit.unitTagID = 0;
    AddTextButton(70510, flip, 110, 5 * step, u"< no tag >");
    return;
  }
  const eventTag_s& tag = gEventTags[unit.unitTagID];
  const ElementRef name = AddTextButton(70510, flip, 110, 5 * step, u"%s", tag.name).Color(kWhite).AltColor(tag.colour);
  const int members = static_cast<int>(tag.members.size());
  if (members <= 1) {
    AddText(name.Width() + 300, 2 * step + 5, u"%d", members);
    return;
  }
  // Each element starts where the one before it ended. With a tag name 80 wide, the << goes at 110
  // + 80 + 20 = 210; if that is 15 wide, the count goes at 210 + 15 + 5 = 230.
  int x = 110 + name.Width() + 20;
  x += AddTextButton(70511, PrevTaggedUnit, x, 5 * step, u"<<").Width() + 5;
  x += AddText(x, 5 * step, u"%d", members).Width() + 5;
  AddTextButton(70512, NextTaggedUnit, x, 5 * step, u">>");
}

// Asks for each of the three values in turn and keeps those that pass.
template <class Field>
void AskThree(UnitId id, Array<Field, 3> unit_s::*fields, const std::u16string_view (&questions)[3],
              bool (*fits)(int)) {
  auto asked = AskAbout(gUnits, id);
  for (int i = 0; i < 3; ++i) {
    const int value = PromptInteger(questions[i]);
    unit_s* unit = asked.Get();
    if (!unit) break;
    // A value that fails the test is skipped and the next question still comes: answers of 12, 0
    // and 14 to EditCorpsDivisions set the first and third numbers and keep the second. When Get
    // returns null the loop ends, and answers already stored stay.
    if (fits(value)) (unit->*fields)[i] = static_cast<Field>(value);
    asked.Retake();
  }
  RefreshUnitsEditor();
}

bool IsNumber(int value) { return value > 0; }
bool IsGuardsFlag(int value) { return value == 0 || value == 1; }

void EditCorpsDivisions(UnitId id) {
  static constexpr std::u16string_view kQuestions[] = {u"Enter 1st rifle division number for the corps",
                                                       u"Enter 2nd rifle division number for the corps",
                                                       u"Enter 3rd rifle division number for the corps"};
  AskThree(id, &unit_s::divn, kQuestions, IsNumber);
}

void EditCorpsDivisionGuards(UnitId id) {
  static constexpr std::u16string_view kQuestions[] = {
      u"Enter 1st rifle division guards status for the corps. 0 - Non-Guards, 1 - Guards",
      u"Enter 2nd rifle division guards status for the corps. 0 - Non-Guards, 1 - Guards",
      u"Enter 3rd rifle division guards status for the corps. 0 - Non-Guards, 1 - Guards"};
  AskThree(id, &unit_s::divGds, kQuestions, IsGuardsFlag);
}

void EditDivisionCorps(UnitId id) {
  const auto asked = AskAbout(gUnits, id);
  if (const int corps = PromptInteger(u"Enter corps number for the rifle division"); corps > 0 && asked.Get())
    asked.Get()->corps = corps;
  RefreshUnitsEditor();
}

void EditDivisionGuards(UnitId id) {
  const auto asked = AskAbout(gUnits, id);
  const int guards = PromptInteger(u"Enter guards status for the corps. 0 - Non-Guards, 1 - Guards");
  if (unit_s* unit = asked.Get(); unit && IsGuardsFlag(guards)) unit->corpsGds = static_cast<uint8_t>(guards);
  RefreshUnitsEditor();
}

// The leader of an HQ, or the numbers of a rifle corps or division. False when the row is not used.
bool AddSeventhRow(int step) {
  const UnitId id = gSelectedUnit;
  const unit_s& unit = Current();
  const int y = 7 * step;
  // HQs are tested before the names, so an HQ with Rifle Corps in its name still gets the leader
  // row. A rename entry fails this test and is judged by its name alone.
  if (unit.renameUnit < 1 && (IsHqLevel(unit.hq) || unit.hq == kHqNavalTaskForce)) {
    AddTextButton(47, OpenUnitLeaderPicker, 10, y, u"Leader: %d", unit.leader);
    const leader_s& leader = gLeaders.get(unit.leader);
    AddText(110, y, u"%.12s %.25s", leader.fname, leader.name);
    return true;
  }
  if (UnitNameContains(id, "Rifle Corps")) {
    AddTextButton(
        80000 + id, [id] { EditCorpsDivisions(id); }, 10, y, u"Rifle Divisions: %d %d %d", unit.divn[0], unit.divn[1],
        unit.divn[2]);
    AddTextButton(
        90000 + id, [id] { EditCorpsDivisionGuards(id); }, 190, y, u"Guards: %d %d %d", unit.divGds[0], unit.divGds[1],
        unit.divGds[2]);
    return true;
  }
  if (UnitNameContains(id, "Rifle Division")) {
    AddTextButton(
        80000 + id, [id] { EditDivisionCorps(id); }, 10, y, u"Corps: %d", unit.corps);
    AddTextButton(
        90000 + id, [id] { EditDivisionGuards(id); }, 100, y, u"Guards: %d", unit.corpsGds);
    return true;
  }
  return false;
}

void AddHigherRow(int step, bool rename) {
  unit_s& unit = Current();
  if (rename) {
    // A rename entry has no tag row, and this row takes its place on row 5, so the tag is dropped
    // from the record as well.
    unit.unitTagID = 0;
    AddTextButton(
        70509, [] { OpenHqPicker(true); }, 10, 5 * step, u"Rename Unit: %d", unit.renameUnit);
    if (IsUnitId(unit.renameUnit)) {
      AddTextButton(24, GoToHigherUnit, 140, 5 * step, UnitEditorLabel(unit.renameUnit));
    }
    return;
  }
  AddTextButton(
      29, [] { OpenHqPicker(false); }, 10, 6 * step, u"HHQ: %d", static_cast<int>(unit.hhq));
  // At or above kCityLocationBase the hhq is a city location and not a unit id, so there is no
  // unit to name or to go to.
  if (unit.hhq < kCityLocationBase) AddTextButton(24, GoToHigherUnit, 110, 6 * step, UnitEditorLabel(unit.hhq));
}

}  // namespace

int AddUnitsEditorHeader(int step) {
  const unit_s& unit = Current();
  const bool rename = unit.renameUnit >= 1;
  SelectFont(FONT_EDITOR);
  AddTextButton(27, EditUnitName, 10, 4 * step, u"Unit: %d", gSelectedUnit);
  SelectFont(FONT_MEDIUM);
  const ElementRef name =
      AddTextButton(28, EditUnitName, rename ? 140 : 110, 4 * step - 7, UnitEditorLabel(gSelectedUnit));
  if (!rename) {
    if (const UnitId entry = FirstRenameEntryOf(gSelectedUnit); entry > 0 && gSelectedUnit > 0) {
      SelectFont(FONT_HEADER_SMALL);
      AddTextButton(70506, GoToRenameEntry, 115 + name.Width(), 4 * step - 7, u"NAME CHANGE");
    }
  }
  SelectFont(FONT_EDITOR);
  if (!rename) AddTagRow(step);
  AddHigherRow(step, rename);
  // Returns the last row used, which AddUnitElementSlots builds on: without a seventh row the
  // slots move up by one.
  return AddSeventhRow(step) ? 7 : 6;
}

void AddUnitsEditorCommands(int step) {
  const UnitsEditorState& state = gUnitsEditor;
  SelectFont(FONT_EDITOR);
  AddTextButton(55, FindUnit, 651, 8 * step, u"FIND:     %s", u"");
  AddText(681, 8 * step, u"          %s", gPickSearchText);
  AddTextButton(56, FindNextUnit, 651, 9 * step, u"NEXT");
  // These buttons sit 10 above their grid row: with a step of 20, row(4) is 4 * 20 - 10 = 70.
  const auto row = [step](int r) { return r * step - 10; };
  AddTextButton(
      57, [] { InsertUnitSlot(); }, 651, row(4), u"INSERT");
  AddTextButton(
      70, [] { InsertUnitSlots(); }, 701, row(4), u"MULTI");
  AddTextButton(
      58, [] { DeleteUnitSlot(); }, 651, row(5), u"DELETE");
  AddTextButton(
      62, [] { ClearUnitSlot(); }, 651, row(6), u"CLEAR");
  AddTextButton(
      70602, [] { DisableUnit(); }, 651, row(7), u"DISABLE");
  if (state.cutUnit != 0) {
    AddTextButton(63, CutUnit, 791, row(4), u"CUT - (%d)", state.cutUnit).Tooltip(UnitEditorLabel(state.cutUnit));
  } else {
    AddTextButton(63, CutUnit, 791, row(4), u"CUT");
  }
  if (state.copyUnit != 0) {
    AddTextButton(
        61, [] { CopyUnit(); }, 791, row(5), u"COPY - (%d)", state.copyUnit)
        .Tooltip(UnitEditorLabel(state.copyUnit));
  } else {
    AddTextButton(
        61, [] { CopyUnit(); }, 791, row(5), u"COPY");
  }
  if (CanPasteUnit()) {
    // Only this branch makes a button; otherwise the word is drawn as plain text in the same
    // place, so it stays visible but cannot be clicked.
    AddTextButton(64, PasteUnit, 791, row(6), u"PASTE");
  } else {
    AddText(791, row(6), u"PASTE");
  }
  AddTextButton(70601, ToggleUnitMark, 791, row(7), IsUnitMarked(gSelectedUnit) ? u"UNMARK" : u"MARK");
  AddTextButton(22, PrevUnit, 910, row(4), u"PREV UNIT");
  AddTextButton(23, NextUnit, 910, row(5), u"NEXT UNIT");
  AddTextButton(49, NextHqUnit, 910, row(6), u"NEXT HQ");
}

void BuildUnitsEditor(int window) {
  const int step = BeginEditorScreen(window, EditorScreen::Units);
  // Has to come before Current, which uses the number to index gUnits.
  gSelectedUnit = std::clamp(gSelectedUnit, 0, kUnitSlots - 1);
  const unit_s& unit = Current();
  const bool rename = unit.renameUnit >= 1;
  if (unit.type > 0 && !rename) AddUnitCounter(step);
  AddSymbolArt(step);
  // The picker and the list share the right side of the window, so just one of them is drawn, and
  // the commands are left out along with the list. A scroll request made meanwhile stays pending,
  // as it is AddUnitsEditorList that clears it.
  const bool tagPickerOpen = IsTagPickerOpenFor(kObjectUnit);
  if (tagPickerOpen) {
    gTagPicker.object = gSelectedUnit;
    gTagPicker.selected = unit.unitTagID;
    ShowTagPicker({650, step + 155, 1010, gCurrentPanel->height - 45});
  } else {
    AddUnitsEditorList(step);
  }
  const int lastHeaderRow = AddUnitsEditorHeader(step);
  if (!rename) {
    AddUnitElementSlots(step, lastHeaderRow);
    AddUnitLinkPanels(step);
  }
  if (!tagPickerOpen) AddUnitsEditorCommands(step);
  if (rename) {
    AddRenameEntryView(step);
  } else {
    AddUnitFieldColumn(step);
  }
}

}  // namespace qv
