#include "art/tiles/tile.h"

#include <algorithm>
#include <array>

#include "art/output.h"

namespace qv::art {
namespace {

constexpr double kHalfWidth = kHexPitch / 2.0;
constexpr double kThird = kHexPitch / 3.0;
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

double HexReach(Point point) {
  const double across = std::abs(point.x) / kHalfWidth;
  return std::max(across, across / 2 + std::abs(point.y) / (2 * kThird));
}

std::vector<Point> Scatter(Dice& dice, double spacing, double reach) {
  constexpr int kThrows = 900;
  std::vector<Point> points;
  for (int i = 0; i < kThrows; ++i) {
    const Point point{dice.Real(-36, 36), dice.Real(-36, 36)};
    const auto crowds = [&](Point other) { return Length(other - point) < spacing; };
    if (HexReach(point) <= reach && std::ranges::none_of(points, crowds)) points.push_back(point);
  }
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
    const Point heading = curve[std::min(i + 1, curve.size() - 1)] - curve[i == 0 ? 0 : i - 1];
    moved.push_back(curve[i] + Across(Unit(heading)) * distance);
  }
  return moved;
}

Canvas Tile(const std::function<void(Canvas&)>& paint) {
  Canvas tile(kTileSize, kTileSize);
  tile.At(tile.Bounds().Centre(), 1, [&] { paint(tile); });
  return tile;
}

void SaveTileSheet(const std::string& stem, int index, const std::function<void(Canvas&, int cell)>& paint) {
  Canvas sheet(kGroundCount * kTileSize, kTileSize);
  for (int cell = 0; cell < kGroundCount; ++cell) {
    sheet.Draw(Tile([&](Canvas& tile) { paint(tile, cell); }), {1.0 * cell * kTileSize, 0});
  }
  Save(sheet, "Tiles/" + stem + "_" + Digits(index, 3) + ".tga");
}

}  // namespace qv::art
