// Repairs that run after a game or scenario has been read.
#pragma once

namespace qv {

// Points the hex of every city on the map at that city.
void RebuildHexCityIndex();
// Copies each river hexside to the hex on its other bank.
void RepairHexsideBits();
// Gives each city that should have a name on the map, and has none, its label.
void CreateMissingCityLabels();
// Clears every unit's spent move points, and shelves the off-map units that nothing holds.
void ResetOffMapUnitsAfterLoad();
// Fills in the victory settings that the scenario leaves empty.
void ApplyStrategicSettingDefaults();

}  // namespace qv
