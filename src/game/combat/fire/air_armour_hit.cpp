// An aircraft's armour-piercing round at a vehicle, judged as a shot from the ground would be.
#include <optional>

#include "game/air/flight.h"
#include "game/air/performance.h"
#include "game/combat/battle_context.h"
#include "game/combat/fire/air_hits.h"
#include "game/combat/fire/battlefield.h"
#include "game/combat/fire/hit_resolution.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/ground_element.h"
#include "game/data/pilot.h"
#include "game/data/unit.h"
#include "game/log/messages.h"

namespace qv {
namespace {

// A pass is flown so low that no fort hides a vehicle from it.
constexpr int kNoFortFactor = 1;

// The group that flies the plane; the flight's group for a plane of 0 or one that has none; 0 when there is none.
AirGroupId AttackingGroup(PlaneId plane, int flight) {
  if (plane > 0 && AirGroupIds().contains(gPlanes[plane].group)) return gPlanes[plane].group;
  const AirGroupId group = gAirMissionFlights.get(flight).airGroup;
  return AirGroupIds().contains(group) ? group : 0;
}

// The aim that a load-out's mounting of the weapon adds; none when it does not carry it.
std::optional<int> CarriedAccuracy(const weaponSet_s& loadout, DeviceId device) {
  for (int slot : IdRange(0, kWeaponSlots)) {
    if (loadout.wpn[slot] == device) return loadout.wpnAcc[slot];
  }
  return std::nullopt;
}

// The aim that the mounting adds to the weapon's own: that of its built-in guns, else of the load-out in use when it
// carries the weapon, else of the first load-out that carries it.
int MountAccuracy(const aircraft_s& model, DeviceId device, int loadout) {
  for (int slot : IdRange(0, kWeaponSlots)) {
    if (model.wpn[slot] == device) return model.wpnAcc[slot];
  }
  if (model.ws.contains(loadout)) {
    if (const std::optional<int> aim = CarriedAccuracy(model.ws[loadout], device)) return *aim;
  }
  for (const weaponSet_s& carried : model.ws) {
    if (const std::optional<int> aim = CarriedAccuracy(carried, device)) return *aim;
  }
  return 0;
}

// That of the plane's pilot; of its group when it has none, or when a flight drops its load together.
int AimingExperience(PlaneId plane, int flight) {
  if (plane > 0 && PilotIds().contains(gPlanes[plane].pilot)) return gPilots[gPlanes[plane].pilot].exp;
  return gAirGroups.get(AttackingGroup(plane, flight)).exp;
}

}  // namespace

void AirArmourPiercingHit(UnitId unit, int slot, PlaneId plane, int flight) {
  const DeviceId device = gCurrentDevice;
  if (!UnitIds().contains(unit) || !IdRange(0, kElementSlots).contains(slot) || !DeviceIds().contains(device)) return;
  const elementSlot_s& target = gUnits[unit].sqd[slot];
  if (target.u <= 0 || (target.num < 1 && target.dam < 1)) return;

  const aircraft_s& model = gAircraft.get(AttackingAircraft(plane, flight));
  const device_s& weapon = gDevices[device];
  const ground_s& vehicle = gGroundElements[target.u];
  const int range = AirPassRange(plane, flight);
  const int experience = AimingExperience(plane, flight);
  const int mount = MountAccuracy(model, device, LoadoutInUse(AttackingGroup(plane, flight)));
  std::int64_t hitChance =
      ApHitChance(weapon.acc + mount, range, weapon.rg, experience, vehicle.size + 2, kNoFortFactor, target.u);
  if (!RollApShotHits(hitChance, experience)) return;
  LogCombatMessage(kMessageLevelShots, u"%s firing at %s - range %d (AP)", model.name, vehicle.name, range);
  ApplyElementHit(unit, slot, 0, device, range);
}

}  // namespace qv
