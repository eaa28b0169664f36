#include "art/tiles/terrain.h"

#include <algorithm>

#include "art/content.h"
#include "art/families.h"
#include "art/output.h"
#include "art/tiles/tile.h"

namespace qv::art {
namespace {

// One tile being painted. The dice do not depend on the ground, so a tree stays where it is when the snow comes.
struct Plot {
  Canvas& canvas;
  Dice dice;
  int variant;
  int ground;

  Colour Ink(std::string_view name) const { return Tone(name, ground); }
};

// Wide enough that no background shows between hexes when tiles are shrunk to a fifth.
constexpr double kBaseOverlap = 3;

void FillHex(Canvas& canvas, Colour colour) { canvas.Polygon(HexOutline()).FillOutlined(colour, colour, kBaseOverlap); }

// Soft patches that fade before the hexsides, so that any variant fits beside any other.
void Mottle(Plot& plot, Colour patch) {
  for (const Point at : Scatter(plot.dice, 15, 0.62)) {
    const double radius = plot.dice.Real(8, 14);
    plot.canvas.Circle(at, radius).FillRadial(at, radius, Faded(patch, plot.dice.Real(0.1, 0.6)), Faded(patch, 0));
  }
}

void PaintGroundMark(Plot& plot, Point at) {
  Canvas& canvas = plot.canvas;
  const Colour mark = plot.Ink("land.mark");
  canvas.At(at, plot.dice.Real(0.7, 1.2), [&] {
    switch (plot.ground) {
      case kDry: canvas.Path("M-1.5 0l-.6 -1.6M0 0v-2.2M1.5 0l.6 -1.6").Stroke(Faded(mark, 0.5), 0.7); break;
      case kLightMud: canvas.Path("M-3 0h4M-1 2h4").Stroke(Faded(mark, 0.55), 0.9); break;
      case kHeavyMud:
        canvas.Ellipse({-4.5, -1.3, 8, 2.6}).Ellipse({-1, 0.6, 6, 2}).Fill(Faded(mark, 0.5));
        canvas.Path("M-2.5 -.2h3").Stroke(Faded(Tone("shallows"), 0.55), 0.7);
        break;
      case kLightSnow: canvas.Ellipse({-5, -1.5, 9, 3}).Ellipse({-1, 0.4, 7, 2.4}).Fill(Faded(mark, 0.8)); break;
      default: canvas.Path("M-5 1Q-1 -2.4 5 .4Q-1 -.6 -5 1z").Fill(Faded(mark, 0.8));
    }
  });
}

void PaintClear(Plot& plot) {
  FillHex(plot.canvas, plot.Ink("land"));
  Mottle(plot, plot.Ink("land.patch"));
  for (const Point at : Scatter(plot.dice, 18, 0.76)) PaintGroundMark(plot, at);
}

void PaintDesert(Plot& plot) {
  FillHex(plot.canvas, plot.Ink("desert"));
  Mottle(plot, plot.Ink("desert.patch"));
  for (const Point at : Scatter(plot.dice, 8, 0.88)) plot.canvas.Circle(at, 0.55);
  plot.canvas.Fill(Faded(plot.Ink("sand.mark"), 0.6));
}

void PaintWater(Plot& plot) {
  FillHex(plot.canvas, Tone("sea", plot.variant));
  if (plot.variant > 0)
    plot.canvas.Path("M-7 0q1.75 -2 3.5 0q1.75 2 3.5 0q1.75 -2 3.5 0").Stroke(Faded(Tone("sea.wave"), 0.5), 0.9);
}

// An opaque ground over the whole hex, a little past its sides, with a ragged edge outside it: neighbours of one
// terrain merge into one mass with no line of the ground beneath showing between them.
void Carpet(Plot& plot, Colour colour) {
  constexpr double kCarpetOverlap = 1.5;
  plot.canvas.Polygon(HexOutline()).FillOutlined(colour, colour, kCarpetOverlap);
  for (int side = 0; side < kDirections; ++side) {
    plot.canvas.Circle(FirstCorner(side) * 0.84, 6.4);
    for (const double along : {0.27, 0.5, 0.73}) {
      const double radius = plot.dice.Real(5.5, 9);
      const Point edge = Between(FirstCorner(side), FirstCorner(side + 1), along);
      plot.canvas.Circle(edge - Unit(SideMiddle(side)) * (radius - plot.dice.Real(1.2, 4)), radius);
    }
  }
  plot.canvas.Fill(colour);
}

// Paints `feature` at scattered places, each in its own coordinates and a little larger or smaller.
void Strew(Plot& plot, double spacing, double reach, const Canvas::Drawing& feature) {
  for (const Point at : Scatter(plot.dice, spacing, reach)) plot.canvas.At(at, plot.dice.Real(0.82, 1.15), feature);
}

constexpr std::string_view kCrown = "O-1.7 .4 2.3 O1.7 .4 2.3 O0 -1.4 2.5";
constexpr int kBareWoods = 2;   // the woods' cell from November to April, unless snow lies on them
constexpr int kSnowyWoods = 4;  // from this cell on, snow lies on the woods, in any month

void PaintLeafyTree(Plot& plot, double light) {
  plot.canvas.At({0.6, 0.9}, 1, [&] { plot.canvas.Path(kCrown).Fill(plot.Ink("woods.shade")); });
  plot.canvas.Path(kCrown).Fill(Lighter(plot.Ink("woods.tree"), light));
}

// Boughs and a haze of twigs where the leaves were; snow on the twigs thickens the haze, so that snowy woods stand
// out from snowy fields.
void PaintBareTree(Plot& plot, double light) {
  const double haze = plot.ground >= kSnowyWoods ? 0.8 : 0.45;
  plot.canvas.Path(kCrown).Fill(Faded(Lighter(plot.Ink("woods.tree"), light), haze));
  plot.canvas.Path("M0 2.8V-3.4M0 .9L-2.6 -1.4M0 -.3L2.5 -2.2M-1.4 -.3L-1.9 -2.9M1.3 -1.3L1.7 -3.7M0 -1.9L-1.1 -3.7")
      .Stroke(plot.Ink("woods.shade"), 0.7);
}

void PaintWoods(Plot& plot) {
  Carpet(plot, plot.Ink("woods"));
  const auto tree = plot.ground == kBareWoods || plot.ground >= kSnowyWoods ? PaintBareTree : PaintLeafyTree;
  Strew(plot, 10.5, 0.88, [&] { tree(plot, plot.dice.Real(0, 0.14)); });
}

void PaintForest(Plot& plot) {
  Carpet(plot, plot.Ink("forest"));
  Strew(plot, 7, 0.9, [&] {
    plot.canvas.Path("M0 -5.5L2.3 -1H1.4L3.5 3H-3.5L-1.4 -1H-2.3z").Fill(plot.Ink("forest.shade"));
    plot.canvas.Path("M0 -5.5V2.2H-3.1L-1.4 -1H-2.3z").Fill(plot.Ink("forest.tree"));
  });
}

void PaintRough(Plot& plot) {
  Carpet(plot, plot.Ink("rough"));
  Strew(plot, 14, 0.74, [&] {
    const Colour dark = plot.Ink("rough.dark");
    plot.canvas.Path("M-9 3C-5 1 -4 -4.5 0 -4.5C4 -4.5 5 1 9 3z")
        .FillGradient({0, -3}, plot.Ink("rough.light"), {0, 3}, Faded(plot.Ink("rough.light"), 0));
    plot.canvas.Path("M0 -4.5C4 -4.5 5 1 9 3H2C3 0 2.5 -3 0 -4.5z")
        .FillGradient({0, -4}, Faded(dark, 0.8), {0, 3.5}, Faded(dark, 0.2));
    plot.canvas.Path("M-8 2.4C-5 .6 -4 -4.5 0 -4.5C4 -4.5 5 1 9 3").Stroke(dark, 0.8);
  });
}

void PaintPeaks(Plot& plot, Colour ground, double spacing) {
  Carpet(plot, ground);
  Strew(plot, spacing, 0.7, [&] {
    const Colour dark = plot.Ink("mountain.dark");
    plot.canvas.Path("M-12 7L-6 -2L-4 -1L0 -10L5 -2L7 -3L12 7z")
        .FillGradient({0, -5}, plot.Ink("mountain.light"), {0, 7}, ground);
    plot.canvas.Path("M0 -10L5 -2L7 -3L12 7H1L3 2L-.5 -2L1 -5z")
        .FillGradient({0, 0}, dark, {0, 8}, Mix(dark, ground, 0.75));
    plot.canvas.Path("M-11 5.5L-6 -2L-4 -1L0 -10L5 -2L7 -3L11 5").Stroke(dark, 0.8);
  });
}

void PaintMountain(Plot& plot) { PaintPeaks(plot, plot.Ink("mountain"), 16); }

void PaintImpassable(Plot& plot) { PaintPeaks(plot, plot.Ink("impassable"), 11); }

void PaintSwamp(Plot& plot) {
  Carpet(plot, plot.Ink("swamp"));
  Strew(plot, 8, 0.86, [&] { plot.canvas.Path("M-3.5 0h7").Stroke(Faded(plot.Ink("swamp.water"), 0.75), 1.1); });
  Strew(plot, 15, 0.8, [&] {
    plot.canvas.Path("M-4 1h8M0 1v-5M-1.5 1l-1.6 -3.8M1.5 1l1.6 -3.8").Stroke(plot.Ink("swamp.reed"), 0.85);
  });
}

void PaintTundra(Plot& plot) {
  Carpet(plot, plot.Ink("tundra"));
  Strew(plot, 10, 0.88, [&] { plot.canvas.Path("O-2 .6 .75 O0 -.8 .9 O2 .6 .75").Fill(plot.Ink("tundra.mark")); });
}

void PaintBocage(Plot& plot) {
  Carpet(plot, plot.Ink("bocage"));
  plot.canvas.Scoped([&] {
    plot.canvas.Polygon(HexOutline()).Clip().Turned({}, plot.dice.Real(-0.5, 0.5), [&] {
      for (double y = -36; y < 36; y += 12) {
        for (double x = plot.dice.Real(-48, -38); x < 36; x += 15) plot.canvas.Rect({x, y, 15, 12});
      }
      plot.canvas.StrokeDashed(plot.Ink("bocage.hedge"), 1.5, {4, 1});
    });
  });
}

void PaintSand(Plot& plot) {
  Carpet(plot, plot.Ink("sand"));
  Strew(plot, 13, 0.8, [&] {
    plot.canvas.Path("M-6 2Q0 -4.5 6 2Q0 -1.8 -6 2z O-2 3 .5 O1.5 2.6 .5 O0 4.6 .5").Fill(plot.Ink("sand.mark"));
  });
}

void PaintFerry(Plot& plot) {
  plot.canvas.Circle({}, 12).StrokeDashed(Tone("ferry"), 1.2, {3.2, 2.2});
  plot.canvas.Icon("directions_boat", {}, 15).Fill(Tone("ferry"));
}

// The scenario designer's own mark on a hex, a pennant on a ringed plate, the same in every ground. It stands in the
// upper left of the hex, beside the counters, the town's houses and the tracks that meet at the centre, which are
// laid over it.
void PaintLandmark(Canvas& canvas) {
  constexpr Point kPlace{-13, -12};
  constexpr double kRadius = 8;
  canvas.Circle(kPlace + Point{0.8, 0.8}, kRadius).Fill(Tone("city.shadow"));
  canvas.Circle(kPlace, kRadius).Fill(Tone("custom.plate"));
  canvas.Circle(kPlace, kRadius).Stroke(Tone("custom"), 1.2);
  canvas.Icon("flag", kPlace + Point{0.4, 0}, 11).Fill(Tone("custom"));
}

template <int kDensity>
void PaintBuiltUp(Plot& plot) {
  PaintCity(plot.canvas, kDensity, plot.variant, plot.ground);
}

struct TerrainFamily {
  std::string_view name;
  void (*paint)(Plot&);
  int variants = kTerrainVariants;
};

constexpr TerrainFamily kTerrains[] = {
    {"CLEAR", PaintClear},      {"WATER", PaintWater, 3},
    {"ROUGH", PaintRough},      {"MOUNTAIN", PaintMountain},
    {"SWAMP", PaintSwamp},      {"WOODS", PaintWoods},
    {"FOREST", PaintForest},    {"CITY", PaintBuiltUp<0>},
    {"URBAN", PaintBuiltUp<1>}, {"HVY_URBAN", PaintBuiltUp<2>},
    {"TUNDRA", PaintTundra},    {"BOCAGE", PaintBocage},
    {"SAND", PaintSand},        {"DESERT", PaintDesert},
    {"FERRY", PaintFerry, 1},   {"IMPASSABLE", PaintImpassable},
};

}  // namespace

void PaintTerrain(Canvas& canvas, std::string_view family, int variant, int ground) {
  Plot plot{canvas, Dice(family, variant), variant, ground};
  std::ranges::find(kTerrains, family, &TerrainFamily::name)->paint(plot);
}

void DrawTerrainTiles() {
  for (const TerrainFamily& terrain : kTerrains) {
    const std::string name(terrain.name);
    for (int variant = 0; variant < terrain.variants; ++variant) {
      SaveTileSheet(name + "/" + name, variant + 1,
                    [&](Canvas& tile, int ground) { PaintTerrain(tile, name, variant, ground); });
    }
  }
  constexpr int kTownSizes = 4;
  for (int size = 0; size < kTownSizes; ++size) {
    SaveTileSheet("TOWN/TOWN", size + 1, [&](Canvas& tile, int) { PaintTown(tile, size); });
  }
  SaveTileSheet("CUSTOM/CUSTOM", 1, [](Canvas& tile, int) { PaintLandmark(tile); });
  SaveData(ReadContent("theme/tileDrawOrder.txt"), "art/Tiles/tileDrawOrder.txt");
}

}  // namespace qv::art
