// The flights of one air mission: who takes off, who meets them, and what each side loses.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/hex.h"
#include "game/air/planes.h"
#include "game/data/ids.h"
#include "game/data/sides.h"

namespace qv {

struct airTask_s;
struct battleRecord_s;

// One air group's aircraft on one mission.
struct Sortie {
  AirGroupId group = 0;
  int flight = -1;              // its record in gAirMissionFlights; -1 when the table is full
  std::vector<PlaneId> planes;  // those still over the target
  int launched = 0;
  int kills = 0;
  int lost = 0;
  int damaged = 0;
  int flakLost = 0;
  bool bomber = false;  // flies as a bomber, or as fighters
};

// Both sides' flights over one hex, and what the mission achieved.
struct AirMission {
  DirectiveId directive = 0;  // 0 for a battle's support or a transport
  int type = 0;               // an AirDirectiveType, or kMissionTransport
  Side side = kSideNone;      // who flies it
  Hex target;
  int day = 0;
  std::vector<Sortie> strike;  // bombers, recon, transports, or the fighters of a sweep
  std::vector<Sortie> escorts;
  std::vector<Sortie> interceptors;  // the enemy's
  int strikeKind = 0;                // what a ground attack goes for, as gAirStrikeKind names it
  int destroyedOnGround = 0;
  int result = 0;  // the BattleResult that its record shows; 0 leaves no record
};

inline constexpr int kMissionTransport = 12;

// Up to `most` ready planes of a group, by rising id.
std::vector<PlaneId> ReadyPlanesOf(AirGroupId group, int most);
// Puts up to `most` of the group's ready aircraft in the air towards a hex; empty when it has none.
Sortie LaunchSortie(AirGroupId group, int mission, Hex target, int most, bool bomber);
// The aircraft of a group that a mission takes: its mission share of the ready ones, at least one.
int AircraftForMission(AirGroupId group);
// Hexes from the group's base to a hex.
int DistanceFromBase(AirGroupId group, Hex hex);
// The miles of a flight to a hex so many hexes away and back, as a group's `traveled` counts them for each aircraft.
constexpr int MilesOutAndBack(int hexes) { return 2 * hexes * 10; }

// Whether the air weather over a hex is as good as the directive's fly weather asks.
bool WeatherAllowsFlying(const airTask_s& directive, Hex hex);
// Holds the mission's flights to the strike and escort aircraft that the directive asks for (0: all that go), and
// sends them home when fewer than its minimums took off (escorts only without partial escorts). False when the
// mission stays home.
bool KeepDirectiveLimits(const airTask_s& directive, AirMission& mission);
// The steps of that, for a caller that must know who was sent home. The flights beyond the strike and escort
// aircraft that the directive asks for stay at home.
void HoldToRequestedAircraft(const airTask_s& directive, AirMission& mission);
// Whether as many strike aircraft (at least one) took off as the directive asks at the least, and as many escorts
// unless it takes partial escorts.
bool MeetsDirectiveMinimums(const airTask_s& directive, const AirMission& mission);
// Calls back every flight of the mission, strike and escorts.
void SendMissionHome(AirMission& mission);

// The enemy fighters that rise against a mission over its target, nearest first, and that have not flown today.
void ScrambleInterceptors(AirMission& mission);
// One pass of air combat: escorts tie up interceptors, the rest go for the strike, whose gunners shoot back.
void FightAirBattle(AirMission& mission);
// The enemy's flak over the target shoots at the strike. Its guns are added to the battle's flak counts.
void RunFlak(AirMission& mission);
// Flak elements of a side's units in a hex, by element type, added to `counts` when it is given.
int CountFlakGuns(Hex hex, Side side, std::array<int, 4096>* counts = nullptr);

// Writes a plane off as lost to the cause; its pilot may die with it.
void LosePlane(PlaneId plane, AircraftLossCause cause);
// Sends a plane home damaged.
void DamagePlane(PlaneId plane);

// Whether the combat screen may follow a mission's battle as it is fought; the screen's own settings decide
// whether it does.
enum class MissionView { Unseen, Live };

// Opens the mission's battle record with its aircraft figures, lets `overTarget` do its work there, then lands
// every flight: recounts the groups, wears them by the distance, books the mission in the metrics, the directive's
// counters and the log. A live mission with a record offers it to the combat screen while `overTarget` works.
void LandMission(AirMission& mission, const std::function<void()>& overTarget, MissionView view = MissionView::Unseen);
// Sends a sortie home before it has flown: its group may fly again today.
void RecallSortie(Sortie& sortie);
// Books an aircraft of the side destroyed on the ground in the current battle's air losses.
void CountAircraftLostOnGroundInBattle(Side side, AircraftId model);
// Fills a battle record's aircraft figures and its statistics from the mission's flights.
void FillBattleAirFigures(battleRecord_s& record, const AirMission& mission);
// Adds the aircraft that took off in the mission's flights, on both sides, to the battle's counts by model.
void CountBattleAircraft(const AirMission& mission);

// Groups that have flown in this part of the day.
void ForgetFlownGroups();
bool HasFlownToday(AirGroupId group);
void MarkFlown(AirGroupId group);

}  // namespace qv
