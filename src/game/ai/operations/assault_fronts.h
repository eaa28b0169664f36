#pragma once

// Gathers the Soviet assault fronts on their targets.
namespace qv {

void BuildAssaultFronts();

}  // namespace qv
