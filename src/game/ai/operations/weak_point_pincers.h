#pragma once

// The pincer assaults on weak points of the enemy line.
namespace qv {

// Whether the ground of the point's hex lets the front attack from it; false for an index past the list.
bool IsFrontPointGroundFit(int point);

}  // namespace qv
