// What air groups and their aircraft are called and worth, and what replaces them.
#include <cstdint>

#include "game/air/air_group_queries.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/dates.h"
#include "game/data/names.h"
#include "game/data/pools.h"

namespace qv {
namespace {

// Bounds the walk in FindAircraftUpgrade, which would otherwise not end if phased-out models
// pointed to each other in a circle.
constexpr int kMostUpgradeLinks = 5;
constexpr int kLargeStock = 100;

// Zero without ready aircraft, and with it each of the three values below. The 64-bit result also
// widens the products built on it.
std::int64_t Proficiency(AirGroupId group) { return gAirGroups[group].exp * gAirGroups[group].ready; }

std::int64_t CruisingPower(AirGroupId group, const aircraft_s& model) {
  // The division comes before the range and drops its remainder, so reordering changes results.
  // Speed 200, experience 60, 20 ready and range 600 give 200 * 1,200 / 300 * 600 = 480,000.
  return model.cruSpeed * Proficiency(group) / 300 * model.range;
}

bool IsBeingPhasedOut(AircraftId id) {
  const aircraft_s& model = gAircraft[id];
  const Date today = GetCurrentDate();
  const bool lastMonth = today.year == model.lastYear && today.month == model.lastMonth;
  // True only in the model's last month, before that month's last day, and while its own nation
  // holds at least 100 in the pool.
  return lastMonth && today.day < DaysInMonth(today.year, today.month) && gAircraftPools[model.nat][id] >= kLargeStock;
}

}  // namespace

std::string_view AircraftTypeName(int aircraftType) { return gAircraftTypeNames[aircraftType]; }

bool AircraftNameContains(AircraftId aircraft, std::string_view text) {
  return gAircraft.get(aircraft).name.contains(text);
}

bool AirGroupNameContains(AirGroupId group, std::string_view text) { return gAirGroups.get(group).name.contains(text); }

int AirGroupFighterValue(AirGroupId group, AircraftId aircraft) {
  const aircraft_s& model = gAircraft[aircraft];
  const std::int64_t agility = model.mvr * Proficiency(group) / 30;
  // With manoeuvre 30, experience 60 and 20 ready, agility is 1,200; speed 300, range 600 and
  // climb 3,000 then make it 12.
  return static_cast<int>(agility * model.maxSpeed / 300 * model.range / 600 * model.climb / 300'000);
}

int AirGroupBomberValue(AirGroupId group, AircraftId aircraft) {
  const aircraft_s& model = gAircraft[aircraft];
  const std::int64_t power = CruisingPower(group, model) / 600;
  // A cruising power of 480,000 is worth 8, or 6 for a level bomber, which counts for three
  // quarters.
  return static_cast<int>((model.type == kAircraftLevelBomber ? power * 3 / 4 : power) / 100);
}

int AirGroupSupportValue(AirGroupId group, AircraftId aircraft) {
  return static_cast<int>(CruisingPower(group, gAircraft[aircraft]) / 60'000);
}

AircraftId FindAircraftUpgrade(AircraftId aircraft) {
  AircraftId upgrade = gAircraft[aircraft].upgrade;
  for (int link = 0; link < kMostUpgradeLinks; ++link) {
    // The id is checked first because it indexes the table next. A model that names itself as its
    // upgrade ends the chain and is returned.
    if (!AircraftIds().contains(upgrade) || gAircraft[upgrade].upgrade == upgrade || !IsBeingPhasedOut(upgrade)) break;
    upgrade = gAircraft[upgrade].upgrade;
  }
  return upgrade;
}

}  // namespace qv
