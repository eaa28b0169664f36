/*
 * Chooses which air groups fly one directive and books them on it. AssignGroupsToAirDirective
 * walks the side's groups, keeps those whose command chain, range, readiness and type fit, and
 * lets TakeGroup enter them until enough bombers and escorts are in. Asking about a group can
 * change it: GroupSuitsDirective may call IsFighterBomberGroup, which writes the group's mission
 * and training. IsEscortGroup reads that mission, so the order of these calls decides whether a
 * group counts as bomber or escort.
 */
#include "game/ai/air/directive_groups.h"

#include <array>

#include "engine/scoped_value.h"
#include "game/ai/air/air_command_kinds.h"
#include "game/air/air_group.h"
#include "game/air/aog/air_div.h"
#include "game/air/directive.h"
#include "game/air/directive_groups.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/log/game_log.h"
#include "game/rules/unit/unit_position.h"
#include "game/text/names.h"

namespace qv {
namespace {

constexpr int kMilesPerHex = 30;  // a base farther than range / 30 hexes is out of reach

// The class of an aircraft role for the directives that it may fly.
constexpr std::array<int, kAircraftRoleCount> kClassOfRole = {1, 1, 7, 2, 3, 4, 1, 6, 5, 8, 8, 8, 8, 0};

// Directive types (bit per type) that each class may fly.
constexpr int Types(std::initializer_list<int> types) {
  int mask = 0;
  for (int type : types) mask |= 1 << type;
  return mask;
}
// Indexed by class, each entry a bit mask of directive types. Types({6, 7}) sets 64 and 128, which
// makes 192. Class 0, given to unknown roles, has no bit set and so fits no directive through this
// table.
constexpr std::array<int, 9> kTypesOfClass = {
    0,
    Types({1, 6, 8, 9, 10}),
    Types({1, 2, 3, 4, 5, 6, 11, 12}),
    Types({1, 2, 3, 4, 5, 6, 11, 12}),
    Types({6, 7}),
    Types({6}),
    Types({6}),
    Types({1, 2, 3, 5, 6, 8, 9, 10, 12}),
    Types({6, 11}),
};

const aircraft_s& ModelOf(const airGroup_s& group) { return gAircraft.get(group.airType); }

bool NameHasPvo(const airGroup_s& group) { return group.name.view().find("PVO") != std::string_view::npos; }

AirDivId ParentOf(AirDivId aog) {
  const airDiv_c* div = gAirDivs.Find(aog);
  return div ? div->parent : 0;
}

UnitId FollowHqOf(AirDivId aog) {
  const airDiv_c* div = gAirDivs.Find(aog);
  return div ? div->followHq : 0;
}

CityId NavalPortOf(AirDivId aog) {
  const airDiv_c* div = gAirDivs.Find(aog);
  return div ? div->navalPort : 0;
}

// Running totals of one assignment, and what it still wants.
struct Assignment {
  DirectiveId directive;
  int wantBombers;
  int wantEscorts;
  int bombers = 0;
  int escorts = 0;

  bool Done() const { return bombers >= wantBombers && escorts >= wantEscorts; }
  // Air superiority is satisfied by escorts alone; the bombers wanted are ignored.
  bool SuperiorityDone() const { return gAirTask[directive].type == kDirectiveSuperiority && escorts >= wantEscorts; }
};

// The command chain of a group, as far as it belongs to the AOG's follow HQ (or shares its naval port), and whether
// the group is of the AOG at all.
struct GroupChain {
  // The group's own AOG, its parent and its grandparent; 0 marks a level that is missing or was
  // cut.
  std::array<AirDivId, 3> levels{};
  bool related = false;

  bool Any() const { return levels[0] || levels[1] || levels[2]; }
};

GroupChain ChainOf(const airGroup_s& group, AirDivId aog, UnitId follow, CityId port) {
  GroupChain chain;
  chain.levels[0] = group.airDivIndex;
  chain.levels[1] = ParentOf(chain.levels[0]);
  chain.levels[2] = ParentOf(chain.levels[1]);
  // A group whose AOG shares the naval port keeps its whole chain. For the others, each level that
  // follows a different HQ is cut.
  if (!(port > 0 && NavalPortOf(chain.levels[0]) == port)) {
    for (AirDivId& level : chain.levels) {
      if (FollowHqOf(level) != follow) level = 0;
    }
  }
  for (AirDivId level : chain.levels) chain.related = chain.related || level == aog;
  // The second way in: a group whose own AOG follows the same HQ is related even if the given AOG
  // is not above it.
  chain.related = chain.related || FollowHqOf(chain.levels[0]) == follow;
  return chain;
}

void TakeGroup(AirGroupId id, Assignment& assignment, int ready) {
  airGroup_s& group = gAirGroups[id];
  // Done while the group's airTask still names the directive it leaves; the next line overwrites
  // it.
  UnassignGroupFromAirDirective(group.airTask, id, false);
  group.airTask = static_cast<std::uint16_t>(assignment.directive);
  AssignGroupToAirDirective(assignment.directive, id, false);
  airTask_s& directive = gAirTask[assignment.directive];
  // The directive comes down to the lowest ceiling among its groups: set at 20000, it stays there
  // for a model reaching 25000 and drops to 18000 for one reaching 18000. It is not raised again
  // here.
  if (ModelOf(group).maxAlt < directive.altitude) directive.altitude = ModelOf(group).maxAlt;
  (IsEscortGroup(id) ? assignment.escorts : assignment.bombers) += ready;
}

void LogAssignment(UnitId airHq, const Assignment& assignment) {
  AddGameEvent(LogCategory::FactoryDamage, u"%s %s assigns %d bombers and %d escorts", gUnits[airHq].name,
               ToeOf(airHq).suffix, assignment.bombers, assignment.escorts);
}

}  // namespace

bool IsEscortGroup(AirGroupId id) {
  const airGroup_s& group = gAirGroups[id];
  const int role = ModelOf(group).type;
  if (role == kAircraftFighterBomber) return group.mission != kAirMissionBomber;
  return role == kAircraftFighter || role == kAircraftJetFighter || role == kAircraftFloatFighter;
}

bool IsFighterBomberGroup(AircraftId aircraft, AirGroupId id) {
  airGroup_s& group = gAirGroups[id];
  if (gAircraft.get(aircraft).type == kAircraftFighterBomber) {
    // A fighter-bomber trained for bombing gets the bomber mission at this point, so IsEscortGroup
    // answers differently for it afterwards.
    if (group.trainedAs == kTrainedAsBomber && !NameHasPvo(group)) group.mission = kAirMissionBomber;
    if (group.mission == kAirMissionBomber && !NameHasPvo(group)) return true;
  }
  group.trainedAs = kTrainedAsFighter;
  return false;
}

bool GroupSuitsDirective(AirGroupId id, DirectiveId directiveId) {
  const airGroup_s& group = gAirGroups[id];
  const airTask_s& directive = gAirTask[directiveId];
  const int role = ModelOf(group).type;
  int aircraftClass = role >= 0 && role < kAircraftRoleCount ? kClassOfRole[role] : 0;
  // A fighter-class group that flies as a bomber is judged as class 2. It gains types 2, 3, 4, 5,
  // 11 and 12 and loses 8, 9 and 10.
  if (aircraftClass == 1 && IsFighterBomberGroup(group.airType, id)) aircraftClass = 2;
  const AirDutyClass duty = GetAirGroupDutyClass(id);
  if (directive.night != 0 ? duty == kDutyDayOnly : duty == kDutyNightOnly) return false;
  // A naval-only group is accepted for any naval patrol that its duty hours allow, without a look
  // at the table, and refused for all other directives. Groups that are not naval-only go by the
  // table.
  if (directive.type == kDirectiveNavalPatrol) {
    if (group.navalOnly != 0) return true;
  } else if (group.navalOnly != 0) {
    return false;
  }
  // The shift brings the bit of the directive's type to the lowest place: for class 4, 192 shifted
  // by 7 leaves 1 and fits, while shifted by 1 it leaves 96, whose lowest bit is 0.
  return (kTypesOfClass[aircraftClass] >> directive.type & 1) != 0;
}

int AssignGroupsToAirDirective(UnitId airHq, DirectiveId directive, int wantBombers, int wantEscorts, int groupFilter,
                               AirDivId aog, int mode) {
  // The map mode counts as air execution for the length of this call and then returns to its
  // former value.
  const ScopedValue phase(gGame.mapMode, MapMode::AirExecution);
  if (aog < 1) aog = gAirDivs.FindByName(FormatUnitName(airHq));
  const int kind = ClassifyAirCommand(aog);
  const UnitId follow = FollowHqOf(aog);
  const CityId port = NavalPortOf(aog);
  const Hex target = gAirTask[directive].target;
  Assignment assignment{.directive = directive, .wantBombers = wantBombers, .wantEscorts = wantEscorts};

  for (AirGroupId id : AirGroupIds()) {
    const airGroup_s& group = gAirGroups[id];
    if (group.airDivIndex <= 0 || group.player != gGame.side) continue;
    const int groupKind = ClassifyAirCommand(group.airDivIndex);  // of the group's own AOG, before the chain is cut
    GroupChain chain = ChainOf(group, aog, follow, port);
    const int ready = GetAirGroupDutyClass(id) == kDutyRest ? 0 : group.ready;
    if (mode == 4 && chain.related) GroupSuitsDirective(id, directive);
    // A range of 600 reaches 20 hexes, so a target 21 hexes from the base is too far. Clearing the
    // chain makes the Any() test below reject the group.
    if (group.base > 0 && target.x > 0 && DistanceUnitToHex(group.base, target) > ModelOf(group).range / kMilesPerHex) {
      chain.levels = {};
    }
    if (chain.related) {
      // The answer is dropped, but the call settles the mission of a fighter-bomber before
      // IsEscortGroup reads it. The later call cannot be relied on for this, since it is skipped
      // once enough bombers are in.
      GroupSuitsDirective(id, directive);
      if (ready > 1) GroupSuitsDirective(id, directive);
    }
    // By night only groups whose own AOG is of the same kind as the command may join.
    const bool nightFits = gAirTask[directive].night == 0 || groupKind == kind;
    if (!nightFits || !chain.Any() || !chain.related || ready <= 1 || !IsUnitOnMap(group.base) || group.airTask != 0) {
      continue;
    }
    // IsFighterBomberGroup is asked first because it can turn an escort into a bomber.
    if (groupFilter < 0 && !IsFighterBomberGroup(group.airType, id) && !IsEscortGroup(id)) continue;
    const bool bomberWanted = assignment.bombers < wantBombers && GroupSuitsDirective(id, directive);
    // Escort groups are taken while escorts are wanted, whatever the directive's type. After that
    // they must pass the same test as bombers.
    const bool taken = IsEscortGroup(id) ? assignment.escorts < wantEscorts || bomberWanted : bomberWanted;
    if (!taken) continue;
    // Groups join whole, so totals can pass what was wanted: with 20 bombers wanted, groups of 15
    // and 12 give 27.
    TakeGroup(id, assignment, ready);
    if (assignment.SuperiorityDone()) return assignment.escorts;
    if (assignment.Done()) return assignment.bombers + assignment.escorts;
  }
  if (assignment.bombers + assignment.escorts < 1) {
    // The directive is gone after this, so a caller that gets 0 must not use its number again.
    DeleteAirDirective(directive);
    return 0;
  }
  LogAssignment(airHq, assignment);
  return assignment.bombers + assignment.escorts;
}

}  // namespace qv
