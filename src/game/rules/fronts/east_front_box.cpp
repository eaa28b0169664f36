/*
 * Picks out the German units and air groups whose delay marks them as being in the box, and
 * supplies small helpers for its turn.
 */
#include "game/rules/fronts/east_front_box.h"

#include "engine/random.h"
#include "game/data/air_group.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"

namespace qv {
namespace {

template <class Records>
std::vector<int> GermansInTheBox(const Records& records, IdRange ids) {
  std::vector<int> found;
  for (int id : ids) {
    if (records[id].nat == kNationGermany && records[id].delay == kDelayEastFront) found.push_back(id);
  }
  return found;
}

}  // namespace

std::vector<UnitId> EastFrontUnits() { return GermansInTheBox(gUnits, UnitIds()); }

std::vector<AirGroupId> EastFrontAirGroups() { return GermansInTheBox(gAirGroups, AirGroupIds()); }

bool IsRefittingAtFront(UnitId unit) { return gGame.unitStatus[unit] == UnitStatus::Refit; }

bool RollsUnder(int firstBound, int secondBound) {
  // The first draw has its own statement because C++ leaves the order of two calls within one
  // comparison open. Equal draws count as false.
  const int first = RandomBelow(firstBound);
  return first < RandomBelow(secondBound);
}

}  // namespace qv
