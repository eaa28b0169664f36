#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// The date, terrain, unit and element tests of the combat rules.

namespace qv {

// Whether this is the Axis first turn of June 1941, with its surprise rules.
bool IsOpeningTurnJune1941();
// The same with that side to move.
bool IsOpeningTurnJune1941(Side sideToMove);
// Whether the date is in December 1941 to March 1942.
bool IsFirstWinterDecToMar();
// Whether the date is in December 1941 to February 1942.
bool IsFirstWinterDecToFeb();
// Whether, in those three months, the hex lies far enough east and under heavy snow.
bool IsFirstWinterHeavySnowHex(Hex hex);

// Whether the hex is mountain.
bool IsHexTerrain4(Hex hex);
// Whether the hex is urban or heavy urban.
bool IsHexTerrain9Or10(Hex hex);
// The cover of a terrain: 0 open, 1 close, 2 dense.
int MapCodeToClass(int terrain);
// Whether the side feels the enemy at the hex: his zone of control or, when `strict`, adjacent combat units.
// Before 25 June 1941 only the Soviets do.
bool IsHexEnemyZocForSide(Side side, Hex hex, bool strict);
// Whether the unit's side controls none of the hexes around it.
bool HexHasNoFriendlyNeighbour(UnitId unit);

bool IsAntiAircraftUnit(UnitId unit);
// Whether the unit is a ski or mountain unit.
bool IsSkiUnit(UnitId unit);
// Whether the unit is infantry, parachute, mountain or air landing.
bool IsUnitObType4Or5Or13Or24(UnitId unit);
// Whether the unit fires from a distance: artillery, mortars, rockets or a naval task force.
bool IsUnitObType7Or17Or18(UnitId unit);
// Whether the unit is an anti-tank unit.
bool IsUnitObType8(UnitId unit);
// Whether the unit is armour or self-propelled artillery.
bool IsUnitObType1Or14(UnitId unit);
// Whether the unit is ready: not routed, and with a TOE percentage of at least 90 less its morale.
bool IsUnitAtFullStrength(UnitId unit);
// Whether the unit is depleted. A fort is when its garrison is; `withSubUnits` asks it of all parts of a split unit.
bool TestUnitAndAttached(UnitId unit, bool withSubUnits = false);
// How exposed an HQ on the map is to air attack, 0 to 100; 0 for any other unit.
int HqLevelValue(UnitId unit);
// The unit's size, from 0 for an army group through 3 for a division to 7 for a company.
int UnitSizeClass(UnitId unit);
// Whether the slot's fatigue and disruption outweigh the unit's morale. A morale of 0 is first made 50.
bool ElementSlotWavers(UnitId unit, int slot);

// Whether the element fires indirectly.
bool IsElementTypeInFireList(ElementId element);
// Whether the element's type is one of those four.
bool IsElementClass8Or22Or33Or34(ElementId element);

// Whether the selected stack may attack the hex.
bool CanAttackHex(Hex hex);
// Whether any listed attacker can attack the hex; those that cannot stop taking part.
bool HasPossibleAttackers(Hex hex);
// Retreats every unit that stands on a ferry hex.
void EvictUnitsFromTerrain15();

}  // namespace qv
