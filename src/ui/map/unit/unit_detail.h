#pragma once

#include "game/data/ids.h"

namespace qv {

// What is shown below the tabs. The choice stays from one unit to the next.
enum class UnitDetailPage { Elements, Assigned, GroundSupport };
inline UnitDetailPage gUnitDetailPage = UnitDetailPage::Elements;

// Adds the detail display of `gSelectedUnit` to the map window.
void BuildUnitDetailDisplay();

// Its sections. `line` is the step from one row to the next.
void AddUnitFigures(UnitId unit, int line);
void AddUnitDetailCommands(UnitId unit, int line);
void AddUnitDetailPages(UnitId unit);
void AddGroundSupportPage(UnitId unit);
// The units in a city fort, in place of its elements.
void DrawFortAttachments(UnitId fort, int x, int y);

}  // namespace qv
