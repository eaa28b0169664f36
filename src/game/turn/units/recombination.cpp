/*
 * Merges two parts into their parent, the unit whose subTo is its own id. RecombineSubUnits does
 * this for parts held off the map under an HQ and places the result in the HQ's hex;
 * SelectionCommonHq does it for the selected units of a stack. Both check their own conditions,
 * leave the merging to FindAttachedUnitAway, and only then call MakeWhole and rebuild the stacks.
 */
#include <algorithm>
#include <vector>

#include "game/ai/unit_values.h"
#include "game/air/detection.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/log/messages.h"
#include "game/rules/lifecycle/merging.h"
#include "game/rules/move/placement.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/units/break_down.h"

// The three parts of a broken-down unit become one again.

namespace qv {
namespace {

constexpr std::size_t kOtherParts = 2;

bool IsInPlay(const unit_s& unit) { return unit.type > 0 && unit.delay < 1; }

bool IsOtherPartOf(UnitId parent, UnitId id) {
  return id != parent && gUnits.get(id).subTo == parent && IsInPlay(gUnits[id]);
}

// The parent's parts under the HQ besides the parent itself; none unless the parent is in play under it too.
std::vector<UnitId> OtherPartsUnder(UnitId parent, int hq) {
  // The parent is checked before its HQ is searched, so an empty list covers a bad id as well as
  // missing parts.
  std::vector<UnitId> others;
  if (!UnitIds().contains(parent) || !IsInPlay(gUnits[parent]) || gUnits[parent].hhq != hq) return others;
  for (UnitId part : UnitsUnder(hq)) {
    if (IsOtherPartOf(parent, part)) others.push_back(part);
  }
  return others;
}

bool IsFamilyTogether(UnitId head) {
  const Hex hex = gUnits.get(head).hex();
  // One part elsewhere is enough to fail, even one that is not in play. A head below 1 means no
  // family and passes.
  return head < 1 ||
         std::ranges::none_of(gUnits, [&](const unit_s& unit) { return unit.subTo == head && unit.hex() != hex; });
}

void TakeOverSupportUnits(UnitId parent, UnitId part, bool withDelayed) {
  for (UnitId id : UnitsUnder(part)) {
    // Only support units off the map change their HQ; those with a hex of their own stay under the
    // part.
    if (gUnits[id].x < 1 && (withDelayed || gUnits[id].delay < 1)) SetUnitHq(id, parent);
  }
}

void MakeWhole(UnitId id) {
  unit_s& parent = gUnits[id];
  parent.subTo = 0;
  // The minimum keeps the cut within names shorter than the prefix, which become empty.
  parent.name = parent.name.view().substr(std::min(parent.name.length(), kSubUnitPrefixLength));
  ForgetEnemyEstimates(id);
}

std::vector<UnitId> SelectedUnits() {
  const hexUnitList_s& stack = gGame.selectedStack;
  std::vector<UnitId> selected;
  for (int i = 0; i < stack.Size(); ++i) {
    if (stack.flags[i] != 0 && UnitIds().contains(stack.ids[i])) selected.push_back(stack.ids[i]);
  }
  return selected;
}

bool IsStatic(UnitId id) { return gGame.unitStatus[id] == UnitStatus::Static; }

}  // namespace

UnitId RecombineSubUnits(UnitId id) {
  // Units already on the map are not handled here, and 0 tells the caller that nothing was merged.
  if (gUnits[id].x > 0) return 0;
  const int hq = gUnits[id].hhq;
  const Hex hex = GetUnitHex(hq);
  // The whole unit will need a place in the HQ's hex, so a full stack stops it before anything
  // changes.
  if (hex.x < 1 || ListUnitsInHex(hex) >= kStackingLimit) {
    ShowTimedMessage(u"Unable to convert");
    return 0;
  }

  const UnitId parent = gUnits[id].subTo;
  const std::vector<UnitId> others = OtherPartsUnder(parent, hq);
  // The count is tested first, which makes both indexes valid. The call itself does the merging,
  // not just a check.
  if (others.size() < kOtherParts || !FindAttachedUnitAway(parent, others[0], others[1])) {
    ShowTimedMessage(u"Unable to recombine sub-units");
    return 0;
  }
  // Must follow the merge: it clears subTo, which the family check there depends on.
  MakeWhole(parent);
  gUnits[parent].x = hex.x;
  gUnits[parent].y = hex.y;
  RebuildHexStacks();
  return parent;
}

// Does the recombination itself and answers whether it took place.
bool SelectionCommonHq() {
  std::vector<UnitId> parts = SelectedUnits();
  if (std::ranges::any_of(parts, [](UnitId id) { return gUnits[id].loaded != kLoadedNone; })) return false;
  const auto head = std::ranges::find_if(parts, [](UnitId id) { return gUnits[id].subTo == id; });
  if (head == parts.end()) return false;
  const UnitId parent = *head;
  std::erase_if(parts, [parent](UnitId id) { return !IsOtherPartOf(parent, id); });
  if (parts.size() < kOtherParts) return false;
  for (UnitId id : {parent, parts[0], parts[1]}) {
    // All three need movement left and must agree on being static or not.
    if (gUnits[id].cur < 1 || IsStatic(id) != IsStatic(parent)) return false;
  }

  if (!FindAttachedUnitAway(parent, parts[0], parts[1])) return false;
  // The merge moved only support units without delay; this second pass fetches the delayed ones.
  for (UnitId part : {parts[0], parts[1]}) TakeOverSupportUnits(parent, part, /*withDelayed=*/true);
  MakeWhole(parent);
  RebuildHexStacks();
  return true;
}

bool FindAttachedUnitAway(UnitId parent, UnitId first, UnitId second) {
  unit_s& whole = gUnits[parent];
  // Tested before anything is written, so a refusal leaves all three units as they were.
  if (!IsFamilyTogether(whole.subTo)) return false;
  // Averaged before the parts are merged away: 90, 60 and 30 give 60.
  whole.comPrep = static_cast<std::int16_t>((whole.comPrep + gUnits[first].comPrep + gUnits[second].comPrep) / 3);
  for (UnitId part : {first, second}) {
    if (part < 1) continue;
    // Done before the merge, while the part still has its support units under it.
    TakeOverSupportUnits(parent, part, /*withDelayed=*/false);
    MergeUnits(parent, part);
  }
  if (IsHexTraced(whole.hex())) TrimUnitToTOE(parent);
  return true;
}

}  // namespace qv
