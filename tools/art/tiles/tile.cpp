/*
 * Holds the geometry that the tile painters share, and turns their drawings into tiles and sheets.
 * Everything is measured from the hex's centre as origin, with y downwards; Tile moves that origin
 * to the middle of its canvas, so painters need no offsets. Curves are plain lists of points,
 * which Trace samples, Offset shifts sideways and the box tests walk segment by segment.
 * SaveTileSheet calls its painter once for each cell and saves the row as one image.
 */
#include "art/tiles/tile.h"

#include <algorithm>
#include <array>
#include <utility>

#include "art/output.h"

namespace qv::art {
namespace {

constexpr double kHalfWidth = kHexPitch / 2.0;
constexpr double kThird = kHexPitch / 3.0;
// Clockwise from the upper right, so that side 0 faces east and side d + 3 lies opposite side d.
constexpr std::array<Point, kDirections> kCorners = {{{kHalfWidth, -kThird},
                                                      {kHalfWidth, kThird},
                                                      {0, 2 * kThird},
                                                      {-kHalfWidth, kThird},
                                                      {-kHalfWidth, -kThird},
                                                      {0, -2 * kThird}}};

}  // namespace

Point FirstCorner(int direction) { return kCorners[direction % kDirections]; }

Point SideMiddle(int direction) { return Between(FirstCorner(direction), FirstCorner(direction + 1), 0.5); }

std::vector<Point> HexOutline(double scale) {
  std::vector<Point> outline;
  for (const Point corner : kCorners) outline.push_back(corner * scale);
  return outline;
}

// 0 at the centre and 1 on the sides, growing evenly between: the corner (0, 2 * kThird) gives
// max(0, 0 + 1) = 1. HexOutline(s) is thus the line where the reach is s.
double HexReach(Point point) {
  const double across = std::abs(point.x) / kHalfWidth;
  return std::max(across, across / 2 + std::abs(point.y) / (2 * kThird));
}

std::vector<Point> Scatter(Dice& dice, double spacing, double reach) {
  constexpr int kThrows = 900;
  std::vector<Point> points;
  // The number of throws is fixed, however many points are kept. Changing it alters the places,
  // and also whatever the caller draws from the same dice afterwards.
  for (int i = 0; i < kThrows; ++i) {
    const Point point{dice.Real(-36, 36), dice.Real(-36, 36)};
    const auto crowds = [&](Point other) { return Length(other - point) < spacing; };
    if (HexReach(point) <= reach && std::ranges::none_of(points, crowds)) points.push_back(point);
  }
  // Painted in this order, lower features overlap those above them.
  std::ranges::sort(points, {}, &Point::y);
  return points;
}

Curve Trace(const std::function<Point(double)>& place) {
  constexpr int kSteps = 32;
  Curve curve;
  for (int i = 0; i <= kSteps; ++i) curve.push_back(place(static_cast<double>(i) / kSteps));
  return curve;
}

Curve Offset(const Curve& curve, double distance) {
  Curve moved;
  for (size_t i = 0; i < curve.size(); ++i) {
    // The heading runs from the point before to the point after; at either end the point itself
    // stands in for the missing one.
    const Point heading = curve[std::min(i + 1, curve.size() - 1)] - curve[i == 0 ? 0 : i - 1];
    moved.push_back(curve[i] + Across(Unit(heading)) * distance);
  }
  return moved;
}

namespace {

// Counts the outline's crossings of a ray from the point to the east.
bool Inside(const Curve& outline, Point point) {
  bool inside = false;
  for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
    const Point a = outline[i];
    const Point b = outline[j];
    // The first test counts a corner level with the point for only one of two edges that pass
    // through it, and rules out a.y == b.y before the division.
    if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x)) {
      inside = !inside;
    }
  }
  return inside;
}

// Clips the segment to the box, one side at a time, and sees whether anything is left.
bool Crosses(Point from, Point to, Box box) {
  const Point step = to - from;
  // Each pair limits the fraction t of the segment by towards * t <= room. From (-10, 5) to (30,
  // 5) against a box from (0, 0) to (10, 10), the left side gives enter = 0.25 and the right leave
  // = 0.5, so a piece remains. Touching counts too.
  const std::array<std::pair<double, double>, 4> sides = {{{-step.x, from.x - box.x},
                                                           {step.x, box.Right() - from.x},
                                                           {-step.y, from.y - box.y},
                                                           {step.y, box.Bottom() - from.y}}};
  double enter = 0;
  double leave = 1;
  for (const auto& [towards, room] : sides) {
    if (towards == 0) {
      if (room < 0) return false;
    } else if (towards < 0) {
      enter = std::max(enter, room / towards);
    } else {
      leave = std::min(leave, room / towards);
    }
  }
  return enter <= leave;
}

}  // namespace

bool Meet(const Curve& outline, Box box) {
  for (size_t i = 0; i < outline.size(); ++i) {
    if (Crosses(outline[i], outline[(i + 1) % outline.size()], box)) return true;
  }
  // With no edge touching the box, it lies wholly inside or wholly outside, so its centre answers
  // for all of it.
  return Inside(outline, box.Centre());
}

bool Crosses(const Curve& line, Box box) {
  for (size_t i = 1; i < line.size(); ++i) {
    if (Crosses(line[i - 1], line[i], box)) return true;
  }
  return false;
}

Canvas Tile(const std::function<void(Canvas&)>& paint) {
  Canvas tile(kTileSize, kTileSize);
  tile.At(tile.Bounds().Centre(), 1, [&] { paint(tile); });
  return tile;
}

void SaveTileSheet(const std::string& stem, int index, const std::function<void(Canvas&, int cell)>& paint) {
  Canvas sheet(kGroundCount * kTileSize, kTileSize);
  for (int cell = 0; cell < kGroundCount; ++cell) {
    // Each cell is painted on a canvas of its own, which cuts off what runs past the tile before
    // it can reach the next cell.
    sheet.Draw(Tile([&](Canvas& tile) { paint(tile, cell); }), {1.0 * cell * kTileSize, 0});
  }
  Save(sheet, "Tiles/" + stem + "_" + Digits(index, 3) + ".tga");
}

}  // namespace qv::art
