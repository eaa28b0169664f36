/*
 * Finds each new text the nearest free place among the boxes kept so far.
 */
#include "ui/map/layers/label_stack.h"

#include <algorithm>

namespace qv {

bool LabelStack::IsFree(const Rect& box) const {
  return std::ranges::all_of(boxes_, [&box](const Rect& other) { return other.Intersection(box).IsEmpty(); });
}

int LabelStack::Place(const Rect& box) {
  int down = 0;
  // Steps of at least one pixel, without limit downwards, get past the last box in the end.
  for (int lines = 0;; lines += lineStep_) {
    if (IsFree(box.Moved(0, lines))) {
      down = lines;
      break;
    }
    if (lines > 0 && box.top - lines >= top_ && IsFree(box.Moved(0, -lines))) {
      down = -lines;
      break;
    }
  }
  boxes_.push_back(box.Moved(0, down));
  return down;
}

}  // namespace qv
