/*
 * Compares the joined name of each unit of the HQ level with the text, character for character,
 * and stops at the first match, so HQs that share a name answer with the lowest id.
 */
#include "game/ai/operations/hq_lookup.h"

#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/rules/unit/joined_name.h"

namespace qv {
namespace {

constexpr int kShortestShownSuffix = 2;

bool FullNameIs(const unit_s& unit, std::string_view name) {
  const auto& suffix = ToeOf(unit).suffix;
  const JoinedName full =
      suffix.length() >= kShortestShownSuffix ? JoinedName(unit.name, suffix) : JoinedName(unit.name);
  return full.view() == name;
}

}  // namespace

UnitId FindHqByExactName(std::string_view name, int level) {
  for (UnitId id : UnitIds()) {
    if (gUnits[id].hq == level && FullNameIs(gUnits[id], name)) return id;
  }
  return 0;
}

}  // namespace qv
