// The Unit tab of the Commander's Report: "Main" with identity, strength, readiness and withdrawal, and "Supply"
// with the stocks, needs and deliveries of the same units. Both list the ground units of the side to move in command
// tree order, show the same column objects (so sorts and filters hold in both) and act on the rows they let through.

#include "ui/report/unit_tables.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/dialogs/prompts.h"
#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/gui/panels.h"
#include "engine/gui/windows.h"
#include "engine/text/unicode.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/air/aog/membership.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/supply_records.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/orders/hq_assignment.h"
#include "game/orders/unit_status.h"
#include "game/rules/command/admin_points.h"
#include "game/rules/date_steps.h"
#include "game/rules/supply/supply_network.h"
#include "game/rules/unit/combat_value.h"
#include "game/rules/unit/formation.h"
#include "game/rules/unit/unit_counts.h"
#include "game/rules/unit/unit_description.h"
#include "game/rules/unit/unit_eligibility.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_position.h"
#include "game/rules/unit/unit_quality.h"
#include "game/state/run_flags.h"
#include "game/state/screen.h"
#include "game/state/selection.h"
#include "game/text/names.h"
#include "game/text/number_text.h"
#include "game/theatre/box_queries.h"
#include "game/theatre/theater_box.h"
#include "game/turn/supply/element_kinds.h"
#include "game/turn/units/disbanding.h"
#include "game/window_keys.h"
#include "ui/dialogs/message_box.h"
#include "ui/image_ids.h"
#include "ui/info/info_screens.h"
#include "ui/map/displays/open_display.h"
#include "ui/report/column_filters.h"
#include "ui/report/cr_screen.h"
#include "ui/report/report_tables.h"
#include "ui/screens/forces/multi_purpose_panel.h"
#include "ui/screens/game/report_unit_commands.h"
#include "ui/screens/navigation.h"
#include "ui/shell/screen_layout.h"

namespace qv {
namespace {

// One value for each of the 53 columns, 0 to 52, and the sequence number after them. The filters
// and cells index a row by column position, so a new column needs a longer row and a sequence
// element moved to the new end.
constexpr int kUnitRowLength = 54;
constexpr int kSequenceElement = 53;
// Dividing by this drops the remainder, so 3,900 pounds show as 1 ton and anything below 2,000 as
// 0.
constexpr int kPoundsPerTon = 2000;

// The command range of a higher HQ, by its level.
constexpr std::array<int, 10> kHqCommandRange{0, 90, 45, 15, 5, 5, 5, 5, 5, -1};
constexpr int kAirHqCommandRange = 90;

using NumberColumn = CRFilters<CRSort<CRColumn>>;
using TextColumn = CRFilters<CRStr<CRSort<CRColumn>>>;
using ClickColumn = CRFilters<CRClickFunc<CRStr<CRSort<CRColumn>>>>;
using ColoredClickColumn = CRColor<CRFilters<CRClickFunc<CRStr<CRSort<CRColumn>>>>>;
using DropDownColumn = CRDropFunc<CRFilters<CRStr<CRSort<CRColumn>>>>;

// --- Cell texts ---

constexpr std::array<std::u16string_view, 8> kSizeSymbols{u"XXXXX", u"XXXX", u"XXX", u"XX", u"X", u"III", u"II", u"I"};
// In step with the symbols above: size class 3 is XX there and Division here.
constexpr std::array<std::u16string_view, 8> kSizeNames{u"HC/Army Gr", u"Army",     u"Corps",     u"Division",
                                                        u"Brigade",    u"Regiment", u"Battalion", u"Company"};

// The position is the type number that UnitRow puts in element 5, so removing or moving an entry
// renames the types after it.
constexpr std::array<std::u16string_view, 26> kFormationTypes{
    u"",     u"Arm",  u"Mech",     u"Mot", u"Inf",     u"Airb",  u"Cav",    u"Art",   u"AT",
    u"Crps", u"Army", u"AG/Front", u"AA",  u"MtInf",   u"SPGun", u"Eng",    u"Const", u"Mort",
    u"Rckt", u"Sec",  u"Fort",     u"MG",  u"AirBase", u"Prtsn", u"AirLnd", u"Naval"};

// A type that the list does not contain shows a dash; the test comes first so that only known
// types are looked up.
std::u16string TemplateText(ToeId toe) {
  if (!gObList.contains(toe)) return u"-";
  const oblist_s& ob = gObList.get(toe);
  return Format(u"%s %s", ToWide(ob.name.view()), ToWide(ob.suffix.view()));
}

std::u16string StatusText(int status) { return std::u16string(UnitStatusName(static_cast<UnitStatus>(status))); }

// Both arrays are indexed by the unit's `guards` value and must keep the same order: 3 is SSE in
// the short form and SS Elite in the long one.
constexpr std::array<std::u16string_view, 8> kEliteCodes{u"-", u"G", u"E", u"SSE", u"SS", u"LW", u"LWE", u"AE"};
constexpr std::array<std::u16string_view, 8> kEliteNames{u"-",  u"Guards",    u"Elite",           u"SS Elite",
                                                         u"SS", u"Luftwaffe", u"Luftwaffe Elite", u"Allied Elite"};

std::u16string EliteCode(int code) { return CrCodeText(kEliteCodes, code, u""); }
std::u16string EliteName(int code) { return CrCodeText(kEliteNames, code, u""); }

// The key is the destination plus 1, or 0 for none.
std::u16string WithdrawDestination(int key, bool longName) {
  // The destinations with a text of their own are tested first, as whatever is left is taken for a
  // theater box: key 5 names box 4.
  if (key == 0) return u"-";
  if (key == kDestinationDisband + 1) return longName ? u"Disband" : u"DIS";
  if (key == kDestinationRemove + 1) return longName ? u"Remove" : u"REM";
  return longName ? FormatTheaterBoxName(key - 1) : FormatTheaterBoxShortName(key - 1);
}

// Indexed by the answer of UnitPlacementCategory, 0 to 7.
constexpr std::array<std::u16string_view, 8> kPlacementNames{u"On Map",   u"Support", u"Multi",       u"In Fort",
                                                             u"Transfer", u"Off Map", u"Del In Game", u"Delayed"};

std::u16string PlacementName(int category) { return CrCodeText(kPlacementNames, category, u""); }

// --- Cell colours ---

void ColorUnitName(int unit) {
  // The narrower kinds come before the wider ones: an air base also has a level above kHqNone and
  // would get the HQ colour if that test came first. A unit that is none of these keeps the colour
  // its cell already has.
  if (UnitIsAirHq(unit)) return SetElementColor(GC_CR_AIR_HQ_UNIT);
  const int hq = gUnits.get(unit).hq;
  if (hq == kHqAirBase) return SetElementColor(GC_CR_AIRBASE_UNIT);
  if (hq > kHqNone) return SetElementColor(GC_CR_HQ_UNIT);
  if (IsSupportUnit(unit)) SetElementColor(GC_CR_SUPPORT_UNIT);
}

// Statuses 5 and 6 stand out, 0, 4 and those from 7 up are plain text, and the remaining ones,
// such as 1 to 3, get the colour of clickable text.
void ColorStatus(int status) {
  if (status == 5 || status == 6) return SetElementColor(GC_FILTER_ON);
  if (status == 0 || status == 4 || status >= 7) return SetElementColor(GC_MAIN_TEXT);
  SetElementColor(GC_CLICKABLE_TEXT);
}

// --- Cell clicks ---

int PromptUnitMaxToe(int unit) {
  // Air bases and units in an active box are turned away before the prompt, so the player is not
  // asked for a number that would not be used.
  if (gUnits.get(unit).hq == kHqAirBase || IsUnitInActiveBox(unit)) return 0;
  const int percent = PromptInteger(u"Set MAX TOE percent");
  // Zero or less leaves the setting as it was. The clamp comes before the cast, so an entry of 250
  // is stored as 100 instead of being cut to fit the byte.
  if (percent > 0) gUnits[unit].maxTOE = static_cast<std::uint8_t>(ClampUnitMaxToe(unit, percent));
  InvalidateWindow(gCurrentScreen);
  return 0;
}

int CycleStatusCell(int unit) {
  CycleUnitRefitReserve(unit);
  return 0;
}

// The unit on the map with the template that it is to become beside it.
int ShowUnitObUpgrade(int unit) {
  ShowUnitFromRow(unit);
  // ShowUnitToe takes no unit, so the view is opened only when the jump to the map has really
  // selected this one.
  if (gSelectedUnit != unit) return 0;
  ShowUnitToe();
  gToeUpgradeView = ToeOf(unit).upgrade;
  RefreshMap();
  return 0;
}

std::vector<dropDownFuncItem> UnitSupplyPriorityItems(int unit) {
  // An empty list means that the unit has nothing to choose: it is no HQ, or it is in an active
  // box.
  if (!IsHqLevel(gUnits.get(unit).hq) || IsUnitInActiveBox(unit)) return {};
  std::vector<dropDownFuncItem> items;
  for (int level = 0; level <= 4; ++level) {
    // Unit and level are captured by value, because the choice is made long after this function
    // has returned. The new level is stored before PropagateSupplyPriority is called for the unit.
    items.push_back({std::u16string(PriorityLevelName(level)), level, [unit, level] {
                       gUnits[unit].priority = static_cast<std::int8_t>(level);
                       PropagateSupplyPriority(unit, 0);
                       InvalidateWindow(gCurrentScreen);
                     }});
  }
  return items;
}

// --- Row values ---

bool IsListedUnit(UnitId id) {
  // A slot must hold a typed unit of the side to move that has no `renameUnit` mark. Such a unit
  // is listed when it is in transfer from a box, in a theater box or on the map; in the editor its
  // whereabouts do not matter.
  const unit_s& unit = gUnits.get(id);
  if (unit.type <= 0 || unit.renameUnit >= 1 || unit.player != gGame.side) return false;
  return unit.transferFromBox > 0 || IsUnitInTheaterBox(id, false) || IsUnitOnMap(id) || gEditorActive;
}

bool HoldsElement(const unit_s& unit, int element) {
  for (const elementSlot_s& slot : unit.sqd) {
    // Damaged pieces count as well, so a unit with 0 ready and 3 damaged still holds the element.
    if (slot.u == element && slot.num + slot.dam > 0) return true;
  }
  return false;
}

// Packs two counts into one number, ready pieces in the lower six digits and damaged ones in
// millions: 120 ready and 7 damaged give 7,000,120. GroundElementFilterCaption takes them apart
// again.
int PackedElementCount(int unitId) {
  int count = 0;
  for (const elementSlot_s& slot : gUnits.get(unitId).sqd) {
    if (slot.u == gCrGroundElementFilter) count += slot.num + 1'000'000 * slot.dam;
  }
  return count;
}

int DistanceToHq(UnitId id) {
  const unit_s& unit = gUnits.get(id);
  const int hhq = unit.hhq;
  // A unit under no HQ, or held by a city, has no distance to show.
  if (unit.x <= 0 || hhq <= 0 || hhq >= kUnitSlots) return kCrEmptyCell;
  // The air range applies only when both ends belong to the air chain; an air base under an
  // ordinary HQ is measured with that HQ's own range.
  const bool airChain = (UnitIsAirHq(id) || unit.hq == kHqAirBase) && UnitIsAirHq(hhq);
  const int level = gUnits.get(hhq).hq;
  const int range =
      airChain ? kAirHqCommandRange
               : (level >= 0 && level < static_cast<int>(kHqCommandRange.size()) ? kHqCommandRange[level] : -1);
  // The cell shows the range left over, not the distance itself. Under an HQ of level 2, with
  // range 45, a unit 12 away gets 33 and one 50 away gets -5. A level outside the table has range
  // -1, so the unit counts as out of range at any distance.
  return range - DistanceUnitToUnit(id, hhq);
}

int CombatValueCell(UnitId id) {
  const unit_s& unit = gUnits.get(id);
  if (TestUnitAndAttached(id, false) || unit.hq > kHqNone || unit.routed) return kCrEmptyCell;
  // Scaled down by 100 and raised by 1, so a weak unit shows 1 instead of 0: a value of 80 gives 1
  // and 1,250 gives 13. HQs and routed units have left with an empty cell before this.
  return UnitEffectiveCombatValue(id, CombatRole::Attack, {.noAttached = true}) / 100 + 1;
}

int WeeksToUpgrade(UnitId id) {
  const unit_s& unit = gUnits.get(id);
  const ToeId upgrade = ToeOf(unit).upgrade;
  // No cell value without a real change ahead: the upgrade must exist, differ from the present
  // type and be in the list before its date can be read. Units with either of the two names below
  // are left out as well.
  if (upgrade <= 0 || upgrade == unit.type || !gObList.contains(upgrade) ||
      UnitNameContainsAny(id, {"Military District", "Defense Zone"})) {
    return kCrEmptyCell;
  }
  const oblist_s& next = gObList.get(upgrade);
  // Counted to the first day of the month in which the next template becomes available, as it
  // gives no day.
  return WeeksUntilDate({next.firstYear, next.firstMonth, 1});
}

int VehiclesReceived(const supply_s& supply) {
  int received = 0;
  for (const int vehicles : supply.depotVehiclesReceived) received += vehicles;
  return received;
}

int Percent(int have, int need) {
  // Widened before multiplying, since 30,000,000 times 100 would not fit an int. A need of zero
  // gives 0 rather than a division by zero, and fractions are dropped: 2 of 3 is 66.
  return need > 0 ? static_cast<int>(static_cast<std::int64_t>(have) * 100 / need) : 0;
}

// Fills one row for both unit tables. Each index is the id of the column that shows the value, so
// this list and the order of the AddColumn calls in CRUnitMain must change together. Values stay
// plain numbers; the columns' own functions turn them into names and codes.
CrRow UnitRow(UnitId id, int sequence) {
  const unit_s& unit = gUnits.get(id);
  const supply_s& supply = gUnitSupply.get(id);
  const bool isAirBase = unit.hq == kHqAirBase;
  const bool withdrawing = unit.withTurn[0] > 0;
  CrRow row(kUnitRowLength, 0);
  row[0] = id;
  // Filled only while the chain filter is on, from the marks that ApplyReportFilters has set
  // before the rows are built.
  row[1] = gCrHqChainFilter != 0 ? unit.hqChain : 0;
  // Repeats the filter's element id when the unit holds it and is 0 otherwise, to match the
  // selection that ApplyReportFilters sets on this column.
  row[2] = gCrGroundElementFilter != 0 && HoldsElement(unit, gCrGroundElementFilter) ? gCrGroundElementFilter : 0;
  row[3] = unit.nat;
  row[4] = UnitSizeClass(id);
  row[5] = ToeOf(unit).type;
  row[6] = unit.type;
  row[7] = isAirBase ? 0 : int{unit.hhq};
  row[8] = unit.atCity;
  row[9] = unit.theaterBox;
  row[10] = DistanceToHq(id);
  row[11] = CountUnitMen(id, false, true);
  row[12] = CountUnitGuns(id, false, true);
  row[13] = CountUnitAfv(id, false, true);
  // Only air bases have a figure here, taken from their defence value; other units add 0 to the
  // aircraft total.
  row[14] = isAirBase ? UnitEffectiveCombatValue(id, CombatRole::Defence) : 0;
  row[15] = unit.morale;
  row[16] = UnitAverageExperience(id);
  row[17] = UnitAverageFatigue(id);
  row[18] = CombatValueCell(id);
  row[19] = unit.comPrep;
  row[20] = UnitToePercent(id, false);
  row[21] = unit.maxTOE;
  row[22] = static_cast<int>(GetUnitStatusCode(id));
  // Relies on the HQ levels from high command to air base being consecutive numbers. Other units
  // get an empty cell, which shows a dash and is left out of the total.
  row[23] = unit.hq >= kHqHighCommand && unit.hq <= kHqAirBase ? unit.priority : kCrEmptyCell;
  row[24] = unit.cur;
  row[25] = unit.withTurn[0];
  // Raised by 1 so that destination 0 can be told from no withdrawal at all.
  row[26] = withdrawing ? unit.withDest[0] + 1 : 0;
  row[27] = IsUnitScheduleDue(id) ? 1 : 0;
  row[28] = WeeksToUpgrade(id);
  row[29] = unit.guards;
  row[30] = unit.won;
  row[31] = unit.lost;
  row[32] = unit.delay;
  // Worked out from the raw amounts, not from the tons in the next cells: 900 of 1,000 pounds is
  // 90 percent, though both show as 0 tons.
  row[33] = Percent(unit.sup, unit.sNeed);
  row[34] = unit.sup / kPoundsPerTon;
  row[35] = unit.sNeed / kPoundsPerTon;
  row[36] = supply.suppliesReceived / kPoundsPerTon;
  row[37] = Percent(unit.fuel, unit.fNeed);
  row[38] = unit.fuel / kPoundsPerTon;
  row[39] = unit.fNeed / kPoundsPerTon;
  row[40] = supply.fuelReceived / kPoundsPerTon;
  row[41] = Percent(unit.ammo, unit.aNeed);
  row[42] = unit.ammo / kPoundsPerTon;
  row[43] = unit.aNeed / kPoundsPerTon;
  row[44] = supply.ammoReceived / kPoundsPerTon;
  row[45] = Percent(unit.truck, unit.vNeed);
  row[46] = unit.truck;
  row[47] = unit.vNeed;
  row[48] = VehiclesReceived(supply);
  row[49] = supply.replacementsReceived;
  row[50] = supply.suppliesConsumed / kPoundsPerTon;
  row[51] = supply.adminFailures;
  row[52] = supply.adminPenalty;
  row[kSequenceElement] = sequence;
  return row;
}

// --- Row actions ---

void DisbandAction(int unit, int& choice, std::uint8_t phase) {
  // Phase 0 asks once for the whole selection, and -1 calls the action off before a unit is
  // touched.
  if (phase == 0) {
    choice = 0;
    if (!ShowMessage(u"Disband selected units ?")) choice = -1;
    return;
  }
  // The selection can mix units that may be disbanded with ones that may not, so each is tested on
  // its own and the latter are passed over.
  if (phase != 1 || !CanDisbandUnit(unit)) return;
  // Each Axis unit disbanded costs one admin point; units of the other side cost none.
  if (gUnits.get(unit).player == kSideAxis) AdjustAdminPoints(gGame.side, -1, false);
  DisbandUnit(unit);
}

// The order must match the drop-down entries in UnitActions and the numbers tested in phase 1,
// since the choice arrives as a bare index.
constexpr std::array<std::u16string_view, 3> kStatusChoices{u"None", u"Refit", u"Reserve"};

void RefitReserveAction(int unit, int& choice, std::uint8_t phase) {
  if (phase == 0) {
    // The range is tested first because the message uses the choice as an index into the array.
    if (choice < 0 || choice >= static_cast<int>(kStatusChoices.size()) ||
        !ShowMessage(u"Set selected units status to %s", kStatusChoices[choice])) {
      choice = -1;
    }
    return;
  }
  if (phase != 1 || IsUnitStatusLocked(unit)) return;
  if (choice == 0) gGame.unitStatus[unit] = UnitStatus::None;
  if (choice == 1) gGame.unitStatus[unit] = UnitStatus::Refit;
  // A unit that cannot go into reserve keeps the status it had, while the rest of the selection is
  // still changed.
  if (choice == 2 && CanSetUnitReserve(unit)) gGame.unitStatus[unit] = UnitStatus::Reserve;
}

// The percentage typed in phase 0 travels to every row in `choice`, which is why the entry
// replaces whatever the button passed in.
void MaxToeAction(int unitId, int& choice, std::uint8_t phase) {
  if (phase == 0) {
    // A negative entry cancels like a zero one, as the column's own prompt ignores both.
    choice = PromptInteger(u"Set MAX TOE percent for unit selection");
    if (choice <= 0) choice = -1;
    return;
  }
  if (phase != 1) return;
  unit_s& unit = gUnits[unitId];
  if (!gEditorActive && unit.withdraw && unit.frozen) return;
  // An air base takes no percentage: whatever was entered, it has `autoAvSupport` switched on
  // instead.
  if (unit.hq == kHqAirBase) {
    unit.autoAvSupport = 1;
    return;
  }
  if (IsUnitInActiveBox(unitId)) return;
  // The clamped value goes to the unit and not back into `choice`, because the lower limit depends
  // on the unit: an entry of 30 stays 30 for a fort and must still be 30 when the next row,
  // perhaps another fort, is reached.
  unit.maxTOE = static_cast<std::uint8_t>(ClampUnitMaxToe(unitId, choice));
}

// The choice is the priority itself, as the drop-down lists the levels 0 to 4 in order. Rows that
// are no HQ are passed over.
void SupplyPriorityAction(int unit, int& choice, std::uint8_t phase) {
  if (phase == 0) {
    if (!ShowMessage(u"Set supply priority to %d for the selected units?", choice)) choice = -1;
    return;
  }
  if (phase != 1 || !IsHqLevel(gUnits.get(unit).hq) || IsUnitInActiveBox(unit)) return;
  gUnits[unit].priority = static_cast<std::int8_t>(choice);
  PropagateSupplyPriority(unit, 0);
}

void OpenTransferPanel() {
  int boxes = 0;
  for (BoxId box = 0; box < gTheaterBoxes.size(); ++box) {
    const thBox_s& record = gTheaterBoxes[box];
    // Box 0 counts whatever its record says. The panel gets 80 pixels and 20 more for each box, so
    // box 0 and four active ones of the side make it 180 high.
    if (box == 0 || (record.player == gGame.side && record.active)) ++boxes;
  }
  const int left = gLayout.left + 780;
  const int top = gLayout.top + 100;
  gReturnScreen = kWindowCommandersReport;
  OpenMultiPurposePanel(MultiPurposePage::TransferUnits, {left, top, gLayout.left + 990, top + 80 + 20 * boxes});
  InvalidateWindow(kWindowMultiPurpose);
}

void TransferAction(int, int& choice, std::uint8_t phase) {
  if (phase != 0) return;
  // Ends the action before any row is visited; the panel opened below takes over from here.
  choice = -1;
  OpenTransferPanel();
}

std::vector<std::shared_ptr<CRFunction>> UnitActions() {
  std::vector<std::shared_ptr<CRFunction>> actions{
      std::make_shared<CrActionButton>(DisbandAction, u"Disband", u"Disband Selected Units"),
      std::make_shared<CrActionDropDown>(std::vector<std::u16string>{u" None ", u" Refit ", u" Reserve "},
                                         RefitReserveAction, u"Refit / Reserve", u"Set unit Refit / Reserve setting"),
      std::make_shared<CrActionButton>(MaxToeAction, u"Max TOE %", u"Set unit max TOE percentage"),
      std::make_shared<CrActionDropDown>(
          std::vector<std::u16string>{u" Supply Priority 0 ", u" Supply Priority 1 ", u" Supply Priority 2 ",
                                      u" Supply Priority 3 ", u" Supply Priority 4 "},
          SupplyPriorityAction, u" Supply Priority ", u"Set supply priority"),
      std::make_shared<CrActionButton>(TransferAction, u"Transfer", u"Transfer Units to MAP / TB"),
  };
  // Tested anew at each build of the rows, since FillUnitTable replaces the whole list of actions.
  if (gEditorActive) {
    actions.push_back(
        std::make_shared<CrActionButton>(EditorFunctionsAction, u"Editor Functions", u"Unit Editor Functions"));
  }
  return actions;
}

// --- The tables ---

// The columns of plain numbers: their heading, name, filter and whether they start hidden.
struct NumberSpec {
  int id;
  const char16_t* heading;
  const char16_t* name;
  int filter;
  bool optional;
};

// Morale, experience and fatigue have no filter here, because FilterDefinitions gives them a range
// filter with a caption.
constexpr NumberSpec kStrengthColumns[] = {
    {11, u"Men", u"Men in unit", kCrRangeFilter, false},
    {12, u"Gun", u"Guns in unit", kCrRangeFilter, false},
    {13, u"AFV", u"AFV in unit", kCrRangeFilter, false},
    {14, u"AC", u"Aircraft in unit", kCrRangeFilter, false},
    {15, u"Mrl", u"Morale", 0, false},
    {16, u"Exp", u"Experience", 0, false},
    {17, u"Fat", u"Fatigue", 0, false},
};
constexpr NumberSpec kPreparationColumns[] = {
    {19, u"Prep", u"Combat Prep", kCrRangeFilter, false},
    {20, u"%Toe", u"TOE percentage", kCrRangeFilter, false},
};
constexpr NumberSpec kMovementColumns[] = {
    {24, u"MP", u"Movement Points", kCrRangeFilter, true},
    {25, u"WTurn", u"Withdraw Turn", kCrRangeFilter, false},
};
constexpr NumberSpec kRecordColumns[] = {
    {30, u"Won", u"Battles Won", kCrRangeFilter, false},
    {31, u"Lost", u"Battles Lost", kCrRangeFilter, false},
    {32, u"Delay", u"Unit delay", kCrRangeFilter, true},
    {33, u"Sup%", u"Supply Percentage", kCrRangeFilter, false},
    {34, u"Sup", u"Supply tons", kCrRangeFilter, true},
    {35, u"SupN", u"Supply Need tons", kCrRangeFilter, true},
    {36, u"SupR", u"Supply Received", kCrRangeFilter, false},
    {37, u"Fuel%", u"Fuel Percentage", kCrRangeFilter, false},
    {38, u"Fuel", u"Fuel tons", kCrRangeFilter, true},
    {39, u"FuelN", u"Fuel Need tons", kCrRangeFilter, true},
    {40, u"FuelR", u"Fuel Received", kCrRangeFilter, false},
    {41, u"Ammo%", u"Ammo Percentage", kCrRangeFilter, false},
    {42, u"Ammo", u"Ammo tons", kCrRangeFilter, true},
    {43, u"AmmoN", u"Ammo Need tons", kCrRangeFilter, true},
    {44, u"AmmoR", u"Ammo Received", kCrRangeFilter, false},
    {45, u"Veh%", u"Vehicles Percentage", kCrRangeFilter, false},
    {46, u"Veh", u"Vehicles", kCrRangeFilter, false},
    {47, u"VehN", u"Vehicles Need", kCrRangeFilter, true},
    {48, u"VehR", u"Vehicles Received", kCrRangeFilter, false},
    {49, u"MenR", u"Men Received", kCrRangeFilter, false},
    {50, u"SupCons", u"Supply Consumed", kCrRangeFilter, false},
    {51, u"AdminF", u"Admin Rolls Failed", kCrRangeFilter, false},
    {52, u"HQPen", u"HQ Admin Roll Penalty", kCrRangeFilter, false},
};

constexpr int kHqChainColumn = 1;
constexpr int kGroundTypeColumn = 2;

// Owns all 53 columns, including those that only the supply table shows, and fills every one of
// them in each row. What sets the two tables apart is the width that BuildRows gives a column, so
// a filter on a supply column also holds in the main table.
class CRUnitMain : public CRTable {
 public:
  // Column ids come from the order of these calls, through NextColumnId, so a column added in the
  // middle shifts all later ones. UnitRow, the filter definitions, the caption totals and the
  // ranges hidden by both BuildRows methods use those numbers.
  CRUnitMain() : CRTable(u"Main") {
    AddIdentityColumns();
    AddNumbers(kStrengthColumns);
    AddColumn<TextColumn>(kCrRangeFilter, FormatNumberOrDash, NextColumnId(), u"CV", u"Combat Value", 2);
    AddNumbers(kPreparationColumns);
    AddReadinessColumns();
    AddNumbers(kMovementColumns);
    AddColumn<TextColumn>([](int key) { return WithdrawDestination(key, true); }, kCrQuickFilter | kCrListFilter,
                          [](int key) { return WithdrawDestination(key, false); }, NextColumnId(), u"WDest",
                          u"Withdraw Destination", 2);
    AddColumn<TextColumn>(kCrQuickFilter | kCrListFilter, YesNo, NextColumnId(), u"WStat", u"Withdraw Status", 2,
                          hideOptionalColumns);
    AddColumn<ClickColumn>(kCrRangeFilter, ShowUnitObUpgrade, FormatNumberOrDash, NextColumnId(), u"TtOB",
                           u"Turns to OB change", 2);
    AddColumn<TextColumn>(EliteName, kCrQuickFilter | kCrListFilter, EliteCode, NextColumnId(), u"ELt", u"Elite status",
                          2);
    AddNumbers(kRecordColumns);
    AttachFilterDefs(FilterDefinitions());
  }

  void BuildRows() override {
    // Columns 33 to 52, from Sup% to HQPen, are left to the supply table.
    ShowColumnsBut(33, 52);
    FillUnitTable();
  }
  std::int32_t TableId() const override { return mainTableId; }
  void DrawCaption(int x, int y) override;

  // Written to the configuration file, so a new number makes files saved before stop matching at
  // this table.
  std::int32_t mainTableId = 3;

 protected:
  // Adds no columns. The supply table takes those of the main table when it builds its rows, which
  // is why the methods below test the number of columns.
  explicit CRUnitMain(std::u16string name) : CRTable(std::move(name)) {}

  // Every column at its own width but those from `first` to `last`; the report-wide filters applied.
  void ShowColumnsBut(int first, int last) {
    // Starts from the default widths at every build, because the supply table sets widths to 0 in
    // the very same column objects.
    for (const auto& column : columns) column->width = column->defaultWidth;
    for (int id = first; id <= last && id < static_cast<int>(columns.size()); ++id) columns[id]->width = 0;
    ApplyReportFilters();
  }
  // Has to run before the rows are built: UnitRow copies the `hqChain` marks that are set here for
  // the filter's HQ.
  void ApplyReportFilters() {
    if (gCrHqChainFilter != 0 && static_cast<int>(columns.size()) > kHqChainColumn) {
      MarkHqCommandChain(gCrHqChainFilter, false);
      columns[kHqChainColumn]->SetCustomSelection(gCrHqChainFilter);
    }
    if (gCrGroundElementFilter != 0 && static_cast<int>(columns.size()) > kGroundTypeColumn) {
      columns[kGroundTypeColumn]->SetCustomSelection(gCrGroundElementFilter);
    }
  }
  void FillUnitTable();

 private:
  void AddIdentityColumns() {
    // Arguments follow the layers of the column type from the outside in: here the colour, the
    // filter kinds, the click, the cell text, and then the id, heading, name and width of the
    // plain column.
    AddColumn<ColoredClickColumn>(ColorUnitName, kCrMatchFilter, ShowUnitFromReport, FormatUnitName, NextColumnId(),
                                  u"Unit Name", 5);
    // This column and the next have width 0 and serve the two report-wide filters, which need a
    // column to sit on.
    AddColumn<NumberColumn>(0, NextColumnId(), u"HQC", u"HQ Chain", 0);
    AddColumn<NumberColumn>(0, NextColumnId(), u"Gnd Type", u"Ground Type", 0);
    AddColumn<TextColumn>(FormatNationName, kCrQuickFilter | kCrListFilter, FormatNationAbbrev, NextColumnId(), u"Nat",
                          u"Nation", 2);
    AddColumn<TextColumn>(FormatCrUnitSizeName, kCrQuickFilter | kCrListFilter, FormatCrUnitSizeSymbol, NextColumnId(),
                          u"Size", 2);
    AddColumn<TextColumn>(0, FormatFormationType, NextColumnId(), u"Type", 2);
    AddColumn<TextColumn>(kCrQuickFilter | kCrMatchFilter, TemplateText, NextColumnId(), u"OB", u"Unit OB", 5,
                          hideOptionalColumns);
    AddColumn<TextColumn>(kCrQuickFilter | kCrMatchFilter, FormatUnitName, NextColumnId(), u"HHQ", u"Higher HQ", 4);
    AddColumn<TextColumn>(kCrQuickFilter | kCrMatchFilter, FormatLocationName, NextColumnId(), u"City",
                          u"City unit attached to", 3, hideOptionalColumns);
    AddColumn<TextColumn>(0, FormatTheaterBoxShortName, NextColumnId(), u"ThBox", u"Theater Box", 2);
    AddColumn<TextColumn>(kCrRangeFilter, FormatNumberOrDash, NextColumnId(), u"DtHQ", u"Distance to HQ", 2);
  }

  void AddReadinessColumns() {
    AddColumn<ClickColumn>(kCrRangeFilter, PromptUnitMaxToe, FormatNumberOrDash, NextColumnId(), u"ToeM", u"Max TOE",
                           2);
    AddColumn<ColoredClickColumn>(ColorStatus, kCrListFilter, CycleStatusCell, StatusText, NextColumnId(), u"Status",
                                  u"Unit status", 2);
    AddColumn<DropDownColumn>(UnitSupplyPriorityItems, kCrRangeFilter, FormatNumberOrDash, NextColumnId(), u"SPri",
                              u"Supply Priority", 2);
  }

  template <std::size_t N>
  void AddNumbers(const NumberSpec (&specs)[N]) {
    for (const NumberSpec& spec : specs) {
      // An optional column starts hidden only while `hideOptionalColumns` is set; the base class
      // has already set it to true when the constructor gets here.
      AddColumn<NumberColumn>(spec.filter, NextColumnId(), spec.heading, spec.name, 2,
                              spec.optional && hideOptionalColumns);
    }
  }

  // The key of column 0 is the unit id, so conditions without a column of their own, such as
  // Isolated or Frozen, are attached there and work out their value from the unit.
  std::vector<std::pair<int, CRFilterDef>> FilterDefinitions() const {
    const auto yesNo = [this](const char16_t* caption, CrValueFunction value) {
      return std::pair{0, CRFilterDef(kCrListFilter, caption, YesNo, std::move(value), showQuickFilters)};
    };
    const auto range = [this](int column, const char16_t* caption) {
      return std::pair{column, CRFilterDef(kCrRangeFilter, caption, {}, {}, showQuickFilters)};
    };
    // The last two entries serve the report-wide filters; each brings a function that sets its
    // filter variable back to 0.
    return {
        yesNo(u"Isolated", [](int unit) { return IsUnitIsolated(unit) ? 1 : 0; }),
        yesNo(u"Static", [](int unit) { return gGame.unitStatus[unit] == UnitStatus::Static ? 1 : 0; }),
        yesNo(u"Frozen", [](int unit) { return gUnits.get(unit).frozen != 0 ? 1 : 0; }),
        yesNo(u"Arrived", [](int unit) { return gUnits.get(unit).unitArrived != 0 ? 1 : 0; }),
        {0, CRFilterDef(kCrListFilter, u"On Map", PlacementName, UnitPlacementCategory, showQuickFilters)},
        yesNo(u"Can Transfer", [](int unit) { return CanUnitTransferToBox(unit) ? 1 : 0; }),
        {5, CRFilterDef(kCrQuickFilter | kCrListFilter, u"Formation Type", FormatFormationType, {}, showQuickFilters)},
        {9, CRFilterDef(kCrQuickFilter | kCrListFilter, u"Theater Box", FormatTheaterBoxName, {}, false)},
        range(15, u"Morale"),
        range(16, u"Experience"),
        range(17, u"Fatigue"),
        {kHqChainColumn,
         CRFilterDef(
             kCrCustomFilter, [](int selection, int) { return u"HQ Chain: " + FormatUnitName(selection); },
             [] { gCrHqChainFilter = 0; })},
        {kGroundTypeColumn, CRFilterDef(kCrCustomFilter, PackedElementCount, GroundElementFilterCaption,
                                        [] { gCrGroundElementFilter = 0; })},
    };
  }

  void AddUnitRowTree(UnitId unit);

  // Set for a unit as soon as it has its row, so that no unit is listed twice and the recursion
  // ends even if commands form a loop.
  std::vector<bool> visited_;
  int sequence_ = 0;
};

void CRUnitMain::FillUnitTable() {
  // Comes before the rows because they copy each unit's priority.
  RefreshAirBaseSupplyPriority(gGame.side);
  visited_.assign(kUnitSlots, false);
  sequence_ = 0;
  for (int level = kHqHighCommand; level <= kHqAirBase; ++level) {
    for (UnitId id = 1; id < kUnitSlots; ++id) {
      if (visited_[id] || !IsListedUnit(id)) continue;
      // Earlier passes start a tree at each HQ of their level, from the highest down, and the last
      // one takes whatever still has no row, whatever its level, such as a unit under no listed
      // HQ.
      if (level == kHqAirBase || gUnits.get(id).hq == level) AddUnitRowTree(id);
    }
  }
  actions = UnitActions();
}

// The unit, then each unit it commands that is listed and on its chain, each followed by its own.
void CRUnitMain::AddUnitRowTree(UnitId unit) {
  AddRow(UnitRow(unit, sequence_++));
  visited_[unit] = true;
  // With the chain filter on, the tree is not followed, since marking another chain would
  // overwrite the marks that the filter's column is filled from. The units then come level by
  // level, and by id within a level.
  if (!IsHqLevel(gUnits.get(unit).hq) || gCrHqChainFilter >= 1) return;
  MarkHqCommandChain(unit, true);
  // The list is completed before the first recursive call, which marks the chain of another HQ and
  // so changes the `hqChain` values tested here.
  std::vector<UnitId> subordinates;
  for (UnitId id = NextUnitUnder(unit, 0); id > 0; id = NextUnitUnder(unit, id)) {
    if (id != unit && !visited_[id] && gUnits.get(id).hqChain > 0 && IsListedUnit(id)) subordinates.push_back(id);
  }
  for (UnitId id : subordinates) {
    // Tested again, because the tree of an earlier subordinate may have listed this unit in the
    // meantime.
    if (!visited_[id]) AddUnitRowTree(id);
  }
}

// The unit count and the totals are gathered by DrawCrRows over all pages, so they are up to date
// only once the rows have been drawn.
void CRUnitMain::DrawCaption(int x, int y) {
  SelectFont(FONT_MEDIUM);
  AddText(x, y, u"%d Units", visibleRows);
  SelectFont(FONT_SMALL);
  constexpr CrCaptionTotal kTotals[] = {
      {11, kMenImage, 210, 236}, {12, kGunsImage, 310, 342}, {13, kAfvImage, 410, 442}, {14, kFightersImage, 510, 542}};
  DrawCrCaptionTotals(*this, x, y + 5, kTotals);
}

// Lists the same units through the same row code as the main table, but shows the stocks and
// deliveries in place of readiness and withdrawal.
class CRUnitSupply : public CRUnitMain {
 public:
  CRUnitSupply() : CRUnitMain(u"Supply") {}

  void BuildRows() override {
    // Does nothing once the columns are shared, so it can run at every build.
    if (const CRTable* main = FindMainTable(); main != nullptr && main != this) ShareColumns(*this, *main);
    for (const auto& column : columns) column->width = column->defaultWidth;
    // With these and 15 to 32 at width 0, what remains is identity, men, guns, AFV, aircraft and
    // the supply columns from 33 on.
    for (const int id : {1, 8, 9, 10}) HideColumn(id);
    for (int id = 15; id <= 32; ++id) HideColumn(id);
    ApplyReportFilters();
    FillUnitTable();
  }
  std::int32_t TableId() const override { return supplyTableId; }

  std::int32_t supplyTableId = 2;

 private:
  void HideColumn(int id) {
    if (id < static_cast<int>(columns.size())) columns[id]->width = 0;
  }
  static const CRTable* FindMainTable() {
    if (gCrReport.tabs.empty()) return nullptr;
    for (const auto& table : gCrReport.tabs.front()->tables) {
      // Goes by the name that the constructor of CRUnitMain passes on, so the two texts must stay
      // the same or the supply table finds no columns to share.
      if (table->name == u"Main") return table.get();
    }
    return nullptr;
  }
};

}  // namespace

std::u16string FormatNumberOrDash(int value) { return value == kCrEmptyCell ? u"-" : Format(u"%d", value); }

std::u16string FormatCrUnitSizeSymbol(int size) { return CrCodeText(kSizeSymbols, size, u""); }

std::u16string FormatCrUnitSizeName(int size) {
  if (size == 0 && gGame.side == kSideSoviet) return u"HC/Front";
  return CrCodeText(kSizeNames, size, u"");
}

std::u16string FormatFormationType(int type) { return CrCodeText(kFormationTypes, type, u""); }

int ShowUnitFromReport(int unit) {
  ShowUnitFromRow(unit);
  return 0;
}

void DrawCrCaptionTotals(const CRTable& table, int x, int y, std::span<const CrCaptionTotal> totals) {
  for (const CrCaptionTotal& total : totals) {
    // Totals of columns that the table does not have are left out, so a table without its columns
    // can still draw a caption.
    if (total.column >= std::ssize(table.columns)) continue;
    AddImageById(total.image, x + total.iconX, y, x + total.iconX + 32, y + 16);
    AddText(x + total.numberX, y, FormatNumberGrouped(table.columns[total.column]->total, u','));
  }
}

std::u16string GroundElementFilterCaption(int element, int packedCount) {
  // Splits the number that PackedElementCount packs: 7,000,120 reads as "rdy 120 dam 7" in the
  // caption, and a count of zero is left out.
  const int damaged = packedCount / 1'000'000;
  const int ready = packedCount % 1'000'000;
  const std::u16string name =
      gGroundElements.contains(element) ? ToWide(gGroundElements.get(element).name.view()) : std::u16string();
  std::u16string caption = u"Units with " + name + u" (";
  if (ready > 0) caption += Format(u"rdy %d ", ready);
  if (damaged > 0) caption += Format(u"dam %d ", damaged);
  return caption + u")";
}

// Brings an entry into 50 to 100, while a fort may go below 50: 30 becomes 50 for other units and
// stays 30 for a fort. Zero and negative entries are turned away by the callers, as a fort would
// get them back unchanged.
int ClampUnitMaxToe(UnitId unit, int percent) {
  if (percent > 100) return 100;
  if (percent < 50 && ToeOf(unit).type != kToeTypeFort) return 50;
  return percent;
}

int UnitPlacementCategory(UnitId id) {
  const unit_s& unit = gUnits.get(id);
  if (IsUnitOnMap(id)) {
    // A support unit is reported as such before its class or fort is looked at, so one attached to
    // a fort counts as 1 and not 3.
    if (IsSupportUnit(id)) return 1;
    if (ToeOf(unit).obClass == 5) return 2;
    return unit.attachedToFort > 0 ? 3 : 0;
  }
  if (unit.transferFromBox > 0) return 4;
  if (unit.delay < 1) return 5;
  // A delay that reaches the last turn means that the unit does not come within the game: with a
  // last turn of 200, a delay of 150 gives 6 and one of 200 gives 7.
  return unit.delay >= gGame.lastTurn ? 7 : 6;
}

void EditorFunctionsAction(int, int& choice, std::uint8_t phase) {
  if (phase != 0) return;
  // Cancels the run over the rows, as the report is closed here and the editor window opens in its
  // place.
  choice = -1;
  gReturnScreen = kWindowCommandersReport;
  ClosePanel(kWindowCommandersReport);
  OpenPanelCentered(kWindowEditorFunctions);
}

std::shared_ptr<CRTable> MakeCrUnitMainTable() { return std::make_shared<CRUnitMain>(); }
std::shared_ptr<CRTable> MakeCrUnitSupplyTable() { return std::make_shared<CRUnitSupply>(); }

}  // namespace qv
