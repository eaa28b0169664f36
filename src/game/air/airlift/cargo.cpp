// What an air transport can carry, and the air bases it can start from.

#include "game/air/airlift/cargo.h"

#include "game/combat/record/combat_predicates.h"
#include "game/data/city.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/rules/hex/hex_distance.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/unit/unit_position.h"

namespace qv {

// Decides which ground units an air transport may lift and records what each candidate base has to
// offer. The two filter functions wrap a unit id in a temporary object and ask it whether the unit
// is eligible; CargoUnitsAt puts the counted units on a base's hex through such a filter. UnitBase
// and FreightBase take their cargo once, in the constructor, so later changes to units or depots
// show only after the bases are made again.
bool TransportUnit::IsEligible() const {
  const unit_s& u = gUnits.get(unit);
  return u.motorized <= 0 && u.cur >= 1 && u.jump == 0 && u.loaded == 0;
}

bool AirborneUnit::IsReady() const { return gUnits.get(unit).paraPrep >= threshold; }

bool AirborneUnit::IsEligible() const {
  const unit_s& u = gUnits.get(unit);
  if (u.loaded != 0 || ToeOf(u).type != kToeTypeParachute) return false;
  // Brigades and smaller only.
  if (UnitSizeClass(unit) <= 3) return false;
  // A unit with `jump` set passes even with `cur` at 0, whereas TransportUnit turns it away.
  return (u.cur >= 1 || u.jump != 0) && IsUnitAtFullStrength(unit);
}

bool IsTransportableUnit(UnitId unit) { return TransportUnit(unit, true).IsEligible(); }
bool IsAirdropCapableUnit(UnitId unit) { return AirborneUnit(unit, true).IsEligible(); }

std::vector<UnitId> CargoUnitsAt(UnitId base, CargoFilter filter) {
  std::vector<UnitId> units;
  const Hex hex = GetUnitHex(base);
  for (const UnitId id : CountedUnitIds()) {
    const unit_s& u = gUnits[id];
    if (u.x == hex.x && u.y == hex.y && filter(id)) units.push_back(id);
  }
  return units;
}

bool HasTransportableUnitAtBase(UnitId base) { return !CargoUnitsAt(base, IsTransportableUnit).empty(); }
bool HasAirdropCapableUnitAtBase(UnitId base) { return !CargoUnitsAt(base, IsAirdropCapableUnit).empty(); }

// The division is by ten and the cast drops the fraction, so 57 tenths are stored as 5 hexes.
StagingBase::StagingBase(UnitId base, Hex destination)
    : base(base),
      distance(IsHexOnMap(destination) ? static_cast<int>(UnitToHexDistanceTenths(base, destination) / 10) : -1) {}

UnitBase::UnitBase(UnitId base, Hex destination, CargoFilter filter)
    : StagingBase(base, destination), units(CargoUnitsAt(base, filter)), filter(filter) {}

FreightBase::FreightBase(UnitId base, Hex destination)
    : StagingBase(base, destination), freight(gCities.get(gUnits.get(base).atCity).freight) {}

}  // namespace qv
