/*
 * Folds one unit into another and clears the slot of the one absorbed. MergeUnits first blends
 * morale and preparedness, while both units still have their own elements, then carries over
 * stocks, movement, elements and consumption, and wipes the source last. MergeUnitsInHex is the
 * player's order: it finds a host in the selected stack, merges the selected unit into it and
 * charges an admin point.
 */
#include "game/rules/lifecycle/merging.h"

#include <algorithm>
#include <cstdint>

#include "game/ai/unit_values.h"
#include "game/data/destroyed_units.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/pools.h"
#include "game/data/supply_records.h"
#include "game/data/toe.h"
#include "game/log/messages.h"
#include "game/rules/command/admin_points.h"
#include "game/rules/lifecycle/elimination.h"
#include "game/rules/lifecycle/slot_fit.h"
#include "game/rules/move/undo.h"
#include "game/rules/supply/flood_queue.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/supply/unit_stocks.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/state/selection.h"
#include "game/turn/supply/element_kinds.h"

namespace qv {
namespace {

constexpr int kMergeAdminCost = 1;
// `inSupply` of a unit that is cut off but kept alive from the air, which takes this share of its needs.
constexpr int kSuppliedByAir = 151;
constexpr int kLeastAirSupplyPercent = 5;

int ReadyElements(const unit_s& unit) {
  int count = 0;
  for (const elementSlot_s& slot : unit.sqd) count += slot.num;
  return count;
}

void BlendQuality(UnitId intoId, UnitId fromId) {
  unit_s& into = gUnits[intoId];
  const unit_s& from = gUnits[fromId];
  // Weighted by percent of template, with at least 1 for each unit so that an empty one still has
  // a say. Morale 60 at 80 percent and 40 at 20 percent give 56.
  into.morale = WeightedAverage(into.morale, std::max(1, UnitToePercent(intoId)), from.morale,
                                std::max(1, UnitToePercent(fromId)));
  into.comPrep = WeightedAverage(into.comPrep, ReadyElements(into), from.comPrep, ReadyElements(from));
}

// Needs are added along with stocks, so the ratio between them stays meaningful and
// ReviewAirSupply can compare the joint tonnage with the joint need.
void PoolStocks(unit_s& into, const unit_s& from) {
  for (auto stock : {&unit_s::truck, &unit_s::vNeed, &unit_s::sup, &unit_s::sNeed, &unit_s::ammo, &unit_s::aNeed,
                     &unit_s::fuel, &unit_s::fNeed, &unit_s::airSupplyTons}) {
    into.*stock += from.*stock;
  }
  into.support += from.support;
  into.sptNeed += from.sptNeed;
}

// The smaller value wins, so a merge can't hand fresh movement to a unit that has used its own.
void KeepSlowerPace(unit_s& into, const unit_s& from) {
  into.curStrat = std::min(into.curStrat, from.curStrat);
  into.cur = std::min(into.cur, from.cur);
  into.move = std::min(into.move, from.move);
}

void JoinSlots(const elementSlot_s& source, elementSlot_s& target) {
  target.u = source.u;
  // Both averages must come before the counts are added, since they are weighted by what the
  // target held so far. Ten elements at 60 joined by thirty at 80 give 75; an empty target takes
  // the source's value.
  target.exp = WeightedAverage(target.exp, ElementsIn(target), source.exp, ElementsIn(source));
  target.fat = WeightedAverage(target.fat, ElementsIn(target), source.fat, ElementsIn(source));
  target.num += source.num;
  target.dam += source.dam;
}

void MoveElements(unit_s& into, unit_s& from) {
  // The closest fit is tried first, so that looser ones don't take the slots that identical
  // elements could use.
  for (SlotFit fit : {SlotFit::SameElement, SlotFit::Upgrade, SlotFit::SameClass, SlotFit::Unassigned}) {
    MoveFittingElements(from.sqd, into.sqd, fit, JoinSlots);
  }
  // What found no slot goes to the pools of the element's own nation, which may differ from the
  // unit's; damaged elements are booked as returns.
  for (const elementSlot_s& slot : from.sqd) {
    if (ElementsIn(slot) < 1) continue;
    const NationId nation = gGroundElements[slot.u].nat;
    gGroundPools[nation][slot.u] += slot.num;
    gElementReturns[nation][slot.u] += slot.dam;
  }
}

void AddLogistics(UnitId into, UnitId from) { gUnitSupply[into].turnConsumption += gUnitSupply[from].turnConsumption; }

void ReviewAirSupply(unit_s& unit) {
  const std::int64_t need = std::int64_t{unit.sNeed} + unit.aNeed + unit.fNeed;
  // A unit supplied in some other way keeps its state, as does one without air tonnage or needs.
  if ((unit.inSupply != 0 && unit.inSupply != kSuppliedByAir) || unit.airSupplyTons < 1 || need < 1) return;
  // With a total need of 400, 20 tons are 5 percent and keep the unit supplied; 19 round down to 4
  // and leave it cut off.
  unit.inSupply = std::int64_t{unit.airSupplyTons} * 100 / need >= kLeastAirSupplyPercent ? kSuppliedByAir : 0;
}

bool IsFreeToMerge(const unit_s& unit) { return unit.type > 0 && unit.hq <= kHqNone && unit.frozen == 0; }

bool HasRoomFor(UnitId host, UnitId guest) {
  if (host == guest || gUnits.get(host).x < 1 || !IsFreeToMerge(gUnits[host])) return false;
  const int sizeMargin = UnitSizeValue(host) - UnitSizeValue(guest);
  if (sizeMargin < 0 || UnitObType(host) != UnitObType(guest)) return false;
  // A guest of the host's size counts in full, so 60 and 40 percent just fit. A smaller guest
  // counts for a third: a host at 70 takes one at 90, as 70 + 30 = 100.
  return UnitToePercent(host) + UnitToePercent(guest) / (sizeMargin > 0 ? 3 : 1) <= 100;
}

UnitId FindHost(UnitId guest) {
  const hexUnitList_s& stack = gGame.selectedStack;
  if (stack.Size() < 2 || !IsFreeToMerge(gUnits.get(guest))) return 0;
  const auto ids = stack.Ids();
  // The first unit in stack order with room is taken, not the best match.
  const auto host = std::ranges::find_if(ids, [guest](UnitId id) { return HasRoomFor(id, guest); });
  return host != ids.end() ? *host : 0;
}

void MergeOnOrder(UnitId host, UnitId guest) {
  // Subordinates pass to the guest's own superior, and its end is recorded, while its slot still
  // holds the data; MergeUnits clears it.
  for (UnitId id : UnitsUnder(guest)) SetUnitHq(id, gUnits[guest].hhq);
  RecordDestroyedUnit(guest, kDestroyedDisbanded);
  MergeUnits(host, guest);
  if (IsHexTraced(gUnits[host].hex())) TrimUnitToTOE(host);
  AdjustAdminPoints(gGame.side, -kMergeAdminCost, /*refresh=*/true);
}

}  // namespace

int WeightedAverage(int first, int firstWeight, int second, int secondWeight) {
  const std::int64_t sum = std::int64_t{first} * firstWeight + std::int64_t{second} * secondWeight;
  // The divisor is at least 1, so two weights of zero give 0 and not a division by zero.
  return static_cast<int>(sum / std::max<std::int64_t>(1, std::int64_t{firstWeight} + secondWeight));
}

// Pass 0 for `other` when there is just one source. Air supply is reviewed after the sums, and
// needs the stocks to be pooled already.
void CombineLogistics(UnitId into, UnitId from, UnitId other) {
  AddLogistics(into, from);
  if (other > 0) AddLogistics(into, other);
  ReviewAirSupply(gUnits[into]);
}

void MergeUnits(UnitId into, UnitId from) {
  // Merging a unit with itself would double its stocks and then clear it.
  if (into == from) return;
  WaitForPendingFloods();
  BlendQuality(into, from);
  PoolStocks(gUnits[into], gUnits[from]);
  KeepSlowerPace(gUnits[into], gUnits[from]);
  MoveElements(gUnits[into], gUnits[from]);
  CombineLogistics(into, from, 0);
  TransferRenameLinks(from, 0);
  ClearUnit(from);
  gUnitSupply[from] = {};
  gUndoAllowed = false;
  RebuildHexStacks();
}

void MergeUnitsInHex(UnitId selected) {
  WaitForPendingFloods();
  if (const UnitId host = FindHost(selected); host > 0) {
    MergeOnOrder(host, selected);
  } else {
    ShowTimedMessage(u"No units in this hex may be merged");
  }
  // The absorbed unit may still be in the selected stack, so the list is drawn up again.
  if (gGame.selectedStack.Size() > 1) ListUnitsInHex(gSelectedHex, SideFilter::Current, &gGame.selectedStack);
}

}  // namespace qv
