#pragma once

// The upkeep of the Axis command chain by the historical plan.
namespace qv {

// Puts the Axis HQs under their historical higher HQs for the date.
void ApplyHistoricalAxisCommand();

}  // namespace qv
