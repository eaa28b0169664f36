#pragma once

#include <cstdint>

#include "platform/geometry.h"

namespace qv {

using platform::Color;
using platform::Point;
using platform::Rect;
using platform::Size;

using platform::AlphaOf;
using platform::Argb;
using platform::BlueOf;
using platform::GreenOf;
using platform::kBlack;
using platform::kTransparent;
using platform::kWhite;
using platform::RedOf;
using platform::Rgb;
using platform::SetColourAlpha;

// How light the colour looks, 0 to 255.
constexpr int ColourLuminance(Color color) {
  return (299 * RedOf(color) + 587 * GreenOf(color) + 114 * BlueOf(color)) / 1000;
}

constexpr bool PointInRect(int x, int y, const Rect& rect) { return rect.Contains(x, y); }

// Narrows the rectangle to the clip, and returns how many pixels that took from each of its sides.
constexpr Rect IntersectRects(const Rect& clip, Rect& rect) {
  const Rect whole = rect;
  rect = rect.Intersection(clip);
  return {rect.left - whole.left, rect.top - whole.top, whole.right - rect.right, whole.bottom - rect.bottom};
}

// The smallest rectangle that holds both.
constexpr Rect Enclosing(const Rect& a, const Rect& b) {
  return {a.left < b.left ? a.left : b.left, a.top < b.top ? a.top : b.top, a.right > b.right ? a.right : b.right,
          a.bottom > b.bottom ? a.bottom : b.bottom};
}

// Zoom factors are in units of 1/4,000.
inline constexpr int kNaturalZoom = 4000;

// Rounds half away from zero.
constexpr int ScaleByZoom(int length, int zoom) {
  const int half = length > 0 ? kNaturalZoom / 2 : -kNaturalZoom / 2;
  return static_cast<int>((int64_t{length} * zoom + half) / kNaturalZoom);
}

constexpr int UnscaleByZoom(int length, int zoom) {
  return zoom == 0 ? length : static_cast<int>(int64_t{length} * kNaturalZoom / zoom);
}

}  // namespace qv
