#pragma once

#include "engine/gfx/geometry.h"
#include "ui/widgets/popup_frame.h"

// The frames of a screen, placed by its own coordinates.
namespace qv {

// For a draw callback: frames the whole window, after which parts of it can be framed.
class PanelFrames {
 public:
  // As an edge of a part: that of the whole frame.
  static constexpr int kEdge = -1;

  explicit PanelFrames(int window, int style = kFrameTile0);

  const PanelFrames& Part(int left, int top, int right = kEdge, int bottom = kEdge) const;
  // Everything from that height down.
  const PanelFrames& Below(int top) const { return Part(kEdge, top); }

 private:
  Rect window_;
  int style_;
};

}  // namespace qv
