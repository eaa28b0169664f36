#pragma once

#include "game/data/ids.h"

// Each opens its screen over the map, unless the map is busy.

namespace qv {

void ShowOrderOfBattleScreen();
void ShowLossesScreen();
void ShowProductionScreen();
void ShowMetricsScreen();
void ShowWeatherScreen();
void ShowReinforcementScreen();
void ShowCommandersReport();
void ShowLogisticsPhaseReport();
void ShowAirDoctrineScreen();
void OpenHqAirDoctrine(UnitId hq);
void ShowAirDirectiveSummary();
void ShowTheaterBoxScreen();
void ShowVictoryScreen();
void ShowGameEvents();
void ShowPreferences();
void ShowGameOptions();
void ShowHotkeyList();
// The Axis report of its garrisons in the west: the Soviet player is not shown what the enemy keeps there.
void ShowGarrisonStatus();
void ShowAirbornePlanning();
void OpenBattleSiteFilter();

// The save screen; in a server game the upload, and in the editor the scenario's save.
void SaveToServerAndExit();

}  // namespace qv
