#pragma once

#include "game/data/ids.h"

// Each adds its display to the map window, whose build chooses among them by ui/state/detail_modes.h.

namespace qv {

void BuildPickLeaderDisplay();
void BuildPickHqDisplay();
void BuildUnitBuildDisplay();
void BuildToeDisplay(ToeId toe);
void BuildUnitToeDisplay();
void BuildAirUnitDetailDisplay();
void BuildGroundElementDetailDisplay();
void BuildLeaderDisplay();
void BuildCityDetailDisplay();

// For the map window's draw, after the frames: the lists that a display keeps beside the window's own.
void DrawDisplayLists();

// Puts `gSelectedUnit` under another HQ and closes the picker.
void SelectNewHq(UnitId hq);

}  // namespace qv
