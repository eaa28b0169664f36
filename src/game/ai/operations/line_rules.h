#pragma once

#include <initializer_list>
#include <utility>

#include "engine/hex.h"
#include "game/data/ids.h"

// What the defence line and the reserve line share: the threat to a point of the front-point list, the points they
// leave alone, and how a picked unit is kept and put on its hex. All for the side to move.
namespace qv {

// A point of the front-point list, with its HQ and the HQ of its sector.
struct LinePoint {
  int index;
  Hex hex;
  UnitId hq;
  UnitId sector;
};
LinePoint LinePointAt(int index);

// The enemy's influence over the hex, and the same in thousands, at most 50.
int LineEnemyInfluence(Hex hex);
int LineInfluenceLevel(Hex hex);
int LineWeatherZone(Hex hex);
// The hex's defence value without the river bonus; a hex that defends at nothing counts as 1, so that no threat
// divides by zero.
int LineHexDefence(Hex hex);

// The two boxes of the far south where no line is kept.
bool IsSouthernLineBox(Hex hex);
// Kurland, which the Soviet side leaves alone before 1943.
bool IsKurlandBeforeItFalls(Hex hex, Side side);
// Crimea or the Caucasus.
bool IsSouthernFrontHex(Hex hex);
// The `front` of an HQ.
int FrontOfHq(UnitId hq);

// A picked unit is kept when the side plays boldly or it can reach the hex this turn; otherwise the nearest unit of
// the HQ that can reach it takes its place. 0 when there is none.
UnitId KeepOrReplaceLineUnit(UnitId unit, Hex hex, UnitId hq);
// The first unit that one of the asks (HQ, kind) sends toward the hex; 0 when none.
UnitId SendFirstLineUnit(Hex hex, std::initializer_list<std::pair<UnitId, int>> asks);
// Sends the nearest free unit of at least `leastSize` toward the hex without making it the hex's defender.
void SendFreeUnitOnItsWay(Hex hex, int leastSize);
// Marches the unit toward the hex and puts it there when the rules allow.
void PutUnitOnLineHex(UnitId unit, Hex hex);

}  // namespace qv
