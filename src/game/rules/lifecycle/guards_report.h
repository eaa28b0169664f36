#pragma once

namespace qv {

// Logs, for each template type that has any, the share of the Soviet forces that are Guards.
void WriteGuardsPercentages();

}  // namespace qv
