/*
 * Takes counts of ground elements before an operation of the rules and compares them with the
 * counts after it, turning each mismatch into a line of text. The constructor registers the object
 * in gOperationAudit; Before then pushes a set of books, and After pops it and recounts from the
 * live game tables. Calls must therefore pair up like brackets, with the same operation and unit
 * given to both. What has to balance differs by operation: losses against the loss table, a side's
 * total against itself, or units and pools together.
 */
#include "soak/operation_checks.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/pools.h"
#include "game/data/sides.h"
#include "game/data/toe.h"
#include "game/data/unit.h"

namespace qv::soak {
namespace {

constexpr int kKinds = kGroundElementSlots;
constexpr int kFirstScratchUnit = 16'380;
constexpr std::size_t kMostBreachesKept = 200;

using Books = OperationChecks::Books;

bool IsPlayingSide(int side) { return side == kSideAxis || side == kSideSoviet; }
// Tables are flat, one run of kKinds entries per side, so at / kKinds gives back the side and at %
// kKinds the kind. Pool tables are laid out alike, with the pool in place of the side.
int Index(int side, int kind) { return side * kKinds + kind; }
bool IsTruck(int kind) { return gGroundElements[kind].type == kClassTruck; }
bool IsManpower(int kind) { return gGroundElements[kind].type == kClassManpower; }

// Ready and damaged elements in the units of the two sides, by side and kind.
std::vector<std::int64_t> SideSlotTotals() {
  std::vector<std::int64_t> totals(kSideSlots * kKinds);
  for (UnitId id : IdRange(1, kFirstScratchUnit)) {
    const unit_s& unit = gUnits[id];
    if (unit.type <= 0 || !IsPlayingSide(unit.player)) continue;
    for (const elementSlot_s& slot : unit.sqd) {
      // The range test keeps a stray element number from being counted under the other side's
      // entries or past the end of the table.
      if (slot.u > 0 && slot.u < kKinds) totals[Index(unit.player, slot.u)] += slot.num + slot.dam;
    }
  }
  return totals;
}

int CountUnits() {
  return static_cast<int>(std::ranges::count_if(gUnits, [](const unit_s& unit) { return unit.type > 0; }));
}

std::vector<std::int32_t> LossTable() {
  std::vector<std::int32_t> table(kSideSlots * kKinds);
  for (int side : {kSideAxis, kSideSoviet}) {
    for (int kind = 0; kind < kKinds; ++kind) table[Index(side, kind)] = gGame.elementLosses.lastAction[side][kind];
  }
  return table;
}

template <class Table>
std::vector<std::int32_t> Copy(const Table& table) {
  std::vector<std::int32_t> counts(kPoolCount * kKinds);
  // Copies the rows as one block, which relies on them being kPoolCount by kKinds contiguous
  // 32-bit counts.
  std::memcpy(counts.data(), &table.rows, counts.size() * sizeof counts[0]);
  return counts;
}

std::string KindName(int kind) {
  return std::to_string(kind) + " (" + std::string(gGroundElements[kind].name.view()) + ")";
}

}  // namespace

// There is a single audit pointer, so only one watcher can be registered at a time.
OperationChecks::OperationChecks() { gOperationAudit = this; }
OperationChecks::~OperationChecks() { gOperationAudit = nullptr; }

void OperationChecks::Report(std::string line) {
  // Further lines are dropped once the list is full, until TakeBreaches empties it; the counts of
  // checked operations go on regardless.
  if (breaches_.size() < kMostBreachesKept) breaches_.push_back(std::move(line));
}

void OperationChecks::Before(AuditedOperation operation, UnitId unit) {
  // A stack, because one operation may begin while another is still under way.
  Books& books = open_.emplace_back();
  switch (operation) {
    case AuditedOperation::FireRounds:
      books.slots = SideSlotTotals();
      books.lossTable = LossTable();
      break;
    case AuditedOperation::BreakDown:
      books.slots = SideSlotTotals();
      books.units = CountUnits();
      break;
    case AuditedOperation::SlotReorganization:
      // Here the slots are those of one unit, indexed by kind alone.
      books.slots.resize(kKinds);
      books.pools = Copy(gGroundPools);
      for (const elementSlot_s& slot : gUnits[unit].sqd) {
        if (slot.u > 0 && slot.u < kKinds) books.slots[slot.u] += slot.num + slot.dam;
      }
      break;
    case AuditedOperation::PoolReturns:
      books.pools = Copy(gGroundPools);
      books.returns = Copy(gElementReturns);
      break;
  }
}

void OperationChecks::After(AuditedOperation operation, UnitId unit) {
  if (open_.empty()) return Report("an operation ended that had not begun");
  const Books before = std::move(open_.back());
  open_.pop_back();

  switch (operation) {
    case AuditedOperation::FireRounds: {
      ++checked_.fireRounds;
      const std::vector<std::int64_t> slots = SideSlotTotals();
      const std::vector<std::int32_t> lossTable = LossTable();
      for (int side : {kSideAxis, kSideSoviet}) {
        for (int kind = 1; kind < kKinds; ++kind) {
          const int at = Index(side, kind);
          // If a side goes from 100 to 93 of a kind, the fall is 7, and the loss table must have
          // risen by 7 too, say from 40 to 47.
          const std::int64_t fall = before.slots[at] - slots[at];
          const std::int64_t counted = lossTable[at] - before.lossTable[at];
          // Trucks are exempt from this comparison.
          if (fall == counted || IsTruck(kind)) continue;
          Report("fire rounds: side " + std::to_string(side) + " lost " + std::to_string(fall) + " of element " +
                 KindName(kind) + ", the loss table counted " + std::to_string(counted));
        }
      }
      break;
    }
    case AuditedOperation::BreakDown: {
      ++checked_.breakDowns;
      // A refused attempt leaves the number of units as it was, so only a rise counts as a unit
      // broken down.
      if (CountUnits() > before.units) ++checked_.unitsBrokenDown;
      const std::vector<std::int64_t> slots = SideSlotTotals();
      for (int at = 0; at < std::ssize(slots); ++at) {
        // Breaking down may only share elements out among units of the side: 90 in one unit may
        // become three times 30, but the sum stays.
        if (slots[at] == before.slots[at]) continue;
        Report("breaking down unit " + std::to_string(unit) + " changed the side " + std::to_string(at / kKinds) +
               " total of element " + KindName(at % kKinds) + " from " + std::to_string(before.slots[at]) + " to " +
               std::to_string(slots[at]));
      }
      break;
    }
    case AuditedOperation::SlotReorganization: {
      ++checked_.slotReorganizations;
      // Men go into the pools as a kind of their own when the elements that they served leave.
      std::vector<std::int64_t> now(kKinds);
      for (const elementSlot_s& slot : gUnits[unit].sqd) {
        if (slot.u > 0 && slot.u < kKinds) now[slot.u] += slot.num + slot.dam;
      }
      for (int kind = 1; kind < kKinds; ++kind) {
        if (IsManpower(kind) || (before.slots[kind] == 0 && now[kind] == 0)) continue;
        std::int64_t total = now[kind];
        std::int64_t was = before.slots[kind];
        // The pools are summed, as it does not matter which of them an element went to. A unit
        // falling from 10 to 6 while the pools rise from 50 to 54 balances at 60.
        for (PoolId pool : PoolIds()) {
          total += gGroundPools.rows[pool][kind];
          was += before.pools[pool * kKinds + kind];
        }
        if (total == was) continue;
        Report("reorganising unit " + std::to_string(unit) + " changed its and the pools' total of element " +
               KindName(kind) + " from " + std::to_string(was) + " to " + std::to_string(total));
      }
      break;
    }
    case AuditedOperation::PoolReturns: {
      ++checked_.poolReturns;
      for (int at = 0; at < std::ssize(before.pools); ++at) {
        // Entries that were negative beforehand are left out of the check.
        if (before.pools[at] < 0 || before.returns[at] < 0) continue;
        // Widened before adding, since two 32-bit counts could overflow. A pool of 100 with 20
        // returning must still make 120 afterwards, however the two now share it.
        const std::int64_t was = std::int64_t{before.pools[at]} + before.returns[at];
        const std::int64_t now =
            std::int64_t{gGroundPools.rows[at / kKinds][at % kKinds]} + gElementReturns.rows[at / kKinds][at % kKinds];
        if (now == was) continue;
        Report("returns into pool " + std::to_string(at / kKinds) + " changed the total of element " +
               KindName(at % kKinds) + " from " + std::to_string(was) + " to " + std::to_string(now));
      }
      break;
    }
  }
}

}  // namespace qv::soak
