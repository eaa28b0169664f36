#pragma once

// The attacks that each front makes along its stretch of the line.
namespace qv {

// Stores in each front point in the enemy's zone of control the odds of an attack from it; 0 elsewhere.
void RateFrontPoints();

}  // namespace qv
