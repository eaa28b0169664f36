#pragma once

#include <cmath>
#include <numbers>

namespace qv::art {

inline constexpr double kPi = std::numbers::pi;

// A place or a displacement in pixels, y downwards.
struct Point {
  double x = 0;
  double y = 0;
};

constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
constexpr Point operator-(Point a) { return {-a.x, -a.y}; }
constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
constexpr Point Between(Point from, Point to, double share) { return from + (to - from) * share; }
// A quarter turn clockwise on the screen.
constexpr Point Across(Point a) { return {-a.y, a.x}; }
inline double Length(Point a) { return std::hypot(a.x, a.y); }
inline Point Unit(Point a) { return a * (1 / Length(a)); }
inline Point Polar(double radius, double angle) { return {radius * std::cos(angle), radius * std::sin(angle)}; }

struct Box {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  constexpr double Right() const { return x + width; }
  constexpr double Bottom() const { return y + height; }
  constexpr Point Centre() const { return At(0.5, 0.5); }
  // The point at these shares of the width and the height.
  constexpr Point At(double across, double down) const { return {x + width * across, y + height * down}; }
  constexpr Box Inset(double by) const { return {x + by, y + by, width - 2 * by, height - 2 * by}; }
};

// Whether the two share a point, edges included.
constexpr bool Meet(Box a, Box b) {
  return a.x <= b.Right() && b.x <= a.Right() && a.y <= b.Bottom() && b.y <= a.Bottom();
}

constexpr Box BoxAround(Point centre, double width, double height) {
  return {centre.x - width / 2, centre.y - height / 2, width, height};
}

}  // namespace qv::art
