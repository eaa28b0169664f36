// What an air transport can carry, and the air bases it can start from.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/hex.h"
#include "game/data/ids.h"

namespace qv {

// A ground unit looked at as the load of a transport; made where needed and thrown away.
class TransportUnit {
 public:
  TransportUnit(UnitId unit, bool selected) : unit(unit), selected(selected) {}
  virtual ~TransportUnit() = default;

  // How many times the planned capacity may fly to lift it.
  virtual int SortieFactor() const { return 2; }
  virtual bool IsReady() const { return false; }
  // Not motorised, with move points left, not scheduled for a drop and not loaded.
  virtual bool IsEligible() const;

  UnitId unit;
  bool selected;  // the plan's cargo unit
};

// A parachute brigade or smaller at full strength, ready once its airborne preparation reaches the threshold.
class AirborneUnit : public TransportUnit {
 public:
  static constexpr std::uint8_t kReadyPreparation = 50;

  AirborneUnit(UnitId unit, bool selected) : TransportUnit(unit, selected) {}
  int SortieFactor() const override { return 1; }
  bool IsReady() const override;
  bool IsEligible() const override;

  std::uint8_t threshold = kReadyPreparation;
};

bool IsTransportableUnit(UnitId unit);
bool IsAirdropCapableUnit(UnitId unit);

using CargoFilter = bool (*)(UnitId);
// The units whose stored position is the base's hex and that pass the filter, in id order.
std::vector<UnitId> CargoUnitsAt(UnitId base, CargoFilter filter);
// Whether a unit that can be flown, or dropped, stands on the base's hex.
bool HasTransportableUnitAtBase(UnitId base);
bool HasAirdropCapableUnitAtBase(UnitId base);

// A friendly air base that a plan may start from.
class StagingBase {
 public:
  // `destination` off the map leaves the distance at -1.
  StagingBase(UnitId base, Hex destination);
  virtual ~StagingBase() = default;

  // What the base lists in its cargo column: units, or freight / 4.
  virtual int CargoAmount() const { return 0; }
  virtual UnitId FirstCargoUnit() const { return 0; }
  virtual std::vector<UnitId> CargoUnits() const { return {}; }

  UnitId base;
  int distance;  // hexes to the destination, truncated
};

// A base with the units on its hex that pass the filter, in id order, as they were when it was made.
class UnitBase : public StagingBase {
 public:
  UnitBase(UnitId base, Hex destination, CargoFilter filter);

  int CargoAmount() const override { return static_cast<int>(units.size()); }
  UnitId FirstCargoUnit() const override { return units.empty() ? 0 : units.front(); }
  std::vector<UnitId> CargoUnits() const override { return units; }

  std::vector<UnitId> units;
  CargoFilter filter;
};

// A base with the freight of its depot, as it was when it was made.
class FreightBase : public StagingBase {
 public:
  FreightBase(UnitId base, Hex destination);
  int CargoAmount() const override { return freight / 4; }

  int freight;
};

}  // namespace qv
