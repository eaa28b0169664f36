/*
 * Provides packed colours and integer points, sizes and rectangles as plain constexpr values.
 * Rectangle operations return a new Rect and leave the original alone; coordinates must be small
 * enough for their sums to fit an int.
 */
#pragma once

#include <cstdint>

namespace qv::platform {

// 0xAARRGGBB, not premultiplied.
using Color = uint32_t;

inline constexpr Color kWhite = 0xFFFFFFFF;
inline constexpr Color kBlack = 0xFF000000;
inline constexpr Color kTransparent = 0;

// Channels are masked, not clamped: 256 becomes 0 and -1 becomes 255. The conversion to unsigned
// comes first because 0xFF << 24 does not fit an int.
constexpr Color Argb(int alpha, int red, int green, int blue) {
  return Color(alpha & 0xFF) << 24 | Color(red & 0xFF) << 16 | Color(green & 0xFF) << 8 | Color(blue & 0xFF);
}
constexpr Color Rgb(int red, int green, int blue) { return Argb(0xFF, red, green, blue); }
constexpr int AlphaOf(Color color) { return int(color >> 24); }
constexpr int RedOf(Color color) { return int(color >> 16 & 0xFF); }
constexpr int GreenOf(Color color) { return int(color >> 8 & 0xFF); }
constexpr int BlueOf(Color color) { return int(color & 0xFF); }
// For example, 0xFF336699 with alpha 0x80 becomes 0x80336699.
constexpr Color SetColourAlpha(Color color, int alpha) { return (color & 0xFFFFFF) | Color(alpha & 0xFF) << 24; }

struct Point {
  int x = 0;
  int y = 0;

  friend constexpr bool operator==(Point, Point) = default;
};

struct Size {
  int width = 0;
  int height = 0;

  friend constexpr bool operator==(Size, Size) = default;
};

// Left and top are inclusive, right and bottom exclusive.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  static constexpr Rect FromSize(int x, int y, int width, int height) { return {x, y, x + width, y + height}; }

  constexpr int Width() const { return right - left; }
  constexpr int Height() const { return bottom - top; }
  // Reversed edges count as empty too, which Intersection relies on.
  constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
  constexpr bool Contains(int x, int y) const { return left <= x && x < right && top <= y && y < bottom; }
  constexpr bool Contains(Point point) const { return Contains(point.x, point.y); }
  constexpr Rect Moved(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
  // Moves all four edges, so the width changes by 2 * dx; negative values shrink the rectangle.
  constexpr Rect Grown(int dx, int dy) const { return {left - dx, top - dy, right + dx, bottom + dy}; }

  // The common part; IsEmpty() when there is none.
  constexpr Rect Intersection(const Rect& other) const {
    // Columns 0 to 4 and 6 to 9 give left 6 and right 4, a Width() of -2, so test IsEmpty() before
    // using the size.
    return {left > other.left ? left : other.left, top > other.top ? top : other.top,
            right < other.right ? right : other.right, bottom < other.bottom ? bottom : other.bottom};
  }

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace qv::platform
