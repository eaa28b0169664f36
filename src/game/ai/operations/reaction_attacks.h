#pragma once

// Reaction attacks, line shifts and the manning of front points.
namespace qv {

// Claims for the side the water hexes that lie at its front points.
void ClaimWaterHexesAtFrontPoints();

}  // namespace qv
