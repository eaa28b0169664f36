/*
 * Keeps hover texts in one map ordered by window index and then element id, so that a window's
 * entries are neighbours and can be erased as one range.
 */
#include "engine/gui/tooltips.h"

#include <limits>
#include <map>
#include <utility>

namespace qv {
namespace {

// By window index and element id.
std::map<std::pair<int, int>, std::u16string>& Tooltips() {
  static std::map<std::pair<int, int>, std::u16string> tooltips;
  return tooltips;
}

}  // namespace

std::u16string gHoverText;

void AddTooltipText(int window, int elementId, std::u16string text) {
  if (window >= 1 && elementId != 0) Tooltips().try_emplace({window, elementId}, std::move(text));
}

void SetTooltipText(int window, int elementId, std::u16string text) {
  if (window >= 1 && elementId != 0) Tooltips()[{window, elementId}] = std::move(text);
}

// The pointer outlasts changes to other entries, as map nodes do not move, but not the erasure of
// its own.
const std::u16string* FindTooltipText(int window, int elementId) {
  const auto found = Tooltips().find({window, elementId});
  return found == Tooltips().end() ? nullptr : &found->second;
}

void ClearTooltipEntries(int window, int elementId) {
  auto& tooltips = Tooltips();
  constexpr int kLowestId = std::numeric_limits<int>::min();
  if (window < 1) {
    tooltips.clear();
  } else if (elementId != 0) {
    tooltips.erase({window, elementId});
  } else {
    // From the lowest id of this window up to the lowest of the next, so negative ids are
    // included.
    tooltips.erase(tooltips.lower_bound({window, kLowestId}), tooltips.lower_bound({window + 1, kLowestId}));
  }
}

}  // namespace qv
