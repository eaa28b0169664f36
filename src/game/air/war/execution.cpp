// The air phase: each active directive of the side flies over the seven days and nights of the week.
#include <algorithm>
#include <optional>
#include <vector>

#include "engine/random.h"
#include "engine/scoped_value.h"
#include "game/ai/hex_values.h"
#include "game/air/air_group.h"
#include "game/air/aog/assignments.h"
#include "game/air/detection.h"
#include "game/air/directive.h"
#include "game/air/directive_groups.h"
#include "game/air/execution_progress.h"
#include "game/air/missions.h"
#include "game/air/no_fly.h"
#include "game/air/performance.h"
#include "game/air/war/strikes.h"
#include "game/combat/battle_context.h"
#include "game/combat/record/battle_counts.h"
#include "game/combat/record/battle_record.h"
#include "game/combat/record/losses.h"
#include "game/data/air_group.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/sides.h"
#include "game/data/stat_counters.h"
#include "game/data/terrain.h"
#include "game/data/unit.h"
#include "game/frontend.h"
#include "game/log/game_log.h"
#include "game/metrics/metrics.h"
#include "game/rules/command/leader_checks.h"
#include "game/rules/hex/hex_lines.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/naval/sea_transport.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/preference_limits.h"
#include "game/state/preferences.h"
#include "game/state/selection.h"
#include "game/turn/economy/air_base_support.h"
#include "game/turn/housekeeping.h"
#include "game/turn/phase_progress.h"
#include "game/turn/supply/supply_draws.h"
#include "game/turn/turn_logs.h"
#include "game/turn/units/offset_moves.h"
#include "game/window_keys.h"

namespace qv {
namespace {

// What the interdiction of a hex is held to once the phase is over.
constexpr int kSettledInterdiction = 99;
// The strike kind of ApplyAirToGroundHits for a unit alone.
constexpr int kStrikeUnitOnly = 0;

// A date of a directive as one comparable number; year 0 is no date.
int DayNumber(int year, int month, int day) { return (year * 100 + month) * 100 + day; }
int DayNumber(const airTaskDate_s& date) { return DayNumber(date.year, date.month, date.day); }

// From its start date to its end date, both included; an unset date does not limit it.
bool WithinDates(const airTask_s& directive) {
  const int today = DayNumber(gGame.year, gGame.month, gGame.day);
  if (directive.startDate.year > 0 && today < DayNumber(directive.startDate)) return false;
  return directive.endDate.year == 0 || today <= DayNumber(directive.endDate);
}

// A directive flies on the days of its schedule (none set means every day), in its part of the day.
bool FliesNow(const airTask_s& directive, Side side, int day, bool night) {
  if (directive.type == kDirectiveNone || directive.inactive || directive.type == kDirectiveGroundSupport) return false;
  if (gUnits.get(directive.airHq).player != side || !IsUnitOnMap(directive.airHq)) return false;
  if (directive.schedule != 0 && (directive.schedule & (1 << day)) == 0) return false;
  return (directive.night != 0) == night && WithinDates(directive);
}

bool FliesAsBomber(int type) {
  switch (type) {
    case kDirectiveBombAirfield:
    case kDirectiveBombUnit:
    case kDirectiveBombCity:
    case kDirectiveGroundAttack:
    case kDirectiveRecon:
    case kDirectiveNavalPatrol: return true;
    default: return false;
  }
}

// What any group of a directive must pass to fly to the target, whatever its role.
FlightRefusals FlightChecks(AirGroupId id, Hex target) {
  const airGroup_s& group = gAirGroups.get(id);
  const int distance = DistanceFromBase(id, target);
  FlightRefusals refusals;
  refusals.Check(group.ready > 0, kNoFlyNoReadyAircraft);
  refusals.Check(group.delay < 1 && group.theaterBox <= 0 && IsUnitOnMap(group.base), kNoFlyUnnamed);
  refusals.Check(distance <= AirGroupCombatRadius(id), kNoFlyOutOfRange);
  refusals.Check(AirGroupWithinMileage(id, MilesOutAndBack(distance)), kNoFlyNoMileage);
  return refusals;
}

// What keeps a group of a directive from a mission: as a mission group, and as an escort when the mission takes
// escorts and the group cannot fly the mission itself.
struct RoleRefusals {
  FlightRefusals asMission;
  std::optional<FlightRefusals> asEscort;

  bool FliesAsMission() const { return !asMission.Refused(); }
  bool FliesAsEscort() const { return asEscort && !asEscort->Refused(); }
};

RoleRefusals CheckDirectiveGroup(DirectiveId id, AirGroupId group, const AirMission& mission,
                                 const FlightRefusals& grounded) {
  FlightRefusals common = grounded;
  common.Add(FlightChecks(group, mission.target));
  RoleRefusals refusals{.asMission = common};
  const FlightRefusals missionFilter = AdFilterRefusals(id, group, DirectiveRole::Mission);
  refusals.asMission.Add(missionFilter);
  if (missionFilter.Refused() && NeedsEscort(mission.type)) {
    refusals.asEscort = common;
    refusals.asEscort->Add(AdFilterRefusals(id, group, DirectiveRole::Escort));
  }
  return refusals;
}

void RecordRefusals(AirGroupId group, const RoleRefusals& refusals) {
  RecordNoFlyReasons(group, DirectiveRole::Mission, refusals.asMission);
  if (refusals.asEscort) RecordNoFlyReasons(group, DirectiveRole::Escort, *refusals.asEscort);
}

Hex StrikeHex(const airTask_s& directive) {
  if (directive.targetCount < 1) return directive.target;
  // An area directive goes each time for one of its hexes that holds the enemy, else for its centre.
  std::vector<Hex> occupied;
  for (int index = 0; index < std::min<int>(directive.targetCount, kDirectiveTargets); ++index) {
    const Hex hex = directive.targets[index].hex;
    if (gHexes.contains(hex) && PickStrikeTarget(hex) > 0) occupied.push_back(hex);
  }
  return occupied.empty() ? directive.target : occupied[RandomBelow(static_cast<int>(occupied.size()))];
}

int ResultOf(const AirMission& mission) {
  if (mission.type == kDirectiveGroundAttack) {
    switch (mission.strikeKind) {
      case kStrikeAtAirfield: return kBattleAirfieldBombed;
      case kStrikeAtPort:
      case kStrikeAtRailYard: return kBattleCityBombed;
      default: return kBattleGroundBombed;
    }
  }
  switch (mission.type) {
    case kDirectiveBombAirfield: return kBattleAirfieldBombed;
    case kDirectiveBombCity: return kBattleCityBombed;
    case kDirectiveBombUnit:
    case kDirectiveGroundAttack: return kBattleGroundBombed;
    case kDirectiveRecon: return kBattleObserved;
    case kDirectiveNavalPatrol: return kBattleInterdiction;
    case kDirectiveSuperiority:
    case kDirectiveSweep:
    case kDirectivePatrol: return kBattleAirCombat;
    default: return 0;
  }
}

// The air HQ sends a mission only when its leaders pass the check of the kind: naval patrols are a naval action.
bool HqSendsMission(const airTask_s& directive) {
  return directive.type == kDirectiveNavalPatrol ? LeaderNavalCheck(directive.airHq) : LeaderAirCheck(directive.airHq);
}

// What keeps the whole mission at home: the weather over the target, else its air HQ. The HQ is asked only in
// weather that the directive flies in.
FlightRefusals MissionRefusals(const airTask_s& directive, Hex target) {
  FlightRefusals grounded;
  const bool fairWeather = WeatherAllowsFlying(directive, target);
  grounded.Check(fairWeather, kNoFlyBadWeather);
  // The directive screen names no reason for it.
  if (fairWeather) grounded.Check(HqSendsMission(directive), kNoFlyUnnamed);
  return grounded;
}

// A mission that stays at home launches no group; each keeps the reasons that the directive screen has for it.
void LaunchDirectiveGroups(DirectiveId id, AirMission& mission, const FlightRefusals& grounded) {
  for (AirGroupId group : ListDirectiveAirGroups(id)) {
    if (HasFlownToday(group)) continue;  // it is in the air already
    const RoleRefusals refusals = CheckDirectiveGroup(id, group, mission, grounded);
    const bool asMission = refusals.FliesAsMission();
    if (!asMission && !refusals.FliesAsEscort()) {
      RecordRefusals(group, refusals);
      continue;
    }
    Sortie sortie = LaunchSortie(group, mission.type, mission.target, AircraftForMission(group),
                                 asMission && FliesAsBomber(mission.type));
    if (sortie.launched > 0) {
      (asMission ? mission.strike : mission.escorts).push_back(std::move(sortie));
    } else {
      RecordNoFlyReason(group, asMission ? DirectiveRole::Mission : DirectiveRole::Escort, kNoFlyNoReadyAircraft);
    }
  }
}

// Calls `note` with the group and the role of every flight of the mission.
template <class Note>
void ForEachFlight(const AirMission& mission, Note note) {
  for (const Sortie& sortie : mission.strike) note(sortie.group, DirectiveRole::Mission);
  for (const Sortie& sortie : mission.escorts) note(sortie.group, DirectiveRole::Escort);
}

// Too few took off to meet the directive's minimums: every flight of the mission is called back.
void SendHomeShortMission(AirMission& mission) {
  ForEachFlight(mission,
                [](AirGroupId group, DirectiveRole role) { RecordNoFlyReason(group, role, kNoFlyTooFewAircraft); });
  SendMissionHome(mission);
}

// While the air phase runs, the map shows a line from the base of each group that flies to the mission's target.
void DrawMissionLines(const AirMission& mission) {
  constexpr std::uint32_t kAxisLine = 0xCC80A0FF;
  constexpr std::uint32_t kSovietLine = 0xCCFF6060;
  const std::uint32_t color = mission.side == kSideAxis ? kAxisLine : kSovietLine;
  for (const auto* sorties : {&mission.strike, &mission.escorts}) {
    for (const Sortie& sortie : *sorties) {
      const Hex base = GetUnitHex(gAirGroups[sortie.group].base);
      // One line a flight: the groups of a base, and the same mission on the next days, would fill the list.
      const bool shown = std::ranges::any_of(HexPairLines(), [&](const HexPairLine& line) {
        return line.from == base && line.to == mission.target && line.color == color;
      });
      if (!shown) AddHexPairLine(base, mission.target, color);
    }
  }
}

void CarryOut(AirMission& mission) {
  switch (mission.type) {
    case kDirectiveBombAirfield: StrikeAirfield(mission); break;
    case kDirectiveBombCity: StrikeCity(mission); break;
    case kDirectiveBombUnit: StrikeGroundTarget(mission, kStrikeUnitOnly); break;
    case kDirectiveGroundAttack: AttackGround(mission); break;
    case kDirectiveRecon: ReconTarget(mission); break;
    case kDirectiveNavalPatrol: PatrolWaters(mission); break;
    case kDirectiveTraining: TrainGroups(mission); break;
    default: break;  // fighters fly only to meet the enemy's
  }
}

void FlyAirMission(DirectiveId id, int day) {
  airTask_s& directive = gAirTask[id];
  const ScopedValue flying(gSelectedAirDirective, id);
  AirMission mission{.directive = id, .type = directive.type, .side = gUnits[directive.airHq].player, .day = day};
  mission.target = StrikeHex(directive);
  directive.strikeHex = mission.target;
  if (mission.type == kDirectiveGroundAttack) mission.strikeKind = ChooseGroundAttackKind(mission);
  mission.result = ResultOf(mission);
  const FlightRefusals grounded = MissionRefusals(directive, mission.target);
  LaunchDirectiveGroups(id, mission, grounded);
  if (grounded.Refused()) return;
  HoldToRequestedAircraft(directive, mission);
  // Escorts with nothing to escort stay at home.
  if (!MeetsDirectiveMinimums(directive, mission)) {
    SendHomeShortMission(mission);
    return;
  }
  // The mission flies: from here the last action is this mission, as a battle is when it begins, and the aircraft
  // and flak that the combat screen lists are its own.
  ClearLastActionTables();
  const ScopedBattleAirTables airTables;
  ForEachFlight(mission, NoteFlownRole);
  DrawMissionLines(mission);
  if (mission.type == kDirectiveSuperiority) {
    for (const Sortie& sortie : mission.strike) {
      AddDirectiveMileage(sortie.group, id,
                          MilesOutAndBack(DistanceFromBase(sortie.group, mission.target)) * sortie.launched);
    }
  }
  if (mission.type != kDirectiveTraining) {
    ScrambleInterceptors(mission);
    FightAirBattle(mission);
  }
  if (FliesAsBomber(mission.type) && mission.type != kDirectiveRecon) RunFlak(mission);

  // The last action is this mission's alone, so its record keeps what it cost each side, as a battle's does when it
  // closes, whether or not the combat screen followed it.
  const auto overTarget = [&] {
    CarryOut(mission);
    if (gCurrentBattle > 0) WriteBattleLossLines();
  };
  LandMission(mission, overTarget, MissionView::Live);
}

void FlyPartOfDay(Side side, int day, bool night) {
  const ScopedValue dark(gGame.airNight, night);
  gAirExecutionProgress.day = day;
  gAirExecutionProgress.night = night;
  ForgetFlownGroups();
  // Each day the directives fly in their strike order, then in the order of the list.
  for (int order = 0; order <= 4; ++order) {
    for (DirectiveId id = 1; id < gAirTask.size(); ++id) {
      if (gAirTask[id].strikeOrder != order || !FliesNow(gAirTask[id], side, day, night)) continue;
      FlyAirMission(id, day);
      ++gAirExecutionProgress.stepsDone;
      // The window that follows the phase was last drawn as the mission landed, before it was counted.
      gFrontend->InvalidateWindow(kWindowAirExecution);
    }
  }
}

int CountFlyingDirectives(Side side) {
  int count = 0;
  for (DirectiveId id = 1; id < gAirTask.size(); ++id) {
    for (int day = 0; day < kAirDaysPerTurn; ++day) {
      count += FliesNow(gAirTask[id], side, day, gAirTask[id].night != 0) ? 1 : 0;
    }
  }
  return count;
}

void SettleAfterExecution(Side side) {
  const ScopedValue phase(gGame.mapMode, MapMode::AirExecution);
  ResupplyLowUnits(OtherSide(side));
  SettleHexInterdiction(side);
  SettleWaterInterdiction(side);
  ApplySeaInterdiction();
  AutoOffsetMoves();
}

void BeginActionPhase() {
  gGame.airPhaseDone = true;
  gGame.mapMode = MapMode::Move;
  ClearHexPairLines();  // the missions' lines show while the air phase runs
  ClearTurnStatistics();
  TraceSupplyNetwork();
  ApplyHexValuesToUnits(gGame.side);
}

// Holds the side's interdiction of the hexes that pass the test to the settled level.
template <class Test>
void HoldInterdiction(Side side, Test holds) {
  if (!IsPlayingSide(side)) return;
  for (int x = 0; x < gHexes.columns(); ++x) {
    for (int y = 0; y < gHexes.rows(); ++y) {
      const Hex hex{x, y};
      std::uint8_t& level = gHexes[hex].interdiction[side];
      if (level > kSettledInterdiction && holds(hex)) level = kSettledInterdiction;
    }
  }
}

}  // namespace

bool NeedsEscort(int type) { return FliesAsBomber(type) && type != kDirectiveRecon && type != kDirectiveNavalPatrol; }

void RunAirPhase() {
  if (gGame.airPhaseDone) return;
  RunAirExecution(gGame.side);
  SettleAfterExecution(gGame.side);
  WriteAirExecLogFile();
  BeginActionPhase();
}

void RunAirExecution(Side side) {
  const ScopedValue phase(gGame.mapMode, MapMode::AirExecution);
  // The groups keep the reasons they did not fly until the side's next execution.
  ClearNoFlyReasons(side);
  ClearTurnLossTables();
  CapAllMileage();
  gAirExecutionProgress = {.stepsPlanned = CountFlyingDirectives(side)};
  // The panel shows a computer side's steps, and lets a player follow the missions page by page.
  ProgressPanel panel;
  // The log keeps the air execution lines through the logistics phase; this execution's lines replace them.
  PurgeGameLog(LogCategory::AirExecution);
  ClearHexPairLines();
  AddGameEvent(LogCategory::AirExecution, u"Air execution of the %s side, turn %d",
               side == kSideAxis ? u"Axis" : u"Soviet", gGame.turn);
  for (int day = 0; day < kAirDaysPerTurn; ++day) {
    FlyPartOfDay(side, day, /*night=*/true);
    FlyPartOfDay(side, day, /*night=*/false);
    RepairAirBases();
  }
  ForgetFlownGroups();
  EndMetricsPhase();
  gGame.airPhaseDone = true;
  gAirExecutionDone = true;
  panel.Close();
}

bool AskSkipAirExecution() {
  if (!gFrontend->ShowMessage(u"Do you want to skip AIR EXECUTION?")) return false;
  EndMetricsPhase();
  BeginActionPhase();
  return true;
}

int AirExecutionDetailLevel(DirectiveId id) {
  if (id < 1 || !gAirTask.contains(id)) return -1;
  const airTask_s& directive = gAirTask[id];
  const Side owner = gUnits.get(directive.airHq).player;
  // The enemy's missions are not shown in detail, nor those of a side that the computer plays.
  if (!IsPlayingSide(owner) || gGame.IsComputerRun(owner)) return -1;
  // The rest follow the player's choice on the map bar or in the options, from No Detail to High Detail.
  return std::clamp<int>(gPreferences.airExecutionDetail, 0, kHighestAirDetail);
}

void SettleHexInterdiction(Side side) {
  HoldInterdiction(side, [side](Hex hex) { return HexController(hex) != side; });
}

// The interdiction that a side's naval patrols have laid on water is held to the same ceiling.
void SettleWaterInterdiction(Side side) {
  HoldInterdiction(side, [](Hex hex) { return HexTerrain(hex) == kTerrainWater; });
}

}  // namespace qv
