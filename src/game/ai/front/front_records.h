#pragma once

#include <cstdint>

#include "engine/hex.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/ids.h"
#include "game/data/table.h"

// The computer's picture of its front for the side to move: one record per front (an army group or army of the
// Axis, a front or military district of the Soviet side) and the hexes of the traced line in order. Both are rebuilt
// by the re-planning passes within the computer's turn and mean nothing outside it. Where each front touches the
// enemy and where its last advance stopped are kept in the game record (`gGame.frontContactHex`,
// `gGame.frontContactPoint`, `gGame.frontStopHex`) and survive from turn to turn.
namespace qv {

inline constexpr int kFrontHqSlots = 9;
inline constexpr int kAircraftClasses = 8;
inline constexpr int kMaxFrontPoints = 20'000;
inline constexpr int kFrontPointHolders = 3;

enum class FrontMode : std::int32_t { None = 0, Hold = 1, Attack = 2 };

// Point indices are into gFrontPoints; 0 is no point. A record whose `hq` is 0 is empty and readers skip it.
struct FrontRecord {
  UnitId hq = 0;  // the front's top HQ
  std::int32_t hqSlotCount = 0;
  Array<UnitId, kFrontHqSlots> hqSlots{};  // the HQs under it
  std::int32_t unitTotal = 0;              // its combat units
  Array<std::int32_t, kFrontHqSlots> slotUnitCounts{};
  std::int32_t firstPoint = 0;  // its stretch of the line: first point, the one after the last, and the centre
  std::int32_t endPoint = 0;
  std::int32_t anchorPoint = 0;
  std::int32_t span = 0;          // endPoint - firstPoint
  std::int32_t targetPoint = -1;  // the point of its objective, -1 when none
  std::int32_t objectiveRow = 0;  // the row of the army names and objective cities it was made from
  UnitId attachedUnit = 0;        // a unit that the front modes move between fronts
  FrontMode mode = FrontMode::None;
  CityId targetCity = 0;           // the objective
  CityId heldCity = 0;             // the last objective still held
  std::int32_t targetValue = 0;    // the network value (gSupplyTrace) of the target point's hex
  std::int32_t active = 0;         // positive: takes part in the army's strategic moves
  std::int32_t emptyPoints = 0;    // of its stretch, as the sector balancing counts them
  std::int32_t sectorUnits = 0;    // combat units on its stretch, likewise
  std::int32_t strengthTotal = 0;  // of its units
  UnitId airHq = 0;
  std::int32_t airGroupIndex = 0;                            // its air operational group
  Array<std::int32_t, kAircraftClasses, 1> readyAircraft{};  // by aircraft class 1 to 8
};
// Records 1 to 29 are filled in order; a unit's `front` names its record, 0 for none.
extern Table<FrontRecord, kFrontSlots> gFrontRecords;

struct FrontPoint {
  Hex hex{};
  Array<UnitId, 2> hqs{};
  Array<UnitId, kFrontPointHolders> holders{};  // the units holding the point
  std::int32_t influenceBalance = 0;            // the side to move's threat on the hex less its enemy's
  Array<std::int32_t, 2> work{};                // scratch of single phases
  std::int32_t odds = 0;                        // the attack ratio that the last rating of the points gave it
  std::int32_t front = 0;                       // its front record
};
// Points 1 to gFrontPointCount - 1 in order along the line; point 0 stays empty. gAITargetGrid gives each hex's point.
extern Table<FrontPoint, kMaxFrontPoints> gFrontPoints;
extern int gFrontPointCount;
// Kept equal to gFrontPointCount by the builders.
extern int gFrontPointCountCopy;
// The appended points that the side controls and that touch the enemy.
extern int gFrontContactCount;
// How much of the contact line the list covers: its points that touch the enemy or closed ground, and all the
// side's traced land hexes that do.
struct FrontContactCounts {
  int points = 0;
  int hexes = 0;
};
extern FrontContactCounts gFrontContact;
// The strength totals of all front records together.
extern int gFrontStrengthTotal;

// The fronts in their order along the line (positions 1 to 30) and the anchor point of each; below 1, none.
struct FrontOrder {
  Array<std::int32_t, kFrontSlots, 1> fronts{};
  Array<std::int32_t, kFrontSlots, 1> anchors{};
};
extern FrontOrder gFrontOrder;

// The front that the running phase works on; 0 or below for none.
extern int gAICurrentFront;

// Empties the records, the point list (to one empty point), the order and the point marks of the map.
void ClearFrontPicture();
// The record of a unit's front, or nullptr when it serves none or its record is empty.
FrontRecord* FrontOfUnit(UnitId unit);
// The point on a hex, 0 for none.
int FrontPointAt(Hex hex);

}  // namespace qv
