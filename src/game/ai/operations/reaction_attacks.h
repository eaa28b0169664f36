#pragma once

// Reaction attacks across folds of the line, shifts of strength along it and the manning of front points, for the
// side to move unless named.
namespace qv {

void RunReactionAttacks();
void RunAxisLineShift();
void RunSovietLineShift();
void AIRegroupUnitsAtFrontPoints();
void FillEmptyFrontPointRuns();
void ManCrimeaFrontPoints();
void PrepareHoldFrontUnits();

}  // namespace qv
