/*
 * Records which AOGs serve which air directive and with what share of their effort, and works out
 * from that the groups a directive may use. Records are made on demand, so a directive without one
 * simply has no AOGs yet. An AOG's shares are spread over the records of all its directives, so
 * reading or setting one share means walking the whole table. Records refer to AOGs and directives
 * by index, so they must be cleaned and renumbered whenever either table loses or gains an entry.
 */
#include "game/air/aog/assignments.h"

#include <algorithm>

#include "game/air/aog/membership.h"
#include "game/air/aog/subtree.h"
#include "game/air/directive.h"
#include "game/air/directive_groups.h"
#include "game/data/air_group.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/unit/formation.h"

namespace qv {

constinit Vector<adAssignment_s> gAdAssignments;

namespace {

constexpr int kWholeShare = 100;
// Doubles as the stored value, so stating a share of 0 returns the AOG to automatic.
constexpr int kAutomaticShare = 0;
constexpr int kNotAssigned = -1;

bool IsDirective(DirectiveId directive) { return directive > 0 && directive < gAirTask.size(); }

adAssignment_s* ExistingRecord(DirectiveId directive) {
  const auto found = std::ranges::find(gAdAssignments, directive, &adAssignment_s::directive);
  return found == gAdAssignments.end() ? nullptr : &*found;
}

adAssignmentItem_s* FindItem(adAssignment_s& record, AirDivId div) {
  const auto found = std::ranges::find(record.items, div, &adAssignmentItem_s::aog);
  return found == record.items.end() ? nullptr : &*found;
}

bool RemoveItem(adAssignment_s& record, AirDivId div) {
  return std::erase_if(record.items, [=](const adAssignmentItem_s& item) { return item.aog == div; }) > 0;
}

Side OwnerSide(const airTask_s& directive) { return gUnits.get(directive.airHq).player; }

// Reads just the groups directly in each AOG. Assignment gives the AOGs below it items of their
// own, so descending here would list their groups twice. Groups that have a directive of their own
// are left out.
std::vector<AirGroupId> GroupsOfAssignedAirDivs(const adAssignment_s& record) {
  std::vector<AirGroupId> groups;
  for (const adAssignmentItem_s& item : record.items) {
    if (!gAirDivs.IsValid(item.aog)) continue;
    for (AirGroupId group : gAirDivs.divs[item.aog].groups) {
      if (gAirGroups[group].airTask == 0) groups.push_back(group);
    }
  }
  return groups;
}

// Stops at the first slot without a valid group, so the slots must be filled from the front.
std::vector<AirGroupId> SlottedGroups(const airTask_s& directive) {
  const auto isEmpty = [](AirGroupId group) { return !AirGroupIds().contains(group); };
  return {directive.groups.begin(), std::ranges::find_if(directive.groups, isEmpty)};
}

std::vector<AirGroupId> GroupsOfHq(UnitId hq) {
  if (!UnitIds().contains(hq)) return {};
  if (const airDiv_c* div = gAirDivs.Find(gUnits[hq].airDivIndex)) return div->ListAirGroups(/*free=*/true);

  // The scan below relies on hqChain marks made for this HQ. An HQ that carries its own id counts
  // as already marked.
  if (gUnits[hq].hqChain != hq) MarkHqCommandChain(hq);
  std::vector<AirGroupId> groups;
  for (AirGroupId id : AirGroupIds()) {
    if (gAirGroups[id].player != gUnits[hq].player || !IsAirGroupPresent(id)) continue;
    if (gUnits.get(GetAirGroupHq(id)).hqChain == hq) groups.push_back(id);
  }
  return groups;
}

}  // namespace

adAssignment_s& FindAdAssignment(DirectiveId directive) {
  if (adAssignment_s* record = ExistingRecord(directive)) return *record;
  if (!IsDirective(directive)) return detail::Scratch<adAssignment_s>();
  adAssignment_s& record = gAdAssignments.emplace_back();
  record.directive = directive;
  return record;
}

void AssignAirDivToDirective(DirectiveId directive, AirDivId id) {
  if (!gAirDivs.IsValid(id)) return;
  adAssignment_s& record = FindAdAssignment(directive);
  // Keeps one item for each AOG in a record, and leaves a share stated earlier as it was.
  ForEachAirDiv(gAirDivs.divs[id], [&](const airDiv_c& div) {
    if (!FindItem(record, div.Id())) record.items.push_back({div.Id(), kAutomaticShare});
  });
}

void UnassignAirDivFromDirective(DirectiveId directive, AirDivId id) {
  if (!gAirDivs.IsValid(id)) return;
  adAssignment_s& record = FindAdAssignment(directive);
  ForEachAirDiv(gAirDivs.divs[id], [&](const airDiv_c& div) { RemoveItem(record, div.Id()); });
}

void ClearDirectiveAogAssignments(DirectiveId directive) { FindAdAssignment(directive).items.clear(); }

std::vector<adAssignmentItem_s> DirectiveAogItems(DirectiveId directive) { return FindAdAssignment(directive).items; }

bool IsAirDivAssignedToDirective(AirDivId div, DirectiveId directive) {
  adAssignment_s* const record = ExistingRecord(directive);
  return record && FindItem(*record, div);
}

int CountAirDivAssignments(AirDivId div) {
  const auto holdsIt = [=](adAssignment_s& record) { return FindItem(record, div) != nullptr; };
  return static_cast<int>(std::ranges::count_if(gAdAssignments, holdsIt));
}

std::vector<AirDivShare> AirDivParticipationList(AirDivId div) {
  std::vector<AirDivShare> shares;
  int remaining = kWholeShare;
  int automatic = 0;
  for (adAssignment_s& record : gAdAssignments) {
    const adAssignmentItem_s* item = FindItem(record, div);
    if (!item) continue;
    shares.push_back({record.directive, item->pct, item->pct});
    remaining -= item->pct;
    if (item->pct == kAutomaticShare) ++automatic;
  }
  for (AirDivShare& share : shares) {
    // Stated shares of 50, 0 and 0 leave 50 for two automatic ones, so each gets 25. Three
    // automatic shares get 33 each and the remainder is dropped. The divisor cannot be 0 here,
    // because this share was itself counted as automatic.
    if (share.stated == kAutomaticShare) share.effective = std::max(remaining, 0) / automatic;
  }
  return shares;
}

AirDivShare AirDivParticipation(DirectiveId directive, AirDivId div) {
  const std::vector<AirDivShare> shares = AirDivParticipationList(div);
  const auto found = std::ranges::find(shares, directive, &AirDivShare::directive);
  // An AOG that serves no directive is wholly free for this one; an AOG that serves others has
  // nothing left for it.
  return found != shares.end() ? *found : AirDivShare{directive, shares.empty() ? kWholeShare : 0, kNotAssigned};
}

void SetAirDivParticipation(DirectiveId directive, AirDivId div, int percent) {
  // Looked up before the walk because FindAdAssignment may add a record. The loop adds none, so
  // the pointer stays good.
  adAssignmentItem_s* const stated = FindItem(FindAdAssignment(directive), div);
  if (!stated) return;
  stated->pct = static_cast<std::int8_t>(std::clamp(percent, 0, kWholeShare));
  int sum = stated->pct;
  for (adAssignment_s& record : gAdAssignments) {
    adAssignmentItem_s* const other = FindItem(record, div);
    if (!other || other == stated) continue;
    sum += other->pct;
    // The new share counts first, then the others in record order. After setting 60, a 30 stays
    // (90) but a following 20 makes 110 and turns automatic. The sum is not lowered again, so
    // later shares turn automatic too.
    if (sum > kWholeShare) other->pct = kAutomaticShare;
  }
}

int AirGroupParticipation(DirectiveId directive, AirGroupId id) {
  const airGroup_s& group = gAirGroups[id];
  if (group.airTask != 0) return group.airTask == directive ? kWholeShare : 0;
  return AirDivParticipation(directive, group.airDivIndex).effective;
}

// Assigned AOGs come first, then slotted groups, then the groups of the directive's HQ. Assigned
// AOGs that have no free groups give an empty list, with no fallback to the other sources.
std::vector<AirGroupId> ListDirectiveAirGroups(DirectiveId directive) {
  std::vector<AirGroupId> groups;
  if (directive <= 0) {
    for (AirGroupId id : IdRange(0, kAirGroupSlots)) groups.push_back(id);
  } else if (const adAssignment_s& record = FindAdAssignment(directive); !record.items.empty()) {
    groups = GroupsOfAssignedAirDivs(record);
  } else if (IsDirective(directive)) {
    airTask_s& task = gAirTask[directive];
    groups = task.CountGroups() > 0 ? SlottedGroups(task) : GroupsOfHq(task.airHq);
  }
  return groups;
}

void RemoveAirDivAssignments(AirDivId div) {
  // Refreshing a directive may add records, so it waits until the walk is over.
  std::vector<DirectiveId> changed;
  for (adAssignment_s& record : gAdAssignments) {
    if (RemoveItem(record, div) && IsDirective(record.directive)) changed.push_back(record.directive);
  }
  // During air execution the items are still removed, but no directive is refreshed.
  if (gGame.mapMode == MapMode::AirExecution) return;
  for (DirectiveId directive : changed) gAirTask[directive].Refresh();
}

// After AOG 5 is deleted, first 6 and step -1 turn 6 into 5. RemoveAirDivAssignments(5) has to run
// before that, or it would strip the AOG that has just taken the number.
void RenumberAirDivAssignments(AirDivId first, int step) {
  for (adAssignment_s& record : gAdAssignments) {
    for (adAssignmentItem_s& item : record.items) {
      if (item.aog >= first) item.aog += step;
    }
  }
}

void RemoveDirectiveAssignments(DirectiveId directive) {
  if (directive < 1) return;
  // Must precede the renumbering. When 3 is deleted, 4 becomes 3 and would otherwise be erased
  // with it.
  std::erase_if(gAdAssignments, [=](const adAssignment_s& record) { return record.directive == directive; });
  for (adAssignment_s& record : gAdAssignments) {
    if (record.directive > directive) --record.directive;
  }
}

void CleanAdAssignments() {
  for (DirectiveId id : IdRange(1, gAirTask.size())) {
    airTask_s& directive = gAirTask[id];
    const bool slotted = directive.CountGroups() > 0;
    std::erase_if(FindAdAssignment(id).items, [&](const adAssignmentItem_s& item) {
      const airDiv_c* div = gAirDivs.Find(item.aog);
      // A directive's side is that of its HQ unit, so the HQ must be in place before this runs.
      return slotted || !div || div->player != OwnerSide(directive);
    });
  }
}

void RefreshSideDirectives() {
  for (DirectiveId id : IdRange(1, gAirTask.size())) {
    if (!gAirTask[id].inactive && OwnerSide(gAirTask[id]) == gGame.side) AutoAssignDirectiveGroups(id);
  }
}

}  // namespace qv
