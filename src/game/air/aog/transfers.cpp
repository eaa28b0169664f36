/*
 * Carries out planned transfers between air bases, for the player and for the AI. ExecuteTransfers
 * sorts the groups by destination and sends them role by role through FlyToBase,
 * CompleteAirGroupTransfer and CheckAirBaseResupply. The verdict comes back in the destination's
 * airTransferDelay: zero lets the next group come, and any other value closes that base for the
 * rest of the run, so the field must be reset before a run starts. A group that is refused keeps
 * both its base and its transferTo. AiTransferAirDiv also looks for the bases and makes the plan
 * before it flies.
 */
#include "game/air/aog/transfers.h"

#include <algorithm>

#include "game/air/aog/assignments.h"
#include "game/air/planes.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/pilot.h"
#include "game/data/pools.h"
#include "game/data/unit.h"
#include "game/frontend.h"
#include "game/log/game_log.h"
#include "game/log/messages.h"
#include "game/rules/hex/hex_distance.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_position.h"
#include "game/text/names.h"
#include "game/turn/economy/air_base_support.h"
#include "game/turn/supply/supply_draws.h"
#include "game/turn/supply/supply_needs.h"

namespace qv {

namespace {

// ExecuteTransfers takes the roles in this order, so fighters draw on a base's stocks before
// bombers and transports do. It would not fly a group whose role is missing here.
constexpr int kTransferOrder[] = {
    kAircraftFighter,           kAircraftFighterBomber, kAircraftJetFighter,     kAircraftNightFighter,
    kAircraftFloatFighter,      kAircraftRecon,         kAircraftTacticalBomber, kAircraftLevelBomber,
    kAircraftTorpedoBomber,     kAircraftPatrol,        kAircraftTransport,      kAircraftFloatPlane,
    kAircraftElectronicWarfare,
};

constexpr int kLeastStockPercent = 50;
constexpr int kTenthsPerHex = 10;

// A need of zero or less is never short, which also guards the division. The percentage is cut to
// a whole number: 149 of 300 gives 49 and is short, 150 gives 50 and is not.
bool IsShort(std::int64_t have, int need) { return need > 0 && have * 100 / need < kLeastStockPercent; }

// Draws whatever the base is short of for one more group. Answers the kResupply... bits of what is still short.
int RestockBase(UnitId id, AirGroupId group) {
  const unit_s& base = gUnits[id];
  int shortages = 0;
  // Tests before and after the draw, so that nothing is drawn without a shortage and the bit is
  // set only if the draw did not cure it.
  const auto restock = [&](int kind, const auto& isShort, const auto& draw) {
    if (!isShort()) return;
    draw();
    if (isShort()) shortages |= kind;
  };
  const auto lacksSupport = [&] {
    const int load = AirBaseSupportLoad(id, /*planning=*/false, group);
    return IsShort(CountUnitAircraftElements(id, /*weighted=*/true, /*withDamaged=*/false), load);
  };
  restock(kResupplyLowAirSupport, lacksSupport, [&] { ReplenishAirBase(id, group, 100); });
  restock(
      kResupplyLowSupply, [&] { return IsShort(base.sup, base.sNeed); }, [&] { TopUpSupplyForUnit(id); });
  restock(
      kResupplyLowFuel, [&] { return IsShort(base.fuel, base.fNeed); }, [&] { DrawFuelForUnit(id); });
  restock(
      kResupplyLowAmmo, [&] { return IsShort(base.ammo, base.aNeed); }, [&] { DrawSupplyForUnit(id); });
  return shortages;
}

// Damaged and reserve planes go back to the pool from a base in supply, and are lost from any other.
void LeaveGroundedPlanes(AirGroupId id) {
  airGroup_s& group = gAirGroups[id];
  // Reads the old base, so this has to run before CompleteAirGroupTransfer changes group.base.
  const bool salvaged = IsHexTraced(GetUnitHex(group.base));
  for (PlaneId planeId : PlaneIds()) {
    if (group.damaged == 0 && group.reserve == 0) return;
    plane_s& plane = gPlanes[planeId];
    if (plane.group != id || (plane.state != kPlaneDamaged && plane.state != kPlaneReserve)) continue;
    std::uint8_t& count = plane.state == kPlaneDamaged ? group.damaged : group.reserve;
    // The counts are unsigned bytes; without this test, a plane record beyond the count would turn
    // 0 into 255.
    if (count == 0) continue;
    --count;
    plane.state = kPlaneFree;
    plane.pilot = 0;
    if (!salvaged) {
      WriteOffPlane(planeId);
    } else if (gAircraft.contains(group.airType)) {
      ++gAircraftPools[gAircraft[group.airType].nat][group.airType];
    }
  }
}

int WeatherWearAt(UnitId base) {
  constexpr Array<int, 6> kWearByWeather = {{0, 5, 10, 0, 10, 20}};
  return kWearByWeather.get(HexByte52(GetUnitHex(base)));
}

// Stops at the first group that the base cannot take.
void FlyToBase(UnitId base, std::span<const AirGroupId> groups, int role, AirTransferMode mode) {
  const unit_s& destination = gUnits[base];
  for (AirGroupId group : groups) {
    // Reads the record that CheckAirBaseResupply writes to, so a refusal in an earlier role's pass
    // also stops this one.
    if (destination.airTransferDelay != 0) return;
    if (AirGroupAircraftRole(group) != role) continue;
    CompleteAirGroupTransfer(group, mode);
    if (destination.airTransferDelay == 0) continue;
    AddGameEvent(LogCategory::AirExecution, u"%s air group failed to transfer to %s", gAirGroups[group].name.view(),
                 FormatUnitName(base));
  }
}

// The smallest square around a hex whose bases have that much room, or the first to reach the map's western edge.
HexBox GrowBoxUntilRoom(AirDivId div, Hex centre, int wanted) {
  transferPlan_c probe;
  HexBox box{centre.x, centre.y, centre.x, centre.y};
  int room = probe.CollectTargetBases(div, box);
  // Each round moves the left edge by one column, so the loop ends after at most centre.x rounds.
  while (room < wanted && box.left > 0) {
    box = {box.left - 1, box.top - 1, box.right + 1, box.bottom + 1};
    // Only the new ring is searched, and its corners belong to the top and bottom rows, so that no
    // base is counted twice. Around (10, 10) the first ring has 3 + 3 + 1 + 1 = 8 hexes.
    const HexBox newEdges[] = {{box.left, box.top, box.right, box.top},
                               {box.left, box.bottom, box.right, box.bottom},
                               {box.left, box.top + 1, box.left, box.bottom - 1},
                               {box.right, box.top + 1, box.right, box.bottom - 1}};
    for (const HexBox& edge : newEdges) room += probe.CollectTargetBases(div, edge);
  }
  return box;
}

}  // namespace

int AirTransferDistance(AirGroupId id) {
  const airGroup_s& group = gAirGroups[id];
  return static_cast<int>(HexDistance(GetUnitHex(group.base), GetUnitHex(group.transferTo)));
}

int AirTransferWearFactor(AirGroupId id) {
  const airGroup_s& group = gAirGroups[id];
  // The destination weighs twice as much as the start: wear of 10 there and 5 at the start gives
  // 10 + 20 + 5 = 35. With 20 at both ends the factor is 70.
  return 10 + 2 * WeatherWearAt(group.transferTo) + WeatherWearAt(group.base);
}

bool CheckAirBaseResupply(AirGroupId id, bool recompute, AirTransferMode mode) {
  const airGroup_s& group = gAirGroups[id];
  const UnitId base = group.transferTo;
  if (!UnitIds().contains(base)) return false;
  if (recompute) SetUnitSupplyRequirement(base, id);
  // The base is restocked in either mode, but what is still short counts against the group only in
  // Planned mode.
  const int shortages = RestockBase(base, id);
  int failures = mode == AirTransferMode::Planned ? shortages : 0;
  // A group whose traveled is 0 is not held to its range.
  if (group.traveled != 0 && !AirGroupWithinMileage(id, AirTransferDistance(id))) failures |= kResupplyOutOfRange;
  // Written on success too, as 0, which clears what an earlier check left there.
  gUnits[base].airTransferDelay = static_cast<std::uint8_t>(failures);
  return failures == 0;
}

void CompleteAirGroupTransfer(AirGroupId id, AirTransferMode mode) {
  if (!CheckAirBaseResupply(id, /*recompute=*/true, mode)) return;
  LeaveGroundedPlanes(id);

  airGroup_s& group = gAirGroups[id];
  // Measured between base and transferTo, so it must be taken before they change below.
  const int distance = AirTransferDistance(id);
  // Only ready planes count, as LeaveGroundedPlanes has just dealt with the others. A factor of 10
  // with 20 planes over 57 tenths of a hex adds 11400. The sum is made in 64 bits and capped at
  // the largest int, so that it cannot wrap.
  const std::int64_t traveled = group.traveled + std::int64_t{AirTransferWearFactor(id)} * group.ready * distance;
  group.traveled = static_cast<int>(std::min<std::int64_t>(traveled, std::numeric_limits<int>::max()));
  group.turnMileage = 0;
  RemoveGroupMileage(id);
  // Wear goes by whole hexes: 57 tenths count as 5.
  ApplyPlaneFlightWear(id, distance / kTenthsPerHex);

  group.base = group.transferTo;
  group.transferTo = 0;
  AddGameEvent(LogCategory::AirExecution, u"%s air group transfers to %s", group.name.view(),
               FormatUnitName(group.base));
}

void airDiv_c::ExecuteTransfers(AirTransferMode mode) {
  // The groups are collected before the first flight, since a completed flight clears the
  // transferTo by which they are found.
  std::map<UnitId, std::vector<AirGroupId>> byDestination;
  for (AirGroupId group : ListTransferringGroups(/*onlyPlanned=*/true)) {
    const UnitId base = gAirGroups[group].transferTo;
    if (!UnitIds().contains(base)) continue;
    byDestination[base].push_back(group);
    gUnits[base].airTransferDelay = 0;
  }
  // With the roles as the outer loop, every destination is offered its fighters before any is
  // offered its bombers.
  for (const int role : kTransferOrder) {
    for (const auto& [base, bound] : byDestination) FlyToBase(base, bound, role, mode);
  }
  Recompute();
  RefreshAirDivMapData();
}

void ExecuteAirTransfer(AirDivId id, AirTransferMode mode) {
  if (!gAirDivs.IsValid(id)) return;
  const std::u16string name = gAirDivs.divs[id].name;
  const bool planned = mode == AirTransferMode::Planned;
  if (!gFrontend->ShowMessage(
          Format(planned ? u"Execute planned air transfer of %s" : u"Execute air transfer of %s", name)))
    return;

  airDiv_c& div = gAirDivs.divs[id];
  const int ordered = div.CountTransferring();
  div.ExecuteTransfers(mode);
  // Groups that did not fly still have their transferTo and are counted again: 5 ordered with 2
  // left means that 3 moved.
  ShowTimedMessage(u"%s : %d out of %d air groups have been transferred", name, ordered - div.CountTransferring(),
                   ordered);
  gFrontend->InvalidateWindow(kWindowMap);
}

bool AiTransferAirDiv(AirDivId id, Hex hex, int percent, bool countAll) {
  airDiv_c* const div = gAirDivs.Find(id);
  if (!div) return false;
  // At 75 percent, 240 weighted aircraft ask for room for 180. The request is at least 1, as a
  // request of 0 would be met by a box without any room.
  const HexBox box = GrowBoxUntilRoom(id, hex, std::max(div->WeightedAircraft(countAll) * percent / 100, 1));
  // A box that has reached column 0 counts as a failure. The second search fills the plan's own
  // targetBases, which the probe in GrowBoxUntilRoom did not touch.
  if (box.left <= 0 || div->transferPlan.CollectTargetBases(id, box) <= 0) return false;
  div->CancelTransfers();
  div->ApplyMovePlan();
  div->ExecuteTransfers(AirTransferMode::Immediate);
  return true;
}

}  // namespace qv
