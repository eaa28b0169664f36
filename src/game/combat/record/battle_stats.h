#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/combat/record/both_sides.h"
#include "game/data/ids.h"

// What happened to each kind of element and aircraft in a battle.

namespace qv {

// The stages that a loss can be counted under; see BattleStage.
inline constexpr int kBattleStageCount = 7;

enum FireKind : int { kFireArmourPiercing = 0, kFireHighExplosive = 1 };
inline constexpr int kFireKindCount = 3;  // the third is stored but never fired

// What befell one element.
enum class HitOutcome { Destroyed = 0, Damaged = 1, DamagedDestroyed = 2, Disrupted = 3 };

// A counter for each outcome in each of N columns, in the order in which they are saved.
template <int N>
struct OutcomeCounts {
  std::array<std::uint16_t, N> destroyed{};
  std::array<std::uint16_t, N> destroyedDamaged{};
  std::array<std::uint16_t, N> damaged{};
  std::array<std::uint16_t, N> disrupted{};
};

// What the elements of one kind suffered, by battle stage.
struct battleGroundStat_s {
  std::int32_t elementType = 0;  // 0 in a free row
  std::int32_t readyCount = 0;
  std::int32_t damagedCount = 0;
  OutcomeCounts<kBattleStageCount> losses;
  std::uint8_t side = 0;
};

// What the elements of one kind fired and hit, by fire kind.
struct battleWeaponStat_s {
  std::int32_t elementType = 0;                         // 0 in a free row
  std::array<std::int32_t, kFireKindCount> rangeSum{};  // a tenth of the range of each hit
  std::int32_t readyCount = 0;
  std::int32_t damagedCount = 0;
  std::array<std::int32_t, kFireKindCount> shots{};
  OutcomeCounts<kFireKindCount> hits;
  std::array<std::array<std::uint16_t, 10>, kFireKindCount> hitsBySlot{};  // by the firer's weapon slot
  std::uint8_t side = 0;
};

struct battleAirLoss_s {
  std::int32_t aircraftId = 0;  // below 1 ends the list
  std::int16_t lossesAirToAir = 0;
  std::int16_t lossesFlak = 0;
  std::int16_t lossesOperational = 0;
  std::int16_t lossesOnGround = 0;
  std::array<std::int16_t, 4> spare{};
};

// The missions of a battle's sortie rows, as the battle detail names them.
enum SortieMission : std::int16_t {
  kSortieBomb = 1,
  kSortieTrain = 3,
  kSortieRecon = 4,
  kSortieEscort = 7,
  kSortieSweep = 8,
  kSortieIntercept = 10,
  kSortiePatrol = 11,
  kSortieAirSuperiority = 14,
  kSortieNavalPatrol = 15,
  kSortieTransport = 16,
};

struct battleAirSortie_s {
  std::int16_t airGroup = 0;
  std::int16_t mission = 0;  // a SortieMission
  std::uint16_t altitude = 0;
  std::int16_t skill = 0;
  std::int16_t aircraftId = 0;
  std::int16_t number = 0;
  std::int16_t disrupted = 0;
  std::int16_t detection = 0;
  std::int16_t kills = 0;
  std::int16_t losses = 0;
  std::int16_t damaged = 0;
  std::int16_t damagedD = 0;
  // The developer's columns "ATT", "DEF", "DF" and "BA".
  std::int16_t att = 0;
  std::int16_t def = 0;
  std::int16_t df = 0;
  std::int16_t ba = 0;
  std::array<std::int16_t, 7> spare{};
  std::int8_t loadout = 0;  // from 1; 0 for none
};

// One side's forces at the start of the battle.
struct BattleSideTotals {
  std::int32_t readyElements = 0;
  std::int32_t damagedElements = 0;
  std::int32_t disruptedElements = 0;
  std::int16_t unitsInBattle = 0;
  std::int16_t onMapUnits = 0;
  std::uint8_t groundHqs = 0;
  std::uint8_t averageMorale = 0;
  std::uint8_t averageExperience = 0;
  std::uint8_t averageFatigue = 0;
};

struct battleStats_s {
  std::int32_t groundEntryCount = 1;  // the rows that each side's ground and weapon lists grow to
  std::int32_t airSortieCount = 1;
  BothSides<std::vector<battleGroundStat_s>> groundStats;
  BothSides<std::vector<battleWeaponStat_s>> weaponStats;  // row for row with groundStats
  BothSides<std::vector<battleAirLoss_s>> airLosses;
  BothSides<std::vector<battleAirSortie_s>> airSorties;
  BothSides<BattleSideTotals> totals;
};

// Parallel to gBattles.
extern std::vector<battleStats_s> gBattleStats;

// Empties the statistics for a new battle, leaving one free row in each list.
void ResetBattleStats(battleStats_s& stats);
// The statistics of the current battle; null while gCurrentBattle names no record in use.
battleStats_s* CurrentBattleStats();

// Adds to the numbers with which the side's elements of the kind start the current battle.
void CountBattleStartElements(Side side, ElementId element, int ready, int damaged);
// Counts what befell one of the side's elements in the current battle.
void CountBattleParticipantEvent(Side side, ElementId element, int stage, HitOutcome outcome);
// Counts shots that the side's elements of the kind fired in the current battle.
void CountShotFired(Side side, ElementId element, FireKind kind, int shots = 1);
// Credits a hit in the ground fire to the element and weapon that scored it.
void CountFireOutcome(Side firingSide, DeviceId device, ElementId firer, FireKind kind, HitOutcome outcome, int range);

}  // namespace qv
