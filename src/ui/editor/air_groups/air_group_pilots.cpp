// The air groups editor's pilot table, the view of a rename record, and the picker of the group that a record
// renames.

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "engine/dialogs/prompts.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/window.h"
#include "engine/gui/builders.h"
#include "engine/gui/panels.h"
#include "engine/gui/windows.h"
#include "engine/text/format.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/air/air_group.h"
#include "game/air/pilots.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/game_record.h"
#include "game/data/pilot.h"
#include "game/data/sides.h"
#include "game/state/screen.h"
#include "game/text/air_text.h"
#include "ui/editor/air_groups/air_groups_editor.h"
#include "ui/editor/editor_frame.h"
#include "ui/editor/editor_state.h"
#include "ui/editor/picker_frame.h"

namespace qv {

namespace {

constexpr int kNationUssr = 12;
constexpr int kCheckBoxImage = 48970;

// The record under edit, looked up by gEditAirGroup at the time of the call, so callbacks that use
// it follow the selection.
airGroup_s& Current() { return gAirGroups[gEditAirGroup]; }

std::u16string_view YesNo(int flag) { return flag != 0 ? u"YES" : u"NO"; }

// A value outside the table gives an empty text instead of reading past its end. The order of the
// names has to match the role numbers.
std::u16string_view RoleClassName(int role) {
  static constexpr std::u16string_view kNames[] = {u"NONE", u"FTR", u"FTR-B", u"TACB",
                                                   u"BMBR", u"REC", u"TRANS", u"NAVAL"};
  return role >= 0 && role < static_cast<int>(std::size(kNames)) ? kNames[role] : u"";
}

std::u16string_view PilotStatusName(int status) {
  static constexpr std::u16string_view kNames[] = {u"-", u"Rdy", u"Wnd", u"Cpt", u"KIA"};
  return status >= 0 && status < static_cast<int>(std::size(kNames)) ? kNames[status] : u"";
}

// A historical pilot's value, asked for and kept only inside its range.
void AskPilotValue(PilotId pilot, uint8_t pilot_s::*field, std::u16string_view question) {
  // Accepts 1 to 99; any other answer leaves the old value. The test is made on the int, before
  // the cast: 300 would otherwise turn into 44 in the byte.
  const int value = PromptInteger(question);
  if (value > 0 && value < 100) gPilots[pilot].*field = static_cast<uint8_t>(value);
  RefreshAirGroupsEditor();
}

// A screen 768 high takes 25 pilots, and each further row of height adds one: at 1080 with rows of
// 18 it is 25 + 312 / 18 = 42. A lower screen takes fewer. The first case keeps a row height of
// zero out of the division.
int PageSize(int rowStep) { return rowStep <= 0 ? 25 : 25 + (ScreenHeight() - 768) / rowStep; }

struct ColumnHead {
  int x;
  std::u16string_view text;
};

void AddColumnHeads(int y, std::initializer_list<ColumnHead> heads) {
  for (const ColumnHead& head : heads) AddText(head.x, y, head.text);
}

void AddPilotHeader(int rowStep) {
  SelectFont(FONT_HEADER);
  // The heads stand on row 27; pilot rows count from 1 and are placed at row + 27, so the first
  // comes right below.
  AddColumnHeads(27 * rowStep - 2, {{295, u"hist"},
                                    {325, u"#"},
                                    {345, u"name"},
                                    {445, u"type"},
                                    {495, u"exp"},
                                    {525, u"fat"},
                                    {555, u"del"},
                                    {585, u"stat"}});
  SelectFont(FONT_EDITOR);
}

// The rows stand closer than the shared tick box is tall, so the box is drawn a pixel shorter than the
// row pitch.
void AddPilotRow(PilotId id, int number, int y, int rowStep, int role) {
  pilot_s& pilot = gPilots[id];
  const bool historical = pilot.historical == 1;
  AddTextButton(
      100000 + id,
      [id] {
        DeletePilot(id, gEditAirGroup);
        RefreshAirGroupsEditor();
      },
      265, y, u"[x]");
  AddImageButton(
      kCheckBoxImage + 50 * gGame.side + 2 * (historical ? 1 : 0), 200000 + id,
      [id] {
        // Any value other than 1 counts as not historical, so the first click on such a pilot
        // makes it exactly 1.
        gPilots[id].historical = static_cast<int8_t>(gPilots[id].historical == 1 ? 0 : 1);
        RefreshAirGroupsEditor();
      },
      295, y, 295 + rowStep - 1, y + rowStep - 1);
  AddText(325, y, u"%d", number);
  // Building the row also writes to the record: the pilot takes the role class of the group, and a
  // pilot that is not historical loses any delay. Showing the table therefore changes data.
  pilot.pltType = static_cast<uint8_t>(role);
  if (!historical) {
    pilot.delay = 0;
    AddText(345, y, u"%s", pilot.name);
    AddText(445, y, RoleClassName(role));
    AddText(495, y, u"%d", pilot.exp);
    AddText(525, y, u"%d", pilot.fatigue);
    AddText(555, y, u"%d", pilot.delay);
    AddText(585, y, PilotStatusName(pilot.status));
    return;
  }
  AddTextButton(
      300000 + id,
      [id] {
        // The prompt writes straight into the record's name array and is given 40 as its limit, so
        // the two sizes have to stay in step.
        PromptNarrowTextF(gPilots[id].name.data(), 40, u"Enter Pilot Name");
        RefreshAirGroupsEditor();
      },
      345, y, u"%s", pilot.name);
  AddText(445, y, RoleClassName(role));
  AddTextButton(
      500000 + id, [id] { AskPilotValue(id, &pilot_s::exp, u"Enter pilot experience"); }, 495, y, u"%d", pilot.exp);
  AddTextButton(
      600000 + id, [id] { AskPilotValue(id, &pilot_s::fatigue, u"Enter pilot fatigue"); }, 525, y, u"%d",
      pilot.fatigue);
  AddTextButton(
      400000 + id,
      [id] {
        // The delay goes through SetPilotDelay, while experience and fatigue are written straight
        // into the field.
        SetPilotDelay(id, PromptInteger(u"Enter pilot delay"));
        RefreshAirGroupsEditor();
      },
      555, y, u"%d", pilot.delay);
  AddText(585, y, PilotStatusName(pilot.status));
}

// The last page ends at the count, not at a full page: 60 pilots in pages of 25 give 1-25, 26-50
// and 51-60. The page on view is plain text, the others are buttons.
void AddPageButtons(int count, int pageSize, int y) {
  int x = 345;
  for (int q = 0; q <= count / pageSize; ++q, x += 50) {
    const int last = q == count / pageSize ? count : q * pageSize + pageSize;
    if (q == gAirGroupsEditor.pilotPage) {
      AddText(x, y, u"%d-%d", q * pageSize + 1, last);
    } else {
      AddTextButton(
          60000 + q,
          [q] {
            gAirGroupsEditor.pilotPage = q;
            RefreshAirGroupsEditor();
          },
          x, y, u"%d-%d", q * pageSize + 1, last);
    }
  }
}

}  // namespace

void AddAirGroupPilotTable(int step) {
  const AirGroupId group = gEditAirGroup;
  const int rowStep = step - 2;
  const int pageSize = PageSize(rowStep);
  const int count = CountActivePilots(group);
  int& page = gAirGroupsEditor.pilotPage;
  // Deleting pilots can leave the page without a first pilot: on page 2 with 25 to a page that
  // would be number 51, so a count of 50 goes back to page 0.
  if (count < pageSize * page + 1) page = 0;
  AddPilotHeader(rowStep);

  const int role = AirGroupRoleClass(group);
  int readyCount = 0;
  int readySum = 0;
  int number = 0;
  int row = 0;
  bool ended = false;
  // The loop runs through the whole list even when the page is full, because the average below
  // takes in the ready pilots of every page.
  for (const PilotId id : ListedPilots(group)) {
    const pilot_s& pilot = gPilots[id];
    ++number;
    if (pilot.status == kPilotReady) {
      ++readyCount;
      readySum += pilot.exp;
    }
    if (ended || number <= pageSize * page) continue;
    ++row;
    // A full page is closed by the first pilot that is not historical; historical ones before it
    // are still added, so a page can be longer than its size. The dots take a row of their own,
    // and `ended` keeps out the rows after them.
    if (pilot.historical != 1 && row > pageSize && count > pageSize) {
      AddText(345, (row + 27) * rowStep, u"....");
      ended = true;
      continue;
    }
    AddPilotRow(id, number, (row + 27) * rowStep, rowStep, role);
  }
  // The first free row below the table, or the row right under the heads when there were no
  // pilots.
  int y = (row + 28) * rowStep;
  // No more pilots can be added here once the group has as many as its establishment allows.
  if (Current().pilotNum < GetAirGroupToeSize(group)) {
    AddTextButton(
        61000,
        [] {
          AddPilotToAirGroup(gEditAirGroup, true);
          RefreshAirGroupsEditor();
        },
        345, y, u"Add Pilot");
    y += rowStep;
  }
  if (count > pageSize) AddPageButtons(count, pageSize, y);
  // Offers to balance only when the whole-number average of the ready pilots differs from the
  // group's value. Pilots of 60, 65 and 71 give 196 / 3 = 65, so a group at 65 shows no button.
  // The count is tested first, as it is the divisor.
  if (readyCount > 0 && readySum / readyCount != Current().exp) {
    AddTextButton(
        61001,
        [] {
          BalancePilotExperience(gEditAirGroup);
          RefreshAirGroupsEditor();
        },
        140, 32 * step, u"( pilots %d )", readySum / readyCount);
  }
}

// --- The rename view ---

namespace {

void OpenRenamePicker() { LeaveAirGroupsEditorFor(kWindowPickAirGroup); }

// Shows the group as it is before any rename, to compare with the record above it. The type name
// is found in two steps, from the aircraft to its air profile and from there by the group's type
// number.
void AddBaseGroupLines(int step, AirGroupId base) {
  const airGroup_s& group = gAirGroups.get(base);
  const aircraft_s& model = gAircraft.get(group.airType);
  const airType_s& profile = gAirTypes.get(model.airProfile);
  AddText(10, 18 * step, u"BASE GROUP");
  AddTextButton(
      base + 100,
      [base] {
        gEditAirGroup = base;
        RefreshAirGroupsEditor();
      },
      10, 19 * step, u"%s", group.name);
  AddText(10, 21 * step, u"Aircraft:");
  AddText(140, 21 * step, u"%s (%s)", model.name, FormatAirGroupTypeName(model.type));
  AddText(10, 22 * step, u"Group Type:");
  AddText(140, 22 * step, u"%s (%d)", group.type < 5 ? profile.groupNames[group.type].view() : "", group.type);
  if (model.type == kAircraftFighterBomber) {
    AddText(10, 23 * step, u"Type Training:");
    AddText(140, 23 * step, group.trainedAs == kTrainedAsBomber ? u"BOMBER" : u"FIGHTER");
  }
  AddText(10, 24 * step, u"Naval Only:");
  AddText(140, 24 * step, YesNo(group.navalOnly));
  // Guards status is shown only for a Soviet-side group of this one nation.
  if (group.player == kSideSoviet && group.nat == kNationUssr) {
    AddText(10, 25 * step, u"Guards:");
    AddText(140, 25 * step, YesNo(group.guards));
  }
}

void AddRenameTable(int step, AirGroupId base) {
  const airGroup_s& baseGroup = gAirGroups.get(base);
  const int baseClass = gAircraft.get(baseGroup.airType).type;
  AddText(10, 26 * step, u"RENAMES TO").Color(GC_FILTER_ON);
  AddColumnHeads(27 * step, {{10, u"ID"},
                             {70, u"NAME"},
                             {210, u"AC TYPE"},
                             {260, u"GRP SIZE"},
                             {310, u"TRAINED"},
                             {360, u"NAVAL"},
                             {410, u"GUARDS"},
                             {460, u"TURN"}});
  AddText(10, 28 * step - 10, std::u16string(75, u'_'));
  int y = 29 * step;
  // Going through all groups once per turn lists the renames by turn, and by id within a turn,
  // without sorting. A record with a turn above 250 is not listed.
  for (int turn = 0; turn <= 250; ++turn) {
    for (AirGroupId id : AirGroupIds()) {
      const airGroup_s& entry = gAirGroups[id];
      if (entry.renameGroup != base || entry.delay != turn) continue;
      const bool current = id == gEditAirGroup;
      SelectFont(current ? FONT_EDITOR : FONT_SMALL);
      // A rename without an aircraft of its own keeps the base group's, so that model is shown and
      // compared.
      const AircraftId modelId = entry.airType > 0 ? entry.airType : baseGroup.airType;
      const aircraft_s& model = gAircraft.get(modelId);
      // Highlights a value that differs from the base group's, so that what the rename changes
      // stands out.
      const auto mark = [](ElementRef element, bool differs) {
        if (differs) element.Color(GC_FILTER_ON);
      };
      if (current) {
        AddText(10, y, u"[%4.4d]", id);
      } else {
        AddTextButton(
            id + 100,
            [id] {
              gEditAirGroup = id;
              RefreshAirGroupsEditor();
            },
            10, y, u"[%4.4d]", id);
      }
      AddText(70, y, u"%s", entry.name);
      mark(AddText(210, y, AirGroupTypeAbbrev(model.type)), model.type != baseClass);
      mark(AddText(260, y, u"%d", entry.type), entry.type != baseGroup.type);
      if (model.type != kAircraftFighterBomber) {
        AddText(310, y, u"-");
      } else {
        mark(AddText(310, y, entry.trainedAs == kTrainedAsBomber ? u"BMR" : u"FTR"),
             baseClass == kAircraftFighterBomber && entry.trainedAs != baseGroup.trainedAs);
      }
      mark(AddText(360, y, YesNo(entry.navalOnly)), entry.navalOnly != baseGroup.navalOnly);
      if (baseGroup.nat == kNationUssr) {
        mark(AddText(410, y, YesNo(entry.guards)), entry.guards != baseGroup.guards);
      } else {
        AddText(410, y, u"-");
      }
      AddText(460, y, u"%d", entry.delay);
      // The aircraft's name goes on a second line in the small font, which is why each entry takes
      // two rows. The next entry selects its own font again.
      SelectFont(FONT_SMALL);
      AddText(70, y + 18, u"%s", model.name);
      y += 2 * step;
    }
  }
  SelectFont(FONT_EDITOR);
}

}  // namespace

// Here renameGroup is the group that gets renamed, and the record holds what it will become. An
// aircraft of 0 means that the group keeps its own, so the model shown is then the base group's.
void AddAirGroupRenameView(int step) {
  airGroup_s& entry = Current();
  const AirGroupId base = entry.renameGroup;
  const airGroup_s& baseGroup = gAirGroups.get(base);
  const AircraftId modelId = entry.airType > 0 ? entry.airType : baseGroup.airType;
  const aircraft_s& model = gAircraft.get(modelId);
  AddText(10, 6 * step, u"Rename Group:");
  AddTextButton(70551, OpenRenamePicker, 140, 6 * step, u"%s (%d)", baseGroup.name, base);
  AddTextButton(
      22, [] { LeaveAirGroupsEditorFor(kWindowPickAircraft); }, 10, 8 * step, u"Aircraft:");
  // Reads the aircraft when clicked, not when the view is built, and passes the record's own
  // number, which is 0 for "don't change".
  const auto openModel = [] { OpenAircraftEditorOn(Current().airType); };
  if (entry.airType > 0) {
    AddTextButton(90, openModel, 140, 8 * step, u"%s [%d]", model.name, entry.airType);
  } else {
    AddTextButton(90, openModel, 140, 8 * step, u"%s [0] (don't change)", model.name);
  }
  AddText(140, 9 * step, u"(%s)", FormatAirGroupTypeName(model.type));
  // The number is an index into the five group names of the profile, so it comes from the same
  // source as the model; outside 0 to 4 the name stays empty.
  const int typeEntry = entry.airType > 0 ? entry.type : baseGroup.type;
  const airType_s& profile = gAirTypes.get(model.airProfile);
  AddText(10, 10 * step, u"Group Type:");
  AddTextButton(23, EditAirGroupType, 140, 10 * step, u"%s (%d)",
                typeEntry >= 0 && typeEntry < 5 ? profile.groupNames[typeEntry].view() : "", entry.type);
  if (model.type == kAircraftFighterBomber) {
    AddText(10, 11 * step, u"Type Training:");
    AddTextButton(86, ToggleAirGroupTraining, 140, 11 * step,
                  entry.trainedAs == kTrainedAsBomber ? u"BOMBER" : u"FIGHTER");
  }
  AddText(10, 12 * step, u"Naval Only:");
  AddTextButton(50, ToggleAirGroupNavalOnly, 140, 12 * step, YesNo(entry.navalOnly));
  // Whether the guards row appears depends on the base group's side and nation, not on the
  // record's.
  if (baseGroup.player == kSideSoviet && baseGroup.nat == kNationUssr) {
    AddText(10, 13 * step, u"Guards:");
    AddTextButton(39, ToggleAirGroupGuards, 140, 13 * step, YesNo(entry.guards));
  }
  AddText(10, 14 * step, u"On Turn:");
  // For a rename record the delay is the turn on which it takes effect, and the same field orders
  // the table below.
  AddTextButton(32, EditAirGroupDelay, 140, 14 * step, u"%d", entry.delay);
  AddBaseGroupLines(step, base);
  AddRenameTable(step, base);
}

// --- The picker of the group to rename ---

namespace {

// The one way back for both leaving and choosing; opening the editor's panel again builds it with
// the record as it now stands.
void BackToAirGroups() {
  ClosePanel(kWindowPickAirGroup);
  OpenPanel(kWindowEditorAirGroups);
}

void BuildAirGroupRenamePicker(int window) {
  Picker picker{.window = window,
                .title = u"PICK AIR GROUP TO RENAME",
                .exitTooltip = u"Exit Pick Air Group",
                .exit = BackToAirGroups,
                .titleDrop = 10};
  picker.rows.reserve(kAirGroupSlots);
  for (AirGroupId id = 0; id < kAirGroupSlots; ++id) {
    // Groups that are themselves rename records are left out, so a rename cannot be hung on
    // another rename. Slots without a name are still listed.
    if (gAirGroups[id].renameGroup < 1) picker.rows.push_back({id, Format(u"%s", gAirGroups[id].name)});
  }
  picker.choose = [](int id) {
    // The choice is stored before the editor opens again, so that its view already shows the new
    // base group.
    gAirGroups[gEditAirGroup].renameGroup = id;
    BackToAirGroups();
  };
  // Set fifty ids before the edited group and never below zero: group 320 gives 270, and group 30
  // gives 0.
  picker.current = std::max(gEditAirGroup - 50, 0);
  BuildPicker(picker);
}

}  // namespace

// Ties the window key to the picker's build callback, so it has to run before OpenRenamePicker can
// lead there.
void RegisterAirGroupRenamePicker() {
  RegisterPanel(kWindowPickAirGroup, BuildAirGroupRenamePicker, 200);
  SetPanelDrawCallback(kWindowPickAirGroup, DrawPickerBackground);
}

}  // namespace qv
