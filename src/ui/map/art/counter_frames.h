#pragma once

#include "engine/gfx/geometry.h"

namespace qv {

// A frame put together from eight image slots.
struct CounterFrame {
  int topLeft = 0;
  int topRight = 0;
  int bottomLeft = 0;
  int bottomRight = 0;
  int top = 0;
  int bottom = 0;
  int left = 0;
  int right = 0;
  Color shadow = 0x66222222;
};

enum class CounterFrameKind { Green, Red, White, Highlight, Shadow };
const CounterFrame& CounterFrameOf(CounterFrameKind kind);

// Loads the frames, and the flags that run down the left edge of the red and the white one.
void BuildButtonArtSets();

// These draw inside the map window.
void DrawFrame(const CounterFrame& frame, const Rect& rect, bool translucent);
// Only the lower and the right half, in the shadow's colour.
void DrawFrameShadow(const CounterFrame& frame, const Rect& rect, int offset);
// Nothing for a frame that is neither red nor white.
void DrawFlagStrip(CounterFrameKind kind, const Rect& rect);

}  // namespace qv
