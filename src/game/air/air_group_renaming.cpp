/*
 * Gives an air group the lowest-numbered free name of a designation and logs the change if it had
 * a name before. RenameAirGroup gets the name from LowestFreeName, which first collects the names
 * and numbers of the other groups through NamesOfOtherGroups and then tries 1, 2, 3 and so on. The
 * global group record is written only at the end, so the log still has the old name to show.
 */
#include <string>
#include <unordered_set>

#include "engine/random.h"
#include "game/air/air_group_changes.h"
#include "game/air/air_group_queries.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/log/game_log.h"

namespace qv {
namespace {

// Now and then an ordinary group gets a number that one of another designation has too.
constexpr int kSharedNumberPercent = 3;

using GroupName = decltype(airGroup_s::name);

// The text before the first space, so "12 G..." gives "12". A name without a space is its own
// number.
std::string_view NumberOf(std::string_view name) { return name.substr(0, name.find(' ')); }

// The sets hold views into the names in gAirGroups, so they must not be used after one of those
// names has been written.
struct NamesInUse {
  std::unordered_set<std::string_view> names;
  std::unordered_set<std::string_view> numbers;  // among the groups of the same nation and size
};

NamesInUse NamesOfOtherGroups(AirGroupId renamed) {
  NamesInUse used;
  for (AirGroupId id : AirGroupIds()) {
    const airGroup_s& other = gAirGroups[id];
    // The group's own name does not block it, so it can get its present number again. Slots
    // without an aircraft type hold no name that counts.
    if (id == renamed || other.airType < 1) continue;
    used.names.insert(other.name);
    if (other.nat == gAirGroups[renamed].nat && other.type == gAirGroups[renamed].type)
      used.numbers.insert(NumberOf(other.name));
  }
  return used;
}

GroupName LowestFreeName(AirGroupId id, std::string_view designation) {
  const NamesInUse used = NamesOfOtherGroups(id);
  const bool guards = gAirGroups[id].guards != 0;
  for (int number = 1;; ++number) {
    GroupName name;
    name = std::to_string(number).append(guards ? " G" : " ").append(designation);
    // The draw is made anew for each number tried. Guards groups skip it and need only a full name
    // that is unused, so a guards group can be number 1 beside an ordinary number 1.
    const bool mayShareNumber = guards || RandomBelow(100) < kSharedNumberPercent;
    if (mayShareNumber ? !used.names.contains(name) : !used.numbers.contains(NumberOf(name))) return name;
  }
}

}  // namespace

void RenameAirGroup(AirGroupId id, std::string_view designation) {
  airGroup_s& group = gAirGroups[id];
  const GroupName name = LowestFreeName(id, designation);
  if (!group.name.empty()) {
    const aircraft_s& model = gAircraft.get(group.airType);
    AddGameEvent(LogCategory::Rename, u"%s renamed to %s (%s:%s)", group.name, name, model.name,
                 AircraftTypeName(model.type));
  }
  group.name = name;
}

}  // namespace qv
