/*
 * Works out an air group's proper size, duty, presence and weight from its record, its aircraft
 * model and the size table of the model's profile. ModelOf is the step from group to model that
 * most of these rules share, and the proper size feeds both the depletion test and the base space.
 * InAirTransportMode stands apart: it asks about the state of the game and can change it.
 */
#include <algorithm>

#include "game/air/air_base.h"
#include "game/air/air_group.h"
#include "game/air/airlift/planning_modes.h"
#include "game/air/transport.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/city.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/date_steps.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/run_flags.h"

namespace qv {

namespace {

const aircraft_s& ModelOf(AirGroupId group) { return gAircraft.get(gAirGroups[group].airType); }

bool HasRowBegun(const airType_s& profile, int row, Date date) {
  // A row without a year never begins. Day 0 lets a row begin with the first day of its month.
  return profile.toeYear[row] > 0 && date >= Date{profile.toeYear[row], profile.toeMonth[row], 0};
}

}  // namespace

int GetAirGroupToeSize(AirGroupId id) {
  const airGroup_s& group = gAirGroups[id];
  if (group.airType < 1 || group.type == 0) return 1;
  const airType_s& profile = gAirTypes.get(ModelOf(id).airProfile);
  // Group sizes beyond the table's last column use that column.
  const int column = std::min<int>(group.type, profile.toeSize[0].size() - 1);
  if (profile.toeYear[1] == 0) return profile.toeSize[0][column];

  // A group on its way is sized by the table in force when it arrives: a delay of 4 looks 3 weeks
  // ahead.
  const Date date = group.delay > 1 ? AddWeeksToDate(GetCurrentDate(), group.delay - 1) : GetCurrentDate();
  // Searches from the last row back to one that has begun. Row 0 is the fallback and its date is
  // not tested.
  int row = profile.toeSize.size() - 1;
  while (row > 0 && !HasRowBegun(profile, row, date)) --row;
  return profile.toeSize[row][column];
}

AirDutyClass GetAirGroupDutyClass(AirGroupId id) {
  const airGroup_s& group = gAirGroups[id];
  // The order decides: a group that both rests and trains counts as resting. A delay of 1 passes
  // here, though IsAirGroupPresent still calls such a group absent.
  if (group.delay > 1) return kDutyNotArrived;
  if (group.restPct > 0) return kDutyRest;
  if (group.trainPct > 0) return kDutyTraining;
  if (FliesByDayOnly(id)) return kDutyDayOnly;
  // Relies on the night duty classes following kDutyDayAndNight in the order of the nightFly
  // values.
  return static_cast<AirDutyClass>(kDutyDayAndNight + group.nightFly);
}

bool IsAirGroupDepleted(AirGroupId group) {
  // The threshold is rounded down. At a proper size of 30, an Axis group is depleted below 7
  // aircraft and another below 10.
  return AirGroupAircraftCount(group) < GetAirGroupToeSize(group) / (gAirGroups[group].player == kSideAxis ? 4 : 3);
}

bool IsAirGroupPresent(AirGroupId id) {
  const airGroup_s& group = gAirGroups[id];
  return group.delay < 1 && group.theaterBox < 1 && group.renameGroup < 1 && IsUnitOnMap(group.base);
}

int AirGroupAircraftCount(AirGroupId id) {
  const airGroup_s& group = gAirGroups[id];
  return group.flying + group.ready + group.reserve + group.damaged;
}

int AirGroupAircraftRole(AirGroupId group) { return ModelOf(group).type; }

bool FliesByDayOnly(AirGroupId group) {
  const int role = AirGroupAircraftRole(group);
  return role == kAircraftRecon || role == kAircraftPatrol;
}

int AirGroupWeightedAircraft(AirGroupId group, bool byToe) {
  const int engines = ModelOf(group).engineNum;
  // Engines 0 to 4 give factors 1, 1, 2, 2 and 3, so 12 four-engined aircraft weigh 36.
  const int engineFactor = std::max(engines > 2 ? engines - 1 : engines, 1);
  return (byToe ? GetAirGroupToeSize(group) : AirGroupAircraftCount(group)) * engineFactor;
}

int AirGroupBaseSpace(AirGroupId group) { return AirGroupWeightedAircraft(group, /*byToe=*/true); }

int AirGroupCommandPointCost(AirGroupId group) {
  const int size = gAirGroups[group].type;
  return size <= kAirSizeGroup ? 9 : size == kAirSizeSquadron ? 3 : 1;
}

int AirBaseCapacity(UnitId base) {
  constexpr Array<int, 4> kCapacityBySize = {{1, 100, 200, 400}};
  const int size = gCities.get(gUnits.get(base).atCity).abSize;
  // Base sizes above 3 get the capacity of size 3.
  return kCapacityBySize[std::min(size, kCapacityBySize.size() - 1)];
}

bool InAirTransportMode() {
  // Asking has a side effect: in any other map mode the air transport planning modes are
  // discarded.
  if (gGame.mapMode != MapMode::AirTransport) DiscardAirTransportModes();
  return gGame.mapMode == MapMode::AirTransport && gGame.gameState == GameState::Play && !gAirAssistRunning &&
         !gGame.logisticsRunning;
}

}  // namespace qv
