/*
 * Builds two panels over the leader records, both working on gEditLeader: an editor that changes
 * one record field by field, and a picker that links a leader to gSelectedUnit. A field handler
 * notes with AskAbout which record it asks about, prompts, and then writes only if that record can
 * still be had, because the selection and the records can move while a prompt is open. It ends in
 * Refresh, so the screen is built again from what is stored. INSERT and DELETE shift records
 * inside MoveRecords, and GiveUnitLeader keeps the leader's and the unit's end of their link in
 * step.
 */
#include "ui/editor/leaders/leaders_editor.h"

#include <algorithm>
#include <cstdint>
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
#include "game/data/dates.h"
#include "game/data/leader.h"
#include "game/data/names.h"
#include "game/data/renumber.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/rules/command/leader_ranks.h"
#include "game/state/screen.h"
#include "game/state/selection.h"
#include "ui/editor/asked_record.h"
#include "ui/editor/editor_frame.h"
#include "ui/editor/picker_frame.h"
#include "ui/map/art/record_art.h"

namespace qv {

namespace {

constexpr int kRowId = 100;
constexpr Color kCommandingColor = 0xFF11EE00;
constexpr int kNationSoviet = 12;

// Set by a search hit and taken back by the next AddLeaderList, so one hit moves the list once and
// later rebuilds ask for no jump.
bool gScrollLeaderList = false;

// Indexes without a check, so gEditLeader has to be in range; BuildLeadersEditor clamps it before
// the rows are built.
leader_s& Current() { return gLeaders[gEditLeader]; }
void Refresh() { InvalidateWindow(kWindowEditorLeaders); }

std::u16string_view RestrictionName(int code) {
  // The place in the table is the stored code, from 0 for Ground Only to 4 for Navy. EditByte
  // stores whatever byte was typed, so a code such as 9 can turn up, and it gets an empty label.
  static constexpr std::u16string_view kNames[] = {u"Ground Only", u"SS Only", u"Air & Ground", u"Air Only", u"Navy"};
  return code >= 0 && code < static_cast<int>(std::size(kNames)) ? kNames[code] : u"";
}

std::u16string_view CommandLevelName(const leader_s& leader) {
  switch (leader.maxCmd) {
    case kMaxCommandArmy: return u"Corps/Army";
    // The middle level is the one whose name depends on the leader's nation.
    case kMaxCommandArmyGroup: return leader.nat == kNationSoviet ? u"Front" : u"Army Group";
    case kMaxCommandHighCommand: return u"High Command";
    default: return u"";
  }
}

// The text that a search runs over, for the editor and the picker alike: last name first, then the
// first name, so either can be searched for.
std::u16string LeaderSearchText(int id) { return Format(u"%s %s", gLeaders[id].name, gLeaders[id].fname); }

std::u16string UnitLabel(UnitId unit) { return Format(u"%s %s", gUnits.get(unit).name, ToeOf(unit).suffix); }

void SearchLeaders() {
  // The search starts from gEditLeader, which is what lets NEXT go on from the last hit. Without a
  // hit neither the selection nor the scroll position changes.
  if (const std::optional<int> hit =
          FindNextPickerRow(gEditLeader, kLeaderSlots, LeaderSearchText, ToWide(gPickSearchText))) {
    gEditLeader = *hit;
    gScrollLeaderList = true;
  }
}

void FindLeader(WindowKey window) {
  gPickSearchText[0] = '\0';
  PromptNarrowText(gPickSearchText, sizeof gPickSearchText, u"Enter Search String");
  SearchLeaders();
  InvalidateWindow(window);
}

void FindNextLeader(WindowKey window) {
  SearchLeaders();
  InvalidateWindow(window);
}

// --- The fields ---

void EditLastName() {
  const auto asked = AskAbout(gLeaders, gEditLeader);
  // The prompt works on a copy. The record itself is touched only after the answer, and only if
  // asked still finds it.
  auto name = asked.asked().name;
  // 36 is the size given for the copy's buffer, so it must not exceed the size of the name field;
  // the same holds for the 12 of the first name.
  PromptNarrowTextF(name.data(), 36, u"Enter Leader Last Name");
  if (leader_s* leader = asked.Get()) leader->name = name;
  Refresh();
}

void EditFirstName() {
  const auto asked = AskAbout(gLeaders, gEditLeader);
  auto name = asked.asked().fname;
  PromptNarrowTextF(name.data(), 12, u"Enter Leader First Name");
  if (leader_s* leader = asked.Get()) leader->fname = name;
  Refresh();
}

void OpenNationPicker() {
  gReturnScreen = kWindowEditorLeaders;
  ClosePanel(kWindowEditorLeaders);
  OpenPanel(kWindowPickNation);
}

void EditRank() {
  const auto asked = AskAbout(gLeaders, gEditLeader);
  const int rank = PromptInteger(u"Input Rank (1-5)");
  // The index comes from asked and not from gEditLeader: during the prompt a click can select
  // another leader, and an insert or delete can move this one to another slot.
  if (asked.Get()) SetLeaderRank(static_cast<int>(asked.index()), rank);
  Refresh();
}

// A rating, restriction or command level: the typed number's low byte, unchecked.
struct ByteField {
  // Counted in text lines; AddRatingRows multiplies it by the line height and puts the label and
  // the button on that line.
  int row;
  int id;
  std::u16string_view label;
  std::u16string_view question;
  uint8_t leader_s::*field;
};
// AddRatingRows draws whatever stands here, so a new rating needs just an entry with a free row
// and a free control id. Row 17 is left empty, which sets the last four ratings apart from the
// first four.
constexpr ByteField kRatings[] = {
    {13, 48, u"Political:", u"Input Political Rating", &leader_s::pol},
    {14, 30, u"Morale:", u"Input Morale", &leader_s::morale},
    {15, 31, u"Initiative:", u"Input Initiative", &leader_s::initiative},
    {16, 35, u"Admin:", u"Input Admin Rating", &leader_s::admin},
    {18, 32, u"Infantry:", u"Input Land Rating", &leader_s::land},
    {19, 29, u"Mech:", u"Input Mechanized Rating", &leader_s::armor},
    {20, 33, u"Air:", u"Input Air Rating", &leader_s::air},
    {21, 34, u"Naval:", u"Input Naval Rating", &leader_s::naval},
};

void EditByte(uint8_t leader_s::*field, std::u16string_view question) {
  const auto asked = AskAbout(gLeaders, gEditLeader);
  // The cast keeps the low byte: 300 is stored as 44, and -1 as 255.
  const auto value = static_cast<uint8_t>(PromptInteger(question));
  if (leader_s* leader = asked.Get()) leader->*field = value;
  Refresh();
}

// The two questions of an availability date, stored together or not at all.
void EditAvailability(uint16_t leader_s::*year, uint16_t leader_s::*month, std::u16string_view yearQuestion,
                      std::u16string_view monthQuestion) {
  const auto asked = AskAbout(gLeaders, gEditLeader);
  // Both questions are asked before either answer is checked, so a year out of range still brings
  // the month question.
  const int typedYear = PromptInteger(yearQuestion);
  const int typedMonth = PromptInteger(monthQuestion);
  if (leader_s* leader = asked.Get(); leader && FitsAvailability(typedYear, typedMonth)) {
    leader->*year = static_cast<uint16_t>(typedYear);
    leader->*month = static_cast<uint16_t>(typedMonth);
  }
  Refresh();
}

// The dialogue of promotion `k` (1 to 4); the first answer out of range ends it with nothing changed.
void EditPromotion(int k) {
  const auto asked = AskAbout(gLeaders, gEditLeader);
  const int year = PromptInteger(u"Enter the year when leader was promoted (1941-1945)");
  const int month = PromptInteger(u"Enter the month when leader was promoted (1-12)");
  // The month is checked before the day is asked, because DaysInMonth needs a real month to give
  // the upper end of the range: for April 1943 the question reads 1-30.
  if (FitsPromotionMonth(year, month)) {
    const int day = PromptInteger(u"Enter the day when leader was promoted (1-%d)", DaysInMonth(year, month));
    if (FitsPromotionDay(year, month, day)) {
      const int rank = PromptInteger(u"Enter the rank for promotion");
      // Fetched after the fourth prompt and not before, since the record can move or go during
      // each of them.
      leader_s* leader = asked.Get();
      if (!leader) return Refresh();
      promotion_s& entry = leader->promo[k];
      entry.year = static_cast<uint16_t>(year);
      entry.month = static_cast<uint8_t>(month);
      entry.day = static_cast<uint8_t>(day);
      // The low byte of the answer is stored as it is. With a 0 here, AddPromotionRows leaves the
      // rank column of this row empty.
      entry.rank = static_cast<uint8_t>(rank);
    }
  }
  Refresh();
}

void AddLeaderList(int step) {
  SelectFont(FONT_HEADER);
  AddText(710, 10 * step, u"PICK LEADER");
  SelectFont(FONT_EDITOR);
  // Each leader adds two elements, the number and the name button.
  CurrentElementList()->Reserve(2 * kLeaderSlots);
  const int top = 2 * step + 145;
  for (LeaderId id = 0; id < kLeaderSlots; ++id) {
    const int y = top + id * step;
    AddScrollText(651, y, u"%4.4d)", id);
    const ElementRef name = AddScrollTextButton(
        kRowId + id,
        [id] {
          gEditLeader = id;
          Refresh();
        },
        710, y, u"---- %s, %s", gLeaders[id].name, gLeaders[id].fname);
    // Leader 0 is not highlighted, even when he is the current one.
    if (id == gEditLeader && id >= 1) name.Color(GC_FILTER_ON);
  }
  // After a hit the list is sent to the row ten above the found one, so that the leader shows with
  // some neighbours over him: leader 250 gives control 100 + 240 = 340. For the first ten leaders
  // max holds the target at row 0.
  SetScrollArea(kScrollVertical, 650, top, 1010, gCurrentPanel->height - 45,
                gScrollLeaderList ? kRowId + std::max(gEditLeader - 10, 0) : 0);
  gScrollLeaderList = false;
}

void AddNameRows(int step) {
  const leader_s& leader = Current();
  AddText(10, 4 * step, u"Leader ID:");
  AddText(170, 4 * step - 7, u"%d", gEditLeader);
  AddTextButton(24, EditLastName, 10, 6 * step, u"Last Name:");
  AddText(170, 6 * step - 7, u"%s", leader.name);
  AddTextButton(26, EditFirstName, 10, 7 * step, u"First Name:");
  AddText(170, 7 * step, u"%s", leader.fname);
  AddText(10, 9 * step, u"Nation:");
  AddTextButton(42, OpenNationPicker, 170, 9 * step, u"%s", gNationNames[leader.nat]);
  AddText(10, 10 * step, u"Rank:");
  // The title is looked up through the rank name index, while the number in brackets is the stored
  // rank.
  AddTextButton(27, EditRank, 170, 10 * step, u"%s (%d)", RankTitle(LeaderRankNameIndex(gEditLeader)), leader.rank);
  // Shown as text without a button: the link has a second end in the unit record, and
  // GiveUnitLeader changes the two together.
  AddText(10, 11 * step, u"Unit %d:", leader.unit);
  AddText(170, 11 * step, UnitLabel(leader.unit));
}

void AddRatingRows(int step) {
  const leader_s& leader = Current();
  for (const ByteField& rating : kRatings) {
    AddText(10, rating.row * step, rating.label);
    AddTextButton(
        rating.id, [rating] { EditByte(rating.field, rating.question); }, 170, rating.row * step, u"%d",
        leader.*rating.field);
  }
  AddText(10, 23 * step, u"Restriction:");
  AddTextButton(
      49,
      [] { EditByte(&leader_s::special, u"HQ type: 0 = Ground only, 1 - SS , 2 - Air and Grd , 3 - Air , 4 - Navy"); },
      170, 23 * step, RestrictionName(leader.special));
  AddText(10, 24 * step, u"Max Command:");
  AddTextButton(
      50, [] { EditByte(&leader_s::maxCmd, u"Command Restriction: 0=Corp/Army  1=Army Group  2=High Command:"); }, 170,
      24 * step, CommandLevelName(leader));
}

void AddAvailabilityRows(int step) {
  const leader_s& leader = Current();
  // The year and the month of a date share one handler and one control id. A click on either asks
  // for both, in keeping with EditAvailability storing them as a pair.
  const auto first = [] {
    EditAvailability(&leader_s::availYear, &leader_s::availMonth, u"Enter year when leader was available (1939-1945)",
                     u"Enter month when leader was available (1-12)");
  };
  const auto last = [] {
    EditAvailability(&leader_s::lastYear, &leader_s::lastMonth,
                     u"Enter last year when leader was available (1939-1945)",
                     u"Enter last month when leader was available (1-12)");
  };
  AddText(10, 26 * step, u"Available Year:");
  AddTextButton(52, first, 170, 26 * step, u"%d", leader.availYear);
  AddText(10, 27 * step, u"Available Month:");
  AddTextButton(52, first, 170, 27 * step, u"%d", leader.availMonth);
  AddText(10, 29 * step, u"Last Year:");
  AddTextButton(53, last, 170, 29 * step, u"%d", leader.lastYear);
  AddText(10, 30 * step, u"Last Month:");
  AddTextButton(53, last, 170, 30 * step, u"%d", leader.lastMonth);
}

void AddPromotionRows(int step) {
  const leader_s& leader = Current();
  SelectFont(FONT_HEADER);
  const int head = 33 * step;
  AddText(10, head, u"PROMOTION");
  AddText(170, head, u"YEAR");
  AddText(270, head, u"MONTH");
  AddText(370, head, u"DAY");
  AddText(470, head, u"RANK");
  SelectFont(FONT_EDITOR);
  for (int k = 1; k <= 4; ++k) {
    const promotion_s& entry = leader.promo[k];
    const int y = (33 + k) * step;
    // Promotions open in order: number k is offered once k - 1 has a year. With just the first one
    // dated, rows 1 and 2 are buttons, and 3 and 4 stay hidden.
    const bool offered = k == 1 || leader.promo[k - 1].year != 0;
    if (!offered && entry.rank == 0) continue;
    if (offered) {
      AddTextButton(
          2999 + k, [k] { EditPromotion(k); }, 50, y, u"# %d", k);
    } else {
      // A promotion that comes after a gap but holds a rank is still shown, without a button to
      // edit it.
      AddText(50, y, u"# %d", k);
    }
    AddText(170, y, u"%d", entry.year);
    AddText(270, y, u"%d", entry.month);
    AddText(370, y, u"%d", entry.day);
    if (entry.rank == 0) continue;
    const int title = offered ? LeaderRankNameIndex(gEditLeader, k) : entry.rank;
    AddText(470, y, u"%s (%d)", RankTitle(title), entry.rank);
  }
}

void InsertLeader() {
  // The slot is fixed at the click, and the lambda answers how the records shifted, so that a
  // prompt still open on a leader can follow its record. When the renumbering refuses, None is
  // reported and nothing is cleared.
  MoveRecords(gLeaders, [at = gEditLeader] {
    if (!InsertRecordRenumber(RecordKind::Leader, at)) return RecordShift::None();
    // The slot is emptied only after the renumbering has gone through. Done earlier, this would
    // wipe the leader who stands there.
    Current() = {};
    return RecordShift::Inserted(at);
  });
  Refresh();
}

void DeleteLeader() {
  MoveRecords(gLeaders, [at = gEditLeader] {
    // Deleted is reported only for a delete that took place; otherwise open prompts would be
    // shifted although their records had stayed put.
    return DeleteRecordRenumber(RecordKind::Leader, at) ? RecordShift::Deleted(at) : RecordShift::None();
  });
  Refresh();
}

void AddLeaderCommands(int step) {
  AddTextButton(
      67, [] { FindLeader(kWindowEditorLeaders); }, 651, 8 * step, u"FIND:    %s", u"");
  AddText(681, 8 * step, u"          %s", gPickSearchText);
  AddTextButton(
      68, [] { FindNextLeader(kWindowEditorLeaders); }, 651, 9 * step, u"NEXT");
  AddTextButton(69, InsertLeader, 651, 4 * step, u"INSERT");
  AddTextButton(70, DeleteLeader, 651, 5 * step, u"DELETE");
}

void BuildLeadersEditor(int window) {
  const int step = BeginEditorScreen(window, EditorScreen::Leaders);
  // Has to come before the first use of gEditLeader below: the photo, the rows and Current all
  // index with it unchecked.
  gEditLeader = std::clamp(gEditLeader, 0, kLeaderSlots - 1);
  if (const int photo = LoadLeaderPhoto(gEditLeader); photo > 0) AddImage(photo, 330, 13 * step);
  AddLeaderList(step);
  SelectFont(FONT_EDITOR);
  AddNameRows(step);
  AddRatingRows(step);
  AddAvailabilityRows(step);
  AddPromotionRows(step);
  AddLeaderCommands(step);
}

// --- The leader picker ---

void LeaveLeaderPicker() {
  ClosePanel(kWindowPickLeader);
  OpenPanel(gReturnScreen);
}

// PICK and NONE go back to the units editor by name, whereas the exit button follows
// gReturnScreen.
void BackToUnitsEditor() {
  ClosePanel(kWindowPickLeader);
  OpenPanel(kWindowEditorUnits);
}

std::u16string LeaderPickerRow(LeaderId id) {
  const leader_s& leader = gLeaders[id];
  if (leader.unit != 0) return Format(u"%s, %s  - '%s'", leader.name, leader.fname, UnitLabel(leader.unit));
  return Format(u"%s, %s", leader.name, leader.fname);
}

void BuildLeaderPicker(int window) {
  gEditLeader = std::clamp(gEditLeader, 0, kLeaderSlots - 1);
  Picker picker{.window = window,
                .title = u"PICK LEADER",
                .exitTooltip = u"Exit Pick Leader",
                .exit = LeaveLeaderPicker,
                .titleDrop = 10};
  picker.rows.reserve(kLeaderSlots);
  for (LeaderId id = 0; id < kLeaderSlots; ++id) {
    // The colour marks leaders who already have a unit; picking one of them takes him away from
    // it.
    picker.rows.push_back({id, LeaderPickerRow(id), gLeaders[id].unit != 0 ? kCommandingColor : Color{0}});
  }
  // A row click only makes the leader current and rebuilds the picker. The link is made by PICK,
  // so looking through the list changes no unit.
  picker.choose = [](int id) {
    gEditLeader = id;
    InvalidateWindow(kWindowPickLeader);
  };
  picker.current = gEditLeader;
  picker.searchText = LeaderSearchText;
  picker.sourceSize = kLeaderSlots;
  picker.searchCurrent = &gEditLeader;
  BuildPicker(picker);

  const int step = TextHeight(FONT_EDITOR) + 1;
  const std::u16string unit = UnitLabel(gSelectedUnit);
  SelectFont(FONT_MEDIUM);
  AddText(10, 4 * step - 3, u"Pick Leader for '%s'", unit).Color(GC_FILTER_ON);
  SelectFont(FONT_EDITOR);
  const leader_s& leader = gLeaders[gEditLeader];
  AddTextButton(
      19,
      [] {
        GiveUnitLeader(gSelectedUnit, gEditLeader);
        BackToUnitsEditor();
      },
      10, 24 * step, u"PICK:    %s, %s for '%s'", leader.name, leader.fname, unit);
  if (leader.unit > 0) AddText(10, 25 * step, u"Currently commanding '%s'", UnitLabel(leader.unit));
  AddTextButton(
      20,
      [] {
        GiveUnitLeader(gSelectedUnit, 0);
        BackToUnitsEditor();
      },
      10, 27 * step, u"NONE");
}

}  // namespace

// An example: unit 5 has leader 20 and is given leader 30, who commands unit 8. Leader 20 gets
// unit 0, leader 30 gets unit 5, unit 8 gets leader 0, and unit 5 gets leader 30.
void GiveUnitLeader(UnitId unit, LeaderId leader) {
  if (!gUnits.contains(unit)) return;
  unit_s& record = gUnits[unit];
  // The old leader is let go first, whatever the new choice is. If the same leader is picked
  // again, his unit is cleared here and set again below.
  if (gLeaders.contains(record.leader)) gLeaders[record.leader].unit = 0;
  // An id that names no leader ends here as well, and leaves the unit without one.
  if (leader <= 0 || !gLeaders.contains(leader)) {
    record.leader = 0;
    return;
  }
  // Read before the next line overwrites it, since it names the unit that has to lose this leader.
  const int previous = gLeaders[leader].unit;
  gLeaders[leader].unit = static_cast<int16_t>(unit);
  if (previous != unit && gUnits.contains(previous)) gUnits[previous].leader = 0;
  record.leader = static_cast<int16_t>(leader);
}

void SetLeaderRank(LeaderId leader, int typed) {
  // The low byte is taken before the clamp, so large answers do not simply end at the top: 256
  // becomes 0 and is raised to 1, while 300 becomes 44 and is held to the highest rank.
  const auto rank = static_cast<uint8_t>(typed);
  gLeaders[leader].rank = static_cast<uint8_t>(std::clamp<int>(rank, 1, kHighestRank));
}

bool FitsAvailability(int year, int month) { return year >= 1939 && year <= 1945 && month >= 1 && month <= 12; }

bool FitsPromotionMonth(int year, int month) { return year >= 1941 && year <= 1945 && month >= 1 && month <= 12; }

// Expects a year and month that FitsPromotionMonth has passed, as both go straight to DaysInMonth.
bool FitsPromotionDay(int year, int month, int day) { return day >= 1 && day <= DaysInMonth(year, month); }

void RegisterLeadersEditorWindows() {
  constexpr int kEditorLayer = 200;
  RegisterPanel(kWindowEditorLeaders, BuildLeadersEditor, kEditorLayer);
  SetPanelDrawCallback(kWindowEditorLeaders, DrawPickerBackground);
  RegisterPanel(kWindowPickLeader, BuildLeaderPicker, kEditorLayer);
  SetPanelDrawCallback(kWindowPickLeader, DrawPickerBackground);
}

}  // namespace qv
