// The air groups that can fly a planned transport, and which of them the plan table sends.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/hex.h"
#include "game/data/ids.h"

namespace qv {

class AirTransportMode;

struct transportGroupEntry_s {
  AirGroupId group = 0;
  int distance = -1;  // hexes from its base through the staging base to the destination; -1 without a destination
  int travelPercent = 0;
  std::uint8_t selected = 0;
  std::uint8_t inPlan = 0;  // chosen by the air war to fly this transport
};

class TransportGroupList {
 public:
  explicit TransportGroupList(const AirTransportMode& owner) : owner_(&owner) {}

  // Lists the side's groups that can fly the mode's transports and has the air war choose those that would fly from
  // the staging base to the destination. Skipped once after a manual change of the selection, which so survives.
  void Rebuild(UnitId stagingBase, Hex destination, UnitId cargo);
  // The group's entry, made when it has none.
  transportGroupEntry_s& Add(AirGroupId group, UnitId stagingBase, Hex destination);
  void Clear();

  // In loads of 500 pounds: what the selected planned transports and bombers lift, at least 1 when anything.
  int Capacity() const;
  // Ready aircraft of the selected groups: transports and bombers, and the others.
  int TransportPlanes() const;
  int EscortPlanes() const;

  // Selects or deselects every planned group, in the plan table too.
  void SetAllSelected(bool selected);
  // Inverts one group's selection; false when it is not listed.
  bool Toggle(AirGroupId group);

  bool AllPlannedSelected() const;
  bool AnyPlannedSelected() const;

  std::vector<transportGroupEntry_s> entries;
  bool rebuildArmed = true;

 private:
  void SetPlanFlag(AirGroupId group, bool selected);

  const AirTransportMode* owner_;
};

// Planned before the others, then selected, then by aircraft role from the highest, then the nearest, or without a
// destination the most untravelled ready aircraft.
bool CompareTransportGroups(const transportGroupEntry_s& a, const transportGroupEntry_s& b, Hex destination);

// Whether an aircraft role carries freight: transports and level bombers.
bool CarriesFreight(AirGroupId group);
// Whether a group can carry troops: transports of a load of 2,000 pounds or more.
bool CarriesTroops(AirGroupId group);

}  // namespace qv
