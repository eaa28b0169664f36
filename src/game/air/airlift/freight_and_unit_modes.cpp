// Flying freight to a friendly hex, and lifting a ground unit to a hex at a friendly air base.

#include "game/air/air_base.h"
#include "game/air/airlift/plan_tints.h"
#include "game/air/airlift/planning_modes.h"
#include "game/air/transport.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/move/rail_loading.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"

namespace qv {
namespace {

// Supplies the rules of two planning modes, freight and ground unit. Each constructor appends its
// own checks to those the base class has already added, so the general reasons for a refusal are
// reported first. The staging bases are made with the mode's current destination, and the map
// tints show which hexes can serve. Execute hands the plan to the air supply or air transport
// routine and then raises gAirTransportReset.
constexpr unsigned kLeastDepotFreight = 400;
constexpr int kHexStackLimit = 3;

bool HasDepotFreight(UnitId base) {
  return static_cast<unsigned>(gCities.get(gUnits.get(base).atCity).freight) >= kLeastDepotFreight;
}

bool IsHostileOrWater(Hex hex) { return HexController(hex) != gGame.side || HexIsWater(hex); }

}  // namespace

FreightAirTransportMode::FreightAirTransportMode() : AirTransportMode(AirTransportKind::Freight) {
  stagingBaseChecks_.push_back({HasDepotFreight, u"Must have a depot with 400 freight"});
  destinationChecks_.push_back({[](Hex hex) { return HexController(hex) == gGame.side; }, u"Must be a friendly hex"});
}

std::uint32_t FreightAirTransportMode::HexTint(Hex hex) const {
  // This test comes first, so an air base on a hex of another controller is red and never reaches
  // the base colours.
  if (IsHostileOrWater(hex)) return plan_tint::kRed;
  const UnitId base = HexAirBaseUnit(hex);
  if (base <= 0) return plan_tint::kNone;
  // Blue rests on the depot alone and not on the staging base list, so the destination's own base
  // can be blue too.
  return HasDepotFreight(base) ? plan_tint::kBlue : plan_tint::kGreen;
}

bool FreightAirTransportMode::SetDestination(Hex hex) {
  AirTransportMode::SetDestination(hex);
  // The next rebuild picks the base nearest to the new destination.
  stagingBase = 0;
  return false;
}

bool FreightAirTransportMode::IsTransportGroup(AirGroupId group) const { return CarriesFreight(group); }

std::unique_ptr<StagingBase> FreightAirTransportMode::MakeStagingBase(UnitId base) const {
  return std::make_unique<FreightBase>(base, destination);
}

void FreightAirTransportMode::Execute() {
  ExecuteAirSupply(destination, gMultipleTransportMissions);
  gAirTransportReset = true;
}

UnitAirTransportMode::UnitAirTransportMode() : AirTransportMode(AirTransportKind::Unit) {
  stagingBaseChecks_.push_back({HasTransportableUnitAtBase, u"Must have a unit capable for air transport"});
  destinationChecks_.push_back({HexHasFriendlyUnitNearby, u"Must be in or adjacent to a friendly airbase"});
  // The lambda reads `stagingBase` through `this` at each check, so the same hex can pass or fail
  // as the chosen base changes. Modes cannot be copied, which keeps the captured pointer tied to
  // its own object.
  destinationChecks_.push_back(
      {[this](Hex hex) { return hex != GetUnitHex(stagingBase); }, u"Can't be a hex of a staging base"});
  // A hex with two units still takes a third; one with three is refused.
  destinationChecks_.push_back({[](Hex hex) { return ListUnitsAtHexByScan(hex, ScanFilter::All) < kHexStackLimit; },
                                u"Hex stack limit of 3 units is reached"});
}

std::uint32_t UnitAirTransportMode::HexTint(Hex hex) const {
  if (IsHostileOrWater(hex)) return plan_tint::kRed;
  const UnitId base = HexAirBaseUnit(hex);
  // The lookup uses the list from the last rebuild, so blue changes only when the staging bases
  // are built again.
  if (base > 0 && FindStagingBase(base)) return plan_tint::kBlue;
  if (base > 0 && gUnits.get(base).player == gGame.side) return plan_tint::kGreen;
  // A friendly hex that no unit can be flown to.
  return HexHasFriendlyUnitNearby(hex) ? plan_tint::kNone : plan_tint::kFaintRed;
}

bool UnitAirTransportMode::IsPlanValid() const {
  // The sortie factor here is 2: with a capacity of 10 loads, a unit costing 20 can be lifted and
  // one costing 21 cannot.
  return BasePlanValid() &&
         UnitLoadCost(cargoUnit, true) <= AirTransportLoadCapacity() * TransportUnit(cargoUnit, true).SortieFactor();
}

std::unique_ptr<StagingBase> UnitAirTransportMode::MakeStagingBase(UnitId base) const {
  return std::make_unique<UnitBase>(base, destination, IsTransportableUnit);
}

void UnitAirTransportMode::Execute() {
  ExecuteAirTransport(destination, cargoUnit);
  gAirTransportReset = true;
}

}  // namespace qv
