#include <algorithm>
#include <array>
#include <optional>

#include "art/content.h"
#include "art/tiles/terrain.h"
#include "art/tiles/tile.h"

namespace qv::art {
namespace {

// How far out the houses of a town stand, and the blocks of a city, at each size.
constexpr std::array kTownReach = {0.2, 0.28, 0.38, 0.48};
constexpr std::array kCityReach = {0.66, 0.84, 0.92};
// A city's blocks stand up to this much further out, by the dice.
constexpr double kCityRagged = 0.04;
// How far a town's house, with its shadow, and a city's street round its block reach from their centres.
constexpr double kHouseReach = 4;
constexpr double kStreetReach = 6.5;

// Where a town's houses stand, the dice's first throws: every town of a size is built alike.
std::vector<Point> TownHouses(Dice& dice, int size) { return Scatter(dice, 6, kTownReach[size]); }

void PaintBuilding(Canvas& canvas, Box plan, Colour roof) {
  canvas.Rect({plan.x + 0.8, plan.y + 0.8, plan.width, plan.height}).Fill(Tone("city.shadow"));
  canvas.Rect(plan).Fill(roof);
  canvas.Rect({plan.x, plan.y, plan.width, plan.height / 2}).Fill(Lighter(roof, 0.16));
}

// One square of the street plan: a closed block, or two rows of houses.
void PaintBlock(Canvas& canvas, Dice& dice, Box block, Colour roof, Colour yard) {
  switch (dice.Below(3)) {
    case 0:
      PaintBuilding(canvas, block, roof);
      canvas.Rect(block.Inset(block.width * 0.33)).Fill(yard);
      break;
    case 1:
      PaintBuilding(canvas, {block.x, block.y, block.width, block.height * 0.42}, roof);
      PaintBuilding(canvas, {block.x, block.At(0, 0.58).y, block.width * 0.7, block.height * 0.42}, roof);
      break;
    default:
      PaintBuilding(canvas, {block.x, block.y, block.width * 0.42, block.height}, roof);
      PaintBuilding(canvas, {block.At(0.58, 0).x, block.y, block.width * 0.42, block.height * 0.75}, roof);
  }
}

}  // namespace

void PaintTown(Canvas& canvas, int size) {
  PaintTownGlow(canvas, size);
  PaintTownHouses(canvas, size);
}

void PaintTownGlow(Canvas& canvas, int size) {
  const double radius = 9 + 27 * kTownReach[size];
  canvas.Circle({}, radius).FillRadial({}, radius, Lighter(Tone("town.glow"), 0.2), Faded(Tone("town.glow"), 0));
}

void PaintTownHouses(Canvas& canvas, int size, std::optional<Rim> rim) {
  const Box plan = BoxAround({}, 4.8, 3.2);
  const auto eachHouse = [&](const auto& paint) {
    Dice dice("town", size);
    for (const Point at : TownHouses(dice, size)) {
      const Colour roof = dice.Below(4) == 0 ? Tone("city.block") : Tone("city.roof");
      canvas.Turned(at, 0.35 + dice.Below(2) * kPi / 2, [&] { paint(roof); });
    }
  };
  // Every rim goes down before the houses, so that none is laid over a neighbour's roof.
  if (rim) eachHouse([&](Colour) { canvas.Rect(plan.Inset(-rim->width)).Fill(rim->colour); });
  eachHouse([&](Colour roof) { PaintBuilding(canvas, plan, roof); });
}

void PaintCity(Canvas& canvas, int density, int variant, int ground) {
  constexpr std::array kTenementsInTen = {2, 5, 9};
  constexpr double kBlockPitch = 8;
  Dice dice("city", variant);
  const Colour streets = Darker(Tone("city", ground), 0.06 * density);
  const double tilt = dice.Real(0.15, 1.4);
  std::vector<Point> blocks;
  for (double row = -4.5; row < 5; ++row) {
    for (double column = -4.5; column < 5; ++column) {
      const Point at = Polar(column * kBlockPitch, tilt) + Across(Polar(row * kBlockPitch, tilt));
      if (HexReach(at) < kCityReach[density] + dice.Real(-0.06, kCityRagged)) blocks.push_back(at);
    }
  }
  for (const Point at : blocks) canvas.Circle(at, kStreetReach);
  canvas.Fill(streets);
  for (const Point at : blocks) {
    const Colour roof = Tone(dice.Below(10) < kTenementsInTen[density] ? "city.block" : "city.roof", ground);
    canvas.Turned(at, tilt,
                  [&] { PaintBlock(canvas, dice, BoxAround({}, 6.2, 6.2), Darker(roof, 0.1 * density), streets); });
  }
}

// The box round the houses, as the dice set them for every town of the size.
Curve TownOutline(int size) {
  Dice dice("town", size);
  const std::vector<Point> houses = TownHouses(dice, size);
  const auto [left, right] = std::ranges::minmax(houses, {}, &Point::x);
  const auto [top, bottom] = std::ranges::minmax(houses, {}, &Point::y);
  const Box around = Box{left.x, top.y, right.x - left.x, bottom.y - top.y}.Inset(-kHouseReach);
  return {
      {around.x, around.y}, {around.Right(), around.y}, {around.Right(), around.Bottom()}, {around.x, around.Bottom()}};
}

Curve CityOutline(int density) {
  // The hex's sides lie at least half a pitch out for each whole of reach, so this widens it by a street all round.
  return HexOutline(kCityReach[density] + kCityRagged + kStreetReach / (kHexPitch / 2.0));
}

}  // namespace qv::art
