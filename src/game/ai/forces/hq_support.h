#pragma once

#include <cstdint>

#include "game/data/ids.h"
#include "game/data/sides.h"
#include "game/data/table.h"
#include "game/data/unit.h"

// What each HQ of the side to move holds, by kind, and the rebalancing of support units between HQs near the end of
// a computer-run turn.
namespace qv {

// The counters of one HQ's record. Record 0 holds the side's totals.
enum HqTallyCounter : int {
  kTallyArmyHq = 0,      // of an HQ: its army-level HQ
  kTallyOnMapSize = 1,   // attached combat units on the map
  kTallyOffMapSize = 2,  // attached units carried off the map
  kTallyOffMapFoot = 3,  // off the map, by kind
  kTallyOffMapMotorized = 4,
  kTallyOffMapAntiTank = 5,
  kTallyOffMapArtillery = 6,
  kTallyOffMapSpArtillery = 7,
  kTallyOffMapCavalry = 8,
  kTallyOffMapEngineer = 9,
  kTallyOffMapConstruction = 10,
  kTallyHqs = 12,        // HQs under this army; in record 0 the side's HQs of the working level on the map
  kTallyInContact = 13,  // attached combat units in touch with the enemy
  kTallyOnMapFoot = 14,  // on the map, by kind
  kTallyOnMapMotorized = 15,
  kTallyOnMapAntiTank = 16,
  kTallyOnMapArtillery = 17,
  kTallyOnMapSpArtillery = 18,
  kTallyOnMapCavalry = 19,
  kTallyCounters = 20,
};

using HqTally = Array<std::int32_t, kTallyCounters>;
// Rebuilt by BuildHqSupportTally and not saved.
extern Table<HqTally, kUnitSlots> gHqSupportTally;

// The lowest HQ level that leads combat units: corps for the Axis, armies for the Soviets.
int WorkingHqLevel(Side side);

void BuildHqSupportTally();
// Draws support to the HQs that lead the fighting and passes the surplus of the others up the chain.
void AddSupportToHQUnits(Side side);
// Offers the HQ one ready support unit of each kind from the source, and combat units while it leads few.
void DrawSupportFromHq(UnitId hq, UnitId source);
// Moves the nation's elements on their way back into its pool.
void FlushPendingPoolForNation(NationId nation);
// Gives a working-level HQ that leads nobody on the map combat units of its superior.
void StaffEmptyCorpsHq(UnitId hq);

}  // namespace qv
