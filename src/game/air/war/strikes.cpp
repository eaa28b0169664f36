#include "game/air/war/strikes.h"

#include <algorithm>

#include "engine/random.h"
#include "engine/scoped_value.h"
#include "game/ai/hex_values.h"
#include "game/air/detection.h"
#include "game/air/directive.h"
#include "game/air/flight.h"
#include "game/air/missions.h"
#include "game/air/performance.h"
#include "game/air/pilots.h"
#include "game/combat/battle_context.h"
#include "game/combat/fire/air_hits.h"
#include "game/combat/record/battle_record.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/city.h"
#include "game/data/device.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/pilot.h"
#include "game/data/sides.h"
#include "game/data/terrain.h"
#include "game/data/unit.h"
#include "game/rules/city/factory_slots.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/freight/city_stores.h"

namespace qv {
namespace {

constexpr int kStrikeCity = 4;
// Rows of a directive's ground target priorities.
constexpr int kRowAirfield = 1;
constexpr int kRowPort = 4;
constexpr int kRowRailYard = 7;
// The rows that a strike at the hex's units serves: unit, railway, ferry and interdiction.
constexpr int kUnitRows[] = {2, 3, 5, 6};
// In percent, for each bomber over an airfield: the odds of destroying an aircraft on the ground, and of damaging one.
constexpr int kGroundKillChance = 10;
constexpr int kGroundDamageChance = 15;
// Pounds of bombs that take one percent off a factory of size 1.
constexpr int kPoundsPerFactoryPercent = 100;
// A factory takes a quarter of the raid's damage.
constexpr int kFactoryShare = 4;
// Each recon aircraft adds this to the hex's recon value, up to 99.
constexpr int kReconPerAircraft = 5;
constexpr int kMostRecon = 99;
constexpr int kMostDetectionGain = 3;
// Each naval patrol aircraft adds this much interdiction to its water hex.
constexpr int kPatrolInterdiction = 2;
constexpr int kMostHexInterdiction = 255;
// Tenths of an experience point for a training flight.
constexpr int kTrainingStep = 3;

template <class Each>
void ForEachPlane(AirMission& mission, Each each) {
  for (Sortie& sortie : mission.strike) {
    for (PlaneId plane : sortie.planes) each(sortie, plane);
  }
}

int BombLoad(PlaneId plane) { return std::max<int>(gAircraft.get(gPlanes[plane].aircraft).maxLoad, 0); }

// The hexes that a mission covers: its target list when it has one, else its target.
std::vector<Hex> MissionHexes(const AirMission& mission) {
  std::vector<Hex> hexes;
  if (gAirTask.contains(mission.directive)) {
    const airTask_s& directive = gAirTask[mission.directive];
    for (int index = 0; index < std::clamp<int>(directive.targetCount, 0, kDirectiveTargets); ++index) {
      hexes.push_back(directive.targets[index].hex);
    }
  }
  if (hexes.empty()) hexes.push_back(mission.target);
  return hexes;
}

void AddHexInterdiction(Hex hex, Side side, int points) {
  if (!gHexes.contains(hex) || points <= 0) return;
  std::uint8_t& level = gHexes[hex].interdiction[side];
  level = static_cast<std::uint8_t>(std::min(level + points, kMostHexInterdiction));
}

// Planes on the ground at a base, of its own side.
std::vector<PlaneId> PlanesAtBase(UnitId base) {
  std::vector<PlaneId> planes;
  for (PlaneId id : CountedPlaneIds()) {
    const plane_s& plane = gPlanes[id];
    if (plane.state != kPlaneReady && plane.state != kPlaneDamaged && plane.state != kPlaneReserve) continue;
    if (AirGroupIds().contains(plane.group) && gAirGroups[plane.group].base == base) planes.push_back(id);
  }
  return planes;
}

// What an aircraft can bring to bear on the ground: its guns and its bombs, not its rear gunners' or its sensors.
bool IsGroundAttackWeapon(int device) {
  switch (gDevices.get(device).type) {
    case kDeviceAircraftCannon:
    case kDeviceSquadWeapon:
    case kDeviceHeavySquadWeapon:
    case kDeviceLightGun:
    case kDeviceMediumGun:
    case kDeviceIncendiaryBomb:
    case kDeviceGpBomb: return true;
    default: return false;
  }
}

// What the mission achieved, as its record shows it.
void RecordMissionValue(int value) {
  if (gCurrentBattle > 0) CurrentBattle().missionValue = static_cast<std::int16_t>(std::clamp(value, 0, INT16_MAX));
}

}  // namespace

bool AirStrikeTargetFilter(UnitId unit) {
  if (!IsUnitOnMap(unit)) return false;
  const unit_s& target = gUnits[unit];
  return target.player == OtherSide(gGame.side) &&
         std::ranges::any_of(target.sqd, [](const elementSlot_s& slot) { return slot.u > 0 && slot.num > 0; });
}

int AirCoverValue(Hex hex) { return std::max(HexDefenceValue(hex), 1); }

UnitId PickStrikeTarget(Hex hex) {
  hexUnitList_s stack;
  ListUnitsInHex(hex, SideFilter::All, &stack);
  std::vector<UnitId> targets;
  for (UnitId id : stack.Ids()) {
    if (AirStrikeTargetFilter(id)) targets.push_back(id);
  }
  return targets.empty() ? 0 : targets[RandomBelow(static_cast<int>(targets.size()))];
}

void DropLoadout(PlaneId plane, int flight, UnitId target) {
  const aircraft_s& model = gAircraft.get(gPlanes[plane].aircraft);
  const int loadout = gAirMissionFlights.contains(flight) ? LoadoutInUse(gAirMissionFlights[flight].airGroup) : -1;
  const auto& devices = loadout >= 0 ? model.ws.get(loadout).wpn : model.wpn;
  const auto& numbers = loadout >= 0 ? model.ws.get(loadout).wpnNum : model.wpnNum;
  for (int slot = 0; slot < static_cast<int>(devices.size()); ++slot) {
    if (devices[slot] <= 0 || numbers[slot] <= 0 || !IsGroundAttackWeapon(devices[slot])) continue;
    ApplyAirToGroundHits(devices[slot], numbers[slot], target, plane, flight);
  }
}

void StrikeGroundTarget(AirMission& mission, int strikeKind) {
  const ScopedValue kind(gAirStrikeKind, strikeKind);
  const ScopedValue attacking(gAirAttackActive, true);
  gAirInterdictionTotal = 0;
  ForEachPlane(mission, [&](Sortie& sortie, PlaneId plane) {
    const ScopedValue pilot(gAirCreditPilot, gPlanes[plane].pilot > 0 ? gPlanes[plane].pilot : 0);
    const ScopedValue group(gAirCreditGroup, sortie.group);
    DropLoadout(plane, sortie.flight, PickStrikeTarget(mission.target));
  });
  // The points earned come to a hundredth of a level each.
  const int interdiction = gAirInterdictionTotal / 100;
  AddHexInterdiction(mission.target, mission.side, interdiction);
  RecordMissionValue(interdiction);
  gAirInterdictionTotal = 0;
}

namespace {

UnitId EnemyAirBaseAt(const AirMission& mission) {
  const UnitId base = HexAirBaseUnit(mission.target);
  return base > 0 && gUnits[base].player == OtherSide(mission.side) ? base : 0;
}

}  // namespace

hexUnitList_s AirGroupsAtStruckBase(const AirMission& mission) {
  hexUnitList_s groups;
  groups.x = mission.target.x;
  groups.y = mission.target.y;
  // Only a ground attack that goes for the airfield keeps a record of the aircraft there; any other mission over the
  // field leaves the list empty, since the map reads it as the units under attack.
  if (mission.type != kDirectiveGroundAttack || mission.strikeKind != kStrikeAtAirfield) return groups;
  const UnitId base = EnemyAirBaseAt(mission);
  if (base <= 0) return groups;
  for (AirGroupId id : AirGroupIds()) {
    if (gAirGroups[id].base == base && !groups.Add(id, true)) break;
  }
  return groups;
}

void StrikeAirfield(AirMission& mission) {
  const ScopedValue kind(gAirStrikeKind, kStrikeAtAirfield);
  const UnitId base = EnemyAirBaseAt(mission);
  if (base <= 0) return;
  battleRecord_s* record = nullptr;
  ForEachPlane(mission, [&](Sortie&, PlaneId) {
    std::vector<PlaneId> parked = PlanesAtBase(base);
    if (parked.empty()) return;
    const PlaneId victim = parked[RandomBelow(static_cast<int>(parked.size()))];
    const int roll = RandomBelow(100);
    if (roll < kGroundKillChance) {
      const AircraftId model = gPlanes[victim].aircraft;
      const AirGroupId group = gPlanes[victim].group;
      WriteOffPlane(victim, AircraftLossCause::OnGround);
      CountAircraftLostOnGroundInBattle(gAirGroups[group].player, model);
      RecountAirGroupPlanes(group);
      ++mission.destroyedOnGround;
      if (record == nullptr && gCurrentBattle > 0) record = &CurrentBattle();
      if (record) CountAircraftDestroyedOnGround(*record, model);
    } else if (roll < kGroundKillChance + kGroundDamageChance && gPlanes[victim].state != kPlaneDamaged) {
      gPlanes[victim].state = kPlaneDamaged;
      DrawPlaneDamage(gPlanes[victim]);
      RecountAirGroupPlanes(gPlanes[victim].group);
    }
  });
  ChangeDetectionLevel(base, 1);
}

namespace {

// The enemy's city in the hex; 0 when there is none.
CityId EnemyCityAt(Hex hex, Side side) {
  const CityId id = HexCityId(hex);
  return id > 0 && gCities[id].player == OtherSide(side) ? id : 0;
}

// The slot of the city's factory of a class; -1 when it has none.
int FactoryOfClass(CityId city, int productClass) {
  for (int slot = 0; slot < kFactorySlots; ++slot) {
    if (gCities[city].fNum[slot] > 0 && FactorySlotClass(gCities[city], slot) == productClass) return slot;
  }
  return -1;
}

void RaidFactory(AirMission& mission, CityId id, int slot) {
  city_s& city = gCities[id];
  std::int64_t pounds = 0;
  ForEachPlane(mission, [&](Sortie&, PlaneId plane) { pounds += BombLoad(plane); });
  if (gGame.airNight) pounds /= 2;
  const int size = slot >= 0 ? city.fNum[slot] : 0;
  const int raidDamage = static_cast<int>(std::min<std::int64_t>(pounds / kPoundsPerFactoryPercent / (size + 1), 100));
  if (slot >= 0 && raidDamage > 0) {
    const int added = std::min(raidDamage / kFactoryShare, 100 - city.damage[slot]);
    city.damage[slot] = static_cast<std::uint8_t>(city.damage[slot] + added);
    if (gCurrentBattle > 0) SetFactoryDamageInBattle(CurrentBattle(), slot, added);
  }
  ApplyCityBombingLosses(id, raidDamage);
  ChangeDetectionLevel(kCityLocationBase + id, 1);
}

}  // namespace

void StrikeCity(AirMission& mission) {
  const ScopedValue kind(gAirStrikeKind, kStrikeCity);
  const CityId id = EnemyCityAt(mission.target, mission.side);
  if (id <= 0) return;
  const city_s& city = gCities[id];
  int slot = -1;
  if (gAirTask.contains(mission.directive)) {
    const airTask_s& directive = gAirTask[mission.directive];
    if (directive.targetSlot > 0 && directive.targetSlot <= kFactorySlots) slot = directive.targetSlot - 1;
  }
  // Without a chosen factory the raid goes for the largest.
  if (slot < 0) {
    for (int index = 0; index < kFactorySlots; ++index) {
      if (city.fNum[index] > 0 && (slot < 0 || city.fNum[index] > city.fNum[slot])) slot = index;
    }
  }
  RaidFactory(mission, id, slot);
}

int ChooseGroundAttackKind(const AirMission& mission) {
  if (!gAirTask.contains(mission.directive)) return kStrikeAtUnits;
  const auto& weights = gAirTask[mission.directive].groundTargetWeights;
  // A target other than the units is struck only when it ranks above all that they serve, the first row on a tie.
  int best = 0;
  for (int row : kUnitRows) best = std::max<int>(best, weights[row]);
  int kind = kStrikeAtUnits;
  const auto consider = [&](int row, int strikeKind, bool present) {
    if (present && weights[row] > best) {
      best = weights[row];
      kind = strikeKind;
    }
  };
  consider(kRowAirfield, kStrikeAtAirfield, EnemyAirBaseAt(mission) > 0);
  const CityId city = EnemyCityAt(mission.target, mission.side);
  consider(kRowPort, kStrikeAtPort, city > 0 && FactoryOfClass(city, kClassPort) >= 0);
  consider(kRowRailYard, kStrikeAtRailYard, city > 0 && FactoryOfClass(city, kClassRailyard) >= 0);
  return kind;
}

void AttackGround(AirMission& mission) {
  switch (mission.strikeKind) {
    case kStrikeAtAirfield: StrikeAirfield(mission); break;
    case kStrikeAtPort:
    case kStrikeAtRailYard: {
      const ScopedValue kind(gAirStrikeKind, mission.strikeKind);
      const CityId city = EnemyCityAt(mission.target, mission.side);
      if (city > 0)
        RaidFactory(mission, city,
                    FactoryOfClass(city, mission.strikeKind == kStrikeAtPort ? kClassPort : kClassRailyard));
      break;
    }
    default: StrikeGroundTarget(mission, kStrikeAtUnits); break;
  }
}

void ReconTarget(AirMission& mission) {
  int aircraft = 0;
  for (const Sortie& sortie : mission.strike) aircraft += static_cast<int>(sortie.planes.size());
  if (aircraft == 0) return;
  const int gain = std::min(1 + aircraft / 5, kMostDetectionGain);
  for (Hex hex : MissionHexes(mission)) {
    if (!gHexes.contains(hex)) continue;
    std::uint8_t& recon = gHexes[hex].recon[mission.side];
    recon = static_cast<std::uint8_t>(std::min(recon + aircraft * kReconPerAircraft, kMostRecon));
    hexUnitList_s stack;
    ListSideUnitsInHex(hex, OtherSide(mission.side), &stack);
    for (UnitId id : stack.Ids()) ChangeDetectionLevel(id, gain);
  }
  RecordMissionValue(gain);
}

void PatrolWaters(AirMission& mission) {
  int aircraft = 0;
  for (const Sortie& sortie : mission.strike) aircraft += static_cast<int>(sortie.planes.size());
  for (Hex hex : MissionHexes(mission)) {
    if (!gHexes.contains(hex) || HexTerrain(hex) != kTerrainWater) continue;
    AddHexInterdiction(hex, mission.side, aircraft * kPatrolInterdiction);
    hexUnitList_s stack;
    ListSideUnitsInHex(hex, OtherSide(mission.side), &stack);
    for (UnitId id : stack.Ids()) {
      if (gUnits[id].hq == kHqNavalTaskForce) ChangeDetectionLevel(id, 1);
    }
  }
}

void TrainGroups(AirMission& mission) {
  for (const Sortie& sortie : mission.strike) GainAirGroupExperience(sortie.group, kTrainingStep);
}

}  // namespace qv
