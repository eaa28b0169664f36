#pragma once

#include <span>
#include <vector>

#include "engine/hex.h"
#include "game/data/ids.h"

namespace qv {

// A rectangle of hexes, edges included.
struct HexBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  Hex Centre() const { return {left + (right - left) / 2, top + (bottom - top) / 2}; }
  friend bool operator==(const HexBox&, const HexBox&) = default;
};

// The box around some air bases; `widen` adds a hex on each side, short of the map's edges.
HexBox ComputeHexBounds(std::span<const UnitId> bases, bool widen);

struct transferDest_s {
  std::vector<AirGroupId> groups;
  UnitId base = 0;
};

// The moves between air bases that are planned for one AOG. Derived from the groups' `transferTo`; never saved.
struct transferPlan_c {
  std::vector<transferDest_s> destinations;
  HexBox targetRect;
  std::vector<UnitId> targetBases;
  bool active = false;

  // Rebuilds the destinations from the groups of its AOG.
  void Rebuild(AirDivId owner);
  // Appends a destination.
  void AddDestination(const transferDest_s& destination);
  // Fills targetBases from a box of hexes and answers their free capacity.
  int CollectTargetBases(AirDivId owner, const HexBox& box);
  // Turns targetBases into destinations that have no groups yet.
  void AddTargetBases();
  // Plans a group's transfer to the destination with the most room; false when it stays where it is.
  bool AssignAirGroup(AirDivId owner, AirGroupId group);
  // Drops the destinations at one base.
  void RemoveBase(UnitId base);
  // Drops every destination, and the planned transfers of the groups listed in them.
  void Clear();
};

}  // namespace qv
