#pragma once

#include <string>

#include "ui/report/table.h"

// The Location tab of the Commander's Report: the cities of the side in play in three tables that share their
// columns: stocks and needs, factories, and depots.

namespace qv {

// Which of the three tables a row is for: each fills only the cells it shows.
enum class LocationRows { Storage, Industry, Depot };

// Adds a row for each city of the side in play, by rising city id.
void FillLocationRows(CRTable& table, LocationRows kind);

// "x,y" of the city's hex; "-" when it has none.
std::u16string FormatCityHex(int city);
// A production cell: factories × 1,000 plus the worst damage; "3 (25)", or "3" undamaged.
std::u16string FormatProductionCount(int value);
std::u16string FormatDepotType(int type);

// The city on the map, or in the editor its record.
int ShowLocationFromReport(int city);
// Asks for the priority, 0 to 4, of a railyard's or port's depot.
int PromptDepotPriority(int city);

}  // namespace qv
