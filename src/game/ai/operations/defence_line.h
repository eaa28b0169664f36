#pragma once

// Mans the line of front points for the side to move.
namespace qv {

void BuildDefenseLine();

}  // namespace qv
