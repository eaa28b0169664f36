#pragma once

#include <vector>

#include "engine/gfx/geometry.h"

namespace qv {

// Texts on the map that must not lie on one another. Each box placed stays where it stands when that is clear of all
// the boxes before it, and otherwise moves to the nearest line that is, down before up; it never moves up past
// `top`.
class LabelStack {
 public:
  LabelStack(int lineStep, int top) : lineStep_(lineStep < 1 ? 1 : lineStep), top_(top) {}

  // A text that stays where it is; those placed after it keep clear of it.
  void Keep(const Rect& box) { boxes_.push_back(box); }
  // How many pixels down (negative: up) the box has to go; it then counts as placed there.
  int Place(const Rect& box);

 private:
  bool IsFree(const Rect& box) const;

  int lineStep_;
  int top_;
  std::vector<Rect> boxes_;
};

}  // namespace qv
