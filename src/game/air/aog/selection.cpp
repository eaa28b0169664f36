/*
 * Keeps what the player is looking at: two trails of AOG ids, one for the selection path and one
 * for the focus history, beside the open air base and the marked groups. Visiting an id puts it at
 * the end of a trail, and visiting 0 takes the last one off. The trails hold plain ids, so the
 * store has to report each record that it removes or renumbers.
 */
#include "game/air/aog/selection.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "game/air/aog/air_div.h"
#include "game/state/screen.h"

namespace qv {

namespace {

// The AOGs visited, the latest last.
class Trail {
 public:
  AirDivId Top() const { return ids_.empty() ? 0 : ids_.back(); }
  int Size() const { return static_cast<int>(ids_.size()); }

  // Adds an AOG, or for 0 steps back. False when nothing changed.
  bool Visit(AirDivId div) {
    // On an empty trail Top() is 0, so a step back returns here and pop_back never meets an empty
    // vector.
    if (div == Top() || (div != 0 && !gAirDivs.IsValid(div))) return false;
    if (div == 0) {
      ids_.pop_back();
    } else {
      ids_.push_back(div);
    }
    return true;
  }

  // An id can occur more than once, as in 3, 5, 3, so every occurrence goes.
  void Forget(AirDivId div) { std::erase(ids_, div); }
  void Clear() { ids_.clear(); }

  // After AOG 4 is deleted, a shift by -1 from 5 on turns 3, 6 into 3, 5.
  void Shift(AirDivId first, int step) {
    for (AirDivId& id : ids_) {
      if (id >= first) id += step;
    }
  }

 private:
  std::vector<AirDivId> ids_;
};

constinit Trail gSelectionPath;
int gSelectionPathEndings = 0;
constinit Trail gFocusHistory;
UnitId gOpenBase = 0;
std::set<std::pair<UnitId, AirGroupId>> gMarkedGroups;

// Counts an ending of the selection path that a change brought about.
void NoteSelectionPathEnding(bool wasEmpty) {
  // Only the change from some entries to none counts. Callers must therefore read wasEmpty before
  // they touch the path.
  if (!wasEmpty && gSelectionPath.Size() == 0) ++gSelectionPathEndings;
}

}  // namespace

AirDivId CurrentAirDiv() { return gSelectionPath.Top(); }

int SelectionPathLength() { return gSelectionPath.Size(); }

int SelectionPathEndings() { return gSelectionPathEndings; }

void SelectAirDiv(AirDivId div) {
  const bool wasEmpty = gSelectionPath.Size() == 0;
  if (!gSelectionPath.Visit(div)) return;
  NoteSelectionPathEnding(wasEmpty);
  RefreshAirDivMapData();
}

AirDivId FocusedAirDiv() { return gFocusHistory.Top(); }

void FocusAirDiv(AirDivId div) {
  if (gFocusHistory.Visit(div)) gRedrawPending = true;
}

UnitId FocusedAirDivHq() {
  const airDiv_c* div = gAirDivs.Find(FocusedAirDiv());
  return div ? div->hq : 0;
}

UnitId OpenAirBase() { return gOpenBase; }

void SetOpenBase(UnitId base) {
  if (base == gOpenBase) return;
  airDiv_c* const current = gAirDivs.Find(CurrentAirDiv());
  // Only leaving an open base drops the plan; opening one while none is open keeps it.
  if (gOpenBase > 0 && current && !current->transferPlan.active) current->transferPlan.Clear();
  gOpenBase = base;
  RefreshAirDivMapData();
}

bool IsAirGroupMarked(UnitId base, AirGroupId group) { return gMarkedGroups.contains({base, group}); }

void ToggleAirGroupMark(UnitId base, AirGroupId group) {
  // erase returns how many marks it removed, so 0 means that the group was unmarked and is to be
  // marked now.
  if (!gMarkedGroups.erase({base, group})) gMarkedGroups.insert({base, group});
}

void MarkAirGroup(UnitId base, AirGroupId group) { gMarkedGroups.insert({base, group}); }

void ClearAirGroupMarks(UnitId base) {
  std::erase_if(gMarkedGroups, [base](const auto& mark) { return mark.first == base; });
}

// Starts from the current AOG's list, so a mark on a group that is not in it stays stored but is
// not returned. Without a current AOG the result is empty.
std::vector<AirGroupId> MarkedAirGroups(UnitId base) {
  const airDiv_c* current = gAirDivs.Find(CurrentAirDiv());
  std::vector<AirGroupId> marked = current ? current->ListGroupsAtBase(base) : std::vector<AirGroupId>{};
  std::erase_if(marked, [base](AirGroupId group) { return !IsAirGroupMarked(base, group); });
  return marked;
}

// Takes off one entry at most: from 3, 5, 3 stepping back from 3 leaves 3, 5.
void StepBackFromAirDiv(AirDivId div) {
  if (CurrentAirDiv() == div) SelectAirDiv(0);
  if (FocusedAirDiv() == div) FocusAirDiv(0);
}

// Has to run before the ids are shifted, or the following AOG would already bear this number and
// be forgotten too.
void ForgetAirDivSelection(AirDivId div) {
  const bool wasEmpty = gSelectionPath.Size() == 0;
  gSelectionPath.Forget(div);
  NoteSelectionPathEnding(wasEmpty);
  gFocusHistory.Forget(div);
  ++gAirDivs.revision;
}

void ShiftAirDivSelection(AirDivId first, int step) {
  gSelectionPath.Shift(first, step);
  gFocusHistory.Shift(first, step);
  ++gAirDivs.revision;
}

void ClearAirDivSelection() {
  const bool wasEmpty = gSelectionPath.Size() == 0;
  gSelectionPath.Clear();
  NoteSelectionPathEnding(wasEmpty);
  gFocusHistory.Clear();
  gOpenBase = 0;
  gMarkedGroups.clear();
  ++gAirDivs.revision;
}

}  // namespace qv
