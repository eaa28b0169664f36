/*
 * Checks and edits template records in gObList: whether a slot's element was in production, how
 * templates group into chains, and the dated schedule a record carries. Schedule conflicts are
 * settled by pushing entries to later dates, never by moving earlier ones back. Chain heads are
 * gathered afresh from the records' chainId on each call.
 */
#include "game/editor/toe_records.h"

#include <algorithm>

#include "game/data/ground_element.h"

namespace qv {

namespace {

constexpr int kFirstScheduleYear = 1941;
constexpr int kLastScheduleYear = 1945;

// Each entry from `from` on is moved after the one before it: to its year at least, and then to a later month.
void OrderScheduleFrom(oblist_s& toe, int from) {
  // Entry 0 has nothing before it, hence the start at 1. After 1942/5, an entry of 1942/3 becomes
  // 1942/6; after 1942/12 it becomes 1943/1, and the next entry is then measured against that.
  for (int i = std::max(from, 1); i < kToeChainSteps; ++i) {
    if (toe.chainYear[i] > 0 && toe.chainYear[i] < toe.chainYear[i - 1]) toe.chainYear[i] = toe.chainYear[i - 1];
    if (toe.chainYear[i] != toe.chainYear[i - 1]) continue;
    if (toe.chainMonth[i - 1] == 12) {
      toe.chainYear[i] = static_cast<int16_t>(toe.chainYear[i] + 1);
      toe.chainMonth[i] = 1;
    } else if (toe.chainMonth[i] <= toe.chainMonth[i - 1]) {
      toe.chainMonth[i] = static_cast<uint8_t>(toe.chainMonth[i - 1] + 1);
    }
  }
}

}  // namespace

bool IsToeSlotOutOfDate(const oblist_s& toe, int slot) {
  const ground_s& element = gGroundElements.get(toe.sqd[slot]);
  const int16_t firstMonth = toe.firstMonth;
  // Both end months count as available: an element last made in 1942/6 still fits a template first
  // dated 1942/6, but not one of 1942/7.
  if (element.last < toe.firstYear || (element.last == toe.firstYear && element.lastMonth < firstMonth)) return true;
  return element.year > toe.firstYear || (element.year == toe.firstYear && element.month > firstMonth);
}

std::vector<ToeChainHead> CollectToeChainHeads() {
  std::vector<ToeChainHead> heads;
  for (ToeId id : ToeIds()) {
    const ToeId head = gObList[id].chainId;
    // Chain ids 5, 0, 7, 5 give the heads 5 with two members and 7 with one.
    if (head < 1) continue;
    const auto known = std::ranges::find(heads, head, &ToeChainHead::head);
    if (known == heads.end()) {
      heads.push_back({head, 1});
    } else {
      ++known->members;
    }
  }
  return heads;
}

int CountToeChainMembers(ToeId head) {
  int members = 0;
  for (ToeId id : ToeIds()) members += gObList[id].chainId == head ? 1 : 0;
  return members;
}

bool SetToeChainYear(oblist_s& toe, int entry, int year) {
  const bool wasEmpty = toe.chainYear[entry] < 1;
  if (year == 0) {
    ClearToeChainEntries(toe, entry);
  } else if (year < kFirstScheduleYear || year > kLastScheduleYear) {
    return false;
  }
  if (wasEmpty) toe.chainMonth[entry] = 1;
  toe.chainYear[entry] = static_cast<int16_t>(year);
  if (entry >= 1) OrderScheduleFrom(toe, entry);
  return true;
}

void ClearToeChainEntries(oblist_s& toe, int entry) {
  for (int i = entry; i < kToeChainSteps; ++i) {
    toe.chainYear[i] = toe.chainLimit[i] = 0;
    toe.chainMonth[i] = toe.chainCost[i] = 0;
  }
}

bool SetToeChainLink(ToeId head, int link) {
  if (!gObList.contains(head) || link < 0 || link >= gObList.size()) return false;
  // The new link is stored before the sweep, so a head linked to itself ends with no link. If A
  // links to B and B is then linked to C, A's link is cleared.
  gObList[head].chainLink = static_cast<int16_t>(link);
  for (oblist_s& toe : gObList) {
    if (toe.chainLink == head) toe.chainLink = 0;
  }
  return true;
}

}  // namespace qv
