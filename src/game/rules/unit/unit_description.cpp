/*
 * Finds a unit's encyclopedia page, names the priority levels and matches text for filters.
 */
#include "game/rules/unit/unit_description.h"

#include <algorithm>

#include "engine/text/unicode.h"
#include "game/data/unit.h"
#include "game/info/info_texts.h"

namespace qv {

int FindUnitInfoLink(UnitId id) {
  unit_s& unit = gUnits[id];
  const std::u16string name = EncyclopediaName(id);
  const auto page = std::ranges::find_if(gInfoTexts, [&](const infoText_s& text) {
    return text.kind == InfoTextKind::Unit && text.nation == unit.nat && text.CountMatches(name) > 0;
  });
  // The link is a position in gInfoTexts, so it holds just as long as the order of that table
  // does. The first matching page wins.
  unit.infoLink = page == gInfoTexts.end() ? -1 : static_cast<int>(page - gInfoTexts.begin());
  return unit.infoLink;
}

std::u16string_view PriorityLevelName(int level) {
  static constexpr Array<std::u16string_view, 5> kNames = {
      {u"None: 0", u"Low: 1", u"Medium: 2", u"High: 3", u"Very High: 4"}};
  return kNames.get(level);
}

bool WideStrContains(std::u16string_view text, std::u16string_view pattern, bool ignoreCase) {
  // Needed because `find` reports an empty pattern as found at position 0.
  if (text.empty() || pattern.empty()) return false;
  if (ignoreCase) return ToLower(text).find(ToLower(pattern)) != std::u16string::npos;
  return text.find(pattern) != std::u16string_view::npos;
}

}  // namespace qv
