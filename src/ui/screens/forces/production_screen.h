#pragma once

#include "game/rules/city/production_queries.h"

namespace qv {

// The nation whose production is listed, or one of the rows beyond the nations.
inline int gProductionArea = kAllAreasRow;
inline PoolView gPoolView = PoolView::Both;

void BuildProductionWindow(int window);
void DrawProductionWindow(int window);

// The cities that build one item.
void BuildCityProductionWindow(int window);
void DrawCityProductionWindow(int window);

}  // namespace qv
