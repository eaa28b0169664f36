#pragma once

#include "game/data/ids.h"

namespace qv {

// A group's figures with the load-out that it flies with.

// Miles per hour at an altitude in feet; 0 asks for the best altitude.
int AirGroupMaxSpeed(AirGroupId group, int altitude = 0);
// Feet per minute.
int AirGroupClimbRate(AirGroupId group);
// Feet.
int AirGroupMaxAltitude(AirGroupId group);
// The manoeuvre rating.
int AirGroupManeuver(AirGroupId group);
// Miles, out and back together; a hex is ten miles, so / 20 gives the hexes it can reach and return from.
int AirGroupRange(AirGroupId group);
// The hexes within which it can fight: a quarter of its range for fighters, a third for others.
int AirGroupCombatRadius(AirGroupId group);
// Pounds of ammunition for one aircraft's sortie.
int AirGroupSortieAmmo(AirGroupId group);
// Pounds of fuel for one aircraft's sortie.
int AirGroupSortieFuel(AirGroupId group);

// What a load-out is chosen for.
enum LoadoutGoal : int {
  kGoalNone,
  kGoalRange,
  kGoalRangeWithLoad,
  kGoalMaxLoad,
  kGoalAmmo,
  kGoalFuel,
  kGoalSpeed,
  kGoalLowRecon,
  kGoalHighRecon,
  kGoalRadar,
  kGoalNaval,
  kGoalNavalRange,
  kGoalMidRecon,
};

// The goal by which a group's automatic load-out is chosen.
LoadoutGoal ChooseLoadout(AirGroupId group);
// The load-out (0 to 4) of the group's model that serves a goal best; -1 when none does.
int BestLoadoutForMission(AirGroupId group, int goal);
// The load-out (0 to 4) that the group flies: the one chosen for it, else the one its mission calls for; -1 for none.
int LoadoutInUse(AirGroupId group);

// A model's speed in miles per hour at an altitude in feet.
int AircraftSpeedAtAltitude(AircraftId model, int altitude);

}  // namespace qv
