#pragma once

#include "game/data/ids.h"
#include "game/events/game_event.h"

// What events do to the factories and hexes of a city, a region or a country. The operators that count are setting,
// adding and their die forms, which draw anew for each factory or hex.

namespace qv {

// Damages the working factories of a FactoryKind; kFactoryNone stands for all.
void ApplyCityFactoryDamage(CityId city, int kind, ActionOperator op, int value);
void ApplyRegionFactoryDamage(RegionId region, int kind, ActionOperator op, int value);
void ApplyNationFactoryDamage(NationId nation, int kind, ActionOperator op, int value);

// The side's interdiction of the enemy's land, its reconnaissance of its own, and the load on the enemy's railways.
void ApplyRegionInterdiction(RegionId region, ActionOperator op, int value, Side side);
void ApplyRegionRecon(RegionId region, ActionOperator op, int value, Side side);
void ApplyRegionRailUse(RegionId region, ActionOperator op, int value, Side side);

// Soviet partisans interdict the Axis rear in a region or a country, the other being 0, and clog its railways.
void ApplyPartisanAttack(RegionId region, NationId nation, ActionOperator op, int value);

}  // namespace qv
