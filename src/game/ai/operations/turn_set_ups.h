#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// The set-ups around a computer turn's battle phases: the reserve box, the assault HQs, the HQs and rail yards of
// the depot cities, worn and off-map Soviet brigades, and the strategic-move fractions of the units.
namespace qv {

// Brings units that have regained their strength in the side's reserve box back near a staging city; the others
// get a refit or reserve order.
void ReleaseRefitBoxUnits(Side side);
// Puts the support units of the side's top command into its reserve box.
void SendTopHQSupportToReserveBox(Side side);
// Chooses the side's assault HQs afresh, as many as the year allows and the admin points pay for.
void PickAssaultHQs(Side side);
// Withdraws worn Soviet tank, mechanized, motorized and rifle brigades behind the line to the reserve box.
void WithdrawSovietBrigadesToRefit();
// Places the Soviet brigades that are off the map near their HQs.
void PlaceOffMapSovietBrigades();
// Garrisons city 1623 from the side's units in Kurland.
void GarrisonCity1623FromKurland(Side side);
// Moves the side's ground HQs into nearby depot cities.
void MoveHQsToDepotCities(Side side);
// The side to move's nearest depot city to the hex that suits an HQ, nearer than `limit`; 0 for none.
CityId FindDepotCityForHQ(Hex hex, int limit);
// Repairs the damaged rail yards of up to ten depot cities near the front.
void RepairDepotsNearFront(Side side);
// Sets each unit's strategic-move fraction from the moves that it has left.
void SetStrategicMoveFractions(Side side);
// Gives a unit pulled back to the line trucks and movement, for admin points.
void AIGrantTrucksAndMovement(UnitId unit);
// Joins the parts of a broken-down division again when they stand together; the unit that stands for it after.
UnitId AIRecombineDivision(UnitId unit);
// Kinds of unit that PullUnitFromReserveBox takes.
enum class ReserveKind : int { Foot = 1, Cavalry = 2, Motorized = 3, Artillery = 4 };
// Places the strongest unit of the kind from the HQ side's reserve box near the hex under the HQ; 0 when none.
UnitId PullUnitFromReserveBox(Hex hex, UnitId hq, ReserveKind kind);
// Brings a construction unit of the side into the city and keeps it there.
void AIBringKind6UnitToCity(Side side, CityId city);
// Sets a construction unit to work where it stands for the rest of the turn.
void FixKind6UnitAtCity(UnitId unit);

}  // namespace qv
