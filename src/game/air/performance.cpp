/*
 * Works out what an air group can do with the load-out it flies, and picks that load-out when the
 * group leaves the choice open. The group's figures go through LoadoutInUse, which takes the fixed
 * choice or asks ChooseLoadout for a goal and BestLoadoutForMission for the set that rates
 * highest. The set's modifier is then added to the model's figure, and the sum is kept from
 * falling below zero. Nothing is cached here, so a changed directive or load-out choice shows at
 * the next call.
 */
#include "game/air/performance.h"

#include <algorithm>
#include <optional>

#include "game/air/air_group.h"
#include "game/air/directive.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/device.h"
#include "game/rules/date_windows.h"
#include "game/rules/unit/unit_position.h"

namespace qv {
namespace {

constexpr int kMilesPerHex = 10;
constexpr int kMinutesPerHour = 60;
constexpr int kDefaultBestAltitude = 15'000;
constexpr int kHighestLowRecon = 10'000;
constexpr int kHighestMidRecon = 25'000;

constexpr weaponSet_s kClean{};
// A group's load-out choice of 0 leaves the pick to each mission; 1 to 5 name a load-out.
constexpr int kAutomaticLoadout = 0;

const aircraft_s& ModelOf(AirGroupId group) { return gAircraft.get(gAirGroups[group].airType); }

// Both divisions round down: 1000 miles give a fighter group 1000 / 4 / 10 = 25 hexes and another
// group 333 / 10 = 33.
int CombatRadiusOf(AirGroupId group, int range) { return range / (IsFighterGroup(group) ? 4 : 3) / kMilesPerHex; }

// What a load-out consists of, in pounds or pieces.
struct Stores {
  int pieces = 0;
  int ordnance = 0;
  int navalOrdnance = 0;
  int cameras = 0;
  int radars = 0;
};

Stores StoresOf(const weaponSet_s& loadout) {
  Stores stores;
  for (int slot = 0; slot < kWeaponSlots; ++slot) {
    const int count = loadout.wpnNum[slot];
    if (loadout.wpn[slot] < 1 || count < 1) continue;
    const device_s& device = gDevices.get(loadout.wpn[slot]);
    // A device with no loadCost still weighs 1, so that it passes the "more than 0" tests in Rate.
    const int weight = count * std::max<int>(device.loadCost, 1);
    stores.pieces += count;
    switch (device.type) {
      case kDeviceCamera: stores.cameras += count; break;
      case kDeviceAirRadar:
      case kDeviceNavalRadar: stores.radars += count; break;
      case kDeviceTorpedo:
      case kDeviceMine:
      case kDeviceAsw: stores.navalOrdnance += weight; break;
      case kDeviceAircraftCannon:
      case kDeviceAirToAirRocket:
      case kDeviceIncendiaryBomb:
      case kDeviceGpBomb: stores.ordnance += weight; break;
      // Other devices, such as drop tanks, count as pieces only. That is enough for a load-out of
      // nothing but tanks to be rated for range.
      default: break;
    }
  }
  return stores;
}

// Higher is better; none when the load-out is of no use for the goal.
std::optional<int> Rate(const weaponSet_s& loadout, int goal) {
  const Stores stores = StoresOf(loadout);
  if (stores.pieces == 0 || !IsLoadoutInDateWindow(loadout)) return std::nullopt;
  const auto provided = [](bool useful, int rating) { return useful ? std::optional(rating) : std::nullopt; };
  switch (goal) {
    // Pure range needs a real gain in endurance. The goals that pair range with a load accept a
    // loss, and the smallest loss wins.
    case kGoalRange: return provided(loadout.endMod > 0, loadout.endMod);
    case kGoalRangeWithLoad: return provided(stores.ordnance > 0, loadout.endMod);
    case kGoalMaxLoad: return provided(stores.ordnance > 0, stores.ordnance);
    // The sign is turned so that the smaller demand rates higher: 200 pounds gives -200, which
    // beats -500.
    case kGoalAmmo: return -loadout.sortieAmmoMod;
    case kGoalFuel: return -loadout.sortieFuelMod;
    case kGoalSpeed: return loadout.spdMod;
    case kGoalLowRecon: return provided(stores.cameras > 0, loadout.spdMod);
    case kGoalMidRecon: return provided(stores.cameras > 0, stores.cameras);
    case kGoalHighRecon: return provided(stores.cameras > 0, loadout.altMod);
    case kGoalRadar: return provided(stores.radars > 0, loadout.endMod);
    case kGoalNaval: return provided(stores.navalOrdnance > 0, stores.navalOrdnance);
    case kGoalNavalRange: return provided(stores.navalOrdnance > 0, loadout.endMod);
    default: return std::nullopt;
  }
}

bool IsTargetBeyondCleanRadius(AirGroupId id) {
  const airGroup_s& group = gAirGroups[id];
  const Hex target = gAirTask.get(group.airTask).target;
  // Without a directive or a target on the map the group counts as near, so no load-out is picked
  // for range.
  if (group.airTask == 0 || target.x < 1) return false;
  // The model's own range is used on purpose. AirGroupCombatRadius depends on the load-out in use,
  // and for an automatic choice that would lead back here without end.
  return DistanceUnitToHex(group.base, target) > CombatRadiusOf(id, ModelOf(id).range);
}

LoadoutGoal ReconGoal(AirGroupId id) {
  // A group without a directive is treated as flying at 25,000 feet, which gives the middle goal.
  // The limits belong to the lower band: 10,000 is still low and 25,001 is high.
  const int altitude = gAirGroups[id].airTask > 0 ? gAirTask.get(gAirGroups[id].airTask).altitude : kHighestMidRecon;
  return altitude <= kHighestLowRecon ? kGoalLowRecon : altitude <= kHighestMidRecon ? kGoalMidRecon : kGoalHighRecon;
}

const weaponSet_s& LoadoutOf(AirGroupId id) {
  const int index = LoadoutInUse(id);
  // An index of -1, for no load-out, ends up at kClean.
  return ModelOf(id).ws.contains(index) ? ModelOf(id).ws[index] : kClean;
}

int Modified(int figure, int modifier) { return std::max(figure + modifier, 0); }

}  // namespace

int AirGroupMaxSpeed(AirGroupId id, int altitude) {
  const int speed = altitude > 0 ? AircraftSpeedAtAltitude(gAirGroups[id].airType, altitude) : ModelOf(id).maxSpeed;
  return Modified(speed, LoadoutOf(id).spdMod);
}

int AirGroupClimbRate(AirGroupId id) { return Modified(ModelOf(id).climb, LoadoutOf(id).climbMod); }
int AirGroupMaxAltitude(AirGroupId id) { return Modified(ModelOf(id).maxAlt, LoadoutOf(id).altMod); }
int AirGroupManeuver(AirGroupId id) { return Modified(ModelOf(id).mvr, LoadoutOf(id).mvrMod); }
int AirGroupSortieAmmo(AirGroupId id) { return Modified(ModelOf(id).sortieAmmo, LoadoutOf(id).sortieAmmoMod); }
int AirGroupSortieFuel(AirGroupId id) { return Modified(ModelOf(id).sortieFuel, LoadoutOf(id).sortieFuelMod); }

int AirGroupRange(AirGroupId id) {
  const aircraft_s& model = ModelOf(id);
  // endMod is in minutes, so it is turned into miles at cruising speed: 240 mph and -30 minutes
  // take 120 miles off.
  return Modified(model.range, model.cruSpeed * LoadoutOf(id).endMod / kMinutesPerHour);
}

int AirGroupCombatRadius(AirGroupId id) { return CombatRadiusOf(id, AirGroupRange(id)); }

LoadoutGoal ChooseLoadout(AirGroupId id) {
  const int role = AirGroupAircraftRole(id);
  if (role == kAircraftRecon) return ReconGoal(id);
  if (role == kAircraftNightFighter || role == kAircraftElectronicWarfare) return kGoalRadar;
  // Rate finds no load-out useful for kGoalNone, so an automatic choice with this goal ends as -1.
  if (role == kAircraftTransport) return kGoalNone;
  const bool far = IsTargetBeyondCleanRadius(id);
  if (IsFighterGroup(id)) return far ? kGoalRange : kGoalNone;
  const LoadoutGoal naval = far ? kGoalNavalRange : kGoalNaval;
  // Naval groups fall back to the ordinary bombing goals when their model has no naval load-out
  // that is valid at the current date.
  if (AirGroupRoleClass(id) == kPilotTypeNaval && BestLoadoutForMission(id, naval) >= 0) return naval;
  return far ? kGoalRangeWithLoad : kGoalMaxLoad;
}

int BestLoadoutForMission(AirGroupId id, int goal) {
  int best = -1;
  std::optional<int> bestRating;
  for (int index = 0; index < kWeaponSets; ++index) {
    const std::optional<int> rating = Rate(ModelOf(id).ws[index], goal);
    // An empty optional compares below any rating, so useless load-outs are skipped and the first
    // useful one is taken. On a tie the lower index stays.
    if (rating <= bestRating) continue;
    best = index;
    bestRating = rating;
  }
  return best;
}

int LoadoutInUse(AirGroupId id) {
  const int chosen = gAirGroups[id].curWS;
  // curWS counts from 1 and the sets from 0, so a choice of 3 gives index 2. A choice past the
  // last set gives -1.
  if (chosen > kAutomaticLoadout) return chosen <= kWeaponSets ? chosen - 1 : -1;
  return chosen == kAutomaticLoadout ? BestLoadoutForMission(id, ChooseLoadout(id)) : -1;
}

int AircraftSpeedAtAltitude(AircraftId id, int altitude) {
  const aircraft_s& model = gAircraft.get(id);
  const int top = model.maxSpeed;
  if (top < 1) return 0;
  const int best = model.maxSpeedAlt == 0 ? kDefaultBestAltitude : model.maxSpeedAlt;
  // A speed that is unset or above the top speed counts as no loss, which leaves that side of the
  // curve flat.
  const auto lossAt = [top](int speed) { return static_cast<float>(speed < 1 || speed > top ? 0 : top - speed); };
  if (altitude < best) {
    const float loss = lossAt(model.zeroAltSpeed);
    // Speed rises in a straight line from zeroAltSpeed to the top: with 300 at ground level and
    // 400 at 20,000 feet, 10,000 feet give 100 * 0.5 + 300 = 350.
    return static_cast<int>(loss * static_cast<float>(altitude) / static_cast<float>(best) + (top - loss));
  }
  // When maxAlt equals the best altitude, the slope below would divide by zero.
  if (altitude == best || model.maxAlt == best) return top;
  return static_cast<int>(top - lossAt(model.maxAltSpeed) * static_cast<float>(altitude - best) /
                                    static_cast<float>(model.maxAlt - best));
}

}  // namespace qv
