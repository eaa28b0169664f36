#pragma once

#include "engine/gfx/geometry.h"

// One popup that several screens open for a small task.

namespace qv {

enum class MultiPurposePage {
  None = 0,
  AircraftPerformance = 4,  // and load-outs, of `gSelectedAirGroup`
  BattleSiteFilter = 5,
  RandomizeTiles = 6,
  TransferUnits = 8,
  CityFort = 9,  // for `gDetailReturnUnit`
};

// Opens the page on a rectangle of the screen, in place of the map and the top bar.
void OpenMultiPurposePanel(MultiPurposePage page, const Rect& rect);
void CloseMultiPurposePanel();

void BuildAircraftPerformanceWindow(int window);
void DrawAircraftPerformanceWindow(int window);
// Its click callback: the right button closes it.
int CloseAircraftPerformanceWindow(int window, int x, int y);

}  // namespace qv
