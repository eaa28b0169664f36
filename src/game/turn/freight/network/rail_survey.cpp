// The remembered rail searches of a location that looks for a source.

#include <algorithm>

#include "game/rules/hex/hex_queries.h"
#include "game/rules/move/path_search.h"
#include "game/rules/move/search_grid.h"
#include "game/turn/freight/location_list.h"
#include "game/turn/freight/network/rail_survey.h"
#include "game/turn/freight/network/supplier_search.h"

namespace qv {
namespace {

constexpr int kRangeBudget = 999;

}  // namespace

int RailSurvey::LengthFrom(CityId location) {
  const auto [known, isNew] = lengths_.try_emplace(location);
  if (isNew) known->second = FindRailPath(CityHex(location), station_, nullptr, kUnlimitedRailBudget);
  return known->second;
}

bool RailSurvey::IsWithinRange(CityId location) {
  if (std::ranges::binary_search(inRange_, location)) return true;
  if (rangeComplete_) return false;
  if (FindRailPath(station_, CityHex(location), nullptr, kRangeBudget) != kNoPath) {
    inRange_.insert(std::ranges::upper_bound(inRange_, location), location);
    return true;
  }
  // A failed search is the dearest kind, and where one fails more will.
  SurveyWholeRange();
  return false;
}

bool RailSurvey::IsKnownOutOfRange(CityId location) const {
  return rangeComplete_ && !std::ranges::binary_search(inRange_, location);
}

void RailSurvey::SurveyWholeRange() {
  const LocationList locations;
  FindRailRange(station_, kRangeBudget);
  inRange_.clear();
  for (CityId id : locations.All()) {
    if (gSearchGrid.Budget(CityHex(id)) > 0) inRange_.push_back(id);
  }
  rangeComplete_ = true;
}

}  // namespace qv
