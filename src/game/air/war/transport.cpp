// Units and freight flown by transport groups, and the planning of air group transfers.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/saturate.h"
#include "engine/scoped_value.h"
#include "game/air/air_group.h"
#include "game/air/air_group_queries.h"
#include "game/air/airlift/cargo.h"
#include "game/air/airlift/transport_groups.h"
#include "game/air/aog/air_div.h"
#include "game/air/detection.h"
#include "game/air/directive.h"
#include "game/air/performance.h"
#include "game/air/transport.h"
#include "game/air/war/sortie.h"
#include "game/combat/battle.h"
#include "game/combat/battle_context.h"
#include "game/combat/record/battle_record.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/sides.h"
#include "game/data/terrain.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/log/game_log.h"
#include "game/log/messages.h"
#include "game/orders/map_queries.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/move/placement.h"
#include "game/rules/move/rail_loading.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/run_flags.h"
#include "game/text/names.h"
#include "game/turn/freight/freight_amounts.h"

namespace qv {
namespace {

// Transports pick up only what stands this close to their base.
constexpr int kPickupRadius = 25;
// A string of repeated supply flights stops after this many.
constexpr int kMostSupplyFlights = 20;
// In percent: how much of each element slot a drop away from an airfield leaves scattered.
constexpr int kDropDisruption = 10;

// Freight goes with bombers too; units only with transports.
bool CanLift(AirGroupId id, Hex origin, Hex target, bool freight) {
  const airGroup_s& group = gAirGroups.get(id);
  if (group.player != gGame.side || group.delay > 0 || group.ready < 1 || group.theaterBox > 0) return false;
  if (!IsUnitOnMap(group.base) || !(freight ? CarriesFreight(id) : CarriesTroops(id))) return false;
  const int reach = AirGroupRange(id) / 20;
  return DistanceFromBase(id, origin) <= kPickupRadius && DistanceFromBase(id, target) <= reach &&
         AirGroupWithinMileage(id, MilesOutAndBack(DistanceFromBase(id, target)));
}

// In pounds; a bomber carries half its load, as the planning counts it.
int LiftOf(AirGroupId id, int aircraft) {
  const aircraft_s& model = gAircraft.get(gAirGroups.get(id).airType);
  const int load = std::max<int>(model.maxLoad, 0);
  return aircraft * (model.type == kAircraftTransport ? load : load / 2);
}

// In loads, as UnitLoadCost counts them, as the planning panel shows it.
int PlannedLift() { return AirTransportPlanCapacity(static_cast<int>(AirRoleClass::Transport), /*weighted=*/true); }

std::vector<AirGroupId> PlannedGroups() {
  std::vector<AirGroupId> groups;
  const hexUnitList_s& plan = gGame.transportStack;
  for (int entry = 0; entry < plan.Size(); ++entry) {
    if (plan.flags[entry] && AirGroupIds().contains(plan.ids[entry])) groups.push_back(plan.ids[entry]);
  }
  return groups;
}

// What the planning panel offers as cargo, headquarters among them; an air base or a task force is no cargo.
bool IsValidCargo(UnitId id) {
  if (!UnitIds().contains(id) || !IsUnitOnMap(id)) return false;
  const unit_s& unit = gUnits[id];
  return unit.player == gGame.side && unit.hq != kHqAirBase && unit.hq != kHqNavalTaskForce && unit.type > 0 &&
         (IsTransportableUnit(id) || IsAirdropCapableUnit(id));
}

bool IsClosedTerrain(Hex hex) {
  const int terrain = HexTerrain(hex);
  return terrain == kTerrainNone || terrain == kTerrainWater || terrain == kTerrainImpassable || gHexes[hex].unusable;
}

// A drop onto a hex the side does not hold must go in one flight; a unit flown to a friendly hex may take two, as
// the planning panel offers it.
bool IsDrop(Hex target) { return HexController(target) != gGame.side; }

// In loads, as the planning panel weighs the unit: what one flight must lift.
int LoadPerFlight(UnitId cargo, Hex target) {
  const int flights =
      IsDrop(target) ? AirborneUnit(cargo, true).SortieFactor() : TransportUnit(cargo, true).SortieFactor();
  const int load = UnitLoadCost(cargo, /*withoutFuel=*/true);
  return (load + flights - 1) / flights;
}

bool Refuse(std::u16string_view why) {
  ShowTimedMessage(why);
  return false;
}

// Nothing comes of a flight that the plan cannot make.
bool CheckTransport(UnitId cargo, Hex target) {
  if (!IsValidCargo(cargo)) return Refuse(u"Not a valid air transport unit selection");
  if (!gHexes.contains(target) || IsClosedTerrain(target)) return Refuse(u"May not transport into this terrain type");
  if (PlannedGroups().empty()) return Refuse(u"Not a valid air transport selection");
  for (UnitId attached : UnitsUnder(cargo)) {
    if (gUnits[attached].x < 1 && gUnits[attached].delay == 0) {
      return Refuse(u"Air transport unit has an illegal support unit attached");
    }
  }
  if (ListSideUnitsInHex(target, gGame.side) >= kStackingLimit) {
    return Refuse(u"Not allowed - mission would cause overstacking to occur in the target hex");
  }
  if (PlannedLift() < LoadPerFlight(cargo, target)) return Refuse(u"Not enough air-transport capacity to lift unit");
  return true;
}

// The planned groups that can still make the flight from the pick-up to the target.
std::vector<AirGroupId> GroupsThatCanFly(Hex target, bool freight) {
  std::vector<AirGroupId> groups = PlannedGroups();
  const Hex origin = gGame.transportStack.Position();
  std::erase_if(groups, [&](AirGroupId id) { return !CanLift(id, origin, target, freight); });
  return groups;
}

// `aboard` sees the transports that took off, before the enemy meets them.
AirMission FlyTransports(Hex target, int result, const std::function<void(const AirMission&)>& aboard = {}) {
  AirMission mission{.type = kMissionTransport, .side = gGame.side, .target = target, .result = result};
  // No combat screen follows the flight, and a drop that is fought out is a battle that counts its own flak.
  const ScopedBattleAirTables airTables;
  ForgetFlownGroups();
  for (AirGroupId group : GroupsThatCanFly(target, result == kBattleAirliftFreight)) {
    Sortie sortie = LaunchSortie(group, kMissionTransport, target, gAirGroups[group].ready, /*bomber=*/true);
    if (sortie.launched > 0) mission.strike.push_back(std::move(sortie));
  }
  if (aboard) aboard(mission);
  ScrambleInterceptors(mission);
  FightAirBattle(mission);
  RunFlak(mission);
  return mission;
}

int DeliveredPounds(const AirMission& mission) {
  int pounds = 0;
  for (const Sortie& sortie : mission.strike) pounds += LiftOf(sortie.group, static_cast<int>(sortie.planes.size()));
  return pounds;
}

int LaunchedPounds(const AirMission& mission) {
  int pounds = 0;
  for (const Sortie& sortie : mission.strike) pounds += LiftOf(sortie.group, sortie.launched);
  return pounds;
}

// The depot at the pick-up, when the side holds it.
CityId PickupDepot() {
  const CityId city = HexCityId(gGame.transportStack.Position());
  return city > 0 && gCities[city].player == gGame.side ? city : 0;
}

int DepotStock(CityId depot) { return depot > 0 ? std::max(gCities[depot].freight, 0) : 0; }

// One freight flight's account. Taking off, its aircraft load at the pick-up depot what they can carry, in whole
// loads, as far as the depot's stock goes; freight already aboard, as the computer loads it, is not loaded again.
// Each aircraft carries an even share, so what is shot down or turned back on the way is lost with its share.
class FreightFlight {
 public:
  FreightFlight(CityId depot, AirFreight freight) : depot_(depot), freight_(freight) {}

  void Load(const AirMission& mission) {
    lift_ = LaunchedPounds(mission);
    if (freight_ == AirFreight::Aboard) return;
    loads_ = std::min(DepotStock(depot_), lift_ / kPoundsPerLoad);
    if (loads_ > 0) LoadAirFreight(depot_, loads_);
  }

  int Delivered(const AirMission& mission) const {
    const int arrived = DeliveredPounds(mission);
    if (freight_ == AirFreight::Aboard || lift_ <= 0) return arrived;
    return static_cast<int>(std::int64_t{loads_} * kPoundsPerLoad * arrived / lift_);
  }

 private:
  CityId depot_;
  AirFreight freight_;
  int lift_ = 0;
  int loads_ = 0;
};

// Men who jump away from an airfield come down scattered.
void ScatterDrop(UnitId id) {
  for (elementSlot_s& slot : gUnits[id].sqd) {
    if (slot.u > 0 && slot.num > 0)
      slot.dis = static_cast<std::int16_t>(std::min<int>(slot.num, slot.dis + slot.num * kDropDisruption / 100));
  }
}

// A drop onto the enemy is fought out in the hex it comes down on: a unit that does not take it scatters from there
// to a neighbouring hex, or is lost.
void AssaultDropZone(UnitId cargo, Hex target) {
  const Side enemy = OtherSide(gGame.side);
  // No order, undo or save may come between its landing among the defenders and the end of the fight.
  const ScopedValue busy(gMapActionBusy, gMapActionBusy + 1);
  // It lands among the defenders, however many they are.
  unit_s& unit = gUnits[cargo];
  unit.x = target.x;
  unit.y = target.y;
  unit.atCity = 0;
  RebuildHexStacks();
  gAirborneBattleUnit = cargo;
  gGame.battleDefenders.Clear();
  hexUnitList_s defenders;
  ListSideUnitsInHex(target, enemy, &defenders);
  for (UnitId id : defenders.Ids()) gGame.battleDefenders.Add(id, true);
  ResolveBattle(gGame.side, enemy, target);
  gAirborneBattleUnit = 0;
  if (ListSideUnitsInHex(target, enemy) == 0 && IsUnitOnMap(cargo)) {
    SetHexControl(target, gGame.side);
    MoveUnitToHex(cargo, target);
  }
}

void Land(UnitId cargo, Hex target) {
  const bool onAirfield = HexAirBaseUnit(target) > 0 && HexController(target) == gGame.side;
  if (!onAirfield) ScatterDrop(cargo);
  if (ListSideUnitsInHex(target, OtherSide(gGame.side)) > 0) return AssaultDropZone(cargo, target);
  if (HexController(target) != gGame.side) SetHexControl(target, gGame.side);
  MoveUnitToHex(cargo, target);
  ChangeDetectionLevel(cargo, 1);
}

// Freight flown to an air base waits there for the units around it; elsewhere the units in the hex share it as
// supplies, and without them it goes into the city's stores.
void UnloadFreight(Hex hex, int pounds) {
  if (const UnitId base = HexAirBaseUnit(hex); base > 0 && gUnits[base].player == gGame.side) {
    gUnits[base].airSupplyTons = std::max(gUnits[base].airSupplyTons, 0) + pounds / kPoundsPerTon;
    return;
  }
  hexUnitList_s stack;
  ListSideUnitsInHex(hex, gGame.side, &stack);
  if (stack.Size() > 0) {
    for (UnitId id : stack.Ids())
      gUnits[id].sup = Saturate<std::int32_t>(std::int64_t{gUnits[id].sup} + pounds / stack.Size());
    return;
  }
  if (const CityId city = HexCityId(hex); city > 0) {
    gCities[city].supplyStore = Saturate<std::int32_t>(std::int64_t{gCities[city].supplyStore} + pounds);
  }
}

// A group counts at a base, as the base's capacity counts it, when it stands there or is bound for it.
bool IsCountedAtBase(AirGroupId id, UnitId base) {
  const airGroup_s& group = gAirGroups[id];
  return (group.base == base || group.transferTo == base) && IsAirGroupPresent(id);
}

// The groups the base would count once the order's groups are bound for it: each group once, whether it was
// counted there already or comes with the order, and none that the capacity leaves out.
int GroupsCountedAfterOrder(UnitId base, const std::vector<AirGroupId>& order) {
  const auto isOrdered = [&](AirGroupId id) { return std::ranges::find(order, id) != order.end(); };
  int groups = 0;
  for (AirGroupId id : AirGroupIds()) {
    if (IsCountedAtBase(id, base) || (isOrdered(id) && IsAirGroupPresent(id))) ++groups;
  }
  return groups;
}

bool WouldOverfillBase(UnitId base, const std::vector<AirGroupId>& order) {
  return GroupsCountedAfterOrder(base, order) > airBase_c::kMostGroups;
}

}  // namespace

void SelectMissionAirGroups(UnitId cargo) {
  hexUnitList_s& plan = gGame.transportStack;
  const Hex origin = plan.Position();
  const Hex target = plan.target;
  plan.count = 0;
  const int needed = UnitIds().contains(cargo) ? UnitLoadCost(cargo) : 0;
  std::vector<std::pair<int, AirGroupId>> candidates;
  for (AirGroupId id : AirGroupIds()) {
    if (CanLift(id, origin, target, needed == 0)) candidates.emplace_back(DistanceFromBase(id, origin), id);
  }
  std::ranges::sort(candidates);
  int lift = 0;
  for (const auto& [distance, id] : candidates) {
    // Freight takes every group that can fly; a unit only as many as it needs.
    const bool flies = needed == 0 || lift < needed;
    if (!plan.Add(id, flies)) break;
    if (flies) lift += LiftOf(id, gAirGroups[id].ready) / kPoundsPerLoad;
  }
}

bool ExecuteAirTransport(Hex target, UnitId cargo) {
  if (cargo == 0 && gGame.selectedStack.Size() > 0) cargo = gGame.selectedStack.ids[0];
  if (!CheckTransport(cargo, target)) return false;
  const unit_s& unit = gUnits[cargo];
  AirMission mission = FlyTransports(target, kBattleAirliftTroops);
  if (DeliveredPounds(mission) / kPoundsPerLoad < LoadPerFlight(cargo, target) / 2) {
    // With half the lift shot down the rest turn back.
    LandMission(mission, [] {});
    return Refuse(u"Not enough air-transport capacity to lift unit");
  }
  LandMission(mission, [] {});
  AddGameEvent(LogCategory::AirExecution, u"%s flown to %d,%d", unit.name.view(), target.x, target.y);
  Land(cargo, target);
  // A unit that has flown has no moves left this turn.
  gUnits[cargo].cur = 0;
  return true;
}

bool ExecuteAirSupply(Hex target, bool repeat, AirFreight freight) {
  const CityId depot = freight == AirFreight::AtPickup ? PickupDepot() : 0;
  if (PlannedGroups().empty() || !gHexes.contains(target) || HexController(target) != gGame.side ||
      (freight == AirFreight::AtPickup && DepotStock(depot) < 1)) {
    return Refuse(u"Not a valid air transport selection");
  }
  int tons = 0;
  for (int flight = 0; flight < (repeat ? kMostSupplyFlights : 1); ++flight) {
    // A string of flights ends when the depot has given all it had.
    if (freight == AirFreight::AtPickup && DepotStock(depot) < 1) break;
    FreightFlight load(depot, freight);
    AirMission mission =
        FlyTransports(target, kBattleAirliftFreight, [&](const AirMission& aboard) { load.Load(aboard); });
    if (mission.strike.empty()) break;
    const int pounds = load.Delivered(mission);
    LandMission(mission, [&] {
      if (gCurrentBattle > 0) {
        CurrentBattle().freightTons = static_cast<std::int16_t>(std::min(pounds / kPoundsPerTon, INT16_MAX));
      }
    });
    UnloadFreight(target, pounds);
    tons += pounds / kPoundsPerTon;
    // Each flight takes the groups' mileage; the next goes with those that still have it.
  }
  ShowTimedMessage(u"%d tons of freight flown to %d,%d", tons, target.x, target.y);
  return tons > 0;
}

void TransferAirGroups() {
  const UnitId base = HexAirBaseUnit(gGame.transportStack.target);
  const std::vector<AirGroupId> groups = PlannedGroups();
  if (groups.empty()) return;
  if (base <= 0 ||
      std::ranges::any_of(groups, [&](AirGroupId id) { return gUnits[base].player != gAirGroups[id].player; })) {
    ShowTimedMessage(u"There is no friendly air base to transfer to");
    return;
  }
  if (WouldOverfillBase(base, groups)) {
    ShowTimedMessage(u"Transfer not allowed ~ target base would exceed 20 air groups");
    return;
  }
  int planned = 0;
  for (AirGroupId id : groups) {
    airGroup_s& group = gAirGroups[id];
    if (group.base == base) continue;
    group.transferTo = static_cast<std::int16_t>(base);
    ++planned;
    if (airDiv_c* div = gAirDivs.Find(group.airDivIndex)) div->Recompute();
  }
  if (planned > 0) ShowTimedMessage(u"%d air groups will transfer", planned);
}

}  // namespace qv
