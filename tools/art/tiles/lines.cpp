// Roads, railways, borders and the hex grid.
#include <array>

#include "art/content.h"
#include "art/families.h"
#include "art/output.h"
#include "art/tiles/tile.h"

namespace qv::art {
namespace {

enum RoadQuality { kPoorRoad, kAverageRoad, kGoodRoad };

// The quadratic curve between the middles of two hexsides that has the centre as its control point.
Point ThroughCentre(Point from, Point to, double t) { return from * ((1 - t) * (1 - t)) + to * (t * t); }

// Roads swing aside between the hexsides, so that a railway through the same hex does not hide them.
std::vector<Curve> RoadCourses(int exits) {
  constexpr Point kAside{3.5, 4.5};
  std::vector<Point> ends;
  for (int direction = 0; direction < kDirections; ++direction) {
    if (exits >> direction & 1) ends.push_back(SideMiddle(direction));
  }
  // The swing and its slope are zero at both ends, so a road still meets the middle of the hexside
  // and runs on into the neighbour's without a kink. At t = 0.5 it is the whole of kAside.
  const auto swing = [&](double t) { return kAside * std::pow(std::sin(kPi * t), 2); };
  if (ends.size() == 2) return {Trace([&](double t) { return ThroughCentre(ends[0], ends[1], t) + swing(t); })};
  std::vector<Curve> spokes;
  // Half the swing brings each spoke to kAside at t = 1, so that all meet at (3.5, 4.5) and not at
  // the centre.
  for (const Point end : ends) spokes.push_back(Trace([&](double t) { return end * (1 - t) + swing(t / 2); }));
  return spokes;
}

void PaintRoad(Canvas& canvas, int quality, int exits) {
  // All courses go into one path, so each stroke covers every arm before the next stroke begins:
  // no arm's casing lies over another's surface at a junction.
  const auto lay = [&]() -> Canvas& {
    for (const Curve& course : RoadCourses(exits)) canvas.Polyline(course);
    return canvas;
  };
  const Colour surface = Tone("road", quality);
  if (quality == kPoorRoad) lay().StrokeDashed(surface, 1.1, {3.5, 2.5});
  if (quality == kAverageRoad) {
    lay().Stroke(Tone("road.verge"), 3.2, Ends::Square);
    lay().Stroke(surface, 1.4, Ends::Square);
  }
  if (quality == kGoodRoad) {
    lay().Stroke(Tone("road.casing"), 3.2, Ends::Square);
    lay().Stroke(surface, 1.7);
  }
}

// From the hexside to where the track of another hexside takes over.
Curve TrackCourse(int direction, int index) {
  const Point from = SideMiddle(direction);
  // Index 1 leads to the opposite side, 2 and 3 to the sides two and four further round. Side 0
  // with index 2 heads for side 2, whose index 3 leads to 6, which FirstCorner wraps to 0.
  const Point to = SideMiddle(direction + std::array{3, 2, 4}[index - 1]);
  // The track from the other side follows the same curve backwards, so stopping at 0.51 makes the
  // two overlap slightly in the middle.
  return Trace([&](double t) { return ThroughCentre(from, to, t * 0.51); });
}

void PaintTrack(Canvas& canvas, int direction, int index, bool twin, int use) {
  constexpr double kOverrun = 5;
  const Colour steel = Tone("rail", use);
  // Coloured tracks report traffic or damage, and must catch the eye.
  const double weight = use > 1 ? 1.4 : 0;
  const Curve course = TrackCourse(direction, index);
  const Curve left = Offset(course, twin ? -3.3 : -2.4);
  const Curve right = Offset(course, twin ? 3.3 : 2.4);
  // Indices into the 33 points of Trace. Offset keeps their number, so one index gives both ends
  // of a sleeper.
  for (const int sleeper : {4, 14, 26}) canvas.Line(left[sleeper], right[sleeper]);
  canvas.Stroke(steel, 0.9, Ends::Square);

  Curve track = course;
  // Carries the rails out past the hexside. The point goes into a copy, after the sleepers have
  // taken their places from the course.
  track.insert(track.begin(), course.front() + Unit(course.front()) * kOverrun);
  canvas.Polyline(track).Stroke(steel, (twin ? 3.4 : 1.3) + weight, Ends::Square);
  // Splits the broad stroke into two rails, each (3.4 - 1.1) / 2 = 1.15 wide, or 1.85 with the
  // extra weight.
  if (twin) canvas.Polyline(track).Stroke(Tone("rail.bed"), 1.1);
}

void PaintBorder(Canvas& canvas, int direction, bool frontier) {
  const Point first = FirstCorner(direction);
  const Point second = FirstCorner(direction + 1);
  // Upright hexsides are longer than slanted ones, so the dashes are measured by the side itself.
  const double unit = Length(second - first) / 16;
  if (frontier) canvas.Line(first, second).Stroke(Tone("border.band"), 5.2, Ends::Square);
  canvas.Line(first, second);
  if (frontier) {
    // The pattern is 8 units long and fits the side twice. Starting 2 units into the long dash
    // leaves half of it at each corner, to join the half on the next side.
    canvas.StrokeDashed(Tone("border"), 1.3, {4 * unit, 1.5 * unit, unit, 1.5 * unit}, 2 * unit);
  } else {
    canvas.StrokeDashed(Faded(Tone("border"), 0.6), 1.2, {2 * unit, 2 * unit}, unit);
  }
}

}  // namespace

void DrawRoadTiles() {
  constexpr std::array kStems = {"ROAD/POOR/POOR", "ROAD/AVERAGE/AVERAGE", "ROAD/GOOD/GOOD"};
  for (const int quality : {kPoorRoad, kAverageRoad, kGoodRoad}) {
    // One bit for each hexside: 9 has bits 0 and 3, a road straight across.
    for (int exits = 1; exits < 1 << kDirections; ++exits) {
      SaveTileSheet(kStems[quality], exits, [&](Canvas& tile, int) { PaintRoad(tile, quality, exits); });
    }
  }
}

void DrawRailTiles() {
  for (int direction = 0; direction < kDirections; ++direction) {
    for (const bool twin : {false, true}) {
      for (const int index : {1, 2, 3}) {
        // The cells of a rail sheet stand for the track's use, not for the ground.
        SaveTileSheet((twin ? "DRAIL/DRAIL" : "RAIL/RAIL") + std::to_string(direction), index,
                      [&](Canvas& tile, int use) { PaintTrack(tile, direction, index, twin, use); });
      }
    }
  }
}

void DrawBorderTiles() {
  for (int direction = 0; direction < kDirections; ++direction) {
    for (const int index : {1, 2}) {
      SaveTileSheet("BORDER/BORDER" + std::to_string(direction), index,
                    [&](Canvas& tile, int) { PaintBorder(tile, direction, index == 1); });
    }
  }
  // Three sides only: the neighbours draw the others.
  const Curve sides = {FirstCorner(0), FirstCorner(1), FirstCorner(2), FirstCorner(3)};
  Save(Tile([&](Canvas& tile) { tile.Polyline(sides).Stroke(Tone("grid"), 1, Ends::Square); }), "Tiles/HexB_1.tga");
}

}  // namespace qv::art
