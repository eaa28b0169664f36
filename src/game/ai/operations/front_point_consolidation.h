#pragma once

// Closes up the front points of one front record, or of all with 0.
namespace qv {

void ConsolidateFrontPoints(int front);

}  // namespace qv
