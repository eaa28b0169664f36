#pragma once

#include <vector>

#include "engine/hex.h"
#include "game/data/ids.h"
#include "scenario/content.h"

namespace qv {

// Opens air bases for the groups, and then at the airfields that are left.
class Airfields {
 public:
  explicit Airfields(const Content& content);

  // Puts the group on a base of its command near the hex. Fails if none has room.
  void Station(AirGroupId group, Hex wanted, UnitId command, const SourcePlace& place);
  // Gives the unused airfields in play an empty base, and the bases in use the ground crews that their groups need.
  void Finish();

 private:
  struct Site {
    CityId city = 0;
    bool isTown = false;
    int groups = 0;
    int space = 0;  // taken
  };

  std::vector<Site> sites_;
};

}  // namespace qv
