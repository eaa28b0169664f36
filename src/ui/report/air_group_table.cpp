// The Air Groups table: every air group of the side in play that is on the map, in a theatre box, in transfer or
// still to come within the scenario, with cells and row actions that change their settings.

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/gui/panels.h"
#include "engine/text/format.h"
#include "engine/theme/gui_fonts.h"
#include "game/air/air_group.h"
#include "game/air/aog/membership.h"
#include "game/air/directive.h"
#include "game/air/pilots.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/game_record.h"
#include "game/orders/air_group_orders.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/run_flags.h"
#include "game/state/screen.h"
#include "game/state/selection.h"
#include "game/text/air_text.h"
#include "game/text/names.h"
#include "game/text/number_text.h"
#include "game/theatre/box_queries.h"
#include "game/theatre/box_turn.h"
#include "game/window_keys.h"
#include "ui/dialogs/message_box.h"
#include "ui/map/displays/open_display.h"
#include "ui/map/map_focus.h"
#include "ui/report/air_tables.h"
#include "ui/report/column_filters.h"
#include "ui/report/report_tables.h"
#include "ui/report/unit_tables.h"
#include "ui/screens/navigation.h"

namespace qv {
namespace {

using NumberColumn = CRFilters<CRSort<CRColumn>>;
using TextColumn = CRFilters<CRStr<CRSort<CRColumn>>>;
using LinesColumn = CRFilters<CRMLStr<CRColumn>>;
using ClickColumn = CRFilters<CRClickFunc<CRStr<CRSort<CRColumn>>>>;
using PlainNumberColumn = CRSort<CRColumn>;

// Lets a column be filtered both from the quick filter and from a list of its values.
constexpr int kQuickList = kCrQuickFilter | kCrListFilter;
// `traveled` of a group on its way between the map and a box.
constexpr int kTravelInTransfer = std::numeric_limits<std::int32_t>::max();
// Replacement modes run from 0 to 3, in the order of the four choices in the "Replace" drop-down.
constexpr int kLastReplaceMode = 3;

// The fighter-bomber cell: how a fighter-bomber group is employed, starred when not as it was trained.
enum FighterBomberCode {
  kNotFighterBomber,
  kFlownAsFighter,
  kBomberTrainedAsFighter,
  kFlownAsBomber,
  kFighterTrainedAsBomber
};
// Indexed by FighterBomberCode, so the two must keep the same order. A star marks a group whose
// mission differs from its training.
constexpr std::array<std::u16string_view, 5> kFighterBomberCodes = {u"-", u"Ftr", u"Bmr*", u"Bmr", u"Ftr*"};

// Where a group is, for the "On Map" filter.
enum AirGroupPlace { kPlaceOnMap, kPlaceTheaterBox, kPlaceTransfer, kPlaceOffMap, kPlaceDelayedInGame, kPlaceDelayed };
// Indexed by AirGroupPlace; a new place needs its name at the same position.
constexpr std::array<std::u16string_view, 6> kPlaceNames = {u"On Map",  u"Theater Box", u"Transfer",
                                                            u"Off Map", u"Del In Game", u"Delayed"};

// The position in this list is the choice that SetAirGroupMissionAction receives. The first three
// are added to kDutyDayAndNight, so their order must match the duty classes; the last is handled
// on its own.
constexpr std::array<std::u16string_view, 4> kMissionChoices = {u" Day & Night ", u" Night Only ", u" Day Only ",
                                                                u" Set to Rest "};
constexpr int kSetToRestChoice = 3;
constexpr int kAddTrainedPilotsChoice = 1;

std::u16string FormatFighterBomberCode(int code) { return CrCodeText(kFighterBomberCodes, code); }
std::u16string FormatAirGroupPlace(int place) { return CrCodeText(kPlaceNames, place); }

bool IsInTransfer(const airGroup_s& group) { return group.transferFromBox > 0; }

// The group has to have arrived and be outside the theatre boxes, and its base must be on the map:
// the group has no position of its own.
bool IsOnMap(AirGroupId id) {
  const airGroup_s& group = gAirGroups.get(id);
  return group.delay < 1 && group.theaterBox < 1 && IsUnitOnMap(group.base);
}

int FighterBomberCode(AirGroupId id) {
  if (AirGroupAircraftRole(id) != kAircraftFighterBomber) return kNotFighterBomber;
  const airGroup_s& group = gAirGroups.get(id);
  // The mission decides between fighter and bomber, the training only whether the star is added. A
  // group on a bomber mission but trained as a fighter gives code 2, "Bmr*".
  if (group.mission == kAirMissionBomber)
    return group.trainedAs == kTrainedAsFighter ? kBomberTrainedAsFighter : kFlownAsBomber;
  return group.trainedAs == kTrainedAsBomber ? kFighterTrainedAsBomber : kFlownAsFighter;
}

int DirectiveType(const airGroup_s& group) {
  // A group without a directive, or with a number that gAirTask does not contain, counts as type
  // 0.
  if (group.airTask == 0 || !gAirTask.contains(group.airTask)) return 0;
  return gAirTask.get(group.airTask).type;
}

int NavalCode(AirGroupId id) {
  // Naval only outranks the automatic settings: a group with both gives 1, not 2.
  if (gAirGroups.get(id).navalOnly != 0) return 1;
  return QualifiesForAutoNavalStrike(id) || QualifiesForAutoNavalPatrol(id) ? 2 : 0;
}

int MissionCode(AirGroupId id) {
  const airGroup_s& group = gAirGroups.get(id);
  // The tests run from the strongest state to the weakest. Rest hides training, and both hide the
  // flying times, so a resting group that flies by day only shows as resting. A delay of 1 does
  // not yet count as not arrived.
  if (group.theaterBox >= 1 || group.delay >= 2) return kDutyNotArrived;
  if (group.restPct > 0) return kDutyRest;
  if (group.trainPct > 0) return kDutyTraining;
  if (FliesByDayOnly(id)) return kDutyDayOnly;
  // Relies on the duty classes following kDutyDayAndNight in the same order as the values of
  // nightFly.
  return group.nightFly + kDutyDayAndNight;
}

int TravelPercent(AirGroupId id) {
  const airGroup_s& group = gAirGroups.get(id);
  // The marker for a transfer is tested first, so such a group reads 100 even with a delay.
  // Otherwise a delayed group gives -1, which keeps it apart from one that has travelled 0
  // percent.
  if (group.traveled == kTravelInTransfer) return 100;
  if (group.delay > 0) return -1;
  return AirGroupTransferPercent(id);
}

// Aircraft as a percentage of those authorised.
int PercentOfToe(AirGroupId id, int aircraft) {
  // With 18 aircraft of 24 authorised the result is 1800 / 24 = 75. It is not capped, so 30 of 24
  // give 125; a group with no authorised size gives 0.
  const int size = GetAirGroupToeSize(id);
  return size > 0 ? aircraft * 100 / size : 0;
}
int ReadyPercent(int id) { return PercentOfToe(id, gAirGroups.get(id).ready); }
int TotalPercent(int id) { return PercentOfToe(id, AirGroupAircraftCount(id)); }

int AirGroupPlace(int id) {
  const airGroup_s& group = gAirGroups.get(id);
  // The first match wins, so a group in a box or in transfer is reported as that even if it also
  // has a delay. A remaining delay is split at the last turn: with a last turn of 50, a delay of
  // 49 is still within the game and one of 50 is not.
  if (IsOnMap(id)) return kPlaceOnMap;
  if (IsAirGroupInTheaterBox(id)) return kPlaceTheaterBox;
  if (IsInTransfer(group)) return kPlaceTransfer;
  if (group.delay > 0) return group.delay >= gGame.lastTurn ? kPlaceDelayed : kPlaceDelayedInGame;
  return kPlaceOffMap;
}

bool IsListedAirGroup(AirGroupId id) {
  const airGroup_s& group = gAirGroups.get(id);
  // Size and side are checked in the editor as well; what the editor skips is the test of delay
  // and place below.
  if (group.type < kAirSizeGroup || group.type > kAirSizeFlight || group.player != gGame.side) return false;
  if (gEditorActive) return true;
  return group.delay < gGame.lastTurn && (IsOnMap(id) || IsAirGroupInTheaterBox(id) || IsInTransfer(group));
}

// --- Cells ---

int Redrawn() {
  // The cell handlers end here, so the table is drawn again with the changed setting.
  InvalidateWindow(gCurrentScreen);
  return 0;
}

int ToggleFighterBomberRole(int id) {
  // A click on the cell of any other aircraft leaves the mission alone.
  if (AirGroupAircraftRole(id) == kAircraftFighterBomber) ToggleAirGroupMission(id);
  return Redrawn();
}

int CycleAirGroupMission(int id) {
  airGroup_s& group = gAirGroups[id];
  // Mission settings cannot be changed here while the group is in a theatre box.
  if (group.theaterBox >= 1) return Redrawn();
  // Any step of the cycle ends training; otherwise MissionCode would go on showing it in place of
  // the new setting.
  group.trainPct = 0;
  // One click moves a step along the cycle: day and night, the settings between, day only, rest,
  // and back to day and night. Rest is kept in restPct and not in nightFly, so it is tested first
  // and cleared on the way out.
  if (group.restPct > 0) {
    group.nightFly = kFlyDayAndNight;
    group.restPct = 0;
  } else if (group.nightFly == kFlyDayOnly) {
    group.restPct = 100;
  } else {
    const int next = group.nightFly < kFlyDayOnly ? group.nightFly + 1 : kFlyDayAndNight;
    // A group that FliesByDayOnly holds for skips the settings between and goes straight to day
    // only, from where the next click puts it to rest.
    group.nightFly = FliesByDayOnly(id) ? kFlyDayOnly : next;
  }
  return Redrawn();
}

int ToggleAirGroupUpgrade(int id) {
  if (IsAirGroupInActiveBox(id)) return 0;
  std::uint8_t& allow = gAirGroups[id].upgradeAllow;
  // Only 0 and 1 are swapped; a larger value is left as it is.
  if (allow <= 1) allow = allow == 0 ? 1 : 0;
  return Redrawn();
}

int CycleAirGroupReplaceMode(int id) {
  if (IsAirGroupInActiveBox(id)) return 0;
  std::uint8_t& mode = gAirGroups[id].replaceMode;
  // Steps 0, 1, 2, 3 and back to 0. A value above 3 also returns to 0.
  mode = mode < kLastReplaceMode ? mode + 1 : 0;
  return Redrawn();
}

// --- Row actions ---

// Asks in phase 0; No cancels the action.
bool Confirmed(int& choice, std::u16string_view question) {
  // The answer goes back through the reference, so the action sees -1 after a No.
  choice = ShowMessage(question) ? 0 : -1;
  return choice == 0;
}

void SetAirGroupMissionAction(int id, int& choice, std::uint8_t phase) {
  // Phase 1 changes a single group. Phase 2 refreshes the directives once the settings are made,
  // so they are not worked through again for each group.
  if (phase == 2) return RefreshAirDirectives();
  if (phase != 1) return;
  const airGroup_s& group = gAirGroups.get(id);
  // Groups in a theatre box or with a delay are passed over silently, so a mixed selection changes
  // just the others.
  if (group.theaterBox >= 1 || group.delay >= 1) return;
  if (choice == kSetToRestChoice) return SetAirGroupMissionSetting(id, kDutyRest);
  // Choice 2, " Day Only ", becomes kDutyDayAndNight + 2. A choice outside the list changes
  // nothing.
  if (choice >= 0 && choice < kSetToRestChoice)
    SetAirGroupMissionSetting(id, static_cast<AirDutyClass>(kDutyDayAndNight + choice));
}

void SetAirGroupUpgradeAction(int id, int& choice, std::uint8_t phase) {
  // The position in the drop-down is stored as the setting itself: 0 for manual and 1 for
  // automatic upgrades, the same two values that ToggleAirGroupUpgrade swaps.
  if (phase == 1 && !IsAirGroupInActiveBox(id)) gAirGroups[id].upgradeAllow = static_cast<std::uint8_t>(choice);
}

void SetAirGroupReplaceAction(int id, int& choice, std::uint8_t phase) {
  // Stored as picked, from 0 for " Normal " to 3 for " Trained Pilots ", so the labels must stay
  // in the order of the modes.
  if (phase == 1 && !IsAirGroupInActiveBox(id)) gAirGroups[id].replaceMode = static_cast<std::uint8_t>(choice);
}

void DisbandAirGroupsAction(int id, int& choice, std::uint8_t phase) {
  if (phase == 0) {
    Confirmed(choice, u"Disband selected air groups?!");
  } else if (phase == 1) {
    // Asked for each group, as the selection may hold groups that cannot be disbanded; those are
    // left as they are.
    if (CanDisbandAirGroup(id)) DisbandAirGroup(id);
  } else {
    // Refreshed after the groups are gone, so that the directives are brought up to date with
    // those that remain.
    RefreshAirDirectives();
  }
}

// "Add Trained Pilots" takes trained pilots only, for this call; the group keeps its replacement setting.
void AddPilotsAction(int id, int& choice, std::uint8_t phase) {
  if (phase != 1) return;
  airGroup_s& group = gAirGroups[id];
  const int size = GetAirGroupToeSize(id);
  // A group that already has as many pilots as authorised aircraft gets none, nor does one in a
  // theatre box.
  if (group.pilotNum >= size || IsAirGroupInTheaterBox(id)) return;
  if (choice == kAddTrainedPilotsChoice) return AddTrainedPilots(id, size);
  // Adds pilots one by one until the group is full or a call returns less than 1. The second test
  // is needed because without it the loop would not end once no more pilots can be had.
  while (group.pilotNum < size && AddPilotToAirGroup(id) >= 1) {
  }
}

void TransferToReserveAction(int id, int& choice, std::uint8_t phase) {
  if (phase == 0) {
    Confirmed(choice, u"Transfer selected air groups to Reserve TB?");
  } else if (phase == 1) {
    // Checked group by group, so one that may not go does not hold up the others.
    if (CanSendAirGroupToReserve(id)) SendAirGroupToReserve(id);
  } else {
    // Runs after the single transfers, for the boxes as a whole.
    SettleTheaterBoxAirGroups();
  }
}

std::vector<std::u16string> Choices(std::initializer_list<std::u16string_view> labels) {
  // Copies the labels into strings of their own, as the drop-downs take a vector of strings and
  // not of views.
  return {labels.begin(), labels.end()};
}

std::vector<std::shared_ptr<CRFunction>> AirGroupActions() {
  std::vector<std::shared_ptr<CRFunction>> actions{
      std::make_shared<CrActionDropDown>(std::vector<std::u16string>(kMissionChoices.begin(), kMissionChoices.end()),
                                         SetAirGroupMissionAction, u"Mission Setting",
                                         u"Set air group MISSION setting"),
      std::make_shared<CrActionDropDown>(Choices({u" Manual Upgrades ", u" Auto Upgrades "}), SetAirGroupUpgradeAction,
                                         u"Change Upgrade", u"Set air group UPGRADE setting"),
      std::make_shared<CrActionDropDown>(Choices({u" Normal ", u" Restricted ", u" Priority ", u" Trained Pilots "}),
                                         SetAirGroupReplaceAction, u"Replace", u"Set air group Replacement setting"),
      std::make_shared<CrActionButton>(DisbandAirGroupsAction, u"Disband", u"Disband selected air groups"),
      std::make_shared<CrActionDropDown>(Choices({u" Add Pilots ", u" Add Trained Pilots "}), AddPilotsAction,
                                         u"Add Pilots", u"Add pilots to selected air groups"),
      std::make_shared<CrActionButton>(TransferToReserveAction, u"Transfer",
                                       u"Transfer air groups to Reserve Theater Box"),
  };
  // Added last, so the editor's extra action does not shift the others.
  if (gEditorActive) {
    actions.push_back(
        std::make_shared<CrActionButton>(EditorFunctionsAction, u"Editor Functions", u"Air Group Editor Functions"));
  }
  return actions;
}

// Columns and row cells are matched by position alone: the value at index n of AirGroupRow is
// shown by the column added as number n. A column put in or taken out must be matched in
// AirGroupRow, in the column numbers given to AttachFilterDefs and in the indices read by
// DrawCaption.
class CRGroup : public CRTable {
 public:
  CRGroup() : CRTable(u"Air Groups") {
    AddColumn<ClickColumn>(kCrMatchFilter, ShowAirGroupOnMap, FormatAirGroupName, NextColumnId(), u"Air Group", 5);
    AddColumn<TextColumn>(FormatNationName, kQuickList, FormatNationAbbrev, NextColumnId(), u"Nat", u"Nation", 2);
    AddColumn<TextColumn>(kQuickList, FormatAirGroupSizeSymbol, NextColumnId(), u"Size", 2);
    AddColumn<TextColumn>(kCrQuickFilter | kCrMatchFilter, FormatAircraftTypeName, NextColumnId(), u"Aircraft", 5);
    // The cell of this column holds the group's id again, because the loadout is looked up from
    // the group and is not a value of the row.
    AddColumn<LinesColumn>(kCrMatchFilter, FormatAirGroupLoadout, NextColumnId(), u"Loadout", 5, hideOptionalColumns);
    AddColumn<TextColumn>(kCrQuickFilter, AirGroupTypeAbbrev, NextColumnId(), u"Type", u"Aircraft Type", 3);
    AddColumn<ClickColumn>(kCrListFilter, ToggleFighterBomberRole, FormatFighterBomberCode, NextColumnId(), u"FB",
                           u"Fighter Bomber Setting", 2);
    AddColumn<TextColumn>(kCrQuickFilter | kCrMatchFilter, FormatUnitName, NextColumnId(), u"Air HQ", 5);
    AddColumn<TextColumn>(kCrQuickFilter | kCrMatchFilter, FormatHigherAirDivName, NextColumnId(), u"AOG",
                          u"Air Operational Group", 4);
    AddColumn<TextColumn>(kCrQuickFilter | kCrMatchFilter, FormatUnitNameIfKnown, NextColumnId(), u"Air Base", 4,
                          hideOptionalColumns);
    AddColumn<TextColumn>(kCrQuickFilter | kCrMatchFilter, FormatUnitNameIfKnown, NextColumnId(), u"Transfer", 4,
                          hideOptionalColumns);
    AddColumn<PlainNumberColumn>(NextColumnId(), u"X", 2, hideOptionalColumns);
    AddColumn<PlainNumberColumn>(NextColumnId(), u"Y", 2, hideOptionalColumns);
    AddColumn<TextColumn>(0, FormatTheaterBoxShortName, NextColumnId(), u"ThBox", u"Theater Box", 3);
    AddColumn<TextColumn>(FormatAirMissionName, kQuickList, FormatAirMissionCode, NextColumnId(), u"AD",
                          u"Air Drective", 3);
    AddColumn<TextColumn>(kQuickList, FormatAirGroupNavalStatus, NextColumnId(), u"Naval", u"Naval Status", 3,
                          hideOptionalColumns);
    AddColumn<ClickColumn>(FormatAirGroupMission, kCrListFilter, CycleAirGroupMission, FormatAirGroupMissionCode,
                           NextColumnId(), u"Mis", u"Mission Setting", 2);
    AddColumn<ClickColumn>(kCrListFilter, ToggleAirGroupUpgrade, FormatAirGroupUpgradeMode, NextColumnId(), u"Upg",
                           u"Upgrade Setting", 2);
    AddColumn<ClickColumn>(FormatAirGroupReplaceMode, kCrListFilter, CycleAirGroupReplaceMode,
                           FormatAirGroupReplaceCode, NextColumnId(), u"Rpl", u"Replace Setting", 2);
    AddColumn<NumberColumn>(0, NextColumnId(), u"Exp", u"Experience", 2);
    AddColumn<NumberColumn>(0, NextColumnId(), u"Mrl", u"Morale", 2);
    AddColumn<NumberColumn>(0, NextColumnId(), u"Fat", u"Fatigue", 2);
    AddColumn<TextColumn>(kQuickList, YesNo, NextColumnId(), u"Depl", u"Depletion Status", 2);
    // Column 23. The numbers from here to the delay, column 30, are added through AddNumber and so
    // share a range filter.
    AddNumber(u"Rdy", u"Ready aircraft");
    AddNumber(u"Res", u"Aircraft in reserve");
    AddNumber(u"Dmg", u"Damaged aircraft");
    AddNumber(u"Max", u"Max aircraft");
    AddNumber(u"Pil", u"Pilots in airgroup");
    AddNumber(u"Kill", u"A2A Kills", 2, true);
    AddNumber(u"Trvl", u"Percentage traveled", 3);
    AddNumber(u"Del", u"Delay", 2, true);
    // The number before each filter is the column it reads. The first three name column 0, which
    // holds the group's id, and work out their value from that id with a function of their own;
    // the others filter the column's value as it stands, such as morale in column 20.
    AttachFilterDefs({
        {0, CRFilterDef(kCrRangeFilter, u"Ready AC %", {}, ReadyPercent, showQuickFilters)},
        {0, CRFilterDef(kCrRangeFilter, u"Total AC %", {}, TotalPercent, showQuickFilters)},
        {0, CRFilterDef(kCrListFilter, u"On Map", FormatAirGroupPlace, AirGroupPlace, showQuickFilters)},
        {20, CRFilterDef(kCrRangeFilter, u"Morale", {}, {}, showQuickFilters)},
        {19, CRFilterDef(kCrRangeFilter, u"Experience", {}, {}, showQuickFilters)},
        {21, CRFilterDef(kCrRangeFilter, u"Fatigue", {}, {}, showQuickFilters)},
        {5, CRFilterDef(kCrListFilter, u"Plane Type", FormatAirGroupTypeName, {}, showQuickFilters)},
        {13, CRFilterDef(kQuickList, u"Theater Box", FormatTheaterBoxName, {}, showQuickFilters)},
    });
  }

  void BuildRows() override {
    int sequence = 0;
    for (const AirGroupId id : AirGroupIds()) {
      // The number rises only for groups that are listed, so the rows are counted from 0 without
      // gaps.
      if (IsListedAirGroup(id)) AddRow(AirGroupRow(id, sequence++));
    }
    // Made anew with the rows, so the editor's action follows the present state of gEditorActive.
    actions = AirGroupActions();
  }

  std::int32_t TableId() const override { return 0; }

  void DrawCaption(int x, int y) override {
    SelectFont(FONT_MEDIUM);
    AddText(x, y, u"%d Air Groups", visibleRows);
    // Ready, reserve, damaged and, further down, kills are taken from the totals of columns 23,
    // 24, 25 and 28. The aircraft figure is the sum of the first three: 120 ready, 30 in reserve
    // and 10 damaged show as 160.
    const int ready = columns[23]->total;
    const int reserve = columns[24]->total;
    const int damaged = columns[25]->total;
    SelectFont(FONT_HEADER);
    AddText(x + 300, y + 5, u"aircraft %s :   rdy %s   res %s   dmg %s    kills %s",
            FormatNumberGrouped(ready + reserve + damaged), FormatNumberGrouped(ready), FormatNumberGrouped(reserve),
            FormatNumberGrouped(damaged), FormatNumberGrouped(columns[28]->total));
  }

 private:
  void AddNumber(std::u16string heading, std::u16string longHeading, int width = 2, bool optional = false) {
    // An optional column is hidden only while hideOptionalColumns is set; the others pass false
    // and stay.
    AddColumn<NumberColumn>(kCrRangeFilter, NextColumnId(), std::move(heading), std::move(longHeading), width,
                            optional && hideOptionalColumns);
  }

  static CrRow AirGroupRow(AirGroupId id, int sequence) {
    const airGroup_s& group = gAirGroups.get(id);
    // The X and Y cells show where the base is, as the group itself has no hex.
    const Hex base = GetUnitHex(group.base);
    // The cells stand in the order of the columns, from 0 to 30. The sequence number comes after
    // them at index 31 and has no column of its own.
    return {id,
            group.nat,
            group.type,
            group.airType,
            id,
            AirGroupAircraftRole(id),
            FighterBomberCode(id),
            GetAirGroupHq(id),
            group.airDivIndex,
            group.base,
            group.transferTo,
            base.x,
            base.y,
            group.theaterBox,
            DirectiveType(group),
            NavalCode(id),
            MissionCode(id),
            group.upgradeAllow,
            group.replaceMode,
            group.exp,
            group.morale,
            group.fatigue,
            IsAirGroupDepleted(id) ? 1 : 0,
            group.ready,
            group.reserve,
            group.damaged,
            GetAirGroupToeSize(id),
            group.pilotNum,
            group.aKills,
            TravelPercent(id),
            group.delay,
            sequence};
  }
};

}  // namespace

int ShowAirGroupOnMap(int id) {
  const UnitId base = gAirGroups.get(id).base;
  const Hex hex = GetUnitHex(base);
  // With a base off the map the earlier selection is kept, and the map is later shown at that hex
  // if it is a valid one.
  if (IsHexOnMap(hex)) {
    gSelectedHex = hex;
    gSelectedUnit = base;
    // A base standing alone gets the map's unit list to itself.
    if (IsUnitOnMap(base) && ListUnitsInHex(hex) == 0) {
      // The stack is filled by hand with the base as its single entry, unmarked, and takes its
      // position from the hex.
      gGame.selectedStack.Clear();
      gGame.selectedStack.x = hex.x;
      gGame.selectedStack.y = hex.y;
      gGame.selectedStack.Add(base, false);
    }
  }
  // The selection is set before the report is left, and the detail is opened after it, on the map.
  ReturnToMap(gCurrentScreen);
  ShowAirGroupDetail(id);
  if (IsHexOnMap(gSelectedHex)) ShowHexOnMap(gSelectedHex);
  return 0;
}

void RefreshAirDirectives() {
  // Starts at 1, because 0 in a group's airTask means that it has no directive.
  for (DirectiveId directive = 1; directive < gAirTask.size(); ++directive) gAirTask[directive].Refresh();
}

std::shared_ptr<CRTable> MakeCrAirGroupTable() { return std::make_shared<CRGroup>(); }

}  // namespace qv
