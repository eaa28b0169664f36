#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/hex.h"
#include "game/data/ids.h"
#include "game/data/table.h"

namespace qv {

// What an air directive orders. Also the column of an air doctrine.
enum AirDirectiveType : std::uint16_t {
  kDirectiveNone,
  kDirectiveGroundSupport,
  kDirectiveBombAirfield,
  kDirectiveBombUnit,
  kDirectiveBombCity,
  kDirectiveGroundAttack,
  kDirectiveTraining,
  kDirectiveRecon,
  kDirectivePatrol,
  kDirectiveSuperiority,
  kDirectiveSweep,
  kDirectiveNavalPatrol,
};

inline constexpr int kMaxAirDirectives = 2048;
inline constexpr int kDirectiveGroupSlots = 128;
inline constexpr int kDirectivePathHexes = 300;
inline constexpr int kDirectiveTargets = 512;
inline constexpr int kDirectiveWaypoints = 11;
inline constexpr int kDirectiveTargetWaypoint = 5;  // those before it lead out, those after it back
inline constexpr int kMaxDirectiveRadius = 10;
inline constexpr int kNoDirectiveTarget = 0x4000;
inline constexpr int kAirDaysPerTurn = 7;

// A hex of a directive's path or target list, with the aircraft that reach it.
struct airTaskPoint_s {
  Hex hex;
  std::int32_t missionAircraft = 0;
  std::int32_t escortAircraft = 0;
};

struct airTaskFactory_s {
  std::int16_t city = 0;
  std::int16_t slot = 0;
};

struct airTaskDate_s {
  std::int16_t year = 0;  // 0: no limit
  std::int16_t month = 0;
  std::int16_t day = 0;
};

// A standing order of an air HQ. Saved as it lies in memory.
struct airTask_s {
  std::int32_t airHq = 0;     // the owner
  std::int32_t altitude = 0;  // feet; a directive without one is dropped when a game is loaded
  std::int32_t targetId = 0;  // ground support: the supported HQ; else kNoDirectiveTarget + the target city
  Hex target;
  Hex areaCentre;
  Hex strikeHex;  // of the mission being flown
  Hex stagingHex;
  std::int32_t stagingBase = 0;
  std::int16_t index = 0;  // its own place in gAirTask
  AirDirectiveType type = kDirectiveNone;
  std::uint16_t radius = 0;           // hexes around areaCentre
  std::uint16_t customIntensity = 0;  // 0: the doctrine's level
  std::int16_t requestedStrike = 0;   // aircraft; 0 automatic
  std::int16_t requestedEscorts = 0;
  std::int16_t minimumStrike = 0;
  std::int16_t minimumEscorts = 0;
  std::int16_t strikesPerDay = 0;  // 0 automatic
  std::int16_t targetSlot = 0;     // factory slot of the target city + 1; 0 none
  std::uint8_t night = 0;
  std::uint8_t partialEscorts = 0;
  std::uint8_t followPath = 0;
  std::uint8_t strikeOrder = 0;  // 0..4: its place in each day's execution
  std::uint8_t schedule = 0;     // bit k: flies on day k + 1
  std::uint8_t flyWeather = 0;   // 0 all .. 4 excellent only
  std::uint8_t inactive = 0;
  std::uint8_t confirmed = 0;  // protects it from DeleteAirHqDirectives and from a change of type
  std::uint8_t strategicRecon = 0;
  std::uint8_t showFlights = 0;
  std::uint8_t hasTargetList = 0;  // only targetFactories are bombed
  std::uint8_t spare = 0;
  Array<std::uint8_t, 16> groundTargetWeights{};  // rows as airDoc_s::priorityB
  Array<std::uint8_t, 32> cityTargetWeights{};    // rows as airDoc_s::priorityA
  airTaskDate_s startDate;
  airTaskDate_s endDate;
  Array<std::int32_t, kDirectiveGroupSlots> groups{};  // filled from the front; 0 ends the list
  std::int16_t pathLength = 0;
  std::int16_t targetCount = 0;
  Array<std::int16_t, kDirectiveWaypoints> waypoints{};  // indexes into path
  std::int16_t targetFactoryCount = 0;
  Array<airTaskPoint_s, kDirectivePathHexes> path{};
  Array<airTaskPoint_s, kDirectiveTargets> targets{};
  Array<airTaskFactory_s, kDirectiveTargets> targetFactories{};
  Array<std::int32_t, kAirDaysPerTurn> sorties{};
  Array<std::int32_t, kAirDaysPerTurn> losses{};
  Array<std::int32_t, kAirDaysPerTurn> enemyLosses{};
  Array<std::uint8_t, 496> reserved{};

  void Clear() { *this = {}; }
  // The HQ that a ground support directive serves; 0 for other types.
  UnitId SupportedHq() const { return type == kDirectiveGroundSupport && targetId < kNoDirectiveTarget ? targetId : 0; }
  // The number of slotted air groups. Closes gaps in the slot list.
  int CountGroups();
  // Lays the path from the staging base to the target. Answers the distance - 1; 0 from 150 hexes on.
  int ComputePath();
  // Moves a waypoint between base and target to a hex, and lays the path through the waypoints again if it fits.
  void MoveWaypoint(int waypoint, Hex to);
  // Recomputes the derived data: target list, path and the aircraft that reach them.
  void Refresh();
  // Flips between day and night; ground support, recon and naval patrol stay by day.
  void ToggleNight();
  // "Day", "Night" or "Night Intruder".
  std::u16string TimeOfDayName() const;
};
static_assert(sizeof(airTask_s) == 16300 && offsetof(airTask_s, stagingBase) == 44);

// Ground support, recon and naval patrol fly by day only.
bool IsDaylightMission(AirDirectiveType type);

// Record 0 holds no directive. Every operation takes a plain index into it.
extern Vector<airTask_s> gAirTask;

// "NONE", "GND SUPPORT", "BOMB AF" and so on.
std::u16string AirDirectiveTypeName(int type);

// Appends an empty directive, with its assignment record, and answers its index.
DirectiveId AddAirDirective();
// Gives a directive its owner, its type and the defaults of the owner's doctrine.
void InitAirDirectiveForHq(DirectiveId directive, UnitId airHq, AirDirectiveType type);
// Removes a directive, and clears or renumbers every reference to it and to later ones.
void DeleteAirDirective(DirectiveId directive);
// Removes the directives of an air HQ that are not confirmed.
void DeleteAirHqDirectives(UnitId airHq);
// Moves a directive's target to a hex. A ground support directive goes to the HQ there, or is removed without one.
void ChangeGroundSupportDirective(DirectiveId directive, Hex hex);
// Checks and refreshes every directive of the side to move.
void RefreshAirDirectivesOfSide();
// Logs directives without an HQ, and clears air groups' links to directives that do not exist.
void ValidateAirDirectives();

// The active directives of an air HQ; of one type unless that is kDirectiveNone.
int CountHqAirDirectives(UnitId airHq, AirDirectiveType type = kDirectiveNone, bool activeOnly = true);
// The battle records that belong to a directive.
int CountDirectiveBattles(DirectiveId directive);
// The active ground support directive that serves a unit's chain of command (six levels up at most); 0 when none.
DirectiveId FindSupportDirective(UnitId unit);
// The ground support directive that serves exactly this HQ; 0 when none.
DirectiveId FindSupportDirectiveOfGroundHq(UnitId hq);

}  // namespace qv
