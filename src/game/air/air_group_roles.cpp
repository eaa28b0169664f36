// What an air group is fit for, and how far it may fly in a turn.
#include <algorithm>
#include <climits>

#include "game/air/air_group.h"
#include "game/air/transport.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_position.h"
#include "game/theatre/box_queries.h"

namespace qv {
namespace {

// Nations, besides the maker itself, whose groups may fly the models of that maker. The permission
// goes one way: American groups gain no right to these nations' models.
constexpr NationId kFlyAmericanModels[] = {13, 14, 22, 25, 27, 29, 30, 37};
constexpr NationId kFlyCommonwealthModels[] = {8, 9, 10, 11, 15, 16, 17, 19, 20, 21, 22, 23, 24, 26, 28};

// A morale level option below this is replaced by kNormalLevel in the mileage limit.
constexpr int kLowestMoraleLevel = 10;

// Groups that are resting, training or yet to arrive fail here, because GetAirGroupDutyClass gives
// them those classes before it looks at flying hours.
bool MayFlyByDay(AirGroupId group) {
  const AirDutyClass duty = GetAirGroupDutyClass(group);
  return duty == kDutyDayAndNight || duty == kDutyDayOnly;
}

}  // namespace

bool IsFighterGroup(AirGroupId id) {
  const airGroup_s& group = gAirGroups[id];
  switch (AirGroupAircraftRole(id)) {
    case kAircraftFighter:
    case kAircraftNightFighter:
    case kAircraftJetFighter:
    case kAircraftFloatFighter: return true;
    // Fighter-bombers change sides with their present mission, whereas AirGroupRoleClass goes by
    // their training.
    case kAircraftFighterBomber: return group.mission != kAirMissionBomber;
    default: return false;
  }
}

PilotType AirGroupRoleClass(AirGroupId id) {
  const airGroup_s& group = gAirGroups[id];
  // This outranks the aircraft: a naval-only group of level bombers still needs naval pilots.
  if (group.navalOnly != 0) return kPilotTypeNaval;
  switch (AirGroupAircraftRole(id)) {
    case kAircraftFighter:
    case kAircraftNightFighter:
    case kAircraftJetFighter: return kPilotTypeFighter;
    case kAircraftFighterBomber:
      return group.trainedAs == kTrainedAsBomber ? kPilotTypeFighterBomber : kPilotTypeFighter;
    case kAircraftTacticalBomber: return kPilotTypeTacticalBomber;
    case kAircraftLevelBomber: return kPilotTypeLevelBomber;
    case kAircraftRecon: return kPilotTypeRecon;
    case kAircraftTransport: return kPilotTypeTransport;
    case kAircraftPatrol:
    case kAircraftFloatPlane:
    case kAircraftFloatFighter:
    case kAircraftTorpedoBomber: return kPilotTypeNaval;
    default: return kPilotTypeNone;
  }
}

// The budget is in aircraft times distance. With a morale level of 100, morale 80 gives 80 * 100 /
// 200 + 10 = 50, so 20 aircraft of cruising speed 200 get 200 * 20 * 50 = 200,000.
int AirGroupMileageLimit(AirGroupId id) {
  const airGroup_s& group = gAirGroups[id];
  const int level = gGame.options.get(group.player).moraleLevel;
  const std::int64_t percent = level < kLowestMoraleLevel ? kNormalLevel : level;
  const int aircraft = std::max(group.flying + group.ready, 1);
  const std::int64_t limit = gAircraft.get(group.airType).cruSpeed * aircraft * (group.morale * percent / 200 + 10);
  return static_cast<int>(std::clamp<std::int64_t>(limit, 0, INT_MAX - 1));
}

int AirGroupTransferPercent(AirGroupId id) {
  const std::int64_t traveled = gAirGroups[id].traveled;
  if (traveled <= 0) return 0;
  // Any travel shows as at least 1 percent, so 0 means that the group has not moved: 500 of
  // 200,000 rounds down to 0 and is raised to 1. The inner max keeps a limit of 0 from being a
  // divisor.
  return static_cast<int>(std::clamp<std::int64_t>(traveled * 100 / std::max(AirGroupMileageLimit(id), 1), 1, 100));
}

bool AirGroupWithinMileage(AirGroupId id, int distance) {
  const airGroup_s& group = gAirGroups[id];
  // Each ready aircraft uses up the distance. With 150,000 of 200,000 spent, 20 ready aircraft can
  // go exactly 2,500 further.
  return group.traveled + std::int64_t{distance} * group.ready <= AirGroupMileageLimit(id);
}

bool QualifiesForAutoNavalStrike(AirGroupId id) {
  const airGroup_s& group = gAirGroups[id];
  return group.airTask == 0 && AirGroupAircraftRole(id) == kAircraftTorpedoBomber && MayFlyByDay(id);
}

bool QualifiesForAutoNavalPatrol(AirGroupId id) {
  // Wider than the naval strike test: any group of the naval class will do, including one that is
  // there only because it is naval-only.
  return gAirGroups[id].airTask == 0 && AirGroupRoleClass(id) == kPilotTypeNaval && MayFlyByDay(id);
}

bool CanDisbandAirGroup(AirGroupId id) {
  const airGroup_s& group = gAirGroups[id];
  // A group with a withdrawal or an arrival still pending cannot be disbanded, wherever it is.
  if (group.withdraw > 0 || group.delay > 0 || group.withTurn[0] > 0) return false;
  if (group.theaterBox > 0) return IsAirGroupInReserveBox(id);
  // The id must be checked before it indexes gUnits. A base that is off the map needs no supply
  // trace; one on the map does.
  if (!UnitIds().contains(group.base) || gUnits[group.base].frozen != 0) return false;
  return !IsUnitOnMap(group.base) || IsHexTraced(GetUnitHex(group.base));
}

bool AirTypeFitsRole(const aircraft_s& model, NationId nation) {
  if (model.nat == nation) return true;
  if (model.nat == kNationAmerica) return std::ranges::count(kFlyAmericanModels, nation) > 0;
  return model.nat == kNationCommonwealth && std::ranges::count(kFlyCommonwealthModels, nation) > 0;
}

// Negative before the model's introduction. For a model of June 1942 in February 1943 it is 1 * 12
// + 2 - 6 = 8.
int MonthsSinceAirTypeIntro(AircraftId id) {
  const aircraft_s& model = gAircraft.get(id);
  return (gGame.year - model.year) * 12 + gGame.month - model.month;
}

bool IsAirborneUnit(UnitId unit) {
  // Either sign is enough, so a unit can count as airborne without the parachute type that a
  // pending drop requires.
  return ToeOf(unit).type == kToeTypeParachute || ToeSuffixContains(gUnits.get(unit).type, "Airborne");
}

}  // namespace qv
