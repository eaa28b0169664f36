#pragma once

#include <cstdint>

#include "game/data/game_codes.h"
#include "game/data/game_record.h"
#include "game/data/ids.h"
#include "game/data/table.h"
#include "game/data/unit.h"

// What every phase of the computer's turn reads and writes about the side to move: how boldly it plays, what it
// has done with each unit, and what each unit is worth. None of it is saved except the unit statuses, which live
// in the game record (`gGame.unitStatus`).
namespace qv {

// How boldly the computer plays the running turn: 0 on the defensive, 1 a normal offensive, up to 8.
extern int gAIPosture;
// The lowest posture that SetAIPosture may choose; the drivers reset it to 0 each turn, and phases that have
// attacked raise it to 1.
extern int gAIPostureFloor;
// Set by the attack phases and the area sweep. Below 3, reserve units stay put, and so do motorized units while
// the allowance is below 2; a negative allowance keeps every motorized unit in place.
extern int gAIAttackMode;
extern int gAIMotorizedAllowance;

// What kind of computer turn is running, for the attack routines and the battle aftermath.
enum class AIAttackContext : std::int32_t {
  NeverRun = 0,  // no computer turn has begun since the program started
  Phases = 1,    // the computer's phases are running
  Pincer = 666,  // a pincer attack is running
};
extern AIAttackContext gAIAttackContext;
// Set while a pass of front attacks runs.
extern bool gAIFrontAttackRunning;

// Units already committed to the attack operation under way.
extern Table<bool, kUnitSlots> gAIUnitCommitted;
// The hexes with enemy units counted along an attack path.
extern int gAIPathEnemyHexCount;
// The units that can reach the hex last counted by the reach search; the attack planners clear it.
extern Table<bool, kUnitSlots> gAIReachMark;

// What a unit is worth to the computer, as last worked out. Entry 0 holds, in `attack`, the attack values of all
// Axis units on the map that are not HQs and, in `defence`, those of every other side.
struct AIUnitValues {
  std::int32_t attack = 0;   // negative: not valued yet
  std::int32_t defence = 0;  // includes terrain, forts and cities
  // The element values of the last rating, weighed for open, close and built-up ground (see MapCodeToClass).
  Array<std::int32_t, 3> byTerrainClass{};
};
extern Table<AIUnitValues, kUnitSlots> gAIUnitTable;

// A unit's defence value without and with its position, as the computer last weighed which unit to give up.
struct AIDefencePair {
  std::int32_t plain = 0;
  std::int32_t withPosition = 0;
};
extern Table<AIDefencePair, kUnitSlots> gAIDefenceScratch;

// A unit's values, first working out the whole table if it was put off.
const AIUnitValues& AIUnitValuesOf(UnitId unit);
// The Axis total and the others' total of entry 0.
inline int AIAxisStrengthTotal() { return AIUnitValuesOf(0).attack; }
inline int AIOtherStrengthTotal() { return AIUnitValuesOf(0).defence; }

// The unit statuses that mean the computer must leave a unit alone for the rest of its turn.
inline UnitStatus AIUnitStatus(UnitId unit) { return gGame.unitStatus[unit]; }
inline void SetAIUnitStatus(UnitId unit, UnitStatus status) { gGame.unitStatus[unit] = status; }
inline bool IsAITaskedOrLocked(UnitId unit) {
  return AIUnitStatus(unit) == UnitStatus::AiTasked || AIUnitStatus(unit) == UnitStatus::AiLocked;
}

// Chooses gAIPosture for side 1 or 2 from the date, the balance of strength and a draw; values every unit on the way.
void SetAIPosture(Side side);
// Frees every unit from the attack operation under way.
void ClearAIUnitCommitFlags();
// The men of the side's arrived units on the map and, if asked, in its refit box.
int CountSideMenOnMap(Side side, bool withRefitBox);
// Frees the side's units that a phase of its last turn marked (statuses 9 and 10).
void ClearAIOrderStates(Side side);
// Shows a sub-step (taken mod 100, kept in the game record) in the progress window, asks for the map to be redrawn and
// keeps the window alive.
void SetAIProgressStep(int step);
// Resets the per-turn values above (the motorized allowance to 1), as the turn sequence does at the end of each
// side's turn.
void ResetAITurnState();

}  // namespace qv
