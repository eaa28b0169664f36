#pragma once

#include <algorithm>
#include <vector>

// Finding, counting and packing the records in use of the plane and pilot tables. Record 0 is never used.
namespace qv {

// The first free slot from `cursor` on, wrapping round, which the cursor then rests on; 0 when the table is full.
template <class Table, class InUse>
int NextFreeSlot(const Table& table, int& cursor, InUse inUse) {
  for (int tried = 1; tried < table.size(); ++tried) {
    if (!inUse(table[cursor])) return cursor;
    cursor = cursor % (table.size() - 1) + 1;
  }
  return 0;
}

// One more than the highest slot in use.
template <class Table, class InUse>
int CountSlots(const Table& table, InUse inUse) {
  int count = table.size();
  while (count > 1 && !inUse(table[count - 1])) --count;
  return count;
}

// Where the records of a packed table went.
struct SlotMoves {
  std::vector<int> newIds;  // by old id; -1 for a slot that was free

  int operator()(int oldId) const { return oldId > 0 && oldId < std::ssize(newIds) ? newIds[oldId] : -1; }
};

// Moves the records in use to the front, in order, and zeroes the rest.
template <class Table, class InUse>
SlotMoves PackSlots(Table& table, InUse inUse) {
  SlotMoves moves{std::vector<int>(table.size(), -1)};
  int next = 1;
  for (int id = 1; id < table.size(); ++id) {
    if (!inUse(table[id])) continue;
    table[next] = table[id];
    moves.newIds[id] = next++;
  }
  std::fill(table.begin() + next, table.end(), std::remove_reference_t<decltype(*table.begin())>{});
  return moves;
}

}  // namespace qv
