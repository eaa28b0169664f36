// What has been learnt of the rail lines to one hex. It holds until the next train runs.
#pragma once

#include <map>
#include <vector>

#include "engine/hex.h"
#include "game/data/ids.h"

namespace qv {

class RailSurvey {
 public:
  explicit RailSurvey(Hex station) : station_(station) {}

  // The hexes of the best line from the location, or kNoPath.
  int LengthFrom(CityId location);
  // Whether the line to the location is neither cut nor hopelessly congested.
  bool IsWithinRange(CityId location);
  // The opposite, where that takes no search.
  bool IsKnownOutOfRange(CityId location) const;

 private:
  void SurveyWholeRange();

  Hex station_;
  std::map<CityId, int> lengths_;
  std::vector<CityId> inRange_;  // by rising id
  bool rangeComplete_ = false;
};

}  // namespace qv
