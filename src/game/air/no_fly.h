// Why an air group of a directive stayed on the ground: the checks that refused it, and the record of them that
// the directive screen lists.
#pragma once

#include <cstdint>
#include <vector>

#include "game/air/directive_groups.h"
#include "game/data/ids.h"
#include "game/data/sides.h"

namespace qv {

// The reasons an air group keeps of its last air execution, as the directive screen names them.
enum NoFlyReason : std::uint8_t {
  kNoFlyUnnamed = 0,  // a refusal that the screen has no reason for
  kNoFlyNoReadyAircraft = 1,
  kNoFlyIncompatibleType = 2,
  kNoFlyDayNight = 3,
  kNoFlyLowAmmo = 4,
  kNoFlyLowFuel = 5,
  kNoFlyOutOfRange = 6,
  kNoFlyTooHigh = 7,
  kNoFlyTooFewAircraft = 8,
  kNoFlyBadWeather = 9,
  kNoFlyNavalOnly = 10,
  kNoFlyNoMileage = 11,
  kNoFlyFighterBomberSetting = 12,
  kNoFlyResting = 13,
  kNoFlyTraining = 14,
};

// The checks that refused an air group a flight, in the order they were made.
class FlightRefusals {
 public:
  // Notes a check; when it failed, the group is refused and the reason, if it has one, is kept.
  void Check(bool passed, NoFlyReason reason);
  // The other's refusals, after these.
  void Add(const FlightRefusals& other);

  bool Refused() const { return refused_; }
  // Each named reason once, in the order met.
  const std::vector<NoFlyReason>& Reasons() const { return reasons_; }

 private:
  bool refused_ = false;
  std::vector<NoFlyReason> reasons_;
};

// Adds the reasons to the group's record of the role: each once, after those it holds, while there is room. A group
// that has flown in the role in this execution keeps none for it.
void RecordNoFlyReasons(AirGroupId group, DirectiveRole role, const FlightRefusals& refusals);
void RecordNoFlyReason(AirGroupId group, DirectiveRole role, NoFlyReason reason);
// The group flew a mission in the role: whatever kept it at home before, in this directive or another that lists
// it, is forgotten for the role until the next execution.
void NoteFlownRole(AirGroupId group, DirectiveRole role);
// Forgets why the side's groups did not fly, and who flew, as its air execution begins.
void ClearNoFlyReasons(Side side);

}  // namespace qv
