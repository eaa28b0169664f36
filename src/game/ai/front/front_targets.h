#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/hex.h"
#include "game/data/ids.h"

// Where each front aims and which fronts have the most and least to gain.
namespace qv {

// Makes the records anew for the side from the active rows of the army and front names, then keeps them in order.
void BuildFrontRecords(Side side);
// Closes the gaps in each active record's HQ slots and counts the units under each slot and the front.
void RunArmyStrategicMoves();
// Gives each run of Soviet front points under one sector HQ a free army HQ of its own.
void SplitFrontSectorsToArmies();
// The nearest free army HQ of the unit's side (or a city's, for a city location) to put it under, preferring its own
// front; 0 when none.
UnitId PickArmyHQForUnit(int unitOrCity);
// The first objective city of the front that the side has yet to take on its network; the last of the list when it
// holds them all. 0 for none.
CityId FrontFirstOpenObjective(int front);
// The last objective city of the front that the side holds on its network; 0 for none.
CityId FrontLastHeldObjective(int front);
// The record 1 to 29 without an attached unit whose target value is the largest above 0; 0 when none.
int FrontWithLargestTargetValue();
// The record 1 to 29 with an attached unit whose target value is the smallest; 0 when none.
int FrontWithSmallestTargetValue();
// The first and the last point of the front's own run of the point list; 0 when none.
int FrontRunStart(int front);
int FrontRunEnd(int front);
// Sets and returns the point that the front aims at.
int SetFrontTargetPoint(int front);
// How well an attack from the hex would go; 0 when no neighbour is worth attacking.
std::int32_t FrontPointAttackScore(Hex hex);
// The front (1 to 29) whose contact hex is nearest the point; 0 when none.
int NearestFrontTargetHex(int point);
// The nearest point of the line to the hex that the side holds next to the enemy, of the HQ's when that is set; 0
// for a hex near the map's edge (x or y below 50), -1 when none.
int FindFrontPointNear(Hex hex, UnitId hq);
// The hexes of the line's points, read from the point grid once, so that many units can be asked about: the grid
// must not change while they are in use.
class FrontPointHexes {
 public:
  struct PointHex {
    Hex hex;
    int point;
  };
  FrontPointHexes();
  std::span<const PointHex> Hexes() const { return hexes_; }

 private:
  std::vector<PointHex> hexes_;
};
// The nearest point whose HQ is near the unit and of its nation (and of its front's HQ); -1 when none.
int FindFrontPointForUnit(UnitId unit, const FrontPointHexes& points);
// Aims the front at the first city of its objectives beyond the last one it holds.
void SetFrontObjectiveTarget(int front);
// Aims the front at the point of its run from which an attack would go best.
void SetFrontAttackPoint(int front);
// Where the front should advance; (0, 0) when nowhere.
Hex FrontAdvanceHex(int front);
// The point within `radius` of the hex where the side's influence most outweighs the enemy's above `threshold`, of
// the HQ's when set; 0 near the map's edge, -1 when none.
int FindFrontPointByInfluence(Hex hex, UnitId hq, int threshold, int radius);
// The nearest point with room for fewer than `limit` of the side's combat units, of the HQ's when set; -1 when none.
int FindFrontPointWithRoom(Hex hex, UnitId hq, int limit);
// Early in odd months, sends the front's units that are far from where its last advance stopped back there when
// they outweigh those near it; true when it did.
bool ConcentrateFrontOnStopHex(int front);
// Whether the historical plan lets the front of the point attack there.
bool IsFrontPointAttackAllowed(int point);

}  // namespace qv
