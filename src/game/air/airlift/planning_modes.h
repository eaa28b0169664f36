// Planning an air transport on the map: freight to a friendly hex, a unit to an air base, or an airborne drop.
// A mode holds the plan of its kind; the plan table of the game record is what the air war flies.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/hex.h"
#include "game/air/airlift/cargo.h"
#include "game/air/airlift/transport_groups.h"
#include "game/data/hex_map.h"
#include "game/data/ids.h"

namespace qv {

enum class AirTransportKind : std::uint8_t { Freight, Unit, Airborne };
// "Freight", "Unit" or "Airborne", the kind's tab; a kind past the last reads as the last.
std::u16string_view AirTransportKindName(AirTransportKind kind);

struct hexCheck_s {
  std::function<bool(Hex)> passes;
  std::u16string_view message;
};

struct unitCheck_s {
  std::function<bool(UnitId)> passes;
  std::u16string_view message;
};

class AirTransportMode {
 public:
  AirTransportMode(const AirTransportMode&) = delete;
  AirTransportMode& operator=(const AirTransportMode&) = delete;
  virtual ~AirTransportMode() = default;

  AirTransportKind Kind() const { return kind_; }
  std::u16string Name() const { return std::u16string(AirTransportKindName(kind_)); }

  // The colour laid over a hex of the map while planning, ARGB; 0 for none.
  virtual std::uint32_t HexTint(Hex hex) const = 0;
  // Rebuilds the staging bases and the group list for the current plan, before the panel shows it.
  virtual void PrepareForPanel();

  // The checks stop at the first failure, which `report` shows as a timed message.
  bool IsValidDestination(Hex hex, bool report) const;
  bool IsValidStagingBase(UnitId unit, bool report) const;

  // A left click on the map. True when it moved a unit's airborne target, whose markers are then out of date.
  virtual bool SetDestination(Hex hex);
  // A right click on the map or a pick from the panel: a different valid base becomes the staging base.
  void PickStagingBase(UnitId base, bool check);
  virtual void SelectCargoUnit(UnitId unit) { SetCargoUnit(unit); }
  void SetCargoUnit(UnitId unit) { cargoUnit = unit; }
  void ToggleGroup(AirGroupId group) { groups.Toggle(group); }

  // The label of the staging bases' cargo column.
  virtual std::u16string_view KindLabel() const { return u"Unit"; }
  virtual bool IsTransportGroup(AirGroupId group) const;
  virtual bool IsPlanValid() const;
  virtual bool IsFreight() const { return false; }
  // Flies or schedules the plan, and has the next panel start afresh.
  virtual void Execute() = 0;
  virtual void CancelAirdrop() {}

  // Forgets the plan and empties the plan table.
  void ResetPlan();
  void RebuildStagingBases();
  // After the staging base changed: its first cargo unit becomes the cargo unit.
  virtual void SelectStagingBase();
  const StagingBase* FindStagingBase(UnitId base) const;
  bool HasStagingBaseAt(Hex hex) const;

  Hex destination;  // (0, 0): none
  UnitId stagingBase = 0;
  UnitId cargoUnit = 0;
  std::vector<std::unique_ptr<StagingBase>> stagingBases;
  TransportGroupList groups{*this};
  bool dropGridPending = true;

 protected:
  explicit AirTransportMode(AirTransportKind kind);
  virtual std::unique_ptr<StagingBase> MakeStagingBase(UnitId base) const;
  bool BasePlanValid() const;

  std::vector<hexCheck_s> destinationChecks_;
  std::vector<unitCheck_s> stagingBaseChecks_;

 private:
  AirTransportKind kind_;
};

class FreightAirTransportMode : public AirTransportMode {
 public:
  FreightAirTransportMode();
  std::uint32_t HexTint(Hex hex) const override;
  bool SetDestination(Hex hex) override;
  std::u16string_view KindLabel() const override { return u"Freight"; }
  bool IsTransportGroup(AirGroupId group) const override;
  bool IsFreight() const override { return true; }
  void Execute() override;

 protected:
  std::unique_ptr<StagingBase> MakeStagingBase(UnitId base) const override;
};

class UnitAirTransportMode : public AirTransportMode {
 public:
  UnitAirTransportMode();
  std::uint32_t HexTint(Hex hex) const override;
  bool IsPlanValid() const override;
  void Execute() override;

 protected:
  std::unique_ptr<StagingBase> MakeStagingBase(UnitId base) const override;
};

class AirborneTransportMode : public AirTransportMode {
 public:
  AirborneTransportMode();
  std::uint32_t HexTint(Hex hex) const override;
  void PrepareForPanel() override;
  bool SetDestination(Hex hex) override;
  void SelectCargoUnit(UnitId unit) override;
  bool IsPlanValid() const override;
  void Execute() override;
  void CancelAirdrop() override;
  void SelectStagingBase() override;

  // Whether the destination lies within the task-force radius of a friendly invasion target: the drop then waits
  // for the landing.
  bool IsNearInvasionTarget() const;
  // Marks the enemy hexes within 8 of the side's supplied combat units and within 1 of its invasion targets.
  void ComputeDropHexes();
  bool IsDropHex(Hex hex) const;

  int anchorRadius = 8;
  int taskForceRadius = 1;

 private:
  std::unique_ptr<StagingBase> MakeStagingBase(UnitId base) const override;
  void MarkDropArea(Hex centre, int radius);

  std::unique_ptr<MapGrid<std::uint8_t>> dropGrid_;  // nonzero: a valid drop hex
};

// What the plan table's marked transports lift in one sortie, in loads of 500 pounds.
int AirTransportLoadCapacity();

// The three modes, Freight, Unit and Airborne, while the map plans air transports; empty otherwise.
inline std::vector<std::unique_ptr<AirTransportMode>> gAirTransportModes;
inline std::uint8_t gAirTransportModeIndex = 0;  // the selected mode
// The next panel build resets every mode's plan.
inline bool gAirTransportReset = false;
// Freight transports fly again while their groups have ready aircraft.
inline bool gMultipleTransportMissions = false;

// Makes the three modes when there are none.
void CreateAirTransportModes();
// Deletes them, and has the next build start afresh.
void DiscardAirTransportModes();
// Null when there are no modes.
AirTransportMode* SelectedAirTransportMode();

}  // namespace qv
