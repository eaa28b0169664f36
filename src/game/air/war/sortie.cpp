#include "game/air/war/sortie.h"

#include <algorithm>
#include <array>
#include <set>
#include <variant>

#include "engine/random.h"
#include "engine/scoped_value.h"
#include "game/air/air_group.h"
#include "game/air/aog/assignments.h"
#include "game/air/directive.h"
#include "game/air/execution_progress.h"
#include "game/air/flight.h"
#include "game/air/performance.h"
#include "game/air/pilots.h"
#include "game/air/war/strikes.h"
#include "game/combat/battle_context.h"
#include "game/combat/battle_values.h"
#include "game/combat/record/battle_record.h"
#include "game/combat/record/battle_stats.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/device.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/hex_map.h"
#include "game/data/pilot.h"
#include "game/data/sides.h"
#include "game/data/terrain.h"
#include "game/data/unit.h"
#include "game/frontend.h"
#include "game/log/game_log.h"
#include "game/metrics/metrics.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/phase_progress.h"

namespace qv {
namespace {

// Interceptors come from at most this many groups.
constexpr int kMostInterceptingGroups = 3;
// In percent: the odds of a shot, before skill and agility, and their bounds.
constexpr int kBaseHitChance = 25;
constexpr int kLeastHitChance = 5;
constexpr int kMostHitChance = 75;
// In percent: how often a hit brings the aircraft down rather than sending it home damaged.
constexpr int kHitDestroys = 60;
// Bombers' gunners hit this much less often than fighters.
constexpr int kGunnerHandicap = 4;
// A flak gun adds half a percent to the odds of each aircraft being hit, up to a fifth.
constexpr int kMostFlakChance = 20;
constexpr int kFlakDestroysOneIn = 3;
// In percent: the odds that the pilot of an aircraft brought down is killed.
constexpr int kPilotDiesWithPlane = 50;

std::set<AirGroupId> gFlownGroups;

int SkillOf(PlaneId id) {
  const plane_s& plane = gPlanes[id];
  if (gPilots.contains(plane.pilot) && plane.pilot > 0) return gPilots[plane.pilot].exp;
  return gAirGroups.get(plane.group).exp;
}

int HitChance(PlaneId shooter, PlaneId target) {
  const int agility = gAircraft.get(gPlanes[shooter].aircraft).mvr - gAircraft.get(gPlanes[target].aircraft).mvr;
  const int skill = SkillOf(shooter) - SkillOf(target);
  return std::clamp(kBaseHitChance + agility / 2 + skill / 2, kLeastHitChance, kMostHitChance);
}

struct Aim {
  Sortie* sortie;
  std::size_t index;
};

std::vector<Aim> FlyingPlanes(std::vector<Sortie>& sorties) {
  std::vector<Aim> planes;
  for (Sortie& sortie : sorties) {
    for (std::size_t index = 0; index < sortie.planes.size(); ++index) planes.push_back({&sortie, index});
  }
  return planes;
}

void CountOne(std::int16_t& count) { count = static_cast<std::int16_t>(std::min(count + 1, INT16_MAX)); }

// A kill in the air counts among all the kills and among those made in the air, which the group and pilot screens
// show.
void CreditKill(Sortie& sortie, PlaneId shooter) {
  ++sortie.kills;
  airGroup_s& group = gAirGroups[sortie.group];
  CountOne(group.kills);
  CountOne(group.aKills);
  const int pilot = gPlanes[shooter].pilot;
  if (pilot <= 0 || !gPilots.contains(pilot)) return;
  CountOne(gPilots[pilot].kills);
  CountOne(gPilots[pilot].aKills);
}

// Planes that are hit leave the fight: their slot is set to 0 and dropped when the pass is over.
void Shoot(Sortie& shooterSortie, PlaneId shooter, const Aim& aim, int handicap) {
  PlaneId& target = aim.sortie->planes[aim.index];
  if (target == 0 || RandomBelow(100) * handicap >= HitChance(shooter, target)) return;
  if (RandomBelow(100) < kHitDestroys) {
    LosePlane(target, AircraftLossCause::AirCombat);
    ++aim.sortie->lost;
    CreditKill(shooterSortie, shooter);
  } else {
    DamagePlane(target);
    ++aim.sortie->damaged;
  }
  target = 0;
}

void Volley(std::vector<Sortie>& shooters, std::vector<Sortie>& targets, int handicap) {
  std::vector<Aim> aims = FlyingPlanes(targets);
  if (aims.empty()) return;
  for (Sortie& sortie : shooters) {
    for (PlaneId plane : sortie.planes) {
      if (plane != 0) Shoot(sortie, plane, aims[RandomBelow(static_cast<int>(aims.size()))], handicap);
    }
  }
}

void DropHitPlanes(std::vector<Sortie>& sorties) {
  for (Sortie& sortie : sorties) std::erase(sortie.planes, 0);
}

bool CanIntercept(AirGroupId id, const AirMission& mission) {
  const airGroup_s& group = gAirGroups[id];
  if (group.player != OtherSide(mission.side) || group.delay > 0 || group.ready < 1 || !IsUnitOnMap(group.base)) {
    return false;
  }
  if (!IsFighterGroup(id) || HasFlownToday(id) || group.theaterBox > 0) return false;
  if (gGame.airNight != (gAircraft.get(group.airType).type == kAircraftNightFighter)) return false;
  // Groups at rest or in training stay down, and the others keep to the hours of their duty.
  const AirDutyClass duty = GetAirGroupDutyClass(id);
  if (duty != kDutyDayAndNight && duty != (gGame.airNight ? kDutyNightOnly : kDutyDayOnly)) return false;
  const int distance = DistanceFromBase(id, mission.target);
  return distance <= AirGroupCombatRadius(id) && AirGroupWithinMileage(id, MilesOutAndBack(distance));
}

// Outside the air phase only the fighters of a superiority directive over the hex are up, and rising spends the
// miles that the directive's missions earned them, in the same measure as `traveled`.
bool IsUpOverTarget(AirGroupId id, const AirMission& mission) {
  if (gGame.mapMode == MapMode::AirExecution) return true;
  const int miles = MilesOutAndBack(DistanceFromBase(id, mission.target)) * AircraftForMission(id);
  return UseSuperiorityMileage(id, mission.target, miles);
}

int CountAll(const std::vector<Sortie>& sorties, int Sortie::*field) {
  int total = 0;
  for (const Sortie& sortie : sorties) total += sortie.*field;
  return total;
}

// Guns that fire at aircraft.
bool IsFlakDevice(int device) {
  if (device <= 0) return false;
  const int type = gDevices.get(device).type;
  return type == kDeviceAaWeapon || type == kDeviceAaRocket || type == kDeviceDpGun || type == kDeviceFlak;
}

bool IsFlakElement(ElementId id) { return std::ranges::any_of(gGroundElements.get(id).wpn, IsFlakDevice); }

int SideOf(const Sortie& sortie) { return gAirGroups.get(sortie.group).player; }

// The figures of a battle record count fighters, bombers and utility aircraft by the model's kind.
enum class FigureKind { Fighter, Bomber, Utility };

// A model that is not flying a bomber's part counts by its kind alone.
FigureKind KindOf(AircraftId model, bool bomber) {
  switch (gAircraft.get(model).type) {
    case kAircraftFighter:
    case kAircraftNightFighter:
    case kAircraftJetFighter: return FigureKind::Fighter;
    case kAircraftTacticalBomber:
    case kAircraftLevelBomber:
    case kAircraftTorpedoBomber: return FigureKind::Bomber;
    case kAircraftFighterBomber: return bomber ? FigureKind::Bomber : FigureKind::Fighter;
    case kAircraftRecon: return FigureKind::Utility;  // on a recon mission too, whose strike flies as bombers do
    default: return bomber ? FigureKind::Bomber : FigureKind::Utility;
  }
}

FigureKind KindOf(const Sortie& sortie) { return KindOf(gAirGroups.get(sortie.group).airType, sortie.bomber); }

BattleAircraftLosses& LostFigures(battleRecord_s& record, Side side, FigureKind kind) {
  return kind == FigureKind::Fighter  ? record.fightersLost[side]
         : kind == FigureKind::Bomber ? record.bombersLost[side]
                                      : record.utilityLost[side];
}

void AddFigure(std::int16_t& to, int amount) { to = static_cast<std::int16_t>(std::min(to + amount, INT16_MAX)); }

void AddFigures(battleRecord_s& record, const Sortie& sortie) {
  const Side side = SideOf(sortie);
  if (!IsPlayingSide(side)) return;
  const FigureKind kind = KindOf(sortie);
  std::int16_t& flying = kind == FigureKind::Fighter  ? record.fighters[side]
                         : kind == FigureKind::Bomber ? record.bombers[side]
                                                      : record.utilityAircraft[side];
  AddFigure(flying, sortie.launched);
  BattleAircraftLosses& lost = LostFigures(record, side, kind);
  AddFigure(lost.byCause[static_cast<int>(AircraftLossCause::AirCombat)], sortie.lost - sortie.flakLost);
  AddFigure(lost.byCause[static_cast<int>(AircraftLossCause::Flak)], sortie.flakLost);
  AddFigure(lost.total, sortie.lost);
}

// The air lists of both sides grow together, by a row for each new sortie, and always end in a free row.
void LengthenAirLists(battleStats_s& stats) {
  ++stats.airSortieCount;
  for (Side each : kPlayingSides) {
    const auto count = static_cast<std::size_t>(stats.airSortieCount);
    stats.airSorties[each].resize(std::max(stats.airSorties[each].size(), count));
    stats.airLosses[each].resize(std::max(stats.airLosses[each].size(), count));
  }
}

battleAirSortie_s& ClaimSortieRow(battleStats_s& stats, Side side) {
  LengthenAirLists(stats);
  auto& rows = stats.airSorties[side];
  const auto row = std::ranges::find(rows, std::int16_t{0}, &battleAirSortie_s::airGroup);
  // Rows read from a save may fill the list.
  return row != rows.end() ? *row : rows.emplace_back();
}

battleAirLoss_s& LossRow(battleStats_s& stats, Side side, AircraftId model) {
  auto& rows = stats.airLosses[side];
  auto row = std::ranges::find(rows, static_cast<std::int32_t>(model), &battleAirLoss_s::aircraftId);
  if (row != rows.end()) return *row;
  row = std::ranges::find_if(rows, [](const battleAirLoss_s& loss) { return loss.aircraftId < 1; });
  battleAirLoss_s& claimed = row != rows.end() ? *row : rows.emplace_back();
  claimed.aircraftId = model;
  return claimed;
}

// What the flights of a mission's strike flew, as its sortie rows name it.
SortieMission StrikeSortieMission(int type) {
  switch (type) {
    case kDirectiveTraining: return kSortieTrain;
    case kDirectiveRecon: return kSortieRecon;
    case kDirectivePatrol: return kSortiePatrol;
    case kDirectiveSuperiority: return kSortieAirSuperiority;
    case kDirectiveSweep: return kSortieSweep;
    case kDirectiveNavalPatrol: return kSortieNavalPatrol;
    case kMissionTransport: return kSortieTransport;
    default: return kSortieBomb;
  }
}

// The strike and its escorts fly at the directive's altitude, and they are met there.
int MissionAltitude(const AirMission& mission) {
  if (!gAirTask.contains(mission.directive)) return 0;
  return std::clamp<int>(gAirTask[mission.directive].altitude, 0, UINT16_MAX);
}

void AddSortieRow(battleStats_s& stats, const Sortie& sortie, SortieMission mission, int altitude) {
  const Side side = SideOf(sortie);
  if (!IsPlayingSide(side)) return;
  const airGroup_s& group = gAirGroups.get(sortie.group);
  ClaimSortieRow(stats, side) = {.airGroup = static_cast<std::int16_t>(sortie.group),
                                 .mission = mission,
                                 .altitude = static_cast<std::uint16_t>(altitude),
                                 .skill = group.exp,
                                 .aircraftId = group.airType,
                                 .number = static_cast<std::int16_t>(sortie.launched),
                                 .kills = static_cast<std::int16_t>(sortie.kills),
                                 .losses = static_cast<std::int16_t>(sortie.lost),
                                 .damaged = static_cast<std::int16_t>(sortie.damaged),
                                 .loadout = static_cast<std::int8_t>(LoadoutInUse(sortie.group) + 1)};
  battleAirLoss_s& losses = LossRow(stats, side, group.airType);
  losses.lossesAirToAir = static_cast<std::int16_t>(losses.lossesAirToAir + sortie.lost - sortie.flakLost);
  losses.lossesFlak = static_cast<std::int16_t>(losses.lossesFlak + sortie.flakLost);
}

void BookMetrics(const AirMission& mission) {
  const Side side = mission.side;
  const Side enemy = OtherSide(side);
  const auto own = [&](int line, int value) {
    if (value != 0) AddMetricValue(kMetricsAirExecution, line, value, side - 1);
  };
  const auto theirs = [&](int line, int value) {
    if (value != 0) AddMetricValue(kMetricsAirExecution, line, value, enemy - 1);
  };
  const int sorties = CountAll(mission.strike, &Sortie::launched) + CountAll(mission.escorts, &Sortie::launched);
  const int lost = CountAll(mission.strike, &Sortie::lost) + CountAll(mission.escorts, &Sortie::lost);
  const int flak = CountAll(mission.strike, &Sortie::flakLost) + CountAll(mission.escorts, &Sortie::flakLost);
  own(mission.type == kDirectiveNavalPatrol ? kMetricNavalPatrolSorties : kMetricSorties, sorties);
  own(kMetricAirLosses, lost);
  own(kMetricAirCombatLosses, lost - flak);
  own(kMetricFlakLosses, flak);
  if (mission.type == kDirectiveNavalPatrol) own(kMetricNavalPatrolLosses, lost);
  const int interceptors = CountAll(mission.interceptors, &Sortie::launched);
  const int interceptorsLost = CountAll(mission.interceptors, &Sortie::lost);
  theirs(kMetricSorties, interceptors);
  theirs(kMetricAirLosses, interceptorsLost + mission.destroyedOnGround);
  theirs(kMetricAirCombatLosses, interceptorsLost);
  theirs(kMetricLostOnTheGround, mission.destroyedOnGround);
}

void BookDirective(const AirMission& mission) {
  if (mission.directive < 1 || !gAirTask.contains(mission.directive)) return;
  airTask_s& directive = gAirTask[mission.directive];
  const int day = std::clamp(mission.day, 0, kAirDaysPerTurn - 1);
  directive.sorties[day] += CountAll(mission.strike, &Sortie::launched) + CountAll(mission.escorts, &Sortie::launched);
  directive.losses[day] += CountAll(mission.strike, &Sortie::lost) + CountAll(mission.escorts, &Sortie::lost);
  directive.enemyLosses[day] += CountAll(mission.interceptors, &Sortie::lost) + mission.destroyedOnGround;
}

int PhasePercent() {
  const AirExecutionProgress& progress = gAirExecutionProgress;
  return progress.stepsPlanned > 0 ? std::max(progress.stepsDone * 100 / progress.stepsPlanned, 1) : 1;
}

// The line goes to the log and, in the air phase, to the window that follows it.
void LogMission(const AirMission& mission) {
  const int flying = CountAll(mission.strike, &Sortie::launched);
  if (flying == 0) return;
  const std::u16string name =
      mission.type == kMissionTransport ? std::u16string(u"AIR TRANSPORT") : AirDirectiveTypeName(mission.type);
  const std::u16string line =
      Format(u"Day %d (%s): %s at %d,%d - %d aircraft, %d escorts, %d intercepting; lost %d, enemy lost %d",
             mission.day + 1, gGame.airNight ? u"night" : u"day", name, mission.target.x, mission.target.y, flying,
             CountAll(mission.escorts, &Sortie::launched), CountAll(mission.interceptors, &Sortie::launched),
             CountAll(mission.strike, &Sortie::lost) + CountAll(mission.escorts, &Sortie::lost),
             CountAll(mission.interceptors, &Sortie::lost) + mission.destroyedOnGround);
  AddGameEvent(LogCategory::AirExecution, line);
  if (gGame.mapMode == MapMode::AirExecution) ShowPhaseProgress(line, PhasePercent());
}

// Leaves the record current, or none when the mission leaves no record.
void OpenMissionRecord(const AirMission& mission) {
  gCurrentBattle = 0;
  if (mission.result == 0 || CountAll(mission.strike, &Sortie::launched) == 0) return;
  gCurrentBattle = AllocateBattleRecord();
  battleRecord_s& record = CurrentBattle();
  record.x = static_cast<std::int16_t>(mission.target.x);
  record.y = static_cast<std::int16_t>(mission.target.y);
  record.attackerSide = static_cast<std::int16_t>(mission.side);
  record.result = static_cast<std::int16_t>(mission.result);
  record.turn = gGame.turn;
  record.year = gGame.year;
  record.month = static_cast<std::uint8_t>(gGame.month);
  record.day = static_cast<std::uint8_t>(gGame.day);
  record.airDirective = static_cast<std::uint16_t>(mission.directive);
  record.airDay = static_cast<std::uint8_t>(mission.day);
  record.night = gGame.airNight ? 1 : 0;
  if (gAirTask.contains(mission.directive)) {
    const airTask_s& directive = gAirTask[mission.directive];
    record.directiveValues = {static_cast<std::int16_t>(directive.type), static_cast<std::int16_t>(directive.airHq)};
  }
  if (gHexes.contains(mission.target)) {
    record.terrain = gHexes[mission.target].terrain;
    record.groundCondition = static_cast<std::uint8_t>(GetHexGroundCondition(mission.target));
    record.airWeather = gHexes[mission.target].weather;
  }
  record.bombMissions[mission.side] = static_cast<std::int16_t>(mission.strike.size());
  record.escortMissions[mission.side] = static_cast<std::int16_t>(mission.escorts.size());
}

void FreeFlight(int flight) {
  if (flight >= 0 && flight < kMaxAirFlights) gAirMissionFlights[flight] = {};
}

// The air weather of a hex on the scale of a directive's fly weather: 1 poor, 2 fair, 3 good, 4 excellent.
int FlyingConditions(Hex hex) {
  switch (gHexes[hex].weather) {
    case kWeatherClear: return 4;
    case kWeatherCold: return 3;
    case kWeatherRain:
    case kWeatherSnowfall: return 2;
    default: return 1;
  }
}

constexpr int kExcellentWeather = 4;

// Keeps the first `most` aircraft of the flights in their order; those left over stay at home.
void HoldTo(std::vector<Sortie>& sorties, int most) {
  if (most <= 0) return;
  for (Sortie& sortie : sorties) {
    const int keep = std::clamp(most, 0, sortie.launched);
    most -= keep;
    if (keep == 0) {
      RecallSortie(sortie);
    } else {
      sortie.planes.resize(static_cast<std::size_t>(keep));
      sortie.launched = keep;
    }
  }
  std::erase_if(sorties, [](const Sortie& sortie) { return sortie.launched == 0; });
}

}  // namespace

std::vector<PlaneId> ReadyPlanesOf(AirGroupId group, int most) {
  std::vector<PlaneId> planes;
  for (PlaneId id : CountedPlaneIds()) {
    if (std::ssize(planes) >= most) break;
    const plane_s& plane = gPlanes[id];
    if (plane.group == group && plane.state == kPlaneReady) planes.push_back(id);
  }
  return planes;
}

int AircraftForMission(AirGroupId id) {
  const airGroup_s& group = gAirGroups.get(id);
  const int share = group.missionPct > 0 ? group.missionPct : 100;
  return std::max(group.ready * share / 100, group.ready > 0 ? 1 : 0);
}

int DistanceFromBase(AirGroupId group, Hex hex) { return MapHexSteps(GetUnitHex(gAirGroups.get(group).base), hex); }

Sortie LaunchSortie(AirGroupId id, int mission, Hex target, int most, bool bomber) {
  Sortie sortie{.group = id, .planes = ReadyPlanesOf(id, most), .bomber = bomber};
  sortie.launched = static_cast<int>(sortie.planes.size());
  if (sortie.launched == 0) return sortie;
  MarkFlown(id);
  for (int index = 0; index < kMaxAirFlights; ++index) {
    airFlight_s& flight = gAirMissionFlights[index];
    if (flight.airGroup != 0) continue;
    flight = {
        .airGroup = id,
        .mission = mission,
        .origin = GetUnitHex(gAirGroups[id].base),
        .target = target,
        .role = static_cast<std::uint8_t>(bomber ? kFlightRoleBomber : 0),
        .diving = static_cast<std::uint8_t>(gAircraft.get(gAirGroups[id].airType).type == kAircraftTacticalBomber)};
    sortie.flight = index;
    break;
  }
  return sortie;
}

bool WeatherAllowsFlying(const airTask_s& directive, Hex hex) {
  // "> Poor" .. "> Good" ask for better than the level named; "Excellent" for excellent.
  if (directive.flyWeather == 0 || !gHexes.contains(hex)) return true;
  return FlyingConditions(hex) >= std::min(directive.flyWeather + 1, kExcellentWeather);
}

bool KeepDirectiveLimits(const airTask_s& directive, AirMission& mission) {
  HoldToRequestedAircraft(directive, mission);
  if (MeetsDirectiveMinimums(directive, mission)) return true;
  SendMissionHome(mission);
  return false;
}

void HoldToRequestedAircraft(const airTask_s& directive, AirMission& mission) {
  HoldTo(mission.strike, directive.requestedStrike);
  HoldTo(mission.escorts, directive.requestedEscorts);
}

bool MeetsDirectiveMinimums(const airTask_s& directive, const AirMission& mission) {
  const bool tooFewStrike = CountAll(mission.strike, &Sortie::launched) < std::max<int>(directive.minimumStrike, 1);
  const bool tooFewEscorts =
      !directive.partialEscorts && CountAll(mission.escorts, &Sortie::launched) < directive.minimumEscorts;
  return !tooFewStrike && !tooFewEscorts;
}

void SendMissionHome(AirMission& mission) {
  for (auto* sorties : {&mission.strike, &mission.escorts}) {
    for (Sortie& sortie : *sorties) RecallSortie(sortie);
    sorties->clear();
  }
}

void ScrambleInterceptors(AirMission& mission) {
  std::vector<std::pair<int, AirGroupId>> candidates;
  for (AirGroupId id : AirGroupIds()) {
    if (CanIntercept(id, mission)) candidates.emplace_back(DistanceFromBase(id, mission.target), id);
  }
  std::ranges::sort(candidates);
  for (const auto& [distance, id] : candidates) {
    if (std::ssize(mission.interceptors) >= kMostInterceptingGroups) break;
    if (!IsUpOverTarget(id, mission)) continue;
    Sortie sortie = LaunchSortie(id, kDirectiveSuperiority, mission.target, AircraftForMission(id), false);
    if (sortie.launched > 0) mission.interceptors.push_back(std::move(sortie));
  }
}

void FightAirBattle(AirMission& mission) {
  if (mission.interceptors.empty()) return;
  // Escorts and interceptors meet first; what gets through goes for the strike.
  Volley(mission.escorts, mission.interceptors, 1);
  DropHitPlanes(mission.interceptors);
  Volley(mission.interceptors, mission.escorts, 1);
  DropHitPlanes(mission.escorts);
  const bool strikeIsFighters = std::ranges::all_of(mission.strike, [](const Sortie& s) { return !s.bomber; });
  Volley(mission.interceptors, mission.strike, 1);
  DropHitPlanes(mission.strike);
  Volley(mission.strike, mission.interceptors, strikeIsFighters ? 1 : kGunnerHandicap);
  DropHitPlanes(mission.interceptors);
}

int CountFlakGuns(Hex hex, Side side, std::array<int, 4096>* counts) {
  hexUnitList_s stack;
  ListSideUnitsInHex(hex, side, &stack);
  int guns = 0;
  for (UnitId id : stack.Ids()) {
    for (const elementSlot_s& slot : gUnits[id].sqd) {
      if (slot.u <= 0 || slot.num <= 0 || !IsFlakElement(slot.u)) continue;
      guns += slot.num;
      if (counts && slot.u < static_cast<int>(counts->size())) (*counts)[slot.u] += slot.num;
    }
  }
  return guns;
}

void RunFlak(AirMission& mission) {
  const Side defender = OtherSide(mission.side);
  const int guns = CountFlakGuns(mission.target, defender, &gBattleFlakCounts[defender]);
  int chance = std::min(guns / 2, kMostFlakChance);
  if (gGame.airNight) chance /= 2;
  if (chance == 0) return;
  for (Sortie& sortie : mission.strike) {
    for (PlaneId& plane : sortie.planes) {
      if (RandomBelow(100) >= chance) continue;
      if (RandomBelow(kFlakDestroysOneIn) == 0) {
        LosePlane(plane, AircraftLossCause::Flak);
        ++sortie.lost;
        ++sortie.flakLost;
      } else {
        DamagePlane(plane);
        ++sortie.damaged;
      }
      plane = 0;
    }
  }
  DropHitPlanes(mission.strike);
}

void LosePlane(PlaneId id, AircraftLossCause cause) {
  const int pilot = gPlanes[id].pilot;
  if (pilot > 0 && gPilots.contains(pilot) && RandomBelow(100) < kPilotDiesWithPlane) {
    gPilots[pilot].status = kPilotKilled;
    CountPilotKilled(gPilots[pilot].player);
  }
  WriteOffPlane(id, cause);
}

void DamagePlane(PlaneId id) {
  plane_s& plane = gPlanes[id];
  plane.state = kPlaneDamaged;
  DrawPlaneDamage(plane);
}

namespace {

// The record takes its sections as the screen opens. They follow what the strike goes for, and a raid on an airfield
// lists the groups based there, so that the aircraft it destroys on the ground are counted in their rows. Each side's
// column names its air HQ over the aircraft that flew; they stay listed for as long as the screen follows the mission.
void OpenCombatScreenOn(const AirMission& mission) {
  RecordBattleCommanders(kAirHqsOfCommanders);
  CountBattleAircraft(mission);
  const ScopedValue kind(gAirStrikeKind, mission.strikeKind);
  const ScopedValue defenders(gGame.battleDefenders, AirGroupsAtStruckBase(mission));
  gFrontend->OpenCombatScreen();
}

// The record of an earlier mission of this air phase that the current one belongs with: the same directive's, of
// the same kind over the same hex. 0 when there is none.
int EarlierRecordOfMission() {
  const battleRecord_s& record = CurrentBattle();
  if (gGame.mapMode != MapMode::AirExecution || record.airDirective == 0) return 0;
  const int count = std::min(gBattleCount, static_cast<int>(gBattles.size()));
  for (int index = 1; index < count; ++index) {
    const battleRecord_s& earlier = gBattles[index];
    if (index == gCurrentBattle || earlier.IsFree()) continue;
    // Records of an air combat may stay from the side's last turn.
    if (earlier.airDirective == record.airDirective && earlier.turn == record.turn &&
        earlier.attackerSide == record.attackerSide && earlier.result == record.result && earlier.x == record.x &&
        earlier.y == record.y) {
      return index;
    }
  }
  return 0;
}

void AddFigure(std::int32_t& to, std::int32_t amount) {
  to = static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{to} + amount, INT32_MAX));
}

// What a mission's record holds beyond the aircraft figures that merging records adds up: what its strike destroyed
// on the ground, and its flights by role.
void AddMissionFigures(battleRecord_s& record, const battleRecord_s& other) {
  for (Side side : kPlayingSides) {
    AddFigure(record.menLost[side], other.menLost[side]);
    AddFigure(record.gunsLost[side], other.gunsLost[side]);
    AddFigure(record.afvLost[side], other.afvLost[side]);
    AddFigure(record.bombMissions[side], other.bombMissions[side]);
    AddFigure(record.escortMissions[side], other.escortMissions[side]);
    AddFigure(record.sweepMissions[side], other.sweepMissions[side]);
    AddFigure(record.capMissions[side], other.capMissions[side]);
  }
}

// Merging rows adds up the aircraft and the guns that they count; what the other mission destroyed on the ground and
// the damage it added to each factory are added here, to the rows of this record that list the same.
void AddTargetRowFigures(battleRecord_s& record, const battleRecord_s& other) {
  for (const BattleSection& section : other.sections) {
    for (const BattleItem& row : section.items) {
      if (const auto* parked = std::get_if<BattleItemAircraftOnGround>(&row.detail)) {
        for (int destroyed = 0; destroyed < parked->destroyed; ++destroyed) {
          CountAircraftDestroyedOnGround(record, parked->model);
        }
      } else if (const auto* factory = std::get_if<BattleItemFactory>(&row.detail)) {
        const int before = FactoryDamageOfItem(record, factory->slot);
        SetFactoryDamageInBattle(record, factory->slot, before + factory->damageAdded);
      }
    }
  }
}

// The battle detail's rows of the other mission join these: a group that flew the same part in both has one row with
// the aircraft of both, and each model one row of losses.
void AddSortieRows(battleStats_s& stats, const battleStats_s& other) {
  for (Side side : kPlayingSides) {
    const auto& rows = other.airSorties[side];
    for (std::size_t index = 0; index < std::min<std::size_t>(other.airSortieCount, rows.size()); ++index) {
      const battleAirSortie_s& row = rows[index];
      if (row.airGroup == 0) continue;
      auto& own = stats.airSorties[side];
      const auto same = std::ranges::find_if(own, [&row](const battleAirSortie_s& mine) {
        return mine.airGroup == row.airGroup && mine.mission == row.mission;
      });
      if (same == own.end()) {
        ClaimSortieRow(stats, side) = row;
        continue;
      }
      AddFigure(same->number, row.number);
      AddFigure(same->kills, row.kills);
      AddFigure(same->losses, row.losses);
      AddFigure(same->damaged, row.damaged);
    }
    for (const battleAirLoss_s& loss : other.airLosses[side]) {
      if (loss.aircraftId < 1) break;
      battleAirLoss_s& own = LossRow(stats, side, loss.aircraftId);
      AddFigure(own.lossesAirToAir, loss.lossesAirToAir);
      AddFigure(own.lossesFlak, loss.lossesFlak);
      AddFigure(own.lossesOperational, loss.lossesOperational);
      AddFigure(own.lossesOnGround, loss.lossesOnGround);
    }
  }
}

// A mission that goes back to a target of its directive adds its record to the one of the first mission there, so
// that the battle list and the directive's battles show one record for each target, with what all its missions flew
// and lost.
void FoldIntoEarlierRecord() {
  const int earlier = EarlierRecordOfMission();
  if (earlier < 1) return;
  battleRecord_s& record = CurrentBattle();
  battleRecord_s& target = gBattles[earlier];
  AddMissionFigures(target, record);
  AddTargetRowFigures(target, record);
  const auto stats = static_cast<std::size_t>(gCurrentBattle);
  if (stats < gBattleStats.size() && static_cast<std::size_t>(earlier) < gBattleStats.size()) {
    AddSortieRows(gBattleStats[earlier], gBattleStats[stats]);
    ResetBattleStats(gBattleStats[stats]);
  }
  MergeBattleInto(target, record);
}

}  // namespace

void LandMission(AirMission& mission, const std::function<void()>& overTarget, MissionView view) {
  {
    const ScopedValue battle(gCurrentBattle, gCurrentBattle);
    OpenMissionRecord(mission);
    const bool recorded = gCurrentBattle > 0;
    // The flights have met before the record opens, so its aircraft tables are complete before anything is shown.
    if (recorded) FillBattleAirFigures(CurrentBattle(), mission);
    const bool live = recorded && view == MissionView::Live;
    if (live) OpenCombatScreenOn(mission);
    overTarget();
    if (live) gFrontend->HoldCombatScreen();
    // Only once the screen has let go of it, since it would show the record emptied.
    if (recorded) FoldIntoEarlierRecord();
  }
  BookMetrics(mission);
  BookDirective(mission);
  LogMission(mission);
  for (auto* sorties : {&mission.strike, &mission.escorts, &mission.interceptors}) {
    for (const Sortie& sortie : *sorties) {
      RecountAirGroupPlanes(sortie.group);
      ApplyPlaneFlightWear(sortie.group, DistanceFromBase(sortie.group, mission.target));
      GainAirGroupExperience(sortie.group, 1);
      airGroup_s& group = gAirGroups[sortie.group];
      const std::int64_t miles =
          std::int64_t{MilesOutAndBack(DistanceFromBase(sortie.group, mission.target))} * sortie.launched;
      group.traveled = static_cast<std::int32_t>(std::min<std::int64_t>(group.traveled + miles, INT32_MAX - 1));
      FreeFlight(sortie.flight);
    }
  }
}

void CountAircraftLostOnGroundInBattle(Side side, AircraftId model) {
  battleStats_s* stats = CurrentBattleStats();
  if (stats == nullptr || gCurrentBattle < 1 || !IsPlayingSide(side)) return;
  AddFigure(LossRow(*stats, side, model).lossesOnGround, 1);
  BattleAircraftLosses& lost = LostFigures(CurrentBattle(), side, KindOf(model, /*bomber=*/false));
  AddFigure(lost.byCause[static_cast<int>(AircraftLossCause::OnGround)], 1);
  AddFigure(lost.total, 1);
}

void FillBattleAirFigures(battleRecord_s& record, const AirMission& mission) {
  battleStats_s* stats = CurrentBattleStats();
  const int altitude = MissionAltitude(mission);
  const std::pair<const std::vector<Sortie>*, SortieMission> flights[] = {
      {&mission.strike, StrikeSortieMission(mission.type)},
      {&mission.escorts, kSortieEscort},
      {&mission.interceptors, kSortieIntercept}};
  for (const auto& [sorties, code] : flights) {
    for (const Sortie& sortie : *sorties) {
      AddFigures(record, sortie);
      if (stats) AddSortieRow(*stats, sortie, code, altitude);
    }
  }
}

void CountBattleAircraft(const AirMission& mission) {
  for (const auto* sorties : {&mission.strike, &mission.escorts, &mission.interceptors}) {
    for (const Sortie& sortie : *sorties) {
      const airGroup_s& group = gAirGroups.get(sortie.group);
      if (group.player >= 0 && group.player < 4 && group.airType > 0 && group.airType < 1024) {
        gBattleAircraftCounts[group.player][group.airType] += sortie.launched;
      }
    }
  }
}

void RecallSortie(Sortie& sortie) {
  gFlownGroups.erase(sortie.group);
  FreeFlight(sortie.flight);
  sortie = {};
}

void ForgetFlownGroups() { gFlownGroups.clear(); }
bool HasFlownToday(AirGroupId group) { return gFlownGroups.contains(group); }
void MarkFlown(AirGroupId group) { gFlownGroups.insert(group); }

}  // namespace qv
