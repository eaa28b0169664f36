#pragma once

#include <vector>

#include "game/data/ids.h"
#include "game/data/toe.h"

// The template editor's rules on one record: element availability, the chains and their dated build schedule.

namespace qv {

// The slot's element was not yet or no longer made at the template's first date.
bool IsToeSlotOutOfDate(const oblist_s& toe, int slot);

// A chain head, by its first appearance among the templates' chain ids, with the templates that name it.
struct ToeChainHead {
  ToeId head = 0;
  int members = 0;
};
std::vector<ToeChainHead> CollectToeChainHeads();
// The templates whose chain id is `head`.
int CountToeChainMembers(ToeId head);

// Sets the year of schedule entry `entry`: 1941 to 1945 sets it, 0 ends the schedule there; anything else is refused.
// From the second entry on, the later entries are then brought back into date order. False when refused.
bool SetToeChainYear(oblist_s& toe, int entry, int year);
// Empties schedule entry `entry` and every later one.
void ClearToeChainEntries(oblist_s& toe, int entry);
// Links the chain `head` to another head, or to none with 0; no head may link to a head that links on, so every link
// to `head` is cleared. False, with nothing changed, for a link outside the table.
bool SetToeChainLink(ToeId head, int link);

}  // namespace qv
