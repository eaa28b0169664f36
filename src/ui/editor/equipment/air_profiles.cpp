// The air profiles: what the groups flying a model are called, and how many planes each level holds, by default
// and from given dates on. Edited in a view of the aircraft editor, and picked for a model's "Profile:".

#include <algorithm>
#include <string>

#include "engine/dialogs/prompts.h"
#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/gui/panels.h"
#include "engine/text/format.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/aircraft.h"
#include "game/data/names.h"
#include "game/editor/equipment_records.h"
#include "game/state/screen.h"
#include "ui/editor/asked_record.h"
#include "ui/editor/editor_state.h"
#include "ui/editor/equipment/equipment_editors.h"
#include "ui/editor/picker_frame.h"

namespace qv {

namespace {

constexpr Color kCurrentProfileColor = 0xFFFFAAAA;
// Indexed by level - 1, because the levels count from 1 in the records: the flight, level 3,
// stands at x 350.
constexpr int kLevelX[] = {150, 250, 350};  // of the group, squadron and flight levels

// Kept in the shared editor state, so the view, the picker and the "Profile:" button of the
// aircraft fields all mean the same profile. Current() indexes with it unchecked;
// BuildAirProfileView and that button clamp it first.
int& CurrentId() { return gEquipmentEditor.airProfile; }
airType_s& Current() { return gAirTypes[CurrentId()]; }
// The profile whose field was clicked, with its place in the list.
AskedRecord<decltype(gAirTypes)> AskAboutCurrent() { return AskAbout(gAirTypes, CurrentId()); }

// The prompt works on a copy of the name. The copy goes back only if the profile asked about can
// still be had when the prompt closes, so an answer never lands in another record.
void EditName() {
  const auto asked = AskAboutCurrent();
  auto name = asked.asked().name;
  PromptNarrowTextF(name.data(), 40, u"Enter Name for the Aircraft Profile");
  if (airType_s* profile = asked.Get()) profile->name = name;
  RefreshEquipmentEditor();
}

void EditGroupName(int level) {
  const auto asked = AskAboutCurrent();
  auto name = asked.asked().groupNames[level];
  PromptNarrowTextF(name.data(), 40, u"Enter Name for group type %d in Aircraft Profile", level);
  if (airType_s* profile = asked.Get()) profile->groupNames[level] = name;
  RefreshEquipmentEditor();
}

void EditPlanes(int row, int level) {
  const auto asked = AskAboutCurrent();
  const int planes = PromptInteger(u"Enter max number of planes");
  if (airType_s* profile = asked.Get()) SetAirProfilePlanes(*profile, row, level, planes);
  RefreshEquipmentEditor();
}

// The month is asked only after a year from 1939 to 1946. Any other year, such as 1938, ends the
// questions and leaves the row as it was.
void EditRowDate(int row) {
  const auto asked = AskAboutCurrent();
  const int year = PromptInteger(u"Enter year");
  if (year >= 1939 && year <= 1946) {
    const int month = PromptInteger(u"Enter month");
    if (airType_s* profile = asked.Get()) SetAirProfileRowDate(*profile, row, year, month);
  }
  RefreshEquipmentEditor();
}

// The default row and the dated ones, as buttons in the view and as plain texts in the picker.
void AddCountRows(int step, bool editable) {
  const airType_s& profile = Current();
  // In the picker the id and the click handler are dropped, so one layout serves both uses and the
  // rows can't be edited there.
  const auto cell = [editable](int id, ClickHandler click, int x, int y, std::u16string text) {
    if (editable) {
      AddTextButton(id, std::move(click), x, y, text);
    } else {
      AddText(x, y, text);
    }
  };
  AddText(50, 12 * step, u"DEFAULT");
  for (int t = 1; t <= 3; ++t) {
    cell(
        2010 + t, [t] { EditPlanes(0, t); }, kLevelX[t - 1], 12 * step, Format(u"%d", profile.toeSize[0][t]));
  }
  const int rows = ShownAirProfileRows(profile);
  for (int r = 1; r <= rows; ++r) {
    const int y = (12 + r) * step;
    // Year 0 marks a row without a date. It gets no plane counts, so a date has to be set before
    // its numbers can be edited.
    if (profile.toeYear[r] == 0) {
      cell(
          3000 + r, [r] { EditRowDate(r); }, 50, y, u"<Set Date>");
      continue;
    }
    cell(
        3000 + r, [r] { EditRowDate(r); }, 50, y,
        Format(u"%s %d", gMonthNames[profile.toeMonth[r]], profile.toeYear[r]));
    // The button id encodes row and level: row 2, level 3 gives 2010 + 200 + 3 = 2213. The default
    // row fits the same scheme with r = 0, giving 2011 to 2013.
    for (int t = 1; t <= 3; ++t) {
      cell(
          2010 + 100 * r + t, [r, t] { EditPlanes(r, t); }, kLevelX[t - 1], y, Format(u"%d", profile.toeSize[r][t]));
    }
  }
}

void AddUsers(int step) {
  const int p = CurrentId();
  int count = 0;
  for (int a = 0; a < kAircraftSlots; ++a) {
    const aircraft_s& aircraft = gAircraft[a];
    // Slots without a nation are left out even when their profile number matches. That matters
    // most for profile 0, which a blank aircraft record may well hold.
    if (aircraft.nat <= 0 || aircraft.airProfile != p) continue;
    if (count < 26) {
      AddText(60, (22 + count) * step, u"%s (%s)", aircraft.name, gNationNames[aircraft.nat]);
    } else if (count < 51) {
      AddText(360, (22 + count - 26) * step, u"%s (%s)", aircraft.name, gNationNames[aircraft.nat]);
    }
    ++count;
  }
  if (count > 48) AddText(360, 47 * step, u"....");
  // The heading stands above the list but is added after the loop, when the count is final. The
  // editor font is selected again for whatever the caller adds next.
  SelectFont(FONT_HEADER);
  AddText(40, 21 * step, u"%d x AIRCRAFT set to profile '%s'", count, Current().name);
  SelectFont(FONT_EDITOR);
}

// Two stars mark the profiles whose default group size isn't 0. Selecting a row only changes the
// profile on view; no aircraft is touched.
void AddProfileList(int step) {
  AddRecordList({.count = kAirProfileSlots,
                 .current = CurrentId(),
                 .text =
                     [](int id) {
                       const airType_s& profile = gAirTypes[id];
                       return profile.toeSize[0][1] != 0 ? Format(u"%s   **", profile.name)
                                                         : Format(u"%s", profile.name);
                     },
                 .select =
                     [](int id) {
                       CurrentId() = id;
                       RefreshEquipmentEditor();
                     },
                 .left = 600,
                 .currentColor = kCurrentProfileColor},
                step);
}

// Stores the pick in the aircraft being edited and goes straight back to its editor without
// consulting gReturnScreen. The picker lives in the window keyed kWindowPickGroundElementType, the
// one that the "Profile:" button opens.
void PickProfile(int id) {
  gAircraft[gEditAircraft].airProfile = id;
  ClosePanel(kWindowPickGroundElementType);
  OpenPanel(kWindowEditorAircraft);
}

}  // namespace

// BuildAircraftEditor calls this in place of its own content while editAirProfiles is set. The
// clamp has to come first, since Current() and the rest of the view index gAirTypes with the id.
void BuildAirProfileView(int step) {
  CurrentId() = std::clamp(CurrentId(), 0, kAirProfileSlots - 1);
  const airType_s& profile = Current();
  SelectFont(FONT_HEADER);
  AddTextButton(
      56,
      [] {
        // The flag is set while this view shows, so the toggle clears it and the next build gives
        // the aircraft again.
        gEquipmentEditor.editAirProfiles = !gEquipmentEditor.editAirProfiles;
        RefreshEquipmentEditor();
      },
      430, 45, u"EDIT AIRCRAFT");
  SelectFont(FONT_EDITOR);
  AddTextButton(24, EditName, 10, 4 * step, u"ID: %d", CurrentId());
  SelectFont(FONT_MEDIUM);
  AddTextButton(25, EditName, 110, 4 * step - 7,
                profile.name.empty() ? std::u16string(u"<Set Name>") : Format(u"%.25s", profile.name));
  SelectFont(FONT_HEADER);
  AddText(250, 10 * step, u"GROUP SIZE");
  SelectFont(FONT_EDITOR);
  static constexpr std::u16string_view kUnnamed[] = {u"NA (1 - Grp)", u"NA (2 - Sqn)", u"NA (3 - Flt)"};
  for (int t = 1; t <= 3; ++t) {
    const auto& name = profile.groupNames[t];
    AddTextButton(
        2000 + t, [t] { EditGroupName(t); }, kLevelX[t - 1], 11 * step,
        name.empty() ? std::u16string(kUnnamed[t - 1]) : Format(u"%s (%d)", name, t));
  }
  AddCountRows(step, true);
  AddUsers(step);
  AddTextButton(
      20,
      [] {
        // Empties the profile at once, without a question. The aircraft set to it keep its number
        // and so stay among its users.
        Current() = {};
        RefreshEquipmentEditor();
      },
      651, 6 * step, u"CLEAR");
  AddProfileList(step);
}

void BuildAirProfilePicker(int window) {
  Picker picker{.window = window,
                .title = u"PICK AIRCRAFT PROFILE",
                .exitTooltip = u"Exit Pick Aircraft Profile",
                .exit = [] { CloseEquipmentPicker(kWindowPickGroundElementType); },
                .plainNumbers = true};
  for (int id = 0; id < kAirProfileSlots; ++id) picker.rows.push_back({id, Format(u"%s", gAirTypes[id].name)});
  picker.choose = PickProfile;
  BuildPicker(picker);

  const int step = TextHeight(FONT_EDITOR) + 1;
  // The details under the title are those of the profile that the aircraft had when its "Profile:"
  // button was clicked, not of a row about to be picked.
  const airType_s& profile = Current();
  SelectFont(FONT_EDITOR);
  AddText(10, 4 * step, u"ID: %d", CurrentId());
  SelectFont(FONT_MEDIUM);
  AddText(110, 4 * step - 7, u"%.25s", profile.name);
  SelectFont(FONT_HEADER);
  AddText(250, 10 * step, u"GROUP SIZE");
  SelectFont(FONT_EDITOR);
  static constexpr std::u16string_view kLevels[] = {u"Group (1)", u"Squadron (2)", u"Flight (3)"};
  for (int t = 1; t <= 3; ++t) {
    const auto& name = profile.groupNames[t];
    AddText(kLevelX[t - 1], 11 * step, name.empty() ? std::u16string(kLevels[t - 1]) : Format(u"%s (0)", name));
  }
  AddCountRows(step, false);
}

}  // namespace qv
