#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/combat/record/battle_sections.h"
#include "game/combat/record/both_sides.h"
#include "game/data/ids.h"

// The record that every battle, air mission and surrender leaves.

namespace qv {

enum BattleResult : std::int16_t {
  kBattleInProgress = -1,
  kBattleHeld = 0,
  kBattleRetreated = 1,
  kBattleShattered = 2,
  kBattleSurrendered = 3,
  kBattleRouted = 4,
  kBattleScouted = 5,
  kBattleObserved = 6,
  kBattleAirfieldBombed = 7,
  kBattleCityBombed = 8,
  kBattleGroundBombed = 9,
  kBattleAirliftTroops = 10,
  kBattleAirliftFreight = 11,
  kBattlePartisan = 12,
  kBattleInterdiction = 13,
  kBattleAirCombat = 14,
  kBattleRailAttack = 15,
  kBattleNavalAttack = 16,
  kBattleFerryAttack = 17,
};
inline constexpr int kBattleResultCount = 18;

// A surrender has no attacker: its record holds this plus the side that gave up.
inline constexpr int kSurrenderSideOffset = 10;
inline constexpr int kMaxBattles = 2048;

struct NamedDefender {
  std::int32_t id = 0;      // below 1 ends the list
  std::int32_t result = 0;  // retreated, shattered, surrendered or routed, as a BattleResult
};

struct BattleAircraftLosses {
  std::array<std::int16_t, 4> byCause{};
  std::int16_t total = 0;
};

struct BattleHq {
  std::int16_t unit = 0;
  std::int16_t type = 0;  // its TOE
};

// The fixed part of a record, laid out as saves and their converters know it. Arrays of four are indexed by side.
struct BattleFigures {
  std::array<char, 16> versionText{};
  std::array<std::uint8_t, 12> unused16{};
  std::int32_t group = 0;  // the first record of the same air mission; 0 for none
  std::int32_t attackerValue = 0;
  std::int32_t attackerFinalValue = 0;
  std::int32_t defenderValue = 0;
  std::int32_t defenderFinalValue = 0;
  std::array<std::int32_t, 4> men{};
  std::array<std::int32_t, 4> menLost{};
  std::array<std::int32_t, 4> menEscaped{};
  std::array<std::int16_t, 4> guns{};
  std::array<std::int16_t, 4> gunsLost{};
  std::array<std::int16_t, 4> gunsEscaped{};
  std::array<std::int16_t, 4> afv{};
  std::array<std::int16_t, 4> afvLost{};
  std::array<std::int16_t, 4> afvEscaped{};
  std::array<BattleAircraftLosses, 4> fightersLost{};
  std::array<BattleAircraftLosses, 4> bombersLost{};
  std::array<BattleAircraftLosses, 4> utilityLost{};
  std::array<std::int16_t, 4> fighters{};
  std::array<std::int16_t, 4> bombers{};
  std::array<std::int16_t, 4> utilityAircraft{};
  std::array<std::int16_t, 4> fightersExtra{};  // shown in brackets after the fighters
  std::int32_t fireRange = 0;
  std::int32_t haltRange = 0;
  std::int32_t railUsage = 0;
  std::array<NamedDefender, 3> namedDefenders{};
  std::int16_t x = 0;  // below 1 in a free record
  std::int16_t y = 0;
  std::int16_t bombedCity = 0;
  std::int16_t fortLevelLost = 0;
  std::int16_t fortLevel = 0;  // before the battle
  std::array<std::int16_t, 4> airCounters{};
  BothSides<BattleHq> hq;
  std::int16_t engineerFigure = 0;  // the fort points that the attack took off
  std::int16_t damageFigure = 0;    // the damage added to a bombed airfield
  std::int16_t unused362 = 0;
  std::int16_t missionValue = 0;  // the recon or interdiction achieved; naval interdiction in hundredths
  BothSides<std::int16_t> escortMissions;
  BothSides<std::int16_t> sweepMissions;
  BothSides<std::int16_t> capMissions;
  BothSides<std::int16_t> bombMissions;
  std::int16_t attackerSide = 0;
  std::int16_t result = kBattleHeld;  // a BattleResult
  std::int16_t artilleryFigure = 0;   // the barrage's hits on the fort
  std::int16_t freightTons = 0;
  std::int16_t turn = 0;
  std::int16_t year = 0;
  std::uint16_t airDirective = 0;  // the one being flown; 0 outside the air phase
  std::array<std::int16_t, 2> directiveValues{};
  std::int16_t unused400 = 0;
  std::int16_t infantryFigure = 0;  // the size of the attacking force
  std::uint8_t attackKind = 0;
  std::uint8_t groundCondition = 0;
  std::uint8_t terrain = 0;
  std::uint8_t month = 0;
  std::uint8_t day = 0;
  std::uint8_t airDay = 0;  // of the air phase, from 0
  std::array<std::uint8_t, 2> unused410{};
  std::uint8_t lightLevel = 0;
  std::uint8_t airWeather = 0;
  std::uint8_t airEvent = 0;     // 1 hides the combat values
  std::uint8_t damageLevel = 0;  // of an airfield before it was bombed
  std::uint8_t night = 0;
  std::uint8_t intruder = 0;
  std::uint8_t concealed = 0;  // listed for the attacker only
  std::uint8_t unused419 = 0;
};

static_assert(sizeof(BattleFigures) == 420);
static_assert(offsetof(BattleFigures, group) == 28);
static_assert(offsetof(BattleFigures, men) == 48);
static_assert(offsetof(BattleFigures, fightersLost) == 144);
static_assert(offsetof(BattleFigures, fighters) == 264);
static_assert(offsetof(BattleFigures, namedDefenders) == 308);
static_assert(offsetof(BattleFigures, x) == 332);
static_assert(offsetof(BattleFigures, hq) == 350);
static_assert(offsetof(BattleFigures, escortMissions) == 366);
static_assert(offsetof(BattleFigures, attackerSide) == 382);
static_assert(offsetof(BattleFigures, airDirective) == 394);
static_assert(offsetof(BattleFigures, attackKind) == 404);
static_assert(offsetof(BattleFigures, concealed) == 418);

struct battleRecord_s : BattleFigures {
  std::vector<BattleSection> sections;

  bool IsFree() const { return x < 1; }
};

// Record 0 is never used.
extern std::vector<battleRecord_s> gBattles;
extern int gBattleCount;
// The record that the running battle fills, or that the combat screen shows.
extern int gCurrentBattle;

// That record; a blank scratch one when gCurrentBattle names none.
battleRecord_s& CurrentBattle();
// The index of a cleared record for a new battle. A full list gives up its first.
int AllocateBattleRecord();
// Zeroes the record and drops its sections.
void ClearBattleRecord(battleRecord_s& record);
// Removes the records of the side's previous turn, at the start of its logistics phase.
void ClearPlayerBattles(Side side);
// Closes the gaps that free records leave, in the statistics too, and sets gBattleCount.
void RemoveFreeBattleRecords();
// Leaves `count` blank records and statistics, and no current battle.
void ResetBattleList(int count = 0);
// "Held ", "Retreated " and so on; empty for an unknown result.
std::u16string_view BattleResultName(int result);

// Appends an empty section to the record.
BattleSection& CreateBattleSection(battleRecord_s& record, BattleSection::Detail detail, Side side);
// Gives the current battle its sections, unless it has them, and brings their rows up to date.
void BuildBattleSections();
// Adds the other record's rows and aircraft figures to this one; the caller then clears the other.
void MergeBattleRecord(battleRecord_s& record, battleRecord_s& other);
// Both steps at once.
inline void MergeBattleInto(battleRecord_s& target, battleRecord_s& source) {
  MergeBattleRecord(target, source);
  ClearBattleRecord(source);
}
// Makes the record of a unit's surrender, and answers the fresh record that is current afterwards.
int AddSurrenderSection(UnitId unit);
// Counts one more aircraft of the model as destroyed on the ground.
void CountAircraftDestroyedOnGround(battleRecord_s& record, AircraftId model);
// Sets the damage, in percent, that the raid added to the factory in the slot.
void SetFactoryDamageInBattle(battleRecord_s& record, int slot, int percent);

// The unit's name as it was in the battle; empty when it took no part.
std::u16string FindNameInBattle(const battleRecord_s& record, UnitId unit);
// The nation whose flag stands for the side.
NationId GetSideNation(const battleRecord_s& record, Side side);
// The city that was bombed, or 0.
CityId GetBombedCity(const battleRecord_s& record);
// The damage that the raid added to the factory in the slot.
int FactoryDamageOfItem(const battleRecord_s& record, int slot);

}  // namespace qv
