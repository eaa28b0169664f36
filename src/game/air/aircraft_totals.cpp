/*
 * Counts air groups and adds up their aircraft for bases, headquarters, the reserve box and the
 * current transport plan. Apart from the plan, which has its own list, each total walks all air
 * groups and keeps those that pass its filters, and these differ in arrival, side and position.
 * AircraftOf leaves out aircraft in flight. Some totals class a group by its model and others by
 * its mission, so the same fighter-bombers can be fighters in one and bombers in another. Nothing
 * here changes the game state.
 */
#include "game/air/air_group.h"
#include "game/air/air_group_queries.h"
#include "game/air/aog/air_div.h"
#include "game/air/aog/membership.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/box_ids.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/orders/map_queries.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_position.h"

namespace qv {
namespace {

int RoleOf(const airGroup_s& group) { return gAircraft.get(group.airType).type; }

int RoleByMission(const airGroup_s& group) {
  // Only fighter-bombers are reclassed; for other models the mission makes no difference.
  const int role = RoleOf(group);
  return role == kAircraftFighterBomber && group.mission == kAirMissionBomber ? kAircraftTacticalBomber : role;
}

int AircraftOf(const airGroup_s& group) { return group.ready + group.reserve + group.damaged; }

bool IsOfBaseClass(const airGroup_s& group, int baseClass) {
  // Indexed by aircraft role, so the entries must keep the order of the role constants.
  static constexpr Array<int, kAircraftAirframe> kBaseClassOfRole = {{1, 1, 7, 2, 3, 4, 1, 6, 5, 6, 6, 6, 3}};
  // Either role may match, so fighter-bombers on a bomber mission are found under the class of
  // their model and under that of tactical bombers.
  return baseClass == kAnyBaseClass || kBaseClassOfRole.get(RoleOf(group)) == baseClass ||
         kBaseClassOfRole.get(RoleByMission(group)) == baseClass;
}

int BaseSlotsOf(const airGroup_s& group) {
  // A unit of group size takes 4 slots even when empty. Others take 1 up to 40 aircraft, 3 from 41
  // to 60 and 4 above that.
  if (group.type == kAirSizeGroup || AircraftOf(group) > 60) return 4;
  return AircraftOf(group) > 40 ? 3 : 1;
}

bool IsArrivedFlyingUnit(const airGroup_s& group) { return group.delay < 1 && group.type <= kAirSizeFlight; }

// The id is checked first, as a group may have no valid base.
bool IsBaseOnMap(const airGroup_s& group) { return UnitIds().contains(group.base) && IsUnitOnMap(group.base); }

}  // namespace

bool IsRoleOfClass(int role, AirRoleClass roleClass) {
  using enum AirRoleClass;
  static constexpr Array<AirRoleClass, kAircraftAirframe> kClassOfRole = {{Fighter, Fighter, Fighter, Bomber, Bomber,
                                                                           Recon, Fighter, Electronic, Transport, Recon,
                                                                           Recon, Fighter, Bomber}};
  // A role outside the table belongs to All and to no other class. This covers the -1 that
  // AirUnitRole can return.
  return roleClass == All || (kClassOfRole.contains(role) && kClassOfRole[role] == roleClass);
}

int AirUnitRole(int airUnit) {
  // The base value itself still counts as a group id; 20,485 is operational group 5.
  if (airUnit <= kAirDivIdBase) return RoleOf(gAirGroups.get(airUnit));
  const airDiv_c* div = gAirDivs.Find(airUnit - kAirDivIdBase);
  return div ? div->SingleRole() : -1;
}

bool IsAirGroupIdleAtBase(AirGroupId id) {
  const airGroup_s& group = gAirGroups[id];
  if (group.traveled != 0 || group.transferTo != 0 || group.delay > 0) return false;
  if (group.groupArrived != 0 || group.theaterBox > 0 || group.renameGroup > 0) return false;
  return IsBaseOnMap(group) && gSupplyTrace.get(GetUnitHex(group.base)) > 0;
}

int CountReserveBoxAirGroups(Side side) {
  int count = 0;
  for (AirGroupId id : AirGroupIds()) {
    const airGroup_s& group = gAirGroups[id];
    if (group.player != side || group.theaterBox != ReserveBoxOf(side) || !IsArrivedFlyingUnit(group)) continue;
    // Groups that have moved or changed headquarters are not free to be sent out.
    if (group.nat > 0 && group.traveled == 0 && group.hqChange == 0) ++count;
  }
  return count;
}

int CountAirGroupsAtBase(UnitId base, int baseClass) {
  int slots = 0;
  for (AirGroupId id : AirGroupIds()) {
    const airGroup_s& group = gAirGroups[id];
    if (group.base != base || group.delay > 0) continue;
    // The filter changes the unit of the result. Two squadrons with 50 and 20 aircraft give 2
    // here, but 3 + 1 = 4 slots with kAnyBaseClass.
    if (baseClass == kCountEachGroupOnce) {
      ++slots;
    } else if (IsOfBaseClass(group, baseClass)) {
      slots += BaseSlotsOf(group);
    }
  }
  return slots;
}

int CountFlaggedAirGroupsAtBase(UnitId /*base*/, int /*baseClass*/) { return 0; }

int AirHqPlaneCount(UnitId hq) {
  int aircraft = 0;
  for (AirGroupId id : AirGroupIds()) {
    const int own = AircraftOf(gAirGroups[id]);
    // Takes groups wherever they are, even those yet to arrive, unlike SumHqAirGroupAircraft.
    if (own > 0 && GetAirGroupHq(id) == hq) aircraft += own;
  }
  return aircraft;
}

int AirBasePlaneCount(UnitId base, AirRoleClass roleClass) {
  int aircraft = 0;
  for (AirGroupId id : AirGroupIds()) {
    const airGroup_s& group = gAirGroups[id];
    // Only groups of the base's own side count, a test that CountAirGroupsAtBase does not make.
    if (group.base != base || group.player != gUnits[base].player || group.delay > 0) continue;
    // Goes by the model alone, so fighter-bombers keep their class whatever their mission.
    if (IsRoleOfClass(RoleOf(group), roleClass)) aircraft += AircraftOf(group);
  }
  return aircraft;
}

int SumHqAirGroupAircraft(UnitId hq, AirRoleClass roleClass) {
  int aircraft = 0;
  for (AirGroupId id : AirGroupIds()) {
    const airGroup_s& group = gAirGroups[id];
    if (group.player != gUnits[hq].player || !IsArrivedFlyingUnit(group) || group.theaterBox > 0) continue;
    if (GetAirGroupHq(id) != hq || !IsBaseOnMap(group)) continue;
    // Goes by the mission, so fighter-bombers sent as bombers are added to the tactical bombers'
    // class.
    if (IsRoleOfClass(RoleByMission(group), roleClass)) aircraft += AircraftOf(group);
  }
  return aircraft;
}

int AirTransportPlanCapacity(int category, bool weighted) {
  // The category must be a value of AirRoleClass, with -1 for all classes.
  const auto roleClass = static_cast<AirRoleClass>(category);
  // Load capacity is defined for transports only; other classes can only be counted in aircraft.
  if (weighted && roleClass != AirRoleClass::Transport) return 0;
  const hexUnitList_s& plan = gGame.transportStack;
  int total = 0;
  for (int i = 0; i < plan.Size(); ++i) {
    const airGroup_s& group = gAirGroups.get(plan.ids[i]);
    if (plan.flags[i] <= 0 || !IsRoleOfClass(RoleByMission(group), roleClass)) continue;
    // Only ready aircraft carry anything. The division is done for each group, so remainders are
    // lost group by group and not pooled.
    total += weighted ? group.ready * gAircraft.get(group.airType).maxLoad / kPoundsPerLoad : group.ready;
  }
  return total;
}

}  // namespace qv
