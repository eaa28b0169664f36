#include "art/tiles/waters.h"

#include <algorithm>
#include <array>

#include "art/content.h"
#include "art/families.h"
#include "art/tiles/tile.h"

namespace qv::art {
namespace {

constexpr int kCoastIndices = 12;
constexpr double kCapeRadius = 4;

constexpr int kMeanders = 3;
constexpr int kRiverIndices = 6;
constexpr int kFrozen = 2;

struct ShoreEnd {
  Point at;
  Point heading;  // into the tile's own stretch of shore
};

// `beyond` is the water hex's next corner past this end, `other` the far corner of the shore's hexside.
ShoreEnd EndOfShore(Point corner, Point other, Point beyond, bool bay) {
  const Point outward = Unit(bay ? -corner : beyond - corner);
  const Point at = corner + outward * (bay ? kBayDepth : kCapeRadius);
  const Point heading = Across(outward);
  return {at, Length(at + heading - other) < Length(at - heading - other) ? heading : -heading};
}

// Runs clockwise round the water hex, with the water on its right.
Curve Shore(int side, int index) {
  const int shape = index - 1;
  const Point first = FirstCorner(side);
  const Point second = FirstCorner(side + 1);
  // Seen from the water, the land hex's second corner comes first.
  const ShoreEnd from = EndOfShore(first, second, FirstCorner(side + 5), shape & 2);
  const ShoreEnd to = EndOfShore(second, first, FirstCorner(side + 2), shape & 1);
  Dice dice("shore", shape / 4 * kDirections + side);
  const double bulge = dice.Real(0, 2.5);
  const double ripple = dice.Real(0.8, 1.6);
  const double phase = dice.Real(0, 2 * kPi);
  return Trace([&](double t) {
    const Point leave = from.at + from.heading * 7;
    const Point arrive = to.at + to.heading * 7;
    const Point middle = Between(leave, arrive, t);
    const Point smooth =
        Between(Between(Between(from.at, leave, t), middle, t), Between(middle, Between(arrive, to.at, t), t), t);
    const double freedom = std::pow(std::sin(kPi * t), 2);
    return smooth + Across(Unit(second - first)) * (freedom * (bulge + ripple * std::sin(4.5 * kPi * t + phase)));
  });
}

// Laid out on the hexsides 0 to 2 and moved over for the opposite ones, so that both hexes draw the same curve.
Curve RiverCourse(int direction, int index, double swing) {
  const int side = direction % 3;
  const Point shift = SideMiddle(direction) - SideMiddle(side);
  const Point first = FirstCorner(side) + shift;
  const Point second = FirstCorner(side + 1) + shift;
  Dice dice("meander", (index - 1) % kMeanders * kDirections + side);
  const double bend = dice.Real(-0.7, 0.7);
  const double wave = dice.Real(0.6, 1) * (dice.Below(2) ? 1 : -1);
  const double ripple = dice.Real(-0.45, 0.45);
  Curve course = Trace([&](double t) {
    const double aside = bend * std::sin(kPi * t) + wave * std::sin(2 * kPi * t) + ripple * std::sin(4 * kPi * t);
    return Between(first, second, t) +
           Across(Unit(second - first)) * (swing * aside * std::sqrt(std::sin(kPi * t * 0.9999)));
  });
  // A mouth runs on through the shore of the bay.
  const int mouths = std::max(0, index - kMeanders);
  const Point mouth = Unit(second - first) * kRiverMouth;
  if (mouths & 1) course.insert(course.begin(), first - mouth);
  if (mouths & 2) course.push_back(second + mouth);
  return course;
}

// Stops short of the corners, where a bank would cut across the next stretch.
Curve Trimmed(const Curve& curve, int points) { return {curve.begin() + points, curve.end() - points}; }

}  // namespace

void PaintCoast(Canvas& canvas, int direction, int index, int ground) {
  const int side = direction + 3;
  const Curve shore = Shore(side, index);
  for (const double width : {7.5, 5.0, 2.5}) {
    Curve band = Offset(shore, width);
    band.insert(band.end(), shore.rbegin(), shore.rend());
    canvas.Polygon(band).Fill(Faded(Tone("shallows"), 0.34));
  }
  // The land reaches back over the hexside, since the sea's own tile overlaps it.
  const Point landCentre = SideMiddle(side) * 2;
  const Curve back = {shore.back(),
                      FirstCorner(side + 1),
                      Between(FirstCorner(side + 1), landCentre, 0.2),
                      Between(FirstCorner(side), landCentre, 0.2),
                      FirstCorner(side),
                      shore.front()};
  Curve land = shore;
  land.insert(land.end(), back.begin(), back.end());
  canvas.Polygon(land).Fill(Tone("land", ground));
  canvas.Polyline(back).Stroke(Tone("land", ground), 1.4, Ends::Square);
  canvas.Polyline(shore).Stroke(Tone("shore", ground), 1.2);
}

void PaintRiver(Canvas& canvas, River river, int direction, int index, int ice) {
  const Curve course = RiverCourse(direction, index, river == River::Minor ? 3.2 : 2.6);
  const Colour bank = Tone("river.bank", ice);
  const Colour water = Tone(river == River::Impassable ? "lake" : "river", ice);
  switch (river) {
    case River::Minor: canvas.Polyline(course).Stroke(Mix(water, bank, 0.3 * ice), 2.6); break;
    case River::Major:
      canvas.Polyline(Trimmed(course, 1)).Stroke(bank, 6, Ends::Square).Polyline(course).Stroke(water, 4.4);
      break;
    case River::Impassable:
      canvas.Polyline(Trimmed(course, 2)).Stroke(Tone("shore"), 10.6, Ends::Square).Polyline(course).Stroke(water, 8.4);
      break;
  }
  if (ice == 1) canvas.Polyline(Trimmed(course, 3)).StrokeDashed(kWhite, river == River::Minor ? 1 : 2, {2.5, 4});
}

void DrawCoastTiles() {
  for (int direction = 0; direction < kDirections; ++direction) {
    for (int index = 1; index <= kCoastIndices; ++index) {
      SaveTileSheet("COAST/COAST" + std::to_string(direction), index,
                    [&](Canvas& tile, int ground) { PaintCoast(tile, direction, index, ground); });
    }
  }
}

void DrawRiverTiles() {
  constexpr std::array kStems = {"RIVER/MINOR/R", "RIVER/MAJOR/MR", "RIVER/IMPASS/IR"};
  for (const River river : {River::Minor, River::Major, River::Impassable}) {
    for (int direction = 0; direction < kDirections; ++direction) {
      for (int index = 1; index <= kRiverIndices; ++index) {
        SaveTileSheet(
            kStems[static_cast<size_t>(river)] + std::to_string(direction), index,
            [&](Canvas& tile, int cell) { PaintRiver(tile, river, direction, index, std::min(cell, kFrozen)); });
      }
    }
  }
}

}  // namespace qv::art
