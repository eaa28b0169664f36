/*
 * Lays out the editor screen for one air group and writes the edits made there straight into
 * gAirGroups. BuildAirGroupsEditor picks a view from gEditAirDivMode and from the current record's
 * type and renameGroup, and the buttons it places change the record or a selection global and then
 * invalidate the window. Pickers and other editors are reached by setting globals first and then
 * switching windows, so those globals carry the choice across. Edits that wait for typed input
 * look the record up again after the answer. Withdrawal editing, search and paste serve both air
 * groups and air operational groups, with gEditAirDivMode deciding which.
 */
#include "ui/editor/air_groups/air_groups_editor.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "engine/dialogs/prompts.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/images.h"
#include "engine/gui/builders.h"
#include "engine/gui/panels.h"
#include "engine/gui/windows.h"
#include "engine/text/format.h"
#include "engine/text/unicode.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/air/air_group.h"
#include "game/air/aog/air_div.h"
#include "game/air/aog/membership.h"
#include "game/air/planes.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/dates.h"
#include "game/data/device.h"
#include "game/data/game_record.h"
#include "game/data/names.h"
#include "game/data/sides.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/editor/unit_records.h"
#include "game/rules/date_steps.h"
#include "game/rules/hex/sides.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/screen.h"
#include "game/state/selection.h"
#include "game/text/air_text.h"
#include "game/text/names.h"
#include "game/theatre/theater_box.h"
#include "game/turn/economy/pilot_training.h"
#include "ui/dialogs/message_box.h"
#include "ui/editor/asked_record.h"
#include "ui/editor/editor_frame.h"
#include "ui/editor/editor_screens.h"
#include "ui/editor/equipment/equipment_editors.h"
#include "ui/editor/picker_frame.h"
#include "ui/editor/typed_number_row.h"
#include "ui/editor/units/units_editor.h"
#include "ui/map/art/record_art.h"

namespace qv {

namespace {

// Both buttons of a list row use kRowId plus the group id as element id, which lets
// AddAirGroupList name a row as scroll target by arithmetic alone.
constexpr int kRowId = 100;
constexpr int kAirHqGroupType = 4;
constexpr int kMissionFighter = 12;
constexpr int kMissionBomber = 13;
constexpr int kNationUssr = 12;
constexpr Color kRenameColor = 0xFFF9EB07;
constexpr Color kAirHqColor = 0xFFF0B412;
constexpr Color kArrivingColor = 0xFF11EE00;
constexpr Color kLateColor = 0xFF00EEEE;
constexpr Color kMisplacedColor = 0xFFFFAA33;
constexpr Color kLockColor = 0xFFFFBBBB;

// The index is not checked here, so gEditAirGroup must be inside the array; BuildAirGroupsEditor
// clamps it before the widgets are built. Button callbacks call this again at click time instead
// of keeping a reference from the build.
airGroup_s& Current() { return gAirGroups[gEditAirGroup]; }

std::u16string_view YesNo(int flag) { return flag != 0 ? u"YES" : u"NO"; }

// Box 0 stands for no box and is therefore never listed.
bool IsListedBox(int box) { return box >= 1 && box < gTheaterBoxes.size(); }

// The entry of the group's size class in its model's air profile: "Gruppe", "Staffel"...
std::u16string GroupTypeName(AircraftId model, int sizeClass) {
  const airType_s& profile = gAirTypes.get(gAircraft.get(model).airProfile);
  // A size class outside 0 to 4 yields an empty name, so AddStrengthRows then shows just the
  // number: type 7 reads " (7)".
  if (sizeClass < 0 || sizeClass >= 5) return {};
  return Format(u"%s", profile.groupNames[sizeClass]);
}

// --- The list ---

Color ListRowColor(AirGroupId id) {
  // The first matching test wins, so the order is a priority: a renaming record of HQ type gets
  // the rename colour, and the current row hides any other state.
  const airGroup_s& group = gAirGroups[id];
  // Row 0 keeps its ordinary colour even while it is the current record.
  if (id == gEditAirGroup && id >= 1) return GC_FILTER_ON;
  if (group.renameGroup > 0) return kRenameColor;
  if (group.type == kAirHqGroupType) return kAirHqColor;
  // With lastTurn 200, a delay of 2 to 199 is arriving and 200 or more is late. Below 1 the group
  // is due to be in play and its base is checked next. A delay of exactly 1 matches none of the
  // tests and stays white.
  if (group.type != 0 && group.delay > 1 && group.delay < gGame.lastTurn) return kArrivingColor;
  if (group.type != 0 && group.delay >= gGame.lastTurn) return kLateColor;
  if (group.type != 0 && group.delay < 1) {
    // The base has to be a unit on the map and also an air base; failing either one marks the
    // group as misplaced.
    const bool atBase = IsUnitOnMap(group.base) && gUnits.get(group.base).hq == kHqAirBase;
    if (!atBase) return kMisplacedColor;
  }
  return kWhite;
}

// Group 57 reads "0057) X" when cut and "0057) C" when copied. Id 0 is excluded because 0 in the
// marks means that nothing is marked.
std::u16string ListNumber(AirGroupId id) {
  const AirGroupMarks& marks = gAirGroupsEditor.marks;
  if (id > 0 && id == marks.cut) return Format(u"%4.4d) X", id);
  if (id > 0 && id == marks.copy) return Format(u"%4.4d) C", id);
  return Format(u"%4.4d)", id);
}

// Leaves scrollToCurrent alone, so clicking a row does not ask for the list to be moved.
void SelectGroup(AirGroupId id) {
  gEditAirGroup = id;
  RefreshAirGroupsEditor();
}

void AddAirGroupList(int step) {
  SelectFont(FONT_HEADER);
  AddText(710, 10 * step, u"PICK AIR GROUP");
  SelectFont(FONT_EDITOR);
  // Two buttons are added per slot, hence room for twice the number of slots.
  CurrentElementList()->Reserve(2 * kAirGroupSlots);
  const int top = 2 * step + 145;
  for (AirGroupId id = 0; id < kAirGroupSlots; ++id) {
    const airGroup_s& group = gAirGroups[id];
    const Color color = ListRowColor(id);
    const int y = top + id * step;
    // Captures the id by value, since the loop variable no longer exists when the button is
    // clicked.
    const auto select = [id] { SelectGroup(id); };
    AddScrollTextButton(kRowId + id, select, 651, y, ListNumber(id)).Color(color);
    if (group.renameGroup > 0) {
      AddScrollTextButton(kRowId + id, select, 710, y, u"%.30s <%d>", group.name, group.renameGroup).Color(color);
    } else {
      AddScrollTextButton(kRowId + id, select, 710, y, u"%.30s", group.name).Color(color);
    }
  }
  AirGroupsEditorState& state = gAirGroupsEditor;
  // The scroll target lies ten rows above the current group to keep some context in view: group 57
  // gives row id 147, while group 4 is held at 100, the first row.
  SetScrollArea(kScrollVertical, 650, top, 1010, gCurrentPanel->height - 45,
                state.scrollToCurrent ? kRowId + std::max(gEditAirGroup - 10, 0) : 0);
  // The request is used up by one build, so later refreshes do not pull the list back to the
  // current group.
  state.scrollToCurrent = false;
}

// --- The record buttons ---

void SearchGroups() {
  const auto text = [](int id) { return Format(u"%s", gAirGroups[id].name); };
  // Without a hit, the selection and the scroll request stay as they were.
  if (const std::optional<int> hit = FindNextPickerRow(gEditAirGroup, kAirGroupSlots, text, ToWide(gPickSearchText))) {
    gEditAirGroup = *hit;
    gAirGroupsEditor.scrollToCurrent = true;
  }
}

void SearchAirDivs() {
  const auto text = [](int id) { return gAirDivs.divs[id].name; };
  if (const std::optional<int> hit = FindNextPickerRow(gEditAirDiv, gAirDivs.Count(), text, ToWide(gPickSearchText))) {
    gEditAirDiv = *hit;
    gAirGroupsEditor.scrollToCurrent = true;
  }
}

// With find set, a new search text is asked for; otherwise the search goes on with the text from
// last time. The mode decides which of the two lists is searched.
void Search(bool find) {
  if (find) {
    gPickSearchText[0] = '\0';
    PromptNarrowText(gPickSearchText, sizeof gPickSearchText, u"Enter Search String");
  }
  if (gEditAirDivMode) {
    SearchAirDivs();
  } else {
    SearchGroups();
  }
  RefreshAirGroupsEditor();
}

// In group mode the work is done by PasteAirGroup; in operational group mode the fields are copied
// here, and only onto an empty target.
void PasteRecord() {
  AirGroupsEditorState& state = gAirGroupsEditor;
  if (!gEditAirDivMode) {
    // The lambda does the paste and reports it to MoveRecords as a shift from source to target
    // slot. A result of 0 from PasteAirGroup means that nothing moved.
    MoveRecords(gAirGroups, [&state] {
      const AirGroupId source = PasteAirGroup(gEditAirGroup, state.marks);
      return source != 0 ? RecordShift::Moved(source, gEditAirGroup) : RecordShift::None();
    });
    RefreshAirGroupsEditor();
    return;
  }
  // The mark is taken and cleared in one step, before any check, so a copy serves one paste
  // attempt even if that attempt is turned down.
  const AirDivId source = std::exchange(state.copyAirDiv, 0);
  airDiv_c* target = gAirDivs.Find(gEditAirDiv);
  const airDiv_c* marked = gAirDivs.Find(source);
  // The target must be a different record with no groups and no children, so a paste cannot change
  // the identity of an operational group that others already belong to.
  if (target && marked && target != marked && target->groups.empty() && target->children.empty()) {
    target->SetName(marked->name);
    target->nat = marked->nat;
    // The side is worked out from the nation instead of copied, which keeps the two consistent.
    // The target's own groups, children and withdrawal schedule are not assigned from the copied
    // record.
    target->player = static_cast<int16_t>(NationSide(marked->nat));
    target->level = marked->level;
    target->delay = marked->delay;
    target->guards = marked->guards;
    target->allowedProfiles = marked->allowedProfiles;
  }
  RefreshAirGroupsEditor();
}

void ToggleAirDivMode() {
  gEditAirDivMode = !gEditAirDivMode;
  // When no operational group has been chosen yet, the editor starts with the one the current air
  // group belongs to, provided that its index is in range.
  if (gEditAirDivMode && gEditAirDiv < 1) {
    const int index = gAirGroups.get(gEditAirGroup).airDivIndex;
    if (index > 0 && index < gAirDivs.Count()) gEditAirDiv = index;
  }
  RefreshAirGroupsEditor();
}

void AddCutCopyPaste(int step) {
  const auto row = [step](int r) { return r * step - 10; };
  AirGroupMarks& marks = gAirGroupsEditor.marks;
  // Both marks are assigned together, here and in the copy callback, so setting one drops the
  // other.
  const auto cut = [] {
    gAirGroupsEditor.marks = {.cut = gEditAirGroup, .copy = 0};
    RefreshAirGroupsEditor();
  };
  const auto copy = [] {
    gAirGroupsEditor.marks = {.cut = 0, .copy = gEditAirGroup};
    RefreshAirGroupsEditor();
  };
  if (marks.cut != 0) {
    AddTextButton(45, cut, 791, row(4), u"CUT - (%d)", marks.cut).Tooltip(u"%s", gAirGroups.get(marks.cut).name);
  } else {
    AddTextButton(45, cut, 791, row(4), u"CUT");
  }
  if (marks.copy != 0) {
    AddTextButton(46, copy, 791, row(5), u"COPY - (%d)", marks.copy).Tooltip(u"%s", gAirGroups.get(marks.copy).name);
  } else {
    AddTextButton(46, copy, 791, row(5), u"COPY");
  }
  // PASTE is a button only if the current slot is free and something is marked; otherwise the same
  // word stands there as plain text.
  if (IsFreeAirGroupSlot(gEditAirGroup) && (marks.cut != 0 || marks.copy != 0)) {
    AddTextButton(46, PasteRecord, 791, row(6), u"PASTE");
  } else {
    AddText(791, row(6), u"PASTE");
  }
}

// Also reached from outside this namespace through AddAirGroupsSearchButtons; Search itself looks
// at the mode to choose the list.
void AddSearch(int step) {
  AddTextButton(
      40, [] { Search(true); }, 651, 8 * step, u"FIND:    %s", u"");
  AddText(681, 8 * step, u"          %s", gPickSearchText);
  AddTextButton(
      41, [] { Search(false); }, 651, 9 * step, u"NEXT");
}

void AddRecordButtons(int step) {
  const auto row = [step](int r) { return r * step - 10; };
  AddSearch(step);
  AddTextButton(
      42,
      [] {
        // The slot is captured once, so the insertion and the shift reported to MoveRecords refer
        // to the same place. A refused insertion is reported as no shift.
        MoveRecords(gAirGroups, [at = gEditAirGroup] {
          return InsertAirGroupSlot(at) ? RecordShift::Inserted(at) : RecordShift::None();
        });
        RefreshAirGroupsEditor();
      },
      651, row(4), u"INSERT");
  AddTextButton(
      43,
      [] {
        MoveRecords(gAirGroups, [at = gEditAirGroup] {
          return DeleteAirGroupSlot(at) ? RecordShift::Deleted(at) : RecordShift::None();
        });
        RefreshAirGroupsEditor();
      },
      651, row(5), u"DELETE");
  AddTextButton(
      44,
      [] {
        ClearAirGroupSlot(gEditAirGroup);
        RefreshAirGroupsEditor();
      },
      651, row(6), u"CLEAR");
  AddTextButton(
      70602,
      [] {
        // Asks for confirmation first, unlike INSERT, DELETE and CLEAR, which act on the click.
        if (ShowMessage(u"Disable Air Group?")) DisableAirGroup(gEditAirGroup);
        RefreshAirGroupsEditor();
      },
      651, row(7), u"DISABLE");
  AddCutCopyPaste(step);
}

// --- The header ---

void EditName() {
  // Holds on to the group that was current when the question was put. Get yields null if that
  // record is gone by the time the answer comes, and the answer is then dropped.
  const auto asked = AskAbout(gAirGroups, gEditAirGroup);
  // The prompt works on a copy, so the record is untouched until the answer is stored.
  auto name = asked.asked().name;
  PromptNarrowTextF(name.data(), 40, u"Enter Group Name");
  if (airGroup_s* group = asked.Get()) group->name = name;
  RefreshAirGroupsEditor();
}

void AddPictures(int step) {
  const AircraftId model = DisplayedAircraft(gEditAirGroup);
  if (model <= 0) return;
  if (const int photo = LoadAircraftPhoto(model); photo > 0) {
    // The photo is drawn at four fifths of its size, so one of 500 by 300 takes up 400 by 240. The
    // multiplication comes before the division to keep the integer result from collapsing to 0.
    const int x = 400;
    const int y = 4 * step + 110;
    AddImage(photo, x, y, x + ImageWidth(photo) * 4 / 5, y + ImageHeight(photo) * 4 / 5);
  }
  AddImage(LoadAircraftArt(model) + 40000, 520, 4 * step + 70);
}

// Building the screen can write to the record: the symbol art is loaded on first need and kept in
// airSym for later builds.
void AddSymbol(int step) {
  airGroup_s& group = Current();
  // A renaming record that still carries the symbol of the group it renames gets art loaded for
  // itself instead of sharing that one.
  const bool sharesBase = group.renameGroup > 0 && group.airSym == gAirGroups.get(group.renameGroup).airSym;
  if (group.airSym < 1 || sharesBase) group.airSym = LoadAirGroupSymbolArt(gEditAirGroup);
  if (group.airSym > 0) AddImage(group.airSym, 400, 4 * step, 500, 4 * step + 100);
}

void AddHeader(int step) {
  const airGroup_s& group = Current();
  SelectFont(FONT_EDITOR);
  AddTextButton(20, EditName, 10, 4 * step, u"ID: %d", gEditAirGroup);
  SelectFont(FONT_MEDIUM);
  const ElementRef name = AddTextButton(21, EditName, 110, 4 * step - 7, u"%.25s", group.name);
  SelectFont(FONT_EDITOR);
  // A renaming record gets no NAME CHANGE button; that button leads from a group to the first
  // record that renames it.
  if (group.renameGroup > 0) return;
  if (const AirGroupId rename = FirstRenameRecordOf(gEditAirGroup); rename > 0) {
    SelectFont(FONT_HEADER_SMALL);
    // Sits just behind the name, whose width varies: the name starts at 110, so a width of 120
    // ends at 230 and the button begins at 235.
    AddTextButton(
        70506, [rename] { SelectGroup(rename); }, name.Width() + 115, 4 * step - 7, u"NAME CHANGE");
    SelectFont(FONT_EDITOR);
  }
}

void AddShortView(int step) {
  const UnitId hq = GetAirGroupHq(gEditAirGroup);
  AddText(10, 5 * step, u"Air HQ:");
  AddText(110, 5 * step, u"%s (%d)", FormatUnitName(hq), hq);
  AddText(10, 7 * step, u"Group Type:");
  // EditAirGroupType accepts 0 to 3 only, so a valid answer here takes the group out of the HQ
  // type and the next build shows the full view.
  AddTextButton(23, EditAirGroupType, 110, 7 * step, u"AIR OP GROUP (4)");
}

// --- The air group view ---

void AddAircraftRows(int step) {
  const airGroup_s& group = Current();
  AddTextButton(
      22, [] { LeaveAirGroupsEditorFor(kWindowPickAircraft); }, 10, 6 * step, u"Aircraft:");
  const aircraft_s& model = gAircraft.get(group.airType);
  AddTextButton(
      90, [] { OpenAircraftEditorOn(Current().airType); }, 110, 6 * step, u"%s", model.name);
  AddText(110, 7 * step, u"(%s)", FormatAirGroupTypeName(model.type));
}

void AddBaseRows(int step) {
  const airGroup_s& group = Current();
  const UnitId hq = GetAirGroupHq(gEditAirGroup);
  AddText(10, 20 * step, u"Air HQ:");
  AddText(110, 20 * step, u"%s (%d)", FormatUnitName(hq), hq);

  AddTextButton(
      80000, [] { OpenHqPicker(HqPick::AirDiv); }, 10, 21 * step, u"Air Op Group:")
      .Tooltip(u"Select Air Operational Group");
  // Index 0 means no operational group and shows nothing. An index outside the list shows as a
  // bare number, because using it as a subscript would read past the list.
  if (const int index = group.airDivIndex; index != 0) {
    if (index > 0 && index < gAirDivs.Count()) {
      AddText(110, 21 * step, u"%s (%d)", gAirDivs.divs[index].name, index);
    } else {
      AddText(110, 21 * step, u" (%d)", index);
    }
  }

  AddTextButton(
      91, [] { OpenHqPicker(HqPick::AirBase); }, 10, 22 * step, u"Air Base:")
      .Tooltip(u"Select Air Base");
  const unit_s& base = gUnits.get(group.base);
  const ElementRef baseText = AddTextButton(
                                  29,
                                  [] {
                                    // The units editor opens on gSelectedUnit, so the base has to
                                    // be stored there before the switch.
                                    gSelectedUnit = Current().base;
                                    gUnitsEditor.scrollToCurrent = true;
                                    SwitchEditorScreen(kWindowEditorUnits);
                                  },
                                  110, 22 * step, u"%.15s %.15s (#%d)", base.name, ToeOf(base).suffix, group.base)
                                  .Tooltip(u"Go to Air Base");
  if (group.base > 0) {
    AddTextButton(
        93,
        [] {
          if (ShowMessage(u"Clear Air Base?")) {
            // The transfer target is reset together with the base, so a group without a base does
            // not keep a pending move.
            Current().base = 0;
            Current().transferTo = 0;
          }
          RefreshAirGroupsEditor();
        },
        baseText.Width() + 120, 22 * step, u"[X]")
        .Tooltip(u"Clear Air Base");
  }
}

// A field asked for with a prompt and stored as typed at its width.
template <class T>
void AddNumberRow(int row, int step, int id, std::u16string_view label, std::u16string_view question,
                  T airGroup_s::*field) {
  // T is deduced from the member pointer, so one helper serves fields of different integer types.
  // The label goes at x 10 and the value at x 110, in line with the other rows.
  AddTypedNumberRow<gAirGroups, gEditAirGroup, RefreshAirGroupsEditor>({id, 10, 110, row * step, label, question},
                                                                       field);
}

void AddStrengthRows(int step) {
  const airGroup_s& group = Current();
  AddText(10, 23 * step, u"Group Type:");
  AddTextButton(23, EditAirGroupType, 110, 23 * step, u"%s (%d)", GroupTypeName(group.airType, group.type), group.type);
  AddNumberRow(24, step, 24, u"Ready:", u"Input Number of Ready Aircraft", &airGroup_s::ready);
  AddNumberRow(25, step, 25, u"Reserve:", u"Input Number of Reserve Aircraft", &airGroup_s::reserve);
  AddNumberRow(26, step, 26, u"Damaged:", u"Input Number of Damaged Aircraft", &airGroup_s::damaged);
  // The maximum is computed by GetAirGroupToeSize and is not a field of the record typed in here,
  // hence plain text.
  AddText(10, 27 * step, u"Max:");
  AddText(110, 27 * step, u"%d", GetAirGroupToeSize(gEditAirGroup));
  AddText(10, 29 * step, u"Nation:");
  AddTextButton(
      27, [] { LeaveAirGroupsEditorFor(kWindowPickNation); }, 110, 29 * step, u"%s", gNationNames[group.nat]);
  AddText(10, 30 * step, u"Player:");
  AddText(110, 30 * step, u"%s", gSideNames[group.player]);
  AddNumberRow(32, step, 30, u"Experience:", u"Input Experience", &airGroup_s::exp);
  AddNumberRow(33, step, 31, u"Morale:", u"Input Morale", &airGroup_s::morale);
}

std::u16string DelayTooltip(const airGroup_s& group) {
  const int delay = group.delay;
  if (delay < 2) return u"Click to set delay";
  const Date today = GetCurrentDate();
  // On 22 June 1941 a delay of 3 gives 13 July as the first date and 6 July, one week less, as the
  // second. The Soviet tooltip shows both, because arrival depends on who moves first; the Axis
  // tooltip shows the first only.
  const Date first = AddWeeksToDate(today, delay);
  const Date second = delay - 1 < 1 ? today : AddWeeksToDate(today, delay - 1);
  if (group.player == kSideSoviet) {
    const std::string_view soviet = gSideNames[kSideSoviet];
    return Format(
        u"Click to set delay.~Air group will arrive: ~%d %.3s %d (if %s moves first) ~%d %.3s %d (if %s moves second)",
        first.day, gMonthFullNames[first.month], first.year, soviet, second.day, gMonthFullNames[second.month],
        second.year, soviet);
  }
  if (group.player == kSideAxis) {
    return Format(u"Click to set delay.~Air group will arrive: ~%d %.3s %d", first.day, gMonthFullNames[first.month],
                  first.year);
  }
  // Other sides get an empty text, which AddDelayRow takes to mean no tooltip.
  return {};
}

void AddDelayRow(int step) {
  const airGroup_s& group = Current();
  AddText(10, 35 * step, u"Delay:");
  const ElementRef button = AddTextButton(32, EditAirGroupDelay, 110, 35 * step, u"%d", group.delay);
  if (const std::u16string tip = DelayTooltip(group); !tip.empty()) button.Tooltip(tip);
  AddText(10, 36 * step, u"Withdraw Turn");
  AddText(10, 37 * step, u"To Theater");
  // Row 36 receives the turns and the row below it the destinations, which matches the two labels
  // above.
  AddWithdrawalSlots(group.withTurn.data(), group.withDest.data(), 36, step);
}

void AddMissionRows(int step) {
  const airGroup_s& group = Current();
  static constexpr std::u16string_view kNight[] = {u"Day & Night", u"Night Only", u"Day Only"};
  AddText(10, 38 * step, u"Night Missions:");
  AddTextButton(
      34,
      [] {
        StepNightMissions(gEditAirGroup);
        // The table is indexed by nightFly from 0 to 2; higher values show a blank button instead
        // of reading past the table.
        RefreshAirGroupsEditor();
      },
      110, 38 * step, u"%s", group.nightFly < 3 ? kNight[group.nightFly] : u"");
  const bool fighterBomber = gAircraft.get(group.airType).type == kAircraftFighterBomber;
  // Mission and training can be chosen only if the model is a fighter-bomber; for other aircraft
  // both rows are left out.
  if (fighterBomber) {
    AddText(10, 39 * step, u"Type Mission:");
    const bool bomber = group.mission == kMissionBomber;
    AddTextButton(
        bomber ? 36 : 37,
        [] {
          // Tests for fighter, so any other value, not just bomber, becomes fighter on the first
          // click.
          Current().mission =
              static_cast<int16_t>(Current().mission == kMissionFighter ? kMissionBomber : kMissionFighter);
          RefreshAirGroupsEditor();
        },
        110, 39 * step, bomber ? u"BOMBER" : u"FIGHTER");
    AddText(10, 40 * step, u"Type Training:");
    const bool trainedBomber = group.trainedAs == kTrainedAsBomber;
    AddTextButton(trainedBomber ? 86 : 87, ToggleAirGroupTraining, 110, 40 * step,
                  trainedBomber ? u"BOMBER" : u"FIGHTER");
  }
  AddText(10, 41 * step, u"Naval Only:");
  AddTextButton(50, ToggleAirGroupNavalOnly, 110, 41 * step, YesNo(group.navalOnly));
  // The Guards row needs both the Soviet side and the USSR nation, so groups of other nations on
  // that side do not get it.
  if (group.player == kSideSoviet && group.nat == kNationUssr) {
    AddText(10, 42 * step, u"Guards:");
    AddTextButton(39, ToggleAirGroupGuards, 110, 42 * step, YesNo(group.guards));
  }
}

void AddPlaneRows(int step) {
  const airGroup_s& group = Current();
  // Pilots, planes and the build button appear up to a delay of 2 and not for HQ groups; a group
  // with a delay of 3 has none of them.
  if (group.delay < 3 && group.type < kAirHqGroupType) {
    AddText(10, 43 * step, u"Pilots:");
    AddText(110, 43 * step, u"%d", CountReadyPilots(gEditAirGroup));
    AddText(10, 44 * step, u"Planes:");
    AddText(110, 44 * step, u"%d", CountGroupPlanes(gEditAirGroup));
    AddTextButton(
        51,
        [] {
          // The planes are rebuilt first, so the averages are taken from the new state of the
          // group.
          RebuildAirGroupPlanes(gEditAirGroup, false);
          UpdateAirGroupPilotAverages(gEditAirGroup);
          RefreshAirGroupsEditor();
        },
        10, 45 * step, u"BUILD GROUP");
  }
  AddText(10, 46 * step, u"Use to rename:");
  AddTextButton(
      70551, [] { LeaveAirGroupsEditorFor(kWindowPickAirGroup); }, 110, 46 * step, u"%d", group.renameGroup);
}

void AddTheaterBoxRow(int step) {
  airGroup_s& group = Current();
  // The sign is a flag and the absolute value is the box: -3 and 3 both show box 3, but only 3
  // comes with a lock button.
  const int box = std::abs(group.theaterBox);
  AddText(10, 47 * step, u"Theater Box:");
  const auto pick = [] { LeaveAirGroupsEditorFor(kWindowPickTheaterBox); };
  if (box != 0 && IsListedBox(box)) {
    AddTextButton(70550, pick, 110, 47 * step, u"%s [%d]", gTheaterBoxes[box].shortName, box);
  } else {
    AddTextButton(70550, pick, 110, 47 * step, u"None");
  }
  if (group.theaterBox < 0) {
    // Building the row also clears the lock of a group with a negative box, so no lock remains
    // that the user has no button to undo.
    group.thBoxLock = 0;
    return;
  }
  const auto toggle = [] {
    Current().thBoxLock = static_cast<int8_t>(Current().thBoxLock == 0);
    RefreshAirGroupsEditor();
  };
  if (group.thBoxLock != 0) {
    AddTextButton(70552, toggle, 160, 47 * step, u"lck*").Color(kLockColor);
  } else {
    AddTextButton(70552, toggle, 160, 47 * step, u"unlck");
  }
}

// --- The model's devices and load-outs ---

void OpenDevicePickerFor(int slot) {
  // The slot has to be stored before leaving, as the picker is opened with nothing but its window
  // key.
  gEditElementSlot = slot;
  LeaveAirGroupsEditorFor(kWindowPickDevice);
}

// The upper rows come from the aircraft model, not from the group, so groups with the same airType
// show the same devices. The lower rows show the weapon set that this group has selected.
void AddAircraftDevices(int step) {
  const aircraft_s& model = gAircraft.get(Current().airType);
  AddText(10, 121, u"DEV");
  AddText(60, 121, u"QTY");
  AddText(110, 121, u"DEVICE NAME");
  AddText(325, 121, u"FACE");
  int y = 140;
  for (int j = 0; j < kWeaponSlots; ++j, y += step) {
    const int device = model.wpn[j];
    const int count = model.wpnNum[j];
    // The first slot with neither device nor quantity ends the list, so anything stored behind
    // such a gap is not shown.
    if (device < 1 && count < 1) break;
    AddTextButton(
        10000 + j, [j] { OpenDevicePickerFor(j); }, 10, y, u"%4.4d", device);
    AddTextButton(
        20000 + j,
        [j] {
          gEditElementSlot = j;
          RefreshAirGroupsEditor();
        },
        60, y, u"%d", count);
    // A slot with a device but no quantity shows just the two numbers, without name or facing.
    if (count <= 0) continue;
    AddTextButton(
        40000 + j,
        [] {
          gEquipmentEditor.scrollToCurrent = true;
          SwitchEditorScreen(kWindowEditorDevices);
        },
        110, y, u"%.25s", gDevices.get(device).name);
    AddTextButton(
        30000 + j,
        [j] {
          gEditElementSlot = j;
          LeaveAirGroupsEditorFor(kWindowPickWeaponFacing);
        },
        325, y, WeaponFacingName(model.wpnFace[j]));
  }
  const int set = Current().curWS;
  AddText(10, y, u"Weapon Set#%d", set);
  y += step;
  // Weapon sets count from 1 while the array counts from 0, so set 3 reads ws[2]. Set 0, or one
  // beyond kWeaponSets, shows as AUTO and must not reach the array.
  if (set < 1 || set > kWeaponSets) {
    AddText(10, y, u"AUTO");
    return;
  }
  const weaponSet_s& loadout = model.ws[set - 1];
  // Shows five rows at most, even if the set has more slots.
  for (int j = 0; j < kWeaponSlots && j < 5; ++j, y += step) {
    const int device = loadout.wpn[j];
    const int count = loadout.wpnNum[j];
    if (device < 1 && count < 1) break;
    AddText(10, y, u"%4.4d", device);
    AddText(60, y, u"%d", count);
    if (count <= 0) continue;
    AddTextButton(
        50000 + device,
        [device] {
          gEditDevice = device;
          SwitchEditorScreen(kWindowEditorDevices);
        },
        110, y, u"%.25s", gDevices.get(device).name);
    AddText(325, y, WeaponFacingName(loadout.wpnFace[j]));
  }
}

void AddAirGroupView(int step) {
  AddAircraftRows(step);
  AddAircraftDevices(step);
  AddBaseRows(step);
  AddStrengthRows(step);
  AddDelayRow(step);
  AddMissionRows(step);
  AddPlaneRows(step);
  AddTheaterBoxRow(step);
  // Record 0 can be selected but gets no pilot table.
  if (gEditAirGroup >= 1) AddAirGroupPilotTable(step);
}

void BuildAirGroupsEditor(int window) {
  const int step = BeginEditorScreen(window, EditorScreen::AirGroups);
  // Must come before the widgets are built, since they index gAirGroups through Current() without
  // a check.
  gEditAirGroup = std::clamp(gEditAirGroup, 0, kAirGroupSlots - 1);
  SelectFont(FONT_HEADER);
  AddTextButton(70560, ToggleAirDivMode, 430, 45,
                gEditAirDivMode ? u"EDIT AIR GROUPS" : u"EDIT AIR OPERATIONAL GROUPS");
  SelectFont(FONT_EDITOR);
  // The operational group view replaces everything below, including the picture, the list and the
  // record buttons.
  if (gEditAirDivMode) {
    BuildAirDivEditor(step);
    return;
  }
  AddPictures(step);
  AddAirGroupList(step);
  AddSymbol(step);
  AddHeader(step);
  const airGroup_s& group = Current();
  // An HQ group gets the short view and no record buttons. A record that renames another group
  // goes on to the rename view, even if its type is HQ.
  if (group.type == kAirHqGroupType && group.renameGroup <= 0) {
    AddShortView(step);
    return;
  }
  if (group.renameGroup > 0) {
    AddAirGroupRenameView(step);
  } else {
    AddAirGroupView(step);
  }
  // The views above may leave another font selected, so the editor font is set again for the
  // buttons.
  SelectFont(FONT_EDITOR);
  AddRecordButtons(step);
}

void DrawAirGroupsBackground(int window) {
  DrawPickerBackground(window);
  if (gEditAirDivMode) DrawAirDivBaseStatus();
}

}  // namespace

// Both arrays must hold kTransferSlots entries. The slots stand side by side, turns in turnRow and
// destinations in the row below.
void AddWithdrawalSlots(const int16_t* turns, const int16_t* destinations, int turnRow, int step) {
  const Date today = GetCurrentDate();
  for (int k = 0; k < kTransferSlots; ++k) {
    const int x = 110 + 30 * k;
    // A slot opens only once the one before it has a turn. Turns 12, 0, 0 give a button "12", a
    // button "0" that can be filled next, and a dash for the third.
    if (k > 0 && turns[k - 1] <= 0) {
      AddText(x, turnRow * step, u"-");
      continue;
    }
    const int turn = turns[k];
    const ElementRef button = AddTextButton(
        140000 + k, [k] { EditAirGroupWithdrawal(k); }, x, turnRow * step, u"%d", turn);
    const int y = (turnRow + 1) * step;
    if (turn < 1) {
      AddText(x, y, u"-");
      continue;
    }
    // Turn 1 is the current date, so turn 12 lies eleven weeks ahead.
    const Date when = AddWeeksToDate(today, turn - 1);
    button.Tooltip(u"%d-%s-%d", when.day, gMonthNames[when.month], when.year);
    const int destination = destinations[k];
    // Values 0 to 99 are theater boxes, and one that is not in the list leaves the place blank.
    // The disband and remove codes lie outside that range and get short labels.
    if (destination >= 0 && destination <= 99) {
      if (gTheaterBoxes.contains(destination)) AddText(x, y, gTheaterBoxes[destination].shortName);
    } else if (destination == kDestinationDisband) {
      AddText(x, y, u"DIS");
    } else if (destination == kDestinationRemove) {
      AddText(x, y, u"REM");
    }
  }
}

// The withdrawal schedule of a group or an operational group.
struct Schedule {
  // These point into the record's own arrays, so a Schedule must not be kept across a prompt,
  // during which the record may move or vanish.
  int16_t* turns;
  int16_t* destinations;
  int side;
};

// Asks for the turn, then for the destination if the turn calls for one, and stores the pair only
// after both are accepted. The mode at the time of the click fixes which kind of record is edited.
void EditAirGroupWithdrawal(int slot) {
  std::u16string_view question = u"Enter withdrawal turn for the air group";
  // The schedule whose slot was clicked, found again after each answer; none once its record is gone.
  std::function<std::optional<Schedule>()> schedule;
  if (gEditAirDivMode) {
    // With no valid operational group selected there is nothing to ask about.
    if (!gAirDivs.Find(gEditAirDiv)) return;
    question = u"Enter withdrawal turn for the AOG";
    schedule = [id = gEditAirDiv]() -> std::optional<Schedule> {
      airDiv_c* div = gAirDivs.Find(id);
      if (!div) return std::nullopt;
      return Schedule{div->withTurn.data(), div->withDest.data(), div->player};
    };
  } else {
    schedule = [asked = AskAbout(gAirGroups, gEditAirGroup)]() -> std::optional<Schedule> {
      airGroup_s* group = asked.Get();
      if (!group) return std::nullopt;
      return Schedule{group->withTurn.data(), group->withDest.data(), group->player};
    };
  }
  const int turn = PromptInteger(question);
  if (const std::optional<Schedule> asked = schedule()) {
    // A refused turn leaves the slot as it was, and a clearing one sets turn and destination to 0
    // together.
    switch (CheckScheduleTurn(asked->turns, slot, turn, !gEditAirDivMode)) {
      case WithdrawalTurnCheck::Clear: asked->turns[slot] = asked->destinations[slot] = 0; break;
      case WithdrawalTurnCheck::AskDestination: {
        const int box = PromptInteger(u"Enter withdrawal destination (theater box)");
        // The schedule is fetched again because the second prompt has run since the last lookup.
        // If the record is gone or the box does not fit, the turn typed before is dropped too, so
        // no turn is stored without its destination.
        if (const std::optional<Schedule> stored = schedule();
            stored && ScheduleDestinationFits(stored->destinations, stored->side, slot, box)) {
          stored->turns[slot] = static_cast<int16_t>(turn);
          stored->destinations[slot] = static_cast<int16_t>(box);
        }
        break;
      }
      case WithdrawalTurnCheck::Refused: break;
    }
  }
  RefreshAirGroupsEditor();
}

void PasteAirGroupOrAirDiv() { PasteRecord(); }

void EditAirGroupType() {
  const auto asked = AskAbout(gAirGroups, gEditAirGroup);
  const int value = PromptInteger(u"Enter air group type 1-Grp,2-Sqn,3-Flt");
  // Besides the three types named in the question, 0 is accepted. The HQ type 4 cannot be typed in
  // here, and a value out of range changes nothing.
  if (airGroup_s* group = asked.Get(); group && value >= 0 && value < 4) group->type = static_cast<uint8_t>(value);
  RefreshAirGroupsEditor();
}

void ToggleAirGroupTraining() {
  airGroup_s& group = Current();
  // Any value other than fighter turns into fighter, so a record with an unexpected value is back
  // to one of the two after a single click.
  group.trainedAs = static_cast<uint8_t>(group.trainedAs == kTrainedAsFighter ? kTrainedAsBomber : kTrainedAsFighter);
  RefreshAirGroupsEditor();
}

void ToggleAirGroupNavalOnly() {
  Current().navalOnly = static_cast<int8_t>(Current().navalOnly == 0);
  RefreshAirGroupsEditor();
}

void ToggleAirGroupGuards() {
  Current().guards = static_cast<int8_t>(Current().guards == 0);
  RefreshAirGroupsEditor();
}

void EditAirGroupDelay() {
  const auto asked = AskAbout(gAirGroups, gEditAirGroup);
  const auto delay = static_cast<int16_t>(PromptInteger(u"Input Delay"));
  if (airGroup_s* group = asked.Get()) group->delay = delay;
  RefreshAirGroupsEditor();
}

void AddAirGroupsSearchButtons(int step) { AddSearch(step); }

// Edit callbacks end with this call, since the widgets hold text formatted at build time and would
// otherwise keep showing the old values.
void RefreshAirGroupsEditor() { InvalidateWindow(kWindowEditorAirGroups); }

void OpenAircraftEditorOn(AircraftId model) {
  gEditAircraft = model;
  gEquipmentEditor.scrollToCurrent = true;
  SwitchEditorScreen(kWindowEditorAircraft);
}

void OpenHqPicker(HqPick pick) {
  gPickUnitToRename = false;
  // Both flags are assigned on each call, so nothing is left over from an earlier pick; for an air
  // base both are false.
  gPickAirHq = pick == HqPick::AirHq;
  gPickAirDiv = pick == HqPick::AirDiv;
  // The picker's list is scrolled to the units editor's current unit.
  if (pick == HqPick::AirHq) gSelectedUnit = GetAirGroupHq(gEditAirGroup);
  if (pick == HqPick::AirBase) gSelectedUnit = Current().base;
  LeaveAirGroupsEditorFor(kWindowPickHqUnit);
}

void LeaveAirGroupsEditorFor(WindowKey window) {
  // Remembers this screen as the one to come back to, and asks for the list to be scrolled to the
  // current group when it is built again.
  gReturnScreen = kWindowEditorAirGroups;
  gAirGroupsEditor.scrollToCurrent = true;
  ClosePanel(kWindowEditorAirGroups);
  OpenPanel(window);
}

void RegisterAirGroupsEditorWindows() {
  RegisterPanel(kWindowEditorAirGroups, BuildAirGroupsEditor, 200);
  SetPanelDrawCallback(kWindowEditorAirGroups, DrawAirGroupsBackground);
  RegisterAirGroupRenamePicker();
}

void OpenAirGroupInEditor(AirGroupId group) {
  // Any id is accepted: a negative one opens record 0, and one past the end opens the last slot.
  gEditAirGroup = std::clamp(group, 0, kAirGroupSlots - 1);
  // The mode persists between visits, so it is reset here; otherwise the operational group view
  // could appear instead of the requested group.
  gEditAirDivMode = false;
  gAirGroupsEditor.scrollToCurrent = true;
  ClosePanel(kWindowMap);
  ClosePanel(kWindowTopBar);
  SwitchEditorScreen(kWindowEditorAirGroups);
}

}  // namespace qv
