#pragma once

#include <string_view>

namespace qv::art {

// Files that one function makes. Families run side by side, so they share nothing that changes.
struct Family {
  std::string_view name;
  void (*make)();
};

// The interface.
void DrawMenuBackgrounds();
void DrawScreenBackgrounds();
void DrawPanels();
void DrawControls();
void DrawTopBar();
void DrawMapControls();
void MakeSounds();

// The map and what stands on it.
void DrawTerrainTiles();
void DrawCoastTiles();
void DrawRiverTiles();
void DrawRoadTiles();
void DrawRailTiles();
void DrawBorderTiles();
void DrawWeatherTiles();
void DrawCounters();
void DrawEquipment();
void DrawNations();
void DrawOperationSymbols();
void DrawPlaceSymbols();
void DrawJumpMap();
void DrawSplashes();
void DrawPreviews();

inline constexpr Family kFamilies[] = {
    // The interface.
    {"menus", DrawMenuBackgrounds},
    {"screens", DrawScreenBackgrounds},
    {"panels", DrawPanels},
    {"controls", DrawControls},
    {"top-bar", DrawTopBar},
    {"map-controls", DrawMapControls},
    {"sounds", MakeSounds},

    // The map and what stands on it.
    {"terrain", DrawTerrainTiles},
    {"coasts", DrawCoastTiles},
    {"rivers", DrawRiverTiles},
    {"roads", DrawRoadTiles},
    {"rails", DrawRailTiles},
    {"borders", DrawBorderTiles},
    {"weather", DrawWeatherTiles},
    {"counters", DrawCounters},
    {"equipment", DrawEquipment},
    {"nations", DrawNations},
    {"operations", DrawOperationSymbols},
    {"places", DrawPlaceSymbols},
    {"jump-map", DrawJumpMap},
    {"splashes", DrawSplashes},
    {"previews", DrawPreviews},
};

}  // namespace qv::art
