/*
 * Searches and appends within Size(), so a count outside 0 to 256 cannot index past the arrays.
 */
#include "game/data/hex_unit_list.h"

namespace qv {

int hexUnitList_s::IndexOf(int id) const {
  for (int i = 0; i < Size(); ++i) {
    if (ids[i] == id) return i;
  }
  return -1;
}

bool hexUnitList_s::Add(int id, bool flag) {
  const int place = Size();
  if (place == kCapacity) return false;
  ids[place] = id;
  flags[place] = flag;
  // A stored count of -3 gives place 0 and becomes 1.
  count = place + 1;
  return true;
}

}  // namespace qv
