#pragma once

namespace qv {

// Makes the next map draw collect the visible terrain tiles again.
void InvalidateTerrainBatches();

}  // namespace qv
