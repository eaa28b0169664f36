// Symbols of what is built in a hex: railways, depots, forts, airfields, ports and factories. Each lies in its cell
// where it clears the counters and meets the numbers that the game writes.
#include <array>

#include "art/content.h"
#include "art/families.h"
#include "art/figure.h"
#include "art/output.h"
#include "art/symbols/badge.h"

namespace qv::art {
namespace {

void PaintRailStatus(const SymbolCell& cell) {
  enum Status { kLinked, kCutOff, kDamaged, kDestroyed };
  const Point centre = cell.size > 20 ? cell.At(0.6, 0.6) - Point{4, 5} : cell.At(0.5, 0.5);
  const bool numbered = cell.column == kDamaged && cell.size > 40;
  const double radius = numbered ? 11.5 : 2.5 + cell.size / 11;
  PaintDisc(cell.canvas, centre, radius, Tone("rail-status", cell.column), Tone("symbol.paper"));
  if (cell.column == kCutOff) cell.canvas.Icon("remove", centre, radius * 1.5).Fill(Tone("symbol.plate"));
  if (cell.column == kDestroyed) cell.canvas.Icon("close", centre, radius * 1.5).Fill(kWhite);
}

// A plate for the number, with the sign on a tab above it.
void PaintCapacity(const SymbolCell& cell, std::string_view sign) {
  const Point centre = cell.At(0.5, 0.5);
  const int side = cell.column;
  if (cell.size <= 20) return PaintSideBadge(cell.canvas, side, centre, 8, sign);
  const Point tab = centre - Point{0, 12};
  cell.canvas.RoundRect(BoxAround(centre, 30, 16), side == kAxis ? 2 : 8).Circle(tab, 7);
  cell.canvas.FillOutlined(Tone("side", side), Tone("side.rim", side), 1).Icon(sign, tab, 11).Fill(kWhite);
}

// The game writes the priority in colour on the dark plate, or at the two far zooms a coloured dot; the depot's sign
// stands on a tab at the plate's left end. The plate is a band across the middle of the hex, where the number goes,
// so that it leaves the figures along the counter's foot, the town's name under it and the stock bars to the right.
void PaintDepot(const SymbolCell& cell) {
  constexpr std::array kSigns = {"train", "file_download", "file_upload", "star"};
  struct Layout {
    Box plate;
    Point sign;
    double signSize;
  };
  const Layout layout = cell.size == 60   ? Layout{{7, 15, 38, 18}, {14.5, 24}, 13}
                        : cell.size == 50 ? Layout{{8, 12, 27, 16}, {14, 20}, 11}
                        : cell.size == 40 ? Layout{{2, 4, 24, 14}, {9, 11}, 11}
                                          : Layout{{1, 1, 13, 9}, {5, 5.5}, 7};
  const int side = cell.column;
  Canvas& canvas = cell.canvas;
  const double rounding = layout.signSize * (side == kAxis ? 0.15 : 0.5);
  const Box& plate = layout.plate;
  canvas.RoundRect(plate, rounding).FillOutlined(Tone("symbol.plate"), Tone("side.rim", side), 1);
  canvas.RoundRect(plate, rounding).Clip();
  canvas.Rect({plate.x, plate.y, 2 * (layout.sign.x - plate.x), plate.height}).Fill(Tone("side", side));
  canvas.Icon(kSigns[cell.line], layout.sign, layout.signSize).Fill(kWhite);
}

// A shield with the level on it. Level 0, still being dug, is pale.
// The map lays the cell over the top of the hex, where the names of the towns above run across it. At the two middle
// zooms the shield stands in the cell's lower left corner instead, in the slit that the map leaves between the hex's
// edge and its counter, below those names and off the counter's figures. The nearest zoom's cell is also the one that
// the combat strip shows beside the defender's heading, with its values under it, so there the shield stays at the
// top; at the farthest zoom the counter fills the hex and leaves no slit.
void PaintFort(const SymbolCell& cell) {
  // The path's half width, and its depth below its centre.
  constexpr double kHalfWidth = 8;
  constexpr double kDepth = 10;
  const int level = cell.column;
  const Colour colour = Tone("side", cell.line);
  Canvas& canvas = cell.canvas;
  const double scale = 0.4 + cell.size / 110;
  const bool besideCounter = cell.size > 20 && cell.size < 60;
  const Point centre =
      besideCounter ? Point{1.5 + kHalfWidth * scale, cell.size - 1.5 - kDepth * scale} : cell.At(0.72, 0.3);
  canvas.At(centre, scale, [&] {
    canvas.Path("M-8 -9H-4.5V-7H-1.8V-9H1.8V-7H4.5V-9H8V2Q8 7 0 10Q-8 7 -8 2z");
    if (level == 0) {
      canvas.FillOutlined(Faded(Tone("symbol.paper"), 0.85), colour, 1);
    } else {
      canvas.FillOutlined(colour, Tone("side.rim", cell.line), 1.2);
    }
    canvas.Text(std::to_string(level), {0, 0.6}, {14, Face::Bold}).Fill(level == 0 ? colour : kWhite);
  });
}

// A line for each size, told by its pips, and a column for each state; the last is a ring laid over an overloaded base.
// The map draws the cell a little right of the hex's centre; the disc sits further right still, at the edge of a
// counter on the town rather than over the counter's side.
void PaintAirfield(const SymbolCell& cell) {
  constexpr int kOverloaded = 7;
  const Point centre = cell.At(0.62, 0.5);
  const double radius = 3.4 + cell.size * 0.075 + cell.line * (0.4 + cell.size / 70);
  const Colour ink = Tone("symbol.plate");
  if (cell.column == kOverloaded) {
    cell.canvas.Circle(centre, radius + 0.8).Stroke(Tone("level", 4), 2);
    return;
  }
  const Colour colour = Tone("airfield", cell.column);
  PaintDisc(cell.canvas, centre, radius, colour, Darker(colour, 0.6));
  PaintSign(cell.canvas, ":plan-fighter", centre, radius * 1.5, ink, colour);
  for (int pip = 0; pip <= cell.line; ++pip) {
    cell.canvas.Circle(centre + Polar(radius + 0.5, -kPi / 2 + (pip - cell.line / 2.0) * 0.48), 0.5 + cell.size / 60);
  }
  cell.canvas.FillOutlined(kWhite, ink, 0.6);
}

// The anchor sits in the upper right of its hex, beside the top corner of a counter on the town: clear of the
// counter's figures and of the town's name, above the air base symbol at the counter's side and just below a victory
// city's label. Its disc touches the cell's right edge from within, so that no zoom cuts it.
void SavePorts(const std::string& suffix, std::string_view tone, std::string_view arrow) {
  SaveSymbolSet({"Tiles/PORT/PortSymbol" + suffix}, [&](const SymbolCell& cell) {
    constexpr double kInsideEdge = 0.5;  // pixels between the disc's smoothed rim and the cell's edge
    const double radius = 2.6 + cell.size * 0.1;
    const Point centre{cell.size - radius - kInsideEdge, cell.size * 0.28};
    PaintDisc(cell.canvas, centre, radius, Tone(tone), Tone("symbol.paper"));
    cell.canvas.Icon("anchor", centre, radius * 1.35).Fill(kWhite);
    if (!arrow.empty())
      cell.canvas.Icon(arrow, centre - Point{radius * 1.3, 0}, radius * 1.4).FillOutlined(Tone(tone), kWhite, 0.8);
  });
}

// Rides on the top edge of the counter.
void SaveCarrier(const std::string& name, std::string_view figure) {
  SaveSymbolSet({"Units/" + name}, [&](const SymbolCell& cell) {
    const Box plate{1, cell.size * 0.17, cell.size * 0.5 + 2, cell.size * 0.25 + 1};
    cell.canvas.RoundRect(plate, 2).FillOutlined(Tone("symbol.paper"), Tone("symbol.plate"), 1);
    PaintFigure(cell.canvas, figure, plate.Inset(cell.size / 60), {Tone("symbol.plate"), Tone("symbol.paper")});
  });
}

// All the industries of a place are drawn at one spot, so each has its own seat in a grid, the common ones central.
// The bottom row lies where the town's name is written below its counters, so only the rare V-weapons sit there.
void SaveFactories() {
  struct Industry {
    std::string_view name;
    std::string_view sign;
    Point seat;
  };
  constexpr Industry kIndustries[] = {
      {"MANPOWER", "person", {1, 1}},
      {"RAILYARD", "train", {2, 1}},
      {"HI", "factory", {1, 2}},
      {"ARM", ":shell", {2, 2}},
      {"RES", "landscape", {0, 1}},
      {"PORT", "anchor", {0, 2}},
      {"OIL", ":derrick", {3, 1}},
      {"FUEL", "local_gas_station", {3, 2}},
      {"AFV", ":light-tank", {1, 0}},
      {"AIR", ":plan-fighter", {2, 0}},
      {"VEH", "local_shipping", {0, 0}},
      {"VW", "rocket", {2, 3}},
      {"VW_LAUNCH", "rocket_launch", {3, 3}},
      {"UB", ":submarine", {3, 0}},
  };
  constexpr std::array kStates = {"", "_DAM", "_HDAM"};
  constexpr double kSeat = 14;
  for (const Industry& industry : kIndustries) {
    for (int state = 0; state < std::ssize(kStates); ++state) {
      Canvas symbol(57, 62);
      const Box plate{1 + industry.seat.x * kSeat, 6 + industry.seat.y * kSeat, kSeat - 1, kSeat - 1};
      const Colour colour = Tone("factory", state);
      symbol.RoundRect(plate, 1.5).FillOutlined(colour, Tone("symbol.plate"), 1);
      PaintSign(symbol, industry.sign, plate.Centre(), kSeat - 2, Tone("symbol.plate"), colour);
      Save(symbol, "Tiles/FACTORY/FAC_" + std::string(industry.name) + kStates[state] + ".tga");
    }
  }
}

}  // namespace

void DrawPlaceSymbols() {
  SaveSymbolSet({"Units/RailStatus", 4}, PaintRailStatus);
  SaveSymbolSet({"Units/PortCapacity", 2}, [](const SymbolCell& cell) { PaintCapacity(cell, "anchor"); });
  SaveSymbolSet({"Units/RailyardCapacity", 2}, [](const SymbolCell& cell) { PaintCapacity(cell, "train"); });
  SaveSymbolSet({"Units/depotlevel", 2, 4}, PaintDepot);
  SaveSymbolSet({"Units/FortLevels", 6, 2}, PaintFort);
  SaveSymbolSet({"Units/Airfields", 8, 3}, PaintAirfield);
  SavePorts("", "symbol.port", "");
  SavePorts("-imp", "symbol.import", "south");
  SavePorts("-exp", "symbol.export", "north");
  SaveCarrier("EntrainedStatus", "locomotive");
  SaveCarrier("onShipStatus", "ship");
  SaveFactories();
}

}  // namespace qv::art
