#pragma once

#include <string>

#include "engine/gfx/geometry.h"

namespace qv {

struct pieSlice_s {
  std::u16string name;
  double value = 0;
  Color color = 0;
};

// How a total splits into parts: a titled box with a pie, a legend and a hover text that lists every part.
class pieChart_c {
 public:
  pieChart_c() = default;
  pieChart_c(const pieChart_c&) = delete;
  pieChart_c& operator=(const pieChart_c&) = delete;
  ~pieChart_c();

  void AddSlice(pieSlice_s slice);
  // Places the chart in the panel being built. The legend shows values divided by `divisor`, followed by `unitText`.
  void Setup(int id, std::u16string title, int radius, const Rect& box, Color imageColor, int divisor,
             std::u16string unitText);
  // For the panel's draw callback.
  void Draw();
};

}  // namespace qv
