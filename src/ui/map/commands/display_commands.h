#pragma once

#include "game/state/map_layers.h"

// The switches of the map's layers and side panels. A button, a key and a menu row all come here; each command
// minds its own guard and redraws.

namespace qv {

void ToggleNoUnits();
void ToggleEnemyHexes();
void ToggleFortLevels();
void ToggleRailDamage();
void ToggleCombatDelays();
void ToggleLogisticsInfo();
void ToggleFactoryLocations();
void ToggleCaptureDates();
void ToggleVictoryLocations();
void ToggleMapLayerFlag();
void ToggleMapRegions();
void ToggleTheaterBoxes();

// These three exclude each other.
void ToggleUnitModes();
void ToggleSupplyPriorityDisplay();
void SetCommandDisplayMode(HqDisplayMode mode);
void CycleHqDisplayMode();

void SetWeatherDisplay(WeatherDisplay display);
void CycleWeatherDisplay();
void SetAirInfoLayer(AirInfoLayer layer);
void CycleAirRecon();
void ToggleInterdictionLevels();
void SetAdTargetDisplay(AdTargetDisplay display);
void CycleAdTargets();
void SetFlakDisplay(FlakDisplay display);
void CycleFlakDisplay();
void ToggleAirOperationalGroups();

void ToggleFactoryNavigation();
void ToggleTurnSummary();
void ToggleInfoPages();

// Switches most layers off, and drops the air selections.
void ResetMapInfoLayers();

// Darkens the map while a screen lies over it.
void DrawScreenDimmer(int window);

}  // namespace qv
