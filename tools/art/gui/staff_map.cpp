/*
 * Builds a map background from contours, rivers and hexes, and paints a front line, thrust arrows
 * and a vignette to lay over such a picture. StaffMap makes its own canvas, while the other public
 * functions paint on the one they are given. Chance enters only through dice seeded with the sheet
 * number. Strength changes colours alone, so every shape stays in place when it varies.
 */
#include "art/gui/staff_map.h"

#include <algorithm>
#include <array>
#include <utility>

#include "art/paint/dice.h"

namespace qv::art {
namespace {

// Rolling country: a sum of waves, between about -1 and 1.
class Relief {
 public:
  // Each wave is 1.22 times as frequent as the one before and as much flatter; the first has size
  // 0.0016 / 0.004 = 0.4. The braces fix the order of the two draws, heading before phase, on
  // which the look of a sheet depends.
  explicit Relief(int sheet) {
    Dice dice("relief", sheet);
    double frequency = 0.004;
    for (Wave& wave : waves_) {
      wave = {Polar(frequency, dice.Real(0, 2 * kPi)), dice.Real(0, 2 * kPi), 0.0016 / frequency};
      frequency *= 1.22;
    }
  }

  double At(Point place) const {
    double height = 0;
    for (const auto& [heading, phase, size] : waves_) {
      height += size * std::sin(heading.x * place.x + heading.y * place.y + phase);
    }
    return height;
  }

 private:
  struct Wave {
    Point heading;
    double phase = 0;
    double size = 0;
  };
  std::array<Wave, 14> waves_;
};

// Adds the pieces of the contours that cross a triangle, whose heights are counted in contour intervals.
void AddContours(Canvas& canvas, const std::array<Point, 3>& corners, const std::array<double, 3>& heights) {
  const auto [lowest, highest] = std::ranges::minmax(heights);
  // Levels are whole numbers: heights 1.3, 2.6 and 3.2 give levels 2 and 3, and a flat triangle
  // gives none.
  for (double level = std::ceil(lowest); level < highest; ++level) {
    std::vector<Point> crossings;
    for (int from = 0; from < 3; ++from) {
      const int to = (from + 1) % 3;
      // A corner exactly on the level counts as below it. Each level thus crosses exactly two
      // edges, and the division never meets two equal heights.
      if ((heights[from] > level) == (heights[to] > level)) continue;
      crossings.push_back(Between(corners[from], corners[to], (level - heights[from]) / (heights[to] - heights[from])));
    }
    canvas.Polyline(crossings);
  }
}

void PaintContours(Canvas& canvas, const Relief& relief, Colour colour) {
  constexpr double kStep = 8;
  constexpr double kInterval = 0.13;
  for (double y = 0; y < kScreenHeight; y += kStep) {
    for (double x = 0; x < kScreenWidth; x += kStep) {
      const std::array<Point, 4> at = {{{x, y}, {x + kStep, y}, {x, y + kStep}, {x + kStep, y + kStep}}};
      std::array<double, 4> heights{};
      for (int i = 0; i < 4; ++i) heights[i] = relief.At(at[i]) / kInterval;
      // The two triangles share the diagonal from at[1] to at[2], and neighbouring cells compute
      // the same heights at shared corners, so the pieces join into unbroken lines.
      AddContours(canvas, {at[0], at[1], at[2]}, {heights[0], heights[1], heights[2]});
      AddContours(canvas, {at[3], at[1], at[2]}, {heights[3], heights[1], heights[2]});
    }
    canvas.Stroke(colour, 1, Ends::Square);
  }
}

void PaintRivers(Canvas& canvas, int sheet, Colour colour) {
  Dice dice("rivers", sheet);
  for (const double source : {150, 560, 1090}) {
    const double phase = dice.Real(0, 2 * kPi);
    std::vector<Point> course;
    for (double y = -4; y < kScreenHeight + 4; y += 3) {
      // With the wider swing below, a river strays at most 80 + 9 + 22 = 111 pixels from its
      // source. The one from 150 stays left of 261 and the next right of 449, so they cannot meet.
      const double meander = 9 * std::sin(y / 17 + 2 * std::sin(y / 53 + phase)) + 22 * std::sin(y / 61 + 3 * phase);
      course.push_back({source + 80 * std::sin(y / 190 + phase) + meander, y});
    }
    canvas.Polyline(course).Stroke(colour, 2.5);
  }
}

void PaintHexes(Canvas& canvas, Colour colour) {
  constexpr double kRadius = 36;
  const double width = kRadius * std::sqrt(3);
  for (int row = 0; row * 1.5 * kRadius < kScreenHeight + kRadius; ++row) {
    for (double x = row % 2 * width / 2; x < kScreenWidth + width; x += width) {
      std::vector<Point> half;
      // Four corners, clockwise from the top, give the right half of a hex. Its neighbours supply
      // the left half, so no edge is drawn twice, which would show in a translucent colour.
      for (int corner = 0; corner < 4; ++corner) {
        half.push_back(Point{x, row * 1.5 * kRadius} + Polar(kRadius, kPi / 3 * corner - kPi / 2));
      }
      canvas.Polyline(half);
    }
    canvas.Stroke(colour, 1, Ends::Square);
  }
}

// A parabola from the tail to the tip, drawn towards the bend.
struct Thrust {
  Point tail;
  Point bend;
  Point tip;
  double width;

  Point At(double share) const { return Between(Between(tail, bend, share), Between(bend, tip, share), share); }
  // Blending the two legs gives the curve's direction at that share.
  Point Sideways(double share) const { return Across(Unit(Between(bend - tail, tip - bend, share))); }
};

constexpr Thrust kAxisThrusts[] = {{{20, 330}, {130, 130}, {420, 165}, 30},
                                   {{30, 470}, {390, 270}, {735, 350}, 34},
                                   {{40, 560}, {330, 760}, {700, 590}, 42}};
constexpr Thrust kSovietThrusts[] = {{{1270, 340}, {1150, 140}, {870, 172}, 30},
                                     {{1180, 440}, {860, 530}, {560, 455}, 36},
                                     {{1270, 560}, {1120, 730}, {790, 700}, 34}};

void PaintArrow(Canvas& canvas, const Thrust& thrust, Colour colour) {
  constexpr int kSteps = 40;
  // Near the tip the curve covers twice the leg from bend to tip per unit of share, so the head is
  // about 1.3 widths long: 39 pixels for a width of 30.
  const double neck = 1 - 0.65 * thrust.width / Length(thrust.tip - thrust.bend);
  std::vector<Point> outline = {thrust.tip};
  for (const double hand : {1, -1}) {
    std::vector<Point> flank = {thrust.At(neck) + thrust.Sideways(neck) * (hand * 0.8 * thrust.width)};
    for (int step = kSteps; step >= 0; --step) {
      const double share = neck * step / kSteps;
      flank.push_back(thrust.At(share) + thrust.Sideways(share) * (hand * thrust.width * (0.85 - 0.55 * share)));
    }
    // The first flank runs from the head back to the tail, so the second must run forward for the
    // outline to go round once.
    if (hand < 0) std::ranges::reverse(flank);
    outline.insert(outline.end(), flank.begin(), flank.end());
  }
  canvas.Polygon(outline).FillGradient(thrust.At(0.04), Faded(colour, 0), thrust.tip, colour);
}

void PaintCounter(Canvas& canvas, Point centre, Skin side, bool armoured, double strength) {
  const Colour face = Mix(Paint("ground"), Paint("accent", side), strength);
  const Colour ink = Paint("ground");
  const Box symbol = BoxAround(centre + Point{0, 4}, 26, 16);
  canvas.RoundRect(Square(centre + Point{2, 3}, 40), 4).Fill(Faded(kBlack, 0.5 * strength));
  // The symbol joins the path after the fill, so the last stroke outlines it together with the
  // lines added below.
  canvas.RoundRect(Square(centre, 40), 4).Fill(face).Rect(symbol);
  if (armoured) {
    canvas.RoundRect(BoxAround(symbol.Centre(), 18, 8), 4);
  } else {
    canvas.Line(symbol.At(0, 0), symbol.At(1, 1)).Line(symbol.At(0, 1), symbol.At(1, 0));
  }
  canvas.Stroke(ink, 1.6).Text("XXXX", centre - Point{0, 11}, {9, Face::Bold}).Fill(ink);
}

}  // namespace

Canvas StaffMap(Skin skin, int sheet, double strength) {
  Canvas map(kScreenWidth, kScreenHeight);
  const Colour ground = Paint("ground", skin);
  map.Clear(ground).Rect(map.Bounds());
  map.FillRadial(map.Bounds().Centre(), 760, Mix(ground, Paint("plate", skin), 0.7 * strength), ground);
  PaintContours(map, Relief(sheet), Faded(Paint("contour"), 0.17 * strength));
  PaintRivers(map, sheet, Faded(Paint("river"), 0.4 * strength));
  PaintHexes(map, Faded(Paint("ink"), 0.06 * strength));
  return map;
}

void PaintFront(Canvas& canvas, double strength) {
  for (const Skin side : kSides) {
    // The centres of the two strokes lie 8 pixels apart sideways, and each is 3 wide.
    canvas.At({side == Skin::Axis ? -4.0 : 4.0, 0}, 1, [&] {
      canvas.Path(
          "M600 170C560 240 760 250 760 345C760 420 535 390 535 460C535 530 730 500 730 590C730 670 640 700 690 780");
      canvas.Stroke(Faded(Paint("accent", side), strength), 3);
    });
  }
}

void PaintOffensive(Canvas& canvas, Skin side, double strength) {
  bool armoured = false;
  // The two arrays must keep the same length, or this choice between them does not compile as a
  // range.
  for (const Thrust& thrust : side == Skin::Axis ? kAxisThrusts : kSovietThrusts) {
    PaintArrow(canvas, thrust, Faded(Paint("accent", side), strength));
    PaintCounter(canvas, thrust.At(0.22), side, std::exchange(armoured, !armoured), strength);
  }
}

void PaintVignette(Canvas& canvas) {
  const Box box = canvas.Bounds();
  canvas.Rect(box).FillRadial(box.Centre(), 0.66 * box.width, Faded(kBlack, 0), Faded(kBlack, 0.3));
}

}  // namespace qv::art
