// What covers a hex. Each paints around the origin; variants count from 0.
#pragma once

#include <optional>
#include <string_view>

#include "art/paint/canvas.h"
#include "art/tiles/tile.h"

namespace qv::art {

inline constexpr int kTerrainVariants = 4;

// `family` is the name of a terrain's tile folder, such as "CLEAR" or "FOREST".
void PaintTerrain(Canvas& canvas, std::string_view family, int variant, int ground);

// From 0, a village, to 3, a large town: its houses on the pale ground that lifts them off the land. The two can be
// painted apart, the ground first, and then each house can wear a rim that keeps it clear on whatever was laid between.
void PaintTown(Canvas& canvas, int size);
void PaintTownGlow(Canvas& canvas, int size);
struct Rim {
  Colour colour;
  double width;
};
void PaintTownHouses(Canvas& canvas, int size, std::optional<Rim> rim = std::nullopt);
// From 0, a city, to 2, the heart of a metropolis.
void PaintCity(Canvas& canvas, int density, int variant, int ground);
// The outlines that hold every house of those, around the origin.
Curve TownOutline(int size);
Curve CityOutline(int density);

}  // namespace qv::art
