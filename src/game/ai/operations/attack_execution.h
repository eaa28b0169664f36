#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"
#include "game/data/sides.h"

// How the computer turns a decision to attack a hex into a battle: the attackers it gathers from the neighbouring
// hexes, the HQ support it commits to a fortified hex, and the battle of ground combat, the same as a player's.
// The measures at the end are what the attack planners weigh before they decide.
namespace qv {

// Attacks the enemy-held hex with the side's combat units around it (of the HQ's command when `hq` is set).
// Unless `immediate`, it first ships units next to the hex, layer by layer, until the odds are worth a battle.
void AIAttackHex(UnitId hq, Hex hex, Side side, bool immediate);
// True for the hexes of the far north, along the top rows of the map, that the Soviet side leaves alone.
bool IsHexBelowTargetRow(Hex hex);
// The strength of the whole stack on the hex, as the attack executor weighs a target.
int HexStackStrength(Hex hex);
// The attack value that the side's units on `from` bring against the target hex.
int ComputeAttackValueAtHex(Hex from, Hex target, Side side);
// Follows up a battle won at the hex: presses on around it and attacks outward from it.
void AIPressAttackAroundHex(Hex hex, UnitId hq);
void AIAttackOutwardFromHex(Hex hex, UnitId hq);
// Holds the side's line at the hex and strikes from it; true when that settled the attack.
bool AIHoldAndStrikeHex(Hex hex, UnitId unit);
// What the defenders of the hex are worth to an attacker already next to it.
int HexDefenderScore(Hex hex);
// Lends the attackers of the hex the support of their HQs.
void AddHQSupportToAttack(Hex hex);

// Attacks the cut-off units of the enemy that the side can reach.
void AttackIsolatedUnits(Side side, Side enemy);

// Fights a battle with the unit alone against the hex. True when the side holds the hex afterwards, or when nobody
// defended it; false when a city fort stands there.
bool AIFightBattleWithUnit(UnitId unit, Hex hex, Side side);
// Moves onto the hex the fresh unit next to it with the fewest move points that still pay for the step; the unit
// moved, 0 when none.
UnitId AIMoveBestUnitNextToHex(Hex hex, UnitId hq);
// Attacks or occupies the enemy-held neighbours of the hex that face the side's ground, in the side's direction
// order; with `chain` it goes on from each hex it takes. Returns the hexes taken.
int AIAttackNeighboursOfHex(Hex hex, UnitId unit, Side side, bool chain);
// Empties the attacker and defender lists and the sides of the battle set-up.
void ClearAIBattleSetup();
// Commits off-map artillery, mortars and rockets of the HQ's side to the attack; `level` is the hex's fort points / 50.
// Returns 2 for each unit appended to the attack and 1 for each that was already in it.
int AddObType7Or17Or18SupportToAttack(UnitId hq, int level);
// Adds the side's artillery, mortars and rockets within 2 hexes that can join the attack on the hex.
void AddNearbyObType7Or17Or18UnitsToAttack(Hex hex);
// 10 x the attackers' attack strength / (1 + the defenders' strength, 1 more each).
int AttackListStrengthRatio();
// Whether the unit is in the attack being gathered; with `mark` it takes part in it from now on.
bool IsUnitInAttackList(UnitId unit, bool mark);
// The attack strength of the side's arrived units, / 100 on the map and / 400 off it.
int SideOnMapStrengthSum(Side side);
// The size of the side's combat units on its six land neighbours, German ones tripled, worn ones a third.
int SumAdjacentOwnStrength(Hex hex);

}  // namespace qv
