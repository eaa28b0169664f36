#pragma once

#include <string>
#include <vector>

#include "engine/gfx/geometry.h"
#include "engine/gui/element.h"

namespace qv {

struct pieSlice_s {
  std::u16string name;
  double value = 0;
  Color color = 0;
  int startAngle = 0;  // degrees, clockwise from the top; set by the chart
  int endAngle = 0;
};

// How a total splits into parts: a titled box with a pie, a legend and a hover text that lists every part. The pie
// is an image of its own in the image table, freed with the chart.
class pieChart_c {
 public:
  pieChart_c();
  pieChart_c(const pieChart_c&) = delete;
  pieChart_c& operator=(const pieChart_c&) = delete;
  ~pieChart_c();

  void AddSlice(pieSlice_s slice);
  // Places the chart in the panel being built, with which it scrolls. The legend shows values divided by `divisor`,
  // followed by `unitText`.
  void Setup(int id, std::u16string title, int radius, const Rect& box, Color imageColor, int divisor,
             std::u16string unitText);
  // For the panel's draw callback.
  void Draw();

  // The largest parts, and one for all the others.
  const std::vector<pieSlice_s>& ShownParts() const { return shown_; }

 private:
  void Build();
  std::u16string HoverText() const;
  std::u16string AmountText(double value) const;
  void DrawLegend(const Rect& box, const Rect& clip) const;
  void DrawTotal(const Rect& box, const Rect& clip) const;

  std::vector<pieSlice_s> slices_;
  std::vector<pieSlice_s> shown_;
  int image_ = 0;  // the image slot holding the pie; 0 while it has to be built, or when it could not be made
  std::u16string title_;
  std::u16string unitText_;
  int window_ = 0;
  EngGuiElement area_;  // a copy of its element in the panel
  int radius_ = 1;
  int divisor_ = 1;
  Color imageColor_ = kWhite;
};

}  // namespace qv
