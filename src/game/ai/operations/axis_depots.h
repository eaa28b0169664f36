#pragma once

// The Axis depots behind the front and the manning of its front points, first of the holding fronts only.
namespace qv {

void ManageAxisDepots();
void AxisManFrontPoints(bool holdOnly);

}  // namespace qv
