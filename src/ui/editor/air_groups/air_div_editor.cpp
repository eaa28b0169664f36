// The air groups editor's second half: the air operational groups (AOGs), their tree, schedule, renames and the air
// profiles they may use.

#include <algorithm>

#include "engine/dialogs/prompts.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/window.h"
#include "engine/gui/builders.h"
#include "engine/gui/drop_down.h"
#include "engine/gui/panels.h"
#include "engine/gui/windows.h"
#include "engine/text/format.h"
#include "engine/text/unicode.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/air/aog/air_div.h"
#include "game/air/aog/membership.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/game_record.h"
#include "game/data/names.h"
#include "game/data/unit.h"
#include "game/rules/hex/sides.h"
#include "game/state/screen.h"
#include "game/state/selection.h"
#include "game/text/names.h"
#include "game/theatre/theater_box.h"
#include "ui/air/counters/air_map_counters.h"
#include "ui/dialogs/message_box.h"
#include "ui/editor/air_groups/air_groups_editor.h"
#include "ui/editor/editor_frame.h"
#include "ui/editor/editor_state.h"
#include "ui/editor/equipment/equipment_editors.h"
#include "ui/editor/picker_frame.h"
#include "ui/map/art/record_art.h"
#include "ui/screens/bar/air_base_status.h"
#include "ui/widgets/text_box.h"

namespace qv {

namespace {

// A row's buttons have the id kRowId plus the group's id, and the scroll area finds its target row
// by the same sum.
constexpr int kRowId = 100;
// The limit that CommandPointLimit gives for a group without one; AddCommandRows shows it as a
// word.
constexpr int kUnlimitedCommand = 99999;
constexpr Color kArrivingColor = 0xFF11EE00;
constexpr Color kLateColor = 0xFF00EEEE;

// The elements of the lower box. AddLowerBox fills the list and DrawAirDivBaseStatus draws it, so
// it has to outlive the build.
EngGui& BaseBox() {
  static EngGui list;
  return list;
}

// Null when the selected id has no group. The Add functions below dereference it unchecked and
// rely on BuildAirDivEditor having tested it; the button callbacks run later and test it again.
airDiv_c* CurrentDiv() { return gAirDivs.Find(gEditAirDiv); }

std::u16string_view LevelName(int rank) {
  static constexpr std::u16string_view kNames[] = {u"LOW LEVEL", u"CORPS LEVEL", u"ARMY LEVEL"};
  return rank >= 0 && rank < 3 ? kNames[rank] : u"";
}

std::u16string DivName(AirDivId id) { return gAirDivs.divs.contains(id) ? gAirDivs.divs[id].name : u""; }

// True when the group at `from` and those after it are all unnamed. A negative id counts as 0, and
// an id past the end gives true.
bool RestAreEmpty(AirDivId from) {
  for (AirDivId id = std::max(from, 0); id < gAirDivs.Count(); ++id) {
    if (!gAirDivs.divs[id].IsUnnamed()) return false;
  }
  return true;
}

void Refresh() { RefreshAirGroupsEditor(); }

// --- The list and the record buttons ---

void AddAirDivList(int step) {
  SelectFont(FONT_HEADER);
  AddText(710, 10 * step, u"PICK AIR OPERATIONAL GROUP");
  SelectFont(FONT_EDITOR);
  const int top = 2 * step + 145;
  int y = top;
  for (AirDivId id = 0; id < gAirDivs.Count(); ++id) {
    const airDiv_c& div = gAirDivs.divs[id];
    Color color = kWhite;
    if (id == gEditAirDiv && id >= 1) {
      // The selection wins over the delay colors, but slot 0 is never marked as selected. With a
      // last turn of 200, a delay of 50 gets the arriving color and a delay of 200 the late one;
      // no delay stays white.
      color = GC_FILTER_ON;
    } else if (div.delay > 0) {
      color = div.delay < gGame.lastTurn ? kArrivingColor : kLateColor;
    }
    const auto select = [id] {
      gEditAirDiv = id;
      Refresh();
    };
    AddScrollTextButton(kRowId + id, select, 651, y, u"%4.4d)", id).Color(color);
    AddScrollTextButton(kRowId + id, select, 710, y, u"%.30s", div.name).Color(color);
    y += step;
    SelectFont(FONT_SMALL);
    for (const airDivRename_s& rename : div.renames) {
      AddScrollText(730, y, u"Renames -> %.30s   T%d", rename.name, rename.turn);
      y += step;
    }
    SelectFont(FONT_EDITOR);
  }
  AirGroupsEditorState& state = gAirGroupsEditor;
  // Scrolls to ten groups above the selected one, to leave some context over it: group 25 gives
  // the row id 115, and group 4 gives 100, the first row.
  SetScrollArea(kScrollVertical, 650, top, 1010, gCurrentPanel->height - 45,
                state.scrollToCurrent ? kRowId + std::max(gEditAirDiv - 10, 0) : 0);
  // The request holds for one build only; otherwise each refresh would pull the list back from
  // where the user scrolled it.
  state.scrollToCurrent = false;
}

void AddAirDivRecordButtons(int step) {
  const auto row = [step](int r) { return r * step - 10; };
  // Offered only while no named group stands at or after the selected slot, so neither button is
  // there to disturb the places of named groups.
  if (RestAreEmpty(gEditAirDiv)) {
    AddTextButton(
        42,
        [] {
          gAirDivs.InsertSlot(gEditAirDiv);
          Refresh();
        },
        651, row(4), u"INSERT");
    AddTextButton(
        43,
        [] {
          gAirDivs.Delete(gEditAirDiv);
          Refresh();
        },
        651, row(5), u"DELETE");
  }
  AddTextButton(
      44,
      [] {
        gAirDivs.ResetSlot(gEditAirDiv);
        Refresh();
      },
      651, row(6), u"CLEAR");
  // Slot 0 can be neither copied nor pasted into, and 0 in copyAirDiv means that nothing is
  // marked.
  if (gEditAirDiv < 1) return;
  const AirDivId marked = gAirGroupsEditor.copyAirDiv;
  const auto copy = [] {
    gAirGroupsEditor.copyAirDiv = gEditAirDiv;
    Refresh();
  };
  if (marked != 0) {
    AddTextButton(46, copy, 791, row(5), u"COPY - (%d)", marked).Tooltip(DivName(marked));
  } else {
    AddTextButton(46, copy, 791, row(5), u"COPY");
  }
  // Pasting needs a marked group other than the selected one; until then the word stands there as
  // plain text.
  if (marked != 0 && marked != gEditAirDiv) {
    AddTextButton(46, PasteAirGroupOrAirDiv, 791, row(6), u"PASTE");
  } else {
    AddText(791, row(6), u"PASTE");
  }
}

// --- The fields ---

void EditName() {
  const airDiv_c* div = CurrentDiv();
  if (!div) return;
  // The id is noted before the prompt and looked up again after it, and the prompt works on a copy
  // of the name. The answer so reaches the group it was asked for, even if the selection changes,
  // and is dropped if that group is gone.
  const int id = gEditAirDiv;
  std::u16string name = div->name;
  PromptWideTextF(name, 256, u"Enter Operational Group Name");
  if (airDiv_c* asked = gAirDivs.Find(id)) asked->SetName(name);
  Refresh();
}

void AddHeader(int step) {
  airDiv_c& div = *CurrentDiv();
  AddTextButton(19, EditName, 10, 4 * step, u"ID: %d", gEditAirDiv);
  SelectFont(FONT_MEDIUM);
  AddTextButton(21, EditName, 110, 4 * step - 7, u"%.30s", div.name);
  SelectFont(FONT_EDITOR);
  if (const int symbol = LoadAirDivSymbolArt(gEditAirDiv); symbol > 0) {
    AddImage(symbol, 490, 5 * step, 590, 5 * step + 100);
  }
  // The counter is left out until the group has a nation.
  if (div.nat != 0) AddCounterToElement(div, 414, 5 * step, kCounterSizes - 1);
  SelectFont(FONT_EDITOR);
  AddText(10, 6 * step, u"Nation:");
  AddTextButton(
      20, [] { LeaveAirGroupsEditorFor(kWindowPickNation); }, 110, 6 * step, u"%s", gNationNames[div.nat]);
}

// Gives an empty text when the unit's theater box is not a known one, so the brackets in the row
// stay empty.
std::u16string BoxNameOf(UnitId unit) {
  const int box = gUnits.get(unit).theaterBox;
  return gTheaterBoxes.contains(box) ? gTheaterBoxes[box].name : u"";
}

void AddCommandRows(int step) {
  airDiv_c& div = *CurrentDiv();
  AddText(10, 7 * step, u"Player:");
  AddText(110, 7 * step, u"%s", gSideNames[div.player]);
  const UnitId hq = div.GetHq();
  AddText(10, 9 * step, u"Air HQ:");
  AddTextButton(
      92, [] { OpenHqPicker(HqPick::AirHq); }, 110, 9 * step, u"%s (%d)", FormatUnitName(hq), hq);
  AddText(10, 10 * step, u"Linked with:");
  AddText(110, 10 * step, u"%s (%d) [%s]", FormatUnitName(div.hq), div.hq, BoxNameOf(div.hq));
  AddText(10, 11 * step, u"Assigned to:");
  AddTextButton(
      94, [] { OpenHqPicker(HqPick::AirDiv); }, 110, 11 * step, u"%s (%d)", DivName(div.parent), div.parent);
  AddText(10, 13 * step, u"Size:");
  AddTextButton(
      23,
      [] {
        const int id = gEditAirDiv;
        // An answer outside the range is moved to the nearest end, not refused: 9 becomes 5 and -2
        // becomes 0.
        const int level = std::clamp(PromptInteger(u"Input Size (0..5)"), 0, 5);
        if (airDiv_c* edited = gAirDivs.Find(id)) edited->level = static_cast<int16_t>(level);
        Refresh();
      },
      110, 13 * step, u"%s (%d)", FormatUnitSizeName(div.level), div.level);
  AddText(110, 14 * step, u"%s (%d)", LevelName(div.LevelRank()), div.LevelRank());
  AddText(10, 16 * step, u"Delay:");
  AddTextButton(
      22,
      [] {
        const int id = gEditAirDiv;
        const int delay = PromptInteger(u"Input Delay");
        if (airDiv_c* edited = gAirDivs.Find(id)) edited->delay = delay;
        Refresh();
      },
      110, 16 * step, u"%d", div.delay);
  AddText(10, 18 * step, u"Command Points Used:");
  AddText(210, 18 * step, u"%d", div.CommandPointsUsed());
  AddText(10, 19 * step, u"Command Points Limit:");
  if (const int limit = div.CommandPointLimit(); limit == kUnlimitedCommand) {
    AddText(210, 19 * step, u"unlimited");
  } else {
    AddText(210, 19 * step, u"%d", limit);
  }
  AddText(10, 21 * step, u"Withdraw Turn");
  AddText(10, 22 * step, u"To Theater");
  AddWithdrawalSlots(div.withTurn.data(), div.withDest.data(), 21, step);
}

// One row for each rename, from row 25 on, then the add button. With three renames they take rows
// 25 to 27, the button takes row 28, and AddLowerBox, which counts the same list, starts at row
// 31.
void AddRenameRows(int step) {
  airDiv_c& div = *CurrentDiv();
  AddText(50, 24 * step, u"Renames");
  AddText(240, 24 * step, u"on turn");
  int row = 25;
  for (int k = 0; k < static_cast<int>(div.renames.size()); ++k, ++row) {
    const airDivRename_s& rename = div.renames[k];
    AddTextButton(
        30010 + k,
        [k] {
          airDiv_c* current = CurrentDiv();
          // The callback holds only the index, so it is checked against the present list before
          // the question is put; a button left from a longer list then deletes nothing.
          if (current && k < static_cast<int>(current->renames.size()) && ShowMessage(u"Delete rename?")) {
            current->renames.erase(current->renames.begin() + k);
          }
          Refresh();
        },
        10, row * step, u"[x]");
    AddTextButton(
        30100 + k,
        [k] {
          airDiv_c* current = CurrentDiv();
          if (!current || k >= static_cast<int>(current->renames.size())) return;
          PromptWideTextF(current->renames[k].name, 256, u"Enter Operational Group Rename");
          Refresh();
        },
        50, row * step, u"%s", rename.name);
    AddTextButton(
        31000 + k,
        [k] {
          const airDiv_c* current = CurrentDiv();
          if (!current || k >= static_cast<int>(current->renames.size())) return;
          const int id = gEditAirDiv;
          const int turn = PromptInteger(u"Enter turn to trigger rename");
          // The group or its rename may have been deleted meanwhile.
          if (airDiv_c* asked = gAirDivs.Find(id); asked && k < static_cast<int>(asked->renames.size())) {
            asked->renames[k].turn = turn;
          }
          Refresh();
        },
        240, row * step, u"%d", rename.turn);
  }
  AddTextButton(
      30000,
      [] {
        const airDiv_c* current = CurrentDiv();
        if (!current) return;
        const int id = gEditAirDiv;
        // The prompt starts from the group's present name. The rename is added only after both
        // answers, and only if the group still exists.
        std::u16string name = current->name;
        PromptWideTextF(name, 256, u"Enter Operational Group Rename");
        const int turn = PromptInteger(u"Enter turn to trigger rename");
        if (airDiv_c* asked = gAirDivs.Find(id)) asked->renames.push_back({name, turn});
        Refresh();
      },
      10, row * step, u"<add new rename>");
}

// --- The lower box: bases, groups, profiles and subordinates ---

void AddBaseGroups(const airDiv_c& div, UnitId base, int& y, int step) {
  for (const AirGroupId id : div.groups) {
    const airGroup_s& group = gAirGroups.get(id);
    if (group.base != base) continue;
    AddScrollTextButton(
        id + 10000,
        [id] {
          // Moves the editor from operational groups to this air group: the mode and both
          // selections change together before the refresh, and the scroll request brings the air
          // group's row into view.
          gEditAirDivMode = false;
          gEditAirGroup = id;
          gEditAirDiv = 0;
          gAirGroupsEditor.scrollToCurrent = true;
          Refresh();
        },
        40, y, FormatAirGroupName(id));
    // The strength counts aircraft in any of the four states: 10 flying, 12 ready, 3 in reserve
    // and 5 damaged show as "30 x".
    AddScrollText(200, y, u"%d x", group.flying + group.ready + group.reserve + group.damaged);
    AddScrollText(250, y, FormatAircraftTypeName(group.airType));
    y += step;
  }
}

// The existing profiles are only shown; the allowed ones can be removed, opened in the equipment
// editor, or added from the list at the end.
void AddProfileRows(airDiv_c& div, int& y, int step) {
  AddScrollText(30, y, u"EXISTING AIR PROFILES");
  y += step;
  for (const int profile : div.existingProfiles) {
    AddScrollText(50, y, u"%s", gAirTypes.get(profile).name);
    y += step;
  }
  AddScrollText(30, y, u"ALLOWED AIR PROFILES");
  y += step;
  for (const int profile : div.allowedProfiles) {
    AddScrollTextButton(
        40000 + profile,
        [profile] {
          // Erased by profile number, not by position, so an earlier change to the list cannot
          // make the button remove a different profile.
          if (airDiv_c* current = CurrentDiv()) current->allowedProfiles.erase(profile);
          Refresh();
        },
        20, y, u"[x]");
    AddScrollTextButton(
        41000 + profile,
        [profile] {
          // The mode and the profile are set before the switch, so that the equipment editor is
          // built on this profile.
          gEquipmentEditor.editAirProfiles = true;
          gEquipmentEditor.airProfile = profile;
          SwitchEditorScreen(kWindowEditorAircraft);
        },
        50, y, u"%s", gAirTypes.get(profile).name);
    y += step;
  }
  std::vector<dropDownFuncItem> items;
  for (int profile = 0; profile < kAirProfileSlots; ++profile) {
    // Unnamed slots are left out, so an item's place in the list is not its profile number; each
    // item carries the number itself.
    if (gAirTypes[profile].name.view().empty()) continue;
    items.push_back({Format(u"%s", gAirTypes[profile].name), profile, [profile] {
                       if (airDiv_c* current = CurrentDiv()) current->allowedProfiles.insert(profile);
                       Refresh();
                     }});
  }
  AddFuncDropDown(u"Add air profile", 520000, 50, y, std::move(items));
  y += step;
}

void AddLowerBox(int step) {
  airDiv_c& div = *CurrentDiv();
  // The box begins below the rename rows, so it moves down a row with each rename added.
  const int top = (28 + static_cast<int>(div.renames.size())) * step;
  const Point origin{gCurrentPanel->x, gCurrentPanel->y};
  EngGui& box = BaseBox();
  // The layout above counts from the panel's corner, and the panel's origin is added here to place
  // the box in the window.
  DrawTextBoxInRect(box, gCurrentPanel->window, Rect{0, top, 600, ScreenHeight()}.Moved(origin.x, origin.y));
  // Until the end of the function new elements go into the box's own list and not into the
  // panel's.
  const ScopedElementList target(box);
  SelectFont(FONT_EDITOR);
  int y = top + 5;
  // An air group shows up only under a base that is in the group's base list.
  for (const UnitId base : div.bases) {
    DrawAirBaseStatus(base, 20, y, true);
    y += step;
    AddBaseGroups(div, base, y, step);
  }
  AddProfileRows(div, y, step);
  AddScrollText(30, y, u"SUBORDINATE AOGs");
  y += step;
  for (const AirDivId child : div.children) {
    AddScrollTextButton(
        20000 + child,
        [child] {
          gEditAirDiv = child;
          Refresh();
        },
        30, y, u"%s", DivName(child));
    y += step;
  }
  SetScrollArea(kScrollVertical, 0, top, 600, ScreenHeight() - 45);
}

}  // namespace

// Builds as much as the selection allows. The list, search and record buttons are there without a
// group; the header needs a group, and the rest needs its nation. The nation button is in the
// header, so a new group can be given one and then filled in.
void BuildAirDivEditor(int step) {
  AddAirDivList(step);
  AddAirGroupsSearchButtons(step);
  AddAirDivRecordButtons(step);
  if (gEditAirDiv < 1 || !CurrentDiv()) return;
  AddHeader(step);
  if (CurrentDiv()->nat == 0) return;
  AddCommandRows(step);
  AddRenameRows(step);
  AddLowerBox(step);
}

// AddLowerBox does not run for a group without a nation, and the list could still hold the rows of
// the group shown before, so nothing is drawn then.
void DrawAirDivBaseStatus() {
  const airDiv_c* div = CurrentDiv();
  if (div && div->nat > 0) BaseBox().Draw();
}

}  // namespace qv
