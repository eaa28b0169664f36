#pragma once

#include <string_view>

#include "game/data/ids.h"

// Log reports for checking a scenario's manpower balance.

namespace qv {

// In developer mode, logs where the moving side's men are.
void WriteManpowerPoolReport(std::u16string_view title);
// The men, damaged elements included, of the nation's units on the map and in theatre boxes.
int CountMenInUnitsOfNation(NationId nation);
// Logs the Allied men at the start and their additions turn by turn.
void LogAlliedManpowerAtStart();
// Logs the German men at the start, by theatre, and their additions turn by turn.
void LogGermanManpowerAtStart();

}  // namespace qv
