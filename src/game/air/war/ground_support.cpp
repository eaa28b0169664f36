// The air groups of a ground support directive fly into the battles of the HQs that it serves.
#include <vector>

#include "engine/random.h"
#include "engine/scoped_value.h"
#include "game/air/air_group.h"
#include "game/air/aog/assignments.h"
#include "game/air/directive.h"
#include "game/air/directive_groups.h"
#include "game/air/missions.h"
#include "game/air/performance.h"
#include "game/air/war/strikes.h"
#include "game/air/war/support_counts.h"
#include "game/combat/battle_context.h"
#include "game/combat/participants.h"
#include "game/combat/record/battle_record.h"
#include "game/data/air_group.h"
#include "game/data/game_record.h"
#include "game/data/pilot.h"
#include "game/data/sides.h"
#include "game/data/unit.h"
#include "game/rules/command/leader_checks.h"
#include "game/rules/unit/unit_position.h"

namespace qv {
namespace {

// The support missions of the running battle, one for each side that flew.
std::vector<AirMission> gSupportMissions;

DirectiveId SupportDirectiveOf(Side side) {
  if (const DirectiveId id = FindSupportDirective(gBattleCommander[side]); id > 0) return id;
  for (UnitId unit : FightingUnits(side)) {
    if (const DirectiveId id = FindSupportDirective(unit); id > 0) return id;
  }
  return 0;
}

// A side flies into its battles while its ground support is on: the player's switch, or what the computer's planners
// asked for.
bool WantsSupport(Side side) { return IsPlayingSide(side) && gGame.groundSupport[side]; }

bool CanSupport(AirGroupId id, Hex hex) {
  const airGroup_s& group = gAirGroups.get(id);
  const int distance = DistanceFromBase(id, hex);
  return group.ready > 0 && group.delay < 1 && group.theaterBox <= 0 && IsUnitOnMap(group.base) &&
         distance <= AirGroupCombatRadius(id) && AirGroupWithinMileage(id, MilesOutAndBack(distance)) &&
         !HasFlownToday(id);
}

void LaunchSupport(DirectiveId directive, AirMission& mission) {
  for (AirGroupId group : ListDirectiveAirGroups(directive)) {
    if (!CanSupport(group, mission.target)) continue;
    const bool bomber = AirGroupPassesAdFilter(directive, group, DirectiveRole::Mission) && !IsFighterGroup(group);
    const bool escort = !bomber && AirGroupPassesAdFilter(directive, group, DirectiveRole::Escort);
    if (!bomber && !escort) continue;
    Sortie sortie =
        LaunchSortie(group, kDirectiveGroundSupport, mission.target, AircraftForMission(group), /*bomber=*/bomber);
    if (sortie.launched > 0) (bomber ? mission.strike : mission.escorts).push_back(std::move(sortie));
  }
}

// Adds the flying side's strike and escort sorties of a mission to its ground-support counts.
void CountSupportSorties(const AirMission& mission) {
  if (mission.side < 0 || mission.side >= static_cast<int>(gGroundSupportAirCounts.size())) return;
  GroundSupportAirCounts& counts = gGroundSupportAirCounts[mission.side];
  for (const auto* sorties : {&mission.strike, &mission.escorts}) {
    for (const Sortie& sortie : *sorties) {
      (sortie.bomber ? counts.bomberSorties : counts.fighterSorties) += sortie.launched;
      (sortie.bomber ? counts.bomberFlakHits : counts.fighterFlakHits) += sortie.flakLost;
      (sortie.bomber ? counts.bombersDamaged : counts.fightersDamaged) += sortie.damaged;
    }
  }
}

// The bombs of each plane fall on one of the enemy's units in the battle.
void BombEnemyInBattle(AirMission& mission) {
  const std::vector<UnitId> targets = FightingUnits(OtherSide(mission.side));
  if (targets.empty()) return;
  const ScopedValue kind(gAirStrikeKind, 0);
  for (Sortie& sortie : mission.strike) {
    const ScopedValue group(gAirCreditGroup, sortie.group);
    for (PlaneId plane : sortie.planes) {
      const ScopedValue pilot(gAirCreditPilot, gPlanes[plane].pilot > 0 ? gPlanes[plane].pilot : 0);
      DropLoadout(plane, sortie.flight, targets[RandomBelow(static_cast<int>(targets.size()))]);
    }
  }
}

void FlySupport(Side side, Hex hex) {
  const DirectiveId directive = SupportDirectiveOf(side);
  if (directive < 1) return;
  if (!WeatherAllowsFlying(gAirTask[directive], hex)) return;
  // The directive's air HQ commits its aircraft to the battle as an HQ commits its support.
  if (!LeaderInitiativeCheck(gAirTask[directive].airHq)) return;
  AirMission mission{.directive = directive, .type = kDirectiveGroundSupport, .side = side, .target = hex};
  LaunchSupport(directive, mission);
  if (!KeepDirectiveLimits(gAirTask[directive], mission)) return;
  ScrambleInterceptors(mission);
  FightAirBattle(mission);
  RunFlak(mission);
  BombEnemyInBattle(mission);
  CountBattleAircraft(mission);
  CountSupportSorties(mission);
  gSupportMissions.push_back(std::move(mission));
}

}  // namespace

void RunGroundSupport() {
  const Hex hex{CurrentBattle().x, CurrentBattle().y};
  ForgetFlownGroups();
  for (Side side : {static_cast<Side>(gGame.attackSide), static_cast<Side>(gGame.defendSide)}) {
    if (WantsSupport(side)) FlySupport(side, hex);
  }
}

void ProcessReturnedPlanes() {
  for (AirMission& mission : gSupportMissions) {
    LandMission(mission, [] {});
  }
}

void BuildLossesReportText() {
  if (gCurrentBattle < 1) return;
  battleRecord_s& record = CurrentBattle();
  for (const AirMission& mission : gSupportMissions) {
    FillBattleAirFigures(record, mission);
    // The battle's details count the support missions as an air mission's record counts its own.
    record.bombMissions[mission.side] =
        static_cast<std::int16_t>(record.bombMissions[mission.side] + mission.strike.size());
    record.escortMissions[mission.side] =
        static_cast<std::int16_t>(record.escortMissions[mission.side] + mission.escorts.size());
  }
}

void ResetAirBattleState() {
  for (AirMission& mission : gSupportMissions) {
    for (auto* sorties : {&mission.strike, &mission.escorts, &mission.interceptors}) {
      for (Sortie& sortie : *sorties) RecallSortie(sortie);
    }
  }
  gSupportMissions.clear();
  ForgetFlownGroups();
  gBattleAircraftCounts = {};
  gBattleFlakCounts = {};
}

}  // namespace qv
