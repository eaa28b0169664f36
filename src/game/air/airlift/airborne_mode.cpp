// Dropping an airborne unit onto an enemy hex near the front or near the target of a friendly landing.

#include "game/air/airlift/plan_tints.h"
#include "game/air/airlift/planning_modes.h"
#include "game/air/transport.h"
#include "game/data/air_group.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/terrain.h"
#include "game/data/unit.h"
#include "game/frontend.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/move/rail_loading.h"
#include "game/rules/naval/task_forces.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_position.h"

namespace qv {
namespace {

// A drop area can grow only around a supplied combat unit of the side that stands on land, is not
// loaded and is not a headquarters.
bool IsDropAnchor(UnitId id) {
  const unit_s& u = gUnits[id];
  return u.player == gGame.side && u.hq < 1 && u.x > 0 && IsUnitOnMap(id) && u.inSupply > 0 &&
         !HexIsWater(GetUnitHex(id)) && u.loaded < 1 && IsCombatUnit(id);
}

// The side's landings whose task force is on the map, by target hex.
template <class Visit>
void ForEachInvasionTarget(Visit visit) {
  for (const TaskForcePlan& plan : gTaskForcePlans) {
    if (!IsUnitOnMap(plan.taskForce) || gUnits.get(plan.taskForce).player != gGame.side) continue;
    if (IsHexOnMap(plan.landing)) visit(plan.landing);
  }
}

}  // namespace

// Adds the airdrop's own conditions to the lists of checks, each with the text that explains a
// refusal. Some checks capture this and so read the staging base and the drop grid as they are
// when the check runs. The object must therefore stay where it was built.
AirborneTransportMode::AirborneTransportMode()
    : AirTransportMode(AirTransportKind::Airborne), dropGrid_(std::make_unique<MapGrid<std::uint8_t>>()) {
  stagingBaseChecks_.push_back({HasAirdropCapableUnitAtBase, u"Must have a unit capable for airdrop"});
  destinationChecks_.push_back(
      {[this](Hex hex) { return hex != GetUnitHex(stagingBase); }, u"Can't be a hex of a staging base"});
  destinationChecks_.push_back(
      {[](Hex hex) { return HexController(hex) != gGame.side; }, u"Can't be a friendly controlled hex"});
  destinationChecks_.push_back(
      {[](Hex hex) { return HexTerrain(hex) != kTerrainMountain; }, u"Can't be a MOUNTAIN hex"});
  destinationChecks_.push_back(
      {[](Hex hex) { return HexTerrain(hex) != kTerrainImpassable; }, u"Can't be an IMPASSABLE hex"});
  destinationChecks_.push_back({[this](Hex hex) { return IsDropHex(hex); }, u"Must be a valid airdrop hex"});
}

std::uint32_t AirborneTransportMode::HexTint(Hex hex) const {
  // The order matters: a staging base keeps its blue even though it is not a valid target.
  if (HasStagingBaseAt(hex)) return plan_tint::kBlue;
  if (IsValidDestination(hex, false)) return plan_tint::kNone;
  return HexController(hex) == gGame.side ? plan_tint::kFaintRed : plan_tint::kRed;
}

void AirborneTransportMode::PrepareForPanel() {
  // The grid is rebuilt only when marked as pending, and before the base class prepares, so that a
  // test of a drop hex made from there sees the new grid.
  if (dropGridPending) {
    ComputeDropHexes();
    dropGridPending = false;
  }
  AirTransportMode::PrepareForPanel();
}

// The target is taken as clicked: the tint, the panel and the plan's validity tell whether it can be dropped on.
bool AirborneTransportMode::SetDestination(Hex hex) {
  // Without a unit only the plan's target moves. True is returned only when a unit's own target
  // has been set.
  if (cargoUnit <= 0) {
    destination = gGame.transportStack.target = hex;
    return false;
  }
  unit_s& unit = gUnits[cargoUnit];
  // A unit already waiting to jump keeps its target until CancelAirdrop clears the flag.
  if (unit.jump != 0) return false;
  // The player is asked only when there is preparation to lose, and a refusal leaves target and
  // preparation as they were.
  if (unit.paraPrep >= 1 && !gFrontend->ShowMessage(u"Set new airdrop destination hex?")) return false;
  destination = gGame.transportStack.target = hex;
  unit.ptx = static_cast<std::int16_t>(hex.x);
  unit.pty = static_cast<std::int16_t>(hex.y);
  // A new target costs half the preparation, except on the first turn of a scenario that starts prepared.
  if (gGame.turn == 1 && gGame.startPreparation != 0) {
    unit.paraPrep = gGame.startPreparation;
  } else {
    // Rounded down: a preparation of 45 becomes 22, and 1 becomes 0.
    unit.paraPrep = static_cast<std::uint8_t>(unit.paraPrep / 2);
  }
  return true;
}

void AirborneTransportMode::SelectCargoUnit(UnitId unit) {
  const unit_s& u = gUnits.get(unit);
  const Hex target{u.ptx, u.pty};
  // Set before SetCargoUnit runs, so that the call finds the new unit's target and not that of the
  // unit chosen before. A unit without a target on the map gets the default hex.
  destination = IsHexOnMap(target) ? target : Hex{};
  SetCargoUnit(unit);
}

void AirborneTransportMode::SelectStagingBase() {
  AirTransportMode::SelectStagingBase();
  // With no staging base found, the destination is left as the base class set it.
  if (FindStagingBase(stagingBase) == nullptr) return;
  const unit_s& u = gUnits.get(cargoUnit);
  const Hex target{u.ptx, u.pty};
  if (AirborneUnit(cargoUnit, true).IsEligible() && IsHexOnMap(target)) destination = target;
}

bool AirborneTransportMode::IsPlanValid() const {
  const AirborneUnit unit(cargoUnit, true);
  // The sortie factor stretches the lift: with a capacity of 100 and a factor of 2, a unit with a
  // load cost of up to 200 can go.
  return BasePlanValid() && IsDropHex(destination) &&
         UnitLoadCost(cargoUnit, true) <= AirTransportLoadCapacity() * unit.SortieFactor() && unit.IsReady();
}

bool AirborneTransportMode::IsNearInvasionTarget() const {
  bool near = false;
  // One landing within the radius is enough; with no landing the result is false and the drop is
  // flown at once.
  ForEachInvasionTarget([&](Hex target) { near = near || MapHexSteps(destination, target) <= taskForceRadius; });
  return near;
}

void AirborneTransportMode::Execute() {
  if (IsNearInvasionTarget()) {
    // The drop waits for the landing; its groups are kept for it.
    unit_s& unit = gUnits[cargoUnit];
    // ExecutePendingDrops looks for this flag together with the target that SetDestination stored
    // in the unit.
    unit.jump = 1;
    unit.cur = 0;
    const hexUnitList_s& plan = gGame.transportStack;
    // Drop later finds its aircraft by this field, so only the groups switched on in the plan are
    // booked.
    for (int i = 0; i < plan.Size(); ++i)
      if (plan.ids[i] > 0 && plan.flags[i] != 0) gAirGroups[plan.ids[i]].passenger = static_cast<int16_t>(cargoUnit);
  } else {
    ExecuteAirTransport(destination, cargoUnit);
  }
  gAirTransportReset = true;
}

// Undoes a waiting drop by releasing the unit and its groups. The target and the preparation are
// kept, so the same drop can be ordered again.
void AirborneTransportMode::CancelAirdrop() {
  unit_s& unit = gUnits[cargoUnit];
  unit.jump = 0;
  unit.cur = 1;
  for (const AirGroupId id : AirGroupIds())
    if (gAirGroups[id].passenger == cargoUnit) gAirGroups[id].passenger = 0;
  gAirTransportReset = true;
}

std::unique_ptr<StagingBase> AirborneTransportMode::MakeStagingBase(UnitId base) const {
  return std::make_unique<UnitBase>(base, destination, IsAirdropCapableUnit);
}

bool AirborneTransportMode::IsDropHex(Hex hex) const {
  // The range test must come first; a hex off the grid is simply no drop hex.
  return MapGrid<std::uint8_t>::contains(hex) && dropGrid_->get(hex) != 0;
}

void AirborneTransportMode::ComputeDropHexes() {
  // MarkDropArea only ever sets hexes, so old areas would remain without this.
  std::fill(dropGrid_->begin(), dropGrid_->end(), std::uint8_t{0});
  for (const UnitId id : CountedUnitIds())
    if (IsDropAnchor(id)) MarkDropArea(GetUnitHex(id), anchorRadius);
  ForEachInvasionTarget([this](Hex target) { MarkDropArea(target, taskForceRadius); });
}

// Scans the square around the centre and lets the step count trim it to the true radius: a radius
// of 3 looks at 49 hexes and marks those within 3 steps.
void AirborneTransportMode::MarkDropArea(Hex centre, int radius) {
  for (int x = centre.x - radius; x <= centre.x + radius; ++x) {
    for (int y = centre.y - radius; y <= centre.y + radius; ++y) {
      const Hex hex{x, y};
      // Areas overlap, and a hex already marked needs no second distance check.
      if (!MapGrid<std::uint8_t>::contains(hex) || (*dropGrid_)[hex] != 0) continue;
      // This goes by the hex's owner, while the destination check in the constructor goes by its
      // controller; a target has to pass both.
      if (HexOwner(hex) != gGame.side && MapHexSteps(centre, hex) <= radius) (*dropGrid_)[hex] = 1;
    }
  }
}

}  // namespace qv
