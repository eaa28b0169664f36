#pragma once

#include <vector>

#include "engine/gfx/geometry.h"

namespace qv {

// The pixels of an area that the tooltip due under the pointer paints: the screen is drawn without the tooltip and
// then with it, which it leaves due. `Left` tells how many of them a later picture does not show as they were without
// it.
class TooltipPixels {
 public:
  explicit TooltipPixels(const Rect& area);

  int Covered() const { return static_cast<int>(covered_.size()); }
  int Left() const;

 private:
  struct Pixel {
    Point at;
    Color plain;
  };
  std::vector<Pixel> covered_;
};

}  // namespace qv
