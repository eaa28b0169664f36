/*
 * Builds the sheet of the selected air group: pictures and a heading, its figures down the left,
 * and on the right the mission settings and the commands that move or disband it.
 * BuildAirUnitDetailDisplay is the entry; it gives way to the AOG panel while an AOG has the
 * focus, and otherwise lets an AirGroupSheet add its elements and then adds the tabs. The sheet
 * object lives for that one build. Clicks come later and are answered by the free command
 * functions, which read gSelectedAirGroup at that moment, or by drop-down items that carry the
 * group's id with them.
 */
#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/gfx/fonts.h"
#include "engine/gfx/images.h"
#include "engine/gfx/input_state.h"
#include "engine/gui/drop_down.h"
#include "engine/gui/windows.h"
#include "engine/input_pump.h"
#include "engine/theme/gui_fonts.h"
#include "game/air/aog/air_div.h"
#include "game/air/aog/membership.h"
#include "game/air/aog/selection.h"
#include "game/air/directive.h"
#include "game/air/pilots.h"
#include "game/air/planes.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/game_record.h"
#include "game/data/names.h"
#include "game/data/pools.h"
#include "game/data/unit.h"
#include "game/log/messages.h"
#include "game/orders/air_group_orders.h"
#include "game/rules/unit/name_abbreviation.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/run_flags.h"
#include "game/state/selection.h"
#include "game/text/names.h"
#include "game/theatre/box_queries.h"
#include "game/turn/economy/pilot_training.h"
#include "ui/air/air_panels.h"
#include "ui/dialogs/message_box.h"
#include "ui/editor/editor_screens.h"
#include "ui/image_ids.h"
#include "ui/map/art/record_art.h"
#include "ui/map/displays/air_group_tabs.h"
#include "ui/map/displays/display_parts.h"
#include "ui/map/displays/displays.h"
#include "ui/map/displays/open_display.h"
#include "ui/map/input/selection.h"
#include "ui/screens/forces/aircraft_change_screen.h"
#include "ui/screens/navigation.h"
#include "ui/state/detail_modes.h"
#include "ui/widgets/controls.h"

namespace qv {
namespace {

constexpr int kLeft = 100;
constexpr int kLeftValuesEnd = 290;
constexpr int kRight = 520;
constexpr int kRightValuesEnd = 680;
// Both limits are compared with the group's delay. At a delay of 2 the settings can already be
// changed, yet Duty still answers kDutyNotArrived, because a duty needs a delay of 1 or less.
constexpr int kLongestDelayWithDuty = 1;  // turns
constexpr int kLongestDelayWithSettings = 2;
constexpr int kMostAircraftChanges = 4;

// These three tables are indexed by the value itself: the AirDutyClass, the replaceMode and the
// mission. A new name must go in at the position of its value, or the names after it shift.
constexpr std::u16string_view kDuties[] = {u"", u"Rest", u"Training", u"Day & Night", u"Night Only", u"Day Only"};
constexpr std::u16string_view kReplaceModes[] = {u"Normal", u"Restricted", u"Priority", u"Trained Pilots"};
constexpr std::u16string_view kMissions[] = {
    u"None", u"Auto",  u"Airfield",      u"Interdiction", u"Strategic", u"Ground", u"Sweep",    u"Escort",
    u"CAP",  u"Recon", u"Supply Transp", u"Troop Transp", u"Fighter",   u"Bomber", u"Training", u"Naval Patrol"};
constexpr NameTable<char16_t> kDutyNames{kDuties};
constexpr NameTable<char16_t> kReplaceModeNames{kReplaceModes};
constexpr NameTable<char16_t> kMissionNames{kMissions};

void PickAogForAirGroup() {
  // CurrentDetailDisplay tests gPickHqMode before it considers the air unit display, so the picker
  // takes the sheet's place at the next build.
  gPickAogMode = gPickHqMode = true;
  RefreshMap();
}

void WithdrawAirGroupForRetraining() {
  if (ShowMessage(u"Withdraw group for retraining")) {
    // The 8 turns are plain text here. RetrainAirGroup is not given a length, so a change to the
    // time away has to be made in both places.
    ShowTimedMessage(u"Group will return in 8 turns");
    RetrainAirGroup(gSelectedAirGroup);
  }
  RefreshMap();
}

void ClearTransfersCommand() {
  if (!ShowMessage(u"Clear all transfers for '%s'", FormatAirGroupName(gSelectedAirGroup))) return;
  ClearAirGroupTransfers(gSelectedAirGroup);
  RefreshMap();
}

void ToggleMissionCommand() {
  ToggleAirGroupMission(gSelectedAirGroup);
  RefreshMapAndBar();
}

void ToggleAircraftChange() {
  airGroup_s& group = gAirGroups[gSelectedAirGroup];
  // Zero turns to 1 and any other value to 0, which matches AddSettings, where every nonzero value
  // reads as Auto.
  group.upgradeAllow = group.upgradeAllow == 0 ? 1 : 0;
  RefreshMapAndBar();
}

void SendAirGroupToReserveCommand() {
  // Both orders read gSelectedAirGroup, so they have to run before the calls below that step the
  // selection back.
  SendAirGroupToReserve(gSelectedAirGroup);
  ClearAirGroupPlanes(gSelectedAirGroup);
  CancelSelectionStep();
  CancelSelectionStep();
  SelectPreviousScheduledUnit();
  RefreshMap();
}

void SendAirGroupWestCommand() {
  // With no Axis admin point left, the command ends here, before the question is put and with the
  // selection as it was.
  if (gGame.adminPoints[kSideAxis] < 1) return ShowTimedMessage(u"No admin points available to transfer unit");
  if (ShowMessageModeless(u"Send unit to West Front ~ requires 1 AP")) SendAirGroupWest(gSelectedAirGroup);
  SelectPreviousScheduledUnit();
  if (IsWindowOpen(kWindowEastFrontForces)) return InvalidateWindow(kWindowEastFrontForces);
  RefreshMapAndBar();
}

void DisbandAirGroupCommand() {
  if (IsOnIsolatedBase(gSelectedAirGroup)) {
    ShowTimedMessage(u"Could not disband air group on isolated air base.");
    return RefreshMap();
  }
  if (!ShowMessage(u"Disband Group ?")) return;
  // The selection is already 0 when the group is taken apart, so nothing called from there, or
  // from the message pump below, finds the disbanded group still selected.
  DisbandAirGroupAndRenames(std::exchange(gSelectedAirGroup, 0));
  PumpMessages();
  // Pumping messages may have brought in a click. A position outside the window keeps it from
  // landing on whatever is built next at that spot.
  gInput.click = {-1, -1};
  // These flags go down before the map window is rebuilt. With gAirUnitDetailMode still set,
  // CurrentDetailDisplay could call for this display again with no group to show.
  gCityDetailMode = gLeaderDetailMode = gGroundElementDetailMode = gAirUnitDetailMode = gUnitToeDisplayMode = false;
  InvalidateWindow(kWindowMap, /*reset=*/false);
}

// All but the tabs. Rows are counted in lines of the small font.
class AirGroupSheet {
 public:
  // The members are initialised in the order of their declaration, and model_ reads group_, so
  // group_ has to stay declared before it. SelectLineFont also selects the small font while it
  // gives the line height.
  explicit AirGroupSheet(AirGroupId id)
      : id_(id), group_(gAirGroups[id]), model_(gAircraft.get(group_.airType)), line_(SelectLineFont(FONT_SMALL)) {}

  void Add() {
    AddPictures();
    AddHeading();
    const bool inBox = group_.theaterBox > 0;
    if (!inBox) AddCommandRows();
    const int firstRow = inBox ? 18 : 20;
    AddStateRows(firstRow);
    // AddStateRows uses offsets 0 to 19 from its first row, so this block starts at row 38 or 40.
    // A row added there at offset 20 would run into it.
    AddTrainingAndSchedule(firstRow + 20);
    AddMissionRows();
    AddSettings();
    AddCommands();
  }

 private:
  // With a line height of 14, row 20 lies at 20 * 14 + 40 = 320. The tabs compute the same top for
  // the aircraft page, so both halves begin level.
  int Y(int row) const { return row * line_ + 40; }
  const airType_s& Profile() const { return gAirTypes.get(model_.airProfile); }
  bool IsFighterBomber() const { return model_.type == kAircraftFighterBomber; }

  ElementRef AddLeft(int row, std::u16string_view label, std::u16string value, ClickHandler click = nullptr) const {
    return AddLabelledValue(kLeft, kLeftValuesEnd, Y(row), label, std::move(value), std::move(click));
  }

  ElementRef AddRight(int row, std::u16string_view label, std::u16string_view value,
                      ClickHandler click = nullptr) const {
    return AddLabelledValue(kRight, kRightValuesEnd, Y(row), label, std::u16string(value), std::move(click));
  }

  void AddPictures() {
    if (const int chip = ImageSlotById(NationChipImage(group_.nat)); chip > 0) {
      const Point corner{95, Y(18) - 3};
      AddElement(kPlaceFixed, corner.x, corner.y);
      // Multiplying before dividing keeps the half: a chip 11 pixels wide becomes 11 * 13 / 2 = 71
      // wide, where 13 / 2 taken first would give 66.
      AddImageToElement(chip, corner.x, corner.y, corner.x + ImageWidth(chip) * 13 / 2,
                        corner.y + ImageHeight(chip) * 6, 0x11ffffff);
    }
    // The symbol is loaded by the first build that needs it and its slot is kept in the group's
    // record. An answer below 1 draws nothing, and the load is tried again at the next build.
    if (group_.airSym < 1) group_.airSym = LoadAirGroupSymbolArt(id_);
    if (group_.airSym > 0) AddImage(group_.airSym, 375, 210, 475, 310);
    const int photo = LoadAircraftPhoto(group_.airType);
    const int top = Y(10) - 3;
    AddImage(photo, kLeft, top, kLeft + ImageWidth(photo) * 4 / 5, top + ImageHeight(photo) * 4 / 5);
  }

  void AddHeading() const {
    SelectFont(FONT_MEDIUM);
    const ElementRef title = AddText(kLeft, Y(7) - 6, u"%.40s", ExpandUnitAbbreviations(40, {group_.name}));
    if (gEditorActive) title.OnClick(kAutoId, [id = id_] { OpenAirGroupInEditor(id); });
    SelectFont(FONT_HEADER);
    const ElementRef aircraft =
        AddText(kLeft, Y(8) + 2, u"%.25s   %s   %s", model_.name, gAircraftTypeNames[model_.type], Profile().name);
    // The picture stands clear of the wider of the two heading lines: widths of 180 and 240 put it
    // at 120 + 240 = 360.
    AddImageById(AircraftImage(LoadAircraftArt(group_.airType)), 120 + std::max(title.Width(), aircraft.Width()), Y(7));
  }

  void AddCommandRows() const {
    const UnitId hq = GetAirGroupHq(id_);
    AddLeft(18, u"Air HQ", IsUnitOnMap(hq) ? Format(u"%.20s", FormatUnitName(hq)) : u"None");
    // Transport groups are shown without an AOG whatever their airDivIndex holds. The row stays
    // clickable when it reads NONE, which is how a group without an AOG is given one.
    const airDiv_c* div = IsTransportGroup(id_) ? nullptr : gAirDivs.Find(group_.airDivIndex);
    AddLeft(19, u"AOG", div != nullptr ? Format(u"%.20s", div->name) : u"NONE", PickAogForAirGroup)
        .Tooltip(u"Click to change Air Operational Group");
  }

  std::u16string Location() const {
    if (IsAirGroupPresent(id_)) return Format(u"%s", gUnits[group_.base].name);
    return IsAirGroupInTheaterBox(id_) ? FormatTheaterBoxName(group_.theaterBox) : u"-";
  }

  void AddStateRows(int row) const {
    // Shown in brackets behind the morale as the figure to compare it with: the skill of new
    // pilots of this nation at the current date, with the group's guards status taken into
    // account.
    const int targetMorale = NewPilotSkillForDate(group_.nat, gGame.year, gGame.month, group_.guards);
    AddLeft(row, u"Loc", Location());
    AddLeft(row + 2, u"Grp type (max)",
            Format(u"%s (%d)", Profile().groupNames.get(group_.type), GetAirGroupToeSize(id_)));
    AddLeft(row + 4, u"Experience", Figure(group_.exp));
    AddLeft(row + 5, u"Morale", Format(u"%d (%d)", group_.morale, targetMorale));
    AddLeft(row + 6, u"Fatigue", Figure(group_.fatigue));
    AddLeft(row + 8, u"Aircraft", {});
    AddLabelledValue(kLeft + 20, kLeftValuesEnd, Y(row + 9), u"ready", Figure(group_.ready));
    AddLabelledValue(kLeft + 20, kLeftValuesEnd, Y(row + 10), u"damaged", Figure(group_.damaged));
    AddLabelledValue(kLeft + 20, kLeftValuesEnd, Y(row + 11), u"reserve", Figure(group_.reserve));
    // The pool is that of the aircraft's nation, not the group's, so a group flying a foreign
    // model sees the stock of the country the model belongs to.
    AddLeft(row + 13, u"Aircraft in pool", Figure(gAircraftPools[model_.nat][group_.airType]));
    AddLeft(row + 14, u"Ready pilots", Figure(group_.pilotNum));
    AddLeft(row + 16, u"Aircraft kills", Figure(group_.aKills));
    AddLeft(row + 17, u"Traveled (%)", Figure(AirGroupTransferPercent(id_)));
    AddLeft(row + 19, u"Naval only", group_.navalOnly != 0 ? u"YES" : u"NO");
  }

  void AddTrainingAndSchedule(int row) const {
    if (IsFighterBomber()) {
      // The row is counted on only when it is used, so the withdrawal row below moves up for
      // groups that are not fighter-bombers.
      const ElementRef training =
          AddLeft(row++, u"Trained as", group_.trainedAs == kTrainedAsBomber ? u"BOMBER" : u"FIGHTER");
      if (!IsAirGroupInActiveBox(id_)) {
        training.OnClick(kAutoId, WithdrawAirGroupForRetraining).Tooltip(u"Click to withdraw air group for retraining");
      }
    }
    if (group_.withTurn[0] < 1) return;
    const ElementRef schedule = AddLeft(row, u"Withdraw", FormatAirGroupBoxCommitments(id_, 2));
    if (gGame.HasTheaterBoxControl() && HasScheduledBoxTransfer(id_)) {
      schedule.OnClick(kAutoId, ClearTransfersCommand).Tooltip(u"Clear all air group transfers");
    }
  }

  void AddMissionRows() {
    // A group without a task must not reach the lookup, so it takes kDirectiveNone directly.
    const int directive = group_.airTask > 0 ? gAirTask.get(group_.airTask).type : kDirectiveNone;
    AddRight(10, u"Air Directive", AirDirectiveTypeName(directive));
    if (!IsFighterBomber() || group_.theaterBox > 0) return;
    const bool bombs = group_.mission == kAirMissionBomber;
    // Building the sheet writes to the record here: any mission other than bomber becomes fighter,
    // so the name below is one of those two.
    if (!bombs) group_.mission = kAirMissionFighter;
    // The star marks a group trained for the opposite role, such as a bomber mission with fighter
    // training. A trainedAs that is neither of the two gets no star.
    const bool untrained = group_.trainedAs == (bombs ? kTrainedAsFighter : kTrainedAsBomber);
    AddRight(11, u"Mission", Format(untrained ? u"%s*" : u"%s", kMissionNames[group_.mission]), ToggleMissionCommand);
  }

  // The order of the tests sets which state wins: a group with both restPct and trainPct set is
  // shown as resting.
  int Duty() const {
    if (group_.delay > kLongestDelayWithDuty) return kDutyNotArrived;
    if (group_.restPct != 0) return kDutyRest;
    if (group_.trainPct != 0) return kDutyTraining;
    // nightFly is added as an offset into the duties: 0 stays at Day & Night and 1 moves on to the
    // next name, Night Only. Groups that fly by day only are answered first, whatever their
    // nightFly holds.
    return FliesByDayOnly(id_) ? kDutyDayOnly : kDutyDayAndNight + group_.nightFly;
  }

  std::vector<dropDownFuncItem> DutyItems() const {
    std::vector<dropDownFuncItem> items;
    // Training can be shown by Duty but is not among the choices. A group that flies by day only
    // is left with Rest and Day Only.
    for (AirDutyClass duty : {kDutyRest, kDutyDayAndNight, kDutyNightOnly, kDutyDayOnly}) {
      if (FliesByDayOnly(id_) && duty != kDutyRest && duty != kDutyDayOnly) continue;
      // The handler copies the id and does not capture this, because the sheet is gone by the time
      // an item is chosen.
      items.push_back(
          {std::u16string(kDutyNames[duty]), duty, [id = id_, duty] { SetAirGroupMissionSetting(id, duty); }});
    }
    return items;
  }

  std::vector<dropDownFuncItem> ReplacementItems() const {
    std::vector<dropDownFuncItem> items;
    // The position in the name table is also the value stored in replaceMode, so reordering the
    // names would change what existing records mean.
    for (int mode = 0; mode < kReplaceModeNames.size(); ++mode) {
      items.push_back(
          {std::u16string(kReplaceModeNames[mode]), mode, [id = id_, mode] { gAirGroups[id].replaceMode = mode; }});
    }
    return items;
  }

  bool AreSettingsOpen() const { return group_.delay <= kLongestDelayWithSettings && !IsAirGroupInActiveBox(id_); }

  void AddSetting(int row, std::u16string_view label, std::u16string_view value,
                  std::vector<dropDownFuncItem> items) const {
    const bool open = AreSettingsOpen();
    AddRight(row, label, open ? u"" : value);
    // The drop-down takes the place of the value that AddRight left out. Its start is worked out
    // from the text width so that the name ends at kRightValuesEnd, like the plain values.
    if (open)
      AddFuncDropDown(std::u16string(value), kAutoId, kRightValuesEnd - TextWidth(value), Y(row), std::move(items));
  }

  void AddSettings() const {
    AddSetting(12, u"Mission Setting", kDutyNames[Duty()], DutyItems());
    AddSetting(13, u"Replacements", kReplaceModeNames[group_.replaceMode], ReplacementItems());
    const bool automatic = group_.upgradeAllow != 0;
    AddRight(14, u"Aircraft change", automatic ? u"Auto" : u"Manual",
             AreSettingsOpen() ? ClickHandler(ToggleAircraftChange) : nullptr);
    // The button to choose another aircraft belongs to the manual mode and goes away after the
    // fourth change, when upgradeDone reaches kMostAircraftChanges.
    if (!automatic && group_.upgradeDone < kMostAircraftChanges) {
      AddTextButton(kAutoId, ReopenAircraftChangeWindow, 690, Y(14), u">>");
    }
  }

  void AddCommands() const {
    // Both transfers share row 16, so at most one is offered, and the reserve goes first where a
    // group qualifies for both.
    if (CanSendAirGroupToReserve(id_)) {
      AddRight(16, {}, u"Send To Reserve", SendAirGroupToReserveCommand)
          .Tooltip(u"Send air group to Reserve Theatre Box");
    } else if (group_.nat == kNationGermany && group_.delay == kDelayEastFront) {
      AddRight(16, {}, u"Send West", SendAirGroupWestCommand).Tooltip(u"Send air group to West Front");
    }
    if (!CanDisbandAirGroup(id_)) return;
    AddRight(17, {}, u"Disband", DisbandAirGroupCommand)
        .Tooltip(u"Disband unit - return aircraft to the replacement pool");
  }

  AirGroupId id_;
  airGroup_s& group_;
  const aircraft_s& model_;
  int line_;
};

}  // namespace

void BuildAirUnitDetailDisplay() {
  // The exit comes before the early returns, so the display can be closed even when there is no
  // valid group to show.
  AddDisplayExit(685, u"Exit Air Unit Detail Display.");
  if (FocusedAirDiv() != 0) return ShowFocusedAirDivPanel();
  if (!AirGroupIds().contains(gSelectedAirGroup)) return;
  // Each build brings prim back in line with base, so merely opening the display changes the
  // record.
  gAirGroups[gSelectedAirGroup].prim = gAirGroups[gSelectedAirGroup].base;
  AirGroupSheet(gSelectedAirGroup).Add();
  AddAirGroupTabs();
}

}  // namespace qv
