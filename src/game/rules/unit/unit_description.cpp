#include "game/rules/unit/unit_description.h"

#include <algorithm>

#include "engine/text/unicode.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/info/info_texts.h"

namespace qv {
namespace {

// The "1/" before the name of a part of a broken-down unit.
constexpr std::size_t kSubUnitPrefixLength = 2;

std::u16string EncyclopediaName(const unit_s& unit) {
  std::u16string name = ToWide(unit.name);
  if (const auto& suffix = ToeOf(unit).suffix; !suffix.empty()) name += u' ' + ToWide(suffix);
  if (unit.subTo > 0) name.erase(0, kSubUnitPrefixLength);
  return name;
}

bool MatchesPattern(std::u16string_view name, std::u16string_view pattern) {
  if (pattern.size() < 2 || pattern.back() != u'*') return name == pattern;
  pattern.remove_suffix(1);
  return name.find(pattern) != std::u16string_view::npos;
}

bool MatchesAnyPattern(std::u16string_view name, std::u16string_view patterns) {
  for (std::size_t start = 0; start < patterns.size();) {
    const std::size_t end = std::min(patterns.find(u';', start), patterns.size());
    if (MatchesPattern(name, patterns.substr(start, end - start))) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

int FindUnitInfoLink(UnitId id) {
  unit_s& unit = gUnits[id];
  const std::u16string name = EncyclopediaName(unit);
  const auto page = std::ranges::find_if(gInfoTexts, [&](const infoText_s& text) {
    return text.kind == InfoTextKind::kUnit && text.nation == unit.nat && MatchesAnyPattern(name, text.names);
  });
  unit.infoLink = page == gInfoTexts.end() ? -1 : static_cast<int>(page - gInfoTexts.begin());
  return unit.infoLink;
}

std::u16string_view PriorityLevelName(int level) {
  static constexpr Array<std::u16string_view, 5> kNames = {
      {u"None: 0", u"Low: 1", u"Medium: 2", u"High: 3", u"Very High: 4"}};
  return kNames.get(level);
}

bool WideStrContains(std::u16string_view text, std::u16string_view pattern, bool ignoreCase) {
  if (text.empty() || pattern.empty()) return false;
  if (ignoreCase) return ToLower(text).find(ToLower(pattern)) != std::u16string::npos;
  return text.find(pattern) != std::u16string_view::npos;
}

}  // namespace qv
