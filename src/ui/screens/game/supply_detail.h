#pragma once

namespace qv {

// What `gSelectedUnit` holds, needs and received this turn.
void BuildUnitSupplyDetailWindow(int window);
void DrawUnitSupplyDetailWindow(int window);

}  // namespace qv
