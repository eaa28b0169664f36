#pragma once

// The pincer assaults on the weak points of the enemy's line.
namespace qv {

// Whether the ground of the front point allows an attack there; false for an index above 19,999.
bool IsFrontPointGroundFit(int point);

}  // namespace qv
