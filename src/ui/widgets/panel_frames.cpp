/*
 * Creating the object draws the frame of the whole window at once, and later Part calls draw over
 * it.
 */
#include "ui/widgets/panel_frames.h"

#include "engine/gui/windows.h"
#include "ui/widgets/popup_frame.h"

namespace qv {
namespace {

// Frames grow outward by 10, so the border ends one pixel inside the window.
constexpr int kInset = 11;

}  // namespace

PanelFrames::PanelFrames(int window, int style) : window_(GetWindowGeometry(window)), style_(style) { Below(kEdge); }

const PanelFrames& PanelFrames::Part(int left, int top, int right, int bottom) const {
  const Rect whole = window_.Grown(-kInset, -kInset);
  const Rect part{left == kEdge ? whole.left : window_.left + left, top == kEdge ? whole.top : window_.top + top,
                  right == kEdge ? whole.right : window_.left + right,
                  bottom == kEdge ? whole.bottom : window_.top + bottom};
  // A screen's picture runs on under its parts.
  if (style_ == kFrameTile0 || part == whole) {
    DrawPopupFrameStyled(part, 0, FrameShade::Normal, style_);
  } else {
    // Only a border here, since a filled part would cover the picture.
    DrawPopupBackground(part);
  }
  return *this;
}

}  // namespace qv
