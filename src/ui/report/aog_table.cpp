// The AOG table: each army-level air operational group of the side in play with its corps-level and lower AOGs
// beneath it, their settings in cells that change them, and their crews and aircraft.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/gui/panels.h"
#include "engine/theme/gui_fonts.h"
#include "game/air/aog/air_div.h"
#include "game/air/aog/assignments.h"
#include "game/air/aog/depleted_groups.h"
#include "game/air/aog/selection.h"
#include "game/data/game_record.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/map_layers.h"
#include "game/state/run_flags.h"
#include "game/state/screen.h"
#include "game/state/selection.h"
#include "game/text/air_text.h"
#include "game/text/names.h"
#include "game/window_keys.h"
#include "ui/air/aog/aog_setting_menus.h"
#include "ui/air/counters/air_map_counters.h"
#include "ui/dialogs/message_box.h"
#include "ui/editor/editor_frame.h"
#include "ui/map/map_focus.h"
#include "ui/report/air_tables.h"
#include "ui/report/column_filters.h"
#include "ui/report/report_tables.h"
#include "ui/screens/navigation.h"

namespace qv {
namespace {

using NumberColumn = CRFilters<CRSort<CRColumn>>;
using TextColumn = CRFilters<CRStr<CRSort<CRColumn>>>;
using LinesColumn = CRFilters<CRMLStr<CRColumn>>;
using ClickColumn = CRFilters<CRClickFunc<CRStr<CRSort<CRColumn>>>>;
using DropTextColumn = CRDropFunc<CRFilters<CRStr<CRSort<CRColumn>>>>;
using DropNumberColumn = CRDropFunc<CRFilters<CRSort<CRColumn>>>;

constexpr int kQuickList = kCrQuickFilter | kCrListFilter;
// Highest value of each setting that a click steps through; the step after it wraps round to the
// first.
constexpr int kLastMission = kDutyDayOnly;
constexpr int kLastUpgradeMode = 1;
constexpr int kLastReplaceMode = 3;
// The "Type" key: 0 no groups of its own, 1 several roles, else the one role + 2.
constexpr int kTypeCodeMixed = 1;
constexpr int kTypeCodeFirstRole = 2;

std::u16string FormatStance(int stance) { return std::u16string(StanceName(stance)); }
std::u16string FormatFollowHq(int unit) { return unit > 0 ? FormatUnitName(unit) : u"NA"; }
std::u16string FormatNavalPort(int city) { return city > 0 ? FormatLocationName(city) : u"NA"; }

// Gives the key that the "Type" column shows and filters by. SingleRole answers below zero when
// there is no one role, which becomes 1, and any other role moves up by 2 to stay clear of the two
// special keys: role 0 gives 2, role 3 gives 5.
int AirDivTypeCode(const airDiv_c& div) {
  if (div.groups.empty()) return 0;
  const int role = div.SingleRole();
  return role < 0 ? kTypeCodeMixed : role + kTypeCodeFirstRole;
}

// The items of the settings menus act on the AOG; the report then shows the change. Headings and rules, which
// have no action, stay unselectable.
std::vector<dropDownFuncItem> RedrawingReport(std::vector<dropDownFuncItem> items) {
  for (dropDownFuncItem& item : items) {
    if (!item.action) continue;
    // The capture takes the old action out of the item before the assignment puts the wrapper in
    // its place, so the wrapper calls the original and not itself.
    item.action = [apply = std::move(item.action)](int value) {
      // The change is made first, so that the redraw picks up the new value.
      apply(value);
      InvalidateWindow(gCurrentScreen);
    };
  }
  return items;
}

// An id that gAirDivs does not know gives an empty menu, as in the three item builders below. The
// stance menu comes as button items, so each is moved field by field into the drop-down type
// before the redraw is wrapped round its action.
std::vector<dropDownFuncItem> StanceItems(int id) {
  const airDiv_c* div = gAirDivs.Find(id);
  if (!div) return {};
  std::vector<dropDownFuncItem> items;
  for (dropDownButtonItem& item : AirDivStanceItems(id, div->stance))
    items.push_back({std::move(item.label), item.value, std::move(item.action)});
  return RedrawingReport(std::move(items));
}

std::vector<dropDownFuncItem> FollowHqItems(int id) {
  const airDiv_c* div = gAirDivs.Find(id);
  if (!div || !div->CanFollowHq()) return {};
  return RedrawingReport(AirDivFollowHqItems(id, div->followHq));
}

std::vector<dropDownFuncItem> NavalPortItems(int id) {
  const airDiv_c* div = gAirDivs.Find(id);
  if (!div || !div->CanSetNavalPort()) return {};
  return RedrawingReport(AirDivNavalPortItems(id, div->navalPort));
}

std::vector<dropDownFuncItem> AssetPriorityItems(int id) {
  const airDiv_c* div = gAirDivs.Find(id);
  // Asset priority is offered from level rank 1 upwards; lower AOGs get an empty menu.
  if (!div || div->LevelRank() < 1) return {};
  return RedrawingReport(AirDivAssetPriorityItems(id));
}

// Applies a change to the AOG's subtree and redraws the report.
template <class Change>
int ChangeAirDiv(int id, Change change) {
  // An id that is not found changes nothing, yet the report is still redrawn and 0 returned. The
  // map data is refreshed only after a real change, and before the redraw is asked for.
  if (airDiv_c* div = gAirDivs.Find(id)) {
    change(*div);
    RefreshAirDivMapData();
  }
  InvalidateWindow(gCurrentScreen);
  return 0;
}

int CycleAirDivMission(int id) {
  return ChangeAirDiv(id, [](airDiv_c& div) {
    const int mission = div.GetMission();
    // Past the last mission the cycle goes back to rest, and from rest it goes straight to
    // kDutyDayAndNight whatever values lie between them. From there each click adds one until
    // kDutyDayOnly, after which it is rest again.
    const int next = mission + 1 > kLastMission ? kDutyRest : mission == kDutyRest ? kDutyDayAndNight : mission + 1;
    div.SetMission(static_cast<AirDutyClass>(next));
  });
}

int CycleAirDivUpgradeMode(int id) {
  return ChangeAirDiv(id, [](airDiv_c& div) {
    const int mode = div.GetUpgradeMode();
    // With 1 as the last mode this is a toggle: 0 becomes 1, and 1 becomes 0.
    div.SetUpgradeMode(mode + 1 > kLastUpgradeMode ? 0 : mode + 1);
  });
}

int CycleAirDivReplaceMode(int id) {
  return ChangeAirDiv(id, [](airDiv_c& div) {
    // Runs through 0, 1, 2, 3 and back to 0.
    const int mode = div.GetReplaceMode();
    div.SetReplaceMode(mode + 1 > kLastReplaceMode ? 0 : mode + 1);
  });
}

// Leaves the report for the map with this AOG selected. The old selection is cleared before the
// new one is made, and the selected hex is set after SelectAirDivCentred so that the top left
// corner of the AOG's bounds is what stands when the map comes up.
int SelectAirDivFromReport(int id) {
  ResetUnitSelectionState();
  gShowAirOperationalGroups = true;
  SelectAirDivCentred(id);
  if (const airDiv_c* div = gAirDivs.Find(id)) gSelectedHex = Hex{div->hexBounds.left, div->hexBounds.top};
  ReturnToMap(kWindowCommandersReport);
  // The bounds of an AOG need not give a hex on the map, so the view moves only when they do.
  if (IsHexOnMap(gSelectedHex)) ShowHexOnMap(gSelectedHex);
  return 0;
}

// One callback serves all phases of the action. Phase 0 asks the player and leaves 0 in choice for
// yes or -1 for no, phase 1 does the work for the one AOG in id, and any later phase recomputes
// the air directives, which keeps that step out of the work on each AOG.
void RotateDepletedAction(int id, int& choice, std::uint8_t phase) {
  if (phase == 0) {
    choice = ShowMessage(u"Rotate depleted air groups in selected AOGs") ? 0 : -1;
  } else if (phase == 1) {
    RotateDepletedAirGroups(id);
  } else {
    RefreshAirDirectives();
  }
}

// An army-level AOG heads a tree of the report when it has something under it and its HQ, if any, is on the map.
bool IsListedRoot(const airDiv_c& div) {
  if (div.player != gGame.side || div.LevelRank() != 2) return false;
  // In the editor an army-level AOG of the side is listed even when it is empty or its HQ is off
  // the map, so that it can be reached and set up.
  if (gEditorActive) return true;
  if (div.groups.empty() && div.children.empty()) return false;
  // An hq below 1 means that there is none, which does not keep the AOG out.
  return div.hq < 1 || IsUnitOnMap(div.hq);
}

// Columns and row values are matched by position: the order of the AddColumn and AddNumber calls
// in the constructor must be the order of the values in AddAirDivRow. A column added, moved or
// dropped in one place needs the same change in the other. The cells hold plain numbers, which the
// format functions turn into text.
class CRAog : public CRTable {
 public:
  CRAog() : CRTable(u"AOG") {
    AddColumn<ClickColumn>(kCrMatchFilter, SelectAirDivFromReport, FormatAirDivName, NextColumnId(), u"AOG",
                           u"Air Operational Group", 6);
    AddColumn<TextColumn>(kCrQuickFilter, FormatNationAbbrev, NextColumnId(), u"Nat", u"Nationality", 3);
    AddColumn<TextColumn>(kQuickList, FormatUnitSizeSymbol, NextColumnId(), u"Size", 2);
    // The cell holds the AOG's own id, from which the formatter builds its lines; the "Airbase"
    // column works the same way.
    AddColumn<LinesColumn>(kCrMatchFilter, FormatAirDivAircraft, NextColumnId(), u"Aircraft", 5);
    AddColumn<TextColumn>(kCrListFilter, FormatAirDivTypeCode, NextColumnId(), u"Type", 3);
    AddColumn<TextColumn>(kCrQuickFilter | kCrMatchFilter, FormatHigherAirDivName, NextColumnId(), u"H AOG",
                          u"Higher Level AOG", 4);
    AddColumn<TextColumn>(kCrQuickFilter | kCrMatchFilter, FormatUnitName, NextColumnId(), u"Air HQ", 4);
    AddNumber(u"CP", u"Command Points", true);
    AddNumber(u"CPL", u"Command Point Limit", true);
    AddColumn<DropTextColumn>(StanceItems, kCrListFilter, FormatStance, NextColumnId(), u"Stance", 4);
    AddColumn<DropTextColumn>(FollowHqItems, kCrMatchFilter, FormatFollowHq, NextColumnId(), u"FHQ", u"Follow HQ", 5);
    AddColumn<DropTextColumn>(NavalPortItems, kCrMatchFilter, FormatNavalPort, NextColumnId(), u"Nav", u"Naval Ops", 3,
                              hideOptionalColumns);
    AddColumn<DropNumberColumn>(AssetPriorityItems, kCrListFilter, NextColumnId(), u"APri", u"Assets Priority", 2);
    AddColumn<LinesColumn>(kCrMatchFilter, FormatAirDivBases, NextColumnId(), u"Airbase", 5, hideOptionalColumns);
    AddNumber(u"AD", u"Air Directives");
    AddColumn<ClickColumn>(FormatAirDivMission, kCrListFilter, CycleAirDivMission, FormatAirDivMissionCode,
                           NextColumnId(), u"Mis", u"Mission Settings", 2);
    AddColumn<ClickColumn>(FormatAirDivUpgradeMode, kCrListFilter, CycleAirDivUpgradeMode, FormatAirDivUpgradeMode,
                           NextColumnId(), u"Upg", u"Upgrade Settings", 2);
    AddColumn<ClickColumn>(FormatAirDivReplaceMode, kCrListFilter, CycleAirDivReplaceMode, FormatAirDivReplaceCode,
                           NextColumnId(), u"Rpl", u"Replace Settings", 2);
    AddNumber(u"Exp", u"Experience");
    AddNumber(u"Mrl", u"Morale");
    AddNumber(u"Fat", u"Fatigue");
    AddNumber(u"Rdy", u"Ready aircraft");
    AddNumber(u"Res", u"Aircraft in reserve");
    AddNumber(u"Dmg", u"Damaged aircraft");
    AddNumber(u"Max", u"Max aircraft");
    AddNumber(u"Pil", u"Pilots in airgroups", true);
    // The keys are column positions counted from 0 in the order added above, so 1 is "Nat" and 4
    // is "Type". They must follow when columns in front of them change.
    AttachFilterDefs({
        {1, CRFilterDef(kCrListFilter, u"Nation", FormatNationName, {}, showQuickFilters)},
        {4, CRFilterDef(kCrListFilter, u"Plane Type", FormatAirDivTypeCode, {}, showQuickFilters)},
    });
  }

  // Walks each tree from the top down and numbers the rows as it goes: a root, its first child and
  // that child's own child get 0, 1 and 2, and the next child of the root gets 3.
  void BuildRows() override {
    int sequence = 0;
    for (const AirDivId id : IdRange(1, gAirDivs.Count())) {
      const airDiv_c& root = gAirDivs.divs[id];
      if (!IsListedRoot(root)) continue;
      AddAirDivRow(root, sequence);
      // Two levels below the root are listed, whatever their own side or state.
      for (const AirDivId child : root.children) {
        // A child list may name the AOG itself or an id that is not valid. The first would list
        // the AOG twice, the second would index a record that is not there, so the test comes
        // before the lookup.
        if (child == id || !gAirDivs.IsValid(child)) continue;
        const airDiv_c& corps = gAirDivs.divs[child];
        AddAirDivRow(corps, sequence);
        for (const AirDivId low : corps.children) {
          if (low != child && gAirDivs.IsValid(low)) AddAirDivRow(gAirDivs.divs[low], sequence);
        }
      }
    }
    // Assigned and not appended, so building the rows again does not add a second button.
    actions = {
        std::make_shared<CrActionButton>(RotateDepletedAction, u"Rotate Depleted", u"Rotate depleted air groups")};
  }

  std::int32_t TableId() const override { return 1; }

  void DrawCaption(int x, int y) override {
    SelectFont(FONT_MEDIUM);
    AddText(x, y, u"%d Air Operational Groups", visibleRows);
  }

 private:
  // Adds a number column with a range filter. It is hidden only when it is marked optional and
  // hideOptionalColumns is set as well.
  void AddNumber(std::u16string heading, std::u16string longHeading, bool optional = false) {
    AddColumn<NumberColumn>(kCrRangeFilter, NextColumnId(), std::move(heading), std::move(longHeading), 2,
                            optional && hideOptionalColumns);
  }

  void AddAirDivRow(const airDiv_c& div, int& sequence) {
    const int id = div.Id();
    // Fetched once, since four of the cells below come from it.
    const airDivStrength_s strength = div.GetStrength(0, true);
    // The id stands three times because the name, aircraft and airbase columns each format it
    // their own way. The last value, sequence, has no column of its own; it keeps the row's place
    // in the tree.
    AddRow({id,
            div.nat,
            div.level,
            id,
            AirDivTypeCode(div),
            div.parent,
            div.GetHq(),
            div.CommandPointsUsed(),
            div.CommandPointLimit(),
            div.stance,
            div.followHq,
            div.navalPort,
            div.GetAssetPriority(),
            id,
            CountAirDivAssignments(id),
            div.GetMission(),
            div.GetUpgradeMode(),
            div.GetReplaceMode(),
            div.AverageExperience(),
            div.AverageMorale(),
            div.AverageFatigue(),
            strength.ready,
            strength.reserve,
            strength.damaged,
            strength.authorised,
            div.CountPilots(),
            sequence++});
  }
};

}  // namespace

std::shared_ptr<CRTable> MakeCrAogTable() { return std::make_shared<CRAog>(); }

}  // namespace qv
