/*
 * Shows the air groups behind a unit's ground support directive and lets the player add or remove
 * them. One SupportTable lists the assigned groups first and the free ones below, carrying its row
 * position and aircraft totals from one list to the next. The summary line reads those totals, so
 * the moment at which it is written decides which groups it counts.
 */
#include <algorithm>

#include "engine/gfx/fonts.h"
#include "engine/gfx/window.h"
#include "engine/gui/builders.h"
#include "engine/theme/gui_fonts.h"
#include "game/air/aog/membership.h"
#include "game/air/directive.h"
#include "game/air/directive_groups.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/unit.h"
#include "game/rules/unit/formation.h"
#include "game/rules/unit/unit_position.h"
#include "ui/map/displays/open_display.h"
#include "ui/map/unit/unit_detail.h"
#include "ui/map/unit/unit_widgets.h"

namespace qv {
namespace {

constexpr int kRowHeight = 16;
constexpr int kLongestRange = 100;

void AssignGroupToSupportDirective(DirectiveId directive, AirGroupId group) {
  AssignGroupToAirDirective(directive, group, true);
  RefreshMap();
}

void RemoveGroupFromSupportDirective(DirectiveId directive, AirGroupId group) {
  UnassignGroupFromAirDirective(directive, group, true);
  RefreshMap();
}

// The air groups that fly, or could fly, the support of one unit.
class SupportTable {
 public:
  SupportTable(UnitId unit, DirectiveId directive) : unit_(unit), directive_(directive) {}

  // Lists the groups that pass the test, the nearest first.
  template <class Test>
  void AddGroups(Test passes) {
    // Pairs sort by range first and then by id, so groups at the same range keep a fixed order.
    std::vector<std::pair<int, AirGroupId>> groups;
    for (const AirGroupId id : AirGroupIds()) {
      if (!passes(id)) continue;
      const int range = DistanceUnitToUnit(gAirGroups[id].base, unit_);
      // A group based farther off than this gets no row and adds nothing to the totals.
      if (range <= kLongestRange) groups.emplace_back(range, id);
    }
    std::ranges::sort(groups);
    for (const auto& [range, id] : groups) AddRow(id, range);
    // The gap is left even after an empty list, so with nothing assigned the free groups start at
    // 385 + 16 = 401.
    y_ += kRowHeight;
  }
  int Bombers() const { return bombers_; }
  int Escorts() const { return escorts_; }

 private:
  void AddSwitch(AirGroupId id) const {
    // The task is read when the row is built, and the click does the opposite of what the sign
    // then showed. The click captures copies and not the table, which is gone once the page has
    // been built.
    const bool assigned = gAirGroups[id].airTask == directive_;
    const auto flip = [id, assigned, directive = directive_] {
      (assigned ? RemoveGroupFromSupportDirective : AssignGroupToSupportDirective)(directive, id);
    };
    AddScrollTextButton(kAutoId, flip, 320, y_, std::u16string_view(assigned ? u"-" : u"+"))
        .Tooltip(std::u16string_view(assigned ? u"Remove air group to ground support directive"
                                              : u"Add air group to ground support directive"));
  }

  void AddRow(AirGroupId id, int range) {
    const airGroup_s& group = gAirGroups[id];
    char16_t role = u'*';
    // The mission is tested first, so a group fit for both roles counts as a bomber only. One fit
    // for neither shows an asterisk and adds to no total.
    if (AirGroupPassesAdFilter(directive_, id, DirectiveRole::Mission)) {
      role = u'b';
      // The totals count ready aircraft, not groups.
      bombers_ += group.ready;
    } else if (AirGroupPassesAdFilter(directive_, id, DirectiveRole::Escort)) {
      role = u'e';
      escorts_ += group.ready;
    }
    AddSwitch(id);
    AddScrollTextButton(
        kAutoId, [id] { ShowAirGroupDetail(id); }, 340, y_, u"%.20s (%c)", group.name, role);
    AddScrollText(480, y_, u"%d x %.20s", group.ready, gAircraft.get(group.airType).name);
    AddScrollText(630, y_, u"%d", range);
    y_ += kRowHeight;
  }

  UnitId unit_;
  DirectiveId directive_;
  // The first row starts at the top of the scroll area that AddGroundSupportPage sets, so the two
  // must be changed together.
  int y_ = 385;
  int bombers_ = 0;
  int escorts_ = 0;
};

void AddHeadings(UnitId unit, const airTask_s& task) {
  SelectFont(FONT_HEADER);
  const std::u16string owner = ShortUnitName(task.airHq, 24);
  // The supported headquarters is named only when it is not the unit on show.
  if (task.SupportedHq() == unit) {
    AddText(330, 321, u"Air HQ: %s", owner);
  } else {
    AddText(330, 321, u"Air HQ: %s  (%s)", owner, ShortUnitName(task.SupportedHq(), 24));
  }
  AddText(340, 369, u"GROUP");
  AddText(480, 369, u"RDY AC");
  AddText(630, 369, u"RNG");
}

}  // namespace

void AddGroundSupportPage(UnitId unit) {
  const DirectiveId directive = FindSupportDirective(unit);
  // A unit without a support directive gets an empty page.
  if (directive < 1) return;
  airTask_s& task = gAirTask[directive];
  AddHeadings(unit, task);
  // The list of free groups tests hqChain, so the chain has to be marked before it.
  MarkHqCommandChain(task.airHq);

  SelectFont(FONT_SMALL);
  SupportTable table(unit, directive);
  const int assigned = task.CountGroups();
  table.AddGroups([&](AirGroupId id) { return assigned > 0 && gAirGroups[id].airTask == directive; });
  if (assigned > 0) {
    // This must stand between the two lists. With 30 ready bombers assigned and 40 free, it shows
    // 30; after the second list it would show 70.
    AddText(330, 337, u"Air groups assigned: %d        Bmr: %d    Esc: %d", assigned, table.Bombers(), table.Escorts());
  }
  // Free groups have no task, have ready aircraft and belong to a headquarters in the marked
  // chain.
  table.AddGroups([](AirGroupId id) {
    return gAirGroups[id].airTask == 0 && gAirGroups[id].ready != 0 && gUnits.get(GetAirGroupHq(id)).hqChain > 0;
  });
  // With nothing assigned the first list added no aircraft, so here the totals are those of the
  // free groups.
  if (assigned == 0)
    AddText(330, 337, u"Air groups assigned: AUTO   Bmr: %d    Esc: %d", table.Bombers(), table.Escorts());
  SetScrollArea(kScrollVertical, 320, 385, 710, ScreenHeight() - 40);
}

}  // namespace qv
