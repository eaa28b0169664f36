// The HQ tab of the Commander's Report: the headquarters of the side to move in command tree order, with the
// strength of the formations they command, their leaders, support levels, attached units, command points and supply
// priority. Its strength cells open the formation inventory on the HQ.

#include "ui/report/hq_table.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/dialogs/prompts.h"
#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/gui/windows.h"
#include "engine/text/unicode.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/game_record.h"
#include "game/data/leader.h"
#include "game/data/unit.h"
#include "game/orders/hq_assignment.h"
#include "game/rules/command/command_load.h"
#include "game/rules/unit/formation.h"
#include "game/rules/unit/unit_counts.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/state/run_flags.h"
#include "game/state/screen.h"
#include "game/text/names.h"
#include "game/theatre/box_queries.h"
#include "game/turn/supply/supply_needs.h"
#include "ui/dialogs/message_box.h"
#include "ui/info/info_screens.h"
#include "ui/report/column_filters.h"
#include "ui/report/report_tables.h"
#include "ui/report/unit_tables.h"

namespace qv {
namespace {

// HqRow fills indexes 0 to 18; a new column needs this raised as well.
constexpr int kHqRowLength = 19;
// The index of "Air HQ" in both name tables of HqTypeName.
constexpr int kAirHqType = 6;

using NumberColumn = CRFilters<CRSort<CRColumn>>;
using TextColumn = CRFilters<CRStr<CRSort<CRColumn>>>;
using ClickColumn = CRFilters<CRClickFunc<CRStr<CRSort<CRColumn>>>>;
using ColoredClickColumn = CRColor<CRFilters<CRClickFunc<CRStr<CRSort<CRColumn>>>>>;
using ClickNumberColumn = CRFilters<CRClickFunc<CRSort<CRColumn>>>;

// Turns a unit's HQ level into an index for HqTypeName. Air HQs are tested first, whatever their
// hq value. Construction and task force HQs have fixed places; the other levels count from 1, so
// an hq of 2 becomes 1, "ArmyGr" or "Front".
int HqTypeCode(UnitId id) {
  if (UnitIsAirHq(id)) return kAirHqType;
  const int hq = gUnits.get(id).hq;
  if (hq == kHqConstruction) return 4;
  if (hq == kHqNavalTaskForce) return 5;
  return hq - 1;
}

std::u16string HqTypeName(int code) {
  static constexpr std::array<std::u16string_view, 7> kAxisNames{u"HiComm", u"ArmyGr", u"Army",  u"Corps",
                                                                 u"Constr", u"Amphib", u"Air HQ"};
  static constexpr std::array<std::u16string_view, 7> kSovietNames{u"HiComm", u"Front",  u"Army",  u"Corps",
                                                                   u"Constr", u"Amphib", u"Air HQ"};
  // A code outside the tables, such as the -1 that an hq of 0 yields, gives empty text instead of
  // reading past the array.
  if (code < 0 || code >= static_cast<int>(kAxisNames.size())) return {};
  return std::u16string(gGame.side == kSideSoviet ? kSovietNames[code] : kAxisNames[code]);
}

// Takes the codes of AssaultValue: 1 for an HQ that holds an assault slot, 2 for one in the top
// command list.
std::u16string AssaultMark(int mark) {
  switch (mark) {
    case 1: return u"Aslt";
    case 2: return u"In Aslt";
    default: return u"-";
  }
}

std::u16string LeaderText(int leader) {
  if (leader < 1 || !gLeaders.contains(leader)) return u"-";
  const leader_s& record = gLeaders.get(leader);
  // The precision of 1 keeps just the first letter of the first name: Ivan Petrov reads
  // "I.Petrov".
  return Format(u"%.1s.%s", ToWide(record.fname.view()), ToWide(record.name.view()));
}

// The empty mark is tested before the number is formatted, or a construction HQ, whose row holds
// kCrEmptyCell here, would show it as a level. A level of -1 reads "Lck".
std::u16string SupportLevelText(int level) {
  if (level == kCrEmptyCell) return u"-";
  if (level == -1) return u"Lck";
  return Format(u"%d", level);
}

void ColorHqName(int unit) {
  if (UnitIsAirHq(unit)) return SetElementColor(GC_CR_AIR_HQ_UNIT);
  if (gUnits.get(unit).hq > kHqNone) SetElementColor(GC_CR_HQ_UNIT);
}

// The category is a template argument so that each strength column gets a plain function taking
// only the HQ, the form its click handler needs.
template <InventoryCategory category>
int ShowInventoryCell(int hq) {
  ShowFormationInventory(hq, category);
  return 0;
}

int PromptSupportLevel(int unit) {
  // The cell of a construction HQ shows no level, so a click on it changes nothing.
  if (gUnits.get(unit).hq == kHqConstruction) return 0;
  const int level = PromptInteger(u"Enter new support level -1..9 for '%s'", FormatUnitName(unit));
  // An answer outside -1 to 9 is dropped and the old level stays; the screen is redrawn either
  // way.
  if (level >= -1 && level <= 9) gUnits[unit].combatSupport = static_cast<std::int16_t>(level);
  InvalidateWindow(gCurrentScreen);
  return 0;
}

int PromptSupplyPriority(int unit) {
  if (IsUnitInActiveBox(unit)) return 0;
  const int priority = PromptInteger(u"Set Supply Priority: 0-4");
  if (priority >= 0 && priority <= 4) {
    gUnits[unit].priority = static_cast<std::int8_t>(priority);
    // The HQ's own priority is stored first, then passed on. A unit that is not at an HQ level
    // changes only itself.
    if (IsHqLevel(gUnits.get(unit).hq)) PropagateSupplyPriority(unit, 0);
  }
  InvalidateWindow(gCurrentScreen);
  return 0;
}

// Whether a unit may appear in this table at all. Units with a delay still to run are listed only
// in the editor, and air bases never. It does not ask whether the unit is an HQ, so callers test
// hq themselves.
bool IsListedHq(UnitId id) {
  const unit_s& unit = gUnits.get(id);
  return unit.type > 0 && unit.renameUnit < 1 && unit.player == gGame.side && (unit.delay < 1 || gEditorActive) &&
         unit.hq != kHqAirBase;
}

int AssaultValue(UnitId id) {
  const Side side = gGame.side;
  if (IsPlayingSide(side)) {
    for (const AssaultHqEntry& slot : gGame.assaultHqs) {
      // The slots are searched before the top command list, so an HQ found in both gets 1 and not
      // 2.
      if (slot.Of(side) == id) return 1;
    }
  }
  return IsUnitInTopCommandList(id) ? 2 : 0;
}

int CommandPointsLeft(UnitId id) {
  // Air HQs and levels numbered above kHqCorps get an empty cell instead of a number.
  if (UnitIsAirHq(id) || gUnits.get(id).hq > kHqCorps) return kCrEmptyCell;
  const int capacity = HqCommandCapacity(id);
  // The unlimited value is a marker, so the load must not be taken from it. Otherwise a capacity
  // of 24 with a load of 27 gives -3: an overloaded HQ goes below zero.
  return capacity == kUnlimitedCommandCapacity ? kUnlimitedCommandCapacity : capacity - HqCommandLoad(id, 1);
}

// Builds the cells in the order in which CRHqMain adds its columns, so the two must change
// together: index 0 belongs to "Unit Name", index 7 to "Men". The last cell has no column and
// holds the HQ's place in the tree walk.
CrRow HqRow(UnitId id, int sequence) {
  const unit_s& unit = gUnits.get(id);
  // Also leaves the formation's marks in hqChain, which the tree walk reads.
  const FormationStrength strength = SumFormationStrength(id, true, false);
  CrRow row(kHqRowLength, 0);
  row[0] = id;
  row[1] = unit.nat;
  row[2] = UnitSizeClass(id);
  row[3] = HqTypeCode(id);
  row[4] = unit.hhq;
  row[5] = unit.theaterBox;
  row[6] = AssaultValue(id);
  row[7] = strength.men;
  row[8] = strength.guns;
  row[9] = strength.afv;
  row[10] = strength.fighters + strength.bombers + strength.utility;
  row[11] = unit.leader;
  row[12] = unit.hq == kHqConstruction ? kCrEmptyCell : unit.combatSupport;
  row[13] = CountOnMapClass1UnitsOfHq(id);
  row[14] = CountSupportUnitsOfHq(id, false);
  row[15] = CommandPointsLeft(id);
  row[16] = IsHqLevel(unit.hq) ? unit.priority : kCrEmptyCell;
  row[17] = 0;
  row[18] = sequence;
  return row;
}

void SupportLevelAction(int unit, int& choice, std::uint8_t phase) {
  if (phase == 0) {
    // Choice holds the level plus 1, so that -1 to 9 become 0 to 10 and the valid level -1 stays
    // distinct from a choice of -1, which stands for no action. An entry of 12 becomes 13 and then
    // -1.
    choice = PromptInteger(u"Enter new support level -1..9 for selected HQ units") + 1;
    if (choice > 10) choice = -1;
    return;
  }
  // Phase 1 runs for a unit and takes the 1 off again: a choice of 0 stores level -1.
  if (phase == 1) gUnits[unit].combatSupport = static_cast<std::int16_t>(choice - 1);
}

void HqSupplyPriorityAction(int unit, int& choice, std::uint8_t phase) {
  if (phase == 0) {
    // Phase 0 only asks for consent; a refusal turns the choice into -1, as in SupportLevelAction.
    if (!ShowMessage(u"Set supply priority to %d for the selected HQ units?", choice)) choice = -1;
    return;
  }
  // Units in an active box are passed over without a message, the same rule as in
  // PromptSupplyPriority.
  if (phase != 1 || IsUnitInActiveBox(unit)) return;
  gUnits[unit].priority = static_cast<std::int8_t>(choice);
  if (IsHqLevel(gUnits.get(unit).hq)) PropagateSupplyPriority(unit, 0);
}

// The table itself: the constructor sets up columns and filters, and BuildRows fills the rows by
// walking the command tree from the highest HQs down.
class CRHqMain : public CRTable {
 public:
  CRHqMain() : CRTable(u"HQs") {
    AddColumn<ColoredClickColumn>(ColorHqName, kCrMatchFilter, ShowUnitFromReport, FormatUnitName, NextColumnId(),
                                  u"Unit Name", 5);
    // The flags are 0 here and for "Type" and "ThBox" because these three get their filters from
    // AttachFilterDefs below.
    AddColumn<TextColumn>(0, FormatNationAbbrev, NextColumnId(), u"Nat", u"Nation", 2);
    AddColumn<TextColumn>(FormatCrUnitSizeName, kCrQuickFilter | kCrListFilter, FormatCrUnitSizeSymbol, NextColumnId(),
                          u"Size", 2);
    AddColumn<TextColumn>(0, HqTypeName, NextColumnId(), u"Type", 2);
    AddColumn<TextColumn>(kCrQuickFilter | kCrMatchFilter, FormatUnitName, NextColumnId(), u"HHQ", u"Higher HQ", 4);
    AddColumn<TextColumn>(0, FormatTheaterBoxShortName, NextColumnId(), u"ThBox", u"Theater Box", 2);
    AddColumn<TextColumn>(kCrQuickFilter | kCrListFilter, AssaultMark, NextColumnId(), u"Aslt", u"Assualt HQ", 2);
    AddColumn<ClickNumberColumn>(kCrRangeFilter, ShowInventoryCell<InventoryCategory::Infantry>, NextColumnId(), u"Men",
                                 u"Men in chain of command", 2);
    AddColumn<ClickNumberColumn>(kCrRangeFilter, ShowInventoryCell<InventoryCategory::Gun>, NextColumnId(), u"Gun",
                                 u"Guns in chain of command", 2);
    AddColumn<ClickNumberColumn>(kCrRangeFilter, ShowInventoryCell<InventoryCategory::Afv>, NextColumnId(), u"AFV",
                                 u"AFV in chain of command", 2);
    AddColumn<ClickNumberColumn>(kCrRangeFilter, ShowInventoryCell<InventoryCategory::Aircraft>, NextColumnId(), u"AC",
                                 u"Aircraft chain of command", 2);
    AddColumn<TextColumn>(kCrMatchFilter, LeaderText, NextColumnId(), u"Leader", u"Commander of HQ", 3);
    AddColumn<ClickColumn>(kCrRangeFilter, PromptSupportLevel, SupportLevelText, NextColumnId(), u"SupL",
                           u"Support Level", 2);
    AddColumn<NumberColumn>(kCrRangeFilter, NextColumnId(), u"CU", u"Combat Units Attached", 2);
    AddColumn<NumberColumn>(kCrRangeFilter, NextColumnId(), u"SU", u"Support Units Attached", 2);
    AddColumn<TextColumn>(kCrRangeFilter, FormatNumberOrDash, NextColumnId(), u"ComPt", u"Command Points Left", 2);
    AddColumn<ClickColumn>(kCrRangeFilter, PromptSupplyPriority, FormatNumberOrDash, NextColumnId(), u"Pri",
                           u"Supply Priority", 2);
    AddColumn<NumberColumn>(kCrRangeFilter, NextColumnId(), u"Frzn", u"Frozen Units Attached", 2);

    const auto quickList = [this](const char16_t* caption, CrTextFunction labels) {
      return CRFilterDef(kCrQuickFilter | kCrListFilter, caption, std::move(labels), {}, showQuickFilters);
    };
    CRFilterDef boxes = quickList(u"Theater Box", FormatTheaterBoxName);
    // Only box 0 starts ticked, so HQs in other theater boxes are hidden at first. The filter
    // therefore counts as active from the start, though not as changed.
    boxes.defaultSelected = false;
    boxes.exceptions = {0};
    // The numbers are column ids, counted from 0 in the order the columns were added; inserting a
    // column before one of them shifts them.
    AttachFilterDefs({{1, quickList(u"Nation", FormatNationName)},
                      {5, std::move(boxes)},
                      {3, quickList(u"Formation Type", HqTypeName)}});
  }

  void BuildRows() override {
    visited_.assign(kUnitSlots, false);
    sequence_ = 0;
    // Higher levels come first, so an HQ is normally reached through its superior and marked
    // before its own level's turn. An HQ whose superior is not listed starts a tree of its own.
    for (int level = kHqHighCommand; level <= kHqAirBase; ++level) {
      for (UnitId id = 1; id < kUnitSlots; ++id) {
        if (visited_[id] || !IsListedHq(id)) continue;
        const int hq = gUnits.get(id).hq;
        // The last round takes any HQ still unvisited, whatever its level, so kinds that no
        // earlier round matched are listed too.
        if (level < kHqAirBase ? hq == level : hq > kHqNone) AddHqRowTree(id);
      }
    }
    actions = {
        std::make_shared<CrActionButton>(SupportLevelAction, u"Support Level", u"Set HQ unit support level"),
        std::make_shared<CrActionDropDown>(
            std::vector<std::u16string>{u" Supply Priority 0 ", u" Supply Priority 1 ", u" Supply Priority 2 ",
                                        u" Supply Priority 3 ", u" Supply Priority 4 "},
            HqSupplyPriorityAction, u" Supply Priority ", u"Set HQ unit supply priority"),
    };
  }
  std::int32_t TableId() const override { return tableId; }
  void DrawCaption(int x, int y) override {
    SelectFont(FONT_MEDIUM);
    AddText(x, y, u"%d HQs", visibleRows);
    // Goes back to the small font so that the caption's size does not carry over to text drawn
    // next.
    SelectFont(FONT_SMALL);
  }

  std::int32_t tableId = 0;

 private:
  // The HQ, then each HQ under it on its chain, each followed by its own.
  void AddHqRowTree(UnitId hq) {
    // The row must be built before the search below, because HqRow sets the hqChain marks that the
    // search reads for this HQ.
    AddRow(HqRow(hq, sequence_++));
    // Marked before going deeper, so that a loop in the chain of command cannot recurse without
    // end.
    visited_[hq] = true;
    // Subordinates are gathered in full before the first recursion, since each deeper HqRow sums
    // another formation and sets the hqChain marks anew.
    std::vector<UnitId> subordinates;
    for (UnitId id = NextUnitUnder(hq, 0); id > 0; id = NextUnitUnder(hq, id)) {
      if (id != hq && !visited_[id] && gUnits.get(id).hq > kHqNone && gUnits.get(id).hqChain > 0 && IsListedHq(id)) {
        subordinates.push_back(id);
      }
    }
    for (UnitId id : subordinates) {
      // Tested again because an earlier subordinate's tree may have listed this HQ since it was
      // gathered.
      if (!visited_[id]) AddHqRowTree(id);
    }
  }

  std::vector<bool> visited_;
  int sequence_ = 0;
};

}  // namespace

void ShowFormationInventory(UnitId hq, InventoryCategory category) {
  // The chain filter is set before the inventory opens, so it is already in place while the window
  // is being built.
  gCrHqChainFilter = hq;
  OpenFormationInventory(hq, category);
}

std::shared_ptr<CRTable> MakeCrHqTable() { return std::make_shared<CRHqMain>(); }

}  // namespace qv
