#pragma once

#include <span>

#include "game/data/ids.h"

// What the editor's functions panel does to the units that the Commander's Report has selected. All percentages are
// whole numbers; a resupply setting below 0 leaves that stock as it is.

namespace qv {

struct ResupplySettings {
  int supply = 0;
  int ammo = 0;
  int fuel = 0;
  int vehicles = 0;
  int variation = 0;
};
inline ResupplySettings gResupplySettings;

// The move points that SET UNIT MP gives, by kind of unit.
struct MovePointSettings {
  int motorized = 50;
  int nonMotorized = 16;
  int cavalry = 24;
};
inline MovePointSettings gMovePointSettings;

// Each changes the units listed; the settings are read, never changed.
void RebuildUnits(std::span<const UnitId> units);
void ResupplyUnits(std::span<const UnitId> units);
void SetUnitMovePoints(std::span<const UnitId> units);
void SetUnitStrategicMovePoints(std::span<const UnitId> units, int points);
// 0 hides them; 1 to 10 shows them at that level.
void SetUnitDetectionLevel(std::span<const UnitId> units, int level);
// -1 touches only the air bases.
void SetUnitMaxToe(std::span<const UnitId> units, int percent);
void SetUnitFatigue(std::span<const UnitId> units, int fatigue, int variation);
void MakeUnitsStatic(std::span<const UnitId> units);
void ReactivateUnits(std::span<const UnitId> units);
void SetUnitCombatPreparation(std::span<const UnitId> units, int preparation);

// The units editor's own edits of one unit.
// This turn's movement and strategic points, each bounded by what the unit can have; a unit that cannot move, a
// military district or a defence zone gets none. False, with nothing changed, when `movePoints` is below 0.
bool SetEditorMovePoints(UnitId unit, int movePoints, int strategicPoints);
// Fills the stocks to the settings' shares of the needs, without variation, and recounts the needs from the result.
void ResupplyUnitToSettings(UnitId unit, const ResupplySettings& settings);

}  // namespace qv
