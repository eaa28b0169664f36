// The geometry of a tile, as content/map/README.md lays it down, and the writing of tile sheets.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "art/paint/canvas.h"
#include "art/paint/dice.h"

namespace qv::art {

inline constexpr int kTileSize = 72;
inline constexpr int kHexPitch = 50;
inline constexpr int kDirections = 6;

// The cells of a sheet, for most families.
enum Ground { kDry, kLightMud, kHeavyMud, kLightSnow, kSnow, kHeavySnow, kGroundCount };

// All of these are measured from the centre of the hex. Directions count modulo 6.
Point FirstCorner(int direction);
Point SideMiddle(int direction);
std::vector<Point> HexOutline(double scale = 1);
// How far out a point lies: 0 at the centre, 1 on the outline.
double HexReach(Point point);

// Points inside `reach`, no two closer than `spacing`, from north to south.
std::vector<Point> Scatter(Dice& dice, double spacing, double reach);

using Curve = std::vector<Point>;
// `place` takes 0 to 1.
Curve Trace(const std::function<Point(double)>& place);
// The curve moved to its right.
Curve Offset(const Curve& curve, double distance);
// Whether the closed outline and the box share a point.
bool Meet(const Curve& outline, Box box);
// Whether the open line passes through or touches the box.
bool Crosses(const Curve& line, Box box);

// One tile, painted with the origin at the centre of its hex.
Canvas Tile(const std::function<void(Canvas&)>& paint);
// Writes "Tiles/<stem>_<index>.tga" with its six cells.
void SaveTileSheet(const std::string& stem, int index, const std::function<void(Canvas&, int cell)>& paint);

}  // namespace qv::art
